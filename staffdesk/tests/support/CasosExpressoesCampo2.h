/*
 * Runs named field-expression functions against a small payroll database and checks their answers,
 * written as a kind and a value such as int:2, or as nulo or vazio. The fixture opens a database
 * of the kind its subclass names, fills it and refreshes the eSocial state before a test body
 * runs. Four macros hold the test bodies; expanded with a concrete subclass, they register the
 * same cases for that subclass's database. Input reaches the functions through arguments, external
 * variables, a mode flag and the flags of one shared registration module. That state outlives a
 * single fixture object, so TearDown() resets it after every test.
 */
#pragma once
// Field-expression functions of calculation periods, events, generic
// look-ups and GPS suggestions, called by name on a small fixture, unchanged
// on Firebird and on PostgreSQL.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/DateUtils.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/ModeFlags.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/ledger/eSocialMox.h"
#include "staffdesk/tests/support/ExpressoesCampo.h"
#include "wagecore/services/dissidio/nMoxDMExclusaoDissidio.h"

namespace teste {

// Abstract because Tipo() is pure, so the macros below need a subclass as their Fixture argument.
// GoogleTest builds a new fixture object for every test, and TEST_F bodies derive from the
// fixture, which lets them call the protected Cadastro() and LimparCadastro() directly. Expected
// values in the macros follow from the rows inserted by SetUp(). A new period, company size or
// start date there can change which row is the latest or the earliest, and so break a case that
// never mentions the new row.
class CasosExpressoesCampo2 : public ::testing::Test {
 protected:
  // Picks the database kind for the whole subclass. SetUp() asks for it rather than a constructor,
  // because a virtual call made while this base class is being constructed would not reach the
  // subclass's override.
  virtual pl::TTipoCon Tipo() const = 0;

