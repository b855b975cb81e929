#pragma once
// The bar code of the FEBRABAN collection standard ("arrecadação"): 44
// digits — product 8, segment, value identifier, general check digit, the
// value in 11 digits, the company or body in 4 and a free field of 25 — and
// its 48-digit line (four blocks of 11 digits, each followed by its check
// digit). The value identifier names the module of every check digit: 6 and
// 7 module 10, 8 and 9 module 11.
#include <cstdint>
#include <string>
#include <string_view>

namespace pl {

// Module 10 of the standard: weights 2, 1, 2, … from the right, the digits of
// each product summed; 10 minus the rest, 0 for a rest of 0.
int Modulo10Arrecadacao(std::string_view digitos);
// Module 11 of the standard: weights 2 to 9 from the right, repeated; 11
// minus the rest, 0 for a rest of 0 or 1.
int Modulo11Arrecadacao(std::string_view digitos);

struct TnCodigoArrecadacao {
  std::string Barras;  // 44 digits
  std::string Linha;   // 48 digits: four blocks of 11, each with its check digit
};

// The code for the segment ('1'-'9'), the value identifier ('6'-'9'), the
// value in cents, the 4-digit company or body and the 25-digit free field.
// Raises, in the system's words, for anything that is not of those forms.
TnCodigoArrecadacao MontarCodigoArrecadacao(char segmento, char idValor, std::int64_t centavos,
                                            std::string_view empresa, std::string_view campoLivre);

// The line of a 44-digit code (its check digits by the module of its value
// identifier); raises for a code that is not one.
std::string LinhaDigitavelArrecadacao(std::string_view barras);

// The interleaved 2 of 5 pattern of an even number of digits: the widths, in
// narrow modules, of the bars and spaces in turn from the start pattern to
// the stop pattern (a bar first); `larga` modules for a wide element.
std::string PadraoIntercalado2de5(std::string_view digitos, int larga = 3);

}  // namespace pl
