#pragma once
// Document checks and the name form the government's qualification page
// accepts: CPF and PIS check digits, the eSocial birth-date range, and the
// name without accents, punctuation or runs of spaces.
#include <string>
#include <string_view>

#include "platform/core/Variant.h"

namespace qualif {

// Only the digits of a document as typed ("123.456.789-09" -> "12345678909").
std::string SoDigitos(std::string_view texto);
inline std::string PegarCPFeSocial(std::string_view cpf) { return SoDigitos(cpf); }
inline std::string PegarPISeSocial(std::string_view pis) { return SoDigitos(pis); }

// Eleven digits with both check digits right; a number of one repeated digit
// (all zeros included) is refused.
bool ValidarCPF(std::string_view digitos);
// Eleven digits with the PIS/NIS check digit right; all zeros refused.
bool ValidarPIS(std::string_view digitos);
// A birth date eSocial takes: from 01/01/1890 up to today.
bool ValidouDataNascimentoeSocial(pl::TDateTime data);

// The name as the page receives it (see the .cpp for the order of the rules).
std::string PrepararNomeQualif(std::string_view nome);

}  // namespace qualif
