/*
 * Seeds a small payroll database, calls functions by name with text arguments and compares the
 * answers with typed texts such as "real:35", "data:01/01/2024" or "nulo". The abstract fixture
 * opens and fills the database and refreshes the eSocial company state before a test, then puts
 * the shared variables and modes back after it. The test bodies are macros that take a fixture
 * name, so the same cases can be expanded for one fixture per database type. Expected values
 * follow from the seeded rows, so rows and cases have to change together. Some tests also change
 * variables, modes or rows midway, which makes the order of their checks matter.
 */
#pragma once
// Field-expression functions of GPS and SAT values, occupational health,
// eSocial and DCTFWeb tests, tax lotações, events, contracts, unions and
// processes, called by name on a small fixture, unchanged on Firebird and on
// PostgreSQL.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/ExternalVars.h"
#include "platform/core/ModeFlags.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/ledger/eSocialMox.h"
#include "staffdesk/tests/support/ExpressoesCampo.h"

namespace teste {

// The seeded rows are chosen to sit on both sides of a rule, so adding or changing one can move
// results in several tests. Contract 5 has exam 2 on 10/03/2023 and 10/03/2024:
// PREENCHERORDEMDOEXAME gives 3 for 15/03/2024 but 2 for 10/03/2024, as the exam of the asked day
// is not counted. AUTORIZOU is 0 on the first exam and 1 on the second, and
// HABILITARRESULTADOEXAME answers false and true to match. Accident 1 has sequence 1, so
// BUSCASEQUENCIACATSST gives 2 for it and 1 for accident 2, which has no row.
class CasosExpressoesCampo3 : public ::testing::Test {
 protected:
  // Pure virtual, so this class cannot be instantiated and a concrete fixture has to name the
  // database type. SetUp is the place that asks for it, not a constructor: while a base
  // constructor runs, the derived override is not yet in reach, and the call would land on the
  // pure virtual. By the time gtest calls SetUp the whole object exists and the derived answer is
  // used.
  virtual pl::TTipoCon Tipo() const = 0;

