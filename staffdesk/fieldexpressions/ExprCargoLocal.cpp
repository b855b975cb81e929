// A contract's latest job and establishment, a job's CBO, the display mask
// of an event's reference and the "not zero" test of a value.
#include "platform/core/StrUtils.h"
#include "staffdesk/fieldexpressions/Argumentos.h"
#include "staffdesk/fieldexpressions/nMoxFieldExpressions.h"

namespace staffdesk {

using namespace fe;
using pl::Variant;

namespace {

// Null and text that is not an integer both become 0, the same value the functions below return
// for a missing key.
int Inteiro(const Variant& v) { return v.IsNull() ? 0 : pl::StrToIntDef(pl::Trim(v.AsString()), 0); }

}  // namespace

Variant TnMoxFieldExpressions::PEGARCODIGOCARGO(const pl::TListaParametros& p) {
  return ComTratamentoEMotivo("PEGARCODIGOCARGO", [&] {
    const int empresa = ArgInt(p, 1), contrato = ArgInt(p, 2);
    // A missing or non-numeric argument reads as 0, and then the answer is 0 without a query.
    if (empresa == 0 || contrato == 0) return Variant(0);
    const std::string chave = "codigoempresa = " + VInt(empresa) + " and codigofunccontr = " + VInt(contrato);
    // The latest row is the one whose datainicial equals the maximum for the same contract. In the
    // subquery only the first column of chave gets the "fci." prefix; codigofunccontr,
    // unqualified, still resolves to fci because the innermost table is searched first.
    return Variant(Inteiro(ValorCampo("funccargo fc", "codigocargo",
                                      " " + chave +
                                          " and datainicial = (select max(datainicial) from funccargo fci"
                                          " where fci." +
                                          chave + ")")));
  });
}

Variant TnMoxFieldExpressions::PEGARCODIGOCBO(const pl::TListaParametros& p) {
  return ComTratamentoEMotivo("PEGARCODIGOCBO", [&] {
    const int cargo = ArgInt(p, 1);
    if (cargo == 0) return Variant(0);
    return Variant(Inteiro(ValorCampo("cargo", "CBO", " CODIGOCARGO = " + VInt(cargo))));
  });
}

Variant TnMoxFieldExpressions::PEGARCODIGOESTAB(const pl::TListaParametros& p) {
  return ComTratamentoEMotivo("PEGARCODIGOESTAB", [&] {
    const int empresa = ArgInt(p, 1), contrato = ArgInt(p, 2);
    if (empresa == 0 || contrato == 0) return Variant(0);
    const std::string chave = "codigoempresa = " + VInt(empresa) + " and codigofunccontr = " + VInt(contrato);
    // Same pattern as PEGARCODIGOCARGO, with DATATRANSF choosing the latest row of funclocal.
    return Variant(Inteiro(ValorCampo("funclocal fl", "codigoestab",
                                      " " + chave +
                                          " and DATATRANSF = (select max(DATATRANSF) from funclocal fli"
                                          " where fli." +
                                          chave + ")")));
  });
}

Variant TnMoxFieldExpressions::VERIFICAVALORCAMPO(const pl::TListaParametros& p) {
  // Text that is not an integer counts as zero, so it gives false.
  return Variant(ArgInt(p, 1) != 0);
}

Variant TnMoxFieldExpressions::PEGARMASCARAREFEREVENTO(const pl::TListaParametros& p) {
  const Variant v = ValorCampo("EVENTO", "REFEREVENTO", "CODIGOEVENTO = " + VInt(ArgInt(p, 1)));
  // No such event and a null REFEREVENTO both end as the empty text, which selects "0,00" below; a
  // filled but unlisted value such as "5" falls through to "#0,00".
  const std::string r = v.IsNull() ? std::string() : pl::Trim(v.AsString());
  if (r == "1" || r == "6") return Variant("000:00 hs");
  if (r == "4") return Variant("0000 dias");
  if (r == "3" || r == "7") return Variant("#0,00 %");
  if (r == "2") return Variant("0000");
  if (r.empty()) return Variant("0,00");
  return Variant("#0,00");
}

}  // namespace staffdesk
