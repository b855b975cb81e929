#pragma once
// The order of calculation between an employee's contract and its other
// contracts (the other-contracts cursor of the calculation).
#include <string>

#include "platform/data/ClientDataSet.h"
#include "wagebase/payroll-records/TiposFolha.h"
#include "wagecore/procedures/CamposCursor.h"

namespace ordem_outros_contratos {

// The other contract on the cursor's current row is calculated after the
// employee's, and does not count for it, when its order (ORDEMCALCULO of
// its contract) is above the employee's: the employee's multiple-employment
// order or, without one, the order its own contract was given beside its
// other contracts (ORDEMCALCULOPROPRIA). Orders of one kind are compared.
// A termination is calculated alone, after what its other contracts already
// hold: none of them comes after it (`ASozinho`).
inline bool CalculadoDepois(const pl::TnClientDataSet& AOutros, int AOrdemMultiploVinculo, bool ASozinho) {
  if (ASozinho) return false;
  const int propria = AOrdemMultiploVinculo > 0 ? AOrdemMultiploVinculo
                                                : campos_cursor::CampoInt(AOutros, "ORDEMCALCULOPROPRIA");
  return campos_cursor::CampoInt(AOutros, "ORDEMCALCULO") > propria;
}

// Of the same order, the other contract comes after the employee's by its
// company and contract, as the run takes them: December's revision of the
// 13th lays below a contract only the 13ths of the contracts before it, so
// that the person's 13th is revised once, the excess or the shortfall on the
// contract that takes the rest.
inline bool DepoisNaMesmaOrdem(const pl::TnClientDataSet& AOutros, int AOrdemMultiploVinculo, int AEmpresa,
                               int AContrato) {
  const int propria = AOrdemMultiploVinculo > 0 ? AOrdemMultiploVinculo
                                                : campos_cursor::CampoInt(AOutros, "ORDEMCALCULOPROPRIA");
  if (campos_cursor::CampoInt(AOutros, "ORDEMCALCULO") != propria) return false;
  const int empresa = campos_cursor::CampoInt(AOutros, "CODIGOEMPRESAOUTRO");
  return empresa > AEmpresa ||
         (empresa == AEmpresa && campos_cursor::CampoInt(AOutros, "CODIGOFUNCCONTROUTRO") > AContrato);
}

// 1 where the contract of `alias` (its CODIGOEMPRESA and CODIGOFUNCCONTR)
// registers another contract of the system that does not register it back,
// else 0: of the same order, that one is taxed alone and this one takes the
// rest of the sum, so this one comes after it (SQL, both databases).
inline std::string SQLRegistraSemVolta(const std::string& alias) {
  return "case when exists (select 1 from FUNCOUTROCONTR RSV where RSV.CODIGOEMPRESA = " + alias +
         ".CODIGOEMPRESA and RSV.CODIGOFUNCCONTR = " + alias +
         ".CODIGOFUNCCONTR and RSV.TIPOOUTRO in (1, 3) and not exists (select 1 from FUNCOUTROCONTR RSB "
         "where RSB.CODIGOEMPRESA = RSV.CODIGOEMPRESAOUTRO and RSB.CODIGOFUNCCONTR = "
         "RSV.CODIGOFUNCCONTROUTRO "
         "and RSB.CODIGOEMPRESAOUTRO = RSV.CODIGOEMPRESA and RSB.CODIGOFUNCCONTROUTRO = "
         "RSV.CODIGOFUNCCONTR)) "
         "then 1 else 0 end";
}

// A termination (or its complement) is calculated alone.
inline bool CalculoSozinho(int ACodigoTipoCalc) {
  return ACodigoTipoCalc == tncfRescisao || ACodigoTipoCalc == tncfRescisaoCompl;
}

}  // namespace ordem_outros_contratos
