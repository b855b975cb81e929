/*
 * Runs the employer-contribution calculation against a real database and compares the rows and
 * messages it leaves with figures worked out by hand. The fixture opens a fresh test database of
 * the parameter's connection type, loads one small March 2024 scenario and clears shared
 * configuration, variables and connection afterwards, so a test adds just the rows its case needs.
 * Tests of the bases drive TBaseCalculo directly and read the stored tables back; tests of the run
 * go through a subclass whose charge step records the pass it belongs to, and the screen tests
 * reach that same subclass through a factory override. Expected counts such as 7 rows come from
 * the scenario, so a change to its events, contracts or values moves many expectations at once.
 */
#pragma once
// Cases run unchanged on Firebird and on PostgreSQL: the contribution bases
// of the employer-contribution calculation (groups 80, 82 and 83, signs by
// incidence, apportioned and teacher rows, collective-agreement periods,
// terminations, third parties, numbering) and its run (company check,
// selections, transaction of a pass, multiple bonds).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Config.h"
#include "platform/core/DateUtils.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/ui/Aviso.h"
#include "platform/core/ClassRegistry.h"
#include "wagecore/employercontributions/nMoxDPCalculoPatronaleSocial.h"
#include "wagecore/employercontributions/nMoxOCalculoPatronal.h"
#include "wagecore/employercontributions/nMoxSQLCalculoPatronaleSocial.h"
#include "wagecore/procedures/base/ConfigEmpresaSubstituto.h"

namespace teste {

using pl::EncodeDate;
using pl::Variant;

// The run with its later steps replaced: they only record the call, or fail
// when asked to.
class TCalculoPatronalTeste : public TCalculoPatronal {
 public:
  // Called once in a pass, after the bases are built. The pass is written as
  // "companies|employees|T or -": "1||T" is company 1 with no employee filter and third parties
  // included, "2|7|-" is contract 7 of company 2 without them. The record is made before the
  // simulated failure, so a failing pass still shows up in the list.
  void GerarCalculoEncargos() override {
    passes.push_back(Empresas + "|" + Funcs + "|" + (CalcularTerceiros ? "T" : "-"));
    if (registro) registro->push_back(passes.back());
    // The size of the list is taken here, while the pass still holds it; -1 tells "no list" apart
    // from a list with no rows.
    linhasNormal = CDSBaseCalculoNormal() ? CDSBaseCalculoNormal()->RecordCount() : -1;
    // Throwing at this point leaves bases already written but charges missing, which is the state
    // the rollback test needs.
    if (falharEncargos) throw pl::Exception("falha simulada dos encargos");
  }
  void ArredondarValoresImpostos() override {}
  void ExecutarAtualizacaoImpostoCalculo() override { ++impostoCalculo; }
  void ExecutarAtualizacaoTerceiroPGTOServico() override { ++terceiroServico; }
  std::vector<std::string> passes;
  int linhasNormal = -1;
  int impostoCalculo = 0;
  int terceiroServico = 0;
  bool falharEncargos = false;
  // The screen creates and owns its run, so a test cannot read that run's own passes. The pointer
  // lets the run copy each pass to a vector held elsewhere; it is not owned, and null means no
  // copy is made.
  std::vector<std::string>* registro = nullptr;  // outlives the run (screen tests)
};

// The screen with the run above.
class TTelaPatronalTeste : public TnMoxDPCalculoPatronaleSocial {
 public:
  std::vector<std::string> passes;

 protected:
  // Factory hook through which the screen obtains its run. The replacement writes into this
  // screen's passes, so the screen has to stay alive for as long as the run does.
  std::unique_ptr<TCalculoPatronal> CriarCalculoPatronal() override {
    auto c = std::make_unique<TCalculoPatronalTeste>();
    c->registro = &passes;
    return c;
  }
};

// Fixture shared by all the cases; the parameter is the kind of connection, so each test body has
// to hold on both databases with the same expected values.
class CasosCalculoPatronal : public ::testing::TestWithParam<pl::TTipoCon> {
 protected:
  void SetUp() override {
    db_ = pl::TBancoTeste::Novo(GetParam());
    // GTEST_SKIP returns from SetUp, so the scenario is not loaded and the test body does not run.
    // TearDown still runs, and therefore must not count on an open database.
    if (!db_) GTEST_SKIP() << "FOLHA_PG não definido";
    db_->Abrir();
    // Replaces a process-wide hook so that the current calculation applies to any company and
    // date. It has to be in place before a test starts a run, and TearDown sets it back to null.
    UsarCalculoPatronaleSocialAtual() = [](int, pl::TDateTime) { return true; };
    Cenario();
  }
  void TearDown() override {
    UsarCalculoPatronaleSocialAtual() = nullptr;
    // Configuration values and external variables outlive a test. Without these two clearings a
    // value such as HabilitaFGTSDigitalRescisao or gCodigoPerCalculo, set in one test, would still
    // hold in the next.
    pl::nConfig().LimparValores();
    pl::LimparExternalVars();
    pl::FecharConexao();
  }

  // Values are matched to the distinct parameter names in order of first appearance, and a
  // repeated name takes its value once: ":E, :C, :C, :T" needs three values. The helper is static
  // so that the lambdas inside the tests can call it without capturing the fixture.
  static void Sql(const std::string& s, const Variant& v = Variant()) { pl::ExecutarSQLDireto(s, v); }
  static Variant D(int a, int m, int d) { return Variant::FromDate(EncodeDate(a, m, d)); }

  // A contract needs three rows to be complete: the contract, its location and its union, the last
  // two dated from the same 1 January 2020 as the admission, so they are already in force in March
  // 2024. The person gets the same code as the contract. The argument order differs from the order
  // of the SQL values, where the contract type comes before the date.
  void Contrato(int empresa, int contrato, int categoria, int estab = 1, int sind = 1, int tipo = 1) {
    Sql("INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM, "
        "CATEGESOCIAL) VALUES (:E, :C, :C, :T, :D, :K)",
        Variant{empresa, contrato, tipo, D(2020, 1, 1), categoria});
    Sql("INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB, CLASSIFORGAN) "
        "VALUES (:E, :C, :D, :S, '01')",
        Variant{empresa, contrato, D(2020, 1, 1), estab});
    Sql("INSERT INTO FUNCSINDICATO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOSIND) VALUES (:E, :C, :D, :S)",
        Variant{empresa, contrato, D(2020, 1, 1), sind});
  }
  // Zero stands for "not given" in the last two arguments and is stored as NULL, so an ordinary
  // period has neither a complementary document type nor a union agreement.
  void Periodo(int empresa, int periodo, int tipo, const Variant& compet, int dcto = 0, int sindDissidio = 0) {
    Sql("INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, TIPODCTOCOMPL, "
        "CODIGOSINDDISSIDIOEMP) VALUES (:E, :P, :T, :C, :D, :S)",
        Variant{empresa, periodo, tipo, compet, dcto == 0 ? Variant::Null() : Variant(dcto),
                sindDissidio == 0 ? Variant::Null() : Variant(sindDissidio)});
  }
  // Adds one calculated event. The contract is tied to the period first, and NOT EXISTS makes that
  // happen once: the four events of contract 1 in the scenario share a single FUNCPERCALCULO row.
  void Calculado(int empresa, int periodo, int contrato, int evento, double valor) {
    // EMPRESA serves here as a one-row source for the INSERT, so the company must exist
    // beforehand; otherwise the statement inserts nothing and raises no error. The casts give the
    // parameters in the select list an explicit type.
    Sql("INSERT INTO FUNCPERCALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO) SELECT CAST(:E AS INTEGER), CAST(:C AS INTEGER), "
        "CAST(:P AS INTEGER) FROM EMPRESA WHERE CODIGOEMPRESA = :E AND NOT EXISTS (SELECT 1 FROM FUNCPERCALCULO F WHERE F.CODIGOEMPRESA = :E "
        "AND F.CODIGOFUNCCONTR = :C AND F.CODIGOPERCALCULO = :P)",
        Variant{empresa, contrato, periodo});
    Sql("INSERT INTO CALCULOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, VALOREVENTO) "
        "VALUES (:E, :C, :P, :V, :X)",
        Variant{empresa, contrato, periodo, evento, valor});
  }
  // An event with its eSocial incidences and a nature of the rubric, as the
  // employer calculation requires of an event with a value.
  void Evento(int codigo, int tipo, int cp, int fgts, const char* pis) {
    Sql("INSERT INTO EVENTO (CODIGOEVENTO, TIPOEVENTO, INCIDESOCIALCP, INCIDESOCIALFGTS, CODINCPISPASEP, "
        "CODIGOEVENTOESOCIAL) VALUES (:C, :T, :P, :F, :S, 1000)",
        Variant{codigo, tipo, cp, fgts, pis});
  }
  void Empresa(int codigo) {
    Sql("INSERT INTO EMPRESA (CODIGOEMPRESA) VALUES (:E)", Variant(codigo));
  }
  void CfgESocial(int empresa, const Variant& inicio, int pis) {
    Sql("INSERT INTO ESOCIALCFG (CODIGOEMPRESA, DATAINICIAL, INDTRIBFOLHAPIS) VALUES (:E, :D, :P)",
        Variant{empresa, inicio, pis});
  }

