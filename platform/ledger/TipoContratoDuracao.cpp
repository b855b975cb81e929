/*
 * Checks a date against the planned end of a kind 2 contract, worked out from the admission date
 * and the contract's days, and keeps that end for PegarDataTerminoRetorno.
 */
#include "platform/ledger/TipoContratoDuracao.h"

#include "platform/core/DateUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"

namespace pl {

bool TTipoContratoDuracao::ValidarTipoContratoDuracao(int empresa, int contrato, TDateTime data, int tipo) {
  // Cleared first, so that an early return does not leave the end of a previously checked
  // contract.
  termino_ = 0;
  if (tipo != 2) return true;
  auto ds = ExecutarSQL(
      "SELECT DATAADM, DIACONTREXP, DIAPRORROGCONTREXP FROM FUNCCONTRATO WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND "
      "CODIGOFUNCCONTR = :CODIGOFUNCCONTR",
      VarArrayOf({empresa, contrato}));
  if (ds->IsEmpty()) return true;
  const int dias = (ds->FieldByName("DIACONTREXP")->IsNull() ? 0 : ds->FieldByName("DIACONTREXP")->AsInteger()) +
                   (ds->FieldByName("DIAPRORROGCONTREXP")->IsNull()
                        ? 0
                        : ds->FieldByName("DIAPRORROGCONTREXP")->AsInteger());
  if (dias <= 0) return true;
  // The admission day counts as day one: 45 + 45 days from 2024-01-01 end on 2024-03-30.
  termino_ = DateOf(ds->FieldByName("DATAADM")->AsDateTime()) + dias - 1;
  return DateOf(data) <= termino_;
}

}  // namespace pl
