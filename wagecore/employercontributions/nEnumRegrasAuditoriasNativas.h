#pragma once
// The native eSocial audit rules: the fixed code and description of each, as
// the DCTFWeb reconciliation screens store and show them.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/EnumTipo.h"

// ET_ rules check the eSocial table events, EP_ the periodic events and
// NP_ the non-periodic ones.
enum TRegrasAuditorias : std::uint8_t {
  raNenhum,
  ET_1, ET_2, ET_3, ET_4, ET_5, ET_6,
  EP_1, EP_2, EP_3, EP_4, EP_5, EP_6, EP_7, EP_8, EP_9, EP_10, EP_11, EP_12, EP_13, EP_14,
  NP_1, NP_2, NP_3, NP_4, NP_5, NP_6, NP_7,
};

// No rule: what NameToEnum answers for a description it does not know.
inline constexpr TRegrasAuditorias raNenhumaRegra = static_cast<TRegrasAuditorias>(255);

struct TnRegrasAuditoriasEnum : pl::TnEnumTipo<TRegrasAuditorias, TnRegrasAuditoriasEnum> {
  static const std::vector<std::string>& GetArrayIdentifiers();
  // The codes, in rule order.
  static const std::vector<int>& GetArrayValues();
  // The descriptions, in rule order.
  static const std::vector<std::string>& GetArrayNames();

  // The first rule with exactly this description (case and accents count);
  // an empty or unknown description gives raNenhumaRegra.
  static TRegrasAuditorias NameToEnum(std::string_view descricao);
};
