// The tax-recalculation recording of the calculation object.
#include "wagebase/payroll-records/Nmoxmaps.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/results/nmoxOGravacaoRecalculoImpostos.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"

void TmoxOCalculo::GravarRecalculoImpostos(bool funcDemitido) {
  TCalculoContainer& c = *FContainer;
  TnApoioGravacaoNormal apoio;
  PreencherApoioGravacaoNormal(apoio, tiNenhum);
  TnApoioRecalculoImpostos recalc;
  recalc.GravarPensaoJudRecalc = [this](const std::string& estrut, double valor) {
    GravarPensaoJudRecalc(estrut, valor);
  };
  recalc.LimpaListaEventoRateio = [this] { LimpaListaEventoRateio(); };
  recalc.CategoriaeSocial =
      MapFuncionario != nullptr && MapFuncionario->CategeSocial.Bound() ? MapFuncionario->CategeSocial->AsInteger() : 0;
  ::GravarRecalculoImpostos(c, funcDemitido, BlocosGravacao(), apoio, recalc);
  FOrigemIRRF = apoio.OrigemIRRF;
}