  // The order here is fixed by what each step needs: obtain the database, leave early if there is
  // none, open it, clear the external variables, insert the rows, and only then refresh the
  // eSocial state that depends on them. It runs before each test body, so a test can rely on the
  // full set of rows and on no external variable being set. A derived fixture that overrides SetUp
  // has to call this one, or the cases find neither rows nor an open database.
  void SetUp() override {
    // Every TEST_F gets its own fixture object, so Novo is called afresh for each test. The
    // inserts below use fixed codes, for example EMPRESA 1 and 2, and some tests add more, such as
    // federal debit 3 or pre-admission contract 499. That works only if the database handed over
    // does not already hold these rows; a database reused with its rows would meet the same codes
    // a second time and would shift the "next code" answers, for instance 121 for contract group
    // 1.
    banco_ = pl::TBancoTeste::Novo(Tipo());
    // A null pointer means there is no database of this type to test on, and the test is then
    // reported as skipped, not failed. GTEST_SKIP returns from SetUp at once, so the null pointer
    // is not dereferenced on the next line and no insert is tried. gtest does not run the test
    // body after this, but it still calls TearDown, which for that reason must work without a
    // database.
    if (!banco_) GTEST_SKIP() << "FOLHA_PG não definido";
    // Has to come before the inserts: ExecutarSQLDireto receives just the SQL text and no
    // connection, so it depends on a database having been opened beforehand. The same holds for
    // the functions under test, which get their arguments as text and no handle to banco_.
    banco_->Abrir();
    // External variables are set through free functions and outlive the fixture object, so a value
    // from an earlier test in the same process could reach this one. The variable gHoraCent shows
    // the effect: with "1" in it, CARGAHORARIA writes hundredths of an hour, and 2640 minutes over
    // 5 days, which is 528 minutes, would come out as 8.80 hours and not as the expected 008:48.
    // Clearing here as well as in TearDown also covers values set outside this fixture.
    pl::LimparExternalVars();
    // Each list entry is one complete statement, run in the order written. Adjacent string
    // literals are joined by the language, which is how a long INSERT spans several lines; the
    // comma after the last piece is what ends the statement. Leave a comma out and two INSERTs
    // become one string; put one between two pieces and half a statement is run. The same text
    // goes to both database types, so a new row has to use SQL that both accept, such as the DATE
    // 'yyyy-mm-dd' literals. Columns left out matter too: contract 6 has no DATADEM and so counts
    // as still running.
    for (const char* sql : {
             "INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'ALFA')",
             "INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (2, 'BETA')",
             // Company 1: legal-entity rural producer on the payroll until
             // June 2019, payroll relief, production, layout S-1.3, PPP option
             // 2; company 2: special insured person in restricted production
             // following the system's layout (S-1.1).
             "INSERT INTO ESOCIALCFG (CODIGOEMPRESA, DATAINICIAL, TIPOAMBIENTE, FASEAMENTO, CLASSIFTRIB, INDOPCCP, "
             "DESNONERAFOLHA, VERSAOLEIAUTEESOCIAL, UTILIZAPPP, POSSUIPCMSO, ENTIDADEEDUCATIVA) "
             "VALUES (1, DATE '2018-01-01', 1, 1, 7, 2, 1, 12, 2, 1, 1)",
             "INSERT INTO ESOCIALCFG (CODIGOEMPRESA, DATAINICIAL, TIPOAMBIENTE, FASEAMENTO, CLASSIFTRIB, INDOPCCP, "
             "DESNONERAFOLHA, VERSAOLEIAUTEESOCIAL, UTILIZAPPP, POSSUIPCMSO, ENTIDADEEDUCATIVA) "
             "VALUES (1, DATE '2019-06-01', 1, 1, 7, 1, 1, 12, 2, 1, 1)",
             "INSERT INTO ESOCIALCFG (CODIGOEMPRESA, DATAINICIAL, TIPOAMBIENTE, FASEAMENTO, CLASSIFTRIB, INDOPCCP, "
             "DESNONERAFOLHA, VERSAOLEIAUTEESOCIAL, UTILIZAPPP, POSSUIPCMSO, ENTIDADEEDUCATIVA) "
             "VALUES (2, DATE '2018-01-01', 2, 3, 22, 1, 0, 0, 1, 0, 0)",
             "INSERT INTO OPCAOSISTEMA (VERSAOLEIAUTEESOCIAL) VALUES (9)",
             "INSERT INTO ESOCIALFASEAMENTO (TIPOAMBIENTE, CODIGOFASEAMENTO, TIPOEVENTO, DATA) "
             "VALUES (1, 1, 4, DATE '2022-01-10')",
             "INSERT INTO ESOCIALFASEAMENTO (TIPOAMBIENTE, CODIGOFASEAMENTO, TIPOEVENTO, DATA) "
             "VALUES (1, 1, 3, DATE '2021-05-01')",
             // Other companies: 10 a cooperative with its own GPS table, 11 a
             // micro-enterprise, 12 withholding 3.5 % and a registration
             // without digits.
             "INSERT INTO OUTRAEMPRESA (CODIGOOUTEMP, NOMEOUTEMP, PORTEEMP, TIPOINSCR, INSCRFEDERAL) "
             "VALUES (10, 'COOP', 1, 2, '12.345.678/0001-90')",
             "INSERT INTO OUTRAEMPRESA (CODIGOOUTEMP, NOMEOUTEMP, PORTEEMP) VALUES (11, 'MICRO', 10)",
             "INSERT INTO OUTRAEMPRESA (CODIGOOUTEMP, NOMEOUTEMP, PORTEEMP, TIPOINSCR, INSCRFEDERAL) "
             "VALUES (12, 'RETEM', 1, 2, '../-')",
             "INSERT INTO OUTRAEMPRESA (CODIGOOUTEMP, NOMEOUTEMP) VALUES (15, 'QUINZE')",
             "INSERT INTO OUTRAEMPEMP (CODIGOEMPRESA, CODIGOOUTEMP, POSSUIGPS, CODIGOTABGPS, RETINSSPGTOOUTEMP) "
             "VALUES (1, 10, '1', 4, 0)",
             "INSERT INTO OUTRAEMPEMP (CODIGOEMPRESA, CODIGOOUTEMP, POSSUIGPS, RETINSSPGTOOUTEMP) "
             "VALUES (1, 12, '0', 3.5)",
             "INSERT INTO GPS (CODIGOEMPRESA, CODIGOTABGPS, DATAINICIAL, PERCCOOPTRAB) "
             "VALUES (1, 4, DATE '2024-01-01', 15)",
             "INSERT INTO ACRESCIMOSAT (COMPET, PERC15ANOS, PERC20ANOS, PERC25ANOS, PERC15ANOSCOOP, PERC20ANOSCOOP, "
             "PERC25ANOSCOOP, PERC15ANOSTOM, PERC20ANOSTOM, PERC25ANOSTOM) "
             "VALUES (DATE '2020-01-01', 12, 9, 6, 9, 7, 5, 4, 3, 2)",
             // Exams: 1 toxicological, 2 periodic, 3 complementary.
             "INSERT INTO EXAMEMEDICO (CODIGOEXAMEMED, DESCREXAMEMED, TIPOEXAMEMED) VALUES (1, 'TOXICO', 10)",
             "INSERT INTO EXAMEMEDICO (CODIGOEXAMEMED, DESCREXAMEMED, TIPOEXAMEMED) VALUES (2, 'PERIODICO', 1)",
             "INSERT INTO EXAMEMEDICO (CODIGOEXAMEMED, DESCREXAMEMED, TIPOEXAMEMED) VALUES (3, 'COMPLEMENTAR', 5)",
             "INSERT INTO FUNCEXAMEMED (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOEXAMEMED, DATAEXAME, AUTORIZOU) "
             "VALUES (1, 5, 2, DATE '2023-03-10', 0)",
             "INSERT INTO FUNCEXAMEMED (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOEXAMEMED, DATAEXAME, AUTORIZOU) "
             "VALUES (1, 5, 2, DATE '2024-03-10', 1)",
             "INSERT INTO FUNCCATSST (CODIGOEMPRESA, CODIGOFUNCCONTR, DATACAT, NUMEROACIDENTE, SEQ, TIPOCAT, "
             "TIPOACIDENTE, HORAACIDENTE) VALUES (1, 5, DATE '2024-02-01', 1, 1, 1, 3, '08:30')",
             // Persons, contract types (2 is of group 2) and contracts.
             "INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC, DATANASC) "
             "VALUES (1, 'ANA', '111.111.111-11', DATE '1990-05-10')",
             "INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC, DATANASC) "
             "VALUES (2, 'ANA NOVA', '111.111.111-11', DATE '1991-01-01')",
             "INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC) VALUES (3, 'BRUNO', '222.222.222-22')",
             "INSERT INTO TIPOCONTRATO (CODIGOTIPOCONTR, DESCRTIPOCONTR, TIPOCONTR) VALUES (1, 'NORMAL', '01')",
             "INSERT INTO TIPOCONTRATO (CODIGOTIPOCONTR, DESCRTIPOCONTR, TIPOCONTR) VALUES (2, 'DIRETOR', '04')",
             "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM, "
             "DATADEM, CATEGESOCIAL) VALUES (1, 5, 1, 1, DATE '2020-01-01', DATE '2024-03-31', 201)",
             "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM, "
             "CATEGESOCIAL) VALUES (1, 6, 1, 1, DATE '2020-01-01', 101)",
             "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM) "
             "VALUES (1, 120, 3, 1, DATE '2020-01-01')",
             "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM) "
             "VALUES (1, 500, 3, 2, DATE '2020-01-01')",
             "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM) "
             "VALUES (1, 530, 3, 2, DATE '2020-01-01')",
             "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM) "
             "VALUES (2, 120, 3, 1, DATE '2020-01-01')",
             "INSERT INTO CAUSADEMISSAO (CODIGOCAUSA, DESCRCAUSA, CODIGOMOTIVODESLIG) VALUES (1, 'SEM JUSTA', '02')",
             "INSERT INTO CAUSADEMISSAO (CODIGOCAUSA, DESCRCAUSA, CODIGOMOTIVODESLIG) VALUES (2, 'OUTRA', '33')",
             "INSERT INTO DEBITOFEDERAL (CODIGOEMPRESA, CHAVEDEBITOFED, CHAVEORIGEM, FORMADEBITO, CHAVEACUM) "
             "VALUES (1, 1, 'MOX-IRRF(1)', 1, 'ACUM1')",
             "INSERT INTO DEBITOFEDERAL (CODIGOEMPRESA, CHAVEDEBITOFED, CHAVEORIGEM, FORMADEBITO) "
             "VALUES (1, 2, 'MOX-IRRF(2)', 2)",
             // Lotações of company 1 and the configurations of establishment 1.
             "INSERT INTO LOTACAOTRIBUTARIA (CODIGOEMPRESA, ORIGEMLOTACAO, CODIGOLOTACAO, TIPOLOTACAO, CODIGOFPAS) "
             "VALUES (1, 1, 1, 1, 507)",
             "INSERT INTO LOTACAOTRIBUTARIA (CODIGOEMPRESA, ORIGEMLOTACAO, CODIGOLOTACAO, TIPOLOTACAO, CODIGOFPAS) "
             "VALUES (1, 1, 2, 3, 515)",
             "INSERT INTO LOTACAOTRIBUTARIA (CODIGOEMPRESA, ORIGEMLOTACAO, CODIGOLOTACAO, TIPOLOTACAO) "
             "VALUES (1, 1, 7, 4)",
             "INSERT INTO LOTACAOTRIBUTARIA (CODIGOEMPRESA, ORIGEMLOTACAO, CODIGOLOTACAO, TIPOLOTACAO) "
             "VALUES (1, 2, 15, 2)",
             "INSERT INTO CFGESTABMOXLOTACAO (CODIGOEMPRESA, CODIGOESTAB, COMPETINICIAL, ORIGEMLOTACAO, CODIGOFPAS, "
             "TIPOLOTACAO, CODIGOLOTACAO, COMPETFINAL) VALUES (1, 1, DATE '2023-01-01', 1, 507, 1, 1, DATE '2023-12-01')",
             "INSERT INTO CFGESTABMOXLOTACAO (CODIGOEMPRESA, CODIGOESTAB, COMPETINICIAL, ORIGEMLOTACAO, CODIGOFPAS, "
             "TIPOLOTACAO, CODIGOLOTACAO) VALUES (1, 1, DATE '2024-01-01', 1, 515, 3, 2)",
             // Events by procedure and structure, a history, a termination
             // apportionment.
             "INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO, REFEREVENTO, TIPOEVENTO) VALUES (101, 'CINCO', 5, 1)",
             "INSERT INTO EVENTO (CODIGOEVENTO, CODIGOPROCED, CODIGOESTRUT) VALUES (102, 8, '05.18.01')",
             "INSERT INTO EVENTO (CODIGOEVENTO, CODIGOPROCED, CODIGOESTRUT) VALUES (103, 8, '05.19')",
             "INSERT INTO EVENTO (CODIGOEVENTO, CODIGOPROCED, CODIGOESTRUT) VALUES (104, 23, '04.01')",
             "INSERT INTO EVENTO (CODIGOEVENTO, CODIGOPROCED, CODIGOESTRUT) VALUES (105, 24, '05.12.3')",
             "INSERT INTO EVENTO (CODIGOEVENTO, CODIGOPROCED, CODIGOESTRUT) VALUES (106, 24, '01.01.08.04')",
             "INSERT INTO EVENTO (CODIGOEVENTO, CODIGOPROCED, CODIGOESTRUT) VALUES (107, 23, '05.30')",
             "INSERT INTO EVENTO (CODIGOEVENTO, CODIGOPROCED, CODIGOESTRUT) VALUES (108, 23, '123')",
             "INSERT INTO EVENTO (CODIGOEVENTO, CODIGOPROCED) VALUES (109, 11)",
             "INSERT INTO EVENTOHISTORICO (CODIGOEVENTO, SEQUENCIA, DATAINICIAL) VALUES (101, 1, DATE '2023-01-01')",
             "INSERT INTO EVENTOHISTORICO (CODIGOEVENTO, SEQUENCIA, DATAINICIAL) VALUES (101, 2, DATE '2024-01-01')",
             "INSERT INTO RESCISAORATEIO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, CODIGOEVENTO, SEQ) "
             "VALUES (1, 5, 2, 101, 1)",
             "INSERT INTO RESCISAORATEIO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, CODIGOEVENTO, SEQ) "
             "VALUES (1, 5, 7, 5000, 1)",
             // Dependants, compensations, unions, annuities and processes.
             "INSERT INTO TERCEIRODEPENDENTE (CODIGOTERC, CODIGODEPEND, NOMEDEPEND, CPFDEP) "
             "VALUES (7, 1, 'FILHO', '333.333.333-33')",
             "INSERT INTO INSSCOMPDET (CODIGOEMPRESA, CODIGOINSSCOMP, COMPETCOMP, ORDEM) VALUES (1, 3, DATE '2024-03-01', 1)",
             "INSERT INTO INSSCOMPDET (CODIGOEMPRESA, CODIGOINSSCOMP, COMPETCOMP, ORDEM) VALUES (1, 3, DATE '2024-03-01', 2)",
             "INSERT INTO SINDDISSIDIO (CODIGOSINDDISSIDIO, CODIGOSINDICATO) VALUES (4, 9)",
             "INSERT INTO SINDNORMATIVO (CODIGOSINDDISSIDIO, CODIGOSIND, DATAINICIAL, NORMATBASICO, IDADE) "
             "VALUES (4, 9, DATE '2024-01-01', 1, 0)",
             "INSERT INTO ANUIDADE (CODIGOANUIDADE, DESCRANUIDADE, CONSIDERAFAIXASALARIAL) VALUES (3, 'TRIENIO', 1)",
             "INSERT INTO ANUIDADEHIST (CODIGOANUIDADE, DATAINICIAL) VALUES (3, DATE '2023-01-01')",
             "INSERT INTO PROCESSOJUDADM (CODIGOEMPRESA, CODIGOPROCESSOJUDADM, NUMEROPROCESSO) "
             "VALUES (1, 1, '0001234-55.2024')",
             "INSERT INTO PROCESSOJUDADMINDICSUSP (CODIGOEMPRESA, CODIGOPROCESSOJUDADM, CODIGOINDICSUSP, DEPOSITOMONT) "
             "VALUES (1, 1, 2, 1)",
         })
      pl::ExecutarSQLDireto(sql);
    // Comes after the loop because the company settings it has to reflect, the ESOCIALCFG and
    // ESOCIALFASEAMENTO rows, are inserted there. Cases depend on them to the day: company 1 has
    // event type 4 phased in on 10/01/2022, so HABILITACAMPOSEXAMEMEDICO answers true for
    // 09/01/2022 and false for 10/01/2022, while company 2, whose environment and phasing codes
    // match no such row, still answers true in 2030. A test that changes these settings in its own
    // body would need to call this again before checking.
    pl::eSocialMox().AtualizarEmpresas();
  }