  // The steps depend on their order: the database is opened before the inserts, and the rows are
  // in before the eSocial refresh at the end. If an insert throws, GoogleTest records a failure,
  // leaves the test body out and still calls TearDown().
  void SetUp() override {
    banco_ = pl::TBancoTeste::Novo(Tipo());
    // GTEST_SKIP() returns from SetUp() at once, so nothing below runs with a null banco_. The
    // test counts as skipped, not failed, and its body does not run. TearDown() is still called,
    // this time with no database opened and no rows inserted, which matters when adding clean-up
    // that uses banco_.
    if (!banco_) GTEST_SKIP() << "FOLHA_PG não definido";
    // The inserts below pass only SQL text and no database handle, so the database has to be open
    // before the first of them.
    banco_->Abrir();
    // Some functions take the current company or period from external variables, not from their
    // arguments. Starting empty means that a test sees only the values it sets itself, whatever
    // ran before it in the same process.
    pl::LimparExternalVars();
    // Adjacent literals join into one statement and a comma ends it, so a dropped comma would fuse
    // two inserts. Owners come before the rows that carry their code, for instance company 2
    // before its establishment. The cases lean on these dates: the size rows start in 2010, 2023
    // and 2024, so 15/03/2023 falls under PORTEEMP 3 and 15/03/2024 under 9. Period 8 is paid on
    // 05/04/2024, period 9 has no DATAPGTO, and the latest DATAFINALFOLHA of company 1 is
    // 31/03/2024.
    for (const char* sql : {
             "INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'ALFA')",
             "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, "
             "DATAINICIALFOLHA, DATAFINALFOLHA, DATAPGTO, SEQ) VALUES (1, 8, 8, DATE '2024-03-01', "
             "DATE '2024-03-01', DATE '2024-03-31', DATE '2024-04-05', 1)",
             "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, "
             "DATAINICIALFOLHA, DATAFINALFOLHA, SEQ) VALUES (1, 9, 9, DATE '2024-03-01', "
             "DATE '2024-03-01', DATE '2024-03-31', 1)",
             // A complementary period integrated with a collective agreement.
             "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, "
             "DATAINICIALFOLHA, DATAFINALFOLHA, SEQ, TIPOINTEGRACAO, CODIGOSINDDISSIDIOEMP) VALUES (1, 7, 7, "
             "DATE '2024-02-01', DATE '2024-02-01', DATE '2024-02-29', 1, 3, 1)",
             "INSERT INTO ANUIDADE (CODIGOANUIDADE, DESCRANUIDADE, TIPOANUIDADE) VALUES (3, 'TRIENIO', 2)",
             "INSERT INTO ANUIDADEHIST (CODIGOANUIDADE, DATAINICIAL) VALUES (3, DATE '2023-01-01')",
             "INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO, CODIGOESTRUT) VALUES (71, 'A', '97.02.07')",
             "INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO, CODIGOESTRUT) VALUES (72, 'B', '97.02.10')",
             "INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO, CODIGOESTRUT) VALUES (73, 'C', '96.02.01')",
             // GPS: company 1 small until 2023, then size 3, then size 9; its
             // establishment 2 has a CEI; company 2 is a natural person.
             "INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (2, 'BETA')",
             "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, TIPOINSCR) VALUES (1, 1, 'MATRIZ', 1)",
             "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, TIPOINSCR) VALUES (1, 2, 'OBRA', 3)",
             "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, TIPOINSCR) VALUES (2, 1, 'UNICA', 2)",
             "INSERT INTO CFGEMPRESAMOXOPCAO (CODIGOEMPRESA, DATAOPCAO, PORTEEMP, QUEBRAGPS) "
             "VALUES (1, DATE '2010-01-01', 1, 1)",
             "INSERT INTO CFGEMPRESAMOXOPCAO (CODIGOEMPRESA, DATAOPCAO, PORTEEMP, QUEBRAGPS) "
             "VALUES (1, DATE '2023-01-01', 3, 1)",
             "INSERT INTO CFGEMPRESAMOXOPCAO (CODIGOEMPRESA, DATAOPCAO, PORTEEMP, QUEBRAGPS) "
             "VALUES (1, DATE '2024-01-01', 9, 2)",
             "INSERT INTO CFGESTABMOX (CODIGOEMPRESA, CODIGOESTAB, CODIGOTABGPS) VALUES (1, 1, 4)",
             "INSERT INTO GPS (CODIGOEMPRESA, CODIGOTABGPS, DATAINICIAL, CODIGOIMPOSTO, VARIACAOIMPOSTO) "
             "VALUES (1, 4, DATE '2023-01-01', 2100, 1)",
             "INSERT INTO GPS (CODIGOEMPRESA, CODIGOTABGPS, DATAINICIAL, CODIGOIMPOSTO, VARIACAOIMPOSTO) "
             "VALUES (1, 4, DATE '2024-06-01', 2200, 2)",
             "INSERT INTO ESOCIALCFG (CODIGOEMPRESA, DATAINICIAL, TIPOAMBIENTE, CLASSIFTRIB, INDOPCCP) "
             "VALUES (1, DATE '2018-01-01', 1, 7, 2)",
             // A monthly period, and March 2024 closed for eSocial (monthly).
             "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, "
             "DATAINICIALFOLHA, DATAFINALFOLHA, SEQ) VALUES (1, 10, 1, DATE '2024-01-01', "
             "DATE '2024-01-01', DATE '2024-01-31', 1)",
             "INSERT INTO ESOCIALTRANSACAO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, STATUS, OPERACAO) "
             "VALUES (1, 11, 'S-1299', 8, 1)",
             "INSERT INTO ESOCIALDADOSS1299 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, COMPET, INDAPURACAO) "
             "VALUES (1, 11, DATE '2024-03-01', 1)",
             "INSERT INTO REFEICAOESCALA (CODIGOESCALAREFEICAO, DESCRESCALAREFEICAO) VALUES (4, 'ALMOCO')",
         })
      pl::ExecutarSQLDireto(sql);
    // Called after the inserts so that it runs with both companies and the ESOCIALCFG row of
    // company 1 in place. The object behind eSocialMox() is not owned by the fixture, which is why
    // TearDown() refreshes it again.
    pl::eSocialMox().AtualizarEmpresas();
  }

