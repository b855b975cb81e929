// The Super Simples analysis on Firebird and PostgreSQL, created by class
// name and read back through pRefer as the text-file screen does: the rows
// per establishment and month, the order, the regime imposed by the caller,
// the GPS-debit figures of regime 1 with a range typed from the 31st, the
// FGTS of the results and of the terminations where the employee was, and
// regime 2 with its payroll-payment fallback and the INSS paid.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "recordsdesk/processes/nmoxDPAnaliseSuperSimples.h"
#include "wagebase/shared-rules/nSingletonCursorCfgEmpresaMox.h"

namespace {

// These tests run the Super Simples analysis against a new database holding two companies with two
// establishments each, and compare chosen result columns as text. A test first inserts the debits,
// payments, calculations or terminations it needs, then calls Rodar, which creates the process,
// sets its parameters, executes it and reads the dataset whose address it left in pRefer. The
// amounts that should be left out are mostly large or odd ones, so a filter that lets one through
// shows up in the total. The hook that chooses the eSocial calculation is shared state outside the
// fixture: SetUp turns it off, one test turns it on, and TearDown clears it.
class SuperSimples : public ::testing::TestWithParam<pl::TTipoCon> {
 protected:
  // A null database ends the set-up before the hook is changed or a statement is run.
  void SetUp() override {
    banco_ = pl::TBancoTeste::Novo(GetParam());
    if (!banco_) GTEST_SKIP() << "FOLHA_PG não definido";
    banco_->Abrir();
    // The answer is no for each company and date, so regime 1 takes its figures from the GPS
    // debits unless a test replaces this function.
    UsarCalculoPatronaleSocialAtual() = [](int, pl::TDateTime) { return false; };
    // The seed makes the three orders differ. Company 2 comes first by name (Alfa before Beta),
    // and establishment 1/2 has the lowest registration but not the lowest code. Establishment 2/1
    // closed in 2023 and must not appear in 2025. Both companies have regime 1 from 2020, which
    // applies when Rodar gets an empty regime.
    for (const char* s : {
             "INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Beta')",
             "INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (2, 'Alfa')",
             "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, APELIDOESTAB, INSCRFEDERAL, DATAINICIOATIV) "
             "VALUES (1, 1, 'Beta Matriz', 'Matriz', '22000000000100', DATE '2020-01-01')",
             "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, APELIDOESTAB, INSCRFEDERAL, DATAINICIOATIV) "
             "VALUES (1, 2, 'Beta Loja', 'Loja', '11000000000200', DATE '2024-06-01')",
             "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, APELIDOESTAB, INSCRFEDERAL, DATAINICIOATIV, "
             "DATAENCERATIV) VALUES (2, 1, 'Alfa Matriz', 'Alfa', '33000000000100', DATE '2020-01-01', DATE "
             "'2023-12-31')",
             "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, APELIDOESTAB, INSCRFEDERAL, DATAINICIOATIV) "
             "VALUES (2, 2, 'Alfa Nova', 'Nova', '44000000000100', DATE '2020-01-01')",
             "INSERT INTO CFGEMPRESAMOXOPCAO (CODIGOEMPRESA, DATAOPCAO, REGIMESSIMPLES) VALUES (1, DATE '2020-01-01', 1)",
             "INSERT INTO CFGEMPRESAMOXOPCAO (CODIGOEMPRESA, DATAOPCAO, REGIMESSIMPLES) VALUES (2, DATE '2020-01-01', 1)",
         })
      pl::ExecutarSQLDireto(s);
  }
  void TearDown() override {
    // The hook outlives the fixture, so it is cleared here to keep one test's choice from reaching
    // the next. This also runs after a skipped set-up, where banco_ is null and there is no
    // connection to close.
    UsarCalculoPatronaleSocialAtual() = nullptr;
    if (banco_) pl::FecharConexao();
  }
  // The analysis as the text-file screen runs it: the result through pRefer.
  std::vector<std::vector<std::string>> Rodar(const std::string& inicial, const std::string& final,
                                              const std::string& empresas, const std::string& estabs,
                                              const std::string& ordem, const std::string& regime,
                                              const std::vector<std::string>& colunas) {
    pl::TnComponent* c = pl::CriarDMNovo("TnmoxDPAnaliseSuperSimples");
    auto* t = dynamic_cast<recordsdesk::TnmoxDPAnaliseSuperSimples*>(c);
    // Rodar returns a value, so a fatal ASSERT can't be used; the check records the failure and
    // the test on t below avoids the null pointer.
    EXPECT_NE(t, nullptr);
    std::vector<std::vector<std::string>> r;
    if (!t) return r;
    // Parameters have to be in place before Executar. Both dates are dd/mm/yyyy text, and the
    // company and establishment lists may be empty, which means no restriction.
    t->Item("CompetInicial").SetAsDate(pl::StrToDate(inicial));
    t->Item("CompetFinal").SetAsDate(pl::StrToDate(final));
    t->Item("CodigoEmpresa").SetAsString(empresas);
    t->Item("CodigoEstab").SetAsString(estabs);
    t->Item("Ordenacao").SetAsString(ordem);
    t->Item("pRegimeSSimplesExterno").SetAsString(regime);
    t->Executar();
    // pRefer holds the dataset's address as decimal text, which is turned back into a pointer
    // here. The address has meaning only in this process and while the module lives, and stoull
    // throws if the text is not a number. The next check confirms that it is the module's own
    // dataset before it is read.
    auto* ds = reinterpret_cast<pl::TnClientDataSet*>(
        static_cast<std::uintptr_t>(std::stoull(t->Item("pRefer").GetAsString())));
    EXPECT_EQ(ds, t->SuperSimples());
    for (ds->First(); !ds->Eof(); ds->Next()) {
      std::vector<std::string> l;
      for (const auto& col : colunas) {
        pl::TField* f = ds->FieldByName(col);
        // A null becomes "-" so that the tests can tell a field left empty from one set to 0. Date
        // fields go through DateToStr to get the dd/mm/yyyy form of the expected tables.
        l.push_back(f->IsNull() ? "-" : f->DataType() == pl::ftDate ? pl::DateToStr(f->AsDateTime()) : f->AsString());
      }
      r.push_back(std::move(l));
    }
    // The rows are already copied into strings, so nothing in r depends on the dataset once the
    // module is destroyed.
    pl::DestruirDMDefinitivo(c);
    return r;
  }
  // The GPS payments and the FGTS payment's establishment of the tax-debit
  // schema, where this database lacks them.
  static void TabelasDePagamento() {
    // The query serves only as a probe: an empty table still answers with a count of 0, so an
    // exception is taken to mean that the table has to be created. Calling the method again in the
    // same database therefore changes nothing.
    try {
      pl::ExecutarSQL("SELECT COUNT(*) FROM CREDITOGPS");
    } catch (const std::exception&) {
      pl::ExecutarSQLDireto(
          "CREATE TABLE CREDITOGPS (CHAVEDEBITOGPS INTEGER NOT NULL, SEQ INTEGER NOT NULL, CODIGOEMPRESA INTEGER NOT "
          "NULL, CODIGOESTAB INTEGER NOT NULL, DATAPAGAMENTO DATE, VALORCREDITO NUMERIC(16,2), CONSTRAINT PK_CREDITOGPS "
          "PRIMARY KEY (CHAVEDEBITOGPS, SEQ))");
    }
    // The same probe is used for a single column, since the table itself is expected to exist and
    // only CODIGOESTAB may be absent.
    try {
      pl::ExecutarSQL("SELECT CODIGOESTAB FROM CREDITOFGTS");
    } catch (const std::exception&) {
      pl::ExecutarSQLDireto("ALTER TABLE CREDITOFGTS ADD CODIGOESTAB INTEGER");
    }
  }
  std::unique_ptr<pl::TBancoTeste> banco_;
};

using Tabela = std::vector<std::vector<std::string>>;

TEST_P(SuperSimples, RowsPerActiveEstablishmentAndMonthInTheAskedOrder) {
  // An inverted range gives an empty result, not an error.
  EXPECT_TRUE(Rodar("01/02/2025", "01/01/2025", "", "", "", "", {"CodigoEmpresa"}).empty())
      << "final before initial";
  // Empty lists: every establishment active in the range (2/1 closed in 2023),
  // by federal registration when the order is empty or unknown.
  const Tabela porInscricao = {{"1", "2", "11000000000200", "Loja"},
                               {"1", "1", "22000000000100", "Matriz"},
                               {"2", "2", "44000000000100", "Nova"}};
  // Both values must give the same order, by registration: 11..., 22..., 44.... The value is added
  // to the message because the two passes share one assertion.
  for (const char* ordem : {"", "9"}) {
    Tabela r = Rodar("01/01/2025", "01/01/2025", "", "", ordem, "", {"CodigoEmpresa", "CodigoEstab", "InscrFederal", "NomeEstab"});
    EXPECT_EQ(r, porInscricao) << ordem;
  }
  // Order 0 sorts by company code and then by establishment code.
  EXPECT_EQ(Rodar("01/01/2025", "01/01/2025", "", "", "0", "", {"CodigoEmpresa", "CodigoEstab"}),
            (Tabela{{"1", "1"}, {"1", "2"}, {"2", "2"}}));
  // Alfa, company 2, comes before Beta, and within Beta the nickname Loja comes before Matriz, so
  // 1/2 precedes 1/1.
  EXPECT_EQ(Rodar("01/01/2025", "01/01/2025", "", "", "1", "", {"CodigoEmpresa", "CodigoEstab"}),
            (Tabela{{"2", "2"}, {"1", "2"}, {"1", "1"}}))
      << "company name, then nickname";
  // A range typed from the 31st walks the first days of the months.
  EXPECT_EQ(Rodar("31/01/2024", "31/03/2024", "1", "1", "0", "", {"Compet", "RegimeSSimples"}),
            (Tabela{{"01/01/2024", "1"}, {"01/02/2024", "1"}, {"01/03/2024", "1"}}));
}

TEST_P(SuperSimples, RegimeOneFromTheGpsDebitsAndAnImposedRegime) {
  // Only debit 1 should count: debit 2 has GPS type 3 and debit 3 has debit form 2, and their 7000
  // and 9000 would stand out in the total. In the same way the calculation row with COMPROCESSO
  // '0' would add 500 to the FGTS. The transfer on 10 February precedes the termination on the
  // 20th, so that amount moves to establishment 2. The second, complementary termination has zero
  // values and must leave the 42 unchanged.
  for (const char* s : {
           "INSERT INTO DEBITOGPS (CHAVEDEBITOGPS, CODIGOEMPRESA, CODIGOESTAB, DATALCTOCTR, TIPOGPS, FORMADEBITO, "
           "VALOREMPRESA, VALORTERCEIRO, VALORDEDUCAO, VALORSALCONTRIBFUNC, VALORSALCONTRIBDIR) VALUES (1, 1, 1, DATE "
           "'2025-02-01', 1, 0, 100, 20, 5, 1000, 200)",
           "INSERT INTO DEBITOGPS (CHAVEDEBITOGPS, CODIGOEMPRESA, CODIGOESTAB, DATALCTOCTR, TIPOGPS, FORMADEBITO, "
           "VALOREMPRESA, VALORSALCONTRIBFUNC) VALUES (2, 1, 1, DATE '2025-02-01', 3, 0, 700, 7000)",
           "INSERT INTO DEBITOGPS (CHAVEDEBITOGPS, CODIGOEMPRESA, CODIGOESTAB, DATALCTOCTR, TIPOGPS, FORMADEBITO, "
           "VALOREMPRESA, VALORSALCONTRIBFUNC) VALUES (3, 1, 1, DATE '2025-02-01', 1, 2, 900, 9000)",
           "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, COMPET, CODIGOTIPOCALC) VALUES (1, 1, DATE "
           "'2025-02-01', 1)",
           "INSERT INTO IMPOSTOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOFUNCCONTR, SEQ, CODIGOESTAB, COMPROCESSO, "
           "VALORFGTSNORM, VALORFGTS13) VALUES (1, 1, 7, 1, 1, '1', 80, 8)",
           "INSERT INTO IMPOSTOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOFUNCCONTR, SEQ, CODIGOESTAB, COMPROCESSO, "
           "VALORFGTSNORM) VALUES (1, 1, 8, 1, 1, '0', 500)",
           // A termination of an employee transferred to establishment 2 before it.
           "INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB) VALUES (1, 7, DATE "
           "'2020-01-01', 1)",
           "INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB) VALUES (1, 7, DATE "
           "'2025-02-10', 2)",
           "INSERT INTO RESCISAO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, TIPORESCISAO, DATARESC, DATAPGTORESC, "
           "VALORMES, VALORINDEN) VALUES (1, 7, 0, 0, DATE '2025-02-20', DATE '2025-02-20', 30, 12)",
           "INSERT INTO RESCISAO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, TIPORESCISAO, DATARESC, DATAPGTORESC, "
           "VALORMES, VALORINDEN) VALUES (1, 7, 1, 0, DATE '2025-02-21', DATE '2025-02-21', 0, 0)",
       })
    pl::ExecutarSQLDireto(s);
  const std::vector<std::string> col = {"CodigoEstab", "Compet",    "SalContrib", "ValorINSS",
                                        "ValorTerc",   "ValorEmpresa", "ValorFGTS"};
  // Typed from the 28th: the competence filters still meet 01/02/2025.
  Tabela r = Rodar("28/02/2025", "28/02/2025", "1", "", "0", "", col);
  // Both rows are read by index below, so the test stops here if either is missing.
  ASSERT_EQ(r.size(), 2u);
  // From debit 1: contribution salary 1000 + 200 = 1200, INSS 100 + 20 - 5 = 115, other entities
  // 20 and employer part 100. The FGTS is 80 + 8 = 88 from the calculation row of contract 7.
  EXPECT_EQ(r[0], (std::vector<std::string>{"1", "01/02/2025", "1200", "115", "20", "100", "88"}));
  // Establishment 2 has no GPS debit, so its sums are 0 while the employer part stays null, shown
  // as "-". Its FGTS is the termination's 30 + 12 = 42.
  EXPECT_EQ(r[1], (std::vector<std::string>{"2", "01/02/2025", "0", "0", "0", "-", "42"}))
      << "the termination counts where the employee was";
  // A regime other than 1, 2 and 3: zeros and no employer part.
  r = Rodar("01/02/2025", "01/02/2025", "1", "1", "0", "4", {"RegimeSSimples", "SalContrib", "ValorINSS", "ValorFGTS",
                                                             "ValorFGTSMultaRescisao", "ValorTerc", "ValorEmpresa"});
  EXPECT_EQ(r, (Tabela{{"4", "0", "0", "0", "0", "0", "-"}}));
}

TEST_P(SuperSimples, RegimeTwoFallsBackToPayrollPaymentsAndAddsTheInssPaid) {
  // This has to come before the inserts, which write to CREDITOGPS.
  TabelasDePagamento();
  // Each month exercises one path. January has a payroll payment but no GPS payment; the 99 of
  // movement type 5, paid the same day, must stay out. The GPS rows are dated by payment: debit 10
  // belongs to January but counts in February, and debit 11 belongs to February but counts in
  // March.
  for (const char* s : {
           "INSERT INTO DEBITOFOLHA (CHAVEDEBITOFOLHA, CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOESTAB, TIPOMOVIMENTO, "
           "VALORDEBITO) VALUES (1, 1, 7, 1, 1, 800)",
           "INSERT INTO CREDITOFOLHA (CHAVECREDITOFOLHA, CHAVEDEBITOFOLHA, DATACREDITO, VALORCREDITO) VALUES (1, 1, DATE "
           "'2025-01-10', 800)",
           "INSERT INTO DEBITOFOLHA (CHAVEDEBITOFOLHA, CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOESTAB, TIPOMOVIMENTO, "
           "VALORDEBITO) VALUES (2, 1, 7, 1, 5, 99)",
           "INSERT INTO CREDITOFOLHA (CHAVECREDITOFOLHA, CHAVEDEBITOFOLHA, DATACREDITO, VALORCREDITO) VALUES (2, 2, DATE "
           "'2025-01-10', 99)",
           // A GPS paid in February: its contribution salary and the INSS paid.
           "INSERT INTO DEBITOGPS (CHAVEDEBITOGPS, CODIGOEMPRESA, CODIGOESTAB, DATALCTOCTR, TIPOGPS, FORMADEBITO, "
           "VALORSALCONTRIBFUNC, VALORDEBITO, VALORSEGURADO, VALORCOMPENSACAO, VALORCOMPENSACAOMOBRA) VALUES (10, 1, "
           "1, DATE '2025-01-01', 1, 0, 1000, 300, 50, 0, 0)",
           "INSERT INTO CREDITOGPS (CHAVEDEBITOGPS, SEQ, CODIGOEMPRESA, CODIGOESTAB, DATAPAGAMENTO, VALORCREDITO) VALUES "
           "(10, 1, 1, 1, DATE '2025-02-20', 300)",
           // March: a payment not above the insured part adds nothing; the
           // total, still 0, takes the debit value.
           "INSERT INTO DEBITOGPS (CHAVEDEBITOGPS, CODIGOEMPRESA, CODIGOESTAB, DATALCTOCTR, TIPOGPS, FORMADEBITO, "
           "VALORDEBITO, VALORSEGURADO, VALORCOMPENSACAO, VALORCOMPENSACAOMOBRA) VALUES (11, 1, 1, DATE '2025-02-01', 1, "
           "0, 100, 50, 0, 0)",
           "INSERT INTO CREDITOGPS (CHAVEDEBITOGPS, SEQ, CODIGOEMPRESA, CODIGOESTAB, DATAPAGAMENTO, VALORCREDITO) VALUES "
           "(11, 1, 1, 1, DATE '2025-03-05', 40)",
       })
    pl::ExecutarSQLDireto(s);
  // Regime 2 is imposed here because the seeded option of company 1 is regime 1. The range covers
  // three months so that one run shows the fallback, the normal case and the small payment.
  Tabela r = Rodar("01/01/2025", "01/03/2025", "1", "1", "0", "2", {"Compet", "SalContrib", "ValorINSS"});
  // January takes 800 from the payroll payment and has no INSS. February takes the salary of 1000
  // from the GPS paid then, and 300 - 50 = 250 of INSS. In March the payment of 40 is below the
  // insured 50 and adds nothing, so the debit value of 100 is used; that debit has no contribution
  // salary, which leaves 0.
  EXPECT_EQ(r, (Tabela{{"01/01/2025", "800", "0"}, {"01/02/2025", "1000", "250"}, {"01/03/2025", "0", "100"}}));
}

// Regime 3 (by due date), without the eSocial calculation, for March 2025:
// the contribution salary of the payroll paid in March (2,000 + 100) plus the
// other-entities salary of February's GPS debit (300; the type-3 debit is
// outside the GPS debit filter); the INSS of the debits due in March, one
// plain (500 - 150 insured = 350) and one with compensations (debit equal to
// credit: 200 + 10 + 30 - 20 = 220); the FGTS of the lines of types 1, 2 and
// 5 of the FGTS debits due in March (160 + 8) plus the GRFC of the
// termination whose type-3 line is due then (40 + 16); and the fine events
// (98.01.07) of that contract (64).
TEST_P(SuperSimples, RegimeThreeByDueDate) {
  // Most rows belong to January or February, so they reach the March result only through their
  // payment or due dates. Contract 8 and FGTS debit 41 carry 999 and fall in April, which makes a
  // wrong date filter easy to see. The type-3 line of 400 is not added itself: it leads to the
  // termination of contract 9, whose own amounts are used instead.
  for (const char* s : {
           "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, COMPET, CODIGOTIPOCALC) VALUES (1, 5, DATE "
           "'2025-02-01', 1)",
           "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, COMPET, CODIGOTIPOCALC) VALUES (1, 6, DATE "
           "'2025-02-01', 4)",
           "INSERT INTO IMPOSTOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOFUNCCONTR, SEQ, CODIGOESTAB, COMPROCESSO, "
           "BASEINSSEMP, BASEINSS13EMP) VALUES (1, 5, 7, 1, 1, '1', 2000, 100)",
           "INSERT INTO FUNCPERCALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, DATAPGTOFOLHA) VALUES (1, 7, "
           "5, DATE '2025-03-05')",
           // paid in April: not March's
           "INSERT INTO IMPOSTOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOFUNCCONTR, SEQ, CODIGOESTAB, COMPROCESSO, "
           "BASEINSSEMP) VALUES (1, 5, 8, 1, 1, '1', 999)",
           "INSERT INTO FUNCPERCALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, DATAPGTOFOLHA) VALUES (1, 8, "
           "5, DATE '2025-04-05')",
           "INSERT INTO DEBITOGPS (CHAVEDEBITOGPS, CODIGOEMPRESA, CODIGOESTAB, DATALCTOCTR, TIPOGPS, FORMADEBITO, "
           "VALORSALCONTRIBTERC, VALORDEBITO, VALORSEGURADO, VALORCOMPENSACAO, VALORCOMPENSACAOMOBRA, DATAVENCIMENTO) "
           "VALUES (20, 1, 1, DATE '2025-02-01', 1, 0, 300, 500, 150, 0, 0, DATE '2025-03-20')",
           "INSERT INTO DEBITOGPS (CHAVEDEBITOGPS, CODIGOEMPRESA, CODIGOESTAB, DATALCTOCTR, TIPOGPS, FORMADEBITO, "
           "VALORDEBITO, VALORSEGURADO, VALORCOMPENSACAO, VALORCOMPENSACAOMOBRA, DATAVENCIMENTO) VALUES (21, 1, 1, "
           "DATE '2025-01-01', 1, 0, 200, 20, 30, 10, DATE '2025-03-20')",
           "INSERT INTO DEBITOGPS (CHAVEDEBITOGPS, CODIGOEMPRESA, CODIGOESTAB, DATALCTOCTR, TIPOGPS, FORMADEBITO, "
           "VALORSALCONTRIBTERC) VALUES (22, 1, 1, DATE '2025-02-01', 3, 0, 50)",
           "INSERT INTO DEBITOFGTS (CODIGOEMPRESA, CHAVEDEBITOFGTS, CODIGOESTAB, DATAVENCIMENTO) VALUES (1, 40, 1, DATE "
           "'2025-03-20')",
           "INSERT INTO DEBITOFGTS (CODIGOEMPRESA, CHAVEDEBITOFGTS, CODIGOESTAB, DATAVENCIMENTO) VALUES (1, 41, 1, DATE "
           "'2025-04-20')",
           "INSERT INTO DEBITOFGTSFUNC (CODIGOEMPRESA, CODIGOFUNCCONTR, DATALCTOCTR, TIPOFGTS, SEQ, CODIGOESTAB, "
           "VALORDEVIDO, CHAVEDEBITOFGTS) VALUES (1, 7, DATE '2025-02-01', 1, 1, 1, 160, 40)",
           "INSERT INTO DEBITOFGTSFUNC (CODIGOEMPRESA, CODIGOFUNCCONTR, DATALCTOCTR, TIPOFGTS, SEQ, CODIGOESTAB, "
           "VALORDEVIDO, CHAVEDEBITOFGTS) VALUES (1, 7, DATE '2025-02-01', 5, 1, 1, 8, 40)",
           "INSERT INTO DEBITOFGTSFUNC (CODIGOEMPRESA, CODIGOFUNCCONTR, DATALCTOCTR, TIPOFGTS, SEQ, CODIGOESTAB, "
           "VALORDEVIDO, CHAVEDEBITOFGTS) VALUES (1, 9, DATE '2025-02-01', 3, 1, 1, 400, 40)",
           "INSERT INTO DEBITOFGTSFUNC (CODIGOEMPRESA, CODIGOFUNCCONTR, DATALCTOCTR, TIPOFGTS, SEQ, CODIGOESTAB, "
           "VALORDEVIDO, CHAVEDEBITOFGTS) VALUES (1, 7, DATE '2025-03-01', 1, 1, 1, 999, 41)",
           "INSERT INTO RESCISAO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, TIPORESCISAO, DATARESC, DATAPGTORESC, "
           "VALORMES, VALORINDEN) VALUES (1, 9, 0, 1, DATE '2025-02-25', DATE '2025-03-05', 40, 16)",
           "INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO, CODIGOESTRUT) VALUES (907, 'Multa FGTS', '98.01.07')",
           "INSERT INTO IMPOSTOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOFUNCCONTR, SEQ, CODIGOESTAB, COMPROCESSO) "
           "VALUES (1, 6, 9, 1, 1, '1')",
           "INSERT INTO CALCULOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, VALOREVENTO) "
           "VALUES (1, 9, 6, 907, 64)",
       })
    pl::ExecutarSQLDireto(s);
  Tabela r = Rodar("01/03/2025", "01/03/2025", "1", "1", "0", "3",
                   {"Compet", "SalContrib", "ValorINSS", "ValorFGTS", "ValorFGTSMultaRescisao"});
  // The totals are 2000 + 100 + 300 = 2400 for the contribution salary, 350 + 220 = 570 for the
  // INSS and 160 + 8 + 40 + 16 = 224 for the FGTS. The fine of 64 has its own column and is not
  // part of the 224.
  EXPECT_EQ(r, (Tabela{{"01/03/2025", "2400", "570", "224", "64"}}));
}

// Regime 2 (by payment) of the same FGTS figures: the lines of the FGTS
// debit paid in March (160 + 8), the GRFC of the termination whose type-3
// line that payment covers (40 + 16) and its fine event (64); the debit paid
// in April stays out.
TEST_P(SuperSimples, RegimeTwoFgtsGrfcAndFineByPayment) {
  // The FGTS payments below name CODIGOESTAB, so the column has to exist before they are inserted.
  TabelasDePagamento();
  // Both FGTS debits are due on 20 March and differ only in payment, 10 March for debit 40 and 2
  // April for debit 41. Selecting by due date would therefore bring in the 999 of debit 41. The
  // payment of debit 40 also decides whether the termination and the fine of contract 9 count,
  // through its type-3 line.
  for (const char* s : {
           "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, COMPET, CODIGOTIPOCALC) VALUES (1, 6, DATE "
           "'2025-02-01', 4)",
           "INSERT INTO DEBITOFGTS (CODIGOEMPRESA, CHAVEDEBITOFGTS, CODIGOESTAB, DATAVENCIMENTO) VALUES (1, 40, 1, DATE "
           "'2025-03-20')",
           "INSERT INTO DEBITOFGTS (CODIGOEMPRESA, CHAVEDEBITOFGTS, CODIGOESTAB, DATAVENCIMENTO) VALUES (1, 41, 1, DATE "
           "'2025-03-20')",
           "INSERT INTO CREDITOFGTS (CODIGOEMPRESA, CHAVECREDITOFGTS, CHAVEDEBITOFGTS, CODIGOESTAB, DATAPAGAMENTO) "
           "VALUES (1, 1, 40, 1, DATE '2025-03-10')",
           "INSERT INTO CREDITOFGTS (CODIGOEMPRESA, CHAVECREDITOFGTS, CHAVEDEBITOFGTS, CODIGOESTAB, DATAPAGAMENTO) "
           "VALUES (1, 2, 41, 1, DATE '2025-04-02')",
           "INSERT INTO DEBITOFGTSFUNC (CODIGOEMPRESA, CODIGOFUNCCONTR, DATALCTOCTR, TIPOFGTS, SEQ, CODIGOESTAB, "
           "VALORDEVIDO, CHAVEDEBITOFGTS) VALUES (1, 7, DATE '2025-02-01', 1, 1, 1, 160, 40)",
           "INSERT INTO DEBITOFGTSFUNC (CODIGOEMPRESA, CODIGOFUNCCONTR, DATALCTOCTR, TIPOFGTS, SEQ, CODIGOESTAB, "
           "VALORDEVIDO, CHAVEDEBITOFGTS) VALUES (1, 7, DATE '2025-02-01', 5, 1, 1, 8, 40)",
           "INSERT INTO DEBITOFGTSFUNC (CODIGOEMPRESA, CODIGOFUNCCONTR, DATALCTOCTR, TIPOFGTS, SEQ, CODIGOESTAB, "
           "VALORDEVIDO, CHAVEDEBITOFGTS) VALUES (1, 9, DATE '2025-02-01', 3, 1, 1, 400, 40)",
           "INSERT INTO DEBITOFGTSFUNC (CODIGOEMPRESA, CODIGOFUNCCONTR, DATALCTOCTR, TIPOFGTS, SEQ, CODIGOESTAB, "
           "VALORDEVIDO, CHAVEDEBITOFGTS) VALUES (1, 7, DATE '2025-03-01', 1, 1, 1, 999, 41)",
           "INSERT INTO RESCISAO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, TIPORESCISAO, DATARESC, DATAPGTORESC, "
           "VALORMES, VALORINDEN) VALUES (1, 9, 0, 1, DATE '2025-02-25', DATE '2025-03-05', 40, 16)",
           "INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO, CODIGOESTRUT) VALUES (907, 'Multa FGTS', '98.01.07')",
           "INSERT INTO IMPOSTOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOFUNCCONTR, SEQ, CODIGOESTAB, COMPROCESSO) "
           "VALUES (1, 6, 9, 1, 1, '1')",
           "INSERT INTO CALCULOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, VALOREVENTO) "
           "VALUES (1, 9, 6, 907, 64)",
       })
    pl::ExecutarSQLDireto(s);
  Tabela r = Rodar("01/03/2025", "01/03/2025", "1", "1", "0", "2", {"Compet", "ValorFGTS", "ValorFGTSMultaRescisao"});
  // The FGTS is 168 from the two lines plus 56 from the termination, the same 224 that regime 3
  // gives for these rows.
  EXPECT_EQ(r, (Tabela{{"01/03/2025", "224", "64"}}));
}

// Regime 1 of a company with the eSocial employer-contribution calculation:
// the charges and bases of the establishment's employees; without
// other-entities charges the INSS is the employer part alone.
TEST_P(SuperSimples, RegimeOneFromTheEsocialChargesOfTheEstablishment) {
  // This replaces the answer given in SetUp and must happen before Rodar. TearDown clears it, so
  // the following tests are not affected.
  UsarCalculoPatronaleSocialAtual() = [](int, pl::TDateTime) { return true; };
  // The tax code is also used as SEQ, which keeps two charges of one contract apart. Competence,
  // company and calculation period are fixed to match the run for February 2025. std::to_string
  // writes a double with six decimals, so 200 goes in as 200.000000.
  auto encargo = [](int contrato, int imposto, double valor) {
    return "INSERT INTO CALCULOENCARGOS (CODIGOIMPOSTO, VARIACAOIMPOSTO, COMPETPERAPUR, CODIGOEMPRESA, "
           "CODIGOPERCALCULO, CODIGOFUNCCONTR, INDAPURACAO, SEQ, REGRA, VALOR) VALUES (" +
           std::to_string(imposto) + ", 1, DATE '2025-02-01', 1, 1, " + std::to_string(contrato) + ", 1, " +
           std::to_string(imposto) + ", 1, " + std::to_string(valor) + ")";
  };
  // This adds a contribution base; only contract, category and value vary. SEQ stays at 1, so the
  // two bases of contract 7 differ by category.
  auto base = [](int contrato, int categoria, double valor) {
    return "INSERT INTO CALCULOESOCIAL (CODIGOGRUPOIMPOSTO, COMPETPERAPUR, CODIGOEMPRESA, CODIGOPERCALCULO, "
           "CODIGOFUNCCONTR, CATEGESOCIAL, INCIDESOCIAL, INDAPURACAO, SEQ, VALOR) VALUES ('80', DATE '2025-02-01', 1, 1, " +
           std::to_string(contrato) + ", " + std::to_string(categoria) + ", 11, 1, 1, " + std::to_string(valor) + ")";
  };
  // The entries are spelled as std::string because a braced list in a range-for needs a single
  // element type, and the helpers return strings. Contract 7 works in establishment 1 and contract
  // 8 in establishment 2, so the 999 and 777 of contract 8 must stay out when only establishment 1
  // is asked for. The 555 of category 901 must stay out too, although it belongs to contract 7.
  for (const std::string& s : {
           std::string("INSERT INTO FUNCPERCALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, DATALOCAL) VALUES "
                       "(1, 7, 1, DATE '2020-01-01')"),
           std::string("INSERT INTO FUNCPERCALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, DATALOCAL) VALUES "
                       "(1, 8, 1, DATE '2020-01-01')"),
           std::string("INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB) VALUES (1, 7, "
                       "DATE '2020-01-01', 1)"),
           std::string("INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB) VALUES (1, 8, "
                       "DATE '2020-01-01', 2)"),
           encargo(7, 1138, 200), encargo(8, 1138, 999), base(7, 101, 1000), base(7, 901, 555), base(8, 101, 777),
       })
    pl::ExecutarSQLDireto(s);
  Tabela r = Rodar("01/02/2025", "01/02/2025", "1", "1", "0", "",
                   {"SalContrib", "ValorINSS", "ValorTerc", "ValorEmpresa"});
  // Only the base of category 101 and the charge of 200 remain. With no charge for other entities,
  // that column is 0 and the INSS equals the employer part.
  EXPECT_EQ(r, (Tabela{{"1000", "200", "0", "200"}}));
  // A second charge for contract 7 is added to the same database, and the analysis is run again in
  // a new module, so the two results differ by this row alone.
  pl::ExecutarSQLDireto(encargo(7, 1170, 25));
  r = Rodar("01/02/2025", "01/02/2025", "1", "1", "0", "", {"SalContrib", "ValorINSS", "ValorTerc", "ValorEmpresa"});
  // The 25 goes to the other entities and raises the INSS to 200 + 25 = 225, while the employer
  // part stays at 200 and the base at 1000.
  EXPECT_EQ(r, (Tabela{{"1000", "225", "25", "200"}}));
}

// Each database gets its own suite, so its tests can be selected or skipped separately.
INSTANTIATE_TEST_SUITE_P(Firebird, SuperSimples, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, SuperSimples, ::testing::Values(pl::TTipoCon::PostgreSQL));

}  // namespace