  // Undoes the state that does not belong to the fixture object, since the database itself is
  // released by banco_ when the object is destroyed. gtest calls this after a failed test and
  // after a skipped one as well, so a check that fails midway does not leave its variables or web
  // mode behind. After a skip banco_ is null; nothing here dereferences it, and a step added here
  // has to keep to that or test the pointer first.
  void TearDown() override {
    // The tests leave values behind on purpose, without clearing them at their end: the eSocial
    // test finishes with gCodigoEmpresaAtiva "0" and gCodigoEmpresa "1", the contracts test with
    // gCodigoEmpresa "2" and gHoraCent "1". Other fixtures in the same process may not clear
    // variables when they start, so it is done here. The company variable alone changes results:
    // PEGARMAXFUNCCONTR for type 2 gives 531 in company 1 and 121 in company 2.
    pl::LimparExternalVars();
    // The events test switches the web mode on with SetEhHttpExe(true) and ends without switching
    // it off, so this call is what takes it back. Were the mode to stay on, VALIDAULTIMOEVENTO for
    // event 101 on 01/01/2024 would answer true in the first block of that test, where false is
    // expected, and CARGAHORARIA would be read under the rules for hours text, such as "44:00",
    // where other cases pass minutes, such as "2640".
    pl::RestaurarModosPadrao();
    // The eSocial state is reached through a free function and is shared beyond this fixture, so
    // it is refreshed once more after the test, when the variables have been cleared and the modes
    // restored. At this moment banco_ is still held, because gtest destroys the fixture object
    // only after TearDown returns. After a skipped test the call runs with banco_ null and with
    // none of the rows above inserted.
    pl::eSocialMox().AtualizarEmpresas();
  }

  // Owns the database for the length of one test. It is null until SetUp has run and stays null
  // when the test is skipped; inside a test body it is set and opened. Being a member, it goes
  // away with the fixture object after TearDown, so a test need not close it, and anything that
  // uses the database has to be finished by then.
  std::unique_ptr<pl::TBancoTeste> banco_;
};

}  // namespace teste

