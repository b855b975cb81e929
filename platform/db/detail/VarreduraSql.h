#pragma once
// Internal: small pieces of the scans of a processed SQL text. Included only
// by pldb's own sources.
#include <cctype>
#include <string>
#include <string_view>

namespace pl::detail {

// `a` equals the upper-case word `b`, letter case aside.
inline bool IgualPalavra(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::toupper(static_cast<unsigned char>(a[i])) != b[i]) return false;
  return true;
}

// One past the closing quote of the quoted text opening at `i` (a doubled
// quote stays inside it), or npos when it does not close.
inline std::size_t FimCitacao(const std::string& sql, std::size_t i) {
  const char q = sql[i];
  for (std::size_t j = i + 1; j < sql.size(); ++j)
    if (sql[j] == q) {
      if (j + 1 < sql.size() && sql[j + 1] == q) {
        ++j;
        continue;
      }
      return j + 1;
    }
  return std::string::npos;
}

}  // namespace pl::detail
