#pragma once
// Reads a PDF back for the tests with poppler's pdftotext and pdfinfo, tools
// that did not write it. A test skips the text check, saying so, when they
// are not installed.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstdio>
#include <string>
#include <utility>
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

// The fonts pdffonts lists (name, embedded "yes"/"no"); empty when the
// tool is missing.
inline std::vector<std::pair<std::string, std::string>> FontesPdf(const std::string& arquivo) {
  std::vector<std::pair<std::string, std::string>> r;
  if (::access("/usr/bin/pdffonts", X_OK) != 0) return r;
  const std::string t = Saida("/usr/bin/pdffonts " + Aspas(arquivo) + " 2>/dev/null");
  // The dashes line gives the columns: name, type, encoding, emb, ...
  std::vector<std::string> linhas;
  for (std::size_t i = 0; i < t.size();) {
    std::size_t f = t.find('\n', i);
    if (f == std::string::npos) f = t.size();
    linhas.push_back(t.substr(i, f - i));
    i = f + 1;
  }
  if (linhas.size() < 2) return r;
  std::vector<std::pair<std::size_t, std::size_t>> colunas;
  const std::string& tracos = linhas[1];
  for (std::size_t i = 0; i < tracos.size();) {
    if (tracos[i] != '-') {
      ++i;
      continue;
    }
    std::size_t f = tracos.find(' ', i);
    if (f == std::string::npos) f = tracos.size();
    colunas.emplace_back(i, f - i);
    i = f;
  }
  if (colunas.size() < 4) return r;
  auto campo = [&](const std::string& l, std::size_t c) {
    std::string v = l.size() > colunas[c].first ? l.substr(colunas[c].first, colunas[c].second) : "";
    while (!v.empty() && v.back() == ' ') v.pop_back();
    return v;
  };
  for (std::size_t i = 2; i < linhas.size(); ++i)
    if (!linhas[i].empty()) r.emplace_back(campo(linhas[i], 0), campo(linhas[i], 3));
  return r;
}

// A page drawn in shades of gray: width, height, one byte a pixel.
struct TImagemPdf {
  int Largura = 0, Altura = 0;
  std::string Pixels;
};

// Reads a binary PGM (P5, 8 bits); empty when it is not one.
inline TImagemPdf LerPgm(const std::string& arquivo) {
  TImagemPdf r;
  FILE* f = std::fopen(arquivo.c_str(), "rb");
  if (!f) return r;
  int maximo = 0;
  if (std::fscanf(f, "P5 %d %d %d", &r.Largura, &r.Altura, &maximo) == 3 && maximo == 255 && std::fgetc(f) != EOF) {
    r.Pixels.resize(static_cast<std::size_t>(r.Largura) * r.Altura);
    if (std::fread(r.Pixels.data(), 1, r.Pixels.size(), f) != r.Pixels.size()) r = {};
  } else {
    r = {};
  }
  std::fclose(f);
  return r;
}

// The first page drawn at `dpi` by poppler (pdftoppm) and by MuPDF (mutool
// draw), two renderers that did not write it; empty images when a tool is
// missing. `base` names the temporary images (".poppler.pgm", ".mupdf.pgm").
inline std::pair<TImagemPdf, TImagemPdf> PaginaEmDoisRenderizadores(const std::string& arquivo,
                                                                     const std::string& base, int dpi) {
  std::pair<TImagemPdf, TImagemPdf> r;
  if (::access("/usr/bin/pdftoppm", X_OK) != 0 || ::access("/usr/bin/mutool", X_OK) != 0) return r;
  const std::string d = std::to_string(dpi);
  Saida("/usr/bin/pdftoppm -f 1 -l 1 -singlefile -gray -r " + d + " " + Aspas(arquivo) + " " +
        Aspas(base + ".poppler") + " 2>/dev/null");
  Saida("/usr/bin/mutool draw -q -r " + d + " -c gray -o " + Aspas(base + ".mupdf.pgm") + " " + Aspas(arquivo) +
        " 1 2>/dev/null");
  r.first = LerPgm(base + ".poppler.pgm");
  r.second = LerPgm(base + ".mupdf.pgm");
  std::remove((base + ".poppler.pgm").c_str());
  std::remove((base + ".mupdf.pgm").c_str());
  return r;
}

// The share of the inked blocks of 6 x 6 pixels (over the area both images
// cover) whose darkness differs by more than a quarter between the two
// drawings: 0 when both draw the same page. The blocks absorb the renderers'
// own smoothing of edges; a text drawn wider, cut or moved changes whole
// blocks.
inline double DiferencaTinta(const TImagemPdf& a, const TImagemPdf& b) {
  const int w = std::min(a.Largura, b.Largura), h = std::min(a.Altura, b.Altura);
  if (w <= 0 || h <= 0) return 1;
  constexpr int kBloco = 6;
  long long diferentes = 0, tinta = 0;
  auto escuro = [](const TImagemPdf& m, int x, int y) {
    return 255 - static_cast<unsigned char>(m.Pixels[static_cast<std::size_t>(y) * m.Largura + x]);
  };
  for (int by = 0; by + kBloco <= h; by += kBloco)
    for (int bx = 0; bx + kBloco <= w; bx += kBloco) {
      int sa = 0, sb = 0;
      for (int y = by; y < by + kBloco; ++y)
        for (int x = bx; x < bx + kBloco; ++x) {
          sa += escuro(a, x, y);
          sb += escuro(b, x, y);
        }
      const int ma = sa / (kBloco * kBloco), mb = sb / (kBloco * kBloco);
      if (ma < 16 && mb < 16) continue;
      ++tinta;
      diferentes += std::abs(ma - mb) > 64;
    }
  return tinta ? static_cast<double>(diferentes) / static_cast<double>(tinta) : 0;
}

// How many times the text occurs.
inline int Ocorrencias(const std::string& texto, const std::string& trecho) {
  int n = 0;
  for (std::size_t i = texto.find(trecho); i != std::string::npos; i = texto.find(trecho, i + trecho.size())) ++n;
  return n;
}

}  // namespace teste_pdf
