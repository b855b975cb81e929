// Procedures 093 and 095 to 098: value by reference and repeated values,
// through the procedure harness.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "wagecore/tests/support/HarnessProcedimento.h"

namespace {

using teste::THarnessProcedimento;

constexpr int kEvento = 900;
// Kinds of accumulated total handed to Total: values, 13th-salary twelfths, hourly values and
// plain bases.
constexpr int kTipoValores = 1, kTipoAvos = 11, kTipoValoresHora = 16, kTipoBases = 31;
constexpr int kFuncRecebe13 = 15;

// A row of the employee's earlier calculations.
struct TCalculado {
  std::string Estrut;
  int Evento;
  pl::TDateTime Compet;
  int Periodo;
  double Base, Referencia, Valor;
  int TipoCalc;
};

// Replaces the container's cursor of earlier calculations. Each row must follow the order of the
// field list below; the competence is given again as DataInicialFolha. The index groups the rows
// of a structure and event and sorts them by competence and period, so the latest calculation of
// an event is the last row of its group, whatever the order of linhas.
void Calculados(THarnessProcedimento& h, const std::vector<TCalculado>& linhas) {
  std::vector<std::vector<pl::Variant>> rows;
  for (const auto& l : linhas)
    rows.push_back({l.Estrut, l.Evento, teste_container::D(l.Compet), l.Periodo, l.Base, l.Referencia, l.Valor,
                    l.TipoCalc, teste_container::D(l.Compet)});
  h.c.FcurCalculoEvento = teste_container::Cursor({{"CodigoEstrut", pl::ftString},
                                                   {"CodigoEvento"},
                                                   {"Compet", pl::ftDate},
                                                   {"CodigoPerCalculo"},
                                                   {"BaseEvento", pl::ftFloat},
                                                   {"ReferEvento", pl::ftFloat},
                                                   {"ValorEvento", pl::ftFloat},
                                                   {"CodigoTipoCalc"},
                                                   {"DataInicialFolha", pl::ftDate}},
                                                  rows, "CodigoEstrut;CodigoEvento;Compet;CodigoPerCalculo");
}

class Procedimento093a098 : public teste::TesteProcedimentos {};

// 093: calculation value × launched reference / the reference kind's divisor.
TEST_F(Procedimento093a098, Proced093ValorPelaReferencia) {
  // The divisor follows Refer: 60 for hours, 100 for percentage and 1 for value. A launched value
  // wins over the formula: 20 × 90 / 60 would be 30, but 77.5 is kept and the base stays 0.
  struct Caso {
    const char* Nome;
    int Refer;  // 1 hours, 2 value, 3 percentage
    double ValorCalculo, RefLancada, ValorLancado;
    double Valor, Base;
  } casos[] = {
      {"horas: 20,00 × 90 / 60", 1, 20, 90, 0, 30, 20},
      {"percentual: 1.500,00 × 10 / 100", 3, 1500, 10, 0, 150, 1500},
      {"quantidade: 5 × 3", 2, 5, 3, 0, 15, 5},
      {"valor lançado fica como lançado", 1, 20, 90, 77.5, 77.5, 0},
      {"sem lançamento não calcula", 1, 20, 0, 0, 0, 0},
  };
  for (const Caso& k : casos) {
    THarnessProcedimento h;
    h.Evento(kEvento, "01.01.01.01", 93, k.Refer).ValorCalculo = k.ValorCalculo;
    // The last case launches nothing at all, rather than a launch of zeros, so the procedure also
    // has to cope with finding no launch.
    if (k.RefLancada != 0 || k.ValorLancado != 0) h.Lancamentos({{kEvento, k.RefLancada, k.ValorLancado}});
    const auto r = h.Executar(kEvento);
    EXPECT_NEAR(r.Valor, k.Valor, 1e-9) << k.Nome;
    EXPECT_NEAR(r.Base, k.Base, 1e-9) << k.Nome;
  }
}

TEST_F(Procedimento093a098, Proced093Memoria) {
  THarnessProcedimento h;
  h.Memoria(true);
  h.Evento(kEvento, "01.01.01.01", 93, 1).ValorCalculo = 20;
  h.Lancamentos({{kEvento, 90, 0}});
  const auto r = h.Executar(kEvento);
  // Refer 1 puts the divisor 60 in the formula text. The text is looked for as a part, so what
  // surrounds it may change.
  EXPECT_NE(r.Memoria.find("(Valor Cálculo * Referência / 60)"), std::string::npos) << r.Memoria;
}

// 095 copies the latest earlier calculation of the event; 096 only when it
// is of the calculation type being run.
TEST_F(Procedimento093a098, Proced095e096UltimoCalculo) {
  const std::vector<TCalculado> linhas = {
      {"01.01.01.00", 900, pl::EncodeDate(2024, 2, 1), 9, 9, 9, 999, 1},  // other structure
      {"01.01.01.01", 900, pl::EncodeDate(2024, 1, 1), 1, 10, 1, 100, 1},
      {"01.01.01.01", 900, pl::EncodeDate(2024, 2, 1), 1, 20, 2, 200, 1},
      {"01.01.01.01", 900, pl::EncodeDate(2024, 2, 1), 3, 25, 3, 250, 7},
      {"01.01.01.01", 901, pl::EncodeDate(2024, 3, 1), 1, 30, 4, 300, 1},  // other event
  };
  // 096 looks at the latest calculation and does not go back: in the normal payroll the 250 is of
  // another type, so the result is 0, not the 200 of type 1. Event 902 would come right after the
  // 901 row in the index, and that row's 300 must not be taken for its own.
  struct Caso {
    const char* Nome;
    int Proced, Tipo, Evento;
    double Valor, Base, Referencia;
  } casos[] = {
      {"095: maior competência e período", 95, tncfNormal, 900, 250, 25, 3},
      {"096: último de outro tipo não é copiado", 96, tncfNormal, 900, 0, 0, 0},
      {"096: último do mesmo tipo", 96, tncfFolhaCompl, 900, 250, 25, 3},
      {"095: sem cálculo anterior do evento", 95, tncfNormal, 902, 0, 0, 0},
  };
  for (const Caso& k : casos) {
    THarnessProcedimento h(k.Tipo);
    h.Evento(k.Evento, "01.01.01.01", k.Proced, 2);
    Calculados(h, linhas);
    const auto r = h.Executar(k.Evento);
    EXPECT_NEAR(r.Valor, k.Valor, 1e-9) << k.Nome;
    EXPECT_NEAR(r.Base, k.Base, 1e-9) << k.Nome;
    EXPECT_NEAR(r.Referencia, k.Referencia, 1e-9) << k.Nome;
  }
}

// An event with no row of its own, the first of the cursor: nothing lies
// before its key and the cursor's fields read empty afterwards.
TEST_F(Procedimento093a098, Proced095SemLinhaAntes) {
  THarnessProcedimento h;
  h.Memoria(true);
  h.Evento(100, "00.01.01.01", 95, 2);
  Calculados(h, {{"01.01.01.01", 900, pl::EncodeDate(2024, 2, 1), 1, 20, 2, 200, 1}});
  const auto r = h.Executar(100);
  EXPECT_EQ(r.Valor, 0);
  // Reading a field in that position must give 0 instead of raising.
  EXPECT_EQ(h.c.FcurCalculoEvento->FieldByName("ValorEvento")->AsFloat(), 0);
}

// Valores to Bases are accumulated totals; Avos13, DiasLicMat and Avos13APP are counts of twelfths
// and days set straight in the container; Valor and Base are the expected results.
struct TCaso097 {
  const char* Nome;
  int Proced;
  const char* Estrut;
  int Refer;
  double ValorCalculo, RefLancada;
  double Valores, ValoresHora, Referencias, Avos, Bases;
  int Avos13, DiasLicMat, Avos13APP;
  double Valor, Base;
};

using Procedimento097098Casos = teste::TesteProcedimentosCasos<TCaso097>;

TEST_P(Procedimento097098Casos, Regras) {
  const TCaso097& k = GetParam();
  THarnessProcedimento h;
  h.Funcionario({{kFuncRecebe13, true}});
  h.Evento(kEvento, k.Estrut, k.Proced, k.Refer).ValorCalculo = k.ValorCalculo;
  // A reference is launched in each case with a launched value of 0, so the result has to come
  // from the formula.
  h.Lancamentos({{kEvento, k.RefLancada, 0}});
  h.Total(kEvento, kTipoValores, k.Valores);
  h.Total(kEvento, kTipoValoresHora, k.ValoresHora);
  h.Total(kEvento, 51, k.Referencias);
  h.Total(kEvento, kTipoAvos, k.Avos);
  h.Total(kEvento, kTipoBases, k.Bases);
  h.c.FAvos13 = k.Avos13;
  h.c.FDiasLicMat = k.DiasLicMat;
  h.c.FAvos13APP = k.Avos13APP;
  const auto r = h.Executar(kEvento);
  EXPECT_NEAR(r.Valor, k.Valor, 1e-9) << k.Nome;
  EXPECT_NEAR(r.Base, k.Base, 1e-9) << k.Nome;
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, Procedimento097098Casos,
    ::testing::Values(
        // 1200 / 12 × 8 twelfths = 800, times reference 1 × calculation value 1
        TCaso097{"097 04.03 avos", 97, "04.03.01.01", 2, 1, 1, 0, 0, 0, 1200, 0, 8, 0, 0, 800, 800},
        // the day rule: 1200 / 12 / 30 × 30 days, plus the value bases
        TCaso097{"097 04.05 dias", 97, "04.05.01.01", 2, 1, 1, 50, 0, 0, 1200, 0, 8, 30, 0, 150, 150},
        // percentage: 50 × 10 × 1000 / 100
        TCaso097{"097 percentual", 97, "01.01.01.01", 3, 10, 50, 1000, 0, 0, 0, 0, 0, 0, 0, 5000, 1000},
        // hours: (120 × 50 / 100) × 20 / 60
        TCaso097{"097 horas", 97, "01.01.01.01", 1, 50, 120, 0, 20, 0, 0, 0, 0, 0, 0, 20, 20},
        // another structure keeps the twelfths total as its base: 2 × 1200
        TCaso097{"097 avos como base", 97, "01.01.01.01", 2, 2, 1, 0, 0, 0, 1200, 0, 6, 0, 0, 2400, 1200},
        // 05.18 without APP twelfths: found, base 0, value 0
        TCaso097{"097 05.18 sem avos", 97, "05.18.01.01", 2, 1, 1, 500, 0, 0, 1200, 0, 8, 0, 0, 0, 0},
        TCaso097{"097 sem base", 97, "01.01.01.01", 2, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        TCaso097{"098 04.03 avos", 98, "04.03.01.01", 2, 0, 1, 0, 0, 0, 1200, 0, 8, 0, 0, 800, 800},
        TCaso097{"098 valores × referência", 98, "01.01.01.01", 2, 0, 2, 300, 0, 0, 0, 0, 0, 0, 0, 600, 300},
        TCaso097{"098 percentual", 98, "01.01.01.01", 3, 0, 10, 1500, 0, 0, 0, 0, 0, 0, 0, 150, 1500},
        TCaso097{"098 avos como base", 98, "01.01.01.01", 2, 0, 3, 0, 0, 0, 1200, 0, 6, 0, 0, 3600, 1200},
        // nor twelfths: the plain bases 40 × 3
        TCaso097{"098 bases", 98, "01.01.01.01", 2, 0, 3, 0, 0, 0, 0, 40, 6, 0, 0, 120, 40},
        TCaso097{"098 sem base", 98, "01.01.01.01", 2, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}),
    [](const auto& info) { return "caso" + std::to_string(info.index); });

// A vacation event of a monthly payroll with vacation takes the values
// launched for the vacation; the calculation type comes back afterwards,
// also when the search fails.
TEST_F(Procedimento093a098, Proced097LancamentoDeFerias) {
  for (int proced : {97, 98}) {
    THarnessProcedimento h;
    h.c.FTemFerias = true;
    h.Evento(kEvento, "03.01.01.01", proced, 2).ValorCalculo = 1;
    // The numbers are column positions. No launch and no total is registered for the event, so the
    // expected 321 can come only from column 7 of this row.
    h.c.FcurFeriasMovim = THarnessProcedimento::CursorPosicional(
        15, {{{2, std::string("03.01.01.01")}, {3, kEvento}, {7, 321.0}, {8, 0.0}}}, true,
        {{2, "CODIGOESTRUT"}, {3, "CODIGOEVENTO"}});
    h.c.FcurFeriasMovim->SetIndexFieldNames("CODIGOEMPRESA;CODIGOFUNCCONTR;CODIGOESTRUT;CODIGOEVENTO");
    const auto r = h.Executar(kEvento);
    EXPECT_NEAR(r.Valor, 321, 1e-9) << proced;
    EXPECT_EQ(h.c.FCodigoTipoCalc, tncfNormal) << proced;
  }
  THarnessProcedimento h;
  h.c.FTemFerias = true;
  h.Evento(kEvento, "03.01.01.01", 97, 2);
  // A reference that is no number: the search raises.
  h.c.FcurFeriasMovim = THarnessProcedimento::CursorPosicional(
      15, {{{2, std::string("03.01.01.01")}, {3, kEvento}, {7, std::string("x")}, {8, std::string("x")}}}, true,
      {{2, "CODIGOESTRUT"}, {3, "CODIGOEVENTO"}});
  h.c.FcurFeriasMovim->SetIndexFieldNames("CODIGOEMPRESA;CODIGOFUNCCONTR;CODIGOESTRUT;CODIGOEVENTO");
  EXPECT_ANY_THROW(h.Executar(kEvento));
  // The type must be restored on the way out of the exception too; left changed, it would govern
  // whatever the same container calculates next.
  EXPECT_EQ(h.c.FCodigoTipoCalc, tncfNormal);
}

TEST_F(Procedimento093a098, Proced097Memoria) {
  THarnessProcedimento h;
  h.Memoria(true);
  h.Evento(kEvento, "01.01.01.01", 97, 3).ValorCalculo = 10;
  h.Lancamentos({{kEvento, 50, 0}});
  h.Total(kEvento, kTipoValores, 1000);
  const auto r = h.Executar(kEvento);
  // For Refer 3 the text joins reference and calculation value before the base and ends with the
  // divisor 100: here (50 × 10) × 1000 / 100.
  EXPECT_NE(r.Memoria.find("((Referência * Valor Cálculo) * Bs Calc Vlrs Hora / 100)"), std::string::npos)
      << r.Memoria;
}

}  // namespace
