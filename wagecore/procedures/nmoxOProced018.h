#pragma once
// Procedure 018: the family allowance. A quota of the band of the employee's
// remuneration (of all his employments) times the eligible dependants, made
// proportional in the admission month and in terminations, and suppressed
// during a sickness or work-accident leave past the company's medical days.
// The dependant count goes to event 13974.
#include <string>

#include "wagecore/procedures/base/nmoxOProcedBase.h"

class TmoxOProced018 : public TmoxOProcedBase {
 public:
  void MontarBase(int ACodigoEvento) override;
  bool ExecutarInterno(int ACodigoEvento) override;

  static std::string GerarChaveMultVincForaTeTerc(int AOrdem, const std::string& ACpf);
  double BuscarBaseMultiploContratoForaTovaris();
  // Days of the month that count as a full month.
  int DiasBaseCalculo();
  int DiasBaseCalculoAdmin();
  int DiasBaseCalculoDemissao();
  int DiasPgto(int ATipo);
  // Remuneration of the employee's other contracts calculated before him
  // and of outside employers.
  double CalcularBaseINSSMultiplosContratos();
  // What the run's first pass gathered under the employee's CPF.
  double CalcularBaseINSSMultiplosContratosComMultVinculo();

 private:
  std::string Cpf();
  // Eligible dependants, with their memory lines.
  int ContarDependentes();
  // Sickness or work-accident leave past the medical days in the period.
  bool AfastadoPelaPrevidencia();
};
