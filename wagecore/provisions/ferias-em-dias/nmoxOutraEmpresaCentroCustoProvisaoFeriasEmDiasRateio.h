#pragma once
// The (other company, cost centre) combinations among which one employee's
// vacation provision in days is apportioned in one pass: one apportioned
// record per distinct pair, numbered 1, 2, 3 ... in the order the pairs
// were first added.
#include <cstdint>
#include <memory>
#include <vector>

class TnMoxDadosProvisaoFeriasEmDias;
class TnMoxDadosProvisaoFeriasEmDiasRateio;

// One combination; owns its apportioned record, borrows the provision record.
class TnMoxCentroCustoProvisaoFeriasEmDiasRateio {
 public:
  TnMoxCentroCustoProvisaoFeriasEmDiasRateio(std::int32_t codigoOutraEmpresa, double codigoCentroCusto,
                                             const TnMoxDadosProvisaoFeriasEmDias& dadosProvisaoFeriasEmDias,
                                             std::unique_ptr<TnMoxDadosProvisaoFeriasEmDiasRateio> dadosProvisaoRateio);
  ~TnMoxCentroCustoProvisaoFeriasEmDiasRateio();
  TnMoxCentroCustoProvisaoFeriasEmDiasRateio(const TnMoxCentroCustoProvisaoFeriasEmDiasRateio&) = delete;
  TnMoxCentroCustoProvisaoFeriasEmDiasRateio& operator=(const TnMoxCentroCustoProvisaoFeriasEmDiasRateio&) = delete;

  // The codes as given (0 when the combination has none).
  std::int32_t CodigoOutraEmpresa() const noexcept { return FCodigoOutraEmpresa; }
  double CodigoCentroCusto() const noexcept { return FCodigoCentroCusto; }
  TnMoxDadosProvisaoFeriasEmDiasRateio& DadosProvisaoRateio() const noexcept { return *FDadosProvisaoRateio; }
  const TnMoxDadosProvisaoFeriasEmDias& DadosProvisaoFeriasEmDias() const noexcept {
    return FDadosProvisaoFeriasEmDias;
  }

 private:
  std::int32_t FCodigoOutraEmpresa;
  double FCodigoCentroCusto;
  std::unique_ptr<TnMoxDadosProvisaoFeriasEmDiasRateio> FDadosProvisaoRateio;
  const TnMoxDadosProvisaoFeriasEmDias& FDadosProvisaoFeriasEmDias;
};

class TnMoxCombinacaoCentroCustoProvisaoFeriasEmDias {
 public:
  using TLista = std::vector<std::unique_ptr<TnMoxCentroCustoProvisaoFeriasEmDiasRateio>>;

  TnMoxCombinacaoCentroCustoProvisaoFeriasEmDias();
  ~TnMoxCombinacaoCentroCustoProvisaoFeriasEmDias();
  TnMoxCombinacaoCentroCustoProvisaoFeriasEmDias(const TnMoxCombinacaoCentroCustoProvisaoFeriasEmDias&) = delete;
  TnMoxCombinacaoCentroCustoProvisaoFeriasEmDias& operator=(const TnMoxCombinacaoCentroCustoProvisaoFeriasEmDias&) =
      delete;

  // Adds the pair with a new apportioned record of the provision record,
  // unless the pair is already in the list. Codes above 0 go into the
  // record; 0 or less leave it without that code.
  void AdicionarCombinacaoCentroCusto(std::int32_t codigoOutraEmpresa, double codigoCentroCusto,
                                      const TnMoxDadosProvisaoFeriasEmDias& dadosProvisao);
  // Both codes equal exactly.
  bool EncontrouCombinacaoCentroCusto(std::int32_t codigoOutraEmpresa, double codigoCentroCusto) const;
  // The apportioned record of the pair; nullptr when the pair is not listed.
  TnMoxDadosProvisaoFeriasEmDiasRateio* BuscarDadosProvisao(std::int32_t codigoOutraEmpresa,
                                                          double codigoCentroCusto) const;

  // The combinations in the order they were added.
  const TLista& ListaCombinacaoCentroCusto() const noexcept { return FListaCombinacaoCentroCusto; }

 private:
  const TnMoxCentroCustoProvisaoFeriasEmDiasRateio* Buscar(std::int32_t codigoOutraEmpresa,
                                                          double codigoCentroCusto) const;

  TLista FListaCombinacaoCentroCusto;
  std::int32_t FSeq = 1;
};
