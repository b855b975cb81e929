// Procedure 036: absence, lost rest, suspension and early-leaving minutes
// valued at the hour value, through the procedure harness.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "wagecore/tests/support/HarnessProcedimento.h"

namespace {

using teste::THarnessProcedimento;
using Procedimento036 = teste::TesteProcedimentos;

// Prices minutes of absence and similar situations at the hour value, as minutes * hour value /
// 60. The structure code selects both the situation types to add up and whether their day or night
// minutes are used. The company setting changes how base and reference are shown, but not the
// amount. Separate tests cover teachers, whose price comes from the contract, and
// collective-agreement complements, which skip the minutes altogether.
constexpr int kEvento = 360;
constexpr int kTipoValorHora = 16;

// Day and night minutes of one situation are kept apart because a structure code reads only one of
// the two.
struct TSit {
  int Tipo, Diurnas, Noturnas;
};

// Base changes its meaning with FolhaHoraDia: with 1 it is the hour value and the reference is in
// minutes, with 2 it is the minutes and the reference is in days.
struct TCaso036 {
  const char* Nome;
  const char* Estrut;
  std::vector<TSit> Situacoes;
  double ValorHora;
  int FolhaHoraDia;                // company setting: 2 keeps the payroll in days
  double Base, Referencia, Valor;  // base 0 and no value: not calculated further
};
using Procedimento036Casos = teste::TesteProcedimentosCasos<TCaso036>;

TEST_P(Procedimento036Casos, MinutosDaSituacao) {
  const TCaso036& k = GetParam();
  THarnessProcedimento h;
  h.Evento(kEvento, k.Estrut, 36);
  h.CfgEmpresa({{8, k.FolhaHoraDia}});
  h.c.FCargaDiaria = 480;
  for (const auto& s : k.Situacoes) h.Situacao(s.Tipo, s.Diurnas, s.Noturnas);
  h.Total(kEvento, kTipoValorHora, k.ValorHora);
  const auto r = h.Executar(kEvento);
  EXPECT_DOUBLE_EQ(r.Base, k.Base) << k.Nome;
  EXPECT_DOUBLE_EQ(r.Referencia, k.Referencia) << k.Nome;
  EXPECT_DOUBLE_EQ(r.Valor, k.Valor) << k.Nome;
}

// In the day row for lost rest, types 98 and 100 are added: 120 + 60 = 180 minutes, and 180 * 10 /
// 60 = 30. The lost-vacation row adds 999 minutes of type 99 that must be ignored. Night minutes
// under a day code count as no minutes, so even the base becomes 0.
INSTANTIATE_TEST_SUITE_P(
    Tabela, Procedimento036Casos,
    ::testing::Values(
        TCaso036{"faltas diurnas", "02.07.01.01", {{99, 480, 60}}, 15, 1, 15, 480, 120},
        TCaso036{"faltas noturnas", "02.07.02.01", {{99, 480, 60}}, 15, 1, 15, 60, 15},
        TCaso036{"DSR diurno soma faltas e suspensão",
                 "02.07.01.02",
                 {{98, 120, 30}, {100, 60, 90}},
                 10,
                 1,
                 10,
                 180,
                 30},
        TCaso036{"DSR noturno soma faltas e suspensão",
                 "02.07.02.02",
                 {{98, 120, 30}, {100, 60, 90}},
                 10,
                 1,
                 10,
                 120,
                 20},
        TCaso036{"perde férias", "02.07.01.03", {{103, 240, 0}, {99, 999, 0}}, 15, 1, 15, 240, 60},
        TCaso036{"suspensão noturna", "02.07.02.04", {{27, 480, 120}}, 15, 1, 15, 120, 30},
        TCaso036{"injustificadas", "02.07.01.05", {{104, 60, 0}}, 12, 1, 12, 60, 12},
        TCaso036{"perde assiduidade noturna", "02.07.02.06", {{105, 0, 30}}, 12, 1, 12, 30, 6},
        TCaso036{"saída antecipada", "01.01.01.11", {{22, 90, 30}}, 20, 1, 20, 90, 30},
        TCaso036{"saída antecipada noturna", "01.01.02.11", {{22, 90, 30}}, 20, 1, 20, 30, 10},
        TCaso036{"sem minutos: não calcula", "02.07.01.01", {{99, 0, 480}}, 15, 1, 0, 0, 0},
        TCaso036{"folha por dias: base em minutos, referência em dias",
                 "02.07.01.01",
                 {{99, 960, 0}},
                 10,
                 2,
                 960,
                 2,
                 160},
        TCaso036{"folha por dias sem minutos: não calcula", "02.07.01.04", {{27, 0, 0}}, 10, 2, 0, 0, 0}),
    [](const auto& info) { return "caso" + std::to_string(info.index); });

// The daily workload is needed only to turn minutes into days. With 0 the reference falls to 0,
// but the value still comes from the minutes: 960 * 10 / 60 = 160.
TEST_F(Procedimento036, FolhaPorDiasComCargaDiariaZeroNaoDivide) {
  THarnessProcedimento h;
  h.Evento(kEvento, "02.07.01.01", 36);
  h.CfgEmpresa({{8, 2}});
  h.c.FCargaDiaria = 0;
  h.Situacao(99, 960);
  h.Total(kEvento, kTipoValorHora, 10);
  const auto r = h.Executar(kEvento);
  EXPECT_DOUBLE_EQ(r.Referencia, 0);
  EXPECT_DOUBLE_EQ(r.Valor, 160);
}

// Minutes are written as hours and minutes in the memory, 480 as 08:00 and 960 as 16:00. The first
// block leaves the company setting alone and gets the formula in hours; the second sets it to 2
// and must show the division by the daily workload, worth 2 days.
TEST_F(Procedimento036, MemoriaEmHorasEEmDias) {
  {
    THarnessProcedimento h;
    h.Memoria(true);
    h.Evento(kEvento, "02.07.01.01", 36);
    h.Situacao(99, 480);
    h.Total(kEvento, kTipoValorHora, 15);
    const auto r = h.Executar(kEvento);
    EXPECT_NE(r.Memoria.find("Fórmula: Hrs Normais Diurnas"), std::string::npos) << r.Memoria;
    EXPECT_NE(r.Memoria.find("Cálculo: 08:00"), std::string::npos) << r.Memoria;
    EXPECT_NE(r.Memoria.find("Fórmula: (Referência * Base Calc Vlrs Hora / 60)"), std::string::npos)
        << r.Memoria;
  }
  {
    THarnessProcedimento h;
    h.Memoria(true);
    h.Evento(kEvento, "02.07.02.04", 36);
    h.CfgEmpresa({{8, 2}});
    h.c.FCargaDiaria = 480;
    h.Situacao(27, 0, 960);
    h.Total(kEvento, kTipoValorHora, 10);
    const auto r = h.Executar(kEvento);
    EXPECT_NE(r.Memoria.find("Fórmula: Hrs Suspensão Noturna"), std::string::npos) << r.Memoria;
    EXPECT_NE(r.Memoria.find("(Bs Calc / Carga Diaria)"), std::string::npos) << r.Memoria;
    EXPECT_NE(r.Memoria.find("(16:00 / 08:00)"), std::string::npos) << r.Memoria;
  }
}

// No hour-value total is supplied, so the price can only come from the lesson value of 30 in the
// contract row: 120 * 30 / 60 = 60. Lesson type 5 has to agree between the type, the contract row
// and the minutes.
TEST_F(Procedimento036, ProfessorSomaOsTiposDeAulaPeloValorDaAula) {
  THarnessProcedimento h;
  h.Evento(kEvento, "02.07.01.01", 36);
  h.ContratoTipoAula(5, "Aula Regular");
  h.c.FcurFuncContratoProf = THarnessProcedimento::CursorPosicional(
      11, {{{2, 5}, {9, 30.0}, {10, std::string("Aula Regular")}}}, true);
  h.SituacaoTipoAula(5, 99, 120);
  h.Situacao(99, 120);
  const auto r = h.Executar(kEvento);
  EXPECT_DOUBLE_EQ(r.Referencia, 120);
  EXPECT_DOUBLE_EQ(r.Valor, 60);
}

// In a collective-agreement complement the table is not used: the event
// keeps what the framework takes from the launched values, and nothing
// launched means nothing paid.
TEST_F(Procedimento036, ComplementoDeDissidioUsaLancamentos) {
  // The minutes and the hour value are both present, so the zeros show that they were passed over
  // because of FCodigoSindDissidioEmp.
  THarnessProcedimento h(tncfFolhaCompl);
  h.Evento(kEvento, "02.07.01.01", 36);
  h.c.FCodigoSindDissidioEmp = 5;
  h.Situacao(99, 480);
  h.Total(kEvento, kTipoValorHora, 15);
  const auto r = h.Executar(kEvento);
  EXPECT_DOUBLE_EQ(r.Valor, 0);
  EXPECT_DOUBLE_EQ(r.Base, 0);
  // The counterpart leaves that code unset in the same kind of complement, and the minutes count
  // again: 480 * 15 / 60 = 120.
  THarnessProcedimento n(tncfFolhaCompl);
  n.Evento(kEvento, "02.07.01.01", 36);
  n.Situacao(99, 480);
  n.Total(kEvento, kTipoValorHora, 15);
  EXPECT_DOUBLE_EQ(n.Executar(kEvento).Valor, 120);
}

}  // namespace
