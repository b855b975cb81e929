/*
 * Seeds a demo database with the calculation periods of a year, runs payrolls and provisions on it
 * and compares the stored rows, printed as text to the cent, with figures worked out by hand. The
 * macro expands into seven tests for the fixture it is given, and its body relies on names such as
 * Ler, Calcular, Rodar, Provisoes and RecriarDemo being in reach there. Data goes one way:
 * PeriodosDoAno builds SQL text, Aplicar commits it, the calculations fill the provision tables,
 * and a query or Provisoes reads them back. Periods have to be inserted before the calculations
 * that name their codes, and each month calculated after the one whose balances it starts from.
 * The tests of corrected data follow the printed commands until the list of stale results is
 * empty, then rebuild the demo with the correction in place from the start and expect the same
 * rows. The macro body is one spliced line, so comments inside it must be block comments: a //
 * would swallow the rest of the tests.
 */
#pragma once
// A year of provisions on the demo, as an office runs them: each month's
// payroll of company 1, then its 13th-salary provision (kind 70) and its
// vacation provision in days (kind 72), from June to December 2025, the
// demo's own July payroll (contracts 1, 2 and 5 only) and 13th salary
// (contracts 1, 2, 6 and 7, December's before December's payroll). Every
// figure is worked out by hand below.
#include "staffdesk/tests/support/CasosFolhaDemo.h"

namespace teste_provisao_ano {

// The periods the demo does not have: company 1's monthly payrolls of
// August to December (codes 13 to 17, paid on the 5th of the next month)
// and its provisions of July to December (kind 70 codes 18 to 23, kind 72
// codes 24 to 29), and company 2's vacation provision of August (13).
inline std::vector<std::string> PeriodosDoAno() {
  // Holds the statements in the order they will run, and nothing touches the database here. Each
  // call builds a fresh list, which lets a test append its own correction to it and have both
  // applied together, as the one-pass runs do with a salary raise or a changed acquisition period.
  std::vector<std::string> r;
  // Appends the INSERT of one period; r is captured by reference, which is sound because the
  // lambda does not outlive this function. A null pgto means that the period is paid on the last
  // day of its own month, the case of the provisions. The values are joined into the SQL as they
  // come, so pgto has to be a date already written as yyyy-mm-dd, without quotes.
  auto periodo = [&r](int empresa, int codigo, int tipo, int mes, const char* pgto) {
    // An ISO date takes 10 characters and its terminator, 11 of the 16 bytes, for any month from 1
    // to 12.
    char compet[16], fim[16];
    // The month is padded to two digits, so 8 gives 2025-08-01. This first day is the key by which
    // the tests later look a month up, in calls such as Provisoes("2025-08-01") and in the COMPET
    // conditions of their queries, so it must stay day 1.
    std::snprintf(compet, sizeof compet, "2025-%02d-01", mes);
    // The last day comes from the calendar and not from a constant: month 9 gives 2025-09-30 and
    // month 12 gives 2025-12-31. The year is written both in the format and in EncodeDate, and the
    // two have to change together, or a February could get the length of another year's.
    std::snprintf(fim, sizeof fim, "2025-%02d-%02d", mes, pl::DaysInMonth(pl::EncodeDate(2025, mes, 1)));
    // The first day serves twice, as COMPET and as the start of the payroll, while the last day
    // closes the payroll and also stands in for a missing payment date. For example, periodo(1,
    // 18, 70, 7, nullptr) ends in VALUES (1, 18, 70, DATE '2025-07-01', DATE '2025-07-01', DATE
    // '2025-07-31', DATE '2025-07-31', 1, '0'). SEQ can be 1 in each row because no two periods
    // built here share company, kind and month.
    r.push_back("INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, "
                "DATAINICIALFOLHA, DATAFINALFOLHA, DATAPGTO, SEQ, POSSUIPARCELAMENTO) VALUES (" +
                std::to_string(empresa) + ", " + std::to_string(codigo) + ", " + std::to_string(tipo) + ", DATE '" +
                compet + "', DATE '" + compet + "', DATE '" + fim + "', DATE '" + (pgto ? pgto : fim) + "', 1, '0')");
  };
  // One payment date for each payroll from August to December, in that order. They are written out
  // because no single rule gives them: the payrolls of September and December carry the 6th, the
  // other three the 5th, and December's falls in the next year, which the fixed 2025 of the
  // formats above could not produce.
  const char* pgtos[] = {"2025-09-05", "2025-10-06", "2025-11-05", "2025-12-05", "2026-01-06"};
  // The code is the month plus 5, so August is 13 and December 17, and the year's test calculates
  // these payrolls with the same sum, 5 + mes; a change here has to be made there too. The index m
  // - 8 runs from 0 to 4 and uses the whole of pgtos, so a longer loop needs more dates or it
  // reads past the array. July is left out because its payroll is one the demo already has, and
  // the year's test skips it with mes > 7.
  for (int m = 8; m <= 12; ++m) periodo(1, 5 + m, 1, m, pgtos[m - 8]);
  // Starts at July because the demo already has June's two provision periods, codes 11 and 12,
  // which the tests calculate first so that July has balances to start from. The three series of
  // codes touch without a gap: 13 to 17, 18 to 23 and 24 to 29. Starting this loop at month 6
  // would therefore collide at once, as 11 + 6 is 17, December's payroll, and 17 + 6 is 23,
  // December's 13th-salary provision.
  for (int m = 7; m <= 12; ++m) {
    // July gives 18 and December 23. The year's test repeats the sum as 11 + mes, but other tests
    // write the result as a literal, such as 18 and 19 in the refused runs of the calculation
    // screen for July and August, so a new offset has to be carried to those as well.
    periodo(1, 11 + m, 70, m, nullptr);
    // July gives 24 and December 29. The literals 24, 25 and 26 in the tests are these periods for
    // July, August and September: 24 is run a second time to see the later months named as stale,
    // 24 and 25 are refused while a result they read is stale, and 24 to 26 lead up to the
    // dismissals of contract 1/5.
    periodo(1, 17 + m, 72, m, nullptr);
  }
  // Code 13 is used twice in this list, here and for company 1's August payroll, so a period is
  // identified by company and code together and a query by code alone would find both. It is the
  // last period calculated in the test of contract 2/3's dismissal, where August's provision must
  // close at zero days.
  periodo(2, 13, 72, 8, nullptr);
  // The list holds 18 statements: 5 payrolls, 12 provisions of company 1 and 1 provision of
  // company 2. They are plain inserts with fixed codes, so they are meant for a demo that has not
  // received them yet; the tests that make a second pass call RecriarDemo before applying them
  // again.
  return r;
}

// A case's statements in one transaction.
inline void Aplicar(const std::vector<std::string>& sql) {
  // Opened before the first statement so that the whole list belongs to it. If a statement throws,
  // the Commit below is not reached and the exception goes on to the caller. The tests call this
  // function inside Ler. Two calls in a row are two transactions: in the test of 2/3's dismissal
  // the corrections to the contract are committed before the year's periods are inserted.
  pl::TTransacao t;
  // The statements run one by one in the order of the list, and some depend on it: the cases that
  // change 1/6's contract type first insert type 3 into TIPOCONTRATO and then point the contract
  // to it. Each string is a single statement. No row count is looked at here, so an UPDATE whose
  // condition matches no row passes unnoticed at this point and shows only later, when the
  // provision is not named as stale or its figures do not move.
  for (const std::string& s : sql) pl::ExecutarSQLDireto(s);
  // Nothing is kept until this line, which has to come after the loop. The tests start the
  // calculations once Ler has returned, and these must find the new periods and corrections
  // already committed. With an empty list the transaction simply commits no change.
  t.Commit();
}

// One row of the 13th-salary provision: "month adjustment balance advance
// difference | INSS balance paid difference | FGTS balance".
inline std::string Linha13(pl::TnClientDataSet& ds) {
  // Room for the nine figures and their separators: even at 20 characters a figure the text would
  // take 180 plus 12 for the separators, 192 in all, below 256. A longer text would be cut by
  // snprintf and not written past the end. The function reads the record the data set stands on
  // and does not move it, so the caller has to be on a valid row; the year's test calls it inside
  // a loop that stops at Eof.
  char b[256];
  // The fields are found by name, so the order of the columns in the caller's SELECT is free, but
  // all nine must be in it. The order of the arguments is what has to match the format and the
  // expected strings. Contract 1/1's December reads "404.17 0.00 0.00 2425.00 0.00 | 0.00 1299.80
  // 0.04 | 0.00": the month, no adjustment, balance 0, the advance, no difference, then the INSS
  // balance 0, the 1,299.80 paid and its excess over 1,299.76, then FGTS 0. Figures are compared
  // as rounded to the cent, with the point as decimal separator, which snprintf takes from the C
  // locale. A tiny negative amount would print as -0.00 and differ from 0.00.
  std::snprintf(b, sizeof b, "%.2f %.2f %.2f %.2f %.2f | %.2f %.2f %.2f | %.2f",
                ds.FieldByName("MES")->AsFloat(), ds.FieldByName("AJUSTE")->AsFloat(),
                ds.FieldByName("SALDO")->AsFloat(), ds.FieldByName("ADIANT")->AsFloat(),
                ds.FieldByName("DIFERPGTO")->AsFloat(), ds.FieldByName("SALDOINSS")->AsFloat(),
                ds.FieldByName("PAGOINSS")->AsFloat(), ds.FieldByName("DIFERPGTOINSS")->AsFloat(),
                ds.FieldByName("SALDOFGTS")->AsFloat());
  // The characters are copied into the returned string, so the local buffer can go. The year's
  // test stores the line under the contract and the two-digit month, such as "3 07" for contract
  // 1/3 in July, and compares it whole: one different cent in any of the nine figures fails the
  // case and prints both lines.
  return b;
}

}  // namespace teste_provisao_ano

