#pragma once
// Fraction of one apportioned share in the employee's complementary
// termination: the share's part of the earnings of the given structure
// prefixes in the termination's apportionment; else the employee's fixed
// cost-centre percentage; else the whole.
#include <string>

class TnMoxCarregarCursoresProvisaoFeriasEmDias;
class TnMoxDadosProvisaoFeriasEmDiasRateio;

// Value of the share and value of all shares.
struct TPercentualRateio {
  double ValorRateio = 0;
  double ValorTotal = 0;
};

class TnMoxCalculoProvisaoFeriasEmDiasRateioRescComplUtil {
 public:
  // `estruturas`: structure prefixes separated by ";".
  TnMoxCalculoProvisaoFeriasEmDiasRateioRescComplUtil(const TnMoxDadosProvisaoFeriasEmDiasRateio& dadosRateio,
                                                      TnMoxCarregarCursoresProvisaoFeriasEmDias& cursoresProvisao,
                                                      std::string estruturas);

  double GetPercentualRateio();

 private:
  TPercentualRateio CalcularValorPagoRateio(const std::string& estrutura);

  const TnMoxDadosProvisaoFeriasEmDiasRateio& FDadosRateio;
  TnMoxCarregarCursoresProvisaoFeriasEmDias& FCursoresProvisao;
  std::string FEstruturas;
};
