#pragma once
// Removal of the results an earlier run of the same calculation left, before
// a recalculation records anything.
#include <string>
#include <vector>

#include "platform/core/Variant.h"

class TCalculoContainer;

// The removal a run makes; Nenhuma in simulation modes 1 and 2, with tax
// filter options, or when no rule applies.
enum class TnRemocao { Nenhuma, Provisao, Resilicao, FeriasNormal, FeriasColet, Rescisao, Intermitente, Recalc };
TnRemocao EscolherRemocao(const TCalculoContainer& c);

// An employee dismissed within the run's dates keeps his earlier results in
// a run of type 8 to 22. The date is the employee's own (the container's
// dismissal date belongs to no employee while the removal runs).
bool ManterDadosRecalculo(const TCalculoContainer& c, pl::TDateTime dataDemissao);

// The CAGED remuneration is removed for an employee without dismissal date,
// admitted within the run's dates or transferred in on or after its start.
bool RemoverCaged(const TCalculoContainer& c, pl::TDateTime dataAdmissao, pl::TDateTime dataDemissao,
                  bool transferidoNoPeriodo);

// One removal statement of an employee: its stored name and the third value
// (period code or competence) after company and contract.
struct TComandoRemocao {
  std::string nome;
  pl::Variant valor;
};
// The statements that remove one employee's earlier results, in the order
// they run; the period is the container's for the employee's company.
std::vector<TComandoRemocao> ComandosRemocaoRecalc(const TCalculoContainer& c, bool removerCaged,
                                                   bool podeCalcularContribSindical);
