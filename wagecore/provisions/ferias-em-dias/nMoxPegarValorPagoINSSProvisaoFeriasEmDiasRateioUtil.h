#pragma once
// Employer INSS on the vacation paid to one apportioned share: the paid
// value of the apportionment event's structure, its part in the share's
// base apportionment of the vacation-provision INSS event (5042), and the
// employer INSS of that part for the share's other company.
class TCalculoContainer;
class TDadosRateio;
class TnMoxDadosProvisaoFeriasEmDias;
class TnMoxDadosProvisaoFeriasEmDiasRateio;

class TnMoxPegarValorPagoINSSProvisaoFeriasEmDiasRateioUtil {
 public:
  // The INSS event of the vacation provision.
  static constexpr int kCodigoEventoINSSProvisaoFerias = 5042;

  TnMoxPegarValorPagoINSSProvisaoFeriasEmDiasRateioUtil(TCalculoContainer& container, const TDadosRateio& eventoRateio,
                                                        const TnMoxDadosProvisaoFeriasEmDiasRateio& dadosRateio,
                                                        TnMoxDadosProvisaoFeriasEmDias& dadosProvisaoFeriasEmDias);

  double GetValorPagoINSS();

  // The steps of GetValorPagoINSS.
  double GetValorPago();
  double GetValorBaseINSSEmpresaFerias(double valorPago);
  double GetValorINSSParteEmpresa(double valorBase);

 private:
  TCalculoContainer& FContainer;
  const TDadosRateio& FEventoRateio;
  TnMoxDadosProvisaoFeriasEmDias& FDadosProvisaoFeriasEmDias;
  const TnMoxDadosProvisaoFeriasEmDiasRateio& FDadosRateio;
};