  // Undoes what a test body leaves in shared state, so the bodies need no clean-up of their own,
  // even when an expectation fails or an exception ends them early. The rows are not deleted here;
  // banco_ is released with the fixture object, after this method has returned.
  void TearDown() override {
    pl::LimparExternalVars();
    // The GPS percentage test switches the jobs executor mode on as its last step and does not
    // switch it off. Without this call the next test would start in that mode, where PEGARPERCGPS
    // fails with its own error.
    pl::RestaurarModosPadrao();
    // Placed after the two resets above, so the refresh runs with the external variables empty and
    // the default modes back, not under the jobs executor mode a test may have left on.
    pl::eSocialMox().AtualizarEmpresas();
    // The registration tests end with flags still set, and the module survives them. Left at true,
    // EhCadastroRetroativo or Duplicando would change which fields the next test finds enabled.
    LimparCadastro();
  }

  // The registration form's module, its flags cleared.
  static TnMoxDMPeriodoCalculo& Cadastro() {
    // The module is fetched by its class name, the same way on each call, and the shared instance
    // comes back; a registration case checks that the address stays the same. Flags written
    // through this reference are therefore the ones the functions under test read. The pointer is
    // not owned here and must not be deleted.
    auto* dm = dynamic_cast<TnMoxDMPeriodoCalculo*>(pl::CriarDMCompartilhado("TnMoxDMPeriodoCalculo"));
    // dynamic_cast gives null both for a null pointer and for an object of another class. Throwing
    // here turns either into a readable test failure, where the dereference below would be
    // undefined behaviour.
    if (!dm) throw pl::Exception("TnMoxDMPeriodoCalculo não registrado");
    return *dm;
  }
  // Called from TearDown() and also at the start of the field-rule test, whose first cases expect
  // a form with no flag set.
  static void LimparCadastro() {
    TnMoxDMPeriodoCalculo& dm = Cadastro();
    // The chain assigns false from right to left, through PodeConfigurarVisual first. These are
    // the four flags that the cases set or read; a test that sets another flag of the module needs
    // it added here, or the value carries over into the next test.
    dm.EhCadastroRetroativo = dm.FlagCadastroRetroativo = dm.Duplicando = dm.PodeConfigurarVisual = false;
  }

  // Owns the database for the length of one test. It stays null when the database kind is not
  // available and the test is skipped.
  std::unique_ptr<pl::TBancoTeste> banco_;
};

}  // namespace teste

// Comments inside these macro bodies have to be block comments: continued lines are joined before
// comments are removed, so a line comment would swallow the rest of the macro. With
// gCodigoPerCalculo at 9, a period of type 9, PERIODOCALCCOMPL answers true for 1; switched to 8,
// the same call gives false. Period 7, which has TIPOINTEGRACAO 3, yields false and 0 from the two
// HOLERITE functions, while period 8 yields true and -1. The annuity is found on its start date,
// 01/01/2023, as 2; one day later the answer is 0.
#define CASOS_EXPRESSOES_CAMPO2(Fixture)                                                           \
  TEST_F(Fixture, PeriodKindAnnuityApportionmentAndBenefitStructures) {                            \
    pl::SetarValorExternalVar("gCodigoEmpresaAtiva", "1");                                         \
    pl::SetarValorExternalVar("gCodigoPerCalculo", "9");                                           \
    ConferirExpressoes({                                                                           \
        {"PERIODOCALCCOMPL", {"1"}, "bool:true"},                                                  \
        {"PERIODOCALCCOMPL", {"0"}, "bool:false"},                                                 \
        {"PERIODOCALCCOMPL", {"x"}, "bool:false"},                                                 \
        {"PEGARTIPOANUIDADE", {"3", "01/01/2023"}, "int:2"},                                       \
        {"PEGARTIPOANUIDADE", {"3", "02/01/2023"}, "int:0"},                                       \
        {"PEGARTIPOANUIDADE", {"3", ""}, "int:0"},                                                 \
        {"HABILITARATEIOHOLERITE", {"1", "7"}, "bool:false"},                                      \
        {"HABILITARATEIOHOLERITE", {"1", "8"}, "bool:true"},                                       \
        {"HABILITARATEIOHOLERITE", {"x", "7"}, "bool:true"},                                       \
        {"VALORRATEIOHOLERITE", {"1", "7"}, "int:0"},                                              \
        {"VALORRATEIOHOLERITE", {"1", "8"}, "int:-1"},                                             \
        {"VALORRATEIOHOLERITE", {"x", "7"}, "int:-1"},                                             \
        {"EVENTOCODIGOBENEFI", {"71"}, "bool:false"},                                              \
        {"EVENTOCODIGOBENEFI", {"72"}, "bool:true"},                                               \
        {"EVENTOCODIGOBENEFI", {"73"}, "bool:false"},                                              \
        {"EVENTOCODIGOBENEFI", {"99"}, "bool:false"},                                              \
        {"EVENTOCODIGOBENEFI", {"0"}, "bool:false"},                                               \
    });                                                                                            \
    pl::SetarValorExternalVar("gCodigoPerCalculo", "8");                                           \
    EXPECT_EQ(Resultado("PERIODOCALCCOMPL", {"1"}), "bool:false");                                 \
    EXPECT_EQ(Falha("PEGARTIPOANUIDADE", {"x", "01/01/2023"}).empty(), false);                      \
  }

