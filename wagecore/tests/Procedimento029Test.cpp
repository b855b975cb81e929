// Procedure 029: hours paid by the company, through the procedure harness.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/DateUtils.h"
#include "wagecore/tests/support/HarnessProcedimento.h"

namespace {

using teste::THarnessProcedimento;
using Procedimento029 = teste::TesteProcedimentos;

// Runs one payroll event against an April 2024 set-up and compares the reference and value it
// returns with hand-worked results. Preparar turns a table row into harness state; the table test
// and most of the single tests start from it, then change what they need before Executar. One test
// leaves out the salary event on purpose, and another builds a second harness by hand to put a
// limit on the event. Event 5001 holds the salary from which the value is worked out.
constexpr int kEvento = 290;
constexpr int kTipoValores = 1;

struct TCaso029 {
  const char* Nome;
  int TipoCalc;
  int Dia1, DiaN;   // payroll dates in April 2024 (30 days)
  int DiaAdmissao;  // 0: admitted in 2020
  int Regra55, Regra56;
  int CargaMensal;
  int Minutos;  // worked minutes
  // Salario becomes the calculated value of event 5001 and Bases the total taken off at the end,
  // so a full month gives 3000 - 200 = 2800.
  double Salario, Bases;
  double Referencia, Valor;
};
using Procedimento029Casos = teste::TesteProcedimentosCasos<TCaso029>;

// Nome, Referencia and Valor are not read here, so the single tests can pass an empty name and
// zeros for them and state their own expectations.
void Preparar(THarnessProcedimento& h, const TCaso029& k) {
  h.c.FCodigoTipoCalc = static_cast<std::uint8_t>(k.TipoCalc);
  h.Competencia(pl::EncodeDate(2024, 4, 1));
  h.c.FDataInicial = pl::EncodeDate(2024, 4, k.Dia1);
  h.c.FDataFinal = pl::EncodeDate(2024, 4, k.DiaN);
  // Day 0 puts the admission in January 2020, before the payroll period, so the month is not
  // shortened; 16 puts it inside the period.
  const pl::TDateTime adm =
      k.DiaAdmissao == 0 ? pl::EncodeDate(2020, 1, 1) : pl::EncodeDate(2024, 4, k.DiaAdmissao);
  h.Funcionario({{4, pl::Variant::FromDate(adm)}});
  h.Salario({{2, 1}});  // monthly paid
  h.CfgEmpresa({{3, 2}, {20, 2}});
  h.Sindicato({{55, k.Regra55}, {56, k.Regra56}});
  h.c.FCargaDiaria = 440;
  h.CargaMensal(k.CargaMensal);
  h.Evento(5001, "99.01.01.01", 0);
  h.Evento(kEvento, "01.01.16.01", 29);
  h.Calculado(5001, k.Salario);
  h.Situacao(tntsTrabalhando, k.Minutos);
  h.Total(kEvento, kTipoValores, k.Bases);
}

TEST_P(Procedimento029Casos, HorasPagasPelaEmpresa) {
  const TCaso029& k = GetParam();
  THarnessProcedimento h;
  Preparar(h, k);
  const auto r = h.Executar(kEvento);
  EXPECT_DOUBLE_EQ(r.Referencia, k.Referencia) << k.Nome;
  EXPECT_DOUBLE_EQ(r.Valor, k.Valor) << k.Nome;
}

// With a zero monthly workload the reference stays at 13200 and only the value falls to 0. Tests
// are named by index because GoogleTest accepts only ASCII letters, digits and underscores there,
// which the row names break.
INSTANTIATE_TEST_SUITE_P(
    Tabela, Procedimento029Casos,
    ::testing::Values(
        // Reference equal to the workload: the salary less the value bases.
        TCaso029{"mês cheio", tncfNormal, 1, 30, 0, 0, 0, 13200, 13200, 3000, 200, 13200, 2800},
        // Admitted on the 16th: 13200 / 30 * 15 = 6600 both ways; the days
        // workload (30 x 440) is the starting point of the admission rule 2.
        TCaso029{"admissão no dia 16 com regra 55", tncfNormal, 1, 30, 16, 1, 0, 13200, 6600, 3000, 0, 6600,
                 1500},
        // Ten days of termination: reference x 3 capped at 13200, workload 39600.
        TCaso029{"rescisão de 10 dias", tncfRescisao, 1, 10, 0, 1, 0, 13200, 6000, 3000, 0, 6000, 1000},
        TCaso029{"carga mensal zero não divide", tncfNormal, 1, 30, 0, 0, 0, 0, 13200, 3000, 0, 13200, 0}),
    [](const auto& info) { return "caso" + std::to_string(info.index); });

// The same row pays 3000 when FDiretor is left alone, as the last check of
// ValorAbaixoDoValorCalculoZera shows, so the 0 comes from the flag.
TEST_F(Procedimento029, DiretorNaoRecebe) {
  THarnessProcedimento h;
  Preparar(h, TCaso029{"", tncfNormal, 1, 30, 0, 0, 0, 13200, 13200, 3000, 0, 0, 0});
  h.c.FDiretor = true;
  const auto r = h.Executar(kEvento);
  EXPECT_DOUBLE_EQ(r.Valor, 0);
}

// Event 5001 is missing here, and the run must throw instead of paying 0. The message is searched
// for as a fragment, so other text may surround it.
TEST_F(Procedimento029, SemSalarioNormativoCalculadoFalha) {
  THarnessProcedimento h;
  h.Evento(kEvento, "01.01.16.01", 29);
  h.Situacao(tntsTrabalhando, 13200);
  try {
    h.Executar(kEvento);
    FAIL() << "sem erro";
  } catch (const std::exception& e) {
    EXPECT_NE(std::string(e.what()).find("Não encontrado evento 5001 na lista de cálculo"), std::string::npos)
        << e.what();
  }
}

// This calculation alone would give 3000, while the earlier one already holds 3500 for the same
// event and month; the larger amount has to win.
TEST_F(Procedimento029, ComplementarNaoPagaMenosQueOsOutrosPeriodos) {
  THarnessProcedimento h;
  Preparar(h, TCaso029{"", tncfFolhaCompl, 1, 30, 0, 0, 0, 13200, 13200, 3000, 0, 0, 0});
  h.c.FcurPerCalculoCalcs = THarnessProcedimento::CursorPosicional(3, {{{1, 2}}}, false);
  h.CalculosAnteriores({{"01.01.16.01", kEvento, pl::EncodeDate(2024, 4, 1), 2, 3500}});
  EXPECT_DOUBLE_EQ(h.Executar(kEvento).Valor, 3500);
}

TEST_F(Procedimento029, ValorAbaixoDoValorCalculoZera) {
  THarnessProcedimento h;
  Preparar(h, TCaso029{"", tncfNormal, 1, 30, 0, 0, 0, 13200, 13200, 3000, 0, 0, 0});
  // The limit is set on what Evento returns, which Preparar does not hand back, so g repeats the
  // needed set-up itself. Its 3000 is one cent below ValorCalculo and becomes 0, while h, without
  // a limit, keeps it.
  THarnessProcedimento g;
  g.Evento(5001, "99.01.01.01", 0);
  g.Evento(kEvento, "01.01.16.01", 29).ValorCalculo = 3000.01;
  g.c.FCargaDiaria = 440;
  g.CargaMensal(13200);
  g.Salario({{2, 1}});
  g.Funcionario({{4, pl::Variant::FromDate(pl::EncodeDate(2020, 1, 1))}});
  g.Calculado(5001, 3000);
  g.Situacao(tntsTrabalhando, 13200);
  EXPECT_DOUBLE_EQ(g.Executar(kEvento).Valor, 0);
  EXPECT_DOUBLE_EQ(h.Executar(kEvento).Valor, 3000);
}

}  // namespace

