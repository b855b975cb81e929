/*
 * Adjusts the period look-ups by editing CommandText after the base has prepared it. The two
 * collective-agreement look-ups narrow the list with extra conditions, while the vacation ones
 * widen it with an OR. Each edit depends on finding its exact search text.
 */
#include "recordsdesk/catalog/nMoxDCPeriodos.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/ModeFlags.h"

namespace recordsdesk {

std::string TnMoxDCPeriodoCalculo::PegarVerificaSelecao() { return pl::EhCloud() ? "CodigoEmpresa" : ""; }

void TnMoxDCPeriodoCalculoRascunho::PrepararSQL() {
  TnMoxDCPeriodoCalculo::PrepararSQL();
  // The inserted text begins with "and", so the statement must already have a condition before its
  // ORDER BY.
  CommandText = TrocarTexto(CommandText, "ORDER BY",
                            " and T_T.CodigoSindDissidioEmp is not null and T_T.CodigoTipoCalc = 5 ORDER BY", false);
}

void TnMoxDCPeriodoCalculoEfetivado::PrepararSQL() {
  TnMoxDCPeriodoCalculo::PrepararSQL();
  CommandText = TrocarTexto(CommandText, "ORDER BY",
                            " and T_T.CodigoSindDissidioEmp is not null and T_T.CodigoTipoCalc = 7 ORDER BY ", false);
}

void TnMoxDCPeriodoAquis::PrepararSQL() {
  TnMoxDCRescisaoCatalogo::PrepararSQL();
  // The parentheses keep the OR from spreading over the query's other conditions. A period that
  // ended before the selection date stays listed while SITPERIODO is 1.
  CommandText = TrocarTexto(CommandText, "T_T.DATAFINAL>=:DATAFINAL_MAIORIGUAL",
                            "(T_T.DATAFINAL>=:DATAFINAL_MAIORIGUAL or T_T.SITPERIODO = 1)", true);
}

void TnMoxDCAdtoFerias::PrepararSQL() {
  TnMoxDCRescisaoCatalogo::PrepararSQL();
  // An advance finds its acquisition period by company, contract and start date; exists adds no
  // duplicate rows, as a join could.
  CommandText = TrocarTexto(
      CommandText, "ADTOFERIAS.DATAADTO>=:DATAADTO_MAIORIGUAL",
      "(ADTOFERIAS.DATAADTO>=:DATAADTO_MAIORIGUAL or exists(select 1 from PERIODOAQUIS where codigoEmpresa = "
      "ADTOFERIAS.codigoEmpresa and CodigoFuncContr = ADTOFERIAS.CodigoFuncContr and DataInicial = "
      "ADTOFERIAS.DataInicial and SITPERIODO = 1))",
      true);
}

PL_REGISTER_CLASS(TnMoxDCPeriodoCalculo);
PL_REGISTER_CLASS(TnMoxDCPeriodoCalculo2);
PL_REGISTER_CLASS(TnMoxDCPeriodoCalculoRascunho);
PL_REGISTER_CLASS(TnMoxDCPeriodoCalculoEfetivado);
PL_REGISTER_CLASS(TnMoxDCPeriodoAquis);
PL_REGISTER_CLASS(TnMoxDCAdtoFerias);

}  // namespace recordsdesk
