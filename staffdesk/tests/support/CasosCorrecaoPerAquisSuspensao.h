/*
 * Checks that the correction screen moves the end of an open acquisition period by the days of
 * suspension in it and shifts the period that follows. SetUp opens a test database, loads the
 * plugin and writes the shared rows; a test adds its own with Periodo and Afast, runs Corrigir and
 * reads the outcome with Periodos. The cases live in a macro because the class is abstract: a
 * derived class supplies Tipo and the macro is expanded with its name, so each database runs the
 * same text. Situations within one test are kept apart by contract number.
 */
#pragma once
// The correction of the open acquisition periods that hold suspensions,
// run unchanged on Firebird and on PostgreSQL through the screen. Fixture:
// company 1; situation 10 with vacation-loss code 3, 12 without; contracts
// 1 to 9.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Config.h"
#include "platform/core/DateUtils.h"
#include "platform/core/PluginLoader.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/Execucao.h"

namespace teste_correcao_susp {

// Abstract, as Tipo has no body here, so TEST_F cannot use it directly. The helpers can stay
// protected because TEST_F derives each test class from the fixture.
class CasosCorrecaoPerAquisSuspensao : public ::testing::Test {
 protected:
  // Picks the database kind for Novo; being called in SetUp and not in the constructor, it reaches
  // the derived class.
  virtual pl::TTipoCon Tipo() const = 0;

  void SetUp() override {
    banco_ = pl::TBancoTeste::Novo(Tipo());
    // Skipping returns from SetUp and the test body does not run, but GoogleTest still calls
    // TearDown, with modulo_ still null.
    if (!banco_) GTEST_SKIP() << "FOLHA_PG não definido";
    banco_->Abrir();
    modulo_ = pl::CarregarPlugin(pl::JuntoAoPrograma(STAFFDESK_PLUGIN));
    Sql("INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Um')");
    // Leaves with situation 10 move periods and those with 12 do not, as contract 6 shows. The two
    // differ in PERDEFERIAS and also in TIPOSIT, so look at both columns when adding a situation.
    Sql("INSERT INTO SITUACAO (CODIGOSIT, DESCRSIT, TIPOSIT, PERDEFERIAS) VALUES (10, 'Susp', '08', 3)");
    Sql("INSERT INTO SITUACAO (CODIGOSIT, DESCRSIT, TIPOSIT, PERDEFERIAS) VALUES (12, 'Doença', '03', 0)");
    for (int c = 1; c <= 9; ++c) {
      const std::string f = std::to_string(c);
      // The contract number closes the CPF: ten zeros and one digit make its 11 digits. A
      // two-digit contract would make 12, so the numbering stops at 9.
      Sql("INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC) VALUES (" + f + ", 'P" + f +
          "', '0000000000" + f + "')");
      // Person and contract share the number. Admission on 01/03/2019 lies before the periods used
      // in the cases, the earliest of which starts on 01/06/2019.
      Sql("INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM) "
          "VALUES (1, " + f + ", " + f + ", 1, DATE '2019-03-01')");
    }
  }
  void TearDown() override {
    // Null when SetUp skipped. The plugin is unloaded first and banco_ released later, as members
    // are destroyed after TearDown has ended.
    if (modulo_) pl::DescarregarPlugin(modulo_);
  }

