/*
 * Seeds a small payroll database for a test, runs accounting audits by class name and compares the
 * findings whole, with message text, record key and order. SetUp opens the base for the connection
 * kind under test; a test then adds its own rows with Sql, builds parameters with Parametros and
 * calls Achados, which creates the audit, executes it and flattens its results. Many tests change
 * rows between two runs, so the order of their statements is part of the case. The tests on
 * accounting values also swap process-wide sources of balances, postings and movements, and put
 * the previous ones back on leaving scope. The cases run where a source that includes this header
 * instantiates the suite.
 */
#pragma once
// The accounting-group audits that read the database alone, over three
// companies of one monthly competence (03/2024): 1 "Alfa" and 2 "Beta" post
// to accounting, 3 "Gama" does not. Company 1 has contracts 1, 2 and 3,
// company 2 contract 21, company 3 contract 31; every contract is calculated
// in its company's period 10, and the selected period is period 10 of the
// active company 1.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <tuple>
#include <utility>
#include <ostream>
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ExternalVars.h"
#include "platform/data/Params.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "wageaudit/audits/accounting/nCtbDPGerarSaldoCtbIndividual.h"
#include "wageaudit/audits/accounting/nMoxAuditoriaMovimentoContabil.h"
#include "wageaudit/framework/nMoxAuditores.h"
#include "wageaudit/framework/nMoxAuditoria.h"
#include "wagecore/tests/support/FabricaDadosFolha.h"

namespace teste {

// The parameter is the kind of connection, so a case runs once for each kind the suite is
// instantiated with. The helpers are static and take no connection: they work on the one SetUp
// opened, so they can't be called before it. The rows seeded here are shared ground for the tests
// below, and changing a code, a name or the 03/2024 competence changes expected messages and keys
// throughout.
class CasosAuditoriaContabil : public ::testing::TestWithParam<pl::TTipoCon> {
 protected:
  void SetUp() override {
    db_ = pl::TBancoTeste::Novo(GetParam());
    // GTEST_SKIP returns from SetUp at once, so nothing below is seeded and the test body doesn't
    // run. TearDown still runs after a skip, with db_ null and gCodigoEmpresa not set.
    if (!db_) GTEST_SKIP() << "FOLHA_PG não definido";
    db_->Abrir();
    // Code and name both reach the expected texts: a finding of this company begins with "Empresa:
    // 1 Alfa".
    fab_.Empresa({1, "Alfa", 1, "11111111000191"});
    fab_.Empresa({2, "Beta", 1, "22222222000191"});
    fab_.Empresa({3, "Gama", 1, "33333333000191"});
    // Only the two codes are set; the rest comes from the defaults of TContratoTeste. The expected
    // messages count on an employee named after his contract, such as "Funcionário: 21 Funcionário
    // 21".
    for (auto [empresa, contrato] : std::vector<std::pair<int, int>>{{1, 1}, {1, 2}, {1, 3}, {2, 21}, {3, 31}}) {
      TContratoTeste c;
      c.Empresa = empresa;
      c.Contrato = contrato;
      fab_.Contrato(c);
    }
    for (int empresa : {1, 2, 3}) {
      TPeriodoTeste p;
      p.Empresa = empresa;
      p.Codigo = 10;
      p.Compet = pl::EncodeDate(2024, 3, 1);
      fab_.Periodo(p);
      // This is an UPDATE, so the company's CFGEMPRESAMOX row has to exist by now; without one it
      // would change nothing. Group 1 is the group under which the tests file their TABELACONTABIL
      // and EVENTOTABELACONTABIL rows, so a table stored under another group would not belong to
      // these companies.
      Sql("UPDATE CFGEMPRESAMOX SET CONTABILIZA = :C, CODIGOGRUPOTABELACONTABIL = 1 WHERE CODIGOEMPRESA = :E",
          pl::VarArrayOf({empresa == 3 ? "0" : "1", empresa}));
    }
    // A period of another type in the same competence is never audited.
    TPeriodoTeste outro;
    // Same company and same month as period 10, with no contract placed in it: only the code and
    // TipoCalc tell the two apart.
    outro.Empresa = 1;
    outro.Codigo = 11;
    outro.TipoCalc = 21;
    outro.Compet = pl::EncodeDate(2024, 3, 1);
    fab_.Periodo(outro);
    // Places each contract in period 10 of its own company. The pairs must match the contracts
    // created above; a contract added there and not here would exist without belonging to the
    // selected period.
    for (auto [empresa, contrato] : std::vector<std::pair<int, int>>{{1, 1}, {1, 2}, {1, 3}, {2, 21}, {3, 31}}) {
      Sql("INSERT INTO FUNCPERCALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, DATALOCAL) "
          "VALUES (:E, :F, 10, :D)",
          pl::VarArrayOf({empresa, contrato, pl::Variant::FromDate(pl::EncodeDate(2020, 1, 1))}));
    }
    // The active company is process-wide text, not a parameter of the audit. Tests that prove an
    // audit does without it remove it, and one test sets values that aren't a single number.
    pl::SetarValorExternalVar("gCodigoEmpresa", "1");
  }
  // Some tests have already removed gCodigoEmpresa, so this can be its second removal. The
  // connection is closed before db_, the owner of the test base, is released. Other external
  // variables and the swapped accounting sources are not put back here: a test that sets them has
  // to undo them itself.
  void TearDown() override {
    pl::RemoverExternalVar("gCodigoEmpresa");
    pl::FecharConexao();
    db_.reset();
  }
  // The values follow the first appearance of each placeholder, and a name used twice takes one
  // value: with (:E, :F, :L, 1, :K, 1, :K) four values are given and the last fills both :K. A
  // statement with one placeholder may take a bare Variant instead of an array, and one with none
  // takes the default.
  static void Sql(const std::string& texto, const pl::Variant& valores = pl::Variant()) {
    pl::ExecutarSQLDireto(texto, valores);
  }
  static pl::Variant Data(int a, int m, int d) { return pl::Variant::FromDate(pl::EncodeDate(a, m, d)); }
  // The day is always 02/04/2024, so two moments differ by the time alone. The timing tests rest
  // on this: 9:59:59 is one second before the 10:00:00 that Calculado writes, and 10:00:00 is
  // exactly equal to it.
  static pl::Variant Momento(int h, int min, int s) {
    return pl::Variant::FromDate(pl::EncodeDateTime(2024, 4, 2, h, min, s));
  }
  // The event `evento` calculated for the contract in period 10, posted at
  // 02/04/2024 10:00:00.
  static void Calculado(int empresa, int contrato, int evento, int periodo = 10) {
    // The value is a constant 100 and the moment a constant 10:00:00. A test that needs a later
    // posting, such as the one at 10:05, writes its own INSERT.
    Sql("INSERT INTO CALCULOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, VALOREVENTO, "
        "DATAHORALCTO) VALUES (:E, :F, :P, :V, 100, :H)",
        pl::VarArrayOf({empresa, contrato, periodo, evento, Momento(10, 0, 0)}));
  }
  // The defaults repeat what SetUp stores: companies 1 and 2 post, 3 does not. The two lists are
  // plain parameters, so a test can make them disagree with CONTABILIZA to see which one an audit
  // obeys. The first and last competence are the same month, and the company selection is the
  // range 1..3 whatever the lists say. The caller owns the result and may set further parameters
  // on it, as the balance tests do with the payroll dates.
  static std::unique_ptr<pl::TParams> Parametros(const std::string& sim = "1;2", const std::string& nao = "3") {
    TnMoxAuditoria run;
    run.EmpresasContabilizaSim = sim;
    run.EmpresasContabilizaNao = nao;
    run.Empresas = "1..3";
    run.CodigoPerCalculo = 10;
    run.CompetIni = pl::EncodeDate(2024, 3, 1);
    run.CompetFin = pl::EncodeDate(2024, 3, 1);
    return run.Pegarparametros();
  }
  // A finding reduced to the three things the tests compare. It holds copies, so it stays valid
  // after the audit that produced it is destroyed.
  struct TAchado {
    int empresa;
    std::string mensagem;
    std::vector<int> chave;
    // The defaulted comparison covers company, message and key, and stops being complete only if a
    // field is kept out of the struct. The stream operator below is what googletest uses to print
    // a finding when a comparison fails.
    bool operator==(const TAchado&) const = default;
    friend std::ostream& operator<<(std::ostream& o, const TAchado& a) {
      o << a.empresa << " [" << a.mensagem << "] (";
      for (int c : a.chave) o << c << ",";
      return o << ")";
    }
  };
  // Runs one audit and returns its findings in the order the audit gave them, so comparing with a
  // vector also checks the sorting. An exception from Executar passes through to the caller, which
  // the EXPECT_THROW cases rely on.
  static std::vector<TAchado> Achados(const std::string& classe, const pl::TParams& p) {
    auto a = CriarAuditoria(classe);
    a->Executar(p);
    std::vector<TAchado> r;
    for (const auto& f : a->Resultados()) {
      // The cast is to a reference, so a result of another type throws std::bad_cast instead of
      // being passed over. The group check applies to every finding of every audit run through
      // here, and a mismatch is reported with the finding's text.
      EXPECT_EQ(dynamic_cast<const TnMoxAuditoriaResult&>(*f).Grupo(), 0) << f->Resultado();
      std::vector<int> chave;
      // The key is compared as integers, so each of its fields has to convert to one. The keys
      // seen here are the company alone, or the company followed by a contract or an account.
      for (const pl::Variant& v : f->ChaveRegistro()) chave.push_back(v.AsInteger());
      r.push_back({f->CodigoEmpresa(), f->Resultado(), chave});
    }
    return r;
  }
  // The temporary parameter set lives until the end of the full expression, so the reference stays
  // valid for the whole run.
  static std::vector<TAchado> Achados(const std::string& classe) { return Achados(classe, *Parametros()); }
  // The single entry an audit returns when it examined the data and found nothing: company 0 and
  // an empty key. It differs from an empty list, which the audits give when there are no posting
  // companies. The IRRF timing audit is an exception, as it returns an empty list when it finds
  // nothing.
  static TAchado Nenhum() { return {0, "Nenhum problema encontrado", {}}; }

