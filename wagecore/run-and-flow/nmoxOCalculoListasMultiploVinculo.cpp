// The process-wide lists of bases of employees with several employment
// bonds, emptied at the start of a run and before the second pass.
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/nmoxOCalculoMultiploVinculo.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"

void TmoxOCalculo::LimparListasBaseCalculoMultiVinculado(bool limparTodas) {
  TnCalculoMultiploVinculo& m = CalculoMultiploVinculo();
  // INSS
  m.FListaBaseINSSTerceiroEForaTovaris.clear();
  m.FListaFaixaINSSMultVinc.clear();
  m.FListaBaseINSSMultiVinculadoOrdemCalculo.clear();
  // IRRF
  m.FListaIRRFMultVincForaTovaris.clear();
  m.FListaIRRFMultVinc.clear();
  // Family allowance
  if (limparTodas) m.FListaSalFamiliaMultVinc.clear();
}

// Second pass of the employee loop, for the employees with several bonds.
void TmoxOCalculo::ReCalcularMultiplosVinculos() {
  TCalculoContainer& c = *FContainer;
  if (c.CalcularINSSFaixaProgressiva()) LimparListasBaseCalculoMultiVinculado(false);
  c.FCalculandoMultiploVinculo = true;
  LoopFuncionarios();
}
