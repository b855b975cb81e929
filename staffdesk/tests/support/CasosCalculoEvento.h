/*
 * Gives a database-independent fixture plus a macro that stamps the same tests onto any fixture
 * derived from it. SetUp builds a fresh world in a fixed order (database, INI file, plugin,
 * session values, base rows), a test adds the rows it needs, opens a screen through one of the
 * Abrir methods and drives it, and TearDown takes the world apart. The open screen is held in dm_,
 * which the opening methods share. Recalculation requests are caught by Gravar, so the tests look
 * at what the screen asks for and no payroll is computed. Much of the state is process-wide
 * (external variables, INI path, web flag, dialog answers), so it is cleared around each test.
 */
#pragma once
// Cases of the calculation event sheet, unchanged on Firebird and on
// PostgreSQL: company 1 with the monthly periods 10 (March) and 11 (April),
// the grouping period 12 (type 9), the period 13 tied to it and the
// advance period 14 (type 8); contract 3 is in all of them, with job 7
// (CBO 252105) and branch 2; contract 4 only in period 10.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "platform/core/Config.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/IniFile.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/PluginLoader.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/DM.h"
#include "platform/screens/Excecoes.h"
#include "platform/ui/Dialogos.h"
#include "platform/db/SelecaoConexao.h"
#include "staffdesk/recordsheets/nMoxDPCalculoEvento.h"
#include "staffdesk/salaryadjust/nMoxDMEventoFixoPaiFunc.h"
#include "staffdesk/recordsheets/nMoxDPFichaFinancEvento.h"
#include "staffdesk/recordsheets/nMoxDPFichaFinancRateio.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"

namespace teste {

// Stays abstract: a derived fixture has to supply Tipo(), and CASOS_CALCULO_EVENTO then registers
// the tests under its name. GoogleTest builds a new object for each test, so the members below
// start at their defaults every time; what survives from one test to the next is the process-wide
// state that SetUp and TearDown reset.
class CasosCalculoEvento : public ::testing::Test {
 protected:
  // Tells SetUp which engine to ask TBancoTeste for. Calling it there works because the object is
  // complete by then; a call from this class's constructor would not reach the derived override.
  virtual pl::TTipoCon Tipo() const = 0;
  using Ficha = staffdesk::TnMoxDPCalculoEvento;

  // The order of the steps matters. The rows need an open database, the screens need the plugin,
  // and a screen takes its company, period and saved ordering from the external variables and the
  // INI file, so these must be in place before a test calls Abrir.
  void SetUp() override {
    // Yields null when the engine asked for is not available in this environment, which the next
    // line turns into a skipped test instead of a failed one.
    banco_ = pl::TBancoTeste::Novo(Tipo());
    // GTEST_SKIP returns from SetUp at once and the test body is not run, but GoogleTest still
    // calls TearDown. At that point modulo_ and dm_ are null and ini_ is empty, which is why
    // TearDown tests each of them before using it.
    if (!banco_) GTEST_SKIP() << "FOLHA_PG não definido";
    // The SQL helpers used below take no connection argument, so the test database has to be open
    // before the first INSERT.
    banco_->Abrir();
    // The fixture's own address becomes part of the file name, so two fixtures alive in the same
    // process cannot share an INI file. The path stays the same for the whole test, which the
    // ordering test needs: one screen saves "Ordenacao" at close and the next one reads it back.
    ini_ = (std::filesystem::temp_directory_path() /
            ("calcevento_" + std::to_string(reinterpret_cast<std::uintptr_t>(this)) + ".ini"))
               .string();
    // An address can be used again by a later fixture, and an interrupted run can leave its file
    // behind. A leftover "Ordenacao" would break the first test, which expects the default "1".
    // When there is no such file the call just fails and the result is ignored.
    std::remove(ini_.c_str());
    // Redirects the product INI to the temporary file before any screen exists, so saving
    // preferences at close does not touch a real configuration. The ordering test reads the same
    // file back through CriarINIProdutoCfg.
    pl::SetArquivoINIProduto(ini_);
    // Screens are created by class name, so the plugin has to be loaded before the first Abrir.
    // The handle is kept because TearDown needs it to unload. STAFFDESK_PLUGIN is a macro that
    // must be defined for whoever includes this header.
    modulo_ = pl::CarregarPlugin(pl::JuntoAoPrograma(STAFFDESK_PLUGIN));
    // External variables are global to the process; values set by an earlier test would otherwise
    // be picked up by the screens of this one.
    pl::LimparExternalVars();
    // Abrir never sets the company. The first test expects Param("CodigoEmpresa") to be "1" right
    // after opening, and the value comes from here.
    pl::SetarValorExternalVar("gCodigoEmpresa", "1");
    // The starting period of every screen unless a test changes it. The tests with period 40000
    // overwrite this variable before they create their screen, since setting it later would not be
    // the same as opening on that period.
    pl::SetarValorExternalVar("gCodigoPerCalculo", "10");
    // The dialog answers live in a singleton. An answer queued by another test could reply to a
    // question of this one and hide a dialog that should not have appeared.
    pl::TnRespostasDialogo::Instancia().Limpar();
    // One row of PERIODOCALCULO. The members are texts because they are pasted straight into the
    // SQL: the three dates go inside DATE '...', while agrupador goes in bare, so it can be either
    // NULL or a number such as 12.
    struct P {
      int codigo, tipo;
      const char *compet, *final, *pgto, *agrupador;
    };
    // The payment dates rise with the code (5 April, 5 May, 5 June, 5 July, 20 July), and the
    // navigation test walks 10, 11, 12, 13, 14 in that order. Period 14 comes last only because 20
    // July is after 5 July; changing a payment date changes the expected path. Period 12 is
    // inserted before 13, which refers to it. Each compet value fills both COMPET and
    // DATAINICIALFOLHA.
    for (const P& p : {P{10, 1, "2025-03-01", "2025-03-31", "2025-04-05", "NULL"},
                       P{11, 1, "2025-04-01", "2025-04-30", "2025-05-05", "NULL"},
                       P{12, 9, "2025-05-01", "2025-05-31", "2025-06-05", "NULL"},
                       P{13, 1, "2025-06-01", "2025-06-30", "2025-07-05", "12"},
                       P{14, 8, "2025-07-01", "2025-07-31", "2025-07-20", "NULL"}})
      pl::ExecutarSQLDireto(
          "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, DATAINICIALFOLHA, "
          "DATAFINALFOLHA, DATAPGTO, CODIGOPERCALCULOAGRUPADOR) VALUES (1, " + std::to_string(p.codigo) + ", " +
          std::to_string(p.tipo) + ", DATE '" + p.compet + "', DATE '" + p.compet + "', DATE '" + p.final +
          "', DATE '" + p.pgto + "', " + p.agrupador + ")");
    // The job, branch and salary rows of contract 3 start on 1 January 2025, before the first
    // period, so they are in force in all five. The OPCAOSISTEMA row is needed by recalculation:
    // the test that deletes it gets the message asking for the event ordering option as soon as a
    // contract with a row in the period is recalculated.
    for (const char* sql : {
             "INSERT INTO OPCAOSISTEMA (FORMACALCFER13SAL, VERSAOEVENTOMOX, ORDEMEVENTO) VALUES (1, 1, 1)",
             "INSERT INTO CARGO (CODIGOCARGO, DESCRCARGO, CBO) VALUES (7, 'Analista', '252105')",
             "INSERT INTO FUNCCARGO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOCARGO) VALUES "
             "(1, 3, DATE '2025-01-01', 7)",
             "INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB) VALUES "
             "(1, 3, DATE '2025-01-01', 2)",
             "INSERT INTO FUNCSALARIO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQ, TIPOSALARIO, VALORSAL) "
             "VALUES (1, 3, DATE '2025-01-01', 1, 1, 1000)",
         })
      pl::ExecutarSQLDireto(sql);
    // INSERT ... SELECT copies the payment date from the period, so DATAPGTOFOLHA cannot drift
    // from the table above: period 13 gives 5 July 2025. The periods must already exist, because a
    // code that is not found inserts no row and raises no error. DATACARGO and DATALOCAL repeat
    // the dates of the FUNCCARGO and FUNCLOCAL rows.
    for (int periodo : {10, 11, 12, 13, 14})
      pl::ExecutarSQLDireto(
          "INSERT INTO FUNCPERCALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, DATACARGO, DATALOCAL, "
          "DATAPGTOFOLHA) SELECT 1, 3, CODIGOPERCALCULO, DATE '2025-01-01', DATE '2025-01-01', DATAPGTO FROM "
          "PERIODOCALCULO WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = " + std::to_string(periodo));
    // Contract 4 gets no job or location date here; FichaFinanceira fills the location date later.
    // Having a row in period 10 but none in 11 is what the refusal test relies on: period 11 is
    // refused for lack of a row, and period 10 gets past that check.
    pl::ExecutarSQLDireto(
        "INSERT INTO FUNCPERCALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, DATAPGTOFOLHA) VALUES "
        "(1, 4, 10, DATE '2025-04-05')");
  }

