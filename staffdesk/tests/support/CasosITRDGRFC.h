#pragma once
// The daily ITRD quotations and the GRFC late-payment correction, through
// their screens, on a small fixture: currency 2 of type 3 (ITRD) and
// currency 7 without quotations; holiday table 1 with Christmas Eve,
// Christmas and New Year's Day.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Config.h"
#include "platform/core/DateUtils.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/PluginLoader.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/files/FileUtils.h"
#include "platform/screens/DM.h"
#include "platform/ui/MessageTree.h"

namespace teste_itrd {

inline const char* const kFixture[] = {
    "INSERT INTO MOEDA (CODIGOMOEDA, NOMESINGULAR, TIPOMOEDA) VALUES (2, 'ITRD', 3)",
    "INSERT INTO MOEDA (CODIGOMOEDA, NOMESINGULAR, TIPOMOEDA) VALUES (7, 'Sem cotação', 1)",
    "INSERT INTO FERIADO (CODIGOTABFERIADO, DATAFERIADO, DESCRFERIADO) VALUES (1, DATE '2025-12-24', "
    "'Véspera')",
    "INSERT INTO FERIADO (CODIGOTABFERIADO, DATAFERIADO, DESCRFERIADO) VALUES (1, DATE '2025-12-25', "
    "'Natal')",
    "INSERT INTO FERIADO (CODIGOTABFERIADO, DATAFERIADO, DESCRFERIADO) VALUES (1, DATE '2026-01-01', 'Ano "
    "Novo')",
    "INSERT INTO FERIADO (CODIGOTABFERIADO, DATAFERIADO, DESCRFERIADO) VALUES (2, DATE '2025-12-15', 'Outra "
    "tabela')",
    // the base (the latest not after the 9th), one inside the period, one after it
    "INSERT INTO COTACAO (CODIGOMOEDA, DATACOTACAO, VALORCOTACAO) VALUES (2, DATE '2025-12-01', 1.9)",
    "INSERT INTO COTACAO (CODIGOMOEDA, DATACOTACAO, VALORCOTACAO) VALUES (2, DATE '2025-12-08', 2.5)",
    "INSERT INTO COTACAO (CODIGOMOEDA, DATACOTACAO, VALORCOTACAO) VALUES (2, DATE '2025-12-15', 9.9)",
    "INSERT INTO COTACAO (CODIGOMOEDA, DATACOTACAO, VALORCOTACAO) VALUES (2, DATE '2026-01-10', 7.7)",
};

// Quotations of the correction (currency 2, ITRD) and the terminations:
// contract 10 paid on 15/01/2025 (due date of the previous month 07/01/2025),
// contract 11 a normal termination paid on 15/01/2025 and a complement paid
// on 20/06/2025 (due date 06/06/2025, the 7th a Saturday), contract 12 of
// company 2 paid on 10/09/2025 (due date 05/09/2025, the 7th a Sunday).
inline const char* const kFixtureGRFC[] = {
    "INSERT INTO MOEDA (CODIGOMOEDA, NOMESINGULAR, TIPOMOEDA) VALUES (2, 'ITRD', 3)",
    "INSERT INTO COTACAO (CODIGOMOEDA, DATACOTACAO, VALORCOTACAO) VALUES (2, DATE '2025-01-07', 1.0)",
    "INSERT INTO COTACAO (CODIGOMOEDA, DATACOTACAO, VALORCOTACAO) VALUES (2, DATE '2025-01-15', 1.0)",
    "INSERT INTO COTACAO (CODIGOMOEDA, DATACOTACAO, VALORCOTACAO) VALUES (2, DATE '2025-01-28', 1.01)",
    "INSERT INTO COTACAO (CODIGOMOEDA, DATACOTACAO, VALORCOTACAO) VALUES (2, DATE '2025-02-20', 1.01)",
    "INSERT INTO COTACAO (CODIGOMOEDA, DATACOTACAO, VALORCOTACAO) VALUES (2, DATE '2025-06-06', 1.002)",
    "INSERT INTO COTACAO (CODIGOMOEDA, DATACOTACAO, VALORCOTACAO) VALUES (2, DATE '2025-06-20', 1.004)",
    "INSERT INTO COTACAO (CODIGOMOEDA, DATACOTACAO, VALORCOTACAO) VALUES (2, DATE '2025-09-05', 1.005)",
    "INSERT INTO COTACAO (CODIGOMOEDA, DATACOTACAO, VALORCOTACAO) VALUES (2, DATE '2025-09-10', 1.005)",
    "INSERT INTO COTACAO (CODIGOMOEDA, DATACOTACAO, VALORCOTACAO) VALUES (2, DATE '2026-01-20', 1.01)",
    "INSERT INTO RESCISAO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, DATARESC, DATAPGTORESC, "
    "TIPORESCISAO, "
    "VALORMESANT, VALORMES, VALORMULTA, VALORINDEN) VALUES "
    "(1, 10, 1, DATE '2025-01-05', DATE '2025-01-15', 1, 1000.00, 1000.00, 500.00, NULL)",
    "INSERT INTO RESCISAO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, DATARESC, DATAPGTORESC, "
    "TIPORESCISAO, "
    "VALORMESANT, VALORMES, VALORMULTA, VALORINDEN) VALUES "
    "(1, 11, 1, DATE '2025-01-06', DATE '2025-01-15', 1, 0, 0, 0, 0)",
    "INSERT INTO RESCISAO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, DATARESC, DATAPGTORESC, "
    "TIPORESCISAO, "
    "VALORMESANT, VALORMES, VALORMULTA, VALORINDEN) VALUES "
    "(1, 11, 2, DATE '2025-01-06', DATE '2025-06-20', 2, 1000.00, 0, 0, 200.00)",
    "INSERT INTO RESCISAO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, DATARESC, DATAPGTORESC, "
    "TIPORESCISAO, "
    "VALORMESANT, VALORMES, VALORMULTA, VALORINDEN) VALUES "
    "(2, 12, 1, DATE '2025-09-01', DATE '2025-09-10', 1, 1000.00, 1000.00, 0, 0)",
};

class CasosITRDGRFC : public ::testing::Test {
 protected:
  virtual pl::TTipoCon Tipo() const = 0;

