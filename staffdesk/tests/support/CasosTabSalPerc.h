/*
 * Seeds a small payroll, runs the salary adjustment screen over it and checks the rows left in the
 * database. SetUp opens the database, loads the plugin and inserts the rows; a test then calls
 * Rodar, which creates and fills the screen and runs it, and reads the outcome through Valor,
 * Contar, Rascunho and Perguntou. An adjustment leaves drafts in REAJUSTESALCONF, and the
 * effectuation button turns them into FUNCSALARIO rows. The test bodies sit in a macro, so a
 * derived fixture that names a database type gets the same set. Dialog answers and external
 * variables outlive a test, so TearDown resets them.
 */
#pragma once
// Cases of the percentage salary adjustment screen, run unchanged on Firebird
// and on PostgreSQL. Company 1 at the alteration date 01/08/2025: Ana 1000
// and Bruno 1500 monthly, Carla 9.00 hourly, Davi a teacher with class types
// 3 (45.00) and 4 (60.00); union 4 with a floor of 2200.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Config.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/PluginLoader.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/DM.h"
#include "platform/screens/Execucao.h"
#include "platform/screens/Saidas.h"
#include "platform/screens/Grade.h"
#include "platform/screens/ParamItem.h"
#include "platform/ui/Dialogos.h"
#include "staffdesk/salaryhistory/nMoxDpTabSalPerc.h"

namespace teste {

// Abstract because of Tipo(), so a derived fixture has to override it and is then handed to
// CASOS_TAB_SAL_PERC. The helpers and fields are protected, not private, because TEST_F derives
// one more class from the fixture for each test and the body reaches them by inheritance. Each
// test gets a new object, so dm_ starts null and perguntas_ empty.
class CasosTabSalPerc : public ::testing::Test {
 protected:
  // Called from SetUp, when the derived object is complete and the override is reached; a
  // constructor of this class couldn't call it. The value picks the database that
  // TBancoTeste::Novo prepares, and nothing else in this class reads it.
  virtual pl::TTipoCon Tipo() const = 0;
  using Tela = staffdesk::TnMoxDpTabSalPerc;

  // Runs a statement for its effect and hands nothing back; checks read through Valor and Contar.
  // The text goes as it is, without parameters, so a value joined into it must already be a valid
  // SQL literal, quoted if it is a string or a date.
  static void Sql(const std::string& s) { pl::ExecutarSQLDireto(s); }

