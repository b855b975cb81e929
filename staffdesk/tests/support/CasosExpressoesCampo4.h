/*
 * Loads a small set of payroll rows, then calls field functions by name with text arguments and
 * compares the typed answer, or the error message, with a fixed string. An abstract fixture opens
 * the database and inserts the rows before a test, and four macros hold the test bodies, so that a
 * concrete fixture for each database can expand them. The bodies pass no database object to the
 * functions they call, so SetUp must have opened one first. External variables, mode flags and the
 * eSocial state live outside the fixture: tests change them, and TearDown resets them for the next
 * test.
 */
#pragma once
// Field-expression functions of provider payments, contracts, unions,
// collective agreements and notice, and of the eSocial layout, called by
// name on a small fixture, unchanged on Firebird and on PostgreSQL.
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

namespace teste {

// Abstract because of Tipo, while TEST_F needs a class it can instantiate, so the name of a
// concrete subclass goes to the macros as Fixture. GoogleTest builds a new object for every test,
// so the whole row list runs again each time, and the four test bodies share it. A row added for
// one test can therefore change the answer of another: SINDEXCECAOMEDIAEVENTO has two rows for
// union 10 and sequence 1, and a third would turn the expected "int:2" into 3. Rows that one test
// alone needs belong in its body, as the registration numbers of the contract test do.
class CasosExpressoesCampo4 : public ::testing::Test {
 protected:
  // Picks the database that SetUp opens. It is called from SetUp and not from a constructor,
  // because while this base is being constructed the override of the subclass is not yet in force
  // and calling a pure virtual function is undefined. Overriding this function is enough to make a
  // subclass usable with the macros; one that also overrides SetUp or TearDown has to call the
  // versions here, or its tests run without rows or leave their settings behind.
  virtual pl::TTipoCon Tipo() const = 0;

