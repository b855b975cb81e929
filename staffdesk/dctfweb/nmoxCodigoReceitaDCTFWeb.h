#pragma once
// The contribution codes of the DCTFWeb (the six-digit TPCR of the eSocial
// and EFD-Reinf totalling returns) with their descriptions, as the data
// dictionary "CODIGORECEITADCTFWEB" gives them ("Descrição=108201;").
#include <cstdint>
#include <string>
#include <vector>

namespace staffdesk {

inline constexpr const char* kDicionarioCodigoReceitaDCTFWeb = "CODIGORECEITADCTFWEB";

struct TnCodigoReceitaDCTFWeb {
  std::int32_t Codigo;    // 108201
  const char* Descricao;  // without the code
};

// Every code of the table, in ascending order.
const std::vector<TnCodigoReceitaDCTFWeb>& CodigosReceitaDCTFWeb();
// "1082-01 - CP Segurados - Empregado/Avulso"; "" for a code not in the table.
std::string DescricaoCodigoReceitaDCTFWeb(std::int32_t codigo);
// Registers the dictionary in the process's data dictionary (once).
void RegistrarDicionarioCodigoReceitaDCTFWeb();

}  // namespace staffdesk
