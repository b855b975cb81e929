// Procedure 026: value averages over the months in which the base event has
// a value.
#include <gtest/gtest.h>

#include "platform/core/DateUtils.h"
#include "wagecore/tests/MediasValorApoio.h"

using namespace teste_medias_valor;

namespace {

// One row of the table. Fields left out keep a normal calculation of March 2024 with the twelve
// greatest months over a divisor of twelve, so each case names just what it changes.
struct TCaso026 {
  const char* Nome;
  std::vector<double> Valores;  // one row a month from the first month of the window
  int Maior = 12, Divisor = 12;
  int TipoCalc = tncfNormal;
  // March keeps the current month out of the average; the December cases override it to let Atual
  // in.
  pl::TDateTime Compet = M(2024, 3);
  double Atual = 0;  // the base event's value in this calculation
  // The divisor expected from procedure 026: the months that entered the average, not the
  // configured 12. Four months totalling 1000 give 250, and a fifth month of value 0 leaves the
  // divisor at 4.
  int Divisor026 = 0;
  double Media = 0;
};

using Medias026 = teste::TesteProcedimentosCasos<TCaso026>;

TEST_P(Medias026, MesesComValor) {
  const TCaso026& k = GetParam();
  TCenarioValor s(26, "04.02.07.01", k.TipoCalc, k.Compet, {{15, 12}, {16, k.Maior}, {17, k.Divisor}});
  s.ComBase();
  std::vector<TLinhaCalc> l;
  const bool dezembro = pl::MonthOf(k.Compet) == 12;
  // The window holds twelve months. A normal December calculation counts the current month, so it
  // starts eleven months back: 12/2024 gives 01/2024. Otherwise it starts twelve back: 03/2024
  // gives 03/2023.
  const pl::TDateTime primeiro = pl::IncMonth(k.Compet, dezembro && k.TipoCalc == tncfNormal ? -11 : -12);
  // Values lie two months apart, so the fifth falls eight months after the first and the months
  // between have no row of the base event. Those gaps must not count in the divisor.
  for (std::size_t i = 0; i < k.Valores.size(); ++i)
    l.push_back({pl::IncMonth(primeiro, int(2 * i)), k.Valores[i]});
  // Another event in every month gives procedure 026 no month.
  for (int i = 0; i < 12; ++i) l.push_back({.Compet = pl::IncMonth(primeiro, i), .Valor = 5, .Evento = 300});
  s.Linhas(l);
  if (k.Atual > 0) s.h.Calculado(200, k.Atual);
  s.Rodar();
  // Media() is null when no average was closed; the assertion stops the case before the pointer is
  // read.
  ASSERT_NE(s.Media(), nullptr) << k.Nome;
  EXPECT_EQ(s.Media()->Divisor, k.Divisor026) << k.Nome;
  // With three greatest of 100 to 600 the total is (400 + 500 + 600) / 3 = 500. In December the
  // current 500 joins the 1000 of the earlier months: 1500 / 5 = 300.
  EXPECT_NEAR(s.h.TotalTipo(100, 71), k.Media, 1e-9) << k.Nome;
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, Medias026,
    ::testing::Values(
        TCaso026{.Nome = "quatro meses com valor", .Valores = {100, 200, 300, 400}, .Divisor026 = 4, .Media = 250},
        TCaso026{.Nome = "mês de valor zero sai", .Valores = {100, 0, 300, 400, 200}, .Divisor026 = 4,
                 .Media = 250},
        TCaso026{.Nome = "três maiores de seis meses",
                 .Valores = {100, 200, 300, 400, 500, 600},
                 .Maior = 3,
                 .Divisor = 3,
                 .Divisor026 = 3,
                 .Media = 500},
        TCaso026{.Nome = "dezembro soma o mês atual", .Valores = {100, 200, 300, 400}, .Compet = M(2024, 12),
                 .Atual = 500, .Divisor026 = 5, .Media = 300},
        TCaso026{.Nome = "cálculo do 13º não soma o mês atual", .Valores = {100, 200, 300, 400},
                 .TipoCalc = tncfDecTerSal, .Compet = M(2024, 12), .Atual = 500, .Divisor026 = 4, .Media = 250}));

}  // namespace

using Medias026Rescisao = teste::TesteProcedimentos;

TEST_F(Medias026Rescisao, UltimoMesComMenosMesesQueOConfiguradoGuardaOPrimeiro) {
  struct Caso {
    const char* nome;
    int meses;
    int divisor;
    double media;
  };
  const Caso casos[] = {
      // 04/2023-02/2024 with four months of value and the termination month
      {"menos meses que o configurado", 12, 5, (100.0 + 200 + 300 + 400 + 500) / 5},
      // five months: the window's first month leaves for the current one
      {"meses completos", 5, 4, (200.0 + 300 + 400 + 500) / 4},
  };
  for (const auto& k : casos) {
    TCenarioValor s(26, "05.02.07.01", tncfRescisao, M(2024, 3),
                    {{15, k.meses}, {16, k.meses}, {17, k.meses}, {91, 1}});
    s.ComBase();
    s.h.Situacao(83, 6600);
    // Counts the current month as the last of the window: 12 months start at 04/2023, 5 months at
    // 11/2023. The four rows below therefore fill the whole earlier part of the window just in the
    // second case.
    const pl::TDateTime primeiro = pl::IncMonth(M(2024, 3), 1 - k.meses);
    s.Linhas({{primeiro, 100}, {pl::IncMonth(primeiro, 1), 200}, {pl::IncMonth(primeiro, 2), 300},
              {pl::IncMonth(primeiro, 3), 400}});
    // The termination month's 500 always enters. With 12 configured months there is room for it
    // beside the four rows, 1500 / 5 = 300; with 5 the first 100 gives way, 1400 / 4 = 350.
    s.h.Calculado(200, 500);
    s.Rodar();
    ASSERT_NE(s.Media(), nullptr) << k.nome;
    EXPECT_EQ(s.Media()->Divisor, k.divisor) << k.nome;
    EXPECT_NEAR(s.h.TotalTipo(100, 71), k.media, 1e-9) << k.nome;
  }
}