  // The order is fixed: create and open the database, clear the external variables, insert the
  // rows, then refresh the eSocial companies. The inserts need the open database, and the refresh
  // needs the inserted ESOCIALCFG rows. Expected values are written against exactly these rows, so
  // a new insert or a changed date has to be checked against all four macros.
  void SetUp() override {
    // The object is kept in the member and not in a local variable, because the test body and
    // TearDown run after this function has returned and still need the database. A null result
    // means that this kind of database is not available in the current environment, which the next
    // line turns into a skip.
    banco_ = pl::TBancoTeste::Novo(Tipo());
    // GTEST_SKIP returns from SetUp at once, so Abrir is not called on a null pointer and no row
    // is inserted. GoogleTest then leaves out the test body and reports the test as skipped, not
    // failed, but it still calls TearDown. Code added to TearDown must therefore cope with a null
    // banco_.
    if (!banco_) GTEST_SKIP() << "FOLHA_PG não definido";
    // Comes before the first statement because ExecutarSQLDireto receives nothing but the SQL
    // text: it has no argument that would tell it which database to use.
    banco_->Abrir();
    // The variables are set by name and without any object, so a value from an earlier test,
    // perhaps of another fixture, could still be there. Some answers depend on them:
    // HABILITAINCIDESOCIALCONTRSIND gives true with gCodigoEmpresaAtiva at 1 and false with it at
    // 0, and the union test sets gCodigoEmpresa before it expects dates from TRATAMENTODISSIDIO.
    // Clearing here gives each test the same start, whatever ran before.
    pl::LimparExternalVars();
    // Adjacent literals join into one statement, so a comma lost between two entries merges them.
    // Rows that others refer to come first, as with TIPOCONTRATO before TERCEIRO. Dates are
    // standard DATE literals, which both databases read. Many rows are contrasts: receipt 41 in
    // January and 40 in February give 42 as the next number, so the greatest number counts, not
    // the latest month. TABELAIRRF starts on 01/01/2024, so the cooperative member gets 3280 for
    // 01/06/2024 and null for 01/06/2023. Transaction 31 with status 8 counts as a sent S-2190, 32
    // with status 3 does not.
    for (const char* sql : {
             "INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'ALFA')",
             "INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (2, 'BETA')",
             // Company 1 under S-1.3 since 2018; company 2 under S-1.0 and
             // classified 22.
             "INSERT INTO ESOCIALCFG (CODIGOEMPRESA, DATAINICIAL, TIPOAMBIENTE, CLASSIFTRIB, VERSAOLEIAUTEESOCIAL) "
             "VALUES (1, DATE '2018-01-01', 1, 7, 12)",
             "INSERT INTO ESOCIALCFG (CODIGOEMPRESA, DATAINICIAL, TIPOAMBIENTE, CLASSIFTRIB, VERSAOLEIAUTEESOCIAL) "
             "VALUES (2, DATE '2018-01-01', 1, 22, 7)",
             // Contract types: 1 employee, 6 employee of category 107, 5 a
             // provider of category 701.
             "INSERT INTO TIPOCONTRATO (CODIGOTIPOCONTR, TIPOCONTR, CATEGESOCIAL) VALUES (1, '01', 101)",
             "INSERT INTO TIPOCONTRATO (CODIGOTIPOCONTR, TIPOCONTR, CATEGESOCIAL) VALUES (6, '01', 107)",
             "INSERT INTO TIPOCONTRATO (CODIGOTIPOCONTR, TIPOCONTR, CATEGESOCIAL) VALUES (5, '04', 701)",
             // Providers: 1 ordinary, 2 a cooperative member of type 5.
             "INSERT INTO TERCEIRO (CODIGOTERC, NOMETERC, CATEGORIA) VALUES (1, 'ANA', 13)",
             "INSERT INTO TERCEIRO (CODIGOTERC, NOMETERC, CATEGORIA, CODIGOTIPOCONTR) VALUES (2, 'COOP', 24, 5)",
             "INSERT INTO TABELAIRRF (DATAINICIAL, CODIGOIMPOSTOCOOP, VARIACAOIMPOSTOCOOP) "
             "VALUES (DATE '2024-01-01', 3280, 7)",
             "INSERT INTO IMPOSTO (CODIGOIMPOSTO, VARIACAOIMPOSTO, PERIODOAPURACAO) VALUES (3208, 4, 5)",
             "INSERT INTO IMPOSTO (CODIGOIMPOSTO, VARIACAOIMPOSTO, PERIODOAPURACAO) VALUES (9385, 3, 7)",
             "INSERT INTO TERCEIROPGTO (CODIGOEMPRESA, CODIGOTERC, COMPET, SEQ, NUMERORPA) "
             "VALUES (1, 1, DATE '2024-01-01', 1, 41)",
             "INSERT INTO TERCEIROPGTO (CODIGOEMPRESA, CODIGOTERC, COMPET, SEQ, NUMERORPA) "
             "VALUES (1, 1, DATE '2024-02-01', 1, 40)",
             "INSERT INTO TERCEIROBANCO (CODIGOEMPRESA, CODIGOTERC, MODOPGTO, CODIGOBANCO, TIPOCONTA, NUMEROAGENCIA, "
             "NUMEROCONTA) VALUES (1, 1, 3, 341, 1, 1234, '5678')",
             // States: SP in Brazil, EX abroad, XX abroad but of a country
             // with eSocial code 105, ZZ abroad without a country.
             "INSERT INTO PAIS (CODIGOPAIS, NOMEPAIS, CODIGOPAISESOCIAL) VALUES (249, 'EUA', 249)",
             "INSERT INTO PAIS (CODIGOPAIS, NOMEPAIS, CODIGOPAISESOCIAL) VALUES (1058, 'BRASIL', 105)",
             "INSERT INTO ESTADO (SIGLAESTADO, NOMEESTADO, ESTADOBRASIL, CODIGOPAIS) VALUES ('SP', 'SAO PAULO', '1', 1058)",
             "INSERT INTO ESTADO (SIGLAESTADO, NOMEESTADO, ESTADOBRASIL, CODIGOPAIS) VALUES ('EX', 'EXTERIOR', '0', 249)",
             "INSERT INTO ESTADO (SIGLAESTADO, NOMEESTADO, ESTADOBRASIL, CODIGOPAIS) VALUES ('XX', 'OUTRO', '0', 1058)",
             "INSERT INTO ESTADO (SIGLAESTADO, NOMEESTADO, ESTADOBRASIL) VALUES ('ZZ', 'SEM PAIS', '0')",
             // Contracts of company 1 admitted on 31/03, 01/04, 30/11, 01/12
             // and 15/01; the person of contract 1 born on 10/01/1979.
             "INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, DATANASC) VALUES (1, 'JOAO', DATE '1979-01-10')",
             "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM) "
             "VALUES (1, 1, 1, 1, DATE '2020-03-31')",
             "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM) "
             "VALUES (1, 2, 1, 1, DATE '2020-04-01')",
             "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM) "
             "VALUES (1, 3, 1, 1, DATE '2020-11-30')",
             "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM) "
             "VALUES (1, 4, 1, 1, DATE '2020-12-01')",
             "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM) "
             "VALUES (1, 5, 1, 1, DATE '2020-01-15')",
             "INSERT INTO FUNCSALARIO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQ, TIPOSALARIO, VALORSAL) "
             "VALUES (1, 1, DATE '2023-01-01', 1, 1, 2500)",
             "INSERT INTO FUNCSALARIO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQ, TIPOSALARIO, VALORSAL) "
             "VALUES (1, 1, DATE '2024-01-01', 1, 1, 3000.5)",
             "INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB) "
             "VALUES (1, 1, DATE '2020-03-31', 2)",
             "INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB) "
             "VALUES (1, 1, DATE '2022-01-01', 3)",
             "INSERT INTO EXAMEMEDICO (CODIGOEXAMEMED, DESCREXAMEMED, MESESRENOV, MESESRENOVEXCECAO) "
             "VALUES (1, 'PERIODICO', 12, 6)",
             "INSERT INTO FUNCEXAMEMED (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOEXAMEMED, DATAEXAME) "
             "VALUES (1, 1, 1, DATE '2023-01-09')",
             "INSERT INTO FUNCEXAMEMED (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOEXAMEMED, DATAEXAME) "
             "VALUES (1, 1, 1, DATE '2024-01-09')",
             // Safety responsibles on 01/01/2024: 1 an employee (type 0), 2
             // and 4 providers (type 1, the greatest code counts), 3 type 2.
             "INSERT INTO SSTRESPONSAVEL (CODIGORESPONSAVEL, TIPORESPONSAVEL, DATAINICIAL, CODIGOEMPRESA, "
             "CODIGOFUNCCONTR) VALUES (1, 0, DATE '2024-01-01', 1, 1)",
             "INSERT INTO SSTRESPONSAVEL (CODIGORESPONSAVEL, TIPORESPONSAVEL, DATAINICIAL, CODIGOTERC) "
             "VALUES (2, 1, DATE '2024-01-01', 77)",
             "INSERT INTO SSTRESPONSAVEL (CODIGORESPONSAVEL, TIPORESPONSAVEL, DATAINICIAL, CODIGOTERC) "
             "VALUES (4, 1, DATE '2024-01-01', 78)",
             "INSERT INTO SSTRESPONSAVEL (CODIGORESPONSAVEL, TIPORESPONSAVEL, DATAINICIAL, CODIGOTERC) "
             "VALUES (3, 2, DATE '2024-01-01', 88)",
             "INSERT INTO CONVOCACAOINTERMITENTE (CODIGOEMPRESA, CODIGOCONVOCACAO, DESCRICAO, DATAINICIAL) "
             "VALUES (1, 5, 'SAFRA', DATE '2024-03-10')",
             "INSERT INTO CONVOCACAOINTERMITENTE (CODIGOEMPRESA, CODIGOCONVOCACAO, DESCRICAO) VALUES (1, 6, 'SEM DATA')",
             // Dependant 1's income-tax deduction ended in 2021.
             "INSERT INTO DEPENDPERIR (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGODEPEND, DATAINICIAL, DATAFINAL) "
             "VALUES (1, 1, 1, DATE '2020-01-01', DATE '2021-01-01')",
             "INSERT INTO IRRFFOLHAINFOPROCRETINFVLR (CODIGOEMPRESA, CODIGOFUNCCONTR, NRPROCRET, VLRRENDSUSP) "
             "VALUES (1, 1, '123', 100)",
             "INSERT INTO IRRFFOLHAINFOPROCRETINFVLR (CODIGOEMPRESA, CODIGOFUNCCONTR, NRPROCRET, VLRRENDSUSP) "
             "VALUES (1, 1, '456', 0)",
             "INSERT INTO ESCALA (CODIGOESCALA, DESCRESCALA) VALUES (7, 'SEG A SEX 08-17 ')",
             "INSERT INTO TIPOVALE (CODIGOEMPRESA, CODIGOTIPOVALE, DESCRTIPOVALE, POSSUIIRRF, TPDESC) "
             "VALUES (1, 3, 'ADIANTAMENTO', 1, 2)",
             // Unions: 10 with a convention halving the notice by agreement
             // (contract 1), 11 without (contract 3).
             "INSERT INTO SINDICATO (CODIGOSIND, NOMESIND) VALUES (10, 'COMERCIO')",
             "INSERT INTO SINDICATO (CODIGOSIND, NOMESIND) VALUES (11, 'INDUSTRIA')",
             "INSERT INTO SINDCONVENCAO (CODIGOSIND, DATAEFEITO, DATAINICIAL, APPACORDO) "
             "VALUES (10, DATE '2019-01-01', DATE '2019-01-01', 0)",
             "INSERT INTO SINDCONVENCAO (CODIGOSIND, DATAEFEITO, DATAINICIAL, APPACORDO) "
             "VALUES (10, DATE '2020-01-01', DATE '2020-01-01', 1)",
             "INSERT INTO SINDCONVENCAO (CODIGOSIND, DATAEFEITO, DATAINICIAL, APPACORDO) "
             "VALUES (11, DATE '2020-01-01', DATE '2020-01-01', 0)",
             "INSERT INTO FUNCSINDICATO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOSIND) "
             "VALUES (1, 1, DATE '2020-03-31', 10)",
             "INSERT INTO FUNCSINDICATO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOSIND) "
             "VALUES (1, 3, DATE '2020-11-30', 11)",
             "INSERT INTO CAUSADEMISSAO (CODIGOCAUSA, DESCRCAUSA, AVISOPREVIOPROP) VALUES (1, 'SEM JUSTA CAUSA', '1')",
             "INSERT INTO CAUSADEMISSAO (CODIGOCAUSA, DESCRCAUSA, AVISOPREVIOPROP) VALUES (2, 'PEDIDO', '0')",
             "INSERT INTO SINDNORMATIVO (CODIGOSINDDISSIDIO, CODIGOSIND, DATAINICIAL, DATAEFEITO, NORMATBASICO) "
             "VALUES (1, 10, DATE '2024-01-01', DATE '2024-02-01', 1500.5)",
             "INSERT INTO SINDCONTRIB (CODIGOSIND, CONTRIBSIND, DATAINICIAL, DESCONTADMASSISTENCIAL) "
             "VALUES (10, 2, DATE '2023-01-01', '0')",
             "INSERT INTO SINDCONTRIB (CODIGOSIND, CONTRIBSIND, DATAINICIAL, DESCONTADMASSISTENCIAL) "
             "VALUES (10, 2, DATE '2024-01-01', '2')",
             "INSERT INTO SINDCONTRIB (CODIGOSIND, CONTRIBSIND, DATAINICIAL, DESCONTADMASSISTENCIAL) "
             "VALUES (10, 1, DATE '2025-01-01', '0')",
             "INSERT INTO SINDEXCECAOMEDIAEVENTO (CODIGOSIND, SEQEXCECAOMEDIA, CODIGOEVENTO) VALUES (10, 1, 100)",
             "INSERT INTO SINDEXCECAOMEDIAEVENTO (CODIGOSIND, SEQEXCECAOMEDIA, CODIGOEVENTO) VALUES (10, 1, 101)",
             "INSERT INTO SINDEXCECAOMEDIAEVENTO (CODIGOSIND, SEQEXCECAOMEDIA, CODIGOEVENTO) VALUES (10, 2, 100)",
             "INSERT INTO SINDDISSIDIOPARCELA (CODIGOSINDDISSIDIO, PARCELA, DATALIMITEPGTO) "
             "VALUES (4, 1, DATE '2024-05-10')",
             // The agreement period 20 of company 1 for dissídio 4.
             "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, "
             "DATAINICIALFOLHA, DATAFINALFOLHA, SEQ, CODIGOSINDDISSIDIOEMP) VALUES (1, 20, 7, DATE '2024-02-01', "
             "DATE '2024-02-01', DATE '2024-02-29', 1, 4)",
             "INSERT INTO PERIODOCALCULOOUTINF (CODIGOEMPRESA, CODIGOPERCALCULO, PERIODOINICIAL, PERIODOFINAL) "
             "VALUES (1, 20, DATE '2023-09-01', DATE '2023-12-31')",
             // Events: procedure 93; procedure 10 by hours and by quantity;
             // without procedure; days of procedure 4.
             "INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO, CODIGOPROCED, REFEREVENTO) VALUES (81, 'A', 93, 2)",
             "INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO, CODIGOPROCED, REFEREVENTO) VALUES (82, 'B', 10, 1)",
             "INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO, CODIGOPROCED, REFEREVENTO) VALUES (83, 'C', 10, 2)",
             "INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO, REFEREVENTO) VALUES (84, 'D', 1)",
             "INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO, CODIGOPROCED, REFEREVENTO) VALUES (85, 'E', 4, 4)",
             // An S-2190 processed and one rejected.
             "INSERT INTO ESOCIALTRANSACAO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, STATUS) "
             "VALUES (1, 31, 'S-2190', 8)",
             "INSERT INTO ESOCIALDADOSS2190 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, CODIGOFUNCCONTR, CPFFUNC, MATRICULAESOCIAL) "
             "VALUES (1, 31, 7, '12345678901', 'M1')",
             "INSERT INTO ESOCIALTRANSACAO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, STATUS) "
             "VALUES (1, 32, 'S-2190', 3)",
             "INSERT INTO ESOCIALDADOSS2190 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, CODIGOFUNCCONTR, CPFFUNC, MATRICULAESOCIAL) "
             "VALUES (1, 32, 8, '98765432100', 'M2')",
         })
      pl::ExecutarSQLDireto(sql);
    // Must stay after the loop, since the ESOCIALCFG rows exist only from there on. The layout
    // test relies on them: company 1 stores version 12 and passes the check against 9, company 2
    // stores 7 and fails it. The date matters too: company 1 fails for 01/01/2017, because its row
    // starts on 01/01/2018, and passes for 01/01/2019. With company 0 the active company decides,
    // so the same call gives true while gCodigoEmpresaAtiva is 1 and false once it is 2. A test
    // that changes ESOCIALCFG in its body should repeat this call before it checks versions.
    pl::eSocialMox().AtualizarEmpresas();
  }

