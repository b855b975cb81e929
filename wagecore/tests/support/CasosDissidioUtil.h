/*
 * Exercises agreement adjustments, payment of retroactive differences and agreement removal
 * against a live database, and checks the rows, messages and dialog questions that result. A test
 * fills tables through the fixture's static SQL helpers, calls TnMoxDissidioUtil or
 * TnMoxDPCalcDissidioEfetivacao, then compares row counts or rows rendered as text with literal
 * expectations. Failing calls are checked twice: for the message and for an unchanged state with
 * no transaction left open. Dialog answers, the dialog recorder and the class registry are
 * process-wide, so what a test puts there has to be taken out before the next one runs.
 */
#pragma once
// The collective-agreement utilities against a database; shared by the
// Firebird and the PostgreSQL programs.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/ledger/eSocialMox.h"
#include "platform/ui/Dialogos.h"
#include "platform/ui/MessageTree.h"
#include "wagecore/services/dissidio/nMoxDPCalcDissidioEfetivacao.h"
#include "wagecore/services/dissidio/nMoxDMExclusaoDissidio.h"
#include "wagecore/services/dissidio/nMoxDissidioUtil.h"

namespace teste {

// A period deletion that fails after removing its first period.
class TnFalhaDMPeriodoCalculo : public TnMoxDMPeriodoCalculo {
 protected:
  // Deletes for real before throwing, so that there is work for the caller's rollback to undo.
  // Throwing first would leave the tables untouched and the rollback test would prove nothing.
  void Excluir(const std::vector<pl::Variant>& linha) override {
    TnMoxDMPeriodoCalculo::Excluir(linha);
    throw pl::Exception("falha na exclusão");
  }
};

// Fixture parameterised by connection type: each TEST_P body runs once per type the suite is
// instantiated with. SetUp opens one database per test, not per loop iteration, so tests that loop
// over scenarios must empty the tables themselves. The scenario helpers are static and work on the
// current connection, which lets captureless lambdas call them.
class CasosDissidioUtil : public ::testing::TestWithParam<pl::TTipoCon> {
 protected:
  // A null result from Novo means that this connection type isn't configured. GTEST_SKIP then
  // returns from SetUp and the body doesn't run, but TearDown still does, with db_ null.
  void SetUp() override {
    db_ = pl::TBancoTeste::Novo(GetParam());
    if (!db_) GTEST_SKIP() << "FOLHA_PG não definido";
    db_->Abrir();
    pl::eSocialMox().AtualizarEmpresas();
    pl::TnRespostasDialogo::Instancia().Limpar();
    // The recorder captures this fixture and copies the text of each dialog it is told of into
    // perguntas_, so a test can check how many questions were asked and in which words.
    pl::TnRespostasDialogo::Instancia().SetRegistro(
        [this](const pl::TnRegistroDialogo& r) { perguntas_.push_back(r.Texto); });
  }
  void TearDown() override {
    // Answers left over here would reply to questions of the next test.
    pl::TnRespostasDialogo::Instancia().Limpar();
    // The recorder holds a pointer to this fixture, which is destroyed after TearDown; an empty
    // function has to replace it before that.
    pl::TnRespostasDialogo::Instancia().SetRegistro({});
    pl::eSocialMox().AtualizarEmpresas();
    pl::FecharConexao();
    // Comes last: the connection is closed while the object that owns the test database still
    // exists.
    db_.reset();
  }
  // Takes year, month, day, whereas the messages and text comparisons show day/month/year: D(2025,
  // 6, 10) appears as 10/06/2025.
  static pl::Variant D(int a, int m, int d) { return pl::Variant::FromDate(pl::EncodeDate(a, m, d)); }
  // Values go by distinct parameter name in order of first appearance, so a name written twice
  // takes one value. An empty list is passed as an empty Variant instead of an array of no
  // elements.
  static void Sql(const std::string& s, std::initializer_list<pl::Variant> v = {}) {
    pl::ExecutarSQLDireto(s, v.size() ? pl::Variant(v) : pl::Variant());
  }
  // The argument is pasted after FROM, so it may carry an alias and a WHERE clause as well as a
  // table name.
  static int Conta(const std::string& s) { return pl::ExecutarSQL("SELECT COUNT(*) FROM " + s)->Fields(0)->AsInteger(); }
  // Each pair is a question text and the button that answers it. The tests give just a part of the
  // question, or "*" to answer whatever is asked.
  static void Responder(std::initializer_list<std::pair<const char*, const char*>> r) {
    for (auto& [p, b] : r) pl::TnRespostasDialogo::Instancia().Adicionar(p, b);
  }

  // Zero stands for NULL in dissidio and agrupador. COMPET is fixed at 03/2025 and no payment date
  // is set, so tests that depend on either write their own INSERT.
  static void Periodo(int empresa, int codigo, int tipo, int dissidio, int agrupador = 0) {
    Sql("INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, "
        "CODIGOSINDDISSIDIOEMP, CODIGOPERCALCULOAGRUPADOR) VALUES (:E, :P, :T, :C, :D, :A)",
        {empresa, codigo, tipo, D(2025, 3, 1), dissidio ? pl::Variant(dissidio) : pl::Variant::Null(),
         agrupador ? pl::Variant(agrupador) : pl::Variant::Null()});
  }
  // The contract calculated in the period with a salary row, and one event.
  static void Calculado(int empresa, int contrato, int periodo, int dia) {
    // The period's row points to a salary by date and sequence. The day falls in February 2025 and
    // the sequence is 1, the same values Salario writes, so equal day arguments link the two rows.
    Sql("INSERT INTO FUNCPERCALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, DATASALARIO, SEQFUNCSALARIO) "
        "VALUES (:E, :F, :P, :D, 1)",
        {empresa, contrato, periodo, D(2025, 2, dia)});
    // One event per calculated contract keeps CALCULOEVENTO in step with FUNCPERCALCULO: a removal
    // that forgets the events shows up as unequal counts.
    Sql("INSERT INTO CALCULOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, VALOREVENTO) "
        "VALUES (:E, :F, :P, 1, 100)",
        {empresa, contrato, periodo});
  }
  static void Salario(int empresa, int contrato, int dia, int dissidio, const char* descr = nullptr) {
    // SEQ is fixed at 1, so two salaries of one contract are told apart by their day alone. A
    // dissidio of 0 is stored as NULL: a salary that comes from no agreement.
    Sql("INSERT INTO FUNCSALARIO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQ, TIPOSALARIO, VALORSAL, "
        "CODIGOSINDDISSIDIOEMP, DESCRSAL) VALUES (:E, :F, :D, 1, 1, 1000, :S, :X)",
        {empresa, contrato, D(2025, 2, dia), dissidio ? pl::Variant(dissidio) : pl::Variant::Null(),
         descr ? pl::Variant(descr) : pl::Variant::Null()});
  }
  // Agreement 3 of companies 1 and 2: in company 1 a grouping period (10)
  // with a complementary period (11) and a monthly period (5) that used the
  // agreement's salary row of contract 1; contract 2 in period 5 did not. In
  // company 2 a grouping period (20).
  static void CenarioRemocao() {
    for (int e : {1, 2}) Sql("INSERT INTO SINDDISSIDIOEMPRESA (CODIGOSINDDISSIDIOEMP, CODIGOEMPRESA) VALUES (3, :E)", {e});
    // Both contracts have a salary starting on 01/02/2025 with sequence 1. Only contract 1's
    // carries agreement 3, so a removal that matched on date and sequence without looking at the
    // agreement would take contract 2's row too.
    Salario(1, 1, 1, 3);
    Salario(1, 2, 1, 0);
    Periodo(1, 5, 1, 0);
    Periodo(1, 10, 9, 3);
    Periodo(1, 11, 7, 3, 10);
    Periodo(2, 20, 9, 3);
    Calculado(1, 1, 5, 1);
    Calculado(1, 2, 5, 1);
    Calculado(1, 1, 11, 1);
    // Company 2 has a calculated row but no FUNCSALARIO row, so what happens to it depends on its
    // period 20 alone.
    Calculado(2, 1, 20, 1);
  }
  // Row counts of the three tables a removal touches, "4 4 4 " right after CenarioRemocao. It
  // notices rows added or gone, not a changed value.
  static std::string Estado() {
    std::string r;
    for (const char* t : {"PERIODOCALCULO", "FUNCPERCALCULO", "CALCULOEVENTO"}) r += std::to_string(Conta(t)) + " ";
    return r;
  }


