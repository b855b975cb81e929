/*
 * Seeds a test database with a few payroll rows, evaluates field functions by name and compares
 * the results as tagged text such as "int:24" or "data:29/02/2024". The fixture is abstract: a
 * derived class picks the database through Tipo, and the macro at the end writes the same three
 * tests into that class. GoogleTest builds a new fixture object for each test, so SetUp opens the
 * database and inserts the rows again before each body. Expected values are tied to those rows, so
 * changing a seed row can change a result. External variables live outside the fixture and are
 * cleared around each test.
 */
#pragma once
// The vacation, accounting-table and other-company field functions that read
// the database, run unchanged on Firebird and on PostgreSQL.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/ExternalVars.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/ExecutarSQL.h"
#include "staffdesk/tests/support/ExpressoesCampo.h"

namespace teste {

// TEST_F has to instantiate its fixture, so the tests go on a concrete subclass and not on this
// class. The members are protected, not private, because each TEST_F body is a method of a further
// class derived from the fixture.
class CasosExpressoesFerias : public ::testing::Test {
 protected:
  // Chooses the database that SetUp opens. It is read in SetUp and not in a constructor, where the
  // derived override could not yet be reached.
  virtual pl::TTipoCon Tipo() const = 0;

  // Being a member, this is found by unqualified name inside the test bodies, so the macro can be
  // expanded outside namespace teste. A braced row such as {"HABILITAORGANOGRAMA", {"2"},
  // "bool:true"} converts to a case made of the function name, its arguments and the expected
  // tagged text.
  static void Conferir(const std::vector<CasoExpressao>& casos) { ConferirExpressoes(casos); }

  // The order matters: the database must be open before the inserts, which are given no connection
  // of their own, and the variables are emptied before a test body sets the ones it needs.
  void SetUp() override {
    banco_ = pl::TBancoTeste::Novo(Tipo());
    // GTEST_SKIP returns from SetUp, so nothing below runs and the test body is not entered.
    // TearDown is still called afterwards, with banco_ null, and must not rely on it.
    if (!banco_) GTEST_SKIP() << "FOLHA_PG não definido";
    banco_->Abrir();
    // Removes values left by an earlier test in the same process. The vacation test sets
    // gCodigoEmpresa itself, because OLDERPERIODOAQUIS receives just the contract and a field
    // name, with no company.
    pl::LimparExternalVars();
    // The rows are chosen to separate close cases. Company 1 has an organogram row and company 2
    // has none, so HABILITAORGANOGRAMA gives false and true. Other company 7 stores zeros, which
    // come back as empty text, while 8 gives 45 and 2. For contract 7 the 2024 acquisition period
    // is inserted before the 2023 one, so taking the first inserted row would not pass; 2022 is
    // earlier still but has status 7 and is passed over. The leave from 1 to 8 March counts both
    // ends: 8 days, above the band of 5 and within that of 14, hence 24.
    for (const char* sql : {
             "INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'ALFA')",
             "INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (2, 'BETA')",
             /* posting kinds 3, 0, 4 and 1; levels of the two sides */
             "INSERT INTO TABELACONTABIL (CODIGOGRUPOTABELACONTABIL, CODIGOTABCTB, TIPOLCTO, NIVELLCTODEBITO, "
             "NIVELLCTOCREDITO) VALUES (1, 10, 3, 2, 1)",
             "INSERT INTO TABELACONTABIL (CODIGOGRUPOTABELACONTABIL, CODIGOTABCTB, TIPOLCTO, NIVELLCTODEBITO, "
             "NIVELLCTOCREDITO) VALUES (1, 11, 0, 2, 2)",
             "INSERT INTO TABELACONTABIL (CODIGOGRUPOTABELACONTABIL, CODIGOTABCTB, TIPOLCTO, NIVELLCTODEBITO, "
             "NIVELLCTOCREDITO) VALUES (1, 12, 4, 1, 1)",
             "INSERT INTO TABELACONTABIL (CODIGOGRUPOTABELACONTABIL, CODIGOTABCTB, TIPOLCTO, NIVELLCTODEBITO, "
             "NIVELLCTOCREDITO) VALUES (1, 13, 1, 1, 2)",
             "INSERT INTO OUTRAEMPRESA (CODIGOOUTEMP) VALUES (7)",
             "INSERT INTO OUTRAEMPRESA (CODIGOOUTEMP) VALUES (8)",
             "INSERT INTO OUTRAEMPEMP (CODIGOEMPRESA, CODIGOOUTEMP, CENTROCUSTOPADRAO, TIPOOBRA) VALUES (1, 7, 0, 0)",
             "INSERT INTO OUTRAEMPEMP (CODIGOEMPRESA, CODIGOOUTEMP, CENTROCUSTOPADRAO, TIPOOBRA) VALUES (1, 8, 45, 2)",
             "INSERT INTO CENTROCUSTO (CODIGOCENTROCUSTO, CLASSIFCENTROCUSTO, CODIGOEMPRESA) VALUES (1, '01.02', 1)",
             "INSERT INTO ORGANOGRAMA (CODIGOEMPRESA, CODIGOESTAB, CLASSIFORGAN) VALUES (1, 1, '01')",
             "INSERT INTO TERCEIROPGTOSERVICOVARIAVEL (CODIGOEMPRESA, CODIGOTERC, COMPET, SEQ, CODIGOSERVICO, VALOR) "
             "VALUES (1, 5, DATE '2025-01-01', 1, 3, 10)",
             "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, "
             "DATAINICIALFOLHA, DATAFINALFOLHA, SEQ) VALUES (1, 6, 7, DATE '2024-02-01', DATE '2024-02-01', "
             "DATE '2024-02-20', 1)",
             /* acquisition periods: the open one with the earliest start is 2023's */
             "INSERT INTO PERIODOAQUIS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAFINAL, SITPERIODO) "
             "VALUES (1, 7, DATE '2022-01-01', DATE '2022-12-31', 7)",
             "INSERT INTO PERIODOAQUIS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAFINAL, SITPERIODO) "
             "VALUES (1, 7, DATE '2024-01-01', DATE '2024-12-31', 1)",
             "INSERT INTO PERIODOAQUIS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAFINAL, SITPERIODO) "
             "VALUES (1, 7, DATE '2023-01-01', DATE '2023-12-31', 1)",
             /* the vacation-right table: 30 days up to 5 absences, 24 up to 14 */
             "INSERT INTO DIREITOFERIAS (CODIGODIRFERIAS, MAXDIASDIREITO, AVODIASFERIAS) VALUES (1, 30, 2.5)",
             "INSERT INTO DIRFERIASDET (CODIGODIRFERIAS, DIASFALTAS, DIASDIREITO) VALUES (1, 5, 30)",
             "INSERT INTO DIRFERIASDET (CODIGODIRFERIAS, DIASFALTAS, DIASDIREITO) VALUES (1, 14, 24)",
             "INSERT INTO TIPOCONTRATO (CODIGOTIPOCONTR, CODIGODIRFERIAS) VALUES (1, 1)",
             "INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC) VALUES (1, 'ANA')",
             "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM) "
             "VALUES (1, 7, 1, 1, DATE '2020-01-01')",
             /* eight days of suspension in 2024 */
             "INSERT INTO SITUACAO (CODIGOSIT, TIPOSIT, PERDEFERIAS) VALUES (27, '27', 0)",
             "INSERT INTO AFASTAMENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAAFAST, SEQ, CODIGOSIT, DATATERMINO) "
             "VALUES (1, 7, DATE '2024-03-01', 1, 27, DATE '2024-03-08')",
         })
      pl::ExecutarSQLDireto(sql);
  }