// Amounts are a percentage of the base, usually less the deduction. For 1000 and deduction 10,
// origin 3 without other company gives 110 - 10 = 100, but origin 6 gives the full 110. Other
// company 12 brings its own 3.5 % and yields 35, deduction not taken. The cooperative test
// replaces the kept 200 by 15 % of 1000: 150 - 10 = 140. Dates are tested at the edge: 0.125 % on
// 01/06/2020, 0.25 % a day later. CALCULARVALORSAT finds the row of 01/2020 from competence
// 12/2019, a month earlier. Negative results are kept: 1.25 - 10 = -8.75. The prefix counts too:
// "int:0" is not "real:0".
#define CASOS_EXPRESSOES_CAMPO3_GPS(Fixture)                                                        \
  TEST_F(Fixture, WithholdingGpsSatAndRuralReceiptValues) {                                        \
    const char* G = "CALCULARGPSVALOR";                                                            \
    /* base, origin, other company, kept value, competence, option, company, cooperative test,    \
       establishment, organogram, deduction */                                                    \
    ConferirExpressoes({                                                                           \
        {G, {"1000", "3", "12", "0", "15/03/2024", "0", "1", "0", "1", "0", "10"}, "real:35"},     \
        {G, {"1000", "3", "11", "0", "15/03/2024", "0", "1", "0", "1", "0", "10"}, "real:25"},     \
        {G, {"1000", "6", "11", "0", "15/03/2024", "0", "1", "0", "1", "0", "10"}, "real:35"},     \
        {G, {"1000", "4", "0", "0", "01/06/2020", "6", "1", "0", "1", "0", "0"}, "real:1,25"},     \
        {G, {"1000", "4", "0", "0", "02/06/2020", "6", "1", "0", "1", "0", "0"}, "real:2,5"},      \
        {G, {"1000", "4", "0", "0", "01/04/2020", "6", "1", "0", "1", "0", "10"}, "real:-8,75"},   \
        {G, {"1000", "4", "0", "0", "01/06/2020", "1", "1", "0", "1", "0", "10"}, "real:-10"},     \
        {G, {"1000", "7", "0", "0", "15/03/2020", "0", "1", "0", "1", "0", "0"}, "real:15"},       \
        {G, {"1000", "4", "0", "0", "15/03/2017", "3", "1", "0", "1", "0", "0"}, "real:23"},       \
        {G, {"1000", "5", "0", "0", "15/03/2024", "0", "1", "0", "1", "0", "10"}, "real:40"},      \
        {G, {"1000", "6", "0", "0", "15/03/2024", "0", "1", "0", "1", "0", "10"}, "real:110"},     \
        {G, {"1000", "3", "0", "0", "15/03/2024", "0", "1", "0", "1", "0", "10"}, "real:100"},     \
        {G, {"1000", "2", "10", "200", "15/03/2024", "0", "1", "0", "1", "0", "10"}, "real:190"},  \
        {G, {"1000", "2", "10", "200", "15/03/2024", "0", "1", "1", "1", "0", "10"}, "real:140"},  \
        /* No GPS row before the month after the competence: the kept value. */                   \
        {G, {"1000", "2", "10", "200", "15/11/2023", "0", "1", "1", "1", "0", "10"}, "real:190"},  \
        {G, {"x", "x", "x", "x", "x", "x", "x", "x", "x", "x", "x"}, "real:0"},                    \
        /* base, deduction, company, origin: relief 3.5 %, then the origins win. */               \
        {"CALCULARRETENCGPS", {"1000", "10", "1", "1"}, "real:25"},                                \
        {"CALCULARRETENCGPS", {"1000", "10", "1", "5"}, "real:40"},                                \
        {"CALCULARRETENCGPS", {"1000", "10", "1", "8"}, "real:18,5"},                              \
        {"CALCULARRETENCGPS", {"1000", "10", "2", "1"}, "real:100"},                               \
        {"CALCULARVALORRCTO", {"1000", "0", "10"}, "real:990"},                                    \
        {"CALCULARVALORRCTO", {"1000", "50", "10"}, "real:490"},                                   \
        {"CALCULARBASEGPS", {"1000", "50", "10"}, "real:490"},                                     \
        {"CALCULARBASEGPS", {"1000", "x", "x"}, "real:1000"},                                      \
        /* base, origin, competence, value name */                                                \
        {"CALCULARVALORSAT", {"1000", "6", "15/03/2024", "VALORSAT15ANOS"}, "real:120"},           \
        {"CALCULARVALORSAT", {"1000", "2", "15/03/2024", "VALORSAT20ANOS"}, "real:70"},            \
        {"CALCULARVALORSAT", {"1000", "3", "15/12/2019", "VALORSAT25ANOS"}, "real:20"},            \
        {"CALCULARVALORSAT", {"1000", "3", "15/11/2019", "VALORSAT25ANOS"}, "real:0"},             \
        {"CALCULARVALORSAT", {"1000", "4", "15/03/2024", "VALORSAT15ANOS"}, "real:0"},             \
        {"CALCULARVALORSAT", {"1000", "6", "15/03/2024", "VALORSAT"}, "real:0"},                   \
    });                                                                                            \
    const char* R = "CALCULARECEBIMENTOVALORES";                                                   \
    /* company, date, value, buyer, commercialisation type, origin, value name */                 \
    ConferirExpressoes({                                                                           \
        {R, {"1", "15/03/2019", "10000", "", "2", "4", "VALORSENAR"}, "real:25"},                  \
        {R, {"1", "15/03/2019", "10000", "", "2", "4", "VALORPARTEEMPRESA"}, "int:0"},             \
        {R, {"1", "15/03/2019", "10000", "X", "2", "8", "VALORRAT"}, "int:0"},                     \
        {R, {"1", "15/03/2018", "10000", "", "2", "4", "VALORPARTEEMPRESA"}, "real:170"},          \
        {R, {"1", "15/03/2020", "10000", "", "2", "7", "VALORPARTEEMPRESA"}, "real:170"},          \
        {R, {"1", "15/03/2020", "10000", "", "2", "7", "VALORRAT"}, "real:10"},                    \
        {R, {"2", "15/03/2020", "10000", "", "2", "4", "VALORPARTEEMPRESA"}, "real:120"},          \
        {R, {"2", "15/03/2020", "10000", "", "2", "4", "VALORSENAR"}, "real:20"},                  \
        {R, {"1", "15/03/2020", "10000", "", "7", "4", "VALORSENAR"}, "texto:"},                   \
        {R, {"1", "15/03/2020", "0", "", "2", "4", "VALORSENAR"}, "texto:"},                       \
        {R, {"1", "15/03/2020", "10000", "", "2", "2", "VALORSENAR"}, "texto:"},                   \
        {R, {"1", "15/03/2020", "10000", "", "2", "4", "OUTRO"}, "texto:"},                        \
    });                                                                                            \
  }

