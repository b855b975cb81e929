// Spread of an intermittent receipt's hours over the worked days.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/Rounding.h"
#include "wagecore/precalculation/nmoxOIntermitenteHorasDiarias.h"

namespace {

using Dia = TDataHoraTrabalhadaIntermitente;

pl::TDateTime Junho(int d) { return pl::EncodeDate(2024, 6, d); }

// Runs one calculator over dias and returns the final minutes of each day. The calculation sorts
// the list in place, so the caller's vector comes back reordered. When soma is given, it receives
// the calculator's own total, which the tests compare with the sum of the days.
std::vector<std::int64_t> Calcular(std::vector<Dia>& dias, double total, bool manual,
                                   std::int64_t* soma = nullptr) {
  TnmoxOIntermitenteHorasDiarias calc;
  // The setters return the calculator, so they chain; they must come before
  // CalcularHorasProporcionais, which works on what they stored.
  calc.ListaDiasTrabalhadosIntermitente(dias).TotalHorasEventoCalculado(total)
      .CalcularProporcaoAPartirDoLancamentoManual(manual).CalcularHorasProporcionais();
  std::vector<std::int64_t> r;
  // This loop runs after the sort, so r follows descending minutes: the input 480, 240, 480 is
  // read back as the two days of 480, then the day of 240.
  for (const Dia& d : dias) r.push_back(calc.HoraMinutoFinal(d));
  if (soma) *soma = calc.HoraMinutoFinalCalculado();
  return r;
}

TEST(IntermitenteHorasDiarias, DistribuicaoPorDia) {
  struct TCaso {
    const char* nome;
    std::vector<int> minutos;  // days 3, 4, 5, ... in this order
    double total;
    bool manual;
    std::vector<std::int64_t> esperado;  // in the sorted order of the list
  };
  const TCaso casos[] = {
      {"um dia manual", {437}, 437, true, {437}},
      {"sem lancamento manual cada dia fica com o seu", {480, 240}, 900, false, {480, 240}},
      // weights 1, 1, 0.5; the leftover minute goes to the first day listed
      {"manual pelos pesos", {480, 240, 480}, 1000, true, {401, 400, 199}},
      // a fraction of a minute no longer gives every day an extra minute
      {"manual com fracao de minuto", {480, 240, 480}, 1000.4, true, {401, 400, 199}},
      {"manual com meio minuto", {300, 300}, 600.5, true, {300, 300}},
      // days without scheduled minutes share equally
      {"manual com dias sem minutos", {0, 0, 0}, 10, true, {4, 3, 3}},
  };
  for (const TCaso& caso : casos) {
    std::vector<Dia> dias;
    for (std::size_t i = 0; i < caso.minutos.size(); ++i)
      dias.push_back({Junho(3 + static_cast<int>(i)), caso.minutos[i]});
    std::int64_t soma = 0;
    EXPECT_EQ(Calcular(dias, caso.total, caso.manual, &soma), caso.esperado) << caso.nome;
    std::int64_t esperadoSoma = 0;
    for (auto v : caso.esperado) esperadoSoma += v;
    EXPECT_EQ(soma, esperadoSoma) << caso.nome;
    // Only the manual mode ties the sum to the total: without it, the second case gives 480 + 240
    // = 720 for a total of 900. The total 600.5 has to round to 600, because 300 + 300 is
    // expected; rounding halves up would give 601.
    if (caso.manual) {
      EXPECT_EQ(soma, static_cast<std::int64_t>(pl::Round(caso.total))) << caso.nome;
    }
  }
}

TEST(IntermitenteHorasDiarias, ListaOrdenadaPelosMinutosMaioresPrimeiro) {
  std::vector<Dia> dias{{Junho(3), 240}, {Junho(4), 480}, {Junho(5), 300}};
  // The order is the same without the manual mode: 240, 480, 300 becomes 480, 300, 240, that is,
  // days 4, 5, 3.
  Calcular(dias, 100, false);
  EXPECT_EQ(dias[0].DiaTrabalhado, Junho(4));
  EXPECT_EQ(dias[1].DiaTrabalhado, Junho(5));
  EXPECT_EQ(dias[2].DiaTrabalhado, Junho(3));
}

TEST(IntermitenteHorasDiarias, PassosEValoresIntermediarios) {
  std::vector<Dia> dias{{Junho(3), 480}, {Junho(4), 240}, {Junho(5), 480}};
  TnmoxOIntermitenteHorasDiarias calc;
  EXPECT_EQ(calc.CalcularProporcaoAPartirDoLancamentoManual(false).QuantidadeDeCalculosParaExecutar(), 1);
  calc.ListaDiasTrabalhadosIntermitente(dias).TotalHorasEventoCalculado(1000)
      .CalcularProporcaoAPartirDoLancamentoManual(true);
  EXPECT_EQ(calc.QuantidadeDeCalculosParaExecutar(), 5);
  calc.CalcularHorasProporcionais();
  EXPECT_NEAR(calc.HorasProporcionaisDiariasSemCalculo(), 1000.0 / 3, 1e-9);
  const auto& meio = calc.ListaValoresCalculados().at(Dia{Junho(4), 240});
  EXPECT_DOUBLE_EQ(meio.PesoProporcao, 0.5);
  // The successive calculations end at 199 1/3 for this half-weight day, not at 1000 x 0.5 / 2.5 =
  // 200, so a direct proportion cannot replace them.
  EXPECT_NEAR(meio.HoraFinalSemRateio, 199 + 1.0 / 3, 1e-9);
  EXPECT_EQ(meio.TotaisCalculadosProporcionais.size(), 5u);
}

TEST(IntermitenteHorasDiarias, Erros) {
  struct TCaso {
    std::vector<Dia> dias;
    double total;
    std::string mensagem;
  };
  const std::string semDados = "É necessário informar as horas totais e a lista de dias trabalhados!";
  const TCaso casos[] = {
      {{}, 100, semDados},
      {{{Junho(3), 480}}, 0, semDados},
      {{{Junho(3), 480}, {Junho(3), 480}}, 100,
       "Dia trabalhado repetido na lista de dias do intermitente: " + pl::DateToStr(Junho(3))},
  };
  for (const TCaso& caso : casos) {
    // A copy is needed because the table is const and Calcular takes a list it can reorder.
    std::vector<Dia> dias = caso.dias;
    // Stays empty if nothing is thrown, so a missing error fails the comparison below.
    std::string mensagem;
    try {
      Calcular(dias, caso.total, true);
    } catch (const std::exception& e) {
      mensagem = e.what();
    }
    EXPECT_EQ(mensagem, caso.mensagem);
  }
}

}  // namespace
