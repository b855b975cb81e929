/*
 * Rewrites by regular expressions, compiled once, and returns a text without WHERE unchanged.
 */
#include "platform/db/SqlNulos.h"

#include <regex>

namespace pl {

std::string ArrumarIsNull(std::string_view sql) {
  static const std::regex reWhere(R"(\bWHERE\b)", std::regex::icase);
  static const std::regex reDiferente(R"(\s*<>\s*NULL\b)", std::regex::icase);
  // The character before "=" is captured and put back as $1; barring "<", ">" and "!" there leaves
  // "<=", ">=" and "!=" alone.
  static const std::regex reIgual(R"(([^<>!])\s*=\s*NULL\b)", std::regex::icase);
  std::string texto(sql);
  std::smatch m;
  if (!std::regex_search(texto, m, reWhere)) return texto;
  const auto ini = static_cast<std::size_t>(m.position(0));
  std::string resto = texto.substr(ini);
  resto = std::regex_replace(resto, reDiferente, " IS NOT NULL");
  resto = std::regex_replace(resto, reIgual, "$1 IS NULL");
  return texto.substr(0, ini) + resto;
}

}  // namespace pl
