#pragma once
// One SEFIP line built field by field, in position order. Free texts are
// stripped of symbols and cut to their field; numbers, codes, dates and
// digit texts that do not fit are refused with a message naming the record,
// the field, its positions and whom the line is about. A line is complete
// only when it holds exactly 360 characters.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/Variant.h"

class TnLinhaSefip {
 public:
  // `registro` ("00", "10" ...) and `quem` ("Empresa 12", "" ...) name the
  // line in the refusals.
  TnLinhaSefip(std::string registro, std::string quem);

  // A fixed text of exactly the field's width.
  TnLinhaSefip& Literal(int de, int ate, std::string_view texto);
  TnLinhaSefip& Brancos(int de, int ate);
  // Free text: symbols and accents removed, upper case, cut or blank-filled
  // to the width.
  TnLinhaSefip& Texto(int de, int ate, std::string_view texto);
  // Whole number zero-filled on the left; refused when negative or too wide.
  TnLinhaSefip& Numero(int de, int ate, std::string_view campo, std::int64_t valor);
  // A code or digit text filled on the left (`preench`) or right; refused
  // when longer than the field.
  TnLinhaSefip& Codigo(int de, int ate, std::string_view campo, std::string_view texto, char preench = '0',
                       bool aEsquerda = true);
  // A date as ddmmyyyy.
  TnLinhaSefip& Data(int de, int ate, std::string_view campo, pl::TDateTime data);

  // The line; raises unless it holds exactly 360 characters.
  const std::string& Concluir() const;

 private:
  void Conferir(int de, int ate);
  [[noreturn]] void Recusar(int de, int ate, std::string_view campo, std::string_view valor) const;
  std::string registro_, quem_, linha_;
};
