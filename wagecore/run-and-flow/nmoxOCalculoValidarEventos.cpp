// The check of the system options before a run: without the options row the
// run does not start; an event order marked outdated is computed again.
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
  const pl::TField* ordem = opcao->Fields(0);
  if (ordem->IsNull() || ordem->AsInteger() != 0) return;
  TnOrdenarEventos ordenar;
  ordenar.Processar();
}
