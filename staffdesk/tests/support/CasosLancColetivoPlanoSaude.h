/*
 * Seeds a company of seven employees with health-plan histories and holds, as one macro, the tests
 * of the collective entry screen over them. A derived fixture names the connection type through
 * Tipo, and the macro defines the tests on that fixture. Tests reach the screen in two ways: Rodar
 * submits a complete request and returns its result, while Tela keeps a live screen in tela_ whose
 * grids, column states and later saves can be examined. Fechar has to end one live screen before
 * Tela builds the next. Historico and Contar then read what was stored.
 */
#pragma once
// Cases of the collective health-plan entry, run unchanged on Firebird and
// on PostgreSQL. One company, start date 01/08/2025, operators 10 (current)
// and 20 (new):
//   1 Ana, 30, dependants 1 (10 years) and 2 (40); op 10 from 01/01/2025: 200 / 50
//   2 Bruno, 70, dependant 1 (10); op 10 from 01/01/2025: 250 / 80
//   3 Carla, 30, admitted 20/08/2025, no history
//   4 Davi, 30, dismissed 15/09/2025; op 10 from 01/01/2025: 300 / 0
//   5 Elisa, 30; op 10 from 01/01/2025 and a later one from 01/09/2025
//   6 Fabio, 30; op 10 from 01/08/2025, a calculated period 09/2025
//   7 Gil, 30; op 10 from 01/01/2025 closed 31/07/2025, ops 10 and 20 from 01/08/2025
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Config.h"
#include "platform/core/DateUtils.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/PluginLoader.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/DM.h"
#include "platform/screens/Execucao.h"
#include "platform/screens/Grade.h"
#include "platform/screens/Painel.h"
#include "platform/screens/ParamItem.h"
#include "platform/screens/Variantes.h"
#include "platform/ui/Dialogos.h"

namespace teste {

// Tipo is pure virtual, so this class cannot be a test fixture by itself: a class for each
// database derives from it and is handed to the macro at the end. The tests are plain TEST_F
// cases, not parameterised ones, and the connection type therefore comes from the derived class
// and not from GetParam.
class CasosLancColetivoPlanoSaude : public ::testing::Test {
 protected:
  // SetUp calls this to pick the database. The call reaches the derived class because the object
  // is complete by then; the same call in this class's constructor would not.
  virtual pl::TTipoCon Tipo() const = 0;

