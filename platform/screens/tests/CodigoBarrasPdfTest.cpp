// The collection code drawn in a PDF, read back from the page image: the
// page is rendered by poppler (pdftoppm) and the bars of one row are decoded
// here as interleaved 2 of 5; the line is read back by pdftotext.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/screens/CodigoBarrasPdf.h"
#include "platform/screens/tests/LerCodigoBarras.h"

namespace fs = std::filesystem;
using teste_barras::DecodificarLinha;
using teste_barras::LerPgm;
using teste_barras::TImagem;

namespace {

std::string Ler(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

class CodigoBarrasPdf : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string molde = (fs::temp_directory_path() / "codbarras-XXXXXX").string();
    ASSERT_NE(::mkdtemp(molde.data()), nullptr);
    pasta_ = molde;
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(pasta_, ec);
  }
  fs::path pasta_;
};

TEST_F(CodigoBarrasPdf, OCodigoDesenhadoELidoDeVoltaDaImagemDaPagina) {
  if (std::system("command -v pdftoppm >/dev/null 2>&1 && command -v pdftotext >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "pdftoppm/pdftotext (poppler-utils) não instalados";
  const std::string barras = "85820000001669802701163000128001867222025113";
  const fs::path pdf = pasta_ / "codigo.pdf";
  pl::GravarCodigoArrecadacaoPdf(pdf.string(), barras);
  ASSERT_TRUE(fs::exists(pdf));
  // only the file itself is left in the folder (no temporary)
  int arquivos = 0;
  for (const auto& e : fs::directory_iterator(pasta_)) arquivos += e.is_regular_file() ? 1 : 0;
  EXPECT_EQ(arquivos, 1);

  const std::string cmd = "pdftoppm -r 600 -gray -f 1 -l 1 '" + pdf.string() + "' '" + (pasta_ / "pagina").string() +
                          "' >/dev/null 2>&1";
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  fs::path pgm;
  for (const auto& e : fs::directory_iterator(pasta_))
    if (e.path().extension() == ".pgm") pgm = e.path();
  ASSERT_FALSE(pgm.empty());
  const TImagem img = LerPgm(pgm);
  ASSERT_GT(img.largura, 0);
  // The bars stand from 710 to 746.85 points of an 842-point page: a row in
  // their middle, at 600 dpi.
  const int y = static_cast<int>((842 - 728) * 600 / 72.0);
  EXPECT_EQ(DecodificarLinha(img, y), barras);
  // a row above the bars holds no code
  EXPECT_EQ(DecodificarLinha(img, static_cast<int>((842 - 700) * 600 / 72.0)), "");

  const std::string txt = (pasta_ / "codigo.txt").string();
  ASSERT_EQ(std::system(("pdftotext '" + pdf.string() + "' '" + txt + "' >/dev/null 2>&1").c_str()), 0);
  EXPECT_NE(Ler(txt).find("85820000001-5 66980270116-2 30001280018-9 67222025113-0"), std::string::npos)
      << Ler(txt);
}

TEST_F(CodigoBarrasPdf, CodigoInvalidoNaoGravaNada) {
  EXPECT_ANY_THROW(pl::GravarCodigoArrecadacaoPdf((pasta_ / "x.pdf").string(), "123"));
  EXPECT_TRUE(fs::is_empty(pasta_));
}

}  // namespace
