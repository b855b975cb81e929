/*
 * Covers two calculations that look back at the 13th already paid: one adds up what base events
 * paid in the year, the other pays the difference between the current amount and that sum. Both
 * setups start from the same period helper, register a base event and the event under test, link
 * them, and load past results. Vacation payments join the first calculation from receipts and
 * their events. The second also leaves a difference entry per base event, which the last tests
 * read after Executar.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "wagecore/tests/support/Apoio13Salario.h"

namespace {

constexpr int kFuncRecebe13 = 15;  // the employee gets the 13th salary

using pl::EncodeDate;
using teste::TCalc13Anterior;
using teste::THarnessProcedimento;
constexpr int kEvento = 420;
constexpr int kBase = 401;
constexpr int kTipoValorEvento = 1;

// Sets payroll type, competence and payment date together, since the outcome depends on how they
// combine: the 043 cases keep the competence in November 2024 and change the result by moving
// payment into 2025.
void Periodo(THarnessProcedimento& h, int tipo, pl::TDateTime compet, pl::TDateTime pgto) {
  h.c.FCodigoTipoCalc = static_cast<std::uint8_t>(tipo);
  h.Funcionario({{kFuncRecebe13, true}});
  h.Competencia(compet);
  h.c.FDataPgto = pgto;
}

// ---- 042 ----------------------------------------------------------------------------------------

struct TCaso042 {
  const char* Nome;
  int Tipo;
  const char* Rescisao13;
  const char* EstrutBase;
  const char* Situacao;  // "Avo Sup. 15 Dias 13º" of situations 4 and 5
  double Valor;
};
using Procedimento042Casos = teste::TesteProcedimentosCasos<TCaso042>;
using Procedimento042 = teste::TesteProcedimentos;

// Loads results of 700 in 2023 and of 300 and 200.5 in 2024. Only the year of the competence
// counts, so the expected sum is 300 + 200.5 = 500.5. Neither the 700 nor the current 999 may
// enter it.
void Preparar042(THarnessProcedimento& h, int tipo, const char* rescisao13, const std::string& estrutBase) {
  Periodo(h, tipo, EncodeDate(2024, 12, 1), EncodeDate(2024, 12, 20));
  h.c.FRescisao13 = rescisao13;
  h.Evento(kBase, estrutBase, 40);
  h.Evento(kEvento, "04.02.02.01", 42);
  h.Calculado(kBase, 999);  // the current value does not count
  teste::BasesComEstrutura(h, {{kEvento, 1, kBase, kTipoValorEvento, estrutBase}});
  teste::CalculosAnteriores13(h, {{estrutBase, kBase, EncodeDate(2023, 11, 1), 9, 700},
                                  {estrutBase, kBase, EncodeDate(2024, 6, 1), 3, 300},
                                  {estrutBase, kBase, EncodeDate(2024, 11, 1), 5, 200.5}});
}

// Situations 4 and 5 get the same setting, so a case holds whether its base is an accident or a
// military advance.
TEST_P(Procedimento042Casos, PagoNoAno) {
  const TCaso042& k = GetParam();
  THarnessProcedimento h;
  Preparar042(h, k.Tipo, k.Rescisao13, k.EstrutBase);
  teste::Situacoes(h, {{4, k.Situacao}, {5, k.Situacao}});
  const auto r = h.Executar(kEvento);
  EXPECT_DOUBLE_EQ(r.Valor, k.Valor) << k.Nome;
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, Procedimento042Casos,
    ::testing::Values(TCaso042{"13º salário: soma o pago no ano", tncfDecTerSal, "", "04.01.01.01", "1", 500.5},
                      TCaso042{"13º de mês diferente", tncfDecTerSalMesDif, "", "04.01.01.01", "1", 500.5},
                      TCaso042{"folha mensal: zero", tncfNormal, "", "04.01.01.01", "1", 0},
                      TCaso042{"rescisão proporcional", tncfRescisao, "Proporc", "04.01.01.01", "1", 500.5},
                      TCaso042{"rescisão complementando: zero", tncfRescisao, "Complem", "04.01.01.01", "1", 0},
                      TCaso042{"adiantamento de acidente com situação \"0\": fora", tncfDecTerSal, "",
                               "04.06.01.03", "0", 0},
                      TCaso042{"adiantamento de acidente com situação \"1\"", tncfDecTerSal, "", "04.06.01.03",
                               "1", 500.5},
                      TCaso042{"adiantamento militar com situação \"0\": fora", tncfDecTerSal, "", "04.08.01.03",
                               "0", 0}));

TEST_F(Procedimento042, FolhaMensalValoraAsBasesMasNaoPaga) {
  THarnessProcedimento h;
  Preparar042(h, tncfNormal, "", "04.01.01.01");
  const auto r = h.Executar(kEvento);
  EXPECT_DOUBLE_EQ(r.Valor, 0);
  EXPECT_DOUBLE_EQ(h.TotalTipo(kEvento, kTipoValorEvento), 500.5);
}

// Only the receipt of 2 December adds to the past results: 500.5 + 250 = 750.5. The 40 of the type
// 3 receipt and the 70 of November stay out.
TEST_F(Procedimento042, RescisaoSomaAsFeriasDoPeriodo) {
  THarnessProcedimento h;
  Preparar042(h, tncfRescisao, "Proporc", "04.01.01.01");
  // Returns a new receipt each time; the calculator's vector takes ownership when it is pushed.
  auto recibo = [](int tipo, pl::TDateTime inicio) {
    auto r = std::make_unique<TDadosFerias>();
    r->TipoRecibo = tipo;
    r->DataInicialFerias = inicio;
    r->SeqReciboFerias = 1;
    return r;
  };
  h.c.FDadosFeriasRecibo.push_back(recibo(1, EncodeDate(2024, 12, 2)));
  h.c.FDadosFeriasRecibo.push_back(recibo(3, EncodeDate(2024, 12, 10)));   // settled in the termination
  h.c.FDadosFeriasRecibo.push_back(recibo(2, EncodeDate(2024, 11, 10)));  // before the period
  // These rows hold the amounts. They match the receipts above by start date, so a date changed in
  // one list must be changed in the other.
  teste::FeriasEventos(h, {{"04.01.01.01", kBase, EncodeDate(2024, 11, 10), 70},
                           {"04.01.01.01", kBase, EncodeDate(2024, 12, 2), 250},
                           {"04.01.01.01", kBase, EncodeDate(2024, 12, 10), 40, 1, 0, 3}});
  h.Memoria(true);
  const auto r = h.Executar(kEvento);
  EXPECT_DOUBLE_EQ(r.Valor, 750.5);
  EXPECT_NE(r.Memoria.find("Férias: 02/12/2024"), std::string::npos) << r.Memoria;
  EXPECT_NE(r.Memoria.find("Per Calc: 3, Compet: "), std::string::npos) << r.Memoria;
}

// The advance a vacation receipt of the year paid whose month's payroll
// holds none of it (05/08, no August result) is paid: the second instalment
// and the termination discount it beside the results (Lei 4.749/1965 arts.
// 1 and 3); the receipt of November is in November's results, counted once.
TEST_F(Procedimento042, ORecebidoNasFeriasForaDosResultadosConta) {
  // Expected is 500.5 + 150 = 650.5. Counting November's 70 again would give 720.5.
  const struct {
    const char* Nome;
    int Tipo;
    const char* Rescisao13;
    double Valor;
  } casos[] = {{"2ª parcela", tncfDecTerSal, "", 650.5},
               {"rescisão", tncfRescisao, "Proporc", 650.5},
               {"folha mensal", tncfNormal, "", 0}};
  for (const auto& k : casos) {
    SCOPED_TRACE(k.Nome);
    THarnessProcedimento h;
    Preparar042(h, k.Tipo, k.Rescisao13, "04.01.01.01");
    teste::FeriasEventos(h, {{"04.01.01.01", kBase, EncodeDate(2024, 8, 5), 150},
                             {"04.01.01.01", kBase, EncodeDate(2024, 11, 10), 70}});
    h.Memoria(true);
    const auto r = h.Executar(kEvento);
    EXPECT_DOUBLE_EQ(r.Valor, k.Valor);
    // The monthly payroll pays nothing, so its text is not checked for the vacation line.
    if (k.Valor > 0) {
      EXPECT_NE(r.Memoria.find("Férias: 05/08/2024"), std::string::npos) << r.Memoria;
    }
  }
}

// ---- 043 ----------------------------------------------------------------------------------------

struct TCaso043 {
  const char* Nome;
  int Tipo;
  pl::TDateTime Pgto;
  const char* Estrut;
  int Sinal;
  double Atual, Pago;
  double ValorCalculo;
  double Valor;
};
using Procedimento043Casos = teste::TesteProcedimentosCasos<TCaso043>;
using Procedimento043 = teste::TesteProcedimentos;

const pl::TDateTime kPgDez = EncodeDate(2024, 12, 20);
const pl::TDateTime kPgJan = EncodeDate(2025, 1, 10);

// Splits the paid amount into a quarter in February and the rest in August, so 1000 becomes 250 +
// 750. A calculation that read just one past result would miss the expected difference.
void Preparar043(THarnessProcedimento& h, const TCaso043& k) {
  Periodo(h, k.Tipo, EncodeDate(2024, 11, 1), k.Pgto);
  h.Evento(kBase, "04.02.01.01", 41);
  // ValorCalculo is written through what Evento returns, so it is in place on the registered event
  // before Executar.
  h.Evento(kEvento, k.Estrut, 43).ValorCalculo = k.ValorCalculo;
  h.Calculado(kBase, k.Atual);
  teste::BasesComEstrutura(h, {{kEvento, k.Sinal, kBase, kTipoValorEvento, "04.02.01.01"}});
  teste::CalculosAnteriores13(h, {{"04.02.01.01", kBase, EncodeDate(2024, 2, 1), 2, k.Pago * 0.25},
                                  {"04.02.01.01", kBase, EncodeDate(2024, 8, 1), 4, k.Pago * 0.75}});
}

TEST_P(Procedimento043Casos, Diferencas) {
  const TCaso043& k = GetParam();
  THarnessProcedimento h;
  Preparar043(h, k);
  const auto r = h.Executar(kEvento);
  EXPECT_DOUBLE_EQ(r.Valor, k.Valor) << k.Nome;
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, Procedimento043Casos,
    ::testing::Values(
        TCaso043{"1200 - 1000 em 04.03.01.01", tncfDecTerCompl, kPgDez, "04.03.01.01", -1, 1200, 1000, 0, 200},
        TCaso043{"1200 - 1000 em 04.03.02.01", tncfDecTerCompl, kPgDez, "04.03.02.01", -1, 1200, 1000, 0, 0},
        TCaso043{"1200 - 1500 em 04.03.01.01", tncfDecTerCompl, kPgDez, "04.03.01.01", -1, 1200, 1500, 0, 0},
        TCaso043{"1200 - 1500 em 04.03.02.01", tncfDecTerCompl, kPgDez, "04.03.02.01", -1, 1200, 1500, 0, 300},
        TCaso043{"13º salário: as bases não contam", tncfDecTerSal, kPgDez, "04.03.01.01", -1, 1200, 1000, 0, 0},
        TCaso043{"pago no ano seguinte: 04.03.01.04 paga", tncfDecTerCompl, kPgJan, "04.03.01.04", -1, 1200, 1000,
                 0, 200},
        TCaso043{"pago no ano seguinte: 04.03.01.01 não", tncfDecTerCompl, kPgJan, "04.03.01.01", -1, 1200, 1000,
                 0, 0},
        TCaso043{"mesmo ano: 04.03.01.04 não", tncfDecTerCompl, kPgDez, "04.03.01.04", -1, 1200, 1000, 0, 0},
        TCaso043{"valor cálculo acima da diferença: zero", tncfDecTerCompl, kPgDez, "04.03.01.01", -1, 1200, 1000,
                 250, 0},
        TCaso043{"valor cálculo abaixo da diferença", tncfDecTerCompl, kPgDez, "04.03.01.01", -1, 1200, 1000, 150,
                 200},
        TCaso043{"rescisão sem 13º pago: zero", tncfRescisao, kPgDez, "04.03.01.01", -1, 1200, 1000, 0, 0}));

// The difference is kept per pair of event and base event, so the entry is looked up by both
// codes.
TEST_F(Procedimento043, EntradaDeDiferencaDoEventoBase) {
  THarnessProcedimento h;
  Preparar043(h, TCaso043{"", tncfDecTerCompl, kPgDez, "04.03.01.01", -1, 1200, 1000, 0, 0});
  h.Executar(kEvento);
  TDadosEventoDif* dif = nullptr;
  ASSERT_TRUE(h.c.EncontrarEventoDif(kEvento, kBase, dif, false));
  EXPECT_DOUBLE_EQ(dif->Valor, 200);
  EXPECT_TRUE(dif->TemDiferenca);
}

TEST_F(Procedimento043, SemValorLimpaAsDiferencas) {
  THarnessProcedimento h;
  Preparar043(h, TCaso043{"", tncfDecTerCompl, kPgDez, "04.03.02.01", -1, 1200, 1000, 0, 0});
  h.Executar(kEvento);
  TDadosEventoDif* dif = nullptr;
  ASSERT_TRUE(h.c.EncontrarEventoDif(kEvento, kBase, dif, false));
  EXPECT_DOUBLE_EQ(dif->Valor, 200);
  EXPECT_FALSE(dif->TemDiferenca);
}

}  // namespace