  // Also runs after a skipped SetUp or a test that stopped half way, so no step may assume that
  // the earlier ones took place. banco_ is not released here; it goes with the fixture object,
  // after the screen and the plugin are gone.
  void TearDown() override {
    // The screen goes before the plugin is unloaded, since code that an object still needs for its
    // destruction must not leave memory first. It also goes while the INI path is still set,
    // because closing a screen can save its ordering there.
    if (dm_) pl::DestruirDMDefinitivo(dm_);
    // The web tests reset this flag themselves, but a failed ASSERT or an exception leaves the
    // test before that line. Left on, the flag would give the next test the web set of buttons and
    // reports and would stop the ordering from being saved.
    pl::SetEhHttpExe(false);
    // Answers that were queued but not used by the test would otherwise be waiting for the next
    // dialog in the process.
    pl::TnRespostasDialogo::Instancia().Limpar();
    // SetUp clears the answers but does not touch this setting, so whatever a test put there has
    // to be taken out here. Otherwise it could refer to objects of a test that has ended.
    pl::TnRespostasDialogo::Instancia().SetRegistro({});
    // Covers the variables that tests add on their own as well, such as gCodigoEmpresaAtiva in the
    // eSocial test or the period 40000.
    pl::LimparExternalVars();
    // Null when SetUp was skipped or failed before loading the plugin; then there is nothing to
    // unload.
    if (modulo_) pl::DescarregarPlugin(modulo_);
    // The path is withdrawn before the file is deleted, so nothing that runs later in the process
    // can create it again under the old name.
    pl::SetArquivoINIProduto("");
    // Empty means SetUp never got as far as choosing a path. A path without a file is fine too: a
    // test that saves no preference may leave none, and the result of the removal is not looked
    // at.
    if (!ini_.empty()) std::remove(ini_.c_str());
  }

  // Opens the calculation sheet on a contract and leaves it unexecuted, so a test can still change
  // the period or an option before the first run; the memory-of-calculation test sets
  // "UtilMemCalc" in that gap. The reference is valid until dm_ is destroyed. It overwrites dm_
  // without destroying what was there, so a second Abrir in the same test must come after Fechar.
  Ficha& Abrir(const char* contrato = "3") {
    // The new screen is stored in dm_ before anything else can throw, so TearDown destroys it even
    // if one of the next steps fails.
    dm_ = pl::CriarDMNovo("TnMoxDPCalculoEvento");
    // dm_ is typed as the general component class. This checked cast gives null both for a null
    // dm_ and for an object that does not derive from the screen base class.
    auto* base = dynamic_cast<pl::TnDMDovodOroza*>(dm_);
    // Turns a screen that could not be created into an ordinary test failure with a message,
    // instead of a crash at the first use.
    if (!base) throw pl::Exception("tela não criada");
    // This step is not checked at run time. It holds because the class name passed to CriarDMNovo
    // and the alias Ficha name the same class; change both together.
    auto* t = static_cast<Ficha*>(base);
    // Parameters are set as text, also when they are numbers. The value "0" has a meaning of its
    // own on this sheet: the first test runs it with contract 0 and expects the earlier header to
    // stay, with no new read of the contract.
    t->Item("CodigoFuncContr").SetValue(contrato);
    return *t;
  }
  // Closes the screen in the middle of a test, for cases where the closing itself is under test:
  // the ordering is written to the INI file at that moment, and the next Abrir has to read it.
  // References returned by the earlier Abrir are dead after this call.
  void Fechar() { pl::DestruirDMDefinitivo(dm_); }

  // What the screen asked the calculation to do, filled in by the runner that Gravar installs. The
  // enumerated values are kept as plain integers so that tests can compare them with the codes in
  // the database, for example tipo 8 for period 14.
  struct Pedido {
    // vezes staying at 0 is how the tests prove that a refused or unchanged operation started no
    // calculation; the other three mean something only once vezes is above 0.
    int vezes = 0, periodo = 0, tipo = 0, simulado = 0;
    // Starts as true although the monthly test expects false, so that the expectation passes only
    // if the runner really wrote the value.
    bool complAdto = true;
  };
  // Replaces the step that would carry out the calculation with one that notes the request and
  // returns. The checks and messages around it remain those of the screen, so refusals can be
  // tested without payroll data. Install it before the action under test; a screen opened later
  // needs its own call.
  void Gravar(Ficha& t, Pedido& p) {
    // p is captured by reference, so the Pedido has to stay alive for as long as the screen can
    // call the runner. The tests keep it as a local variable of the body that drives the screen.
    t.ExecutarRunner = [&p](TCalculoFolha& c) {
      // Adds up over the whole test while the fields below keep the last request only. In the
      // recalculation test, a run of period 10 followed by one of period 14 leaves vezes 2 and
      // tipo 8.
      ++p.vezes;
      p.periodo = c.CodigoPerCalculo;
      p.tipo = static_cast<int>(c.CodigoTipoCalc);
      // Becomes 1 after SetControleMemCalc(false, true), the one case in these tests where the
      // grouping period 12 is accepted for calculation.
      p.simulado = static_cast<int>(c.Simulado);
      p.complAdto = c.PossuiComplAdto;
    };
  }
  // Turns the outcome of an action into text, so a test can compare the message in one expression.
  // Callers either compare the whole text or use rfind(prefix, 0) == 0, which is true only when
  // the message starts with the prefix; this suits messages whose ending is not part of the
  // expectation.
  static std::string Erro(const std::function<void()>& f) {
    try {
      // If f ends normally, control goes on to the return after the handler. An exception that
      // does not derive from std::exception is not caught here and reaches GoogleTest, which
      // reports it as a failure.
      f();
    } catch (const std::exception& e) {
      // The text is copied into the returned string before the handler ends; the pointer from
      // what() would not outlive the exception.
      return e.what();
    }
    // A marker that matches none of the expected messages, so an action that should have been
    // refused but went through fails the comparison and shows this text in the report.
    return "sem erro";
  }

