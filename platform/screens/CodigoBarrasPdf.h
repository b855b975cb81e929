#pragma once
// Interleaved 2 of 5 bar codes drawn with libharu as filled rectangles, and
// a one-page PDF of a collection code (its bars and its line), for the guides
// that carry one.
#include <hpdf.h>

#include <string>
#include <string_view>

namespace pl {

// Draws the bars of `digitos` (an even number of them) with the lower left
// corner at (x, y), `altura` high, the narrow element `estreita` points wide
// and a wide one three times that. Returns the width drawn.
float DesenharIntercalado2de5(HPDF_Page pagina, float x, float y, float altura, float estreita,
                              std::string_view digitos);

// Writes `arquivo` (under a temporary name, then renamed): one A4 page with
// the bar code of the 44-digit collection code and its line written above.
void GravarCodigoArrecadacaoPdf(const std::string& arquivo, std::string_view barras);

}  // namespace pl
