/*
 * Stateless checks on codes and dates that answer false when the date is missing or the occupation
 * is too short.
 */
#include "platform/brand/RegrasCaged.h"

#include "platform/core/DateUtils.h"
#include "platform/core/StrUtils.h"

namespace pl {

bool EhTipoMovAdmissaoCaged(int tipoMov) {
  return tipoMov == 10 || tipoMov == 20 || tipoMov == 25 || tipoMov == 35;
}

bool EhPercepcaoTramiteSD(int recebSeguroDesemprego, int tipoMov, TDateTime dataAdm, TDateTime inicioPeriodo) {
  if (recebSeguroDesemprego != 1 || !EhTipoMovAdmissaoCaged(tipoMov)) return false;
  if (dataAdm <= 0) return false;
  // The bound is the first day of the month, not the period start itself: a period starting on 15
  // March accepts admissions from 1 March.
  return DateOf(dataAdm) >= StartOfTheMonth(inicioPeriodo);
}

bool CboObrigadoAoExameToxicologicoMotorista(std::string_view cbo) {
  const std::string digitos = LimparStrToInteger(cbo);
  if (digitos.size() < 4) return false;
  const std::string_view familia = std::string_view(digitos).substr(0, 4);
  return familia == "7823" || familia == "7824" || familia == "7825";
}

}  // namespace pl
