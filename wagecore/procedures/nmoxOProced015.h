#pragma once
// Procedure 015: teachers' class hours. By class type, each class type's
// hours of the event's situation at its own class value; by the class-hour
// table, the hours calculated for the event made proportional in the
// admission month, a short termination period and a vacation month, at the
// table's hour value for the teacher's education level (or the teacher's
// own value).
#include "wagecore/procedures/base/nmoxOProcedBase.h"

class TmoxOProced015 : public TmoxOProcedBase {
 public:
  bool CalcularEvento(int ACodigoEvento) override;
  void MontarBase(int ACodigoEvento) override;
  bool ExecutarInterno(int ACodigoEvento) override;
  bool ChecarEventoLancamento(int ACodigoEvento) override;

  // The event is launched for the employee as a variable event of the
  // period or as a fixed event.
  bool EventoNoFixoOuVariavel(int ACodigoEvento);
  // The event is launched in the movement of the current termination.
  bool EventoNoMovimRescisao(int ACodigoEvento);

 private:
  int ModoHoraAula();
  // Sets each class type's reference of the event to its minutes of the
  // situation.
  void AcumulaContratos(int ACodigoEvento, TnTipoSit ASituacao, bool ANoturno);
  // The references of the leave events that belong to the class event
  // (absences excepted).
  double ReferenciaAfastamentos(int ACodigoEvento);
};