// PEGARVALORCAMPO takes a table, a field and then either one written condition or pairs of key
// field and value. Both forms reach period 8 and return its DATAPGTO, 05/04/2024; the FLD_ prefix
// and the blanks around the table name make no difference. The condition on CODIGOPERCALCULO names
// no company, so it relies on code 8 being used once in the fixture. Company 2 has no period,
// which gives nulo and not an error. The meal schedule look-up treats the unknown code 5 the same
// way, but fails on the unreadable x.
#define CASOS_EXPRESSOES_CAMPO2_CONSULTAS(Fixture)                                                  \
  TEST_F(Fixture, GenericLookUpByConditionOrKeyPairsAndMealScheduleDescription) {                  \
    ConferirExpressoes({                                                                           \
        {"PEGARVALORCAMPO", {"PERIODOCALCULO", "FLD_DATAPGTO", "CODIGOPERCALCULO = 8"},             \
         "data:05/04/2024"},                                                                       \
        {"PEGARVALORCAMPO", {" PERIODOCALCULO ", "FLD_DATAPGTO", "CODIGOEMPRESA", "1", "FLD_CODIGOPERCALCULO", \
                             "8"},                                                                 \
         "data:05/04/2024"},                                                                       \
        {"PEGARVALORCAMPO", {"PERIODOCALCULO", "CODIGOTIPOCALC", "CODIGOEMPRESA", "1", "CODIGOPERCALCULO", "9", \
                             "CODIGOTIPOCALC", "9"},                                               \
         "int:9"},                                                                                 \
        {"PEGARVALORCAMPO", {"PERIODOCALCULO", "CODIGOTIPOCALC", "CODIGOEMPRESA", "2"}, "nulo"},   \
        /* A blank fourth: the third is the condition only with "=". */                           \
        {"PEGARVALORCAMPO", {"EMPRESA", "NOMEEMPRESA", "CODIGOEMPRESA = 1", ""}, "texto:ALFA"},    \
        {"PEGARVALORCAMPO", {"EMPRESA", "NOMEEMPRESA", "CODIGOEMPRESA", " "}, "texto:ALFA"},       \
        /* A typed value is a literal, quotes and all. */                                         \
        {"PEGARVALORCAMPO", {"EMPRESA", "NOMEEMPRESA", "NOMEEMPRESA", "x' OR '1'='1"}, "nulo"},     \
        {"PEGADESCRICAOESCALAREFEICAO", {"4"}, "texto:ALMOCO"},                                    \
        {"PEGADESCRICAOESCALAREFEICAO", {"5"}, "nulo"},                                            \
    });                                                                                            \
    EXPECT_EQ(Falha("PEGADESCRICAOESCALAREFEICAO", {"x"}),                                         \
              "Erro ao buscar valor externo PEGADESCRICAOESCALAREFEICAO");                          \
  }

