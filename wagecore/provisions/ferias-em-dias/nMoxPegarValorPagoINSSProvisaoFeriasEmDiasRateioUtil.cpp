/*
 * Gives the employer INSS on the vacation amount paid for one apportionment entry.
 * GetValorPagoINSS chains three steps: the amount paid for the entry's structure code, the part of
 * it assigned to the entry by the apportionment bases, and the employer INSS on that part. The
 * container, the entry and both records are held by reference and must outlive the object.
 */
#include "wagecore/provisions/ferias-em-dias/nMoxPegarValorPagoINSSProvisaoFeriasEmDiasRateioUtil.h"

#include "wagebase/payroll-records/DadosCalculo.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/provisions/ferias-em-dias/nMoxPegarINSSParteEmpresaProvisaoFeriasEmDiasUtil.h"
#include "wagecore/provisions/ferias-em-dias/nMoxPegarValorPagoProvisaoFeriasEmDiasRateioUtil.h"

using Util = TnMoxPegarValorPagoINSSProvisaoFeriasEmDiasRateioUtil;

Util::TnMoxPegarValorPagoINSSProvisaoFeriasEmDiasRateioUtil(TCalculoContainer& container,
                                                             const TDadosRateio& eventoRateio,
                                                             const TnMoxDadosProvisaoFeriasEmDiasRateio& dadosRateio,
                                                             TnMoxDadosProvisaoFeriasEmDias& dadosProvisaoFeriasEmDias)
    : FContainer(container),
      FEventoRateio(eventoRateio),
      FDadosProvisaoFeriasEmDias(dadosProvisaoFeriasEmDias),
      FDadosRateio(dadosRateio) {}

double Util::GetValorPagoINSS() { return GetValorINSSParteEmpresa(GetValorBaseINSSEmpresaFerias(GetValorPago())); }

double Util::GetValorPago() {
  return TnMoxPegarValorPagoProvisaoFeriasEmDiasRateioUtil(FDadosRateio, FContainer, FEventoRateio.CodigoEstrut, true)
      .GetValorPago();
}

double Util::GetValorBaseINSSEmpresaFerias(double valorPago) {
  const auto& bases = FContainer.FRateioBase;
  const int total = static_cast<int>(bases.size());
  // Walks the run of bases that share the event code and stops at the first other code, so those
  // entries must stay adjacent in FRateioBase. A negative start index skips the loop and gives 0.
  for (int i = FContainer.IndiceEventoRateioBase(kCodigoEventoINSSProvisaoFerias);
       i >= 0 && i < total && bases[i]->CodigoEvento == kCodigoEventoINSSProvisaoFerias; ++i) {
    const TDadosRateioBase& base = *bases[i];
    if (base.CodigoCentroCusto == FEventoRateio.CodigoCentroCusto && base.CodigoOutEmp == FEventoRateio.CodigoOutEmp &&
        base.CodigoProfTipoAula == FEventoRateio.CodigoProfTipoAula)
      return valorPago * base.Percentual;
  }
  return 0;
}

// The employer INSS of the base for the other company of the entry.
double Util::GetValorINSSParteEmpresa(double valorBase) {
  // The process amount and the provision type are left at their defaults, 0 and vacation.
  // ProcessarRateio may rewrite the rates in FDadosProvisaoFeriasEmDias, so this call can change
  // the caller's record.
  return TnMoxPegarINSSParteEmpresaProvisaoFeriasEmDiasUtil::New()
      ->SetDadosProvisao(&FDadosProvisaoFeriasEmDias)
      ->SetContainer(&FContainer)
      ->SetCodigoOutraEmp(FEventoRateio.CodigoOutEmp)
      ->SetSaldoProvisao(valorBase)
      ->ProcessarRateio()
      ->GetValues()
      .ValorMensal;
}