  // Resets what outlives the fixture object. It runs after a passed, a failed and a skipped test
  // alike, so a test body can change variables and modes without restoring them, even when a check
  // stops it half way. A test that changes other process-wide state has to have its reset added
  // here.
  void TearDown() override {
    // Removes gCodigoEmpresa and gCodigoEmpresaAtiva, which the union and layout tests set and do
    // not clear themselves. Otherwise a later test of another fixture, one that does not clear the
    // variables at its start, would run with company 1 or 0 as the active one.
    pl::LimparExternalVars();
    // The union test calls SetEhHttpExe(true) half way and does not switch it back. Its first part
    // expects an empty TRATAMENTODISSIDIO outside the HTTP host, so a flag left on would make that
    // same check fail the next time the test runs in this process, for instance on the second
    // database. SetUp does not touch the modes, which makes this the one reset they get here.
    pl::RestaurarModosPadrao();
    // eSocialMox() is reached without an object of this class, so what it keeps can outlast the
    // test. The refresh stands here and not in a destructor of a subclass because banco_ is still
    // alive at this point: the member is destroyed together with the fixture, after TearDown. In a
    // skipped test the call also runs, with no database opened by this fixture.
    pl::eSocialMox().AtualizarEmpresas();
  }

  // Owns the database for the length of one test and releases it when GoogleTest deletes the
  // fixture, after TearDown. It stays null when SetUp skips. The macros do not use it directly;
  // they depend on it being open, so resetting it inside a test body would take the database away
  // from the functions under test.
  std::unique_ptr<pl::TBancoTeste> banco_;
};

}  // namespace teste

