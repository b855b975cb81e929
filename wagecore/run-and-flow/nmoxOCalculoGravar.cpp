// Entry of the recording of one calculated employee.
#include "platform/brand/CalcAutoEtapaEmp.h"
#include "platform/data/ClientDataSet.h"
#include "platform/ui/Progresso.h"
#include "wagebase/payroll-records/NaoDisponivel.h"
#include "wagebase/payroll-records/Nmoxmaps.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/results/nmoxOGravacaoCalculo.h"
#include "wagecore/results/nmoxORemocaoCalculo.h"
#include "wagecore/results/nmoxORemocaoFeriasRescisao.h"
#include "wagecore/results/nmoxORemocaoIntermitente.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"
#include "wagecore/run-and-flow/nmoxOCalculoGravarRescisao.h"

void TmoxOCalculo::GravarCalculo(TnIntegrando integrando) {
  TCalculoContainer& c = *FContainer;
  // A consultation of the 13th salary only looks at the company of the
  // period row in hand.
  if (c.EhConsultaEvento13() && c.FTemMultiploVinculo && c.FcurPeriodoCalculo &&
      c.FcurPeriodoCalculo->FieldByName("CODIGOEMPRESA")->AsInteger() != c.FCodigoEmpresa)
    return;

  FInsPensaoJud = false;
  FInsPlanoSaude = false;

  if (NaoGravaMultiploVinculo(c)) {
    GuardarBasesMultiploVinculoSemGravar();
    return;
  }

  const int categoria =
      MapFuncionario != nullptr && MapFuncionario->CategeSocial.Bound() ? MapFuncionario->CategeSocial->AsInteger() : 0;
  AjustarEvento5043(c, integrando, categoria);

  switch (EscolherGravacao(c)) {
    case TnGravacaoCalculo::Ferias:
      GravarFerias();
      return;
    case TnGravacaoCalculo::Resilicao:
      GravarResilicao();
      return;
    case TnGravacaoCalculo::Intermitente:
      GravarIntermitente();
      return;
    case TnGravacaoCalculo::Rescisao:
      GravarRescisaoCalculo(*this);
      return;
    case TnGravacaoCalculo::Normal:
      GravarNormal(integrando);
      return;
  }
}

bool TmoxOCalculo::PodeCalcularContribSindical() {
  const TCalculoContainer& c = *FContainer;
  const int tipo = c.FCodigoTipoCalc;
  return (tipo == 1 || tipo == 50 || tipo == 60) && !c.FCalculandoProvisao && !c.FCalculandoResilicao;
}

// Removal of the results of an earlier run, in the flow's transaction. No
// timed commit here: a failure must roll every removal of the run back.
void TmoxOCalculo::RemoverDadosJaCalculados() {
  TCalculoContainer& c = *FContainer;
  if (c.FSimulado == tsCalMen || c.FSimulado == tsCalXml) return;
  if (FProgresso) FProgresso->ConfigurarProgressoParcial(2, "Removendo dados");
  switch (EscolherRemocao(c)) {
    case TnRemocao::Nenhuma:
      break;
    case TnRemocao::Provisao:
      DeletarProvisao();
      break;
    case TnRemocao::Resilicao:
      DeletarResilicao();
      break;
    case TnRemocao::FeriasNormal:
      DeletarDadosFeriasNormal(c, {PodeCalcularContribSindical()});
      break;
    case TnRemocao::FeriasColet:
      DeletarDadosFeriasColet(c);
      break;
    case TnRemocao::Rescisao:
      DeletarDadosRescisao(c, {PodeCalcularContribSindical()});
      break;
    case TnRemocao::Intermitente:
      DeletarDadosIntermitente(c, FIDCalculo);
      break;
    case TnRemocao::Recalc: {
      TnApoioRemocaoRecalc apoio;
      const pl::TnEtapaCalcAuto etapa = c.FCalculandoProvisao ? pl::tExecutarContabilizacao : pl::tCalculoFolha;
      apoio.PodeIrProximaEtapa = [etapa](int empresa) {
        return pl::ControleCalcAutoEtapaEmp().PodeIrProximaEtapaCalcAuto(empresa, etapa);
      };
      apoio.TemEmpComCalcCompetPosterior = [this](int empresa) { return TemEmpComCalcCompetPosterior(empresa); };
      apoio.ConfigurarPeriodo = [this] { ConfiguraPeriododeCalculo(); };
      apoio.PodeCalcularContribSindical = PodeCalcularContribSindical();
      DeletarDadosRecalc(c, apoio);
      break;
    }
  }
  if (FProgresso) FProgresso->IncProgressoParcial();
}
