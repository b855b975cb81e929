// The SEFIP additional company information record (12) laid out field by
// field, and the small rules of its values (no database).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "wagebase/fgts-sefip/nmoxOSefipTipo12.h"

namespace {

std::string Campo(const std::string& linha, int de, int ate) {
  return linha.substr(static_cast<std::size_t>(de - 1), static_cast<std::size_t>(ate - de + 1));
}

TXRegistroTipo12 Empresa() {
  TXRegistroTipo12 r;
  r.TipoInscrEmpresa = 1;
  r.InscrEmpresa = "12345678000195";
  r.Deducao13SalLicMaternidade = 5;
  r.ReceitaEventoDesportivo = 6;
  r.OrigemReceita = "A";
  r.ComercProducaoPF = 8;
  r.ComercProducaoPJ = 9;
  r.Processo = "12345";
  r.ProcessoAno = "2023";
  r.VaraJCJ = "7";
  r.PeriodoIni = "202301";
  r.PeriodoFim = "202306";
  r.Compensacao = 15;
  r.CompetIniCompensacao = "202211";
  r.CompetFinCompensacao = "202302";
  r.RecolhINSSFolha = 18;
  r.RecolhOutrasEntFolha = 19;
  r.RecolhINSSComerc = 20;
  r.RecolhOutrasEntComerc = 21;
  r.RecolhINSSEvento = 22;
  r.ValorCooperativas = 26;
  return r;
}

std::string N(int v) {
  const std::string s = std::to_string(v);
  return std::string(15 - s.size(), '0') + s;
}

TEST(SefipTipo12, CamposNasPosicoesDoLeiaute) {
  const std::string l = MontarLinhaTipo12(Empresa(), "Empresa 1, estabelecimento 1");
  ASSERT_EQ(l.size(), 360u);
  EXPECT_EQ(Campo(l, 1, 2), "12");
  EXPECT_EQ(Campo(l, 3, 3), "1");
  EXPECT_EQ(Campo(l, 4, 17), "12345678000195");
  EXPECT_EQ(Campo(l, 18, 53), std::string(36, '0'));
  EXPECT_EQ(Campo(l, 54, 68), N(5));
  EXPECT_EQ(Campo(l, 69, 83), N(6));
  EXPECT_EQ(Campo(l, 84, 84), "A");
  EXPECT_EQ(Campo(l, 85, 99), N(8));
  EXPECT_EQ(Campo(l, 100, 114), N(9));
  EXPECT_EQ(Campo(l, 115, 125), "      12345");
  EXPECT_EQ(Campo(l, 126, 129), "2023");
  EXPECT_EQ(Campo(l, 130, 134), "    7");
  EXPECT_EQ(Campo(l, 135, 140), "202301");
  EXPECT_EQ(Campo(l, 141, 146), "202306");
  EXPECT_EQ(Campo(l, 147, 161), N(15));
  EXPECT_EQ(Campo(l, 162, 167), "202211");
  EXPECT_EQ(Campo(l, 168, 173), "202302");
  EXPECT_EQ(Campo(l, 174, 188), N(18));
  EXPECT_EQ(Campo(l, 189, 203), N(19));
  EXPECT_EQ(Campo(l, 204, 218), N(20));
  EXPECT_EQ(Campo(l, 219, 233), N(21));
  EXPECT_EQ(Campo(l, 234, 248), N(22));
  EXPECT_EQ(Campo(l, 249, 293), std::string(45, '0'));
  EXPECT_EQ(Campo(l, 294, 308), N(26));
  EXPECT_EQ(Campo(l, 309, 353), std::string(45, '0'));
  EXPECT_EQ(Campo(l, 354, 359), std::string(6, ' '));
  EXPECT_EQ(Campo(l, 360, 360), "*");
}

TEST(SefipTipo12, SemValoresCamposEmBrancoEZeros) {
  TXRegistroTipo12 r;
  r.TipoInscrEmpresa = 1;
  r.InscrEmpresa = "12345678000195";
  EXPECT_FALSE(r.TemValor());
  const std::string l = MontarLinhaTipo12(r, "");
  EXPECT_EQ(Campo(l, 84, 84), " ");
  EXPECT_EQ(Campo(l, 115, 146), std::string(32, ' '));
  EXPECT_EQ(Campo(l, 162, 173), std::string(12, ' '));
  for (auto campo : {&TXRegistroTipo12::ReceitaEventoDesportivo, &TXRegistroTipo12::RecolhINSSEvento,
                     &TXRegistroTipo12::ValorCooperativas, &TXRegistroTipo12::RecolhOutrasEntFolha}) {
    TXRegistroTipo12 v = r;
    v.*campo = 1;
    EXPECT_TRUE(v.TemValor());
  }
}

TEST(SefipTipo12, NegativoOuLargoDemaisERecusado) {
  TXRegistroTipo12 r = Empresa();
  r.RecolhINSSFolha = -7000;
  try {
    MontarLinhaTipo12(r, "Empresa 1, estabelecimento 2");
    FAIL() << "accepted";
  } catch (const std::exception& e) {
    const std::string m = e.what();
    EXPECT_NE(
        m.find("Registro 12 do SEFIP, campo recolhimento de competências anteriores - valor do INSS sobre "
               "folha de pagamento (posições 174 a 188): \"-7000\""),
        std::string::npos)
        << m;
    EXPECT_NE(m.find("(Empresa 1, estabelecimento 2)"), std::string::npos) << m;
  }
  r = Empresa();
  r.Processo = "123456789012";
  EXPECT_THROW(MontarLinhaTipo12(r, ""), std::exception);
}

TEST(SefipTipo12, OrigemDaReceitaDeEventoDesportivo) {
  struct C {
    std::vector<std::string> tipos;
    const char* origem;
  } casos[] = {{{"1", "2"}, "A"}, {{"1", "1"}, "1"},     {{"", ""}, " "},
               {{"", "2"}, "2"},  {{"2", "", "2"}, "2"}, {{"1", "2", "1"}, "A"}};
  for (const C& c : casos) {
    std::string o = " ";
    for (const std::string& t : c.tipos) o = OrigemReceitaTipo12(o, t);
    EXPECT_EQ(o, c.origem) << c.tipos.size();
  }
}

TEST(SefipTipo12, CentavosPeloTextoDe15Digitos) {
  EXPECT_EQ(CentavosTexto15(0.29), 29);
  EXPECT_EQ(CentavosTexto15(100.10), 10010);
  EXPECT_EQ(CentavosTexto15(1234567.89), 123456789);
  EXPECT_EQ(CentavosTexto15(12.345), 0) << "not a whole number of cents";
}

}  // namespace
