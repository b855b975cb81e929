// Entry of the recording of one calculated employee.
#include "platform/data/ClientDataSet.h"
#include "wagebase/payroll-records/NaoDisponivel.h"
#include "wagebase/payroll-records/Nmoxmaps.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/results/nmoxOGravacaoCalculo.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"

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
    if (c.FCalculoComProcessos) NaoDisponivel("TmoxOCalculo.AcumularBaseINSSMultiploVinculo");
    return;
  }

  const int categoria =
      MapFuncionario != nullptr && MapFuncionario->CategeSocial.Bound() ? MapFuncionario->CategeSocial->AsInteger() : 0;
  AjustarEvento5043(c, integrando, categoria);

  switch (EscolherGravacao(c)) {
    case TnGravacaoCalculo::Ferias:
      NaoDisponivel("TmoxOCalculo.GravarFerias");
    case TnGravacaoCalculo::Resilicao:
      NaoDisponivel("TmoxOCalculo.GravarResilicao");
    case TnGravacaoCalculo::Intermitente:
      NaoDisponivel("TmoxOCalculo.GravarIntermitente");
    case TnGravacaoCalculo::Rescisao:
      NaoDisponivel("TmoxOCalculo.GravarRescisao");
    case TnGravacaoCalculo::Normal:
      NaoDisponivel("TmoxOCalculo.GravarNormal");
  }
}
