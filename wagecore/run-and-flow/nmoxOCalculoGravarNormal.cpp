// The monthly and vacation recordings of the calculation object, the eSocial
// sending form of the period row, the union contribution of the run and the
// removals of provisions and resilições.
#include <algorithm>

#include "platform/core/Config.h"
#include "platform/core/Exceptions.h"
#include "platform/core/DateUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "wagecore/calculation-input/AfastamentosFuncionario.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/results/nmoxOFormaEnvioeSocial.h"
#include "wagecore/results/nmoxOGravacaoFeriasRecibo.h"
#include "wagecore/results/nmoxOGravacaoFuncPerCalculo.h"
#include "wagecore/results/nmoxOGravacaoMensal.h"
#include "wagecore/results/nmoxOGravacaoPensao.h"
#include "wagecore/results/nmoxORemocaoProvisao.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"
#include "wagecore/run-and-flow/nmoxOCalculoDataLimPgto.h"
#include "wagecore/services/nMoxORedefinirGerarEsocialFuncPerCalculo.h"

namespace {

// Gives 0 when there is no connection; the recordings below take it as their user code.
int UsuarioLogado() {
  pl::TnDMConexao* con = pl::nDMConexao();
  return con != nullptr ? con->CodigoUsuario() : 0;
}

// Read only when blocks are created; without a connection they are built for FireBird.
pl::TTipoCon TipoConexao() {
  pl::TnDMConexao* con = pl::nDMConexao();
  return con != nullptr ? con->PegarTipoCon() : pl::TTipoCon::FireBird;
}

}  // namespace

// Created on first use and then shared by the monthly, vacation, intermittent, resilição and
// tax-recalculation recordings. The reference stays good as long as FBlocosGravacao holds the same
// object, so callers take it anew for each recording.
TnBlocosGravacao& TmoxOCalculo::BlocosGravacao() {
  if (!FBlocosGravacao) FBlocosGravacao = std::make_shared<TnBlocosGravacao>(TipoConexao());
  return *FBlocosGravacao;
}

