// Procedures 065, 066 and 067: rest on the event's base amounts, twelfths of
// the proportional notice, discount of the salary bonus.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/DateUtils.h"
#include "wagecore/precalculation/nmoxOPreCalculo.h"
#include "wagecore/tests/support/HarnessProcedimento.h"

namespace {

using teste::THarnessProcedimento;
using Procedimentos065a067 = teste::TesteProcedimentos;

constexpr int kEvento = 650;
constexpr int kUtil = 10;  // base event
constexpr int kTipoValores = 1;
constexpr int kTipoBases = 31;
constexpr int kTipoAvos = 11;

// ---- 065 -------------------------------------------------------------------------

struct TCaso065 {
  const char* Nome;
  // Selects who gets the separate rest: in the table 4 pays the monthly employee, 5 pays nothing
  // to the hourly one, and 6 pays the hourly one but not the monthly one.
  int Separar;      // SEPDSRHRMENSFER
  int TipoSalario;  // 1 monthly, 5 hourly
  int Refer;        // 4 days, 1 hours
  // With 0 the divisor is the normal time alone. With 30 it covers normal plus rest time: 26 + 4
  // days, or 11440 + 1760 minutes.
  double ValorCalculo;
  double ReferBase, ValorBase;  // of the base event (type 1)
  double Bases;                 // tbBases total
  double Base, Referencia, Valor;
};
using Procedimento065Casos = teste::TesteProcedimentosCasos<TCaso065>;

// Builds a month of 26 working days and 4 rest days, once in days and once in minutes, and links
// the event to one base event. The reference of the event, days or hours, decides which of the two
// sets is used.
void Preparar065(THarnessProcedimento& h, const TCaso065& k) {
  h.CfgEmpresa({{22, k.Separar}});
  h.Salario({{2, k.TipoSalario}});
  h.c.FPreCalculo->FTotalDiaNormal = 26;
  h.c.FPreCalculo->FTotalDiaDSRFeriado = 4;
  // The minutes agree with the days at 440 a day: 26 * 440 = 11440 and 4 * 440 = 1760.
  h.c.FHorasNormais = std::make_unique<TDadosSituacao>(tntsTrabalhando, 11440, 0);
  h.c.FDSRFeriados = std::make_unique<TDadosSituacao>(tntsDSRFeriado, 1760, 0);
  // One rest day lost through absence. It lowers the rest minutes applied to Bases to 1320 but not
  // the 1760 used for the base event.
  h.c.FDSRFalta = std::make_unique<TDadosSituacao>(tntsDSRNormal, 440, 0);
  h.c.FDSRSuspensao = std::make_unique<TDadosSituacao>(tntsDSRNormal, 0, 0);
  h.Evento(kUtil, "01.01.01.01", 0);
  h.Evento(kEvento, "01.01.05.01", 65, k.Refer).ValorCalculo = k.ValorCalculo;
  h.Calculado(kUtil, k.ValorBase, 0, k.ReferBase);
  // Makes kUtil a base of the event, so that its value and its reference both enter the
  // calculation.
  h.Base(kEvento, kUtil, kTipoValores);
  if (k.Bases != 0) h.Total(kEvento, kTipoBases, k.Bases);
}

TEST_P(Procedimento065Casos, DSRSobreBases) {
  const TCaso065& k = GetParam();
  THarnessProcedimento h;
  Preparar065(h, k);
  const auto r = h.Executar(kEvento);
  EXPECT_NEAR(r.Valor, k.Valor, 0.005) << k.Nome;
  EXPECT_NEAR(r.Referencia, k.Referencia, 0.005) << k.Nome;
  EXPECT_NEAR(r.Base, k.Base, 0.005) << k.Nome;
}

// In the hour rows the reference is in minutes and the base is per hour: 176 / 352 * 60 = 30. With
// Bases 10, 1320 minutes add 1320 / 60 * 10 = 220, so the value is 176 + 220 = 396, the reference
// 352 + 1320 = 1672 and the base 30 + 10 = 40. With a base value of 0 the reference is cleared
// too, although 26 days would give 4.
INSTANTIATE_TEST_SUITE_P(
    Tabela, Procedimento065Casos,
    ::testing::Values(
        // 520 / 26 * 4 = 80; reference 26 / 26 * 4 = 4 days; base 80 / 4.
        TCaso065{"dias", 4, 1, 4, 0, 26, 520, 0, 20, 4, 80},
        // VALORCALCULO 30: 600 / 30 * 4 = 80.
        TCaso065{"dias com valor cálculo 30", 4, 1, 4, 30, 30, 600, 0, 20, 4, 80},
        TCaso065{"horista com regra 5 não calcula", 5, 5, 4, 0, 26, 520, 0, 0, 0, 0},
        TCaso065{"mensalista com regra 6 não calcula", 6, 1, 4, 0, 26, 520, 0, 0, 0, 0},
        TCaso065{"horista com regra 6", 6, 5, 4, 0, 26, 520, 0, 20, 4, 80},
        // Hours: 2288 / 11440 * 1760 = 352 min; 1144 / 11440 * 1760 = 176.
        TCaso065{"horas sem bases", 4, 1, 1, 0, 2288, 1144, 0, 30, 352, 176},
        // Plus 1320 rest minutes (1760 - 440) on base 10: 220 more.
        TCaso065{"horas com bases", 4, 1, 1, 0, 2288, 1144, 10, 40, 1672, 396},
        // VALORCALCULO 30 on hours: divisor normal plus rest minutes (13200).
        TCaso065{"horas com valor cálculo 30", 4, 1, 1, 30, 2640, 1320, 0, 30, 352, 176},
        TCaso065{"base zero zera a referência", 4, 1, 4, 0, 26, 0, 0, 0, 0, 0}),
    [](const auto& info) { return "caso" + std::to_string(info.index); });

// Checks the totals written to the calculation memory. The expected figures of the case are 0
// because Preparar065 ignores them.
TEST_F(Procedimentos065a067, TotalReferenciaSoNosEventosComValor) {
  THarnessProcedimento h;
  h.Memoria(true);
  Preparar065(h, TCaso065{"", 4, 1, 4, 0, 26, 520, 0, 0, 0, 0});
  auto r = h.Executar(kEvento);
  EXPECT_NE(r.Memoria.find("Total Referência = 26"), std::string::npos) << r.Memoria;
  EXPECT_NE(r.Memoria.find("10 - Evento 10 = 26"), std::string::npos) << r.Memoria;
  // The group line of a later event starts anew.
  h.Evento(651, "01.01.05.01", 65, 4);
  h.Calculado(11, 100, 0, 13);
  h.Evento(11, "01.01.01.01", 0);
  h.Base(651, 11, kTipoValores);
  // Run on the same harness, and so on the same procedure, on purpose: a total carried over from
  // the first event would show 26 + 13 = 39.
  r = h.Executar(651);
  EXPECT_NE(r.Memoria.find("Total Referência = 13"), std::string::npos) << r.Memoria;
}

// ---- 066 -------------------------------------------------------------------------

struct TCaso066 {
  const char* Nome;
  int TipoCalc;
  int Coluna35;
  double Avos;
  // How many twelfths the proportional notice adds. It becomes the reference and multiplies the
  // base.
  int AvosAPP;
  double Base, Referencia, Valor;
};
using Procedimento066Casos = teste::TesteProcedimentosCasos<TCaso066>;

TEST_P(Procedimento066Casos, AvosDoAvisoProporcional) {
  const TCaso066& k = GetParam();
  THarnessProcedimento h(k.TipoCalc);
  h.Rescisao({{35, k.Coluna35}});
  h.c.FAvos13APP = k.AvosAPP;
  h.Evento(kEvento, "05.19.01.01", 66);
  h.Total(kEvento, kTipoAvos, k.Avos);
  const auto r = h.Executar(kEvento);
  EXPECT_DOUBLE_EQ(r.Base, k.Base) << k.Nome;
  EXPECT_DOUBLE_EQ(r.Referencia, k.Referencia) << k.Nome;
  EXPECT_DOUBLE_EQ(r.Valor, k.Valor) << k.Nome;
}

// One twelfth is 2400 / 12 = 200, and two of them pay 400. The other rows keep the same amounts
// and fail one condition each, column 35 or the dismissal type; base and reference must then be 0
// as well.
INSTANTIATE_TEST_SUITE_P(Tabela, Procedimento066Casos,
                         ::testing::Values(TCaso066{"dois avos", tncfRescisao, 1, 2400, 2, 200, 2, 400},
                                           TCaso066{"coluna 35 desligada", tncfRescisao, 0, 2400, 2, 0, 0, 0},
                                           TCaso066{"folha mensal", tncfNormal, 1, 2400, 2, 0, 0, 0}),
                         [](const auto& info) { return "caso" + std::to_string(info.index); });

// ---- 067 -------------------------------------------------------------------------

TEST_F(Procedimentos065a067, AbonoPagoNaCompetencia) {
  THarnessProcedimento h;
  h.Memoria(true);
  h.Evento(kEvento, "01.04.02", 67);
  const pl::TDateTime marco = pl::EncodeDate(2024, 3, 1), fevereiro = pl::EncodeDate(2024, 2, 1);
  // Each row gives structure, event, month, calculation number, amount and calculation type. The
  // first two match in all respects and add up to 100 + 50 = 150. The others each break a
  // condition: the month, the calculation type or the structure.
  h.CalculosAnteriores({{"01.04.01", 20, marco, 3, 100, tncfAbonoSal},
                        {"01.04.01", 20, marco, 4, 50, tncfAbonoSal},
                        {"01.04.01", 20, fevereiro, 2, 70, tncfAbonoSal},
                        {"01.04.01", 21, marco, 1, 30, tncfNormal},
                        {"01.04.03", 22, marco, 3, 90, tncfAbonoSal}});
  const auto r = h.Executar(kEvento);
  EXPECT_DOUBLE_EQ(r.Valor, 150);
  // Each earlier calculation has its own line in the memory, so the two amounts can be told apart
  // and not just seen as a sum.
  EXPECT_NE(r.Memoria.find("Per Calc: 3, Compet: 01/03/2024 = 100"), std::string::npos) << r.Memoria;
  EXPECT_NE(r.Memoria.find("Per Calc: 4, Compet: 01/03/2024 = 50"), std::string::npos) << r.Memoria;
}

// The earlier bonus is one that counts in the test above. The result is 0 because of the structure
// of the event being run, 01.04.03.
TEST_F(Procedimentos065a067, OutraEstruturaSoIntegra) {
  THarnessProcedimento h;
  h.Evento(kEvento, "01.04.03", 67);
  h.CalculosAnteriores({{"01.04.01", 20, pl::EncodeDate(2024, 3, 1), 3, 100, tncfAbonoSal}});
  EXPECT_DOUBLE_EQ(h.Executar(kEvento).Valor, 0);
}

}  // namespace
