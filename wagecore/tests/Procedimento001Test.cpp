// Procedure 001 through the procedure harness: situation minutes of the
// event's structure as reference, priced at the hour value.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/ExternalVars.h"
#include "platform/core/Rounding.h"
#include "wagecore/tests/support/HarnessProcedimento.h"

namespace {

using teste::THarnessProcedimento;
using Procedimento001 = teste::TesteProcedimentos;
using teste::TValores;

constexpr int kEvento = 100;
constexpr int kTipoValorHora = 16;  // a kind of the hour-value total
constexpr int kTipoValor = 1;       // a kind of the money-base total

// The table rows are positional initialisers, so the order of these fields is the order of the
// table's columns. Referencia and Valor come last and have no default, which is why a row spells
// out the fields before them even where the default would do. A field inserted in the middle
// shifts the values after it.
struct TCaso001 {
  const char* Nome;
  const char* Estrut;
  std::vector<std::tuple<int, int, int>> Situacoes;  // situation, day, night minutes
  double ValorHora = 15;
  // A percentage whose effect depends on the structure. For intra-day minutes 50 raises the price:
  // 120 × 20 / 60 = 40, and half more gives 60 with the reference still 120. For the contract end
  // it scales the minutes: 600 becomes 300, worth 300 × 15 / 60 = 75. There 0 clears the day
  // structure 05.02 but leaves the 600 night minutes of 05.03 whole.
  double ValorCalculo = 0;
  int TipoCalc = tncfNormal;
  // Cfg, Func and Sal are pairs of column number and value. {{22, 3}} puts 3 in column 22 of the
  // company configuration: with 1,000 minutes of rest and 200 of holiday rest the reference stays
  // 1,000, while 0, 2 and 5 in that column give 1,200.
  TValores Cfg = {};
  TValores Func = {};
  TValores Sal = {};
  int AuxMatern = 0;
  // The expected reference is in minutes, so the plain cases price it as minutes × hour value /
  // 60: 10,560 × 15 / 60 = 2,640.
  double Referencia;
  double Valor;
};

using Procedimento001Casos = teste::TesteProcedimentosCasos<TCaso001>;

// Each row gets a harness of its own, so nothing set for one case reaches the next. The inputs
// have to be in place before Executar, which calculates from them.
TEST_P(Procedimento001Casos, ReferenciaEValor) {
  const TCaso001& k = GetParam();
  THarnessProcedimento h(k.TipoCalc);
  h.Evento(kEvento, k.Estrut, 1).ValorCalculo = k.ValorCalculo;
  h.CfgEmpresa(k.Cfg);
  h.Funcionario(k.Func);
  h.Salario(k.Sal);
  h.c.FAuxMatern = k.AuxMatern;
  h.c.FCargaDiaria = 480;
  for (auto [sit, dia, noite] : k.Situacoes) h.Situacao(sit, dia, noite);
  // The hour value is registered for the cases that expect 0 as well, so their zero comes from the
  // procedure's rules and not from a missing price.
  h.Total(kEvento, kTipoValorHora, k.ValorHora);
  const auto r = h.Executar(kEvento);
  // The message carries Nome because the generated test names hold only the index of the row.
  EXPECT_DOUBLE_EQ(r.Referencia, k.Referencia) << k.Nome;
  EXPECT_DOUBLE_EQ(r.Valor, k.Valor) << k.Nome;
}

// Minutes of situations: 1 worked, 97 rest, 94 holiday rest, 3 sickness,
// 79 intra-day, 83/84 contract end, 6 maternity, 71 indemnified vacation.
INSTANTIATE_TEST_SUITE_P(
    Tabela, Procedimento001Casos,
    ::testing::Values(
        TCaso001{"horas normais", "01.01.01.01", {{1, 10560, 0}}, 15, 0, tncfNormal, {}, {}, {}, 0, 10560, 2640},
        TCaso001{"noturnas", "01.01.02.01", {{1, 10000, 600}}, 15, 0, tncfNormal, {}, {}, {}, 0, 600, 150},
        TCaso001{"sem minutos: não calcula", "02.02.01.01", {}, 15, 0, tncfNormal, {}, {}, {}, 0, 0, 0},
        TCaso001{"intrajornada com 50%", "01.01.01.04", {{79, 120, 0}}, 20, 50, tncfNormal, {}, {}, {}, 0, 120, 60},
        TCaso001{"fim de contrato com 0% zera", "05.02.01.01", {{83, 600, 0}}, 15, 0, tncfRescisao, {}, {}, {}, 0,
                 0, 0},
        TCaso001{"fim de contrato com 50%", "05.02.01.01", {{83, 600, 0}}, 15, 50, tncfRescisao, {}, {}, {}, 0, 300,
                 75},
        TCaso001{"fim de contrato do empregado noturno 0% mantém", "05.03.02.01", {{84, 0, 600}}, 15, 0,
                 tncfRescisao, {}, {}, {}, 0, 600, 150},
        TCaso001{"aviso proporcional fora da rescisão", "05.19.01.01", {{73, 600, 0}}, 15, 0, tncfNormal, {}, {},
                 {}, 0, 0, 0},
        TCaso001{"férias indenizadas API no mensal", "05.20.01.01", {{71, 600, 0}}, 15, 0, tncfNormal, {}, {}, {},
                 0, 0, 0},
        TCaso001{"férias indenizadas API na rescisão", "05.20.01.01", {{71, 600, 120}}, 15, 0, tncfRescisao, {}, {},
                 {}, 0, 600, 150},
        TCaso001{"doença soma covid", "02.01.01.01", {{3, 480, 0}, {47, 960, 0}}, 15, 0, tncfNormal, {}, {}, {}, 0,
                 1440, 360},
        TCaso001{"maternidade com FAuxMatern 2", "02.04.01.01", {{6, 4800, 0}}, 15, 0, tncfNormal, {}, {}, {}, 2,
                 4800, 1200},
        TCaso001{"maternidade com FAuxMatern 1 vai ao padrão", "02.04.01.01", {{6, 4800, 0}}, 15, 0, tncfNormal, {},
                 {}, {}, 1, 0, 0},
        TCaso001{"prorrogação com FAuxMatern 2 vai ao padrão", "02.11.01.01", {{26, 4800, 0}}, 15, 0, tncfNormal,
                 {}, {}, {}, 2, 0, 0},
        TCaso001{"FormaCalculo 2 bloqueia horas normais", "01.01.01.01", {{1, 10560, 0}}, 15, 0, tncfNormal, {},
                 {{11, 2}}, {}, 0, 0, 0},
        TCaso001{"FormaCalculo 2 não bloqueia doença", "02.01.01.01", {{3, 600, 0}}, 15, 0, tncfNormal, {}, {{11, 2}},
                 {}, 0, 600, 150},
        TCaso001{"estagiário SEPDSRMENS 0: normais com DSR e feriado", "01.01.01.01",
                 {{1, 8000, 0}, {97, 1000, 0}, {94, 200, 0}}, 15, 0, tncfNormal, {{7, 0}, {22, 1}},
                 {{46, 901}}, {{2, 7}}, 0, 9200, 2300},
        TCaso001{"estagiário SEPDSRMENS 0: DSR zero", "01.01.01.02", {{1, 8000, 0}, {97, 1000, 0}, {94, 200, 0}}, 15,
                 0, tncfNormal, {{7, 0}, {22, 1}}, {{46, 901}}, {{2, 7}}, 0, 0, 0},
        TCaso001{"estagiário SEPDSRMENS 0 com feriado: só o feriado", "01.01.01.02",
                 {{1, 8000, 0}, {97, 1000, 0}, {94, 200, 0}}, 15, 0, tncfNormal, {{7, 0}, {22, 0}},
                 {{46, 901}}, {{2, 7}}, 0, 200, 50},
        TCaso001{"DSR com SEPDSRHRMENSFER 3 sem feriado", "01.01.01.02", {{97, 1000, 0}, {94, 200, 0}}, 15, 0,
                 tncfNormal, {{22, 3}}, {}, {}, 0, 1000, 250},
        TCaso001{"DSR com SEPDSRHRMENSFER 0 soma feriado", "01.01.01.02", {{97, 1000, 0}, {94, 200, 0}}, 15, 0,
                 tncfNormal, {{22, 0}}, {}, {}, 0, 1200, 300},
        TCaso001{"DSR com SEPDSRHRMENSFER 2 soma feriado", "01.01.01.02", {{97, 1000, 0}, {94, 200, 0}}, 15, 0,
                 tncfNormal, {{22, 2}}, {}, {}, 0, 1200, 300},
        TCaso001{"DSR com SEPDSRHRMENSFER 5 soma feriado", "01.01.01.02", {{97, 1000, 0}, {94, 200, 0}}, 15, 0,
                 tncfNormal, {{22, 5}}, {}, {}, 0, 1200, 300},
        TCaso001{"DSR noturno com SEPDSRHRMENSFER 7 soma feriado noturno", "01.01.02.02",
                 {{97, 1000, 60}, {94, 200, 60}}, 15, 0, tncfNormal, {{22, 7}}, {}, {}, 0, 120, 30},
        TCaso001{"Verde Amarelo sem antecipação", "03.06.01.01", {{2, 600, 0}}, 15, 0, tncfFerias, {},
                 {{46, 107}, {48, std::string("0")}}, {}, 0, 0, 0}),
    [](const auto& info) { return "caso" + std::to_string(info.index); });

// With 2 in configuration column 8 the reference is shown in days while the base keeps the
// minutes: 10,560 / 480 = 22. The value still comes from the minutes, 10,560 × 15 / 60 = 2,640.
// The 8,800 minutes do not fill whole days (18.33), which shows that the reference is not rounded.
TEST_F(Procedimento001, ModoDiasLevaMinutosParaBaseEMostraDias) {
  for (int minutos : {10560, 8800}) {
    THarnessProcedimento h;
    h.Evento(kEvento, "01.01.01.01", 1);
    h.CfgEmpresa({{8, 2}});
    h.c.FCargaDiaria = 480;
    h.Situacao(1, minutos);
    h.Total(kEvento, kTipoValorHora, 15);
    const auto r = h.Executar(kEvento);
    EXPECT_DOUBLE_EQ(r.Base, minutos) << minutos;
    EXPECT_DOUBLE_EQ(r.Referencia, minutos / 480.0) << minutos;
    EXPECT_DOUBLE_EQ(r.Valor, minutos * 15.0 / 60) << minutos;
  }
}

// The texts are matched as fragments, so the memory may hold other lines around them. 10,560
// minutes appear as 176:00, in the reference line and again inside the value formula.
TEST_F(Procedimento001, MemoriaDasHorasEDoValor) {
  THarnessProcedimento h;
  h.Memoria(true);
  h.Evento(kEvento, "01.01.01.01", 1);
  h.Situacao(1, 10560);
  h.Total(kEvento, kTipoValorHora, 15);
  const auto r = h.Executar(kEvento);
  EXPECT_NE(r.Memoria.find("Fórmula: Hrs Diurnas (Normal)"), std::string::npos) << r.Memoria;
  EXPECT_NE(r.Memoria.find("Cálculo: 176:00"), std::string::npos) << r.Memoria;
  EXPECT_NE(r.Memoria.find("Fórmula: (Referência * Base Calc Vlrs Hora / 60)"), std::string::npos) << r.Memoria;
  EXPECT_NE(r.Memoria.find("Cálculo: (176:00 * 15 / 60)"), std::string::npos) << r.Memoria;
}

TEST_F(Procedimento001, HorasCentesimaisPelaVariavelDoHost) {
  // The variable is set outside the harness, so it must exist before the run and be removed after
  // it; left in place, it would reach tests that run later in the same process.
  pl::SetarValorExternalVar("gHoraCent", "1");
  THarnessProcedimento h;
  h.Memoria(true);
  h.Evento(kEvento, "01.01.01.01", 1);
  // The extra 30 minutes tell the two formats apart: 10,590 minutes are 176.5 hours, written
  // 176,50 in hundredths and not 176:30.
  h.Situacao(1, 10590);
  h.Total(kEvento, kTipoValorHora, 15);
  const auto r = h.Executar(kEvento);
  pl::RemoverExternalVar("gHoraCent");
  EXPECT_NE(r.Memoria.find("Cálculo: 176,50"), std::string::npos) << r.Memoria;
}

// No minutes and no hour value are given: the structure pays from the money total alone, 1,200 /
// 12 = 100, with one twelfth as reference.
TEST_F(Procedimento001, FeriasIntermitentePagaUmDozeAvos) {
  THarnessProcedimento h(tncfFerias);
  h.Evento(kEvento, "03.05.01.01", 1);
  h.Total(kEvento, kTipoValor, 1200);
  const auto r = h.Executar(kEvento);
  EXPECT_DOUBLE_EQ(r.Referencia, 1);
  EXPECT_DOUBLE_EQ(r.Valor, 100);
}

// The notice days are 30 + 6 = 36, and the day part of situation 71 is 300 of 400 minutes, hence
// 27 days. They are priced from the salary, 27 × 3,600 / 360 = 270; the hour value of 15 is
// registered but does not enter the result.
TEST_F(Procedimento001, FeriasIndenizadasPorDiasUsamSalario) {
  // Days of notice (N + returned X) shared by the day part of situation 71.
  THarnessProcedimento h(tncfRescisao);
  h.Evento(kEvento, "05.20.01.01", 1);
  h.Rescisao({{4, 30}, {5, 6}});
  h.Sindicato({{5, true}});
  h.TipoContrato({{13, std::string("0")}});
  h.c.FFormaCalcFer13Sal = 2;
  h.Situacao(71, 300, 100);
  h.Total(kEvento, kTipoValorHora, 15);
  const double ref = 27;  // Round(36 / 400 * 300)
  // Salary not calculated yet: counts as 0.
  EXPECT_DOUBLE_EQ(h.Executar(kEvento).Valor, 0);
  // This has to stay between the two runs: the first shows the result without event 5002, the
  // second picks up its 3,600 on the same harness.
  h.Calculado(5002, 3600);
  const auto r = h.Executar(kEvento);
  EXPECT_DOUBLE_EQ(r.Referencia, ref);
  EXPECT_DOUBLE_EQ(r.Valor, ref * 3600 / 360);
}

TEST_F(Procedimento001, ProfessorComEscalaMensalEmMesDe31Dias) {
  // With sickness minutes the hour value of normal hours is taken to 30/31.
  for (int doenca : {0, 600}) {
    // March is chosen for its 31 days; the 30/31 factor expected below belongs to a month of that
    // length.
    THarnessProcedimento h(tncfNormal, pl::EncodeDate(2024, 3, 1));
    h.Evento(kEvento, "01.01.01.01", 1);
    h.CfgEmpresa({{31, 2}});
    h.ContratoTipoAula(5, "Aula Regular");
    h.SituacaoTipoAula(5, 1, 6000);
    h.SituacaoTipoAula(5, 3, doenca);
    h.SituacaoTipoAula(5, 106, 13200);
    // The sickness minutes go in twice, by class type above and as the event's situation here, and
    // both entries must carry the same number.
    h.Situacao(3, doenca);
    h.TotalTipoAula(kEvento, 5, kTipoValorHora, 15);
    const auto r = h.Executar(kEvento);
    const double hora = doenca > 0 ? 15.0 * 30 / 31 : 15.0;
    EXPECT_DOUBLE_EQ(r.Referencia, 6000) << doenca;
    // Only the price changes, not the reference: 6,000 minutes give 1,500.00 without sickness and
    // 1,451.6129 with it. The expected value is rounded to cents because the unrounded product
    // would not compare equal.
    EXPECT_DOUBLE_EQ(r.Valor, pl::RoundValor(6000 * hora / 60, 2)) << doenca;
  }
}

// The twelfth is paid only when the container's flag grants it: 2,400 / 12 = 200 with reference 1,
// otherwise both are 0. The last row of the table covers the employee without the advance, with
// "0" in column 48.
TEST_F(Procedimento001, VerdeAmareloComAntecipacaoPagaUmDozeAvos) {
  for (bool direito : {true, false}) {
    THarnessProcedimento h(tncfFerias);
    h.Evento(kEvento, "03.06.01.01", 1);
    h.Funcionario({{46, 108}, {48, std::string("1")}});
    h.c.FTemDireitoAvoVerdeAmareloFerias = direito;
    h.Total(kEvento, kTipoValor, 2400);
    const auto r = h.Executar(kEvento);
    EXPECT_DOUBLE_EQ(r.Referencia, direito ? 1 : 0) << direito;
    EXPECT_DOUBLE_EQ(r.Valor, direito ? 200 : 0) << direito;
  }
}

TEST_F(Procedimento001, FeriasDoAvisoProporcionalNaRescisao) {
  // Hours mode: the monthly workload split by the day share of the notice
  // minutes, over the 13th divisor, times the twelfths of the notice.
  for (int marca : {1, 0}) {
    THarnessProcedimento h(tncfRescisao);
    h.Evento(kEvento, "05.19.01.01", 1);
    h.Rescisao({{36, marca}});
    h.CargaMensal(13200);
    h.c.FAvos13APP = 2;
    h.Situacao(73, 300, 100);
    h.Total(kEvento, kTipoValorHora, 12);
    const auto r = h.Executar(kEvento);
    // This 12 is the divisor of the twelfths; the 12 in the value below is the hour value. 13,200
    // × 0.75 = 9,900, and 9,900 / 12 = 825 minutes.
    const double ref = 13200 * 0.75 / 12;  // 825
    // Without the termination's mark nothing is priced and nothing recorded.
    EXPECT_DOUBLE_EQ(r.Referencia, marca ? ref : 13200 * 0.75) << marca;
    // 825 minutes are 13.75 hours, × 12 = 165, × 2 twelfths of the notice = 330. Without the mark
    // the reference stops at 9,900, before the division.
    EXPECT_DOUBLE_EQ(r.Valor, marca ? 12 * (ref / 60) * 2 : 0) << marca;
    EXPECT_EQ(r.Gravar, marca == 1) << marca;
  }
}

// Nothing is executed here, so the procedure has to be bound to the container by hand before it is
// asked. The same object answers differently once column 8 changes from 1 to 2, so the answer must
// follow the current configuration and not be kept from the first call.
TEST_F(Procedimento001, PropBaseFeriasPeloModoDaFolha) {
  THarnessProcedimento h;
  h.CfgEmpresa({{8, 1}});
  h.Evento(kEvento, "01.01.01.01", 1);
  auto& p = h.Procedimento(1);
  p.SetContainer()(&h.c);
  EXPECT_EQ(p.GetPropBaseFerias(), tpfCalculo);
  h.CfgEmpresa({{8, 2}});
  EXPECT_EQ(p.GetPropBaseFerias(), tpfSempre);
}

}  // namespace
