// The intermittent and resilição recordings with the run's steps.
#include "platform/core/DateUtils.h"
#include "platform/db/Conexao.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/results/nmoxOGravacaoIntermitente.h"
#include "wagecore/results/nmoxOGravacaoMensal.h"
#include "wagecore/results/nmoxOGravacaoResilicao.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"

namespace {

// Gives 0 when there is no connection, so a recording can still be prepared without a user code.
int UsuarioLogado() {
  pl::TnDMConexao* con = pl::nDMConexao();
  return con != nullptr ? con->CodigoUsuario() : 0;
}

// Falls back to FireBird without a connection. The answer is used only when a set of blocks is
// created, not at each recording.
pl::TTipoCon TipoConexao() {
  pl::TnDMConexao* con = pl::nDMConexao();
  return con != nullptr ? con->PegarTipoCon() : pl::TTipoCon::FireBird;
}

}  // namespace

void TmoxOCalculo::GravarIntermitente() {
  TCalculoContainer& c = *FContainer;
  // The blocks are created at the first intermittent recording and kept in the member, so later
  // employees reuse them with the connection type read that first time.
  if (!FBlocosIntermitente) FBlocosIntermitente = std::make_shared<TnBlocosIntermitente>(TipoConexao());
  TnApoioGravacaoIntermitente apoio;
  apoio.CodigoUsuario = UsuarioLogado();
  apoio.DataHora = pl::Now();
  // The routine works on these copies. Until they are copied back, a callback that reads the
  // members still sees the values from before the call, and a change it made to them would be
  // overwritten.
  apoio.InsPensaoJud = FInsPensaoJud;
  apoio.InsPlanoSaude = FInsPlanoSaude;
  apoio.CalcularINSSEmpIntermitente = [this](int outEmp) { CalcularINSSEmpIntermitente(outEmp); };
  apoio.AcumularIRRF = [this](TDadosEvento& ev, TDadoIRRF& irrf) { AcumularIRRF(ev, irrf); };
  apoio.AcumularDebitoFolha = [this](TDadosEvento& ev, TDadoDebitoFolha& d) { AcumularDebitoFolha(ev, d); };
  apoio.AtualizarContrSind = [this](TDadosEvento& ev) { AtualizarContrSind(ev); };
  apoio.AtualizarHistoricoCalculoIntermitente = [this] { AtualizarHistoricoCalculoIntermitente(); };
  apoio.GravarPensaoJud = [this](bool ins) { GravarPensaoJud(ins); };
  apoio.GravarPlanoSaude = [this](bool pular) { GravarPlanoSaude(pular); };
  apoio.GravarIRRF = [this](double base, double valor, int tipo, int origem) { GravarIRRF(base, valor, tipo, origem); };
  apoio.GravarDebitoFolha = [this](TDadoDebitoFolha& d) { GravarDebitoFolha(d); };
  apoio.AtualizarEtapaCalcAutoComAdvertencia = [this](int empresa, const std::string& mensagem) {
    AtualizarEtapaCalcAutoComAdvertencia(empresa, mensagem);
  };
  try {
    ::GravarIntermitente(c, *FBlocosIntermitente, BlocosGravacao(), apoio);
  } catch (...) {
    // The flags are copied back on failure too, so the members show how far the recording got; the
    // bare throw then passes on the same exception.
    FInsPensaoJud = apoio.InsPensaoJud;
    FInsPlanoSaude = apoio.InsPlanoSaude;
    throw;
  }
  FInsPensaoJud = apoio.InsPensaoJud;
  FInsPlanoSaude = apoio.InsPlanoSaude;
}

// Follows the same course as GravarIntermitente with blocks of its own, but hands over no step for
// INSS, union contribution, history or stage warning, and adds the check of entered events that
// were not calculated.
void TmoxOCalculo::GravarResilicao() {
  TCalculoContainer& c = *FContainer;
  if (!FBlocosResilicao) FBlocosResilicao = std::make_shared<TnBlocosResilicao>(TipoConexao());
  TnApoioGravacaoResilicao apoio;
  apoio.CodigoUsuario = UsuarioLogado();
  apoio.DataHora = pl::Now();
  apoio.InsPensaoJud = FInsPensaoJud;
  apoio.InsPlanoSaude = FInsPlanoSaude;
  apoio.AcumularIRRF = [this](TDadosEvento& ev, TDadoIRRF& irrf) { AcumularIRRF(ev, irrf); };
  apoio.AcumularDebitoFolha = [this](TDadosEvento& ev, TDadoDebitoFolha& d) { AcumularDebitoFolha(ev, d); };
  apoio.GravarPensaoJud = [this](bool ins) { GravarPensaoJud(ins); };
  apoio.GravarPlanoSaude = [this](bool pular) { GravarPlanoSaude(pular); };
  apoio.GravarIRRF = [this](double base, double valor, int tipo, int origem) { GravarIRRF(base, valor, tipo, origem); };
  apoio.GravarDebitoFolha = [this](TDadoDebitoFolha& d) { GravarDebitoFolha(d); };
  apoio.VerificaEventoLancadoNaoCalc = [this] { VerificaEventoLancadoNaoCalc(); };
  try {
    ::GravarResilicao(c, *FBlocosResilicao, BlocosGravacao(), apoio);
  } catch (...) {
    FInsPensaoJud = apoio.InsPensaoJud;
    FInsPlanoSaude = apoio.InsPlanoSaude;
    throw;
  }
  // Same copy as in the catch, for the normal end; a flag added to one place is needed in the
  // other.
  FInsPensaoJud = apoio.InsPensaoJud;
  FInsPlanoSaude = apoio.InsPlanoSaude;
}
