#include "wagecore/run-and-flow/nmoxOCalculo.h"

#include "platform/data/ClientDataSet.h"
#include "platform/ui/Progresso.h"
#include "wagebase/payroll-records/CalculoParametros.h"
#include "wagebase/payroll-records/NaoDisponivel.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/nMoxCalculoSQLCursores.h"
#include "wagecore/procedures/base/nmoxOProcedBase.h"

TDadoProced::TDadoProced(std::string nome) : Nome(std::move(nome)) {}
TDadoProced::~TDadoProced() = default;

TmoxOCalculo::TmoxOCalculo()
    : FContainer(std::make_unique<TCalculoContainer>()),
      FParametros(std::make_unique<TCalculoParametros>()),
      FProgresso(pl::CriarProgresso()) {
  FContainer->FPodeCancelarCalculo = true;
  FContainer->FCursoreAbertos = 0;
  FContainer->FExecutarEvento = [this](int codigoEvento, int codigoProced) {
    ExecutarEventoCalc(codigoEvento, codigoProced);
  };
  FContainer->FDctoAdtoFerias = false;
  FContainer->FBaseIRRFColet = 0;
  FContainer->FValorIRRFColet = 0;
  FContainer->FBaseINSSColet = 0;
  FContainer->FValorINSSColet = 0;
}

TmoxOCalculo::~TmoxOCalculo() {
  // The procedures go before the container they point at.
  ListaSOUS.clear();
}