#define CASOS_EXPRESSOES_CAMPO3_SST(Fixture)                                                        \
  TEST_F(Fixture, ExamsToxicologicalNoteAndWorkAccidents) {                                        \
    ConferirExpressoes({                                                                           \
        {"EXAMEATENDENOTA0324", {"1", "1", "20/01/2025"}, "bool:true"},                            \
        {"EXAMEATENDENOTA0324", {"1", "1", "19/01/2025"}, "bool:false"},                           \
        {"EXAMEATENDENOTA0324", {"1", "2", "20/01/2025"}, "bool:false"},                           \
        {"EXAMEATENDENOTA0324", {"1", "1", ""}, "bool:false"},                                     \
        {"HABILITARCODIGOCORPOCLINICO", {"1", "1", "19/01/2025", "0"}, "bool:false"},              \
        {"HABILITARCODIGOCORPOCLINICO", {"1", "2", "19/01/2025", "0"}, "bool:true"},               \
        {"HABILITARCODIGOCORPOCLINICO", {"1", "3", "19/01/2025", "0"}, "bool:true"},               \
        {"HABILITARCODIGOCORPOCLINICO", {"1", "3", "19/01/2025", "1"}, "bool:false"},              \
        {"HABILITARCODIGOCORPOCLINICO", {"1", "1", "20/01/2025", "1"}, "bool:true"},               \
        {"HABILITACAMPOSEXAMEMEDICO", {"1", "09/01/2022"}, "bool:true"},                           \
        {"HABILITACAMPOSEXAMEMEDICO", {"1", "10/01/2022"}, "bool:false"},                          \
        {"HABILITACAMPOSEXAMEMEDICO", {"2", "10/01/2030"}, "bool:true"},                           \
        {"HABILITACAMPOSEXAMEMEDICO", {"0", "10/01/2020"}, "bool:false"},                          \
        {"POSSUIPCMSO", {"1"}, "bool:true"},                                                       \
        {"POSSUIPCMSO", {"2"}, "bool:false"},                                                      \
        {"HABILITARRESULTADOEXAME", {"1", "5", "2", "10/03/2024"}, "bool:true"},                   \
        {"HABILITARRESULTADOEXAME", {"1", "5", "2", "10/03/2023"}, "bool:false"},                  \
        {"HABILITARRESULTADOEXAME", {"1", "5", "", "10/03/2024"}, "bool:false"},                   \
        {"PREENCHERORDEMDOEXAME", {"1", "5", "15/03/2024", "2"}, "int:3"},                         \
        {"PREENCHERORDEMDOEXAME", {"1", "5", "10/03/2024", "2"}, "int:2"},                         \
        {"OBSERVACAOCOMPLEMENTAROBRIGATORIA", {"583"}, "bool:true"},                               \
        {"OBSERVACAOCOMPLEMENTAROBRIGATORIA", {"1995"}, "bool:true"},                              \
        {"OBSERVACAOCOMPLEMENTAROBRIGATORIA", {"9999"}, "bool:true"},                              \
        {"OBSERVACAOCOMPLEMENTAROBRIGATORIA", {"584"}, "bool:false"},                              \
        {"OBSERVACAOCOMPLEMENTAROBRIGATORIA", {"x"}, "bool:false"},                                \
        {"PEGARVALORCNPJLAB", {"10"}, "texto:12.345.678/0001-90"},                                 \
        {"PEGARVALORCNPJLAB", {"12"}, "texto:"},                                                   \
        {"PEGARVALORCNPJLAB", {""}, "texto:"},                                                     \
        {"CARREGARDADOSCAT", {"1", "5", "01/02/2024", "1", "DATACAT,"}, "data:01/02/2024"},        \
        {"CARREGARDADOSCAT", {"1", "5", "01/02/2024", "1", "HORAACIDENTE,"}, "texto:08:30"},       \
        {"CARREGARDADOSCAT", {"1", "5", "01/02/2024", "2", "HORAACIDENTE,"}, "nulo"},              \
        {"CARREGARDADOSCAT", {"1", "5", "01/02/2024", "1", "X"}, "nulo"},                          \
        {"BUSCASEQUENCIACATSST", {"1", "5", "01/02/2024", "1"}, "int:2"},                          \
        {"BUSCASEQUENCIACATSST", {"1", "5", "01/02/2024", "2"}, "int:1"},                          \
        {"BUSCASEQUENCIACATSST", {"1", "5", "", "1"}, "texto:"},                                   \
        {"HABILITARESTABEMPCAT", {"5", " "}, "bool:true"},                                         \
        {"HABILITARESTABEMPCAT", {"5", "x"}, "bool:false"},                                        \
        {"HABILITARESTABEMPCAT", {"6", ""}, "bool:false"},                                         \
        /* company, CAT type, accident type, CAT date */                                          \
        {"HABILITARHORAATEACIDTRABFUNCCATSST", {"2", "1", "3", "03/07/2022"}, "bool:false"},       \
        {"HABILITARHORAATEACIDTRABFUNCCATSST", {"2", "1", "3", "04/07/2022"}, "bool:true"},        \
        {"HABILITARHORAATEACIDTRABFUNCCATSST", {"1", "1", "3", "19/07/2022"}, "bool:false"},       \
        {"HABILITARHORAATEACIDTRABFUNCCATSST", {"1", "1", "3", "20/07/2022"}, "bool:true"},        \
        {"HABILITARHORAATEACIDTRABFUNCCATSST", {"1", "1", "1", "01/01/2020"}, "bool:true"},        \
        {"HABILITARHORAATEACIDTRABFUNCCATSST", {"1", "2", "1", "20/07/2022"}, "bool:false"},       \
    });                                                                                            \
    /* A column name that is not one never reaches the query. */                                  \
    EXPECT_EQ(Falha("CARREGARDADOSCAT", {"1", "5", "01/02/2024", "1", "SEQ FROM EMPRESA --,"}),    \
              "Nome de coluna inválido para a função externa CARREGARDADOSCAT: SEQ FROM EMPRESA --");  \
  }