// Start dates select the row in force, the start day included. For origin 6, 15/03/2024 still
// finds 2100 from the 2023 GPS row, 01/06/2024 finds 2200, and 15/03/2022 lies before the first
// row and gives an empty text. Establishment 2 has no CFGESTABMOX row, so its answer is empty too.
// In the percentage test the company comes from gCodigoEmpresa. A fourth argument of 1 asks
// whether the typed percentage is acceptable and returns a bool; 0 returns the suggestion. The
// executor mode comes last because the function fails from then on.
#define CASOS_EXPRESSOES_CAMPO2_GPS(Fixture)                                                        \
  TEST_F(Fixture, GpsTaxCodeSuggestions) {                                                         \
    /* kind, further code, origin, competence, company, establishment */                          \
    ConferirExpressoes({                                                                           \
        {"SUGERIRCODIGOIMPOSTOGPS", {"3", "0", "4", "15/03/2024", "1", "0"}, "int:2607"},          \
        {"SUGERIRCODIGOIMPOSTOGPS", {"4", "0", "4", "15/03/2024", "1", "0"}, "int:51"},            \
        {"SUGERIRCODIGOIMPOSTOGPS", {"3", "0", "7", "15/03/2024", "1", "2"}, "int:2704"},          \
        {"SUGERIRCODIGOIMPOSTOGPS", {"3", "0", "4", "15/03/2023", "1", "0"}, "texto:"},            \
        {"SUGERIRCODIGOIMPOSTOGPS", {"4", "0", "7", "15/03/2023", "1", "0"}, "texto:"},            \
        {"SUGERIRCODIGOIMPOSTOGPS", {"3", "0", "5", "15/03/2023", "1", "0"}, "int:2500"},          \
        {"SUGERIRCODIGOIMPOSTOGPS", {"4", "0", "5", "15/03/2023", "1", "0"}, "int:51"},            \
        {"SUGERIRCODIGOIMPOSTOGPS", {"3", "0", "6", "15/03/2024", "1", "1"}, "int:2100"},          \
        {"SUGERIRCODIGOIMPOSTOGPS", {"4", "0", "6", "15/03/2024", "1", "1"}, "int:1"},             \
        {"SUGERIRCODIGOIMPOSTOGPS", {"3", "0", "6", "01/06/2024", "1", "1"}, "int:2200"},          \
        {"SUGERIRCODIGOIMPOSTOGPS", {"3", "0", "6", "15/03/2022", "1", "1"}, "texto:"},            \
        {"SUGERIRCODIGOIMPOSTOGPS", {"3", "0", "6", "15/03/2024", "1", "2"}, "texto:"},            \
        {"SUGERIRCODIGOIMPOSTOGPS", {"3", "0", "1", "15/03/2024", "1", "0"}, "texto:"},            \
        {"SUGERIRCODIGOIMPOSTOGPS", {"1", "0", "2", "15/03/2015", "1", "2"}, "int:2704"},          \
        {"SUGERIRCODIGOIMPOSTOGPS", {"2", "0", "2", "15/03/2015", "1", "2"}, "int:51"},            \
        {"SUGERIRCODIGOIMPOSTOGPS", {"1", "0", "2", "15/03/2015", "1", "1"}, "int:2607"},          \
        {"SUGERIRCODIGOIMPOSTOGPS", {"1", "0", "2", "15/03/2023", "1", "2"}, "int:2011"},          \
        {"SUGERIRCODIGOIMPOSTOGPS", {"1", "2", "2", "15/03/2019", "1", "1"}, "int:2615"},          \
        {"SUGERIRCODIGOIMPOSTOGPS", {"1", "2", "2", "15/12/2018", "1", "1"}, "int:2607"},          \
        {"SUGERIRCODIGOIMPOSTOGPS", {"1", "0", "10", "15/03/2015", "1", "1"}, "int:2615"},         \
        {"SUGERIRCODIGOIMPOSTOGPS", {"1", "0", "3", "15/03/2023", "1", "1"}, "int:2020"},          \
        {"SUGERIRCODIGOIMPOSTOGPS", {"1", "0", "9", "15/03/2015", "1", "1"}, "texto:"},            \
        {"SUGERIRCODIGOIMPOSTOGPS", {"1", "0", "12", "15/03/2015", "1", "1"}, "int:1007"},         \
        {"SUGERIRCODIGOIMPOSTOGPS", {"2", "0", "12", "15/03/2015", "1", "1"}, "int:51"},           \
        {"SUGERIRCODIGOIMPOSTOGPS", {"x", "0", "12", "15/03/2015", "1", "1"}, "int:1007"},         \
        {"SUGERIRCODIGOIMPOSTOGPS", {"1", "0", "1", "15/03/2015", "1", "1"}, "texto:"},            \
        {"GETQUEBRAGPS", {"1"}, "int:2"},                                                          \
        {"GETQUEBRAGPS", {"x"}, "int:0"},                                                          \
    });                                                                                            \
  }                                                                                                \
                                                                                                   \
  TEST_F(Fixture, GpsPercentageByOriginAndItsValidation) {                                         \
    pl::SetarValorExternalVar("gCodigoEmpresa", "1");                                              \
    /* competence, origin, typed percentage, validation */                                        \
    ConferirExpressoes({                                                                           \
        {"PEGARPERCGPS", {"31/12/2017", "2"}, "real:2,3"},                                         \
        {"PEGARPERCGPS", {"01/01/2018", "2"}, "real:1,5"},                                         \
        {"PEGARPERCGPS", {"15/05/2020", "2"}, "real:1,4"},                                         \
        {"PEGARPERCGPS", {"15/05/2020", "10"}, "real:0,1"},                                        \
        {"PEGARPERCGPS", {"15/07/2020", "10"}, "real:0,2"},                                        \
        {"PEGARPERCGPS", {"15/05/2020", "9"}, "real:1,25"},                                        \
        {"PEGARPERCGPS", {"15/07/2020", "3"}, "real:2,5"},                                         \
        {"PEGARPERCGPS", {"15/07/2020", "4"}, "texto:"},                                           \
        {"PEGARPERCGPS", {"15/07/2020", "9", "1,5", "1"}, "bool:true"},                            \
        {"PEGARPERCGPS", {"15/07/2020", "9", "3", "1"}, "bool:false"},                             \
        {"PEGARPERCGPS", {"15/07/2020", "6", "3", "1"}, "bool:true"},                              \
        {"PEGARPERCGPS", {"15/07/2020", "1", "1,5", "1"}, "bool:false"},                           \
        {"PEGARPERCGPS", {"15/07/2020", "6", "3", "0"}, "texto:"},                                 \
    });                                                                                            \
    /* A natural person that takes services pays none. */                                         \
    pl::SetarValorExternalVar("gCodigoEmpresa", "2");                                              \
    EXPECT_EQ(Resultado("PEGARPERCGPS", {"15/07/2020", "2"}), "real:0");                           \
    EXPECT_EQ(Resultado("PEGARPERCGPS", {"15/07/2020", "2", "3", "1"}), "bool:false");             \
    /* The jobs executor has no active company: the function's own error. */                     \
    pl::SetEhExecutorJobs(true);                                                                   \
    EXPECT_EQ(Falha("PEGARPERCGPS", {"15/07/2020", "2"}),                                          \
              "Parâmetro inválido para a função externa PEGARPERCGPS");                             \
  }

