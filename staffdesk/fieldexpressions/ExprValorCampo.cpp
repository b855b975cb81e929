// A column of any table by the names an expression gives, values passed
// through, and the description of a meal schedule.
#include <string>

#include "platform/core/StrUtils.h"
#include "platform/db/ExecutarSQL.h"
#include "staffdesk/fieldexpressions/Argumentos.h"
#include "staffdesk/fieldexpressions/CertificadoDigitalUtil.h"
#include "staffdesk/fieldexpressions/nMoxFieldExpressions.h"

namespace staffdesk {

using namespace fe;
using pl::Variant;

namespace {

constexpr const char* kPegarValorCampo = "PEGARVALORCAMPO";

// The argument trimmed and without "FLD_" (forms pass FLD_DATAPGTO).
std::string ArgCampo(const pl::TListaParametros& p, std::size_t n) {
  return pl::StringReplace(pl::Trim(Arg(p, n)), "FLD_", "");
}

// A key column named by the expression: a plain identifier only.
std::string NomeChave(const pl::TListaParametros& p, std::size_t n) {
  const std::string nome = ArgCampo(p, n);
  // A rejected name is reported through ParametroInvalido, so the error names the expression, as
  // it does for missing arguments.
  try {
    pl::ValidarIdentificadorSQL(nome);
  } catch (const std::exception&) {
    ParametroInvalido(kPegarValorCampo);
  }
  return nome;
}

}  // namespace

// Arguments 1 and 2 are table and column; 3-4, 5-6 and 7-8 are key and value pairs. (T, C, FLD_A,
// 1, B, 2) looks for A equal to 1 and B equal to 2, with both values passed through V.
Variant TnMoxFieldExpressions::PEGARVALORCAMPO(const pl::TListaParametros& p) {
  const std::string tabela = ArgCampo(p, 1), coluna = ArgCampo(p, 2), terceiro = ArgCampo(p, 3);
  if (p.size() < 3 || tabela.empty() || coluna.empty() || terceiro.empty()) ParametroInvalido(kPegarValorCampo);
  std::string condicao;
  if (!ArgCampo(p, 4).empty()) {
    condicao = NomeChave(p, 3) + " = " + V(ArgCampo(p, 4));
  } else if (terceiro.find('=') != std::string::npos) {
    // With no value in argument 4, argument 3 may itself be a whole condition, recognised by its
    // equals sign.
    condicao = terceiro;
  }
  // A pair counts when its value is filled; with an empty value its key is not even validated.
  for (std::size_t n : {5u, 7u})
    if (!ArgCampo(p, n + 1).empty()) condicao += " AND " + NomeChave(p, n) + " = " + V(ArgCampo(p, n + 1));
  // This check has to come after the condition is complete, since argument 3 may have entered it
  // as free text.
  ValidarConsultaGenerica(tabela, coluna, condicao, kPegarValorCampo);
  return ValorCampo(tabela, coluna, condicao);
}

Variant TnMoxFieldExpressions::PegarValorEmpresa(const pl::TListaParametros& p) { return Variant(Arg(p, 1)); }

// The employee comes back as an integer, whereas PegarValorEmpresa hands its text on unchanged.
Variant TnMoxFieldExpressions::PegarValorFuncionario(const pl::TListaParametros& p) {
  return Variant(ArgInt(p, 1));
}

Variant TnMoxFieldExpressions::PEGADESCRICAOESCALAREFEICAO(const pl::TListaParametros& p) {
  // The strict integer read happens inside the wrapped function, so an error it raises passes
  // through ComErroValorExterno too.
  return ComErroValorExterno("PEGADESCRICAOESCALAREFEICAO", [&] {
    return ValorCampo("REFEICAOESCALA", "DESCRESCALAREFEICAO",
                      "CODIGOESCALAREFEICAO = " + VInt(ArgIntEstrito(p, 1)));
  });
}

Variant TnMoxFieldExpressions::VALORCAMPOCERTIFDIGITAL(const pl::TListaParametros& p) {
  return Variant(PegarValorCampoCertificado(Arg(p, 1), Arg(p, 2)));
}

}  // namespace staffdesk