// The two company variables are set to different companies and then swapped, so a function that
// reads the wrong one shows up: HABILITARDCTFWEB with "1299" is true while company 1 is active and
// false with company 2. The two inserts must stay after the first block, which expects no such
// rows. HABILITAFORMAGERACAODARF starts true since debit 1 has a CHAVEACUM and debit 2, without
// one, is of payment form 2; debit 3, form 1 and no CHAVEACUM, turns it false. Tax 8301 likewise
// turns EXISTEIMPOSTOFGSDIGITAL from false to true. Date limits are tested to the day, such as
// 30/04/2021 and 01/05/2021.
#define CASOS_EXPRESSOES_CAMPO3_ESOCIAL(Fixture)                                                    \
  TEST_F(Fixture, ApuracaoDctfWebLayoutPdvAndTaxDebitTests) {                                      \
    pl::SetarValorExternalVar("gCodigoEmpresaAtiva", "1");                                         \
    pl::SetarValorExternalVar("gCodigoEmpresa", "2");                                              \
    ConferirExpressoes({                                                                           \
        {"COMPETAPURS1250VIGENTE", {"01/06/2021"}, "bool:true"},                                   \
        {"COMPETAPURS1250VIGENTE", {"02/06/2021"}, "bool:false"},                                  \
        {"COMPETAPURS1250VIGENTE", {""}, "bool:false"},                                            \
        {"HABILITAINDEXCAPURS1250", {""}, "bool:true"},                                            \
        {"HABILITAINDEXCAPURS1250", {"02/06/2021"}, "bool:false"},                                 \
        {"COMPETTRANSDCTFWEBVIGENTE", {"30/04/2021"}, "bool:false"},                               \
        {"COMPETTRANSDCTFWEBVIGENTE", {"01/05/2021"}, "bool:true"},                                \
        {"HABILITARDCTFWEB", {"1200;1299"}, "bool:true"},                                          \
        {"HABILITARDCTFWEB", {"1200;1210"}, "bool:false"},                                         \
        {"DESABILITARVERSAOLEIAUTE", {}, "bool:true"},                                             \
        {"HABILITARINDPDV", {"1", "1"}, "bool:true"},                                              \
        {"HABILITARINDPDV", {"1", "2"}, "bool:false"},                                             \
        {"HABILITARINDPDV", {"2", "1"}, "bool:false"},                                             \
        {"HABILITARINDPDV", {"1", ""}, "bool:false"},                                              \
        {"HRSTRABINTERREQUIRED", {"0"}, "bool:false"},                                             \
        {"HABILITAREMPCONTRATAAPRENDIZCAD", {"1"}, "bool:true"},                                   \
        {"HABILITAREMPCONTRATAAPRENDIZCAD", {"2"}, "bool:false"},                                  \
        {"HABILITAREMPCONTRATAAPRENDIZCAD", {}, "bool:false"},                                     \
        {"HABILITAFORMAGERACAODARF", {"1"}, "bool:true"},                                          \
        {"HABILITAFORMAGERACAODARF", {"0"}, "vazio"},                                              \
        {"HABILITAFORMAGERACAODARF", {""}, "bool:false"},                                          \
        {"EXISTEIMPOSTOFGSDIGITAL", {}, "bool:false"},                                             \
    });                                                                                            \
    /* The active company without the periodic events' phasing: no immediate transmission. */     \
    pl::SetarValorExternalVar("gCodigoEmpresaAtiva", "2");                                         \
    pl::SetarValorExternalVar("gCodigoEmpresa", "1");                                              \
    ConferirExpressoes({                                                                           \
        {"HABILITARDCTFWEB", {"1299"}, "bool:false"},                                              \
        {"DESABILITARVERSAOLEIAUTE", {}, "bool:false"},                                            \
        {"HRSTRABINTERREQUIRED", {"x"}, "bool:false"},                                             \
        {"HRSTRABINTERREQUIRED", {"0"}, "bool:true"},                                              \
        {"HRSTRABINTERREQUIRED", {"1"}, "bool:true"},                                              \
    });                                                                                            \
    pl::SetarValorExternalVar("gCodigoEmpresaAtiva", "0");                                         \
    EXPECT_EQ(Resultado("HRSTRABINTERREQUIRED", {"2"}), "bool:false");                             \
    /* One IRRF debit of payment form 1 not yet accumulated. */                                   \
    pl::ExecutarSQLDireto("INSERT INTO DEBITOFEDERAL (CODIGOEMPRESA, CHAVEDEBITOFED, CHAVEORIGEM, FORMADEBITO) " \
                          "VALUES (1, 3, 'MOX-IRRF(3)', 1)");                                    \
    pl::ExecutarSQLDireto("INSERT INTO IMPOSTO (CODIGOIMPOSTO, VARIACAOIMPOSTO) VALUES (8301, 1)"); \
    EXPECT_EQ(Resultado("HABILITAFORMAGERACAODARF", {"1"}), "bool:false");                         \
    EXPECT_EQ(Resultado("EXISTEIMPOSTOFGSDIGITAL", {}), "bool:true");                              \
  }

// Origin 1 numbers its own lotações: company 1 has codes 1, 2 and 7, so the next is 8, past the
// gap, and company 2 starts at 1. With origin 2 the given code 15 comes back, as text. An unknown
// lotação 9 still gets type 1, while an unknown FPAS 999 gets an empty text. The 507 configuration
// has a COMPETFINAL and gives no starting competence in the TRIBUTARIA function; the 515 one has
// none and gives 01/01/2024. A remark added inside a macro body must be a block comment:
// backslashes join the lines first, so // would swallow the rest.
#define CASOS_EXPRESSOES_CAMPO3_LOTACAO(Fixture)                                                    \
  TEST_F(Fixture, TaxLotacaoCodesNamesTypesAndCompetences) {                                       \
    ConferirExpressoes({                                                                           \
        {"PEGARPROXIMOCODIGOLOTACAO", {"1", "1", "0"}, "int:8"},                                   \
        {"PEGARPROXIMOCODIGOLOTACAO", {"2", "1", "0"}, "int:1"},                                   \
        {"PEGARPROXIMOCODIGOLOTACAO", {"1", "2", "15"}, "texto:15"},                               \
        {"PEGARPROXIMOCODIGOLOTACAO", {"1", "3", "0"}, "texto:"},                                  \
        {"PEGARPROXIMOCODIGOLOTACAO", {"", "1", "0"}, "texto:"},                                   \
        {"SUGERIRNOMELOTACAO", {"2", "15"}, "texto:QUINZE"},                                       \
        {"SUGERIRNOMELOTACAO", {"1", "15"}, "texto:"},                                             \
        {"SUGERIRNOMELOTACAO", {"2", "0"}, "texto:"},                                              \
        {"SUGERIRNOMELOTACAO", {"2", "99"}, "texto:"},                                             \
        {"PEGARTIPOLOTACAO", {"1", "1", "515"}, "int:3"},                                          \
        {"PEGARTIPOLOTACAO", {"1", "1", "999"}, "texto:"},                                         \
        {"PEGARTIPOLOTACAOLOTACAO", {"1", "1", "2"}, "texto:3"},                                   \
        {"PEGARTIPOLOTACAOLOTACAO", {"1", "1", "9"}, "texto:1"},                                   \
        {"PEGARTIPOLOTACAOLOTACAO", {"1", "", "9"}, "texto:"},                                     \
        {"PEGARCOMPETINICIALLOTACAOTRIBUTARIA", {"1", "1", "507", "1", "1"}, "texto:"},            \
        {"PEGARCOMPETINICIALLOTACAOTRIBUTARIA", {"1", "1", "515", "3", "2"}, "data:01/01/2024"},   \
        {"PEGARCOMPETINICIALLOTACAO", {"1", "1", "507"}, "data:01/01/2023"},                       \
        {"PEGARCOMPETINICIALLOTACAO", {"1", "1", "999"}, "texto:"},                                \
        {"PEGARCOMPETFINALLOTACAO", {"1", "1", "507"}, "data:01/12/2023"},                         \
        {"PEGARCOMPETFINALLOTACAO", {"1", "1", "515"}, "nulo"},                                    \
        {"PEGARCOMPETFINALLOTACAO", {"1", "1", "999"}, "nulo"},                                    \
        {"PEGARCOMPETFINALLOTACAO", {"1", "", "507"}, "nulo"},                                     \
    });                                                                                            \
  }