// Comments inside these macros must be block comments: lines are joined before comments are
// removed, so a // would swallow the rest of the body. Expected texts carry the type, so "int:0",
// "texto:" and "nulo" are three different answers. In PEGARDADOSBANCARIOS the last argument picks
// the column: 0 gives payment mode 3, 1 bank 341, 4 account 5678. An index of -1 or 6, or a pair
// without a bank row, is an error, while a key of 0 gives empty text. State XX separates the two
// foreign-tax functions: its country has code 105, which just the first one considers.
#define CASOS_EXPRESSOES_CAMPO4_TERCEIROS(Fixture)                                                  \
  TEST_F(Fixture, ProviderTaxCodeReceiptNumberBankDataWorkedDaysAndStatesAbroad) {                 \
    ConferirExpressoes({                                                                           \
        {"SUGERIRIMPOSTOIRRF", {"x", "0", "1", ""}, "int:588"},                                    \
        {"SUGERIRIMPOSTOIRRF", {"2", "0", "1", ""}, "int:62"},                                     \
        {"SUGERIRIMPOSTOIRRF", {"3", "4", "1", ""}, "int:3208"},                                   \
        {"SUGERIRIMPOSTOIRRF", {"2", "4", "1", ""}, "int:4"},                                      \
        {"SUGERIRIMPOSTOIRRF", {"1", "8", "1", ""}, "int:9385"},                                   \
        /* 9385 has no variation of periods 2 or 3. */                                            \
        {"SUGERIRIMPOSTOIRRF", {"2", "8", "1", ""}, "int:1"},                                      \
        {"SUGERIRIMPOSTOIRRF", {"1", "7", "9", ""}, "int:588"},                                    \
        /* A cooperative member: the IRRF table's cooperative code. */                            \
        {"SUGERIRIMPOSTOIRRF", {"1", "4", "2", "01/06/2024"}, "int:3280"},                         \
        {"SUGERIRIMPOSTOIRRF", {"2", "8", "2", "01/06/2024"}, "int:7"},                            \
        {"SUGERIRIMPOSTOIRRF", {"1", "4", "2", "01/06/2023"}, "nulo"},                             \
        {"PEGARPROXIMONUMERORPA", {"1"}, "int:42"},                                                \
        {"PEGARPROXIMONUMERORPA", {"2"}, "int:1"},                                                 \
        {"PEGARPROXIMONUMERORPA", {"0"}, "texto:"},                                                \
        {"PEGARDADOSBANCARIOS", {"1", "1", "0"}, "texto:3"},                                       \
        {"PEGARDADOSBANCARIOS", {"1", "1", "1"}, "texto:341"},                                     \
        {"PEGARDADOSBANCARIOS", {"1", "1", "4"}, "texto:5678"},                                    \
        {"PEGARDADOSBANCARIOS", {"1", "1", "5"}, "texto:"},                                        \
        {"PEGARDADOSBANCARIOS", {"0", "1", "1"}, "texto:"},                                        \
        {"PEGARDIASTRABALHADOS", {"2", "2"}, "bool:true"},                                         \
        {"PEGARDIASTRABALHADOS", {"2", "1"}, "bool:false"},                                        \
        {"PEGARDIASTRABALHADOS", {"1", "2"}, "bool:false"},                                        \
        {"TRIBUTAEXTERIOR", {"SP"}, "bool:false"},                                                 \
        {"TRIBUTAEXTERIOR", {"EX"}, "bool:true"},                                                  \
        {"TRIBUTAEXTERIOR", {"XX"}, "bool:false"},                                                 \
        {"TRIBUTAEXTERIOR", {"ZZ"}, "bool:true"},                                                  \
        {"TRIBUTAEXTERIOR", {""}, "bool:false"},                                                   \
        {"TRIBUTAEXTERIORSEMPAIS", {"SP"}, "bool:false"},                                          \
        {"TRIBUTAEXTERIORSEMPAIS", {"XX"}, "bool:true"},                                           \
        {"TRIBUTAEXTERIORSEMPAIS", {"QQ"}, "bool:false"},                                          \
        {"TRIBUTAEXTERIORSEMPAIS", {""}, "bool:false"},                                            \
    });                                                                                            \
    for (const pl::TListaParametros& args : {pl::TListaParametros{"1", "1", "6"},                  \
                                             pl::TListaParametros{"1", "1", "-1"},                 \
                                             pl::TListaParametros{"2", "1", "1"}})                 \
      EXPECT_EQ(Falha("PEGARDADOSBANCARIOS", args),                                                \
                "Parâmetro inválido para a função externa PEGARDADOSBANCARIOS")                    \
          << args[2];                                                                              \
  }

