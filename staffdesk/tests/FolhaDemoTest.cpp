// The main job end to end on the embedded Firebird database.
#include "staffdesk/tests/support/CasosFolhaDemo.h"
#include "staffdesk/tests/support/CasosFolhaDemo13.h"
#include "staffdesk/tests/support/CasosFolhaDemoCaminhos.h"
#include "staffdesk/tests/support/CasosFolhaDemoCorrecoes.h"
#include "staffdesk/tests/support/CasosFolhaDemoEncargos.h"
#include "staffdesk/tests/support/CasosFolhaDemoFerias.h"
#include "staffdesk/tests/support/CasosFolhaDemoLei.h"
#include "staffdesk/tests/support/CasosFolhaDemoLei13.h"
#include "staffdesk/tests/support/CasosFolhaDemoLeituras.h"
#include "staffdesk/tests/support/CasosDissidioLeituras.h"
#include "staffdesk/tests/support/CasosFolhaDemoParalelo.h"
#include "staffdesk/tests/support/CasosFolhaDemoRecusas.h"
#include "staffdesk/tests/support/CasosFolhaDemoRescisaoMes.h"
#include "staffdesk/tests/support/CasosFolhaDemoSelecaoEOrdem.h"
#include "staffdesk/tests/support/CasosFolhaDemoSelecoes.h"
#include "staffdesk/tests/support/CasosFolhaDemoSomaDoMes.h"
#include "staffdesk/tests/support/CasosFolhaDemoUtilitarios.h"
#include "staffdesk/tests/support/CasosFolhaDemoUmaPassagem.h"
#include "staffdesk/tests/support/CasosFolhaDemoRescisaoFerias.h"

namespace {

class FolhaDemoFb : public teste_demo::CasosFolhaDemo {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::FireBird; }
};

CASOS_FOLHA_DEMO_CALCULO(FolhaDemoFb)
CASOS_FOLHA_DEMO_TIPOS(FolhaDemoFb)
CASOS_FOLHA_DEMO_ENTRADA(FolhaDemoFb)
CASOS_FOLHA_DEMO_MOTOR(FolhaDemoFb)
CASOS_FOLHA_DEMO_RECALCULO(FolhaDemoFb)
CASOS_FOLHA_DEMO_NOTIFICACOES(FolhaDemoFb)
CASOS_FOLHA_DEMO_PROVISOES(FolhaDemoFb)
CASOS_FOLHA_DEMO_RECUSAS(FolhaDemoFb)
CASOS_FOLHA_DEMO_AVISOS(FolhaDemoFb)
CASOS_FOLHA_DEMO_SELECOES(FolhaDemoFb)
CASOS_FOLHA_DEMO_UTILITARIOS(FolhaDemoFb)
CASOS_FOLHA_DEMO_PARALELO(FolhaDemoFb)
CASOS_FOLHA_DEMO_LEI(FolhaDemoFb)
CASOS_FOLHA_DEMO_LEI_MULTA(FolhaDemoFb)
CASOS_FOLHA_DEMO_LEI_ABONO(FolhaDemoFb)
CASOS_FOLHA_DEMO_LEI_MEDIA13(FolhaDemoFb)
CASOS_FOLHA_DEMO_LEI_REVISAO13(FolhaDemoFb)
CASOS_FOLHA_DEMO_LEI_GRATIFICACAO(FolhaDemoFb)
CASOS_FOLHA_DEMO_LEI_GRATIFICACAO_AFASTAMENTO(FolhaDemoFb)
CASOS_FOLHA_DEMO_LEI_MATERNIDADE(FolhaDemoFb)
CASOS_FOLHA_DEMO_LEI_DSR(FolhaDemoFb)
CASOS_FOLHA_DEMO_LEI_JUSTACAUSA(FolhaDemoFb)
CASOS_FOLHA_DEMO_LEI_RESCISAO_ADTO13(FolhaDemoFb)
CASOS_FOLHA_DEMO_CAMINHOS_AUXILIO_DOENCA(FolhaDemoFb)
CASOS_FOLHA_DEMO_CAMINHOS_IRRF13_OUTRO_CONTRATO(FolhaDemoFb)
CASOS_FOLHA_DEMO_CAMINHOS_ADTO13_FERIAS(FolhaDemoFb)
CASOS_FOLHA_DEMO_CAMINHOS_DEZEMBRO_ANTES_DO_13(FolhaDemoFb)
CASOS_FOLHA_DEMO_CAMINHOS_FERIAS_VENCIDAS_SEM_RECIBO(FolhaDemoFb)
CASOS_FOLHA_DEMO_RESCISAO_MES(FolhaDemoFb)
CASOS_FOLHA_DEMO_DECIMO_TERCEIRO(FolhaDemoFb)
CASOS_FOLHA_DEMO_SELECAO_E_ORDEM(FolhaDemoFb)
CASOS_FOLHA_DEMO_FERIAS(FolhaDemoFb)
CASOS_FOLHA_DEMO_CORRECOES(FolhaDemoFb)
CASOS_FOLHA_DEMO_UMA_PASSAGEM(FolhaDemoFb)
CASOS_FOLHA_DEMO_LEITURAS(FolhaDemoFb)
CASOS_DISSIDIO_LEITURAS(FolhaDemoFb)
CASOS_FOLHA_DEMO_RESCISAO_FERIAS(FolhaDemoFb)
CASOS_FOLHA_DEMO_SOMA_DO_MES(FolhaDemoFb)
CASOS_FOLHA_DEMO_ENCARGOS(FolhaDemoFb)

}  // namespace