// The base mask depends on procedure and structure together: events 102 and 103 share procedure 8,
// yet 05.18.01 gets the decimal mask and 05.19 the hours mask. An unknown event gets the decimal
// mask, and event 109, with procedure 11 and no structure, the hours mask. The next history
// sequence of 101 is 2 + 1 = 3, and 1 for an event without history. The highest complement of
// contract 5 is 2, because the row with 7 belongs to event 5000 and is not counted.
// VALIDAULTIMOEVENTO is checked before and after the web mode goes on, so that switch must stay
// between the blocks.
#define CASOS_EXPRESSOES_CAMPO3_EVENTOS(Fixture)                                                    \
  TEST_F(Fixture, EventMasksLookUpsHistoryAndComplementary) {                                      \
    const char* B = "PEGARMASCARABASEEVENTOCLOUD";                                                 \
    ConferirExpressoes({                                                                           \
        {"PEGARMASCARAREFEREVENTO", {"999"}, "texto:0,00"},                                        \
        {"PEGARMASCARAREFEREVENTO", {"101"}, "texto:#0,00"},                                       \
        {B, {"102"}, "texto:##########0,00#######"},                                               \
        {B, {"103"}, "texto:000:00 hs"},                                                           \
        {B, {"104"}, "texto:##########0,00#######"},                                               \
        {B, {"105"}, "texto:##########0,00#######"},                                               \
        {B, {"106"}, "texto:##########0,00#######"},                                               \
        {B, {"107"}, "texto:000:00 hs"},                                                           \
        {B, {"108"}, "texto:000:00 hs"},                                                           \
        {B, {"109"}, "texto:000:00 hs"},                                                           \
        {B, {"999"}, "texto:##########0,00#######"},                                               \
        {"ESTRUTURAEVENTO", {"102"}, "texto:05.18.01"},                                            \
        {"ESTRUTURAEVENTO", {"101"}, "texto:"},                                                    \
        {"PROCEDEVENTO", {"102"}, "int:8"},                                                        \
        {"PROCEDEVENTO", {"999"}, "int:0"},                                                        \
        {"PROCEDEVENTO", {""}, "int:0"},                                                           \
        {"PEGARDESCREVENTO", {"101"}, "texto:CINCO"},                                              \
        {"PEGARDESCREVENTO", {"102"}, "texto:"},                                                   \
        {"PEGARTIPOEVENTO", {"101"}, "texto:1"},                                                   \
        {"PEGARTIPOEVENTO", {""}, "texto:"},                                                       \
        {"BUSCASEQUENCIAHISTORICOEVENTO", {"101"}, "int:3"},                                       \
        {"BUSCASEQUENCIAHISTORICOEVENTO", {"102"}, "int:1"},                                       \
        {"VALIDAULTIMOEVENTO", {"101", "01/01/2024", "dsEdit"}, "bool:false"},                     \
        {"PEGARMAXCOMPLEMENTAR", {"1", "5"}, "int:2"},                                             \
        {"PEGARMAXCOMPLEMENTAR", {"1", "6"}, "int:0"},                                             \
        {"PEGARMAXCOMPLEMENTAR", {"1", ""}, "int:0"},                                              \
    });                                                                                            \
    pl::SetEhHttpExe(true);                                                                        \
    ConferirExpressoes({                                                                           \
        {"VALIDAULTIMOEVENTO", {"101", "01/01/2024", "dsEdit"}, "bool:true"},                      \
        {"VALIDAULTIMOEVENTO", {"101", "01/01/2023", "dsEdit"}, "bool:false"},                     \
        {"VALIDAULTIMOEVENTO", {"102", "01/01/2024", "dsEdit"}, "bool:false"},                     \
        {"VALIDAULTIMOEVENTO", {"999", "01/01/2024", "dsInsert"}, "bool:true"},                    \
    });                                                                                            \
  }

