// Rules of the procedure base shared by the numbered procedures: what is
// being calculated (termination, intermittent work) and when a termination
// is paid.
#include "platform/core/DateUtils.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/CalculoContainerLinhas.h"
#include "wagecore/procedures/base/nmoxOProcedBase.h"

namespace {
constexpr int kFuncCategESocial = 46;  // employee: eSocial category
constexpr int kFuncDataPgtoCompl = 24;
constexpr int kCategIntermitente = 111;
}  // namespace

bool TmoxOProcedBase::CalculandoRescisao() {
  TCalculoContainer& c = *Container;
  return c.FCodigoTipoCalc == tncfRescisao || c.FCodigoTipoCalc == tncfRescisaoCompl || c.RecalculoImpostosRescisao();
}

bool TmoxOProcedBase::CalculandoIntermitente() {
  TCalculoContainer& c = *Container;
  return container_linhas::Int(c.FcurFuncionario, kFuncCategESocial) == kCategIntermitente &&
         c.FCodigoTipoCalc >= tncfIntermitenteMensal && c.FCodigoTipoCalc <= tncfIntermitenteAdiant;
}

bool TmoxOProcedBase::DataPgtoRescComplNaCompetDaResc() {
  TCalculoContainer& c = *Container;
  const pl::TDateTime pgtoCompl = container_linhas::Data(c.FcurFuncionario, kFuncDataPgtoCompl);
  return pgtoCompl != 0 && pl::StartOfTheMonth(pgtoCompl) == pl::StartOfTheMonth(c.FDataPgto);
}