// The steps the monthly recording asks of the run.
void TmoxOCalculo::PreencherApoioGravacaoNormal(TnApoioGravacaoNormal& apoio, TnIntegrando integrando) {
  // Fills the support object for both the monthly recording and the tax recalculation, which
  // passes tiNenhum. Most entries only forward to a method of this object, so that the free
  // recording functions can use the run's steps and accumulators.
  TCalculoContainer& c = *FContainer;
  apoio.CodigoUsuario = UsuarioLogado();
  apoio.DataHora = pl::Now();
  // The recording supplies the company, contract, days and date range; the three arguments between
  // contract and days are fixed at 0 here.
  apoio.AtualizarDataLimPgto = [](int empresa, int contrato, double dias, pl::TDateTime inicio, pl::TDateTime fim) {
    return ::AtualizarDataLimPgto(empresa, contrato, 0, 0, 0, dias, inicio, fim);
  };
  // These three go in as copies: what the recording changes in them reaches the run only when the
  // caller copies them back.
  apoio.OrigemIRRF = FOrigemIRRF;
  apoio.InsPensaoJud = FInsPensaoJud;
  apoio.InsPlanoSaude = FInsPlanoSaude;
  // Handed over as a pointer, unlike the values above, so the recording works on the run's own
  // member and nothing has to be copied back.
  apoio.DicValorParcelamento = &FDicValorParcelamento;

  apoio.ExisteApenasTrocoEEstouro = [this] { return ExisteApenasTrocoEEstouro(); };
  apoio.ExisteEventoQueFormaBasESomenteTemEventoTotalizador = [this] {
    return ::ExisteEventoQueFormaBasESomenteTemEventoTotalizador(*FContainer);
  };
  // Holds a reference to apoio and reads the user and time from it when called. The caller's
  // object must therefore stay alive and in place: a copy of apoio would carry a callback that
  // still points at the first one.
  apoio.GravarFuncPerCalculo = [this, &apoio](TnIntegrando i) {
    TCalculoContainer& cc = *FContainer;
    // Only a complementary payroll asks whether the agreement pays a
    // termination.
    const bool integracaoRescisao =
        cc.FCodigoTipoCalc == tncfFolhaCompl && i == tiNenhum
            ? TemIntegracaoRescisaoNoCalculoDissidio()
            : false;
    ::GravarFuncPerCalculo(cc, i, integracaoRescisao, apoio.CodigoUsuario, apoio.DataHora);
  };
  apoio.GravarHistoricoDeCalculo = [this] { GravarHistoricoDeCalculo(); };
  apoio.GravarHistEventoFixos = [this] { GravarHistEventoFixos(); };
  apoio.AtualizarHistoricoCalculoIntermitente = [this] { AtualizarHistoricoCalculoIntermitente(); };
  apoio.AlterarFormaEnvioeSocialCalculo = [this] { AlterarFormaEnvioeSocialCalculo(); };
  apoio.LimpaListaEventoRateio = [this] { LimpaListaEventoRateio(); };
  // The local c is itself a reference to the container, so this callback still reaches the
  // container after the method has returned, and takes the codes of the employee in hand at the
  // time of the call.
  apoio.AtualizarFuncPerCalculoImp = [&c] {
    pl::ExecutarSQLDireto("FuncPerCalculoUpdImp",
                          pl::Variant({c.FCodigoEmpresa, c.FCodigoPerCalc, c.FCodigoFuncContr}));
  };

  // Per event: the run's accumulators and the rows queued in its blocks.
  apoio.CarregarValorEvento = [this] { CarregarValorEvento(); };
  apoio.CalcularImpostoCalculo = [this](TDadosImpostoCalculo& imp, TDadosEvento& ev, TnIntegrando i, bool porte) {
    CalcularImpostoCalculo(imp, ev, i, porte);
  };
  // The search may give a null pointer while the recording expects a reference, so a missing
  // record becomes an exception here instead of a null being dereferenced.
  apoio.EncontrarImpostoCalc = [this](double centro, int outEmp, int tipoAula) -> TDadosImpostoCalculo& {
    TDadosImpostoCalculo* imp = EncontrarImpostoCalc(centro, outEmp, tipoAula);
    if (imp == nullptr) throw pl::Exception("Registro de impostos do funcionário não encontrado");
    return *imp;
  };
  apoio.RatearAntesGravar = [this](TDadosEvento& ev) { RatearAntesGravar(ev); };
  apoio.AcumularEventoPis = [this](TDadosEvento& ev) { AcumularEventoPis(ev); };
  apoio.CorrigirEventoPis = [this](TDadosEvento& ev) { CorrigirEventoPis(ev); };
  apoio.InserirEvento = [this](TDadosEvento& ev) { InserirEvento(ev); };
  // The five GRCS records travel as one group in the recording and are spread here by position;
  // GravarGRCS below must keep the same order 0 to 4.
  apoio.AcumularGRCS = [this](TDadosEvento& ev, TnGRCSGravacao& g) { AcumularGRCS(ev, g[0], g[1], g[2], g[3], g[4]); };
  apoio.AcumularIRRF = [this](TDadosEvento& ev, TDadoIRRF& irrf) { AcumularIRRF(ev, irrf); };
  apoio.AcumularDebitoFolha = [this](TDadosEvento& ev, TDadoDebitoFolha& d) { AcumularDebitoFolha(ev, d); };
  apoio.AtualizarContrSind = [this](TDadosEvento& ev) { AtualizarContrSind(ev); };
  apoio.AtualizarParcelaVale = [this](TDadosEvento& ev) { AtualizarParcelaVale(ev); };
  apoio.EhIntegracaoRescisao = [this] { return EhIntegracaoRescisao(); };

  // After the events.
  apoio.GravarFeriasEvDcto = [this](TnIntegrando i) { GravarFeriasEvDcto(i); };
  // Uses the integrando given when the support was filled, while GravarFuncPerCalculo above
  // receives its own at each call.
  apoio.GravarImpostoCalculo = [this, integrando](TDadosImpostoCalculo& imp, int seq) {
    TCalculoContainer& cc = *FContainer;
    // One record of several: per class type or per apportionment share.
    const bool porParte = cc.FUtilCalcProfNovo || !cc.FRateioCalculado.empty();
    // With FUtilCalcProfNovo false, an empty FRateioCalculado gives porParte false and one with 3
    // shares gives true.
    GravarImpostoCalculo(seq, imp, porParte, integrando);
  };
  apoio.GravarPensaoJud = [this](bool ins) { GravarPensaoJud(ins); };
  apoio.GravarPlanoSaude = [this](bool pular) { GravarPlanoSaude(pular); };
  apoio.GravarIRRF = [this](double base, double valor, int tipo, int origem) { GravarIRRF(base, valor, tipo, origem); };
  apoio.PegarTipoMovimento = [this](int tipo) { return PegarTipoMovimento(tipo); };
  apoio.GravarDebitoFolha = [this](TDadoDebitoFolha& d) { GravarDebitoFolha(d); };
  apoio.GravarDebitoFolhaParcelamento = [this](TDadoDebitoFolha& d) { GravarDebitoFolhaParcelamento(d); };
  apoio.GravarGRCS = [this](TnGRCSGravacao& g) { GravarGRCS(g[0], g[1], g[2], g[3], g[4]); };
  apoio.InserirCaged = [this](int empresa, int contrato, pl::TDateTime compet, double valor) {
    InserirCaged(empresa, contrato, compet, valor);
  };
  // The company and contract passed in are ignored: the days are counted for the employee the
  // container holds, between the two dates.
  apoio.DiasAfastamento = [this](int, int, pl::TDateTime inicio, pl::TDateTime fim) {
    // The military-service days (the second count) move the end of the next period.
    return static_cast<double>(DiasAfastamentoFuncionario(*FContainer, inicio, fim, false, 0).ServicoMilitar);
  };
  apoio.CarregarValorRateio = [this] { CarregarValorRateio(); };
  apoio.InserirRateio = [this](int seq, TDadosRateio& parte) { InserirRateio(seq, parte); };
  apoio.CorrigirINDMVeSocial = [this] { CorrigirINDMVeSocial(); };
}