namespace {

// From the 16th to the 30th there are 30 - 16 + 1 = 15 days, which the quoted formula must
// reproduce. Labels and spacing are part of the check, so rewording a memory line breaks it.
TEST_F(Procedimento029, MemoriaDasHorasEDaCargaProporcional) {
  THarnessProcedimento h;
  h.Memoria(true);
  Preparar(h, TCaso029{"", tncfNormal, 1, 30, 16, 1, 0, 13200, 6600, 3000, 0, 0, 0});
  const auto r = h.Executar(kEvento);
  EXPECT_DOUBLE_EQ(r.Valor, 1500);
  EXPECT_NE(r.Memoria.find("Horas Pagas Empresa"), std::string::npos) << r.Memoria;
  EXPECT_NE(r.Memoria.find("Horas Normais"), std::string::npos) << r.Memoria;
  EXPECT_NE(r.Memoria.find("Carga Proporc = 6600"), std::string::npos) << r.Memoria;
  EXPECT_NE(r.Memoria.find("Fórmula: (13200 / 30 * (Data Final - Data Admissão + 1))"), std::string::npos)
      << r.Memoria;
  EXPECT_NE(r.Memoria.find("((Valor Salário Normativo / Carga Proporc * Referência) - Bs Calc Vlrs)"),
            std::string::npos)
      << r.Memoria;
}

}  // namespace
