/*
 * Fills a test database with one shared set of payroll rows and checks expression functions,
 * called by name, against result texts that also state the kind of value. CasosExpressoesCampo
 * opens the database chosen by Tipo(), resets the process-wide state and inserts the rows.
 * CASOS_EXPRESSOES_CAMPO then defines the tests on a fixture derived from it, most of them as
 * tables of cases that Conferir runs. External variables, mode flags and the eSocialMox object
 * outlive a test, so SetUp and TearDown both reset state. Some tests change rows or variables
 * halfway, so the order of statements within them matters.
 */
#pragma once
// The field-expression functions that read the database, called by name
// through the engine's table, run unchanged on Firebird and on PostgreSQL.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/ExternalVars.h"
#include "platform/core/ModeFlags.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/ledger/eSocialMox.h"
#include "staffdesk/tests/support/ExpressoesCampo.h"

namespace teste {

// Base for one fixture class per database type. A derived class has to supply Tipo(), and SetUp
// does the rest, so the same cases run against each database with the same rows. The members are
// protected because GoogleTest makes each test a subclass of its fixture, which is how the test
// bodies reach Caso and Conferir. The class is abstract and cannot be given to TEST_F itself.
class CasosExpressoesCampo : public ::testing::Test {
 protected:
  // Names the database type to open. It is called from SetUp, when the derived object is complete;
  // a call from this class's constructor would not reach the override. A derived class that
  // forgets it stays abstract, so the tests defined on it do not compile.
  virtual pl::TTipoCon Tipo() const = 0;

  // One row of a test table: a call and the result it must give. Rows are written as plain braces
  // and filled by position, so the member order is part of how the tables are read. The first and
  // last members have the same type; if they changed places the tables would still compile, with
  // names and expected texts swapped.
  struct Caso {
    // Name handed unchanged to Resultado, including the mixed case of ObterMatriculaAtual. The
    // name alone is no guide to the sense of the answer: PEGARESTADOBRASILFUNCPESSOA is expected
    // true for person 11, whose state has ESTADOBRASIL '0', and false for person 10, whose state
    // has '1'. The tables point it at string literals, which live as long as the program, so
    // nothing has to be freed.
    const char* nome;
    // Arguments are texts in the function's own order, numbers and dates included. That order is
    // not uniform: BUSCACPF takes contract 100 before company 1, while EHPROFESSOR takes company 1
    // before contract 100, so swapped codes would look for another row. An empty list is allowed,
    // as for UTILIZAPPP, which works from gCodigoEmpresaAtiva. Column names may carry quotes or a
    // prefix, as in 'FIELD_TIPOADM'. For CONTROLAVALORFUNLOCAL the last argument decides what
    // comes back: 0 gives int:2 for TIPOADM and 1 gives bool:true.
    pl::TListaParametros args;
    // Starts with the kind of value and a colon, so int:0, bool:false and an empty texto: are
    // three different answers; a null is the bare word nulo. Dates are dd/mm/yyyy and reals use a
    // decimal comma, as in real:3000,5. What a missing row gives depends on the function and has
    // to be stated case by case: OBTERVALORCAMPO gives nulo for company 3, BUSCASIGLAESTADO gives
    // an empty text for contract 999, and PEGARCODIGOCBO gives int:0 for job 31.
    const char* esperado;
  };

  // Calls each function through Resultado and compares the answer with the expected text. The
  // check is an EXPECT, so a wrong row is recorded and the remaining rows still run. Errors that a
  // function is meant to raise do not belong in these tables; the tests check them with Falha or
  // EXPECT_THROW. It is static because it needs nothing from the fixture object: the functions
  // find their data through the open database and the external variables.
  static void Conferir(const std::vector<Caso>& casos) {
    // Rows run in the order written, against the same database and variables. A change of state
    // therefore has to stand between two calls of Conferir, as where gCodigoEmpresaAtiva goes from
    // 1 to 2 and UTILIZAPPP from int:1 to int:0. An empty table checks nothing and passes.
    for (const Caso& c : casos) {
      // Starts empty for each case, so a failure message shows the arguments of its own row and
      // not those of earlier rows.
      std::string args;
      // The brackets make empty and blank arguments visible. The arguments "", "" and FLD_SEQ
      // print as [][][FLD_SEQ], while single blanks print as [ ][ ]; the period tests use both
      // forms. A call without arguments prints as the bare function name.
      for (const auto& a : c.args) args += "[" + a + "]";
      // GoogleTest reports this same line for whichever row fails, so the name and arguments in
      // the message are what identify it. Several expected values are derived and not stored: type
      // 21 turns March 2024 into March 2025 and type 1 turns May 2024 into June 2024; 30 days from
      // 01/03/2024 end on 30/03/2024, since the first day counts; and the stored GPSORIGEM 300 is
      // expected as 44, which is 300 minus 256.
      EXPECT_EQ(Resultado(c.nome, c.args), c.esperado) << c.nome << args;
    }
  }

