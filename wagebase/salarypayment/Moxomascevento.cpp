/*
 * Gives the display text of an event's reference and the mask that names its form, both from the
 * same two lookups, so text and mask agree for an event and company. Each lookup reads the
 * database once per code and then answers from the object's maps, so an object in use does not see
 * a later change to the register. The overloads without a company use the one given to
 * SetCodigoEmpresa, which must be called first, or company 0 is looked up.
 */
#include "wagebase/salarypayment/Moxomascevento.h"

#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/db/ExecutarSQL.h"
#include "wagebase/payroll-records/TiposFolha.h"

int TmoxOMascEvento::ReferEvento(int ACodigoEvento) {
  auto it = FReferEvento.find(ACodigoEvento);
  if (it != FReferEvento.end()) return it->second;
  auto ds =
      pl::ExecutarSQL("SELECT REFEREVENTO FROM EVENTO WHERE CODIGOEVENTO = :PCODIGOEVENTO", ACodigoEvento);
  // An event not in the register is kept in the map as treNone too, so it is not queried again.
  const int r = ds->Eof() ? treNone : ds->FieldByName("REFEREVENTO")->AsInteger();
  FReferEvento.emplace(ACodigoEvento, r);
  return r;
}

bool TmoxOMascEvento::HoraCentesimal(int ACodigoEmpresa) {
  auto it = FHoraCent.find(ACodigoEmpresa);
  if (it != FHoraCent.end()) return it->second;
  auto ds = pl::ExecutarSQL("SELECT HORACENT FROM CFGEMPRESAMOX WHERE CODIGOEMPRESA = :PCODIGOEMPRESA",
                            ACodigoEmpresa);
  // A company without a settings row shows hours as "hh:nn", as does any value other than "1".
  const bool r = !ds->Eof() && pl::Trim(ds->FieldByName("HORACENT")->AsString()) == "1";
  FHoraCent.emplace(ACodigoEmpresa, r);
  return r;
}

std::string TmoxOMascEvento::GetReferEventExMask(int ACodigoEmpresa, int, int ACodigoEvento, double, bool) {
  if (ReferEvento(ACodigoEvento) != treHora) return "1";
  return HoraCentesimal(ACodigoEmpresa) ? "hh,cc" : "hh:nn";
}

std::string TmoxOMascEvento::GetReferEventExMask(int ACodigoFuncContr, int ACodigoEvento, double AReferencia,
                                                 bool AComUnidade) {
  return GetReferEventExMask(FCodigoEmpresa, ACodigoFuncContr, ACodigoEvento, AReferencia, AComUnidade);
}

std::string TmoxOMascEvento::GetReferEventEx(int ACodigoEmpresa, int, int ACodigoEvento, double AReferencia,
                                             bool AComUnidade) {
  switch (ReferEvento(ACodigoEvento)) {
    case treHora:
      return pl::FormatarTipoData(
                 HoraCentesimal(ACodigoEmpresa) ? pl::ntdMinutoParaHorasCent : pl::ntdMinutoParaHoras,
                 AReferencia) +
             (AComUnidade ? " hs" : "");
    case trePercentual:
      return pl::FormatFloat("0.00", AReferencia) + (AComUnidade ? " %" : "");
    default:
      // The unit is not shown for these kinds, even when AComUnidade is set.
      return pl::FormatFloat("0.##", AReferencia);
  }
}

// Goes through the virtual overload, so a derived class that replaces that one changes this text
// as well.
std::string TmoxOMascEvento::GetReferEventEx(int ACodigoFuncContr, int ACodigoEvento, double AReferencia,
                                             bool AComUnidade) {
  return GetReferEventEx(FCodigoEmpresa, ACodigoFuncContr, ACodigoEvento, AReferencia, AComUnidade);
}
