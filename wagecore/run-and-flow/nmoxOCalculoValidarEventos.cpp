// The check of the system options before a run: without the options row the
// run does not start; an event order outdated, or stale for the catalogue as
// it is now, is computed again.
#include <string>

#include "platform/core/Exceptions.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "wagecore/calculation-input/OrdenarEventos.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"

void TmoxOCalculo::ValidarEventos() {
  auto opcao = pl::ExecutarSQL("SELECT ORDEMEVENTO, NOMEUSUARIOORDEMEVENTO FROM OPCAOSISTEMA");
  if (opcao->IsEmpty())
    throw pl::Exception(std::string("Para ") + "Calcular" +
                        " é necessário configurar a opção do sistema\r\nMenu: Configurações/Opções Gerais");
  // Outdated (0), or current (1) but checked against the catalogue, which
  // may have changed since the order was made.
  const pl::TField* ordem = opcao->Fields(0);
  if (ordem->IsNull() || (ordem->AsInteger() != 0 && ordem->AsInteger() != 1)) return;
  TnOrdenarEventos ordenar;
  ordenar.Processar();
}