  // GoogleTest calls this on a new fixture object before each test. The same keys are inserted
  // every time, so Novo has to give a database without them. Tests rely on that: the day-care test
  // sets person 10 to sex '1' and union 6 to TIPOAUXCRECHE 3, which would turn the answers around
  // for a later run on the same rows. If a statement throws, GoogleTest records a failure, leaves
  // out the test body and still calls TearDown.
  void SetUp() override {
    // The result is stored before it is tested, so the member is null after a skip and owns the
    // database otherwise.
    banco_ = pl::TBancoTeste::Novo(Tipo());
    // A null pointer means that a database of this type is not available on this machine.
    // GTEST_SKIP returns from SetUp, so nothing below uses the null banco_, and GoogleTest then
    // leaves out the test body. It has to stay directly in SetUp: inside a helper function it
    // would leave just the helper, and SetUp would carry on with the null pointer.
    if (!banco_) GTEST_SKIP() << "FOLHA_PG não definido";
    // Must come before the inserts, because ExecutarSQLDireto is given just the SQL text and no
    // connection.
    banco_->Abrir();
    // Variables are shared by the whole process, and a value left by another test would change
    // answers. TIPODCTOCOMPL, for example, receives neither company nor period; it gives int:3
    // because the test set company 1 and period 5, the row that holds TIPODCTOCOMPL 3.
    pl::LimparExternalVars();
    // The eSocialMox object is shared by the process, so its company state is renewed before this
    // test's rows come in. The ESOCIALCFG rows are inserted after this call, and the tests expect
    // them to count: company 1 works in environment 1 and company 2 in environment 2. If the
    // object read and kept those settings at this point, it would miss them.
    pl::eSocialMox().AtualizarEmpresas();
    // Adjacent literals join into one statement and the comma ends it, so a lost comma would send
    // two statements as one. The UPDATE lines need the FUNCPESSOA rows before them. Several tables
    // hold two rows so that the function has to choose: contract 100 has job 20 from 2023 and job
    // 30 from February 2024, and PEGARCODIGOCARGO must answer 30; union 5 has TIPOAUXCRECHE 3 and
    // later 2, and the later one counts. A new row can change other answers: PEGARPROXIMOCODIGO
    // expects 2 because ESTABILIDADE holds just code 1.
    for (
        const char* sql : {
            "INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'ALFA')",
            "INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (2, 'BETA')",
            "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, EMAILDPO, TIPOINSCR, CODIGOMUNIC, "
            "SIGLAESTADO, CODIGONATURJURID) VALUES (1, 1, 'MATRIZ', 'dpo@alfa.com.br', 2, 3550308, 'SP', "
            "'206-2')",
            "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, TIPOINSCR) VALUES (1, 3, 'FILIAL', 1)",
            "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, TIPOINSCR, CODIGONATURJURID) "
            "VALUES (2, 1, 'UNICA', 1, '101-5')",
            "INSERT INTO CFGEMPRESAMOX (CODIGOEMPRESA, RATEIOGERENCIAL, PRAZOPGTOMENSAL, "
            "PGTOFOLHAMENSALADTO, "
            "VACINFREQ) VALUES (1, 1, 5, 1, 1)",
            "INSERT INTO CFGESTABMOX (CODIGOEMPRESA, CODIGOESTAB, CODIGOTABFERESCALA, CATEGFGTS) VALUES (1, "
            "1, 7, 5)",
            "INSERT INTO CFGESTABMOX (CODIGOEMPRESA, CODIGOESTAB, CODIGOTABFERESCALA, CATEGFGTS) VALUES (1, "
            "3, 9, 6)",
            "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, "
            "DATAINICIALFOLHA, DATAFINALFOLHA, DATAPGTO, SEQ, TIPODCTOCOMPL) VALUES (1, 5, 21, DATE "
            "'2024-03-01', "
            "DATE '2024-03-01', DATE '2024-03-31', DATE '2024-04-05', 1, 3)",
            "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, "
            "DATAINICIALFOLHA, DATAFINALFOLHA, SEQ) VALUES (1, 6, 7, DATE '2024-02-01', DATE '2024-02-11', "
            "DATE '2024-02-29', 1)",
            "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, "
            "DATAINICIALFOLHA, DATAFINALFOLHA, DATAPGTO, SEQ) VALUES (2, 9, 1, DATE '2024-05-01', "
            "DATE '2024-05-01', DATE '2024-05-31', DATE '2024-06-06', 1)",
            "INSERT INTO OUTRAEMPRESA (CODIGOOUTEMP, PORTEEMP, TIPOINSCR) VALUES (15, 2, 3)",
            "INSERT INTO OUTRAEMPRESA (CODIGOOUTEMP, PORTEEMP, TIPOINSCR) VALUES (16, 1, 1)",
            "INSERT INTO LOTACAO (CODIGOEMPRESA, CODIGOLOTACAO, CODIGOOUTEMP, CODIGOTABGPS) VALUES (1, 1, "
            "15, 4)",
            "INSERT INTO OUTRAEMPPGTO (CODIGOEMPRESA, CODIGOESTAB, COMPET, SEQ, CODIGOOUTEMP, GPSORIGEM) "
            "VALUES (1, 1, DATE '2024-03-01', 1, 15, 300)",
            "INSERT INTO PAIS (CODIGOPAIS, NOMEPAIS, CODIGOPAISESOCIAL) VALUES (2, 'ARGENTINA', 63)",
            "INSERT INTO ESTADO (SIGLAESTADO, NOMEESTADO, ESTADOBRASIL, CODIGOPAIS, MASCINSCRESTAD) "
            "VALUES ('SP', 'SAO PAULO', '1', 1, '999.999.999.999')",
            "INSERT INTO ESTADO (SIGLAESTADO, NOMEESTADO, ESTADOBRASIL, CODIGOPAIS) VALUES ('BA', 'BUENOS "
            "AIRES', "
            "'0', 2)",
            "INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC, SIGLAESTADO) "
            "VALUES (10, 'ANA', '123.456.789-09', 'SP')",
            "INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC, SIGLAESTADO) "
            "VALUES (11, 'BRUNO', '98765432100', 'BA')",
            "INSERT INTO TIPOCONTRATO (CODIGOTIPOCONTR, TIPOCONTR) VALUES (1, '01')",
            "INSERT INTO TIPOCONTRATO (CODIGOTIPOCONTR, TIPOCONTR, BOLSISTA) VALUES (2, '06', '1')",
            "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, "
            "DATAADM, FORMACALCULO, CATEGESOCIAL, MATRICULAESOCIAL, CODIGOBANCO, NUMEROAGENCIA, NUMEROCONTA, "
            "DIGITOCONTA) VALUES (1, 100, 10, 1, DATE '2024-03-15', 2, 304, 'M-100', 341, 1234, '56789', "
            "'0')",
            "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, "
            "DATAADM, FORMACALCULO, CATEGESOCIAL) VALUES (1, 101, 11, 2, DATE '2024-03-01', 1, 309)",
            "INSERT INTO SELECAO (CODIGOSELECAO, TIPOSELECAO) VALUES (4, 2)",
            "UPDATE FUNCPESSOA SET SEXO = '2' WHERE CODIGOFUNCPESSOA = 10",
            "UPDATE FUNCPESSOA SET SEXO = '1' WHERE CODIGOFUNCPESSOA = 11",
            "INSERT INTO FUNCSALARIO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQ, TIPOSALARIO, "
            "VALORSAL, "
            "COMPLSAL, ANTECSAL, CODIGOMOTIVO) VALUES (1, 100, DATE '2024-03-15', 1, 2, 3000.5, 10.25, 0, 7)",
            "INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB, TIPOTRANSF, "
            "TIPOADM, FICHAREG) VALUES (1, 100, DATE '2024-03-15', 1, 1, 2, '12')",
            "INSERT INTO SINDICATO (CODIGOSIND, NOMESIND) VALUES (5, 'COMERCIO')",
            "INSERT INTO MOTIVO (CODIGOMOTIVO, DESCRMOTIVO, TIPOALTERACAO) VALUES (7, 'PROMOCAO', 3)",
            "INSERT INTO CARGO (CODIGOCARGO, DESCRCARGO, CBO) VALUES (30, 'VENDEDOR', '521110')",
            "INSERT INTO FUNCCARGO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOCARGO) "
            "VALUES (1, 100, DATE '2023-01-01', 20)",
            "INSERT INTO FUNCCARGO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOCARGO) "
            "VALUES (1, 100, DATE '2024-02-01', 30)",
            "INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO, REFEREVENTO) VALUES (901, 'HORAS', 6)",
            "INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO, REFEREVENTO) VALUES (902, 'DIAS', 4)",
            "INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO, REFEREVENTO) VALUES (903, 'VALOR', 5)",
            "INSERT INTO LOCALCONTABIL (CODIGOEMPRESA, CODIGOLOCALCTB, DESCRLOCALCTB) VALUES (1, 4, 'FABRICA')",
            "INSERT INTO SINDICATO (CODIGOSIND, NOMESIND) VALUES (6, 'INDUSTRIA')",
            "INSERT INTO SINDCONVENCAO (CODIGOSIND, DATAEFEITO, DATAINICIAL, TIPOAUXCRECHE) "
            "VALUES (5, DATE '2023-01-01', DATE '2023-01-01', 3)",
            "INSERT INTO SINDCONVENCAO (CODIGOSIND, DATAEFEITO, DATAINICIAL, TIPOAUXCRECHE) "
            "VALUES (5, DATE '2024-01-01', DATE '2024-01-01', 2)",
            "INSERT INTO SINDCONVENCAO (CODIGOSIND, DATAEFEITO, DATAINICIAL, TIPOAUXCRECHE) "
            "VALUES (6, DATE '2024-01-01', DATE '2024-01-01', 1)",
            "INSERT INTO FUNCSINDICATO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOSIND) "
            "VALUES (1, 100, DATE '2024-03-15', 5)",
            "INSERT INTO FUNCSINDICATO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOSIND) "
            "VALUES (1, 101, DATE '2024-03-01', 5)",
            "INSERT INTO FUNCSINDICATO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOSIND) "
            "VALUES (1, 101, DATE '2024-04-01', 6)",
            "INSERT INTO ESTABILIDADE (CODIGOESTABIL, DESCRESTABIL, DIAS) VALUES (1, 'ACIDENTE', 30)",
            "INSERT INTO CIPA (CODIGOCIPA, DESCRICAO) VALUES (3, 'CIPA 2024')",
            "INSERT INTO FUNCCIPA (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOCIPA, DATAINICIAL) "
            "VALUES (1, 100, 3, DATE '2024-01-10')",
            "INSERT INTO CAUSADEMISSAO (CODIGOCAUSA, CODIGOMOTIVODESLIG) VALUES (44, '44')",
            "INSERT INTO CAUSADEMISSAO (CODIGOCAUSA, CODIGOMOTIVODESLIG) VALUES (2, '02')",
            "INSERT INTO TERCEIROTRIBPRODRURAL (CODIGOTERC, DATAINICIALCOMPET, INDOPCCP) "
            "VALUES (8, DATE '2023-01-01', 2)",
            "INSERT INTO TERCEIROTRIBPRODRURAL (CODIGOTERC, DATAINICIALCOMPET, INDOPCCP) "
            "VALUES (8, DATE '2024-06-01', 1)",
            "INSERT INTO CFGAUTOMGUIAS (CODIGOCONFIGGUIAAUTOMATIZADA, TIPOGUIA) VALUES (2, 'GPS;DARF')",
            "INSERT INTO ESOCIALCFG (CODIGOEMPRESA, DATAINICIAL, TIPOAMBIENTE, UTILIZAPPP, FASEAMENTO) "
            "VALUES (1, DATE '2020-01-01', 1, 1, 2)",
            "INSERT INTO ESOCIALFASEAMENTO (TIPOAMBIENTE, CODIGOFASEAMENTO, TIPOEVENTO, DATA) "
            "VALUES (1, 2, 3, DATE '2021-11-22')",
            "INSERT INTO ESOCIALFASEAMENTO (TIPOAMBIENTE, CODIGOFASEAMENTO, TIPOEVENTO, DATA) "
            "VALUES (2, 2, 3, DATE '2018-01-01')",
            // Holidays of establishment 1's table (7) and of establishment 3's (9).
            "INSERT INTO FERIADO (CODIGOTABFERIADO, DATAFERIADO) VALUES (7, DATE '2024-03-30')",
            "INSERT INTO FERIADO (CODIGOTABFERIADO, DATAFERIADO) VALUES (9, DATE '2024-03-28')",
            "INSERT INTO ESOCIALCFG (CODIGOEMPRESA, DATAINICIAL, TIPOAMBIENTE) VALUES (2, DATE '2020-01-01', "
            "2)",
        })
      pl::ExecutarSQLDireto(sql);
  }