// Latest rows win up to the date asked: the salary is 2500 on 15/06/2023 and 3000.5 on 01/01/2024,
// the first day of the new row. SUGERESSTRESPONSAVEL instead needs the exact start date, so
// 02/01/2024 finds nothing; its second argument is the stored type plus one. The exam of
// 09/01/2024 is one day before the 45th birthday: 12 months lead to 09/01/2025, and 6 months, from
// age 46, to 09/07/2024. Without an exam the admission date is returned. The convocation date is
// three days before 10/03/2024. The hour varies, so its shape is checked: "texto:" fills positions
// 0 to 5, the colon is at 8.
#define CASOS_EXPRESSOES_CAMPO4_CONTRATOS(Fixture)                                                  \
  TEST_F(Fixture, ContractAdmissionTypeSalaryPlaceExamResponsibleAndVouchers) {                    \
    /* Registration numbers: contract 2 its own over its pre-admission's, 9 */                    \
    /* only a pre-admission, 3 none. */                                                            \
    pl::ExecutarSQLDireto("UPDATE FUNCCONTRATO SET MATRICULAESOCIAL = 'C2' WHERE CODIGOFUNCCONTR = 2"); \
    pl::ExecutarSQLDireto("INSERT INTO FUNCCONTRATOPRE (CODIGOEMPRESA, CODIGOFUNCCONTR, CPFFUNC, "    \
                          "MATRICULAESOCIAL) VALUES (1, 2, '11122233344', 'P2')");                 \
    pl::ExecutarSQLDireto("INSERT INTO FUNCCONTRATOPRE (CODIGOEMPRESA, CODIGOFUNCCONTR, CPFFUNC, "    \
                          "MATRICULAESOCIAL) VALUES (1, 9, '11122233344', 'P9')");                 \
    ConferirExpressoes({                                                                           \
        {"ObterMatriculaAtual", {"1", "2"}, "texto:C2"},                                           \
        {"ObterMatriculaAtual", {"1", "9"}, "texto:P9"},                                           \
        {"ObterMatriculaAtual", {"1", "3"}, "texto:"},                                             \
        {"ObterMatriculaAtual", {"x", "9"}, "texto:"},                                             \
        {"PEGADATAADMISSAO", {"1", "1"}, "data:31/03/2020"},                                       \
        {"PEGADATAADMISSAO", {"1", "1", "1"}, "texto:03"},                                         \
        {"PEGADATAADMISSAO", {"1", "1", "1", "x"}, "data:31/03/2020"},                             \
        {"PEGADATAADMISSAO", {"0", "1"}, "texto:"},                                                \
        {"PEGARTIPOCONTRATOFUNC", {"1", "1"}, "int:1"},                                            \
        {"PEGARTIPOCONTRATOFUNC", {"1", "0"}, "texto:"},                                           \
        {"PEGARSALARIOCONTRATUAL", {"1", "1", "15/06/2023"}, "real:2500"},                         \
        {"PEGARSALARIOCONTRATUAL", {"1", "1", "01/01/2024"}, "real:3000,5"},                       \
        {"PEGARSALARIOCONTRATUAL", {"1", "1", "x"}, "int:0"},                                      \
        {"PEGARSALARIOCONTRATUAL", {"1", "0", "01/01/2024"}, "int:0"},                             \
        {"RETORNAHABILITADESABILITABOTAODELETEFUNCLOCAL", {"1", "1", "01/01/2024"}, "bool:true"},  \
        {"RETORNAHABILITADESABILITABOTAODELETEFUNCLOCAL", {"1", "1", "01/01/2019"}, "bool:false"}, \
        {"RETORNAHABILITADESABILITABOTAODELETEFUNCLOCAL", {"1", "1"}, "nulo"},                     \
        {"SUGEREESTABACID", {"1", "1"}, "texto:3"},                                                \
        {"SUGEREESTABACID", {"1", "9"}, "texto:"},                                                 \
        /* Aged 45 at the reference date: MESESRENOV; 46: the exception. */                       \
        {"SUGEREDATAEXAMEMED", {"1", "1", "1", "01/06/2024"}, "data:09/01/2025"},                  \
        {"SUGEREDATAEXAMEMED", {"1", "1", "1", "01/06/2025"}, "data:09/07/2024"},                  \
        /* Without a reference date: aged 44 at the exam. */                                      \
        {"SUGEREDATAEXAMEMED", {"1", "1", "1", ""}, "data:09/01/2025"},                            \
        {"SUGEREDATAEXAMEMED", {"1", "2", "1", "01/06/2024"}, "data:01/04/2020"},                  \
        {"SUGERESSTRESPONSAVEL", {"01/01/2024", "1"}, "int:1"},                                    \
        {"SUGERESSTRESPONSAVEL", {"01/01/2024", "2"}, "int:78"},                                   \
        {"SUGERESSTRESPONSAVEL", {"01/01/2024", "3"}, "int:88"},                                   \
        {"SUGERESSTRESPONSAVEL", {"02/01/2024", "1"}, "texto:"},                                   \
        {"SUGERESSTRESPONSAVEL", {"x", "0"}, "int:0"},                                             \
        {"PEGADATAINICIALCONVOCACAO", {"5", "1"}, "data:07/03/2024"},                              \
        {"PEGADATAINICIALCONVOCACAO", {"0", "2"}, "texto:"},                                       \
        {"PEGADATAINICIALCONVOCACAO", {"", "1"}, "texto:"},                                        \
        {"PEGARDEPENDENTEIR", {"1", "1", "2", "01/01/2015", "21", "1", "1"}, "int:1"},             \
        {"PEGARDEPENDENTEIR", {"1", "1", "1", "01/01/2015", "21", "1", "1"}, "int:0"},             \
        {"PEGARDEPENDENTEIR", {"1", "1", "2", "01/01/1990", "21", "1", "1"}, "int:0"},             \
        {"PEGARDEPENDENTEIR", {"1", "1", "2", "", "21", "1", "1"}, "int:0"},                       \
        {"VERIFICAVLRRENDSUSP", {"1", "1", "123"}, "bool:true"},                                   \
        {"VERIFICAVLRRENDSUSP", {"1", "1", "456"}, "bool:false"},                                  \
        {"VERIFICAVLRRENDSUSP", {"1", "1", ""}, "bool:false"},                                     \
        {"TIPOVALEPOSSUIIRRF", {"3"}, "int:1"},                                                    \
        {"TIPOVALEPOSSUIIRRF", {"9"}, "int:0"},                                                    \
        {"TIPOVALEPOSSUIIRRF", {""}, "int:0"},                                                     \
        {"VERIFICATIPOVALEECONSIGNADO", {"3"}, "int:2"},                                           \
        {"VERIFICATIPOVALEECONSIGNADO", {""}, "int:0"},                                            \
        {"PEGARVALORTIPOJORNADA", {"7", "9"}, "texto:SEG A SEX 08-17"},                            \
        {"PEGARVALORTIPOJORNADA", {"8", "9"}, "texto:"},                                           \
    });                                                                                            \
    const std::string agora = Resultado("SUGEREDATAEXAMEMED", {"1", "1", "0", ""});                \
    EXPECT_EQ(agora, "data:" + pl::DateToStr(pl::Now()));                                          \
    const std::string hora = Resultado("PEGADATAINICIALCONVOCACAO", {"5", "2"});                   \
    EXPECT_EQ(hora.size(), std::string("texto:hh:mm").size()) << hora;                            \
    EXPECT_EQ(hora[8], ':') << hora;                                                               \
    EXPECT_EQ(Falha("PEGARDEPENDENTEIR", {"x", "1", "2", "01/01/2015", "21", "1", "1"}),           \
              "Parâmetro inválido para a função externa PEGARDEPENDENTEIR");                       \
    /* A convocation without a start date is the engine's error. */                               \
    EXPECT_FALSE(Falha("PEGADATAINICIALCONVOCACAO", {"6", "1"}).empty());                          \
  }

