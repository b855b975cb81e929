// Generic look-ups, the calculation period in use, the next free code, the
// automated calculation's report, selections, the running module and the
// current user's rights.
#include "platform/core/Config.h"
#include "platform/core/ControleUsuario.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/LeiturasMemorizadas.h"
#include "platform/db/SQLDataSet.h"
#include "staffdesk/fieldexpressions/Argumentos.h"
#include "staffdesk/fieldexpressions/nMoxFieldExpressions.h"
#include "wagebase/payroll-records/NaoDisponivel.h"

namespace staffdesk {

using namespace fe;
using pl::Variant;

namespace fe {

void ValidarConsultaGenerica(std::string_view tabela, std::string_view colunas, std::string_view condicao,
                             std::string_view funcao) {
  // The names become part of the SQL text and cannot be bound as values, so they are checked
  // before a caller builds the statement. Whatever the identifier check raises is replaced by the
  // error that names funcao.
  try {
    pl::ValidarIdentificadorSQL(pl::Trim(tabela));
    // The list is split at commas and each name trimmed, so "CODIGO, NOME" is checked as "CODIGO"
    // and "NOME".
    for (const std::string& c : pl::StrToStrArray(colunas, ",")) pl::ValidarIdentificadorSQL(pl::Trim(c));
  } catch (const std::exception&) {
    ParametroInvalido(funcao);
  }
  ValidarCondicaoUnica(condicao, funcao);
}

}  // namespace fe

namespace {

// Substituto: the suite's running module — read from the configuration.
int PegarModuloAtual() { return pl::nConfig().GetInteger("ModuloAtual"); }

}  // namespace

Variant TnMoxFieldExpressions::OBTERVALORCAMPO(const pl::TListaParametros& p) {
  const std::string tabela = Arg(p, 1), colunas = Arg(p, 2), condicao = Arg(p, 3);
  // Only truly empty arguments stop here; one made of blanks goes on to the validation, unlike in
  // EXTERNOPEGARVALORCAMPO, which trims before testing.
  if (p.empty() || tabela.empty() || colunas.empty() || condicao.empty()) return Variant(std::string());
  ValidarConsultaGenerica(tabela, colunas, condicao, "OBTERVALORCAMPO");
  return ValorCampo(pl::Trim(tabela), colunas, condicao);
}

Variant TnMoxFieldExpressions::PEGARVALORPERIODOCALCULO(const pl::TListaParametros& p) {
  // The column may come as a form field name: "FLD_MES" is read as "MES".
  const std::string coluna = pl::StringReplace(pl::Trim(Arg(p, 3)), "FLD_", "");
  if (coluna.empty()) return Variant(std::string());
  // Must come before the concatenation below, which puts the column name into the statement as it
  // is. Its exception reaches the caller unchanged.
  pl::ValidarIdentificadorSQL(coluna);
  const bool web = pl::EhWebOrWebExe();
  // Company and period are decided separately: in web mode a filled argument wins, otherwise the
  // host's external variable is used. A filled argument that is not a number gives 0, not the
  // external variable.
  const int empresa = web && !pl::Trim(Arg(p, 1)).empty() ? ArgInt(p, 1) : ExternaInt("gCodigoEmpresa");
  const int periodo = web && !pl::Trim(Arg(p, 2)).empty() ? ArgInt(p, 2) : ExternaInt("gCodigoPerCalculo");
  // PegarValorCampo's statement (on the process's connection), kept for a run inside a TLeiturasMemorizadas scope (a screen stepping
  // through contracts).
  const auto v = pl::PrimeiroValorMemorizado("SELECT {LIMIT(1)} " + coluna +
                                                 " FROM PERIODOCALCULO WHERE CODIGOEMPRESA = " + VInt(empresa) +
                                                 " AND CODIGOPERCALCULO = " + VInt(periodo),
                                             Variant());
  // The value leaves as text whatever the column's type; when v holds nothing, a Null is converted
  // instead.
  return Variant(pl::VarToStr(v ? *v : Variant::Null()));
}

Variant TnMoxFieldExpressions::PEGARPROXIMOCODIGO(const pl::TListaParametros& p) {
  if (!ParamsTemValor(p)) return Variant(std::string());
  const std::string tabela = pl::Trim(Arg(p, 1)), coluna = pl::Trim(Arg(p, 2));
  // Both names are checked before they are handed on as table and column names.
  pl::ValidarIdentificadorSQL(tabela);
  pl::ValidarIdentificadorSQL(coluna);
  return Variant(static_cast<int>(pl::nDMSQLDataSet().PegarProximoCodigoSomente(tabela, coluna, "")));
}

Variant TnMoxFieldExpressions::CALCAUTORELATSELECIONADO(const pl::TListaParametros& p) {
  if (!ParamsTemValor(p)) return Variant(std::string());
  // Substituto: the automated calculation's report choice — raises "não disponível ainda".
  NaoDisponivel("TnMoxCalcAutoUteis.GetRRSelecionado");
}

Variant TnMoxFieldExpressions::PEGATIPOSELECAO(const pl::TListaParametros& p) {
  try {
    if (!ParamsTemValor(p)) return Variant(0);
    const Variant v = ValorCampo("SELECAO", "TIPOSELECAO", " CODIGOSELECAO = " + VInt(ArgInt(p, 1)));
    // A selection that is not found, or has no type, reads as 0, the same as a call without a
    // value.
    return v.IsClear() ? Variant(0) : v;
  } catch (const std::exception& e) {
    // Keeps the caught message after the function name, so the cause stays visible in the error.
    throw pl::Exception(std::string("Parâmetro inválido para a função externa PEGATIPOSELECAO: ") + e.what());
  }
}

Variant TnMoxFieldExpressions::PEGARMODULOATUALEXP(const pl::TListaParametros& p) {
  // The comparison is exact, including letter case; other arguments give false without reading the
  // configuration.
  if (!ParamsTemValor(p) || Arg(p, 1) != "npmnQar") return Variant(false);
  return Variant(PegarModuloAtual() == 4);
}

Variant TnMoxFieldExpressions::EHADMINISTRADOR(const pl::TListaParametros&) {
  return Variant(pl::ControleUsuario()->EhAdministrador());
}

Variant TnMoxFieldExpressions::RECALCULARREFERENCIAEVENTO(const pl::TListaParametros&) {
  return Variant(pl::ControleUsuario()->PodeRecalcularReferencias());
}

Variant TnMoxFieldExpressions::VALIDARFICHAREG(const pl::TListaParametros&) {
  // Only the exact text "0" gives false; an empty value counts as true.
  return Variant(pl::PegarValorExternalVar("gRegistroInformat") != "0");
}

}  // namespace staffdesk
