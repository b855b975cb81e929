#pragma once
// Vacations across month ends and the receipt's leave, worked by hand on
// copies of the demo. Included by the Firebird and PostgreSQL programs after
// CasosFolhaDemoLei.h.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "staffdesk/tests/support/CasosFolhaDemoLei.h"

namespace teste_demo {

// A vacation receipt of company 1 (with the one-third, no sold days) and,
// when `comAfastamento`, its leave of the demo's vacation situation (2) over
// the same days.
inline std::vector<std::string> ReciboFerias(int contrato, const char* aquisitivo, const char* inicio,
                                             const char* fim, int dias, const char* pagamento,
                                             bool comAfastamento = true) {
  std::vector<std::string> r = {
      "INSERT INTO RECIBOFERIAS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, "
      "SEQRECIBOFERIAS, DATAFINALFERIAS, DIASFERIAS, DIASABONO, DATAABONO, DIASREMUN, DATAPGTO, PAGAUMTERCO, "
      "TIPORECIBO, PAGAADTO13) VALUES (1, " +
      std::to_string(contrato) + ", DATE '" + aquisitivo + "', DATE '" + inicio + "', 1, DATE '" + fim +
      "', " + std::to_string(dias) + ", 0, NULL, 0, DATE '" + pagamento + "', '1', 1, '0')"};
  if (comAfastamento)
    r.push_back(
        "INSERT INTO AFASTAMENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAAFAST, SEQ, CODIGOSIT, DATATERMINO, "
        "PERDEDSR, PERDEFERIAS, PERDE13) VALUES (1, " +
        std::to_string(contrato) + ", DATE '" + inicio + "', 1, 2, DATE '" + fim + "', '0', '0', '0')");
  return r;
}

// The code of company 1's period of a kind and competence ("2026-03-01").
inline int PeriodoDaEmpresa1(int tipo, const char* compet) {
  auto ds = pl::ExecutarSQL(
      "SELECT CODIGOPERCALCULO FROM PERIODOCALCULO WHERE CODIGOEMPRESA = 1 AND CODIGOTIPOCALC = " +
      std::to_string(tipo) + " AND COMPET = DATE '" + compet + "'");
  return ds->Eof() ? 0 : ds->Fields(0)->AsInteger();
}

// One contract's recorded figures in a period.
struct TFigurasContrato {
  int Contrato;
  double Bruto, INSS, IRRF, FGTS, Liquido;
};

// A period of company 1 opened by the automatic period screen and
// calculated: its kind and competence, the contracts selected, the figures
// of each contract, and how many contracts it records (0: not counted).
struct TMesFerias {
  int Tipo;
  const char *Competencia, *Funcs;
  std::vector<TFigurasContrato> Figuras;
  std::size_t Registrados = 0;
};

}  // namespace teste_demo

// Each period of `meses` in turn, in a test body: opened, calculated and
// checked.
// clang-format off
#define CASOS_FOLHA_DEMO_FERIAS_MESES(meses)                                                                    \
  for (const teste_demo::TMesFerias& m : meses) {                                                               \
    SCOPED_TRACE(std::string(m.Competencia) + " tipo " + std::to_string(m.Tipo));                               \
    const int periodo = AbrirPeriodo(m.Tipo, m.Competencia);                                                    \
    ASSERT_GT(periodo, 0);                                                                                      \
    const teste_demo::TSaida s = Calcular(1, periodo, m.Funcs);                                                 \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                   \
    const auto r = Resultados(periodo, m.Tipo == 50 ? "ResultadoFolhaDemo02" : "ResultadoFolhaDemo01");         \
    if (m.Registrados != 0) {                                                                                   \
      EXPECT_EQ(r.size(), m.Registrados);                                                                       \
    }                                                                                                           \
    for (const teste_demo::TFigurasContrato& f : m.Figuras) {                                                   \
      SCOPED_TRACE("contrato " + std::to_string(f.Contrato));                                                   \
      teste_demo::ConferirTotais(r, {1, f.Contrato}, f.Bruto, f.INSS, f.IRRF, f.Liquido);                       \
      EXPECT_NEAR(r.at({1, f.Contrato}).FGTS, f.FGTS, 0.001);                                                   \
    }                                                                                                           \
  }
// clang-format on

