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
#include "wagecore/run-and-flow/nmoxOCalculoArredGRRF.h"
#include "wagecore/run-and-flow/nmoxOCalculoGravarRescisao.h"

// Prepares the termination recording from the state of the run and takes back what the recording
// changed. The support object is filled with values copied at the start, such as the user, the
// time and the bases of the previous month, and with callbacks that lead back into the run's own
// methods. GravarRescisao therefore receives the container, the blocks, the parameter list and
// this object, but no reference to the run itself. Two insertion flags travel both ways: they go
// in as copies and are written back to the run whether the recording ends normally or by an
// exception.
void GravarRescisaoCalculo(TmoxOCalculo& calc) {
  TCalculoContainer& c = calc.Container();
  pl::TnDMConexao* con = pl::nDMConexao();
  // Without a connection the blocks are built for FireBird, and the user code further down becomes
  // 0.
  const pl::TTipoCon tipoCon = con != nullptr ? con->PegarTipoCon() : pl::TTipoCon::FireBird;
  TnBlocosRescisao blocos(tipoCon);
  pl::TParams& upd = PrepararListaRescisaoUpd(calc.FParametros->Lista(kListaRescisaoUpd));
  TnApoioGravacaoRescisao apoio;
  apoio.CodigoUsuario = con != nullptr ? con->CodigoUsuario() : 0;
  apoio.DataHora = pl::Now();
  apoio.InsPensaoJud = calc.FInsPensaoJud;
  apoio.InsPlanoSaude = calc.FInsPlanoSaude;
  // The category is read only from a field that is bound; a missing map or an unbound field gives
  // 0.
  apoio.CategoriaeSocial =
      MapFuncionario != nullptr && MapFuncionario->CategeSocial.Bound() ? MapFuncionario->CategeSocial->AsInteger() : 0;
  apoio.MesAnterior = {calc.FBaseMesAntNormal, calc.FBaseMesAnt13, calc.FValorMesAnt};
  apoio.CriarCdsArredGRRF = [] { return CriarCdsArredGRRF(); };
  apoio.AjustarEventosGRRF = [&calc] { calc.AjustarEventosGRRF(); };
  apoio.AcumularIRRF = [&calc](TDadosEvento& ev, TDadoIRRF& irrf) { calc.AcumularIRRF(ev, irrf); };
  apoio.AcumularDebitoFolha = [&calc](TDadosEvento& ev, TDadoDebitoFolha& d) { calc.AcumularDebitoFolha(ev, d); };
  apoio.AtualizarContrSind = [&calc](TDadosEvento& ev) { calc.AtualizarContrSind(ev); };
  apoio.AtualizarParcelaVale = [&calc](TDadosEvento& ev) { calc.AtualizarParcelaVale(ev); };
  apoio.GravarPensaoJud = [&calc](bool ins) { calc.GravarPensaoJud(ins); };
  apoio.GravarPlanoSaude = [&calc](bool pular) { calc.GravarPlanoSaude(pular); };
  apoio.GravarDebitoFolha = [&calc](TDadoDebitoFolha& d) { calc.GravarDebitoFolha(d); };
  apoio.GravarIRRF = [&calc](double base, double valor, int tipo, int origem) { calc.GravarIRRF(base, valor, tipo, origem); };
  apoio.PreencherCodigoFPAS = [&calc](pl::TParams& prm) { calc.PreencherCodigoFPAS(prm); };
  apoio.InserirCaged = [&calc](int empresa, int contrato, pl::TDateTime compet, double valor) {
    calc.InserirCaged(empresa, contrato, compet, valor);
  };
  // Opened without the timed commit of the run's temporary cursors: the
  // rows of the termination already written must stay in this transaction.
  apoio.AbrirCursor = [&calc](const std::string& sql, const std::string& nome, const pl::TParams& prm) {
    return calc.ExecutarSQL(sql, nome, &prm, true, false);
  };
  apoio.VerificaEventoLancadoNaoCalc = [&calc] { calc.VerificaEventoLancadoNaoCalc(); };
  apoio.AlterarFormaEnvioeSocialCalculo = [&calc] { calc.AlterarFormaEnvioeSocialCalculo(); };
  try {
    GravarRescisao(c, blocos, calc.BlocosGravacao(), upd, apoio);
  } catch (...) {
    // The throw leaves the function before the copies at the end, so the flags are returned here
    // too. Otherwise the run would keep the values from before the recording.
    calc.FInsPensaoJud = apoio.InsPensaoJud;
    calc.FInsPlanoSaude = apoio.InsPlanoSaude;
    throw;
  }
  calc.FInsPensaoJud = apoio.InsPensaoJud;
  calc.FInsPlanoSaude = apoio.InsPlanoSaude;
}
