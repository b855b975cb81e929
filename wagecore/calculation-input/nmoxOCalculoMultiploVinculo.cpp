#include "wagecore/calculation-input/nmoxOCalculoMultiploVinculo.h"

#include "platform/core/Utilitarios.h"

namespace {
TnCalculoMultiploVinculo* gCalculoMultiploVinculo = nullptr;

// The CPF of a key "order;CPF".
std::string_view CpfChaveForaTerc(std::string_view chave) {
  const auto p = chave.find(';');
  return p == std::string_view::npos ? std::string_view() : chave.substr(p + 1);
}
// The CPF of a key "structure|CPF|order|company|contract".
std::string_view CpfChaveOrdemCalculo(std::string_view chave) {
  const auto p = chave.find('|');
  if (p == std::string_view::npos) return {};
  const auto q = chave.find('|', p + 1);
  return chave.substr(p + 1, q == std::string_view::npos ? std::string_view::npos : q - p - 1);
}
}  // namespace

TnCalculoMultiploVinculo::TnCalculoMultiploVinculo()
    : FListaBaseINSSTerceiroEForaTovaris(CpfChaveForaTerc),
      FListaBaseINSSMultiVinculadoOrdemCalculo(CpfChaveOrdemCalculo) {}

TnCalculoMultiploVinculo::~TnCalculoMultiploVinculo() { pl::DesRegistrarUtilitarios(this); }

TnCalculoMultiploVinculo& CalculoMultiploVinculo() {
  // Created and registered with the process's utilities on first use; the
  // registry frees it when the process ends.
  return *pl::CriarUtilitarios(gCalculoMultiploVinculo);
}
