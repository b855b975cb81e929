#pragma once
// Month table of a count of service months: one row per month from a start
// to the end of the count, each spoilt by the days of the employee's leaves
// that do not count as service. A month counts while 15 or more of its days
// are left. Shared by the seniority annuity and the attendance award.
#include <cstddef>
#include <vector>

#include "platform/core/DateUtils.h"

class TCalculoContainer;

class TContagemMesesServico {
 public:
  // One month: its first and last day, the days counted, 1 when it counts.
  struct TMes {
    pl::TDateTime InicioMes = 0, FinalMes = 0;
    double DiasTrab = 0;
    int ContaMes = 1;
  };

  explicit TContagemMesesServico(TCalculoContainer& c) : c_(c) {}

  // Makes the month table ready and empty (its room is kept for the next
  // count: the table is filled once per event).
  void CriaClientMes() {
    FMeses.clear();
    FAtual = 0;
  }
  // Fills the month table from `inicio` to the end of the count: the
  // dismissal date (or `fim` when positive and earlier), else the period's
  // end (the end of the start month's vacation period in vacation
  // calculations) or the end of `fim`'s month when earlier, one month back
  // when `mesAnterior`. Returns the end of the count.
  pl::TDateTime ProcessarMeses(pl::TDateTime inicio, pl::TDateTime fim, bool mesAnterior);
  // One leave against the current month: the month's days less the overlap
  // of every leave that touches it; a leave that does not touch it changes
  // nothing.
  void HeMesTrabalhado(pl::TDateTime dataAfast, pl::TDateTime dataTermino);
  // Applies, to every month, the employee's leaves that do not count as
  // service (only when `interrompe`) and answers the months that count.
  int ContarMeses(bool interrompe);
  // Whole years between the start and the end of the last filling.
  double MaxQtdAnos() const { return FMaxQtdAnos; }

  const std::vector<TMes>& Meses() const { return FMeses; }
  // Positions the current month (for HeMesTrabalhado).
  void IrPara(std::size_t i) { FAtual = i; }
  // Frees the table's room.
  void Liberar() { std::vector<TMes>().swap(FMeses); }

 private:
  TCalculoContainer& c_;
  std::vector<TMes> FMeses;
  std::size_t FAtual = 0;
  double FMaxQtdAnos = 0;
  // The leaves of the last count (start, end), kept for their room.
  std::vector<std::pair<pl::TDateTime, pl::TDateTime>> FAfastamentos;
};