  // GoogleTest calls this after a failed test and after a skip as well, when banco_ may be null.
  // It therefore works on the process-wide state and leaves the pointer alone. State put back here
  // cannot reach tests of other fixtures in the same program, which do not run this class's SetUp.
  void TearDown() override {
    // Removes what the tests set, such as gCodigoEmpresaAtiva, gCodigoEmpresa and
    // gCodigoPerCalculo, so that no later code takes company 1 or period 5 as its context.
    pl::LimparExternalVars();
    // The period test turns web mode on and does not turn it off itself. Left on, it would change
    // PEGARVALORPERIODOCALCULO: for the arguments 2, 9 and FLD_DATAPGTO, desktop mode follows the
    // variables to period 5 of company 1 and gives 05/04/2024, while web mode follows the
    // arguments and gives 06/06/2024. SetUp does not reset the modes, so this line is what keeps
    // the next test in the default mode.
    pl::RestaurarModosPadrao();
    // Renews the shared company state once more, so that the companies of this test do not stay
    // behind in it. This runs while banco_ still exists, because the member is destroyed with the
    // fixture object, after TearDown.
    pl::eSocialMox().AtualizarEmpresas();
  }

  // Reads an external variable back for a test. Values are text on both sides: the tests set a
  // company as "1" and not as a number, so a comparison has to use text too.
  static std::string Var(const char* nome) { return pl::PegarValorExternalVar(nome); }

