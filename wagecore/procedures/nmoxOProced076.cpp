#include "wagecore/procedures/nmoxOProced076.h"

#include <string>

#include "platform/brand/MemoriaCalculo.h"
#include "platform/core/DateUtils.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/CalculoContainerLinhas.h"
#include "wagecore/procedures/CamposCursor.h"

namespace {
constexpr int kFuncCategESocial = 46;
constexpr int kCategIntermitente = 111;
constexpr int kLiquido = 5020;
}  // namespace

bool TmoxOProced076::ExecutarInterno(int ACodigoEvento) {
  using namespace campos_cursor;
  TCalculoContainer& c = *Container;
  if (container_linhas::Int(c.FcurFuncionario, kFuncCategESocial) != kCategIntermitente) return true;
  container_linhas::PercorrerFuncionario(c, c.FcurIntermitenteEvento, [&](pl::TnClientDataSet& ds) {
    if (pl::DateOf(CampoData(ds, "Compet")) != pl::DateOf(c.FCompet) || CampoInt(ds, "CodigoEvento") != kLiquido)
      return;
    const double refer = Campo(ds, "ReferEvento"), base = Campo(ds, "BaseEvento"), valor = Campo(ds, "ValorEvento");
    if (refer > GetResultadoReferencia()) SetResultadoReferencia(refer);
    SetResultadoBase(GetResultadoBase() + base);
    SetResultadoValor(GetResultadoValor() + valor);
    if (c.FUtilMemCalc && valor > 0) {
      pl::TnDMMemoriaCalculo& m = *pl::MemCalc();
      m.AddMemCalc(0,
                   std::to_string(ACodigoEvento) + ", Cálculo Intermitente convocação = " +
                       std::to_string(CampoInt(ds, "CodigoConvocacao")),
                   base, 1, m.IdBase, GetTpVlrBase(), 1, 1);
    }
  });
  IntegraValorAcrescentar(ACodigoEvento);
  if (GetResultadoValor() == 0) SetResultadoBase(0);
  return true;
}

PL_REGISTER_CLASS(TmoxOProced076);