// Company 1's employer rates (the demo's charges of the month): 20 % of
// the company, RAT 1 % times FAP 1.00 and 5.8 % of third parties, 26.8 %;
// FGTS 8 %, 2 % for the apprentice (1/4). A vacation provision row reads
// "avos days left remuneration one-third INSS FGTS", the month's end:
//
// - A period complete and not taken stays until it is taken, at the
//   current salary (CLT arts. 130, 134, 137, 142): 1/2's 15/06/2024 to
//   14/06/2025 at 3,900.00, 30 days, 3,900.00 + 1,300.00, INSS 5,200.00 x
//   26.8 % = 1,393.60, FGTS 416.00, in July and still in December; 1/4's
//   01/08/2024 to 31/07/2025 (1,518.00): 1,518.00 + 506.00, INSS 542.43
//   (2,024.00 x 26.8 % = 542.432), FGTS 2 % 40.48, complete in July, from
//   August to December the same; 1/5's 14/10/2024 to 13/10/2025 (9,500.00):
//   9,500.00 + 3,166.67, INSS 3,394.67, FGTS 1,013.33 in October and in
//   December.
// - A period taken is settled and stays out from the month after: 1/1's
//   01/02/2024 period (20 days and 10 sold in July) settled in July, 0 left,
//   and no row in August nor in December; at December's end company 1 has 11
//   periods provisioned (1/1 2025, 1/2 and 1/3 and 1/4 and 1/5 two each, 1/6,
//   1/7 2025).
// - A contract the month's payroll left out is provisioned all the same:
//   July's payroll calculated 1/1, 1/2 and 1/5 (and 1/7's vacation), yet
//   1/6 (3,000.00, admitted 16/06/2025) has July's row, 2 twelfths, 5 days,
//   500.00 + 166.67, INSS 666.67 x 26.8 % = 178.67, FGTS 53.33; its 13th
//   provision keeps the employer INSS of June's rates: 1/3's July month
//   3,410.00 / 12 x 26.8 % = 76.15 on June's 456.92, 533.07.
// - Days a period holds as taken without a receipt (the client's history)
//   are not owed: 2/3's 03/07/2024 period, DIASJAPAGOS 30, leaves June with
//   0 days and 0.00 (company 2's June provision).
//
// The 13th salary (1/1 at 4,850.00, its advance of 2,425.00 paid on 28/11,
// the second instalment on 19/12; 4,850.00 / 12 = 404.17 a twelfth;
// employer INSS 108.31 a month, 1,191.45 in November; FGTS 32.33 a month):
// - November: 11/12 = 4,445.83 less the advance 2,425.00, balance 2,020.83;
//   the FGTS 11/12 = 355.67 less the advance's own 194.00 (deposited in
//   November), 161.67.
// - December: the last twelfth 404.17, no adjustment; the 13th paid (the
//   whole 4,850.00, the advance discounted from it) against the whole
//   accrued 4,850.00: no difference, balance 0; the advance 2,425.00, once;
//   the employer INSS paid 4,850.00 x 26.8 % = 1,299.80 against the balance
//   1,191.45 + 108.31 = 1,299.76, a difference of 0.04; FGTS balance 0.
// - A 13th not paid by 31/12 is still owed (Lei 4.749/1965 art. 1): 1/5
//   (9,500.00, no 13th calculated) ends December with 12/12 = 9,500.00, no
//   difference, the INSS and FGTS balances kept (FGTS 760.00).
#define CASOS_PROVISAO_ANO(Fixture)                                                                                      \
  TEST_F(Fixture, AYearOfProvisionsHoldsTheObligationAtEveryMonthsEnd) {                                                 \
    CalcularTiposAte(5);                                                                                                 \
    if (HasFatalFailure()) return;                                                                                       \
    Ler([] { teste_provisao_ano::Aplicar(teste_provisao_ano::PeriodosDoAno()); });                                            \
    auto calcular = [&](int empresa, int periodo, const std::string& funcs = {}) {                                       \
      const teste_demo::TSaida s = Calcular(empresa, periodo, funcs.empty() ? "" : "'Funcs=" + funcs + "'");             \
      EXPECT_EQ(s.Codigo, 0) << "período " << periodo << "\n" << s.Out << s.Err;                                         \
      return s;                                                                                                          \
    };                                                                                                                   \
    calcular(1, 11);                                                                                                     \
    calcular(1, 12);                                                                                                     \
    calcular(2, 12);                                                                                                     \
    for (int mes = 7; mes <= 12; ++mes) {                                                                                \
      if (mes == 12) calcular(1, 7, "1;2;6;7"); /* the 13th before December */                                           \
      if (mes > 7) calcular(1, 5 + mes);                                                                                 \
      if (mes == 11) calcular(1, 6, "1;2;6;7");                                                                          \
      calcular(1, 11 + mes);                                                                                             \
      calcular(1, 17 + mes);                                                                                             \
    }                                                                                                                    \
    if (HasFailure()) return;                                                                                            \
    const auto junho = Provisoes("2025-06-01");                                                                          \
    const auto julho = Provisoes("2025-07-01");                                                                          \
    const auto agosto = Provisoes("2025-08-01");                                                                         \
    const auto outubro = Provisoes("2025-10-01");                                                                        \
    const auto dezembro = Provisoes("2025-12-01");                                                                       \
    auto valor = [](const std::map<std::string, std::string>& m, const char* chave) {                                    \
      auto it = m.find(chave);                                                                                           \
      return it == m.end() ? std::string("(sem linha)") : it->second;                                                    \
    };                                                                                                                   \
    const struct {                                                                                                       \
      const std::map<std::string, std::string>* Mes;                                                                     \
      const char* Nome;                                                                                                  \
      const char* Chave;                                                                                                 \
      const char* Esperado;                                                                                              \
    } ferias[] = {                                                                                                       \
        {&julho, "julho", "FD 1/2 2024-06-15", "12 30.00 3900.00 1300.00 1393.60 416.00"},                               \
        {&dezembro, "dezembro", "FD 1/2 2024-06-15", "12 30.00 3900.00 1300.00 1393.60 416.00"},                         \
        {&agosto, "agosto", "FD 1/4 2024-08-01", "12 30.00 1518.00 506.00 542.43 40.48"},                                \
        {&dezembro, "dezembro", "FD 1/4 2024-08-01", "12 30.00 1518.00 506.00 542.43 40.48"},                            \
        {&outubro, "outubro", "FD 1/5 2024-10-14", "12 30.00 9500.00 3166.67 3394.67 1013.33"},                          \
        {&dezembro, "dezembro", "FD 1/5 2024-10-14", "12 30.00 9500.00 3166.67 3394.67 1013.33"},                        \
        {&julho, "julho", "FD 1/1 2024-02-01", "12 0.00 0.00 0.00 0.00 0.00"},                                           \
        {&agosto, "agosto", "FD 1/1 2024-02-01", "(sem linha)"},                                                         \
        {&julho, "julho", "FD 1/6 2025-06-16", "2 5.00 500.00 166.67 178.67 53.33"},                                     \
        {&junho, "junho", "FD 2/3 2024-07-03", "12 0.00 0.00 0.00 0.00 0.00"},                                           \
    };                                                                                                                   \
    for (const auto& k : ferias) EXPECT_EQ(valor(*k.Mes, k.Chave), k.Esperado) << k.Nome << " " << k.Chave;              \
    /* A vacation paid: what its receipt paid is the provision used, and the */                                          \
    /* payment difference only what it paid beyond the provision. 1/1's 20 */                                            \
    /* days of 4,850.00 (3,233.33 + 1,077.78) and 10 days sold (1,616.67 + */                                            \
    /* 538.89) pay 4,850.00 and 1,616.67, its balance: no difference; the */                                             \
    /* INSS paid is on the days taken and their third (4,311.11 x 26.8 % = */                                            \
    /* 1,155.38) against the balance's 6,466.67 x 26.8 % = 1,733.07: -577.69 */                                          \
    /* (the days sold bear no charge, CLT art. 144), FGTS 344.89 against */                                              \
    /* 517.33: -172.44. 1/7's receipt, 3,160.00 and 21.55 of overtime average */                                         \
    /* with 1,060.52, against the balance 3,160.00 and 1,053.33: 21.55 and */                                            \
    /* 7.19; INSS 28.74 x 26.8 % = 7.70, FGTS 8 % 2.30. */                                                               \
    std::map<std::string, std::string> pagos;                                                                            \
    Ler([&] {                                                                                                            \
      auto ds = pl::ExecutarSQL(                                                                                         \
          "SELECT CODIGOFUNCCONTR, PAGOREMUNERACAO, PAGOTERCOFERIAS, DIFERENCAPAGAMENTOREMUNERACAO, "                    \
          "DIFERENCAPAGAMENTOTERCOFERIAS, DIFERENCAPAGAMENTOINSS, DIFERENCAPAGAMENTOFGTS FROM PROVISAOFERIASEMDIAS "     \
          "WHERE CODIGOEMPRESA = 1 AND COMPET = DATE '2025-07-01' AND STATUS <> 0");                                     \
      for (ds->First(); !ds->Eof(); ds->Next()) {                                                                        \
        char b[160];                                                                                                     \
        std::snprintf(b, sizeof b, "%.2f %.2f | %.2f %.2f %.2f %.2f", ds->Fields(1)->AsFloat(),                          \
                      ds->Fields(2)->AsFloat(), ds->Fields(3)->AsFloat(), ds->Fields(4)->AsFloat(),                      \
                      ds->Fields(5)->AsFloat(), ds->Fields(6)->AsFloat());                                               \
        pagos[ds->Fields(0)->AsString()] = b;                                                                            \
      }                                                                                                                  \
    });                                                                                                                  \
    EXPECT_EQ(pagos, (std::map<std::string, std::string>{{"1", "-4850.00 -1616.67 | 0.00 0.00 -577.69 -172.44"},         \
                                                         {"7", "-3181.55 -1060.52 | 21.55 7.19 7.70 2.30"}}));           \
    int periodosDezembro = 0;                                                                                            \
    for (const auto& [chave, linha] : dezembro) periodosDezembro += chave.rfind("FD 1/", 0) == 0 ? 1 : 0;                \
    EXPECT_EQ(periodosDezembro, 11);                                                                                     \
                                                                                                                         \
    std::map<std::string, std::string> decimo;                                                                           \
    Ler([&] {                                                                                                            \
      auto ds = pl::ExecutarSQL(                                                                                         \
          "SELECT CODIGOFUNCCONTR, COMPET, MES, AJUSTE, SALDO, ADIANT, DIFERPGTO, SALDOINSS, PAGOINSS, DIFERPGTOINSS, "  \
          "SALDOFGTS, MESINSS FROM PROVISAO13 WHERE CODIGOEMPRESA = 1");                                                 \
      for (ds->First(); !ds->Eof(); ds->Next())                                                                          \
        decimo[ds->Fields(0)->AsString() + " " + pl::FormatDateTime("mm", ds->Fields(1)->AsDateTime())] =                \
            teste_provisao_ano::Linha13(*ds);                                                                            \
    });                                                                                                                  \
    const std::pair<const char*, const char*> decimos[] = {                                                              \
        {"1 11", "404.17 0.00 2020.83 2425.00 0.00 | 1191.45 0.00 0.00 | 161.67"},                                       \
        {"1 12", "404.17 0.00 0.00 2425.00 0.00 | 0.00 1299.80 0.04 | 0.00"},                                            \
        {"5 12", "791.67 0.00 9500.00 0.00 0.00 | 2545.96 0.00 0.00 | 760.00"},                                          \
        {"3 07", "284.17 0.00 1989.17 0.00 0.00 | 533.07 0.00 0.00 | 159.13"},                                           \
    };                                                                                                                   \
    for (const auto& [chave, esperado] : decimos)                                                                        \
      EXPECT_EQ(decimo.count(chave) ? decimo.at(chave) : std::string("(sem linha)"), esperado) << chave;                 \
                                                                                                                         \
    /* July's vacation provision again: the rows are the same, and the later */                                          \
    /* months, calculated from July's balances, are named as stale.          */                                          \
    const teste_demo::TSaida s = calcular(1, 24);                                                                        \
    EXPECT_NE(s.Out.find("A provisão de 07/2025 foi calculada de novo, e a de 08/2025, 09/2025, 10/2025, "               \
                         "11/2025 e 12/2025, já calculadas, partiram dos saldos que ela tinha"),                         \
              std::string::npos)                                                                                         \
        << s.Out;                                                                                                        \
    EXPECT_EQ(Provisoes("2025-07-01"), julho);                                                                           \
  }                                                                                                                      \
                                                                                                                         \
  /* A provision is a result. 1/7 (2,860.00 and a fixed 300.00 from January, */                                        \
  /* admitted 01/03/2021, not in the demo's July payroll) has July's 13th     */                                       \
  /* provisioned at 7/12 of 3,160.00 = 1,843.33 (June's 6/12 1,580.00 and the */                                       \
  /* month's 263.33). After the provisions of 07/2025: (a) raised to 3,500.00 */                                       \
  /* from 01/07: the list names both provisions of July with the provision  */                                         \
  /* screens' commands; both screens refuse the month while its results are  */                                        \
  /* stale, and so does the calculation screen on the month's provision      */                                        \
  /* periods, in the same words; followed, 7/12 of 3,800.00 = 2,216.67 (the  */                                        \
  /* month 316.67 and 320.00 of adjustment, 6/12 of 640.00); (b) its July    */                                        \
  /* payroll calculated after them, a read of nothing: both named. Followed, */                                        \
  /* July's provisions equal one pass on a fresh copy with the correction.   */                                        \
  TEST_F(Fixture, AProvisionIsNamedWhenWhatItReadChangesAndTheListFollowedEqualsOnePass) {                             \
    const struct {                                                                                                     \
      const char* Nome;                                                                                                \
      const char* Sql;   /* the correction, or */                                                                      \
      int Periodo;       /* a period of 1/7 calculated after the provisions */                                         \
      const char* Motivo;                                                                                              \
      bool Recusa;       /* the month's results stale too: the screens refuse */                                       \
      const char* Saldo; /* 1/7's 13th provision of July, followed */                                                  \
      const char* Ferias; /* 1/2's vested vacation (from 15/06/2024) provision of July, followed, or nullptr */        \
    } casos[] = {                                                                                                      \
        {"aumento", "INSERT INTO FUNCSALARIO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQ, TIPOSALARIO, "         \
                    "VALORSAL) VALUES (1, 7, DATE '2025-07-01', 1, 1, 3500.00)",                                       \
         0, "o salário do contrato mudou", true, "7 316.67 320.00 2216.67", nullptr},                                  \
        {"folha de julho depois", nullptr, 5,                                                                          \
         "um resultado do mês que a provisão leu foi calculado depois dela, ou não existe mais", false,                \
         "7 263.33 0.00 1843.33", nullptr},                                                                            \
        /* The establishment's FAP of 2025 published as 1.2000 after the     */                                        \
        /* provisions: the vacation's charges take the RAT of 1 % adjusted,  */                                        \
        /* 20 + 1.2 + 5.8 = 27.0 %; 1/2's vested period, 3,900.00 + 1,300.00 */                                        \
        /* x 27.0 % = 1,404.00 (26.8 %: 1,393.60). The 13th's balance holds  */                                        \
        /* no charge. Every contract's provisions of June and July named.    */                                        \
        {"FAP", "UPDATE INTEGRACAOFAPESTAB SET PERCENTUALFAP = 1.2 WHERE CODIGOEMPRESA = 1 AND ANO = 2025", 0,         \
         "a alíquota RAT, o FAP ou a tabela de GPS da empresa de 07/2025 mudou", true, "7 263.33 0.00 1843.33",        \
         "12 30.00 3900.00 1300.00 1404.00 416.00"},                                                                   \
        /* 1/7 moved to another job from 01/07 after the provisions: a record */                                       \
        /* of the contract the provisions' own queries read. No figure moves  */                                       \
        /* (the job carries no salary): July's 13th stays 7/12 of 3,160.00.   */                                       \
        {"cargo", "INSERT INTO FUNCCARGO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOCARGO) VALUES (1, 7, "    \
                  "DATE '2025-07-01', 2)",                                                                             \
         0, "o cargo do contrato mudou", true, "7 263.33 0.00 1843.33", nullptr},                                      \
    };                                                                                                                 \
    auto tela = [&](int tipo) {                                                                                        \
      return tipo == 70 ? "run TnmoxDPCalculoProv13 --db " + Especificacao() +                                         \
                              " CodigoEmpresa=1 Empresas=1 CompetInicial=07/2025 CompetFinal=07/2025 --yes"            \
                        : "run TnMoxDPCalculoProvisaoFeriasEmDias --db " + Especificacao() +                           \
                              " Empresas=1 pCompetInicial=07/2025 pCompetFinal=07/2025 --yes";                         \
    };                                                                                                                 \
    auto saldo13 = [&] {                                                                                               \
      const auto julho = Provisoes("2025-07-01");                                                                      \
      return julho.count("13 1/7") ? julho.at("13 1/7") : std::string("(sem linha)");                                  \
    };                                                                                                                 \
    auto lista = [&] {                                                                                                 \
      std::vector<std::string> r;                                                                                      \
      Ler([&] { r = LinhasResultadosDesatualizados(ResultadosDesatualizados(1)); });                                   \
      return r;                                                                                                        \
    };                                                                                                                 \
    bool primeiro = true;                                                                                              \
    for (const auto& k : casos) {                                                                                      \
      SCOPED_TRACE(k.Nome);                                                                                            \
      /* One pass or the first: the year's periods, the demo's months, June's */                                       \
      /* provisions and July's through the provision screens.                 */                                       \
      auto passar = [&](bool corrigido) {                                                                              \
        if (!primeiro) RecriarDemo();                                                                                  \
        primeiro = false;                                                                                              \
        Ler([&] {                                                                                                      \
          std::vector<std::string> sql = teste_provisao_ano::PeriodosDoAno();                                          \
          if (corrigido && k.Sql != nullptr) sql.push_back(k.Sql);                                                     \
          teste_provisao_ano::Aplicar(sql);                                                                            \
        });                                                                                                            \
        CalcularTiposAte(5);                                                                                           \
        if (corrigido && k.Periodo > 0) { ASSERT_EQ(Calcular(1, k.Periodo, "Funcs=7").Codigo, 0); }                    \
        for (int periodo : {11, 12}) ASSERT_EQ(Calcular(1, periodo).Codigo, 0) << periodo;                             \
        for (int tipo : {70, 72}) {                                                                                    \
          const teste_demo::TSaida s = Rodar(tela(tipo));                                                              \
          ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                    \
        }                                                                                                              \
      };                                                                                                               \
      passar(false);                                                                                                   \
      if (HasFatalFailure()) return;                                                                                   \
      EXPECT_EQ(saldo13(), "7 263.33 0.00 1843.33");                                                                   \
      EXPECT_TRUE(lista().empty());                                                                                    \
      if (k.Sql != nullptr) Ler([&] { teste_provisao_ano::Aplicar({k.Sql}); });                                        \
      if (k.Periodo > 0) { ASSERT_EQ(Calcular(1, k.Periodo, "Funcs=7").Codigo, 0); }                                   \
      std::string nomeada;                                                                                             \
      for (const std::string& l : lista()) nomeada += l + "\n";                                                        \
      for (const std::string texto :                                                                                   \
           {"Empresa 1, provisão de 13º salário de 07/2025, contrato 7: " + std::string(k.Motivo) +                    \
                ". Calcule de novo (contrato 7): TnmoxDPCalculoProv13 CodigoEmpresa=1 Empresas=1 "                     \
                "CompetInicial=07/2025 CompetFinal=07/2025 Funcs=7",                                                   \
            "Empresa 1, provisão de férias em dias de 07/2025, contrato 7: " + std::string(k.Motivo) +                 \
                ". Calcule de novo (contrato 7): TnMoxDPCalculoProvisaoFeriasEmDias Empresas=1 "                       \
                "pCompetInicial=07/2025 pCompetFinal=07/2025 pCodigoFuncContr=7"})                                     \
        EXPECT_NE(nomeada.find(texto), std::string::npos) << texto << "\n" << nomeada;                                 \
      if (k.Recusa) {                                                                                                  \
        const std::string calculo = "run TnmoxDPCalculo --db " + Especificacao() +                                     \
                                    " --selecao CodigoEmpresa=1 --yes --selecao CodigoPerCalculo=";                    \
        const std::pair<std::string, const char*> recusas[] = {                                                        \
            {tela(70), "A provisão de 13º salário de 07/2025 recusada: "},                                             \
            {tela(72), "A provisão de férias em dias de 07/2025 recusada: "},                                          \
            {calculo + "18", "A provisão de 13º salário de 07/2025 recusada: "},                                       \
            {calculo + "24", "A provisão de férias em dias de 07/2025 recusada: "},                                    \
        };                                                                                                             \
        for (const auto& [linha, recusa] : recusas) {                                                                  \
          SCOPED_TRACE(linha);                                                                                         \
          const teste_demo::TSaida s = Rodar(linha);                                                                   \
          EXPECT_EQ(s.Codigo, 1) << s.Out << s.Err;                                                                    \
          EXPECT_NE((s.Out + s.Err).find(recusa), std::string::npos) << s.Out << s.Err;                                \
        }                                                                                                              \
        EXPECT_EQ(saldo13(), "7 263.33 0.00 1843.33");                                                                 \
      }                                                                                                                \
      /* Each line's command as printed, in the list's order, until none. */                                           \
      std::string road;                                                                                                \
      for (int passo = 0; passo < 60; ++passo) {                                                                       \
        const std::vector<std::string> l = lista();                                                                    \
        if (l.empty()) break;                                                                                          \
        const std::string& linha = l.front();                                                                          \
        const auto fim = linha.find("): ", linha.rfind("Calcule de novo"));                                            \
        ASSERT_NE(fim, std::string::npos) << linha;                                                                    \
        const std::string comando = linha.substr(fim + 3);                                                             \
        const auto espaco = comando.find(' ');                                                                         \
        const teste_demo::TSaida s = Rodar("run " + comando.substr(0, espaco) + " --db " + Especificacao() +           \
                                           comando.substr(espaco) + " --yes");                                         \
        ASSERT_EQ(s.Codigo, 0) << comando << "\n" << s.Out << s.Err;                                                   \
        road += comando + "\n";                                                                                        \
      }                                                                                                                \
      EXPECT_TRUE(lista().empty()) << road;                                                                            \
      EXPECT_EQ(saldo13(), k.Saldo) << road;                                                                           \
      if (k.Ferias != nullptr) {                                                                                       \
        const auto julho = Provisoes("2025-07-01");                                                                    \
        EXPECT_EQ(julho.count("FD 1/2 2024-06-15") ? julho.at("FD 1/2 2024-06-15") : "", k.Ferias) << road;            \
      }                                                                                                                \
      const auto seguida = Provisoes("2025-07-01");                                                                    \
      passar(true);                                                                                                    \
      if (HasFatalFailure()) return;                                                                                   \
      EXPECT_EQ(Provisoes("2025-07-01"), seguida) << road;                                                             \
    }                                                                                                                  \
  }                                                                                                                    \
                                                                                                                       \
  /* An acquisition period's start corrected after July's provisions: 1/7's */                                         \
  /* 2025 period from 01/03/2025 to 16/03/2025 (ending 15/03/2026). The list */                                        \
  /* followed, July's rows of 1/7 (and its apportioned ones) are those of one */                                       \
  /* pass on a fresh copy with the correction: no row keyed by the old start. */                                       \
  /* 16/03 to 31/07: four months to 15/07 and 16 days (15 or more count a     */                                       \
  /* twelfth, CLT art. 146), 5/12 of 30 days (art. 130, no absence) = 12.50;  */                                       \
  /* the month's pay 3,160.00 and June's 12 h of overtime averaged over 12    */                                       \
  /* months, 60 min x (3,160.00 / 220 h) x 1.5 = 21.5454 -> 21.55: 3,181.55 / */                                       \
  /* 30 x 12.50 = 1,325.6458 -> 1,325.65, one-third 441.88; INSS 26.8 % of    */                                       \
  /* 1,767.53 = 473.698 -> 473.70, FGTS 8 % = 141.4024 -> 141.40. The 2024    */                                       \
  /* period, taken in July, settled at 0. The provision's result is the       */                                       \
  /* contract's month, whatever the periods: named by the list and, followed, */                                       \
  /* named no more. A contract left without any period (1/6's only one,    */                                          \
  /* from 16/06/2025, taken away) is reached by no run: its July rows are   */                                         \
  /* no period's any more, and one pass leaves none. Nor does it leave any  */                                        \
  /* of a contract the run reaches and skips: 1/6 moved to a contract type  */                                        \
  /* with no vacation right, or to a director's (no employee, CLT art. 3).  */                                        \
  TEST_F(Fixture, AnAcquisitionPeriodStartCorrectedLeavesTheMonthsRowsOfOnePass) {                                     \
    const struct {                                                                                                     \
      const char* Nome;                                                                                                \
      std::vector<std::string> Sql;                                                                                    \
      std::map<std::string, std::string> Esperadas; /* the contract's July rows, one pass */                           \
      int Contrato = 7;                                                                                                \
      const char* Antes = "FD 1/7 2025-03-01"; /* a row of the first pass */                                           \
      const char* Diz = nullptr;               /* what the road's calculation says of it */                         \
    } casos[] = {                                                                                                      \
        {"início 16/03/2025",                                                                                          \
         {"UPDATE PERIODOAQUIS SET DATAINICIAL = DATE '2025-03-16', DATAFINAL = DATE '2026-03-15', "                   \
          "DATALIMPGTO = DATE '2027-03-15' WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 7 AND "                       \
          "DATAINICIAL = DATE '2025-03-01'"},                                                                          \
         {{"FD 1/7 2024-03-01", "12 0.00 0.00 0.00 0.00 0.00"},                                                        \
          {"FD 1/7 2025-03-16", "5 12.50 1325.65 441.88 473.70 141.40"}}},                                             \
        {"1/6 sem período aquisitivo",                                                                                 \
         {"DELETE FROM PERIODOAQUIS WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 6"},                                 \
         {},                                                                                                           \
         6,                                                                                                            \
         "FD 1/6 2025-06-16"},                                                                                         \
        {"1/6 sem direito a férias",                                                                                   \
         {"INSERT INTO TIPOCONTRATO (CODIGOTIPOCONTR, DESCRTIPOCONTR, TIPOCONTR, CATEGORIA, CALCULAINSS, "             \
          "CALCULAIRRF, CALCULAFGTS, PERCFGTS, CALCULAPIS, CODIGOTABINSS, CALCULAINSSEMP, PROPORCCALCULO13DIA, "       \
          "PROPORCCALCULOFERIASDIA, CATEGESOCIAL) VALUES (3, 'Sem férias', '1', 1, '1', '1', '1', 8, '0', 1, '1', "   \
          "'0', '0', 101)",                                                                                            \
          "UPDATE FUNCCONTRATO SET CODIGOTIPOCONTR = 3 WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 6"},              \
         {},                                                                                                           \
         6,                                                                                                            \
         "FD 1/6 2025-06-16",                                                                                          \
         "A provisão de férias em dias de 07/2025 foi retirada: o tipo de contrato não dá direito a férias."},         \
        {"1/6 diretor",                                                                                                \
         {"INSERT INTO TIPOCONTRATO (CODIGOTIPOCONTR, DESCRTIPOCONTR, TIPOCONTR, CATEGORIA, CALCULAINSS, "             \
          "CALCULAIRRF, CALCULAFGTS, PERCFGTS, CALCULAPIS, CODIGODIRFERIAS, CODIGOTABINSS, CALCULAINSSEMP, "            \
          "PROPORCCALCULO13DIA, PROPORCCALCULOFERIASDIA, CATEGESOCIAL) VALUES (3, 'Diretor', '04', 5, '1', '1', "      \
          "'0', 0, '0', 1, 1, '1', '0', '0', 721)",                                                                    \
          "UPDATE FUNCCONTRATO SET CODIGOTIPOCONTR = 3, CATEGESOCIAL = 721 WHERE CODIGOEMPRESA = 1 AND "              \
          "CODIGOFUNCCONTR = 6"},                                                                                      \
         {},                                                                                                           \
         6,                                                                                                            \
         "FD 1/6 2025-06-16",                                                                                          \
         "A provisão de férias em dias de 07/2025 foi retirada: o contrato é de diretor."},                            \
    };                                                                                                                 \
    auto doContrato = [&](int contrato) {                                                                              \
      std::map<std::string, std::string> r;                                                                            \
      for (const auto& [chave, linha] : Provisoes("2025-07-01"))                                                       \
        if (chave.rfind("FD 1/" + std::to_string(contrato) + " ", 0) == 0) r[chave] = linha;                           \
      Ler([&] {                                                                                                        \
        auto ds = pl::ExecutarSQL(                                                                                     \
            "SELECT CODIGOESTAB, DATAINICIAL, SEQ, PROVISAOMESREMUNERACAO, PROVISAOMESTERCOFERIAS FROM "               \
            "PROVISAOFERIASEMDIASRATEIO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = " +                              \
            std::to_string(contrato) + " AND COMPET = DATE '2025-07-01'");                                             \
        for (ds->First(); !ds->Eof(); ds->Next()) {                                                                    \
          char b[96];                                                                                                  \
          std::snprintf(b, sizeof b, "%.2f %.2f", ds->Fields(3)->AsFloat(), ds->Fields(4)->AsFloat());                 \
          r["RT " + ds->Fields(0)->AsString() + " " + pl::FormatDateTime("yyyy-mm-dd", ds->Fields(1)->AsDateTime()) +  \
            " " + ds->Fields(2)->AsString()] = b;                                                                      \
        }                                                                                                              \
      });                                                                                                              \
      return r;                                                                                                        \
    };                                                                                                                 \
    auto lista = [&] {                                                                                                 \
      std::vector<std::string> r;                                                                                      \
      Ler([&] { r = LinhasResultadosDesatualizados(ResultadosDesatualizados(1)); });                                   \
      return r;                                                                                                        \
    };                                                                                                                 \
    bool primeiro = true;                                                                                              \
    for (const auto& k : casos) {                                                                                      \
      SCOPED_TRACE(k.Nome);                                                                                            \
      auto passar = [&](bool corrigido) {                                                                              \
        if (!primeiro) RecriarDemo();                                                                                  \
        primeiro = false;                                                                                              \
        Ler([&] {                                                                                                      \
          std::vector<std::string> sql = teste_provisao_ano::PeriodosDoAno();                                          \
          if (corrigido) sql.insert(sql.end(), k.Sql.begin(), k.Sql.end());                                            \
          teste_provisao_ano::Aplicar(sql);                                                                            \
        });                                                                                                            \
        CalcularTiposAte(5);                                                                                           \
        for (int periodo : {11, 12}) ASSERT_EQ(Calcular(1, periodo).Codigo, 0) << periodo;                             \
        const teste_demo::TSaida s = Rodar("run TnMoxDPCalculoProvisaoFeriasEmDias --db " + Especificacao() +          \
                                           " Empresas=1 pCompetInicial=07/2025 pCompetFinal=07/2025 --yes");           \
        ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                      \
      };                                                                                                               \
      passar(false);                                                                                                   \
      if (HasFatalFailure()) return;                                                                                   \
      EXPECT_EQ(doContrato(k.Contrato).count(k.Antes), 1u);                                                            \
      EXPECT_TRUE(lista().empty());                                                                                    \
      Ler([&] { teste_provisao_ano::Aplicar(k.Sql); });                                                                \
      std::string nomeada;                                                                                             \
      for (const std::string& l : lista()) nomeada += l + "\n";                                                        \
      EXPECT_NE(nomeada.find("Empresa 1, provisão de férias em dias de 07/2025, contrato " +                           \
                             std::to_string(k.Contrato) + ": "),                                                       \
                std::string::npos)                                                                                     \
          << nomeada;                                                                                                  \
      /* Each line's command as printed, in the list's order, until none. */                                           \
      std::string road, ditos;                                                                                         \
      for (int passo = 0; passo < 60; ++passo) {                                                                       \
        const std::vector<std::string> l = lista();                                                                    \
        if (l.empty()) break;                                                                                          \
        const std::string& linha = l.front();                                                                          \
        const auto fim = linha.find("): ", linha.rfind("Calcule de novo"));                                            \
        ASSERT_NE(fim, std::string::npos) << linha;                                                                    \
        const std::string comando = linha.substr(fim + 3);                                                             \
        const auto espaco = comando.find(' ');                                                                         \
        const teste_demo::TSaida s = Rodar("run " + comando.substr(0, espaco) + " --db " + Especificacao() +           \
                                           comando.substr(espaco) + " --yes");                                         \
        ASSERT_EQ(s.Codigo, 0) << comando << "\n" << s.Out << s.Err;                                                   \
        road += comando + "\n";                                                                                        \
        ditos += s.Out + s.Err;                                                                                        \
      }                                                                                                                \
      EXPECT_TRUE(lista().empty()) << road;                                                                            \
      if (k.Diz != nullptr) {                                                                                          \
        EXPECT_NE(ditos.find(k.Diz), std::string::npos) << ditos;                                                      \
      }                                                                                                                \
      const auto seguida = doContrato(k.Contrato);                                                                     \
      EXPECT_EQ(seguida, k.Esperadas) << road;                                                                         \
      passar(true);                                                                                                    \
      if (HasFatalFailure()) return;                                                                                   \
      EXPECT_EQ(doContrato(k.Contrato), k.Esperadas);                                                                  \
      EXPECT_EQ(doContrato(k.Contrato), seguida) << road;                                                              \
    }                                                                                                                  \
  }                                                                                                                    \
  /* A provision starts from the provision of its kind of the month before.  */ \
  /* July's provisions made, then 1/7 raised to 3,500.00 from 01/07: July's   */ \
  /* are stale, so every screen that calculates August's provisions refuses  */ \
  /* August alone in the words it uses for a stale month, naming July's      */ \
  /* provision of its kind, and writes nothing. Followed, July's 13th is 7/12 */ \
  /* of 3,800.00 = 2,216.67; August's 8/12 = 2,533.33, the month 3,800.00 /   */ \
  /* 12 = 316.67 and no adjustment (the seven twelfths before at 3,800.00,   */ \
  /* 2,216.67, are July's balance, as July's 320.00 was 6/12 of 640.00);      */ \
  /* both months equal one pass on a fresh copy with the raise.              */ \
  TEST_F(Fixture, AProvisionOfALaterMonthIsRefusedWhileTheProvisionItStartsFromIsStale) { \
    const char* aumento = "INSERT INTO FUNCSALARIO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQ, TIPOSALARIO, " \
                          "VALORSAL) VALUES (1, 7, DATE '2025-07-01', 1, 1, 3500.00)"; \
    auto tela = [&](int tipo, const char* mes) { \
      return tipo == 70 ? "run TnmoxDPCalculoProv13 --db " + Especificacao() + " CodigoEmpresa=1 Empresas=1 " + \
                              "CompetInicial=" + mes + " CompetFinal=" + mes + " --yes" \
                        : "run TnMoxDPCalculoProvisaoFeriasEmDias --db " + Especificacao() + " Empresas=1 " + \
                              "pCompetInicial=" + mes + " pCompetFinal=" + mes + " --yes"; \
    }; \
    auto lista = [&] { \
      std::vector<std::string> r; \
      Ler([&] { r = LinhasResultadosDesatualizados(ResultadosDesatualizados(1)); }); \
      return r; \
    }; \
    /* The year's periods, the demo's months, June's provisions and July's. */ \
    auto passar = [&](bool corrigido) { \
      Ler([&] { \
        std::vector<std::string> sql = teste_provisao_ano::PeriodosDoAno(); \
        if (corrigido) sql.push_back(aumento); \
        teste_provisao_ano::Aplicar(sql); \
      }); \
      CalcularTiposAte(5); \
      for (int periodo : {11, 12}) ASSERT_EQ(Calcular(1, periodo).Codigo, 0) << periodo; \
      for (int tipo : {70, 72}) { \
        const teste_demo::TSaida s = Rodar(tela(tipo, "07/2025")); \
        ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err; \
      } \
    }; \
    passar(false); \
    if (HasFatalFailure()) return; \
    Ler([&] { teste_provisao_ano::Aplicar({aumento}); }); \
    const std::string calculo = \
        "run TnmoxDPCalculo --db " + Especificacao() + " --selecao CodigoEmpresa=1 --yes --selecao CodigoPerCalculo="; \
    const struct { \
      std::string Linha; \
      const char* Recusa; \
      const char* Lida; /* the stale provision named */ \
    } recusas[] = { \
        {tela(70, "08/2025"), "A provisão de 13º salário de 08/2025 recusada: ", \
         "provisão de 13º salário de 07/2025, contrato 7: o salário do contrato mudou"}, \
        {tela(72, "08/2025"), "A provisão de férias em dias de 08/2025 recusada: ", \
         "provisão de férias em dias de 07/2025, contrato 7: o salário do contrato mudou"}, \
        {calculo + "19", "A provisão de 13º salário de 08/2025 recusada: ", \
         "provisão de 13º salário de 07/2025, contrato 7: o salário do contrato mudou"}, \
        {calculo + "25", "A provisão de férias em dias de 08/2025 recusada: ", \
         "provisão de férias em dias de 07/2025, contrato 7: o salário do contrato mudou"}, \
    }; \
    for (const auto& r : recusas) { \
      SCOPED_TRACE(r.Linha); \
      const teste_demo::TSaida s = Rodar(r.Linha); \
      const std::string texto = s.Out + s.Err; \
      EXPECT_EQ(s.Codigo, 1) << texto; \
      for (const char* parte : {r.Recusa, r.Lida, "Nada foi gravado."}) \
        EXPECT_NE(texto.find(parte), std::string::npos) << parte << "\n" << texto; \
      EXPECT_TRUE(Provisoes("2025-08-01").empty()); \
    } \
    /* Each line's command as printed, in the list's order, until none. */ \
    std::string road; \
    for (int passo = 0; passo < 10; ++passo) { \
      const std::vector<std::string> l = lista(); \
      if (l.empty()) break; \
      const std::string& linha = l.front(); \
      const auto fim = linha.find("): ", linha.rfind("Calcule de novo")); \
      ASSERT_NE(fim, std::string::npos) << linha; \
      const std::string comando = linha.substr(fim + 3); \
      const auto espaco = comando.find(' '); \
      const teste_demo::TSaida s = \
          Rodar("run " + comando.substr(0, espaco) + " --db " + Especificacao() + comando.substr(espaco) + " --yes"); \
      ASSERT_EQ(s.Codigo, 0) << comando << "\n" << s.Out << s.Err; \
      road += comando + "\n"; \
    } \
    EXPECT_TRUE(lista().empty()) << road; \
    for (int tipo : {70, 72}) { \
      const teste_demo::TSaida s = Rodar(tela(tipo, "08/2025")); \
      ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err; \
    } \
    EXPECT_EQ(Provisoes("2025-07-01").at("13 1/7"), "7 316.67 320.00 2216.67") << road; \
    EXPECT_EQ(Provisoes("2025-08-01").at("13 1/7"), "8 316.67 0.00 2533.33") << road; \
    const auto julho = Provisoes("2025-07-01"), agosto = Provisoes("2025-08-01"); \
    RecriarDemo(); \
    passar(true); \
    if (HasFatalFailure()) return; \
    for (int tipo : {70, 72}) { \
      const teste_demo::TSaida s = Rodar(tela(tipo, "08/2025")); \
      ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err; \
    } \
    EXPECT_EQ(Provisoes("2025-07-01"), julho) << road; \
    EXPECT_EQ(Provisoes("2025-08-01"), agosto) << road; \
  } \
                                                                                                                       \
  /* The accounting screen on a provision period posts nothing of its own: */                                            \
  /* it says where the provision's rows go and ends with 1.                */                                            \
  TEST_F(Fixture, TheAccountingOfAProvisionPeriodSaysItPostsWithTheMonthsPayroll) {                                      \
    ASSERT_EQ(Calcular(1, 12).Codigo, 0);                                                                                \
    const teste_demo::TSaida s =                                                                                         \
        Rodar("run TnmoxDPContabilizacao --db " + Especificacao() +                                                      \
              " --selecao CodigoEmpresa=1 --selecao CodigoPerCalculo=12 Empresas=1 TipoCtb=2 TipoArqTexto=2 PastaArq=" + \
              pasta_.string() + " --yes");                                                                               \
    EXPECT_EQ(s.Codigo, 1) << s.Out << s.Err;                                                                            \
    EXPECT_NE(s.Out.find("[Erro] O período de cálculo 12 é de provisão (tipo 72): as provisões de 06/2025 são "          \
                         "contabilizadas com a folha mensal da competência (período 2)"),                                \
              std::string::npos)                                                                                         \
        << s.Out;                                                                                                        \
  }                                                                                                                      \
                                                                                                                         \
  /* 2/3's dismissal moved to 25/08/2025 (25 days of the month, 2 twelfths, */                                           \
  /* paid on 03/09), its termination receipt left as it was (16/08 and      */                                           \
  /* 17/08): the termination pays the proportional vacation whole, so       */                                           \
  /* August's provision closes the period to 0 (status 2, settled by the    */                                           \
  /* termination) and nothing is carried into September.                   */                                            \
  TEST_F(Fixture, TheMonthOfADismissalClosesTheVacationProvision) {                                                      \
    Ler([] {                                                                                                             \
      teste_provisao_ano::Aplicar(                                                                                            \
          {"UPDATE RESCISAO SET DATARESC = DATE '2025-08-25', DIASPGTOMES = 25, AVOSFERIASPROP = 2, DATAPGTORESC = "     \
           "DATE '2025-09-03', DATAAVISOPREVIO = DATE '2025-08-25' WHERE CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 3",     \
           "UPDATE FUNCAVISOPREVIO SET DATARESC = DATE '2025-08-25', DATAAVPREVIO = DATE '2025-08-25' WHERE "            \
           "CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 3",                                                                  \
           "UPDATE FUNCCONTRATO SET DATADEM = DATE '2025-08-25' WHERE CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 3"});      \
      teste_provisao_ano::Aplicar(teste_provisao_ano::PeriodosDoAno());                                                       \
    });                                                                                                                  \
    for (const auto& [periodo, funcs] : std::vector<std::pair<int, std::string>>{                                        \
             {2, ""}, {12, ""}, {5, "'Funcs=1;2'"}, {8, "'Funcs=2;3'"}, {13, ""}}) {                                     \
      const teste_demo::TSaida s = Calcular(2, periodo, funcs);                                                          \
      ASSERT_EQ(s.Codigo, 0) << "período " << periodo << "\n" << s.Out << s.Err;                                         \
    }                                                                                                                    \
    EXPECT_EQ(Provisoes("2025-08-01")["FD 2/3 2025-07-03"], "2 0.00 0.00 0.00 0.00 0.00");                               \
    int status = -1;                                                                                                     \
    Ler([&] {                                                                                                            \
      status = pl::ExecutarSQL("SELECT STATUS FROM PROVISAOFERIASEMDIAS WHERE CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = "  \
                               "3 AND COMPET = DATE '2025-08-01'")                                                       \
                   ->Fields(0)                                                                                           \
                   ->AsInteger();                                                                                        \
    });                                                                                                                  \
    EXPECT_EQ(status, 2);                                                                                                \
  }                                                                                                                      \
                                                                                                                         \
  /* The month of a dismissal provisions only the twelfths earned up to the */                                           \
  /* dismissal (a fraction of 15 days or more counts, CLT art. 146 sole */                                               \
  /* paragraph), and writes off what is left: 1/5 (9,500.00, period from */                                              \
  /* 14/10/2024, 791.67 and 263.89 a twelfth) resigns. On 15/08/2025: July */                                            \
  /* closed 10/12 (14/07 to 31/07, 18 days), and 14/08 to 15/08 is 2 days: */                                            \
  /* still 10/12, nothing provisioned in August, the balance 7,916.67 + */                                               \
  /* 2,638.89 written off, INSS 10,555.56 x 26.8 % = 2,828.89, FGTS 844.44. */                                           \
  /* On 10/09/2025: August closed 11/12, 14/08 to 13/09 holds the dismissal: */                                          \
  /* 11/12, not the 12/12 of September's end, 8,708.33 + 2,902.78, INSS */                                               \
  /* 3,111.78, FGTS 928.89. A row reads "twelfths month one-third | the */                                               \
  /* write-off: remuneration one-third INSS FGTS". */                                                                    \
  TEST_F(Fixture, TheMonthOfADismissalProvisionsOnlyTheTwelfthsEarned) {                                                 \
    const struct {                                                                                                       \
      const char* Demissao;                                                                                              \
      const char* Aviso;                                                                                                 \
      int Dias;                                                                                                          \
      const char* Compet;                                                                                                \
      std::vector<int> Provisoes;                                                                                        \
      const char* Esperado;                                                                                              \
    } casos[] = {                                                                                                        \
        {"2025-08-15",                                                                                                   \
         "2025-07-16",                                                                                                   \
         15,                                                                                                             \
         "2025-08-01",                                                                                                   \
         {12, 24, 25},                                                                                                   \
         "10 0.00 0.00 | -7916.67 -2638.89 -2828.89 -844.44"},                                                           \
        {"2025-09-10",                                                                                                   \
         "2025-08-11",                                                                                                   \
         10,                                                                                                             \
         "2025-09-01",                                                                                                   \
         {12, 24, 25, 26},                                                                                               \
         "11 0.00 0.00 | -8708.33 -2902.78 -3111.78 -928.89"},                                                           \
    };                                                                                                                   \
    bool primeiro = true;                                                                                                \
    for (const auto& k : casos) {                                                                                        \
      SCOPED_TRACE(k.Demissao);                                                                                          \
      if (!primeiro) RecriarDemo();                                                                                      \
      primeiro = false;                                                                                                  \
      const std::string resc(k.Demissao), aviso(k.Aviso);                                                                \
      Ler([&] {                                                                                                          \
        std::vector<std::string> sql = teste_provisao_ano::PeriodosDoAno();                                              \
        sql.push_back(                                                                                                   \
            "INSERT INTO RESCISAO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, DATARESC, DATAPGTORESC, "               \
            "TIPORESCISAO, DIASPGTOMES, AVOSFERIASPROP, AVOSFERIASAVISO, DIASAVISOPREVIO, DATAAVISOPREVIO, "             \
            "PERCMULTAFGTS, SALDOFGTS, PAGAFERIASVENC, PAGAFERIASPROPMENOSANO, PAGAFERIASPROPMAISANO, "                  \
            "PAGA13MENOSANO, PAGA13MAISANO, PAGA13AVISOMENOSANO, PAGA13AVISOMAISANO, CODIGOCAUSA, "                      \
            "AVISOPREVIOPROP, DIASAVISOPREVIOPROP, AVISOPROP13, AVISOPROPFERIAS) VALUES (1, 5, 0, DATE '" +              \
            resc + "', DATE '" + resc + "', 1, " + std::to_string(k.Dias) + ", 0, 0, 0, DATE '" + aviso +                \
            "', 0, 0, '0', '0', '0', '1', '1', '0', '0', 3, '0', 0, 0, 0)");                                             \
        sql.push_back(                                                                                                   \
            "INSERT INTO FUNCAVISOPREVIO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, AVISOPREVIO, "                   \
            "DATAAVPREVIO, CODIGOCAUSA, SEQ, DATARESC) VALUES (1, 5, 0, 1, DATE '" +                                     \
            aviso + "', 3, 1, DATE '" + resc + "')");                                                                    \
        sql.push_back("UPDATE FUNCCONTRATO SET DATADEM = DATE '" + resc +                                                \
                      "' WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 5");                                              \
        teste_provisao_ano::Aplicar(sql);                                                                                \
      });                                                                                                                \
      /* June's payroll: the employer rates the provisions take. */                                                      \
      ASSERT_EQ(Calcular(1, 2).Codigo, 0);                                                                               \
      for (int periodo : k.Provisoes) {                                                                                  \
        const teste_demo::TSaida s = Calcular(1, periodo, "'Funcs=5'");                                                  \
        ASSERT_EQ(s.Codigo, 0) << "período " << periodo << "\n" << s.Out << s.Err;                                       \
      }                                                                                                                  \
      std::string linha = "(sem linha)";                                                                                 \
      Ler([&] {                                                                                                          \
        auto ds = pl::ExecutarSQL(                                                                                       \
            "SELECT AVOS, PROVISAOMESREMUNERACAO, PROVISAOMESTERCOFERIAS, DIFERENCAPAGAMENTOREMUNERACAO, "               \
            "DIFERENCAPAGAMENTOTERCOFERIAS, DIFERENCAPAGAMENTOINSS, DIFERENCAPAGAMENTOFGTS FROM "                        \
            "PROVISAOFERIASEMDIAS WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 5 AND DATAINICIAL = DATE "               \
            "'2024-10-14' AND COMPET = DATE '" +                                                                         \
            std::string(k.Compet) + "'");                                                                                \
        if (ds->Eof()) return;                                                                                           \
        char b[160];                                                                                                     \
        std::snprintf(b, sizeof b, "%d %.2f %.2f | %.2f %.2f %.2f %.2f", ds->Fields(0)->AsInteger(),                     \
                      ds->Fields(1)->AsFloat(), ds->Fields(2)->AsFloat(), ds->Fields(3)->AsFloat(),                      \
                      ds->Fields(4)->AsFloat(), ds->Fields(5)->AsFloat(), ds->Fields(6)->AsFloat());                     \
        linha = b;                                                                                                       \
      });                                                                                                                \
      EXPECT_EQ(linha, k.Esperado);                                                                                      \
    }                                                                                                                    \
  }
