#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "wagecore/precalculation/nmoxOPreCalculo.h"
#include "wagecore/tests/ProcedimentoTesteApoio.h"

namespace {

using namespace teste_procedimento;
using pl::EncodeDate;
using teste_container::Cursor;
using teste_container::D;

// Event 100 is calculated from base event 10; 11 is an hour event.
class ValorTipo : public ::testing::Test {
 protected:
  void SetUp() override { s.c.FcurEvento->FindKey({pl::Variant(100)}); }
  double Valor(int base, int tipo) { return s.pack()._CalcularValorTipo(100, base, tipo); }

  TCenario s{
      {{.Codigo = 100}, {.Codigo = 10}, {.Codigo = 11, .Refer = 1}, {.Codigo = 5002}, {.Codigo = 14006}}};
};

TEST_F(ValorTipo, CasosPorCodigo) {
  s.Calculado(10, 1320, 10, 12.5);
  s.Calculado(11, 350, 0, 600);  // 600 minutes: hour value 35
  s.c.FHorasUteis->SetHorasDiurnas(6000);
  s.c.FDSRNormal->SetHorasDiurnas(600);
  s.c.FPreCalculo->FCargaHoraMensal = 13200;
  struct TCaso {
    int base, tipo;
    double esperado;
  };
  const TCaso casos[] = {
      {10, 1, 1320},  {10, 4, 660},                                 // 1320 / 13200 * (6000 + 600)
      {10, 2, 660},                                                 // by the workload, equal here
      {10, 5, 600},   {10, 17, 6},                                  // 1320 / 220 hours of workload
      {10, 18, 6},    {10, 20, 13.2},                               // 1320 / 100 useful hours
      {10, 31, 10},   {10, 33, 1},                                  // nearest(10 / 7)
      {10, 37, 2},                                                  // nearest(12.5 / 5 = 2.5): halves to even
      {10, 36, 12.5}, {10, 51, 12.5}, {11, 16, 35}, {11, 101, 48},  // 35 * 48 / 35
      {11, 100, 42},                                                // 35 * 6 / 5
      {11, 24, 35},   {10, 13, 0},    {10, 57, 0},  {10, 120, 0},
      {10, 61, 0},    {10, 62, 0},    {10, 71, 0},  {10, 99, 0},
  };
  for (const auto& c : casos) EXPECT_NEAR(Valor(c.base, c.tipo), c.esperado, 1e-9) << "tipo " << c.tipo;

  // The workload changes code 17, never code 18.
  s.c.FPreCalculo->FCargaHoraMensal = 12000;
  EXPECT_NEAR(Valor(10, 17), 6.6, 1e-9);
  EXPECT_NEAR(Valor(10, 18), 6, 1e-9);
}

TEST_F(ValorTipo, DiasEHorasNoturnasLancadas) {
  s.Calculado(10, 100);
  s.c.FPreCalculo->FTotalDiaDSR = 5;
  s.c.FPreCalculo->FTotalDiaNormal = 22;
  s.c.FCargaDiaria = 480;
  EXPECT_DOUBLE_EQ(Valor(10, 72), 500);
  EXPECT_DOUBLE_EQ(Valor(10, 73), 2200);
  // Night hours taken from the launches (union mode 2): value / (useful + rest) * launched night minutes.
  std::vector<teste_container::TColuna> sind;
  for (int i = 0; i < 118; ++i) sind.push_back({"C" + std::to_string(i)});
  std::vector<pl::Variant> linha(118, pl::Variant(0));
  linha[117] = 2;
  s.c.curSindicato = Cursor(sind, {linha});
  s.c.FHorasUteis->SetHorasDiurnas(9000);
  s.c.FDSRNormal->SetHorasDiurnas(1000);
  EXPECT_DOUBLE_EQ(Valor(10, 10), 0);  // no launched night hours
  s.c.FHorasNoturnasLancadas->SetHorasNoturnas(600);
  EXPECT_DOUBLE_EQ(Valor(10, 10), 6);
}

TEST_F(ValorTipo, DivisorZeroDaZero) {
  s.Calculado(10, 1320);
  for (int tipo : {2, 3, 17, 19, 20, 22, 24}) EXPECT_EQ(Valor(10, tipo), 0) << tipo;
}

TEST_F(ValorTipo, ValorFixoEmpregadoEmpresaPadrao) {
  std::vector<teste_container::TColuna> fixo;
  for (int i = 0; i < 11; ++i) fixo.push_back({"C" + std::to_string(i), i == 2 ? pl::ftString : pl::ftFloat});
  std::vector<teste_container::TColuna> empresa;
  for (int i = 0; i < 13; ++i)
    empresa.push_back({"C" + std::to_string(i), (i == 7 || i == 8) ? pl::ftDate : pl::ftFloat});
  auto linhaEmpresa = [](double valor) {
    std::vector<pl::Variant> l(13, pl::Variant(0));
    l[0] = 1;
    l[2] = 10;
    l[3] = valor;
    return l;
  };
  auto linhaFixo = [](double valor) {
    std::vector<pl::Variant> l(11, pl::Variant(0));
    l[0] = 1;
    l[1] = 7;
    l[2] = "01.01.01.01";
    l[3] = 10;
    l[5] = valor;
    return l;
  };
  const std::vector<teste_container::TColuna> padrao = {
      {"C0"}, {"C1", pl::ftDate}, {"C2", pl::ftDate}, {"C3"}, {"C4", pl::ftFloat}};
  struct TCaso {
    std::vector<double> empregado, empresa;
    double esperado;
  };
  const TCaso casos[] = {
      {{100, 20}, {300}, 120}, {{50, -50}, {300}, 300},  // the employee's values add up to 0
      {{}, {300}, 300},        {{}, {}, 80},
      {{}, {0}, 80},
  };
  for (const auto& caso : casos) {
    std::vector<std::vector<pl::Variant>> lf, le;
    for (double v : caso.empregado) lf.push_back(linhaFixo(v));
    for (double v : caso.empresa) le.push_back(linhaEmpresa(v));
    s.c.FcurEventoFixo = Cursor(fixo, lf, "C0;C1;C2;C3");
    s.c.FcurEventoEmpresa = Cursor(empresa, le, "C0;C2");
    s.c.FCurEventoFixoPadrao = Cursor(padrao, {{10, D(0), D(0), 0, 80.0}}, "C0");
    EXPECT_DOUBLE_EQ(Valor(10, 8), caso.esperado) << caso.esperado;
  }
}

TEST_F(ValorTipo, ReducaoDeJornadaSoAteDezembroDe2022) {
  s.Calculado(5002, 1000);
  s.Calculado(14006, 700);
  s.c.FCodigoTipoCalc = tncfNormal;
  s.c.FCompet = EncodeDate(2022, 12, 1);
  EXPECT_DOUBLE_EQ(Valor(5002, 11), 700);
  EXPECT_DOUBLE_EQ(Valor(5002, 1), 1000);  // only the twelfths type
  s.c.FCompet = EncodeDate(2023, 1, 1);
  EXPECT_DOUBLE_EQ(Valor(5002, 11), 1000);
}

TEST_F(ValorTipo, ProfessorUsaORegistroDoTipoDeAula) {
  s.Calculado(10, 1000, 400, 20);
  s.c.FUtilCalcProfNovo = true;
  TEventoTipoAula* t = nullptr;
  s.c.EncontrarEventoTipoAula(10, 2, t, true);
  t->Valor = 300;
  t->Base = 90;
  t->Referencia = 6;
  s.pack().SetCodigoProfTipoAula(2);
  EXPECT_DOUBLE_EQ(Valor(10, 1), 300);
  EXPECT_DOUBLE_EQ(Valor(10, 51), 6);
  EXPECT_DOUBLE_EQ(Valor(10, 88), 90);
  s.pack().SetCodigoProfTipoAula(3);  // no record of that class type: the whole event
  EXPECT_DOUBLE_EQ(Valor(10, 1), 1000);
  EXPECT_DOUBLE_EQ(Valor(10, 89), 20);
  s.pack().SetCodigoProfTipoAula(0);
}

}  // namespace
