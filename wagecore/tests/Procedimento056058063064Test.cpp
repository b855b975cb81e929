// Procedures 056, 058, 063 and 064: weekly rest of a termination, hours plus
// a value part, rest up to the end of the week, holiday rest hours.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/DateUtils.h"
#include "wagecore/precalculation/nmoxOPreCalculo.h"
#include "wagecore/tests/support/HarnessProcedimento.h"

namespace {

using teste::THarnessProcedimento;
using Procedimentos056a064 = teste::TesteProcedimentos;

// Every case runs the same event number, so the totals, launched entries and result all refer to
// one event. The kTipo values below select which total of that event is filled.
constexpr int kEvento = 300;
constexpr int kTipoValores = 1;
constexpr int kTipoValoresHora = 16;
constexpr int kTipoBases = 31;
constexpr int kTipoReferencias = 51;

// ---- 056 -------------------------------------------------------------------------

struct TCaso056 {
  const char* Nome;
  int TipoCalc;
  // The structure code picks the formula. In these cases 05.01 divides by the three balance counts
  // and 05.08 by Indenizado, while a last part of 01 takes the day minutes and 02 the night
  // minutes.
  const char* Estrut;
  double Base;
  int Trabalhadas, AvisoTrabalhado, DSRNormal;  // divisor of the balance
  int Indenizado;                               // divisor after the notice
  int DSRSaldoDia, DSRSaldoNoite, DSRAvisoDia, DSRAvisoNoite;
  // BaseFinal is not always Base: it is expected to be 0 when there are no rest hours, when the
  // divisor is zero, and on a monthly payroll. The rows are positional, so a new field must keep
  // this order.
  double Referencia, Valor, BaseFinal;
};
using Procedimento056Casos = teste::TesteProcedimentosCasos<TCaso056>;

TEST_P(Procedimento056Casos, DSRIndenizado) {
  const TCaso056& k = GetParam();
  THarnessProcedimento h(k.TipoCalc);
  h.Evento(kEvento, k.Estrut, 56);
  h.Total(kEvento, kTipoValores, k.Base);
  // These three counts are added to form the divisor of the balance: 6000 + 1200 + 1800 = 9000
  // minutes.
  h.Situacao(tntsTrabalhando, k.Trabalhadas);
  h.Situacao(tntsAvisoPrevioTrabalhado, k.AvisoTrabalhado);
  h.Situacao(tntsDSRNormal, k.DSRNormal);
  h.Situacao(tntsAvisoPrevioIndenizado, k.Indenizado);
  // Day and night minutes are both set, so a mix-up shows. With 480 and 60, the day structure must
  // give 3000 / 9000 * 480 = 160 and the night one 3000 / 9000 * 60 = 20.
  h.Situacao(tntsDSRSaldoSalarioIndenizado, k.DSRSaldoDia, k.DSRSaldoNoite);
  h.Situacao(tntsDSRAposAvisoIndenizado, k.DSRAvisoDia, k.DSRAvisoNoite);
  const auto r = h.Executar(kEvento);
  // The test names carry only the row index, so Nome is streamed to tell which case failed.
  EXPECT_DOUBLE_EQ(r.Referencia, k.Referencia) << k.Nome;
  EXPECT_DOUBLE_EQ(r.Valor, k.Valor) << k.Nome;
  EXPECT_DOUBLE_EQ(r.Base, k.BaseFinal) << k.Nome;
}

// With a zero divisor the reference stays at 480 but value and base are 0, whereas the monthly
// payroll row zeroes the reference too. Names are built from the index because gtest accepts only
// letters, digits and underscores there, and Nome has spaces and accents.
INSTANTIATE_TEST_SUITE_P(
    Tabela, Procedimento056Casos,
    ::testing::Values(
        // 3000 / (6000 + 1200 + 1800) * 480 = 160.
        TCaso056{"saldo diurno", tncfRescisao, "05.01.14.01", 3000, 6000, 1200, 1800, 0, 480, 60, 0, 0, 480, 160, 3000},
        TCaso056{"saldo noturno", tncfRescisaoCompl, "05.01.14.02", 3000, 6000, 1200, 1800, 0, 480, 60, 0, 0, 60, 20,
                 3000},
        // 2000 / 4000 * 800 = 400.
        TCaso056{"após aviso indenizado", tncfRescisao, "05.08.14.01", 2000, 0, 0, 0, 4000, 0, 0, 800, 0, 800, 400,
                 2000},
        TCaso056{"sem horas após o aviso", tncfRescisao, "05.08.14.01", 2000, 0, 0, 0, 4000, 0, 0, 0, 0, 0, 0, 0},
        TCaso056{"divisor zero", tncfRescisao, "05.01.14.01", 3000, 0, 0, 0, 0, 480, 0, 0, 0, 480, 0, 0},
        TCaso056{"folha mensal não calcula", tncfNormal, "05.01.14.01", 3000, 6000, 1200, 1800, 0, 480, 0, 0, 0, 0, 0,
                 0}),
    [](const auto& info) { return "caso" + std::to_string(info.index); });

TEST_F(Procedimentos056a064, DSRIndenizadoNoturnoEscreveAMesmaFormula) {
  THarnessProcedimento h(tncfRescisao);
  // The assertions below search the calculation text, so it is switched on before the event runs.
  h.Memoria(true);
  h.Evento(kEvento, "05.08.14.02", 56);
  h.Total(kEvento, kTipoValores, 2000);
  h.Situacao(tntsAvisoPrevioIndenizado, 4000);
  // Only night minutes are given: 2000 / 4000 * 400 = 200.
  h.Situacao(tntsDSRAposAvisoIndenizado, 0, 400);
  const auto r = h.Executar(kEvento);
  EXPECT_DOUBLE_EQ(r.Valor, 200);
  // The text names day plus night notice hours as the divisor even for the night structure, so the
  // wording is pinned as well as the value.
  EXPECT_NE(r.Memoria.find("(Bs Calc Vlrs / (Hrs Aviso Prévio Diurnas + Hrs Aviso Prévio Noturnas) * Referência)"),
            std::string::npos)
      << r.Memoria;
  EXPECT_NE(r.Memoria.find("Hrs DSR Trabalhadas"), std::string::npos) << r.Memoria;
}

// ---- 058 -------------------------------------------------------------------------

struct TCaso058 {
  const char* Nome;
  // Chooses the source of the reference when none is launched: 1 takes the references total, 2 the
  // bases total. The second row sets bases to 90 and references to 30, and expects 90.
  int FolhaHoraDia;
  double Lancada;  // reference launched for the event (0: none)
  // Valores is a fixed amount added as it is; ValoresHora is a rate per hour, hence the division
  // of the minutes by 60.
  double Valores, ValoresHora, Bases, Referencias;
  double Referencia, Valor;
};
using Procedimento058Casos = teste::TesteProcedimentosCasos<TCaso058>;

TEST_P(Procedimento058Casos, HorasMaisValor) {
  const TCaso058& k = GetParam();
  THarnessProcedimento h;
  h.CfgEmpresa({{8, k.FolhaHoraDia}});
  h.Evento(kEvento, "01.01.30.01", 58);
  // A zero adds no entry at all, leaving the procedure to find the reference from the totals.
  if (k.Lancada != 0) h.Lancamentos({{kEvento, k.Lancada, 0}});
  h.Total(kEvento, kTipoValores, k.Valores);
  h.Total(kEvento, kTipoValoresHora, k.ValoresHora);
  h.Total(kEvento, kTipoBases, k.Bases);
  h.Total(kEvento, kTipoReferencias, k.Referencias);
  const auto r = h.Executar(kEvento);
  EXPECT_DOUBLE_EQ(r.Referencia, k.Referencia) << k.Nome;
  EXPECT_DOUBLE_EQ(r.Valor, k.Valor) << k.Nome;
}

// With no hours the hourly part vanishes but the fixed part is still paid: 20 * 0 / 60 + 100 =
// 100.
INSTANTIATE_TEST_SUITE_P(
    Tabela, Procedimento058Casos,
    ::testing::Values(
        // 20 * 90 / 60 + 100 = 130.
        TCaso058{"referência das referências", 1, 0, 100, 20, 0, 90, 90, 130},
        TCaso058{"referência das bases", 2, 0, 100, 20, 90, 30, 90, 130},
        TCaso058{"sem horas fica o valor", 1, 0, 100, 20, 0, 0, 0, 100},
        // The launched 60 minutes stand: 20 * 60 / 60 + 100.
        TCaso058{"referência lançada", 1, 60, 100, 20, 0, 90, 60, 120}),
    [](const auto& info) { return "caso" + std::to_string(info.index); });

// ---- 063 -------------------------------------------------------------------------

struct TCaso063 {
  const char* Nome;
  int DiaFinal;  // in July 2024 (the 31st is a Wednesday)
  double Base;
  // 1 cuts the cents off the value; 0 keeps them, rounded to two places.
  double ValorCalculo;
  double Referencia, Valor;
};
using Procedimento063Casos = teste::TesteProcedimentosCasos<TCaso063>;

TEST_P(Procedimento063Casos, DSRAteOFimDaSemana) {
  const TCaso063& k = GetParam();
  THarnessProcedimento h(tncfRescisao, pl::EncodeDate(2024, 7, 1));
  // The final date replaces the one set up by the harness and must be in place before Executar,
  // since the days are counted from it.
  h.c.FDataFinal = pl::EncodeDate(2024, 7, k.DiaFinal);
  h.Evento(kEvento, "05.01.15.01", 63).ValorCalculo = k.ValorCalculo;
  h.Total(kEvento, kTipoValores, k.Base);
  const auto r = h.Executar(kEvento);
  EXPECT_DOUBLE_EQ(r.Referencia, k.Referencia) << k.Nome;
  EXPECT_DOUBLE_EQ(r.Valor, k.Valor) << k.Nome;
}

// The week ends on Sunday and the final day itself is not counted. From Wednesday the 31st,
// Thursday to Sunday remain: 700 / 7 * 4 = 400. Ending on Sunday the 28th leaves no days, so
// reference and value are 0.
INSTANTIATE_TEST_SUITE_P(Tabela, Procedimento063Casos,
                         ::testing::Values(TCaso063{"quarta-feira", 31, 700, 0, 4, 400},
                                           TCaso063{"domingo", 28, 700, 0, 0, 0},
                                           // 1000 / 7 * 4 = 571.43, truncated to 571.
                                           TCaso063{"valor cálculo 1 trunca", 31, 1000, 1, 4, 571},
                                           TCaso063{"sem truncar", 31, 1000, 0, 4, 571.43}),
                         [](const auto& info) { return "caso" + std::to_string(info.index); });

// ---- 064 -------------------------------------------------------------------------

struct TCaso064 {
  const char* Nome;
  const char* Estrut;
  // FolhaHoraDia 2 marks the daily-paid rows. For those, SepDsrHrMensFer decides whether the
  // holiday rest is paid: 1 pays it, 2 leaves base, reference and value at 0.
  int FolhaHoraDia, SepDsrHrMensFer;
  double ValorCalculo;
  int Dia, Noite;  // holiday rest minutes
  double ValorHora;
  // Here Base comes first, unlike the 056 rows, where it is last. All three are doubles, so
  // swapped columns would still compile.
  double Base, Referencia, Valor;
};
using Procedimento064Casos = teste::TesteProcedimentosCasos<TCaso064>;

TEST_P(Procedimento064Casos, DSRFeriado) {
  const TCaso064& k = GetParam();
  THarnessProcedimento h;
  h.CfgEmpresa({{8, k.FolhaHoraDia}, {22, k.SepDsrHrMensFer}});
  // Minutes in a working day, the divisor that turns base minutes into days for daily-paid rows.
  h.c.FCargaDiaria = 480;
  h.Evento(kEvento, k.Estrut, 64).ValorCalculo = k.ValorCalculo;
  // Launched hours are never read by this procedure.
  h.Lancamentos({{kEvento, 999, 0}});
  h.Situacao(tntsDSRFeriado, k.Dia, k.Noite);
  h.Total(kEvento, kTipoValoresHora, k.ValorHora);
  const auto r = h.Executar(kEvento);
  // Base is kept in minutes even where the reference is in days. The value follows the minutes, so
  // a reference of 1 still yields 240.
  EXPECT_DOUBLE_EQ(r.Base, k.Base) << k.Nome;
  EXPECT_DOUBLE_EQ(r.Referencia, k.Referencia) << k.Nome;
  EXPECT_DOUBLE_EQ(r.Valor, k.Valor) << k.Nome;
}

// The night row is 120 * 30 / 60 = 60, with the reference left in minutes because FolhaHoraDia is
// 1.
INSTANTIATE_TEST_SUITE_P(
    Tabela, Procedimento064Casos,
    ::testing::Values(
        TCaso064{"horas diurnas", "01.01.01.15", 1, 0, 0, 480, 120, 30, 30, 480, 240},
        TCaso064{"horas noturnas", "01.01.02.15", 1, 0, 0, 480, 120, 30, 30, 120, 60},
        TCaso064{"diarista sem separar", "01.01.01.15", 2, 2, 0, 480, 0, 30, 0, 0, 0},
        // Base 480 minutes, reference 480 / 480 = 1 day, value 480 * 30 / 60.
        TCaso064{"diarista separando", "01.01.01.15", 2, 1, 0, 480, 0, 30, 480, 1, 240},
        TCaso064{"outra estrutura", "01.01.03.15", 1, 0, 0, 480, 0, 30, 0, 0, 0}),
    [](const auto& info) { return "caso" + std::to_string(info.index); });

}  // namespace