  // Agreement 3 of company 1 with two retroactive months for contract 7:
  // draft periods 21 (03/2025) and 22 (04/2025). Contract 8 in 21 and
  // contract 7 in draft 23 of agreement 4 stay out of the effectuation.
  static void CenarioEfetivacao() {
    // Both agreements cover company 1, so agreement 4's draft is left out because of its agreement
    // and not for lack of coverage.
    for (int d : {3, 4}) Sql("INSERT INTO SINDDISSIDIOEMPRESA (CODIGOSINDDISSIDIOEMP, CODIGOEMPRESA) VALUES (:D, 1)", {d});
    // The type decides where an amount is totalled: 10 and 20 (type 1) count as earnings and 60
    // (type 3) as a deduction, while 5002 and 5020 (type 5) enter neither total.
    struct Evento {
      int codigo, tipo;
    } eventos[] = {{10, 1}, {20, 1}, {60, 3}, {5002, 5}, {5020, 5}};
    for (const Evento& e : eventos)
      Sql("INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO, TIPOEVENTO) VALUES (:C, 'Evento', :T)", {e.codigo, e.tipo});
    struct Rascunho {
      int periodo, mes, dissidio;
    } rascunhos[] = {{21, 3, 3}, {22, 4, 3}, {23, 4, 4}};
    // DATALOCAL and DATASALARIO vary with the month: draft 21 gets 03/01/2024 and 01/03/2025,
    // draft 22 gets 04/01/2024 and 01/04/2025. A test can thus tell which of the agreement's two
    // drafts supplied the histories of the payment row.
    for (const Rascunho& r : rascunhos) {
      Sql("INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, DATAPGTO, "
          "CODIGOSINDDISSIDIOEMP) VALUES (1, :P, 5, :C, :G, :D)",
          {r.periodo, D(2025, r.mes, 1), D(2025, 6, 1), r.dissidio});
      Sql("INSERT INTO FUNCPERCALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, DATALOCAL, DATASALARIO, "
          "SEQFUNCSALARIO, DATAPGTOFOLHA) VALUES (1, 7, :P, :L, :S, 2, :G)",
          {r.periodo, D(2024, 1, r.mes), D(2025, r.mes, 1), D(2025, 6, 1)});
    }
    // Contract 8 needs its own row in draft 21 to be a real participant there; its date columns
    // stay NULL.
    Sql("INSERT INTO FUNCPERCALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO) VALUES (1, 8, 21)");
    // The figures agree with each other: 7.5% of 50 is 3.75 and of 62.34 is 4.68; the nets are 50
    // - 3.75 = 46.25 and 50 + 12.34 - 4.68 = 57.66. The 999 and 777 rows are decoys whose size
    // would give away a filter that let in another contract or agreement.
    struct Diferenca {
      int contrato, periodo, evento;
      double base, refer, valor;
    } diferencas[] = {
        {7, 21, 10, 1000, 0, 50},     {7, 21, 60, 50, 7.5, 3.75},   {7, 21, 5020, 0, 0, 46.25},
        {7, 22, 10, 1000, 0, 50},     {7, 22, 20, 0, 10, 12.34},    {7, 22, 60, 62.34, 7.5, 4.68},
        {7, 22, 5020, 0, 0, 57.66},   {8, 21, 10, 1000, 0, 999},    {7, 23, 10, 1000, 0, 777},
        {7, 21, 5002, 0, 0, 1000},    {7, 22, 5002, 0, 0, 1100},
    };
    for (const Diferenca& d : diferencas)
      Sql("INSERT INTO CALCULOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, BASEEVENTO, "
          "REFEREVENTO, VALOREVENTO) VALUES (1, :F, :P, :E, :B, :R, :V)",
          {d.contrato, d.periodo, d.evento, d.base, d.refer, d.valor});
  }
  // The rows an effectuation may write, as comparable text.
  static std::string EstadoEfetivacao() {
    // Counts only, "3 4 11 0 0 0 " right after CenarioEfetivacao. The last entry is a filtered
    // count of grouped periods, since grouping a draft updates a row without adding any. Changed
    // amounts don't show here; Eventos covers those.
    std::string r;
    for (const char* t : {"PERIODOCALCULO", "FUNCPERCALCULO", "CALCULOEVENTO", "SINDDISSIDIOCALCULOPARCDET",
                          "SINDDISSIDIOCALCULOPARC", "PERIODOCALCULO WHERE CODIGOPERCALCULOAGRUPADOR IS NOT NULL"})
      r += std::to_string(Conta(t)) + " ";
    return r;
  }
  // "event|base|reference|value" of the contract's events in a period.
  static std::string Eventos(int periodo, int contrato = 7) {
    // Reads company 1 only. The order by event code makes the text comparable across databases.
    auto ds = pl::ExecutarSQL(
        "SELECT CODIGOEVENTO, BASEEVENTO, REFEREVENTO, VALOREVENTO, ORIGEMDADO FROM CALCULOEVENTO WHERE "
        "CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = :P AND CODIGOFUNCCONTR = :F ORDER BY CODIGOEVENTO",
        pl::VarArrayOf({periodo, contrato}));
    // Each line ends with a fifth column, ORIGEMDADO, and amounts are written with a decimal
    // comma, as in "20|0|10|12,34|1". A contract without events in the period gives an empty
    // string.
    std::string r;
    for (ds->First(); !ds->Eof(); ds->Next())
      r += ds->Fields(0)->AsString() + "|" + pl::FloatToStr(ds->Fields(1)->AsFloat()) + "|" +
           pl::FloatToStr(ds->Fields(2)->AsFloat()) + "|" + pl::FloatToStr(ds->Fields(3)->AsFloat()) + "|" +
           ds->Fields(4)->AsString() + "\n";
    return r;
  }