void TmoxOCalculo::Calcular(int CodigoPerCalculo, TnTipoCalculoFolha CodigoTipoCalc, bool Recalcular, pl::TDateTime Compet, pl::TDateTime DataInicial, pl::TDateTime DataFinal, pl::TDateTime DataPgto, const std::string& Empresas, const std::string& Estabs, const std::string& Organogramas, const std::string& Funcs, const std::string& Sindicatos, int TipoDctoCompl, TnTipoCalculoFolha CodigoTipoCalcCompl, int CodigoPerCalcCompl, bool CompetRescIgualFechMes, const std::string& TiposContrs, int OpcoesFiltroImpostos, int CodigoGrupoProc, bool PossuiComplAdto, pl::TDateTime DataPgtoDiret, bool UtilMemCalc, TnTipoSimulado Simulado, std::int16_t RescisaoComplementar, bool PgtoDissidioNaRescisao, int TipoRescisao, int TipoCorrecaoRecalImp, bool AlterarValorExistenteRecalImp, const std::string& EventosCorrecaoRecalImp, int CodigoSindDissidioEmp, int CodigoConvocacao, std::int16_t CodigoTipoCalculoReciboIntermitente, int SeqReciboIntermitente, bool UtilizaNovaRegraDissidio, TnMoxPerfilCalculo PerfilCalculo, int CodigoConfig, int SeqReciboFerias, double PercentualReciboFerias, std::int16_t ConsiderarHistoricoSalario, std::int16_t TipoRegraTribCompl, bool DeixarValidarEmpresaeSocialEPeriodoPosterior, TnIntegrando Integrando, bool NaoGravarCalculo) { NaoDisponivel("TmoxOCalculo.Calcular"); }
void TmoxOCalculo::CalcularFolha(TnIntegrando Integrando, TnTipoCalculoFolha CodigoTipoCalc) { NaoDisponivel("TmoxOCalculo.CalcularFolha"); }
bool TmoxOCalculo::CarregarCursorCalculo() { NaoDisponivel("TmoxOCalculo.CarregarCursorCalculo"); }
void TmoxOCalculo::ConfigurarPathXML() { NaoDisponivel("TmoxOCalculo.ConfigurarPathXML"); }
void TmoxOCalculo::GerarIDCalculo() { NaoDisponivel("TmoxOCalculo.GerarIDCalculo"); }
void TmoxOCalculo::ExecutarCalculoPatronaleSocial() { NaoDisponivel("TmoxOCalculo.ExecutarCalculoPatronaleSocial"); }
void TmoxOCalculo::SincronizarVrozIRRF0561() { NaoDisponivel("TmoxOCalculo.SincronizarVrozIRRF0561"); }
int TmoxOCalculo::PegarEmpresa() { NaoDisponivel("TmoxOCalculo.PegarEmpresa"); }
bool TmoxOCalculo::ExecutarSQLVerificandoConfiguracaoEmpresa() { NaoDisponivel("TmoxOCalculo.ExecutarSQLVerificandoConfiguracaoEmpresa"); }
void TmoxOCalculo::IniciarCursores() { NaoDisponivel("TmoxOCalculo.IniciarCursores"); }
void TmoxOCalculo::AtualizarTempo(const std::string& texto) { NaoDisponivel("TmoxOCalculo.AtualizarTempo"); }
void TmoxOCalculo::AtualizarProgresso() { NaoDisponivel("TmoxOCalculo.AtualizarProgresso"); }
void TmoxOCalculo::IncrementarBarraProgressoTotal() { NaoDisponivel("TmoxOCalculo.IncrementarBarraProgressoTotal"); }
void TmoxOCalculo::SetPermitirCancelar(bool valor) { NaoDisponivel("TmoxOCalculo.SetPermitirCancelar"); }
void TmoxOCalculo::OnClickButton() { NaoDisponivel("TmoxOCalculo.OnClickButton"); }
void TmoxOCalculo::CarregarCursorParaDissidioColetivo() { NaoDisponivel("TmoxOCalculo.CarregarCursorParaDissidioColetivo"); }
void TmoxOCalculo::CarregarCfgEmpresaOpcao() { NaoDisponivel("TmoxOCalculo.CarregarCfgEmpresaOpcao"); }
void TmoxOCalculo::CarrregarOutrosContratosValidacoes() { NaoDisponivel("TmoxOCalculo.CarrregarOutrosContratosValidacoes"); }
void TmoxOCalculo::PrepararPlanoSaudeFaixa() { NaoDisponivel("TmoxOCalculo.PrepararPlanoSaudeFaixa"); }
void TmoxOCalculo::BuscarPeriodoDissidio() { NaoDisponivel("TmoxOCalculo.BuscarPeriodoDissidio"); }
void TmoxOCalculo::ExecutarOutrosSQL() { NaoDisponivel("TmoxOCalculo.ExecutarOutrosSQL"); }
void TmoxOCalculo::LoopFuncionarios() { NaoDisponivel("TmoxOCalculo.LoopFuncionarios"); }
void TmoxOCalculo::ProcessarFuncionario() { NaoDisponivel("TmoxOCalculo.ProcessarFuncionario"); }
void TmoxOCalculo::ProcessarHoras() { NaoDisponivel("TmoxOCalculo.ProcessarHoras"); }
void TmoxOCalculo::ProcessarEventos() { NaoDisponivel("TmoxOCalculo.ProcessarEventos"); }
void TmoxOCalculo::ExecutarEventos() { NaoDisponivel("TmoxOCalculo.ExecutarEventos"); }
void TmoxOCalculo::ExecutarEventoCalc(int codigoEvento, int codigoProced) { NaoDisponivel("TmoxOCalculo.ExecutarEventoCalc"); }
void TmoxOCalculo::CalcularEventos() { NaoDisponivel("TmoxOCalculo.CalcularEventos"); }
TDadoProced& TmoxOCalculo::EncontrarProced(const std::string& nomeProced) { NaoDisponivel("TmoxOCalculo.EncontrarProced"); }
std::unique_ptr<TmoxOProcedBase> TmoxOCalculo::PegarInstancia(const std::string& nomeProced) { NaoDisponivel("TmoxOCalculo.PegarInstancia"); }
void TmoxOCalculo::RemoverDadosJaCalculados() { NaoDisponivel("TmoxOCalculo.RemoverDadosJaCalculados"); }
bool TmoxOCalculo::ValidarDados() { NaoDisponivel("TmoxOCalculo.ValidarDados"); }
bool TmoxOCalculo::ValidarEventosInativos() { NaoDisponivel("TmoxOCalculo.ValidarEventosInativos"); }
void TmoxOCalculo::ValidarPeriodoCalculo() { NaoDisponivel("TmoxOCalculo.ValidarPeriodoCalculo"); }
bool TmoxOCalculo::CalcularOutrosContratos() { NaoDisponivel("TmoxOCalculo.CalcularOutrosContratos"); }
void TmoxOCalculo::ConfiguraPeriododeCalculo() { NaoDisponivel("TmoxOCalculo.ConfiguraPeriododeCalculo"); }
void TmoxOCalculo::MontarRateio() { NaoDisponivel("TmoxOCalculo.MontarRateio"); }
void TmoxOCalculo::PrepararMemoriaCalc() { NaoDisponivel("TmoxOCalculo.PrepararMemoriaCalc"); }
void TmoxOCalculo::RecalculoReciboFeriasVencidos() { NaoDisponivel("TmoxOCalculo.RecalculoReciboFeriasVencidos"); }
void TmoxOCalculo::ProximoRegistroFuncionario() { NaoDisponivel("TmoxOCalculo.ProximoRegistroFuncionario"); }
void TmoxOCalculo::VerificarCalcularAvos13() { NaoDisponivel("TmoxOCalculo.VerificarCalcularAvos13"); }
void TmoxOCalculo::VerificarDebitoFolha() { NaoDisponivel("TmoxOCalculo.VerificarDebitoFolha"); }
void TmoxOCalculo::VerificaEventoLancadoNaoCalc() { NaoDisponivel("TmoxOCalculo.VerificaEventoLancadoNaoCalc"); }
void TmoxOCalculo::ConfirmarCalculoPeloDissidio() { NaoDisponivel("TmoxOCalculo.ConfirmarCalculoPeloDissidio"); }
void TmoxOCalculo::LimparProcedPersonalizado() { NaoDisponivel("TmoxOCalculo.LimparProcedPersonalizado"); }
void TmoxOCalculo::GravarSeqPeriodoCalculo(const std::string& empresas, int codigoPerCalculo) { NaoDisponivel("TmoxOCalculo.GravarSeqPeriodoCalculo"); }
void TmoxOCalculo::DestruirContainer() { NaoDisponivel("TmoxOCalculo.DestruirContainer"); }
bool TmoxOCalculo::CalculaDissidioSemTipo6() { NaoDisponivel("TmoxOCalculo.CalculaDissidioSemTipo6"); }
bool TmoxOCalculo::EhCalculoDecimoTerceiro() { NaoDisponivel("TmoxOCalculo.EhCalculoDecimoTerceiro"); }
bool TmoxOCalculo::EhIntegracaoRescisao() { NaoDisponivel("TmoxOCalculo.EhIntegracaoRescisao"); }
bool TmoxOCalculo::LimitarCalculosPosteriores() { NaoDisponivel("TmoxOCalculo.LimitarCalculosPosteriores"); }
bool TmoxOCalculo::PodeCalcularContribSindical() { NaoDisponivel("TmoxOCalculo.PodeCalcularContribSindical"); }

TCalculoFolha::TCalculoFolha() = default;
TCalculoFolha::~TCalculoFolha() = default;

void TCalculoFolha::ExecutarCalculo(TnIntegrando integrando) { NaoDisponivel("TCalculoFolha.ExecutarCalculo"); }
bool TCalculoFolha::VerificarPodeCalcular(const std::string& empresas) { NaoDisponivel("TCalculoFolha.VerificarPodeCalcular"); }
std::string TCalculoFolha::VerificaCalculoEmp(const std::string& empresas) { NaoDisponivel("TCalculoFolha.VerificaCalculoEmp"); }
void TCalculoFolha::LimparTabelaCalculoFolha(int idCalculo) { NaoDisponivel("TCalculoFolha.LimparTabelaCalculoFolha"); }
void TCalculoFolha::AdicionarMensagemTempo(const std::string& texto) { NaoDisponivel("TCalculoFolha.AdicionarMensagemTempo"); }