  // Runs after skipped and failed tests too. It touches just the shared variables, so the
  // gCodigoEmpresa set by the vacation test does not reach the next one.
  void TearDown() override { pl::LimparExternalVars(); }

  // Owned by the fixture, so the database object lives through the test body and TearDown and is
  // destroyed with the fixture. It stays null when the test is skipped.
  std::unique_ptr<pl::TBancoTeste> banco_;
};

// Fixture must be the plain name of a concrete subclass, since TEST_F builds identifiers from it.
// Notes in the body need the block form, as a line comment would swallow the continued lines. In
// the posting table, kind 3 allows both sides, kind 1 just the debit, kinds 0 and 4 neither. A
// level check also needs its side allowed: row 10 has debit level 2 and credit level 1, so nvlDeb
// and localCred are true; row 13 has credit level 2, yet nvlCred is false. PEGARDATAFINALFOLHA
// gives the stored 20/02/2024 or falls back to the month's end, 29/02/2024.
#define CASOS_EXPRESSOES_FERIAS(Fixture)                                                                    \
  TEST_F(Fixture, AccountingEntryChecksByPostingKindAndLevel) {                                             \
    struct {                                                                                                \
      const char* entrada;                                                                                  \
      const char *deb, *cred, *nvlDeb, *nvlCred, *localDeb, *localCred;                                     \
    } casos[] = {                                                                                           \
        {"10", "bool:true", "bool:true", "bool:true", "bool:false", "bool:false", "bool:true"},             \
        {"11", "bool:false", "bool:false", "bool:false", "bool:false", "bool:false", "bool:false"},         \
        {"12", "bool:false", "bool:false", "bool:false", "bool:false", "bool:false", "bool:false"},         \
        {"13", "bool:true", "bool:false", "bool:false", "bool:false", "bool:true", "bool:false"},           \
        {"99", "bool:false", "bool:false", "bool:false", "bool:false", "bool:false", "bool:false"},         \
        {"", "bool:false", "bool:false", "bool:false", "bool:false", "bool:false", "bool:false"},           \
    };                                                                                                      \
    for (const auto& c : casos) {                                                                           \
      const pl::TListaParametros a = {"1", c.entrada};                                                      \
      EXPECT_EQ(teste::Resultado("VALIDARTABCTBTIPOLCTODEB", a), c.deb) << c.entrada;                              \
      EXPECT_EQ(teste::Resultado("VALIDARTABCTBTIPOLCTOCRED", a), c.cred) << c.entrada;                            \
      EXPECT_EQ(teste::Resultado("VALIDARTABCTBNVLLCTODEB", a), c.nvlDeb) << c.entrada;                            \
      EXPECT_EQ(teste::Resultado("VALIDARTABCTBNVLLCTOCRED", a), c.nvlCred) << c.entrada;                          \
      EXPECT_EQ(teste::Resultado("VALIDARTABCTBNVLLCTODEBLOCALCTB", a), c.localDeb) << c.entrada;                  \
      EXPECT_EQ(teste::Resultado("VALIDARTABCTBNVLLCTOCREDLOCALCTB", a), c.localCred) << c.entrada;                \
    }                                                                                                       \
  }                                                                                                         \
                                                                                                            \
  TEST_F(Fixture, CostCentreOrganogramAndOtherCompanyLookUps) {                                             \
    Conferir({                                                                                              \
        {"PEGARCENTROCUSTOOUTRAEMPRESA", {"1", "7"}, "texto:"},                                             \
        {"PEGARCENTROCUSTOOUTRAEMPRESA", {"1", "8"}, "texto:45"},                                           \
        {"PEGARTIPOOBRAOUTRAEMPRESA", {"1", "7"}, "texto:"},                                                \
        {"PEGARTIPOOBRAOUTRAEMPRESA", {"1", "8"}, "int:2"},                                                 \
        {"PEGARTIPOOBRAOUTRAEMPRESA", {"1", "9"}, "texto:"},                                                \
        {"CLASSIFICACAOUSACENTROCUSTO", {"1", "01.02"}, "bool:false"},                                      \
        {"CLASSIFICACAOUSACENTROCUSTO", {"1", "01.03"}, "bool:true"},                                       \
        {"CLASSIFICACAOUSACENTROCUSTO", {"2", "01.02"}, "bool:true"},                                       \
        {"HABILITAORGANOGRAMA", {"1"}, "bool:false"},                                                       \
        {"HABILITAORGANOGRAMA", {"2"}, "bool:true"},                                                        \
        {"HABILITAORGANOGRAMA", {"0"}, "vazio"},                                                            \
        {"HABILITAORGANOGRAMA", {""}, "bool:false"},                                                        \
        {"HABILITATERCEIROUSASERVICOVARIAVEL", {"0"}, "bool:true"},                                         \
        {"HABILITATERCEIROUSASERVICOVARIAVEL", {"5"}, "bool:false"},                                        \
        {"HABILITATERCEIROUSASERVICOVARIAVEL", {"6"}, "bool:true"},                                         \
    });                                                                                                     \
  }                                                                                                         \
                                                                                                            \
  TEST_F(Fixture, VacationAndPeriodFunctions) {                                                             \
    pl::SetarValorExternalVar("gCodigoEmpresa", "1");                                                       \
    Conferir({                                                                                              \
        {"PEGARDATAFINALFOLHA", {"1", "6", "10/02/2024", "6"}, "data:29/02/2024"},                          \
        {"PEGARDATAFINALFOLHA", {"1", "7", "10/02/2024", "6"}, "data:20/02/2024"},                          \
        {"PEGARDATAFINALFOLHA", {"1", "7", "10/02/2024", "99"}, "data:29/02/2024"},                         \
        {"OLDERPERIODOAQUIS", {"7", "FLD_DATAFINAL"}, "data:31/12/2023"},                                   \
        {"OLDERPERIODOAQUIS", {"8", "FLD_DATAFINAL"}, "texto:"},                                            \
        {"OLDERPERIODOAQUIS", {"7", ""}, "texto:"},                                                         \
        /* 8 absences: the band of 14 gives 24; none gives the whole 30 */                                  \
        {"DIASDIREITOFERIAS", {"1", "7", "01/01/2024", "31/12/2024"}, "int:24"},                            \
        {"DIASDIREITOFERIAS", {"1", "7", "01/01/2023", "31/12/2023"}, "int:30"},                            \
        {"DIASDIREITOFERIAS", {"1", "99", "01/01/2023", "31/12/2023"}, "int:0"},                            \
        /* no schedule: the base, two days before the start */                                              \
        {"PEGARPROXIMADATAESCALA", {"1", "7", "01/07/2025", "0"}, "data:29/06/2025"},                       \
        {"PREMIOASSIDUIDADE", {"1", "7", "01/07/2025", "01/06/2025", "30/06/2025"}, "int:0"},               \
    });                                                                                                     \
    EXPECT_NE(teste::Falha("OLDERPERIODOAQUIS", {"7", "FLD_DATAFINAL; DROP TABLE X"}), "");                        \
  }

}  // namespace teste
