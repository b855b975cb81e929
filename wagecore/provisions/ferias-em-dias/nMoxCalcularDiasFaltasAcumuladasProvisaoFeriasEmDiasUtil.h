#pragma once
// Absence days accumulated in the acquisition period, from the absence
// hours informed in the monthly payrolls: the window of competences follows
// the company's way of counting absences (CALCULOFALTAS 3, 4 or 5).
#include <memory>

#include "platform/core/DateUtils.h"
#include "platform/data/ClientDataSet.h"

class TCalculoContainer;

// First and last competence whose payrolls count; both 0 for a way of
// counting that reads no hours.
struct TnJanelaFaltas {
  pl::TDateTime Inicio = 0;
  pl::TDateTime Fim = 0;
};

class TnMoxCalcularDiasFaltasAcumuladasProvisaoFeriasEmDiasUtil {
 public:
  // Opens the absence-hours cursor of the container's employee.
  explicit TnMoxCalcularDiasFaltasAcumuladasProvisaoFeriasEmDiasUtil(TCalculoContainer& container);
  ~TnMoxCalcularDiasFaltasAcumuladasProvisaoFeriasEmDiasUtil();
  TnMoxCalcularDiasFaltasAcumuladasProvisaoFeriasEmDiasUtil(
      const TnMoxCalcularDiasFaltasAcumuladasProvisaoFeriasEmDiasUtil&) = delete;
  TnMoxCalcularDiasFaltasAcumuladasProvisaoFeriasEmDiasUtil& operator=(
      const TnMoxCalcularDiasFaltasAcumuladasProvisaoFeriasEmDiasUtil&) = delete;

  // Whole days of the first daily workload's hours; 0 without hours or
  // without a workload.
  int GetDiasFaltasAcumuladas() const;

  // The window for a way of counting, acquisition period [inicioPerAquis,
  // fimPerAquis] and competence.
  static TnJanelaFaltas GetJanela(int calculoFaltas, pl::TDateTime inicioPerAquis, pl::TDateTime fimPerAquis,
                                  pl::TDateTime compet);

 private:
  void CarregarCursor();

  TCalculoContainer& FContainer;
  std::unique_ptr<pl::TnClientDataSet> FCurDiasFaltasAcumuladas;
};
