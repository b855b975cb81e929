#pragma once
// Reads an interleaved 2 of 5 bar code back from a page image for the tests:
// the page is rendered by poppler (pdftoppm, a tool that did not draw it)
// and the bars of one row are decoded here; zbarimg, when installed, reads
// the same image on its own.
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/screens/tests/LerPdf.h"

namespace teste_barras {

// A binary grey map (P5, 8 bits): width, height and the pixels.
struct TImagem {
  int largura = 0, altura = 0;
  std::string pixels;
  unsigned char Pixel(int x, int y) const {
    return static_cast<unsigned char>(pixels[static_cast<std::size_t>(y) * largura + x]);
  }
};

inline TImagem LerPgm(const std::filesystem::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::string magia;
  int maximo = 0;
  TImagem img;
  f >> magia >> img.largura >> img.altura >> maximo;
  f.get();
  img.pixels.resize(static_cast<std::size_t>(img.largura) * img.altura);
  f.read(img.pixels.data(), static_cast<std::streamsize>(img.pixels.size()));
  if (magia != "P5" || maximo != 255 || !f) img.largura = 0;
  return img;
}

// The interleaved 2 of 5 digits of one row of the image ("" when the row
// holds no such code).
inline std::string DecodificarLinha(const TImagem& img, int y) {
  std::vector<int> corridas;  // bar, space, bar … from the first dark pixel
  int x = 0;
  while (x < img.largura && img.Pixel(x, y) >= 128) ++x;
  while (x < img.largura) {
    const bool escuro = img.Pixel(x, y) < 128;
    int n = 0;
    while (x < img.largura && (img.Pixel(x, y) < 128) == escuro) ++x, ++n;
    if (!escuro && x >= img.largura) break;  // the quiet zone after the code
    corridas.push_back(n);
  }
  if (corridas.size() < 7) return "";
  const double estreita = (corridas[0] + corridas[1] + corridas[2] + corridas[3]) / 4.0;
  auto larga = [&](int n) { return n > 2 * estreita; };
  static const char* const kPadroes[] = {"nnwwn", "wnnnw", "nwnnw", "wwnnn", "nnwnw",
                                         "wnwnn", "nwwnn", "nnnww", "wnnwn", "nwnwn"};
  auto digito = [&](const std::string& p) {
    for (int d = 0; d < 10; ++d)
      if (p == kPadroes[d]) return static_cast<char>('0' + d);
    return '?';
  };
  std::string r;
  std::size_t i = 4;
  while (i + 10 <= corridas.size() && corridas.size() - i != 3) {
    std::string barras, espacos;
    for (int k = 0; k < 5; ++k) {
      barras += larga(corridas[i + 2 * k]) ? 'w' : 'n';
      espacos += larga(corridas[i + 2 * k + 1]) ? 'w' : 'n';
    }
    r += digito(barras);
    r += digito(espacos);
    i += 10;
  }
  // the stop: wide bar, narrow space, narrow bar
  if (corridas.size() - i != 3 || !larga(corridas[i]) || larga(corridas[i + 1]) || larga(corridas[i + 2])) return "";
  return r;
}

// The first page of the PDF as a grey map at `dpi` (width 0 when it cannot
// be rendered); the image is left in `pasta` as pagina-1.pgm.
inline TImagem RenderizarPagina(const std::filesystem::path& pdf, const std::filesystem::path& pasta, int dpi = 600) {
  const std::string cmd = "pdftoppm -r " + std::to_string(dpi) + " -gray -f 1 -l 1 " + teste_pdf::Aspas(pdf.string()) +
                          " " + teste_pdf::Aspas((pasta / "pagina").string()) + " >/dev/null 2>&1";
  if (std::system(cmd.c_str()) != 0) return {};
  for (const auto& e : std::filesystem::directory_iterator(pasta))
    if (e.path().extension() == ".pgm") return LerPgm(e.path());
  return {};
}

inline bool ZbarDisponivel() { return std::system("command -v zbarimg >/dev/null 2>&1") == 0; }

// What zbarimg reads in the image: "I2/5:<digits>" lines.
inline std::string LerComZbar(const std::filesystem::path& imagem) {
  return teste_pdf::Saida("zbarimg --quiet -Sdisable -Si25.enable -Si25.min-length=44 " +
                          teste_pdf::Aspas(imagem.string()) + " 2>/dev/null");
}

}  // namespace teste_barras
