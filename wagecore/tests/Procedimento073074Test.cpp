// Procedures 073 and 074, the weekly paid rest on variable pay over the
// month's normal and rest time (073 the calculation month, 074 the month
// before), through the procedure harness.
#include <gtest/gtest.h>

#include <string>

#include "wagecore/precalculation/nmoxOPreCalculo.h"
#include "wagecore/procedures/nmoxOProced073.h"
#include "wagecore/tests/support/HarnessProcedimento.h"

namespace {

using teste::THarnessProcedimento;
using Procedimento073 = teste::TesteProcedimentos;

constexpr int kDSR = 730;
constexpr int kHoraExtra = 150;
constexpr int kOutro = 151;
constexpr int kTipoValor = 1, kTipoDiv6 = 95, kTipoValorCalculo = 9;

struct TCaso073 {
  const char* Nome;
  int Proced;
  int Refer;                     // reference kind of the rest event
  double ValorHE, RefHE;         // overtime of the base (type 1 or 95)
  int TipoHE;
  int MinutosDSR;                // rest minutes of the month
  int Dias, DiasDSR;             // days and rest days of the month
  double RefEsperada, ValorEsperado, BaseEsperada;
};
using Procedimento073Casos = teste::TesteProcedimentosCasos<TCaso073>;

// Fills the figures of the month that the procedure reads: 073 the current
// month, 074 the month before; the other month gets figures that would give
// another result. The monthly workload (220 h) is not the calendar's and
// must not count.
void Figuras(THarnessProcedimento& h, int proced, int minutosDSR, int dias, int diasDSR) {
  TmoxOPreCalculo& pre = *h.c.FPreCalculo;
  pre.FCargaHoraMensal = 13200;
  const bool atual = proced == 73;
  pre.FTotalDiaMes = atual ? dias : 31;
  pre.FTotaDSRDiaMes = atual ? diasDSR : 9;
  pre.FTotalDiaMesAnterior = atual ? 31 : dias;
  pre.FTotaDSRDiaMesAnterior = atual ? 9 : diasDSR;
  h.Situacao(tntsDSRTotalMes, atual ? minutosDSR : 3000);
  h.Situacao(tntsDSRTotalMesAnterior, atual ? 3000 : minutosDSR);
}

TEST_P(Procedimento073Casos, DescansoSobreVariaveis) {
  const TCaso073& k = GetParam();
  THarnessProcedimento h;
  h.Evento(kDSR, "01.01.05.03", k.Proced, k.Refer);
  h.Evento(kHoraExtra, "01.01.04.01", 2);
  h.Base(kDSR, kHoraExtra, k.TipoHE);
  h.Calculado(kHoraExtra, k.ValorHE, 0, k.RefHE);
  Figuras(h, k.Proced, k.MinutosDSR, k.Dias, k.DiasDSR);
  const auto r = h.Executar(kDSR);
  EXPECT_DOUBLE_EQ(r.Referencia, k.RefEsperada) << k.Nome;
  EXPECT_DOUBLE_EQ(r.Valor, k.ValorEsperado) << k.Nome;
  EXPECT_NEAR(r.Base, k.BaseEsperada, 0.005) << k.Nome;
}

// The rest on variable pay (Lei 605/1949 art. 7 a; TST Súmula 172) is the
// month's variable pay over its working days times its rest days, by the
// calendar; in hours the same share (a working day weighs a rest day's
// minutes).
INSTANTIATE_TEST_SUITE_P(
    Tabela, Procedimento073Casos,
    ::testing::Values(
        // A 30-day month with 5 rest days of 7 h 20 (2,200 minutes): 25
        // working days; 1,000 / 25 x 5 = 200.00; 1,200 / 25 x 5 = 240
        // minutes; base 200.00 / (240 / 60) = 50.00.
        TCaso073{"horas de um mês de 30 dias", 73, 1, 1000, 1200, kTipoValor, 2200, 30, 5, 240, 200, 50},
        TCaso073{"horas do mês anterior", 74, 1, 1000, 1200, kTipoValor, 2200, 30, 5, 240, 200, 50},
        // February of 28 days and 4 Sundays (1,760 minutes): 24 working
        // days; 1,000 / 24 x 4 = 166.666... -> 166.67; 1,200 / 24 x 4 = 200 minutes.
        TCaso073{"horas de fevereiro", 73, 1, 1000, 1200, kTipoValor, 1760, 28, 4, 200, 166.67, 50},
        // A 31-day month with 5 Sundays and a holiday (2,640 minutes): 25
        // working days; 1,000 / 25 x 6 = 240.00; 1,200 / 25 x 6 = 288.
        TCaso073{"horas de um mês de 31 dias", 73, 1, 1000, 1200, kTipoValor, 2640, 31, 6, 288, 240, 50},
        // Days: N = 25, R = 5, H = 1; 10 / 25 x 5 = 2; 1000 / 25 x 5 = 200.
        TCaso073{"dias do mês", 73, 4, 1000, 10, kTipoValor, 1800, 30, 5, 2, 200, 100},
        TCaso073{"dias do mês anterior", 74, 4, 1000, 10, kTipoValor, 1800, 30, 5, 2, 200, 100},
        // Days of February: N = 24, R = 4; 12 / 24 x 4 = 2; 1,200 / 24 x 4 = 200.
        TCaso073{"dias de fevereiro", 73, 4, 1200, 12, kTipoValor, 1760, 28, 4, 2, 200, 100},
        // A part divided by six: 600 / 6 = 100, 1200 / 6 = 200.
        TCaso073{"divididos por seis", 73, 1, 600, 1200, kTipoDiv6, 2200, 30, 5, 200, 100, 30},
        // No working day: the divisions by zero give 0.
        TCaso073{"sem dia útil", 73, 1, 1000, 1200, kTipoValor, 2200, 5, 5, 0, 0, 0},
        // No rest day in the schedule: nothing to pay.
        TCaso073{"sem descanso", 73, 1, 1000, 1200, kTipoValor, 0, 30, 0, 0, 0, 0}));

// A deduction among the bases lowers the reference: the contribution of a
// value type (here the event's calculation value, type 9) comes signed and
// is added once.
struct TCasoSinal {
  const char* Nome;
  int Tipo, Sinal;
  double ValorCalculo, Referencia;
  double TotalRefer;  // of the type's total
  double Linha;       // the memory line of the base event
};
using Procedimento073Sinal = teste::TesteProcedimentosCasos<TCasoSinal>;

TEST_P(Procedimento073Sinal, SinalUmaVez) {
  const TCasoSinal& k = GetParam();
  THarnessProcedimento h;
  h.Memoria(true);
  h.Evento(kDSR, "01.01.05.03", 73, 1);
  h.Evento(kOutro, "01.01.04.03", 2).ValorCalculo = k.ValorCalculo;
  // Overtime without hours keeps the rest's value above 0, so that the
  // memory group stays.
  h.Evento(kHoraExtra, "01.01.04.01", 2);
  h.Base(kDSR, kHoraExtra, kTipoValor);
  h.Calculado(kHoraExtra, 10000, 0, 0);
  h.Base(kDSR, kOutro, k.Tipo, k.Sinal);
  h.Calculado(kOutro, 100, 0, k.Referencia);
  Figuras(h, 73, 2200, 30, 5);
  const auto r = h.Executar(kDSR);
  EXPECT_DOUBLE_EQ(h.c.EncontrarTipo(kDSR, 0, k.Tipo)->TotalRefer, k.TotalRefer) << k.Nome;
  const std::string linha = "151 - Evento 151 = " + pl::FloatToStr(k.Linha);
  EXPECT_NE(r.Memoria.find(linha), std::string::npos) << k.Nome << "\n" << r.Memoria;
}

INSTANTIATE_TEST_SUITE_P(Tabela, Procedimento073Sinal,
                         ::testing::Values(
                             // The memory shows the signed value; the total falls by 40.
                             TCasoSinal{"valor negativo", kTipoValorCalculo, -1, 40, 0, -40, -40},
                             TCasoSinal{"valor positivo", kTipoValorCalculo, 1, 40, 0, 40, 40},
                             // The memory shows the reference; the total falls by it.
                             TCasoSinal{"referência negativa", kTipoValor, -1, 0, 10, -10, 10}));

TEST_F(Procedimento073, Proced073MemoriaDoGrupo) {
  for (bool memoria : {false, true}) {
    THarnessProcedimento h;
    h.Memoria(memoria);
    h.Evento(kDSR, "01.01.05.03", 73, 1);
    h.Evento(kHoraExtra, "01.01.04.01", 2).ValorCalculo = 50;
    h.Base(kDSR, kHoraExtra, kTipoValor);
    h.Calculado(kHoraExtra, 1000, 0, 600);
    Figuras(h, 73, 2200, 30, 5);
    const auto r = h.Executar(kDSR);
    // 600 at 50 % weighs 900; 25 working days of 440 minutes (2,200 / 5).
    EXPECT_EQ(r.Memoria.find("Total Referência = 900") != std::string::npos, memoria) << r.Memoria;
    if (!memoria) continue;
    EXPECT_NE(r.Memoria.find("((Bs Calc Total Referência / Total Horas Normais) * Total Horas DSR)"),
              std::string::npos)
        << r.Memoria;
    EXPECT_NE(r.Memoria.find("(1000 / 183:20 * 36:40)"), std::string::npos) << r.Memoria;
  }
}

}  // namespace