// Admissions from January to March give month 3, later ones the following month, at most 12: 01/04
// gives 5, 30/11 and 01/12 both 12. In GERARAPP, contract 1 has one full year on 01/06/2021: 30 +
// 3 = 33 days, and "I5" halves them to 16.5, rounded up to 17. Contract 3 keeps 33, as union 11
// has APPACORDO 0. Cause 2 gives empty text because its AVISOPREVIOPROP is '0', yet the unknown
// cause 99 still gives 17. The TRATAMENTODISSIDIO checks depend on order: the empty answer comes
// before SetEhHttpExe(true), the dates after it and after gCodigoEmpresa is set.
#define CASOS_EXPRESSOES_CAMPO4_SINDICATOS(Fixture)                                                 \
  TEST_F(Fixture, UnionContributionMonthNormativeAgreementPeriodsAndProportionalNotice) {          \
    ConferirExpressoes({                                                                           \
        {"PEGAMESCONTRIBSIND", {"1", "1"}, "int:3"},                                               \
        {"PEGAMESCONTRIBSIND", {"1", "2"}, "int:5"},                                               \
        {"PEGAMESCONTRIBSIND", {"1", "3"}, "int:12"},                                              \
        {"PEGAMESCONTRIBSIND", {"1", "4"}, "int:12"},                                              \
        {"PEGAMESCONTRIBSIND", {"1", "5"}, "int:3"},                                               \
        {"PEGAMESCONTRIBSIND", {"0", "2"}, "int:3"},                                               \
        {"RETORNACAMPOSINDNORMATIVO", {"01/01/2024", "10", "NORMATBASICO_"}, "real:1500,5"},       \
        {"RETORNACAMPOSINDNORMATIVO", {"01/01/2024", "10", "DATAEFEITO_"}, "data:01/02/2024"},     \
        {"RETORNACAMPOSINDNORMATIVO", {"01/01/2024", "10", "X"}, "texto:"},                        \
        {"RETORNACAMPOSINDNORMATIVO", {"01/01/2024", "11", "DATAEFEITO_"}, "texto:"},              \
        {"PEGADESCONTADMASSISTENCIAL", {"10"}, "texto:2"},                                         \
        {"PEGADESCONTADMASSISTENCIAL", {"11"}, "texto:1"},                                         \
        {"PEGADESCONTADMASSISTENCIAL", {"0"}, "texto:"},                                           \
        {"PEGARQTDREGISTROSINDEXCECAOMEDIAEVENTO", {"10", "1"}, "int:2"},                          \
        {"PEGARQTDREGISTROSINDEXCECAOMEDIAEVENTO", {"10", "3"}, "int:0"},                          \
        {"PEGARDATAPAGAMENTODISSIDIO", {"4"}, "data:10/05/2024"},                                  \
        {"PEGARDATAPAGAMENTODISSIDIO", {""}, "texto:"},                                            \
        {"PEGARPERIODOCALCULOAGRUPADORDISSIDIO", {"1", "4"}, "texto:20"},                          \
        {"PEGARPERIODOCALCULOAGRUPADORDISSIDIO", {"1", "0"}, "texto:"},                            \
        {"PEGARPERIODOCALCULOAGRUPADORDISSIDIO", {"1", ""}, "texto:"},                             \
        {"PEGARPERIODOCALCULODISSIDIO", {"0", "0", "12"}, "int:12"},                               \
        {"PEGARPERIODOCALCULODISSIDIO", {"0", "0", "0"}, "texto:"},                                \
        {"PEGARPERIODOCALCULODISSIDIO", {"1", "4", "12"}, "texto:20"},                             \
        {"PEGARPERIODOCALCULODISSIDIO", {"1", "", "12"}, "texto:"},                                \
        /* Outside the HTTP host there is no answer. */                                           \
        {"TRATAMENTODISSIDIO", {"COMPET", "4", "5", "01/01/2024"}, "texto:"},                      \
        /* 33 days of notice (one year of service); "I5" with a convention \
           halving them by agreement gives 17. */                                                 \
        {"GERARAPP", {"0", "1", "1", "1", "01/06/2021", "I5"}, "int:17"},                          \
        {"GERARAPP", {"0", "1", "1", "1", "01/06/2021", "I1"}, "int:33"},                          \
        {"GERARAPP", {"0", "1", "1", "99", "01/06/2021", "I5"}, "int:17"},                         \
        {"GERARAPP", {"0", "1", "3", "1", "01/12/2021", "I5"}, "int:33"},                          \
        {"GERARAPP", {"1", "1", "1", "1", "01/06/2021", "I5"}, "int:1"},                           \
        {"GERARAPP", {"2", "1", "1", "1", "01/06/2021", "I5"}, "int:1"},                           \
        {"GERARAPP", {"3", "1", "1", "1", "01/06/2021", "I5"}, "texto:"},                          \
        {"GERARAPP", {"0", "1", "1", "2", "01/06/2021", "I5"}, "texto:"},                          \
        {"GERARAPP", {"1", "1", "1", "2", "01/06/2021", "I5"}, "texto:"},                          \
        {"GERARAPP", {"0", "1", "1", "1", "", "I5"}, "texto:"},                                    \
    });                                                                                            \
    /* A column name from the form that is more than a name is refused. */                       \
    EXPECT_NE(Falha("RETORNACAMPOSINDNORMATIVO", {"01/01/2024", "10", "1 FROM EMPRESA; --_"})       \
                  .find("Nome inválido para o banco de dados"),                                    \
              std::string::npos);                                                                  \
    pl::SetEhHttpExe(true);                                                                        \
    pl::SetarValorExternalVar("gCodigoEmpresa", "1");                                              \
    ConferirExpressoes({                                                                           \
        {"TRATAMENTODISSIDIO", {"COMPET", "4", "5", "01/01/2024"}, "texto:01/02/2024"},            \
        {"TRATAMENTODISSIDIO", {"PERIODOINICIAL", "4", "5", "01/01/2024"}, "texto:01/02/2024"},    \
        {"TRATAMENTODISSIDIO", {"PERIODOFINAL", "4", "2", "01/01/2024"}, "texto:31/12/2023"},      \
        {"TRATAMENTODISSIDIO", {"PERIODOINICIAL", "4", "1", "01/02/2024"}, "texto:01/09/2023"},    \
        /* FGTS Digital from March 2024: no SEFIP agreement period. */                            \
        {"TRATAMENTODISSIDIO", {"PERIODOINICIAL", "4", "1", "01/03/2024"}, "texto:"},              \
        {"TRATAMENTODISSIDIO", {"COMPET", "9", "5", "01/01/2024"}, "texto:"},                      \
        {"TRATAMENTODISSIDIO", {"COMPET", "4", "", "01/01/2024"}, "texto:"},                       \
    });                                                                                            \
  }

