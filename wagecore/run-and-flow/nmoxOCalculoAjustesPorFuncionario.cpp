// Per-employee settings: the vacation receipt of a "Verde Amarelo" contract
// for the run's dates and the IRRF table of the payment date.
#include "platform/core/DateUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/CalculoContainerBusca.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"

void TmoxOCalculo::SetarReciboFeriasContratoVerdeAmarelo() {
  TCalculoContainer& c = *FContainer;
  container_busca::Localizar(c.FcurReciboFeriasContratoVerdeAmarelo,
                             {pl::Variant(c.FCodigoEmpresa), pl::Variant(c.FCodigoFuncContr),
                              pl::Variant::FromDate(pl::DateOf(c.FDataInicial)),
                              pl::Variant::FromDate(pl::DateOf(c.FDataFinal))});
}

// The IRRF table follows the employee's payment date.
void TmoxOCalculo::AjustarTabelaIRRF() {
  TCalculoContainer& c = *FContainer;
  pl::DestruirSQL(c.curTabelaIRRF);
  c.curTabelaIRRF =
      ExecutarSQL("TabelaIRRF01", "TabelaIRRF", pl::Variant::FromDate(pl::DateOf(c.FDataPgto)), true, true);
}
