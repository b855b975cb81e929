/*
 * Runs payroll commands against the demo database and checks what they leave in its tables and say
 * on their output. The helpers turn query rows into maps with short text or contract keys, so a
 * test compares a table with figures worked by hand, or with the same table read before a run. The
 * tests share the database as their only state: they prepare rows inside `Ler`, start a command
 * through `Calcular` or `Rodar`, check its exit code and read again inside `Ler`. A period has to
 * be created before it is calculated, and the tax debits come after the calculations they add up.
 */
#pragma once
// The month of the demo's terminations (company 2, 08/2025) with the default
// configuration (FGTS Digital by the law's date): the terminations'
// period, then the month's payroll, the employer contributions and the
// FGTS Digital debits. Included by the Firebird and PostgreSQL programs
// after CasosFolhaDemo.h.
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace teste_demo {

// The FGTS bases of the terminations stored, as "contract/incidence=value".
inline std::map<std::string, double> BasesRescisaoFGTS(int mes = 8) {
  // The default month serves the August tests; the December one passes 12, and the year is 2025 in
  // both. The tests compare this map whole with `EXPECT_EQ`, so a base too many fails as surely as
  // a missing or wrong one: 2/2, who resigned, must leave no key at all. That comparison has no
  // tolerance, which works because the expected sums (1,800.00, 2,700.00, 3,900.00, 6,480.00) are
  // whole numbers that a double holds exactly.
  std::map<std::string, double> r;
  // The sum brings the rows of one incidence together, as the notice's 3,600.00 and its
  // proportional days' 2,880.00 become one 6,480.00 under incidence 21. The competence is compared
  // with the first day of the month, so `mes` = 12 looks for 2025-12-01 and nothing else.
  // Complements are not told apart here: whatever the table holds for the contract in that month
  // enters the same sum.
  auto ds = pl::ExecutarSQL(
      "SELECT CODIGOFUNCCONTR, INCIDESOCIAL, SUM(VALOR) FROM CALCULORESCISAOESOCIAL WHERE CODIGOEMPRESA = 2 "
      "AND COMPETPERAPUR = :C GROUP BY CODIGOFUNCCONTR, INCIDESOCIAL",
      pl::Variant::FromDate(pl::EncodeDate(2025, mes, 1)));
  // The grouping yields one row for each pair of contract and incidence, so the assignment can't
  // overwrite a sum already read. Contract 3 with incidence 12 and 2,700.00 becomes "3/12" = 2700.
  // The slash keeps the two numbers apart: without it contract 1 with incidence 11 and contract 11
  // with incidence 1 would share the key "111".
  for (ds->First(); !ds->Eof(); ds->Next())
    r[ds->Fields(0)->AsString() + "/" + ds->Fields(1)->AsString()] = ds->Fields(2)->AsFloat();
  // With no base stored for the month the loop doesn't run and the map comes back empty, which is
  // a result the caller can compare and not an error. The tests read it again after the month's
  // payroll and after the employer contributions run alone, expecting the same three bases each
  // time: a step that added its bases to the stored ones instead of replacing them would show
  // doubled figures here.
  return r;
}

// The FGTS Digital debits of company 2's workers in 08/2025, per contract.
inline std::map<int, std::pair<double, double>> DebitosFGTSDigital() {
  // The first number of the pair is the calculation base and the second the value due; the test
  // reads them as `first` and `second`, so swapping the columns would compare a base with a debit.
  // The key is the contract alone, with no room for the modality. Use `DebitosDoMes` when the
  // month's part and the 13th's have to be checked apart.
  std::map<int, std::pair<double, double>> r;
  // Grouping by contract only adds up the modalities of a worker. For 2/3 the month's 8,280.00 and
  // the 13th's 2,700.00 make a base of 10,980.00, and 662.40 + 216.00 make 878.40 due. Only rows
  // of company 2 with TIPOFGTS 6 and dated on the first of August count; unlike
  // `BasesRescisaoFGTS`, this query has its month fixed, so it can't serve the December test.
  auto ds = pl::ExecutarSQL(
      "SELECT CODIGOFUNCCONTR, SUM(BASECALCULO), SUM(VALORDEVIDO) FROM DEBITOFGTSFUNC WHERE CODIGOEMPRESA = 2 "
      "AND TIPOFGTS = 6 AND DATALCTOCTR = :C GROUP BY CODIGOFUNCCONTR",
      pl::Variant::FromDate(pl::EncodeDate(2025, 8, 1)));
  // One row comes for each contract, so each key is written once. The integer key lets the test
  // ask for `at(3)` directly. A worker without a debit has no entry, rather than a pair of zeros,
  // which is why the test asserts `count(3)` before it reads the figures: `at` on an absent key
  // throws and would end the test with an exception instead of a plain failure.
  for (ds->First(); !ds->Eof(); ds->Next())
    r[ds->Fields(0)->AsInteger()] = {ds->Fields(1)->AsFloat(), ds->Fields(2)->AsFloat()};
  // The test looks up 2/3 alone, so debits of the company's other workers in the same month may be
  // in the map without changing the outcome. The value due it expects, 878.40, is also the month's
  // deposits that enter the base of the termination's fine: 40 % of 18,000.00 + 878.40 gives the
  // 7,551.36 checked beside it.
  return r;
}

// Company 2's debits of 08/2025 as "base/value": the DCTFWeb's by code and
// variation ("1138/1"), the FGTS Digital's of the company ("FGTS 1000/11")
// and of each worker ("FGTS 3/11", contract and modality).
inline std::map<std::string, std::pair<double, double>> DebitosDoMes() {
  // Three tables end up in one map, so one list of expected values covers the whole month. The
  // prefix "FGTS " keeps the FGTS keys from meeting a federal code with the same numbers. Company
  // and worker rows share that prefix and differ by the first number, the tax code (1000) or the
  // contract (2, 3); the keys stay distinct as long as no contract has the number of an FGTS code.
  std::map<std::string, std::pair<double, double>> r;
  // The same date goes to the three queries, each of which has exactly one `:C`. A debit is found
  // only if it is dated on the first day of the competence, 2025-08-01, whatever day the
  // termination was paid on. Building it once also keeps the three reads on one month: changing it
  // for a single query would make the company's FGTS total and the workers' debits stop matching.
  const pl::Variant compet = pl::Variant::FromDate(pl::EncodeDate(2025, 8, 1));
  // The queries have one shape that the loop below depends on: key text, base and value, in this
  // order, with one date parameter. The numbers are cast to text before they are joined, so the
  // key is made the same way on both databases. CHAVEORIGEM limits the federal debits to those of
  // one origin; other federal debits of the month stay out. The workers' query groups by modality
  // too, so 2/3 gives two entries here, "FGTS 3/11" and "FGTS 3/12", where `DebitosFGTSDigital`
  // gives one.
  const char* consultas[] = {
      "SELECT CAST(CODIGOIMPOSTO AS VARCHAR(10)) || '/' || CAST(VARIACAOIMPOSTO AS VARCHAR(10)), "
      "SUM(BASECALCULO), SUM(VALORDEBITO) FROM DEBITOFEDERAL WHERE CODIGOEMPRESA = 2 AND "
      "DATALCTOCTR = :C AND CHAVEORIGEM = 'MOX-DCTFWEB' GROUP BY CODIGOIMPOSTO, VARIACAOIMPOSTO",
      "SELECT 'FGTS ' || CAST(CODIGOIMPOSTO AS VARCHAR(10)) || '/' || CAST(VARIACAOIMPOSTO AS VARCHAR(10)), "
      "SUM(BASECALCULO), SUM(VALORDEBITO) FROM DEBITOFGTS WHERE CODIGOEMPRESA = 2 AND DATALCTOCTR = :C "
      "GROUP BY CODIGOIMPOSTO, VARIACAOIMPOSTO",
      "SELECT 'FGTS ' || CAST(CODIGOFUNCCONTR AS VARCHAR(10)) || '/' || "
      "CAST(MODALIDADEARQUIVO AS VARCHAR(10)), SUM(BASECALCULO), SUM(VALORDEVIDO) FROM DEBITOFGTSFUNC "
      "WHERE CODIGOEMPRESA = 2 AND TIPOFGTS = 6 AND DATALCTOCTR = :C GROUP BY CODIGOFUNCCONTR, "
      "MODALIDADEARQUIVO"};
  // The order of the queries doesn't affect the result, since their keys don't meet. What they
  // read can be checked against itself: the company's "FGTS 1000/11" of 9,330.00 is the sum of the
  // workers' 1,050.00 (2/11) and 8,280.00 (3/11), and "FGTS 1000/12" of 4,100.00 is 1,400.00 +
  // 2,700.00. A difference between the two levels means that one of the tables was written without
  // the other.
  for (const char* sql : consultas) {
    // Each pass opens its own result and lets it go at the end of the pass, after its rows have
    // been copied into the map. Nothing returned to the caller depends on an open query, which
    // matters because the tests compare the map after `Ler` has finished. A table with no debits
    // gives no rows and adds no keys; the other two are read all the same.
    auto ds = pl::ExecutarSQL(sql, compet);
    // The trim removes blanks that a text column may carry at its ends. The tests look for exact
    // keys such as "1138/1", and one trailing space would make a debit that is there count as
    // missing. Inner blanks stay, so "FGTS 1000/11" keeps the space after its prefix. Each query
    // groups by all the parts of its key, so a key comes once and no sum is replaced by a later
    // row.
    for (ds->First(); !ds->Eof(); ds->Next())
      r[pl::Trim(ds->Fields(0)->AsString())] = {ds->Fields(1)->AsFloat(), ds->Fields(2)->AsFloat()};
  }
  // The number of entries matters to the test of the month whose only payroll is a termination: it
  // expects exactly fourteen, eight federal debits, two of the company's FGTS and four of the
  // workers'. A code generated beyond those changes the size even though `ConferirDebitosDoMes`
  // would pass over it. A grouped debit that sums to zero still counts as an entry, because
  // nothing here filters by value.
  return r;
}

// Each expected debit (base, value) among those read.
inline void ConferirDebitosDoMes(const std::map<std::string, std::pair<double, double>>& d,
                                 const std::map<std::string, std::pair<double, double>>& esperados) {
  // The loop goes over the expected debits, not over those read, so a debit in `d` that nobody
  // expects raises no failure. The test of the complement relies on this: it lists ten debits and
  // leaves out the workers' four. A test that needs the list to be complete has to compare the
  // sizes itself, as the one of the termination-only month does before it calls this.
  for (const auto& [chave, e] : esperados) {
    // The key joins each failure message raised in this pass, together with the traces the caller
    // has opened, such as the name of the path being checked. Without it a failure would show two
    // amounts and not which debit they belong to, since the checks below are the same lines for
    // all the keys. The trace ends with the pass, so one key is never reported under another.
    SCOPED_TRACE(chave);
    // The assertion stands before the two reads because `at` throws on a key that isn't there.
    // When it fails it leaves this function only: the debits after the missing one are not
    // compared, while the test that called goes on with its next step. Keys are taken in the map's
    // text order, so "1082/1" comes before "1138/1" and the FGTS ones come last. Fatal assertions
    // need a function that returns void, which this one has to remain.
    ASSERT_EQ(d.count(chave), 1u);
    // The tolerance is a tenth of a cent: it absorbs the rounding of binary fractions and still
    // fails on a difference of 0.01. As an `EXPECT` it doesn't stop the pass, so a wrong base and
    // a wrong value are reported together. In the complement's test the base tells the two cases
    // apart: 7,150.00 is 6,950.00 plus the complement's own 200.00, while taking the termination's
    // items again would give more.
    EXPECT_NEAR(d.at(chave).first, e.first, 0.001);
    // The value is checked apart from its base because a right base can still meet a wrong rate.
    // With 6,950.00, the 3 % of 1646 gives 208.50 and the 0.2 % of 1176 gives 13.90. For 1082 the
    // value is not a rate of the base at all: it is the INSS withheld from the employees, 543.21,
    // and it stays so when the complement raises the employer's bases.
    EXPECT_NEAR(d.at(chave).second, e.second, 0.001);
  }
}

// The termination items stored, as "contract/event=value", and the rows of
// the month's payroll and employer bases of company 2 in 08/2025.
inline std::map<std::string, double> ItensRescisao() {
  // The key has the contract and the event but not the complement's number, so the map fits tests
  // in which each event of a contract is stored once. The three tests that use it insert no
  // complement; for complements there is `ItensDasComplementares3`, whose key has the number. The
  // failure tests read this map before and after a run and compare both whole, so one item added,
  // removed or rewritten is enough to fail them.
  std::map<std::string, double> r;
  // No date or period limits the query: it takes the items of all of company 2's terminations,
  // also those outside the run being tested. That suits a before-and-after comparison, which
  // should notice a change in any contract. The values come as stored, without a sum, so a 1.00 a
  // test has put in event 400 is read back as 1.00, and it shows that the failed run wrote
  // nothing.
  auto ds = pl::ExecutarSQL("SELECT CODIGOFUNCCONTR, CODIGOEVENTO, VALOREVENTO FROM RESCISAOEVENTO WHERE CODIGOEMPRESA = 2");
  // The values are compared exactly when two readings of the map are set side by side. This works
  // because both come from the same column through the same conversion: an untouched item gives
  // the same double twice. Against a figure worked by hand the tests use a tolerance instead, as
  // for "3/400", which has to go from the stale 1.00 back to 1,800.00 once the run succeeds.
  for (ds->First(); !ds->Eof(); ds->Next())
    r[ds->Fields(0)->AsString() + "/" + ds->Fields(1)->AsString()] = ds->Fields(2)->AsFloat();
  // An item that wasn't recorded is simply absent, and the tests use this: after the refused
  // receipts `count("3/410")` has to be 0, while after the extra receipt is gone the same key
  // holds 3,600.00 and "3/411" its third, 1,200.00. Reading with `at` therefore also states that
  // the item exists, since an absent key throws.
  return r;
}
// Gives one number that stands for what the month has recorded, so a failed run can be shown to
// have added and removed no rows. It isn't zero before the month's payroll: the terminations'
// period has already written its employer bases of August, and the test takes that count as its
// starting point. Period 13 is the month's payroll only in tests that create it first after the
// demo's own periods; in the December test the same number is the terminations' period. Values
// don't enter the count, so a row rewritten in place has to be caught by `ItensRescisao`.
inline int LinhasDoMes() {
  // Only the second count uses this date. The payroll rows are found by their period's number,
  // while the bases are found by competence, and a competence is shared: those of the
  // terminations' period and those of the monthly one both fall on 2025-08-01. This is why the
  // count of bases is already above zero when period 13 has no rows.
  const pl::Variant compet = pl::Variant::FromDate(pl::EncodeDate(2025, 8, 1));
  // A count without grouping returns one row even for an empty table, so its first field is read
  // with no loop and no test for the end. Before the month's payroll the first term is 0 and the
  // total is the second alone. The compiler may evaluate the two queries in either order, which
  // makes no difference as neither writes. Each result lives until the whole sum is done, long
  // enough for its field to be read.
  return pl::ExecutarSQL("SELECT COUNT(*) FROM CALCULOEVENTO WHERE CODIGOEMPRESA = 2 AND CODIGOPERCALCULO = 13")
             ->Fields(0)
             ->AsInteger() +
         pl::ExecutarSQL("SELECT COUNT(*) FROM CALCULOESOCIAL WHERE CODIGOEMPRESA = 2 AND COMPETPERAPUR = :C", compet)
             ->Fields(0)
             ->AsInteger();
}

// What a run that failed after the employees said: `frase` (the step and
// the person), the engine's report as detail without the statement, and
// that every contract of the run stayed as it was.
inline void ConferirFalhaDesfeita(const std::string& erro, const std::string& frase) {
  // `frase` has to be found as one unbroken piece, so it fixes the step, the company and the
  // contract together: a message that named the right step with another contract would fail. The
  // four checks are `EXPECT`s, so one run shows all that is wrong with the message, and each
  // prints the text received. The exit code isn't looked at here; both callers check that it is 1
  // before they call.
  EXPECT_NE(erro.find(frase), std::string::npos) << erro;
  // The user's sentence comes with the cause the database gave, introduced by this label. Only the
  // label is checked because what follows it is written by the database engine, and these tests
  // run on Firebird and on PostgreSQL, whose wording differs for the same broken constraint. A
  // message that hid the cause would pass the check above and fail here.
  EXPECT_NE(erro.find("Detalhe do motor: "), std::string::npos) << erro;
  // This check is the reverse of the others: the label that introduces an SQL statement must not
  // be found. The engine's report is wanted, the statement is not, since a payroll clerk can do
  // nothing with it. An empty message would satisfy this line on its own, so it has meaning only
  // beside the checks that demand text. The label is looked for anywhere in the message, not just
  // after the engine's detail.
  EXPECT_EQ(erro.find("Comando:"), std::string::npos) << erro;
  // The two literals form one string, so the whole sentence must appear as written, accents and
  // final colon part included; a change of wording in the program has to be repeated here. It
  // proves only what the user is told. That the contracts really stayed as they were is proved by
  // the callers, which compare the termination items, and the month's rows or the FGTS bases, with
  // what they read before the run.
  EXPECT_NE(erro.find("Os resultados dos contratos desta execução do cálculo foram desfeitos: cada contrato "
                      "ficou como estava."),
            std::string::npos)
      << erro;
}

// Company 1's 1/3 at 12,000.00 a month, dismissed without cause on
// 15/08/2025 (paid 25/08) as 2/3 is: 15 days of balance, the notice
// indemnified, nothing else paid.
inline std::vector<std::string> Desligamento13() {
  // Only builds the statements; the caller applies them, before it creates and calculates the
  // periods. The dismissal date appears in the termination, in its notice and in the contract, and
  // has to be changed in all of them together. The figures give the base of the complements' test:
  // 12,000.00 / 30 x 15 days = 6,000.00 of balance, and the 40 of PERCMULTAFGTS is the rate behind
  // the fine of 157.09 on 392.73. The seven '0' flags keep vacation and 13th out, so August's INSS
  // starts from the balance alone. COMPLEMENTAR 0 marks the termination itself; its complements
  // are numbered above it.
  return {"UPDATE FUNCSALARIO SET VALORSAL = 12000, TIPOSALARIO = 1 WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 3",
          "INSERT INTO RESCISAO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, DATARESC, DATAPGTORESC, TIPORESCISAO, "
          "DIASPGTOMES, AVOSFERIASPROP, AVOSFERIASAVISO, DIASAVISOPREVIO, DATAAVISOPREVIO, PERCMULTAFGTS, SALDOFGTS, "
          "PAGAFERIASVENC, PAGAFERIASPROPMENOSANO, PAGAFERIASPROPMAISANO, PAGA13MENOSANO, PAGA13MAISANO, "
          "PAGA13AVISOMENOSANO, PAGA13AVISOMAISANO, CODIGOCAUSA, AVISOPREVIOPROP, DIASAVISOPREVIOPROP, AVISOPROP13, "
          "AVISOPROPFERIAS) VALUES (1, 3, 0, DATE '2025-08-15', DATE '2025-08-25', 1, 15, 0, 0, 30, DATE "
          "'2025-08-15', 40, 0, '0', '0', '0', '0', '0', '0', '0', 2, '0', 0, 0, 0)",
          "INSERT INTO FUNCAVISOPREVIO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, AVISOPREVIO, DATAAVPREVIO, "
          "CODIGOCAUSA, SEQ, DATARESC) VALUES (1, 3, 0, 2, DATE '2025-08-15', 2, 1, DATE '2025-08-15')",
          "UPDATE FUNCCONTRATO SET DATADEM = DATE '2025-08-15' WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 3"};
}

// The complements' items of contract 3 in both companies, as
// "company/number/event=value".
inline std::map<std::string, double> ItensDasComplementares3() {
  // The company has to be in the key because contract 3 exists in both and their second
  // complements are worked out to the same amounts: "1/2/20" and "2/2/20" are both 4,909.09.
  // Without it one would overwrite the other, and a run that calculated only one company would
  // look complete. The complement's number separates 2/3's second from its third in the same way.
  std::map<std::string, double> r;
  // COMPLEMENTAR above 0 leaves out the terminations' own items, which carry the same events with
  // other amounts. The six events listed, times three complements, make the eighteen entries whose
  // number the test checks. The company isn't filtered, so a complement calculated for the wrong
  // one is read too: a third complement of 1/3, which was never entered, would show up as "1/3/20"
  // and change the size.
  auto ds = pl::ExecutarSQL(
      "SELECT CODIGOEMPRESA, COMPLEMENTAR, CODIGOEVENTO, VALOREVENTO FROM RESCISAOEVENTO WHERE CODIGOFUNCCONTR = 3 "
      "AND COMPLEMENTAR > 0 AND CODIGOEVENTO IN (20, 800, 810, 820, 823, 5020)");
  // The rows aren't summed, so the map expects one row for each event of a complement. The zero is
  // read like any other amount: "2/3/800" must be there with 0.00, which shows that the third
  // complement was calculated and withheld no INSS, the ceiling of 951.63 having been reached by
  // the second (649.60 + 302.03 = 951.63). A missing row would fail the test's count of the key
  // instead.
  for (ds->First(); !ds->Eof(); ds->Next())
    r[ds->Fields(0)->AsString() + "/" + ds->Fields(1)->AsString() + "/" + ds->Fields(2)->AsString()] =
        ds->Fields(3)->AsFloat();
  // The test first compares the number of entries, then each expected key, and prints all the keys
  // read when one is missing or extra. The third complement's amounts are differences from the
  // second, so they depend on the order of calculation inside the run: 9,818.18 for the 120 hours
  // less 4,909.09 already given leaves 4,909.09, and the FGTS 785.45 - 392.73 leaves 392.72, a
  // cent less than the second's.
  return r;
}

}  // namespace teste_demo

