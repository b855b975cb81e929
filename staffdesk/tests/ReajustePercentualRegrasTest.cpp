// The band rules of a percentage salary adjustment, without a database.
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "platform/core/DateUtils.h"
#include "staffdesk/salaryadjust/ReajustePercentualRegras.h"
#include "staffdesk/salaryadjust/ReajusteSalarioRegras.h"

namespace {

using namespace staffdesk;

TEST(ReajustePercentualRegras, BandOfASalary) {
  const std::vector<TnFaixaSalarial> faixas = {{0, 1000, 10}, {1000.01, 2000, 5}};
  const struct {
    double salario;
    int faixa;  // -1: skipped
  } casos[] = {{0, 0}, {1000, 0}, {1000.005, -1}, {1000.01, 1}, {2000, 1}, {2000.01, -1}};
  for (const auto& c : casos) {
    const TnFaixaSalarial* f = ProcurarFaixa(faixas, c.salario);
    EXPECT_EQ(f ? static_cast<int>(f - faixas.data()) : -1, c.faixa) << c.salario;
  }
  EXPECT_EQ(ProcurarFaixa({}, 10), nullptr);
}

TEST(ReajustePercentualRegras, IncreasesGoWhereTheIntegrationSays) {
  const TnFaixaSalarial f{0, 5000, 10, 5, 10, 1, 20, 2};
  const TnValoresSalario atual{1000, 40, 100, 50};
  const struct {
    int ondeAtu;  // panel value
    bool reajusta;
    TnValoresSalario esperado;
  } casos[] = {
      {1, true, {1105, 145, 111, 62}},      // Todos: 105, 11 and 12 each to its own
      {2, true, {1278, 318, 0, 0}},        // Integrar Salário: all into the salary
      {3, true, {1128, 168, 100, 50}},     // Salário: the sum into salary and class value
      {4, true, {1000, 40, 228, 50}},      // Complemento
      {5, true, {1000, 40, 100, 178}},     // Antecipado
      {1, false, {1000, 40, 111, 62}},     // a class type not selected: no salary increase
  };
  for (const auto& c : casos) {
    double aumento = -1;
    const TnValoresSalario r =
        ReajustarPorFaixa(f, atual, c.reajusta, tsMensal, TipoIntegracaoDoValor(c.ondeAtu), &aumento);
    EXPECT_NEAR(r.ValorSal, c.esperado.ValorSal, 1e-9) << c.ondeAtu;
    EXPECT_NEAR(r.ValorAula, c.esperado.ValorAula, 1e-9) << c.ondeAtu;
    EXPECT_NEAR(r.ComplSal, c.esperado.ComplSal, 1e-9) << c.ondeAtu;
    EXPECT_NEAR(r.AntecSal, c.esperado.AntecSal, 1e-9) << c.ondeAtu;
    EXPECT_NEAR(aumento, c.reajusta ? 105 : 0, 1e-9);
  }
  // Hourly: complement and advance increases kept unrounded.
  const TnFaixaSalarial g{0, 100, 0, 0, 3.333, 0, 0, 0};
  EXPECT_NEAR(ReajustarPorFaixa(g, {10, 0, 1, 0}, true, tsHora, tintTodos).ComplSal, 1.03333, 1e-9);
  EXPECT_NEAR(ReajustarPorFaixa(g, {10, 0, 1, 0}, true, tsMensal, tintTodos).ComplSal, 1.03, 1e-9);
}

TEST(ReajustePercentualRegras, RoundingToTheStep) {
  EXPECT_DOUBLE_EQ(ArredondarReajuste(1105, 10), 1110);     // off the step: the next multiple
  EXPECT_DOUBLE_EQ(ArredondarReajuste(1100, 10), 1100);     // on it: unchanged
  EXPECT_DOUBLE_EQ(ArredondarReajuste(1100.2, 10), 1110);
  EXPECT_DOUBLE_EQ(ArredondarReajuste(1105.37, 0), 1105.37);  // 0: nothing rounded
}

TEST(ReajustePercentualRegras, ReplacementByBandsAndItsPercentage) {
  const TnFaixaSalarial f{0, 5000, 0, 1500, 0, 200, 0, 100};
  const TnValoresSalario atual{1000, 0, 80, 40};
  const TnValoresSalario complemento = SubstituirPorFaixa(f, atual, 1500, TipoIntegracaoDoValor(4));
  EXPECT_EQ(complemento.ValorSal, 1000);   // salary and advance unchanged
  EXPECT_EQ(complemento.AntecSal, 40);
  EXPECT_EQ(complemento.ComplSal, 1800);   // the complement replaced by the sum
  const TnValoresSalario todos = SubstituirPorFaixa(f, atual, 1500, tintTodos);
  EXPECT_EQ(todos.ValorSal, 1500);
  EXPECT_EQ(todos.ComplSal, 200);
  EXPECT_EQ(todos.AntecSal, 100);
  EXPECT_DOUBLE_EQ(PercentualSubstituicao(1500, 1000), 50);
  EXPECT_DOUBLE_EQ(PercentualSubstituicao(1000, 3000), -66.6667);
  EXPECT_DOUBLE_EQ(PercentualSubstituicao(1500, 0), 0);
}

TEST(ReajustePercentualRegras, NormativeFloorOfAContract) {
  TnContratoNormativo c;
  c.MesesServico = 30;
  c.CodigoCargo = 7;
  TnLinhaNormativo basico;
  basico.NormatBasico = 2200;
  // An hourly contract, no matching row, the last row without Escala: 2200 / 220.
  TnLinhaNormativo antigos;
  antigos.TempoServico = true;
  antigos.SinalMeses = 2;
  antigos.Meses = 36;
  antigos.SalarioNormat = 2500;
  antigos.NormatBasico = 2200;
  EXPECT_DOUBLE_EQ(PisoNormativo({antigos}, c, tsHora, 13200), 10);
  // Two matching rows: the later one.
  TnLinhaNormativo cargo;
  cargo.CargoFuncao = true;
  cargo.CodigoCargo = 7;
  cargo.SalarioNormat = 2400;
  TnLinhaNormativo qualquer;
  qualquer.SalarioNormat = 2300;
  EXPECT_DOUBLE_EQ(PisoNormativo({cargo, qualquer}, c, tsMensal, 0), 2300);
  EXPECT_DOUBLE_EQ(PisoNormativo({qualquer, cargo}, c, tsMensal, 0), 2400);
  // Escala on the last row: the schedule's hours.
  TnLinhaNormativo escala = qualquer;
  escala.Escala = true;
  EXPECT_DOUBLE_EQ(PisoNormativo({escala}, c, tsHora, 10560), 2300.0 / 176);
  // No normative row: no floor.
  EXPECT_EQ(PisoNormativo({}, c, tsMensal, 0), 0);
  // Signs: below, above, equal, unknown.
  for (auto [sinal, meses, casa] : {std::tuple{1, 31, true}, {1, 30, false}, {2, 29, true}, {3, 30, true}, {4, 30, false}}) {
    TnLinhaNormativo l;
    l.TempoServico = true;
    l.SinalMeses = sinal;
    l.Meses = meses;
    l.SalarioNormat = 1;
    l.NormatBasico = 9;
    EXPECT_EQ(PisoNormativo({l}, c, tsMensal, 0), casa ? 1 : 9) << sinal << " " << meses;
  }
}

TEST(ReajustePercentualRegras, MonthsOfService) {
  const pl::TDateTime adm = pl::EncodeDate(2025, 1, 1);
  EXPECT_EQ(MesesServico(adm, adm + 44, 0), 1);
  EXPECT_EQ(MesesServico(adm, adm + 45, 0), 2);
  EXPECT_EQ(MesesServico(adm, adm + 45, 10), 1);
}

}  // namespace
