/*
 * Configures the same shared calculation as procedure 006, with its own structure suffix and
 * percentage selector.
 */
#include "wagecore/procedures/nmoxOProced007.h"

#include "wagecore/calculation-input/CalculoContainer.h"

namespace {
constexpr int kAdicPericul = 4;

TMembroAdicional Membro007() {
  // BaseZeroRecebeValores is the one flag set; the others keep their defaults.
  TMembroAdicional m;
  m.Proced = 7;
  m.Sufixo = "11.02";
  m.FormulaReferencia = "Campo Sindicato (Percentual Periculosidade)";
  m.BaseZeroRecebeValores = true;
  return m;
}
}  // namespace

TmoxOProced007::TmoxOProced007() : TmoxOProcedBaseAdicional(Membro007()) {}

double TmoxOProced007::Percentual(std::string& ATexto) {
  return PercentualAdicionalFuncionario(kAdicPericul, ATexto);
}

PL_REGISTER_CLASS(TmoxOProced007);
