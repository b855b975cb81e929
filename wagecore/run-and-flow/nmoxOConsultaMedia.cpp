#include "wagecore/run-and-flow/nmoxOConsultaMedia.h"

#include <limits>

#include "platform/core/ModeFlags.h"
#include "platform/db/Conexao.h"
#include "platform/ui/Aviso.h"
#include "wagecore/calculation-input/OrdenarEventos.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"

TmoxOConsultaMedia::TmoxOConsultaMedia(pl::TnAviso* aviso) : FAvisoExterno(aviso != nullptr) {
  if (aviso == nullptr) {
    FAvisoProprio = std::make_unique<pl::TnAviso>();
    aviso = FAvisoProprio.get();
  }
  FAviso = aviso;
}

TmoxOConsultaMedia::~TmoxOConsultaMedia() = default;

namespace {

// Undoes everything of the consultation on leaving, on success and failure
// alike: the connection's control and its timed commit come back, and the
// transaction of the simulated run is rolled back. While the consultation
// runs, the timed commit of long runs is held off: it would store part of
// the simulation.
class TDesfazerConsulta {
 public:
  explicit TDesfazerConsulta(pl::TnDMConexao* con) : con_(con) {
    if (con_ == nullptr) return;
    con_->StartTransaction(1);
    controle_ = con_->ControleConexao(false);
    limite_ = con_->TempoForceCommitStartTransactionLimite;
    con_->TempoForceCommitStartTransactionLimite = std::numeric_limits<std::int64_t>::max();
  }
  ~TDesfazerConsulta() {
    if (con_ == nullptr) return;
    con_->TempoForceCommitStartTransactionLimite = limite_;
    con_->ControleConexao(controle_);
    try {
      con_->RollBack(1);
    } catch (...) {
    }
  }
  TDesfazerConsulta(const TDesfazerConsulta&) = delete;
  TDesfazerConsulta& operator=(const TDesfazerConsulta&) = delete;

 private:
  pl::TnDMConexao* con_;
  bool controle_ = true;
  std::int64_t limite_ = 0;
};

}  // namespace

void TmoxOConsultaMedia::Executar() {
  pl::TnDMConexao* con = pl::nDMConexao();
  // Work in progress on the connection is kept before the simulation.
  if (con != nullptr && con->EmTransacao()) con->CommitAll();

  {
    TnOrdenarEventos ordenar;
    ordenar.Processar();
  }

  TDesfazerConsulta desfazer(con);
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
