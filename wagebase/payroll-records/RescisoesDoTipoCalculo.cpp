/*
 * Builds the SQL text by joining the arguments in as they come, so a date literal must arrive
 * already quoted and a column already qualified.
 */
#include "wagebase/payroll-records/RescisoesDoTipoCalculo.h"

#include "wagebase/payroll-records/TiposFolha.h"

std::string CondicaoRescisaoDoTipoCalculo(int tipoCalc, const std::string& r, const std::string& dataInicial,
                                          const std::string& dataFinal, const std::string& periodo,
                                          const std::string& dissidio) {
  const std::string entre = " between " + dataInicial + " and " + dataFinal;
  // Ends with the parenthesis that both returns leave open, which keeps the alternatives grouped
  // when a caller joins the condition with AND.
  const std::string doPeriodo =
      " or " + r + "CODIGOPERCALCULO = " + periodo + " or " + r + "CODIGOSINDDISSIDIOEMP = " + dissidio + ")";
  if (tipoCalc == tncfRescisaoCompl)
    return r + "COMPLEMENTAR > 0 and " + r + "TIPORESCISAO <> 1 and ((" + r + "TIPORESCISAO = 4 and " + r +
           "DATAPGTORESC" + entre + ") or (" + r + "TIPORESCISAO <> 4 and " + r + "DATARESC" + entre + ")" +
           doPeriodo;
  return "((" + r + "COMPLEMENTAR = 0 and " + r + "DATARESC" + entre + ")" + doPeriodo;
}
