#include "wagecore/provisions/ferias-em-dias/nMoxPegarValorPagoINSSProvisaoFeriasEmDiasRateioUtil.h"

#include "wagebase/payroll-records/DadosCalculo.h"
#include "wagebase/payroll-records/NaoDisponivel.h"
#include "wagecore/calculation-input/CalculoContainer.h"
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
  for (int i = FContainer.IndiceEventoRateioBase(kCodigoEventoINSSProvisaoFerias);
       i >= 0 && i < total && bases[i]->CodigoEvento == kCodigoEventoINSSProvisaoFerias; ++i) {
    const TDadosRateioBase& base = *bases[i];
    if (base.CodigoCentroCusto == FEventoRateio.CodigoCentroCusto && base.CodigoOutEmp == FEventoRateio.CodigoOutEmp &&
        base.CodigoProfTipoAula == FEventoRateio.CodigoProfTipoAula)
      return valorPago * base.Percentual;
  }
  return 0;
}

double Util::GetValorINSSParteEmpresa(double) {
  // The employer-INSS step of the provision (ProcessarRateio for the
  // share's other company) is not in this library yet.
  NaoDisponivel("TnMoxPegarINSSParteEmpresaProvisaoFeriasEmDiasUtil.ProcessarRateio");
}
