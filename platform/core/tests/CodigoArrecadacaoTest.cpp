// The FEBRABAN collection code: the two check-digit modules, the 44-digit
// code and its 48-digit line, and the interleaved 2 of 5 pattern. Expected
// values worked out by hand from the standard's rules; the GPS line is the
// one printed on a guide of R$ 166,98.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/CodigoArrecadacao.h"
#include "platform/core/Exceptions.h"

namespace {

using namespace pl;

TEST(CodigoArrecadacao, Modulos10e11) {
  struct Caso {
    const char* digitos;
    int m10, m11;
  };
  // "5": 5x2=10, m10 sums 1+0=1 -> 9; m11 rest 10 -> 1.
  // "6": m10 6x2=12 -> 1+2=3 -> 7; m11 12 rest 1 -> 0.  "19": m10 9x2=18 -> 1+8, +1 = 10 rest 0 -> 0.
  // "18": m10 8x2=16 -> 7, +1 = 8 -> 2; m11 8x2+1x3 = 19 rest 8 -> 3.
  const Caso casos[] = {{"5", 9, 1}, {"6", 7, 0}, {"19", 0, 1}, {"18", 2, 3}, {"0000000000", 0, 0}};
  for (const Caso& c : casos) {
    EXPECT_EQ(Modulo10Arrecadacao(c.digitos), c.m10) << c.digitos;
    EXPECT_EQ(Modulo11Arrecadacao(c.digitos), c.m11) << c.digitos;
  }
}

TEST(CodigoArrecadacao, CodigoELinhaPeloModuloDoIdentificador) {
  struct Caso {
    char segmento, idValor;
    long long centavos;
    const char *empresa, *livre, *barras, *linha;
  };
  const Caso casos[] = {
      // a GPS: government segment 5, value identifier 8 (module 11), INSS 0270
      {'5', '8', 16698, "0270", "1163000128001867222025113", "85820000001669802701163000128001867222025113",
       "858200000015669802701162300012800189672220251130"},
      // module 10 (identifier 6)
      {'2', '6', 12345, "0001", "0000000000000000000000001", "82640000001234500010000000000000000000000001",
       "826400000012234500010009000000000000000000000018"},
      // module 11 with quantity (9)
      {'5', '9', 100, "1234", "9999999999999999999999999", "85900000000010012349999999999999999999999999",
       "859000000001010012349990999999999997999999999997"},
      // nothing but zeros: every check digit 0
      {'1', '7', 0, "0000", "0000000000000000000000000", "81770000000000000000000000000000000000000000",
       "817700000000000000000000000000000000000000000000"},
  };
  for (const Caso& c : casos) {
    const TnCodigoArrecadacao r = MontarCodigoArrecadacao(c.segmento, c.idValor, c.centavos, c.empresa, c.livre);
    EXPECT_EQ(r.Barras, c.barras);
    EXPECT_EQ(r.Linha, c.linha);
    EXPECT_EQ(LinhaDigitavelArrecadacao(c.barras), c.linha);
  }
}

TEST(CodigoArrecadacao, EntradaForaDaFormaERecusada) {
  EXPECT_THROW(MontarCodigoArrecadacao('0', '8', 1, "0270", std::string(25, '0')), Exception);
  EXPECT_THROW(MontarCodigoArrecadacao('5', '5', 1, "0270", std::string(25, '0')), Exception);
  EXPECT_THROW(MontarCodigoArrecadacao('5', '8', -1, "0270", std::string(25, '0')), Exception);
  EXPECT_THROW(MontarCodigoArrecadacao('5', '8', 100000000000LL, "0270", std::string(25, '0')), Exception);
  EXPECT_THROW(MontarCodigoArrecadacao('5', '8', 1, "270", std::string(25, '0')), Exception);
  EXPECT_THROW(MontarCodigoArrecadacao('5', '8', 1, "0270", std::string(24, '0')), Exception);
  EXPECT_THROW(MontarCodigoArrecadacao('5', '8', 1, "0270", std::string(24, '0') + "x"), Exception);
  EXPECT_THROW(LinhaDigitavelArrecadacao(std::string(44, '0')), Exception);  // not product 8
  EXPECT_THROW(LinhaDigitavelArrecadacao("8" + std::string(42, '0')), Exception);
}

TEST(CodigoArrecadacao, Intercalado2de5) {
  // "12": 1 = wnnnw on the bars, 2 = nwnnw on the spaces, interleaved after
  // the narrow start (1111) and before the stop (wide bar, two narrow).
  EXPECT_EQ(PadraoIntercalado2de5("12"), "1111" "3113111133" "311");
  EXPECT_EQ(PadraoIntercalado2de5("00", 2), "1111" "1111222211" "211");
  EXPECT_THROW(PadraoIntercalado2de5("123"), Exception);
  EXPECT_THROW(PadraoIntercalado2de5("1a"), Exception);
}

}  // namespace