// Hands the run's state to the free GravarNormal and takes back what it changed. GravarCalculo has
// set both insertion flags to false before coming here, so each employee starts afresh.
void TmoxOCalculo::GravarNormal(TnIntegrando integrando) {
  TCalculoContainer& c = *FContainer;
  TnApoioGravacaoNormal apoio;
  PreencherApoioGravacaoNormal(apoio, integrando);
  try {
    ::GravarNormal(c, integrando, BlocosGravacao(), apoio);
  } catch (...) {
    // After a failure only the two insertion flags are taken over; FOrigemIRRF and
    // FFuncFolhaComplEstouroTroco keep the values they had before the call.
    FInsPensaoJud = apoio.InsPensaoJud;
    FInsPlanoSaude = apoio.InsPlanoSaude;
    throw;
  }
  FOrigemIRRF = apoio.OrigemIRRF;
  FInsPensaoJud = apoio.InsPensaoJud;
  FInsPlanoSaude = apoio.InsPlanoSaude;
  FFuncFolhaComplEstouroTroco = apoio.FuncFolhaComplEstouroTroco;
}

// The leading :: in the body is needed: without it the name would find this method and not the
// free function. The row goes through the shared blocks, which are created here if no recording
// has done so yet.
void TmoxOCalculo::InserirEventoDiferenca() {
  ::InserirEventoDiferenca(*FContainer, BlocosGravacao().DiferencaCalculoEvento);
}

