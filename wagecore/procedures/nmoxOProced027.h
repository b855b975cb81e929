#pragma once
// Procedure 027: the rounding change of net pay. A small earning lifts a
// positive net pay to the next multiple of the company's rounding amount;
// the carry events take back in the next calculation the change paid in
// the last one.
#include <string>

#include "wagecore/procedures/base/nmoxOProcedBase.h"

class TmoxOProced027 : public TmoxOProcedBase {
 public:
  bool CalcularEvento(int ACodigoEvento) override;
  void MontarBase(int ACodigoEvento) override;
  bool ExecutarInterno(int ACodigoEvento) override;
  bool AntesExecutar(int ACodigoEvento) override;
  TTipoPropFerias GetPropBaseFerias() override { return tpfCalculo; }
  TTipoPropFerias GetPropRefernciaFerias() override { return tpfCalculo; }

 private:
  // False when the procedure ends at once (no closing steps).
  bool TrocoAtual(int ACodigoEvento, const std::string& AEstrut);
  bool TrocoCalculoAnterior(int ACodigoEvento, const std::string& AEstrut);
  bool JaCalculouTrocoParaProfessor(int ACodigoEvento);
  double PegarValorTrocoCalculoIntermitenteAnterior();
  bool TemIRRFFolhaApurDifSalRascunhoCalc();
  double SomarRescisao(int AComplementar, const std::string& AEstrut);

  // The last calculation's change was already taken for one class type of
  // the current event.
  bool FGravouTrocoMesAnteriorProfessor = false;
};
