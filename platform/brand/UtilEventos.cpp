/*
 * Stateless helpers that test, clamp, name and format event data.
 */
#include "platform/brand/UtilEventos.h"

#include "platform/core/Format.h"

namespace pl {

// This is a plain prefix test: "02.07" and "02.07.01" match, "02" does not.
bool EstruturaDeFalta(std::string_view estrutura) noexcept { return estrutura.starts_with("02.07"); }

// A NaN compares false with 0 and is returned unchanged.
double ValidarValorNegativo(double valor) noexcept { return valor < 0 ? 0 : valor; }

std::string GetValueTipo(int tipoEvento) {
  switch (tipoEvento) {
    case 1: return "Provento";
    case 2: return "Vantagem";
    case 3: return "Desconto";
    case 4: return "Outros";
    case 5: return "Outros Proventos";
    case 6: return "Outros Descontos";
    case 7: return "Bases Rescisão";
    default: return "";
  }
}

std::string GetBaseEvent(int, int, double base, std::string_view, int, std::string_view, std::string_view, bool) {
  return FormatFloat("#,##0.00", base);
}

}  // namespace pl
