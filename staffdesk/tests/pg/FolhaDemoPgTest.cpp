// The main job end to end on PostgreSQL (FOLHA_PG).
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

class FolhaDemoPg : public teste_demo::CasosFolhaDemo {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::PostgreSQL; }
};

CASOS_FOLHA_DEMO_CALCULO(FolhaDemoPg)
CASOS_FOLHA_DEMO_TIPOS(FolhaDemoPg)
CASOS_FOLHA_DEMO_ENTRADA(FolhaDemoPg)
CASOS_FOLHA_DEMO_MOTOR(FolhaDemoPg)
CASOS_FOLHA_DEMO_RECALCULO(FolhaDemoPg)
CASOS_FOLHA_DEMO_NOTIFICACOES(FolhaDemoPg)
CASOS_FOLHA_DEMO_PROVISOES(FolhaDemoPg)
CASOS_FOLHA_DEMO_RECUSAS(FolhaDemoPg)
CASOS_FOLHA_DEMO_AVISOS(FolhaDemoPg)
CASOS_FOLHA_DEMO_SELECOES(FolhaDemoPg)
CASOS_FOLHA_DEMO_UTILITARIOS(FolhaDemoPg)
CASOS_FOLHA_DEMO_PARALELO(FolhaDemoPg)
CASOS_FOLHA_DEMO_LEI(FolhaDemoPg)
CASOS_FOLHA_DEMO_LEI_MULTA(FolhaDemoPg)
CASOS_FOLHA_DEMO_LEI_ABONO(FolhaDemoPg)
CASOS_FOLHA_DEMO_LEI_MEDIA13(FolhaDemoPg)
CASOS_FOLHA_DEMO_LEI_REVISAO13(FolhaDemoPg)
CASOS_FOLHA_DEMO_LEI_GRATIFICACAO(FolhaDemoPg)
CASOS_FOLHA_DEMO_LEI_GRATIFICACAO_AFASTAMENTO(FolhaDemoPg)
CASOS_FOLHA_DEMO_LEI_MATERNIDADE(FolhaDemoPg)
CASOS_FOLHA_DEMO_LEI_DSR(FolhaDemoPg)
CASOS_FOLHA_DEMO_LEI_JUSTACAUSA(FolhaDemoPg)
CASOS_FOLHA_DEMO_LEI_RESCISAO_ADTO13(FolhaDemoPg)
CASOS_FOLHA_DEMO_CAMINHOS_AUXILIO_DOENCA(FolhaDemoPg)
CASOS_FOLHA_DEMO_CAMINHOS_IRRF13_OUTRO_CONTRATO(FolhaDemoPg)
CASOS_FOLHA_DEMO_CAMINHOS_ADTO13_FERIAS(FolhaDemoPg)
CASOS_FOLHA_DEMO_CAMINHOS_DEZEMBRO_ANTES_DO_13(FolhaDemoPg)
CASOS_FOLHA_DEMO_CAMINHOS_FERIAS_VENCIDAS_SEM_RECIBO(FolhaDemoPg)
CASOS_FOLHA_DEMO_RESCISAO_MES(FolhaDemoPg)
CASOS_FOLHA_DEMO_DECIMO_TERCEIRO(FolhaDemoPg)
CASOS_FOLHA_DEMO_SELECAO_E_ORDEM(FolhaDemoPg)
CASOS_FOLHA_DEMO_FERIAS(FolhaDemoPg)
CASOS_FOLHA_DEMO_CORRECOES(FolhaDemoPg)
CASOS_FOLHA_DEMO_UMA_PASSAGEM(FolhaDemoPg)
CASOS_FOLHA_DEMO_LEITURAS(FolhaDemoPg)
CASOS_DISSIDIO_LEITURAS(FolhaDemoPg)
CASOS_FOLHA_DEMO_RESCISAO_FERIAS(FolhaDemoPg)
CASOS_FOLHA_DEMO_SOMA_DO_MES(FolhaDemoPg)
CASOS_FOLHA_DEMO_ENCARGOS(FolhaDemoPg)

}  // namespace
