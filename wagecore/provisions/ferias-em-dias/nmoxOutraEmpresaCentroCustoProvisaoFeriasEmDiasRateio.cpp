/*
 * Keeps the distinct pairs of other company and cost centre, each with its own apportioned record.
 * Adding a pair looks it up first and builds a record only when it is new; the lookups then hand
 * out pointers to those records. The pairs live on the heap, so such a pointer stays valid while
 * the list grows and ends with the list.
 */
#include "wagecore/provisions/ferias-em-dias/nmoxOutraEmpresaCentroCustoProvisaoFeriasEmDiasRateio.h"

#include "platform/core/Variant.h"
#include "wagecore/provisions/ferias-em-dias/nMoxDadosProvisaoFeriasEmDias.h"
#include "wagecore/provisions/ferias-em-dias/nMoxDadosProvisaoFeriasEmDiasRateio.h"

TnMoxCentroCustoProvisaoFeriasEmDiasRateio::TnMoxCentroCustoProvisaoFeriasEmDiasRateio(
    std::int32_t codigoOutraEmpresa, double codigoCentroCusto,
    const TnMoxDadosProvisaoFeriasEmDias& dadosProvisaoFeriasEmDias,
    std::unique_ptr<TnMoxDadosProvisaoFeriasEmDiasRateio> dadosProvisaoRateio)
    : FCodigoOutraEmpresa(codigoOutraEmpresa),
      FCodigoCentroCusto(codigoCentroCusto),
      FDadosProvisaoRateio(std::move(dadosProvisaoRateio)),
      FDadosProvisaoFeriasEmDias(dadosProvisaoFeriasEmDias) {}

// Defined here, where the record's type is complete: the header only declares it, and unique_ptr
// cannot delete an incomplete type.
TnMoxCentroCustoProvisaoFeriasEmDiasRateio::~TnMoxCentroCustoProvisaoFeriasEmDiasRateio() = default;

TnMoxCombinacaoCentroCustoProvisaoFeriasEmDias::TnMoxCombinacaoCentroCustoProvisaoFeriasEmDias() = default;
TnMoxCombinacaoCentroCustoProvisaoFeriasEmDias::~TnMoxCombinacaoCentroCustoProvisaoFeriasEmDias() = default;

const TnMoxCentroCustoProvisaoFeriasEmDiasRateio* TnMoxCombinacaoCentroCustoProvisaoFeriasEmDias::Buscar(
    std::int32_t codigoOutraEmpresa, double codigoCentroCusto) const {
  // Pairs are compared by the codes as given, so 0 and -1 are two entries although both leave the
  // record without that code.
  for (const auto& combinacao : FListaCombinacaoCentroCusto)
    if (combinacao->CodigoOutraEmpresa() == codigoOutraEmpresa && combinacao->CodigoCentroCusto() == codigoCentroCusto)
      return combinacao.get();
  return nullptr;
}

bool TnMoxCombinacaoCentroCustoProvisaoFeriasEmDias::EncontrouCombinacaoCentroCusto(std::int32_t codigoOutraEmpresa,
                                                                                    double codigoCentroCusto) const {
  return Buscar(codigoOutraEmpresa, codigoCentroCusto) != nullptr;
}

TnMoxDadosProvisaoFeriasEmDiasRateio* TnMoxCombinacaoCentroCustoProvisaoFeriasEmDias::BuscarDadosProvisao(
    std::int32_t codigoOutraEmpresa, double codigoCentroCusto) const {
  const TnMoxCentroCustoProvisaoFeriasEmDiasRateio* combinacao = Buscar(codigoOutraEmpresa, codigoCentroCusto);
  return combinacao != nullptr ? &combinacao->DadosProvisaoRateio() : nullptr;
}

void TnMoxCombinacaoCentroCustoProvisaoFeriasEmDias::AdicionarCombinacaoCentroCusto(
    std::int32_t codigoOutraEmpresa, double codigoCentroCusto, const TnMoxDadosProvisaoFeriasEmDias& dadosProvisao) {
  // A repeated pair keeps its first record; the provision passed with the repetition is ignored
  // and no number is used up.
  if (EncontrouCombinacaoCentroCusto(codigoOutraEmpresa, codigoCentroCusto)) return;
  auto rateio = std::make_unique<TnMoxDadosProvisaoFeriasEmDiasRateio>(dadosProvisao);
  rateio->Seq = static_cast<std::int16_t>(FSeq);
  // A code of 0 stays without value instead of being stored as 0, because the paid-value tests
  // tell the two apart.
  if (codigoOutraEmpresa > 0) rateio->CodigoOutEmpEmp = pl::Variant(codigoOutraEmpresa);
  if (codigoCentroCusto > 0) rateio->CodigoCentroCusto = pl::Variant(codigoCentroCusto);
  // The pair stores a reference to dadosProvisao, which must therefore outlive this list.
  FListaCombinacaoCentroCusto.push_back(std::make_unique<TnMoxCentroCustoProvisaoFeriasEmDiasRateio>(
      codigoOutraEmpresa, codigoCentroCusto, dadosProvisao, std::move(rateio)));
  ++FSeq;
}
