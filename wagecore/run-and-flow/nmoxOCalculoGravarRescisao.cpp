// The termination recording with the run's steps.
#include "platform/core/DateUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "wagebase/payroll-records/CalculoParametros.h"
#include "wagebase/payroll-records/Nmoxmaps.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/results/nmoxOGravacaoMensal.h"
#include "wagecore/results/nmoxOGravacaoRescisao.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"

void TmoxOCalculo::GravarRescisao() {
  TCalculoContainer& c = *FContainer;
  pl::TnDMConexao* con = pl::nDMConexao();
  const pl::TTipoCon tipoCon = con != nullptr ? con->PegarTipoCon() : pl::TTipoCon::FireBird;
  if (!FBlocosRescisao) FBlocosRescisao = std::make_shared<TnBlocosRescisao>(tipoCon);
  pl::TParams& upd = PrepararListaRescisaoUpd(FParametros->Lista(kListaRescisaoUpd));
  TnApoioGravacaoRescisao apoio;
  apoio.CodigoUsuario = con != nullptr ? con->CodigoUsuario() : 0;
  apoio.DataHora = pl::Now();
  apoio.InsPensaoJud = FInsPensaoJud;
  apoio.InsPlanoSaude = FInsPlanoSaude;
  apoio.CategoriaeSocial =
      MapFuncionario != nullptr && MapFuncionario->CategeSocial.Bound() ? MapFuncionario->CategeSocial->AsInteger() : 0;
  apoio.MesAnterior = {FBaseMesAntNormal, FBaseMesAnt13, FValorMesAnt};
  apoio.CriarCdsArredGRRF = [this] { return CriarCdsArredGRRF(); };
  apoio.AjustarEventosGRRF = [this] { AjustarEventosGRRF(); };
  apoio.AcumularIRRF = [this](TDadosEvento& ev, TDadoIRRF& irrf) { AcumularIRRF(ev, irrf); };
  apoio.AcumularDebitoFolha = [this](TDadosEvento& ev, TDadoDebitoFolha& d) { AcumularDebitoFolha(ev, d); };
  apoio.AtualizarContrSind = [this](TDadosEvento& ev) { AtualizarContrSind(ev); };
  apoio.AtualizarParcelaVale = [this](TDadosEvento& ev) { AtualizarParcelaVale(ev); };
  apoio.GravarPensaoJud = [this](bool ins) { GravarPensaoJud(ins); };
  apoio.GravarPlanoSaude = [this](bool pular) { GravarPlanoSaude(pular); };
  apoio.GravarDebitoFolha = [this](TDadoDebitoFolha& d) { GravarDebitoFolha(d); };
  apoio.GravarIRRF = [this](double base, double valor, int tipo, int origem) { GravarIRRF(base, valor, tipo, origem); };
  apoio.PreencherCodigoFPAS = [this](pl::TParams& prm) { PreencherCodigoFPAS(prm); };
  apoio.InserirCaged = [this](int empresa, int contrato, pl::TDateTime compet, double valor) {
    InserirCaged(empresa, contrato, compet, valor);
  };
  // Opened without the timed commit of the run's temporary cursors: the
  // rows of the termination already written must stay in this transaction.
  apoio.AbrirCursor = [this](const std::string& sql, const std::string& nome, const pl::TParams& prm) {
    return ExecutarSQL(sql, nome, &prm, true, false);
  };
  apoio.VerificaEventoLancadoNaoCalc = [this] { VerificaEventoLancadoNaoCalc(); };
  apoio.AlterarFormaEnvioeSocialCalculo = [this] { AlterarFormaEnvioeSocialCalculo(); };
  try {
    ::GravarRescisao(c, *FBlocosRescisao, BlocosGravacao(), upd, apoio);
  } catch (...) {
    FInsPensaoJud = apoio.InsPensaoJud;
    FInsPlanoSaude = apoio.InsPlanoSaude;
    throw;
  }
  FInsPensaoJud = apoio.InsPensaoJud;
  FInsPlanoSaude = apoio.InsPlanoSaude;
}