  static void Sql(const std::string& s) { pl::ExecutarSQLDireto(s); }
  // sit defaults to 1, an open period; the cases pass 3 for a closed one, which the correction
  // must pass over. Both dates belong to the period: 01/03/2020 to 28/02/2021 is a full year, and
  // the next one starts on 01/03/2021.
  static void Periodo(int contr, const char* ini, const char* fim, int sit = 1) {
    Sql("INSERT INTO PERIODOAQUIS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAFINAL, SITPERIODO, DIASJAPAGOS, "
        "DIASABONO, DIASSERVMILIT) VALUES (1, " + std::to_string(contr) + ", DATE '" + ini + "', DATE '" + fim +
        "', " + std::to_string(sit) + ", 0, 0, 0)");
  }
  // Both ends count: 01/05/2020 to 10/05/2020 is 10 days, which carries a period end from
  // 28/02/2021 to 10/03/2021. SEQ is fixed at 1, so give two leaves of one contract different
  // start dates, as contract 7 has.
  static void Afast(int contr, const char* ini, const char* fim, int sit = 10) {
    Sql("INSERT INTO AFASTAMENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAAFAST, SEQ, CODIGOSIT, DIASLICMEDICA, "
        "DATATERMINO) VALUES (1, " + std::to_string(contr) + ", DATE '" + ini + "', 1, " + std::to_string(sit) +
        ", 0, DATE '" + fim + "')");
  }
  // "start-end" of the contract's periods, in order.
  static std::vector<std::string> Periodos(int contr) {
    std::vector<std::string> r;
    // Filters by contract alone, which is enough while company 1 is the only one. The order by
    // start date lets the cases compare the whole list and take p[0] as the earlier period.
    auto ds = pl::ExecutarSQL("SELECT DATAINICIAL, DATAFINAL FROM PERIODOAQUIS WHERE CODIGOFUNCCONTR = " +
                              std::to_string(contr) + " ORDER BY DATAINICIAL");
    for (ds->First(); !ds->Eof(); ds->Next())
      r.push_back(pl::FormatDateTime("dd/mm/yyyy", ds->Fields(0)->AsDateTime()) + "-" +
                  pl::FormatDateTime("dd/mm/yyyy", ds->Fields(1)->AsDateTime()));
    return r;
  }
  // Empty strings leave a filter out. contratos takes a single number or a range: 3..9 reaches
  // contracts 3 to 9, of which only 3 qualifies in the first case.
  static pl::TnResultadoExecucao Corrigir(const std::string& empresas = "", const std::string& contratos = "") {
    // The braces fill the request by position, screen name first and then the control values, so
    // the order of its members matters.
    return pl::ExecutarTela(
        {"TnMoxDPCorrecaoPerAquisSuspensao", {{"pCodigoEmpresa", empresas}, {"pCodigoFuncContr", contratos}}});
  }

