#pragma once
// Reading back a bank file in the layout tests: its CR LF lines and a field
// by its 1-based positions.
#include <cstddef>
#include <string>
#include <vector>

namespace leiautes_teste {

inline std::vector<std::string> Linhas(const std::string& bytes) {
  std::vector<std::string> r;
  for (std::size_t i = 0; i < bytes.size();) {
    const std::size_t fim = bytes.find("\r\n", i);
    if (fim == std::string::npos) {
      r.push_back(bytes.substr(i));
      break;
    }
    r.push_back(bytes.substr(i, fim - i));
    i = fim + 2;
  }
  return r;
}

// Positions de..ate (1-based) of a line.
inline std::string Campo(const std::string& linha, int de, int ate) {
  return linha.substr(static_cast<std::size_t>(de - 1), static_cast<std::size_t>(ate - de + 1));
}

}  // namespace leiautes_teste