  // Contracts 3 (Ana) and 4 (Bruno) with names and branches, and the events
  // of contract 3 in `periodo`: salary 1.000, INSS 80, and the closing
  // events of the totals.
  void FichaFinanceira(int periodo) {
    // Call it once per test and before opening the screen: each call inserts the same people,
    // contracts and events again under fixed codes, and only the calculated events depend on the
    // period. The row of that period in FUNCPERCALCULO is not created here, so a test with a new
    // period such as 40000 inserts it first.
    const std::string per = std::to_string(periodo);
    // The UPDATE has no period filter, so it reaches every FUNCPERCALCULO row contract 4 has at
    // that moment. That includes the copy in period 40000, provided the copy was made before this
    // call, as those tests do. The date equals the one of the FUNCLOCAL row inserted just before,
    // which puts contract 4 in branch 1.
    for (const char* sql : {
             "INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC) VALUES (1, 'Ana')",
             "INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC) VALUES (2, 'Bruno')",
             "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM) "
             "VALUES (1, 3, 1, 1, DATE '2025-01-01')",
             "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM) "
             "VALUES (1, 4, 2, 1, DATE '2025-01-01')",
             "INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB) VALUES "
             "(1, 4, DATE '2025-01-01', 1)",
             "UPDATE FUNCPERCALCULO SET DATALOCAL = DATE '2025-01-01' WHERE CODIGOFUNCCONTR = 4",
             "INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO, TIPOEVENTO, CODIGOESTRUT) VALUES (1, 'Salário', 1, "
             "'01.01.01')",
             "INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO, TIPOEVENTO, CODIGOESTRUT) VALUES (600, 'INSS', 3, "
             "'02.01.01')",
         })
      pl::ExecutarSQLDireto(sql);
    // These codes are above 5000, the range the grid leaves out, so the tests expect two grid
    // lines although six events are calculated. They still need an EVENTO row each, since
    // CALCULOEVENTO gets amounts for them below.
    for (int e : {5002, 5020, 5021, 5023})
      pl::ExecutarSQLDireto("INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO, TIPOEVENTO, CODIGOESTRUT) VALUES (" +
                            std::to_string(e) + ", 'Total', 9, '99.99.99')");
    // valor is text because it is pasted into the SQL as a numeric literal; a decimal amount has
    // to be written with a point, not with the comma the screen displays.
    struct V {
      int evento;
      const char* valor;
    };
    // The amounts have to agree with each other: 1000 of salary less 80 of INSS leaves 920, and
    // the totals repeat 1000, 920, 1000 and 80. The footer is expected to show 1.000,00, 80,00 and
    // 920,00, so a change to one amount means changing the totals and the expectations too.
    // BASEEVENTO is 0 here; the dependants test sets it to 2 on event 5020 and expects 2 x 189.59
    // = 379.18.
    for (const V& v : {V{1, "1000"}, V{600, "80"}, V{5002, "1000"}, V{5020, "920"}, V{5021, "1000"},
                       V{5023, "80"}})
      pl::ExecutarSQLDireto("INSERT INTO CALCULOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, "
                            "CODIGOEVENTO, BASEEVENTO, REFEREVENTO, VALOREVENTO) VALUES (1, 3, " + per + ", " +
                            std::to_string(v.evento) + ", 0, 0, " + v.valor + ")");
  }

  // Shares of contract 3's salary in `periodo`: 600 to other company 5 and
  // cost centre 100, 400 to neither, one of 0, and a closing event's share.
  void Rateio(int periodo) {
    // Comes after FichaFinanceira with the same period, because the shares divide the salary event
    // that method creates. As there, the fixed codes mean one call per test.
    const std::string per = std::to_string(periodo);
    // The blank at the end of the name is part of the test: ConferirRateio expects "Filial Norte"
    // without it, so a grid that passed the stored text on unchanged would fail.
    pl::ExecutarSQLDireto("INSERT INTO OUTRAEMPRESA (CODIGOOUTEMP, NOMEOUTEMP) VALUES (5, 'Filial Norte ')");
    // Code and description are stored apart, and the grid is expected to show them joined as
    // "01.02  .  Vendas".
    pl::ExecutarSQLDireto("INSERT INTO CENTROCUSTO (CODIGOCENTROCUSTO, CLASSIFCENTROCUSTO, DESCRCENTROCUSTO, "
                          "CODIGOEMPRESA) VALUES (100, '01.02', 'Vendas', 1)");
    // A 0 in outra or cc is stored as such and stands for no company or no cost centre;
    // ConferirRateio expects the grid to turn it into null. seq tells apart the shares of the same
    // event.
    struct R {
      int evento, seq, outra, cc;
      const char* valor;
    };
    // Contract 4 has a calculated event of the period, without shares.
    pl::ExecutarSQLDireto("INSERT INTO CALCULOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, "
                          "CODIGOEVENTO, BASEEVENTO, REFEREVENTO, VALOREVENTO) VALUES (1, 4, " + per + ", 1, 0, 0, 500)");
    // Two of the four shares should be listed. Shares 1 and 2 of event 1 give 600 + 400 = 1000,
    // the whole salary. Share 3 has the same company and cost centre as share 1 but the amount 0,
    // and the fourth belongs to event 5021, a total. Were either of these shown, the count in
    // ConferirRateio would be 3 or more.
    for (const R& r : {R{1, 1, 5, 100, "600"}, R{1, 2, 0, 0, "400"}, R{1, 3, 5, 100, "0"}, R{5021, 1, 5, 100, "1000"}})
      pl::ExecutarSQLDireto("INSERT INTO CALCULORATEIO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, "
                            "CODIGOEVENTO, SEQ, CODIGOOUTEMP, CODIGOCENTROCUSTO, REFEREVENTO, VALOREVENTO) VALUES "
                            "(1, 3, " + per + ", " + std::to_string(r.evento) + ", " + std::to_string(r.seq) + ", " +
                            std::to_string(r.outra) + ", " + std::to_string(r.cc) + ", 0, " + r.valor + ")");
  }
  // Checks the rows that Rateio inserted as the screen lists them. Run it after Executar and while
  // the screen is on contract 3. The tests for period 10 and for period 40000 share it, so both
  // must give the same grid.
  void ConferirRateio(staffdesk::TnMoxDPFichaFinancRateio& t) {
    // This is the screen's own dataset, not a copy, so First and Next below move its cursor and
    // leave it on the second row.
    pl::TnClientDataSet& g = t.Grade();
    // An ASSERT returns from this method only; the calling test carries on. Its purpose here is to
    // keep the reads below from running on a grid with fewer rows than they expect.
    ASSERT_EQ(g.RecordCount(), 2); /* the share of 0 and the closing event are not listed */
    // Puts the cursor on a known row, since where Executar leaves it is not something this check
    // should depend on.
    g.First();
    EXPECT_EQ(g.FieldByName("NomeOutEmp")->AsString(), "Filial Norte");
    EXPECT_EQ(g.FieldByName("DescrCentroCusto")->AsString(), "01.02  .  Vendas");
    // An exact comparison of floating-point values is fine here, because whole numbers such as 600
    // and 400 are represented exactly.
    EXPECT_EQ(g.FieldByName("Valor")->AsFloat(), 600);
    // The row order counts: the share of 600 (SEQ 1) is expected before the one of 400 (SEQ 2). If
    // the listing were sorted the other way, the checks above and below would both fail.
    g.Next();
    // The table holds 0 for this share. Expecting null, not 0, makes sure the screen does not
    // present 0 as if it were the code of a company.
    EXPECT_TRUE(g.FieldByName("CodigoOutEmp")->IsNull());
    EXPECT_TRUE(g.FieldByName("CodigoCentroCusto")->IsNull());
    // Accepts null as well as empty text, so the check does not depend on which of the two the
    // listing gives for a missing cost centre. What it rules out is a bare separator with nothing
    // on either side of it.
    EXPECT_TRUE(g.FieldByName("DescrCentroCusto")->IsNull() || g.FieldByName("DescrCentroCusto")->AsString().empty());
    EXPECT_EQ(g.FieldByName("Valor")->AsFloat(), 400);
  }
  // The counterpart of Abrir for the shares screen, always on contract 3. It does not execute
  // either, so the tests call Executar themselves before looking at the grid. The screen is kept
  // in dm_ like the others, and TearDown destroys it.
  staffdesk::TnMoxDPFichaFinancRateio& AbrirRateio() {
    dm_ = pl::CriarDMNovo("TnMoxDPFichaFinancRateio");
    auto& t = static_cast<staffdesk::TnMoxDPFichaFinancRateio&>(*dynamic_cast<pl::TnDMDovodOroza*>(dm_));
    // The company and the period are not set here; they come from the external variables, so a
    // test for another period changes gCodigoPerCalculo before this method is called.
    t.Item("CodigoFuncContr").SetValue("3");
    return t;
  }