  // Company 1, competence March 2024, monthly period 1. Events: 1 salary
  // (earning, INSS/FGTS/PIS 11), 2 INSS discount (discount, INSS and FGTS
  // incidence 31), 3 INSS refund (earning, 31), 4 absence (discount, 11).
  // Contract 1 (category 101): salary 3000, INSS 300, refund 50, absence
  // 200. Contract 2 (101): salary 2000 apportioned to cost centres 10 and 20.
  // Contract 3 (category 901, outside every list): salary 1000.
  void Cenario() {
    // The company goes in first because Calculado selects from EMPRESA. Its eSocial configuration
    // starts in 2020 with PIS on payroll off, so group 83 stays empty unless a test adds a later
    // row.
    Empresa(1);
    CfgESocial(1, D(2020, 1, 1), 0);
    Evento(1, 1, 11, 11, "11");
    Evento(2, 3, 31, 31, "00");
    Evento(3, 1, 31, 31, "00");
    Evento(4, 3, 11, 11, "11");
    Contrato(1, 1, 101);
    Contrato(1, 2, 101, 2);
    Contrato(1, 3, 901);
    Periodo(1, 1, 1, D(2024, 3, 1));
    Calculado(1, 1, 1, 1, 3000.00);
    Calculado(1, 1, 1, 2, 300.00);
    Calculado(1, 1, 1, 3, 50.00);
    Calculado(1, 1, 1, 4, 200.00);
    Calculado(1, 1, 2, 1, 2000.00);
    // The two shares, 1200 and 800, add up to the event's 2000. CODIGOOUTEMP is stored as 0 on
    // purpose: the bases must turn that zero into NULL.
    Sql("INSERT INTO CALCULORATEIO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, SEQ, "
        "CODIGOCENTROCUSTO, CODIGOOUTEMP, VALOREVENTO) VALUES (1, 2, 1, 1, 1, 10, 0, 1200)");
    Sql("INSERT INTO CALCULORATEIO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, SEQ, "
        "CODIGOCENTROCUSTO, CODIGOOUTEMP, VALOREVENTO) VALUES (1, 2, 1, 1, 2, 20, 0, 800)");
    Calculado(1, 1, 3, 1, 1000.00);
  }

  // Prepared but not run, so that a test can still change the selection. An empty funcs selects
  // all the employees; "1" narrows the request to contract 1.
  static std::unique_ptr<TBaseCalculo> Bases(std::string funcs = "") {
    auto b = std::make_unique<TBaseCalculo>();
    b->Compet = EncodeDate(2024, 3, 1);
    b->Empresas = "1";
    b->Funcs = std::move(funcs);
    return b;
  }

  // Stored employee bases as "group/contract/incidence/centre/seq=value".
  static std::vector<std::string> Gravadas(const std::string& tabela = "CALCULOESOCIAL") {
    // The ORDER BY makes the lists comparable as a whole. The two databases place NULLs
    // differently in an ascending order, so expected lists should not depend on a NULL and a
    // filled cost centre competing within the same group, contract and incidence.
    auto q = pl::ExecutarSQL(
        "SELECT CODIGOGRUPOIMPOSTO, CODIGOFUNCCONTR, INCIDESOCIAL, CODIGOCENTROCUSTO, SEQ, VALOR FROM " + tabela +
        " ORDER BY CODIGOGRUPOIMPOSTO, CODIGOFUNCCONTR, INCIDESOCIAL, CODIGOCENTROCUSTO, SEQ");
    std::vector<std::string> r;
    for (q->First(); !q->Eof(); q->Next()) {
      // Two fixed decimals turn the amount into text that compares exactly, without the noise of a
      // floating-point comparison. Trim drops any padding of the group code, and a NULL centre is
      // shown as "-".
      char valor[32];
      std::snprintf(valor, sizeof valor, "%.2f", q->FieldByName("VALOR")->AsFloat());
      r.push_back(pl::Trim(q->Fields(0)->AsString()) + "/" + q->Fields(1)->AsString() + "/" + q->Fields(2)->AsString() +
                  "/" + (q->Fields(3)->IsNull() ? std::string("-") : q->Fields(3)->AsString()) + "/" +
                  q->Fields(4)->AsString() + "=" + valor);
    }
    return r;
  }

  // Reads the first field of the first row, so it suits queries that return one row, such as
  // COUNT(*).
  static int Contar(const std::string& sql) { return pl::ExecutarSQL(sql)->Fields(0)->AsInteger(); }

