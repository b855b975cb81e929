// Rules of the procedure base shared by the numbered procedures: what is
// being calculated (termination, intermittent work), when a termination is
// paid, the vacation receipts settled in it and the income-tax dependant.
#include "platform/core/DateUtils.h"
#include "wagebase/payroll-records/DependenteIR.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/CalculoContainerLinhas.h"
#include "wagecore/procedures/RegrasRecibosFerias.h"
#include "wagecore/procedures/base/nmoxOProcedBase.h"

namespace {
constexpr int kFuncCategESocial = 46;  // employee: eSocial category
constexpr int kCategIntermitente = 111;
// Termination events: payment date and termination date.
constexpr int kReDataPgtoResc = 10, kReDataResc = 14;

// The month of a column of the current termination row; false without a row.
bool MesRescisao(TCalculoContainer& c, int coluna, pl::TDateTime& mes) {
  const pl::TField* f = container_linhas::Coluna(c.curRescisaoEvento, coluna);
  if (f == nullptr || f->IsNull()) return false;
  mes = pl::StartOfTheMonth(f->AsDateTime());
  return true;
}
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

bool TmoxOProcedBase::DataPgtoRescNaCompetDaResc() {
  pl::TDateTime pgto = 0, resc = 0;
  return MesRescisao(*Container, kReDataPgtoResc, pgto) && MesRescisao(*Container, kReDataResc, resc) &&
         pgto == resc;
}

bool TmoxOProcedBase::DataPgtoRescComplNaCompetDaResc() {
  pl::TDateTime resc = 0;
  return MesRescisao(*Container, kReDataResc, resc) && resc == pl::StartOfTheMonth(Container->FDataPgto);
}

bool TmoxOProcedBase::ReciboFeriasInd(const TDadosFerias& ARecibo) {
  return regras_proced::ReciboFeriasInd(*Container, ARecibo);
}

bool TmoxOProcedBase::ReciboFeriasProporcionalInd(const TDadosFerias& ARecibo) {
  return regras_proced::ReciboFeriasProporcionalInd(*Container, ARecibo);
}

bool TmoxOProcedBase::ReciboFeriasVencido(const TDadosFerias& ARecibo) {
  return regras_proced::ReciboFeriasVencido(*Container, ARecibo);
}

bool TmoxOProcedBase::DependenteIR(pl::TDateTime ADataNasc, int AIdadeLimIR, int AFormaControleIR) {
  return ValidarDependenteIR(ADataNasc, AIdadeLimIR, AFormaControleIR, Container->FDataPgto);
}