// Vacation recording, with its own blocks beside the shared ones. The support is filled here and
// not by PreencherApoioGravacaoNormal, because it is another type with fewer steps.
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
  apoio.AcumularIRRF = [this](TDadosEvento& ev, TDadoIRRF& irrf) { AcumularIRRF(ev, irrf); };
  apoio.AcumularDebitoFolha = [this](TDadosEvento& ev, TDadoDebitoFolha& d) { AcumularDebitoFolha(ev, d); };
  apoio.AtualizarContrSind = [this](TDadosEvento& ev) { AtualizarContrSind(ev); };
  apoio.GravarHistoricoDeCalculo = [this] { GravarHistoricoDeCalculo(); };
  apoio.GravarPensaoJud = [this](bool ins) { GravarPensaoJud(ins); };
  apoio.GravarPlanoSaude = [this](bool pular) { GravarPlanoSaude(pular); };
  apoio.GravarIRRF = [this](double base, double valor, int tipo, int origem) { GravarIRRF(base, valor, tipo, origem); };
  apoio.GravarDebitoFolha = [this](TDadoDebitoFolha& d) { GravarDebitoFolha(d); };
  // Unpacks the advance's record into the separate arguments of GravarParcelaVale, in the order
  // that method takes them.
  apoio.GravarParcelaVale = [this](const TInsertVale& v) {
    GravarParcelaVale(v.CodigoTipoVale, v.NumeroParcelas, v.CompetInicial, v.DataVale, v.ValorVale, v.Documento);
  };
  try {
    ::GravarFerias(c, *FBlocosFerias, BlocosGravacao(), apoio);
  } catch (...) {
    // Keeps the flags as the recording left them before the exception goes on to the caller.
    FInsPensaoJud = apoio.InsPensaoJud;
    FInsPlanoSaude = apoio.InsPlanoSaude;
    throw;
  }
  FInsPensaoJud = apoio.InsPensaoJud;
  FInsPlanoSaude = apoio.InsPlanoSaude;
}

void TmoxOCalculo::AlterarFormaEnvioeSocialCalculo() {
  TCalculoContainer& c = *FContainer;
  // For this calculation type the method ends before anything is evaluated, so the period row
  // keeps the sending form it has.
  if (c.FCodigoTipoCalc == tncfFolhaApurDifSalRascunhoCalc) return;
  // The first condition is passed negated: it is true when the termination has no full payment.
  // Both answers are worked out from the run now, so the events must already be loaded.
  const TDadosGerarEsocialFuncPerCalculo dados =
      MontarDadosGerarEsocialFuncPerCalculo(c, !TemPagamentoIntegralNaRescisao(), TemEventoEnviarParaeSocial());
  TnValidarGerarEsocialFuncPerCalculo(dados).UpdateGerarEsocialFuncPerCalculo();
}

// Works for the whole run, while PrepararGravacaoFuncionario inserts contract by contract. The
// same test guards both: type 50 passes, but not while a provision or a resilição is being
// calculated.
void TmoxOCalculo::InserirCalcContrSind() {
  if (!PodeCalcularContribSindical()) return;
  ::InserirCalcContrSind(*FContainer, FIDCalculo);
}

// Takes the same vacation-provision setting that RemoverDadosJaCalculados uses to choose the
// commands of its plan, so the trial removal and the removal by contract follow one choice.
void TmoxOCalculo::DeletarProvisao() { ::DeletarProvisao(*FContainer, pl::nConfig().GetUsarProvisaoFeriasAntiga()); }

// Takes no contract: what is removed depends on the container's state. RemoverDoContrato therefore
// runs with the selection narrowed to one contract and places curRescisao on its row before
// calling this.
void TmoxOCalculo::DeletarResilicao() { ::DeletarResilicao(*FContainer); }
