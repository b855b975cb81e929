/*
 * Chooses between day-based and month-based divisors from a flag on the contract type and keeps
 * them for the getters. The getters return 0 until Processar has run, so it must come before any
 * division by them.
 */
#include "wagecore/provisions/ferias-em-dias/nMoxPegarDivisoresProvisaoFeriasEmDiasUtil.h"

#include <cmath>

#include "platform/core/DateUtils.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "wagecore/calculation-input/CalculoContainer.h"

using Util = TnMoxPegarDivisoresProvisaoFeriasEmDiasUtil;

std::shared_ptr<IPegarDivisores> Util::New() { return std::make_shared<Util>(); }

IPegarDivisores& Util::SetContainer(TCalculoContainer& container) {
  FContainer = &container;
  return *this;
}

IPegarDivisores& Util::SetCalculando(TnProvisao calculando) {
  FCalculando = calculando;
  return *this;
}

void Util::Processar() {
  const TCalculoContainer& c = *FContainer;
  const pl::TnClientDataSet* tipo = c.FcurTipoContrato.get();
  // A missing contract type, an empty cursor or any value other than "1" selects the month-based
  // divisors.
  const bool porDia = tipo != nullptr && !tipo->IsEmpty() &&
                      pl::Trim(tipo->FieldByName("PROPORCCALCULO13DIA")->AsString()) == "1";
  if (!porDia) {
    FDiasMes = 1;
    FDividir13 = 12;
    return;
  }
  FDiasMes = pl::DaysInMonth(c.FCompet);
  pl::TDateTime inicio = pl::StartOfTheYear(c.FCompet);
  const pl::TnClientDataSet* func = c.FcurFuncionario.get();
  if (func != nullptr && !func->IsEmpty()) {
    const pl::TDateTime admissao = func->FieldByName("DATAADM")->AsDateTime();
    if (admissao > inicio) inicio = admissao;
  }
  // Days from the start to the month's end, both included; halves to even.
  FDiasAtestadoMesCalculado = static_cast<std::int32_t>(std::nearbyint(pl::IncMonth(c.FCompet, 1) - inicio));
  FDividir13 = 365;
}
