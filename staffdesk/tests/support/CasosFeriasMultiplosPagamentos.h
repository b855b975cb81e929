/*
 * Seeds a small set of vacation receipts, runs the instalment screen on them and checks the rows
 * and recalculation requests it leaves behind. SetUp fills the tables; a test then calls Rodar,
 * which empties pedidos_, builds the request and runs the screen, and reads the outcome back
 * through Parcelas and Movimentos as text rows. The tests sit in a macro that takes a fixture
 * name, so the same set can be stamped out for a fixture per database. Receipt sequence 1 is the
 * main receipt and instalments count up from 2, and the queries and expectations rest on that
 * numbering.
 */
#pragma once
// Cases of the vacation paid in several instalments over a database, run
// unchanged on Firebird and on PostgreSQL.
#include "staffdesk/tests/support/BaseFeriasRecibos.h"

namespace teste {

// googletest builds a new fixture object and calls SetUp for each test, and TEST_F derives the
// test class from the fixture it is given, which is why the helpers can stay protected. A test
// that loops over several cases gets one SetUp for the whole loop, so it must itself remove rows
// that would disturb the next case, as the processing group and monthly payroll tests do with
// their DELETE statements.
class CasosFeriasMultiplosPagamentos : public BaseFeriasRecibos {
 protected:
  // The five contracts have vacations starting in July 2025, inside the window Rodar asks for, so
  // what keeps a contract from being split is its own trait and not its dates: 12 has the teacher
  // type, 13 has two receipts in the month, 14 has an advance. Contracts 11 and 15 are split.
  // Another contract seeded here with a July vacation would come into the run that names no
  // contract and could change the rows that test expects.
  void SetUp() override {
    BaseFeriasRecibos::SetUp();
    // GTEST_SKIP and the ASSERT macros return only from the function they stand in, so a skip or a
    // fatal failure in the base SetUp looks like a normal return here. Without this check the
    // seeding would go on after the base had given up. googletest then leaves out the test body by
    // itself.
    if (IsSkipped() || HasFatalFailure()) return;
    // The tests expect this event to be divided by percentage. Its reference is not divided: a
    // calculated reference of 20 appears again as 20 on the instalment.
    Evento(100, "03.01.01.01", 23);
    // The value of this event changes event on the way to an instalment. With 100 calculated and
    // one row of 100 %, the tests expect 150 with value 0 and 152 with value 100, so 150 and 152
    // have to be seeded as a pair.
    Evento(150, "98.02.03");
    // Gets no calculated value below, on purpose: whatever an instalment shows under 152 must have
    // come from 150. Over 33,33 / 33,33 / 33,34 % the 100 becomes 33.33, 33.33 and 33.34, which
    // adds up to 100 again.
    Evento(152, "98.02.12");
    // Expected on no instalment. When the run adjusts the main receipt, a posting of value 0 for
    // this event is expected there instead, as in the row 1|160|3|0|0.
    Evento(160, "03.01.16.01");
    // Also kept off the instalments and zeroed on the main receipt when adjusting. One test first
    // types a posting of 50 for it with sequence 1 and expects that same row back with 0, not a
    // second row beside it. The rows added for 160, 180 and 190 are then expected with sequences
    // 3, 5 and 6, with 4 left unused.
    Evento(170, "97.02.02");
    // Unlike 160 and 170, this event does get a row on the instalments, but with value 0 although
    // 40 was calculated. Adjusting puts a zero row on the main receipt too. The tests therefore
    // tell "absent" from "present with zero", and a change that merges the two cases breaks them.
    Evento(180, "97.09.04");
    Evento(190, "98.03.02");
    // This event and 198 are left off the instalments, and the adjusting test expects no zero row
    // for them on the main receipt either. That sets them apart from 160, 170 and 190, which are
    // zeroed there.
    Evento(194, "97.07.03");
    Evento(198, "01.01.18.20");
    // Calculated with 900 but expected neither among the instalments' postings nor among the
    // zeroed ones of the main receipt. The exact row lists in the tests would show it if it
    // slipped through.
    Evento(5020, "99.01.01.01");
    Empregado(1, 11, "Ana");
    // The third argument is what marks the teacher. The run that names no contract must report the
    // "Professor" notice, write no new instalment for contract 12, leave the main receipt's
    // payment date at 30/06/2025 and still clear away an earlier instalment with its postings and
    // calculated events.
    Empregado(1, 12, "Bia", 2);  // teacher
    Empregado(1, 13, "Caio");
    Empregado(1, 14, "Duda");
    // A second contract type that differs from the default, to show that it is not the type as
    // such that stops the split. Contract 15 gets its instalment, yet its main receipt keeps the
    // payment date 02/07/2025, while that of contract 11 is emptied and reads back as "-".
    Empregado(1, 15, "Eva", 3);
    // The values are company, contract, start of the acquisition period, first and last vacation
    // day, return date and payment date. The days from 01/07 to 20/07 count both ends, which gives
    // 20, and instalments repeat the 20 days and the return date 21/07/2025 unchanged. The payment
    // date 29/06/2025 is what tests look for after a refused run, so changing it here means
    // changing them too.
    ana_ = {1, 11, "01/01/2024", "01/07/2025", "20/07/2025", "21/07/2025", "29/06/2025"};
    // 1000.01 is picked so that rounding shows. 33,33 % gives 333.30 twice, and 33,34 % alone
    // would give 333.40, one cent short of the total; the last instalment by date takes the
    // remainder, 1000.01 - 666.60 = 333.41. With two halves the expected values are 500.01 and
    // 500. In the list, the first element must spell out std::tuple: the element type is deduced
    // from it, and the bare braces after it are converted to that type.
    for (auto [ev, v, r] : {std::tuple{100, 1000.01, 20.0}, {150, 100.0, 0.0}, {160, 300.0, 0.0},
                            {170, 20.0, 0.0}, {180, 40.0, 0.0}, {190, 30.0, 0.0}, {194, 15.0, 0.0},
                            {198, 25.0, 0.0}, {5020, 900.0, 0.0}})
      Calculado(ana_, ev, v, r);
    // Stores the main receipt. Its calculated events went in just before, while for the other
    // contracts the receipt goes in first, so the seed relies on neither order.
    Gravar(ana_);
    // Differs from ana_ in contract and dates but also lasts 20 days, 02/07 to 21/07. The teacher
    // test copies this receipt, sets its sequence to 2 and its percentage to 100, and stores it as
    // an instalment left by an earlier run.
    bia_ = {1, 12, "01/01/2024", "02/07/2025", "21/07/2025", "22/07/2025", "30/06/2025"};
    Gravar(bia_);
    // Gives the teacher something that could be split. Without a calculated value, finding no
    // postings on her instalments would prove little.
    Calculado(bia_, 100, 1000);
    // Caio has two main receipts starting in July.
    Recibo caio1{1, 13, "01/01/2024", "01/07/2025", "10/07/2025", "11/07/2025", "29/06/2025", 1, 10};
    // Belongs to the next acquisition period, 01/01/2025, so the two receipts clash by starting in
    // the same month and not by sharing a period. Both last 10 days, 01/07 to 10/07 and 20/07 to
    // 29/07, matching the 10 given at the end. They stay local because no test refers to them
    // again.
    Recibo caio2{1, 13, "01/01/2025", "20/07/2025", "29/07/2025", "30/07/2025", "18/07/2025", 1, 10};
    // Both receipts get the same event and value, so neither is left out for want of something to
    // split. A plain run skips the contract without an ADVERTÊNCIA in the result tree; an
    // adjusting run gives that warning, and in both cases no recalculation is requested for
    // contract 13.
    for (const Recibo& c : {caio1, caio2}) {
      Gravar(c);
      Calculado(c, 100, 500);
    }
    // The acquisition period starts on 01/01/2024, the same date the advance below carries as
    // DATAINICIAL, and the vacation runs from 03/07 to 22/07, so the advance of 05/07 falls inside
    // it. If either date is moved, the two must still match, or the notice about an advance tied
    // to the acquisition period loses its ground.
    duda_ = {1, 14, "01/01/2024", "03/07/2025", "22/07/2025", "23/07/2025", "01/07/2025"};
    Gravar(duda_);
    // Calculated like the other contracts, so that the advance inserted next is the trait that
    // sets this one apart. The DATE '2024-01-01' form of the literals is standard SQL and is read
    // the same way by Firebird and PostgreSQL, where a bare string would depend on the date format
    // in force.
    Calculado(duda_, 100, 1000);
    // An advance of Duda's acquisition period, dated inside her vacation.
    pl::ExecutarSQLDireto(
        "INSERT INTO ADTOFERIAS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAADTO, VALORADTO) "
        "VALUES (1, 14, DATE '2024-01-01', DATE '2025-07-05', 200)");
    // Runs from 04/07 to 23/07, so the expected instalment row is
    // 15|2|100|01/08/2025|20|24/07/2025: new payment date, but the main receipt's own 20 days and
    // return date.
    eva_ = {1, 15, "01/01/2024", "04/07/2025", "23/07/2025", "24/07/2025", "02/07/2025"};
    Gravar(eva_);
    Calculado(eva_, 100, 1000);
  }

