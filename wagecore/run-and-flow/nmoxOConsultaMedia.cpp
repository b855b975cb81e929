#include "wagecore/run-and-flow/nmoxOConsultaMedia.h"

#include "platform/core/ModeFlags.h"
#include "platform/db/Conexao.h"
#include "platform/ui/Aviso.h"
#include "wagecore/calculation-input/OrdenarEventos.h"
#include "wagecore/run-and-flow/TransacaoSimulacao.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"

TmoxOConsultaMedia::TmoxOConsultaMedia(pl::TnAviso* aviso) : FAvisoExterno(aviso != nullptr) {
  if (aviso == nullptr) {
    FAvisoProprio = std::make_unique<pl::TnAviso>();
    aviso = FAvisoProprio.get();
  }
  FAviso = aviso;
}

TmoxOConsultaMedia::~TmoxOConsultaMedia() = default;

void TmoxOConsultaMedia::Executar() {
  pl::TnDMConexao* con = pl::nDMConexao();
  // Work in progress on the connection is kept before the simulation.
  if (con != nullptr && con->EmTransacao()) con->CommitAll();

  {
    TnOrdenarEventos ordenar;
    ordenar.Processar();
  }

  TTransacaoSimulacao desfazer(con);
  auto calculo = std::make_unique<TCalculoFolha>();
  calculo->GerenteAviso = FAviso;
  calculo->CodigoTipoCalc = FCodigoTipoCalc;
  calculo->CodigoPerCalculo = CodigoPerCalculo;
  calculo->Recalcular = true;
  calculo->Compet = Compet;
  calculo->DataInicial = DataInicial;
  calculo->DataFinal = DataFinal;
  calculo->DataPgto = DataPgto;
  calculo->Empresas = Empresas;
  calculo->Funcs = Funcs;
  calculo->CompetRescIgualFechMes = CompetRescIgualFechMes;
  calculo->CodigoGrupoProc = CodigoGrupoProc;
  calculo->PossuiComplAdto = PossuiComplAdto;
  calculo->DataPgtoDiret = DataPgtoDiret;
  calculo->RescisaoComplementar = RescisaoComplementar;
  calculo->TipoRescisao = TipoRescisao;
  calculo->SeqReciboFerias = 1;
  calculo->Simulado = RescisaoEhSimulada ? tsRescisaoSimulada : tsCalMedia;
  calculo->UtilMemCalc = true;
  calculo->FabricaCalculo = FabricaCalculo;

  calculo->ExecutarCalculo(tiSimulado);

  EventoMediaCalculada = std::make_unique<TEventoMediaCalculada>(std::move(calculo->EventoMediaCalculada));
  calculo->EventoMediaCalculada.clear();

  if (!FAvisoExterno && !pl::EhWeb() && !pl::EhHttp() && FAviso->FTemErros) FAviso->Listar();
}