  void Abrir(const char* const* fixture, std::size_t n) {
    banco_ = pl::TBancoTeste::Novo(Tipo());
    if (!banco_) GTEST_SKIP() << "FOLHA_PG não definido";
    banco_->Abrir();
    for (std::size_t i = 0; i < n; ++i) pl::ExecutarSQLDireto(fixture[i]);
    modulo_ = pl::CarregarPlugin(pl::JuntoAoPrograma(STAFFDESK_PLUGIN));
    pl::LimparExternalVars();
  }

  void TearDown() override {
    if (modulo_) pl::DescarregarPlugin(modulo_);
  }

  // Runs a screen with the values given; the notice tree's lines, "kind
  // text", depth first. A failure of the run is rethrown after the screen
  // is released.
  std::vector<std::string> Rodar(const char* classe,
                                 const std::vector<std::pair<const char*, std::string>>& valores) {
    pl::TnComponent* dm = pl::CriarDMNovo(classe);
    auto* t = dynamic_cast<pl::TnDMDovodOroza*>(dm);
    EXPECT_NE(t, nullptr);
    std::vector<std::string> r;
    if (!t) return r;
    struct TLiberar {
      pl::TnComponent* dm;
      ~TLiberar() { pl::DestruirDMDefinitivo(dm); }
    } liberar{dm};
    for (const auto& [a, v] : valores) t->SetControlValues(a, v);
    t->Executar();
    const pl::TnListaMensagem& arvore = t->MsgTreeProprio();
    std::function<void(pl::TnNoMsg)> visitar = [&](pl::TnNoMsg id) {
      for (pl::TnNoMsg f : arvore.Filhos(id)) {
        r.push_back(std::to_string(arvore.No(f)->Tipo) + " " + arvore.No(f)->Texto);
        visitar(f);
      }
    };
    visitar(0);
    return r;
  }

  std::vector<std::string> GerarITRD(const std::string& compet, const std::string& tr01,
                                     const std::string& moeda = "2", const std::string& tabela = "1") {
    return Rodar("TnmoxDPGeracaoITRD",
                 {{"CodigoTabFeriado", tabela}, {"CodigoMoeda", moeda}, {"Compet", compet}, {"TR01", tr01}});
  }

