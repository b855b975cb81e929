// The write side of a run prepared before the employee cursor is loaded: the
// insert blocks of the recording start empty for the run's connection and
// the memory of calculation starts a new memory.
#include "platform/brand/MemoriaCalculo.h"
#include "platform/db/Conexao.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/results/nmoxOGravacaoMensal.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"

void TmoxOCalculo::IniciarCursores() {
  // The statements of the recording are stored statements run by name on
  // the run's connection; only the insert blocks keep rows between calls.
  const pl::TnDMConexao* con = pl::nDMConexao();
  FBlocosGravacao =
      std::make_shared<TnBlocosGravacao>(con != nullptr ? con->PegarTipoCon() : pl::TTipoCon::FireBird);
  if (FContainer->FUtilMemCalc) pl::MemCalc()->NovaMemoria();
}