  // Sole owner of the test database. It is null until SetUp assigns it and stays null when the
  // test is skipped. GoogleTest destroys the fixture object after TearDown, so the database lives
  // through the whole test and its clean-up.
  std::unique_ptr<pl::TBancoTeste> banco_;
};

}  // namespace teste

// Defines the whole set of tests on the given fixture, so each database type needs its own class
// and its own expansion. Fixture must derive from CasosExpressoesCampo, through which Conferir is
// found; the free functions are written with teste::, so the expansion can stand outside that
// namespace. Each line but the last ends in a backslash, and lines are joined before comments are
// removed: a // comment would swallow the rest of the macro, which is why the notes inside use the
// block form. External variables have to be set before the Conferir call that depends on them.
#define CASOS_EXPRESSOES_CAMPO(Fixture)                                                                      \
  TEST_F(Fixture, PeriodFunctions) {                                                                         \
    pl::SetarValorExternalVar("gCodigoEmpresaAtiva", "1");                                                   \
    pl::SetarValorExternalVar("gCodigoPerCalculo", "5");                                                     \
    Conferir({                                                                                               \
        {"RECUPERARVALUESPERIODOCALCULO", {"COMPET", "1", "5"}, "data:01/03/2024"},                          \
        {"RECUPERARVALUESPERIODOCALCULO", {"'dataPgto'", "2", "9"}, "data:06/06/2024"},                      \
        {"RECUPERARVALUESPERIODOCALCULO", {"COMPET", "1", "77"}, "nulo"},                                    \
        {"PEGARCOMPETENCIA", {"1", "21", "0"}, "data:01/03/2025"},                                           \
        {"PEGARCOMPETENCIA", {"2", "1", "0"}, "data:01/06/2024"},                                            \
        {"PEGARCOMPETENCIA", {"1", "5", "5"}, "texto:"},                                                     \
        {"PEGARCOMPETENCIA", {"1", "7", "6"}, "data:01/02/2024"},                                            \
        {"PEGARCOMPETENCIA", {"1", "1", "0"}, "texto:"},                                                     \
        {"PEGARDATAINICIALEFINALPERIODOCALC", {"1", "5", "1"}, "data:01/03/2024"},                           \
        {"PEGARDATAINICIALEFINALPERIODOCALC", {"1", "5", "2"}, "data:31/03/2024"},                           \
        {"PEGARDATAINICIALEFINALPERIODOCALC", {"1", "5", "3"}, "data:01/03/2024"},                           \
        {"PEGARDATAINICIALEFINALPERIODOCALC", {"1", "5", "4"}, "texto:"},                                    \
        {"PEGARDATAINICIALEFINALPERIODOCALC", {"1", "99", "1"}, "texto:"},                                   \
        {"PEGARDATAINICIALFOLHA", {"1", "7", "20/02/2024", "6"}, "data:11/02/2024"},                         \
        {"PEGARDATAINICIALFOLHA", {"1", "7", "20/02/2024", "99"}, "data:01/02/2024"},                        \
        {"TIPODCTOCOMPL", {"1"}, "int:3"},                                                                   \
        {"TIPODCTOCOMPL", {"0"}, "bool:false"},                                                              \
    });                                                                                                      \
  }                                                                                                          \
                                                                                                             \
  TEST_F(Fixture, PaymentDateUsesTheHolidayTableOfEstablishmentOne) {                                        \
    /* Company 1 pays within the month: the last working day of March 2024 is */                            \
    /* the 29th by table 7 (30th a holiday, 31st a Sunday), the 30th by table 9. */                          \
    Conferir({                                                                                               \
        {"PEGARDATAPAGAMENTO", {"1", "3", "15/03/2024"}, "data:29/03/2024"},                                 \
        {"PEGARDATAPAGAMENTO", {"1", "1", "15/03/2024"}, "data:29/03/2024"},                                 \
        /* Company 2 has no settings: the fifth working day of the next month. */                            \
        {"PEGARDATAPAGAMENTO", {"2", "1", "15/03/2024"}, "data:05/04/2024"},                                 \
        {"PEGARDATAPAGAMENTO", {"1", "0", "15/03/2024"}, "texto:"},                                          \
        {"PEGARDATAPAGAMENTO", {"1", "3", ""}, "texto:"},                                                    \
    });                                                                                                      \
  }                                                                                                          \
                                                                                                             \
  TEST_F(Fixture, HostCompanyAndEstablishmentFunctions) {                                                    \
    pl::SetarValorExternalVar("gCodigoEmpresaAtiva", "1");                                                   \
    Conferir({                                                                                               \
        {"PEGARCODMUNICIPIO", {"1", "1"}, "int:3550308"},                                                    \
        {"PEGARCODMUNICIPIO", {"1", "3"}, "int:0"},                                                          \
        {"PEGARSIGLAESTADO", {"1", "1"}, "texto:SP"},                                                        \
        {"PEGARSIGLAESTADO", {"1", "3"}, "texto:"},                                                          \
        {"PEGARCATEGFGST", {"1", "3"}, "int:6"},                                                             \
        {"PEGARCATEGFGST", {"0", "1"}, "int:0"},                                                             \
        {"PEGARTIPOINSCFEDNAOOBGINSCPRESTSRV", {"1"}, "bool:true"},                                          \
        {"PEGARTIPOINSCFEDNAOOBGINSCPRESTSRV", {"2"}, "bool:false"},                                         \
        {"PEGARTIPOINSCFEDNAOOBGINSCPRESTSRV", {"3"}, "bool:true"},                                          \
        {"PEGARTEMTIPOINSCCNO", {"15"}, "bool:true"},                                                        \
        {"PEGARTEMTIPOINSCCNO", {"16"}, "bool:false"},                                                       \
        {"VALORFIELDOUTRAEMPPGTO", {"1", "15", "01/03/2024", "1", "'GPSORIGEM'"}, "int:44"},                 \
        {"VALORFIELDOUTRAEMPPGTO", {"1", "15", "01/04/2024", "1", "GPSORIGEM"}, "int:0"},                    \
        {"VERIFICARATEIOGERENCIAL", {}, "bool:true"},                                                        \
        {"UTILIZAPPP", {}, "int:1"},                                                                         \
        {"PEGARCONFIGGUIAS", {"2"}, "texto:GPS;DARF"},                                                       \
        {"PEGARCONFIGGUIAS", {"3"}, "texto:"},                                                               \
    });                                                                                                      \
    pl::SetarValorExternalVar("gCodigoEmpresaAtiva", "2");                                                   \
    Conferir({{"VERIFICARATEIOGERENCIAL", {}, "bool:false"}, {"UTILIZAPPP", {}, "int:0"}});                  \
    /* A function with the handler reports the frame's message, not the database's. */                       \
    for (const char* coluna : {"NAOEXISTE", "GPSORIGEM; DELETE FROM OUTRAEMPPGTO"})                          \
      EXPECT_EQ(teste::Falha("VALORFIELDOUTRAEMPPGTO", {"1", "15", "01/03/2024", "1", coluna}),              \
                "Parâmetro inválido para a função externa VALORFIELDOUTRAEMPPGTO")                           \
          << coluna;                                                                                         \
  }                                                                                                          \
                                                                                                             \
  TEST_F(Fixture, GenericLookUpsRunSingleConditionsAndRefuseTheRest) {                                       \
    Conferir({                                                                                               \
        {"OBTERVALORCAMPO",                                                                                  \
         {"EMPRESA", "NOMEEMPRESA", "CODIGOEMPRESA = 1 AND NOMEEMPRESA <> 'a;b--c'"},                        \
         "texto:ALFA"},                                                                                      \
        {"OBTERVALORCAMPO", {"EMPRESA", "NOMEEMPRESA", "CODIGOEMPRESA = 3"}, "nulo"},                        \
        {"EXTERNOPEGARVALORCAMPO",                                                                           \
         {"ESTAB", "EMAILDPO", "CODIGOEMPRESA = 1 AND CODIGOESTAB = 1"},                                     \
         "texto:dpo@alfa.com.br"},                                                                           \
        {"PEGATIPOSELECAO", {"4"}, "int:2"},                                                                 \
        {"PEGATIPOSELECAO", {"5"}, "int:0"},                                                                 \
        {"PEGARPROXIMOCODIGO", {"ESTABILIDADE", "CODIGOESTABIL"}, "int:2"},                                  \
    });                                                                                                      \
    EXPECT_EQ(teste::Falha("OBTERVALORCAMPO",                                                                \
                           {"EMPRESA", "NOMEEMPRESA", "CODIGOEMPRESA = 1; DELETE FROM EMPRESA"}),            \
              "Parâmetro inválido para a função externa OBTERVALORCAMPO");                                   \
    EXPECT_EQ(teste::Resultado("OBTERVALORCAMPO", {"EMPRESA", "NOMEEMPRESA", "CODIGOEMPRESA = 2"}),          \
              "texto:BETA");                                                                                 \
    /* Without a handler, a failing query passes the database's own error. */                                \
    const std::string erro = teste::Falha("OBTERVALORCAMPO", {"EMPRESA", "NAOEXISTE", "CODIGOEMPRESA = 1"}); \
    EXPECT_FALSE(erro.empty());                                                                              \
    EXPECT_EQ(erro.find("Parâmetro inválido"), std::string::npos) << erro;                                   \
  }                                                                                                          \
                                                                                                             \
  TEST_F(Fixture, DescriptionsBesideCodeFieldsAndTheReasonsChangeKind) {                                    \
    Conferir({                                                                                               \
        {"PEGADESCRICAOMOTIVO", {"7"}, "texto:PROMOCAO"},                                                    \
        {"PEGADESCRICAOMOTIVO", {"8"}, "nulo"},                                                              \
        {"PEGADESCRICAOSINDICATO", {"6"}, "texto:INDUSTRIA"},                                                \
        {"PEGADESCRICAOLOCALCONTABIL", {"1", "4"}, "texto:FABRICA"},                                         \
        {"RETORNATIPOALTERACAOMOTIVO", {"7"}, "int:3"},                                                      \
        {"RETORNATIPOALTERACAOMOTIVO", {"8"}, "int:0"},                                                      \
        {"PEGARCODIGOCARGO", {"1", "100"}, "int:30"},                                                        \
        {"PEGARCODIGOCARGO", {"1", "0"}, "int:0"},                                                           \
        {"PEGARCODIGOCBO", {"30"}, "int:521110"},                                                            \
        {"PEGARCODIGOCBO", {"31"}, "int:0"},                                                                 \
        {"PEGARCODIGOESTAB", {"1", "100"}, "int:1"},                                                         \
        {"PEGARCODIGOESTAB", {"0", "100"}, "int:0"},                                                         \
        {"VERIFICAVALORCAMPO", {"5"}, "bool:true"},                                                          \
        {"VERIFICAVALORCAMPO", {"x"}, "bool:false"},                                                         \
        {"PEGARMASCARAREFEREVENTO", {"901"}, "texto:000:00 hs"},                                             \
        {"PEGARMASCARAREFEREVENTO", {"902"}, "texto:0000 dias"},                                             \
        {"PEGARMASCARAREFEREVENTO", {"903"}, "texto:#0,00"},                                                 \
        {"PEGARMASCARAREFEREVENTO", {"999"}, "texto:0,00"},                                                  \
    });                                                                                                      \
    /* Any failure of a description becomes the function's own message. */                                  \
    EXPECT_EQ(teste::Falha("PEGADESCRICAOMOTIVO", {"x"}), "Erro ao buscar valor externo PEGADESCRICAOMOTIVO"); \
  }                                                                                                          \
                                                                                                             \
  TEST_F(Fixture, PeriodColumnByContextOnDesktopAndByArgumentsOnTheWeb) {                                    \
    pl::SetarValorExternalVar("gCodigoEmpresa", "1");                                                        \
    pl::SetarValorExternalVar("gCodigoPerCalculo", "5");                                                     \
    Conferir({                                                                                               \
        {"PEGARVALORPERIODOCALCULO", {"2", "9", "FLD_DATAPGTO"}, "texto:05/04/2024"},                        \
        {"PEGARVALORPERIODOCALCULO", {"", "", "FLD_SEQ"}, "texto:1"},                                        \
        {"PEGARVALORPERIODOCALCULO", {"1", "5", "FLD_TIPODCTOCOMPL"}, "texto:3"},                            \
    });                                                                                                      \
    pl::SetEhWeb(true);                                                                                      \
    Conferir({                                                                                               \
        {"PEGARVALORPERIODOCALCULO", {"2", "9", "FLD_DATAPGTO"}, "texto:06/06/2024"},                        \
        {"PEGARVALORPERIODOCALCULO", {" ", " ", "FLD_DATAPGTO"}, "texto:05/04/2024"},                        \
        {"PEGARVALORPERIODOCALCULO", {"2", "5", "FLD_DATAPGTO"}, "texto:"},                                  \
    });                                                                                                      \
    EXPECT_THROW(teste::Externo("PEGARVALORPERIODOCALCULO", {"1", "5", "FLD_DATAPGTO FROM EMPRESA --"}),     \
                 std::exception);                                                                            \
  }                                                                                                          \
                                                                                                             \
  TEST_F(Fixture, EmployeeAndCategoryLookUps) {                                                              \
    Conferir({                                                                                               \
        {"BUSCACPF", {"100", "1", "1"}, "texto:12345678909"},                                                \
        {"BUSCACPF", {"101", "1", "1"}, "texto:98765432100"},                                                \
        {"BUSCACPF", {"999", "1", "1"}, "texto:"},                                                           \
        {"BUSCACPFPIX", {"100", "03", "1"}, "texto:12345678909"},                                            \
        {"BUSCACPFPIX", {"100", "04", "1"}, "texto:3411234567890"},                                          \
        {"BUSCASIGLAESTADO", {"101", "1"}, "texto:BA"},                                                      \
        {"BUSCASIGLAESTADO", {"999", "1"}, "texto:"},                                                        \
        {"PEGARESTADOESOCIALFUNCPESSOA", {"10"}, "int:105"},                                                 \
        {"PEGARESTADOESOCIALFUNCPESSOA", {"11"}, "int:63"},                                                  \
        {"PEGARESTADOBRASILFUNCPESSOA", {"11"}, "bool:true"},                                                \
        {"PEGARESTADOBRASILFUNCPESSOA", {"10"}, "bool:false"},                                               \
        {"PEGARESTADOBRASILFUNCPESSOA", {"77"}, "bool:false"},                                               \
        {"ObterMatriculaAtual", {"1", "100"}, "texto:M-100"},                                                \
        {"EHPROFESSOR", {"1", "100"}, "bool:true"},                                                          \
        {"EHPROFESSOR", {"1", "101"}, "bool:false"},                                                         \
        {"DESCONTAANOADMISSAO", {"1", "100", "15/03/2024", "1"}, "texto:0"},                                 \
        {"DESCONTAANOADMISSAO", {"1", "100", "15/03/2024", "0"}, "bool:true"},                               \
        {"DESCONTAANOADMISSAO", {"1", "101", "01/03/2024", "0"}, "bool:false"},                              \
        {"DESCONTAANOADMISSAO", {"1", "100", "16/03/2024", "1"}, "texto:1"},                                 \
        {"DESCONTAANOADMISSAO", {"1", "100", "16/03/2024", "0"}, "bool:true"},                               \
        {"EHSERVIDORPUBLICO", {"1", "100"}, "bool:false"},                                                   \
        {"EHSERVIDORPUBLICO", {"1", "101"}, "bool:true"},                                                    \
        {"CONTRATOPRAZODETERMINADO", {"1"}, "bool:true"},                                                    \
        {"CONTRATOPRAZODETERMINADO", {"2"}, "bool:false"},                                                   \
        {"PEGARTIPOCONTBOLSISTA", {"1"}, "bool:false"},                                                      \
        {"PEGARTIPOCONTBOLSISTA", {"2"}, "bool:true"},                                                       \
        {"PEGARTIPOCONTDOMESTICA", {"2"}, "bool:true"},                                                      \
        {"PEGARTIPOCONTDOMECOOPCONGRUA", {"1"}, "bool:false"},                                               \
        {"PEGARVALORTIPOCONTDOMESTICA", {"2"}, "int:2"},                                                     \
        {"PEGARVALORTIPOCONTDOMESTICA", {"9"}, "int:1"},                                                     \
        {"BUSCARDADOSSALFUNC", {"1", "100", "31/03/2024", "1"}, "int:7"},                                    \
        {"BUSCARDADOSSALFUNC", {"1", "100", "31/03/2024", "2"}, "int:2"},                                    \
        {"BUSCARDADOSSALFUNC", {"1", "100", "31/03/2024", "3"}, "real:3000,5"},                              \
        {"BUSCARDADOSSALFUNC", {"1", "100", "31/03/2024", "4"}, "real:10,25"},                               \
        {"BUSCARDADOSSALFUNC", {"1", "100", "31/03/2024", "6"}, "texto:"},                                   \
        {"BUSCARDADOSSALFUNC", {"1", "100", "14/03/2024", "3"}, "texto:"},                                   \
        {"BUSCARDADOSSALFUNC",                                                                               \
         {},                                                                                                 \
         "texto:"}, /* Union 5's latest agreement pays day care to women (2): contract 100 */ /* is a        \
                                                                                                 woman's;    \
                                                                                                 101 moved   \
                                                                                                 to union 6, \
                                                                                                 which pays  \
                                                                                                 none. */    \
        {"CONTROLECRECHE", {"1", "100"}, "bool:true"},                                                       \
        {"CONTROLECRECHE", {"1", "101"}, "bool:false"},                                                      \
        {"CONTROLECRECHE", {"1", "102"}, "bool:false"},                                                      \
        {"CONTROLECRECHE", {"0", "100"}, "bool:false"},                                                      \
    });                                                                                                      \
    pl::ExecutarSQLDireto("UPDATE SINDCONVENCAO SET TIPOAUXCRECHE = 3 WHERE CODIGOSIND = 6");                \
    pl::ExecutarSQLDireto("UPDATE FUNCPESSOA SET SEXO = '1' WHERE CODIGOFUNCPESSOA = 10");                   \
    Conferir({                                                                                               \
        {"CONTROLECRECHE", {"1", "101"}, "bool:true"},                                                       \
        {"CONTROLECRECHE", {"1", "100"}, "bool:false"},                                                      \
    });                                                                                                      \
  }                                                                                                          \
                                                                                                             \
  TEST_F(Fixture, EstablishmentHistoryValuesForATransfer) {                                                  \
    Conferir({                                                                                               \
        /* Same establishment: the stored value; TIPOTRANSF written in upper case gives 2. */                \
        {"CONTROLAVALORFUNLOCAL", {"1", "100", "20/03/2024", "1", "'FIELD_TIPOADM'", "0"}, "int:2"},         \
        {"CONTROLAVALORFUNLOCAL", {"1", "100", "20/03/2024", "1", "TIPOTRANSF", "0"}, "int:2"},              \
        {"CONTROLAVALORFUNLOCAL", {"1", "100", "20/03/2024", "1", "tipotransf", "0"}, "int:1"},              \
        {"CONTROLAVALORFUNLOCAL", {"1", "100", "20/03/2024", "1", "FICHAREG", "0"}, "texto:12"},             \
        {"CONTROLAVALORFUNLOCAL", {"1", "100", "20/03/2024", "1", "LIVROREG", "0"}, "texto:"},               \
        {"CONTROLAVALORFUNLOCAL", {"1", "100", "20/03/2024", "1", "TIPOADM", "1"}, "bool:true"},             \
        {"CONTROLAVALORFUNLOCAL",                                                                            \
         {"1", "100", "20/03/2024", "1", "LIVROREG", "1"},                                                   \
         "bool:true"}, /* Another establishment: a transfer. */                                              \
        {"CONTROLAVALORFUNLOCAL", {"1", "100", "20/03/2024", "3", "TIPOADMCAGED", "0"}, "int:70"},           \
        {"CONTROLAVALORFUNLOCAL", {"1", "100", "20/03/2024", "3", "field_TIPOAFASTSEFIP", "0"}, "texto:N1"}, \
        {"CONTROLAVALORFUNLOCAL", {"1", "100", "20/03/2024", "3", "FICHAREG", "0"}, "texto:"},               \
        {"CONTROLAVALORFUNLOCAL",                                                                            \
         {"1", "100", "20/03/2024", "0", "TIPOADMCAGED", "0"},                                               \
         "texto:"}, /* No row: a first record. */                                                            \
        {"CONTROLAVALORFUNLOCAL", {"1", "101", "20/03/2024", "1", "INDICATADM", "0"}, "int:1"},              \
        {"CONTROLAVALORFUNLOCAL", {"1", "101", "20/03/2024", "1", "INDICATADM", "1"}, "bool:true"},          \
        {"CONTROLAVALORFUNLOCAL", {"1", "101", "20/03/2024", "1", "TIPOADMRAIS", "0"}, "texto:"},            \
        {"CONTROLAVALORFUNLOCAL", {"1", "100", "14/03/2024", "1", "TIPOTRANSF", "0"}, "int:1"},              \
        {"CONTROLAVALORFUNLOCAL", {"1", "", "20/03/2024", "1", "TIPOTRANSF", "0"}, "texto:"},                \
    });                                                                                                      \
    EXPECT_EQ(teste::Falha("CONTROLAVALORFUNLOCAL", {"1", "100", "20/03/2024", "1", "NAOEXISTE", "0"}),      \
              "Parâmetro inválido para a função externa CONTROLAVALORFUNLOCAL");                             \
  }                                                                                                          \
                                                                                                             \
  TEST_F(Fixture, EmployerProviderAndSafetyLookUps) {                                                        \
    Conferir({                                                                                               \
        {"PEGAREMAILDPO", {"1", "0"}, "texto:dpo@alfa.com.br"},                                              \
        {"PEGAREMAILDPO", {"1", "3"}, "texto:"},                                                             \
        {"PEGAREMAILDPO", {}, "texto:"},                                                                     \
        {"BUSCAPORTEOUTRAEMPRESA", {"15"}, "int:2"},                                                         \
        {"LOCALIZAGPSOUTRAEMPRESA", {"1", "15"}, "int:4"},                                                   \
        {"LOCALIZAGPSOUTRAEMPRESA", {"1", "16"}, "int:0"},                                                   \
        {"OUTRAEMPUSACEI", {"15"}, "bool:false"},                                                            \
        {"OUTRAEMPUSACEI", {"16"}, "bool:true"},                                                             \
        {"OUTRAEMPUSACEI", {"77"}, "bool:true"},                                                             \
        {"EHGRUPONATUREZAJURIDICA", {"1", "2"}, "bool:true"},                                                \
        {"EHGRUPONATUREZAJURIDICA", {"1", "20"}, "bool:false"},                                              \
        {"GRUPONATUREZAJURIDICAUNIAO", {"2"}, "bool:true"},                                                  \
        {"GRUPONATUREZAJURIDICAUNIAO", {"1"}, "bool:false"},                                                 \
        {"OBTERSUGESTAOINDTRIBPRODRURAL", {"8", "15/07/2024"}, "int:2"},                                     \
        {"OBTERSUGESTAOINDTRIBPRODRURAL", {"8", "15/07/2025"}, "int:1"},                                     \
        {"OBTERSUGESTAOINDTRIBPRODRURAL", {"9", "15/07/2025"}, "int:1"},                                     \
        {"BUSCARCIPA", {"3"}, "bool:true"},                                                                  \
        {"BUSCARCIPA", {"4"}, "bool:false"},                                                                 \
        {"BUSCARFUNCCIPA", {"1", "100", "3", "10/01/2024"}, "bool:true"},                                    \
        {"BUSCARFUNCCIPA", {"1", "100", "3", "11/01/2024"}, "bool:false"},                                   \
        {"CALCULADATAFINALESTABILIDADE", {"1", "01/03/2024", ""}, "data:30/03/2024"},                        \
        {"CALCULADATAFINALESTABILIDADE", {"9", "01/03/2024", "0"}, "data:01/03/2024"},                       \
        {"DESLIGAMENTOAGRUPCONTRATUAL", {"44"}, "bool:true"},                                                \
        {"DESLIGAMENTOAGRUPCONTRATUAL", {"2"}, "bool:false"},                                                \
        {"PEGARMASKESTADO", {"'SP'"}, "texto:999.999.999.999"},                                              \
        {"PEGARMASKESTADO", {"XX"}, "nulo"},                                                                 \
    });                                                                                                      \
  }                                                                                                          \
                                                                                                             \
  TEST_F(Fixture, AccidentHoursClearedByTheLimitOfTheCompanysEnvironment) {                                  \
    Conferir({                                                                                               \
        {"LIMPARHORAATEACIDTRABFUNCCATSST", {"1", "1", "3", "19/07/2022"}, "bool:true"},                     \
        {"LIMPARHORAATEACIDTRABFUNCCATSST", {"1", "1", "3", "20/07/2022"}, "bool:false"},                    \
        {"LIMPARHORAATEACIDTRABFUNCCATSST", {"1", "1", "2", "20/07/2022"}, "bool:true"},                     \
        {"LIMPARHORAATEACIDTRABFUNCCATSST", {"1", "1", "1", "19/07/2022"}, "bool:false"},                    \
        {"LIMPARHORAATEACIDTRABFUNCCATSST", {"2", "1", "3", "03/07/2022"}, "bool:true"},                     \
        {"LIMPARHORAATEACIDTRABFUNCCATSST", {"2", "1", "3", "04/07/2022"}, "bool:false"},                    \
        {"LIMPARHORAATEACIDTRABFUNCCATSST", {"1", "2", "2", "19/07/2022"}, "bool:false"},                    \
    });                                                                                                      \
  }                                                                                                          \
                                                                                                             \
  TEST_F(Fixture, PhaseInByTheCompanysEnvironmentAndGroup) {                                                 \
    Conferir({                                                                                               \
        {"EMPRESAATENDEFASEAMENTO", {"1", "22/11/2021", "3"}, "bool:true"},                                  \
        {"EMPRESAATENDEFASEAMENTO", {"1", "21/11/2021", "3"}, "bool:false"},                                 \
        {"EMPRESAATENDEFASEAMENTO", {"1", "22/11/2021", "2"}, "bool:false"},                                 \
        /* Company 2 is in the other environment, without a group. */                                       \
        {"EMPRESAATENDEFASEAMENTO", {"2", "22/11/2021", "3"}, "bool:false"},                                 \
    });                                                                                                      \
  }