  // The order matters. The database is open before the inserts, the external variables are cleared
  // before the company is set, and the directory exists before a test asks Arquivo for a file. The
  // screen itself is not created here, so a test can still change rows first, as the branch and
  // removal tests do.
  void SetUp() override {
    banco_ = pl::TBancoTeste::Novo(Tipo());
    // GTEST_SKIP returns at once, and GoogleTest leaves out the test body but still calls
    // TearDown. At that point tela_ and modulo_ are null and dir_ is empty, which is why the
    // clean-up tests its pointers before using them.
    if (!banco_) GTEST_SKIP() << "FOLHA_PG não definido";
    banco_->Abrir();
    // Loaded before a test asks for the screen by its class name. The handle is kept because
    // TearDown needs it to unload the plugin again.
    modulo_ = pl::CarregarPlugin(pl::JuntoAoPrograma(STAFFDESK_PLUGIN));
    // Values left by an earlier test in the same process are dropped first. Both company variables
    // then get 1, the company number that the seeded rows carry; changing one without the other,
    // or without the inserts, would point the screen at a company that has no employees here.
    pl::LimparExternalVars();
    pl::SetarValorExternalVar("gCodigoEmpresa", "1");
    pl::SetarValorExternalVar("gCodigoEmpresaAtiva", "1");
    // The name is built from the seed of the run and the name of the running test: with seed 0 the
    // first test gets planosaude-0-BandRowsStartAfterThePreviousAndAreCheckedOnTheirField under
    // the system's temporary directory. The fixture's name is not part of it. current_test_info
    // has a value here because a test is running.
    dir_ = std::filesystem::temp_directory_path() /
           ("planosaude-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // An output stream creates a file but not its directory, so Arquivo depends on this call. A
    // directory that already exists is accepted.
    std::filesystem::create_directories(dir_);
    // The dialog answers live in one instance shared by the whole process. Old answers are
    // removed, and the default becomes Sim so that a question raised while a screen runs or saves
    // is confirmed without anybody at the keyboard. TearDown takes the default back.
    auto& r = pl::TnRespostasDialogo::Instancia();
    r.Limpar();
    r.SetPadrao(pl::TnRespostaPadrao::Sim);
    // The statements are gathered here and run together at the end of SetUp, in the order they
    // were added. A row that others refer to must be added before them, which is why the company
    // opens the list.
    std::vector<std::string> sql = {"INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Empresa Um')"};
    // Dates are ISO text because they are pasted into DATE literals, and a null dem means still
    // employed. Ages follow from the start date 01/08/2025: born on 01/06/1995 gives 30, born on
    // 01/01/1955 gives 70. Carla's admission on 20/08/2025 falls inside the start month, and
    // Davi's dismissal on 15/09/2025 comes after the start date; the filter tests rely on both.
    const struct {
      int c;
      const char *nome, *nasc, *adm, *dem;
    } funcs[] = {{1, "Ana", "1995-06-01", "2020-01-01", nullptr},   {2, "Bruno", "1955-01-01", "2020-01-01", nullptr},
                 {3, "Carla", "1995-06-01", "2025-08-20", nullptr}, {4, "Davi", "1995-06-01", "2020-01-01", "2025-09-15"},
                 {5, "Elisa", "1995-06-01", "2020-01-01", nullptr}, {6, "Fabio", "1995-06-01", "2020-01-01", nullptr},
                 {7, "Gil", "1995-06-01", "2020-01-01", nullptr}};
    // Each employee gets a person, a contract and a first transfer, in that order. One number
    // serves as person code and contract code, so employee 5 is person 5 and contract 5 in the
    // checks below.
    for (const auto& f : funcs) {
      const std::string c = std::to_string(f.c);
      // The name goes into the literal as it stands. A new name that contains an apostrophe would
      // have to be written with the apostrophe doubled, or the statement would end early.
      sql.push_back("INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, DATANASC) VALUES (" + c + ", '" + f.nome +
                    "', DATE '" + f.nasc + "')");
      // A dismissal date becomes a DATE literal and a null pointer becomes the SQL word NULL: Davi
      // gets DATE '2025-09-15', Ana gets NULL. The std::string around the opening text is
      // required, since adding two character pointers does not compile.
      sql.push_back("INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM, "
                    "DATADEM) VALUES (1, " + c + ", " + c + ", 1, DATE '" + f.adm + "', " +
                    (f.dem ? std::string("DATE '") + f.dem + "'" : std::string("NULL")) + ")");
      // The first transfer is dated on the admission and puts the employee in branch 1. The branch
      // test builds on these dates: a row for Ana in branch 2 on 01/01/2024 is later than her
      // 01/01/2020 and becomes her current branch, while a row for Bruno in branch 2 on 01/06/2019
      // is earlier and leaves him in branch 1. Moving an admission date can therefore change who
      // passes that filter.
      sql.push_back("INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB, CLASSIFORGAN) "
                    "VALUES (1, " + c + ", DATE '" + f.adm + "', 1, '01')");
    }
    // Each history is there for a case. Elisa's second one starts on 01/09/2025, after the start
    // date, so she is not offered and her removal is refused. Fabio's period of 09/2025 blocks his
    // removal too. Gil has two histories on 01/08/2025 and one closed the day before, so a removal
    // must delete two and reopen one; his dependant 1 hangs on the operator 20 history. That
    // history is also the single row of operator 20 in the seed, which the band test counts as 1
    // after its refused runs.
    for (const char* s : {
             "INSERT INTO OUTRAEMPRESA (CODIGOOUTEMP, NOMEOUTEMP) VALUES (10, 'Operadora Dez')",
             "INSERT INTO OUTRAEMPRESA (CODIGOOUTEMP, NOMEOUTEMP) VALUES (20, 'Operadora Vinte')",
             "INSERT INTO DEPENDENTE (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGODEPEND, NOMEDEPEND, DATANASC, PARENTESCO) "
             "VALUES (1, 1, 1, 'Ana Filha', DATE '2015-03-01', 1)",
             "INSERT INTO DEPENDENTE (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGODEPEND, NOMEDEPEND, DATANASC, PARENTESCO) "
             "VALUES (1, 1, 2, 'Ana Marido', DATE '1985-01-01', 2)",
             "INSERT INTO DEPENDENTE (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGODEPEND, NOMEDEPEND, DATANASC, PARENTESCO) "
             "VALUES (1, 2, 1, 'Bruno Neto', DATE '2015-03-01', 8)",
             "INSERT INTO DEPENDENTE (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGODEPEND, NOMEDEPEND, DATANASC, PARENTESCO) "
             "VALUES (1, 7, 1, 'Gil Filho', DATE '2015-03-01', 1)",
             "INSERT INTO FUNCPLANOSAUDE (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOOUTEMP, DATAINICIAL, VALOR, VALORBENFEMP, "
             "DESCRICAO) VALUES (1, 1, 10, DATE '2025-01-01', 200, 50, 'Plano Ana')",
             "INSERT INTO FUNCPLANOSAUDEDEPEND (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOOUTEMP, DATAINICIAL, CODIGODEPEND, "
             "VALOR, VALORBENFEMP, DESCRICAO) VALUES (1, 1, 10, DATE '2025-01-01', 1, 100, 30, 'Plano Filha')",
             "INSERT INTO FUNCPLANOSAUDEDEPEND (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOOUTEMP, DATAINICIAL, CODIGODEPEND, "
             "VALOR, VALORBENFEMP) VALUES (1, 1, 10, DATE '2025-01-01', 2, 150, 40)",
             "INSERT INTO FUNCPLANOSAUDE (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOOUTEMP, DATAINICIAL, VALOR, VALORBENFEMP) "
             "VALUES (1, 2, 10, DATE '2025-01-01', 250, 80)",
             "INSERT INTO FUNCPLANOSAUDE (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOOUTEMP, DATAINICIAL, VALOR, VALORBENFEMP) "
             "VALUES (1, 4, 10, DATE '2025-01-01', 300, 0)",
             "INSERT INTO FUNCPLANOSAUDE (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOOUTEMP, DATAINICIAL, DATAFINAL, VALOR, "
             "VALORBENFEMP) VALUES (1, 5, 10, DATE '2025-01-01', DATE '2025-08-31', 100, 10)",
             "INSERT INTO FUNCPLANOSAUDE (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOOUTEMP, DATAINICIAL, VALOR, VALORBENFEMP) "
             "VALUES (1, 5, 10, DATE '2025-09-01', 120, 10)",
             "INSERT INTO FUNCPLANOSAUDE (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOOUTEMP, DATAINICIAL, VALOR, VALORBENFEMP) "
             "VALUES (1, 6, 10, DATE '2025-08-01', 180, 20)",
             "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET) "
             "VALUES (1, 1, 1, DATE '2025-09-01')",
             "INSERT INTO FUNCPERCALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO) VALUES (1, 6, 1)",
             "INSERT INTO FUNCPLANOSAUDE (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOOUTEMP, DATAINICIAL, DATAFINAL, VALOR, "
             "VALORBENFEMP) VALUES (1, 7, 10, DATE '2025-01-01', DATE '2025-07-31', 90, 10)",
             "INSERT INTO FUNCPLANOSAUDE (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOOUTEMP, DATAINICIAL, VALOR, VALORBENFEMP) "
             "VALUES (1, 7, 10, DATE '2025-08-01', 95, 10)",
             "INSERT INTO FUNCPLANOSAUDE (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOOUTEMP, DATAINICIAL, VALOR, VALORBENFEMP) "
             "VALUES (1, 7, 20, DATE '2025-08-01', 70, 10)",
             "INSERT INTO FUNCPLANOSAUDEDEPEND (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOOUTEMP, DATAINICIAL, CODIGODEPEND, "
             "VALOR, VALORBENFEMP) VALUES (1, 7, 20, DATE '2025-08-01', 1, 30, 5)",
         })
      sql.push_back(s);
    // By now the list runs from the company through three rows for each employee to the operators,
    // the dependants and the histories. A dependant's history comes after the titular's history
    // with the same operator and date, and FUNCPERCALCULO comes after its PERIODOCALCULO. New rows
    // should keep that order, parents first.
    for (const auto& s : sql) pl::ExecutarSQLDireto(s);
  }

  // The live screen goes first, while the plugin is still loaded and the database is still open.
  // Once the plugin is unloaded, code that belongs to it can no longer run, and that includes the
  // destructor of an object it supplied. The database object is released later still, when the
  // fixture itself is destroyed.
  void TearDown() override {
    Fechar();
    auto& r = pl::TnRespostasDialogo::Instancia();
    // Without this, the default answer Sim would stay in the shared instance and quietly confirm
    // dialogs in later tests of the same process, including tests of other screens.
    r.SetPadrao(pl::TnRespostaPadrao::Nenhuma);
    r.Limpar();
    pl::LimparExternalVars();
    // The handle is null when SetUp was skipped or ended before the load.
    if (modulo_) pl::DescarregarPlugin(modulo_);
    // The overload with an error code does not throw for a file system error. A file that cannot
    // be deleted leaves the directory behind but does not fail a test whose checks have passed;
    // the result is deliberately not examined.
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  // Ends the live screen, and does nothing harmful when there is none. A test that calls Tela
  // twice must call this in between, because Tela overwrites tela_ and the first screen would then
  // have no owner. The last screen of a test needs no call of its own, since TearDown makes it.
  void Fechar() {
    pl::TnComponent* c = tela_;
    if (c) pl::DestruirDMDefinitivo(c);
    // Cleared so that the call from TearDown does not destroy the same screen a second time.
    tela_ = nullptr;
  }

  // Writes the text as the next numbered file of the test and returns its path: f1.csv, then
  // f2.csv. Numbering keeps the bands and the edited rows of one Rodar call in separate files. The
  // text is written unchanged, so the caller supplies the line of column names, the semicolons and
  // the line ends. Amounts may use a decimal comma: the save test writes 1234,5 and finds 1234.50
  // stored.
  std::string Arquivo(const std::string& conteudo) {
    const std::string arq = (dir_ / ("f" + std::to_string(++arquivos_) + ".csv")).string();
    // The stream is a temporary that is destroyed at the end of this statement. The content is
    // therefore flushed and the file closed before its path reaches the screen that reads it.
    std::ofstream(arq) << conteudo;
    return arq;
  }

  // `folha run TnmoxDPLancColetivoPlanoSaude ... -p pGrid=@FILE [--grade FILE] [--botao actGravar]`.
  pl::TnResultadoExecucao Rodar(std::vector<std::pair<std::string, std::string>> valores, const std::string& faixas,
                                const std::string& grade = "", bool gravar = true) {
    // Runs the screen from start to end in one request, as a caller without a window would, and
    // leaves tela_ untouched. Tests use it when the outcome lies in the result code, the messages
    // and the tables; those that look at cells, colours or enabled fields use Tela instead. A test
    // may call it several times, and each run sees what the earlier ones stored: the first removal
    // run finds nothing to delete and the second works on the same data.
    pl::TnPedidoExecucao p;
    p.Tela = "TnmoxDPLancColetivoPlanoSaude";
    // The two fixed values go in first and the caller's after them, so a test can name the same
    // field again. The save test does so for employee 6: it adds pCodigoOutEmp 10 after the 20 set
    // here and expects the history under operator 10. That relies on the later entry taking
    // effect, so the order of these lines must stay.
    p.Valores.push_back({"pDataInicial", "01/08/2025"});
    p.Valores.push_back({"pCodigoOutEmp", "20"});
    for (auto& v : valores) p.Valores.push_back(v);
    // The @ marks the value as the name of a file to load. With empty text the field is left out,
    // which suits the kinds that need no bands: pTipo 2 raises current values by a percentage and
    // pTipo 3 removes histories. When bands are given, a row may leave its start blank and
    // continue from the row before: after 0 to 17 the next age band starts at 18, and after 0 to
    // 250 the next value band starts at 250.01.
    if (!faixas.empty()) p.Valores.push_back({"pGrid", "@" + Arquivo(faixas)});
    // Changes cells of the result grid before the save. The failure test sends contract 4,
    // dependant 0 and a Valor of twenty digits, an amount that cannot be stored, so that one
    // employee fails while 1, 2, 6 and 7 are written. The bulk test does the same with contract
    // 700 among 1,200 added ones. The empty grid name is used because the file is meant for the
    // result grid, while the bands travel as the value of pGrid.
    if (!grade.empty()) p.Grades.push_back({"", Arquivo(grade)});
    // The save is a button pressed after the run. Without it the pricing kinds only fill the grid,
    // which is enough for the checks of the 100 % limit. The removal kind, pTipo 3, does its
    // deletes during the run itself: its tests pass false here and still find the histories gone.
    if (gravar) p.Botoes.push_back("actGravar");
    // Codigo tells a refused parameter, csParametro, from a finished run, csConcluido. A finished
    // run can still contain an employee that failed: the failure tests expect csConcluido and look
    // for that employee in the message tree. A database error during a removal is different and
    // does not end with csConcluido.
    return pl::ExecutarTela(p);
  }

  // The screen itself, run once with its bands.
  pl::TnDMDovodOroza& Tela(std::vector<std::pair<std::string, std::string>> valores, const std::string& faixas) {
    // Builds a new screen that stays alive after the call, so the test can read cells, edit rows
    // and save more than once. The fixture owns it until Fechar. The cast gives access to the
    // parameter panel and the result dataset; the save test casts once more, to TnDMDovodOrozaTab,
    // to reach actGravarExecute.
    tela_ = dynamic_cast<pl::TnDMDovodOroza*>(pl::CriarDMNovo("TnmoxDPLancColetivoPlanoSaude"));
    EXPECT_NE(tela_, nullptr);
    tela_->Item("pDataInicial").SetValue("01/08/2025");
    tela_->Item("pCodigoOutEmp").SetValue("20");
    // The values are set one at a time in the order given, and setting one can change others. The
    // percentage test shows it: when pTipo becomes 2, the two band rows remain but their
    // ValorEmpregado turns null and pGrid is disabled. A test should therefore put pTipo first and
    // the fields that depend on it afterwards.
    for (auto& v : valores) tela_->Item(v.first).SetValue(v.second);
    // Loaded after the values, so that the choice of pTipo cannot empty bands that are already
    // there. The grid takes the bare path, without the @ that Rodar puts in front. With value
    // bands the first match wins: for 0 to 200 and 150 to 300, a current value of 200 is priced by
    // the first band, as is 150, which lies in both, and Bruno's 250 falls to the second.
    if (!faixas.empty()) tela_->npqDovodOroza->GradeDoItem("pGrid")->CarregarArquivo(Arquivo(faixas));
    // Fills the result grid but writes no history; that waits for actGravarExecute. For a
    // percentage of 10, Ana's current 200 and 50 are offered as 220 and 55 at this point while the
    // table still holds the old amounts.
    tela_->Executar();
    return *tela_;
  }
  // Looked up again on each call, so it follows tela_ when a test closes one screen and opens
  // another. It needs a live screen. A reference kept by a test becomes invalid with Fechar.
  pl::TnGradeTela& GradeResultado() { return *tela_->GetForm().Grade("CdsGridResultado"); }
  // The result row of a contract and dependant (0: the titular).
  pl::TnClientDataSet& Linha(int contrato, int depend) {
    // This is the dataset behind the result grid, so finding a row in the grid also moves the
    // dataset to it. The returned reference is the same object each time: after Linha(1, 0) and
    // then Linha(1, 1), both references read dependant 1. Read the fields before the next call, as
    // the tests do by chaining FieldByName. The move is also useful in itself: the drawing test
    // calls Linha and then asks the grid for the style of the current row.
    pl::TnClientDataSet& g = *tela_->nDatasource;
    // The row key is the contract and then the dependant. A missing row is recorded as a failure
    // with its key, such as 2/1, and the test goes on, so fields read after that failure do not
    // belong to the row asked for.
    EXPECT_TRUE(GradeResultado().Localizar({pl::Variant(contrato), pl::Variant(depend)})) << contrato << "/" << depend;
    return g;
  }
  // Answers whether the row is offered without failing the test, which makes it the right helper
  // for rows that must be absent. With age bands and the default filters, Davi's row 4/0 is
  // missing, and it appears once pDemitidos is 1. Finding a row moves the current position of the
  // grid, just as Linha does, so a check between two edits changes the row that the second edit
  // would act on.
  bool NaGrade(int contrato, int depend) {
    return GradeResultado().Localizar({pl::Variant(contrato), pl::Variant(depend)});
  }

  // Holds one stored history as a test compares it. The amounts start at -1 because 0 is a valid
  // amount, as in Davi's company share: a comparison with 0 then cannot pass for a row that does
  // not exist. An empty fim stands both for an open history and for a missing one, so existe has
  // to be checked where the difference matters.
  struct Hist {
    std::string fim;
    double valor = -1, benef = -1;
    std::string descr;
    bool existe = false;
  };
  // Reads the history of one contract, operator and start date from the database, and not from the
  // screen, so it shows what a save really left there. Dependant 0 means the titular, as in the
  // result grid. The start date is part of the key: Carla, admitted on 20/08/2025, has her new
  // history under that day and none under 01/08/2025.
  static Hist Historico(int contrato, int operadora, const char* data, int depend = 0) {
    // Both queries return four columns in the same order, so the code below reads them alike. The
    // dependant query puts a typed null in the place of the end date, and fim is therefore empty
    // for dependants. The plus binds tighter than the conditional operator, so the dependant
    // number is appended to the second query alone. It comes from an int and needs no parameter,
    // which leaves both queries with the same three.
    const std::string sql =
        depend == 0 ? "SELECT DATAFINAL, VALOR, VALORBENFEMP, DESCRICAO FROM FUNCPLANOSAUDE WHERE CODIGOEMPRESA = 1 "
                      "AND CODIGOFUNCCONTR = :C AND CODIGOOUTEMP = :O AND DATAINICIAL = :D"
                    : "SELECT CAST(NULL AS DATE), VALOR, VALORBENFEMP, DESCRICAO FROM FUNCPLANOSAUDEDEPEND WHERE "
                      "CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = :C AND CODIGOOUTEMP = :O AND DATAINICIAL = :D AND "
                      "CODIGODEPEND = " + std::to_string(depend);
    // The text is day first, as on the screen: 01/08/2025 is the first of August, the row seeded
    // as 2025-08-01.
    pl::TDateTime d = 0;
    pl::TryStrToDateTime(data, d);
    // The values follow the order in which the parameters appear in both queries: contract,
    // operator, start date.
    auto ds = pl::ExecutarSQL(sql, pl::VarArrayOf({contrato, operadora, pl::Variant::FromDate(d)}));
    Hist h;
    // A missing history is an ordinary answer here and not a failure. Tests ask for one on purpose
    // after a rollback or a removal and expect existe to be false.
    if (ds->Eof()) return h;
    h.existe = true;
    // The end date goes back to day-first text for direct comparison. A new plan from 01/08/2025
    // closes the previous history the day before, which a test reads as 31/07/2025; an open
    // history gives empty text.
    h.fim = ds->Fields(0)->IsNull() ? "" : pl::DateToStr(ds->Fields(0)->AsDateTime());
    h.valor = ds->Fields(1)->AsFloat();
    h.benef = ds->Fields(2)->AsFloat();
    // A null description and an empty one both read as empty text, so a test cannot tell them
    // apart through this field.
    h.descr = ds->Fields(3)->IsNull() ? "" : ds->Fields(3)->AsString();
    return h;
  }
  // Takes a whole statement that returns a row with a number in its first column, such as a COUNT.
  // It serves checks on many rows at once: the bulk test adds employees 101 to 1300, lets 700 fail
  // and expects 1,199 new histories, 1,199 new dependant histories and 1,199 old ones closed on
  // 31/07/2025.
  static int Contar(const std::string& sql) {
    auto ds = pl::ExecutarSQL(sql);
    return ds->Fields(0)->AsInteger();
  }
  // Searches the message tree as JSON text, so a match may lie anywhere in it. Text around a
  // number keeps the match exact: ": 4 Registro(s)" is not found in a total of 14. That total of 4
  // is Ana, her two dependants and Bruno, whose dependant has no current history. In the bulk test
  // the 1,204 titulars are the 1,199 added ones plus 1, 2, 4, 6 and 7; with 1,199 added dependants
  // and Ana's two the total is 2,405.
  static bool TemLinha(const pl::TnResultadoExecucao& r, const std::string& texto) {
    return r.Arvore.ParaJson().find(texto) != std::string::npos;
  }
  // The same search over the messages of the live screen, where no result object exists. What it
  // finds depends on the moment of the call. The test with two saves checks after the first that
  // the heading for a dependant changed alone is absent, edits the dependant's Valor from 40 to
  // 45, saves again and then expects the heading and a total of 1.
  bool TemLinhaTela(const std::string& texto) {
    return tela_->MsgTreeProprio().ParaJson().find(texto) != std::string::npos;
  }

  // Declared first, so it is destroyed last among the members, and only after TearDown has closed
  // the screen and unloaded the plugin. It is null when the test was skipped.
  std::unique_ptr<pl::TBancoTeste> banco_;
  pl::TnModulo modulo_ = nullptr;
  // A plain pointer that the fixture owns between Tela and Fechar. It is not a smart pointer
  // because the screen must be ended through DestruirDMDefinitivo and before the plugin is
  // unloaded, which is earlier than the members are destroyed.
  pl::TnDMDovodOroza* tela_ = nullptr;
  std::filesystem::path dir_;
  // Starts at 0 for each test, because GoogleTest builds a new fixture object every time.
  int arquivos_ = 0;
};

// Two age bands for pTipo 0, with separate amounts for titular and dependant. Ana, 30, gets 300
// with 150 from the company; her daughter, 10, gets 40 and 20; her husband, 40, gets 60 and 30.
// Bruno is 70, above the last limit of 65, and is still offered, with 0 and 0, while his dependant
// of 10 is priced at 40 by its own age. Changing a limit or an amount here changes the expected
// values in several tests. As an inline variable it can sit in a header that several sources
// include.
inline const char* kFaixasNovo =
    "De;Ate;ValorEmpregado;ValorEmpresa;Descricao;ValorDependente;ValorEmpresaDependente;DescricaoDependente\n"
    "0;17;100;50;Jovem;40;20;Dep Jovem\n"
    "18;65;300;150;Adulto;60;30;Dep Adulto\n";

// TEST_F needs the fixture as a name in the source, so the cases are a macro: each derived fixture
// expands it once and gets the same tests on its own database. Inside it every line but the last
// must end in a backslash, and comments need the block form, since a line comment would swallow
// the joined lines after it. The cases share no data, because SetUp seeds again for each. Where a
// titular is set to no and one dependant back to yes, the titular's history takes the dependant's
// 40, not the 300 of its own band.
#define CASOS_LANC_COLETIVO_PLANO_SAUDE(Fixture)                                                                   \
  TEST_F(Fixture, BandRowsStartAfterThePreviousAndAreCheckedOnTheirField) {                                       \
    /* The second row takes its start from the first row's end. */                                               \
    Tela({{"pTipo", "0"}}, "De;Ate;ValorEmpregado\n0;17;100\n;99;200\n");                                          \
    pl::TnClientDataSet& f = *tela_->npqDovodOroza->GradeDoItem("pGrid")->DataSet();                             \
    f.First();                                                                                                    \
    EXPECT_EQ(f.FieldByName("De")->AsInteger(), 0);                          \
    f.Next();                                                                                                     \
    EXPECT_EQ(f.FieldByName("De")->AsInteger(), 18);                                                              \
    Fechar();                                                                              \
   \
    Tela({{"pTipo", "1"}, {"pCodigoOutEmpFiltro", "10"}}, "ValorDe;ValorAte;ValorEmpregado\n0;250;100\n;400;200\n"); \
    pl::TnClientDataSet& v = *tela_->npqDovodOroza->GradeDoItem("pGrid")->DataSet();                             \
    v.Last();                                                                                                     \
    EXPECT_NEAR(v.FieldByName("ValorDe")->AsFloat(), 250.01, 1e-9);                                               \
    const struct {                                                                                                \
      const char* tipo;                                                                                           \
      const char* faixas;                                                                                         \
      const char* msg;                                                                                            \
    } casos[] = {                                                                                                 \
        {"0", "De;Ate;ValorEmpregado\n18;10;100\n", "A idade Final(Até) não pode ser menor que a idade Inicial(De)"}, \
        {"0", "De;Ate;ValorEmpregado;ValorEmpresa;ValorDependente\n0;17;0;0;40\n",                               \
         "O Valor Dependente e Valor Empresa Dependente devem ser zerados"},                                      \
        {"0", "De;Ate;ValorEmpregado\n0;;100\n", "A idade Final(Até) não pode ser vazia."},                       \
        {"1", "ValorDe;ValorAte;ValorEmpregado\n10;;100\n", "O valor da faixa Final(Até) não pode ser vazia."},    \
        {"1", "ValorDe;ValorAte;ValorEmpregado\n10;5;100\n",                                                       \
         "O Valor da faixa Final(Valor Até) não pode ser menor que o valor Inicial(Valor De)"},                   \
    };                                                                                                            \
    for (const auto& c : casos) {                                                                                 \
      auto r = Rodar({{"pTipo", c.tipo}, {"pCodigoOutEmpFiltro", "10"}}, c.faixas);                               \
      EXPECT_EQ(r.Codigo, pl::csParametro) << c.msg;                                                              \
      EXPECT_NE(r.Mensagem.find(c.msg), std::string::npos) << r.Mensagem;                                         \
    }                                                                                                             \
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM FUNCPLANOSAUDE WHERE CODIGOOUTEMP = 20"), 1);                          \
    /* Percentual and Excluir check nothing; up to 100 % only. */                                                 \
    auto r = Rodar({{"pTipo", "2"}, {"pCodigoOutEmpFiltro", "10"}, {"pPercentual", "100"}}, "", "", false);       \
    EXPECT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                           \
    r = Rodar({{"pTipo", "2"}, {"pCodigoOutEmpFiltro", "10"}, {"pPercentual", "101"}}, "", "", false);            \
    EXPECT_EQ(r.Codigo, pl::csParametro);                                                                         \
    EXPECT_NE(r.Mensagem.find("Somente é permitido o reajuste até 100%"), std::string::npos) << r.Mensagem;       \
  }                                                                                                               \
                                                                                                                  \
  TEST_F(Fixture, BandAndResultColumnsShownByKindAndDescriptionSource) {                                          \
    Tela({{"pTipo", "0"}}, teste::kFaixasNovo);                                                                   \
    pl::TnGradeTela* g = tela_->npqDovodOroza->GradeDoItem("pGrid");                                             \
    /* Novo: ages shown, values hidden; the current value means nothing. */                                      \
    EXPECT_FALSE(g->ColunaOculta("De"));                                                                          \
    EXPECT_TRUE(g->ColunaOculta("ValorDe"));                                                                      \
    EXPECT_TRUE(g->ColunaOculta("ValorAte"));                                                                     \
    EXPECT_TRUE(GradeResultado().ColunaOculta("ValorAtual"));                                                     \
    EXPECT_TRUE(GradeResultado().ColunaOculta("BeneficioEmpresaAtual"));                                          \
    tela_->Item("pTipo").SetValue("1");                                                                           \
    EXPECT_TRUE(g->ColunaOculta("De"));                                                                           \
    EXPECT_TRUE(g->ColunaOculta("Ate"));                                                                          \
    EXPECT_FALSE(g->ColunaOculta("ValorDe"));                                                                     \
    EXPECT_FALSE(g->ColunaOculta("Descricao"));                                                                   \
    /* Descriptions from the latest histories: the band's are not shown. */                                      \
    tela_->Item("pListarUltimoHist").SetValue("1");                                                               \
    EXPECT_TRUE(g->ColunaOculta("Descricao"));                                                                    \
    EXPECT_TRUE(g->ColunaOculta("DescricaoDependente"));                                                          \
    tela_->Item("pListarUltimoHist").SetValue("0");                                                               \
    EXPECT_FALSE(g->ColunaOculta("DescricaoDependente"));                                                         \
    Fechar();                                                                                                     \
    Tela({{"pTipo", "1"}, {"pCodigoOutEmpFiltro", "10"}}, "ValorDe;ValorAte;ValorEmpregado\n0;250;100\n");        \
    EXPECT_FALSE(GradeResultado().ColunaOculta("ValorAtual"));                                                    \
  }                                                                                                               \
                                                                                                                  \
  TEST_F(Fixture, PercentualEmptiesTheBandsAndKinshipFollowsTheDependantValues) {                                 \
    Tela({{"pTipo", "0"}}, teste::kFaixasNovo);                                                                          \
    EXPECT_TRUE(tela_->EdEnabledField("pTipoParentesco"));                                                        \
    tela_->Item("pTipo").SetValue("2");                                                                           \
    EXPECT_FALSE(tela_->EdEnabledField("pGrid"));                                                                 \
    EXPECT_TRUE(tela_->npqDovodOroza->GradeDoItem("pGrid")->ColunaReadOnly("ValorDe"));                           \
    pl::TnClientDataSet& f = *tela_->npqDovodOroza->GradeDoItem("pGrid")->DataSet();                             \
    EXPECT_EQ(f.RecordCount(), 2);                                                                                \
    for (f.First(); !f.Eof(); f.Next()) EXPECT_TRUE(f.FieldByName("ValorEmpregado")->IsNull());                  \
    tela_->Item("pTipo").SetValue("0");                                                                           \
    EXPECT_TRUE(tela_->EdEnabledField("pGrid"));                                                                  \
    EXPECT_FALSE(tela_->EdEnabledField("pListarUltimoHist"));                                                     \
    tela_->npqDovodOroza->SairDoItem("pGrid");                                                                    \
    EXPECT_FALSE(tela_->EdEnabledField("pTipoParentesco"));                                                       \
  }                                                                                                               \
                                                                                                                  \
  TEST_F(Fixture, ResultRowsAreDrawnByKindStateAndValue) {                                                       \
    Tela({{"pTipo", "0"}}, teste::kFaixasNovo);                                                                   \
    using E = pl::TnGradeTela::TnEstilo;                                                                          \
    pl::TnGradeTela& g = GradeResultado();                                                                        \
    auto estilo = [&](int contrato, int depend, const char* coluna) {                                             \
      Linha(contrato, depend);                                                                                    \
      return g.EstiloDaCelula(coluna);                                                                            \
    };                                                                                                            \
    /* Editable columns in sea green, the others the grid's own; a titular on grey in bold. */                  \
    EXPECT_EQ(estilo(1, 0, "Valor"), (E{"$E2E2E2", "$578A2E", true}));                                            \
    EXPECT_EQ(estilo(1, 0, "NomeFunc"), (E{"$E2E2E2", "", true}));                                                \
    EXPECT_EQ(estilo(1, 1, "Valor"), (E{"clWindow", "$578A2E", false}));                                          \
    /* Above every band: 0 and 0, the value cells in brown. */                                                   \
    EXPECT_EQ(estilo(2, 0, "BeneficioEmpresa"), (E{"$E2E2E2", "$2A2AA5", true}));                                 \
    EXPECT_EQ(estilo(2, 0, "Descricao"), (E{"$E2E2E2", "$578A2E", true}));                                        \
    /* Edited and not written: blue; left out: red. */                                                           \
    Linha(1, 2);                                                                                                  \
    g.Editar();                                                                                                   \
    g.DefinirTexto("Descricao", "Outra");                                                                         \
    g.Gravar();                                                                                                   \
    EXPECT_EQ(estilo(1, 2, "NomeFunc").Fonte, "clBlue");                                                          \
    Linha(1, 1);                                                                                                  \
    g.Editar();                                                                                                   \
    g.DefinirTexto("SimNao", "0");                                                                                \
    g.Gravar();                                                                                                   \
    EXPECT_EQ(estilo(1, 1, "Valor").Fonte, "clRed");                                                              \
    /* The colours of the columns go with the grid's description. */                                            \
    const std::string painel = pl::DescreverParametros(*tela_, false);                                            \
    EXPECT_NE(painel.find("    Valor decimal cor $578A2E\n"), std::string::npos) << painel;                        \
    Fechar();                                                                                                     \
  }                                                                                                               \
                                                                                                                  \
  TEST_F(Fixture, NovoPricesByAgeBandAndLeavesOutWhatTheFiltersSay) {                                             \
    Tela({{"pTipo", "0"}}, teste::kFaixasNovo);                                                                          \
    EXPECT_DOUBLE_EQ(Linha(1, 0).FieldByName("Valor")->AsFloat(), 300);                                           \
    EXPECT_DOUBLE_EQ(Linha(1, 0).FieldByName("BeneficioEmpresa")->AsFloat(), 150);                                \
    EXPECT_EQ(Linha(1, 0).FieldByName("Idade")->AsInteger(), 30);                                                 \
    EXPECT_DOUBLE_EQ(Linha(1, 1).FieldByName("Valor")->AsFloat(), 40);                                            \
    EXPECT_EQ(Linha(1, 1).FieldByName("Descricao")->AsString(), "Dep Jovem");                                     \
    EXPECT_EQ(Linha(1, 1).FieldByName("TitularDependente")->AsString(), "Filho/Filha");                           \
    EXPECT_DOUBLE_EQ(Linha(1, 2).FieldByName("BeneficioEmpresa")->AsFloat(), 30);                                 \
    /* Above every band: offered with 0 and 0; its dependant by its own age. */                                  \
    EXPECT_DOUBLE_EQ(Linha(2, 0).FieldByName("Valor")->AsFloat(), 0);                                             \
    EXPECT_DOUBLE_EQ(Linha(2, 1).FieldByName("Valor")->AsFloat(), 40);                                            \
    EXPECT_TRUE(NaGrade(3, 0));  /* admitted in the month */                                                      \
    EXPECT_FALSE(NaGrade(4, 0)); /* dismissed */                                                                  \
    EXPECT_FALSE(NaGrade(5, 0)); /* later history */                                                              \
    EXPECT_TRUE(TemLinhaTela("5 - Elisa. Data último Histórico: 01/09/2025"));                                    \
    EXPECT_TRUE(TemLinhaTela("3 - Carla. Data Admissão: 20/08/2025"));                                            \
    /* The titular precedes its dependants. */                                                                    \
    pl::TnClientDataSet& g = *tela_->nDatasource;                                                                 \
    g.First();                                                                                                    \
    EXPECT_EQ(g.FieldByName("TitularDependente")->AsString(), "TITULAR");                                         \
    g.Next();                                                                                                     \
    EXPECT_EQ(g.FieldByName("CodigoDepend")->AsInteger(), 1);                                                     \
    Fechar();                                                                              \
   \
    /* Zero bands: a titular disappears with its dependants; a dependant alone. */                               \
    Tela({{"pTipo", "0"}, {"pDemitidos", "1"}, {"pAdmitidoMes", "0"}},                                            \
         "De;Ate;ValorEmpregado;ValorEmpresa;ValorDependente;ValorEmpresaDependente\n"                            \
         "0;17;100;50;0;0\n18;60;300;150;60;30\n61;99;0;0;0;0\n");                                                \
    EXPECT_FALSE(NaGrade(2, 0));                                                                                  \
    EXPECT_FALSE(NaGrade(2, 1));                                                                                  \
    EXPECT_TRUE(NaGrade(1, 0));                                                                                   \
    EXPECT_FALSE(NaGrade(1, 1));                                                                                  \
    EXPECT_TRUE(NaGrade(1, 2));                                                                                   \
    EXPECT_TRUE(NaGrade(4, 0));  /* dismissed after the date, with pDemitidos */                                  \
    EXPECT_FALSE(NaGrade(3, 0)); /* "Não": admitted before the date only */                                       \
    Fechar();                                                                              \
   \
    /* Kinship and "Somente Admitido". */                                                                         \
    Tela({{"pTipo", "0"}, {"pTipoParentesco", "02"}}, teste::kFaixasNovo);                                               \
    EXPECT_TRUE(NaGrade(1, 0));                                                                                   \
    EXPECT_TRUE(NaGrade(1, 2));                                                                                   \
    EXPECT_FALSE(NaGrade(1, 1));                                                                                  \
    EXPECT_FALSE(NaGrade(2, 1));                                                                                  \
    Fechar();                                                                              \
   \
    Tela({{"pTipo", "0"}, {"pAdmitidoMes", "2"}}, teste::kFaixasNovo);                                                   \
    EXPECT_EQ(tela_->nDatasource->RecordCount(), 1);                                                              \
    EXPECT_TRUE(NaGrade(3, 0));                                                                                   \
  }                                                                                                               \
                                                                                                                  \
  TEST_F(Fixture, BranchFilterFollowsTheLatestTransferOnly) {                                                         \
    /* Ana moved to branch 2 in 2024; Bruno was in branch 2 before his current branch 1. */                           \
    pl::ExecutarSQLDireto("INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB, "          \
                          "CLASSIFORGAN) VALUES (1, 1, DATE '2024-01-01', 2, '01')");                                 \
    pl::ExecutarSQLDireto("INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB, "          \
                          "CLASSIFORGAN) VALUES (1, 2, DATE '2019-06-01', 2, '01')");                                 \
    Tela({{"pTipo", "0"}, {"pFilial", "2"}}, teste::kFaixasNovo);                                                     \
    /* Once each: the titular and its two dependants. */                                                              \
    EXPECT_EQ(tela_->nDatasource->RecordCount(), 3);                                                                  \
    EXPECT_TRUE(NaGrade(1, 0));                                                                                       \
    EXPECT_TRUE(NaGrade(1, 2));                                                                                       \
    EXPECT_FALSE(NaGrade(2, 0));                                                                                      \
    Fechar();                                                                                                         \
    Tela({{"pTipo", "0"}, {"pFilial", "1"}}, teste::kFaixasNovo);                                                     \
    EXPECT_FALSE(NaGrade(1, 0));                                                                                      \
    EXPECT_TRUE(NaGrade(2, 0));                                                                                       \
    EXPECT_TRUE(NaGrade(2, 1));                                                                                       \
    Fechar();                                                                                                         \
    /* The replacement reads the same latest transfer. */                                                             \
    Tela({{"pTipo", "1"}, {"pCodigoOutEmpFiltro", "10"}, {"pFilial", "2"}},                                           \
         "ValorDe;ValorAte;ValorEmpregado;ValorEmpresa;ValorDependente;ValorEmpresaDependente\n"                      \
         "0;1000;500;100;90;10\n");                                                                                   \
    EXPECT_TRUE(NaGrade(1, 0));                                                                                       \
    EXPECT_FALSE(NaGrade(2, 0));                                                                                      \
  }                                                                                                                   \
                                                                                                                      \
  TEST_F(Fixture, SubstituirByValueBandAndPercentualRaise) {                                                      \
    Tela({{"pTipo", "1"}, {"pCodigoOutEmpFiltro", "10"}, {"pListarUltimoHist", "1"}},                             \
         "ValorDe;ValorAte;ValorEmpregado;ValorEmpresa;ValorDependente;ValorEmpresaDependente\n"                  \
         "0;200;210;60;110;35\n150;300;320;90;160;45\n");                                                          \
    /* 200 is the first band's upper bound; 150 lies in both: the first wins. */                                  \
    EXPECT_DOUBLE_EQ(Linha(1, 0).FieldByName("Valor")->AsFloat(), 210);                                           \
    EXPECT_DOUBLE_EQ(Linha(1, 0).FieldByName("ValorAtual")->AsFloat(), 200);                                      \
    EXPECT_EQ(Linha(1, 0).FieldByName("Descricao")->AsString(), "Plano Ana");                                     \
    EXPECT_DOUBLE_EQ(Linha(1, 2).FieldByName("Valor")->AsFloat(), 110);                                           \
    EXPECT_EQ(Linha(1, 1).FieldByName("Descricao")->AsString(), "Plano Filha");                                   \
    EXPECT_EQ(Linha(1, 2).FieldByName("Descricao")->AsString(), "");                                              \
    EXPECT_DOUBLE_EQ(Linha(2, 0).FieldByName("Valor")->AsFloat(), 320);                                           \
    EXPECT_FALSE(NaGrade(3, 0)); /* no current history */                                                         \
    Fechar();                                                                              \
   \
    Tela({{"pTipo", "2"}, {"pCodigoOutEmpFiltro", "10"}, {"pPercentual", "10"}}, "");                             \
    EXPECT_NEAR(Linha(1, 0).FieldByName("Valor")->AsFloat(), 220, 1e-9);                                          \
    EXPECT_NEAR(Linha(1, 0).FieldByName("BeneficioEmpresa")->AsFloat(), 55, 1e-9);                                \
    EXPECT_EQ(Linha(1, 0).FieldByName("Descricao")->AsString(), "");                                              \
  }                                                                                                               \
                                                                                                                  \
  TEST_F(Fixture, SaveClosesTheCurrentHistoryAndWritesTheNewOnes) {                                               \
    auto r = Rodar({{"pTipo", "1"}, {"pCodigoOutEmpFiltro", "10"}, {"pCodigoFuncContr", "1..2"}},                 \
                   "ValorDe;ValorAte;ValorEmpregado;ValorEmpresa;Descricao;ValorDependente;ValorEmpresaDependente\n" \
                   "0;1000;1234,5;100;Novo;90;10\n");                                                            \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                           \
    EXPECT_EQ(Historico(1, 10, "01/01/2025").fim, "31/07/2025");                                                  \
    Hist h = Historico(1, 20, "01/08/2025");                                                                      \
    ASSERT_TRUE(h.existe);                                                                                        \
    EXPECT_EQ(h.fim, "");                                                                                         \
    EXPECT_DOUBLE_EQ(h.valor, 1234.50);                                                                           \
    EXPECT_EQ(h.descr, "Novo");                                                                                   \
    EXPECT_DOUBLE_EQ(Historico(1, 20, "01/08/2025", 2).valor, 90);                                                \
    EXPECT_TRUE(TemLinha(r, "Valor Empregado: 1234.50"));                                                         \
    EXPECT_TRUE(TemLinha(r, "Total de Registros Inseridos/Alterados: 4 Registro(s)."));                           \
    EXPECT_TRUE(TemLinha(r, "Inclusão/Alteração Plano de Saúde(Titular): 2. "));                                  \
    /* Admitted on the 20th: the history starts at the admission. */                                              \
    r = Rodar({{"pTipo", "0"}, {"pCodigoFuncContr", "3"}}, teste::kFaixasNovo);                                          \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                           \
    EXPECT_TRUE(Historico(3, 20, "20/08/2025").existe);                                                           \
    EXPECT_FALSE(Historico(3, 20, "01/08/2025").existe);                                                          \
    /* Same operator and start date as the current history: closed and written again on the same row. */         \
    r = Rodar({{"pTipo", "1"}, {"pCodigoOutEmpFiltro", "10"}, {"pCodigoOutEmp", "10"}, {"pCodigoFuncContr", "6"}}, \
              "ValorDe;ValorAte;ValorEmpregado;ValorEmpresa\n0;1000;500;100\n");                                   \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                           \
    h = Historico(6, 10, "01/08/2025");                                                                           \
    EXPECT_EQ(h.fim, "");                                                                                         \
    EXPECT_DOUBLE_EQ(h.valor, 500);                                                                               \
  }                                                                                                               \
                                                                                                                  \
  TEST_F(Fixture, DependantTickedAloneAndSecondSaveRewritesOnlyTheEditedRow) {                                    \
    Tela({{"pTipo", "0"}, {"pCodigoFuncContr", "1"}}, teste::kFaixasNovo);                                               \
    auto& g = GradeResultado();                                                                                   \
    /* The titular set to "Não" takes its dependants; one dependant set back. */                                 \
    ASSERT_TRUE(g.Localizar({pl::Variant(1), pl::Variant(0)}));                                                   \
    g.Editar();                                                                                                   \
    g.DefinirTexto("SimNao", "0");                                                                                \
    g.Gravar();                                                                                                   \
    EXPECT_EQ(Linha(1, 1).FieldByName("SimNao")->AsString(), "0");                                                \
    EXPECT_EQ(Linha(1, 2).FieldByName("SimNao")->AsString(), "0");                                                \
    ASSERT_TRUE(g.Localizar({pl::Variant(1), pl::Variant(1)}));                                                   \
    g.Editar();                                                                                                   \
    g.DefinirTexto("SimNao", "1");                                                                                \
    g.Gravar();                                                                                                   \
    auto* tab = dynamic_cast<pl::TnDMDovodOrozaTab*>(tela_);                                                      \
    ASSERT_NE(tab, nullptr);                                                                                      \
    tab->actGravarExecute();                                                                                      \
    /* The titular's history from the dependant's values, the dependant listed under it. */                       \
    Hist t = Historico(1, 20, "01/08/2025");                                                                      \
    ASSERT_TRUE(t.existe);                                                                                        \
    EXPECT_DOUBLE_EQ(t.valor, 40);                                                                                \
    EXPECT_DOUBLE_EQ(Historico(1, 20, "01/08/2025", 1).valor, 40);                                                \
    EXPECT_FALSE(Historico(1, 20, "01/08/2025", 2).existe);                                                       \
    EXPECT_TRUE(TemLinhaTela("Inclusão/Alteração Plano de Saúde(Titular): 1. "));                                 \
    EXPECT_FALSE(TemLinhaTela("Alteração de Dados apenas do Dependente"));                                        \
    /* A second save after editing the dependant rewrites only it, in the long form. */                          \
    ASSERT_TRUE(g.Localizar({pl::Variant(1), pl::Variant(1)}));                                                   \
    g.Editar();                                                                                                   \
    g.DefinirTexto("Valor", "45");                                                                                \
    g.Gravar();                                                                                                   \
    tab->actGravarExecute();                                                                                      \
    EXPECT_DOUBLE_EQ(Historico(1, 20, "01/08/2025", 1).valor, 45);                                                \
    EXPECT_DOUBLE_EQ(Historico(1, 20, "01/08/2025").valor, 40);                                                   \
    EXPECT_TRUE(TemLinhaTela("Alteração de Dados apenas do Dependente(Quando Titular Não Alterado):"));           \
    EXPECT_TRUE(TemLinhaTela("Titular:1 - Ana| Dependente: 1-Ana Filha(Filho/Filha)"));                           \
    EXPECT_TRUE(TemLinhaTela("Total de Registros Inseridos/Alterados: 1 Registro(s)."));                          \
    /* Removing a titular row removes its dependants. */                                                          \
    ASSERT_TRUE(g.Localizar({pl::Variant(1), pl::Variant(0)}));                                                   \
    g.Excluir();                                                                                                  \
    EXPECT_EQ(tela_->nDatasource->RecordCount(), 0);                                                              \
  }                                                                                                               \
                                                                                                                  \
  TEST_F(Fixture, AFailedEmployeeIsRolledBackAloneAndReported) {                                                  \
    /* Five employees (1, 2, 4, 6, 7); the third (4) cannot be stored. */                                        \
    auto r = Rodar({{"pTipo", "1"}, {"pCodigoOutEmpFiltro", "10"}, {"pDemitidos", "1"}},                          \
                   "ValorDe;ValorAte;ValorEmpregado;ValorEmpresa;ValorDependente;ValorEmpresaDependente\n"        \
                   "0;1000;500;100;90;10\n",                                                                      \
                   "CodigoFuncContrDepend;CodigoDepend;Valor\n4;0;99999999999999999999\n");                      \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                           \
    EXPECT_EQ(Historico(4, 10, "01/01/2025").fim, "");                                                            \
    EXPECT_FALSE(Historico(4, 20, "01/08/2025").existe);                                                          \
    EXPECT_TRUE(TemLinha(r, "Empresa: 1 - Funcionário: 4 - "));                                                   \
    EXPECT_FALSE(TemLinha(r, "4-Davi"));                                                                          \
    for (int c : {1, 2}) {                                                                                        \
      EXPECT_EQ(Historico(c, 10, "01/01/2025").fim, "31/07/2025") << c;                                           \
      EXPECT_DOUBLE_EQ(Historico(c, 20, "01/08/2025").valor, 500) << c;                                           \
    }                                                                                                             \
    EXPECT_TRUE(Historico(6, 20, "01/08/2025").existe);                                                           \
    EXPECT_DOUBLE_EQ(Historico(7, 20, "01/08/2025").valor, 500);                                                  \
    EXPECT_TRUE(TemLinha(r, "Inclusão/Alteração Plano de Saúde(Titular): 4. "));                                  \
  }                                                                                                               \
                                                                                                                  \
  TEST_F(Fixture, RemovalDeletesTheDaysHistoriesAndReopensOnlyAfterADeletion) {                                   \
    /* Nothing on the date: the closed history stays closed. */                                                   \
    pl::ExecutarSQLDireto("UPDATE FUNCPLANOSAUDE SET DATAFINAL = DATE '2025-06-30' WHERE CODIGOFUNCCONTR = 1");   \
    auto r = Rodar({{"pTipo", "3"}, {"pCodigoFuncContr", "1"}}, "", "", false);                                   \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                           \
    EXPECT_TRUE(TemLinha(r, "Não existe dados neste período para exclusão!"));                                    \
    EXPECT_EQ(Historico(1, 10, "01/01/2025").fim, "30/06/2025");                                                  \
    r = Rodar({{"pTipo", "3"}}, "", "", false);                                                                   \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                           \
    /* Both same-day histories and the dependant's go; the previous one is open again. */                         \
    EXPECT_FALSE(Historico(7, 10, "01/08/2025").existe);                                                          \
    EXPECT_FALSE(Historico(7, 20, "01/08/2025").existe);                                                          \
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM FUNCPLANOSAUDEDEPEND WHERE CODIGOFUNCCONTR = 7"), 0);                  \
    EXPECT_EQ(Historico(7, 10, "01/01/2025").fim, "");                                                            \
    EXPECT_TRUE(TemLinha(r, " Empregado: 7 - Gil"));                                                              \
    /* A calculated period from the date on, or a later history: refused. */                                     \
    EXPECT_TRUE(Historico(6, 10, "01/08/2025").existe);                                                           \
    EXPECT_TRUE(TemLinha(r, "Funcionário possui cálculado o plano de saúde, não será permitido a exclusão"));     \
    EXPECT_TRUE(TemLinha(r, " Empregado: 6 - Fabio - Competência: 09/2025"));                                     \
    EXPECT_TRUE(TemLinha(r, " Empregado: 5 - Elisa - Data Inicial: 01/09/2025"));                                 \
    EXPECT_FALSE(TemLinha(r, "Não existe dados neste período para exclusão!"));                                   \
  }                                                                                                                  \
  TEST_F(Fixture, ManyEmployeesAreWrittenTogetherAndAFailureStaysWithItsEmployee) {                                   \
    /* 1,200 more employees with a dependant and an open plan of operator 10; */                                      \
    /* the one in the middle (700) cannot be stored. */                                                               \
    std::vector<std::vector<pl::Variant>> pessoas, contratos, historicos;                                             \
    for (int c = 101; c <= 1300; ++c) {                                                                               \
      pessoas.push_back({c, "Func " + std::to_string(c)});                                                            \
      contratos.push_back({c});                                                                                       \
    }                                                                                                                 \
    {                                                                                                                 \
      pl::TTransacao t;                                                                                               \
      pl::ExecutarSQLLote("INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, DATANASC) VALUES (:P, :N, "            \
                          "DATE '1995-06-01')", pessoas);                                                             \
      for (const char* s : {"INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, "            \
                            "CODIGOTIPOCONTR, DATAADM) VALUES (1, :C, :C, 1, DATE '2020-01-01')",                     \
                            "INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB) "        \
                            "VALUES (1, :C, DATE '2020-01-01', 1)",                                                   \
                            "INSERT INTO DEPENDENTE (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGODEPEND, NOMEDEPEND, "      \
                            "DATANASC, PARENTESCO) VALUES (1, :C, 1, 'Filho', DATE '2015-03-01', 1)",                 \
                            "INSERT INTO FUNCPLANOSAUDE (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOOUTEMP, DATAINICIAL, " \
                            "VALOR, VALORBENFEMP) VALUES (1, :C, 10, DATE '2025-01-01', 200, 50)",                    \
                            "INSERT INTO FUNCPLANOSAUDEDEPEND (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOOUTEMP, "        \
                            "DATAINICIAL, CODIGODEPEND, VALOR, VALORBENFEMP) VALUES (1, :C, 10, DATE '2025-01-01', "  \
                            "1, 100, 30)"})                                                                           \
        pl::ExecutarSQLLote(s, contratos);                                                                            \
      t.Commit();                                                                                                     \
    }                                                                                                                 \
    auto r = Rodar({{"pTipo", "1"}, {"pCodigoOutEmpFiltro", "10"}, {"pDemitidos", "1"}},                              \
                   "ValorDe;ValorAte;ValorEmpregado;ValorEmpresa;ValorDependente;ValorEmpresaDependente\n"            \
                   "0;1000;500;100;90;10\n",                                                                          \
                   "CodigoFuncContrDepend;CodigoDepend;Valor\n700;0;99999999999999999999\n");                         \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                               \
    const char* novos = "FROM %s WHERE CODIGOFUNCCONTR > 100 AND CODIGOOUTEMP = 20 "                                  \
                        "AND DATAINICIAL = DATE '2025-08-01'";                                                        \
    for (const char* tabela : {"FUNCPLANOSAUDE", "FUNCPLANOSAUDEDEPEND"})                                             \
      EXPECT_EQ(Contar("SELECT COUNT(*) " + pl::StringReplace(novos, "%s", tabela)), 1199) << tabela;                 \
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM FUNCPLANOSAUDE WHERE CODIGOFUNCCONTR > 100 AND CODIGOOUTEMP = 10 "         \
                     "AND DATAFINAL = DATE '2025-07-31'"), 1199);                                                     \
    EXPECT_EQ(Historico(700, 10, "01/01/2025").fim, "");                                                              \
    EXPECT_FALSE(Historico(700, 20, "01/08/2025").existe);                                                            \
    EXPECT_FALSE(Historico(700, 20, "01/08/2025", 1).existe);                                                         \
    for (int c : {101, 699, 701, 1300}) {                                                                             \
      EXPECT_DOUBLE_EQ(Historico(c, 20, "01/08/2025").valor, 500) << c;                                               \
      EXPECT_DOUBLE_EQ(Historico(c, 20, "01/08/2025", 1).valor, 90) << c;                                             \
    }                                                                                                                 \
    EXPECT_TRUE(TemLinha(r, "Empresa: 1 - Funcionário: 700 - "));                                                     \
    EXPECT_FALSE(TemLinha(r, "700-Func 700"));                                                                        \
    EXPECT_TRUE(TemLinha(r, "701-Func 701"));                                                                         \
    EXPECT_TRUE(TemLinha(r, "Inclusão/Alteração Plano de Saúde(Titular): 1204. "));                                   \
    EXPECT_TRUE(TemLinha(r, "Total de Registros Inseridos/Alterados: 2405 Registro(s)."));                            \
  }                                                                                                                   \
                                                                                                                      \
  TEST_F(Fixture, RemovalDatabaseErrorRollsTheEmployeeBackAndEndsTheRun) {                                        \
    /* A row elsewhere that holds Gil's history: its delete fails. */                                             \
    pl::ExecutarSQLDireto("CREATE TABLE BLOQUEIOPLANO (CODIGOEMPRESA INTEGER NOT NULL, CODIGOFUNCCONTR INTEGER "  \
                          "NOT NULL, CODIGOOUTEMP INTEGER NOT NULL, DATAINICIAL DATE NOT NULL, CONSTRAINT "        \
                          "FK_BLOQUEIOPLANO FOREIGN KEY (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOOUTEMP, DATAINICIAL) " \
                          "REFERENCES FUNCPLANOSAUDE (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOOUTEMP, DATAINICIAL))"); \
    pl::ExecutarSQLDireto("INSERT INTO BLOQUEIOPLANO VALUES (1, 7, 20, DATE '2025-08-01')");                       \
    auto r = Rodar({{"pTipo", "3"}, {"pCodigoFuncContr", "7"}}, "", "", false);                                   \
    EXPECT_NE(r.Codigo, pl::csConcluido);                                                                         \
    EXPECT_NE(r.Mensagem.find("Erro ao gravar dados no banco!"), std::string::npos) << r.Mensagem;                \
    EXPECT_TRUE(Historico(7, 10, "01/08/2025").existe);                                                           \
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM FUNCPLANOSAUDEDEPEND WHERE CODIGOFUNCCONTR = 7"), 1);                  \
    EXPECT_EQ(Historico(7, 10, "01/01/2025").fim, "31/07/2025");                                                  \
  }

}  // namespace teste
