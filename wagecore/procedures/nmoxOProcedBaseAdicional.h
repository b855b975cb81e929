#pragma once
// The percentage additionals (unhealthy work 006, hazard 007, night work
// 008): one sequence for the three; what each member changes is data of
// the member (TMembroAdicional), and 008 overrides the two steps that are
// its own.
#include <string>
#include <vector>

#include "wagecore/procedures/base/nmoxOProcedBase.h"

// What one member of the family changes in the common sequence.
struct TMembroAdicional {
  int Proced = 0;
  std::string Sufixo;  // "11.01": fourth and fifth groups of its structures
  std::string FormulaReferencia;
  bool BaseZeroRecebeValores = false;       // a base of 0 becomes the value total
  bool AnualLicencaPeloValorNovo = false;   // leave-days rows: annual from the new value
  bool Base0520PelasBases = false;          // "05.20" falls back to the base totals too
  std::vector<std::string> MantidosExtras;  // further structures that keep their value
  bool ZerarTipoAulaNaoInsalubre = false;
  bool BaseEmHoras = false;  // memory kind of the base line
  bool ValorZeroZeraReferencia = false;
};

class TmoxOProcedBaseAdicional : public TmoxOProcedBase {
 public:
  explicit TmoxOProcedBaseAdicional(TMembroAdicional AMembro) : FMembro(std::move(AMembro)) {}

  bool ExecutarInterno(int ACodigoEvento) override;
  TTipoPropFerias GetPropRefernciaFerias() override { return tpfCalculo; }

  const TMembroAdicional& Membro() const { return FMembro; }

 protected:
  // The member's percentage, with its display text.
  virtual double Percentual(std::string& ATexto) = 0;
  // A column of the employee's additionals row in force (0 without one).
  double PercentualAdicionalFuncionario(int AColuna, std::string& ATexto);
  // Steps 1 to 3: base, reference (the percentage) and the value of the month.
  void CalcularMes(int ACodigoEvento);
  // Steps 4 to 6: the twelfths, the chain on the structure and the tail.
  // `AAdiantamentoZerado`: the 13th advance row only zeroes the value and
  // ends the procedure.
  bool CalcularAvosECauda(int ACodigoEvento, bool AAdiantamentoZerado);

 private:
  // Row a of the chain; false when the 13th already paid ends the procedure.
  bool Adiantamento13(int ACodigoEvento, double AValorAvos);
  void Formula(int ATipo);

  TMembroAdicional FMembro;
};