  std::unique_ptr<pl::TBancoTeste> db_;
};

// ---- Bases ------------------------------------------------------------------------------

TEST_P(CasosCalculoPatronal, BasesTakeSignsByGroupAndIncidenceAndKeepOnlyPositiveSums) {
  auto b = Bases();
  b->ExecutarCalculo();
  // Group 80: incidence 11 = 3000 - 200; incidence 31 reversed: +300 - 50.
  // Group 82 plain signs: incidence 31 = -300 + 50, no row. Contract 2 split
  // by cost centre, numbered 1 and 2; contract 3's category takes no base.
  EXPECT_EQ(Gravadas(), (std::vector<std::string>{"80/1/11/-/1=2800.00", "80/1/31/-/1=250.00", "80/2/11/10/1=1200.00",
                                                  "80/2/11/20/2=800.00", "82/1/11/-/1=2800.00", "82/2/11/10/1=1200.00",
                                                  "82/2/11/20/2=800.00"}));
  // The list handed on shows the zero codes empty as well.
  ASSERT_TRUE(b->CDSBaseCalcNormal);
  EXPECT_EQ(b->CDSBaseCalcNormal->RecordCount(), 7);
  // Contract 2 was created in establishment 2 and the others in 1, so this loop also shows that a
  // base carries the establishment of its own contract.
  for (b->CDSBaseCalcNormal->First(); !b->CDSBaseCalcNormal->Eof(); b->CDSBaseCalcNormal->Next()) {
    EXPECT_TRUE(b->CDSBaseCalcNormal->FieldByName("CODIGOOUTEMP")->IsNull());
    EXPECT_EQ(b->CDSBaseCalcNormal->FieldByName("CODIGOESTAB")->AsInteger(),
              b->CDSBaseCalcNormal->FieldByName("CODIGOFUNCCONTR")->AsInteger() == 2 ? 2 : 1);
  }
  EXPECT_EQ(Contar("SELECT COUNT(*) FROM CALCULOESOCIAL WHERE CODIGOOUTEMP IS NOT NULL"), 0);
  EXPECT_EQ(Contar("SELECT COUNT(*) FROM CALCULOESOCIAL WHERE ORIGEMDADO = 1 AND DATAHORALCTO IS NOT NULL"), 7);
}

struct TCasoPis {
  int ano, mes, dia;  // start of the configuration row with PIS on payroll
  bool temGrupo83;
};

// The calculation looks at the configuration in force on the last day of the competence: a row
// starting on 31 March 2024 already counts, one starting on 1 April does not.
TEST_P(CasosCalculoPatronal, PisGroupOnlyWhenTheConfigurationAtTheEndOfTheMonthSaysSo) {
  const TCasoPis casos[] = {{2024, 3, 31, true}, {2024, 4, 1, false}, {2024, 1, 1, true}};
  for (const TCasoPis& c : casos) {
    SCOPED_TRACE(c.dia);
    // Removes the row of the previous case and leaves the 2020 one. Otherwise the April row would
    // remain beside the January row of the last case.
    Sql("DELETE FROM ESOCIALCFG WHERE DATAINICIAL > :D", D(2020, 1, 1));
    CfgESocial(1, D(c.ano, c.mes, c.dia), 1);
    auto b = Bases();
    b->ExecutarCalculo();
    const int n = Contar("SELECT COUNT(*) FROM CALCULOESOCIAL WHERE CODIGOGRUPOIMPOSTO = '83'");
    // Three rows: 2800 for contract 1 and the 1200 and 800 shares of contract 2. Events 2 and 3
    // carry PIS code "00" and make none. CALCULOESOCIAL is not emptied between cases, so the zero
    // of the second case also requires the recalculation to remove the group 83 rows of the first.
    EXPECT_EQ(n, c.temGrupo83 ? 3 : 0);
    if (c.temGrupo83) {
      EXPECT_EQ(Contar("SELECT COUNT(*) FROM CALCULOESOCIAL WHERE CODIGOGRUPOIMPOSTO = '83' AND INCIDESOCIAL = 11 "
                       "AND CODIGOFUNCCONTR = 1 AND VALOR = 2800"),
                1); }
  }
}

// Both contracts get new values but just contract 1 is recalculated: its base becomes 3500 - 200 =
// 3300 in groups 80 and 82, while contract 2 keeps the 1200 and 800 stored by the first
// calculation.
TEST_P(CasosCalculoPatronal, ARecalculationReplacesTheSelectedEmployeesAndKeepsTheOthers) {
  Bases()->ExecutarCalculo();
  Sql("UPDATE CALCULOEVENTO SET VALOREVENTO = 3500 WHERE CODIGOFUNCCONTR = 1 AND CODIGOEVENTO = 1");
  Sql("UPDATE CALCULOEVENTO SET VALOREVENTO = 9999 WHERE CODIGOFUNCCONTR = 2 AND CODIGOEVENTO = 1");
  Bases("1")->ExecutarCalculo();
  EXPECT_EQ(Gravadas(), (std::vector<std::string>{"80/1/11/-/1=3300.00", "80/1/31/-/1=250.00", "80/2/11/10/1=1200.00",
                                                  "80/2/11/20/2=800.00", "82/1/11/-/1=3300.00", "82/2/11/10/1=1200.00",
                                                  "82/2/11/20/2=800.00"}));
}

// The counter of a key starts from the highest SEQ already stored for it and advances with each
// request. The stored row has SEQ 5, so the same key gives 6 and then 7, while the key of group
// 82, with nothing stored, starts at 1.
TEST_P(CasosCalculoPatronal, NumberingContinuesAfterTheHighestStoredSeqOfAKey) {
  Sql("INSERT INTO CALCULOESOCIAL (CODIGOGRUPOIMPOSTO, COMPETPERAPUR, CODIGOEMPRESA, CODIGOPERCALCULO, "
      "CODIGOFUNCCONTR, CATEGESOCIAL, INCIDESOCIAL, INDAPURACAO, SEQ, VALOR) VALUES ('80', :D, 1, 1, 1, 101, 11, 1, 5, "
      "10)",
      D(2024, 3, 1));
  auto b = Bases();
  // The two loads come before any number is requested, since the counters are filled from the
  // stored rows; the numbers are then asked for without running the calculation itself.
  b->CarregarIncidenciaNormal();
  b->CarregarSequenciaCalcNormal();
  // The key holds the competence as a whole day number, so the date is cast to an integer before
  // it becomes text. The other parts follow the stored row: group, date, company, period,
  // contract, category, incidence and INDAPURACAO.
  const std::string dias = std::to_string(static_cast<long long>(EncodeDate(2024, 3, 1)));
  EXPECT_EQ(b->PegarSequenciaBaseCalc("80-" + dias + "-1-1-1-101-11-1"), 6);
  EXPECT_EQ(b->PegarSequenciaBaseCalc("80-" + dias + "-1-1-1-101-11-1"), 7);
  EXPECT_EQ(b->PegarSequenciaBaseCalc("82-" + dias + "-1-1-1-101-11-1"), 1);
}

TEST_P(CasosCalculoPatronal, CollectiveAgreementAndDifferencePeriodsJoinTheBases) {
  // Difference of the competence; old-style agreement of February
  // homologated on 17 March; union agreement homologated on 10 March.
  Periodo(1, 2, 7, D(2024, 3, 1), 1);
  Calculado(1, 2, 1, 1, 100.00);
  // The period belongs to February, but its homologation falls in March, so the base has to be
  // stored with March as COMPETPERAPUR.
  Periodo(1, 3, 7, D(2024, 2, 1), 3);
  Sql("INSERT INTO PERIODOCALCULOOUTINF (CODIGOEMPRESA, CODIGOPERCALCULO, DATAHOMOLG) VALUES (1, 3, :D)",
      D(2024, 3, 17));
  Calculado(1, 3, 1, 1, 40.00);
  Sql("INSERT INTO SINDDISSIDIO (CODIGOSINDDISSIDIO, DATAHOMOLOGACAO) VALUES (9, :D)", D(2024, 3, 10));
  Periodo(1, 4, 7, D(2024, 3, 1), 3, 9);
  // This period gets no CALCULOEVENTO row. Its 25.00 exists just in the detail table of the union
  // agreement, so a row for period 4 proves that the bases read that table too.
  Sql("INSERT INTO FUNCPERCALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO) VALUES (1, 1, 4)");
  Sql("INSERT INTO SINDDISSIDIOCALCULOPARCDET (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOSINDDISSIDIOEMP, SEQ, "
      "CODIGOPERCALCULO, CODIGOEVENTO, VALOREVENTO) VALUES (1, 1, 9, 1, 4, 1, 25)");
  auto b = Bases("1");
  b->ExecutarCalculo();
  auto q = pl::ExecutarSQL(
      "SELECT CODIGOPERCALCULO, COMPETPERAPUR, VALOR FROM CALCULOESOCIAL WHERE CODIGOGRUPOIMPOSTO = '80' AND "
      "INCIDESOCIAL = 11 ORDER BY CODIGOPERCALCULO");
  std::vector<std::string> r;
  // Each entry is "period:value:month". Period 1 gives 2800 (3000 less the 200 absence), and all
  // four periods must show March, whatever competence the period itself has.
  for (q->First(); !q->Eof(); q->Next())
    r.push_back(q->Fields(0)->AsString() + ":" + std::to_string(q->Fields(2)->AsInteger()) + ":" +
                (pl::DateOf(q->Fields(1)->AsDateTime()) == EncodeDate(2024, 3, 1) ? "mar" : "outro"));
  EXPECT_EQ(r, (std::vector<std::string>{"1:2800:mar", "2:100:mar", "3:40:mar", "4:25:mar"}));
}

TEST_P(CasosCalculoPatronal, TerminationBasesFollowTheCauseAndTheOption) {
  Contrato(1, 4, 101);
  Contrato(1, 5, 721);
  // RESCISAO points to these rows by CODIGOCAUSA, but the case turns on the reason code beside it:
  // cause 1 carries '2' and cause 2 carries '7'.
  Sql("INSERT INTO CAUSADEMISSAO (CODIGOCAUSA, CODIGOMOTIVODESLIG) VALUES (1, '2')");
  Sql("INSERT INTO CAUSADEMISSAO (CODIGOCAUSA, CODIGOMOTIVODESLIG) VALUES (2, '7')");
  // Writes a termination dated 20 March 2024 and its single event. COMPLEMENTAR is 1 in both
  // inserts, because the event has to carry the same key as its termination.
  auto resc = [](int contrato, int causa, int motivo, double valor) {
    Sql("INSERT INTO RESCISAO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, DATARESC, CODIGOCAUSA, "
        "MOTIVODESLIGAMENTODIRETOR) VALUES (1, :C, 1, :D, :K, :M)",
        Variant{contrato, D(2024, 3, 20), causa, motivo});
    Sql("INSERT INTO RESCISAOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, CODIGOEVENTO, VALOREVENTO) "
        "VALUES (1, :C, 1, 1, :V)",
        Variant{contrato, valor});
  };
  resc(4, 1, 0, 1500.00);  // category 101, cause 2: FGTS base
  resc(5, 2, 3, 9000.00);  // director, motive 3: none
  // The option has two tested states: "0" turns the termination bases off, and an empty value
  // leaves the decision to the competence. The same terminations are therefore calculated under
  // both.
  pl::nConfig().SetValor("HabilitaFGTSDigitalRescisao", "0");
  Bases()->ExecutarCalculo();
  EXPECT_EQ(Contar("SELECT COUNT(*) FROM CALCULORESCISAOESOCIAL"), 0);  // set off by the office

  // Not set: FGTS Digital by the law's date, on in 03/2024.
  pl::nConfig().SetValor("HabilitaFGTSDigitalRescisao", "");
  Bases()->ExecutarCalculo();
  // With numbering that continued from the stored rows, as the payroll bases do, this second
  // request would give SEQ 2. The expected single row with SEQ 1 shows that the old row is
  // replaced and the count starts again.
  Bases()->ExecutarCalculo();  // terminations are numbered from 1 in every request
  auto q = pl::ExecutarSQL(
      "SELECT CODIGOFUNCCONTR, INCIDESOCIAL, SEQ, VALOR, COMPETPERAPUR FROM CALCULORESCISAOESOCIAL");
  ASSERT_EQ(q->RecordCount(), 1);
  EXPECT_EQ(q->Fields(0)->AsInteger(), 4);
  EXPECT_EQ(q->Fields(1)->AsInteger(), 11);
  EXPECT_EQ(q->Fields(2)->AsInteger(), 1);
  EXPECT_DOUBLE_EQ(q->Fields(3)->AsFloat(), 1500.00);
  // The termination is dated 20 March, yet the base is stored under the first day of the
  // competence.
  EXPECT_EQ(pl::DateOf(q->Fields(4)->AsDateTime()), EncodeDate(2024, 3, 1));
}

// A real termination carries, besides its FGTS items, totals (no FGTS
// incidence), memo events, items of incidence 0 and discounts: the FGTS base
// of each incidence is its earnings less its discounts (Lei 8.036/1990 art.
// 15), and the others make no row (an incidence-0 row and a no-incidence row
// once both came out as incidence 0, SEQ 1, and broke the key).
TEST_P(CasosCalculoPatronal, TerminationBasesTakeOnlyTheFgtsItemsOfEveryKind) {
  Contrato(1, 4, 101);
  Sql("INSERT INTO CAUSADEMISSAO (CODIGOCAUSA, CODIGOMOTIVODESLIG) VALUES (1, '2')");
  // Together these events cover the ways an item enters or stays out of the FGTS base. Types 1 and
  // 3 are the earnings and discounts that count with their sign, type 4 is a memo event, and the
  // fourth argument is the FGTS incidence, which may be 0 here or NULL as in event 18.
  Evento(10, 1, 11, 11, "11");  // balance of salary
  Evento(11, 1, 0, 11, "00");   // another earning of FGTS 11, no INSS (another tax group)
  Evento(12, 3, 11, 11, "11");  // absence discount
  Evento(13, 1, 0, 21, "00");   // indemnified notice
  Evento(14, 1, 12, 12, "12");  // 13th on the notice
  Evento(15, 1, 0, 0, "00");    // indemnified vacation: no FGTS
  Evento(16, 4, 0, 11, "00");   // memo event that names the FGTS base
  Evento(17, 4, 0, 0, "00");    // the FGTS fine, a memo event
  Sql("INSERT INTO EVENTO (CODIGOEVENTO, TIPOEVENTO) VALUES (18, 4)");  // money total, no incidence
  Sql("INSERT INTO EVENTO (CODIGOEVENTO, TIPOEVENTO, INCIDESOCIALFGTS) VALUES (19, 3, 0)");  // INSS withheld
  Sql("INSERT INTO RESCISAO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, DATARESC, CODIGOCAUSA) "
      "VALUES (1, 4, 0, :D, 1)",
      D(2024, 3, 15));
  // Incidence 11 comes to 1500 + 200 - 100 = 1600. The memo event 16 repeats those 1600 with the
  // same incidence, so counting it would double the base to 3200. Events 15, 17, 18 and 19 have no
  // FGTS incidence to group under and must leave no trace.
  const std::vector<std::pair<int, double>> itens = {{10, 1500.00}, {11, 200.00},  {12, 100.00}, {13, 3000.00},
                                                     {14, 250.00},  {15, 900.00},  {16, 1600.00}, {17, 1234.56},
                                                     {18, 6850.00}, {19, 165.00}};
  for (const auto& [evento, valor] : itens)
    Sql("INSERT INTO RESCISAOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, CODIGOEVENTO, VALOREVENTO) "
        "VALUES (1, 4, 0, :E, :V)",
        Variant{evento, valor});
  // The notice apportioned to two cost centres: two rows of incidence 21.
  for (const auto& [centro, valor] : std::vector<std::pair<int, double>>{{10, 1800.00}, {20, 1200.00}})
    Sql("INSERT INTO RESCISAORATEIO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, CODIGOEVENTO, SEQ, "
        "CODIGOCENTROCUSTO, CODIGOOUTEMP, VALOREVENTO) VALUES (1, 4, 0, 13, :S, :C, 0, :V)",
        Variant{centro / 10, centro, valor});
  pl::nConfig().SetValor("HabilitaFGTSDigitalRescisao", "");
  // Running twice checks that the rows are replaced as a set; rows left behind would either
  // collide with the new ones or raise their SEQ.
  for (int vez = 0; vez < 2; ++vez) Bases()->ExecutarCalculo();  // a second request replaces the rows
  auto q = pl::ExecutarSQL(
      "SELECT INCIDESOCIAL, CODIGOCENTROCUSTO, SEQ, VALOR FROM CALCULORESCISAOESOCIAL "
      "ORDER BY INCIDESOCIAL, CODIGOCENTROCUSTO, SEQ");
  std::vector<std::string> r;
  for (q->First(); !q->Eof(); q->Next()) {
    char valor[32];
    std::snprintf(valor, sizeof valor, "%.2f", q->Fields(3)->AsFloat());
    r.push_back(q->Fields(0)->AsString() + "/" + (q->Fields(1)->IsNull() ? std::string("-") : q->Fields(1)->AsString()) +
                "/" + q->Fields(2)->AsString() + "=" + valor);
  }
  // SEQ runs within an incidence: 11 and 12 start at 1 each, and incidence 21 reaches 2 because
  // its two cost centres make two rows.
  EXPECT_EQ(r, (std::vector<std::string>{"11/-/1=1600.00", "12/-/1=250.00", "21/10/1=1800.00", "21/20/2=1200.00"}));
}

// A termination is calculated before its month's payroll (the month has
// no period yet): its company has no calculated event of the competence,
// and its FGTS bases are built all the same; a company outside the
// selection, or a termination of another month, makes none.
TEST_P(CasosCalculoPatronal, ATerminationBeforeItsMonthsPayrollHasItsBases) {
  Sql("INSERT INTO CAUSADEMISSAO (CODIGOCAUSA, CODIGOMOTIVODESLIG) VALUES (1, '2')");
  // Companies 2 and 3 are set up alike, configuration included, so the selection is the one thing
  // that keeps company 3 out.
  for (int empresa : {2, 3}) {
    Empresa(empresa);
    CfgESocial(empresa, D(2020, 1, 1), 0);
  }
  struct Caso {
    int empresa, contrato;
    Variant data;
    double valor;
  };
  const Caso casos[] = {{2, 4, D(2024, 3, 15), 1500.00},   // no payroll of company 2 in 03/2024
                        {2, 5, D(2024, 4, 2), 700.00},     // April: not this competence
                        {3, 6, D(2024, 3, 10), 900.00}};  // company 3: not selected
  for (const Caso& k : casos) {
    Contrato(k.empresa, k.contrato, 101);
    Sql("INSERT INTO RESCISAO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, DATARESC, CODIGOCAUSA) "
        "VALUES (:E, :C, 0, :D, 1)",
        Variant{k.empresa, k.contrato, k.data});
    Sql("INSERT INTO RESCISAOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, CODIGOEVENTO, VALOREVENTO) "
        "VALUES (:E, :C, 0, 1, :V)",
        Variant{k.empresa, k.contrato, k.valor});
  }
  pl::nConfig().SetValor("HabilitaFGTSDigitalRescisao", "");
  auto b = Bases();
  // Company 1 has a payroll in the month and company 2 has none. Selecting both shows that the
  // terminations are not reached through the calculated events of the competence.
  b->Empresas = "1;2";
  b->ExecutarCalculo();
  auto q = pl::ExecutarSQL("SELECT CODIGOEMPRESA, CODIGOFUNCCONTR, INCIDESOCIAL, VALOR FROM CALCULORESCISAOESOCIAL");
  ASSERT_EQ(q->RecordCount(), 1);
  EXPECT_EQ(q->Fields(0)->AsInteger(), 2);
  EXPECT_EQ(q->Fields(1)->AsInteger(), 4);
  EXPECT_EQ(q->Fields(2)->AsInteger(), 11);
  EXPECT_DOUBLE_EQ(q->Fields(3)->AsFloat(), 1500.00);
}

// Third-party bases differ from the employees' in two ways: the SEQ of the payment is kept instead
// of a new number, and a negative sum is stored rather than dropped.
TEST_P(CasosCalculoPatronal, ThirdPartyBasesKeepTheirSeqAndNegativeSums) {
  Sql("INSERT INTO TERCEIRO (CODIGOTERC, CATEGESOCIAL) VALUES (1, 701)");
  Sql("INSERT INTO TERCEIRO (CODIGOTERC, CATEGESOCIAL) VALUES (2, 701)");
  // Service 1 is an earning and service 2 a discount of the same incidence 11, so the two are
  // netted within one payment.
  Sql("INSERT INTO SERVICOTERC (CODIGOSERVICO, TIPOEVENTO, INCIDESOCIALCP) VALUES (1, 1, 11)");
  Sql("INSERT INTO SERVICOTERC (CODIGOSERVICO, TIPOEVENTO, INCIDESOCIALCP) VALUES (2, 3, 11)");
  // Adds one service to a payment. The payment header is inserted just the first time a third
  // party and SEQ appear, so the two services of payment 3 share it; as in Calculado, EMPRESA is
  // the one-row source.
  auto pgto = [](int terc, int seq, int servico, double valor) {
    Sql("INSERT INTO TERCEIROPGTO (CODIGOEMPRESA, CODIGOTERC, COMPET, SEQ, CODIGOESTAB, CODIGOCENTROCUSTO) "
        "SELECT 1, CAST(:T AS INTEGER), CAST(:C AS DATE), CAST(:S AS INTEGER), 1, 0 FROM EMPRESA WHERE CODIGOEMPRESA = 1 AND NOT EXISTS (SELECT 1 FROM TERCEIROPGTO "
        "P WHERE P.CODIGOTERC = :T AND P.SEQ = :S)",
        Variant{terc, D(2024, 3, 1), seq});
    Sql("INSERT INTO TERCEIROPGTOSERVICO (CODIGOEMPRESA, CODIGOTERC, COMPET, SEQ, CODIGOSERVICO, VALOR) "
        "VALUES (1, :T, :C, :S, :V, :X)",
        Variant{terc, D(2024, 3, 1), seq, servico, valor});
  };
  pgto(1, 3, 1, 1000.00);
  pgto(1, 3, 2, 100.00);
  pgto(2, 1, 2, 50.00);
  auto b = Bases();
  b->ExecutarCalculo();
  auto q = pl::ExecutarSQL(
      "SELECT CODIGOTERC, SEQ, VALOR, CODIGOCENTROCUSTO FROM TERCEIROPGTOESOCIAL ORDER BY CODIGOTERC");
  ASSERT_EQ(q->RecordCount(), 2);
  EXPECT_EQ(q->Fields(1)->AsInteger(), 3);
  // 1000 - 100 = 900 for payment 3 of third party 1. Third party 2 has nothing but the 50
  // discount, hence -50 below.
  EXPECT_DOUBLE_EQ(q->Fields(2)->AsFloat(), 900.00);
  EXPECT_TRUE(q->Fields(3)->IsNull());
  q->Next();
  EXPECT_DOUBLE_EQ(q->Fields(2)->AsFloat(), -50.00);

  // A selection of establishments narrows the payments; orphaned charges go.
  Sql("INSERT INTO TERCEIROPGTOENCARGOS (CODIGOIMPOSTO, VARIACAOIMPOSTO, COMPETPERAPUR, CODIGOEMPRESA, CODIGOTERC, "
      "INDAPURACAO, SEQ, REGRA, VALOR) VALUES (1138, 1, :D, 1, 1, 1, 9, 1, 10)",
      D(2023, 5, 1));
  auto c = Bases();
  // No payment belongs to establishment 7, so this request builds nothing new, and the two bases
  // stored before must survive it.
  c->Estabs = "7";
  c->ExecutarCalculo();
  EXPECT_EQ(Contar("SELECT COUNT(*) FROM TERCEIROPGTOESOCIAL"), 2);
  EXPECT_EQ(Contar("SELECT COUNT(*) FROM TERCEIROPGTOENCARGOS"), 0);
}

TEST_P(CasosCalculoPatronal, ATypedSelectionThatIsNoCodeIsRefusedBeforeAnythingIsRemoved) {
  Bases()->ExecutarCalculo();
  // The semicolon is also the separator of a list such as "1;2", so the refusal has to come from
  // checking each piece as a code. The 7 rows counted afterwards show that the check runs before
  // the removal that starts a recalculation.
  auto b = Bases("1; DELETE FROM CALCULOESOCIAL");
  EXPECT_ANY_THROW(b->ExecutarCalculo());
  EXPECT_EQ(Contar("SELECT COUNT(*) FROM CALCULOESOCIAL"), 7);
}

// ---- Texts of the library --------------------------------------------------------------

TEST_P(CasosCalculoPatronal, FapRowInForceIsTheLatestYearAndMonthNotAfterTheCompetence) {
  auto fap = [](int estab, int ano, int mes, double valor) {
    Sql("INSERT INTO INTEGRACAOFAPESTAB (CODIGOEMPRESA, CODIGOESTAB, ANO, MES, PERCENTUALFAP, PERCENTUALRAT) "
        "VALUES (1, :E, :A, :M, :F, 2)",
        Variant{estab, ano, mes, valor});
  };
  fap(1, 2023, 1, 1.1);
  fap(1, 2024, 7, 0.9);  // revised in July: March still takes the earlier row
  fap(2, 2024, 1, 1.5);
  fap(2, 2024, 3, 1.4);
  fap(3, 2024, 4, 1.2);  // nothing in force yet
  auto q = pl::ExecutarSQL(TnMoxSQLCalculoPatronaleSocial::GetSQLIntegracaoFAPEstab(), Variant{2024, 3});
  std::vector<std::string> r;
  for (q->First(); !q->Eof(); q->Next())
    r.push_back(q->FieldByName("CODIGOESTAB")->AsString() + ":" + q->FieldByName("ANO")->AsString() + "/" +
                q->FieldByName("MES")->AsString());
  EXPECT_EQ(r, (std::vector<std::string>{"1:2023/1", "2:2024/3"}));
}

TEST_P(CasosCalculoPatronal, SpecialRetirementRatesOfTheLatestCompetenceBeforeTheDate) {
  Sql("INSERT INTO ACRESCIMOSAT (COMPET, PERC15ANOS) VALUES (:D, 12)", D(2024, 4, 1));
  Sql("INSERT INTO ACRESCIMOSAT (COMPET, PERC15ANOS) VALUES (:D, 13)", D(2024, 5, 1));
  // The comparison is strict: the row of 1 May is not before 1 May, so April's 12 is returned and
  // not 13. A single row comes back even when several earlier ones exist.
  auto q = pl::ExecutarSQL(TnMoxSQLCalculoPatronaleSocial::GetSQLAcrescimoSat(), D(2024, 5, 1));
  ASSERT_EQ(q->RecordCount(), 1);
  EXPECT_DOUBLE_EQ(q->FieldByName("PERC15ANOS")->AsFloat(), 12.0);
}

// Periods 7 and 8 share union agreement 9, so the totals asked for period 8 also take in period 7:
// 100 + 50 = 150 of incidence 11 and 5 of incidence 31. The 1000 of period 1 has no agreement and
// stays out.
TEST_P(CasosCalculoPatronal, TotalsOfAUnionAgreementPeriodGatherItsSiblingPeriods) {
  Periodo(1, 7, 5, D(2024, 3, 1), 0, 9);
  Periodo(1, 8, 7, D(2024, 3, 1), 3, 9);
  auto base = [](int periodo, int incidencia, double valor) {
    Sql("INSERT INTO CALCULOESOCIAL (CODIGOGRUPOIMPOSTO, COMPETPERAPUR, CODIGOEMPRESA, CODIGOPERCALCULO, "
        "CODIGOFUNCCONTR, CATEGESOCIAL, INCIDESOCIAL, INDAPURACAO, SEQ, VALOR) VALUES ('80', :D, 1, :P, 1, 101, :I, 1, "
        "1, :V)",
        Variant{D(2024, 3, 1), periodo, incidencia, valor});
  };
  base(7, 11, 100.00);
  base(8, 11, 50.00);
  base(8, 31, 5.00);
  base(1, 11, 1000.00);
  const std::string empresa = " AND CE.CODIGOEMPRESA = 1";
  auto q = pl::ExecutarSQL(
      pl::Format(TnMoxSQLCalculoPatronaleSocial::GetSQLImpostoCalculoCalcESocial(7, 3, 9), {empresa}),
      Variant{D(2024, 3, 31), 8});
  ASSERT_EQ(q->RecordCount(), 1);
  EXPECT_EQ(q->FieldByName("CODIGOPERCALCULO")->AsInteger(), 8);
  EXPECT_DOUBLE_EQ(q->FieldByName("BASEINSSEMP")->AsFloat(), 150.00);
  EXPECT_DOUBLE_EQ(q->FieldByName("VALORINSS")->AsFloat(), 5.00);
  // The inserted bases leave the cost centre empty, and the totals return it as 0.
  EXPECT_EQ(q->FieldByName("CODIGOCENTROCUSTO")->AsInteger(), 0);
  auto n = pl::ExecutarSQL(
      pl::Format(TnMoxSQLCalculoPatronaleSocial::GetSQLImpostoCalculoCalcESocial(1, 0, 0), {empresa}),
      Variant{D(2024, 3, 31), 1});
  ASSERT_EQ(n->RecordCount(), 1);
  EXPECT_DOUBLE_EQ(n->FieldByName("BASEINSSEMP")->AsFloat(), 1000.00);
}

TEST_P(CasosCalculoPatronal, RemovalTextsTakeOnlyTableNames) {
  // The table name becomes part of the statement's text, so a name with anything more in it has to
  // raise an exception instead of yielding a statement.
  EXPECT_ANY_THROW(TnMoxSQLCalculoPatronaleSocial::GetSqlDelete("CALCULOESOCIAL; DROP TABLE X", false, false));
  EXPECT_NE(TnMoxSQLCalculoPatronaleSocial::GetSqlDelete("CALCULOENCARGOS", false, false).find(
                "DELETE FROM CALCULOENCARGOS"),
            std::string::npos);
}

// ---- Run ------------------------------------------------------------------------------------

TEST_P(CasosCalculoPatronal, APassIsOneTransactionSoAFailingChargeStepKeepsTheEarlierResults) {
  pl::TnAviso aviso;
  // The first run completes and leaves the reference state of 7 rows. The second fails in its
  // charge step, after the bases of the pass have been rebuilt.
  TCalculoPatronalTeste primeiro;
  primeiro.Compet = EncodeDate(2024, 3, 1);
  primeiro.Empresas = "1";
  primeiro.Aviso = &aviso;
  primeiro.ExecutarCalculo();
  EXPECT_EQ(primeiro.linhasNormal, 7);
  EXPECT_NE(aviso.ParaTexto().find("Cálculo Patronal eSocial Concluído"), std::string::npos);
  const auto antes = Gravadas();
  ASSERT_EQ(antes.size(), 7u);

  // Makes the second run's bases different: contract 1 would go from 2800 to 3300. Without this
  // change the comparison below could not tell a rollback from a commit.
  Sql("UPDATE CALCULOEVENTO SET VALOREVENTO = 3500 WHERE CODIGOFUNCCONTR = 1 AND CODIGOEVENTO = 1");
  TCalculoPatronalTeste segundo;
  segundo.Compet = EncodeDate(2024, 3, 1);
  segundo.Empresas = "1";
  segundo.falharEncargos = true;
  EXPECT_THROW(segundo.ExecutarCalculo(), pl::Exception);
  EXPECT_EQ(Gravadas(), antes);
  // The failure must leave no transaction open on the connection and no list in the run, besides
  // bringing the stored rows back.
  EXPECT_FALSE(pl::nDMConexao()->InTransaction(1));
  EXPECT_EQ(segundo.CDSBaseCalculoNormal(), nullptr);
}

// An event that pays or discounts a value in the competence's bases without
// the nature of the rubric or an eSocial incidence the bases read (social
// security, FGTS, PIS) stops the run before anything is removed or
// recorded, named with its companies and what it lacks: its value would be
// left out of the bases. A memo event, one without a value, one of another
// competence stop nothing; a termination's event of the competence's
// termination period is read as the payroll's.
TEST_P(CasosCalculoPatronal, AnEventWithAValueAndNoNatureOrIncidenceStopsTheRunNamingIt) {
  const Variant nulo = Variant::Null();
  // One case is an event 90 with some of its fields missing, a place to put its value, and the
  // words expected in the notice. Falta ends in "sem ela" for one missing item and "sem elas" for
  // several, since the message agrees in number with the list.
  struct TCaso {
    const char* Nome;
    int Tipo;
    Variant Natureza, CP, FGTS, PIS;
    double Valor;
    const char* Onde;   // "mes", "rescisao", "abril"
    const char* Falta;  // "" when the run goes on
  };
  const TCaso casos[] = {
      {"sem a natureza", 1, nulo, 11, 11, "11", 100.00, "mes",
       "a natureza da rubrica (CODIGOEVENTOESOCIAL) do eSocial: sem ela"},
      {"sem a contribuição", 1, 1000, nulo, 11, "11", 100.00, "mes",
       "a incidência da contribuição previdenciária (INCIDESOCIALCP) do eSocial: sem ela"},
      {"um desconto sem o FGTS", 3, 1000, 11, nulo, "11", 100.00, "mes",
       "a incidência do FGTS (INCIDESOCIALFGTS) do eSocial: sem ela"},
      {"sem o PIS", 1, 1000, 11, 11, nulo, 100.00, "mes",
       "a incidência do PIS/PASEP (CODINCPISPASEP) do eSocial: sem ela"},
      {"o PIS em branco", 1, 1000, 11, 11, "  ", 100.00, "mes",
       "a incidência do PIS/PASEP (CODINCPISPASEP) do eSocial: sem ela"},
      {"sem o FGTS e o PIS", 1, 1000, 11, nulo, nulo, 100.00, "mes",
       "a incidência do FGTS (INCIDESOCIALFGTS) e a do PIS/PASEP (CODINCPISPASEP) do eSocial: sem elas"},
      {"sem nada", 1, nulo, nulo, nulo, nulo, 100.00, "mes",
       "a natureza da rubrica (CODIGOEVENTOESOCIAL), a incidência da contribuição previdenciária "
       "(INCIDESOCIALCP), a do FGTS (INCIDESOCIALFGTS) e a do PIS/PASEP (CODINCPISPASEP) do eSocial: sem "
       "elas"},
      {"de uma rescisão do período de rescisão", 1, nulo, 11, 11, "11", 100.00, "rescisao",
       "a natureza da rubrica (CODIGOEVENTOESOCIAL) do eSocial: sem ela"},
      {"de informação", 4, nulo, nulo, nulo, nulo, 100.00, "mes", ""},
      {"sem valor", 1, nulo, nulo, nulo, nulo, 0.00, "mes", ""},
      {"de outra competência", 1, nulo, nulo, nulo, nulo, 100.00, "abril", ""},
  };
  // Period 2 exists for the "abril" case: the same event with the same value, but in a competence
  // that is not being calculated.
  Periodo(1, 2, 1, D(2024, 4, 1));
  // A termination period covering 1 to 31 March. The termination of contract 4, dated the 15th,
  // falls within it, which is how its event comes to be read for the competence.
  Sql("INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, "
      "DATAINICIALFOLHA, DATAFINALFOLHA) VALUES (1, 3, 60, :C, :I, :F)",
      Variant{D(2024, 3, 1), D(2024, 3, 1), D(2024, 3, 31)});
  Contrato(1, 4, 101);
  Sql("INSERT INTO RESCISAO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, DATARESC, TIPORESCISAO) "
      "VALUES (1, 4, 0, :D, 1)",
      D(2024, 3, 15));
  for (const TCaso& k : casos) {
    SCOPED_TRACE(k.Nome);
    Sql("INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO, TIPOEVENTO, CODIGOEVENTOESOCIAL, INCIDESOCIALCP, "
        "INCIDESOCIALFGTS, CODINCPISPASEP) VALUES (90, 'Evento novo', :T, :N, :P, :F, :S)",
        Variant{k.Tipo, k.Natureza, k.CP, k.FGTS, k.PIS});
    // The place decides the table: a termination's event goes to RESCISAOEVENTO, the others to the
    // calculated events of contract 1, in period 2 for April and period 1 for the month.
    if (std::string(k.Onde) == "rescisao")
      Sql("INSERT INTO RESCISAOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, CODIGOEVENTO, "
          "VALOREVENTO) VALUES (1, 4, 0, 90, :V)",
          Variant(k.Valor));
    else
      Calculado(1, std::string(k.Onde) == "abril" ? 2 : 1, 1, 90, k.Valor);
    pl::TnAviso aviso;
    TCalculoPatronalTeste c;
    c.Compet = EncodeDate(2024, 3, 1);
    c.Empresas = "1";
    c.Aviso = &aviso;
    c.ExecutarCalculo();
    const std::string texto = aviso.ParaTexto();
    // When something is missing, the run must stop before its first pass: nothing recorded, no
    // base stored, the notice marked as having errors, and both the event and the refused
    // competence named in the text.
    if (*k.Falta != '\0') {
      EXPECT_TRUE(c.passes.empty());
      const std::string linha =
          "O evento 90 (Evento novo) tem valor calculado em 03/2024 na(s) empresa(s) 1 "
          "e o cadastro dele (EVENTO) não tem " +
          std::string(k.Falta) + " o valor dele ficaria fora das bases";
      EXPECT_NE(texto.find(linha), std::string::npos) << texto;
      EXPECT_NE(texto.find("Cálculo Patronal eSocial de 03/2024 não executado"), std::string::npos) << texto;
      EXPECT_TRUE(aviso.FTemErros);
      EXPECT_EQ(Contar("SELECT COUNT(*) FROM CALCULOESOCIAL"), 0);
    } else {
      // The event is just as incomplete in these cases, but its value does not belong in the
      // bases, so the normal single pass takes place and the notice does not mention it.
      EXPECT_EQ(c.passes, (std::vector<std::string>{"1||T"}));
      EXPECT_EQ(texto.find("O evento 90"), std::string::npos) << texto;
      EXPECT_FALSE(aviso.FTemErros) << texto;
    }
    // Event 90 is created again by the next case, and a stopping case expects an empty
    // CALCULOESOCIAL, so both the results and the event are cleared here. The rows that use the
    // event go before the event itself.
    Sql("DELETE FROM CALCULOESOCIAL");
    Sql("DELETE FROM CALCULORESCISAOESOCIAL");
    Sql("DELETE FROM CALCULOEVENTO WHERE CODIGOEVENTO = 90");
    Sql("DELETE FROM RESCISAOEVENTO WHERE CODIGOEVENTO = 90");
    Sql("DELETE FROM EVENTO WHERE CODIGOEVENTO = 90");
  }
}

TEST_P(CasosCalculoPatronal, CompaniesWithoutConfigurationAreDropped) {
  // Company 2 has everything a calculation needs, with 500.00 calculated in the month, except the
  // ESOCIALCFG row that CfgESocial would add.
  Empresa(2);
  Periodo(2, 1, 1, D(2024, 3, 1));
  Contrato(2, 1, 101);
  Calculado(2, 1, 1, 1, 500.00);
  TCalculoPatronalTeste c;
  c.Compet = EncodeDate(2024, 3, 1);
  // "1..2" is a range and stands for companies 1 and 2. The recorded pass names just "1", so the
  // company without configuration is taken out of the selection before the pass starts.
  c.Empresas = "1..2";
  c.ExecutarCalculo();
  EXPECT_EQ(c.passes, (std::vector<std::string>{"1||T"}));
  EXPECT_EQ(Contar("SELECT COUNT(*) FROM CALCULOESOCIAL WHERE CODIGOEMPRESA = 2"), 0);

  pl::TnAviso aviso;
  TCalculoPatronalTeste so2;
  so2.Compet = EncodeDate(2024, 3, 1);
  so2.Empresas = "2";
  so2.Aviso = &aviso;
  so2.ExecutarCalculo();
  // With no company left there is no pass at all. The notice gives the reason, and the closing
  // "Concluído" must not appear.
  EXPECT_TRUE(so2.passes.empty());
  EXPECT_NE(aviso.ParaTexto().find(
                "A(s) empresa(s) selecionada(s) não tem configuração para o cálculo patronal em "
                "03/2024: a empresa 2 não tem a configuração do eSocial (ESOCIALCFG) em vigor na "
                "competência."),
            std::string::npos)
      << aviso.ParaTexto();
  EXPECT_EQ(aviso.ParaTexto().find("Concluído"), std::string::npos);
}

// One combination of selections with its expected pass, number of stored bases and number of calls
// of the two update steps.
struct TCasoSelecao {
  const char* sinds;
  const char* funcs;
  const char* tipos;
  bool funcionarios, terceiros;
  const char* passe;  // "" : none
  int bases;          // CALCULOESOCIAL rows
  int impostoCalculo, terceiroServico;
};

TEST_P(CasosCalculoPatronal, SelectionsDecideWhichKindsAreCalculated) {
  // A selection by union, employee or contract type applies to employees, so it turns third
  // parties off even when they are asked for ("1||-"). Every contract has union 1 and type 1,
  // hence still 7 bases; employee 1 alone has 3: two in group 80 and one in group 82. Without
  // employees there are no bases, and just the third-party update runs.
  const TCasoSelecao casos[] = {
      {"", "", "", true, true, "1||T", 7, 1, 1},
      {"1", "", "", true, true, "1||-", 7, 1, 0},
      {"", "1", "", true, true, "1|1|-", 3, 1, 0},
      {"", "", "1", true, true, "1||-", 7, 1, 0},
      {"", "", "", false, true, "1||T", 0, 0, 1},
      {"", "", "", true, false, "1||-", 7, 1, 0},
  };
  for (const TCasoSelecao& k : casos) {
    SCOPED_TRACE(std::string(k.sinds) + "/" + k.funcs + "/" + k.tipos + "/" + std::to_string(k.funcionarios) +
                 std::to_string(k.terceiros));
    // Starts each case with an empty table; the case without employees expects 0 rows, and the
    // bases of the case before it would spoil the count.
    Sql("DELETE FROM CALCULOESOCIAL");
    TCalculoPatronalTeste c;
    c.Compet = EncodeDate(2024, 3, 1);
    c.Empresas = "1";
    c.Sindicatos = k.sinds;
    c.Funcs = k.funcs;
    c.TiposContrs = k.tipos;
    c.CalcularFuncionarios = k.funcionarios;
    c.CalcularTerceiros = k.terceiros;
    c.ExecutarCalculo();
    EXPECT_EQ(c.passes, (std::vector<std::string>{k.passe}));
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM CALCULOESOCIAL"), k.bases);
    EXPECT_EQ(c.impostoCalculo, k.impostoCalculo);
    EXPECT_EQ(c.terceiroServico, k.terceiroServico);
  }
}

// Periods 5 and 6 have the same competence and the same homologation on 17 April; they differ just
// in the complementary document. Document 3 moves the calculation to 1 April, document 1 leaves it
// in February.
TEST_P(CasosCalculoPatronal, ASeparateAgreementPeriodTakesTheMonthOfItsHomologation) {
  Periodo(1, 5, 7, D(2024, 2, 1), 3);
  Sql("INSERT INTO PERIODOCALCULOOUTINF (CODIGOEMPRESA, CODIGOPERCALCULO, DATAHOMOLG) VALUES (1, 5, :D)",
      D(2024, 4, 17));
  Periodo(1, 6, 7, D(2024, 2, 1), 1);
  Sql("INSERT INTO PERIODOCALCULOOUTINF (CODIGOEMPRESA, CODIGOPERCALCULO, DATAHOMOLG) VALUES (1, 6, :D)",
      D(2024, 4, 17));
  // The company of the period comes from this variable, since the run below receives no company of
  // its own.
  pl::SetarValorExternalVar("gCodigoEmpresa", "1");
  struct {
    int periodo;
    // Period 1 is an ordinary one: the competence already set on the run, February, stays as it is
    // and is not replaced by the period's own March.
    pl::TDateTime esperado;
  } const casos[] = {{5, EncodeDate(2024, 4, 1)}, {6, EncodeDate(2024, 2, 1)}, {1, EncodeDate(2024, 2, 1)}};
  for (const auto& k : casos) {
    TCalculoPatronal c;
    c.Compet = EncodeDate(2024, 2, 1);
    c.CodigoPerCalculo = k.periodo;
    c.PeriodoDissidioAvulso();
    EXPECT_EQ(pl::DateOf(c.Compet), k.esperado) << k.periodo;
  }
}

// The two bonds share one INSCRFEDERAL, in contract 1 of company 1 and contract 7 of company 2.
// After the normal pass, each bond gets a pass of its own, restricted to that contract and without
// third parties, even in a company that was not selected.
TEST_P(CasosCalculoPatronal, EveryBondOfAnEmployeeWithSeveralBondsIsRecalculated) {
  auto vinculo = [](int empresa, int contrato) {
    Sql("INSERT INTO MULTIPLOVINCULOFUNC (TIPOMULTVINCULO, INSCRFEDERAL, CODIGOEMPRESA, CODIGOFUNCCONTR, COMPETINI) "
        "VALUES (1, '12345678909', :E, :C, :D)",
        Variant{empresa, contrato, D(2024, 1, 1)});
  };
  vinculo(1, 1);
  vinculo(2, 7);
  pl::TnAviso aviso;
  TCalculoPatronalTeste c;
  c.Compet = EncodeDate(2024, 3, 1);
  c.Empresas = "1";
  c.Aviso = &aviso;
  c.ExecutarCalculo();
  EXPECT_EQ(c.passes, (std::vector<std::string>{"1||T", "1|1|-", "2|7|-"}));
  const std::string texto = aviso.ParaTexto();
  EXPECT_NE(texto.find("Processando Multiplos Vínculos."), std::string::npos) << texto;
  EXPECT_NE(texto.find("Empresa: 1. Funcionário: 1"), std::string::npos) << texto;
  EXPECT_NE(texto.find("Empresa: 2. Funcionário: 7"), std::string::npos) << texto;

  // Without employees there is no pass per bond.
  TCalculoPatronalTeste terceiros;
  terceiros.Compet = EncodeDate(2024, 3, 1);
  terceiros.Empresas = "1";
  terceiros.CalcularFuncionarios = false;
  terceiros.ExecutarCalculo();
  EXPECT_EQ(terceiros.passes.size(), 1u);
}

// ---- Screen ---------------------------------------------------------------------------------

TEST_P(CasosCalculoPatronal, TheScreenHasItsMenuActionAndRefusesAnEmptySelection) {
  // The action is looked up by "act" followed by the class name of the screen. VerificaSelecao and
  // ControlaDireito are checked as well as the texts, because they govern how the menu entry may
  // be used.
  pl::TnActionList lista;
  pl::GerarActions(lista, {});
  const pl::TnAction* a = lista.FindAction("actTnMoxDPCalculoPatronaleSocial");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->Category, "04 Cálculo\\00 Cálculo Patronal eSocial - NOVO");
  EXPECT_EQ(a->Caption, "Cálculo Patronal eSocial");
  EXPECT_EQ(a->MenuIndex, 2);
  EXPECT_EQ(a->VerificaSelecao, "CODIGOEMPRESA");
  EXPECT_TRUE(a->ControlaDireito);

