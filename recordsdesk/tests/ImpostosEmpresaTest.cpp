// The taxes per company report on Firebird and PostgreSQL: GPS by type,
// FGTS with or without GRRF, IRRF and PIS on one row per company, union
// debits, valueless companies listed once, debits of form 1 left out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "recordsdesk/processes/nMoxDPImpostosPorEmpresa.h"

namespace {

using Tabela = std::vector<std::vector<std::string>>;

// Each test gets a fresh fixture for one database. SetUp queues every INSERT as text in one list
// and runs the list in order at the end, Rodar runs the report and turns its dataset into a table
// of strings, and the test compares whole tables. Row order therefore counts as much as the
// values.
class ImpostosEmpresa : public ::testing::TestWithParam<pl::TTipoCon> {
 protected:
  void SetUp() override {
    banco_ = pl::TBancoTeste::Novo(GetParam());
    // GTEST_SKIP returns from SetUp at once, so banco_ stays null and nothing below runs. TearDown
    // still runs after a skip.
    if (!banco_) GTEST_SKIP() << "FOLHA_PG não definido";
    banco_->Abrir();
    // The union debits of the tax-debit schema, where this database lacks them.
    try {
      // The count itself is not used. The query is only a probe: it throws when the table is
      // missing, and the handler then creates it.
      pl::ExecutarSQL("SELECT COUNT(*) FROM DEBITOSINDICAL");
    } catch (const std::exception&) {
      pl::ExecutarSQLDireto(
          "CREATE TABLE DEBITOSINDICAL (CHAVEDEBITOSIND INTEGER NOT NULL, CODIGOEMPRESA INTEGER, CODIGOESTAB INTEGER, "
          "CODIGOIMPOSTO INTEGER, VARIACAOIMPOSTO SMALLINT, DATALCTOCTR DATE, VALORDEBITO NUMERIC(18,2), FORMADEBITO "
          "SMALLINT, CHAVEORIGEM VARCHAR(60), CONSTRAINT PK_DEBITOSINDICAL PRIMARY KEY (CHAVEDEBITOSIND))");
    }
    std::vector<std::string> s;
    // Company e gets establishments e and e+1: 1 and 2, then 2 and 3, then 3 and 4. Neighbouring
    // companies share an establishment number, so a debit is only placed correctly by company and
    // establishment together.
    for (int e = 1; e <= 3; ++e) {
      const std::string E = std::to_string(e);
      s.push_back("INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (" + E + ", 'Empresa " + E + "')");
      s.push_back("INSERT INTO CFGEMPRESAMOX (CODIGOEMPRESA) VALUES (" + E + ")");
      for (int f = e; f <= e + 1; ++f) {
        const std::string F = std::to_string(f);
        s.push_back("INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, DATAINICIOATIV) VALUES (" + E + ", " + F +
                    ", 'Filial " + F + "', DATE '2020-01-01')");
        s.push_back("INSERT INTO CFGESTABMOX (CODIGOEMPRESA, CODIGOESTAB) VALUES (" + E + ", " + F + ")");
      }
    }
    for (const char* x : {"INSERT INTO IMPOSTO (CODIGOIMPOSTO, VARIACAOIMPOSTO, CODIGOGRUPOIMPOSTO) VALUES (561, 1, '1.02')",
                          "INSERT INTO IMPOSTO (CODIGOIMPOSTO, VARIACAOIMPOSTO, CODIGOGRUPOIMPOSTO) VALUES (8301, 1, '1.06')",
                          "INSERT INTO IMPOSTO (CODIGOIMPOSTO, VARIACAOIMPOSTO, CODIGOGRUPOIMPOSTO) VALUES (2345, 1, '4.03')"})
      s.push_back(x);
    // One counter feeds the keys of all three debit tables, so the calls below can be reordered or
    // extended without a key clash. The union debit has its own fixed key, 900.
    int chave = 0;
    // The lambdas capture by reference and only append to s. Nothing reaches the database until
    // the loop at the end of SetUp.
    auto gps = [&](int e, int f, int tipo, int forma, int valor) {
      s.push_back("INSERT INTO DEBITOGPS (CHAVEDEBITOGPS, CODIGOEMPRESA, CODIGOESTAB, DATALCTOCTR, TIPOGPS, FORMADEBITO, "
                  "VALORDEBITO, CHAVEORIGEM) VALUES (" +
                  std::to_string(++chave) + ", " + std::to_string(e) + ", " + std::to_string(f) + ", DATE '2025-03-01', " +
                  std::to_string(tipo) + ", " + std::to_string(forma) + ", " + std::to_string(valor) + ", 'MOX-GPS(EMP)')");
    };
    // The tax code is 9000 for every FGTS debit; the variation alone tells a GRRF debit (71) from
    // an ordinary one (1).
    auto fgts = [&](int e, int f, int variacao, int valor) {
      s.push_back("INSERT INTO DEBITOFGTS (CHAVEDEBITOFGTS, CODIGOEMPRESA, CODIGOESTAB, DATALCTOCTR, FORMADEBITO, "
                  "CODIGOIMPOSTO, VARIACAOIMPOSTO, VALORDEBITO, CHAVEORIGEM) VALUES (" +
                  std::to_string(++chave) + ", " + std::to_string(e) + ", " + std::to_string(f) +
                  ", DATE '2025-03-01', 0, 9000, " + std::to_string(variacao) + ", " + std::to_string(valor) +
                  ", 'MOX-FGTS')");
    };
    // Federal debits are written with form 2 and still show up in the expected rows. The report
    // therefore leaves out form 1 rather than keeping only form 0.
    auto federal = [&](int e, int f, int imposto, const char* origem, int valor) {
      s.push_back("INSERT INTO DEBITOFEDERAL (CHAVEDEBITOFED, CODIGOEMPRESA, CODIGOESTAB, DATALCTOCTR, FORMADEBITO, "
                  "CODIGOIMPOSTO, VARIACAOIMPOSTO, VALORDEBITO, CHAVEORIGEM) VALUES (" +
                  std::to_string(++chave) + ", " + std::to_string(e) + ", " + std::to_string(f) +
                  ", DATE '2025-03-01', 2, " + std::to_string(imposto) + ", 1, " + std::to_string(valor) + ", '" + origem +
                  "')");
    };
    gps(1, 1, 1, 0, 100);
    gps(1, 1, 3, 0, 50);
    gps(1, 1, 4, 0, 30);
    // If this debit were counted, the GPS of company 1 would be 1179 instead of 180.
    gps(1, 1, 1, 1, 999);  // form 1: not counted
    fgts(1, 1, 1, 80);
    fgts(1, 1, 71, 20);  // GRRF
    // This debit belongs to establishment 2, yet its 40 is expected on the row of establishment 1,
    // added to the 10 of the next line, giving IRRF 50.
    federal(1, 2, 561, "MOX-IRRF(FUNC)", 40);
    federal(1, 1, 561, "MOX-IRRF(TERC)", 10);
    federal(1, 1, 8301, "MOX-PIS", 7);
    federal(2, 3, 561, "MOX-IRRF(FUNC)", 5);  // company 2 has only IRRF, at establishment 3
    // The only value that gives company 1 a second row: union debits stay on their own
    // establishment, while IRRF is gathered on one row.
    s.push_back("INSERT INTO DEBITOSINDICAL (CHAVEDEBITOSIND, CODIGOEMPRESA, CODIGOESTAB, DATALCTOCTR, FORMADEBITO, "
                "CODIGOIMPOSTO, VARIACAOIMPOSTO, VALORDEBITO, CHAVEORIGEM) VALUES (900, 1, 2, DATE '2025-03-01', 0, "
                "2345, 1, 3, 'MOX-GRCS(FUNC)')");
    for (const auto& x : s) pl::ExecutarSQLDireto(x);
  }
  void TearDown() override {
    // After a skipped SetUp no connection was opened by this fixture, so there is none to close.
    if (banco_) pl::FecharConexao();
  }
  // Runs the report once for March 2025 and returns one list of strings per row. The arguments go
  // in as the text of the parameters: empresas takes "" for every company, one code, or a range
  // such as "2..3"; grrf and todas are "0" or "1".
  Tabela Rodar(const std::string& empresas, const std::string& tipos, const std::string& grrf,
               const std::string& todas) {
    pl::TnComponent* c = pl::CriarDMNovo("TnMoxDPImpostosPorEmpresa");
    // The component is created by its registered name, so the cast checks both that the class is
    // registered and that it has the expected type.
    auto* t = dynamic_cast<recordsdesk::TnMoxDPImpostosPorEmpresa*>(c);
    Tabela r;
    if (!t) {
      // ADD_FAILURE rather than an ASSERT macro, because those return without a value and cannot
      // be used in a function that returns a table. The caller gets an empty table and its
      // comparison fails too.
      ADD_FAILURE() << "classe ausente";
      return r;
    }
    // The debits are dated 1 March, the same day as the start of the period, so the expected
    // values also show that the first day is included.
    t->Item("pDataInicial").SetAsDate(pl::EncodeDate(2025, 3, 1));
    t->Item("pDataFinal").SetAsDate(pl::EncodeDate(2025, 3, 31));
    t->Item("pEmpresas").SetAsString(empresas);
    t->Item("pConsiderarTiposGPS").SetAsString(tipos);
    t->Item("pConsiderarFGTS_GRRF").SetAsString(grrf);
    t->Item("pListarTodasEmpresas").SetAsString(todas);
    t->Executar();
    auto& d = *t->Relatorio();
    for (d.First(); !d.Eof(); d.Next()) {
      std::vector<std::string> l;
      // This order fixes the meaning of each position in the expected tables: company,
      // establishment, GPS, FGTS, IRRF, PIS, union debits. A new column has to be added in both
      // places.
      for (const char* col : {"CodigoEmpresa", "CodigoEstab", "GPS", "FGTS", "IRRF", "PIS", "SIND"})
        l.push_back(d.FieldByName(col)->AsString());
      r.push_back(std::move(l));
    }
    // The rows were copied to strings above, so the result does not depend on the component once
    // it is destroyed.
    pl::DestruirDMDefinitivo(c);
    return r;
  }
  std::unique_ptr<pl::TBancoTeste> banco_;
};

// Three runs over the same data. In the first, company 1 adds up as GPS 100 + 50 + 30 = 180, FGTS
// 80 + 20 = 100 and IRRF 40 + 10 = 50. With type option 4 and without GRRF only GPS 100 and FGTS
// 80 remain. Company 2 keeps its single row on establishment 3, where its debit is, even when
// valueless companies are listed; no zero row appears for its establishment 2.
TEST_P(ImpostosEmpresa, DebitsPerCompanyAndEstablishment) {
  // Every company, all GPS types, GRRF counted, valueless companies left out.
  EXPECT_EQ(Rodar("", "0", "1", "0"), (Tabela{{"1", "1", "180", "100", "50", "7", "0"},
                                              {"1", "2", "0", "0", "0", "0", "3"},
                                              {"2", "3", "0", "0", "5", "0", "0"}}));
  // "Nenhuma" leaves out types 3 and 4; without GRRF the variation 71 goes.
  EXPECT_EQ(Rodar("1", "4", "0", "0"), (Tabela{{"1", "1", "100", "80", "50", "7", "0"},
                                               {"1", "2", "0", "0", "0", "0", "3"}}));
  // "Listar Empresas sem Valores": company 3 once, on its lowest establishment.
  EXPECT_EQ(Rodar("2..3", "0", "1", "1"),
            (Tabela{{"2", "3", "0", "0", "5", "0", "0"}, {"3", "3", "0", "0", "0", "0", "0"}}));
}

// The same test runs once per database with the same expected tables, so a difference in SQL
// dialect shows up as a failure of one suite only.
INSTANTIATE_TEST_SUITE_P(Firebird, ImpostosEmpresa, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, ImpostosEmpresa, ::testing::Values(pl::TTipoCon::PostgreSQL));

}  // namespace
