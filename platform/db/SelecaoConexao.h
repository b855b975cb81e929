#pragma once
// The connection module's selection: named values (such as "CodigoFuncContr")
// that a screen puts in place before it opens a registration, and that the
// registration reads as the filter of its manual selection check. The values
// live in the process until deleted; names ignore letter case.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Variant.h"

namespace pl {

// Creates the value, or replaces it when the name exists.
void CriarParamSelecao(std::string_view nome, const Variant& valor);
// Deletes the value; nothing when absent.
void ApagarParamSelecao(std::string_view nome);
bool ExisteParamSelecao(std::string_view nome);
// Empty when absent.
Variant ValorParamSelecao(std::string_view nome);
std::vector<std::string> NomesParamSelecao();

}  // namespace pl