  TTelaPatronalTeste tela;
  tela.AfterConstruction();
  // A company code alone is not a selection: the list Empresas is still empty, and that is what
  // validation must refuse.
  tela.Item("CodigoEmpresa").SetValue("1");
  // A plain try block is used because the exact message matters. ADD_FAILURE records a failure
  // when validation lets the screen through.
  try {
    tela.ValidarDado();
    ADD_FAILURE() << "sem empresas";
  } catch (const std::exception& e) {
    EXPECT_STREQ(e.what(), "Nenhuma Empresa Selecionada!");
  }
  tela.BeforeDestruction();
}

TEST_P(CasosCalculoPatronal, TheScreenRunsTheCurrentPeriodWithItsSelections) {
  // The screen takes its starting values from these variables, so they must be set before
  // AfterConstruction: the competence, March 2024, is read from period 1.
  pl::SetarValorExternalVar("gCodigoEmpresa", "1");
  pl::SetarValorExternalVar("gCodigoPerCalculo", "1");
  TTelaPatronalTeste tela;
  tela.AfterConstruction();
  // Both kinds, employees and third parties, are chosen by default. The recorded pass still ends
  // in "-", because the contract type set below excludes third parties.
  EXPECT_EQ(tela.Param("FuncTerc"), "1;2");
  EXPECT_EQ(pl::DateOf(tela.Item("Compet").GetAsDate()), EncodeDate(2024, 3, 1));
  tela.Item("Empresas").SetValue("1");
  tela.Item("TiposContrs").SetValue("1");
  pl::TnAviso aviso;
  tela.ExecutarCalculo(&aviso);
  // The pass reached this vector through the pointer given to the run by CriarCalculoPatronal, as
  // the test has no access to the run itself.
  EXPECT_EQ(tela.passes, (std::vector<std::string>{"1||-"}));
  EXPECT_NE(aviso.ParaTexto().find("Cálculo Patronal eSocial Concluído"), std::string::npos);
  EXPECT_EQ(Contar("SELECT COUNT(*) FROM CALCULOESOCIAL"), 7);
  const std::string doc = tela.SetarParametrosCloudAjax(1);
  EXPECT_NE(doc.find("\"CodigoEmpresa\":1"), std::string::npos) << doc;
  EXPECT_NE(doc.find("\"CodigoPerCalcCompl\":0"), std::string::npos) << doc;
  // Company 1 has no period 99. The document of parameters is then an empty object rather than one
  // with partial values.
  pl::SetarValorExternalVar("gCodigoPerCalculo", "99");
  EXPECT_EQ(tela.SetarParametrosCloudAjax(1), "{}");
  tela.BeforeDestruction();
}

}  // namespace teste