  // Runs the screen once and returns its result. pagamentos holds one "date;percentage" row per
  // instalment, with a decimal comma and a closing newline, such as "01/08/2025;100\n". Rows may
  // come in any date order: 15/08, 01/09 and 01/07 become sequences 3, 4 and 2. An empty contratos
  // means no contract filter. A refused table gives csParametro and changes nothing, a closed
  // payment month gives csFalha before any change, and a database error midway gives csFalha with
  // the earlier instalments already gone, which the next run mends.
  pl::TnResultadoExecucao Rodar(const std::string& pagamentos, const std::string& contratos = "",
                                bool ajustar = false,
                                const std::vector<std::pair<std::string, std::string>>& extras = {}) {
    // Some tests call this several times, so requests of an earlier run must not be counted with
    // the new ones. Without this line the adjusting run for contract 13 would still find 11/2 and
    // 15/2 in the list, where the test expects it to be empty.
    pedidos_.clear();
    pl::TnPedidoExecucao p;
    // The screen is picked by this string, and the parameters below go by string keys as well, so
    // the compiler catches no misspelling; keep them letter for letter.
    p.Tela = "actTnMoxDPFeriasMultiplosPagamentos";
    // The window covers July 2025 from first to last day. The monthly payroll test relies on its
    // end: the extra receipt starting on 01/12/2025 stays outside, so it is not split itself but
    // counts as a later vacation. The header line of the payment table is added here, so callers
    // pass data rows alone; an empty string leaves a table with a header and no rows, which must
    // be refused because the sum is not 100.
    p.Valores = {{"pInicioFeriasDE", "01/07/2025"},
                 {"pInicioFeriasATE", "31/07/2025"},
                 {"pAjutaReciboOriginalFerias", ajustar ? "1" : "0"},
                 {"pDataPgto", "@" + Arquivo("Data;Percentual\n" + pagamentos)}};
    // With no contract the key is left out altogether, not sent empty. The teacher test uses this
    // to let the screen see the five seeded contracts at once.
    if (!contratos.empty()) p.Valores.push_back({"pCodigoFuncContr", contratos});
    // Passed on as given, including empty values: an empty pCodigoGrupoProc has to behave like no
    // group, so that the typed company applies. With a group, the group's companies win: group 5
    // holds company 1, so contract 11 is split even with company 2 typed, while group 4 holds
    // company 2 and the run is refused although company 1 was typed.
    for (const auto& e : extras) p.Valores.push_back(e);
    // Callers read pedidos_ straight after this returns. The order in it matters: when adjusting,
    // the main receipt comes first (11/1), then the monthly payroll if it is still open (11/0),
    // then the instalments (11/2 and up). A request for an instalment carries the new payment
    // date, 01/08/2025, but the month of the vacation, 01/07/2025. The main receipt's request has
    // 0 as its payment date.
    return pl::ExecutarTela(p);
  }

