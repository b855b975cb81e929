// The SEFIP service-taker and works records (20 and 21) laid out field by
// field (no database).
#include <gtest/gtest.h>

#include <string>

#include "wagebase/fgts-sefip/nmoxOSefipTipo20.h"

namespace {

std::string Campo(const std::string& linha, int de, int ate) {
  return linha.substr(static_cast<std::size_t>(de - 1), static_cast<std::size_t>(ate - de + 1));
}

std::string Recusa(auto&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "";
}

TXRegistroTipo20 Tomador() {
  TXRegistroTipo20 r;
  r.TipoInscrEmpresa = 1;
  r.InscrEmpresa = "12345678000195";
  r.TipoInscrTomador = 1;
  r.InscrTomador = InscricaoTomadorTipo20(2, "98.765.432/0001-10");
  r.Nome = "Obra Alfa";
  r.Endereco = "RUA Das Flores 12 Sala 3";
  r.Bairro = "Centro";
  r.Cep = "1234567";
  r.Municipio = "Curitiba";
  r.UF = "PR";
  r.CodigoGPS = CodigoGPSTipo20(155, " 2100", "2631");
  r.SalFamilia = 4321;
  r.Retencao = 55501;
  r.Faturamento = 909;
  return r;
}

TEST(SefipTipo20, CamposNasPosicoesDoLeiaute) {
  const std::string l = MontarLinhaTipo20(Tomador(), "tomador X");
  ASSERT_EQ(l.size(), 360u);
  EXPECT_EQ(Campo(l, 1, 2), "20");
  EXPECT_EQ(Campo(l, 3, 3), "1");
  EXPECT_EQ(Campo(l, 4, 17), "12345678000195");
  EXPECT_EQ(Campo(l, 18, 18), "1");
  EXPECT_EQ(Campo(l, 19, 32), "98765432000110");
  EXPECT_EQ(Campo(l, 33, 53), std::string(21, '0'));
  EXPECT_EQ(Campo(l, 54, 93), "OBRA ALFA" + std::string(31, ' '));
  EXPECT_EQ(Campo(l, 94, 143), "RUA DAS FLORES 12 SALA 3" + std::string(26, ' '));
  EXPECT_EQ(Campo(l, 144, 163), "CENTRO" + std::string(14, ' '));
  EXPECT_EQ(Campo(l, 164, 171), "01234567");
  EXPECT_EQ(Campo(l, 172, 191), "CURITIBA" + std::string(12, ' '));
  EXPECT_EQ(Campo(l, 192, 193), "PR");
  EXPECT_EQ(Campo(l, 194, 197), "2100");
  EXPECT_EQ(Campo(l, 198, 212), "000000000004321");
  EXPECT_EQ(Campo(l, 213, 227), std::string(15, '0'));
  EXPECT_EQ(Campo(l, 228, 228), "0");
  EXPECT_EQ(Campo(l, 229, 242), std::string(14, '0'));
  EXPECT_EQ(Campo(l, 243, 257), "000000000055501");
  EXPECT_EQ(Campo(l, 258, 272), "000000000000909");
  EXPECT_EQ(Campo(l, 273, 317), std::string(45, '0'));
  EXPECT_EQ(Campo(l, 318, 359), std::string(42, ' '));
  EXPECT_EQ(Campo(l, 360, 360), "*");
}

TEST(SefipTipo20, InscricaoECodigoGPSDoTomador) {
  EXPECT_EQ(InscricaoTomadorTipo20(2, "98.765.432/0001-10"), "98765432000110");
  EXPECT_EQ(InscricaoTomadorTipo20(3, "12.345.67890/12"), "  123456789012");
  EXPECT_EQ(InscricaoTomadorTipo20(3, "123"), "  000000000123");
  struct C {
    int codigo;
    const char* tomador;
    const char* estab;
    const char* esperado;
  } casos[] = {{130, "2100", "2631", "2100"}, {135, "", "2631", "2631"},     {155, "0", "31", "0031"},
               {608, " 21 ", "2631", "0021"}, {150, "2100", "2631", "    "}, {211, "2100", "2631", "    "}};
  for (const C& c : casos) EXPECT_EQ(CodigoGPSTipo20(c.codigo, c.tomador, c.estab), c.esperado) << c.codigo;
}

TEST(SefipTipo21, CamposNasPosicoesDoLeiaute) {
  TXRegistroTipo21 r;
  r.TipoInscrEmpresa = 1;
  r.InscrEmpresa = "12345678000195";
  r.TipoInscrTomador = 2;
  r.InscrTomador = InscricaoTomadorTipo20(3, "123456789012");
  r.Compensacao = 1500;
  r.CompetIniCompensacao = "202401";
  r.CompetFinCompensacao = "202402";
  r.RecolhINSS = 7;
  r.RecolhOutrasEntidades = 88;
  const std::string l = MontarLinhaTipo21(r, "");
  ASSERT_EQ(l.size(), 360u);
  EXPECT_EQ(Campo(l, 1, 2), "21");
  EXPECT_EQ(Campo(l, 3, 3), "1");
  EXPECT_EQ(Campo(l, 4, 17), "12345678000195");
  EXPECT_EQ(Campo(l, 18, 18), "2");
  EXPECT_EQ(Campo(l, 19, 32), "  123456789012");
  EXPECT_EQ(Campo(l, 33, 53), std::string(21, '0'));
  EXPECT_EQ(Campo(l, 54, 68), "000000000001500");
  EXPECT_EQ(Campo(l, 69, 74), "202401");
  EXPECT_EQ(Campo(l, 75, 80), "202402");
  EXPECT_EQ(Campo(l, 81, 95), "000000000000007");
  EXPECT_EQ(Campo(l, 96, 110), "000000000000088");
  EXPECT_EQ(Campo(l, 111, 155), std::string(45, '0'));
  EXPECT_EQ(Campo(l, 156, 359), std::string(204, ' '));
  EXPECT_EQ(Campo(l, 360, 360), "*");
  // Without a compensation its periods are blanks.
  r.Compensacao = 0;
  r.CompetIniCompensacao.clear();
  r.CompetFinCompensacao.clear();
  const std::string l2 = MontarLinhaTipo21(r, "");
  EXPECT_EQ(Campo(l2, 54, 80), std::string(15, '0') + std::string(12, ' '));
}

TEST(SefipTipo21, ValorNegativoOuLargoDemaisERecusado) {
  TXRegistroTipo21 r;
  r.TipoInscrEmpresa = 1;
  r.InscrEmpresa = "12345678000195";
  r.TipoInscrTomador = 1;
  r.InscrTomador = InscricaoTomadorTipo20(2, "98765432000110");
  r.RecolhINSS = -1250;
  const std::string m =
      Recusa([&] { MontarLinhaTipo21(r, "Empresa 1, estabelecimento 1, tomador 98765432000110"); });
  EXPECT_NE(m.find("Registro 21 do SEFIP"), std::string::npos) << m;
  EXPECT_NE(m.find("posições 81 a 95"), std::string::npos) << m;
  EXPECT_NE(m.find("\"-1250\""), std::string::npos) << m;
  EXPECT_NE(m.find("tomador 98765432000110"), std::string::npos) << m;
  r.RecolhINSS = 0;
  r.Compensacao = 1000000000000000;
  EXPECT_NE(Recusa([&] { MontarLinhaTipo21(r, ""); }).find("posições 54 a 68"), std::string::npos);
  TXRegistroTipo20 t = Tomador();
  t.InscrTomador = InscricaoTomadorTipo20(2, "9876543200011099");
  EXPECT_NE(Recusa([&] { MontarLinhaTipo20(t, ""); }).find("inscrição do tomador/obra"), std::string::npos);
}

}  // namespace