#define CASOS_EXPRESSOES_CAMPO4_LEIAUTE(Fixture)                                                    \
  TEST_F(Fixture, LayoutVersionS2190FactsAndEventEntryFields) {                                    \
    for (const char* n : {"EHLAYOUT010000", "EHLEIAUTESIMPLIFICADOESOCIAL", "LEIAUTESIMPLIFICADONT062022", \
                          "EHLEIAUTESIMPLIFICADOESOCIAL_01_01"})                                   \
      EXPECT_EQ(Resultado(n, {}), "bool:true") << n;                                               \
    for (const char* n : {"EHLAYOUTV020500", "LEIAUTEESOCIAL_0101_OU_COMPETENCIA2023",             \
                          "PEGAROBRIGATIPOCONTROLEPONTOESOCIAL"})                                  \
      EXPECT_EQ(Resultado(n, {}), "bool:false") << n;                                              \
    pl::SetarValorExternalVar("gCodigoEmpresaAtiva", "1");                                         \
    ConferirExpressoes({                                                                           \
        {"CONFERIRVERSAOLEIAUTE", {"1", "NULL", "9"}, "bool:true"},                                \
        {"CONFERIRVERSAOLEIAUTE", {"1", " -1 ", "12"}, "bool:true"},                               \
        {"CONFERIRVERSAOLEIAUTE", {"1", "01/01/2017", "9"}, "bool:false"},                         \
        {"CONFERIRVERSAOLEIAUTE", {"1", "01/01/2019", "9"}, "bool:true"},                          \
        {"CONFERIRVERSAOLEIAUTE", {"2", "NULL", "9"}, "bool:false"},                               \
        {"CONFERIRVERSAOLEIAUTE", {"0", "NULL", "9"}, "bool:true"},                                \
        {"CONFERIRVERSAOLEIAUTE", {"1", ""}, "bool:false"},                                        \
        {"HABILITAINCIDESOCIALCONTRSIND", {}, "bool:true"},                                        \
        {"TEMS2190ENVIADO", {"1", "12345678901", "0", "0"}, "bool:true"},                          \
        {"TEMS2190ENVIADO", {"1", "12345678901", "M1", "7"}, "bool:true"},                         \
        {"TEMS2190ENVIADO", {"1", "12345678901", "M9", "0"}, "bool:false"},                        \
        {"TEMS2190ENVIADO", {"1", "12345678901", "0", "8"}, "bool:false"},                         \
        {"TEMS2190ENVIADO", {"1", "98765432100", "0", "0"}, "bool:false"},                         \
        {"TEMS2190ENVIADO", {"2", "12345678901"}, "bool:false"},                                   \
        {"PODEINFORMARFATO", {"0", "1"}, "bool:true"},                                             \
        {"PODEINFORMARFATO", {"0", "6"}, "bool:false"},                                            \
        {"PODEINFORMARFATO", {"0", "5"}, "bool:false"},                                            \
        {"PODEINFORMARFATO", {"1"}, "bool:false"},                                                 \
        {"VERIFICACAMPOREFERENCIA", {"81"}, "bool:true"},                                          \
        {"VERIFICACAMPOVALOR", {"81"}, "bool:true"},                                               \
        {"VERIFICACAMPOREFERENCIA", {"82"}, "bool:true"},                                          \
        {"VERIFICACAMPOVALOR", {"82"}, "bool:false"},                                              \
        {"VERIFICACAMPOREFERENCIA", {"83"}, "bool:false"},                                         \
        {"VERIFICACAMPOVALOR", {"83"}, "bool:true"},                                               \
        {"VERIFICACAMPOREFERENCIA", {"84"}, "bool:false"},                                         \
        {"VERIFICACAMPOVALOR", {"84"}, "bool:true"},                                               \
        {"VERIFICACAMPOREFERENCIA", {"85"}, "bool:true"},                                          \
        {"VERIFICACAMPOVALOR", {"85"}, "bool:false"},                                              \
        {"VERIFICACAMPOREFERENCIA", {"0"}, "bool:false"},                                          \
        {"VERIFICACAMPOVALOR", {"0"}, "bool:false"},                                               \
        {"CALCULARAUTOTEMPOPREDADOSIGUALNAO", {"0"}, "bool:true"},                                 \
        {"CALCULARAUTOTEMPOPREDADOSIGUALNAO", {"30"}, "bool:false"},                               \
    });                                                                                            \
    for (const char* versao : {"99", "0"})                                                         \
      EXPECT_EQ(Falha("CONFERIRVERSAOLEIAUTE", {"1", "NULL", versao}),                             \
                "Parâmetro inválido para a função externa CONFERIRVERSAOLEIAUTE - Enumerador eSocial") \
          << versao;                                                                               \
    EXPECT_EQ(Falha("TEMS2190ENVIADO", {"x", "12345678901"}),                                      \
              "Parâmetro inválido para a função externa TEMS2190ENVIADO");                         \
    /* The active company 2 reports under S-1.0, before S-1.1. */                                \
    pl::SetarValorExternalVar("gCodigoEmpresaAtiva", "2");                                         \
    EXPECT_EQ(Resultado("CONFERIRVERSAOLEIAUTE", {"0", "NULL", "9"}), "bool:false");                \
    pl::SetarValorExternalVar("gCodigoEmpresaAtiva", "0");                                         \
    EXPECT_EQ(Resultado("HABILITAINCIDESOCIALCONTRSIND", {}), "bool:false");                       \
  }
