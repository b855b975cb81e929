#include "staffdesk/vacation/SubstitutosFerias.h"

#include "wagebase/payroll-records/NaoDisponivel.h"

namespace staffdesk {

int PegarOpcaoDiaPgtoFerias() { return 0; }

std::vector<pl::TDateTime> PegarDatasDesconsiderarSindicato(int, int, pl::TDateTime, int, double) {
  NaoDisponivel("TnMoxFuncoesFolha.PegarDatasDesconsiderarSindicato");
}

void AtualizarSituacaoFuncionario(int) {}

}  // namespace staffdesk