  // Stays null when Novo gives no database for the kind, which SetUp turns into a skip.
  std::unique_ptr<pl::TBancoTeste> banco_;
  pl::TnModulo modulo_ = nullptr;
};

using VS = std::vector<std::string>;

// Names are qualified so that the macro can be expanded outside this namespace, and lists stand in
// parentheses because EXPECT_EQ would split them at their commas. Use block comments inside: the
// lines are joined, so // would swallow the rest. In the first case the unfiltered run counts 1
// record, contract 1, since contract 3 was corrected just before. In the last, contract 9's end
// would move to 10/03/2021 and its next period to 11/03/2021, a start already taken; that error
// also leaves contract 8 unchanged, yet the run ends as csConcluido.
#define CASOS_CORRECAO_PER_AQUIS_SUSPENSAO(Fixture)                                                             \
  TEST_F(Fixture, CorrSuspSelectsOpenPeriodsWithSuspensionsFromMarch2020) {                                    \
    Periodo(1, "2020-03-01", "2021-02-28");                                                                    \
    Afast(1, "2020-05-01", "2020-05-10");                                                                      \
    /* every suspension before 1 March 2020: not selected, though its end is wrong */                          \
    Periodo(2, "2019-06-01", "2020-05-31");                                                                    \
    Afast(2, "2020-02-01", "2020-02-10");                                                                      \
    /* a suspension on the period's last day selects it, the day after does not */                             \
    Periodo(3, "2020-03-01", "2021-02-28");                                                                    \
    Afast(3, "2021-02-28", "2021-03-05");                                                                      \
    Periodo(4, "2020-03-01", "2021-02-28");                                                                    \
    Afast(4, "2021-03-01", "2021-03-05");                                                                      \
    /* a closed period, and a leave that does not move periods */                                              \
    Periodo(5, "2020-03-01", "2021-02-28", 3);                                                                 \
    Afast(5, "2020-05-01", "2020-05-10");                                                                      \
    Periodo(6, "2020-03-01", "2021-02-28");                                                                    \
    Afast(6, "2020-05-01", "2020-05-10", 12);                                                                  \
    /* the filters of the panel: contract 3 alone */                                                         \
    pl::TnResultadoExecucao r = Corrigir("1", "3..9");                                                         \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                        \
    EXPECT_NE(r.Arvore.ParaTexto().find("Alterados 1 registro(s)"), std::string::npos) << r.Arvore.ParaTexto(); \
    EXPECT_NE(Periodos(3), (teste_correcao_susp::VS{"01/03/2020-28/02/2021"}));                                                     \
    EXPECT_EQ(Periodos(1), (teste_correcao_susp::VS{"01/03/2020-28/02/2021"}));                                                     \
    /* the run, both items empty */                                                                            \
    r = Corrigir();                                                                                            \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                        \
    EXPECT_EQ(Periodos(1), (teste_correcao_susp::VS{"01/03/2020-10/03/2021"}));                                                     \
    EXPECT_EQ(Periodos(2), (teste_correcao_susp::VS{"01/06/2019-31/05/2020"}));                                                     \
    EXPECT_EQ(Periodos(4), (teste_correcao_susp::VS{"01/03/2020-28/02/2021"}));                                                     \
    const std::string arvore = r.Arvore.ParaTexto();                                                           \
    EXPECT_NE(arvore.find("[Confirmação] Corrigido com sucesso. Alterados 1 registro(s) do Período Aquisitivo"), \
              std::string::npos)                                                                               \
        << arvore;                                                                                             \
    /* nothing left to change: the message, and the run still ends well */                                     \
    r = Corrigir("1", "1");                                                                                    \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                        \
    EXPECT_EQ(r.Arvore.ParaTexto(),                                                                            \
              "[Confirmação] Nenhum registro de Período Aquisitivo necessita de correção.\n");                  \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Fixture, CorrSuspTwoPeriodsOfOneContractLaterFirstBothCounted) {                                      \
    Periodo(7, "2020-03-01", "2021-02-28");                                                                    \
    Periodo(7, "2021-03-01", "2022-02-28");                                                                    \
    Afast(7, "2020-05-01", "2020-05-10");                                                                      \
    Afast(7, "2021-06-01", "2021-06-10");                                                                      \
    pl::TnResultadoExecucao r = Corrigir("", "7");                                                             \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                        \
    const teste_correcao_susp::VS p = Periodos(7);                                                                                  \
    ASSERT_EQ(p.size(), 2u);                                                                                   \
    EXPECT_EQ(p[0], "01/03/2020-10/03/2021");                                                                  \
    /* the earlier change moved the later period, which keeps its own leave days */                            \
    EXPECT_EQ(p[1].substr(0, 10), "11/03/2021");                                                               \
    const std::string arvore = r.Arvore.ParaTexto();                                                           \
    EXPECT_NE(arvore.find("Alterados 2 registro(s)"), std::string::npos) << arvore;                            \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Fixture, CorrSuspFailingStatementChangesNothing) {                                                    \
    /* processed first (latest start): would be corrected */                                                   \
    Periodo(8, "2021-06-01", "2022-05-31");                                                                    \
    Afast(8, "2021-07-01", "2021-07-10");                                                                      \
    /* its next period cannot move: a period already starts on the new day */                                  \
    Periodo(9, "2020-03-01", "2021-02-28");                                                                    \
    Periodo(9, "2021-03-01", "2021-03-10");                                                                    \
    Periodo(9, "2021-03-11", "2022-03-10");                                                                    \
    Afast(9, "2020-05-01", "2020-05-10");                                                                      \
    pl::TnResultadoExecucao r = Corrigir();                                                                    \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                        \
    EXPECT_EQ(r.Arvore.ParaTexto(),                                                                            \
              "(x) [Erro] Não foi possível alterar dados do Período Aquisitivo. Processo cancelado.\n");        \
    EXPECT_EQ(Periodos(8), (teste_correcao_susp::VS{"01/06/2021-31/05/2022"}));                                                     \
    EXPECT_EQ(Periodos(9), (teste_correcao_susp::VS{"01/03/2020-28/02/2021", "01/03/2021-10/03/2021", "11/03/2021-10/03/2022"}));   \
  }

}  // namespace teste_correcao_susp