  // Stays null when SetUp skips the case.
  std::unique_ptr<pl::TBancoTeste> db_;
  TFabricaDadosFolha fab_;
};

// The accounting audits that read `pEmpresasContabilizaSim` and the active
// company.
inline const std::vector<std::string>& AuditoriasContabeis() {
  // Three tests loop over this list, so a class added here has to obey three rules: an empty
  // result without posting companies, a pl::Exception naming gCodigoEmpresa when that variable
  // isn't one number, and exactly one Nenhum when no row matches. Classes that follow only some of
  // them are named by hand in the tests. The vector is built on the first call and shared
  // afterwards.
  static const std::vector<std::string> r = {
      "TnMoxAuditoriaProvisaoFeriasDiferencaHorario", "TnMoxAuditoriaProvisao13DiferencaHorario",
      "TnMoxAuditoriaFGTSGRRFDiferencaHorario",       "TnMoxAuditoriaProvisao13DiferencaRateio",
      "TnMoxAuditoriaProvisaoFeriasDiferencaRateio",  "TnMoxAuditoriaProvisao13DiferencaSoma",
      "TnMoxAuditoriaProvisaoFeriasDiferencaSoma",    "TnMoxAuditoriaCalculosProvento",
      "TnMoxAuditoriaCalculosDesconto",               "TnMoxAuditoriaCalculosOutros",
      "TnMoxAuditoriaCalculosLocalContabil",          "TnMoxAuditoriaProvisaoFeriasDiferencaValor"};
  return r;
}

// ---- 9999 and 980 ---------------------------------------------------------------------------------

TEST_P(CasosAuditoriaContabil, EmpresasQueNaoContabilizamEmOrdemDeCodigo) {
  // The codes are given unsorted and with 99, which no company has: the findings come back as 1,
  // 2, 3 and nothing is said about 99. Companies 1 and 2 are reported although SetUp marks them as
  // posting, so for this audit the list in the parameters decides and not CONTABILIZA.
  EXPECT_EQ(Achados("TnMoxAuditoriaEmpresaNaoContabiliza", *Parametros("", "3;1;99;2")),
            (std::vector<TAchado>{{1, "Empresa: 1 Alfa | Não utiliza Contabilização ", {1}},
                                  {2, "Empresa: 2 Beta | Não utiliza Contabilização ", {2}},
                                  {3, "Empresa: 3 Gama | Não utiliza Contabilização ", {3}}}));
  // An empty list gives an empty result here, not the Nenhum entry. In the next check, a text that
  // isn't a list of codes has to raise pl::Exception instead of giving findings.
  EXPECT_TRUE(Achados("TnMoxAuditoriaEmpresaNaoContabiliza", *Parametros("1;2", "")).empty());
  EXPECT_THROW(Achados("TnMoxAuditoriaEmpresaNaoContabiliza", *Parametros("", "3) OR (1=1")), pl::Exception);
  EXPECT_TRUE(Achados("TnMoxAuditoriaListarLancamentos").empty());
  EXPECT_EQ(CriarAuditoria("TnMoxAuditoriaListarLancamentos")->Descricao(), "");
}

// ---- What every accounting audit shares --------------------------------------------------------------

TEST_P(CasosAuditoriaContabil, SemEmpresasQueContabilizamNenhumAchadoENenhumaConsulta) {
  // A missing active company would raise: no query runs at all.
  pl::RemoverExternalVar("gCodigoEmpresa");
  for (const std::string& classe : AuditoriasContabeis())
    EXPECT_TRUE(Achados(classe, *Parametros("", "3")).empty()) << classe;
  // These classes are outside AuditoriasContabeis, so they aren't held to the other rules tested
  // over that list; the empty result without posting companies is what they share with it.
  for (const char* classe : {"TnMoxAuditoriaINSSDiferencaHorario", "TnMoxAuditoriaContribuicaoSindicalDiferencaHorario",
                             "TnMoxAuditoriaINSSDiferencaValores", "TnMoxAuditoriaContribuicaoSindicalDiferencaValores",
                             "TnMoxAuditoriaFGTSGRRFDiferencaValor", "TnMoxAuditoriaCalculosDiferencaValor",
                             "TnMoxAuditoriaProvisao13DiferencaValor"})
    EXPECT_TRUE(Achados(classe, *Parametros("", "3")).empty()) << classe;
}

TEST_P(CasosAuditoriaContabil, EmpresaAtivaQueNaoEUmNumeroLevantaEmTodas) {
  // "1;2" is a valid text for the lists of posting companies, yet it has to fail here, since the
  // active company must be one number.
  for (const char* ativa : {"abc", "", "1;2"}) {
    pl::SetarValorExternalVar("gCodigoEmpresa", ativa);
    for (const std::string& classe : AuditoriasContabeis()) {
      auto a = CriarAuditoria(classe);
      // The audit is driven directly instead of through Achados for two reasons: the message has
      // to name the variable, which EXPECT_THROW can't check, and the object is needed afterwards
      // to see that the failed run left no partial results in it.
      try {
        a->Executar(*Parametros());
        ADD_FAILURE() << classe << " sem erro com " << ativa;
      } catch (const pl::Exception& e) {
        EXPECT_NE(std::string(e.what()).find("gCodigoEmpresa"), std::string::npos) << e.what();
      }
      EXPECT_TRUE(a->Resultados().empty()) << classe;
    }
  }
}

TEST_P(CasosAuditoriaContabil, SemLinhasUmUnicoNenhumProblemaEncontrado) {
  // Nobody receives the 13th salary nor has vacation rights (contract type
  // without them), everybody has an accounting place.
  Sql("UPDATE FUNCCONTRATO SET RECEBE13SAL = '0'");
  // Place 5 isn't zero and its date lies well before March 2024, so the audit of employees without
  // a usable accounting place has nobody to report. Without these rows it would list the contracts
  // of companies 1 and 2.
  for (auto [empresa, contrato] : std::vector<std::pair<int, int>>{{1, 1}, {1, 2}, {1, 3}, {2, 21}, {3, 31}})
    Sql("INSERT INTO FUNCLOCALCTB (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAOPCAO, CODIGOLOCALCTB, LOCALCTBRATEIO) "
        "VALUES (:E, :F, :D, 5, 1)",
        pl::VarArrayOf({empresa, contrato, Data(2020, 1, 1)}));
  // Exactly one entry is required: an empty list would fail, and so would one Nenhum for each
  // company.
  for (const std::string& classe : AuditoriasContabeis())
    EXPECT_EQ(Achados(classe), std::vector<TAchado>{Nenhum()}) << classe;
  EXPECT_TRUE(Achados("TnMoxAuditoriaIRRFDiferencaHorario").empty());
}

// Checks only that the queries run against the columns these tables have. The findings are
// ignored, so a wrong result from these audits wouldn't show here; the GPS timing has its own test
// below.
TEST_P(CasosAuditoriaContabil, DebitosGPSESindicalComColunasRodam) {
  // The GPS and union debit tables have their generation's columns: those
  // audits run.
  for (const char* classe : {"TnMoxAuditoriaINSSDiferencaHorario", "TnMoxAuditoriaINSSDiferencaValores",
                             "TnMoxAuditoriaContribuicaoSindicalDiferencaHorario",
                             "TnMoxAuditoriaContribuicaoSindicalDiferencaValores"})
    EXPECT_NO_THROW(Achados(classe)) << classe;
}

// ---- Calculation order -------------------------------------------------------------------------------

TEST_P(CasosAuditoriaContabil, DebitoFGTSGeradoAntesDoUltimoLancamento) {
  // Contract 1 gets two events at the same moment, so a query that joined debits to event rows
  // without grouping them would report debit 8 twice.
  Calculado(1, 1, 1);
  Calculado(1, 1, 2);
  Calculado(1, 2, 1);
  Calculado(2, 21, 1);
  Calculado(3, 31, 1);
  struct Debito {
    int empresa, chave, contrato;
    pl::Variant momento;
    pl::Variant lcto;
  };
  const pl::Variant marco = Data(2024, 3, 1), abril = Data(2024, 4, 1);
  // With postings at 10:00:00, debit 7 of company 1 is equal and passes, so the test for being
  // late is strictly earlier. Debit 8, at 9:59:59, is one second early and is reported. Debit 10
  // is just as early as debit 9 but is dated 01/04/2024, outside the payroll of March.
  for (const Debito& d : std::vector<Debito>{
           {1, 7, 1, Momento(10, 0, 0), marco},   // at the posting itself: in order
           {1, 8, 1, Momento(9, 59, 59), marco},  // a moment before: out of order (two events, one finding)
           {1, 9, 2, Momento(9, 0, 0), marco},    // another employee
           {1, 10, 1, Momento(9, 0, 0), abril},   // outside the payroll's dates
           {2, 7, 21, Momento(9, 0, 0), marco},   // the other posting company's period is audited too
           {3, 7, 31, Momento(9, 0, 0), marco}}) {  // a company that does not post is not
    Sql("INSERT INTO DEBITOFGTS (CODIGOEMPRESA, CHAVEDEBITOFGTS, CODIGOESTAB, DATALCTOCTR, DATAHORADEBITO) "
        "VALUES (:E, :K, 1, :L, :H)",
        pl::VarArrayOf({d.empresa, d.chave, d.lcto, d.momento}));
    // The debit itself has no employee; this second row links it to a contract, and from there
    // comes the {company, contract} key of the finding. Key 7 is used in three companies, so the
    // link has to include the company. The debit's key also serves as SEQ, which keeps the rows
    // apart.
    Sql("INSERT INTO DEBITOFGTSFUNC (CODIGOEMPRESA, CODIGOFUNCCONTR, DATALCTOCTR, TIPOFGTS, SEQ, CODIGOESTAB, "
        "CHAVEDEBITOFGTS) VALUES (:E, :F, :L, 1, :K, 1, :K)",
        pl::VarArrayOf({d.empresa, d.contrato, d.lcto, d.chave}));
  }
  const std::string sufixo = " é anterior ao cálculo da Folha de Pagamento do Período Selecionado ";
  // Sorted by company and then by debit here. The message carries the debit's number while the key
  // carries the contract: debit 9 gives the key {1, 2}.
  EXPECT_EQ(Achados("TnMoxAuditoriaFGTSGRRFDiferencaHorario"),
            (std::vector<TAchado>{
                {1, "Empresa: 1 Alfa | Horário de cálculo do Débito FGTS/GRRF 8" + sufixo, {1, 1}},
                {1, "Empresa: 1 Alfa | Horário de cálculo do Débito FGTS/GRRF 9" + sufixo, {1, 2}},
                {2, "Empresa: 2 Beta | Horário de cálculo do Débito FGTS/GRRF 7" + sufixo, {2, 21}}}));
}

TEST_P(CasosAuditoriaContabil, DebitoGPSGeradoAntesDoUltimoLancamento) {
  Calculado(1, 1, 1);
  Calculado(1, 2, 1);
  Calculado(2, 21, 1);
  Calculado(3, 31, 1);
  struct Debito {
    int empresa, chave;
    const char* origem;
    pl::Variant momento;
    pl::Variant lcto;
  };
  const pl::Variant marco = Data(2024, 3, 1), abril = Data(2024, 4, 1);
  // CHAVEORIGEM decides whether a GPS debit takes part: both MOX-GPS forms do, and MANUAL doesn't,
  // however early it was made. Debit 8 is one second before the postings of contracts 1 and 2 and
  // must still give a single finding, because the comparison is made for the company and not for
  // each employee.
  for (const Debito& d : std::vector<Debito>{
           {1, 7, "MOX-GPS(EMP)", Momento(10, 0, 0), marco},    // at the posting itself: in order
           {1, 8, "MOX-GPS(FUNC)", Momento(9, 59, 59), marco},  // a moment before: out of order, once
           {1, 9, "MANUAL", Momento(9, 0, 0), marco},           // not of the debit generation
           {1, 10, "MOX-GPS(EMP)", Momento(9, 0, 0), abril},    // outside the payroll's dates
           {2, 11, "MOX-GPS(EMP)", Momento(9, 0, 0), marco},    // the other posting company
           {3, 12, "MOX-GPS(EMP)", Momento(9, 0, 0), marco}}) {  // a company that does not post
    Sql("INSERT INTO DEBITOGPS (CHAVEDEBITOGPS, CODIGOEMPRESA, CODIGOESTAB, DATALCTOCTR, TIPOGPS, CHAVEORIGEM, "
        "DATAHORADEBITO, VALORDEBITO) VALUES (:K, :E, 1, :L, 1, :O, :H, 100)",
        pl::VarArrayOf({d.chave, d.empresa, d.lcto, d.origem, d.momento}));
  }
  const std::string sufixo = " é anterior ao cálculo da Folha de Pagamento do Período Selecionado ";
  // A GPS debit isn't tied to an employee in these rows, so the key is the company alone, unlike
  // the FGTS findings.
  EXPECT_EQ(Achados("TnMoxAuditoriaINSSDiferencaHorario"),
            (std::vector<TAchado>{{1, "Empresa: 1 Alfa | Horário de cálculo de Débito GPS 8" + sufixo, {1}},
                                  {2, "Empresa: 2 Beta | Horário de cálculo de Débito GPS 11" + sufixo, {2}}}));
}

TEST_P(CasosAuditoriaContabil, DebitoIRRFPorOrigemFormaEHorario) {
  Calculado(1, 1, 1);
  Calculado(2, 21, 1);
  Calculado(3, 31, 1);
  struct Debito {
    int empresa, chave;
    const char* origem;
    int forma;
    pl::Variant momento;
  };
  // Debits 3 and 4 differ only in FORMADEBITO: with 2 the debit is examined and reported, with 1
  // it is left out. Debit 1 is equal to the posting and passes, debit 2 is one second early and is
  // reported, and debit 5 is left out by its origin.
  for (const Debito& d : std::vector<Debito>{{1, 1, "MOX-IRRF", 0, Momento(10, 0, 0)},
                                             {1, 2, "MOX-IRRF(FUNC)", 0, Momento(9, 59, 59)},
                                             {1, 3, "MOX-IRRF", 2, Momento(9, 0, 0)},
                                             {1, 4, "MOX-IRRF", 1, Momento(9, 0, 0)},
                                             {1, 5, "MANUAL", 0, Momento(9, 0, 0)},
                                             // IRRF takes the selected companies, posting or not.
                                             {3, 1, "MOX-IRRF", 0, Momento(9, 0, 0)}}) {
    Sql("INSERT INTO DEBITOFEDERAL (CODIGOEMPRESA, CHAVEDEBITOFED, CODIGOESTAB, DATALCTOCTR, CHAVEORIGEM, "
        "FORMADEBITO, DATAHORADEBITO) VALUES (:E, :K, 1, :L, :O, :F, :H)",
        pl::VarArrayOf({d.empresa, d.chave, Data(2024, 3, 1), d.origem, d.forma, d.momento}));
  }
  const std::string sufixo = " é anterior ao cálculo da Folha de Pagamento do Período Selecionado ";
  // Neither the posting companies nor the active company restrict it.
  pl::RemoverExternalVar("gCodigoEmpresa");
  // Both lists are empty and the active company has been removed, so the companies can only come
  // from the selection 1..3. That is why company 3, which does not post, appears here and not in
  // the FGTS and GPS tests.
  EXPECT_EQ(Achados("TnMoxAuditoriaIRRFDiferencaHorario", *Parametros("", "")),
            (std::vector<TAchado>{{1, "Empresa: 1 Alfa | Horário de cálculo do Débito IRRF 2" + sufixo, {1}},
                                  {1, "Empresa: 1 Alfa | Horário de cálculo do Débito IRRF 3" + sufixo, {1}},
                                  {3, "Empresa: 3 Gama | Horário de cálculo do Débito IRRF 1" + sufixo, {3}}}));
}

// A row of the period written after the debits that no debit takes (the
// net a vacation receipt paid before the payroll, the net and the
// discounts' total: the remuneration import writes them after its tax
// recalculation made the debits) leaves them in order; a row of a base or
// of a tax, or of an event the register does not hold, makes the GPS, the
// FGTS and the IRRF debits out of date. Contract 1's salary posted at
// 10:00, the three debits made at 10:00, the row of the case at 10:05.
TEST_P(CasosAuditoriaContabil, SoALinhaQueUmDebitoTomaGravadaDepoisDeleODesatualiza) {
  struct TEvento {
    int codigo;
    const char *estrutura, *descricao;
    int tipo, incideCP, incideIRRF, incideFGTS;
    const char* incidePIS;
    int mensal;  // INSSMENSAL, FGTSMENSAL and IRRFMENSAL
  };
  // Events 5020, 5023, 820 and 5041 have the same type and the same incidence columns, yet the
  // first two must leave the debits in order and the last two must not. The audits therefore have
  // to tell them apart by something other than those columns, and simplifying the rule to the
  // incidences would break this test.
  for (const TEvento& e : std::vector<TEvento>{{10, "01.01.01.01", "Salário", 1, 11, 11, 11, "11", 1},
                                               {20, "01.01.03.01", "Horas Extras 50%", 1, 11, 11, 11, "11", 1},
                                               {850, "97.07.01", "Líquido de Férias", 3, 0, 9, 0, "00", 0},
                                               {5020, "99.01.01", "Líquido", 4, 0, 9, 0, "00", 0},
                                               {5023, "99.02.03", "Total de Descontos", 4, 0, 9, 0, "00", 0},
                                               {820, "98.01.01", "FGTS", 4, 0, 9, 0, "00", 0},
                                               {5041, "99.04.01", "Base INSS Empresa", 4, 0, 9, 0, "00", 0}})
    Sql("INSERT INTO EVENTO (CODIGOEVENTO, CODIGOESTRUT, DESCREVENTO, TIPOEVENTO, INCIDESOCIALCP, INCIDESOCIALIRRF, "
        "INCIDESOCIALFGTS, CODINCPISPASEP, INSSMENSAL, FGTSMENSAL, IRRFMENSAL) VALUES (:C, :S, :D, :T, :CP, :IR, :FG, "
        ":PIS, :M, :M2, :M3)",
        pl::VarArrayOf({e.codigo, e.estrutura, e.descricao, e.tipo, e.incideCP, e.incideIRRF, e.incideFGTS,
                        e.incidePIS, e.mensal, e.mensal, e.mensal}));
  // The base posting is at 10:00:00, the same moment as the three debits, so by itself it makes
  // none of them late. Any finding in the loop comes from the row added there.
  Calculado(1, 1, 10);
  const pl::Variant marco = Data(2024, 3, 1), debito = Momento(10, 0, 0);
  Sql("INSERT INTO DEBITOGPS (CHAVEDEBITOGPS, CODIGOEMPRESA, CODIGOESTAB, DATALCTOCTR, TIPOGPS, CHAVEORIGEM, "
      "DATAHORADEBITO, VALORDEBITO) VALUES (7, 1, 1, :L, 1, 'MOX-GPS(EMP)', :H, 100)",
      pl::VarArrayOf({marco, debito}));
  Sql("INSERT INTO DEBITOFGTS (CODIGOEMPRESA, CHAVEDEBITOFGTS, CODIGOESTAB, DATALCTOCTR, DATAHORADEBITO) "
      "VALUES (1, 7, 1, :L, :H)",
      pl::VarArrayOf({marco, debito}));
  Sql("INSERT INTO DEBITOFGTSFUNC (CODIGOEMPRESA, CODIGOFUNCCONTR, DATALCTOCTR, TIPOFGTS, SEQ, CODIGOESTAB, "
      "CHAVEDEBITOFGTS) VALUES (1, 1, :L, 1, 7, 1, 7)",
      pl::VarArrayOf({marco}));
  Sql("INSERT INTO DEBITOFEDERAL (CODIGOEMPRESA, CHAVEDEBITOFED, CODIGOESTAB, DATALCTOCTR, CHAVEORIGEM, "
      "FORMADEBITO, DATAHORADEBITO) VALUES (1, 7, 1, :L, 'MOX-IRRF', 0, :H)",
      pl::VarArrayOf({marco, debito}));
  const std::string sufixo = " é anterior ao cálculo da Folha de Pagamento do Período Selecionado ";
  // Event 99 has no row in EVENTO. It must count as one that outdates the debits, so the audits
  // can't lose it through an inner join with the register.
  const struct {
    int evento;
    bool desatualiza;
  } casos[] = {{850, false}, {5020, false}, {5023, false}, {20, true}, {820, true}, {5041, true}, {99, true}};
  for (const auto& caso : casos) {
    SCOPED_TRACE("evento " + std::to_string(caso.evento));
    Sql("INSERT INTO CALCULOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, VALOREVENTO, "
        "DATAHORALCTO) VALUES (1, 1, 10, :V, 1500, :H)",
        pl::VarArrayOf({caso.evento, Momento(10, 5, 0)}));
    using V = std::vector<TAchado>;
    // For an event that leaves the debits in order, the GPS and FGTS audits answer with Nenhum and
    // the IRRF audit with an empty list, hence the different empty case for each.
    const V gps = caso.desatualiza ? V{{1, "Empresa: 1 Alfa | Horário de cálculo de Débito GPS 7" + sufixo, {1}}}
                                   : V{Nenhum()};
    const V fgts = caso.desatualiza
                       ? V{{1, "Empresa: 1 Alfa | Horário de cálculo do Débito FGTS/GRRF 7" + sufixo, {1, 1}}}
                       : V{Nenhum()};
    const V irrf = caso.desatualiza ? V{{1, "Empresa: 1 Alfa | Horário de cálculo do Débito IRRF 7" + sufixo, {1}}}
                                    : V{};
    EXPECT_EQ(Achados("TnMoxAuditoriaINSSDiferencaHorario"), gps);
    EXPECT_EQ(Achados("TnMoxAuditoriaFGTSGRRFDiferencaHorario"), fgts);
    EXPECT_EQ(Achados("TnMoxAuditoriaIRRFDiferencaHorario", *Parametros("", "")), irrf);
    // Removes the row of this case so that the next one starts from the 10:00 posting alone. The
    // base event 10 is not among the cases, so it survives. Without the deletion, the row of event
    // 20 would keep the debits late for whatever came after it.
    Sql("DELETE FROM CALCULOEVENTO WHERE CODIGOEVENTO = :V", pl::VarArrayOf({caso.evento}));
  }
}

TEST_P(CasosAuditoriaContabil, ProvisoesSemCalculoOuGravadasAntesDoLancamento) {
  // Gives vacation rights to the contract types that exist at this point. Without it the vacation
  // audit would have no contract to examine.
  Sql("UPDATE TIPOCONTRATO SET CODIGODIRFERIAS = 1");
  for (auto [empresa, contrato] : std::vector<std::pair<int, int>>{{1, 1}, {1, 2}, {1, 3}, {2, 21}, {3, 31}})
    Calculado(empresa, contrato, 1);
  // Contract 1: no provision. Contract 2: recorded a moment before the
  // posting. Contract 21: at the posting. Contract 3 does not receive the
  // 13th salary and has no vacation rights (its own contract type).
  Sql("UPDATE FUNCCONTRATO SET RECEBE13SAL = '0', CODIGOTIPOCONTR = 2 WHERE CODIGOFUNCCONTR = 3");
  // Contract type 2 is created after the UPDATE of TIPOCONTRATO at the top of the test, so it
  // doesn't receive CODIGODIRFERIAS and contract 3 stays without vacation rights. Creating it
  // earlier would make contract 3 appear as an employee without a provision.
  Sql("INSERT INTO TIPOCONTRATO (CODIGOTIPOCONTR, DESCRTIPOCONTR) VALUES (2, 'Sem férias')");
  for (auto [empresa, contrato, momento] :
       std::vector<std::tuple<int, int, pl::Variant>>{{1, 2, Momento(9, 59, 59)}, {2, 21, Momento(10, 0, 0)}}) {
    Sql("INSERT INTO PROVISAO13 (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPET, DATAHORALCTO) VALUES (:E, :F, :C, :H)",
        pl::VarArrayOf({empresa, contrato, Data(2024, 3, 1), momento}));
    Sql("INSERT INTO PROVISAOFERIAS (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPET, DATAINICIAL, DATAHORALCTO) "
        "VALUES (:E, :F, :C, :I, :H)",
        pl::VarArrayOf({empresa, contrato, Data(2024, 3, 1), Data(2023, 5, 1), momento}));
  }
  // Contract 1 has no provision and contract 2's is one second before the posting; contract 21's
  // is equal to it and passes. Contract 31 also lacks a provision, but its company doesn't post.
  // Texts are compared exactly, down to accents and the closing blank: the vacation text for a
  // missing provision ends in a bar and a blank, the 13th salary's in a blank only.
  EXPECT_EQ(Achados("TnMoxAuditoriaProvisao13DiferencaHorario"),
            (std::vector<TAchado>{
                {1, "Empresa: 1 Alfa | Não existe cálculo de Provisão na competência | Funcionário: 1 Funcionário 1 ",
                 {1, 1}},
                {1,
                 "Empresa: 1 Alfa | Horario de cálculo da Provisáo 13° é anterior ao cálculo da Folha de Pagamento "
                 "do Período Selecionado | Funcionário: 2 Funcionário 2 ",
                 {1, 2}}}));
  EXPECT_EQ(Achados("TnMoxAuditoriaProvisaoFeriasDiferencaHorario"),
            (std::vector<TAchado>{
                {1, "Empresa: 1 Alfa | Não existe cálculo de Provisão na competência | Funcionário: 1 Funcionário 1 | ",
                 {1, 1}},
                {1,
                 "Empresa: 1 Alfa | Horario de cálculo da Provisáo é anterior ao cálculo da Folha de Pagamento "
                 "do Período Selecionado | Funcionário: 2 Funcionário 2 ",
                 {1, 2}}}));
  // A company whose configuration does not post is never listed.
  Sql("UPDATE CFGEMPRESAMOX SET CONTABILIZA = '0' WHERE CODIGOEMPRESA = 1");
  // The parameters still list company 1 as posting, so the list alone is not enough: the company's
  // own CONTABILIZA has to agree. Company 2 remains and is in order, hence one Nenhum and not an
  // empty list.
  EXPECT_EQ(Achados("TnMoxAuditoriaProvisao13DiferencaHorario"), std::vector<TAchado>{Nenhum()});
}

// ---- Apportionment -------------------------------------------------------------------------------------

TEST_P(CasosAuditoriaContabil, ProvisaoContraRateiosPorSinalESoma) {
  // Contracts 1 and 2 apportioned over cost centres 100 and 200.
  for (int contrato : {1, 2})
    for (int centro : {100, 200})
      Sql("INSERT INTO IMPOSTOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOFUNCCONTR, SEQ, CODIGOCENTROCUSTO, "
          "CODIGOOUTEMP, COMPROCESSO) VALUES (1, 10, :F, :S, :C, 5, '1')",
          pl::VarArrayOf({contrato, centro, centro}));
  // Contract 1: MES 100.00 split 60.00 + 40.01; AJUSTE 100.00 split 100.01 +
  // -0.01; PAGO 0 split 0 + 0. Contract 2: every column splits exactly.
  // Contract 3 has no apportionment rows.
  struct Linha {
    int contrato;
    pl::Variant centro;
    double mes, ajuste, pagoInss;
  };
  // PAGO is a literal 0 in the statement. Contract 3 has amounts but no apportionment, and must
  // not be reported as if its rows added up to zero.
  for (auto [contrato, mes, ajuste, pagoInss] :
       std::vector<std::tuple<int, double, double, double>>{{1, 100.00, 100.00, 0}, {2, 50, 0, 10}, {3, 1, 1, 1}})
    Sql("INSERT INTO PROVISAO13 (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPET, MES, AJUSTE, PAGO, PAGOINSS) "
        "VALUES (1, :F, :C, :M, :A, 0, :I)",
        pl::VarArrayOf({contrato, Data(2024, 3, 1), mes, ajuste, pagoInss}));
  // Numbers the rows 1 to 5 across both contracts; the updates further down pick contract 2's rows
  // by SEQ 3 and 4.
  int seq = 0;
  // Contract 1's MES adds up to 60.00 + 40.01 = 100.01 against 100.00, a difference of one cent.
  // Its AJUSTE adds up to 100.01 - 0.01 = 100.00, exactly right, and is reported because one row
  // has the opposite sign. Contract 2 gives 25 + 25 = 50 and 5 + 5 = 10; centre 300 has no
  // IMPOSTOCALCULO row, so its 99s stay out.
  for (const Linha& l : std::vector<Linha>{{1, 100, 60.00, 100.01, 0},
                                           {1, 200, 40.01, -0.01, 0},
                                           {2, 100, 25, 0, 5},
                                           {2, 200, 25, 0, 5},
                                           // A cost centre without its calculation row does not count.
                                           {2, 300, 99, 99, 99}}) {
    Sql("INSERT INTO PROVISAO13RAT (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPET, SEQ, CODIGOCENTROCUSTO, MES, AJUSTE, "
        "PAGO, PAGOINSS) VALUES (1, :F, :C, :S, :R, :M, :A, 0, :I)",
        pl::VarArrayOf({l.contrato, Data(2024, 3, 1), ++seq, l.centro, l.mes, l.ajuste, l.pagoInss}));
  }
  // The columns that differ are gathered in one finding for the employee, joined by " - ", and not
  // given as one finding each.
  EXPECT_EQ(Achados("TnMoxAuditoriaProvisao13DiferencaRateio"),
            (std::vector<TAchado>{{1,
                                   "Empresa: 1 Alfa | A soma dos Rateios não fecham com a soma da provisão  | "
                                   "Funcionário: 1 Funcionário 1 | Coluna: Ajuste - Mes ",
                                   {1, 1}}}));
  // A zero provision with a negative apportionment row differs in sign.
  Sql("UPDATE PROVISAO13RAT SET PAGO = -5 WHERE CODIGOFUNCCONTR = 2 AND SEQ = 3");
  // The two rows now add up to -5 + 5 = 0, equal to the provision's zero, so only the sign rule
  // can report contract 2.
  Sql("UPDATE PROVISAO13RAT SET PAGO = 5 WHERE CODIGOFUNCCONTR = 2 AND SEQ = 4");
  // Index 1 is contract 2: contract 1 still has its own differences and comes first.
  EXPECT_EQ(Achados("TnMoxAuditoriaProvisao13DiferencaRateio")[1].mensagem,
            "Empresa: 1 Alfa | A soma dos Rateios não fecham com a soma da provisão  | "
            "Funcionário: 2 Funcionário 2 | Coluna: Pago ");
  // Without a qualifying calculation row nothing is examined.
  Sql("UPDATE IMPOSTOCALCULO SET COMPROCESSO = '0'");
  // Contract 1's amounts still don't add up, so the single Nenhum shows that COMPROCESSO decides
  // which contracts are examined at all.
  EXPECT_EQ(Achados("TnMoxAuditoriaProvisao13DiferencaRateio"), std::vector<TAchado>{Nenhum()});
}

TEST_P(CasosAuditoriaContabil, ProvisaoDeFeriasContraRateiosPorPeriodoAquisitivo) {
  // Needed so that the contracts have vacation rights; the apportionment row below covers cost
  // centre 100 alone.
  Sql("UPDATE TIPOCONTRATO SET CODIGODIRFERIAS = 1");
  Sql("INSERT INTO IMPOSTOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOFUNCCONTR, SEQ, CODIGOCENTROCUSTO, "
      "CODIGOOUTEMP, COMPROCESSO) VALUES (1, 10, 1, 1, 100, 5, '1')");
  // Two acquisition periods of contract 1: the first splits exactly, the
  // second's paid vacation (reported as "Pago") and MESFGTS do not.
  for (auto [inicio, pagas, mesFgts] : std::vector<std::tuple<pl::Variant, double, double>>{
           {Data(2022, 5, 1), 10, 1}, {Data(2023, 5, 1), 10, 1}})
    Sql("INSERT INTO PROVISAOFERIAS (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPET, DATAINICIAL, FERIASPAGAS, MESFGTS) "
        "VALUES (1, 1, :C, :I, :P, :F)",
        pl::VarArrayOf({Data(2024, 3, 1), inicio, pagas, mesFgts}));
  int seq = 0;
  // The rows pair with the provision by DATAINICIAL. The period of 2022 gives 10 = 10 and 1 = 1.
  // The period of 2023 gives 9 against 10 and 2 against 1, so both columns differ. Adding the
  // periods together would compare 19 with 20 and blame the contract without saying which period
  // is wrong.
  for (auto [inicio, pagas, mesFgts] : std::vector<std::tuple<pl::Variant, double, double>>{
           {Data(2022, 5, 1), 10, 1}, {Data(2023, 5, 1), 9, 2}})
    Sql("INSERT INTO PROVISAOFERRAT (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPET, DATAINICIAL, SEQ, CODIGOCENTROCUSTO, "
        "FERIASPAGAS, MESFGTS) VALUES (1, 1, :C, :I, :S, 100, :P, :F)",
        pl::VarArrayOf({Data(2024, 3, 1), inicio, ++seq, pagas, mesFgts}));
  // The acquisition period appears in the text only, as day, month and year; the key stays company
  // and contract, so two periods of one contract would share a key.
  EXPECT_EQ(Achados("TnMoxAuditoriaProvisaoFeriasDiferencaRateio"),
            (std::vector<TAchado>{{1,
                                   "Empresa: 1 Alfa | A soma dos Rateios não fecham com a soma da provisão  | "
                                   "Funcionário: 1 Funcionário 1 | Período Aquisitivo: 01/05/2023 | "
                                   "Coluna: MesFgts - Pago ",
                                   {1, 1}}}));
}

// ---- Column sums ---------------------------------------------------------------------------------------

TEST_P(CasosAuditoriaContabil, SomaDasColunasDaProvisao13) {
  // February's balances of contract 1 (contract 2 starts in March).
  Sql("INSERT INTO PROVISAO13 (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPET, SALDO, SALDOINSS, SALDOFGTS, SALDOPIS) "
      "VALUES (1, 1, :C, 900, 90, 72, 9)",
      Data(2024, 2, 1));
  struct Caso {
    int contrato;
    double saldo, mes, pago, indeniz, saldoInss, saldoFgts, mesFgts, saldoPis;
  };
  // The expected balance is last month's plus the month's additions less its outflows. Contracts 2
  // and 3 have no February row, which counts as an opening balance of zero. For contract 1 only
  // PIS is off, at 10 against 9.
  for (const Caso& c : std::vector<Caso>{
           // 900 + 100 - (50 + 20) = 930; INSS 90, not lowered by INDENIZ; FGTS
           // 72 + 8 - 20 = 60; PIS 10 where 9 is expected.
           {1, 930, 100, 50, 20, 90, 60, 8, 10},
           // First month: balances equal to the month's movements.
           {2, 100, 100, 0, 0, 0, 8, 8, 0},
           // 0.10 + 0.20 compared at two decimals.
           {3, 0.30, 0.10, 0, 0, 0, 0.30, 0.20, 0}}) {
    // The same figure fills INDENIZ and INDENIZFGTS. With 20, it takes part in both 900 + 100 - 70
    // = 930 and 72 + 8 - 20 = 60.
    Sql("INSERT INTO PROVISAO13 (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPET, SALDO, MES, PAGO, INDENIZ, SALDOINSS, "
        "SALDOFGTS, MESFGTS, INDENIZFGTS, SALDOPIS) VALUES (1, :F, :C, :S, :M, :P, :I, :SI, :SF, :MF, :IF, :SP)",
        pl::VarArrayOf({c.contrato, Data(2024, 3, 1), c.saldo, c.mes, c.pago, c.indeniz, c.saldoInss, c.saldoFgts,
                        c.mesFgts, c.indeniz, c.saldoPis}));
  }
  // Supplies the second term for contract 3: MES 0.10 plus AJUSTE 0.20, and MESFGTS 0.20 plus
  // AJUSTEFGTS 0.10. In binary floating point 0.10 + 0.20 is not equal to 0.30, so an exact
  // comparison would report this contract.
  Sql("UPDATE PROVISAO13 SET AJUSTE = 0.20, AJUSTEFGTS = 0.10 WHERE CODIGOFUNCCONTR = 3");
  EXPECT_EQ(Achados("TnMoxAuditoriaProvisao13DiferencaSoma"),
            (std::vector<TAchado>{{1,
                                   "Empresa: 1 Alfa | As Soma das Colunas não fecham com o saldo demonstrado "
                                   "Funcionário: 1 Funcionário 1 | Coluna: PIS ",
                                   {1, 1}}}));
  // Only March's row changes: 931 against 930 and 95 against 90, while PIS is still off. The
  // filter on COMPET matters, because raising February's SALDOINSS to 95 as well would make the
  // INSS agree again.
  Sql("UPDATE PROVISAO13 SET SALDOINSS = 95, SALDO = 931 WHERE CODIGOFUNCCONTR = 1 AND COMPET = :C", Data(2024, 3, 1));
  EXPECT_EQ(Achados("TnMoxAuditoriaProvisao13DiferencaSoma")[0].mensagem,
            "Empresa: 1 Alfa | As Soma das Colunas não fecham com o saldo demonstrado "
            "Funcionário: 1 Funcionário 1 | Coluna: Provisão - INSS - PIS ");
}

TEST_P(CasosAuditoriaContabil, SomaDasColunasDaProvisaoDeFeriasPorPeriodoAquisitivo) {
  // Needed so that contract 1 has vacation rights and its periods are examined.
  Sql("UPDATE TIPOCONTRATO SET CODIGODIRFERIAS = 1");
  // February: two acquisition periods, 300 + 100 and 50 + 0.
  for (auto [inicio, saldo, terco] : std::vector<std::tuple<pl::Variant, double, double>>{
           {Data(2022, 5, 1), 300, 100}, {Data(2023, 5, 1), 50, 0}})
    Sql("INSERT INTO PROVISAOFERIAS (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPET, DATAINICIAL, SALDO, SALDO1TERC) "
        "VALUES (1, 1, :C, :I, :S, :T)",
        pl::VarArrayOf({Data(2024, 2, 1), inicio, saldo, terco}));
  // March: each pairs with its own period of February only.
  for (auto [inicio, saldo, terco, mes] : std::vector<std::tuple<pl::Variant, double, double, double>>{
           {Data(2022, 5, 1), 330, 110, 40}, {Data(2023, 5, 1), 60, 0, 20}})
    Sql("INSERT INTO PROVISAOFERIAS (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPET, DATAINICIAL, SALDO, SALDO1TERC, MES) "
        "VALUES (1, 1, :C, :I, :S, :T, :M)",
        pl::VarArrayOf({Data(2024, 3, 1), inicio, saldo, terco, mes}));
  // The balance and its third are checked together. The period of 2022 gives 300 + 100 + 40 = 440,
  // equal to 330 + 110. The period of 2023 gives 50 + 0 + 20 = 70 against 60 and is reported.
  // Pairing March with the wrong period of February would put both of them off.
  EXPECT_EQ(Achados("TnMoxAuditoriaProvisaoFeriasDiferencaSoma"),
            (std::vector<TAchado>{{1,
                                   "Empresa: 1 Alfa | As Soma das Colunas não fecham com o saldo demonstrado "
                                   "Período Aquisitivo Inicial Funcionário: 1 Funcionário 1 | Período Aquisitivo: "
                                   "01/05/2023 | Coluna: Provisão com 1/3 ",
                                   {1, 1}}}));
}

// ---- Accounting tables and places of events and employees -------------------------------------------

TEST_P(CasosAuditoriaContabil, EventosSemTabelaContabilAdequada) {
  struct Evento {
    int codigo;
    const char* estrutura;
    int tipo, referencia;
    int tipoLcto;  // 0: no table
    bool achado;
  };
  // A table posts debit only with TIPOLCTO 1, credit only with 2 and both sides with 3. What is
  // acceptable depends on the event's type: an earning passes with 1 or 3 and fails with 2, a
  // discount fails with 1, and the remaining types need both sides. The part numbers in the row
  // comments are the order in which the kinds of finding come out within a company.
  const std::vector<Evento> eventos = {
      {1, "01.01", 1, 2, 0, true},           // earning without table: part 0
      {2, "01.02", 1, 2, 2, true},           // earning, credit only: part 1
      {3, "01.03", 1, 2, 3, false},          // earning, both sides
      {4, "01.04", 1, 2, 1, false},          // earning, debit only
      {500, "98.02.01", 3, 3, 0, true},      // discount without table: part 2
      {501, "98.03.01", 3, 3, 1, true},      // discount, debit only: part 3
      {600, "98.01.08", 4, 7, 0, false},     // tax of 98.01.08 without table
      {601, "98.05.01", 4, 7, 0, true},      // tax of another structure: part 4
      {602, "98.01.09", 4, 2, 1, true},      // other, one side only: part 5
      {603, "98.06.01", 5, 2, 3, false},     // other, both sides
      {4999, "01.05", 1, 2, 0, true},        // the last code audited
      {5000, "99.02", 1, 2, 0, false},       // 5000 and above: never
      {5001, "99.01", 1, 2, 0, false}};
  for (const Evento& e : eventos) {
    TEventoTeste t;
    t.Codigo = e.codigo;
    t.Estrutura = e.estrutura;
    t.Descricao = "Evento";
    t.TipoEvento = e.tipo;
    t.ReferEvento = e.referencia;
    fab_.Evento(t);
    // Zero means that neither the table nor its link to the event is written, which is how an
    // event without a table looks in the base. The table's code is the event's plus 10000, for
    // example 10002 for event 2, so the two codes can't be mistaken for each other.
    if (e.tipoLcto != 0) {
      Sql("INSERT INTO TABELACONTABIL (CODIGOTABCTB, CODIGOGRUPOTABELACONTABIL, DESCRTABCTB, TIPOLCTO) "
          "VALUES (:T, 1, 'Tabela', :L)",
          pl::VarArrayOf({e.codigo + 10000, e.tipoLcto}));
      Sql("INSERT INTO EVENTOTABELACONTABIL (CODIGOGRUPOTABELACONTABIL, CODIGOEVENTO, CODIGOTABCTB) "
          "VALUES (1, :E, :T)",
          pl::VarArrayOf({e.codigo, e.codigo + 10000}));
    }
    // The audit reports events that were calculated for someone, so each event needs a calculation
    // row even where no finding is expected of it.
    Calculado(1, 1, e.codigo);
  }
  // The earning without table for three employees; company 3 does not post.
  Calculado(1, 2, 1);
  Calculado(2, 21, 1);
  Calculado(3, 31, 1);
  std::vector<TAchado> esperado;
  // Builds the expected finding, including the blank that closes the message. The employee's name
  // repeats the contract number, as in the contracts of SetUp.
  auto linha = [](int empresa, const std::string& nome, const std::string& parte, int evento, int contrato) {
    return TAchado{empresa,
                   "Empresa: " + std::to_string(empresa) + " " + nome + " | " + parte + std::to_string(evento) +
                       " | Funcionário: " + std::to_string(contrato) + " Funcionário " + std::to_string(contrato) + " ",
                   {empresa, contrato}};
  };
  // The order is company, then part, then event, then contract: event 4999 comes before event 2
  // because a missing table is part 0 and a credit-only table is part 1, and Beta's part 0 comes
  // after all of Alfa's. Event 1 gives one finding per employee, and contract 31 gives none since
  // company 3 doesn't post.
  EXPECT_EQ(
      Achados("TnMoxAuditoriaCalculosProvento"),
      (std::vector<TAchado>{
          linha(1, "Alfa", "Evento Tipo Provento Sem Tabela Contábil: | Evento: ", 1, 1),
          linha(1, "Alfa", "Evento Tipo Provento Sem Tabela Contábil: | Evento: ", 1, 2),
          linha(1, "Alfa", "Evento Tipo Provento Sem Tabela Contábil: | Evento: ", 4999, 1),
          linha(1, "Alfa", "Evento Tipo Provento Tabela Contábil somente Crédito: | Evento: ", 2, 1),
          linha(1, "Alfa", "Evento Tipo Desconto Sem Tabela Contábil: | Evento: ", 500, 1),
          linha(1, "Alfa", "Evento Tipo Desconto Tabela Contábil somente Débito: | Evento: ", 501, 1),
          linha(1, "Alfa", "Evento Tipo Imposto Sem Tabela Contábil: | Evento: ", 601, 1),
          linha(1, "Alfa",
                "Evento Tipo Outros/Outros Proventos ou Outros Descontos e Tabela Contábil somente Débito ou "
                "Crédito: | Evento: ",
                602, 1),
          linha(2, "Beta", "Evento Tipo Provento Sem Tabela Contábil: | Evento: ", 1, 21)}));
}

TEST_P(CasosAuditoriaContabil, FuncionariosSemLocalContabilUtilizavel) {
  Sql("INSERT INTO LOCALCONTABIL (CODIGOEMPRESA, CODIGOLOCALCTB, DESCRLOCALCTB) VALUES (1, 0, 'Zero')");
  Sql("INSERT INTO LOCALCONTABIL (CODIGOEMPRESA, CODIGOLOCALCTB, DESCRLOCALCTB) VALUES (2, 7, 'Filial Sete')");
  Sql("INSERT INTO LOCALCONTABIL (CODIGOEMPRESA, CODIGOLOCALCTB, DESCRLOCALCTB) VALUES (2, 8, 'Filial Oito')");
  Sql("INSERT INTO LOCALCONTABIL (CODIGOEMPRESA, CODIGOLOCALCTB, DESCRLOCALCTB) VALUES (1, 8, 'Oito')");
  // Company 2 posts with the places of company 1.
  Sql("UPDATE CFGEMPRESAMOX SET CODIGOEMPCTB = 1 WHERE CODIGOEMPRESA = 2");
  struct Atribuicao {
    int empresa, contrato;
    pl::Variant data;
    int local;
  };
  // An employee can have several places over time. Contract 1 is reported for place zero although
  // a usable place follows in 2023, so a later assignment doesn't clear it. Contract 2's only
  // place starts on 01/04/2024, after the period, and counts as none.
  for (const Atribuicao& a : std::vector<Atribuicao>{
           {1, 1, Data(2020, 1, 1), 0},   // place zero (and a usable place later)
           {1, 1, Data(2023, 1, 1), 5},
           {1, 2, Data(2024, 4, 1), 5},   // only after the period: part 1
           {1, 3, Data(2020, 1, 1), 5},   // a usable place
           {2, 21, Data(2020, 1, 1), 7},  // missing from company 1: part 2
           {2, 21, Data(2021, 1, 1), 8},  // company 1 has it
           {3, 31, Data(2020, 1, 1), 5}}) {
    Sql("INSERT INTO FUNCLOCALCTB (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAOPCAO, CODIGOLOCALCTB, LOCALCTBRATEIO) "
        "VALUES (:E, :F, :D, :L, 1)",
        pl::VarArrayOf({a.empresa, a.contrato, a.data, a.local}));
  }
  // The description "Filial Sete" exists only in company 2's own register, so the message takes it
  // from the employee's company and not from the accounting company in which the place is missing.
  EXPECT_EQ(Achados("TnMoxAuditoriaCalculosDesconto"),
            (std::vector<TAchado>{
                {1, "Empresa: 1 Alfa | Funcionário no Local Contábil Zero | Funcionário: 1 Funcionário 1 ", {1, 1}},
                {1, "Empresa: 1 Alfa | Funcionário sem Local Contábil na Competência | Funcionário: 2 Funcionário 2 ",
                 {1, 2}},
                {2,
                 "Empresa: 2 Beta | Não existe Local Contábil na Empresa Padrão de Contabilização | Local Contábil: "
                 "7 Filial Sete | Funcionário: 21 Funcionário 21 ",
                 {2, 21}}}));
}

TEST_P(CasosAuditoriaContabil, TabelasContabeisSemContaPorNivelLocalELado) {
  // Every employee of company 1 at place 5 (contract 3 with the other
  // company's place through its apportionment), company 2 at place 5 of
  // company 1, its accounting company.
  Sql("UPDATE CFGEMPRESAMOX SET CODIGOEMPCTB = 1 WHERE CODIGOEMPRESA = 2");
  // The last number goes to LOCALCTBRATEIO. Contract 3 has 2, and its place is then taken through
  // the apportionment instead of the 5 stored here.
  for (auto [empresa, contrato, rateio] : std::vector<std::tuple<int, int, int>>{{1, 1, 1}, {1, 2, 1}, {1, 3, 2}, {2, 21, 1}})
    Sql("INSERT INTO FUNCLOCALCTB (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAOPCAO, CODIGOLOCALCTB, LOCALCTBRATEIO) "
        "VALUES (:E, :F, :D, 5, :R)",
        pl::VarArrayOf({empresa, contrato, Data(2020, 1, 1), rateio}));
  Sql("INSERT INTO OUTRAEMPEMP (CODIGOEMPRESA, CODIGOOUTEMP, TIPOOUTEMP, CODIGOLOCALCTB) VALUES (1, 4, 1, 6)");
  // Completes the chain for contract 3: its apportionment names outside company 4, and OUTRAEMPEMP
  // gives that company place 6. The row is for event 1, yet tables 10 and 11, of events 1 and 2,
  // are both expected to look for their accounts at place 6.
  Sql("INSERT INTO CALCULORATEIO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, SEQ, CODIGOOUTEMP) "
      "VALUES (1, 3, 10, 1, 1, 4)");
  struct Tabela {
    int codigo, tipoLcto, nivelDeb, nivelCred;
  };
  // Level 1 looks for the account on the employee's row or at his place, level 2 on the company.
  // Tables 10 to 12 serve the events below; the codes from 1500 up belong to the provision part of
  // the test.
  for (const Tabela& t : std::vector<Tabela>{{10, 1, 1, 1}, {11, 3, 1, 1}, {12, 1, 2, 2}, {1500, 3, 1, 1},
                                             {1501, 1, 1, 1}, {1550, 3, 1, 1}, {1600, 3, 2, 2}})
    Sql("INSERT INTO TABELACONTABIL (CODIGOTABCTB, CODIGOGRUPOTABELACONTABIL, DESCRTABCTB, TIPOLCTO, "
        "NIVELLCTODEBITO, NIVELLCTOCREDITO) VALUES (:T, 1, :D, :L, :ND, :NC)",
        pl::VarArrayOf({t.codigo, "Tabela " + std::to_string(t.codigo), t.tipoLcto, t.nivelDeb, t.nivelCred}));
  for (int evento : {1, 2, 3}) {
    TEventoTeste e;
    e.Codigo = evento;
    e.Estrutura = "01.0" + std::to_string(evento);
    e.Descricao = "Evento";
    fab_.Evento(e);
    // Event 1 uses table 10, event 2 table 11 and event 3 table 12.
    Sql("INSERT INTO EVENTOTABELACONTABIL (CODIGOGRUPOTABELACONTABIL, CODIGOEVENTO, CODIGOTABCTB) VALUES (1, :E, :T)",
        pl::VarArrayOf({evento, evento + 9}));
  }
  // Contract 1's own accounts: debit only, for tables 10, 11 and 12.
  for (int tabela : {10, 11, 12})
    Sql("INSERT INTO TABCTBFUNC (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOTABCTB, CODIGOGRUPOTABELACONTABIL, CONTADEB) "
        "VALUES (1, 1, :T, 1, 111)",
        pl::Variant(tabela));
  // Place 5 of company 1 has both accounts of table 10 and 11; place 6 (the
  // other company's) none. Company 1 has no credit account for table 12.
  for (int tabela : {10, 11, 1500, 1550})
    Sql("INSERT INTO TABCTBLOCALCTB (CODIGOEMPRESA, CODIGOLOCALCTB, CODIGOTABCTB, CODIGOGRUPOTABELACONTABIL, "
        "CONTADEB, CONTACRED) VALUES (1, 5, :T, 1, 1, 2)",
        pl::Variant(tabela));
  // The row exists with a null credit account, so the audit has to look at the account itself and
  // not just for the presence of a row. While table 12 posts debit only, the null does no harm.
  Sql("INSERT INTO TABCTBEMP (CODIGOEMPRESA, CODIGOTABCTB, CODIGOGRUPOTABELACONTABIL, CONTADEB, CONTACRED) "
      "VALUES (1, 12, 1, 1, NULL)");
  for (auto [empresa, contrato] : std::vector<std::pair<int, int>>{{1, 1}, {1, 2}, {1, 3}, {2, 21}})
    for (int evento : {1, 2, 3}) Calculado(empresa, contrato, evento);
  // The table's number appears twice in the text because its description was stored as "Tabela "
  // plus the same number.
  auto linha = [](int empresa, const std::string& nome, int contrato, int tabela) {
    return TAchado{empresa,
                   "Empresa: " + std::to_string(empresa) + " " + nome + " | Funcionário: " + std::to_string(contrato) +
                       " Funcionário " + std::to_string(contrato) + " | Tabela Contábil sem informação da Conta: " +
                       std::to_string(tabela) + " Tabela " + std::to_string(tabela) + " ",
                   {empresa, contrato}};
  };
  // Table 10 (debit only): contract 1's row has its debit; contract 3's
  // place 6 has none. Table 11 (both sides): contract 1's own row lacks the
  // credit; contract 3 again. Table 12 (company level, debit only): never
  // missing its debit.
  EXPECT_EQ(Achados("TnMoxAuditoriaCalculosOutros"),
            (std::vector<TAchado>{linha(1, "Alfa", 1, 11), linha(1, "Alfa", 3, 10), linha(1, "Alfa", 3, 11)}));
  // Table 12 posting both sides lacks the company's credit account: every
  // employee, whatever his own row.
  Sql("UPDATE TABELACONTABIL SET TIPOLCTO = 3 WHERE CODIGOTABCTB = 12");
  // Run again after the change to table 12; the earlier findings for tables 10 and 11 are still
  // present, so only the lines for table 12 are counted. The blank after the number in the search
  // keeps a longer code such as 120 from matching.
  const auto achados = Achados("TnMoxAuditoriaCalculosOutros");
  int tabela12 = 0;
  for (const TAchado& a : achados)
    if (a.mensagem.find("Conta: 12 ") != std::string::npos) ++tabela12;
  // Contracts 1, 2, 3 and 21, once each. Contract 21 counts because company 2 takes its accounts
  // from company 1, where table 12 has no credit account.
  EXPECT_EQ(tabela12, 4);
  // Provision tables: 1500 lacks nothing at place 5 but at place 6 of
  // contract 3; 1600 (company level) lacks both accounts; 1501 posts one
  // side and 1550 lies outside the ranges. One finding per company and table.
  EXPECT_EQ(Achados("TnMoxAuditoriaCalculosLocalContabil"),
            (std::vector<TAchado>{
                {1, "Empresa: 1 Alfa | Tabela Contábil sem informação da conta: 1500 Tabela 1500 ", {1}},
                {1, "Empresa: 1 Alfa | Tabela Contábil sem informação da conta: 1600 Tabela 1600 ", {1}},
                {2, "Empresa: 2 Beta | Tabela Contábil sem informação da conta: 1600 Tabela 1600 ", {2}}}));
  // Contract 3 without its apportionment row takes its own place.
  Sql("DELETE FROM CALCULORATEIO");
  // Contract 3 now falls back to place 5, which has both accounts of table 1500, so that finding
  // goes away. The two that stay are table 1600 in company 1 and in company 2.
  EXPECT_EQ(Achados("TnMoxAuditoriaCalculosLocalContabil").size(), 2u);
}

// ---- Provision balances against the accounting balance ---------------------------------------------

TEST_P(CasosAuditoriaContabil, SaldoDaProvisaoContraSaldoContabilPorEmpresaEConta) {
  // A different variable from gCodigoEmpresa, and one that SetUp doesn't set and TearDown doesn't
  // remove. TRestaurar below takes care of its removal.
  pl::SetarValorExternalVar("gCodigoEmpresaAtiva", "1");
  // The accounting balances of the test, by company and account; the calls
  // the audits make.
  struct TPedido {
    std::string empresas;
    std::vector<std::int64_t> contas;
    pl::TDateTime inicio, fim;
  };
  // Records each request, so the test can check which companies, accounts and dates were asked for
  // and not just the findings.
  std::vector<TPedido> pedidos;
  std::map<std::pair<std::string, std::int64_t>, double> saldos = {
      {{"1", 500}, 200.001}, {{"2", 500}, 300}, {{"1", 600}, 100.001}};
  // Fonte returns a reference to a process-wide function, so assigning to it changes the balance
  // source for any later code too. The previous function is copied first in order to be put back.
  auto& fonte = TnCtbDPGerarSaldoCtbIndividual::Fonte();
  const auto original = fonte;
  fonte = [&](const std::string& empresas, const std::vector<std::int64_t>& contas, pl::TDateTime ini,
              pl::TDateTime fim) {
    pedidos.push_back({empresas, contas, ini, fim});
    std::vector<TnCtbDPGerarSaldoCtbIndividual::TSaldo> r;
    // An account without a stored balance is left out of the answer instead of being returned as
    // zero. Account 510 uses this path, and the audit has to treat the gap as a balance of 0.
    for (std::int64_t c : contas)
      if (auto it = saldos.find({empresas, c}); it != saldos.end()) {
        TnCtbDPGerarSaldoCtbIndividual::TSaldo s;
        s.ContaCTB = c;
        s.SaldoAtual = it->second;
        r.push_back(s);
      }
    return r;
  };
  // Puts the source back even when an ASSERT leaves the test early or something throws. The
  // replacement function holds references to pedidos and saldos; this object is declared after
  // them and is destroyed first, so the function is gone before they are.
  struct TRestaurar {
    TnCtbDPGerarSaldoCtbIndividual::TFonteSaldos& f;
    TnCtbDPGerarSaldoCtbIndividual::TFonteSaldos o;
    ~TRestaurar() {
      f = o;
      pl::RemoverExternalVar("gCodigoEmpresaAtiva");
    }
  } restaurar{fonte, original};

  for (auto [codigo, nivel] : std::vector<std::pair<int, int>>{{1600, 2}, {1602, 2}, {1500, 2}, {1601, 2}})
    Sql("INSERT INTO TABELACONTABIL (CODIGOTABCTB, CODIGOGRUPOTABELACONTABIL, TIPOLCTO, NIVELLCTODEBITO, "
        "NIVELLCTOCREDITO) VALUES (:T, 1, 3, :N, :N)",
        pl::VarArrayOf({codigo, nivel}));
  // Contract 1 takes table 1600 on its own account 500; contract 2 on the
  // company's account 500 (the same account through another selection, with
  // the same balance); 1602 on the company's 510, without balance in the
  // accounting. Company 2 uses its own account 500. Table 1601 is not a
  // provision balance of the audit.
  Sql("INSERT INTO TABCTBFUNC (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOTABCTB, CODIGOGRUPOTABELACONTABIL, CONTACRED) "
      "VALUES (1, 1, 1600, 1, 500)");
  Sql("INSERT INTO TABCTBFUNC (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOTABCTB, CODIGOGRUPOTABELACONTABIL, CONTACRED) "
      "VALUES (1, 1, 1500, 1, 600)");
  for (auto [empresa, tabela, conta] : std::vector<std::tuple<int, int, int>>{
           {1, 1600, 500}, {1, 1602, 510}, {1, 1601, 520}, {2, 1600, 500}})
    Sql("INSERT INTO TABCTBEMP (CODIGOEMPRESA, CODIGOTABCTB, CODIGOGRUPOTABELACONTABIL, CONTACRED) "
        "VALUES (:E, :T, 1, :C)",
        pl::VarArrayOf({empresa, tabela, conta}));
  // SALDO goes with table 1600 and SALDOINSS with 1602. Account 500 of company 1 therefore has 100
  // + 100 = 200 to compare with 200.001, account 510 has 10 to compare with nothing, and account
  // 500 of company 2 has 300 to compare with 300.
  for (auto [empresa, contrato, saldo, inss] :
       std::vector<std::tuple<int, int, double, double>>{{1, 1, 100, 10}, {1, 2, 100, 0}, {2, 21, 300, 0}})
    Sql("INSERT INTO PROVISAO13 (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPET, SALDO, SALDOINSS) VALUES (:E, :F, :C, :S, :I)",
        pl::VarArrayOf({empresa, contrato, Data(2024, 3, 1), saldo, inss}));
  Sql("INSERT INTO PROVISAOFERIAS (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPET, DATAINICIAL, SALDO, SALDO1TERC) "
      "VALUES (1, 1, :C, :I, 80, 20)",
      pl::VarArrayOf({Data(2024, 3, 1), Data(2023, 5, 1)}));
  auto p = Parametros();
  // Parametros doesn't fill the payroll's dates. The audit hands them on as the start and end of
  // the balance request, which is checked below.
  p->ParamByName("pDataInicialFolha").SetAsDateTime(pl::EncodeDate(2024, 3, 1));
  p->ParamByName("pDataFinalFolha").SetAsDateTime(pl::EncodeDate(2024, 3, 31));
  // A difference of 0.001 shows as zero in the 13th salary; an account
  // without balance differs by its whole provision; company 2 meets its own
  // balance of account 500.
  EXPECT_EQ(Achados("TnMoxAuditoriaProvisao13DiferencaValor", *p),
            (std::vector<TAchado>{{1,
                                   "Empresa: 1 Alfa | Conta Contábil: 500 | Saldo Folha Pagamento: R$ 200,00 | "
                                   "Saldo Contábil: R$ 200,00 | Diferença: R$ 0,00 ",
                                   {1, 500}},
                                  {1,
                                   "Empresa: 1 Alfa | Conta Contábil: 510 | Saldo Folha Pagamento: R$ 10,00 | "
                                   "Saldo Contábil: R$ 0,00 | Diferença: R$ 10,00 ",
                                   {1, 510}}}));
  // One request per posting company. An ASSERT is used because the next lines index the vector.
  // Account 500 reaches company 1 by the employee's row and by the company's, and is still asked
  // for once; 520, of table 1601, isn't asked for at all.
  ASSERT_EQ(pedidos.size(), 2u);
  EXPECT_EQ(pedidos[0].empresas, "1");
  EXPECT_EQ(pedidos[0].contas, (std::vector<std::int64_t>{500, 510}));
  EXPECT_EQ(pedidos[0].inicio, pl::EncodeDate(2024, 3, 1));
  EXPECT_EQ(pedidos[0].fim, pl::EncodeDate(2024, 3, 31));
  EXPECT_EQ(pedidos[1].empresas, "2");
  // The vacation provision (80 + 20 against 100.001) compares at two decimals.
  EXPECT_EQ(Achados("TnMoxAuditoriaProvisaoFeriasDiferencaValor", *p), std::vector<TAchado>{Nenhum()});
  // Without posting companies nothing is asked.
  pedidos.clear();
  // The log was emptied first because the earlier runs left their requests in it; otherwise the
  // check that follows would see those.
  EXPECT_TRUE(Achados("TnMoxAuditoriaProvisao13DiferencaValor", *Parametros("", "")).empty());
  EXPECT_TRUE(pedidos.empty());
  // The 13th salary names its period by the company of the work area.
  pl::SetarValorExternalVar("gCodigoEmpresaAtiva", "x");
  EXPECT_THROW(Achados("TnMoxAuditoriaProvisao13DiferencaValor", *p), pl::Exception);
}

// ---- Debits and net pay against the accounting movement, IRRF against the balance ----------------

// The replay of the posting, the accounting movement and the balance of the
// test; the requests the audits make.
struct TContabilidadeFalsa {
  std::map<int, std::vector<auditoria::TLancamentoReplay>> lancamentos;  // by the request's company (0: all)
  std::vector<auditoria::TMovimentoConta> movimento;
  std::map<std::pair<std::string, std::int64_t>, double> movimentoSaldo;  // by company text and account
  std::vector<auditoria::TPedidoReplay> replays;
  std::vector<auditoria::TPedidoMovimento> movimentos;
  std::vector<std::pair<std::string, std::vector<std::int64_t>>> saldos;
  // These initialisers run before the constructor's body, so they keep the functions that were
  // installed before the fakes. Filled in after the replacement, they would hold the fakes and
  // nothing would ever be put back.
  auditoria::TReplayContabil replayOriginal = auditoria::ReplayContabil();
  auditoria::TMovimentoContabil movimentoOriginal = auditoria::MovimentoContabil();
  TnCtbDPGerarSaldoCtbIndividual::TFonteSaldos fonteOriginal = TnCtbDPGerarSaldoCtbIndividual::Fonte();

