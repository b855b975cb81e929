#include "platform/db/detail/InsercaoVariasLinhas.h"

#include <cctype>
#include <string_view>

#include "platform/db/detail/VarreduraSql.h"

namespace pl::detail {
namespace {

bool CharIdent(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The placeholder at `i` (":p" and digits): one past its end, or `i`.
std::size_t FimMarcador(const std::string& sql, std::size_t i) {
  if (sql[i] != ':' || i + 2 >= sql.size() || sql[i + 1] != 'p' ||
      !std::isdigit(static_cast<unsigned char>(sql[i + 2])) || (i > 0 && sql[i - 1] == ':'))
    return i;
  std::size_t j = i + 2;
  while (j < sql.size() && std::isdigit(static_cast<unsigned char>(sql[j]))) ++j;
  return j;
}

}  // namespace

std::string TextoInsercaoVariasLinhas(const std::string& sql, std::size_t placeholders, int linhas) {
  if (linhas < 1) return "";
  // Where the tuple opens and closes, walking the text once.
  std::size_t abre = std::string::npos, fecha = std::string::npos, marcadores = 0;
  bool primeira = true, valores = false;
  for (std::size_t i = 0; i < sql.size();) {
    const char c = sql[i];
    if (c == '\'' || c == '"') {
      // E'' escapes: the letter before the quote.
      if (c == '\'' && i > 0 && (sql[i - 1] == 'e' || sql[i - 1] == 'E') && (i < 2 || !CharIdent(sql[i - 2])))
        return "";
      const std::size_t fim = FimCitacao(sql, i);
      if (fim == std::string::npos) return "";
      i = fim;
      continue;
    }
    if (c == '$' || c == '\\' || c == ';' || (c == '-' && i + 1 < sql.size() && sql[i + 1] == '-') ||
        (c == '/' && i + 1 < sql.size() && sql[i + 1] == '*'))
      return "";
    if (const std::size_t fim = FimMarcador(sql, i); fim != i) {
      if (abre == std::string::npos || fecha != std::string::npos) return "";  // outside the tuple
      ++marcadores;
      i = fim;
      continue;
    }
    if (CharIdent(c)) {
      std::size_t j = i;
      while (j < sql.size() && CharIdent(sql[j])) ++j;
      const std::string_view palavra(sql.data() + i, j - i);
      if (primeira && !IgualPalavra(palavra, "INSERT")) return "";
      primeira = false;
      if (fecha != std::string::npos || IgualPalavra(palavra, "SELECT")) return "";  // words after the tuple
      if (abre == std::string::npos && IgualPalavra(palavra, "VALUES")) {
        if (valores) return "";
        valores = true;
      }
      i = j;
      continue;
    }
    if (c == '(') {
      if (valores && abre == std::string::npos) {
        abre = i;
      } else if (abre != std::string::npos) {
        return "";  // a call, cast or subquery inside the tuple, or a second tuple
      }
    } else if (c == ')') {
      if (abre != std::string::npos && fecha == std::string::npos) fecha = i;
    } else if (!std::isspace(static_cast<unsigned char>(c)) && fecha != std::string::npos) {
      return "";  // a second tuple or anything else after it
    }
    ++i;
  }
  if (abre == std::string::npos || fecha == std::string::npos || marcadores != placeholders) return "";
  // The tuple again for each row, its placeholders numbered on.
  std::string t = sql.substr(0, abre);
  std::size_t numero = 0;
  for (int l = 0; l < linhas; ++l) {
    if (l) t += ", ";
    for (std::size_t i = abre; i <= fecha;) {
      if (sql[i] == '\'' || sql[i] == '"') {
        const std::size_t fim = FimCitacao(sql, i);
        t.append(sql, i, fim - i);
        i = fim;
      } else if (const std::size_t fim = FimMarcador(sql, i); fim != i) {
        t += ":p" + std::to_string(++numero);
        i = fim;
      } else {
        t += sql[i++];
      }
    }
  }
  return t + sql.substr(fecha + 1);
}

}  // namespace pl::detail