#define CASOS_EXPRESSOES_CAMPO3_CONTRATOS(Fixture)                                                  \
  TEST_F(Fixture, ContractCodesPersonsWorkloadUnionsAndProcesses) {                                \
    pl::SetarValorExternalVar("gCodigoEmpresa", "1");                                              \
    ConferirExpressoes({                                                                           \
        {"PEGARMAXFUNCCONTR", {"1"}, "int:121"},                                                   \
        {"PEGARMAXFUNCCONTR", {"2"}, "int:531"},                                                   \
        {"PEGARMAXFUNCCONTR", {""}, "texto:"},                                                     \
        {"PEGARNOMEPELOCPF", {" 111.111.111-11 "}, "texto:ANA NOVA"},                              \
        {"PEGARNOMEPELOCPF", {"999.999.999-99"}, "texto:"},                                        \
        {"PEGARDTNASCPELOCPF", {"111.111.111-11"}, "data:01/01/1991"},                             \
        {"PEGARDTNASCPELOCPF", {"222.222.222-22"}, "texto:"},                                      \
        {"PEGARDTNASCPELOCPF", {"abc"}, "texto:"},                                                 \
        {"PEGARDATAINICIOIRDEPENDENTE", {"7", "10/05/2010", "333.333.333-33"}, "texto:"},          \
        {"PEGARDATAINICIOIRDEPENDENTE", {"7", "10/05/2010", "444.444.444-44"}, "data:10/05/2010"}, \
        {"PEGARDATAINICIOIRDEPENDENTE", {"7", "10/05/2010", "000.000.000-00"}, "texto:"},          \
        {"BUSCARFORMAENVIOPLANOSAUDE", {"1", "5", "15/03/2024"}, "int:1"},                         \
        {"BUSCARFORMAENVIOPLANOSAUDE", {"1", "5", "31/03/2024"}, "int:1"},                         \
        {"BUSCARFORMAENVIOPLANOSAUDE", {"1", "5", "01/04/2024"}, "int:2"},                         \
        {"BUSCARFORMAENVIOPLANOSAUDE", {"1", "6", "01/04/2030"}, "int:1"},                         \
        {"BUSCARFORMAENVIOPLANOSAUDE", {"1", "", "01/04/2030"}, "texto:"},                         \
        {"CARGAHORARIA", {"0", "5"}, "int:0"},                                                     \
        {"CARGAHORARIA", {"2640", "5"}, "texto:008:48"},                                           \
        {"BUSCARSEQCRUZADA", {"1", "3", "01/03/2024"}, "int:3"},                                   \
        {"BUSCARSEQCRUZADA", {"1", "3", "01/04/2024"}, "int:1"},                                   \
        {"BUSCARSINDICATO", {"4"}, "int:9"},                                                       \
        {"BUSCARSINDICATO", {"5"}, "int:0"},                                                       \
        {"OCULTARCAMPOSNORMATIVO", {"9", "01/01/2024", "4", "NORMATBASICO"}, "bool:true"},         \
        {"OCULTARCAMPOSNORMATIVO", {"9", "01/01/2024", "4", "IDADE"}, "bool:false"},               \
        {"OCULTARCAMPOSNORMATIVO", {"9", "01/01/2024", "4", " "}, "bool:true"},                    \
        {"OCULTARCAMPOSNORMATIVO", {"0", "01/01/2024", "4", "IDADE"}, "bool:true"},                \
        {"CONSIDERAFAIXASALARIAL", {"3", "01/01/2023"}, "bool:true"},                              \
        {"CONSIDERAFAIXASALARIAL", {"3", "02/01/2023"}, "bool:false"},                             \
        {"CONSIDERAFAIXASALARIAL", {"3", ""}, "bool:false"},                                       \
        {"HABILITARDESCONTCONTRSINDICAL", {"15/03/2024", "21"}, "bool:true"},                      \
        {"HABILITARDESCONTCONTRSINDICAL", {"16/03/2024", "21"}, "bool:false"},                     \
        {"HABILITARDESCONTCONTRSINDICAL", {"15/03/2024", "20"}, "bool:false"},                     \
        {"POSSUINRPROCESSO", {"1", "0001234-55.2024"}, "bool:true"},                               \
        {"POSSUINRPROCESSO", {"1", "0001234-55.2025"}, "bool:false"},                              \
        {"VALIDADEPOSITOMONT", {"1", "0001234-55.2024", "2"}, "bool:true"},                        \
        {"VALIDADEPOSITOMONT", {"1", "0001234-55.2024", "3"}, "bool:false"},                       \
    });                                                                                            \
    /* Pre-admission contracts take codes too: group 1 reaches 499. */                            \
    pl::ExecutarSQLDireto("INSERT INTO FUNCCONTRATOPRE (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOTIPOCONTR) " \
                          "VALUES (1, 499, 1)");                                                   \
    EXPECT_EQ(Resultado("PEGARMAXFUNCCONTR", {"1"}), "int:531");                                   \
    /* Group 2 empty: it goes on after group 1. */                                                \
    pl::SetarValorExternalVar("gCodigoEmpresa", "2");                                              \
    EXPECT_EQ(Resultado("PEGARMAXFUNCCONTR", {"2"}), "int:121");                                   \
    EXPECT_EQ(Falha("OCULTARCAMPOSNORMATIVO", {"9", "01/01/2024", "4", "IDADE FROM EMPRESA --"}),  \
              "Nome de coluna inválido para a função externa OCULTARCAMPOSNORMATIVO: IDADE FROM EMPRESA --"); \
    EXPECT_NE(Falha("CONSIDERAFAIXASALARIAL", {"x", "01/01/2023"}), "");                           \
    EXPECT_NE(Falha("CONSIDERAFAIXASALARIAL", {"3", "x"}), "");                                    \
    /* Hours text in the web edition; hundredths of an hour when the host shows them. */          \
    pl::SetEhHttpExe(true);                                                                        \
    EXPECT_EQ(Resultado("CARGAHORARIA", {"44:00", "5"}), "texto:008:48");                          \
    pl::SetarValorExternalVar("gHoraCent", "1");                                                   \
    EXPECT_EQ(Resultado("CARGAHORARIA", {"44:50", "5"}), "texto:008:90");                          \
    pl::SetEhHttpExe(false);                                                                       \
    EXPECT_EQ(Resultado("CARGAHORARIA", {"2670", "5"}), "texto:008:90");                           \
    EXPECT_EQ(Falha("CARGAHORARIA", {"2640", "0"}), "Divisão por zero");                           \
    EXPECT_NE(Falha("CARGAHORARIA", {"x", "5"}), "");                                              \
    EXPECT_NE(Falha("CARGAHORARIA", {"2640", "x"}), "");                                           \
  }

// Checks just that each name is known, not what it answers. All get the same five arguments,
// although CALCULARGPSVALOR is called with eleven elsewhere and EXISTEIMPOSTOFGSDIGITAL with none,
// so some calls may well fail on their arguments. Falha returns the error text, empty when the
// call succeeds, and any text passes as long as it does not contain "não disponível ainda". The
// last argument ends in a comma, the form in which CARREGARDADOSCAT receives its column name. The
// name is streamed into the message so that a failure tells which entry of the loop it was. A new
// function has to be added here by hand.
#define CASOS_EXPRESSOES_CAMPO3_DISPONIVEIS(Fixture)                                                \
  TEST_F(Fixture, TheseFamiliesAnswerWithoutTheNotAvailableError) {                                \
    for (const char* n :                                                                           \
         {"BUSCARFORMAENVIOPLANOSAUDE", "BUSCARSEQCRUZADA", "BUSCARSINDICATO", "BUSCASEQUENCIACATSST",  \
          "BUSCASEQUENCIAHISTORICOEVENTO", "CALCULARBASEGPS", "CALCULARECEBIMENTOVALORES", "CALCULARGPSVALOR", \
          "CALCULARRETENCGPS", "CALCULARVALORRCTO", "CALCULARVALORSAT", "CARGAHORARIA", "CARREGARDADOSCAT", \
          "COMPETAPURS1250VIGENTE", "COMPETTRANSDCTFWEBVIGENTE", "CONSIDERAFAIXASALARIAL",           \
          "DESABILITARVERSAOLEIAUTE", "ESTRUTURAEVENTO", "EXAMEATENDENOTA0324", "EXISTEIMPOSTOFGSDIGITAL", \
          "HABILITACAMPOSEXAMEMEDICO", "HABILITAFORMAGERACAODARF", "HABILITAINDEXCAPURS1250",        \
          "HABILITARCODIGOCORPOCLINICO", "HABILITARDCTFWEB", "HABILITARDESCONTCONTRSINDICAL",        \
          "HABILITAREMPCONTRATAAPRENDIZCAD", "HABILITARESTABEMPCAT", "HABILITARHORAATEACIDTRABFUNCCATSST", \
          "HABILITARINDPDV", "HABILITARRESULTADOEXAME", "HRSTRABINTERREQUIRED",                      \
          "OBSERVACAOCOMPLEMENTAROBRIGATORIA", "OCULTARCAMPOSNORMATIVO", "PEGARCOMPETFINALLOTACAO",  \
          "PEGARCOMPETINICIALLOTACAO", "PEGARCOMPETINICIALLOTACAOTRIBUTARIA", "PEGARDATAINICIOIRDEPENDENTE", \
          "PEGARDESCREVENTO", "PEGARDTNASCPELOCPF", "PEGARMASCARABASEEVENTOCLOUD", "PEGARMAXCOMPLEMENTAR", \
          "PEGARMAXFUNCCONTR", "PEGARNOMEPELOCPF", "PEGARPROXIMOCODIGOLOTACAO", "PEGARTIPOEVENTO",   \
          "PEGARTIPOLOTACAO", "PEGARTIPOLOTACAOLOTACAO", "PEGARVALORCNPJLAB", "POSSUINRPROCESSO",    \
          "POSSUIPCMSO", "PREENCHERORDEMDOEXAME", "PROCEDEVENTO", "SUGERIRNOMELOTACAO",              \
          "VALIDADEPOSITOMONT", "VALIDAULTIMOEVENTO"})                                               \
      EXPECT_EQ(Falha(n, {"1", "1", "1", "1", "1,"}).find("não disponível ainda"), std::string::npos) << n; \
  }
