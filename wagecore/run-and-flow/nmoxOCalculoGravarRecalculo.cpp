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
  // The recording removes the contract's IRRF rows of the period first: the
  // greatest sequences known to the loop no longer hold.
  EsquecerUltSeqIRRF();
  ::GravarRecalculoImpostos(c, funcDemitido, BlocosGravacao(), apoio, recalc);
  FOrigemIRRF = apoio.OrigemIRRF;
}
