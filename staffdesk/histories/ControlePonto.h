#pragma once
// The time-clock tally of one employee and time-clock period: a calculation
// consultation loads the employee and runs the pre-calculation of hours, the
// punches of the period are compared with it day by day, and the result is
// left in the consultation's calculated-event list (one entry per event, its
// reference in minutes). Nothing is written to the database.
#include <memory>

#include "platform/core/Variant.h"
#include "staffdesk/histories/ApuracaoPonto.h"

namespace pl {
class TnClientDataSet;
}
class TCalculoConsulta;

namespace staffdesk {

class TControlePonto {
 public:
  TControlePonto();
  ~TControlePonto();
  TControlePonto(const TControlePonto&) = delete;
  TControlePonto& operator=(const TControlePonto&) = delete;

  int CodigoEmpresa = 0;
  int CodigoFuncContr = 0;
  pl::TDateTime DataInicial = 0;  // the time-clock period as stored in CONTROLEPONTODET
  pl::TDateTime DataFinal = 0;
  int CodigoPerCalc = 0;

  // Prepares, then processes.
  void Executar();
  // Prepares only the first time, then processes.
  void ExecutarPreparado();
  bool Preparado() const { return FPreparado; }

  // The event's reference in the container, rounded (the event is created
  // with reference 0 when missing).
  int PegarReferEvento(int codigoEvento);
  static int PegarTempoEntreHoras(int inicio, int fim) { return TApuracaoPonto::PegarTempoEntreHoras(inicio, fim); }

  TCalculoConsulta& CalculoConsulta() { return *FCalculoConsulta; }
  // The punch rows of the period read by the last processing (open until the next).
  pl::TnClientDataSet* curDadosPonto() const { return FcurDadosPonto.get(); }
  const TApuracaoPonto& Apuracao() const { return FApuracao; }

 private:
  void Preparar();
  void Processar();

  bool FPreparado = false;
  std::unique_ptr<TCalculoConsulta> FCalculoConsulta;
  std::unique_ptr<pl::TnClientDataSet> FcurDadosPonto;
  TApuracaoPonto FApuracao;
};

}  // namespace staffdesk