  // The database is opened first because the inserts further down need it. googletest calls
  // TearDown even when this method skips or fails, so what is acquired here goes into fields that
  // start null, and TearDown can tell how far the set-up got.
  void SetUp() override {
    banco_ = pl::TBancoTeste::Novo(Tipo());
    // A null banco_ means there is no database for this type. GTEST_SKIP returns from SetUp at
    // this point and the test body isn't run, so the test counts as skipped, not failed, and the
    // null pointer isn't used below.
    if (!banco_) GTEST_SKIP() << "FOLHA_PG não definido";
    banco_->Abrir();
    // Rodar asks for the screen by a class name in text, so the module that provides it is loaded
    // beforehand. The handle is kept because TearDown needs it for the unload.
    modulo_ = pl::CarregarPlugin(pl::JuntoAoPrograma(STAFFDESK_PLUGIN));
    // Values left by an earlier test in the same process are dropped before a screen is created.
    // TearDown clears them again, so what this test sets doesn't reach the next one.
    pl::LimparExternalVars();
    auto& r = pl::TnRespostasDialogo::Instancia();
    r.Limpar();
    // No test here answers a dialog itself, so a question raised by a run or a button click relies
    // on this default of yes to let the work go on.
    r.SetPadrao(pl::TnRespostaPadrao::Sim);
    // The lambda holds this, so it must not stay registered once the fixture is gone; TearDown
    // swaps it for an empty function. It keeps the dialog's text, in order of appearance, for
    // Perguntou to search.
    r.SetRegistro([this](const pl::TnRegistroDialogo& d) { perguntas_.push_back(d.Texto); });
    // Rows shared by the contracts. The scale's 13200 divided by 60 gives the 220 hours that turn
    // the monthly floor into an hourly one: 2200 / 220 = 10, so Carla's adjusted 9.90 is lifted to
    // 10, while Ana's 1100 goes to 2200. Union 4 gets its floor here but no SINDICATO row; the
    // removal case inserts that one itself, so adding it here would insert it twice.
    for (const char* s : {
             "INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Empresa Um')",
             "INSERT INTO MOTIVO (CODIGOMOTIVO, DESCRMOTIVO, TIPOALTERACAO) VALUES (1, 'Dissídio', 1)",
             "INSERT INTO MOTIVO (CODIGOMOTIVO, DESCRMOTIVO, TIPOALTERACAO) VALUES (5, 'Promoção', 5)",
             "INSERT INTO MOTIVO (CODIGOMOTIVO, DESCRMOTIVO, TIPOALTERACAO) VALUES (6, 'Acordo', 6)",
             "INSERT INTO ESCALA (CODIGOESCALA, CARGAHORMENSAL) VALUES (1, 13200)",
             "INSERT INTO PROFTIPOAULA (CODIGOPROFTIPOAULA, DESCRPROFTIPOAULA) VALUES (3, 'Teórica')",
             "INSERT INTO PROFTIPOAULA (CODIGOPROFTIPOAULA, DESCRPROFTIPOAULA) VALUES (4, 'Prática')",
             "INSERT INTO SINDNORMATIVO (CODIGOSINDDISSIDIO, CODIGOSIND, DATAINICIAL, NORMATBASICO, ESCALA) "
             "VALUES (0, 4, DATE '2025-01-01', 2200, '0')",
         })
      Sql(s);
    // The amounts decide which contracts a case touches. With previous salary 1200 and operator 2,
    // the replacement by value takes Bruno's 1500 and leaves Ana's 1000 and Carla's 9 alone, so
    // one draft comes out. His move to 1800 is 300 over 1500, the 20 expected in PERCENTUAL.
    const struct {
      // Serves as contract code and as person code, so the numbers must be unique. The tests
      // repeat them as literals, 1 to 4.
      int contrato;
      const char* nome;
      // Goes to TIPOSALARIO. Type 1 is monthly, the one that Arredondar rounds; 5 is hourly, and 3
      // is the teacher, whose adjustment works on the class values inserted at the end of SetUp.
      int tipo;
      // For contract 4 this 1500 stays as it is: after effectuation his new row still holds
      // VALORSAL 1500, and the increase shows in the class values, 45 to 49.5 and 60 to 66.
      double valor;
    } contratos[] = {{1, "Ana", 1, 1000}, {2, "Bruno", 1, 1500}, {3, "Carla", 5, 9}, {4, "Davi", 3, 1500}};
    // Gives each contract its person, four dated histories and exactly one salary row. The removal
    // case counts on that last number when it expects 4 rows left in FUNCSALARIO.
    for (const auto& c : contratos) {
      const std::string f = std::to_string(c.contrato);
      // The person goes in before the contract, which refers to it through CODIGOFUNCPESSOA. The
      // name is put between quotes without escaping, so one with an apostrophe would need it
      // doubled in the table above.
      Sql("INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC) VALUES (" + f + ", '" + c.nome + "')");
      Sql("INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM) "
          "VALUES (1, " + f + ", " + f + ", 1, DATE '2020-01-10')");
      // Templates for four tables, with % where the contract number goes. They start long before
      // the alteration date, so they already hold on 01/08/2025. The removal case repeats
      // 2020-01-10 as DATALOCAL and DATAESCALA of its calculation period, so a change of date here
      // has to be made there too.
      for (const char* t : {"FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB) VALUES (1, %, "
                            "DATE '2020-01-10', 1)",
                            "FUNCSINDICATO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOSIND) VALUES (1, %, "
                            "DATE '2020-01-10', 4)",
                            "FUNCESCALA (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOESCALA) VALUES (1, %, "
                            "DATE '2020-01-10', 1)",
                            "FUNCCARGO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOCARGO) VALUES (1, %, "
                            "DATE '2020-01-10', 1)"}) {
        std::string s = std::string("INSERT INTO ") + t;
        // Replaces the first % and no other, so a template must carry exactly one. Without it,
        // find would return npos and replace would throw std::out_of_range, ending SetUp. For
        // contract 3, "(1, %, DATE" becomes "(1, 3, DATE".
        s.replace(s.find('%'), 1, f);
        Sql(s);
      }
      // Dated before the alteration date, so it is the salary an adjustment starts from, and reads
      // by DATE '2025-08-01' can't mistake it for a new row. The teacher's FUNCSALARIOPROF rows
      // below repeat its date and its SEQ 1. std::to_string writes six decimals, 9 becoming
      // 9.000000, with the decimal sign of the C locale, which must be a point for this SQL.
      Sql("INSERT INTO FUNCSALARIO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQ, TIPOSALARIO, VALORSAL, ANTECSAL, "
          "COMPLSAL, CODIGOMOTIVO, DESCRSAL) VALUES (1, " + f + ", DATE '2025-01-01', 1, " + std::to_string(c.tipo) +
          ", " + std::to_string(c.valor) + ", 0, 0, 5, 'Salário')");
    }
    // Contract 4 is linked to both class types, and DATAINICIAL with SEQFUNCSALARIO ties the
    // values to his salary row from the loop above. The band is found by the class value, not by
    // the 1500: 45 and 60 fall in the band up to 1000 and gain 10 %, giving 49.5 and 66, where the
    // 5 % band would give 47.25 and 63. One draft per class type makes five drafts for four
    // contracts.
    for (const char* s : {
             "INSERT INTO FUNCCONTRATOPROF (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPROFTIPOAULA, DATAINICIAL, STATUS) "
             "VALUES (1, 4, 3, DATE '2020-01-10', 0)",
             "INSERT INTO FUNCCONTRATOPROF (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPROFTIPOAULA, DATAINICIAL, STATUS) "
             "VALUES (1, 4, 4, DATE '2020-01-10', 0)",
             "INSERT INTO FUNCSALARIOPROF (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQFUNCSALARIO, "
             "CODIGOPROFTIPOAULA, VALORAULA) VALUES (1, 4, DATE '2025-01-01', 1, 3, 45)",
             "INSERT INTO FUNCSALARIOPROF (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQFUNCSALARIO, "
             "CODIGOPROFTIPOAULA, VALORAULA) VALUES (1, 4, DATE '2025-01-01', 1, 4, 60)",
         })
      Sql(s);
  }

