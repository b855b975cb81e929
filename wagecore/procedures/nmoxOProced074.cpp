#include "wagecore/procedures/nmoxOProced074.h"

#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/precalculation/nmoxOPreCalculo.h"

TmoxOProced073::TFigurasMes TmoxOProced074::FigurasMes() {
  const TmoxOPreCalculo& pre = *Container->FPreCalculo;
  return {std::int16_t(pre.FTotaDSRDiaMesAnterior), std::int16_t(pre.FTotalDiaMesAnterior),
          std::int16_t(MinutosSituacao(tntsDSRTotalMesAnterior))};
}

PL_REGISTER_CLASS(TmoxOProced074);