  // The installed functions keep a pointer to this object, so it has to stay where it was created
  // and outlive the audits that run. The tests hold it as a local variable for that reason and
  // fill its public fields before each run.
  TContabilidadeFalsa() {
    auditoria::ReplayContabil() = [this](const auditoria::TPedidoReplay& p) {
      replays.push_back(p);
      // A request for one company finds the entries stored under its number: "2" looks up key 2. A
      // list such as "1;2" looks up key 0. A company without an entry gets an empty replay, which
      // stands for a payroll that posted nothing.
      const auto it = lancamentos.find(p.Empresas.find(';') == std::string::npos ? std::stoi(p.Empresas) : 0);
      return it == lancamentos.end() ? std::vector<auditoria::TLancamentoReplay>() : it->second;
    };
    auditoria::MovimentoContabil() = [this](const auditoria::TPedidoMovimento& p) {
      movimentos.push_back(p);
      return movimento;
    };
    // The dates are ignored, and only Movimento is filled, while the provision test fills
    // SaldoAtual. A test with this fake therefore checks audits that compare the movement;
    // accounts without an entry are left out of the answer.
    TnCtbDPGerarSaldoCtbIndividual::Fonte() = [this](const std::string& empresas,
                                                     const std::vector<std::int64_t>& contas, pl::TDateTime,
                                                     pl::TDateTime) {
      saldos.emplace_back(empresas, contas);
      std::vector<TnCtbDPGerarSaldoCtbIndividual::TSaldo> r;
      for (std::int64_t c : contas)
        if (auto it = movimentoSaldo.find({empresas, c}); it != movimentoSaldo.end()) {
          TnCtbDPGerarSaldoCtbIndividual::TSaldo s;
          s.ContaCTB = c;
          s.Movimento = it->second;
          r.push_back(s);
        }
      return r;
    };
  }
  // Also covers a test that has put another function in place of a fake in the meantime: what
  // comes back is the function from before construction.
  ~TContabilidadeFalsa() {
    auditoria::ReplayContabil() = replayOriginal;
    auditoria::MovimentoContabil() = movimentoOriginal;
    TnCtbDPGerarSaldoCtbIndividual::Fonte() = fonteOriginal;
  }
};

TEST_P(CasosAuditoriaContabil, DebitosFGTSContraMovimentoContabil) {
  TContabilidadeFalsa ctb;
  TEventoTeste fgts;
  fgts.Codigo = 700;
  fgts.Estrutura = "98.01.01";
  fgts.Descricao = "FGTS";
  fgts.TipoEvento = 4;
  fab_.Evento(fgts);
  // The audit finds its accounts through this link: the FGTS event points to table 2100, and only
  // postings of that table count as FGTS.
  Sql("INSERT INTO EVENTOTABELACONTABIL (CODIGOGRUPOTABELACONTABIL, CODIGOEVENTO, CODIGOTABCTB) VALUES (1, 700, 2100)");
  for (auto [empresa, contrato] : std::vector<std::pair<int, int>>{{1, 1}, {1, 2}, {2, 21}, {3, 31}})
    Calculado(empresa, contrato, 700);
  // Two debits of company 1 of equal value: both count.
  for (auto [empresa, chave, valor] :
       std::vector<std::tuple<int, int, double>>{{1, 1, 50}, {1, 2, 50}, {2, 1, 30}, {3, 1, 10}})
    Sql("INSERT INTO DEBITOFGTS (CODIGOEMPRESA, CHAVEDEBITOFGTS, CODIGOESTAB, DATALCTOCTR, VALORDEBITO, CHAVEORIGEM) "
        "VALUES (:E, :K, 1, :D, :V, 'MOX-FGTS')",
        pl::VarArrayOf({empresa, chave, Data(2024, 3, 1), valor}));
  // Company 1 posts its FGTS on accounts 800 and 801 (800 twice); table 9999
  // is not an FGTS table. Company 2's debits reached no posting.
  ctb.lancamentos[0] = {{1, 800, 100, 2100}, {1, 801, 0, 2100}, {1, 800, 5, 2100}, {1, 900, 7, 9999}};
  // The payroll side comes from the debits, 50 + 50 = 100, and not from the values in the replay,
  // which supplies the accounts. The movement is 60 + 40 = 100, so company 1 is in order. Account
  // 800 was posted twice but counts once; counted twice, it would give 160.
  ctb.movimento = {{1, 800, 60}, {1, 801, 40}, {1, 900, 1}};
  const std::vector<TAchado> semPostagem = {
      {2, "Empresa: 2 Beta | Não foi encontrado FGTS no Período Selecionado ", {2}}};
  EXPECT_EQ(Achados("TnMoxAuditoriaFGTSGRRFDiferencaValor"), semPostagem);
  // One movement request serves all posting companies together, with the active company and period
  // 10 alongside. SemOrigem is false here and true in the net pay audit.
  ASSERT_EQ(ctb.movimentos.size(), 1u);
  EXPECT_EQ(ctb.movimentos[0].Empresas, "1;2");
  EXPECT_EQ(ctb.movimentos[0].CodigoEmpresa, 1);
  EXPECT_EQ(ctb.movimentos[0].CodigoPerCalculo, 10);
  EXPECT_FALSE(ctb.movimentos[0].PorCodigoPeriodo);
  EXPECT_FALSE(ctb.movimentos[0].SemOrigem);
  // The total is now 99.99 against 100.00. One cent is enough for a finding, and both accounts
  // appear in it, joined by a semicolon, since the debits are compared with their sum.
  ctb.movimento[1].ValorMovimento = 39.99;
  EXPECT_EQ(Achados("TnMoxAuditoriaFGTSGRRFDiferencaValor"),
            (std::vector<TAchado>{{1,
                                   "Empresa: 1 Alfa | Conta(s) Contábil: 800;801 | Valor(es) Débito(s) Folha Pagto: "
                                   "R$ 100,00 | Saldo Contábil: R$ 99,99 | Diferença: R$ 0,01 ",
                                   {1}},
                                  semPostagem[0]}));
  // No posting at all: every company is reported.
  ctb.lancamentos.clear();
  // Company 1 joins company 2 here: debits without any posting are a finding, not a case of
  // nothing to compare.
  EXPECT_EQ(Achados("TnMoxAuditoriaFGTSGRRFDiferencaValor").size(), 2u);
  // Without posting companies nothing is asked.
  ctb.movimentos.clear();
  EXPECT_TRUE(Achados("TnMoxAuditoriaFGTSGRRFDiferencaValor", *Parametros("", "")).empty());
  EXPECT_TRUE(ctb.movimentos.empty());
}

TEST_P(CasosAuditoriaContabil, LiquidoDaFolhaContraMovimentoContabil) {
  TContabilidadeFalsa ctb;
  // The fields are company, account, value and table. The entry on account 0 and the one of table
  // 2000 are left out too; had they counted, 50 and 8 without a movement would each have given a
  // finding.
  ctb.lancamentos[0] = {{1, 700, 1000, 1000}, {1, 700, 500, 1013}, {1, 700, 99, 1003}, {1, 0, 50, 1001},
                        {2, 700, 300, 1001},  {1, 710, 10, 1002},  {1, 720, 8, 2000}};
  // 700 takes 1000 + 500 (1003 left out); 710 differs by less than half a
  // cent; company 2's account has no movement.
  ctb.movimento = {{1, 700, 1500}, {1, 710, 10.004}};
  // For 710 the difference is 10 against 10.004, which vanishes at two decimals. Company 2 uses
  // the same account number as company 1, so the movement has to be matched by company and
  // account: matched by account alone, its 300 would meet company 1's 1500.
  EXPECT_EQ(Achados("TnMoxAuditoriaCalculosDiferencaValor"),
            (std::vector<TAchado>{{2,
                                   "Empresa: 2 Beta | Possível Divergência de saldos com o Contábil  | Conta Contábil: "
                                   "700 | Valor(es) Folha Pgto.: R$ 300,00 | Movimento Contábil: R$ 0,00 | "
                                   "Diferença: R$ 300,00 ",
                                   {2}}}));
  ASSERT_EQ(ctb.movimentos.size(), 1u);
  // This audit asks for the movement with SemOrigem set. The test on stored entries below shows
  // the effect: entries of another origin stay out of the net pay.
  EXPECT_TRUE(ctb.movimentos[0].SemOrigem);
  ASSERT_EQ(ctb.replays.size(), 1u);
  EXPECT_EQ(ctb.replays[0].Empresas, "1;2");
  EXPECT_EQ(ctb.replays[0].CodigoEmpresa, 1);
  EXPECT_EQ(ctb.replays[0].CodigoPerCalculo, 10);
  ctb.lancamentos.clear();
  // Without postings there is nothing to compare and the answer is Nenhum, whereas the FGTS audit
  // reports each company that has debits.
  EXPECT_EQ(Achados("TnMoxAuditoriaCalculosDiferencaValor"), std::vector<TAchado>{Nenhum()});
}

TEST_P(CasosAuditoriaContabil, DebitosIRRFContraSaldoContabil) {
  TContabilidadeFalsa ctb;
  TEventoTeste irrf;
  irrf.Codigo = 800;
  irrf.Estrutura = "98.03.01";
  irrf.Descricao = "IRRF";
  irrf.TipoEvento = 3;
  fab_.Evento(irrf);
  Sql("INSERT INTO EVENTOTABELACONTABIL (CODIGOGRUPOTABELACONTABIL, CODIGOEVENTO, CODIGOTABCTB) VALUES (1, 800, 2001)");
  Calculado(1, 1, 800);
  Calculado(1, 2, 800);
  Calculado(2, 21, 800);
  for (auto [empresa, chave, valor] : std::vector<std::tuple<int, int, double>>{{1, 1, 60}, {1, 2, 40}, {2, 1, 50}})
    Sql("INSERT INTO DEBITOFEDERAL (CODIGOEMPRESA, CHAVEDEBITOFED, CODIGOESTAB, DATALCTOCTR, VALORDEBITO, "
        "CHAVEORIGEM, FORMADEBITO) VALUES (:E, :K, 1, :D, :V, 'MOX-IRRF', 0)",
        pl::VarArrayOf({empresa, chave, Data(2024, 3, 1), valor}));
  // Stored under the company's own number because this audit asks for the replay one company at a
  // time. Account 950 belongs to table 7777 and takes no part; 900 appears twice and is asked for
  // once.
  ctb.lancamentos[1] = {{1, 900, 60, 2001}, {1, 901, 40, 2001}, {1, 900, 1, 2001}, {1, 950, 3, 7777}};
  ctb.lancamentos[2] = {{2, 900, 50, 2001}};
  // Company 1 differs by a fraction of a cent; company 2's movement is
  // negative; company 3 has neither debits nor accounts.
  ctb.movimentoSaldo = {{{"1", 900}, 60}, {{"1", 901}, 40.004}, {{"2", 900}, -50}};
  pl::RemoverExternalVar("gCodigoEmpresa");
  // Company 1 has 60 + 40 = 100 in debits against 60 + 40.004, and the difference is reported even
  // though it prints as 0,00, so there is no rounding before the comparison. Company 2 has 50
  // against -50: the balance prints without its sign, and the difference is 50 + 50 = 100. The
  // text names one account, 901 for company 1, though the total covers both.
  EXPECT_EQ(Achados("TnMoxAuditoriaIRRFDiferencaValores", *Parametros("", "")),
            (std::vector<TAchado>{{1,
                                   "Empresa: 1 Alfa | Conta Contábil: 901 | Valor(es) Débito(s): R$ 100,00 | "
                                   "Saldo Contábil: R$ 100,00 | Diferença: R$ 0,00 ",
                                   {1}},
                                  {2,
                                   "Empresa: 2 Beta | Conta Contábil: 900 | Valor(es) Débito(s): R$ 50,00 | "
                                   "Saldo Contábil: R$ 50,00 | Diferença: R$ 100,00 ",
                                   {2}}}));
  // Company 3 is asked for as well, with an empty list of accounts, and still yields no finding.
  ASSERT_EQ(ctb.saldos.size(), 3u);
  EXPECT_EQ(ctb.saldos[0], (std::pair<std::string, std::vector<std::int64_t>>{"1", {900, 901}}));
  EXPECT_EQ(ctb.saldos[2], (std::pair<std::string, std::vector<std::int64_t>>{"3", {}}));
  ASSERT_EQ(ctb.replays.size(), 3u);
  // Each replay names its own company in both fields. The active company can't be the source,
  // since it was removed before the run.
  EXPECT_EQ(ctb.replays[1].Empresas, "2");
  EXPECT_EQ(ctb.replays[1].CodigoEmpresa, 2);
  EXPECT_EQ(ctb.replays[1].CodigoPerCalculo, 10);
}

// ---- The same audits against entries stored in the accounting ------------------------------------

// An accounting entry of the company (no account: a null side), dated in
// 2024, and an account of its chart with its class.
inline void Lancamento(int empresa, const std::string& chave, int seq, int mes, int dia, std::int64_t debito,
                       std::int64_t credito, double valor) {
  // Account 0 becomes a null column, which leaves the entry with one side only; the tests use that
  // to credit or debit an account without a counterpart.
  auto conta = [](std::int64_t c) { return c == 0 ? pl::Variant::Null() : pl::Variant(static_cast<long long>(c)); };
  pl::ExecutarSQLDireto(
      "INSERT INTO LCTOCTB (CODIGOEMPRESA, CHAVEORIGEM, SEQ, CODIGOESTAB, DATALCTOCTB, CONTACTBDEB, CONTACTBCRED, "
      "VALORLCTOCTB) VALUES (:E, :K, :S, 1, :D, :DB, :CR, :V)",
      pl::VarArrayOf({empresa, chave, seq, pl::Variant::FromDate(pl::EncodeDate(2024, mes, dia)), conta(debito),
                      conta(credito), valor}));
}
// The class sets the direction of the movement: in these tests "2.1" accounts grow with credits
// and "3.1" accounts with debits. An account used in an entry needs its class here for the sums to
// come out with the expected sign.
inline void Conta(int empresa, std::int64_t conta, const std::string& classe) {
  pl::ExecutarSQLDireto("INSERT INTO PLANOESPEC (CODIGOEMPRESA, CONTACTB, CLASSIFCONTA) VALUES (:E, :C, :K)",
                        pl::VarArrayOf({empresa, pl::Variant(static_cast<long long>(conta)), classe}));
}

TEST_P(CasosAuditoriaContabil, DebitosFGTSELiquidoContraLancamentosGravados) {
  TContabilidadeFalsa ctb;
  // Has to come after ctb is built, because its constructor installs the fake movement. From here
  // the movement is read from LCTOCTB, while the replay is still the fake one. The destructor of
  // ctb puts the earlier function back.
  auditoria::MovimentoContabil() = &auditoria::MovimentoDeLctoCtb;
  TEventoTeste fgts;
  fgts.Codigo = 700;
  fgts.Estrutura = "98.01.01";
  fgts.Descricao = "FGTS";
  fgts.TipoEvento = 4;
  fab_.Evento(fgts);
  Sql("INSERT INTO EVENTOTABELACONTABIL (CODIGOGRUPOTABELACONTABIL, CODIGOEVENTO, CODIGOTABCTB) VALUES (1, 700, 2100)");
  Calculado(1, 1, 700);
  Calculado(2, 21, 700);
  for (auto [empresa, valor] : std::vector<std::pair<int, double>>{{1, 100}, {2, 30}})
    Sql("INSERT INTO DEBITOFGTS (CODIGOEMPRESA, CHAVEDEBITOFGTS, CODIGOESTAB, DATALCTOCTR, VALORDEBITO, CHAVEORIGEM) "
        "VALUES (:E, 1, 1, :D, :V, 'MOX-FGTS')",
        pl::VarArrayOf({empresa, Data(2024, 3, 1), valor}));
  ctb.lancamentos[0] = {{1, 800, 100, 2100}, {2, 800, 30, 2100}, {1, 700, 500, 1000}, {2, 700, 200, 1000}};
  for (int empresa : {1, 2}) {
    Conta(empresa, 300, "3.1.01");
    Conta(empresa, 700, "2.1.02");
    Conta(empresa, 800, "2.1.01");
  }
  // Company 1: FGTS 70 + 30 in the period (April's entry is outside it, the
  // debit side lowers a liability); net pay 500.
  Lancamento(1, "MOX00010", 1, 3, 31, 300, 800, 70);
  // The next two entries have one side each: a credit of 40 and a debit of 10 on account 800. With
  // the 70 above, the period gives 70 + 40 - 10 = 100, the value of the debit.
  Lancamento(1, "MOX00010", 2, 3, 31, 0, 800, 40);
  Lancamento(1, "MOX00010", 3, 3, 31, 800, 0, 10);
  Lancamento(1, "MOX00010", 4, 4, 1, 300, 800, 50);
  Lancamento(1, "MOX00010", 5, 3, 31, 300, 700, 500);
  // Company 2: FGTS 20 posted by the payroll and 5 by another origin, which
  // the FGTS counts; net pay 150 by the payroll, the other origin's 50 left
  // out of the net pay.
  Lancamento(2, "MOX00010", 1, 3, 31, 300, 800, 20);
  Lancamento(2, "CTB00001", 1, 3, 20, 300, 800, 5);
  Lancamento(2, "MOX00010", 2, 3, 31, 300, 700, 150);
  Lancamento(2, "CTB00001", 2, 3, 20, 300, 700, 50);
  // Company 2 has 20 + 5 = 25 against a debit of 30. Had the other origin been left out, the
  // difference would be 10.
  EXPECT_EQ(Achados("TnMoxAuditoriaFGTSGRRFDiferencaValor"),
            (std::vector<TAchado>{{2,
                                   "Empresa: 2 Beta | Conta(s) Contábil: 800 | Valor(es) Débito(s) Folha Pagto: "
                                   "R$ 30,00 | Saldo Contábil: R$ 25,00 | Diferença: R$ 5,00 ",
                                   {2}}}));
  // Here the entry of origin CTB00001 stays out: 150 and not 200. Had it counted, company 2 would
  // agree with the payroll and this finding would be missing.
  EXPECT_EQ(Achados("TnMoxAuditoriaCalculosDiferencaValor"),
            (std::vector<TAchado>{{2,
                                   "Empresa: 2 Beta | Possível Divergência de saldos com o Contábil  | Conta Contábil: "
                                   "700 | Valor(es) Folha Pgto.: R$ 200,00 | Movimento Contábil: R$ 150,00 | "
                                   "Diferença: R$ 50,00 ",
                                   {2}}}));
  // Once the entries meet the payroll, nothing is found.
  Lancamento(2, "MOX00010", 3, 3, 31, 300, 800, 5);
  // The net pay reaches 150 + 50 = 200, and the FGTS reaches 25 + 5 = 30 with the entry before it.
  Lancamento(2, "MOX00010", 4, 3, 31, 300, 700, 50);
  EXPECT_EQ(Achados("TnMoxAuditoriaFGTSGRRFDiferencaValor"), std::vector<TAchado>{Nenhum()});
  EXPECT_EQ(Achados("TnMoxAuditoriaCalculosDiferencaValor"), std::vector<TAchado>{Nenhum()});
  // By the period's code, every origin key: debits less credits on the
  // expense account, credits less debits on the liabilities.
  std::map<std::pair<int, std::int64_t>, double> porCodigo;
  for (const auto& m : auditoria::MovimentoDeLctoCtb({"1;2", 1, 10, true, false}))
    porCodigo[{m.CodigoEmpresa, m.ContaCTB}] = m.ValorMovimento;
  // For company 1, account 300 has 70 + 500 = 570, and April's 50 stays out. For company 2,
  // account 300 has 20 + 5 + 150 + 50 + 5 + 50 = 280 and account 700 has 150 + 50 + 50 = 250, so
  // both origins are included.
  EXPECT_EQ(porCodigo, (std::map<std::pair<int, std::int64_t>, double>{
                           {{1, 300}, 570}, {{1, 700}, 500}, {{1, 800}, 100},
                           {{2, 300}, 280}, {{2, 700}, 250}, {{2, 800}, 30}}));
}

TEST_P(CasosAuditoriaContabil, ProvisoesEIRRFContraSaldosGravados) {
  TContabilidadeFalsa ctb;
  // Replaces the fake balance source that ctb has just installed with the one that reads the
  // stored entries, so it has to follow the construction of ctb. The replay used for the IRRF at
  // the end remains the fake.
  TnCtbDPGerarSaldoCtbIndividual::Fonte() = &TnCtbDPGerarSaldoCtbIndividual::SaldosLctoCtb;
  pl::SetarValorExternalVar("gCodigoEmpresaAtiva", "1");
  // Only the external variable is handled here, since ctb already puts the three functions back.
  struct TRestaurar {
    ~TRestaurar() { pl::RemoverExternalVar("gCodigoEmpresaAtiva"); }
  } restaurar;
  for (int codigo : {1600, 1500})
    Sql("INSERT INTO TABELACONTABIL (CODIGOTABCTB, CODIGOGRUPOTABELACONTABIL, TIPOLCTO, NIVELLCTODEBITO, "
        "NIVELLCTOCREDITO) VALUES (:T, 1, 3, 2, 2)",
        pl::VarArrayOf({codigo}));
  // Ties the vacation provision to account 600 through contract 1's own row; the 13th salary uses
  // account 500 of the company, set in the loop below.
  Sql("INSERT INTO TABCTBFUNC (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOTABCTB, CODIGOGRUPOTABELACONTABIL, CONTACRED) "
      "VALUES (1, 1, 1500, 1, 600)");
  for (int empresa : {1, 2}) {
    Sql("INSERT INTO TABCTBEMP (CODIGOEMPRESA, CODIGOTABCTB, CODIGOGRUPOTABELACONTABIL, CONTACRED) "
        "VALUES (:E, 1600, 1, 500)",
        pl::VarArrayOf({empresa}));
    // The class follows from the account number: 500 gives "2.1.05" and 900 gives "2.1.09". These
    // are liability classes, so a credit raises the balance.
    for (std::int64_t conta : {500, 600, 900}) Conta(empresa, conta, "2.1.0" + std::to_string(conta / 100));
    Conta(empresa, 300, "3.1.01");
  }
  for (auto [empresa, contrato, saldo] : std::vector<std::tuple<int, int, double>>{{1, 1, 100}, {2, 21, 300}})
    Sql("INSERT INTO PROVISAO13 (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPET, SALDO, SALDOINSS) VALUES (:E, :F, :C, :S, 0)",
        pl::VarArrayOf({empresa, contrato, Data(2024, 3, 1), saldo}));
  Sql("INSERT INTO PROVISAOFERIAS (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPET, DATAINICIAL, SALDO, SALDO1TERC) "
      "VALUES (1, 1, :C, :I, 80, 20)",
      pl::VarArrayOf({Data(2024, 3, 1), Data(2023, 5, 1)}));
  // The balance runs up to the period's end: February's 40 less March's
  // reversal plus March's 100 (April's entry after the end); company 2's
  // account stands at 250.
  Lancamento(1, "MOX00009", 1, 2, 29, 300, 500, 40);
  Lancamento(1, "MOX00010", 1, 3, 10, 500, 300, 40);
  Lancamento(1, "MOX00010", 2, 3, 31, 300, 500, 100);
  Lancamento(1, "MOX00011", 1, 4, 30, 300, 500, 70);
  Lancamento(1, "MOX00010", 3, 3, 31, 300, 600, 100);
  Lancamento(2, "MOX00010", 1, 3, 31, 300, 500, 250);
  auto p = Parametros();
  p->ParamByName("pDataInicialFolha").SetAsDateTime(pl::EncodeDate(2024, 3, 1));
  p->ParamByName("pDataFinalFolha").SetAsDateTime(pl::EncodeDate(2024, 3, 31));
  EXPECT_EQ(Achados("TnMoxAuditoriaProvisao13DiferencaValor", *p),
            (std::vector<TAchado>{{2,
                                   "Empresa: 2 Beta | Conta Contábil: 500 | Saldo Folha Pagamento: R$ 300,00 | "
                                   "Saldo Contábil: R$ 250,00 | Diferença: R$ 50,00 ",
                                   {2, 500}}}));
  // Account 600 holds 100, equal to 80 + 20, the balance plus its third.
  EXPECT_EQ(Achados("TnMoxAuditoriaProvisaoFeriasDiferencaValor", *p), std::vector<TAchado>{Nenhum()});

  // IRRF: the debits against the movement of the period only.
  TEventoTeste irrf;
  irrf.Codigo = 800;
  irrf.Estrutura = "98.03.01";
  irrf.Descricao = "IRRF";
  irrf.TipoEvento = 3;
  fab_.Evento(irrf);
  Sql("INSERT INTO EVENTOTABELACONTABIL (CODIGOGRUPOTABELACONTABIL, CODIGOEVENTO, CODIGOTABCTB) VALUES (1, 800, 2001)");
  Calculado(1, 1, 800);
  Calculado(2, 21, 800);
  for (auto [empresa, valor] : std::vector<std::pair<int, double>>{{1, 100}, {2, 50}})
    Sql("INSERT INTO DEBITOFEDERAL (CODIGOEMPRESA, CHAVEDEBITOFED, CODIGOESTAB, DATALCTOCTR, VALORDEBITO, "
        "CHAVEORIGEM, FORMADEBITO) VALUES (:E, 1, 1, :D, :V, 'MOX-IRRF', 0)",
        pl::VarArrayOf({empresa, Data(2024, 3, 1), valor}));
  // Added only now, and by company, since the provision audits above don't depend on the replay
  // and the IRRF audit asks for one company at a time.
  ctb.lancamentos[1] = {{1, 900, 100, 2001}};
  ctb.lancamentos[2] = {{2, 900, 50, 2001}};
  Lancamento(1, "MOX00010", 4, 3, 31, 300, 900, 60);
  Lancamento(1, "MOX00010", 5, 3, 31, 300, 900, 40);
  // February's 5 separates the two ways of reading an account. Taken up to the end date, account
  // 900 would hold 5 + 45 = 50 and match the debit; the movement of March alone is 45, and that is
  // what this audit has to use.
  Lancamento(2, "MOX00009", 2, 2, 29, 300, 900, 5);
  Lancamento(2, "MOX00010", 2, 3, 31, 300, 900, 45);
  pl::RemoverExternalVar("gCodigoEmpresa");
  // Company 1 gives 60 + 40 = 100 against a debit of 100 and isn't reported. Company 2 is short by
  // 50 - 45 = 5. The same parameters as above are used, though the active company has been
  // removed.
  EXPECT_EQ(Achados("TnMoxAuditoriaIRRFDiferencaValores", *p),
            (std::vector<TAchado>{{2,
                                   "Empresa: 2 Beta | Conta Contábil: 900 | Valor(es) Débito(s): R$ 50,00 | "
                                   "Saldo Contábil: R$ 45,00 | Diferença: R$ 5,00 ",
                                   {2}}}));
}

}  // namespace teste
