// Value texts by mask and the reference texts of payslip events.
#include <gtest/gtest.h>

#include "platform/core/Exceptions.h"
#include "wagebase/salarypayment/MascaraTexto.h"

namespace {

TEST(MascaraTexto, ValorDoHoleriteComDuasCasasEVirgula) {
  struct Caso {
    double valor;
    const char* texto;
  } casos[] = {
      {1234.5, "1234,50"}, {0, "0,00"},       {99999.99, "99999,99"}, {1234567.891, "1234567,89"},
      {0.005, "0,01"},     {-12.3, "-12,30"}, {100000, "100000,00"},
  };
  for (const Caso& c : casos) EXPECT_EQ(nFormatStr(kMascaraValorHolerite, c.valor), c.texto) << c.valor;
  EXPECT_EQ(nFormatStr("tr(6,2);ar;ed;fsm,jd;mp(9999z,zz)", 1.5), "1,50");
}

TEST(MascaraTexto, HorasEMinutos) {
  EXPECT_EQ(nFormatStr("HH:NN", 90), "01:30");
  EXPECT_EQ(nFormatStr("hh:nn", 13200), "220:00");
  EXPECT_EQ(nFormatStr("HH:NN", 0), "00:00");
}

TEST(MascaraTexto, MascaraDesconhecidaERecusada) {
  EXPECT_THROW(nFormatStr("###,##0.00", 1), pl::Exception);
  EXPECT_THROW(nFormatStr("", 1), pl::Exception);
}

TEST(MascaraTexto, ReferenciaPeloTipoDoEvento) {
  struct Caso {
    const char* referencia;  // reference kind
    double quantidade;
    const char* horaCent;
    bool arred;
    const char* texto;
  } casos[] = {
      {"1", 13200, "0", false, "220:00"},                                     // hours held in minutes
      {"1", 90, "", true, "01:30"},       {"1", 13230, "1", true, "220,50"},  // hundredths of an hour
      {"1", 100, "1", true, "1,67"},                                          // rounded
      {"1", 100, "1", false, "1,66"},                                         // cut
      {"1", 90, "1", false, "1,50"},      {"3", 11, "0", false, "11,00"},     // percentage
      {"3", 12.5, "0", false, "12,50"},   {"4", 30, "0", false, "30"},        // days: the plain number
      {"4", 2.5, "0", false, "2,5"},      {"2", 1, "0", false, "1"},         {"", 7, "0", false, "7"},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(GetReferEvent(1, 0, c.quantidade, "01.01", c.referencia, "1", c.horaCent, c.arred, false, false,
                            "0", "0"),
              c.texto)
        << c.referencia << " " << c.quantidade << " " << c.horaCent << " " << c.arred;
}

TEST(MascaraTexto, PISParaExibicao) {
  struct Caso {
    const char* texto;
    const char* exibido;
  } casos[] = {
      {"12345678901", "123.45678.90.1"},     // eleven digits
      {"1234", "000.00001.23.4"},            // zero-filled on the left
      {"123.45678.90-1", "123.45678.90.1"},  // only the digits count
      {"", "000.00000.00.0"},
  };
  for (const Caso& c : casos) EXPECT_EQ(nFormatStr(kMascaraPIS, std::string_view(c.texto)), c.exibido) << c.texto;
  EXPECT_EQ(nFormatStr("ti(11);ar;el;ffe;mp(zzz.zzzzz.zz.z)", std::string_view("1")), "000.00000.00.1");
  EXPECT_THROW(nFormatStr("TI(14)", std::string_view("1")), std::exception);
}

}  // namespace
