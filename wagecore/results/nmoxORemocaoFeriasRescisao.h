#pragma once
// Removal of the results of an earlier run of a vacation receipt, of the
// collective vacations or of a termination, before the run records anything.
// Each runs in the caller's (the removal's) transaction and raises on
// failure with its own prefix; the caller rolls the transaction back.
#include <functional>
#include <string>
#include <vector>

namespace pl {
class TnDMConexao;
}

class TCalculoContainer;

// Opens into the container's CurPerCalcFerResc the monthly periods (type 1)
// of the company whose payroll dates contain the reference date (the end of
// the run for type 60, the payment date otherwise), on its first row.
// Returns the first period code, 0 when there is none.
int CarregarCurPerCalcFerResc(TCalculoContainer& c, int empresa, pl::TnDMConexao* con = nullptr);

// Clears the payment competence of the union contributions of the run's
// companies and contracts paid in the run's competence.
void AtualizarCalcContrSind(const TCalculoContainer& c, pl::TnDMConexao* con = nullptr);

// What the removals ask of the run: whether the union contribution of the
// competence is removed and released as well (types 1, 50 and 60 outside
// provisions and resilições).
struct TnApoioRemocaoFerias {
  bool PodeCalcularContribSindical = false;
};

// Vacation receipts (type 50) of the run's company and contracts starting in
// the run's dates with the container's receipt sequence (a receipt without
// sequence counts as 1). Failures raise with "Remoção dados férias
// normais, erro: ".
void DeletarDadosFeriasNormal(TCalculoContainer& c, const TnApoioRemocaoFerias& apoio,
                              pl::TnDMConexao* con = nullptr);

// A termination of the run's company recorded with a dismissal date in the
// run's dates (RESCISAO.DATARESCCALCULO) whose date lies outside them now
// (moved since): its results belong to no termination of the period. For
// type 60 runs (not the recalculation of a termination's vacation
// receipts), what its recording wrote is removed (events, apportionment,
// differences, memory, pension, health plan, class types, IRRF, debits, the
// events of its vacation receipts of type 3, its employer bases and charges
// of every competence, and the run's competence's CAGED remuneration) and
// the recorded date cleared; returns each contract with both dates.
// Whatever the run's contracts: none of the company keeps such results.
// Failures raise with "Remoção dados rescisão fora do período, erro: ".
struct TnRescisaoForaDoPeriodo {
  int Contrato = 0;
  double Calculada = 0, Atual = 0;  // dates; Atual 0 when the row has none
};
std::vector<TnRescisaoForaDoPeriodo> RemoverRescisoesForaDoPeriodo(TCalculoContainer& c,
                                                                   pl::TnDMConexao* con = nullptr);
// What the run tells of one such termination.
std::string TextoRescisaoForaDoPeriodo(int empresa, const TnRescisaoForaDoPeriodo& r);

// Collective vacations (type 52): the results of each receipt of the run's
// receipt cursor. Failures raise with "Remoção dados férias coletivas, erro: ".
void DeletarDadosFeriasColet(TCalculoContainer& c, pl::TnDMConexao* con = nullptr);

// Termination (60) or complementary termination (61) of the container's
// complementary number, for the run's company and contracts; a termination
// simulation removes its events from the simulation table only. Failures
// raise with "Remoção dados rescisão, erro: ".
void DeletarDadosRescisao(TCalculoContainer& c, const TnApoioRemocaoFerias& apoio, pl::TnDMConexao* con = nullptr);

// Vacation events of the overdue-vacation receipts (type 3), of every date,
// of `contratos` of the run's company (the contracts the termination run
// calculated, whatever its selection says: an empty one is not every
// contract), before the termination recalculates them. Failures raise with
// "Remoção dados férias vencidas, erro: ".
void DeletarDadosFeriasVencidas(TCalculoContainer& c, const std::vector<int>& contratos,
                                pl::TnDMConexao* con = nullptr);