// Writes the same eight tests into the fixture given, so each database program runs them with its
// own connection. The fixture has to offer `Ler`, `Calcular`, `Rodar`, `Especificacao` and `Tipo`;
// the last decides whether an added constraint needs NOT VALID to ignore rows already stored. Two
// tests add the constraint CK_TESTE to make a step fail, and have to drop it before the run that
// must succeed. Inside the macro a comment has to be of the block kind: the backslashes join the
// lines, and a line comment would swallow all the code after it.
#define CASOS_FOLHA_DEMO_RESCISAO_MES(Fixture)                                                            \
  /* 2/3, dismissed without cause on 15/08/2025 (cause 02), gives FGTS     */                            \
  /* bases by incidence (Lei 8.036/1990 art. 15): the month's 11 is the    */                            \
  /* balance of salary 1,800.00; the 13th's 12 is the proportional 13th    */                            \
  /* 2,400.00 plus the 13th on the notice 300.00; the indemnified notice's */                            \
  /* 21 is 3,600.00 plus its proportional days 2,880.00. Its totals, memo  */                            \
  /* events (the fine 823, the FGTS 820 to 826), the INSS withheld and the */                            \
  /* vacation items (incidence 0) make no base. 2/2 resigned (cause 07):   */                            \
  /* no termination base. The month's FGTS Digital debit of 2/3 is then    */                            \
  /* (1,800.00 + 6,480.00) x 8 % + 2,700.00 x 8 % = 662.40 + 216.00, and  */                            \
  /* the month's DCTFWeb 1082 carries the terminations' 13th's INSS.       */                            \
  TEST_F(Fixture, TheMonthOfTheTerminationsCalculatesAndItsFGTSReachesFGTSDigital) {                    \
    teste_demo::TSaida s = Calcular(2, 8, "'Funcs=2;3'");                                                 \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                             \
    /* The terminations calculated before the month has a period of its   */                            \
    /* own: their bases are there already.                                 */                            \
    const std::map<std::string, double> bases = {{"3/11", 1800.00}, {"3/12", 2700.00}, {"3/21", 6480.00}}; \
    Ler([&] { EXPECT_EQ(teste_demo::BasesRescisaoFGTS(), bases); });                                      \
    s = Rodar("run TnMoxDPCriarPeriodoCalculoAutomatico --db " + Especificacao() +                       \
              " pCodigoTipoCalc=1 pCompetencia=08/2025 pEmpresas=2");                                     \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                             \
    s = Calcular(2, 13);                                                                                  \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                             \
    Ler([&] { EXPECT_EQ(teste_demo::BasesRescisaoFGTS(), bases); });                                      \
    /* The screen of the employer contributions on its own, the same. */                                  \
    s = Rodar("run TnMoxDPCalculoPatronaleSocial --db " + Especificacao() +                              \
              " --selecao CodigoEmpresa=2 --selecao CodigoPerCalculo=13 CodigoEmpresa=2 Empresas=2 --yes");  \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                             \
    EXPECT_NE(s.Out.find("Cálculo Patronal eSocial Concluído"), std::string::npos) << s.Out;              \
    Ler([&] { EXPECT_EQ(teste_demo::BasesRescisaoFGTS(), bases); });                                      \
    s = Rodar("--plugin " + pl::JuntoAoPrograma(RECORDSDESK_PLUGIN) + " run TnDPGerarImpostoFederal --db " + \
              Especificacao() + " pCompet=08/2025 pIndApuracao=1 pCodigoEmpresa=2 --yes");                  \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                             \
    /* The fine of 2/3, 40 % of its balance 18,000.00 and of the deposits  */                            \
    /* 878.40 (Lei 8.036/1990 art. 18 § 1) = 7,551.36, is no FGTS Digital  */                            \
    /* debit: FGTS Digital charges it by its own termination guide. The    */                            \
    /* screen names it with the figure the termination recorded; 2/2       */                            \
    /* resigned and has none.                                              */                            \
    const std::string multa = "A multa rescisória do FGTS da rescisão de 15/08/2025 (R$ 7.551,36 no cálculo " \
                              "da rescisão) não está no débito do FGTS Digital de 08/2025: recolha-a pela "  \
                              "guia rescisória emitida no portal do FGTS Digital";                         \
    const std::size_t aviso = s.Out.find(multa);                                                          \
    ASSERT_NE(aviso, std::string::npos) << s.Out;                                                         \
    EXPECT_NE(s.Out.find("(Empresa: 2, Contrato: 3)", aviso), std::string::npos) << s.Out;                \
    EXPECT_EQ(s.Out.find("Contrato: 2)"), std::string::npos) << s.Out;                                    \
    /* The FGTS Digital screen of the month, that reports these debits,    */                            \
    /* says the same before its total.                                     */                            \
    s = Rodar("run TnmoxDPSefip --db " + Especificacao() + " Compet=01/08/2025 TipoArq1=1 Empresas=2 "    \
              "BuscarPorteEmp=1 VersaoValid=600 TipoGPS1=1 PastaArq=sefip");                              \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                             \
    const std::size_t sefip = s.Out.find(multa);                                                          \
    ASSERT_NE(sefip, std::string::npos) << s.Out;                                                         \
    EXPECT_NE(s.Out.find("(Empresa: 2, Contrato: 3)", sefip), std::string::npos) << s.Out;                \
    EXPECT_NE(s.Out.find("Débitos do FGTS Digital registrados na competência 08/2025", sefip),            \
              std::string::npos) << s.Out;                                                                \
    Ler([&] {                                                                                             \
      auto f = pl::ExecutarSQL("SELECT SUM(R.VALOREVENTO) FROM RESCISAOEVENTO R JOIN EVENTO E ON "        \
                               "E.CODIGOEVENTO = R.CODIGOEVENTO WHERE R.CODIGOEMPRESA = 2 AND "           \
                               "R.CODIGOFUNCCONTR = 3 AND E.CODIGOESTRUT = '98.01.07'");                  \
      EXPECT_NEAR(f->Fields(0)->AsFloat(), 7551.36, 0.001);                                               \
      const auto d = teste_demo::DebitosFGTSDigital();                                                    \
      ASSERT_EQ(d.count(3), 1u);                                                                          \
      EXPECT_NEAR(d.at(3).first, 10980.00, 0.001);                                                        \
      EXPECT_NEAR(d.at(3).second, 878.40, 0.001);                                                         \
      /* 1082 is all the employees' INSS withheld (Lei 8.212/1991 art. 30 I): the month's (incidence 31) */ \
      /* 677.60 + 78.75 + 139.23 + 951.63 + 501.57 and the terminations' 13th's (32) 105.00 + 220.23.    */ \
      auto ds = pl::ExecutarSQL("SELECT SUM(VALORDEBITO) FROM DEBITOFEDERAL WHERE CODIGOEMPRESA = 2 AND "   \
                                "CODIGOIMPOSTO = 1082 AND DATALCTOCTR = :C",                               \
                                pl::Variant::FromDate(pl::EncodeDate(2025, 8, 1)));                        \
      EXPECT_NEAR(ds->Fields(0)->AsFloat(), 2348.78 + 325.23, 0.001);                                     \
    });                                                                                                   \
  }                                                                                                     \
                                                                                                          \
  /* The employer step failing on the database (a check the test adds to  */                             \
  /* the termination bases) undoes the calculation whole, in the month's   */                             \
  /* period (no payroll row, no base but the terminations' period's) and   */                             \
  /* in the terminations' (their                                           */                             \
  /* items as they were: a stale 1.00 the calculation rewrites stays); the */                             \
  /* clerk reads what was being recorded, of which contract, and that      */                             \
  /* nothing was kept.                                                     */                             \
  TEST_F(Fixture, AFailingEmployerStepLeavesTheContractsAsTheyWere) {                                     \
    teste_demo::TSaida s = Calcular(2, 8, "'Funcs=2;3'");                                                 \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                             \
    s = Rodar("run TnMoxDPCriarPeriodoCalculoAutomatico --db " + Especificacao() +                       \
              " pCodigoTipoCalc=1 pCompetencia=08/2025 pEmpresas=2");                                     \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                             \
    auto verificar = [&](const std::string& onde, int linhas) {                                           \
      SCOPED_TRACE(onde);                                                                                 \
      std::map<std::string, double> antes;                                                                \
      Ler([&] {                                                                                           \
        pl::TTransacao t;                                                                                 \
        pl::ExecutarSQLDireto("UPDATE RESCISAOEVENTO SET VALOREVENTO = 1 WHERE CODIGOEMPRESA = 2 AND "    \
                              "CODIGOFUNCCONTR = 3 AND CODIGOEVENTO = 400");                              \
        t.Commit();                                                                                       \
        pl::TTransacao d;                                                                                 \
        /* Only for the new rows (Firebird does not check the stored ones). */                           \
        pl::ExecutarSQLDireto(std::string("ALTER TABLE CALCULORESCISAOESOCIAL ADD CONSTRAINT CK_TESTE ") + \
                              "CHECK (VALOR < 0)" + (Tipo() == pl::TTipoCon::PostgreSQL ? " NOT VALID" : "")); \
        d.Commit();                                                                                       \
        antes = teste_demo::ItensRescisao();                                                              \
        EXPECT_EQ(teste_demo::LinhasDoMes(), linhas);                                                     \
      });                                                                                                 \
      s = onde == "mês" ? Calcular(2, 13) : Calcular(2, 8, "'Funcs=2;3'");                                \
      EXPECT_EQ(s.Codigo, 1) << s.Out << s.Err;                                                           \
      teste_demo::ConferirFalhaDesfeita(s.Err, "Erro do banco de dados ao gravar as bases de FGTS das "   \
                                               "rescisões do cálculo patronal do eSocial (empresa 2, "    \
                                               "contrato 3).");                                           \
      Ler([&] {                                                                                           \
        EXPECT_EQ(teste_demo::ItensRescisao(), antes);                                                    \
        EXPECT_EQ(teste_demo::LinhasDoMes(), linhas);                                                     \
        pl::TTransacao d;                                                                                 \
        pl::ExecutarSQLDireto("ALTER TABLE CALCULORESCISAOESOCIAL DROP CONSTRAINT CK_TESTE");            \
        d.Commit();                                                                                       \
      });                                                                                                 \
    };                                                                                                    \
    /* Before the month's payroll, the month holds the bases of the       */                             \
    /* terminations' period alone.                                         */                             \
    int doPeriodo = 0;                                                                                    \
    Ler([&] { doPeriodo = teste_demo::LinhasDoMes(); });                                                  \
    ASSERT_GT(doPeriodo, 0);                                                                              \
    verificar("mês", doPeriodo);                                                                          \
    s = Calcular(2, 13);                                                                                  \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                             \
    int linhas = 0;                                                                                       \
    Ler([&] { linhas = teste_demo::LinhasDoMes(); });                                                     \
    ASSERT_GT(linhas, 0);                                                                                 \
    verificar("rescisão", linhas);                                                                        \
    /* Without the check the same run records all, the item written again. */                            \
    s = Calcular(2, 8, "'Funcs=2;3'");                                                                    \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                             \
    Ler([&] { EXPECT_NEAR(teste_demo::ItensRescisao().at("3/400"), 1800.00, 0.001); });                   \
  }                                                                                                     \
                                                                                                          \
  /* The overdue receipts of the terminations are part of the same work: */                              \
  /* the step failing on the database for 2/3's receipt (a check the test */                             \
  /* adds to the receipts' events) undoes the run whole, both terminations */                            \
  /* and their employer bases as they were (a stale 1.00 of 2/2 stays), and */                           \
  /* the clerk reads which receipt of which contract, without the SQL.     */                            \
  TEST_F(Fixture, AFailingReceiptStepLeavesTheContractsAsTheyWere) {                                      \
    teste_demo::TSaida s = Calcular(2, 8, "'Funcs=2;3'");                                                 \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                             \
    std::map<std::string, double> itens, bases;                                                           \
    Ler([&] {                                                                                             \
      pl::TTransacao t;                                                                                   \
      pl::ExecutarSQLDireto("UPDATE RESCISAOEVENTO SET VALOREVENTO = 1 WHERE CODIGOEMPRESA = 2 AND "      \
                            "CODIGOFUNCCONTR = 2 AND CODIGOEVENTO = 400");                                \
      t.Commit();                                                                                         \
      pl::TTransacao d;                                                                                   \
      pl::ExecutarSQLDireto(std::string("ALTER TABLE FERIASEVENTO ADD CONSTRAINT CK_TESTE CHECK ") +      \
                            "(CODIGOFUNCCONTR <> 3 OR VALOREVENTO < 0)" +                                 \
                            (Tipo() == pl::TTipoCon::PostgreSQL ? " NOT VALID" : ""));                    \
      d.Commit();                                                                                         \
      itens = teste_demo::ItensRescisao();                                                                \
      bases = teste_demo::BasesRescisaoFGTS();                                                            \
    });                                                                                                   \
    s = Calcular(2, 8, "'Funcs=2;3'");                                                                    \
    EXPECT_EQ(s.Codigo, 1) << s.Out << s.Err;                                                             \
    teste_demo::ConferirFalhaDesfeita(s.Err, "Erro do banco de dados ao recalcular o recibo de férias "     \
                                             "vencidas do período aquisitivo de 03/07/2025 da rescisão do " \
                                             "contrato 3 da empresa 2");                                  \
    Ler([&] {                                                                                             \
      EXPECT_EQ(teste_demo::ItensRescisao(), itens);                                                      \
      EXPECT_EQ(teste_demo::BasesRescisaoFGTS(), bases);                                                  \
      pl::TTransacao d;                                                                                   \
      pl::ExecutarSQLDireto("ALTER TABLE FERIASEVENTO DROP CONSTRAINT CK_TESTE");                         \
      d.Commit();                                                                                         \
    });                                                                                                   \
    s = Calcular(2, 8, "'Funcs=2;3'");                                                                    \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                             \
    Ler([&] { EXPECT_NEAR(teste_demo::ItensRescisao().at("2/400"), 1050.00, 0.001); });                   \
  }                                                                                                       \
                                                                                                          \
  /* A period gives 30 days of vacation at most (CLT art. 130): 2/3's      */                            \
  /* expired period 2024/25 entered twice as a termination's receipt of 30 */                            \
  /* days (a receipt left behind when the termination is entered again)   */                             \
  /* adds up to 60. The termination of 2/3 is refused before the work,    */                             \
  /* naming the period, its days and the receipts, and keeps what it had   */                            \
  /* (a stale 1.00 stays, no receipt's events written); 2/2 is calculated. */                            \
  /* With the extra receipt gone, 2/3's period pays 30 days: 3,600.00 and  */                            \
  /* its third 1,200.00.                                                   */                            \
  TEST_F(Fixture, ReceiptsAddingUpToMoreThanTheirPeriodGivesAreRefusedBeforeTheWork) {                   \
    teste_demo::TSaida s = Calcular(2, 8, "'Funcs=2;3'");                                                 \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                             \
    auto recibo = [](const char* inicioFerias) {                                                          \
      return std::string("INSERT INTO RECIBOFERIAS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, ") +     \
             "DATAINICIALFERIAS, SEQRECIBOFERIAS, DATAFINALFERIAS, DIASFERIAS, DIASABONO, DIASREMUN, "    \
             "DATAPGTO, PAGAUMTERCO, TIPORECIBO, PAGAADTO13, DIASDOBROFERIAS) VALUES (2, 3, DATE "         \
             "'2024-07-03', DATE '" + inicioFerias + "', 1, DATE '" + inicioFerias + "', 30, 0, 0, DATE " \
             "'2025-08-25', '1', 3, '0', 0)";                                                              \
    };                                                                                                    \
    Ler([&] {                                                                                             \
      pl::TTransacao t;                                                                                   \
      for (const std::string& sql :                                                                       \
           {std::string("UPDATE RESCISAO SET PAGAFERIASVENC = '1' WHERE CODIGOEMPRESA = 2 AND "           \
                        "CODIGOFUNCCONTR = 3"),                                                           \
            std::string("UPDATE PERIODOAQUIS SET SITPERIODO = 0, DIASJAPAGOS = 0 WHERE CODIGOEMPRESA = 2 " \
                        "AND CODIGOFUNCCONTR = 3 AND DATAINICIAL = DATE '2024-07-03'"),                   \
            recibo("2025-08-16"), recibo("2025-08-10"),                                                   \
            std::string("UPDATE RESCISAOEVENTO SET VALOREVENTO = 1 WHERE CODIGOEMPRESA = 2 AND "          \
                        "CODIGOEVENTO = 400")})                                                           \
        pl::ExecutarSQLDireto(sql);                                                                       \
      t.Commit();                                                                                         \
    });                                                                                                   \
    s = Calcular(2, 8, "'Funcs=2;3'");                                                                    \
    EXPECT_EQ(s.Codigo, 1) << s.Out << s.Err;                                                             \
    const std::string saida = s.Out + s.Err;                                                              \
    const std::size_t recusa =                                                                            \
        saida.find("Os recibos de férias do período aquisitivo de 03/07/2024 somam 60 dias, mais que os " \
                   "30 que o período dá (30 dias de 10/08/2025 e 30 dias de 16/08/2025): exclua o recibo " \
                   "a mais");                                                                             \
    ASSERT_NE(recusa, std::string::npos) << saida;                                                        \
    EXPECT_NE(saida.find("(Empresa: 2, Contrato: 3)", recusa), std::string::npos) << saida;               \
    EXPECT_EQ(saida.find("Comando:"), std::string::npos) << saida;                                        \
    Ler([&] {                                                                                             \
      const auto itens = teste_demo::ItensRescisao();                                                     \
      EXPECT_NEAR(itens.at("3/400"), 1.00, 0.001);                                                        \
      EXPECT_EQ(itens.count("3/410"), 0u);                                                                \
      EXPECT_NEAR(itens.at("2/400"), 1050.00, 0.001);                                                     \
      EXPECT_EQ(pl::ExecutarSQL("SELECT COUNT(*) FROM FERIASEVENTO WHERE CODIGOEMPRESA = 2 AND "          \
                                "CODIGOFUNCCONTR = 3 AND DATAINICIAL = DATE '2024-07-03'")                \
                    ->Fields(0)                                                                           \
                    ->AsInteger(),                                                                        \
                0);                                                                                       \
      pl::TTransacao t;                                                                                   \
      pl::ExecutarSQLDireto("DELETE FROM RECIBOFERIAS WHERE CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 3 "   \
                            "AND DATAINICIAL = DATE '2024-07-03' AND DATAINICIALFERIAS = DATE '2025-08-10'"); \
      t.Commit();                                                                                         \
    });                                                                                                   \
    s = Calcular(2, 8, "'Funcs=2;3'");                                                                    \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                             \
    Ler([&] {                                                                                             \
      const auto itens = teste_demo::ItensRescisao();                                                     \
      EXPECT_NEAR(itens.at("3/410"), 3600.00, 0.001);                                                     \
      EXPECT_NEAR(itens.at("3/411"), 1200.00, 0.001);                                                     \
    });                                                                                                   \
  }                                                                                                       \
                                                                                                          \
  /* 2/3 dismissed on 15/12/2025 instead, its notice of 48 days projected   */                            \
  /* into January (Lei 12.506/2011): the termination period and the month   */                            \
  /* of 12/2025 calculate, and the bases are December's: balance 1,800.00   */                            \
  /* (11); the 13th of the year's twelve twelfths 3,600.00 plus the 13th on */                            \
  /* the notice's January twelfth 300.00 (12); the notice 3,600.00 plus its */                            \
  /* proportional days 2,880.00 (21).                                       */                            \
  TEST_F(Fixture, ADecemberTerminationWithTheNoticeInJanuaryCalculates) {                                 \
    Ler([] {                                                                                              \
      pl::TTransacao t;                                                                                   \
      for (const char* sql :                                                                              \
           {"UPDATE RESCISAO SET DATARESC = DATE '2025-12-15', DATAPGTORESC = DATE '2025-12-22', "        \
            "DATAAVISOPREVIO = DATE '2025-12-15' WHERE CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 3",        \
            "UPDATE FUNCCONTRATO SET DATADEM = DATE '2025-12-15' WHERE CODIGOEMPRESA = 2 AND "            \
            "CODIGOFUNCCONTR = 3",                                                                        \
            "UPDATE FUNCAVISOPREVIO SET DATAAVPREVIO = DATE '2025-12-15' WHERE CODIGOEMPRESA = 2 AND "     \
            "CODIGOFUNCCONTR = 3"})                                                                       \
        pl::ExecutarSQLDireto(sql);                                                                       \
      t.Commit();                                                                                         \
    });                                                                                                   \
    for (const char* tipo : {"60", "1"}) {                                                                \
      const teste_demo::TSaida s = Rodar("run TnMoxDPCriarPeriodoCalculoAutomatico --db " +              \
                                         Especificacao() + " pCodigoTipoCalc=" + tipo +                   \
                                         " pCompetencia=12/2025 pEmpresas=2");                            \
      ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                           \
    }                                                                                                     \
    /* The new periods: 13 the terminations', 14 the month's. */                                          \
    teste_demo::TSaida s = Calcular(2, 13, "'Funcs=3'");                                                  \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                             \
    s = Calcular(2, 14);                                                                                  \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                             \
    Ler([] {                                                                                              \
      const std::map<std::string, double> bases = {{"3/11", 1800.00}, {"3/12", 3900.00}, {"3/21", 6480.00}}; \
      EXPECT_EQ(teste_demo::BasesRescisaoFGTS(12), bases);                                                \
    });                                                                                                   \
  }                                                                                                       \
                                                                                                             \
  /* A month whose only payroll is a termination period's (company 2's         */                            \
  /* 08/2025: 2/2 and 2/3 dismissed, no monthly payroll) declares what the     */                            \
  /* terminations paid (Lei 8.212/1991 arts. 22 and 30 I b; Lei 8.036/1990     */                            \
  /* art. 15), as the same month does with a monthly payroll of the two        */                            \
  /* calculated beside it, and as it does when 2/3's termination row names     */                            \
  /* its own period (the monthly payroll then leaves 2/3 out). By hand, the    */                            \
  /* bases: 2/2 1,050.00 (11) + 1,400.00 (12), 2/3 1,800.00 + 2,700.00 (12:    */                            \
  /* 2,400.00 + 300.00): 6,950.00; FPAS 507, RAT 3 %: 1138 20 % 1,390.00,      */                            \
  /* 1646 208.50, 1170 2.5 % 173.75, 1176 0.2 % 13.90, 1181 1 % 69.50, 1184    */                            \
  /* 1.5 % 104.25, 1200 0.6 % 41.70; 1082 the INSS withheld, 78.75 + 105.00    */                            \
  /* + 139.23 + 220.23 = 543.21, on the INSS bases 6,950.00. FGTS Digital: the */                            \
  /* month's 1,050.00 + 1,800.00 + 3,600.00 + 2,880.00 = 9,330.00 x 8 % =      */                            \
  /* 746.40, the 13th's 1,400.00 + 2,700.00 = 4,100.00 x 8 % = 328.00; 2/2     */                            \
  /* 84.00 + 112.00, 2/3 662.40 + 216.00.                                      */                            \
  TEST_F(Fixture, AMonthWhoseOnlyPayrollIsATerminationDeclaresIt) {                                          \
    const std::map<std::string, std::pair<double, double>> esperados = {                                     \
        {"1082/1", {6950.00, 543.21}},      {"1138/1", {6950.00, 1390.00}},    {"1646/1", {6950.00, 208.50}}, \
        {"1170/1", {6950.00, 173.75}},      {"1176/1", {6950.00, 13.90}},      {"1181/1", {6950.00, 69.50}}, \
        {"1184/1", {6950.00, 104.25}},      {"1200/1", {6950.00, 41.70}},                                    \
        {"FGTS 1000/11", {9330.00, 746.40}}, {"FGTS 1000/12", {4100.00, 328.00}}, {"FGTS 2/11", {1050.00, 84.00}}, \
        {"FGTS 2/12", {1400.00, 112.00}},   {"FGTS 3/11", {8280.00, 662.40}},  {"FGTS 3/12", {2700.00, 216.00}}}; \
    const std::string apurar = "--plugin " + pl::JuntoAoPrograma(RECORDSDESK_PLUGIN) +                       \
                               " run TnDPGerarImpostoFederal --db " + Especificacao() +                      \
                               " pCompet=08/2025 pIndApuracao=1 pCodigoEmpresa=2 --yes";                     \
    auto debitos = [&] {                                                                                     \
      std::map<std::string, std::pair<double, double>> d;                                                    \
      Ler([&] { d = teste_demo::DebitosDoMes(); });                                                          \
      EXPECT_EQ(d.size(), esperados.size());                                                                 \
      teste_demo::ConferirDebitosDoMes(d, esperados);                                                        \
    };                                                                                                       \
    auto conferir = [&](const char* caminho) {                                                               \
      SCOPED_TRACE(caminho);                                                                                 \
      const teste_demo::TSaida s = Rodar(apurar);                                                            \
      ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                              \
      EXPECT_NE(s.Out.find("Impostos Federais gerados com sucesso!"), std::string::npos) << s.Out;           \
      EXPECT_EQ(s.Out.find("Nenhum período da competência tem eventos calculados"), std::string::npos) << s.Out; \
      EXPECT_EQ(s.Out.find("Nenhum débito de FGTS gerado"), std::string::npos) << s.Out;                     \
      debitos();                                                                                             \
    };                                                                                                       \
    teste_demo::TSaida s = Calcular(2, 8, "'Funcs=2;3'");                                                    \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                \
    EXPECT_NE(s.Out.find("Cálculo Patronal eSocial Concluído: 08/2025, empresa(s) 2"), std::string::npos) << s.Out; \
    /* The closing of the month (S-1299 and the apuração after it): no   */                                  \
    /* S-1299 without a monthly period, said as an error, the debits of */                                   \
    /* the terminations written all the same.                           */                                   \
    s = Rodar("--plugin " + pl::JuntoAoPrograma(RECORDSDESK_PLUGIN) +                                        \
              " run TnMoxDPeSocialGerarEventosIniciaisPeriodicos --db " + Especificacao() +                  \
              " pCodigoEmpresa=2 pCompet=08/2025 pEventoInicialPeriodico=12991 --yes");                      \
    EXPECT_EQ(s.Codigo, 1) << s.Out << s.Err;                                                                \
    EXPECT_NE(s.Out.find("[Erro] Competência 08/2025 não fechada: nenhum fechamento dos eventos periódicos " \
                         "(S-1299) da(s) empresa(s) 2"),                                                     \
              std::string::npos)                                                                             \
        << s.Out;                                                                                            \
    debitos();                                                                                               \
    conferir("só a rescisão");                                                                               \
    s = Rodar("run TnMoxDPCriarPeriodoCalculoAutomatico --db " + Especificacao() +                           \
              " pCodigoTipoCalc=1 pCompetencia=08/2025 pEmpresas=2");                                        \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                \
    s = Calcular(2, 13, "'Funcs=2;3'");                                                                      \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                \
    conferir("a folha mensal dos dois ao lado");                                                             \
    Ler([] {                                                                                                 \
      teste_demo::AplicarSql({"UPDATE RESCISAO SET CODIGOPERCALCULO = 8 WHERE CODIGOEMPRESA = 2 AND "        \
                              "CODIGOFUNCCONTR = 3"});                                                       \
    });                                                                                                      \
    s = Calcular(2, 13, "'Funcs=2;3'");                                                                      \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                \
    Ler([] {                                                                                                 \
      EXPECT_EQ(pl::ExecutarSQL("SELECT COUNT(*) FROM CALCULOEVENTO WHERE CODIGOEMPRESA = 2 AND "            \
                                "CODIGOPERCALCULO = 13 AND CODIGOFUNCCONTR = 3")                             \
                    ->Fields(0)                                                                              \
                    ->AsInteger(),                                                                           \
                0);                                                                                          \
    });                                                                                                      \
    conferir("a rescisão de 2/3 nomeando o próprio período");                                                \
  }                                                                                                            \
                                                                                                               \
  /* A complement of 2/3's termination (kind 61, complement 1, paid       */                                   \
  /* 10/09/2025) recorded with 200.00 more of balance of salary, in the   */                                   \
  /* month whose only payroll is the terminations' period: the bases take */                                   \
  /* the complement's own items once, the termination's not again with    */                                   \
  /* them: 6,950.00 + 200.00 = 7,150.00, 1138 20 % 1,430.00, 1646 3 %     */                                   \
  /* 214.50, 1170 2.5 % 178.75, 1176 0.2 % 14.30, 1181 1 % 71.50, 1184    */                                   \
  /* 1.5 % 107.25, 1200 0.6 % 42.90; FGTS Digital the month's 9,330.00 +  */                                   \
  /* 200.00 = 9,530.00 x 8 % = 762.40 and the 13th's 328.00; 1082 the     */                                   \
  /* INSS withheld as it was, 543.21 on 6,950.00.                          */                                  \
  TEST_F(Fixture, AComplementInATerminationOnlyMonthAddsOnlyItsOwnItems) {                                     \
    teste_demo::TSaida s = Calcular(2, 8, "'Funcs=2;3'");                                                      \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                  \
    Ler([] {                                                                                                   \
      pl::TTransacao t;                                                                                        \
      for (const char* sql :                                                                                   \
           {"INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, DATAINICIALFOLHA, "\
            "DATAFINALFOLHA, DATAPGTO) VALUES (2, 14, 61, DATE '2025-08-01', DATE '2025-08-01', DATE '2025-08-31', "\
            "DATE '2025-09-10')",                                                                              \
            "INSERT INTO RESCISAO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, DATARESC, DATAPGTORESC, TIPORESCISAO, "\
            "CODIGOPERCALCULO, CODIGOCAUSA) VALUES (2, 3, 1, DATE '2025-08-15', DATE '2025-09-10', 2, 14, 2)", \
            "INSERT INTO RESCISAOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, CODIGOEVENTO, VALOREVENTO) "\
            "VALUES (2, 3, 1, 400, 200.00)"})                                                                  \
        pl::ExecutarSQLDireto(sql);                                                                            \
      t.Commit();                                                                                              \
    });                                                                                                        \
    s = Rodar("run TnMoxDPCalculoPatronaleSocial --db " + Especificacao() +                                    \
              " --selecao CodigoEmpresa=2 --selecao CodigoPerCalculo=8 CodigoEmpresa=2 Empresas=2 --yes");     \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                  \
    s = Rodar("--plugin " + pl::JuntoAoPrograma(RECORDSDESK_PLUGIN) + " run TnDPGerarImpostoFederal --db " +   \
              Especificacao() + " pCompet=08/2025 pIndApuracao=1 pCodigoEmpresa=2 --yes");                     \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                  \
    const std::map<std::string, std::pair<double, double>> esperados = {                                       \
        {"1082/1", {6950.00, 543.21}},      {"1138/1", {7150.00, 1430.00}}, {"1646/1", {7150.00, 214.50}},     \
        {"1170/1", {7150.00, 178.75}},      {"1176/1", {7150.00, 14.30}},   {"1181/1", {7150.00, 71.50}},      \
        {"1184/1", {7150.00, 107.25}},      {"1200/1", {7150.00, 42.90}},   {"FGTS 1000/11", {9530.00, 762.40}},\
        {"FGTS 1000/12", {4100.00, 328.00}}};                                                                  \
    std::map<std::string, std::pair<double, double>> d;                                                        \
    Ler([&] { d = teste_demo::DebitosDoMes(); });                                                              \
    teste_demo::ConferirDebitosDoMes(d, esperados);                                                            \
  } \
                                                                                                                      \
  /* Contract 3 of both companies paid complements in October 2025, whose  */                                         \
  /* complement period is 13 in both: company 1's 1/3 (Desligamento13) its */                                         \
  /* complement 2 on 10/10 (60 overtime hours), company 2's 2/3 its 2 on   */                                         \
  /* 10/10 (60 hours) and its 3 on 20/10 (the 120 hours of both). A        */                                         \
  /* termination run takes one company: the item Empresas or the group     */                                         \
  /* over both is refused before the work, naming the selection, nothing   */                                         \
  /* written. The selection calculates each company alone, each complement */                                         \
  /* once with its own number. 1/3's complement 2 as 2/3's: 12,000.00 /    */                                         \
  /* 220 x 1.5 x 60 = 4,909.09; August's INSS on 6,000.00 + 4,909.09 at the */                                        \
  /* ceiling, 951.63, less the termination's 649.60 on the 6,000.00        */                                         \
  /* balance: 302.03; October's IRRF on 4,909.09 - 607.20 (the simplified  */                                         \
  /* discount, larger than 302.03) = 4,301.89 at 22.5 % less 675.49,       */                                         \
  /* 292.44; FGTS 8 % 392.73, the fine 40 % of it 157.09; net 4,909.09 -   */                                         \
  /* 302.03 - 292.44 = 4,314.62; no complement 3 of 1/3. 2/3's 3: 9,818.18 */                                         \
  /* less 4,909.09, 4,909.09; no INSS (the ceiling withheld); October's    */                                         \
  /* IRRF on 9,818.18 - 607.20 = 9,210.98 at 27.5 % less 908.73, 1,624.29, */                                         \
  /* less 292.44: 1,331.85; FGTS 785.45 - 392.73 = 392.72, the fine 157.09; */                                        \
  /* net 4,909.09 - 1,331.85 = 3,577.24.                                   */                                         \
  TEST_F(Fixture, ComplementsOfTwoCompaniesInOneMonthAreCalculatedCompanyByCompany) {                                 \
    Ler([] {                                                                                                          \
      std::vector<std::string> dados = teste_demo::Desligamento13();                                                  \
      dados.push_back("UPDATE FUNCSALARIO SET VALORSAL = 12000 WHERE CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 3");     \
      for (auto [empresa, numero, pagamento] : {std::tuple{1, 2, "2025-10-10"}, std::tuple{2, 2, "2025-10-10"},       \
                                                std::tuple{2, 3, "2025-10-20"}})                                      \
        for (std::string& x : teste_demo::Complementar23(pagamento, 3600 * (numero - 1), 4, numero, empresa))         \
          dados.push_back(std::move(x));                                                                              \
      teste_demo::AplicarSql(dados);                                                                                  \
    });                                                                                                               \
    for (const char* criar : {" pCodigoTipoCalc=61 pCompetencia=10/2025 pEmpresas=1-2",                               \
                              " pCodigoTipoCalc=60 pCompetencia=08/2025 pEmpresas=1"}) {                              \
      const teste_demo::TSaida s = Rodar("run TnMoxDPCriarPeriodoCalculoAutomatico --db " + Especificacao() + criar); \
      ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                       \
    }                                                                                                                 \
    int outubro = 0, outubro2 = 0, agosto1 = 0;                                                                       \
    Ler([&] {                                                                                                         \
      outubro = teste_demo::PeriodoDoTipo(1, 61, "10/2025");                                                          \
      outubro2 = teste_demo::PeriodoDoTipo(2, 61, "10/2025");                                                         \
      agosto1 = teste_demo::PeriodoDoTipo(1, 60, "08/2025");                                                          \
    });                                                                                                               \
    ASSERT_GT(outubro, 0);                                                                                            \
    ASSERT_EQ(outubro2, outubro);                                                                                     \
    for (auto [empresa, periodo] : {std::pair{1, agosto1}, std::pair{2, 8}}) {                                        \
      const teste_demo::TSaida s = Calcular(empresa, periodo, "'Funcs=3'");                                           \
      ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                       \
    }                                                                                                                 \
    std::string antes;                                                                                                \
    Ler([&] { antes = teste_demo::ContagemTabelas(); });                                                              \
    const std::string selecao = "o período de cálculo " + std::to_string(outubro) +                                   \
                                " é de rescisão complementar, que se calcula uma empresa por vez, e o item dá as "    \
                                "empresas 1,2; nada foi calculado. Informe as empresas na seleção (--selecao "        \
                                "CodigoEmpresa=1,2): cada uma é calculada sozinha.";                                  \
    const std::pair<const char*, std::string> recusas[] = {                                                           \
        {"'Empresas=1;2'", "Parâmetro Empresas: Empresas: " + selecao},                                               \
        {"CodigoGrupoProc=1", "Parâmetro CodigoGrupoProc: Grupo Processamento: " + selecao}};                         \
    for (const auto& [item, recusa] : recusas) {                                                                      \
      SCOPED_TRACE(item);                                                                                             \
      const teste_demo::TSaida s = Calcular(1, outubro, item);                                                        \
      EXPECT_EQ(s.Codigo, 2) << s.Out << s.Err;                                                                       \
      EXPECT_NE(s.Err.find(recusa), std::string::npos) << s.Out << s.Err;                                             \
      std::string depois;                                                                                             \
      Ler([&] { depois = teste_demo::ContagemTabelas(); });                                                           \
      EXPECT_EQ(depois, antes);                                                                                       \
    }                                                                                                                 \
    const teste_demo::TSaida s = Rodar("run TnmoxDPCalculo --db " + Especificacao() +                                 \
                                       " --selecao CodigoEmpresa=1,2 --selecao CodigoPerCalculo=" +                   \
                                       std::to_string(outubro) + " --yes");                                           \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                         \
    const std::map<std::string, double> esperados = {                                                                 \
        {"1/2/20", 4909.09}, {"1/2/800", 302.03}, {"1/2/810", 292.44},  {"1/2/820", 392.73},                          \
        {"1/2/823", 157.09}, {"1/2/5020", 4314.62}, {"2/2/20", 4909.09}, {"2/2/800", 302.03},                         \
        {"2/2/810", 292.44}, {"2/2/820", 392.73}, {"2/2/823", 157.09},  {"2/2/5020", 4314.62},                        \
        {"2/3/20", 4909.09}, {"2/3/800", 0.00},   {"2/3/810", 1331.85}, {"2/3/820", 392.72},                          \
        {"2/3/823", 157.09}, {"2/3/5020", 3577.24}};                                                                  \
    std::map<std::string, double> itens;                                                                              \
    Ler([&] { itens = teste_demo::ItensDasComplementares3(); });                                                      \
    std::string chaves;                                                                                               \
    for (const auto& [k, v] : itens) chaves += k + " ";                                                               \
    EXPECT_EQ(itens.size(), esperados.size()) << chaves;                                                              \
    for (const auto& [k, v] : esperados) {                                                                            \
      SCOPED_TRACE(k);                                                                                                \
      ASSERT_EQ(itens.count(k), 1u) << chaves;                                                                        \
      EXPECT_NEAR(itens.at(k), v, 0.001);                                                                             \
    }                                                                                                                 \
  }
