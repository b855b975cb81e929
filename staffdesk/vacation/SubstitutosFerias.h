#pragma once
// Services of the collective-vacation screen that other modules will give.
#include <vector>

#include "platform/core/Variant.h"

namespace staffdesk {

// Substituto: the shared payroll option of the vacation payment day has no
// registration yet; unset it is 0 (payment two days before the start).
int PegarOpcaoDiaPgtoFerias();

// Substituto: the union's dates to disregard (holidays inside the
// enjoyment) have no registration yet; raises "não disponível ainda".
std::vector<pl::TDateTime> PegarDatasDesconsiderarSindicato(int tipoConcessaoAbono, int sindicato,
                                                            pl::TDateTime inicio, int diasFerias, double diasAbono);

// Substituto: the shared cursor of the employees' situation is the host's;
// there is nothing to refresh here.
void AtualizarSituacaoFuncionario(int empresa);

}  // namespace staffdesk
