/*
 * Checks the percentages and additionals that the pack's step functions derive from union,
 * company, employee and termination rows. A test places one-row cursors in the scenario's
 * container, selects the event structure and calls a function, so the same data can give different
 * results as the structure changes. Cursors stay in place between assertions, and several tests
 * build on that by adding a source with higher precedence. The termination test also feeds base
 * totals through callbacks, and the last test covers the maternity leave predicates.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "wagecore/procedures/base/nmoxOProcedBasePackPassos.h"
#include "wagecore/procedures/base/nmoxOProcedBasePackPredicados.h"
#include "wagecore/tests/ProcedimentoTesteApoio.h"

namespace {

using namespace teste_procedimento;
using pl::EncodeDate;
using teste_container::Cursor;
using teste_container::D;
using teste_container::TColuna;

// One row of `n` float columns with the values given by position.
std::unique_ptr<pl::TnClientDataSet> Linha(int n, const std::map<int, pl::Variant>& valores,
                                           const std::map<int, pl::TFieldType>& tipos = {}) {
  // Positions missing from the map hold 0.0. Both n and the map keys matter, since the values are
  // written by index without a bounds check and a key must be below n.
  std::vector<TColuna> c;
  for (int i = 0; i < n; ++i) {
    auto t = tipos.find(i);
    c.push_back({"C" + std::to_string(i), t != tipos.end() ? t->second : pl::ftFloat});
  }
  std::vector<pl::Variant> l(n, pl::Variant(0.0));
  for (const auto& [i, v] : valores) l[i] = v;
  return Cursor(c, {l});
}

// The pack is used directly, without running the frame, so a test must set the structure itself
// before asking for a percentage.
class Percentuais : public ::testing::Test {
 protected:
  TmoxOProcedBasePack& p() { return s.pack(); }
  TCenario s{{{.Codigo = 100}}};
};

// Follows the cash-shortage allowance through three sources in rising order of precedence. Kind 2
// counts days, so 15 of 30 days gives 0.5, and PegaPercentual reports the same thing as 50.
TEST_F(Percentuais, QuebraCaixaPelaFonteEmVigor) {
  p().SetEstruturaEventoPack("05.17.11.05");
  // Union only: kind 2 with 15 days.
  s.c.curSindicato = Linha(96, {{26, 2}, {27, 15.0}, {63, 10.0}, {64, 90.0}});
  EXPECT_DOUBLE_EQ(pack_passos::PegaPercQuebraCaixa(p()), 0.5);
  EXPECT_EQ(p()._PegarTipoQuebraCaixa(), tnqcDia);
  EXPECT_DOUBLE_EQ(p()._PegarTetoMaximoQuebraCaixa(), 90);
  EXPECT_DOUBLE_EQ(pack_passos::PegaPercentual(p()), 50);
  // The company's row wins over the union.
  s.c.curQuebraCaixaEmpresa = Linha(7, {{3, 1}, {4, 5.0}, {5, 20.0}, {6, 70.0}});
  EXPECT_DOUBLE_EQ(pack_passos::PegaPercQuebraCaixa(p()), 0.2);
  EXPECT_DOUBLE_EQ(p()._PegarTetoMinimoQuebraCaixa(), 5);
  // The employee's exception wins over both.
  s.c.FcurFuncExcecaoQuebraCaixa = Linha(8, {{4, 3}, {5, 1.0}, {6, 40.0}, {7, 60.0}});
  EXPECT_EQ(p()._PegarTipoQuebraCaixa(), tnqcValor);
  EXPECT_DOUBLE_EQ(pack_passos::PegaPercQuebraCaixa(p()), 0);
  EXPECT_DOUBLE_EQ(p()._PegarTetoMaximoQuebraCaixa(), 60);
  EXPECT_DOUBLE_EQ(p()._PegarTetoMinimoQuebraCaixa(), 1);
}

// One day of the month is granted, 1 / 30 or about 0.0333, as long as the absence stays within the
// 30 minutes in C24.
TEST_F(Percentuais, AssiduidadeComTolerancia) {
  p().SetEstruturaEventoPack("05.19.11.03");
  s.c.curSindicato = Linha(96, {{23, 3}, {24, 30}, {25, 1.0}});
  EXPECT_DOUBLE_EQ(pack_passos::PegaPercAssiduidade(p()), 1.0 * 100 / 30 / 100);
  // Exactly at the tolerance it is still granted; one minute more loses it.
  s.c.FHorasFaltas = std::make_unique<TDadosSituacao>(tntsFaltas, 30, 0);
  EXPECT_DOUBLE_EQ(pack_passos::PegaPercAssiduidade(p()), 1.0 * 100 / 30 / 100);
  s.c.FHorasFaltas = std::make_unique<TDadosSituacao>(tntsFaltas, 31, 0);
  EXPECT_DOUBLE_EQ(pack_passos::PegaPercAssiduidade(p()), 0);
  // Without an additional for the employee the factor is a neutral 1, not 0, and the flag stays at
  // 0.
  EXPECT_DOUBLE_EQ(pack_passos::PegaPercAdicional(p()), 1);
  EXPECT_EQ(p().FTemPercentualAdd, 0);
}

// The structure decides which column of the employee's additional is read, and the date decides
// which row. With no termination, the 2023 row applies.
TEST_F(Percentuais, AdicionalDoFuncionarioPelaEstrutura) {
  s.c.FcurFuncionario = Linha(5, {{0, 1}, {1, 7}, {4, D(EncodeDate(2020, 1, 1))}}, {{4, pl::ftDate}});
  s.c.FcurFuncAdicional = Cursor({{"E"},
                                  {"F"},
                                  {"D", pl::ftDate},
                                  {"I", pl::ftFloat},
                                  {"P", pl::ftFloat},
                                  {"A"},
                                  {"N", pl::ftFloat},
                                  {"T", pl::ftFloat},
                                  {"S", pl::ftFloat}},
                                 {{1, 7, D(EncodeDate(2021, 1, 1)), 10.0, 30.0, 0, 0.0, 0.0, 0.0},
                                  {1, 7, D(EncodeDate(2023, 1, 1)), 20.0, 30.0, 0, 5.0, 0.0, 0.0}},
                                 "E;F;D");
  struct Caso {
    std::string Estrut;
    double Percentual;
  } casos[] = {{"05.17.11.01", 20}, {"05.20.11.02", 30}, {"05.18.11.07", 5},
               {"05.18.11.08", 0},  {"05.18.11.06", 0},  {"01.01.01.01", 0}};
  for (const auto& k : casos) {
    p().SetEstruturaEventoPack(k.Estrut);
    EXPECT_NEAR(pack_passos::PegaPercentual(p()), k.Percentual, 1e-9) << k.Estrut;
  }
  // A termination before the second row keeps the first.
  s.c.curRescisao = Linha(9, {{8, D(EncodeDate(2022, 6, 30))}}, {{8, pl::ftDate}});
  p().SetEstruturaEventoPack("05.17.11.01");
  EXPECT_NEAR(pack_passos::PegaPercentual(p()), 10, 1e-9);
}

// Goes through CalcularAPP with different kinds of base. The callbacks answer by base type, so the
// type that returns a nonzero total settles which path is followed.
TEST_F(Percentuais, AdicionalNaRescisao) {
  s.c.FCodigoTipoCalc = 60;
  s.c.curRescisao = Linha(37, {{35, std::string("1")}}, {{35, pl::ftString}, {36, pl::ftString}});
  s.c.FcurFuncAdicional = Cursor({{"E"},
                                  {"F"},
                                  {"D", pl::ftDate},
                                  {"I", pl::ftFloat},
                                  {"P", pl::ftFloat},
                                  {"A"},
                                  {"N", pl::ftFloat},
                                  {"T", pl::ftFloat},
                                  {"S", pl::ftFloat}},
                                 {{1, 7, D(EncodeDate(2021, 1, 1)), 40.0, 30.0, 0, 0.0, 0.0, 0.0}}, "E;F;D");
  // Only the structure's own additional of "05.18.11.01" from the twelfths.
  p().FDividir13 = 12;
  p().FPegarAvosCalculado = [] {
    TInformAvos a;
    a.Avos13APP = 3;
    return a;
  };
  p().FGetTotalTipoBase = [](int, int, TTipoBase t) { return t == tbAvos ? 1200.0 : 0.0; };
  p().SetEstruturaEventoPack("05.18.11.01");
  pack_passos::CalcularAPP(p(), 100);
  EXPECT_DOUBLE_EQ(p().FResultadoValor, 120);
  EXPECT_DOUBLE_EQ(p().FResultadoReferencia, 40);
  EXPECT_EQ(p().FTpVlrBase, pl::tnMCTpValor);  // a base of twelfths, not of hours
  // "05.19" needs its flag in the termination.
  p().SetResultadoValorPack(0);
  p().SetEstruturaEventoPack("05.19.11.02");
  p().FGetTotalTipoBase = [](int, int, TTipoBase t) { return t == tbValores ? 1000.0 : 0.0; };
  pack_passos::CalcularAPP(p(), 100);
  EXPECT_DOUBLE_EQ(p().FResultadoValor, 0);
  p().SetEstruturaEventoPack("05.17.11.02");
  pack_passos::CalcularAPP(p(), 100);
  // Here the percentage is the 30 of column P rather than the 40 of column I: 1000 * 30 % = 300.
  EXPECT_DOUBLE_EQ(p().FResultadoValor, 300);
  EXPECT_EQ(p().FTpVlrBase, pl::tnMCTpValor);
  // No value bases: the reference totals are the base, in hours (600
  // minutes at 20.00 an hour, 40 %).
  p().SetEstruturaEventoPack("05.17.11.01");
  p().FGetTotalTipoBase = [](int, int, TTipoBase t) {
    return t == tbReferencias ? 600.0 : t == tbValoresHora ? 20.0 : 0.0;
  };
  pack_passos::CalcularAPP(p(), 100);
  EXPECT_DOUBLE_EQ(p().FResultadoBase, 600);
  EXPECT_DOUBLE_EQ(p().FResultadoValor, 80);
  EXPECT_EQ(p().FTpVlrBase, pl::tnMCTpHora);
  // Outside a termination nothing is calculated.
  p().SetResultadoValorPack(0);
  s.c.FCodigoTipoCalc = 1;
  pack_passos::CalcularAPP(p(), 100);
  EXPECT_DOUBLE_EQ(p().FResultadoValor, 0);
}

// A leave counts when it touches the competence month, here March 2024: one starting on the 20th
// does, one that ended in January does not.
TEST_F(Percentuais, LicencaMaternidadeNaCompetencia) {
  // C2 is the start, C8 the end and C18 the reason code. The end is a Variant so that a null can
  // stand for a leave without an end date.
  auto afast = [](pl::TDateTime ini, pl::Variant fim) {
    std::vector<pl::Variant> l(25, pl::Variant(0));
    l[0] = 1;
    l[1] = 7;
    l[2] = D(ini);
    l[8] = fim;
    l[18] = 14;
    return l;
  };
  std::vector<TColuna> c;
  for (int i = 0; i < 25; ++i)
    c.push_back({"C" + std::to_string(i), i == 2 || i == 8 || i == 10 ? pl::ftDate : pl::ftInteger});
  s.c.FCompet = EncodeDate(2024, 3, 1);
  s.c.FcurAfastamento = Cursor(c, {afast(EncodeDate(2024, 3, 20), D(EncodeDate(2024, 7, 17)))});
  EXPECT_TRUE(p()._EstaEmAfastamentoLicMat());
  EXPECT_DOUBLE_EQ(p()._PegarDataInicioLicMat(), EncodeDate(2024, 3, 20));
  s.c.FcurAfastamento = Cursor(c, {afast(EncodeDate(2023, 9, 1), D(EncodeDate(2024, 1, 5)))});
  EXPECT_FALSE(p()._EstaEmAfastamentoLicMat());
  // Without end date the leave is still running.
  s.c.FcurAfastamento = Cursor(c, {afast(EncodeDate(2024, 2, 1), pl::Variant())});
  EXPECT_TRUE(p()._EstaEmAfastamentoLicMat());
  // The open leave is still loaded, but its reason is 14, so asking for reason 6 finds nothing.
  EXPECT_FALSE(pack_predicados::EstaEmAfastamento(s.c, 6));
}

}  // namespace