  // The quotations of currency 2 from the date on, "dd/mm/yyyy value".
  std::vector<std::pair<std::string, double>> Cotacoes(const std::string& de, const std::string& ate) {
    auto ds = pl::ExecutarSQL(
        "SELECT DATACOTACAO, VALORCOTACAO FROM COTACAO WHERE CODIGOMOEDA = 2 AND DATACOTACAO BETWEEN :A AND "
        ":B "
        "ORDER BY DATACOTACAO",
        pl::VarArrayOf(
            {pl::Variant::FromDate(pl::StrToDate(de)), pl::Variant::FromDate(pl::StrToDate(ate))}));
    std::vector<std::pair<std::string, double>> r;
    for (ds->First(); !ds->Eof(); ds->Next())
      r.emplace_back(pl::DateToStr(ds->Fields(0)->AsDateTime()), ds->Fields(1)->AsFloat());
    return r;
  }

  std::vector<std::string> CalcularAtraso(const std::string& data, const std::string& complAPartir = "1",
                                          const std::string& empresas = "1..2") {
    return Rodar("TnmoxDPGRFCCalcAtraso",
                 {{"DataCalcAtraso", data}, {"RescComplAPartir", complAPartir}, {"Empresas", empresas}});
  }

  // The recorded date and corrections of a termination: "dd/mm/yyyy a b c d".
  std::string Atraso(int empresa, int contrato, int compl_) {
    auto ds = pl::ExecutarSQL(
        "SELECT DATACALCATRASOGRFC, VALORJAMMESANT, VALORJAMMES, VALORJAMMULTA, VALORJAMINDEN FROM RESCISAO "
        "WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C AND COMPLEMENTAR = :P",
        pl::VarArrayOf({empresa, contrato, compl_}));
    if (ds->IsEmpty()) return "sem linha";
    if (ds->Fields(0)->IsNull()) return "não gravado";
    std::string r = pl::DateToStr(ds->Fields(0)->AsDateTime());
    for (int i = 1; i <= 4; ++i) {
      char buf[32];
      std::snprintf(buf, sizeof buf, " %.2f", ds->Fields(i)->IsNull() ? -1.0 : ds->Fields(i)->AsFloat());
      r += buf;
    }
    return r;
  }

  std::unique_ptr<pl::TBancoTeste> banco_;
  pl::TnModulo modulo_{};
};

}  // namespace teste_itrd

