#pragma once
// Procedure 028: the negative net balance. The balance events give the
// absolute value of a negative net pay, so the payroll closes at zero; the
// carry events bring the balance of the last calculation (or of the
// termination being complemented) into this one.
#include <string>

#include "wagecore/procedures/base/nmoxOProcedBase.h"

class TmoxOProced028 : public TmoxOProcedBase {
 public:
  bool CalcularEvento(int ACodigoEvento) override;
  void MontarBase(int ACodigoEvento) override;
  bool ExecutarInterno(int ACodigoEvento) override;
  TTipoPropFerias GetPropBaseFerias() override { return tpfCalculo; }
  TTipoPropFerias GetPropRefernciaFerias() override { return tpfCalculo; }

  // More than one provisional salary-difference calculation (type 5) of the
  // current collective agreement calculated the contract.
  bool ExisteRascunhoCalculadoParaDissidioAtual();

 private:
  void SaldoAtual(int ACodigoEvento);
  // False when the procedure ends at once (value 0, no closing steps).
  bool SaldoCalculoAnterior(int ACodigoEvento, const std::string& AEstrut);
  void SaldoRescisaoComplementada();
  double PegarValorCalculoIntermitenteAnterior(const std::string& AEstrut);
  void ZerarValorLiquidoNegativoRescisaoComDissidio(const std::string& AEstrut);
  // Value of the current earlier-calculation row (of the class type for a
  // teacher).
  double ValorLinhaAnterior();
};
