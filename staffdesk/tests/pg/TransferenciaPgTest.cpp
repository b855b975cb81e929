// The transfer of a contract to another company or branch on PostgreSQL.
#include "staffdesk/tests/support/CasosTransferenciaDemo.h"
#include "staffdesk/tests/support/CasosEmpregadoObraTomador.h"
#include "staffdesk/tests/support/CasosMudancaCPF.h"
#include "staffdesk/tests/support/CasosTransferenciaExecucao.h"
#include "staffdesk/tests/support/CasosTransferenciaServicos.h"

namespace {

using namespace teste;

class TransferenciaPg : public teste::CasosTransferencia {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::PostgreSQL; }
};

CASOS_TRANSFERENCIA(TransferenciaPg)
CASOS_TRANSFERENCIA_SERVICOS(TransferenciaPg)
CASOS_TRANSFERENCIA_SQL(TransferenciaPg)
CASOS_TRANSFERENCIA_EXECUCAO(TransferenciaPg)
CASOS_MUDANCA_CPF(TransferenciaPg)
CASOS_EMPREGADO_OBRA_TOMADOR(TransferenciaPg)

class TransferenciaPgDemo : public teste::CasosTransferenciaDemo {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::PostgreSQL; }
};

CASOS_TRANSFERENCIA_DEMO(TransferenciaPgDemo)

}  // namespace