  // Returns one text per instalment with the columns joined by "|", for example
  // 11|2|33.33|01/07/2025|20|21/07/2025. The main receipt is left out by the sequence filter, so
  // an empty result means that nothing is split.
  static std::vector<std::string> Parcelas() {
    // There is no filter by contract, on purpose: a run limited to contract 11 that wrote an
    // instalment for another one would show up as an extra row. Sorting by contract and sequence
    // lets the tests compare whole lists, since neither database promises an order without it.
    return Linhas(
        "SELECT CODIGOFUNCCONTR, SEQRECIBOFERIAS, PERCENTUALRECIBOFERIAS, DATAPGTO, DIASFERIAS, DATARETORNOFERIAS "
        "FROM RECIBOFERIAS WHERE SEQRECIBOFERIAS > 1 ORDER BY 1, 2");
  }
  // seqs is a piece of SQL placed right after the column name, so it needs its own operator: "> 1"
  // for the instalments, "= 1" for the main receipt, "= 4" for a single one. It is pasted in as it
  // stands and is meant for literals in the tests.
  static std::vector<std::string> Movimentos(int contrato, const std::string& seqs = "> 1") {
    // A row reads receipt sequence, event, posting sequence, reference, value, as in
    // 2|152|1|0|100. The postings of contract 11 come to four per instalment, for events 100, 150,
    // 152 and 180, so a run with 40 and 60 % gives 8 rows. Receipts are not told apart by date, so
    // a contract with two main receipts would have its postings mixed together.
    return Linhas("SELECT SEQRECIBOFERIAS, CODIGOEVENTO, SEQ, REFEREVENTO, VALOREVENTO FROM FERIASMOVIM WHERE "
                  "CODIGOFUNCCONTR = " +
                  std::to_string(contrato) + " AND SEQRECIBOFERIAS " + seqs + " ORDER BY 1, 2, 3");
  }