  // Releases the screen first and the module last. banco_ isn't touched: its unique_ptr lets go
  // when the fixture object is destroyed, after this method, so the database is still there while
  // the screen is taken down.
  void TearDown() override {
    // Null when the test was skipped or made no screen of its own, as in the cases that run
    // through pl::ExecutarTela. After a refusal thrown from Rodar it is set, because the pointer
    // was stored before the run.
    if (dm_) pl::DestruirDMDefinitivo(dm_);
    auto& r = pl::TnRespostasDialogo::Instancia();
    // Takes out the recorder, which points to this fixture; a dialog raised after the fixture is
    // destroyed would otherwise write to a perguntas_ that no longer exists.
    r.SetRegistro({});
    r.SetPadrao(pl::TnRespostaPadrao::Nenhuma);
    r.Limpar();
    pl::LimparExternalVars();
    // Must follow the destruction of the screen: the code of its class belongs to the module, and
    // destroying the object after the unload would call functions that are no longer in memory.
    // The handle is null when SetUp ended before the load.
    if (modulo_) pl::DescarregarPlugin(modulo_);
  }

  // One band, in the order in which Rodar passes the columns to AppendRecord; tests fill it by
  // position, so moving a field changes the meaning of their lists. The upper bound belongs to the
  // band: with 0 to 1000 at 10 % and 1000.01 to 2000 at 5 %, Ana's 1000 becomes 1100 and Bruno's
  // 1500 becomes 1575.
  struct Faixa {
    // Salary, complement and advance each have a percentage and an amount. In the replacement by
    // bands with OndeAtu 4 the three amounts end up together in the complement, 1500 + 200 + 100 =
    // 1800, with the salary left at 1000 and the advance at 0.
    double inicial, final, percSal, valorSal, percCompl, valorCompl, percAntec, valorAntec;
  };
  // The screen created, its panel filled, the bands typed and the run made.
  Tela& Rodar(std::vector<std::pair<std::string, std::string>> valores, std::vector<Faixa> faixas = {}) {
    // A test may call Rodar more than once, and a Tela& kept from an earlier call is invalid from
    // here on. The drafts stay, since they are in the database: tests delete them before
    // generating again, or load them back by CodigoLote.
    if (dm_) pl::DestruirDMDefinitivo(dm_);
    dm_ = pl::CriarDMNovo("TnMoxDpTabSalPerc");
    // The cast gives null both for a null dm_ and for a component of another class, so the one
    // test below covers the two.
    auto* base = dynamic_cast<pl::TnDMDovodOroza*>(dm_);
    // The ASSERT macros can't be used here, because they return without a value and this method
    // returns a reference; the exception ends the test instead.
    if (!base) throw pl::Exception("tela não criada");
    // This step isn't checked at run time: the cast above proves the base class, and the name
    // given to CriarDMNovo is what makes Tela the right type. The name and the alias have to
    // change together.
    Tela& t = *static_cast<Tela*>(base);
    // Day first, so 1 August 2025, which the tests read back as DATE '2025-08-01'. This and the
    // next three values are defaults that a test needn't repeat.
    t.Item("Data").SetValue("01/08/2025");
    // Generating drafts by bands needs a valid reason; 0 is refused with "Código do Motivo
    // Inválido!". Loading an existing batch goes through with 0.
    t.Item("CodigoMotivo").SetValue("5");
    t.Item("Empresas").SetValue("1");
    // Leaves the union floor out, so the result is the plain percentage: Ana's 1000 at 10 % gives
    // 1100. With 1 here the floor lifts her to 2200.
    t.Item("Normativo").SetValue("0");
    // Set after the defaults, so a repeated name replaces them: a CodigoMotivo of 6 overrides the
    // 5. As an example of an added value, Arredondar with 10 takes Bruno's 1575 to 1580, leaves
    // Ana's 1100 as it is and doesn't touch Carla's hourly 9.90.
    for (auto& [a, v] : valores) t.Item(a).SetValue(v);
    // An empty list suits a replacement by value, a removal and the loading of a batch; an
    // adjustment by bands is then refused. The rows go straight into the screen's dataset, so the
    // reading of a band file is covered by the host-run cases, not by this path.
    for (const Faixa& f : faixas)
      t.Faixas().AppendRecord({f.inicial, f.final, f.percSal, f.valorSal, f.percCompl, f.valorCompl, f.percAntec,
                               f.valorAntec});
    // Validation comes before the run, as in the simulation cases. An exception from either call
    // leaves through Rodar, and the refusal cases catch it there and compare its text.
    t.ValidarDado();
    // What remains depends on the panel: drafts in REAJUSTESALCONF for an adjustment or a
    // replacement, deleted FUNCSALARIO rows of the alteration date for TipoReajuste 0, and no new
    // draft when CodigoLote names a batch. Outside simulation, new salary rows wait for a click on
    // EfetivarReajustes.
    t.Executar();
    // dm_ keeps the ownership; the reference lasts until the next Rodar or TearDown and serves to
    // click buttons and read Lote().
    return t;
  }