  // Company 1 in the eSocial production environment from 2025 (phase-in
  // group 1, periodic events from 2018), contract 3 with a CPF and marked
  // to generate eSocial in every period.
  void AmbienteeSocial() {
    // Run FichaFinanceira first. Several statements below update the person and the contract it
    // creates or read its calculated events, and without those rows they would change or insert
    // nothing and give no error. The 1 in TIPOAMBIENTE and the 1 in FASEAMENTO are the pair that
    // the phase-in rows below use as their key.
    pl::ExecutarSQLDireto("INSERT INTO ESOCIALCFG (CODIGOEMPRESA, DATAINICIAL, TIPOAMBIENTE, FASEAMENTO) VALUES "
                          "(1, DATE '2025-01-01', 1, 1)");
    // Clears a row the database may already hold for this environment, group and event type, so
    // that the date inserted next is the only one. It does nothing when there is no such row.
    pl::ExecutarSQLDireto("DELETE FROM ESOCIALFASEAMENTO WHERE TIPOAMBIENTE = 1 AND CODIGOFASEAMENTO = 1 AND "
                          "TIPOEVENTO = 3");
    // The date lies years before the first period of 2025, so no period of the fixture falls
    // before the start of the obligation.
    pl::ExecutarSQLDireto("INSERT INTO ESOCIALFASEAMENTO (TIPOAMBIENTE, CODIGOFASEAMENTO, TIPOEVENTO, DATA) VALUES "
                          "(1, 1, 3, DATE '2018-05-01')");
    // The sending test reads this number back from ESOCIALDADOSS1200 to prove that the S-1200 was
    // written for the right worker, so the two places have to change together.
    pl::ExecutarSQLDireto("UPDATE FUNCPESSOA SET CPFFUNC = '52998224725' WHERE CODIGOFUNCPESSOA = 1");
    pl::ExecutarSQLDireto("UPDATE FUNCCONTRATO SET CATEGESOCIAL = 101, MATRICULAESOCIAL = 'MAT-3' WHERE "
                          "CODIGOFUNCCONTR = 3");
    // Each INSERT has its own try block, so a row that is already there does not stop the ones
    // after it. The branch is number 2, the one contract 3 is in according to its FUNCLOCAL row.
    for (const char* sql : {"INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Empresa Um')",
                            "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, TIPOINSCR, INSCRFEDERAL) "
                            "VALUES (1, 2, 'Filial', 1, '11222333000181')",
                            "INSERT INTO CFGESTABMOXLOTACAO (CODIGOEMPRESA, CODIGOESTAB, COMPETINICIAL, "
                            "CODIGOLOTACAO) VALUES (1, 2, DATE '2020-01-01', 10)"})
      try {
        pl::ExecutarSQLDireto(sql);
      } catch (const std::exception&) {  // already in the fixture
      }
    // Marks contract 3 in all its periods, the advance period 14 included. When the button is off
    // in period 14, the cause is therefore the period type and not a missing mark. Contract 4
    // stays unmarked, and the test expects the button to be off for it in period 10.
    pl::ExecutarSQLDireto("UPDATE FUNCPERCALCULO SET GERARESOCIAL = 1 WHERE CODIGOFUNCCONTR = 3");
    // Contract 3 admitted in eSocial (a processed S-2200), as its remuneration requires.
    pl::ExecutarSQLDireto("INSERT INTO ESOCIALTRANSACAO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, ESCRITURACAO, EVENTO, "
                          "STATUS, DATA) VALUES (1, 9001003, 1, 'S-2200', 8, DATE '2018-05-01')");
    // The number 9001003 ties this detail row to the transaction inserted just before it; if they
    // differed, the admission would not be linked to contract 3.
    pl::ExecutarSQLDireto("INSERT INTO ESOCIALDADOSS2200 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, CODIGOFUNCCONTR) "
                          "VALUES (1, 9001003, 3)");
    // The rubrics the payroll calculated declared in eSocial (a processed S-1010 each).
    pl::ExecutarSQLDireto(
        "INSERT INTO ESOCIALTRANSACAO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, ESCRITURACAO, EVENTO, "
        "STATUS, DATA, OPERACAO) SELECT DISTINCT 1, 9100000 + CODIGOEVENTO, 1, 'S-1010', 8, DATE "
        "'2018-05-01', 1 FROM CALCULOEVENTO WHERE CODIGOEMPRESA = 1 AND CODIGOEVENTO < 5000");
    // Builds the same numbers as the INSERT before it, 9100000 plus the event code: salary 1 gives
    // 9100001 and INSS 600 gives 9100600. Both statements must keep the same formula and the same
    // filter, or a transaction would lose its detail row. DISTINCT keeps it to one row per event
    // when several contracts have that event, and the limit of 5000 leaves the totals out.
    pl::ExecutarSQLDireto(
        "INSERT INTO ESOCIALDADOSS1010 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, CODIGOEVENTO) SELECT "
        "DISTINCT 1, 9100000 + CODIGOEVENTO, CODIGOEVENTO FROM CALCULOEVENTO WHERE CODIGOEMPRESA = "
        "1 AND CODIGOEVENTO < 5000");
  }
  // Counts the transactions of one event type that the screen has written. The rows prepared by
  // AmbienteeSocial do not interfere: its S-1010 rows have OPERACAO 1 and its S-2200 row has none
  // set, while this looks for OPERACAO 2. The sending test can therefore expect exactly 0 after
  // "Não" and 1 after "Sim".
  static int Transacoes(const char* evento) {
    // COUNT(*) gives one row even when nothing matches, so the first field can be read without
    // checking for an empty result. The event name is pasted into the text, which is fine for the
    // literals the tests pass.
    return pl::ExecutarSQL("SELECT COUNT(*) FROM ESOCIALTRANSACAO WHERE CODIGOEMPRESA = 1 AND OPERACAO = 2 AND "
                           "EVENTO = '" + std::string(evento) + "'")
        ->Fields(0)
        ->AsInteger();
  }
  // Unlike Abrir and AbrirRateio, this one also executes, so the grid, the footer and the state of
  // the buttons are ready on return. Data that should count in the first run has to be inserted
  // before the call; after a later change the test executes again or calls the method that
  // refreshes the button.
  staffdesk::TnMoxDPFichaFinancEvento& AbrirFichaEventos() {
    // Goes into dm_ like any other screen, so a test opens either this one or one of the others,
    // not both at once.
    dm_ = pl::CriarDMNovo("TnMoxDPFichaFinancEvento");
    auto& t = static_cast<staffdesk::TnMoxDPFichaFinancEvento&>(*dynamic_cast<pl::TnDMDovodOroza*>(dm_));
    t.Item("CodigoFuncContr").SetValue("3");
    // Runs on the period held in gCodigoPerCalculo, which is 10 in the tests that use this method.
    // The teacher test counts two grid rows straight after it: the salary and the INSS.
    t.Executar();
    return t;
  }

