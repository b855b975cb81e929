// The plan of the FGTS rounding adjustment (no database).
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/DateUtils.h"
#include "wagebase/fgts-sefip/nmoxOSefipArred.h"

namespace {

// One 8% group whose validated total is `centavosAcima` cents above the
// payroll's total (without additional FGTS).
TDadosPercBase Grupo(double valor, int centavosAcima) {
  TDadosPercBase g;
  g.PercTotal = g.PercFGTS = 8;
  g.ValorNorm = valor;
  g.BaseNorm = (valor + centavosAcima / 100.0) * 100 / 8;
  return g;
}

TDadosArredSefip Item(std::int64_t pis, int contrato, double norm, double dec = 0, double dif = 0) {
  TDadosArredSefip i;
  i.Pis = pis;
  i.CodigoEmpresa = 1;
  i.CodigoFuncContr = contrato;
  i.ValorFGTSNorm = norm;
  i.ValorFGTS13 = dec;
  i.DifArred = dif;
  return i;
}

auto Todos = [](const TDadosArredSefip&, int) { return true; };

TEST(SefipArred, TotaisIguaisNadaAjustado) {
  std::vector<TDadosArredSefip> itens = {Item(3, 1, 40), Item(1, 2, 40)};
  EXPECT_TRUE(PlanejarArredSefip({Grupo(80, 0)}, itens, Todos).empty());
}

TEST(SefipArred, TresCentavosAosTresPrimeirosPorPis) {
  std::vector<TDadosArredSefip> itens = {Item(50, 5, 20), Item(10, 1, 20), Item(40, 4, 20), Item(30, 3, 20),
                                         Item(20, 2, 20)};
  const auto plano = PlanejarArredSefip({Grupo(100, 3)}, itens, Todos);
  ASSERT_EQ(plano.size(), 3u);
  const std::vector<int> contratos = {1, 2, 3};
  for (std::size_t i = 0; i < plano.size(); ++i) {
    EXPECT_EQ(plano[i].Item.CodigoFuncContr, contratos[i]);
    EXPECT_EQ(plano[i].Tipo, 1);
    EXPECT_DOUBLE_EQ(plano[i].AjusteFGTS, 0.01);
  }
}

// A worker without FGTS, or whose event cannot be adjusted, takes no cent:
// the next workers get the whole difference.
TEST(SefipArred, SemFGTSOuSemEventoNaoConsomePasso) {
  std::vector<TDadosArredSefip> itens = {Item(10, 1, 0, 0), Item(20, 2, 30), Item(30, 3, 0, 30), Item(40, 4, 40)};
  auto semContrato2 = [](const TDadosArredSefip& i, int) { return i.CodigoFuncContr != 2; };
  const auto plano = PlanejarArredSefip({Grupo(100, 2)}, itens, semContrato2);
  ASSERT_EQ(plano.size(), 2u);
  EXPECT_EQ(plano[0].Item.CodigoFuncContr, 3);
  EXPECT_EQ(plano[0].Tipo, 2);
  EXPECT_EQ(plano[1].Item.CodigoFuncContr, 4);
  EXPECT_EQ(plano[1].Tipo, 1);
  double total = 0;
  for (const auto& a : plano) total += a.AjusteFGTS;
  EXPECT_NEAR(total, 0.02, 1e-9);
}

// A worker's own difference is applied with the step; one left out does not
// count its difference, so the others still reach the validated total.
TEST(SefipArred, DiferencaPropriaDoTrabalhador) {
  std::vector<TDadosArredSefip> itens = {Item(10, 1, 50, 0, 0.01), Item(20, 2, 0, 0, 0.01), Item(30, 3, 50)};
  TDadosPercBase g = Grupo(100, 2);
  g.DifArred = 0.02;
  const auto plano = PlanejarArredSefip({g}, itens, Todos);
  ASSERT_EQ(plano.size(), 2u);
  EXPECT_DOUBLE_EQ(plano[0].AjusteFGTS, 0.01);
  EXPECT_DOUBLE_EQ(plano[1].AjusteFGTS, 0.01);
}

}  // namespace

namespace {

TnFGTSTrabalhadorSefip Linha(int contrato, std::string pis, double base, double valor, double perc = 8) {
  TnFGTSTrabalhadorSefip t;
  t.Inscricao = std::move(pis);
  t.CodigoEmpresa = 1;
  t.CodigoFuncContr = contrato;
  t.BaseFGTSNorm = base;
  t.ValorFGTSNorm = valor;
  t.PercFGTS = perc;
  t.PercAdicFGTS = 0.5;
  return t;
}

TEST(SefipArred, RegistroPorTrabalhador) {
  std::vector<TDadosPercBase> grupos;
  std::vector<TDadosArredSefip> itens;
  const double compet = pl::EncodeDate(2024, 5, 1);
  // 1000.13 × 8% = 80.0104 -> 80.01 validated; payroll 80.00: one cent.
  EXPECT_TRUE(RegistrarArredSefip(Linha(7, "123.45678.90-1", 1000.13, 80.00), 3, compet, grupos, itens));
  // Payroll above the truncated value: no negative difference.
  EXPECT_TRUE(RegistrarArredSefip(Linha(8, "2", 100, 8.05), 3, compet, grupos, itens));
  // Another percentage opens another group; providers and rows without base are left out.
  EXPECT_TRUE(RegistrarArredSefip(Linha(9, "3", 100, 2, 2), 3, compet, grupos, itens));
  EXPECT_FALSE(RegistrarArredSefip(Linha(0, "4", 100, 8), 3, compet, grupos, itens));
  EXPECT_FALSE(RegistrarArredSefip(Linha(10, "5", 0.001, 0), 3, compet, grupos, itens));
  ASSERT_EQ(itens.size(), 3u);
  EXPECT_EQ(itens[0].Pis, 12345678901);
  EXPECT_NEAR(itens[0].DifArred, 0.01, 1e-9);
  EXPECT_EQ(itens[1].DifArred, 0);
  ASSERT_EQ(grupos.size(), 2u);
  EXPECT_NEAR(grupos[0].BaseNorm, 1100.13, 1e-9);
  EXPECT_NEAR(grupos[0].ValorNorm, 88.05, 1e-9);
  EXPECT_NEAR(grupos[0].DifArred, 0.01, 1e-9);
  EXPECT_EQ(grupos[0].PercAdic, 0);
  // Additional FGTS only for the small company sizes up to 12/2006.
  std::vector<TDadosPercBase> g2;
  std::vector<TDadosArredSefip> i2;
  RegistrarArredSefip(Linha(7, "1", 100, 8), 1, pl::EncodeDate(2006, 12, 1), g2, i2);
  RegistrarArredSefip(Linha(8, "2", 100, 8), 1, pl::EncodeDate(2007, 1, 1), g2, i2);
  ASSERT_EQ(g2.size(), 2u);
  EXPECT_DOUBLE_EQ(g2[0].PercTotal, 8.5);
  EXPECT_DOUBLE_EQ(g2[1].PercTotal, 8);
}

}  // namespace