  // Takes the first column of the first row, so the query has to pin down one row. The -1 stands
  // for no row and for NULL alike; a test that expects it for a NULL must also show that the row
  // exists, as the effectuation case does by reading VALORSAL 1100 before CODIGOSINDDISSIDIOEMP.
  static double Valor(const std::string& sql) {
    auto ds = pl::ExecutarSQL(sql);
    // Eof is tested first and the || stops there, so no field is read from an empty result.
    return ds->Eof() || ds->Fields(0)->IsNull() ? -1 : ds->Fields(0)->AsFloat();
  }
  // The argument starts at FROM, since the SELECT part is added here. COUNT(*) without GROUP BY
  // gives one row and no NULL, so the -1 of Valor doesn't come out and 0 means that nothing
  // matched.
  static int Contar(const std::string& sql) { return static_cast<int>(Valor("SELECT COUNT(*) " + sql)); }
  // Reads one column of a contract's draft. A tipoAula of 0 finds the row of a contract without
  // class types; the teacher's drafts are under 3 and 4, so asking for contract 4 with the default
  // would give -1.
  static double Rascunho(const char* coluna, int contrato, int tipoAula = 0) {
    // The batch code isn't part of the filter: with drafts of two batches for the same contract,
    // whichever row came first would decide the result. Tests that generate drafts twice therefore
    // empty REAJUSTESALCONF in between.
    return Valor(std::string("SELECT ") + coluna + " FROM REAJUSTESALCONF WHERE CODIGOEMPRESA = 1 AND "
                 "CODIGOFUNCCONTR = " + std::to_string(contrato) + " AND CODIGOPROFTIPOAULA = " +
                 std::to_string(tipoAula));
  }
  // Finds a piece of text inside a recorded dialog, with case and accents as written. The list
  // isn't emptied during a test, so a match says that the text came up at some point, not which
  // click raised it.
  bool Perguntou(const std::string& trecho) const {
    for (const auto& p : perguntas_)
      if (p.find(trecho) != std::string::npos) return true;
    return false;
  }