// clang-format off
#define CASOS_FOLHA_DEMO_FERIAS(Fixture)                                                                        \
  /* Most vacations cross a month end: each month a receipt touches pays the */                                 \
  /* days out of it and shows its share of the receipt by the receipt's days */                                 \
  /* in the month (receipt value x days / 30), INSS on the month's whole     */                                 \
  /* base less the receipt's share, IRRF of the days worked apart from the   */                                 \
  /* receipt's (withheld by it, its share shown), FGTS 8 % of the days and   */                                 \
  /* of the vacation share, net the days less their INSS (CLT arts. 142 and  */                                 \
  /* 145). Company 1, 12/2025 to 04/2026, every month for every contract;    */                                 \
  /* monthly salary / 30 a day, a month of 30 days.                          */                                 \
  /* - 1/2 3,900.00, two dependants, from the 20th across the year's turn:   */                                 \
  /*   20/12/2025-18/01/2026, paid 18/12/2025 (2025 tables): 3,900.00 +      */                                 \
  /*   1,300.00 = 5,200.00; INSS 113.85 + 114.8292 + 167.634 + 1,009.17 x    */                                 \
  /*   14 % = 141.2838: 537.597 -> 537.60; IRRF (5,200.00 - 537.60 - 2 x     */                                 \
  /*   189.59 = 4,283.22) x 22.5 % - 675.49 = 288.2345 -> 288.23; net        */                                 \
  /*   4,374.17. December: 12 days, 18 worked 2,340.00 + 1,560.00 + 520.00 = */                                 \
  /*   4,420.00; INSS 113.85 + 114.8292 + 167.634 + 229.17 x 14 % = 32.0838: */                                 \
  /*   428.397 -> 428.40 (the receipt's 215.04 in it); IRRF of the days (2,  */                                 \
  /*   340.00 - 607.20) none, the receipt's 115.29 shown; FGTS 353.60; net   */                                 \
  /*   2,340.00 - (428.40 - 215.04) = 2,126.64. January (2026 bands: 1,621.00*/                                 \
  /*   at 7.5 %, 2,902.84 at 9 %, 4,354.27 at 12 %, 8,475.55 at 14 %): 18    */                                 \
  /*   days, 12 worked 1,560.00 + 2,340.00 + 780.00 = 4,680.00; INSS 121.575 */                                 \
  /*   + 115.3656 + 174.1716 + 325.73 x 14 % = 45.6022: 456.7144 -> 456.71   */                                 \
  /*   (322.56 of the receipt); IRRF 172.94 shown; FGTS 374.40; net 1,560.00 */                                 \
  /*   - 134.15 = 1,425.85.                                                  */                                 \
  /* - 1/1 4,850.00 from the 1st: 01/03-20/03/2026, 20 days, paid 27/02/2026:*/                                 \
  /*   3,233.33 + 1,077.78 = 4,311.11; INSS 121.575 + 115.3656 + 1,408.27 x  */                                 \
  /*   12 % = 168.9924: 405.933 -> 405.93; IRRF (4,311.11 - 607.20) x 15 % - */                                 \
  /*   394.16 = 161.43, reduced to none (Lei 15.270/2025: up to 5,000.00);   */                                 \
  /*   net 3,905.18. March: 10 days worked 1,616.67 + 4,311.11 = 5,927.78;   */                                 \
  /*   INSS 121.575 + 115.3656 + 174.1716 + 1,573.51 x 14 % = 220.2914:      */                                 \
  /*   631.4036 -> 631.40; FGTS 474.22; net 1,616.67 - 225.47 = 1,391.20.    */                                 \
  /* - 1/5 at 5,000.00 from the 16th across March: 16/03-14/04/2026, paid    */                                 \
  /*   13/03/2026: 5,000.00 + 1,666.67 = 6,666.67; INSS 121.575 + 115.3656 + */                                 \
  /*   174.1716 + 2,312.40 x 14 % = 323.736: 734.8482 -> 734.85; IRRF        */                                 \
  /*   (6,666.67 - 734.85) x 27.5 % - 908.73 = 722.52, less the reduction    */                                 \
  /*   978.62 - 0.133145 x 6,666.67 = 90.99: 631.53; net 5,300.29. March: 16 */                                 \
  /*   days, 14 worked 2,333.33 + 2,666.67 + 888.89 = 5,888.89; INSS 121.575 */                                 \
  /*   + 115.3656 + 174.1716 + 1,534.62 x 14 % = 214.8468: 625.959 -> 625.96 */                                 \
  /*   (391.92 of the receipt); IRRF 336.82 shown; FGTS 471.11; net 2,333.33 */                                 \
  /*   - 234.04 = 2,099.29. April: 14 days, 16 worked 2,666.67 + 2,333.33 +  */                                 \
  /*   777.78 = 5,777.78; INSS ... + 1,423.51 x 14 % = 199.2914: 610.4036 -> */                                 \
  /*   610.40 (342.93 of the receipt); IRRF 294.71 shown; FGTS 462.22; net   */                                 \
  /*   2,666.67 - 267.47 = 2,399.20.                                         */                                 \
  /* The shares of each receipt add up to it: 215.04 + 322.56 = 537.60,      */                                 \
  /* 391.92 + 342.93 = 734.85.                                               */                                 \
  TEST_F(Fixture, EveryMonthAVacationTouchesRecordsItsShare) {                                                  \
    using teste_demo::ReciboFerias;                                                                             \
    Ler([] {                                                                                                    \
      std::vector<std::string> sql = {                                                                          \
          "UPDATE FUNCSALARIO SET VALORSAL = 5000 WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 5"};            \
      for (const auto& r : {ReciboFerias(2, "2024-06-15", "2025-12-20", "2026-01-18", 30, "2025-12-18"),        \
                            ReciboFerias(1, "2025-02-01", "2026-03-01", "2026-03-20", 20, "2026-02-27"),        \
                            ReciboFerias(5, "2024-10-14", "2026-03-16", "2026-04-14", 30, "2026-03-13")})       \
        sql.insert(sql.end(), r.begin(), r.end());                                                              \
      teste_demo::AplicarSql(sql);                                                                              \
    });                                                                                                         \
    /* A monthly payroll records every contract of the company.              */                                 \
    const teste_demo::TMesFerias meses[] = {                                                                    \
        {50, "12/2025", "Funcs=2", {{2, 5200.00, 537.60, 288.23, 0, 4374.17}}},                   \
        {1, "12/2025", "", {{2, 4420.00, 428.40, 115.29, 353.60, 2126.64}}, 7},                   \
        {1, "01/2026", "", {{2, 4680.00, 456.71, 172.94, 374.40, 1425.85}}, 7},                   \
        {1, "02/2026", "", {{2, 3900.00, 356.60, 0, 312.00, 3543.40}}, 7},                        \
        {50, "03/2026", "'Funcs=1;5'",                                                            \
         {{1, 4311.11, 405.93, 0, 0, 3905.18}, {5, 6666.67, 734.85, 631.53, 0, 5300.29}}},                      \
        {1, "03/2026", "",                                                                        \
         {{1, 5927.78, 631.40, 0, 474.22, 1391.20}, {5, 5888.89, 625.96, 336.82, 471.11, 2099.29}}, 7},         \
        {1, "04/2026", "",                                                                        \
         {{1, 4850.00, 480.51, 0, 388.00, 4369.49}, {5, 5777.78, 610.40, 294.71, 462.22, 2399.20}}, 7},         \
    };                                                                                                          \
    CASOS_FOLHA_DEMO_FERIAS_MESES(meses);                                                                       \
  }                                                                                                             \
                                                                                                                \
  /* A vacation over three months: 1/1 at 4,999.99 from 31/01 to 01/03/2026 */                                 \
  /* (30 days, paid 29/01): 4,999.99 + one-third 1,666.66 = 6,666.65; INSS   */                                 \
  /* 121.575 + 115.3656 + 174.1716 + 2,312.38 x 14 % = 323.7332: 734.85;     */                                 \
  /* IRRF (6,666.65 - 734.85) x 27.5 % - 908.73 = 722.52 less the reduction  */                                 \
  /* 978.62 - 0.133145 x 6,666.65 = 90.99: 631.53; net 5,300.27. January has */                                 \
  /* 1 day of it, February all its 28 (of a month of 30: 2 days worked),     */                                 \
  /* March 1. A month shows its days' share of the receipt, the last one     */                                 \
  /* what the others left, so the shares add up to it and each month's       */                                 \
  /* remuneration is declared in its competence (Lei 8.212/1991 art. 28 I):  */                                 \
  /* - January: 29 days 4,833.32 + 166.67 + 55.56 = 5,055.55; INSS ... +     */                                 \
  /*   701.28 x 14 % = 98.1792: 509.29 (24.50 of the receipt); IRRF 21.05    */                                 \
  /*   shown; FGTS 404.44; net 4,833.32 - 484.79 = 4,348.53.                 */                                 \
  /* - February: 2 days 333.33 + 28/30 of it: 4,666.66 + 1,555.55 =          */                                 \
  /*   6,555.54; INSS ... + 2,201.27 x 14 % = 308.1778: 719.29 (685.86 of    */                                 \
  /*   the receipt, 734.85 x 28 / 30); IRRF 589.43 shown; FGTS 524.44; net   */                                 \
  /*   333.33 - 33.43 = 299.90.                                              */                                 \
  /* - March: 29 days 4,833.32 + the rest 166.66 + 55.55 = 5,055.53; INSS    */                                 \
  /*   509.29 (the rest 24.49); IRRF the rest 21.05; FGTS 404.44; net        */                                 \
  /*   4,833.32 - 484.80 = 4,348.52.                                         */                                 \
  /* February paid 2 + 27 days (6,333.31, INSS 688.18) and March 29 + 2      */                                 \
  /* (5,277.76): the middle month took off what January had taken.           */                                 \
  TEST_F(Fixture, AVacationOverThreeMonthsGivesEachMonthItsDays) {                                              \
    Ler([] {                                                                                                    \
      std::vector<std::string> sql = {                                                                          \
          "UPDATE FUNCSALARIO SET VALORSAL = 4999.99 WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 1"};         \
      const auto recibo =                                                                                       \
          teste_demo::ReciboFerias(1, "2025-02-01", "2026-01-31", "2026-03-01", 30, "2026-01-29");              \
      sql.insert(sql.end(), recibo.begin(), recibo.end());                                                      \
      teste_demo::AplicarSql(sql);                                                                              \
    });                                                                                                         \
    const teste_demo::TMesFerias meses[] = {                                                                    \
        {50, "01/2026", "'Funcs=1'", {{1, 6666.65, 734.85, 631.53, 0, 5300.27}}},                 \
        {1, "01/2026", "'Funcs=1'", {{1, 5055.55, 509.29, 21.05, 404.44, 4348.53}}},              \
        {1, "02/2026", "'Funcs=1'", {{1, 6555.54, 719.29, 589.43, 524.44, 299.90}}},              \
        {1, "03/2026", "'Funcs=1'", {{1, 5055.53, 509.29, 21.05, 404.44, 4348.52}}},              \
    };                                                                                                          \
    CASOS_FOLHA_DEMO_FERIAS_MESES(meses);                                                                       \
    Ler([] {                                                                                                    \
      auto ds = pl::ExecutarSQL(                                                                                \
          "SELECT D.VALOREVENTO FROM FERIASEVDCTO D JOIN PERIODOCALCULO P ON P.CODIGOEMPRESA = "                \
          "D.CODIGOEMPRESA AND P.CODIGOPERCALCULO = D.CODIGOPERCALCULO WHERE D.CODIGOEMPRESA = 1 AND "          \
          "D.CODIGOFUNCCONTR = 1 AND D.CODIGOEVENTO = 200 ORDER BY P.COMPET");                                  \
      const double partes[] = {166.67, 4666.66, 166.66};                                                        \
      ds->First();                                                                                              \
      for (double parte : partes) {                                                                             \
        ASSERT_FALSE(ds->Eof());                                                                                \
        EXPECT_NEAR(ds->Fields(0)->AsFloat(), parte, 0.001);                                                    \
        ds->Next();                                                                                             \
      }                                                                                                         \
      EXPECT_TRUE(ds->Eof());                                                                                   \
    });                                                                                                         \
  }                                                                                                             \
                                                                                                                \
  /* The days a calculated receipt pays are days off (CLT art. 142): the     */                                 \
  /* month knows them by the receipt's leave. July 2025 (period 5) after the */                                 \
  /* receipts of period 4: 1/1 sold 10 days from 01/07 and takes 20 from     */                                 \
  /* 11/07 to 30/07, the leave over those 20. A month whose contract has a   */                                 \
  /* calculated receipt with vacation days no vacation leave covers is       */                                 \
  /* refused for that contract, naming the receipt and the days (it paid the */                                 \
  /* full 4,850.00 beside the receipt, exit 0); the others are calculated.   */                                 \
  /* With the leave whole the month is the demo's: 10 days 1,616.67 and the  */                                 \
  /* receipt's 6,466.67 shown, net 1,390.33.                                 */                                 \
  TEST_F(Fixture, AMonthWithAReceiptWithoutItsLeaveIsRefusedNamingTheDays) {                                    \
    CalcularTiposAte(4);                                                                                        \
    if (::testing::Test::HasFatalFailure()) return;                                                             \
    struct TCaso {                                                                                              \
      const char* Nome;                                                                                         \
      std::vector<std::string> Afastamentos; /* start, end */                                                   \
      const char* Dias;                      /* the days named; nullptr: calculated */                          \
    };                                                                                                          \
    const TCaso casos[] = {                                                                                     \
        {"sem o afastamento", {}, "11/07/2025 a 30/07/2025"},                                                   \
        {"afastamento até 20/07", {"2025-07-11", "2025-07-20"}, "21/07/2025 a 30/07/2025"},                     \
        {"afastamento em duas partes, sem 16 e 17/07",                                                          \
         {"2025-07-11", "2025-07-15", "2025-07-18", "2025-07-30"}, "16/07/2025 a 17/07/2025"},                  \
        {"afastamento de 11/07 a 30/07", {"2025-07-11", "2025-07-30"}, nullptr},                                \
    };                                                                                                          \
    for (const TCaso& k : casos) {                                                                              \
      SCOPED_TRACE(k.Nome);                                                                                     \
      Ler([&] {                                                                                                 \
        std::vector<std::string> sql = {                                                                        \
            "DELETE FROM AFASTAMENTO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 1 AND CODIGOSIT = 2"};       \
        for (std::size_t i = 0; i + 1 < k.Afastamentos.size(); i += 2)                                          \
          sql.push_back("INSERT INTO AFASTAMENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAAFAST, SEQ, CODIGOSIT, "  \
                        "DATATERMINO, PERDEDSR, PERDEFERIAS, PERDE13) VALUES (1, 1, DATE '" +                   \
                        k.Afastamentos[i] + "', 1, 2, DATE '" + k.Afastamentos[i + 1] + "', '0', '0', '0')");   \
        teste_demo::AplicarSql(sql);                                                                            \
      });                                                                                                       \
      const teste_demo::TSaida s = Calcular(1, 5, "'Funcs=1;2;5'");                                             \
      const auto r = Resultados(5);                                                                             \
      EXPECT_TRUE(r.count({1, 2}) && r.count({1, 5})) << s.Out;                                                 \
      if (k.Dias == nullptr) {                                                                                  \
        EXPECT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                               \
        teste_demo::ConferirTotais(r, {1, 1}, 8083.34, 639.49, 161.43, 1390.33);                                \
        continue;                                                                                               \
      }                                                                                                         \
      EXPECT_EQ(s.Codigo, 1) << s.Out << s.Err;                                                                 \
      EXPECT_NE(s.Out.find("O recibo de férias de 01/07/2025 a 30/07/2025 (período aquisitivo de 01/02/2024), " \
                           "já calculado, não tem o afastamento das férias (AFASTAMENTO de uma situação de "    \
                           "férias, tipo 02) nos dias " +                                                       \
                           std::string(k.Dias) +                                                                \
                           ": sem ele a folha pagaria o salário desses dias além do recibo. Grave o "           \
                           "afastamento das férias do recibo e calcule outra vez. Não calculado."),             \
                std::string::npos)                                                                              \
          << s.Out;                                                                                             \
      EXPECT_NE(s.Out.find("[Erro] (Empresa: 1, Contrato: 1)"), std::string::npos) << s.Out;                    \
      EXPECT_FALSE(r.count({1, 1})) << "a folha de julho pagou o salário ao lado do recibo";                    \
    }                                                                                                           \
  }
// clang-format on
