#pragma once
// Recording of a tax recalculation of one employee: the results of the
// recorded payroll that the chosen parts cover (taxes, accumulators, health
// plan, alimony, payroll relief, events 5031-5035) are deleted for the
// period and written again from the recalculated events.
#include <functional>
#include <string>

#include "wagecore/results/nmoxOGravacaoMensal.h"

namespace pl {
class TnDMConexao;
}

class TCalculoContainer;
class TDadosEvento;

// True when the recalculation writes the event again: a tax event ("98"
// structures) with FRecalcBaseImpostos, an accumulator (above 5000) with
// FRecalcAcumuladores, 5031-5035 with FRecalcEvento3031, or (events only,
// `comReferencia`) an event below 5000 of reference in hours, percentage or
// an average of procedure 23 or 24 listed for correction with
// FRecalcBaseReferImpostos, or a recorded event below 5000 with
// FRecalcBaseItensGravados (its base computed, its value kept).
bool RegravaEventoRecalculo(const TCalculoContainer& c, const TDadosEvento& ev, bool comReferencia);

// Steps of the recalculation besides those of the monthly recording.
struct TnApoioRecalculoImpostos {
  // The alimony of an event of procedure 55 (structure, value).
  std::function<void(const std::string&, double)> GravarPensaoJudRecalc;
  // Frees the calculated events and apportionment shares.
  std::function<void()> LimpaListaEventoRateio;
  // eSocial category of the employee (twelfths of event 5043).
  int CategoriaeSocial = 0;
};

// Records the recalculation of the current employee. `funcDemitido`: a
// monthly payroll of a dismissed employee (no re-split, no alimony, no
// IRRF). Runs in the caller's transaction; failures raise with "Inserção
// dados recálculo imposto" and CR LF in front, the rows already written
// stay for the caller to roll back.
void GravarRecalculoImpostos(TCalculoContainer& c, bool funcDemitido, TnBlocosGravacao& blocos,
                             TnApoioGravacaoNormal& apoio, const TnApoioRecalculoImpostos& recalc,
                             pl::TnDMConexao* con = nullptr);