  std::unique_ptr<pl::TBancoTeste> banco_;
  pl::TnModulo modulo_ = nullptr;
  // Owned by the fixture although it is a raw pointer; the release goes through
  // pl::DestruirDMDefinitivo, not delete. Rodar isn't the only writer: the simulation cases create
  // the screen themselves under Tela::kNomeSimulacao, and they too release the old one before
  // assigning.
  pl::TnComponent* dm_ = nullptr;
  std::vector<std::string> perguntas_;
};

// Expands to the whole set of tests for one derived fixture. Backslashes join the lines, so
// comments inside use the block form; a line comment would swallow what follows. Failures carry
// the line where the macro is used, so the streamed messages are what tell looped cases apart.
// Simulation writes salary rows with SEQ 50 and leaves no drafts. Its transaction, chamador, is
// opened before the run; the rollback case puts it in an inner block, because its unconfirmed end
// is what undoes the four rows before they are counted again.
#define CASOS_TAB_SAL_PERC(Fixture)                                                                             \
  TEST_F(Fixture, AdjustmentByBandsRoundsAndKeepsTheTeachersClassValues) {                                      \
    const std::vector<Faixa> faixas = {{0, 1000, 10, 0, 0, 0, 0, 0}, {1000.01, 2000, 5, 0, 0, 0, 0, 0}};       \
    Rodar({}, faixas);                                                                                          \
    EXPECT_NEAR(Rascunho("SALARIOATUAL", 1), 1100, 0.001);                                                      \
    EXPECT_NEAR(Rascunho("PERCENTUAL", 1), 10, 0.001);                                                          \
    EXPECT_NEAR(Rascunho("SALARIOATUAL", 2), 1575, 0.001);                                                      \
    EXPECT_NEAR(Rascunho("SALARIOATUAL", 3), 9.9, 0.001);                                                       \
    /* A teacher's class-type rows carry the adjusted class values, not 0. */                                 \
    EXPECT_NEAR(Rascunho("SALARIOATUAL", 4, 3), 49.5, 0.001);                                                   \
    EXPECT_NEAR(Rascunho("SALARIOATUAL", 4, 4), 66, 0.001);                                                     \
    EXPECT_NEAR(Rascunho("SALARIOANTERIOR", 4, 4), 60, 0.001);                                                  \
    EXPECT_EQ(Contar("FROM REAJUSTESALCONF WHERE CODIGOSINDDISSIDIO = 0 AND CODIGOREAJUSTESALCONF = 1"), 5);    \
    pl::ExecutarSQLDireto("DELETE FROM REAJUSTESALCONF");                                                       \
    Rodar({{"Arredondar", "10"}}, faixas);                                                                      \
    EXPECT_NEAR(Rascunho("SALARIOATUAL", 2), 1580, 0.001);                                                      \
    EXPECT_NEAR(Rascunho("SALARIOATUAL", 1), 1100, 0.001);                                                      \
    EXPECT_NEAR(Rascunho("SALARIOATUAL", 3), 9.9, 0.001); /* only monthly salaries are rounded */             \
  }                                                                                                             \
                                                                                                                \
  TEST_F(Fixture, UnionFloorRaisesAdjustedSalariesHourlyBy220Hours) {                                           \
    Rodar({{"Normativo", "1"}}, {{0, 5000, 10, 0, 0, 0, 0, 0}});                                                \
    EXPECT_NEAR(Rascunho("SALARIOATUAL", 3), 10, 0.001);                                                        \
    EXPECT_NEAR(Rascunho("SALARIOATUAL", 1), 2200, 0.001);                                                      \
  }                                                                                                             \
                                                                                                                \
  TEST_F(Fixture, ReplacementByValueAndByBands) {                                                               \
    Rodar({{"TipoReajuste", "2"}, {"SalarioAnterior", "1200"}, {"Operador", "2"}, {"NovoSalario", "1800"}});    \
    EXPECT_EQ(Contar("FROM REAJUSTESALCONF"), 1);                                                               \
    EXPECT_NEAR(Rascunho("SALARIOATUAL", 2), 1800, 0.001);                                                      \
    EXPECT_NEAR(Rascunho("PERCENTUAL", 2), 20, 0.001);                                                          \
    EXPECT_EQ(Rascunho("COMPLEMENTOATUAL", 2), 0);                                                              \
    pl::ExecutarSQLDireto("DELETE FROM REAJUSTESALCONF");                                                       \
    Rodar({{"TipoReajuste", "3"}, {"OndeAtu", "4"}, {"Funcs", "1"}}, {{0, 2000, 0, 1500, 0, 200, 0, 100}});    \
    EXPECT_NEAR(Rascunho("SALARIOATUAL", 1), 1000, 0.001);                                                      \
    EXPECT_NEAR(Rascunho("COMPLEMENTOATUAL", 1), 1800, 0.001);                                                  \
    EXPECT_NEAR(Rascunho("ANTECIPACAOATUAL", 1), 0, 0.001);                                                     \
  }                                                                                                             \
                                                                                                                \
  TEST_F(Fixture, EffectuationWritesOneSalaryRowAndTheClassValuesOfATeacher) {                                  \
    Tela& t = Rodar({{"CodigoMotivo", "6"}, {"pDataEfeito", "01/08/2025"}}, {{0, 5000, 10, 0, 0, 0, 0, 0}});    \
    /* Kind 6 takes the panel's effect date. */                                                               \
    ASSERT_FALSE(t.Lote().IsEmpty());                                                                           \
    EXPECT_FALSE(t.Lote().FieldByName("DataEfeito")->IsNull());                                                 \
    t.GetForm().ClicarBotao("EfetivarReajustes");                                                               \
    const std::string w = " FROM FUNCSALARIO WHERE CODIGOEMPRESA = 1 AND DATAINICIAL = DATE '2025-08-01' AND " \
                          "CODIGOFUNCCONTR = ";                                                                 \
    EXPECT_NEAR(Valor("SELECT VALORSAL" + w + "1"), 1100, 0.001);                                               \
    EXPECT_EQ(Valor("SELECT CODIGOSINDDISSIDIOEMP" + w + "1"), -1);                                             \
    EXPECT_EQ(pl::ExecutarSQL("SELECT DATAEFEITO" + w + "1")->Fields(0)->AsDateTime(), pl::EncodeDate(2025, 8, 1)); \
    EXPECT_EQ(Contar(w.substr(1) + "4"), 1);                                                                    \
    EXPECT_EQ(Valor("SELECT VALORSAL" + w + "4"), 1500);                                                        \
    const std::string p = " FROM FUNCSALARIOPROF WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 4 AND "         \
                          "DATAINICIAL = DATE '2025-08-01' AND SEQFUNCSALARIO = 1 AND CODIGOPROFTIPOAULA = ";   \
    EXPECT_NEAR(Valor("SELECT VALORAULA" + p + "3"), 49.5, 0.0001);                                             \
    EXPECT_NEAR(Valor("SELECT VALORAULA" + p + "4"), 66, 0.0001);                                               \
    EXPECT_EQ(Contar("FROM REAJUSTESALCONF"), 0);                                                               \
  }                                                                                                             \
                                                                                                                \
  TEST_F(Fixture, AChosenBatchIsLoadedWithoutGeneratingAndTheActionsReportNothingToDo) {                       \
    Rodar({{"Funcs", "1"}}, {{0, 5000, 10, 0, 0, 0, 0, 0}});                                                    \
    ASSERT_EQ(Contar("FROM REAJUSTESALCONF"), 1);                                                               \
    Tela& t = Rodar({{"CodigoLote", "1"}, {"CodigoMotivo", "0"}});                                              \
    EXPECT_EQ(Contar("FROM REAJUSTESALCONF"), 1);                                                               \
    ASSERT_EQ(t.Lote().RecordCount(), 1);                                                                       \
    t.GetForm().ClicarBotao("AtualizarRascunho");                                                               \
    EXPECT_TRUE(Perguntou("Não existe registros pendentes de atualização."));                                  \
    pl::TnGradeTela* g = pl::GradesDaTela(t).at(0);                                                             \
    ASSERT_TRUE(g->Localizar({pl::Variant(1), pl::Variant(1), pl::Variant(0)}));                                \
    g->Editar();                                                                                                \
    g->DefinirTexto("AplicarReajuste", "0");                                                                    \
    g->DefinirTexto("ComplementoAtual", "25");                                                                  \
    g->Gravar();                                                                                                \
    t.GetForm().ClicarBotao("EfetivarReajustes");                                                               \
    EXPECT_TRUE(Perguntou("Selecione algum registro para efetivação."));                                       \
    t.GetForm().ClicarBotao("AtualizarRascunho");                                                               \
    EXPECT_EQ(Rascunho("COMPLEMENTOATUAL", 1), 25);                                                             \
    EXPECT_EQ(Rascunho("ORIGEMDADO", 1), 2);                                                                    \
    EXPECT_EQ(Rascunho("EFETIVARREAJUSTE", 1), 0);                                                              \
    EXPECT_EQ(Contar("FROM FUNCSALARIO WHERE DATAINICIAL = DATE '2025-08-01'"), 0);                             \
  }                                                                                                             \
                                                                                                                \
  TEST_F(Fixture, RemovalRefusedWhileAPeriodUsesTheRowsOtherwiseDeletesThem) {                                  \
    Sql("INSERT INTO SINDICATO (CODIGOSIND, NOMESIND) VALUES (4, 'Comerciários')");                             \
    Sql("INSERT INTO FUNCSALARIO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQ, TIPOSALARIO, VALORSAL, "    \
        "CODIGOMOTIVO) VALUES (1, 1, DATE '2025-08-01', 1, 1, 1100, 5)");                                       \
    Sql("INSERT INTO FUNCSALARIO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQ, TIPOSALARIO, VALORSAL, "    \
        "CODIGOMOTIVO) VALUES (1, 2, DATE '2025-08-01', 1, 1, 1600, 5)");                                       \
    Sql("INSERT INTO FUNCPERCALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, DATASALARIO, "           \
        "SEQFUNCSALARIO, DATALOCAL, DATAESCALA, CODIGOSIND) VALUES (1, 1, 7, DATE '2025-08-01', 1, "             \
        "DATE '2020-01-10', DATE '2020-01-10', 4)");                                                            \
    try {                                                                                                       \
      Rodar({{"TipoReajuste", "0"}});                                                                           \
      ADD_FAILURE() << "sem recusa";                                                                            \
    } catch (const std::exception& e) {                                                                         \
      EXPECT_NE(std::string(e.what()).find("0000001 000001 007\r\nNenhum dado foi excluído"), std::string::npos) \
          << e.what();                                                                                          \
    }                                                                                                           \
    EXPECT_EQ(Contar("FROM FUNCSALARIO WHERE DATAINICIAL = DATE '2025-08-01'"), 2);                             \
    Sql("DELETE FROM FUNCPERCALCULO");                                                                          \
    Rodar({{"TipoReajuste", "0"}});                                                                             \
    EXPECT_EQ(Contar("FROM FUNCSALARIO WHERE DATAINICIAL = DATE '2025-08-01'"), 0);                             \
    EXPECT_EQ(Contar("FROM FUNCSALARIO"), 4);                                                                   \
  }                                                                                                             \
                                                                                                                \
  TEST_F(Fixture, RefusalsOfTheRun) {                                                                           \
    try {                                                                                                       \
      Rodar({});                                                                                                \
      ADD_FAILURE() << "sem recusa";                                                                            \
    } catch (const std::exception& e) {                                                                         \
      EXPECT_STREQ(e.what(), "Necessário colocar faixas de salário para a atualização!");                      \
    }                                                                                                           \
    try {                                                                                                       \
      Rodar({{"CodigoMotivo", "0"}}, {{0, 5000, 10, 0, 0, 0, 0, 0}});                                           \
      ADD_FAILURE() << "sem recusa";                                                                            \
    } catch (const std::exception& e) {                                                                         \
      EXPECT_STREQ(e.what(), "Código do Motivo Inválido!");                                                     \
    }                                                                                                           \
    EXPECT_EQ(Contar("FROM REAJUSTESALCONF"), 0);                                                               \
  }                                                                                                             \
                                                                                                                \
  TEST_F(Fixture, HostRunTakesTheBandsFromAFileAndEffectuates) {                                                \
    const auto dir = std::filesystem::temp_directory_path() /                                                   \
                     ("tabsalperc-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));       \
    std::filesystem::create_directories(dir);                                                                   \
    const std::string faixas = (dir / "faixas.csv").string();                                                   \
    std::ofstream(faixas) << "Inicial;Final;PercSal\n0;1000;10\n1000,01;2000;5\n";                              \
    pl::TnPedidoExecucao p;                                                                                     \
    p.Tela = "TnMoxDpTabSalPerc";                                                                               \
    p.Valores = {{"Data", "01/08/2025"}, {"CodigoMotivo", "5"}, {"Empresas", "1"}, {"Normativo", "0"},          \
                 {"Funcs", "1;2"}, {"Faixas", "@" + faixas}};                                                   \
    p.Botoes = {"Efetivar Reajustes"};                                                                          \
    const pl::TnConfigSaida antes = pl::ConfigSaida();                                                          \
    pl::ConfigSaida().Pasta = dir.string();                                                                     \
    const pl::TnResultadoExecucao r = pl::ExecutarTela(p);                                                      \
    pl::ConfigSaida() = antes;                                                                                  \
    std::error_code ec;                                                                                         \
    std::filesystem::remove_all(dir, ec);                                                                       \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                         \
    const std::string w = "SELECT VALORSAL FROM FUNCSALARIO WHERE CODIGOEMPRESA = 1 AND DATAINICIAL = "        \
                          "DATE '2025-08-01' AND CODIGOFUNCCONTR = ";                                           \
    EXPECT_NEAR(Valor(w + "1"), 1100, 0.001);                                                                   \
    EXPECT_NEAR(Valor(w + "2"), 1575, 0.001);                                                                   \
    EXPECT_EQ(Contar("FROM REAJUSTESALCONF"), 0);                                                               \
  }                                                                                                             \
                                                                                                                \
  /* A band's percentage below 0 or above 1000 % is refused naming the file's line; nothing is written. */      \
  TEST_F(Fixture, HostRunRefusesABandPercentageOutOfRange) {                                                    \
    const auto dir = std::filesystem::temp_directory_path() /                                                   \
                     ("tabsalperc-faixa-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed())); \
    std::filesystem::create_directories(dir);                                                                   \
    const std::string faixas = (dir / "faixas.csv").string();                                                   \
    const std::pair<const char*, const char*> casos[] = {                                                       \
        {"0;1000;-150", "linha 2: PercSal -150,00% inválido: informe de 0 a 1000%."},                           \
        {"0;1000;99999999999", "linha 2: PercSal 99.999.999.999,00% inválido: informe de 0 a 1000%."},          \
    };                                                                                                          \
    for (const auto& [linha, mensagem] : casos) {                                                               \
      std::ofstream(faixas) << "Inicial;Final;PercSal\n" << linha << "\n";                                      \
      pl::TnPedidoExecucao p;                                                                                   \
      p.Tela = "TnMoxDpTabSalPerc";                                                                             \
      p.Valores = {{"Data", "01/08/2025"}, {"CodigoMotivo", "5"}, {"Empresas", "1"}, {"Normativo", "0"},        \
                   {"Funcs", "1;2"}, {"Faixas", "@" + faixas}};                                                 \
      p.Botoes = {"Efetivar Reajustes"};                                                                        \
      const pl::TnResultadoExecucao r = pl::ExecutarTela(p);                                                    \
      EXPECT_EQ(r.Codigo, pl::csParametro) << r.Mensagem;                                                       \
      EXPECT_NE(r.Mensagem.find(mensagem), std::string::npos) << r.Mensagem;                                    \
      EXPECT_EQ(Contar("FROM FUNCSALARIO WHERE DATAINICIAL = DATE '2025-08-01'"), 0);                           \
      EXPECT_EQ(Contar("FROM REAJUSTESALCONF"), 0);                                                             \
    }                                                                                                           \
    std::error_code ec;                                                                                         \
    std::filesystem::remove_all(dir, ec);                                                                       \
  }                                                                                                             \
                                                                                                                \
  /* The bands' amounts and the replacement's, as the calculation holds them: a cent past the bound */      \
  /* refused naming the field, nothing written; at the bound taken. */                                       \
  TEST_F(Fixture, HostRunRefusesAmountsPastWhatTheCalculationHolds) {                                           \
    const auto dir = std::filesystem::temp_directory_path() /                                                   \
                     ("tabsalperc-limite-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed())); \
    std::filesystem::create_directories(dir);                                                                   \
    const std::string faixas = (dir / "faixas.csv").string();                                                   \
    auto rodar = [&](const char* bandas, std::vector<std::pair<std::string, std::string>> extra) {              \
      pl::TnPedidoExecucao p;                                                                                   \
      p.Tela = "TnMoxDpTabSalPerc";                                                                             \
      p.Valores = {{"Data", "01/08/2025"}, {"CodigoMotivo", "5"}, {"Empresas", "1"}, {"Funcs", "1;2"}};          \
      /* The bands only for an adjustment by bands; a replacement by value takes none. */                      \
      if (bandas) {                                                                                             \
        std::ofstream(faixas) << bandas;                                                                        \
        p.Valores.push_back({"Normativo", "0"});                                                                \
        p.Valores.push_back({"Faixas", "@" + faixas});                                                          \
      }                                                                                                         \
      for (auto& e : extra) p.Valores.push_back(e);                                                             \
      return pl::ExecutarTela(p);                                                                               \
    };                                                                                                          \
    const std::string grande = ": \"100.000.000,00\" é grande demais (o maior aceito é 99.999.999,99).";       \
    const struct {                                                                                              \
      const char* bandas;                                                                                       \
      std::vector<std::pair<std::string, std::string>> itens;                                                   \
      std::string recusa;                                                                                       \
    } casos[] = {                                                                                               \
        {"Inicial;Final;PercSal\n0;100.000.000,00;10\n", {}, "linha 2: Valor inválido para o campo Final"},      \
        {"Inicial;Final;ValorSal\n0;2000;100.000.000,00\n", {}, "linha 2: Valor inválido para o campo ValorSal"}, \
        {"Inicial;Final;ValorCompl\n0;2000;100.000.000,00\n", {}, "linha 2: Valor inválido para o campo ValorCompl"}, \
        {"Inicial;Final;ValorAntec\n0;2000;100.000.000,00\n", {}, "linha 2: Valor inválido para o campo ValorAntec"}, \
        {nullptr,                                                                                               \
         {{"TipoReajuste", "2"}, {"SalarioAnterior", "1200"}, {"Operador", "2"}, {"NovoSalario", "100.000.000,00"}}, \
         "Valor inválido para o campo Novo Salário"},                                                           \
        {nullptr,                                                                                               \
         {{"TipoReajuste", "2"}, {"SalarioAnterior", "100.000.000,00"}, {"Operador", "1"}, {"NovoSalario", "1800"}}, \
         "Valor inválido para o campo Salário Anterior"},                                                       \
    };                                                                                                          \
    for (const auto& c : casos) {                                                                               \
      const pl::TnResultadoExecucao r = rodar(c.bandas, c.itens);                                               \
      EXPECT_EQ(r.Codigo, pl::csParametro) << c.recusa << ": " << r.Mensagem;                                   \
      EXPECT_NE(r.Mensagem.find(c.recusa + grande), std::string::npos) << r.Mensagem;                           \
      EXPECT_EQ(Contar("FROM REAJUSTESALCONF"), 0) << c.recusa;                                                 \
    }                                                                                                           \
    const pl::TnResultadoExecucao r =                                                                           \
        rodar(nullptr, {{"TipoReajuste", "2"}, {"SalarioAnterior", "1200"}, {"Operador", "2"},                  \
                        {"NovoSalario", "99.999.999,99"}});                                                     \
    std::error_code ec;                                                                                         \
    std::filesystem::remove_all(dir, ec);                                                                       \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                         \
    EXPECT_NEAR(Rascunho("SALARIOATUAL", 2), 99999999.99, 0.001);                                               \
  }                                                                                                             \
                                                                                                                \
  TEST_F(Fixture, SimulationWritesTheSalaryHistoryInTheCallersTransaction) {                                    \
    if (dm_) pl::DestruirDMDefinitivo(dm_);                                                                     \
    dm_ = pl::CriarDM("TnMoxDpTabSalPerc", nullptr, Tela::kNomeSimulacao);                                      \
    Tela& t = *static_cast<Tela*>(dynamic_cast<pl::TnDMDovodOroza*>(dm_));                                      \
    ASSERT_TRUE(t.Simulacao());                                                                                 \
    for (auto [a, v] : {std::pair{"Data", "01/08/2025"}, {"CodigoMotivo", "5"}, {"Empresas", "1"},             \
                        {"Normativo", "0"}, {"DescrSal", "Simulação"}})                                         \
      t.Item(a).SetValue(v);                                                                                    \
    t.Faixas().AppendRecord({0.0, 5000.0, 10.0, 0.0, 0.0, 0.0, 0.0, 0.0});                                      \
    pl::TTransacao chamador;                                                                                    \
    t.ValidarDado();                                                                                            \
    t.Executar();                                                                                               \
    const std::string w = " FROM FUNCSALARIO WHERE CODIGOEMPRESA = 1 AND DATAINICIAL = DATE '2025-08-01' AND " \
                          "SEQ = 50 AND CODIGOFUNCCONTR = ";                                                    \
    EXPECT_NEAR(Valor("SELECT VALORSAL" + w + "1"), 1100, 0.001);                                               \
    EXPECT_EQ(Contar(w.substr(1) + "4"), 1);                                                                    \
    EXPECT_EQ(Valor("SELECT VALORSAL" + w + "4"), 1500);                                                        \
    EXPECT_NEAR(Valor("SELECT VALORAULA FROM FUNCSALARIOPROF WHERE CODIGOFUNCCONTR = 4 AND SEQFUNCSALARIO = 50 " \
                      "AND CODIGOPROFTIPOAULA = 4"), 66, 0.001);                                                \
    EXPECT_EQ(Contar("FROM REAJUSTESALCONF"), 0);                                                               \
  }                                                                                                             \
  /* The caller's rollback (the transaction left unconfirmed) undoes them. */                                 \
  TEST_F(Fixture, SimulationRowsLeaveWithTheCallersRollback) {                                                  \
    {                                                                                                           \
      if (dm_) pl::DestruirDMDefinitivo(dm_);                                                                   \
      dm_ = pl::CriarDM("TnMoxDpTabSalPerc", nullptr, Tela::kNomeSimulacao);                                    \
      Tela& t = *static_cast<Tela*>(dynamic_cast<pl::TnDMDovodOroza*>(dm_));                                    \
      for (auto [a, v] : {std::pair{"Data", "01/08/2025"}, {"CodigoMotivo", "5"}, {"Empresas", "1"},           \
                          {"Normativo", "0"}})                                                                  \
        t.Item(a).SetValue(v);                                                                                  \
      t.Faixas().AppendRecord({0.0, 5000.0, 10.0, 0.0, 0.0, 0.0, 0.0, 0.0});                                    \
      pl::TTransacao chamador;                                                                                  \
      t.ValidarDado();                                                                                          \
      t.Executar();                                                                                             \
      ASSERT_EQ(Contar("FROM FUNCSALARIO WHERE SEQ = 50"), 4);                                                  \
    }                                                                                                           \
    EXPECT_EQ(Contar("FROM FUNCSALARIO WHERE SEQ = 50"), 0);                                                    \
    EXPECT_EQ(Contar("FROM FUNCSALARIOPROF WHERE SEQFUNCSALARIO = 50"), 0);                                     \
  }

}  // namespace teste
