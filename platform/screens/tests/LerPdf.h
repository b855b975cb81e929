#pragma once
// Reads a PDF back for the tests with poppler's pdftotext and pdfinfo, tools
// that did not write it. A test skips the text check, saying so, when they
// are not installed.
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <string>
#include <vector>

namespace teste_pdf {

inline bool LeitorPdfDisponivel() {
  return ::access("/usr/bin/pdftotext", X_OK) == 0 && ::access("/usr/bin/pdfinfo", X_OK) == 0;
}

inline std::string Saida(const std::string& comando) {
  std::string r;
  FILE* p = ::popen(comando.c_str(), "r");
  if (!p) return r;
  std::array<char, 8192> buf;
  std::size_t n;
  while ((n = std::fread(buf.data(), 1, buf.size(), p)) > 0) r.append(buf.data(), n);
  ::pclose(p);
  return r;
}

// The path in single quotes for the shell.
inline std::string Aspas(const std::string& s) {
  std::string r = "'";
  for (char c : s) r += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return r + "'";
}

// The text of the PDF in its layout (UTF-8), pages ended by a form feed.
inline std::string TextoPdf(const std::string& arquivo) {
  return Saida("/usr/bin/pdftotext -layout -enc UTF-8 " + Aspas(arquivo) + " - 2>/dev/null");
}

// The text inside a box of the first page, in points from its top-left
// corner.
inline std::string TextoNaArea(const std::string& arquivo, int x, int y, int largura, int altura) {
  return Saida("/usr/bin/pdftotext -f 1 -l 1 -r 72 -x " + std::to_string(x) + " -y " + std::to_string(y) + " -W " +
               std::to_string(largura) + " -H " + std::to_string(altura) + " -enc UTF-8 " + Aspas(arquivo) +
               " - 2>/dev/null");
}

// The text of each page.
inline std::vector<std::string> PaginasPdf(const std::string& arquivo) {
  std::vector<std::string> r;
  const std::string t = TextoPdf(arquivo);
  std::size_t i = 0;
  while (i < t.size()) {
    std::size_t f = t.find('\f', i);
    if (f == std::string::npos) break;
    r.push_back(t.substr(i, f - i));
    i = f + 1;
  }
  return r;
}

// What pdfinfo says on the line of that key ("Pages", "Page size").
inline std::string InfoPdf(const std::string& arquivo, const std::string& chave) {
  const std::string t = Saida("/usr/bin/pdfinfo " + Aspas(arquivo) + " 2>/dev/null");
  const std::size_t i = t.find(chave + ":");
  if (i == std::string::npos) return {};
  std::size_t v = i + chave.size() + 1;
  while (v < t.size() && t[v] == ' ') ++v;
  return t.substr(v, t.find('\n', v) - v);
}

// How many times the text occurs.
inline int Ocorrencias(const std::string& texto, const std::string& trecho) {
  int n = 0;
  for (std::size_t i = texto.find(trecho); i != std::string::npos; i = texto.find(trecho, i + trecho.size())) ++n;
  return n;
}

}  // namespace teste_pdf
