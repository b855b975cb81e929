// Payments to service providers: the suggested income-tax code or variation,
// the next receipt number, the provider's bank data, the worked days and
// whether a provider's state is abroad.
#include <string>

#include "platform/core/DateUtils.h"
#include "platform/core/Enums.h"
#include "platform/core/Exceptions.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/ledger/eSocialMox.h"
#include "staffdesk/fieldexpressions/Argumentos.h"
#include "staffdesk/fieldexpressions/nMoxFieldExpressions.h"
#include "wagebase/shared-rules/TributosTerceiro.h"

namespace staffdesk {

using namespace fe;
using pl::Variant;

namespace {

// The variation of a tax code in the periods of the condition, `padrao` when
// none is stored.
int VariacaoImposto(const char* condicao, int padrao) {
  // The default replaces a missing row as well as a null or non-numeric variation.
  return pl::VarToIntDef(ValorCampo("IMPOSTO", "VARIACAOIMPOSTO", condicao), padrao);
}

// The stored text of No of the platform's yes/no type.
std::string TextoNao() { return std::to_string(pl::IntNaoSim[static_cast<int>(pl::TnNaoSim::nsNao)]); }

// ESTADOBRASIL and CODIGOPAIS of a state; false when it is not registered.
bool LerEstado(const std::string& sigla, std::string& brasil, int& pais) {
  // Two columns are requested, so a row that was found arrives as an array in the order of the
  // select list. When it is not one, the function returns before touching the output variables,
  // and callers that ignore the result rely on the values they set beforehand.
  const Variant v = ValorCampo("ESTADO", "ESTADOBRASIL, CODIGOPAIS", "SIGLAESTADO = " + V(sigla));
  if (!v.IsArray() || v.ArrayLength() < 2) return false;
  brasil = pl::Trim(pl::VarToStr(v[0]));
  pais = pl::VarToIntDef(v[1], 0);
  return true;
}

}  // namespace

// Argument 1 tells whether a tax code (1, also the default) or its variation is wanted. The
// provider's category is examined first, then argument 2; if neither applies, the answer is 588
// for the code or 62 for the variation.
Variant TnMoxFieldExpressions::SUGERIRIMPOSTOIRRF(const pl::TListaParametros& p) {
  return ComTratamento("SUGERIRIMPOSTOIRRF", [&] {
    const int tipo = ArgInt(p, 1, 1), codigo = ArgInt(p, 2);
    int r = tipo == 1 ? 588 : 62;
    std::string categoria;
    {
      auto terc = pl::ExecutarSQL("Terceiro03", pl::VarArrayOf({ArgInt(p, 3)}));
      if (!terc->IsEmpty()) categoria = pl::Trim(terc->FieldByName("CATEGORIA")->AsString());
    }
    // These four categories override argument 2: the answer comes from the cooperative columns of
    // the income-tax table at the given date, or at the current moment when there is none.
    if (categoria == "17" || categoria == "18" || categoria == "24" || categoria == "25") {
      pl::TDateTime data = ArgData(p, 4);
      if (data == 0) data = pl::Now();
      return ::PegarCampoTabelaIRRF(tipo == 1 ? "CodigoImpostoCoop" : "VariacaoImpostoCoop", data);
    }
    // For code 4, type 1 gives 3208 and type 2 gives that tax's stored variation, or 62 if none is
    // stored. Code 8 works the same way with 9385 and a default of 1.
    if (codigo == 4) {
      r = tipo == 2 ? VariacaoImposto("CODIGOIMPOSTO = 3208 and PERIODOAPURACAO = 5", 62) : 3208;
    } else if (codigo == 8) {
      r = tipo == 2 ? VariacaoImposto("CODIGOIMPOSTO = 9385 and PERIODOAPURACAO in (2, 3)", 1) : 9385;
    }
    return Variant(r);
  });
}

// Takes the company's highest receipt number plus one; with no receipts the maximum is null, read
// as 0, and the first number is 1. The number is only suggested here, nothing is stored.
Variant TnMoxFieldExpressions::PEGARPROXIMONUMERORPA(const pl::TListaParametros& p) {
  return ComTratamento("PEGARPROXIMONUMERORPA", [&] {
    const int empresa = ArgInt(p, 1);
    if (empresa == 0) return Variant(std::string());
    return Variant(pl::VarToIntDef(ValorCampo("TERCEIROPGTO", "MAX(NUMERORPA)", " CodigoEmpresa = " + VInt(empresa)), 0) +
                   1);
  });
}

// Argument 3 is a zero-based position in the column list below: 0 gives MODOPGTO, 1 CODIGOBANCO
// and 5 DIGITOCONTA. The order of the columns is therefore part of what the expressions depend on.
Variant TnMoxFieldExpressions::PEGARDADOSBANCARIOS(const pl::TListaParametros& p) {
  return ComTratamento("PEGARDADOSBANCARIOS", [&] {
    const int empresa = ArgInt(p, 1), terceiro = ArgInt(p, 2);
    if (empresa == 0 || terceiro == 0) return Variant(std::string());
    const Variant v = ValorCampo("TERCEIROBANCO", "MODOPGTO, CODIGOBANCO, TIPOCONTA, NUMEROAGENCIA, NUMEROCONTA, DIGITOCONTA",
                                 " CODIGOEMPRESA = " + VInt(empresa) + " and CODIGOTERC = " + VInt(terceiro));
    const int indice = ArgInt(p, 3);
    // A provider without a bank row also ends in this exception, since the value is then not an
    // array of six columns.
    if (!v.IsArray() || v.ArrayLength() != 6 || indice < 0 || indice > 5)
      throw pl::Exception("Índice fora dos limites: " + std::to_string(indice));
    return Variant(pl::VarToStr(v[static_cast<std::size_t>(indice)]));
  });
}

// The answer is yes or no, not a number of days: the provider's contract type must have category
// 701 and the company's ClassifTrib must be 22.
Variant TnMoxFieldExpressions::PEGARDIASTRABALHADOS(const pl::TListaParametros& p) {
  return ComTratamento("PEGARDIASTRABALHADOS", [&] {
    auto ds = pl::ExecutarSQL(" SELECT 1  FROM TERCEIRO TER  JOIN TIPOCONTRATO TC    ON TC.CODIGOTIPOCONTR = "
                              "TER.CODIGOTIPOCONTR  WHERE TC.CATEGESOCIAL = " +
                              VInt(701) + "   AND TER.CODIGOTERC = " + VInt(ArgInt(p, 1)));
    if (ds->IsEmpty()) return Variant(false);
    return Variant(pl::eSocialMox().PegarCFGEmpresa(ArgInt(p, 2)).ClassifTrib == 22);
  });
}

Variant TnMoxFieldExpressions::TRIBUTAEXTERIOR(const pl::TListaParametros& p) {
  const std::string sigla = pl::Trim(Arg(p, 1));
  if (sigla.empty()) return Variant(false);
  std::string brasil;
  int pais = 0;
  // The result is ignored on purpose of the defaults above: for an unregistered state, brasil
  // stays empty, which differs from the stored No, so the answer is false.
  LerEstado(sigla, brasil, pais);
  const int paisESocial =
      pl::VarToIntDef(ValorCampo("PAIS", "CODIGOPAISESOCIAL", "CODIGOPAIS = " + VInt(pais)), 0);
  // Being outside Brazil is not enough: a state whose country has eSocial code 105 is excluded
  // too. A country without a code counts as 0 and passes this part.
  return Variant(brasil == TextoNao() && paisESocial != 105);
}

// Same test as TRIBUTAEXTERIOR without the country exclusion, so the two differ just for a foreign
// state whose country has code 105.
Variant TnMoxFieldExpressions::TRIBUTAEXTERIORSEMPAIS(const pl::TListaParametros& p) {
  const std::string sigla = pl::Trim(Arg(p, 1));
  if (sigla.empty()) return Variant(false);
  std::string brasil;
  int pais = 0;
  LerEstado(sigla, brasil, pais);
  return Variant(brasil == TextoNao());
}

}  // namespace staffdesk