  // Copies of what SetUp stored, kept so that tests can derive further rows from them, such as an
  // older instalment made by changing seq and percentual. Changing a member does not touch the
  // database; the changed receipt has to go through Gravar.
  Recibo ana_, bia_, duda_, eva_;
};

#define CASOS_FERIAS_MULTIPLOS_PAGAMENTOS(Fixture)                                                           \
  TEST_F(Fixture, OneRowOfAHundredPercentIsOneInstalmentCarryingTheWholeValue) {                             \
    pl::TnResultadoExecucao r = Rodar("01/08/2025;100\n", "11");                                             \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                      \
    EXPECT_EQ(Parcelas(), (std::vector<std::string>{"11|2|100|01/08/2025|20|21/07/2025"}));                  \
    /* 98.02.03 moves to 98.02.12; 03.01.16.01, 97.02.02, 98.03.02, 97.07.03 and 01.01.18.20 are not     */ \
    /* split; 97.09.04 is zeroed                                                                            */ \
    EXPECT_EQ(Movimentos(11), (std::vector<std::string>{"2|100|1|20|1000.01", "2|150|1|0|0", "2|152|1|0|100", \
                                                        "2|180|1|0|0"}));                                    \
    EXPECT_EQ(Linhas("SELECT DATAPGTO FROM RECIBOFERIAS WHERE CODIGOFUNCCONTR = 11 AND SEQRECIBOFERIAS = 1"),  \
              (std::vector<std::string>{"-"}));                                                              \
    ASSERT_EQ(pedidos_.size(), 1u);                                                                          \
    EXPECT_EQ(pedidos_[0].tipo, 50);                                                                         \
    EXPECT_EQ(pedidos_[0].seq, 2);                                                                           \
    EXPECT_EQ(pedidos_[0].funcs, "11");                                                                      \
    EXPECT_EQ(pedidos_[0].pgto, Data("01/08/2025"));                                                         \
    EXPECT_EQ(pedidos_[0].compet, Data("01/07/2025"));                                                       \
  }                                                                                                          \
                                                                                                             \
  TEST_F(Fixture, ThirdsTypedOutOfOrderAreSplitByDateAndTheLatestTakesTheRemainder) {                        \
    pl::TnResultadoExecucao r = Rodar("15/08/2025;33,33\n01/09/2025;33,34\n01/07/2025;33,33\n", "11");       \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                      \
    EXPECT_EQ(Parcelas(),                                                                                    \
              (std::vector<std::string>{"11|2|33.33|01/07/2025|20|21/07/2025", "11|3|33.33|15/08/2025|20|21/07/2025", \
                                        "11|4|33.34|01/09/2025|20|21/07/2025"}));                            \
    EXPECT_EQ(Linhas("SELECT SEQRECIBOFERIAS, VALOREVENTO FROM FERIASMOVIM WHERE CODIGOFUNCCONTR = 11 AND "    \
                     "CODIGOEVENTO = 100 ORDER BY 1"),                                                       \
              (std::vector<std::string>{"2|333.3", "3|333.3", "4|333.41"}));                                 \
    EXPECT_EQ(Linhas("SELECT SUM(VALOREVENTO) FROM FERIASMOVIM WHERE CODIGOFUNCCONTR = 11 AND CODIGOEVENTO = 152"), \
              (std::vector<std::string>{"100"}));                                                            \
    EXPECT_EQ(Linhas("SELECT SEQRECIBOFERIAS, VALOREVENTO FROM FERIASMOVIM WHERE CODIGOFUNCCONTR = 11 AND "    \
                     "CODIGOEVENTO = 152 ORDER BY 1"),                                                       \
              (std::vector<std::string>{"2|33.33", "3|33.33", "4|33.34"}));                                  \
    ASSERT_EQ(pedidos_.size(), 3u);                                                                          \
    for (int i = 0; i < 3; ++i) EXPECT_EQ(pedidos_[i].seq, i + 2);                                           \
    EXPECT_EQ(pedidos_[2].pgto, Data("01/09/2025"));                                                         \
  }                                                                                                          \
                                                                                                             \
  TEST_F(Fixture, PercentagesMustAddUpToAHundredAsDecimals) {                                                \
    struct Caso {                                                                                            \
      const char* linhas;                                                                                    \
      bool aceita;                                                                                           \
      const char* mensagem = "Percentual diferente de 100%!";                                                \
    } casos[] = {{"01/08/2025;50\n01/09/2025;40\n", false},                                                  \
                 {"", false},                                                                                \
                 {"01/08/2025;100,0001\n", false},                                                           \
                 /* a negative instalment beside one above 100 % still adds up to 100 */                     \
                 {"01/08/2025;150\n01/09/2025;-50\n", false,                                                 \
                  "Percentual do pagamento de 01/09/2025 inválido (-50,00%): informe um percentual maior que zero."}, \
                 {"01/08/2025;0,01\n01/09/2025;70,68\n01/10/2025;29,31\n", true}};                           \
    for (const Caso& c : casos) {                                                                            \
      pl::TnResultadoExecucao r = Rodar(c.linhas, "11");                                                     \
      if (c.aceita) {                                                                                        \
        EXPECT_EQ(r.Codigo, pl::csConcluido) << c.linhas << r.Mensagem;                                      \
        EXPECT_EQ(Parcelas().size(), 3u) << c.linhas;                                                        \
      } else {                                                                                               \
        EXPECT_EQ(r.Codigo, pl::csParametro) << c.linhas << r.Mensagem;                                      \
        EXPECT_NE(r.Mensagem.find(c.mensagem), std::string::npos) << r.Mensagem;                             \
        EXPECT_TRUE(Parcelas().empty()) << c.linhas;                                                         \
        EXPECT_TRUE(pedidos_.empty()) << c.linhas;                                                           \
        EXPECT_EQ(Linhas("SELECT DATAPGTO FROM RECIBOFERIAS WHERE CODIGOFUNCCONTR = 11"),                     \
                  (std::vector<std::string>{"29/06/2025"}));                                                 \
      }                                                                                                      \
    }                                                                                                        \
  }                                                                                                          \
                                                                                                             \
  TEST_F(Fixture, TeachersSameMonthReceiptsAndAdvancesAreNotSplit) {                                         \
    /* an earlier instalment of the teacher, with its movement and results */                               \
    Recibo antiga = bia_;                                                                                    \
    antiga.seq = 2;                                                                                          \
    antiga.percentual = 100;                                                                                 \
    Gravar(antiga);                                                                                          \
    Movimento(bia_, 2, 100, 1, 1000);                                                                        \
    Calculado(bia_, 100, 1000, 0, 2);                                                                        \
    pl::TnResultadoExecucao r = Rodar("01/08/2025;100\n");                                                   \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                      \
    EXPECT_EQ(Parcelas(), (std::vector<std::string>{"11|2|100|01/08/2025|20|21/07/2025",                     \
                                                    "15|2|100|01/08/2025|20|24/07/2025"}));                  \
    EXPECT_TRUE(Movimentos(12).empty());                                                                     \
    EXPECT_TRUE(Linhas("SELECT 1 FROM FERIASEVENTO WHERE SEQRECIBOFERIAS > 1").empty());                     \
    /* the main receipt loses its payment date only for the ordinary calculation */                         \
    EXPECT_EQ(Linhas("SELECT CODIGOFUNCCONTR, DATAPGTO FROM RECIBOFERIAS WHERE SEQRECIBOFERIAS = 1 AND "       \
                     "CODIGOFUNCCONTR IN (11, 12, 15) ORDER BY 1"),                                          \
              (std::vector<std::string>{"11|-", "12|30/06/2025", "15|02/07/2025"}));                         \
    const std::string arvore = r.Arvore.ParaTexto();                                                         \
    EXPECT_NE(arvore.find("Funcionário com o tipo de contrato \"Professor\", não será realizado Parcelamento"), \
              std::string::npos)                                                                             \
        << arvore;                                                                                           \
    EXPECT_NE(arvore.find("Funcionário com Adiantamento vinculado ao período aquisitivo"), std::string::npos) \
        << arvore;                                                                                           \
    EXPECT_EQ(arvore.find("ADVERTÊNCIA"), std::string::npos) << arvore;                                      \
    std::vector<std::string> funcs;                                                                          \
    for (const auto& p : pedidos_) funcs.push_back(p.funcs + "/" + std::to_string(p.seq));                   \
    EXPECT_EQ(funcs, (std::vector<std::string>{"11/2", "15/2"}));                                            \
    /* adjusting warns about the two receipts of the same month */                                          \
    r = Rodar("01/08/2025;100\n", "13", true);                                                               \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                      \
    EXPECT_NE(r.Arvore.ParaTexto().find("ADVERTÊNCIA: Funcionário(s) possui(em) mais de um recibo"),         \
              std::string::npos)                                                                             \
        << r.Arvore.ParaTexto();                                                                             \
    EXPECT_TRUE(pedidos_.empty());                                                                           \
  }                                                                                                          \
                                                                                                             \
  TEST_F(Fixture, ASecondRunWithFewerRowsLeavesNothingOfTheHigherInstalments) {                              \
    ASSERT_EQ(Rodar("01/08/2025;30\n01/09/2025;30\n01/10/2025;40\n", "11").Codigo, pl::csConcluido);        \
    /* the instalments' calculation would write their events */                                            \
    for (int s : {2, 3, 4}) Calculado(ana_, 100, 300, 0, s);                                                 \
    ASSERT_EQ(Rodar("01/08/2025;50\n01/09/2025;50\n", "11").Codigo, pl::csConcluido);                        \
    EXPECT_EQ(Parcelas(), (std::vector<std::string>{"11|2|50|01/08/2025|20|21/07/2025",                      \
                                                    "11|3|50|01/09/2025|20|21/07/2025"}));                   \
    EXPECT_EQ(Movimentos(11, "= 4"), std::vector<std::string>{});                                            \
    EXPECT_TRUE(Linhas("SELECT 1 FROM FERIASEVENTO WHERE SEQRECIBOFERIAS > 1").empty());                     \
    EXPECT_EQ(Linhas("SELECT SEQRECIBOFERIAS, VALOREVENTO FROM FERIASMOVIM WHERE CODIGOFUNCCONTR = 11 AND "    \
                     "CODIGOEVENTO = 100 ORDER BY 1"),                                                       \
              (std::vector<std::string>{"2|500.01", "3|500"}));                                              \
  }                                                                                                          \
                                                                                                             \
  TEST_F(Fixture, AFailedInstalmentStepIsMendedByTheNextRun) {                                               \
    ASSERT_EQ(Rodar("01/08/2025;40\n01/09/2025;60\n", "11").Codigo, pl::csConcluido);                        \
    const auto parcelas = Parcelas();                                                                        \
    const auto movimentos = Movimentos(11);                                                                  \
    ASSERT_EQ(movimentos.size(), 8u);                                                                        \
    pl::ExecutarSQLDireto("ALTER TABLE FERIASMOVIM DROP ORIGEMDADO");                                        \
    pl::TnResultadoExecucao r = Rodar("01/08/2025;40\n01/09/2025;60\n", "11");                               \
    EXPECT_EQ(r.Codigo, pl::csFalha) << r.Mensagem;                                                          \
    /* the adjustment step was kept: the earlier instalments are gone, none was written */                  \
    EXPECT_TRUE(Parcelas().empty());                                                                         \
    EXPECT_TRUE(Movimentos(11).empty());                                                                     \
    EXPECT_TRUE(pedidos_.empty());                                                                           \
    pl::ExecutarSQLDireto("ALTER TABLE FERIASMOVIM ADD ORIGEMDADO SMALLINT");                                \
    ASSERT_EQ(Rodar("01/08/2025;40\n01/09/2025;60\n", "11").Codigo, pl::csConcluido);                        \
    EXPECT_EQ(Parcelas(), parcelas);                                                                         \
    EXPECT_EQ(Movimentos(11), movimentos);                                                                   \
  }                                                                                                          \
                                                                                                             \
  TEST_F(Fixture, AdjustingZeroesTheTypedPostingOfTheMainReceiptInPlace) {                                   \
    Movimento(ana_, 1, 170, 1, 50);                                                                          \
    Movimento(ana_, 1, 100, 2, 7);                                                                           \
    pl::TnResultadoExecucao r = Rodar("01/08/2025;100\n", "11", true);                                       \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                      \
    EXPECT_EQ(Movimentos(11, "= 1"), (std::vector<std::string>{"1|100|2|0|7", "1|160|3|0|0", "1|170|1|0|0",  \
                                                               "1|180|5|0|0", "1|190|6|0|0"}));              \
    std::vector<std::string> funcs;                                                                          \
    for (const auto& p : pedidos_) funcs.push_back(p.funcs + "/" + std::to_string(p.seq));                   \
    EXPECT_EQ(funcs, (std::vector<std::string>{"11/1", "11/2"}));                                            \
    EXPECT_EQ(pedidos_[0].pgto, 0);                                                                          \
  }                                                                                                          \
                                                                                                             \
  TEST_F(Fixture, AProcessingGroupTakesThePlaceOfTheTypedCompanies) {                                        \
    pl::ExecutarSQLDireto("INSERT INTO GRUPOEMPRESA (CODIGOGRUPOPROC, CODIGOEMPRESAPROC) VALUES (4, 2)");     \
    pl::ExecutarSQLDireto("INSERT INTO GRUPOEMPRESA (CODIGOGRUPOPROC, CODIGOEMPRESAPROC) VALUES (5, 1)");     \
    const struct {                                                                                           \
      const char* grupo;                                                                                     \
      const char* empresas;                                                                                  \
      bool divide;                                                                                           \
    } casos[] = {{"5", "2", true}, {"", "1", true}};                                                        \
    for (const auto& c : casos) {                                                                            \
      SCOPED_TRACE(std::string(c.grupo) + " / " + c.empresas);                                               \
      ASSERT_EQ(Rodar("01/08/2025;100\n", "11", false,                                                       \
                      {{"pCodigoGrupoProc", c.grupo}, {"pCodigoEmpresa", c.empresas}})                       \
                    .Codigo,                                                                                 \
                pl::csConcluido);                                                                            \
      EXPECT_EQ(Parcelas().size(), c.divide ? 1u : 0u);                                                      \
      pl::ExecutarSQLDireto("DELETE FROM FERIASMOVIM WHERE SEQRECIBOFERIAS > 1");                            \
      pl::ExecutarSQLDireto("DELETE FROM RECIBOFERIAS WHERE SEQRECIBOFERIAS > 1");                           \
    }                                                                                                        \
    /* contract 11 is not in the group's (or the typed) company: refused, nothing split */                   \
    for (const auto& c : {std::pair<const char*, const char*>{"4", "1"}, {"", "2"}}) {                       \
      SCOPED_TRACE(std::string(c.first) + " / " + c.second);                                                 \
      const pl::TnResultadoExecucao r =                                                                      \
          Rodar("01/08/2025;100\n", "11", false, {{"pCodigoGrupoProc", c.first}, {"pCodigoEmpresa", c.second}});\
      EXPECT_EQ(r.Codigo, pl::csParametro) << r.Mensagem;                                                    \
      EXPECT_NE(r.Mensagem.find("nenhum contrato cadastrado em 11"), std::string::npos) << r.Mensagem;       \
      EXPECT_TRUE(Parcelas().empty());                                                                       \
    }                                                                                                        \
  }                                                                                                          \
                                                                                                             \
  TEST_F(Fixture, NoInstalmentCarriesTheStructuresThatAreNotSplitWithOrWithoutAdjusting) {                   \
    for (bool ajustar : {false, true}) {                                                                     \
      SCOPED_TRACE(ajustar);                                                                                 \
      ASSERT_EQ(Rodar("01/08/2025;40\n01/09/2025;60\n", "11", ajustar).Codigo, pl::csConcluido);             \
      EXPECT_EQ(Linhas("SELECT DISTINCT CODIGOEVENTO FROM FERIASMOVIM WHERE CODIGOFUNCCONTR = 11 AND "        \
                       "SEQRECIBOFERIAS > 1 ORDER BY 1"),                                                    \
                (std::vector<std::string>{"100", "150", "152", "180"}));                                     \
      /* the split events add up to the main receipt's values */                                            \
      EXPECT_EQ(Linhas("SELECT CODIGOEVENTO, SUM(VALOREVENTO) FROM FERIASMOVIM WHERE CODIGOFUNCCONTR = 11 "    \
                       "AND SEQRECIBOFERIAS > 1 AND CODIGOEVENTO IN (100, 152) GROUP BY CODIGOEVENTO ORDER BY 1"), \
                (std::vector<std::string>{"100|1000.01", "152|100"}));                                       \
    }                                                                                                        \
  }                                                                                                          \
                                                                                                             \
  TEST_F(Fixture, AdjustingRecalculatesTheMonthlyPayrollUnlessItIsClosedOrLater) {                           \
    /* July's monthly period, the latest, calculated for Ana */                                             \
    pl::ExecutarSQLDireto(                                                                                   \
        "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, "                \
        "DATAINICIALFOLHA, DATAFINALFOLHA) VALUES (1, 7, 1, DATE '2025-07-01', DATE '2025-07-01', "             \
        "DATE '2025-07-31')");                                                                               \
    pl::ExecutarSQLDireto("INSERT INTO FUNCPERCALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO) "     \
                          "VALUES (1, 11, 7)");                                                              \
    pl::ExecutarSQLDireto("UPDATE FUNCPESSOA SET CPFFUNC = '11122233344' WHERE CODIGOFUNCPESSOA = 1011");     \
    const char* baixado = "recibo baixado ou com protocolo";                                                 \
    const char* posterior = "recibo de férias posterior";                                                    \
    const struct {                                                                                           \
      const char* caso;                                                                                      \
      std::vector<std::string> dados;                                                                        \
      bool mensal;                                                                                           \
      const char* aviso;                                                                                     \
    } casos[] = {                                                                                            \
        {"nada fechado", {}, true, nullptr},                                                                 \
        {"débito em aberto",                                                                                 \
         {"INSERT INTO DEBITOFOLHA (CHAVEDEBITOFOLHA, CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, "     \
          "SITUACAODEBITO) VALUES (1, 1, 11, 7, 1)"},                                                        \
         true, nullptr},                                                                                     \
        {"débito baixado",                                                                                   \
         {"INSERT INTO DEBITOFOLHA (CHAVEDEBITOFOLHA, CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, "     \
          "SITUACAODEBITO) VALUES (1, 1, 11, 7, 2)"},                                                        \
         false, baixado},                                                                                    \
        {"débito de outro contrato",                                                                         \
         {"INSERT INTO DEBITOFOLHA (CHAVEDEBITOFOLHA, CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, "     \
          "SITUACAODEBITO) VALUES (1, 1, 14, 7, 2)"},                                                        \
         true, nullptr},                                                                                     \
        {"S-1200 com protocolo",                                                                             \
         {"INSERT INTO ESOCIALTRANSACAO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, STATUS, PROTOCOLO) "  \
          "VALUES (1, 5, 'S-1200', 8, '1.2.3')",                                                             \
          "INSERT INTO ESOCIALDADOSS1200 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, COMPET, CPFFUNC) "          \
          "VALUES (1, 5, DATE '2025-07-01', '11122233344')"},                                                \
         false, baixado},                                                                                    \
        {"S-1200 ainda sem protocolo",                                                                       \
         {"INSERT INTO ESOCIALTRANSACAO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, STATUS) "             \
          "VALUES (1, 5, 'S-1200', 1)",                                                                      \
          "INSERT INTO ESOCIALDADOSS1200 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, COMPET, CPFFUNC) "          \
          "VALUES (1, 5, DATE '2025-07-01', '11122233344')"},                                                \
         true, nullptr},                                                                                     \
        {"férias posteriores",                                                                               \
         {"INSERT INTO RECIBOFERIAS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, "        \
          "SEQRECIBOFERIAS, DATAFINALFERIAS, DIASFERIAS, ORIGEMDADO) VALUES (1, 11, DATE '2025-01-01', "      \
          "DATE '2025-12-01', 1, DATE '2025-12-20', 20, 1)"},                                                \
         true, posterior},                                                                                   \
    };                                                                                                       \
    for (const auto& c : casos) {                                                                            \
      SCOPED_TRACE(c.caso);                                                                                  \
      for (const std::string& sql : c.dados) pl::ExecutarSQLDireto(sql);                                     \
      pl::TnResultadoExecucao r = Rodar("01/08/2025;100\n", "11", true);                                     \
      ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                    \
      std::vector<std::string> funcs;                                                                        \
      for (const auto& p : pedidos_) funcs.push_back(std::to_string(p.tipo) + ":" + p.funcs + "/" + std::to_string(p.seq)); \
      EXPECT_EQ(funcs, c.mensal ? (std::vector<std::string>{"50:11/1", "1:11/0", "50:11/2"})               \
                                : (std::vector<std::string>{"50:11/1", "50:11/2"}));                        \
      const std::string arvore = r.Arvore.ParaTexto();                                                       \
      for (const char* aviso : {baixado, posterior})                                                         \
        EXPECT_EQ(arvore.find(aviso) != std::string::npos, c.aviso == aviso) << aviso << "\n" << arvore;   \
      for (const char* t : {"DEBITOFOLHA", "ESOCIALDADOSS1200", "ESOCIALTRANSACAO"})                         \
        pl::ExecutarSQLDireto(std::string("DELETE FROM ") + t);                                              \
      pl::ExecutarSQLDireto("DELETE FROM RECIBOFERIAS WHERE DATAINICIALFERIAS = DATE '2025-12-01'");         \
    }                                                                                                        \
  }                                                                                                          \
                                                                                                             \
  TEST_F(Fixture, AClosedEsocialPaymentMonthRefusesBeforeAnyChange) {                                        \
    Recibo antiga = ana_;                                                                                    \
    antiga.seq = 2;                                                                                          \
    antiga.percentual = 100;                                                                                 \
    Gravar(antiga);                                                                                          \
    pl::ExecutarSQLDireto(                                                                                   \
        "INSERT INTO ESOCIALTRANSACAO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, STATUS) "              \
        "VALUES (1, 1, 'S-1299', 8)");                                                                       \
    pl::ExecutarSQLDireto(                                                                                   \
        "INSERT INTO ESOCIALDADOSS1299 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, COMPET, INDAPURACAO) "        \
        "VALUES (1, 1, DATE '2025-09-01', 1)");                                                              \
    pl::TnResultadoExecucao r = Rodar("01/08/2025;50\n01/09/2025;50\n", "11");                               \
    EXPECT_EQ(r.Codigo, pl::csFalha) << r.Mensagem;                                                          \
    EXPECT_NE(r.Mensagem.find("09/2025"), std::string::npos) << r.Mensagem;                                  \
    EXPECT_EQ(Parcelas(), (std::vector<std::string>{"11|2|100|29/06/2025|20|21/07/2025"}));                  \
    EXPECT_EQ(Linhas("SELECT DATAPGTO FROM RECIBOFERIAS WHERE CODIGOFUNCCONTR = 11 AND SEQRECIBOFERIAS = 1"),  \
              (std::vector<std::string>{"29/06/2025"}));                                                     \
    EXPECT_TRUE(pedidos_.empty());                                                                           \
  }

}  // namespace teste