  // Null when the engine is not available and the test was skipped. It is the first member
  // declared and so the last one destroyed, after TearDown has already dealt with the screen and
  // the plugin.
  std::unique_ptr<pl::TBancoTeste> banco_;
  // Null until SetUp has loaded the plugin, which is what TearDown goes by when it decides whether
  // to unload.
  pl::TnModulo modulo_ = nullptr;
  // The screen now open, of whichever class the test created. It is a raw pointer, so the
  // fixture's destructor does not free it: that is the job of Fechar or TearDown. Some tests
  // assign it directly instead of going through an opening method, which gives them the same
  // clean-up.
  pl::TnComponent* dm_ = nullptr;
  // Stays empty until SetUp has chosen the path, and TearDown takes that as the sign that there is
  // no file to delete.
  std::string ini_;
};

#define CASOS_CALCULO_EVENTO(Fixture)                                                                          \
  TEST_F(Fixture, CalcEventoHeaderAndContractZeroKeepsIt) {                                                    \
    Ficha& t = Abrir();                                                                                        \
    EXPECT_EQ(t.Param("CodigoEmpresa"), "1");                                                                  \
    EXPECT_EQ(t.Param("CodigoPerCalculo"), "10");                                                              \
    EXPECT_EQ(t.Param("Ordenacao"), "1");                                                                      \
    t.Executar();                                                                                              \
    EXPECT_EQ(t.Exibicao("Inicial"), "01/03/2025");                                                            \
    EXPECT_EQ(t.Exibicao("Final"), "31/03/2025");                                                              \
    EXPECT_EQ(t.Exibicao("Pgto"), "05/04/2025");                                                               \
    EXPECT_EQ(t.Param("CodigoCargo"), "7");                                                                    \
    EXPECT_EQ(t.Param("CBO"), "252105");                                                                       \
    EXPECT_EQ(t.Param("Filial"), "2");                                                                         \
    EXPECT_EQ(t.TipoSalario(), "1");                                                                           \
    EXPECT_FALSE(t.ComplementarAgrupada());                                                                    \
    const int leituras = t.LeiturasFuncionario();                                                              \
    t.Item("CodigoFuncContr").SetValue("0");                                                                   \
    t.Executar();                                                                                              \
    EXPECT_EQ(t.LeiturasFuncionario(), leituras); /* no contract query */                                      \
    EXPECT_EQ(t.Exibicao("Pgto"), "05/04/2025");                                                               \
    EXPECT_EQ(t.Param("CodigoCargo"), "7");                                                                    \
    EXPECT_TRUE(t.PegarRelatorios().size() == 5);                                                              \
    for (const char* b : {"CalcFunc", "EventosVarFunc", "EventosFixoFunc", "Contrato Anterior",                \
                          "Próximo Contrato", "Período Anterior", "Próximo Período", "Detalhar Professores"})    \
      EXPECT_NE(t.GetForm().Botao(b), nullptr) << b;                                                           \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Fixture, CalcEventoPeriodNavigationInPaymentOrder) {                                                  \
    Ficha& t = Abrir();                                                                                        \
    t.Executar();                                                                                              \
    t.actAnteriorPer(); /* first period: stays */                                                              \
    EXPECT_EQ(t.Param("CodigoPerCalculo"), "10");                                                              \
    const char* ordem[] = {"11", "12", "13", "14"}; /* by payment date */                                      \
    for (const char* p : ordem) {                                                                              \
      t.actProximoPer();                                                                                       \
      EXPECT_EQ(t.Param("CodigoPerCalculo"), p);                                                               \
    }                                                                                                          \
    t.actProximoPer(); /* last period: nothing */                                                              \
    EXPECT_EQ(t.Param("CodigoPerCalculo"), "14");                                                              \
    EXPECT_EQ(t.Exibicao("Inicial"), "01/07/2025");                                                            \
    EXPECT_FALSE(t.ComplementarAgrupada());                                                                    \
    t.actAnteriorPer();                                                                                        \
    EXPECT_EQ(t.Param("CodigoPerCalculo"), "13");                                                              \
    EXPECT_TRUE(t.ComplementarAgrupada()); /* 13 is tied to the grouping period */                             \
    EXPECT_EQ(Ficha::OrdemNavegacao(8), 1);                                                                    \
    EXPECT_EQ(Ficha::OrdemNavegacao(5), 0);                                                                    \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Fixture, CalcEventoOrderingSavedAtCloseNotByTheWebExecutable) {                                       \
    {                                                                                                          \
      Ficha& t = Abrir();                                                                                      \
      t.Item("Ordenacao").SetValue("3");                                                                       \
      Fechar();                                                                                                \
    }                                                                                                          \
    {                                                                                                          \
      Ficha& t = Abrir();                                                                                      \
      EXPECT_EQ(t.Param("Ordenacao"), "3");                                                                    \
      Fechar();                                                                                                \
    }                                                                                                          \
    pl::SetEhHttpExe(true);                                                                                    \
    {                                                                                                          \
      Ficha& t = Abrir();                                                                                      \
      EXPECT_EQ(t.Param("Ordenacao"), "3"); /* read */                                                         \
      EXPECT_EQ(t.Param("UtilMemCalc"), "0");                                                                  \
      EXPECT_TRUE(t.PegarRelatorios().empty());                                                                \
      EXPECT_NE(t.GetForm().Botao("nActCalcularFuncionario"), nullptr);                                        \
      EXPECT_EQ(t.GetForm().Botao("CalcFunc"), nullptr);                                                       \
      t.Item("Ordenacao").SetValue("4");                                                                       \
      Fechar();                                                                                                \
    }                                                                                                          \
    pl::SetEhHttpExe(false);                                                                                   \
    EXPECT_EQ(pl::CriarINIProdutoCfg()->ReadString("nMoxDPCalculoEvento", "Ordenacao", ""), "3");              \
  }                                                                                                            \
                                                                                                               \
  /* The web executable's memory-of-calculation report: with "UtilMemCalc" 1 and no memory rows of the         \
     contract in the period the sheet says so and the report button stays off; with a row it is on. */         \
  TEST_F(Fixture, CalcEventoMemoryOfCalculationCheckOfTheWebExecutable) {                                      \
    pl::SetEhHttpExe(true);                                                                                    \
    Ficha& t = Abrir();                                                                                        \
    t.Item("UtilMemCalc").SetValue("1");                                                                       \
    try {                                                                                                      \
      t.Executar();                                                                                            \
      ADD_FAILURE() << "sem memória de cálculo, o relatório foi liberado";                                     \
    } catch (const pl::Exception& e) {                                                                         \
      EXPECT_STREQ(e.what(),                                                                                   \
                   "Sem dados para gerar relatório: o contrato 3 não tem memória de cálculo gravada no período "   \
                   "de cálculo 10. Os cálculos da interface web (\"Cálculo\" e \"Calcular Contrato\") não "    \
                   "gravam a memória de cálculo; para consultar a ficha, informe \"Gerar Memória de Calculo "    \
                   "?\" = Não.");                                                                                  \
    }                                                                                                          \
    ASSERT_NE(t.GetForm().Botao("nActExecuteRelatorio"), nullptr);                                             \
    EXPECT_FALSE(t.GetForm().Botao("nActExecuteRelatorio")->Enabled);                                          \
    /* another period's row does not count */                                                                  \
    pl::ExecutarSQLDireto("INSERT INTO MEMORIACALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, SEQ, CODIGOPERCALCULO, " \
                          "CODIGOEVENTO, VALOREVENTO) VALUES (1, 3, 1, 11, 1, 100)");                          \
    EXPECT_THROW(t.Executar(), pl::Exception);                                                                 \
    pl::ExecutarSQLDireto("INSERT INTO MEMORIACALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, SEQ, CODIGOPERCALCULO, " \
                          "CODIGOEVENTO, VALOREVENTO) VALUES (1, 3, 2, 10, 1, 100)");                          \
    t.Executar();                                                                                              \
    EXPECT_TRUE(t.GetForm().Botao("nActExecuteRelatorio")->Enabled);                                           \
    EXPECT_EQ(t.ParametrosMemCalc(), ";1;3;10;");                                                              \
    t.Item("UtilMemCalc").SetValue("0");                                                                       \
    t.Executar();                                                                                              \
    EXPECT_FALSE(t.GetForm().Botao("nActExecuteRelatorio")->Enabled);                                          \
    Fechar();                                                                                                  \
    pl::SetEhHttpExe(false);                                                                                   \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Fixture, CalcEventoRecalculatesTheContractOfThePeriod) {                                              \
    Ficha& t = Abrir();                                                                                        \
    t.Executar();                                                                                              \
    Pedido p;                                                                                                  \
    Gravar(t, p);                                                                                              \
    t.GetForm().ClicarBotao("CalcFunc");                                                                       \
    EXPECT_EQ(p.vezes, 1);                                                                                     \
    EXPECT_EQ(p.periodo, 10);                                                                                  \
    EXPECT_EQ(p.tipo, 1);                                                                                      \
    EXPECT_FALSE(p.complAdto);                                                                                 \
    EXPECT_EQ(t.NotificacoesMostradas(), 1); /* monthly: notifications shown */                                \
    EXPECT_TRUE(t.GetForm().Botao("CalcFunc")->Enabled);                                                       \
    /* An advance period (type 8): no notification window. */                                                 \
    t.Item("CodigoPerCalculo").SetValue("14");                                                                 \
    t.Executar();                                                                                              \
    t.actMCalcularFuncionario();                                                                               \
    EXPECT_EQ(p.vezes, 2);                                                                                     \
    EXPECT_EQ(p.tipo, 8);                                                                                      \
    EXPECT_EQ(t.NotificacoesMostradas(), 1);                                                                   \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Fixture, CalcEventoGroupingPeriodsRefusedUnlessSimulated) {                                           \
    Ficha& t = Abrir();                                                                                        \
    Pedido p;                                                                                                  \
    Gravar(t, p);                                                                                              \
    t.Item("CodigoPerCalculo").SetValue("12");                                                                 \
    t.Executar();                                                                                              \
    EXPECT_EQ(Erro([&] { t.actMCalcularFuncionario(); }).rfind("Período de Cálculo Agrupador, não pode", 0), 0u); \
    t.Item("CodigoPerCalculo").SetValue("13");                                                                 \
    t.Executar();                                                                                              \
    EXPECT_EQ(Erro([&] { t.actMCalcularFuncionario(); })                                                       \
                  .rfind("Período de Cálculo vinculado a um Período Agrupador", 0),                            \
              0u);                                                                                             \
    EXPECT_EQ(p.vezes, 0);                                                                                     \
    EXPECT_TRUE(t.GetForm().Botao("CalcFunc")->Enabled);                                                       \
    t.SetControleMemCalc(false, true);                                                                         \
    t.Item("CodigoPerCalculo").SetValue("12");                                                                 \
    t.Executar();                                                                                              \
    t.actMCalcularFuncionario();                                                                               \
    EXPECT_EQ(p.vezes, 1);                                                                                     \
    EXPECT_EQ(p.tipo, 9);                                                                                      \
    EXPECT_EQ(p.simulado, 1);                                                                                  \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Fixture, CalcEventoContractWithoutRowInThePeriodIsRefused) {                                          \
    Ficha& t = Abrir("4");                                                                                     \
    Pedido p;                                                                                                  \
    Gravar(t, p);                                                                                              \
    t.Item("CodigoPerCalculo").SetValue("11");                                                                 \
    /* Refused before the event ordering: even without its option row. */                                     \
    pl::ExecutarSQLDireto("DELETE FROM OPCAOSISTEMA");                                                         \
    EXPECT_EQ(Erro([&] { t.actMCalcularFuncionario(); }),                                                      \
              "Funcionário não possui cálculo neste período. Contrato: 4, Período de Cálculo: 11.");           \
    EXPECT_EQ(p.vezes, 0);                                                                                     \
    /* With a row, the event ordering asks for its option. */                                                  \
    t.Item("CodigoPerCalculo").SetValue("10");                                                                 \
    EXPECT_EQ(Erro([&] { t.actMCalcularFuncionario(); }).rfind(                                                \
                  "Para Ordenar Eventos é necessário configurar a opção do sistema", 0),                       \
              0u);                                                                                             \
    EXPECT_EQ(p.vezes, 0);                                                                                     \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Fixture, CalcEventoVariableEventsRecalculateOnlyAfterAChange) {                                       \
    Ficha& t = Abrir();                                                                                        \
    t.Executar();                                                                                              \
    Pedido p;                                                                                                  \
    Gravar(t, p);                                                                                              \
    t.MostrarCadastro = [&](pl::TnComponent&) {};                                                              \
    t.GetForm().ClicarBotao("EventosVarFunc");                                                                 \
    EXPECT_EQ(p.vezes, 0);                                                                                     \
    t.MostrarCadastro = [&](pl::TnComponent&) {                                                                \
      pl::TnClientDataSet vazio;                                                                               \
      t.BeforePost(vazio);                                                                                     \
    };                                                                                                         \
    t.actMEventoVarFunc();                                                                                     \
    EXPECT_EQ(p.vezes, 1);                                                                                     \
    t.Item("CodigoFuncContr").SetValue("0");                                                                   \
    EXPECT_EQ(Erro([&] { t.actMEventoFixoFunc(); }),                                                           \
              "Para realizar esta operação é necessário preencher o Contrato");                                \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Fixture, CalcEventoFixedEventsOpenTheContractsRowsAndRecalculateAfterAChange) {                    \
    pl::ExecutarSQLDireto("INSERT INTO EVENTOFIXO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOEVENTO, SEQ, VALOREVENTO) " \
                          "VALUES (1, 3, 7, 1, 250.5)");                                                       \
    pl::ExecutarSQLDireto("INSERT INTO EVENTOFIXO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOEVENTO, SEQ, VALOREVENTO) " \
                          "VALUES (1, 4, 8, 1, 99)");                                                          \
    Ficha& t = Abrir();                                                                                        \
    t.Executar();                                                                                              \
    Pedido p;                                                                                                  \
    Gravar(t, p);                                                                                              \
    std::string visto;                                                                                         \
    t.MostrarCadastro = [&](pl::TnComponent& c) {                                                              \
      auto& cad = static_cast<staffdesk::TnMoxDMEventoFixoPaiFunc&>(c);                                       \
      EXPECT_EQ(cad.VerificaSelecaoManual, "CodigoEmpresa;CodigoFuncContr");                                  \
      EXPECT_EQ(cad.Parametros["npqDovodOroza.pCodigoFuncContr"], "3");                                        \
      EXPECT_TRUE(pl::ExisteParamSelecao("CodigoFuncContr"));                                                 \
      ASSERT_NE(cad.Dados(), nullptr);                                                                         \
      for (cad.Dados()->First(); !cad.Dados()->Eof(); cad.Dados()->Next())                                     \
        visto += cad.Dados()->FieldByName("CODIGOEVENTO")->AsString() + ";";                                   \
    };                                                                                                         \
    t.GetForm().ClicarBotao("EventosFixoFunc");                                                                \
    EXPECT_EQ(visto, "7;"); /* contract 3's only */                                                            \
    EXPECT_EQ(p.vezes, 0); /* nothing changed */                                                               \
    EXPECT_FALSE(pl::ExisteParamSelecao("CodigoFuncContr"));                                                  \
    EXPECT_EQ(pl::QuantidadeInstancias("TnMoxDMEventoFixoPaiFunc"), 0);                                        \
    t.MostrarCadastro = [&](pl::TnComponent& c) { static_cast<staffdesk::TnMoxDMEventoFixoPaiFunc&>(c).Postar(); }; \
    t.actMEventoFixoFunc();                                                                                    \
    EXPECT_EQ(p.vezes, 1);                                                                                     \
    EXPECT_EQ(pl::QuantidadeInstancias("TnMoxDMEventoFixoPaiFunc"), 0);                                        \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Fixture, FichaFinancEventoGridFooterAndTotalsRequest) {                                               \
    FichaFinanceira(10);                                                                                       \
    dm_ = pl::CriarDMNovo("TnMoxDPFichaFinancEvento");                                                         \
    auto& t = static_cast<staffdesk::TnMoxDPFichaFinancEvento&>(*dynamic_cast<pl::TnDMDovodOroza*>(dm_));      \
    t.Item("CodigoFuncContr").SetValue("3");                                                                   \
    t.Executar();                                                                                              \
    EXPECT_EQ(t.Grade().RecordCount(), 2); /* the events of 5000 and above are not listed */                   \
    EXPECT_EQ(t.Exibicao("Proventos"), "1.000,00");                                                            \
    EXPECT_EQ(t.Exibicao("Descontos"), "80,00");                                                               \
    EXPECT_EQ(t.Exibicao("Líquido"), "920,00");                                                                \
    EXPECT_EQ(t.Exibicao("Salário Base"), "1.000,00");                                                         \
    const std::string json = t.GetValoresTotalizadoresCloudAjax(1, 10, 3);                                     \
    EXPECT_NE(json.find("\"AProventos\":\"1.000,00\""), std::string::npos) << json;                           \
    EXPECT_NE(json.find("\"ALiquido\":\"920,00\""), std::string::npos) << json;                              \
    /* Contract 3's period row has no union agreement: an empty object; with one, the header data. */        \
    EXPECT_EQ(t.GetDadosFuncionarioAjax(1, 3, 10), "{}");                                                      \
    pl::ExecutarSQLDireto("INSERT INTO SINDCONVENCAO (CODIGOSIND, DATAEFEITO, TIPOQUEBRACAIXA) VALUES (4, "    \
                          "DATE '2025-01-01', 3)");                                                            \
    pl::ExecutarSQLDireto("UPDATE FUNCPERCALCULO SET CODIGOSIND = 4, DATASINDCONVENCAO = DATE '2025-01-01' "   \
                          "WHERE CODIGOFUNCCONTR = 3");                                                        \
    EXPECT_EQ(t.GetDadosFuncionarioAjax(1, 3, 10),                                                             \
              "{\"CBO\":\"252105\",\"CodigoCargo\":\"7\",\"CodigoEstab\":\"2\",\"DataPgtoFolha\":\"05/04/2025\"}"); \
    /* The period's contracts in contract order: the next one is 4, then it stays. */                         \
    t.actProximo();                                                                                            \
    EXPECT_EQ(t.Param("CodigoFuncContr"), "4");                                                                \
    EXPECT_EQ(t.Grade().RecordCount(), 0);                                                                     \
    t.actProximo();                                                                                            \
    EXPECT_EQ(t.Param("CodigoFuncContr"), "4");                                                                \
    t.actAnterior();                                                                                           \
    EXPECT_EQ(t.Param("CodigoFuncContr"), "3");                                                                \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Fixture, FichaFinancEventoDependantsDeductionOfTheTableInForceAtThePaymentMonth) {                 \
    FichaFinanceira(10);                                                                                       \
    /* Two dependants; period 10 paid on 05/04/2025: the table of 2024 counts, not that of May 2025. */      \
    pl::ExecutarSQLDireto("UPDATE CALCULOEVENTO SET BASEEVENTO = 2 WHERE CODIGOEVENTO = 5020");               \
    pl::ExecutarSQLDireto("INSERT INTO TABELAIRRF (DATAINICIAL, DEDUCAODEPEND) VALUES (DATE '2023-02-01', 150)"); \
    pl::ExecutarSQLDireto("INSERT INTO TABELAIRRF (DATAINICIAL, DEDUCAODEPEND) VALUES (DATE '2024-01-01', 189.59)"); \
    pl::ExecutarSQLDireto("INSERT INTO TABELAIRRF (DATAINICIAL, DEDUCAODEPEND) VALUES (DATE '2025-05-01', 200)"); \
    dm_ = pl::CriarDMNovo("TnMoxDPFichaFinancEvento");                                                         \
    auto& t = static_cast<staffdesk::TnMoxDPFichaFinancEvento&>(*dynamic_cast<pl::TnDMDovodOroza*>(dm_));      \
    t.Item("CodigoFuncContr").SetValue("3");                                                                   \
    t.Executar();                                                                                              \
    EXPECT_DOUBLE_EQ(t.Totais().Valor(staffdesk::TnMembroTotal::DependIRVlr), 379.18);                         \
    const std::string json = t.GetValoresTotalizadoresCloudAjax(1, 10, 3);                                     \
    EXPECT_NE(json.find("\"ADependIRVlr\":\"379,18\""), std::string::npos) << json;                          \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Fixture, FichaFinancEventoPeriodAbove32767) {                                                         \
    pl::ExecutarSQLDireto("INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, "      \
                          "COMPET, DATAINICIALFOLHA, DATAFINALFOLHA, DATAPGTO) SELECT CODIGOEMPRESA, 40000, "    \
                          "CODIGOTIPOCALC, COMPET, DATAINICIALFOLHA, DATAFINALFOLHA, DATE '2025-08-05' FROM "  \
                          "PERIODOCALCULO WHERE CODIGOPERCALCULO = 10");                                       \
    pl::ExecutarSQLDireto("INSERT INTO FUNCPERCALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, "     \
                          "DATACARGO, DATALOCAL, DATAPGTOFOLHA) SELECT CODIGOEMPRESA, CODIGOFUNCCONTR, 40000, " \
                          "DATACARGO, DATALOCAL, DATAPGTOFOLHA FROM FUNCPERCALCULO WHERE CODIGOPERCALCULO = 10"); \
    pl::SetarValorExternalVar("gCodigoPerCalculo", "40000");                                                   \
    FichaFinanceira(40000);                                                                                    \
    dm_ = pl::CriarDMNovo("TnMoxDPFichaFinancEvento");                                                         \
    auto& t = static_cast<staffdesk::TnMoxDPFichaFinancEvento&>(*dynamic_cast<pl::TnDMDovodOroza*>(dm_));      \
    t.Item("CodigoFuncContr").SetValue("3");                                                                   \
    t.Executar();                                                                                              \
    EXPECT_EQ(t.Exibicao("Inicial"), "01/03/2025");                                                            \
    EXPECT_EQ(t.Grade().RecordCount(), 2);                                                                     \
    t.actProximo();                                                                                            \
    EXPECT_EQ(t.Param("CodigoFuncContr"), "4");                                                                \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Fixture, FichaFinancRateioSharesWithoutFooter) {                                                      \
    FichaFinanceira(10);                                                                                       \
    Rateio(10);                                                                                                \
    /* Contract 5 is in the period's list but has no calculated event: not walked through. */                \
    pl::ExecutarSQLDireto("INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC) VALUES (3, 'Caio')");          \
    pl::ExecutarSQLDireto("INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, "       \
                          "CODIGOTIPOCONTR, DATAADM) VALUES (1, 5, 3, 1, DATE '2025-01-01')");                 \
    pl::ExecutarSQLDireto("INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB) "   \
                          "VALUES (1, 5, DATE '2025-01-01', 1)");                                              \
    pl::ExecutarSQLDireto("INSERT INTO FUNCPERCALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, "     \
                          "DATALOCAL, DATAPGTOFOLHA) VALUES (1, 5, 10, DATE '2025-01-01', DATE '2025-04-05')"); \
    auto& t = AbrirRateio();                                                                                   \
    t.Executar();                                                                                              \
    ConferirRateio(t);                                                                                         \
    EXPECT_FALSE(t.CriarRodape());                                                                             \
    EXPECT_FALSE(t.TemExibicao("Proventos"));                                                                  \
    EXPECT_FALSE(t.ColunasAula());                                                                             \
    t.actProximo();                                                                                            \
    EXPECT_EQ(t.Param("CodigoFuncContr"), "4");                                                                \
    EXPECT_EQ(t.Grade().RecordCount(), 0);                                                                     \
    t.actProximo();                                                                                            \
    EXPECT_EQ(t.Param("CodigoFuncContr"), "4");                                                                \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Fixture, FichaFinancRateioPeriodAbove32767) {                                                         \
    pl::ExecutarSQLDireto("INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, "      \
                          "COMPET, DATAINICIALFOLHA, DATAFINALFOLHA, DATAPGTO) SELECT CODIGOEMPRESA, 40000, "    \
                          "CODIGOTIPOCALC, COMPET, DATAINICIALFOLHA, DATAFINALFOLHA, DATE '2025-08-05' FROM "  \
                          "PERIODOCALCULO WHERE CODIGOPERCALCULO = 10");                                       \
    pl::ExecutarSQLDireto("INSERT INTO FUNCPERCALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, "     \
                          "DATACARGO, DATALOCAL, DATAPGTOFOLHA) SELECT CODIGOEMPRESA, CODIGOFUNCCONTR, 40000, " \
                          "DATACARGO, DATALOCAL, DATAPGTOFOLHA FROM FUNCPERCALCULO WHERE CODIGOPERCALCULO = 10"); \
    pl::SetarValorExternalVar("gCodigoPerCalculo", "40000");                                                   \
    FichaFinanceira(40000);                                                                                    \
    Rateio(40000);                                                                                             \
    auto& t = AbrirRateio();                                                                                   \
    t.Executar();                                                                                              \
    ConferirRateio(t);                                                                                         \
    t.actProximo();                                                                                            \
    EXPECT_EQ(t.Param("CodigoFuncContr"), "4");                                                                \
  }                                                                                                               \
  TEST_F(Fixture, FichaFinancEventoeSocialButtonAndSending) {                                                  \
    FichaFinanceira(10);                                                                                       \
    AmbienteeSocial();                                                                                         \
    pl::SetarValorExternalVar("gCodigoEmpresaAtiva", "1");                                                     \
    auto& t = AbrirFichaEventos();                                                                             \
    pl::TnToolButton* b = t.GetForm().Botao("Gerar Evento eSocial");                                           \
    ASSERT_NE(b, nullptr);                                                                                     \
    EXPECT_TRUE(b->Enabled);                                                                                   \
    /* An advance period (type 8) does not send; contract 4 is not marked to. */                              \
    t.Item("CodigoPerCalculo").SetValue("14");                                                                 \
    t.Executar();                                                                                              \
    EXPECT_FALSE(b->Enabled);                                                                                  \
    t.Item("CodigoPerCalculo").SetValue("10");                                                                 \
    t.Executar();                                                                                              \
    EXPECT_TRUE(b->Enabled);                                                                                   \
    t.actProximo();                                                                                            \
    EXPECT_EQ(t.Param("CodigoFuncContr"), "4");                                                                \
    EXPECT_FALSE(b->Enabled);                                                                                  \
    t.actAnterior();                                                                                           \
    EXPECT_TRUE(b->Enabled);                                                                                   \
    /* "Não" writes nothing; "Sim" the contract's S-1200 and S-1210 of March. */                              \
    pl::TnRespostasDialogo::Instancia().Adicionar("Deseja enviar o Evento ao eSocial", "Não");                 \
    t.GetForm().ClicarBotao("Gerar Evento eSocial");                                                           \
    EXPECT_EQ(Transacoes("S-1200") + Transacoes("S-1210"), 0);                                                 \
    pl::TnRespostasDialogo::Instancia().Limpar();                                                              \
    pl::TnRespostasDialogo::Instancia().Adicionar("Deseja enviar o Evento ao eSocial", "Sim");                 \
    t.GetForm().ClicarBotao("Gerar Evento eSocial");                                                           \
    EXPECT_EQ(Transacoes("S-1200"), 1);                                                                        \
    EXPECT_EQ(Transacoes("S-1210"), 1);                                                                        \
    /* the payment of March's payroll is April's (paid on 05/04), not March's */                               \
    EXPECT_EQ(pl::FormatDateTime("yyyy-mm-dd", pl::ExecutarSQL("SELECT COMPET FROM ESOCIALDADOSS1210")         \
                                                   ->Fields(0)                                                 \
                                                   ->AsDateTime()),                                            \
              "2025-04-01");                                                                                   \
    EXPECT_EQ(pl::ExecutarSQL("SELECT D.CPFFUNC FROM ESOCIALDADOSS1200 D")->Fields(0)->AsString(),             \
              "52998224725");                                                                                  \
    /* The web request: no question, the panel takes its contract (of the */                                 \
    /* same worker: his pending S-1200 already says it, nothing recorded). */                                  \
    EXPECT_EQ(t.GerarTransacaoeSocialAjax(                                                                     \
                  "{\"CODIGOEMPRESA\":1,\"CODIGOPERCALCULO\":\"10\",\"CODIGOFUNCCONTR\":3}"),                  \
              "{}");                                                                                           \
    EXPECT_EQ(Transacoes("S-1200"), 1);                                                                        \
    EXPECT_EQ(t.GerarTransacaoeSocialAjax("{\"CODIGOEMPRESA\":1}").rfind("{\"erro\":", 0), 0u);               \
    EXPECT_EQ(t.GerarTransacaoeSocialAjax("não é json").rfind("{\"erro\":", 0), 0u);                          \
    /* A processed closing of March disables the sending. */                                                  \
    pl::ExecutarSQLDireto("INSERT INTO ESOCIALTRANSACAO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, "      \
                          "STATUS) VALUES (1, 900, 'S-1299', 8)");                                             \
    pl::ExecutarSQLDireto("INSERT INTO ESOCIALDADOSS1299 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, COMPET, "     \
                          "INDAPURACAO) VALUES (1, 900, DATE '2025-03-01', 1)");                               \
    t.Executar();                                                                                              \
    EXPECT_FALSE(b->Enabled);                                                                                  \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Fixture, FichaFinancEventoSalaryBandMaintenance) {                                                    \
    FichaFinanceira(10);                                                                                       \
    pl::ExecutarSQLDireto("INSERT INTO CFGEMPRESAMOX (CODIGOEMPRESA, UTILFAIXAREMUN) VALUES (1, 0)");          \
    auto& t = AbrirFichaEventos();                                                                             \
    pl::TnToolButton* b = t.GetForm().Botao("FaixaRemun");                                                     \
    ASSERT_NE(b, nullptr);                                                                                     \
    t.HabilitarDesabilitarBtnFaixaRemun();                                                                     \
    EXPECT_FALSE(b->Enabled); /* the company does not use bands */                                            \
    pl::ExecutarSQLDireto("UPDATE CFGEMPRESAMOX SET UTILFAIXAREMUN = 1");                                      \
    t.HabilitarDesabilitarBtnFaixaRemun();                                                                     \
    EXPECT_TRUE(b->Enabled); /* outside the eSocial environment */                                            \
    Pedido p;                                                                                                  \
    Gravar(t, p);                                                                                              \
    /* No band yet: the registration screen is not registered here. */                                        \
    EXPECT_NE(Erro([&] { t.ActFaixaRemunExecute(); }).find("TnMoxDMFaixaRemun"), std::string::npos);         \
    EXPECT_EQ(p.vezes, 0);                                                                                     \
    pl::ExecutarSQLDireto("INSERT INTO FAIXAREMUN (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPETINICIAL, "            \
                          "CODIGOEVENTO, AVALIAR, VALORFAIXA) VALUES (1, 3, DATE '2025-01-01', 1, '1', 1000)"); \
    pl::ExecutarSQLDireto("INSERT INTO FAIXAREMUN (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPETINICIAL, "            \
                          "CODIGOEVENTO, AVALIAR, VALORFAIXA) VALUES (1, 3, DATE '2025-06-01', 1, '1', 1500)"); \
    std::string competNova, valor;                                                                             \
    t.MostrarCadastro = [&](pl::TnComponent& c) {                                                              \
      auto& m = dynamic_cast<pl::TnDMDovodOroza&>(c);                                                          \
      competNova = m.Param("pCompetInicial");                                                                  \
      valor = m.Param("pValorFaixa");                                                                          \
    };                                                                                                         \
    t.GetForm().ClicarBotao("FaixaRemun");                                                                     \
    EXPECT_EQ(competNova, "03/2025");                                                                       \
    EXPECT_EQ(valor, "1000"); /* the band in force in March */                                                \
    EXPECT_EQ(p.vezes, 0);    /* closed without asking for a recalculation */                                 \
    t.MostrarCadastro = [&](pl::TnComponent& c) {                                                              \
      dynamic_cast<pl::TnDMDovodOroza&>(c).Item("pPodeRecalcular").SetAsBoolean(true);                         \
    };                                                                                                         \
    t.ActFaixaRemunExecute();                                                                                  \
    EXPECT_EQ(p.vezes, 1);                                                                                     \
    /* A grouping period of a company in the eSocial environment: disabled. */                                \
    AmbienteeSocial();                                                                                         \
    t.Item("CodigoPerCalculo").SetValue("12");                                                                 \
    t.HabilitarDesabilitarBtnFaixaRemun();                                                                     \
    EXPECT_FALSE(b->Enabled);                                                                                  \
    t.Item("CodigoPerCalculo").SetValue("11");                                                                 \
    t.HabilitarDesabilitarBtnFaixaRemun();                                                                     \
    EXPECT_TRUE(b->Enabled);                                                                                   \
  }                                                                                                               \
  TEST_F(Fixture, FichaFinancEventoTeacherRowsByClassType) {                                                   \
    FichaFinanceira(10);                                                                                       \
    pl::ExecutarSQLDireto("INSERT INTO PROFTIPOAULA (CODIGOPROFTIPOAULA, DESCRPROFTIPOAULA, CODIGOEMPRESA) "   \
                          "VALUES (10, 'Regular', 1)");                                                        \
    for (const char* v : {"10, 600, 1", "11, 400, 2"})                                                               \
      pl::ExecutarSQLDireto("INSERT INTO CALCULOPROF (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, "      \
                            "CODIGOEVENTO, CODIGOPROFTIPOAULA, VALOREVENTO, SEQ, BASEEVENTO, REFEREVENTO) "  \
                            "VALUES (1, 3, 10, 1, " + std::string(v) + ", 0, 0)");                                    \
    auto& t = AbrirFichaEventos();                                                                             \
    EXPECT_EQ(t.Grade().RecordCount(), 2);                                                                     \
    auto descricoes = [&] {                                                                                    \
      std::set<std::string> r;                                                                                 \
      pl::TnClientDataSet& g = t.Grade();                                                                      \
      for (g.First(); !g.Eof(); g.Next()) r.insert(g.FieldByName("DescrEvento")->AsString());                  \
      return r;                                                                                                \
    };                                                                                                         \
    t.GetForm().ClicarBotao("Detalhar Professores");                                                           \
    /* A class type not registered leaves the description alone. */                                           \
    EXPECT_EQ(descricoes(), (std::set<std::string>{"Salário", "Salário - Regular"}));                          \
    EXPECT_EQ(t.Exibicao("Proventos"), "1.000,00"); /* the footer keeps the event rows' totals */             \
    EXPECT_EQ(t.Exibicao("Descontos"), "80,00");                                                               \
    t.actProximo(); /* contract 4 has no class-type rows */                                                    \
    EXPECT_EQ(t.Grade().RecordCount(), 0);                                                                     \
    t.actAnterior();                                                                                           \
    EXPECT_EQ(descricoes(), (std::set<std::string>{"Salário", "Salário - Regular"}));                          \
    t.GetForm().ClicarBotao("Detalhar Professores");                                                           \
    EXPECT_EQ(descricoes(), (std::set<std::string>{"INSS", "Salário"}));                                       \
  }
}  // namespace teste
