// Descriptions shown beside code fields (change reason, union, accounting
// location) and the change kind of a reason. None of them writes.
#include "staffdesk/fieldexpressions/Argumentos.h"
#include "staffdesk/fieldexpressions/nMoxFieldExpressions.h"

namespace staffdesk {

using namespace fe;
using pl::Variant;

Variant TnMoxFieldExpressions::PEGADESCRICAOMOTIVO(const pl::TListaParametros& p) {
  // The lookup is passed as a callback to ComErroValorExterno together with the function's name,
  // as in the two descriptions that follow. The argument is read inside the callback, so a
  // conversion failure happens within that wrapper too.
  return ComErroValorExterno("PEGADESCRICAOMOTIVO", [&] {
    return ValorCampo("MOTIVO", "DESCRMOTIVO", "CODIGOMOTIVO = " + VInt(ArgIntEstrito(p, 1)));
  });
}

Variant TnMoxFieldExpressions::PEGADESCRICAOSINDICATO(const pl::TListaParametros& p) {
  return ComErroValorExterno("PEGADESCRICAOSINDICATO", [&] {
    return ValorCampo("SINDICATO", "NOMESIND", "CodigoSind = " + VInt(ArgIntEstrito(p, 1)));
  });
}

Variant TnMoxFieldExpressions::PEGADESCRICAOLOCALCONTABIL(const pl::TListaParametros& p) {
  return ComErroValorExterno("PEGADESCRICAOLOCALCONTABIL", [&] {
    // Location codes are looked up within a company, so the first argument is the company and the
    // second the location; swapping them would search for another record.
    return ValorCampo("LocalContabil", "DescrLocalCTB",
                      " CodigoEmpresa = " + VInt(ArgIntEstrito(p, 1)) +
                          " AND CodigoLocalCtb = " + VInt(ArgIntEstrito(p, 2)));
  });
}

Variant TnMoxFieldExpressions::RETORNATIPOALTERACAOMOTIVO(const pl::TListaParametros& p) {
  const Variant v = ValorCampo("MOTIVO", "TIPOALTERACAO", "CODIGOMOTIVO = " + VInt(ArgInt(p, 1)));
  // A reason without a change kind gives 0, so the result is a number even when the column is
  // empty.
  return Variant(v.IsNull() ? 0 : v.AsInteger());
}

}  // namespace staffdesk
