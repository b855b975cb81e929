/*
 * Checks three steps that work on calculated events: splitting an event among its parts, closing
 * the FGTS of a termination at the contract rate, and adding up net pay by payment date. Each test
 * fills the calculation's container by hand with records and cursors, calls one method of the
 * calculation and reads the result back from the container or from the calculation itself.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"
#include "wagecore/tests/ContainerTesteApoio.h"

namespace {

using teste_container::Cursor;
using teste_container::D;

class RateioCalculoTest : public ::testing::Test {
 protected:
  // Declared before the reference below: members are initialized in declaration order, and c is
  // bound to the container that calc owns.
  TmoxOCalculo calc;
  TCalculoContainer& c = calc.Container();
};

TEST_F(RateioCalculoTest, AUltimaParteFechaOValorDoEvento) {
  struct Caso {
    const char* nome;
    int proced;
    double valor, base;
    // Fractions of 1, one per part; the parts' expected values stand in the same order.
    std::vector<double> percentuais;
    std::vector<double> valores, bases;  // bases checked only for FGTS
  };
  // Each part but the last is cut to the cent and the last takes what remains: 100 in thirds gives
  // 33.33, 33.33 and 100 - 66.66 = 33.34. One cent at 60% is 0.006, which gives 0, so the last
  // part gets the whole cent. The base is rounded instead: half of 1000.01 is 500.005, giving
  // 500.01 and then 500.
  const Caso casos[] = {
      {"terços", 1, 100, 0, {1.0 / 3, 1.0 / 3, 1.0 / 3}, {33.33, 33.33, 33.34}, {}},
      {"FGTS meio a meio", 82, 80, 1000, {0.5, 0.5}, {40, 40}, {500, 500}},
      {"FGTS de base ímpar", 82, 80.01, 1000.01, {0.5, 0.5}, {40, 40.01}, {500.01, 500}},
      {"um centavo em 60/40", 1, 0.01, 0, {0.6, 0.4}, {0, 0.01}, {}},
  };
  for (const auto& caso : casos) {
    // The container outlives the loop's turn, so parts left from the previous case would be split
    // again.
    c.FRateioCalculado.clear();
    c.FRateioBase.clear();
    for (std::size_t i = 0; i < caso.percentuais.size(); ++i) {
      const double centro = double(i + 1);
      // The calculated part and its percentage are separate records carrying the same event and
      // centre codes; the value is left for the split to fill in.
      c.FRateioCalculado.push_back(std::make_unique<TDadosRateio>(100, centro, 0, 0));
      auto base = std::make_unique<TDadosRateioBase>(100, centro, 0, 0);
      base->Percentual = caso.percentuais[i];
      c.FRateioBase.push_back(std::move(base));
    }
    // A part of the next event is left alone.
    c.FRateioCalculado.push_back(std::make_unique<TDadosRateio>(101, 1, 0, 0));
    // A marker that must survive: the part closing the event is the last one of event 100, not the
    // last of the list.
    c.FRateioCalculado.back()->Valor = 7;
    TDadosEvento v(100);
    v.CodigoProced = caso.proced;
    v.Valor = caso.valor;
    v.Base = caso.base;
    calc.RatearAntesGravar(v);
    double soma = 0;
    for (std::size_t i = 0; i < caso.valores.size(); ++i) {
      EXPECT_NEAR(c.FRateioCalculado[i]->Valor, caso.valores[i], 1e-9) << caso.nome << " parte " << i;
      soma += c.FRateioCalculado[i]->Valor;
      if (!caso.bases.empty()) { EXPECT_NEAR(c.FRateioCalculado[i]->Base, caso.bases[i], 1e-9) << caso.nome; }
    }
    EXPECT_NEAR(soma, caso.valor, 1e-9) << caso.nome;
    EXPECT_DOUBLE_EQ(c.FRateioCalculado.back()->Valor, 7) << caso.nome;
  }
}

// With no parts in the list the split creates none and leaves the event's value as it was.
TEST_F(RateioCalculoTest, EventoSemPartesNaoMudaNada) {
  TDadosEvento v(100);
  v.Valor = 50;
  calc.RatearAntesGravar(v);
  EXPECT_TRUE(c.FRateioCalculado.empty());
  EXPECT_DOUBLE_EQ(v.Valor, 50);
}

TEST_F(RateioCalculoTest, FGTSDaRescisaoFechadoNaAliquotaDoTipoDeContrato) {
  c.FcurFuncionario = Cursor({{"CodigoEmpresa"}, {"CodigoFuncContr"}, {"CategeSocial"}}, {{1, 10, 101}});
  c.FcurTipoContrato = Cursor({{"CodigoTipoContr"}, {"PercFGTS", pl::ftFloat}}, {{1, 8.0}});
  struct Ev {
    int codigo;
    const char* estrut;
    double valor, base;
  };
  struct Caso {
    const char* nome;
    std::vector<Ev> eventos;
    std::vector<double> esperados;
  };
  // The value missing to reach 8% of the group's summed bases goes to a single event. In the first
  // case the bases give 2000 * 8% = 160 and the values 150, so 98.01.10 rises from 100 to 110. In
  // the third, 98.01.14 and 98.01.02 form their own group: 1000 * 8% = 80 against 30 puts 50 on
  // 98.01.02, while 98.01.10 already matches its own base. In the last, the zero event's base of
  // 750 is not counted, so 1250 * 8% = 100 needs no adjustment.
  const Caso casos[] = {
      {"98.01.10 preferido embora segundo",
       {{601, "98.01.11", 50, 750}, {602, "98.01.10", 100, 1250}},
       {50, 110}},
      {"sem 98.01.10 o primeiro",
       {{601, "98.01.11", 50, 750}, {602, "98.01.12", 100, 1250}},
       {60, 100}},
      {"grupo B prefere 98.01.02",
       {{603, "98.01.14", 10, 500}, {604, "98.01.02", 20, 500}, {605, "98.01.10", 80, 1000}},
       {10, 70, 80}},
      {"valor zero fica de fora",
       {{601, "98.01.11", 0, 750}, {602, "98.01.10", 100, 1250}},
       {0, 100}},
  };
  for (const auto& caso : casos) {
    c.FEventoCalculado.clear();
    for (const auto& e : caso.eventos) {
      auto ev = std::make_unique<TDadosEvento>(e.codigo);
      ev->CodigoProced = 82;
      ev->CodigoEstrut = e.estrut;
      ev->Valor = e.valor;
      ev->Base = e.base;
      c.FEventoCalculado.push_back(std::move(ev));
    }
    calc.AjustarEventosGRRF();
    for (std::size_t i = 0; i < caso.esperados.size(); ++i)
      EXPECT_NEAR(c.FEventoCalculado[i]->Valor, caso.esperados[i], 1e-9) << caso.nome << " evento " << i;
  }
  // Category 108 is left as calculated.
  c.FcurFuncionario = Cursor({{"CodigoEmpresa"}, {"CodigoFuncContr"}, {"CategeSocial"}}, {{1, 10, 108}});
  c.FEventoCalculado.front()->Valor = 50;
  calc.AjustarEventosGRRF();
  EXPECT_DOUBLE_EQ(c.FEventoCalculado.front()->Valor, 50);
}

TEST_F(RateioCalculoTest, ValorLiquidoPorDataDoParcelamento) {
  c.FCodigoEmpresa = 1;
  c.FCodigoFuncContr = 10;
  c.FCodigoPerCalc = 5;
  const pl::TDateTime dia10 = pl::EncodeDate(2024, 3, 10);
  const pl::TDateTime dia20 = pl::EncodeDate(2024, 3, 20);
  const pl::TDateTime saldo = pl::EncodeDate(2024, 3, 31);
  // Event 30 has day 20 here for contract 10 and day 10 in the period's table below, so the two
  // sources disagree on purpose.
  c.FcurPeriodoCalculoParcFuncEvento =
      Cursor({{"CodigoEmpresa"}, {"CodigoPerCalculo"}, {"DataPgto", pl::ftDate}, {"CodigoFuncContr"}, {"CodigoEvento"}},
             {{1, 5, D(dia20), 10, 30}});
  c.FcurPeriodoCalculoParcEvento =
      Cursor({{"CodigoEmpresa"}, {"CodigoPerCalculo"}, {"DataPgto", pl::ftDate}, {"CodigoEvento"}},
             {{1, 5, D(dia10), 10}, {1, 5, D(dia10), 30}, {1, 5, D(dia20), 20}});
  // The row with GerarSaldo 1 supplies the balance date, the 31st.
  c.FcurPeriodoCalculoParc = Cursor({{"CodigoEmpresa"}, {"CodigoPerCalculo"}, {"DataPgto", pl::ftDate}, {"GerarSaldo"}},
                                    {{1, 5, D(dia10), 0}, {1, 5, D(saldo), 1}});
  auto ev = [](int codigo, const char* estrut) {
    TDadosEvento e(codigo);
    e.CodigoEstrut = estrut;
    return e;
  };
  // Day 10 gathers 100 + 100 - 30 + 0 + 0 = 170; the totals are kept under the whole-day number of
  // the date.
  calc.AtualizarValorParcela(ev(10, "01.01.01.01"), 100, teProvento);
  calc.AtualizarValorParcela(ev(10, "01.01.01.01"), 100, teVantagem);
  calc.AtualizarValorParcela(ev(10, "01.01.01.01"), 30, teDesconto);
  calc.AtualizarValorParcela(ev(10, "01.01.01.01"), -50, teProvento);  // a negative value counts 0
  calc.AtualizarValorParcela(ev(10, "01.01.01.01"), 40, teOutros);     // neither earning nor discount
  EXPECT_DOUBLE_EQ(calc.FDicValorParcelamento[int(dia10)], 170);
  // The employee's own date comes before the period's event date.
  calc.AtualizarValorParcela(ev(30, "01.01.01.01"), 25, teProvento);
  EXPECT_DOUBLE_EQ(calc.FDicValorParcelamento[int(dia20)], 25);
  // An unconfigured discount of 97.02.01 takes the first date of the period;
  // any other unconfigured event the balance date.
  calc.AtualizarValorParcela(ev(40, "97.02.01.03"), 20, teDesconto);
  // The same running total goes on: 170 - 20 = 150.
  EXPECT_DOUBLE_EQ(calc.FDicValorParcelamento[int(dia10)], 150);
  calc.AtualizarValorParcela(ev(41, "01.02.01.01"), 12.345, teProvento);
  // Added amounts are rounded to the cent, 12.345 becoming 12.35.
  EXPECT_DOUBLE_EQ(calc.FDicValorParcelamento[int(saldo)], 12.35);
  // Totals and bases are not partial-payment amounts.
  calc.AtualizarValorParcela(ev(5021, "99"), 1000, teProvento);
  EXPECT_EQ(calc.FDicValorParcelamento.size(), 3u);
}

}  // namespace
