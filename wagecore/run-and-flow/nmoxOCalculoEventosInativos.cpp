// Default fixed events that the run would post although their company event
// is inactive: one error per event, and the run is told to stop.
#include <string>

#include "platform/data/ClientDataSet.h"
#include "platform/ui/Aviso.h"
#include "platform/ui/TipoMensagem.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"

// Returns true when nothing blocks the run: in a provision, or with no inactive default events.
// One row is enough for false, but the loop goes on so that every event is reported.
bool TmoxOCalculo::ValidarEventosInativos() {
  TCalculoContainer& c = *FContainer;
  if (c.FCalculandoProvisao) return true;
  pl::TnClientDataSet* inativos = c.FCurEventoFixoPadraoInativo.get();
  if (inativos == nullptr || !inativos->Active() || inativos->IsEmpty()) return true;
  const std::string titulo = "Eventos Inativos no Cálculo. Favor verificar.";
  bool valido = true;
  for (inativos->First(); !inativos->Eof(); inativos->Next()) {
    const int empresa = inativos->Fields(0)->AsInteger();
    // Without a warning manager the messages are skipped, yet the automatic-calculation step is
    // still marked and the result is still false.
    if (c.FGerenteAviso != nullptr) {
      c.FGerenteAviso->AddTituloMensagem(titulo, pl::ntMsgConfirmacao);
      c.FGerenteAviso->AddErro(
          "Evento " + std::to_string(inativos->Fields(1)->AsInteger()) +
              ": Este evento não pode ser utilizado. O mesmo está com Status Inativo, favor verificar em "
              "Cadastros\\Específicos Empresa\\Eventos por Empresa.",
          empresa);
      // Set besides adding the error, so that code holding just the manager can see that the run
      // has errors.
      c.FGerenteAviso->FTemErros = true;
    }
    AtualizarEtapaCalcAutoComErro(empresa, titulo);
    valido = false;
  }
  return valido;
}
