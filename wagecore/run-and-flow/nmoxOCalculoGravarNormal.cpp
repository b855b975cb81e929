// The monthly and vacation recordings of the calculation object, the eSocial
// sending form of the period row, the union contribution of the run and the
// removals of provisions and resilições.
#include "platform/core/Config.h"
#include "platform/core/DateUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "wagebase/payroll-records/NaoDisponivel.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/results/nmoxOFormaEnvioeSocial.h"
#include "wagecore/results/nmoxOGravacaoFeriasRecibo.h"
#include "wagecore/results/nmoxOGravacaoFuncPerCalculo.h"
#include "wagecore/results/nmoxOGravacaoMensal.h"
#include "wagecore/results/nmoxORemocaoProvisao.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"

namespace {

int UsuarioLogado() {
  pl::TnDMConexao* con = pl::nDMConexao();
  return con != nullptr ? con->CodigoUsuario() : 0;
}

pl::TTipoCon TipoConexao() {
  pl::TnDMConexao* con = pl::nDMConexao();
  return con != nullptr ? con->PegarTipoCon() : pl::TTipoCon::FireBird;
}

}  // namespace

TnBlocosGravacao& TmoxOCalculo::BlocosGravacao() {
  if (!FBlocosGravacao) FBlocosGravacao = std::make_shared<TnBlocosGravacao>(TipoConexao());
  return *FBlocosGravacao;
}

// Steps of other recordings and of the run not wired here stay empty: the
// recording raises "<member>: não disponível ainda" when it reaches one
// (CalcularImpostoCalculo, EncontrarImpostoCalc, CarregarValorEvento,
// InserirEvento, RatearAntesGravar, AcumularEventoPis, CorrigirEventoPis,
// AcumularGRCS, AcumularIRRF, AcumularDebitoFolha, AtualizarContrSind,
// AtualizarParcelaVale, InserirCaged, CarregarValorRateio, InserirRateio,
// AtualizarDataLimPgto, DiasAfastamento, GravarHistoricoDeCalculo,
// GravarHistEventoFixos, GravarFeriasEvDcto, GravarImpostoCalculo,
// GravarPensaoJud, GravarPlanoSaude, GravarIRRF, GravarDebitoFolha,
// GravarDebitoFolhaParcelamento, GravarGRCS,
// ExisteEventoQueFormaBasESomenteTemEventoTotalizador).
void TmoxOCalculo::GravarNormal(TnIntegrando integrando) {
  TCalculoContainer& c = *FContainer;
  TnApoioGravacaoNormal apoio;
  apoio.CodigoUsuario = UsuarioLogado();
  apoio.DataHora = pl::Now();
  apoio.OrigemIRRF = FOrigemIRRF;
  apoio.InsPensaoJud = FInsPensaoJud;
  apoio.InsPlanoSaude = FInsPlanoSaude;
  apoio.DicValorParcelamento = &FDicValorParcelamento;

  apoio.ExisteApenasTrocoEEstouro = [this] { return ExisteApenasTrocoEEstouro(); };
  apoio.GravarFuncPerCalculo = [this, &apoio](TnIntegrando i) {
    TCalculoContainer& cc = *FContainer;
    // Only a complementary payroll asks whether the agreement pays a
    // termination.
    const bool integracaoRescisao =
        cc.FCodigoTipoCalc == tncfFolhaCompl && i == tiNenhum
            ? (NaoDisponivel("TmoxOCalculo.TemIntegracaoRescisaoNoCalculoDissidio"), false)
            : false;
    ::GravarFuncPerCalculo(cc, i, integracaoRescisao, apoio.CodigoUsuario, apoio.DataHora);
  };
  apoio.AtualizarHistoricoCalculoIntermitente = [this] { AtualizarHistoricoCalculoIntermitente(); };
  apoio.AlterarFormaEnvioeSocialCalculo = [this] { AlterarFormaEnvioeSocialCalculo(); };
  apoio.AtualizarFuncPerCalculoImp = [&c] {
    pl::ExecutarSQLDireto("FuncPerCalculoUpdImp",
                          pl::Variant({c.FCodigoEmpresa, c.FCodigoPerCalc, c.FCodigoFuncContr}));
  };
  apoio.EhIntegracaoRescisao = [this] { return EhIntegracaoRescisao(); };
  apoio.PegarTipoMovimento = [this](int tipo) { return PegarTipoMovimento(tipo); };
  apoio.CorrigirINDMVeSocial = [this] { CorrigirINDMVeSocial(); };

  try {
    ::GravarNormal(c, integrando, BlocosGravacao(), apoio);
  } catch (...) {
    FInsPensaoJud = apoio.InsPensaoJud;
    FInsPlanoSaude = apoio.InsPlanoSaude;
    throw;
  }
  FOrigemIRRF = apoio.OrigemIRRF;
  FInsPensaoJud = apoio.InsPensaoJud;
  FInsPlanoSaude = apoio.InsPlanoSaude;
  FFuncFolhaComplEstouroTroco = apoio.FuncFolhaComplEstouroTroco;
}

void TmoxOCalculo::InserirEventoDiferenca() {
  ::InserirEventoDiferenca(*FContainer, BlocosGravacao().DiferencaCalculoEvento);
}

void TmoxOCalculo::GravarFerias() {
  TCalculoContainer& c = *FContainer;
  if (!FBlocosFerias) FBlocosFerias = std::make_shared<TnBlocosFerias>(TipoConexao());
  TnApoioGravacaoFerias apoio;
  apoio.CodigoUsuario = UsuarioLogado();
  apoio.DataHora = pl::Now();
  apoio.InsPensaoJud = FInsPensaoJud;
  apoio.InsPlanoSaude = FInsPlanoSaude;
  apoio.AtualizarEtapaCalcAutoComAdvertencia = [this](int empresa, const std::string& mensagem) {
    AtualizarEtapaCalcAutoComAdvertencia(empresa, mensagem);
  };
  try {
    ::GravarFerias(c, *FBlocosFerias, BlocosGravacao(), apoio);
  } catch (...) {
    FInsPensaoJud = apoio.InsPensaoJud;
    FInsPlanoSaude = apoio.InsPlanoSaude;
    throw;
  }
  FInsPensaoJud = apoio.InsPensaoJud;
  FInsPlanoSaude = apoio.InsPlanoSaude;
}

void TmoxOCalculo::AlterarFormaEnvioeSocialCalculo() {
  TCalculoContainer& c = *FContainer;
  if (c.FCodigoTipoCalc == tncfFolhaApurDifSalRascunhoCalc) return;
  const TDadosGerarEsocialFuncPerCalculo dados =
      MontarDadosGerarEsocialFuncPerCalculo(c, !TemPagamentoIntegralNaRescisao(), TemEventoEnviarParaeSocial());
  (void)dados;
  NaoDisponivel("TnValidarGerarEsocialFuncPerCalculo.UpdateGerarEsocialFuncPerCalculo");
}

void TmoxOCalculo::InserirCalcContrSind() {
  if (!PodeCalcularContribSindical()) return;
  ::InserirCalcContrSind(*FContainer, FIDCalculo);
}

void TmoxOCalculo::DeletarProvisao() { ::DeletarProvisao(*FContainer, pl::nConfig().GetUsarProvisaoFeriasAntiga()); }

void TmoxOCalculo::DeletarResilicao() { ::DeletarResilicao(*FContainer); }