// Flags build up in a set order. DataInicialFolha for type 1 and 01/03/2024 starts locked, opens
// with FlagCadastroRetroativo and locks again with Duplicando; later cases keep both and add
// EhCadastroRetroativo. In the second test, period 11 makes February the latest month of kind 1,
// so 01/03/2024 is suggested. With EhCadastroRetroativo and PodeConfigurarVisual both set, the
// count runs back from January, period 10, to 01/12/2023. Period 12 has no payroll dates, so the
// suggested start stays at 45383, which is 01/04/2024.
#define CASOS_EXPRESSOES_CAMPO2_CADASTRO(Fixture)                                                   \
  TEST_F(Fixture, PeriodRegistrationFieldRules) {                                                  \
    pl::SetarValorExternalVar("gCodigoEmpresaAtiva", "1");                                         \
    LimparCadastro();                                                                              \
    const char* C = "CONTROLARENABLEDPERIODOCALCULO";                                              \
    ConferirExpressoes({                                                                           \
        {C, {"'compet'", "dsEdit", "2", "", "0"}, "bool:true"},                                    \
        {C, {"Compet", "dsBrowse", "2", "", "0"}, "bool:false"},                                   \
        {C, {"Compet", "dsInsert", "1", "01/03/2024", "0"}, "bool:false"},                         \
        {C, {"Compet", "dsInsert", "1", "", "0"}, "bool:true"},                                    \
        {C, {"Compet", "dsEdit", "7", "", "0"}, "bool:false"},                                     \
        {C, {"TipoDctoCompl", "dsEdit", "9", "0"}, "bool:false"},                                  \
        {C, {"TipoDctoCompl", "dsEdit", "7", "0"}, "bool:true"},                                   \
        {C, {"TipoDctoCompl", "dsEdit", "5", "3"}, "bool:false"},                                  \
        {C, {"TipoDctoCompl", "dsBrowse", "7", "0"}, "bool:false"},                                \
        {C, {"DataFinalFolha", "dsEdit", "1", "", "1"}, "bool:true"},                              \
        {C, {"DataFinalFolha", "dsEdit", "9", "", "1"}, "bool:false"},                             \
        {C, {"DataInicialFolha", "dsBrowse", "2", "", "0"}, "bool:false"},                         \
        {C, {"DataInicialFolha", "dsEdit", "2", "", "0"}, "bool:true"},                            \
        {C, {"DataInicialFolha", "dsEdit", "15", "", "0"}, "bool:true"},                           \
        {C, {"DataInicialFolha", "dsEdit", "20", "", "0"}, "bool:false"},                          \
        /* A monthly period exists: a competence already set locks the date. */                   \
        {C, {"DataInicialFolha", "dsEdit", "1", "01/03/2024", "0"}, "bool:false"},                 \
        {C, {"CodigoPerCalcCompl", "dsEdit", "12"}, "bool:false"},                                 \
        {C, {"CodigoPerCalcCompl", "dsEdit", "2"}, "bool:true"},                                   \
        {C, {"CodigoPerCalcCompl", "dsBrowse", "2"}, "bool:false"},                                \
        /* field, type, company, competence, grouping calculation */                              \
        {C, {"DataPgto", "5", "1", "15/03/2024", "3"}, "bool:true"},                               \
        {C, {"DataPgto", "1", "1", "15/03/2024", "0"}, "bool:true"},                               \
        {C, {"DataPgtoDiret", "1", "1", "15/03/2024", "3"}, "bool:false"},                         \
        {C, {"DataPgto", "1", "1", "15/04/2024", "3"}, "bool:true"},                               \
        {C, {"DataPgto", "21", "1", "15/03/2024", "3"}, "bool:true"},                              \
    });                                                                                            \
    EXPECT_EQ(Falha(C, {"Salario", "dsEdit"}),                                                     \
              "Parâmetro inválido para a função externa CONTROLARENABLEDPERIODOCALCULO");           \
    EXPECT_EQ(Falha(C, {}), "Parâmetro inválido para a função externa CONTROLARENABLEDPERIODOCALCULO"); \
    /* The form's state. */                                                                       \
    Cadastro().FlagCadastroRetroativo = true;                                                      \
    EXPECT_EQ(Resultado(C, {"DataInicialFolha", "dsEdit", "1", "01/03/2024", "0"}), "bool:true");  \
    Cadastro().Duplicando = true;                                                                  \
    EXPECT_EQ(Resultado(C, {"DataInicialFolha", "dsEdit", "1", "01/03/2024", "0"}), "bool:false"); \
    Cadastro().EhCadastroRetroativo = true;                                                        \
    ConferirExpressoes({                                                                           \
        {C, {"Compet", "dsEdit", "2", "", "0"}, "bool:false"},                                     \
        {C, {"DataFinalFolha", "dsEdit", "1", "", "1"}, "bool:false"},                             \
        {C, {"DataInicialFolha", "dsEdit", "20", "", "0"}, "bool:true"},                           \
    });                                                                                            \
    EXPECT_EQ(Resultado("RECUPERARPROPRIEDADE", {"'tnmoxdmperiodocalculo'", "'ehCadastroRetroativo'"}), \
              "texto:" + pl::VarToStr(pl::Variant(true)));                                         \
    EXPECT_EQ(Resultado("RECUPERARPROPRIEDADE", {"TnMoxDMPeriodoCalculo", "PodeConfigurarVisual"}), \
              "texto:" + pl::VarToStr(pl::Variant(false)));                                        \
    EXPECT_EQ(Falha("RECUPERARPROPRIEDADE", {"TnMoxDMPeriodoCalculo", "Duplicando", ""}),          \
              "Parâmetros invalidos para a função RECUPERARPROPRIEDADE.");                          \
    EXPECT_NE(Falha("RECUPERARPROPRIEDADE", {"TnMoxDMPeriodoCalculo", "Senha"}), "");              \
    EXPECT_NE(Falha("RECUPERARPROPRIEDADE", {"TnClasseQueNaoExiste", "Duplicando"}), "");          \
    /* The same open module answers every call. */                                               \
    EXPECT_EQ(pl::CriarDMCompartilhado("TnMoxDMPeriodoCalculo"), &Cadastro());                     \
  } \
                                                                                                   \
  TEST_F(Fixture, NewPeriodDatesSuggestedFromTheCompanysPeriods) {                                 \
    pl::ExecutarSQLDireto("INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, " \
                          "COMPET, DATAINICIALFOLHA, DATAFINALFOLHA, DATAPGTO, SEQ) VALUES (1, 11, 1, " \
                          "DATE '2024-02-01', DATE '2024-02-01', DATE '2024-02-29', DATE '2024-03-05', 1)"); \
    pl::ExecutarSQLDireto("INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, " \
                          "COMPET, SEQ) VALUES (1, 12, 21, DATE '2023-01-01', 1)");               \
    const char* M = "MONTARCURSOREHRECUPERARCAMPO";                                                \
    /* field, company, cursor key, kind, period */                                                 \
    ConferirExpressoes({                                                                           \
        /* The day after the company's latest payroll end (31/03/2024), as a serial number. */     \
        {M, {"DataInicialFolha", "1", "1", "1", "0"}, "real:45383"},                                \
        {M, {"'DataFinalFolha'", "1", "1", "1", "0"}, "real:45383"},                                \
        {M, {"DataInicialFolha", "1", "1", "12", "0"}, "vazio"},                                   \
        {M, {"DataInicialFolha", "1", "1", "268", "0"}, "vazio"},                                  \
        {M, {"DataInicialFolha", "1", "0", "1", "0"}, "vazio"},                                    \
        {M, {"DataInicialFolha", "2", "1", "1", "0"}, "vazio"},                                    \
        /* The kind's latest period a month (a year for kind 21) on. */                            \
        {M, {"Compet", "1", "1", "1", "0"}, "data:01/03/2024"},                                    \
        {M, {"DataPgto", "1", "1", "1", "0"}, "data:05/04/2024"},                                  \
        {M, {"Compet", "1", "1", "21", "0"}, "data:01/01/2024"},                                   \
        {M, {"Compet", "1", "1", "3", "0"}, "vazio"},                                              \
        {M, {"DataPgto", "1", "1", "9", "0"}, "vazio"},                                            \
        /* Complementary kinds: the given period's competence. */                                  \
        {M, {"Compet", "1", "1", "7", "7"}, "data:01/02/2024"},                                    \
        {M, {"Compet", "1", "1", "5", "77"}, "nulo"},                                              \
        {M, {"Compet", "1", "1", "7", "0"}, "vazio"},                                              \
    });                                                                                            \
    EXPECT_NE(Falha(M, {"Salario", "1", "1", "1", "0"}), "");                                      \
    /* Backwards only when the form may lay out its fields and registers backwards. */            \
    Cadastro().EhCadastroRetroativo = true;                                                        \
    EXPECT_EQ(Resultado(M, {"DataInicialFolha", "1", "1", "1", "0"}), "real:45383");               \
    Cadastro().PodeConfigurarVisual = true;                                                        \
    ConferirExpressoes({                                                                           \
        {M, {"DataInicialFolha", "1", "1", "1", "0"}, "texto:"},                                   \
        {M, {"DataFinalFolha", "2", "1", "1", "0"}, "texto:"},                                     \
        /* The kind's earliest period a month (a year) back. */                                    \
        {M, {"Compet", "1", "1", "1", "0"}, "data:01/12/2023"},                                    \
        {M, {"Compet", "1", "1", "21", "0"}, "data:01/01/2022"},                                   \
    });                                                                                            \
  }