  // Grows with each recorded dialog; a test that counts questions clears it just before the call
  // it measures.
  std::vector<std::string> perguntas_;
  // Null until SetUp has obtained a database, and still null in TearDown when the test was
  // skipped.
  std::unique_ptr<pl::TBancoTeste> db_;
};

// The new normative salary is copied from the union's latest history that isn't after the change
// date, raised by the percentage and filed under the agreement. Arguments are agreement, union,
// change date, effect date and percentage.
TEST_P(CasosDissidioUtil, InserirNormativoCopiaComAjuste) {
  Sql("INSERT INTO SINDNORMATIVO (CODIGOSINDDISSIDIO, CODIGOSIND, DATAINICIAL, DATAEFEITO, NORMATBASICO, HORAMENSAL, "
      "ESCALA) VALUES (0, 10, :D, :D, 1234.56, 220, '1')",
      {D(2024, 5, 1)});
  Sql("INSERT INTO SINDNORMATIVO (CODIGOSINDDISSIDIO, CODIGOSIND, DATAINICIAL, NORMATBASICO) VALUES (0, 10, :D, 9)",
      {D(2025, 6, 1)});  // after the change date: not the base
  // Two details with different cents check that each is adjusted and rounded by itself: 1500
  // becomes 1650 and 2000.10 becomes 2200.11.
  for (auto [seq, sal] : {std::pair{1, 1500.0}, {2, 2000.10}})
    Sql("INSERT INTO NORMATIVODET (CODIGOSIND, CODIGOSINDDISSIDIO, DATAINICIAL, SEQ, SALARIONORMAT, CODIGOCARGO) "
        "VALUES (10, 0, :D, :S, :V, 4)",
        {D(2024, 5, 1), seq, sal});
  // Nothing for agreement 0, union 0 or a union without normative history.
  TnMoxDissidioUtil::InserirNormativoDissidio(0, 10, pl::EncodeDate(2025, 3, 15), pl::EncodeDate(2025, 1, 20), 10);
  TnMoxDissidioUtil::InserirNormativoDissidio(7, 0, pl::EncodeDate(2025, 3, 15), pl::EncodeDate(2025, 1, 20), 10);
  TnMoxDissidioUtil::InserirNormativoDissidio(7, 11, pl::EncodeDate(2025, 3, 15), pl::EncodeDate(2025, 1, 20), 10);
  // Those three calls return without an error and without a row; the two headers are the ones
  // inserted above.
  EXPECT_EQ(Conta("SINDNORMATIVO"), 2);

  TnMoxDissidioUtil::InserirNormativoDissidio(7, 10, pl::EncodeDate(2025, 3, 15), pl::EncodeDate(2025, 1, 20), 10);
  auto cab = pl::ExecutarSQL(
      "SELECT DATAINICIAL, DATAEFEITO, NORMATBASICO, HORAMENSAL, ESCALA FROM SINDNORMATIVO WHERE CODIGOSINDDISSIDIO = 7");
  ASSERT_EQ(cab->RecordCount(), 1);
  // Both dates are taken back to the first of their month: the change on 15/03/2025 starts on
  // 01/03/2025 and the effect of 20/01/2025 on 01/01/2025.
  EXPECT_EQ(cab->Fields(0)->AsDateTime(), pl::EncodeDate(2025, 3, 1));
  EXPECT_EQ(cab->Fields(1)->AsDateTime(), pl::EncodeDate(2025, 1, 1));
  // 1234.56 plus 10% is 1358.016, rounded to cents. Rising from the June history's 9 would give
  // 9.90, so this also shows which base was chosen.
  EXPECT_DOUBLE_EQ(cab->Fields(2)->AsFloat(), 1358.02);
  EXPECT_EQ(cab->Fields(3)->AsInteger(), 220);
  EXPECT_EQ(cab->Fields(4)->AsString(), "1");
  auto det = pl::ExecutarSQL(
      "SELECT SEQ, SALARIONORMAT, CODIGOCARGO, DATAINICIAL FROM NORMATIVODET WHERE CODIGOSINDDISSIDIO = 7 ORDER BY SEQ");
  ASSERT_EQ(det->RecordCount(), 2);
  EXPECT_DOUBLE_EQ(det->Fields(1)->AsFloat(), 1650);
  EXPECT_EQ(det->Fields(2)->AsInteger(), 4);
  // Details take the header's new start date, not the date of the rows they were copied from.
  EXPECT_EQ(det->Fields(3)->AsDateTime(), pl::EncodeDate(2025, 3, 1));
  det->Next();
  EXPECT_DOUBLE_EQ(det->Fields(1)->AsFloat(), 2200.11);
}

// Header and details have to be written as one unit: a detail that can't be copied must take the
// header back with it.
TEST_P(CasosDissidioUtil, DetalheComFalhaNaoDeixaCabecalho) {
  Sql("INSERT INTO SINDNORMATIVO (CODIGOSINDDISSIDIO, CODIGOSIND, DATAINICIAL, NORMATBASICO) VALUES (0, 10, :D, 100)",
      {D(2024, 5, 1)});
  for (int seq : {1, 2})
    Sql("INSERT INTO NORMATIVODET (CODIGOSIND, CODIGOSINDDISSIDIO, DATAINICIAL, SEQ, SALARIONORMAT) "
        "VALUES (10, 0, :D, :S, 100)",
        {D(2024, 5, 1), seq});
  // The agreement's second detail exists already: its copy fails.
  Sql("INSERT INTO NORMATIVODET (CODIGOSIND, CODIGOSINDDISSIDIO, DATAINICIAL, SEQ, SALARIONORMAT) "
      "VALUES (10, 7, :D, 2, 1)",
      {D(2025, 3, 1)});
  try {
    TnMoxDissidioUtil::InserirNormativoDissidio(7, 10, pl::EncodeDate(2025, 3, 15), pl::EncodeDate(2025, 1, 20), 10);
    ADD_FAILURE() << "no error";
  } catch (const pl::Exception& e) {
    // The caller gets this fixed message instead of the database's own error text.
    EXPECT_EQ(e.Message(), "Não foi possível atualizar o histórico do salário normativo!");
  }
  EXPECT_EQ(Conta("SINDNORMATIVO WHERE CODIGOSINDDISSIDIO = 7"), 0);
  // The one row left is the detail inserted beforehand. The copy of detail 1, which had no
  // conflict, is undone as well.
  EXPECT_EQ(Conta("NORMATIVODET WHERE CODIGOSINDDISSIDIO = 7"), 1);
}

// An agreement paid at once is stored as a single instalment 1 of 100%, due on the given date.
TEST_P(CasosDissidioUtil, ParcelaUnica) {
  TnMoxDissidioUtil::InserirParcelaUnicaDissidio(7, pl::EncodeDate(2025, 3, 10));
  auto p = pl::ExecutarSQL("SELECT PARCELA, COMPET, PERCENTUAL, DATALIMITEPGTO FROM SINDDISSIDIOPARCELA");
  ASSERT_EQ(p->RecordCount(), 1);
  EXPECT_EQ(p->Fields(0)->AsInteger(), 1);
  // COMPET receives this fixed date and isn't derived from the payment date.
  EXPECT_EQ(p->Fields(1)->AsDateTime(), pl::EncodeDate(1900, 1, 1));
  EXPECT_DOUBLE_EQ(p->Fields(2)->AsFloat(), 100);
  EXPECT_EQ(p->Fields(3)->AsDateTime(), pl::EncodeDate(2025, 3, 10));
  // A second single instalment for the same agreement is refused with an error, neither ignored
  // nor written over the first.
  try {
    TnMoxDissidioUtil::InserirParcelaUnicaDissidio(7, pl::EncodeDate(2025, 3, 10));
    ADD_FAILURE() << "no error";
  } catch (const pl::Exception& e) {
    EXPECT_EQ(e.Message(), "Não foi possível inserir a parcela única para o Dissídio.");
  }
}

// The description comes from the contract's latest salary that had started by the date asked for.
// On 10/02 that is the row of 01/02, on 01/03 the row of 20/02. A date before the first salary, or
// a contract without any, gives an empty string and no error.
TEST_P(CasosDissidioUtil, DescricaoDoSalarioNaData) {
  Salario(1, 1, 1, 0, "Salário inicial");
  Salario(1, 1, 20, 3, "Reajuste do dissídio");
  Salario(1, 2, 1, 0, "Outro contrato");
  EXPECT_EQ(TnMoxDissidioUtil::BuscarDescrSalario(1, 1, pl::EncodeDate(2025, 2, 10)), "Salário inicial");
  EXPECT_EQ(TnMoxDissidioUtil::BuscarDescrSalario(1, 1, pl::EncodeDate(2025, 3, 1)), "Reajuste do dissídio");
  EXPECT_EQ(TnMoxDissidioUtil::BuscarDescrSalario(1, 1, pl::EncodeDate(2025, 1, 1)), "");
  EXPECT_EQ(TnMoxDissidioUtil::BuscarDescrSalario(1, 3, pl::EncodeDate(2025, 3, 1)), "");
}

// Period 1 is integrated and carries agreement 4, so it answers true; period 2 differs from it
// only in having no agreement and answers false.
TEST_P(CasosDissidioUtil, DissidioIntegrado) {
  Sql("INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, TIPOINTEGRACAO, "
      "CODIGOSINDDISSIDIOEMP, CODIGOPERCALCULOAGRUPADOR) VALUES (1, :P, :T, :C, :I, :D, :A)",
      {1, 7, D(2025, 3, 1), 3, 4, pl::Variant::Null()});
  Sql("INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, TIPOINTEGRACAO) "
      "VALUES (1, :P, :T, :C, :I)",
      {2, 7, D(2025, 3, 1), 3});  // integrated, but of no agreement
  for (auto [p, c] : {std::pair{3, D(2025, 4, 1)}, {4, D(2025, 5, 1)}})
    Sql("INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET) VALUES (1, :P, 1, :C)",
        {p, c});
  Sql("INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET) VALUES (1, 8, 9, :C)",
      {D(2025, 4, 1)});
  Sql("INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, TIPOINTEGRACAO, "
      "CODIGOPERCALCULOAGRUPADOR) VALUES (1, 9, 7, :C, 5, 8)",
      {D(2025, 4, 1)});
  // Period 3 has no integration of its own, but its month 04/2025 also holds grouping period 8 and
  // the integrated period 9 under it, and it answers true. Period 4, alone in 05/2025, answers
  // false, as do period 9 itself and the nonexistent 99.
  struct Caso {
    int periodo;
    bool esperado;
  } casos[] = {{1, true}, {2, false}, {3, true}, {4, false}, {9, false}, {99, false}};
  for (const Caso& c : casos) EXPECT_EQ(TnMoxDissidioUtil::TemDissidioIntegrado(1, c.periodo), c.esperado) << c.periodo;
  // Period codes belong to a company: period 1 exists in company 1, not in company 2.
  EXPECT_FALSE(TnMoxDissidioUtil::TemDissidioIntegrado(2, 1));
}

// Codes arrive as text and are checked in the order agreement, company, contract. Empty, zero and
// non-numeric text all count as not filled in.
TEST_P(CasosDissidioUtil, EfetivacaoValidaOsCodigosAntesDeCriarATela) {
  struct Caso {
    const char *dissidio, *empresa, *contrato, *mensagem;
  } casos[] = {
      {"", "1", "1", "Para realizar esta operação é necessário preencher o Dissídio "},
      {"0", "1", "1", "Para realizar esta operação é necessário preencher o Dissídio "},
      {"3", "x", "1", "Para realizar esta operação é necessário preencher a Empresa "},
      {"3", "", "1", "Para realizar esta operação é necessário preencher a Empresa "},
      {"3", "1", "abc", "Para realizar esta operação é necessário preencher o Contrato "},
      {"3", "1", "7", "O dissídio 3 não abrange a empresa 1."},  // reached the screen
  };
  for (const Caso& c : casos) {
    try {
      // No message tree is passed, so the exception is the only report the caller gets.
      TnMoxDissidioUtil::actCalcularDissidioEfetivacao(c.dissidio, c.empresa, c.contrato, "10/03/2025", nullptr,
                                                       nullptr);
      ADD_FAILURE() << c.mensagem;
    } catch (const pl::Exception& e) {
      EXPECT_EQ(e.Message(), c.mensagem);
    }
    // Holds for the last case too, where the screen was created and then failed: it must be
    // destroyed on the error path as well.
    EXPECT_EQ(pl::QuantidadeInstancias("TnMoxDPCalcDissidioEfetivacao"), 0);
  }
}

// Full path of a payment in one go: two drafts are added into one complementary period under a new
// grouping period, with a detail per month, an instalment row and a message. It is then repeated
// to show that a second run replaces the first.
TEST_P(CasosDissidioUtil, EfetivacaoPagaAsDiferencasDasDuasCompetencias) {
  CenarioEfetivacao();
  pl::TnListaMensagem arvore;
  TnMoxDissidioUtil::actCalcularDissidioEfetivacao("3", "1", "7", "10/06/2025", nullptr, &arvore);
  EXPECT_EQ(pl::QuantidadeInstancias("TnMoxDPCalcDissidioEfetivacao"), 0);
  // The operation must end its own transaction; one left open would hide uncommitted rows from
  // this check, which reads through the same connection.
  EXPECT_FALSE(pl::nDMConexao()->InTransaction());
  // Grouping period 24 and complementary period 25 of 06/2025, the next codes of the company.
  auto pc = pl::ExecutarSQL(
      "SELECT CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, DATAINICIALFOLHA, DATAFINALFOLHA, DATAPGTO, TIPODCTOCOMPL, "
      "TIPOINTEGRACAO, CODIGOPERCALCULOAGRUPADOR, CODIGOSINDDISSIDIOEMP FROM PERIODOCALCULO WHERE CODIGOEMPRESA = 1 "
      "AND CODIGOPERCALCULO > 23 ORDER BY CODIGOPERCALCULO");
  std::vector<std::string> periodos;
  for (pc->First(); !pc->Eof(); pc->Next()) {
    std::string l;
    for (int i = 0; i < 10; ++i) {
      const pl::TField* f = pc->Fields(i);
      // Columns 2 to 5 are the dates, and NULL becomes "-" so that it differs from an empty or
      // zero value. The expected lines show the month of the payment date becoming the competence:
      // 10/06/2025 gives 01/06/2025 to 30/06/2025.
      l += (f->IsNull() ? std::string("-") : i >= 2 && i <= 5 ? pl::DateToStr(f->AsDateTime()) : f->AsString()) + "|";
    }
    periodos.push_back(l);
  }
  EXPECT_EQ(periodos, (std::vector<std::string>{
                          "24|9|01/06/2025|01/06/2025|30/06/2025|10/06/2025|-|-|-|3|",
                          "25|7|01/06/2025|01/06/2025|30/06/2025|10/06/2025|3|3|24|3|",
                      }));
  // The agreement's drafts are grouped under 24; the other agreement's is not.
  EXPECT_EQ(Conta("PERIODOCALCULO WHERE CODIGOPERCALCULOAGRUPADOR = 24 AND CODIGOPERCALCULO IN (21, 22, 25)"), 3);
  // Draft 23 has the same company, contract and month as draft 22; its agreement alone keeps it
  // out of the group.
  EXPECT_EQ(Conta("PERIODOCALCULO WHERE CODIGOPERCALCULO = 23 AND CODIGOPERCALCULOAGRUPADOR IS NULL"), 1);
  // Event by event the two months added: 50 + 50; 12.34; 3.75 + 4.68 = 8.43
  // (bases 50 + 62.34, references 7.5 + 7.5); net 46.25 + 57.66 = 103.91;
  // the salary base is April's 1100, not a sum.
  EXPECT_EQ(Eventos(25),
            "10|2000|0|100|1\n20|0|10|12,34|1\n60|112,34|15|8,43|1\n5002|0|0|1100|1\n5020|0|0|103,91|1\n");
  // Contract 8 has a difference in draft 21, but the payment was asked for contract 7, so nothing
  // of it may reach period 25.
  EXPECT_EQ(Eventos(25, 8), "");
  auto fpc = pl::ExecutarSQL(
      "SELECT DATAPGTOFOLHA, DATASALARIO, SEQFUNCSALARIO, DATALOCAL, CODIGOPERCALCIMP FROM FUNCPERCALCULO WHERE "
      "CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = 25");
  ASSERT_EQ(fpc->RecordCount(), 1);
  EXPECT_EQ(pl::DateToStr(fpc->Fields(0)->AsDateTime()), "10/06/2025");
  EXPECT_EQ(pl::DateToStr(fpc->Fields(1)->AsDateTime()), "01/04/2025");  // the latest draft's histories
  EXPECT_EQ(fpc->Fields(2)->AsInteger(), 2);
  EXPECT_EQ(pl::DateToStr(fpc->Fields(3)->AsDateTime()), "04/01/2024");
  // The payment row names its own period 25 here, not one of the drafts it was built from.
  EXPECT_EQ(fpc->Fields(4)->AsInteger(), 25);
  // The detail keeps each competence's difference; its sum per event is the
  // complementary period's value.
  auto det = pl::ExecutarSQL(
      "SELECT CODIGOPERCALCULO, COMPET, CODIGOEVENTO, VALOREVENTO, NUMPARCELA, SEQ, ORIGEMDADO FROM "
      "SINDDISSIDIOCALCULOPARCDET WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULODISSIDIO = 25 AND CODIGOFUNCCONTR = 7 "
      "AND CODIGOSINDDISSIDIOEMP = 3 ORDER BY CODIGOPERCALCULO, CODIGOEVENTO");
  // The last three columns are joined without a separator, so "111" reads as instalment 1,
  // sequence 1, ORIGEMDADO 1.
  std::vector<std::string> linhas;
  for (det->First(); !det->Eof(); det->Next())
    linhas.push_back(det->Fields(0)->AsString() + "|" + pl::DateToStr(det->Fields(1)->AsDateTime()) + "|" +
                     det->Fields(2)->AsString() + "|" + pl::FloatToStr(det->Fields(3)->AsFloat()) + "|" +
                     det->Fields(4)->AsString() + det->Fields(5)->AsString() + det->Fields(6)->AsString());
  EXPECT_EQ(linhas, (std::vector<std::string>{"21|01/03/2025|10|50|111", "21|01/03/2025|60|3,75|111",
                                              "21|01/03/2025|5002|1000|111", "21|01/03/2025|5020|46,25|111",
                                              "22|01/04/2025|10|50|111", "22|01/04/2025|20|12,34|111",
                                              "22|01/04/2025|60|4,68|111", "22|01/04/2025|5002|1100|111",
                                              "22|01/04/2025|5020|57,66|111"}));
  // Unfiltered, so it also catches rows filed under another contract or agreement: four events of
  // March plus five of April. The salary base is kept per month here, 1000 and 1100, while the
  // paid period holds just the 1100.
  EXPECT_EQ(Conta("SINDDISSIDIOCALCULOPARCDET"), 9);
  auto parc = pl::ExecutarSQL("SELECT CODIGOSINDDISSIDIOEMP, PARCELA, CODIGOPERCALCULODISSIDIO, PAGTO FROM "
                              "SINDDISSIDIOCALCULOPARC WHERE CODIGOEMPRESA = 1");
  // Even without registered instalments the payment is recorded, as instalment 1, linking the
  // agreement to period 25 and its date.
  ASSERT_EQ(parc->RecordCount(), 1);
  EXPECT_EQ(parc->Fields(0)->AsInteger(), 3);
  EXPECT_EQ(parc->Fields(1)->AsInteger(), 1);
  EXPECT_EQ(parc->Fields(2)->AsInteger(), 25);
  EXPECT_EQ(pl::DateToStr(parc->Fields(3)->AsDateTime()), "10/06/2025");
  // Earnings 100 + 12.34, deductions 8.43.
  EXPECT_EQ(arvore.ParaTexto(),
            "[Informação] Dissídio efetivado (Dissídio 3, empresa 1, contrato 7, pagamento em 10/06/2025) no período "
            "de cálculo 25 do agrupador 24: 2 competência(s), 5 evento(s), proventos 112,34, descontos 8,43.\n");
  // The same effectuation again replaces the contract's rows: nothing doubles,
  // and a changed draft is what is paid.
  const std::string antes = EstadoEfetivacao();
  Sql("UPDATE CALCULOEVENTO SET VALOREVENTO = 60 WHERE CODIGOPERCALCULO = 22 AND CODIGOFUNCCONTR = 7 AND "
      "CODIGOEVENTO = 10");
  // The same payment date leads back to period 25 instead of opening a new one.
  TnMoxDissidioUtil::actCalcularDissidioEfetivacao("3", "1", "7", "10/06/2025", nullptr, &arvore);
  EXPECT_EQ(EstadoEfetivacao(), antes);
  // Event 10 follows the edited draft, 50 + 60 = 110. The net stays at 103,91 because it is added
  // from the drafts' 5020 rows, which the UPDATE didn't touch, and not worked out again from the
  // other events.
  EXPECT_EQ(Eventos(25),
            "10|2000|0|110|1\n20|0|10|12,34|1\n60|112,34|15|8,43|1\n5002|0|0|1100|1\n5020|0|0|103,91|1\n");
}

// Three instalments of 33.3333, 33.3333 and 33.3334 % paid on their dates,
// out of order: each of the first two pays its share of each event's whole
// difference to the cent, spread over the competences with the remainder on
// the last; the last pays what they leave.
TEST_P(CasosDissidioUtil, EfetivacaoParceladaPagaAParteDeCadaParcela) {
  CenarioEfetivacao();
  // The percentages add up to exactly 100 and the third is the larger, so the leftover cents have
  // to come from rounding and not from a gap in the percentages.
  const struct {
    int parcela;
    double percentual;
    int mes, dia;
  } parcelas[] = {{1, 33.3333, 6, 10}, {2, 33.3333, 7, 10}, {3, 33.3334, 8, 11}};
  for (const auto& p : parcelas)
    Sql("INSERT INTO SINDDISSIDIOPARCELA (CODIGOSINDDISSIDIO, PARCELA, COMPET, PERCENTUAL, DATALIMITEPGTO) VALUES "
        "(3, :P, :C, :R, :G)",
        {p.parcela, D(2025, p.mes, 1), p.percentual, D(2025, p.mes, p.dia)});
  pl::TnListaMensagem arvore;
  // Instalment 3 is paid before any row of instalment 2 exists. What the others leave must
  // therefore come from the percentages: subtracting only what is already stored would give 100 -
  // 33.33 = 66.67 for event 10 instead of 33.34.
  for (const char* data : {"10/06/2025", "11/08/2025", "10/07/2025"})
    TnMoxDissidioUtil::actCalcularDissidioEfetivacao("3", "1", "7", data, nullptr, &arvore);
  // Grouping period 24; instalment 1 in 25, 3 in 26, 2 in 27.
  // Event 10 (100.00 = 50 + 50): 33.33 (16.67 + 16.66) twice, then 33.34;
  // event 20 (12.34): 4.11, 4.11, 4.12; event 60 (8.43 = 3.75 + 4.68): 2.81
  // (1.25 + 1.56) each; net 5020 (103.91 = 46.25 + 57.66): 34.64 (15.42 +
  // 19.22) twice, then 34.63 (15.41 + 19.22); the salary base whole.
  const std::string primeiras =
      "10|2000|0|33,33|1\n20|0|10|4,11|1\n60|112,34|15|2,81|1\n5002|0|0|1100|1\n5020|0|0|34,64|1\n";
  // Bases and references are repeated whole in each instalment; only the amounts are split. The
  // salary base 5002 stays at 1100 as well, since it isn't a payment.
  EXPECT_EQ(Eventos(25), primeiras);
  EXPECT_EQ(Eventos(27), primeiras);
  EXPECT_EQ(Eventos(26), "10|2000|0|33,34|1\n20|0|10|4,12|1\n60|112,34|15|2,81|1\n5002|0|0|1100|1\n5020|0|0|34,63|1\n");
  // Runs a query and gives one text per row, with columns joined by "|". Dates go through
  // DateToStr whichever of the three date types the driver reports, so the same expectation fits
  // both databases.
  auto linhas = [](const std::string& sql) {
    std::vector<std::string> r;
    auto ds = pl::ExecutarSQL(sql);
    for (ds->First(); !ds->Eof(); ds->Next()) {
      std::string l;
      for (int i = 0; i < ds->FieldCount(); ++i)
        l += (i ? "|" : "") + (ds->Fields(i)->DataType() == pl::ftDate || ds->Fields(i)->DataType() == pl::ftDateTime ||
                                       ds->Fields(i)->DataType() == pl::ftTimeStamp
                                   ? pl::DateToStr(ds->Fields(i)->AsDateTime())
                                   : ds->Fields(i)->AsString());
      r.push_back(l);
    }
    return r;
  };
  // The join also demands that the period's payment date equals the instalment's, so a
  // disagreement would drop the row from the result. Period codes follow the order of payment and
  // not the instalment number: instalment 2 is in 27 and instalment 3 in 26.
  EXPECT_EQ(linhas("SELECT P.PARCELA, P.CODIGOPERCALCULODISSIDIO, C.COMPET, C.DATAPGTO, C.CODIGOTIPOCALC, "
                   "C.CODIGOPERCALCULOAGRUPADOR FROM SINDDISSIDIOCALCULOPARC P JOIN PERIODOCALCULO C ON "
                   "C.CODIGOEMPRESA = P.CODIGOEMPRESA AND C.CODIGOPERCALCULO = P.CODIGOPERCALCULODISSIDIO AND "
                   "C.DATAPGTO = P.PAGTO WHERE P.CODIGOEMPRESA = 1 AND P.CODIGOSINDDISSIDIOEMP = 3 ORDER BY 1"),
            (std::vector<std::string>{"1|25|01/06/2025|10/06/2025|7|24", "2|27|01/07/2025|10/07/2025|7|24",
                                      "3|26|01/08/2025|11/08/2025|7|24"}));
  // Instalment 3's detail per competence.
  EXPECT_EQ(linhas("SELECT CODIGOPERCALCULO, CODIGOEVENTO, VALOREVENTO, NUMPARCELA FROM SINDDISSIDIOCALCULOPARCDET "
                   "WHERE CODIGOPERCALCULODISSIDIO = 26 ORDER BY 1, 2"),
            (std::vector<std::string>{"21|10|16,66|3", "21|60|1,25|3", "21|5002|1000|3", "21|5020|15,41|3",
                                      "22|10|16,68|3", "22|20|4,12|3", "22|60|1,56|3", "22|5002|1100|3",
                                      "22|5020|19,22|3"}));
  // The three instalments add up to each competence's difference, and their
  // periods to each event's whole difference.
  EXPECT_EQ(linhas("SELECT D.CODIGOPERCALCULO, D.CODIGOEVENTO, CAST(SUM(D.VALOREVENTO) AS NUMERIC(18,2)), "
                   "MIN(E.VALOREVENTO) FROM SINDDISSIDIOCALCULOPARCDET D JOIN CALCULOEVENTO E ON E.CODIGOEMPRESA = "
                   "D.CODIGOEMPRESA AND E.CODIGOPERCALCULO = D.CODIGOPERCALCULO AND E.CODIGOFUNCCONTR = "
                   "D.CODIGOFUNCCONTR AND E.CODIGOEVENTO = D.CODIGOEVENTO WHERE D.CODIGOEVENTO <> 5002 GROUP BY "
                   "D.CODIGOPERCALCULO, D.CODIGOEVENTO HAVING SUM(D.VALOREVENTO) <> MIN(E.VALOREVENTO) ORDER BY 1, 2"),
            std::vector<std::string>{});
  // For event 10 this is 33.33 + 33.33 + 33.34 = 100. Event 5002 is left out because it is whole
  // in each of the three periods and its sum would mean nothing.
  EXPECT_EQ(linhas("SELECT CODIGOEVENTO, CAST(SUM(VALOREVENTO) AS NUMERIC(18,2)) FROM CALCULOEVENTO WHERE "
                   "CODIGOPERCALCULO IN (25, 26, 27) AND CODIGOEVENTO <> 5002 GROUP BY CODIGOEVENTO ORDER BY 1"),
            (std::vector<std::string>{"10|100", "20|12,34", "60|8,43", "5020|103,91"}));
  // Instalment 3's earnings are 33.34 + 4.12 = 37.46. The text is searched for, not compared
  // whole, because the tree has gathered the messages of all three payments.
  EXPECT_NE(arvore.ParaTexto().find("Dissídio efetivado (Dissídio 3, empresa 1, contrato 7, pagamento em 11/08/2025) "
                                    "no período de cálculo 26 do agrupador 24, parcela 3 de 3 (33,3334%): 2 "
                                    "competência(s), 5 evento(s), proventos 37,46, descontos 2,81."),
            std::string::npos)
      << arvore.ParaTexto();
  // Instalment 2 again, after the draft's event 10 of 04/2025 grew to 60:
  // its rows replaced by 36.67 (16.67 + 20.00), nothing doubled.
  const std::string antes = EstadoEfetivacao();
  Sql("UPDATE CALCULOEVENTO SET VALOREVENTO = 60 WHERE CODIGOPERCALCULO = 22 AND CODIGOFUNCCONTR = 7 AND "
      "CODIGOEVENTO = 10");
  // Efetivar takes typed codes and a date and is called here without the text checks; the date
  // 10/07/2025 is what selects instalment 2.
  TnMoxDPCalcDissidioEfetivacao::Efetivar(3, 1, 7, pl::EncodeDate(2025, 7, 10));
  // Equal counts show that period 27 was reused and its rows replaced.
  EXPECT_EQ(EstadoEfetivacao(), antes);
  EXPECT_EQ(linhas("SELECT CODIGOPERCALCULO, VALOREVENTO FROM SINDDISSIDIOCALCULOPARCDET WHERE "
                   "CODIGOPERCALCULODISSIDIO = 27 AND CODIGOEVENTO = 10 ORDER BY 1"),
            (std::vector<std::string>{"21|16,67", "22|20"}));
}

TEST_P(CasosDissidioUtil, EfetivacaoUsaOPeriodoComplementarDaDataDePagamento) {
  // The agreement's complementary period 30 of 05/2025 paid on 05/06/2025,
  // already grouped under 31: the effectuation pays there and groups the drafts with it.
  CenarioEfetivacao();
  // Grouping period 31 exists before the payment and must be taken as it is, with no second one
  // made for the agreement.
  Periodo(1, 31, 9, 3);
  Sql("INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, DATAPGTO, "
      "CODIGOSINDDISSIDIOEMP, CODIGOPERCALCULOAGRUPADOR) VALUES (1, 30, 7, :C, :G, 3, 31)",
      {D(2025, 5, 1), D(2025, 6, 5)});
  // The period is found by its payment date: 05/06/2025 belongs to period 30 even though that
  // period's competence is 05/2025. Deriving the competence from the date would look for June and
  // open another period.
  const TnResultadoEfetivacaoDissidio r =
      TnMoxDPCalcDissidioEfetivacao::Efetivar(3, 1, 7, pl::EncodeDate(2025, 6, 5));
  EXPECT_EQ(r.CodigoPerCalculo, 30);
  EXPECT_EQ(r.CodigoPerCalculoAgrupador, 31);
  EXPECT_EQ(r.Competencias, 2);
  EXPECT_DOUBLE_EQ(r.Proventos, 112.34);
  EXPECT_DOUBLE_EQ(r.Descontos, 8.43);
  // Three drafts plus 30 and 31.
  EXPECT_EQ(Conta("PERIODOCALCULO"), 5);  // no period made
  // Periods 21, 22 and 30; draft 23 of agreement 4 stays outside.
  EXPECT_EQ(Conta("PERIODOCALCULO WHERE CODIGOPERCALCULOAGRUPADOR = 31"), 3);
  EXPECT_EQ(Eventos(30),
            "10|2000|0|100|1\n20|0|10|12,34|1\n60|112,34|15|8,43|1\n5002|0|0|1100|1\n5020|0|0|103,91|1\n");
}

// Each refusal must leave the tables as they were, close the transaction, destroy the screen and
// report the same error both by exception and in the message tree. The cases share one database
// and one loop body, and differ in their extra data and expected message.
TEST_P(CasosDissidioUtil, EfetivacaoRecusadaNaoGravaNada) {
  // The preparation is a plain function pointer, so its lambda can't capture and works through the
  // fixture's static helpers. A null message marks the case whose error text comes from the
  // database.
  struct Caso {
    const char* nome;
    std::string (*preparar)();  // extra data; returns the payment date
    const char* mensagem;
  } casos[] = {
      {"sem a empresa no dissídio",
       [] {
         Sql("DELETE FROM SINDDISSIDIOEMPRESA WHERE CODIGOSINDDISSIDIOEMP = 3");
         return std::string("10/06/2025");
       },
       "O dissídio 3 não abrange a empresa 1."},
      {"sem rascunho do contrato",
       [] {
         // Only the amounts go; contract 7's rows in the drafts stay. Having taken part in a draft
         // isn't enough, there must be differences to pay.
         Sql("DELETE FROM CALCULOEVENTO WHERE CODIGOFUNCCONTR = 7 AND CODIGOPERCALCULO IN (21, 22)");
         return std::string("10/06/2025");
       },
       "Não há diferenças do dissídio 3 calculadas para o contrato 7 da empresa 1: calcule o rascunho do dissídio "
       "antes de efetivá-lo."},
      {"parcelado, data que não é de parcela",
       [] {
         // Due on 10/07 and 10/08, so the payment date 10/06 matches neither, and the message
         // lists the dates that would.
         for (int p : {1, 2})
           Sql("INSERT INTO SINDDISSIDIOPARCELA (CODIGOSINDDISSIDIO, PARCELA, PERCENTUAL, DATALIMITEPGTO) VALUES "
               "(3, :P, 50, :G)",
               {p, D(2025, 6 + p, 10)});
         return std::string("10/06/2025");
       },
       "A data de pagamento 10/06/2025 não é a de nenhuma parcela do dissídio 3 (parcela 1 em 10/07/2025, parcela 2 "
       "em 10/08/2025)."},
      {"parcelado, percentuais que não somam 100",
       [] {
         // 50 + 40.5 = 90.5: the total is checked even though the instalment due on this date is
         // itself complete.
         Sql("INSERT INTO SINDDISSIDIOPARCELA (CODIGOSINDDISSIDIO, PARCELA, PERCENTUAL, DATALIMITEPGTO) VALUES "
             "(3, 1, 50, :G)",
             {D(2025, 6, 10)});
         Sql("INSERT INTO SINDDISSIDIOPARCELA (CODIGOSINDDISSIDIO, PARCELA, PERCENTUAL, DATALIMITEPGTO) VALUES "
             "(3, 2, 40.5, :G)",
             {D(2025, 7, 10)});
         return std::string("10/06/2025");
       },
       "Os percentuais das parcelas do dissídio 3 somam 90,5%, não 100%."},
      {"parcelado, parcela sem percentual",
       [] {
         // PERCENTUAL is left out and so is NULL. The refusal names the instalment without a
         // percentage and doesn't report a total of 50%.
         Sql("INSERT INTO SINDDISSIDIOPARCELA (CODIGOSINDDISSIDIO, PARCELA, DATALIMITEPGTO) VALUES (3, 1, :G)",
             {D(2025, 6, 10)});
         Sql("INSERT INTO SINDDISSIDIOPARCELA (CODIGOSINDDISSIDIO, PARCELA, PERCENTUAL, DATALIMITEPGTO) VALUES "
             "(3, 2, 50, :G)",
             {D(2025, 7, 10)});
         return std::string("10/06/2025");
       },
       "A parcela 1 do dissídio 3 não tem percentual da diferença."},
      {"parcelado, parcela já paga",
       [] {
         // Due on 10/06 and 10/07, so the date selects instalment 1, which the next two inserts
         // tie to the closed period 30.
         for (int p : {1, 2})
           Sql("INSERT INTO SINDDISSIDIOPARCELA (CODIGOSINDDISSIDIO, PARCELA, PERCENTUAL, DATALIMITEPGTO) VALUES "
               "(3, :P, 50, :G)",
               {p, D(2025, 5 + p, 10)});
         Sql("INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, DATAPGTO, "
             "CODIGOSINDDISSIDIOEMP, FECHADO) VALUES (1, 30, 7, :C, :G, 3, '1')",
             {D(2025, 6, 1), D(2025, 6, 10)});
         Sql("INSERT INTO SINDDISSIDIOCALCULOPARC (CODIGOEMPRESA, CODIGOSINDDISSIDIOEMP, PARCELA, "
             "CODIGOPERCALCULODISSIDIO, PAGTO) VALUES (1, 3, 1, 30, :G)",
             {D(2025, 6, 10)});
         return std::string("10/06/2025");
       },
       "A parcela 1 do dissídio 3 da empresa 1 já foi paga: o período de cálculo 30 está fechado."},
      {"pagamento na competência de um rascunho",
       [] { return std::string("20/04/2025"); },
       "A competência 04/2025 do período rascunho 22 não é anterior à competência 04/2025 do pagamento do dissídio."},
      {"rascunhos em agrupadores diferentes",
       [] {
         Periodo(1, 40, 9, 3);
         Periodo(1, 41, 9, 3);
         // The drafts already sit in two groups, and the operation refuses to choose one. The
         // period codes are listed in the message so that the user can sort it out.
         Sql("UPDATE PERIODOCALCULO SET CODIGOPERCALCULOAGRUPADOR = 40 WHERE CODIGOPERCALCULO = 21");
         Sql("UPDATE PERIODOCALCULO SET CODIGOPERCALCULOAGRUPADOR = 41 WHERE CODIGOPERCALCULO = 22");
         return std::string("10/06/2025");
       },
       "Os períodos do dissídio 3 da empresa 1 estão em períodos agrupadores diferentes: 40, 41."},
      {"parcela paga em outra data",
       [] {
         // With no instalments registered the payment counts as instalment 1, and this row says
         // that it belongs to 05/07/2025. The message takes period and date from this row; period
         // 50 has no PERIODOCALCULO row here.
         Sql("INSERT INTO SINDDISSIDIOCALCULOPARC (CODIGOEMPRESA, CODIGOSINDDISSIDIOEMP, PARCELA, "
             "CODIGOPERCALCULODISSIDIO, PAGTO) VALUES (1, 3, 1, 50, :G)",
             {D(2025, 7, 5)});
         return std::string("10/06/2025");
       },
       "A parcela 1 do dissídio 3 da empresa 1 é paga em 05/07/2025 no período 50, não em 10/06/2025."},
      {"período complementar fechado",
       [] {
         // The same closed period as in the paid-instalment case, but with no instalment row
         // pointing to it, so the refusal speaks of the period and not of an instalment.
         Sql("INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, DATAPGTO, "
             "CODIGOSINDDISSIDIOEMP, FECHADO) VALUES (1, 30, 7, :C, :G, 3, '1')",
             {D(2025, 6, 1), D(2025, 6, 10)});
         return std::string("10/06/2025");
       },
       "O período de cálculo 30 da empresa 1 está fechado."},
      {"período do eSocial fechado",
       [] {
         Sql("INSERT INTO ESOCIALTRANSACAO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, STATUS, OPERACAO) "
             "VALUES (1, 11, 'S-1299', 8, 1)");
         // The closed competence is 06/2025, the month of the payment. The drafts' months, March
         // and April, have no closing event.
         Sql("INSERT INTO ESOCIALDADOSS1299 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, COMPET, INDAPURACAO) "
             "VALUES (1, 11, :C, 1)",
             {D(2025, 6, 1)});
         return std::string("10/06/2025");
       },
       "O período de apuração do eSocial da competência 06/2025 da empresa 1 está fechado (S-1299 enviado). Para "
       "alterá-lo é preciso reabrir o período (S-1298)."},
      {// The detail refuses the net pay's rows: the failure comes after the
       // periods, the grouping, the contract's row and its events were written.
       "falha ao gravar o detalhamento",
       [] {
         // Must stay the last case: nothing drops the constraint, so a case after it would fail on
         // the detail for the wrong reason. The table is empty at this point, which lets the
         // constraint be added.
         Sql("ALTER TABLE SINDDISSIDIOCALCULOPARCDET ADD CONSTRAINT CK_TESTE_PARCDET CHECK (CODIGOEVENTO < 5000)");
         return std::string("10/06/2025");
       },
       nullptr},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    // The database lives for the whole test, so rows of the previous case have to go before the
    // scenario inserts the same codes again.
    for (const char* t : {"CALCULOEVENTO", "FUNCPERCALCULO", "PERIODOCALCULO", "SINDDISSIDIOEMPRESA", "EVENTO",
                          "SINDDISSIDIOPARCELA", "SINDDISSIDIOCALCULOPARC", "SINDDISSIDIOCALCULOPARCDET",
                          "ESOCIALDADOSS1299", "ESOCIALTRANSACAO"})
      Sql(std::string("DELETE FROM ") + t);
    CenarioEfetivacao();
    const std::string data = c.preparar();
    // Taken after the preparation, so that the extra rows of the case count as part of the state
    // to be preserved.
    const std::string antes = EstadoEfetivacao();
    pl::TnListaMensagem arvore;
    // Kept if nothing is thrown; the check further down turns that into a failure even for the
    // case that has no exact message.
    std::string erro = "sem erro";
    try {
      TnMoxDissidioUtil::actCalcularDissidioEfetivacao("3", "1", "7", data, nullptr, &arvore);
    } catch (const pl::Exception& e) {
      erro = e.Message();
    }
    if (c.mensagem != nullptr) {
      EXPECT_EQ(erro, c.mensagem);
    } else {
      // Databases word a constraint violation differently and may change the letter case of its
      // name, so only the lower-cased name is looked for.
      EXPECT_NE(pl::LowerCase(erro).find("ck_teste_parcdet"), std::string::npos) << erro;  // the detail's refusal
    }
    EXPECT_NE(erro, "sem erro");
    EXPECT_EQ(EstadoEfetivacao(), antes);
    // Counts drafts still outside a group, which shows that the grouping update was undone too. In
    // the case with two groups the preparation itself grouped both drafts, so 0 is the unchanged
    // value there.
    EXPECT_EQ(Conta("PERIODOCALCULO WHERE CODIGOPERCALCULO IN (21, 22) AND CODIGOPERCALCULOAGRUPADOR IS NULL"),
              std::string(c.nome) == "rascunhos em agrupadores diferentes" ? 0 : 2);
    EXPECT_FALSE(pl::nDMConexao()->InTransaction());
    EXPECT_EQ(pl::QuantidadeInstancias("TnMoxDPCalcDissidioEfetivacao"), 0);
    // The failure is told in the caller's tree, never as success.
    ASSERT_EQ(arvore.Quantidade(), 1u);
    EXPECT_TRUE(arvore.TemTipo(pl::ntMsgErro));
    EXPECT_FALSE(arvore.TemTipo(pl::ntMsgInformacao));
    // The tree wraps the exception's own text, with the codes and date of the attempt in front, so
    // both reports can be traced to one error.
    EXPECT_NE(arvore.ParaTexto().find("Efetivação do dissídio não realizada (Dissídio 3, empresa 1, contrato 7, "
                                      "pagamento em " + data + "): " + erro),
              std::string::npos)
        << arvore.ParaTexto();
  }
}

TEST_P(CasosDissidioUtil, EfetivacaoSemDataDePagamento) {
  CenarioEfetivacao();
  const std::string antes = EstadoEfetivacao();
  // Empty text, text that isn't a date and a day that doesn't exist in the calendar are all
  // treated as a payment date not filled in.
  for (const char* data : {"", "abc", "31/02/2025"}) {
    try {
      TnMoxDissidioUtil::actCalcularDissidioEfetivacao("3", "1", "7", data, nullptr, nullptr);
      ADD_FAILURE() << data;
    } catch (const pl::Exception& e) {
      EXPECT_EQ(e.Message(), "Para realizar esta operação é necessário preencher a Data de Pagamento ") << data;
    }
  }
  // The screen run by itself checks the codes with the same messages.
  for (auto [contrato, mensagem] : {std::pair{"", "Para realizar esta operação é necessário preencher o Contrato "},
                                    {"x", "Para realizar esta operação é necessário preencher o Contrato "}}) {
    // Created by class name and filled item by item, without passing through
    // actCalcularDissidioEfetivacao. The screen can't count on its caller having checked the
    // codes.
    pl::TnComponent* dm = pl::CriarDMNovo("TnMoxDPCalcDissidioEfetivacao");
    auto* tela = dynamic_cast<TnMoxDPCalcDissidioEfetivacao*>(dm);
    ASSERT_NE(tela, nullptr);
    tela->Item("pCodigoSindDissidio").SetValue("3");
    tela->Item("pCodigoEmpresa").SetValue("1");
    tela->Item("pFuncs").SetValue(contrato);
    tela->Item("pDataPgto").SetValue("10/06/2025");
    try {
      tela->Executar();
      ADD_FAILURE() << contrato;
    } catch (const pl::Exception& e) {
      EXPECT_EQ(e.Message(), mensagem);
    }
    // Whoever creates the screen by hand must also destroy it; it comes after the catch because
    // Executar is expected to throw.
    pl::DestruirDMDefinitivo(dm);
  }
  EXPECT_EQ(EstadoEfetivacao(), antes);
}

// Removal asks up to three questions in a fixed order, and "Não" to any of them aborts with
// nothing deleted. The number of questions recorded shows where it stopped.
TEST_P(CasosDissidioUtil, RemoverDissidioRecusado) {
  CenarioRemocao();
  const std::string antes = Estado();
  struct Caso {
    const char *primeira, *segunda, *periodos;
    std::size_t perguntas;
  } casos[] = {
      {"Não", "Sim", "Sim", 1},
      {"Sim", "Não", "Sim", 2},
      {"Sim", "Sim", "Não", 3},
  };
  for (const Caso& c : casos) {
    // Removes the previous case's answers; otherwise an old "Sim" could still reply to a question
    // that this case declines.
    pl::TnRespostasDialogo::Instancia().Limpar();
    pl::TnRespostasDialogo::Instancia().SetRegistro(
        [this](const pl::TnRegistroDialogo& r) { perguntas_.push_back(r.Texto); });
    Responder({{"Deseja realmente excluir este cadastro de dissídio", c.primeira},
               {"Confirma exclusão dos cálculos e alterações salariais vinculadas a este", c.segunda},
               {"Existe período de cálculo utilizando esta informação:", c.periodos}});
    perguntas_.clear();
    // A refusal by the user is raised as EAbort, not as an ordinary error with a message.
    EXPECT_THROW(TnMoxDissidioUtil::RemoverDissidio(3, "Convenção 2025", 1), pl::EAbort);
    EXPECT_EQ(perguntas_.size(), c.perguntas);
    EXPECT_EQ(Estado(), antes);
  }
  // perguntas_ is cleared in each round, so it now holds the last case's questions. That case has
  // to be the one that gets as far as the third.
  ASSERT_EQ(perguntas_.size(), 3u);
  EXPECT_NE(perguntas_[1].find("\"Acordo/Convenção/Dissídio\" selecionado?\n3 - Convenção 2025"), std::string::npos);
  // The list has the periods where the agreement's salary was used, 5 and 11. Grouping period 10
  // has no calculated contract and isn't named, nor is company 2's period 20, as only company 1
  // was asked for.
  EXPECT_NE(perguntas_[2].find("\nCódigo Empresa 1 período de cálculo 5, 11\nDeseja excluir"), std::string::npos)
      << perguntas_[2];
}

// Company 0 means all companies of the agreement. Both rounds must give the same result for
// company 1 and differ only in company 2.
TEST_P(CasosDissidioUtil, RemoverDissidioDeUmaEmpresaOuDeTodas) {
  for (int empresa : {1, 0}) {
    SCOPED_TRACE(empresa);
    // The second round inserts the same codes again, so the first round's leftovers have to go.
    Sql("DELETE FROM CALCULOEVENTO");
    Sql("DELETE FROM FUNCPERCALCULO");
    Sql("DELETE FROM PERIODOCALCULO");
    Sql("DELETE FROM FUNCSALARIO");
    Sql("DELETE FROM SINDDISSIDIOEMPRESA");
    CenarioRemocao();
    Responder({{"*", "Sim"}});
    TnMoxDissidioUtil::RemoverDissidio(3, "Convenção 2025", empresa);
    // Company 1: the grouping and grouped periods and contract 1's row of the
    // monthly period are gone, with their events; contract 2 stays.
    EXPECT_EQ(Conta("PERIODOCALCULO WHERE CODIGOEMPRESA = 1"), 1);
    // Contract 2's row in monthly period 5 is what remains. That period isn't the agreement's, so
    // it loses contract 1's row but is itself kept.
    EXPECT_EQ(Conta("FUNCPERCALCULO WHERE CODIGOEMPRESA = 1"), 1);
    EXPECT_EQ(Conta("FUNCPERCALCULO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 2"), 1);
    EXPECT_EQ(Conta("CALCULOEVENTO WHERE CODIGOEMPRESA = 1"), 1);
    // Period 20 belongs to the same agreement, yet stays when only company 1 is removed.
    EXPECT_EQ(Conta("PERIODOCALCULO WHERE CODIGOEMPRESA = 2"), empresa == 1 ? 1 : 0);
    // No row refers to a removed period.
    EXPECT_EQ(Conta("FUNCPERCALCULO F WHERE NOT EXISTS (SELECT 1 FROM PERIODOCALCULO P WHERE P.CODIGOEMPRESA = "
                    "F.CODIGOEMPRESA AND P.CODIGOPERCALCULO = F.CODIGOPERCALCULO)"),
              0);
    EXPECT_EQ(Conta("CALCULOEVENTO F WHERE NOT EXISTS (SELECT 1 FROM PERIODOCALCULO P WHERE P.CODIGOEMPRESA = "
                    "F.CODIGOEMPRESA AND P.CODIGOPERCALCULO = F.CODIGOPERCALCULO)"),
              0);
    EXPECT_FALSE(pl::nDMConexao()->InTransaction());
    // Without a class name the count covers all instances, so helper objects created on the way
    // must be gone too.
    EXPECT_EQ(pl::QuantidadeInstancias(), 0);
  }
}

TEST_P(CasosDissidioUtil, RemoverDissidioLevaOQueAEfetivacaoGravou) {
  CenarioEfetivacao();
  TnMoxDPCalcDissidioEfetivacao::Efetivar(3, 1, 7, pl::EncodeDate(2025, 6, 10));
  // Asserted before the removal: the zeros expected afterwards would prove nothing if the payment
  // had written no detail.
  ASSERT_EQ(Conta("SINDDISSIDIOCALCULOPARCDET"), 9);
  Responder({{"*", "Sim"}});
  TnMoxDissidioUtil::RemoverDissidio(3, "Convenção 2025", 1);
  // Grouping period 24 went with the drafts 21 and 22 and the complementary
  // period 25, and with them the agreement's detail and instalment rows.
  EXPECT_EQ(Conta("PERIODOCALCULO"), 1);
  // Period 23 belongs to agreement 4, which isn't being removed.
  EXPECT_EQ(Conta("PERIODOCALCULO WHERE CODIGOPERCALCULO = 23"), 1);
  EXPECT_EQ(Conta("SINDDISSIDIOCALCULOPARCDET"), 0);
  EXPECT_EQ(Conta("SINDDISSIDIOCALCULOPARC"), 0);
  // Contract 7's row in draft 23. Contract 8's row went with draft 21, although contract 8 was
  // never paid: deleting a period takes all of its contracts.
  EXPECT_EQ(Conta("FUNCPERCALCULO"), 1);
  EXPECT_EQ(Conta("CALCULOEVENTO"), 1);
}

// Puts a failing deletion in the middle of the removal and checks that what was already deleted
// comes back.
TEST_P(CasosDissidioUtil, FalhaNaRemocaoDesfazTudo) {
  CenarioRemocao();
  const std::string antes = Estado();
  pl::TnClassInfo info;
  info.Nome = "TnMoxDMPeriodoCalculo";
  // Registered under the name of the real class, so code that creates the object by that name gets
  // the failing one. The factory hands over a new object and keeps no pointer to it.
  info.Fabrica = [] () -> pl::TPersistentObj* { return new TnFalhaDMPeriodoCalculo(); };
  const std::uint64_t id = pl::nRegisterClass(info);
  Responder({{"*", "Sim"}});
  try {
    TnMoxDissidioUtil::RemoverDissidio(3, "Convenção 2025", 1);
    ADD_FAILURE() << "no error";
  } catch (const pl::Exception& e) {
    // The reason given by the failing class is kept, behind a prefix that says which operation
    // failed.
    EXPECT_EQ(e.Message(), "Erro ao excluir o registro: falha na exclusão");
  }
  // The registry outlives the test; with this entry left in place, later period deletions would
  // fail as well.
  pl::nUnRegisterClass(id);
  // The first period really was deleted before the exception, so equal counts can only come from
  // the rollback.
  EXPECT_EQ(Estado(), antes);
  EXPECT_FALSE(pl::nDMConexao()->InTransaction());
  EXPECT_EQ(pl::QuantidadeInstancias(), 0);
}

// A closed eSocial period blocks the removal as well, not just the payment. The closing is dated
// 03/2025 because that is the competence Periodo gives to the scenario's periods.
TEST_P(CasosDissidioUtil, PeriodoDoeSocialFechadoImpedeARemocao) {
  CenarioRemocao();
  const std::string antes = Estado();
  Sql("INSERT INTO ESOCIALTRANSACAO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, STATUS, OPERACAO) "
      "VALUES (1, 11, 'S-1299', 8, 1)");
  Sql("INSERT INTO ESOCIALDADOSS1299 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, COMPET, INDAPURACAO) "
      "VALUES (1, 11, :C, 1)",
      {D(2025, 3, 1)});
  Responder({{"*", "Sim"}});
  perguntas_.clear();
  EXPECT_THROW(TnMoxDissidioUtil::RemoverDissidio(3, "Convenção 2025", 1), pl::Exception);
  EXPECT_EQ(perguntas_.size(), 2u);  // stopped before the periods' question
  EXPECT_EQ(Estado(), antes);
}

// Removes a contract's calculated rows by the salary they used. The arguments are agreement,
// company, contract, sequence and start date.
TEST_P(CasosDissidioUtil, RemoverLinhaDoFuncionarioPorChave) {
  CenarioRemocao();
  // Another salary row than the agreement's: nothing.
  TnMoxDissidioUtil::RemoverFuncPerCalculo(3, 1, 2, 1, pl::EncodeDate(2025, 2, 1));
  // Contract 2's salary has the same date and sequence but no agreement, so all four rows remain:
  // the agreement must match as well as the key.
  EXPECT_EQ(Conta("FUNCPERCALCULO"), 4);
  // A quote in nothing the caller passes can reach the statement: codes and a date only.
  TnMoxDissidioUtil::RemoverFuncPerCalculo(3, 1, 1, 1, pl::EncodeDate(2025, 2, 1));
  EXPECT_EQ(Conta("FUNCPERCALCULO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 1"), 0);
  EXPECT_EQ(Conta("CALCULOEVENTO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 1"), 0);
  // Contract 1's rows went from both periods 5 and 11, since no period is part of the key.
  // Contract 2's row and the one of company 2 are left.
  EXPECT_EQ(Conta("FUNCPERCALCULO"), 2);
}

}  // namespace teste
