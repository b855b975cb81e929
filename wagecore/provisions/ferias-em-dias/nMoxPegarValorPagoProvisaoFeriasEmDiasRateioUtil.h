#pragma once
// Paid value of one apportioned share: the employee's apportioned results
// of the year up to the competence, of the given structure prefixes, that
// belong to the share (or, for the paid INSS, every share). Reads the
// container's apportionment cursor in memory and gives it back as found.
#include <optional>
#include <string>

class TCalculoContainer;
class TnMoxDadosProvisaoFeriasEmDiasRateio;

class TnMoxPegarValorPagoProvisaoFeriasEmDiasRateioUtil {
 public:
  // `estruturas`: structure prefixes separated by ";" ("03.01.50;03.02.50").
  TnMoxPegarValorPagoProvisaoFeriasEmDiasRateioUtil(const TnMoxDadosProvisaoFeriasEmDiasRateio& eventoRateio,
                                                    TCalculoContainer& container, std::string estruturas,
                                                    bool calculandoPagoINSS);

  // Sum over the prefixes, in order; 0 without any.
  double GetValorPago();

 private:
  double CalcularValorPagoRateio(const std::string& estrutura);
  double Calcular(const std::string& estrutura) const;
  bool ValidarCalculo();
  bool ValidarCodigoOutraEmpresaECentroCusto() const;
  bool ValidarValorOutraEmpresaECentroCusto() const;
  bool ValidarCompetEvento();
  bool ValidarCompetCalculoRateio() const;
  bool ValidarDataPagamentoCalculoRateio();

  const TnMoxDadosProvisaoFeriasEmDiasRateio& FEventoRateio;
  TCalculoContainer& FContainer;
  std::string FEstruturas;
  bool FCalculandoPagoINSS;
  // Whether the dismissal lies in another month with a complementary
  // termination paid now: asked of the database once.
  std::optional<bool> FDemitidoOutroMesComplementar;
};
