#pragma once
// Base of the procedures of the weekly paid rest (DSR) on overtime and other
// variable pay. A launched, non-zero reference or value of the rest event
// stays and wins over the computed one, while the other part is still
// computed; a launch whose reference and value are both zero suppresses the
// event. Derived procedures register themselves; this class is never created
// by name.
#include <string>

#include "wagecore/procedures/base/nmoxOProcedBase.h"

class TmoxOProcedBaseDSRComHE : public TmoxOProcedBase {
 public:
  double GetResultadoReferencia() override;
  void SetResultadoReferencia(double AValue) override;
  double GetResultadoValor() override;
  void SetResultadoValor(double AValue) override;
  bool ChecarEventoLancamento(int ACodigoEvento) override;

  bool PodeSetarResultRef() const { return FPodeSetarResultRef; }
  bool PodeSetarResultValor() const { return FPodeSetarResultValor; }
  bool EventoLancado() const { return FEventoLancado; }

 protected:
  // Minutes (day plus night) of a pre-calculated situation of the current
  // employee or class type; 0 when it has none.
  int MinutosSituacao(int ATipoSit);
  // Minutes of a container total of situations.
  static int Minutos(const std::unique_ptr<TDadosSituacao>& AHoras);
  // Calculation value (event-cursor column 6) of another event.
  double ValorCalculoEvento(int ACodigoEvento);
  // Description (event-cursor column 42) of another event.
  std::string DescricaoEvento(int ACodigoEvento);
  // The weekly and DSR indexes of the class type being processed; a weekly
  // index of 0 cannot divide the base and stops the event.
  void IndicesTipoAula(double& AIndiceSemanal, double& AIndiceDSR, std::string& ATextoSemanal,
                       std::string& ATextoDSR);
  // Memory: a base event's line under the group "Total Referência" of the
  // event's base section, created on first use and kept in AIdGrupo.
  void MCTotalReferencia(int& AIdGrupo, int ACodigoEvento, int ACodigoEventoUtil, double AValor);

  bool FPodeSetarResultRef = true;
  bool FPodeSetarResultValor = true;
  bool FEventoLancado = false;
};