#define CASOS_ITRD_GRFC(Fixture)                                                                             \
  TEST_F(Fixture, ItrdSpreadsTheRateOverTheWorkingDaysOfTheTenthToTheNinth) {                                \
    Abrir(teste_itrd::kFixture, std::size(teste_itrd::kFixture));                                            \
    if (IsSkipped()) return;                                                                                 \
    const std::vector<std::string> arvore = GerarITRD("12/2025", "0,5");                                     \
    EXPECT_EQ(arvore, (std::vector<std::string>{"4 Geração ITRD Operação realizada com sucesso."}));         \
    const auto c = Cotacoes("01/12/2025", "31/01/2026");                                                     \
    /* the base of the 8th and the 1st, 31 days from 10/12/2025 to 09/01/2026, the 10th of January */        \
    ASSERT_EQ(c.size(), 2u + 31u + 1u);                                                                      \
    EXPECT_EQ(c.front().first, "01/12/2025");                                                                \
    EXPECT_EQ(c[1], (std::pair<std::string, double>{"08/12/2025", 2.5}));                                    \
    EXPECT_EQ(c[2].first, "10/12/2025");                                                                     \
    EXPECT_EQ(c[32].first, "09/01/2026");                                                                    \
    EXPECT_EQ(c.back(), (std::pair<std::string, double>{"10/01/2026", 7.7}));                                \
    /* 20 working days: 24 and 25 December and 1 January are holidays of table 1 */                          \
    const double r = std::pow(1.005, 1.0 / 20) - 1;                                                          \
    std::vector<double> esperado;                                                                            \
    double v = 2.5;                                                                                          \
    for (pl::TDateTime d = pl::EncodeDate(2025, 12, 10); d <= pl::EncodeDate(2026, 1, 9); d += 1) {          \
      const int s = pl::DayOfWeek(d);                                                                        \
      const bool feriado = d == pl::EncodeDate(2025, 12, 24) || d == pl::EncodeDate(2025, 12, 25) ||         \
                           d == pl::EncodeDate(2026, 1, 1);                                                  \
      if (s != 1 && s != 7 && !feriado) v *= 1 + r;                                                          \
      esperado.push_back(v);                                                                                 \
    }                                                                                                        \
    for (std::size_t i = 0; i < 31; ++i) EXPECT_NEAR(c[2 + i].second, esperado[i], 1e-6) << c[2 + i].first;  \
    EXPECT_NEAR(c[2].second, 2.5 * (1 + r), 1e-6); /* Wednesday the 10th */                                  \
    EXPECT_EQ(c[5].second, c[4].second);           /* Saturday the 13th repeats Friday */                    \
    EXPECT_EQ(c[6].second, c[4].second);           /* and Sunday */                                          \
    EXPECT_EQ(c[16].second, c[15].second);         /* the 24th and 25th, holidays, repeat the 23rd */        \
    EXPECT_EQ(c[17].second, c[16].second);                                                                   \
    EXPECT_NEAR(c[32].second, 2.5 * 1.005, 0.000001); /* the last day: base x 1.005 */                       \
    EXPECT_NE(c[7].second, 9.9);                      /* the earlier quotation of the 15th is replaced */    \
  }                                                                                                          \
                                                                                                             \
  TEST_F(Fixture, ItrdZeroRateAndOtherHolidayTableAndPeriodBoundaries) {                                     \
    Abrir(teste_itrd::kFixture, std::size(teste_itrd::kFixture));                                            \
    if (IsSkipped()) return;                                                                                 \
    GerarITRD("12/2025", "0");                                                                               \
    for (const auto& [d, v] : Cotacoes("10/12/2025", "09/01/2026")) EXPECT_EQ(v, 2.5) << d;                  \
    /* table 2 has the 15th only: 22 working days; competence 02/2024 runs 10/02 to 09/03 */                 \
    GerarITRD("12/2025", "0,5", "2", "2");                                                                   \
    const auto c = Cotacoes("10/12/2025", "09/01/2026");                                                     \
    ASSERT_EQ(c.size(), 31u);                                                                                \
    EXPECT_NEAR(c[0].second, 2.5 * std::pow(1.005, 1.0 / 22), 1e-6);                                         \
    EXPECT_EQ(c[5].second, c[4].second); /* the 15th, a holiday of table 2 */                                \
    EXPECT_NEAR(c.back().second, 2.5 * 1.005, 1e-6);                                                         \
    pl::ExecutarSQLDireto(                                                                                   \
        "INSERT INTO COTACAO (CODIGOMOEDA, DATACOTACAO, VALORCOTACAO) VALUES "                               \
        "(2, DATE '2024-02-09', 1.5)");                                                                      \
    GerarITRD("02/2024", "0,2");                                                                             \
    const auto f = Cotacoes("10/02/2024", "09/03/2024");                                                     \
    ASSERT_EQ(f.size(), 29u);                                                                                \
    EXPECT_EQ(f.front().first, "10/02/2024");                                                                \
    EXPECT_EQ(f.front().second, 1.5); /* Saturday the 10th keeps the base */                                 \
    EXPECT_NEAR(f.back().second, 1.5 * 1.002, 1e-6);                                                         \
  }                                                                                                          \
                                                                                                             \
  TEST_F(Fixture, ItrdWithoutBaseQuotationWritesNothing) {                                                   \
    Abrir(teste_itrd::kFixture, std::size(teste_itrd::kFixture));                                            \
    if (IsSkipped()) return;                                                                                 \
    pl::ExecutarSQLDireto(                                                                                   \
        "INSERT INTO COTACAO (CODIGOMOEDA, DATACOTACAO, VALORCOTACAO) VALUES "                               \
        "(7, DATE '2025-12-20', 3.0)");                                                                      \
    const std::vector<std::string> arvore = GerarITRD("12/2025", "0,5", "7");                                \
    EXPECT_EQ(                                                                                               \
        arvore,                                                                                              \
        (std::vector<std::string>{"0 Não está cadastrada a cotação da moeda 7 para data 09/12/2025."}));     \
    auto ds = pl::ExecutarSQL("SELECT COUNT(*) FROM COTACAO WHERE CODIGOMOEDA = 7");                         \
    EXPECT_EQ(ds->Fields(0)->AsInteger(), 1); /* the quotation of the 20th is still there */                 \
  }                                                                                                          \
                                                                                                             \
  TEST_F(Fixture, ItrdFailingInsertionKeepsThePeriodsEarlierQuotations) {                                    \
    Abrir(teste_itrd::kFixture, std::size(teste_itrd::kFixture));                                            \
    if (IsSkipped()) return;                                                                                 \
    /* a base so large that the first compounded day does not fit the column */                              \
    pl::ExecutarSQLDireto(                                                                                   \
        "UPDATE COTACAO SET VALORCOTACAO = 999999999999 WHERE CODIGOMOEDA = 2 AND "                          \
        "DATACOTACAO = DATE '2025-12-08'");                                                                  \
    EXPECT_ANY_THROW(GerarITRD("12/2025", "1000000"));                                                       \
    const auto c = Cotacoes("10/12/2025", "09/01/2026");                                                     \
    EXPECT_EQ(c, (std::vector<std::pair<std::string, double>>{{"15/12/2025", 9.9}}));                        \
  }                                                                                                          \
                                                                                                             \
  TEST_F(Fixture, GrfcCorrectsTheFourAmountsFromTheirDueDates) {                                             \
    Abrir(teste_itrd::kFixtureGRFC, std::size(teste_itrd::kFixtureGRFC));                                    \
    if (IsSkipped()) return;                                                                                 \
    /* D 20/02/2025: another month than the due dates of January */                                          \
    CalcularAtraso("20/02/2025", "1", "1");                                                                  \
    /* 1000 from 1.000 to 1.010: 10 + 101 + 5; the fine of 500: 5 + 50.50 + 2.50; no indemnified part */     \
    EXPECT_EQ(Atraso(1, 10, 1), "20/02/2025 116.00 116.00 58.00 0.00");                                      \
    EXPECT_EQ(Atraso(1, 11, 1), "20/02/2025 0.00 0.00 0.00 0.00");                                           \
    /* own payment 20/06/2025 after D: due date 06/06/2025 after D as well, nothing corrected */             \
    EXPECT_EQ(Atraso(1, 11, 2), "20/02/2025 0.00 0.00 0.00 0.00");                                           \
    EXPECT_EQ(Atraso(2, 12, 1), "não gravado"); /* company 2 not selected */                                 \
    /* D 28/01/2025, the same month: 10 + 50.50 + 5; the fine 5 + 25.25 + 2.50 */                            \
    CalcularAtraso("28/01/2025", "1", "1");                                                                  \
    EXPECT_EQ(Atraso(1, 10, 1), "28/01/2025 65.50 65.50 32.75 0.00");                                        \
  }                                                                                                          \
                                                                                                             \
  TEST_F(Fixture, GrfcSameMonthOfAnotherYearChargesTheHigherRate) {                                          \
    Abrir(teste_itrd::kFixtureGRFC, std::size(teste_itrd::kFixtureGRFC));                                    \
    if (IsSkipped()) return;                                                                                 \
    pl::ExecutarSQLDireto("DELETE FROM RESCISAO WHERE CODIGOFUNCCONTR <> 10");                               \
    CalcularAtraso("20/01/2026", "1", "1");                                                                  \
    EXPECT_EQ(Atraso(1, 10, 1), "20/01/2026 116.00 116.00 58.00 0.00");                                      \
  }                                                                                                          \
                                                                                                             \
  TEST_F(Fixture, GrfcComplementTakesTheNormalPaymentWithOptionTwoAndWeekendDueDates) {                      \
    Abrir(teste_itrd::kFixtureGRFC, std::size(teste_itrd::kFixtureGRFC));                                    \
    if (IsSkipped()) return;                                                                                 \
    /* option 2: the complement of contract 11 counts from 15/01/2025 (due 07/01/2025) */                    \
    CalcularAtraso("20/02/2025", "2", "1");                                                                  \
    EXPECT_EQ(Atraso(1, 11, 2), "20/02/2025 116.00 0.00 0.00 23.20");                                        \
    /* option 1: its own payment 20/06/2025, due on Friday 06/06/2025 (1.002 to 1.010) */                    \
    CalcularAtraso("20/01/2026", "1", "1");                                                                  \
    const double mesAnt = 1000.0 / 1.002 * 1.01 - 1000 + 1000.0 / 1.002 * 1.01 * 0.10 + 5;                   \
    const double inden = 200.0 / 1.004 * 1.01 - 200 + 200.0 / 1.004 * 1.01 * 0.10 + 1;                       \
    char esperado[96];                                                                                       \
    std::snprintf(esperado, sizeof esperado, "20/01/2026 %.2f 0.00 0.00 %.2f", mesAnt, inden);               \
    EXPECT_EQ(Atraso(1, 11, 2), esperado);                                                                   \
    /* company 2: paid 10/09/2025, due Friday 05/09/2025 (the 7th a Sunday) */                               \
    CalcularAtraso("20/01/2026", "1", "2");                                                                  \
    const double c = 1000.0 / 1.005 * 1.01;                                                                  \
    std::snprintf(esperado, sizeof esperado, "20/01/2026 %.2f %.2f 0.00 0.00", c - 1000 + c * 0.1 + 5,       \
                  c - 1000 + c * 0.1 + 5);                                                                   \
    EXPECT_EQ(Atraso(2, 12, 1), esperado);                                                                   \
  }                                                                                                          \
                                                                                                             \
  TEST_F(Fixture, GrfcMissingOrZeroQuotationStopsBeforeTheRowIsWritten) {                                    \
    Abrir(teste_itrd::kFixtureGRFC, std::size(teste_itrd::kFixtureGRFC));                                    \
    if (IsSkipped()) return;                                                                                 \
    /* the complement of contract 11 needs the quotation of 06/06/2025, removed: rows before it stay written \
     */                                                                                                      \
    pl::ExecutarSQLDireto("DELETE FROM COTACAO WHERE DATACOTACAO = DATE '2025-06-06'");                      \
    try {                                                                                                    \
      CalcularAtraso("20/01/2026", "1", "1..2");                                                             \
      ADD_FAILURE() << "sem erro";                                                                           \
    } catch (const std::exception& e) {                                                                      \
      EXPECT_STREQ(e.what(),                                                                                 \
                   "Não está cadastrada a cotação do tipo da moeda 3 (ITRD) para data 06/06/2025.");         \
    }                                                                                                        \
    EXPECT_EQ(Atraso(1, 10, 1), "20/01/2026 116.00 116.00 58.00 0.00");                                      \
    EXPECT_EQ(Atraso(1, 11, 1), "20/01/2026 0.00 0.00 0.00 0.00");                                           \
    EXPECT_EQ(Atraso(1, 11, 2), "não gravado");                                                              \
    EXPECT_EQ(Atraso(2, 12, 1), "não gravado");                                                              \
    /* a quotation of 0 at a due date counts as missing, never an infinite correction */                     \
    pl::ExecutarSQLDireto("UPDATE COTACAO SET VALORCOTACAO = 0 WHERE DATACOTACAO = DATE '2025-01-07'");      \
    try {                                                                                                    \
      CalcularAtraso("20/02/2025", "1", "1");                                                                \
      ADD_FAILURE() << "sem erro";                                                                           \
    } catch (const std::exception& e) {                                                                      \
      EXPECT_STREQ(e.what(),                                                                                 \
                   "Não está cadastrada a cotação do tipo da moeda 3 (ITRD) para data 07/01/2025.");         \
    }                                                                                                        \
    EXPECT_EQ(Atraso(1, 10, 1), "20/01/2026 116.00 116.00 58.00 0.00"); /* as recorded before */             \
  }                                                                                                          \
                                                                                                             \
  TEST_F(Fixture, GrfcRefusesAnEmptyLatePaymentDate) {                                                       \
    Abrir(teste_itrd::kFixtureGRFC, std::size(teste_itrd::kFixtureGRFC));                                    \
    if (IsSkipped()) return;                                                                                 \
    try {                                                                                                    \
      CalcularAtraso("", "1", "1");                                                                          \
      ADD_FAILURE() << "sem erro";                                                                           \
    } catch (const pl::EnParam& e) {                                                                         \
      EXPECT_STREQ(e.what(), "É obrigatória a informação de uma data de cálculo de atraso.");                \
    }                                                                                                        \
    EXPECT_EQ(Atraso(1, 10, 1), "não gravado");                                                              \
  }
