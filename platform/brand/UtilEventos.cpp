#include "platform/brand/UtilEventos.h"

namespace pl {

bool EstruturaDeFalta(std::string_view estrutura) noexcept { return estrutura.starts_with("02.07"); }

double ValidarValorNegativo(double valor) noexcept { return valor < 0 ? 0 : valor; }

}  // namespace pl
