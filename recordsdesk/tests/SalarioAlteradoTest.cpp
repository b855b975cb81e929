// The changed salaries report on Firebird and PostgreSQL: changed monthly
// salaries and teachers' class values, the unchanged ones on request, the
// comparison salary (the previous one, or the one in force at a date or the
// day after admission), zero salaries and dismissed contracts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "recordsdesk/processes/nMoxDPSalarioAlterado.h"

namespace {

using Tabela = std::vector<std::vector<std::string>>;

// Each test here starts from a new test database with seven seeded contracts, runs the changed
// salaries report for March 2025 and compares its rows as text. SetUp gathers the INSERT
// statements in one vector through three small helpers and runs them in order at the end, so
// shared records go in before the contracts that use them. Rodar then creates the report by class
// name, fills its parameters, runs it and copies the result. The contracts differ in one respect
// at a time, so a wrong row points to the rule that broke.
class SalarioAlterado : public ::testing::TestWithParam<pl::TTipoCon> {
 protected:
  // When no database comes back for the parameter, the test is skipped. GoogleTest then leaves out
  // the test body but still calls TearDown, which is why that method checks banco_ too.
  void SetUp() override {
    banco_ = pl::TBancoTeste::Novo(GetParam());
    if (!banco_) GTEST_SKIP() << "FOLHA_PG não definido";
    banco_->Abrir();
    std::vector<std::string> s = {
        "INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Um')",
        "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB) VALUES (1, 1, 'Matriz')",
        "INSERT INTO ORGANOGRAMA (CODIGOEMPRESA, CODIGOESTAB, CLASSIFORGAN, DESCRORGAN) VALUES (1, 1, '01', 'Geral')",
        "INSERT INTO CARGO (CODIGOCARGO, DESCRCARGO) VALUES (3, 'Auxiliar')",
        "INSERT INTO MOTIVO (CODIGOMOTIVO, DESCRMOTIVO, TIPOALTERACAO) VALUES (7, 'Mérito', 7)",
        "INSERT INTO PROFTIPOAULA (CODIGOEMPRESA, CODIGOPROFTIPOAULA, DESCRPROFTIPOAULA) VALUES (1, 1, 'Regular')",
    };
    // The number c serves as both person and contract code. The admission date is passed bare and
    // quoted here, while dem goes in as raw SQL, so callers write either NULL or a whole DATE
    // literal.
    auto contrato = [&](int c, int forma, const char* adm, const std::string& dem) {
      const std::string C = std::to_string(c);
      s.push_back("INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC) VALUES (" + C + ", 'Pessoa " + C + "')");
      s.push_back("INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM, "
                  "DATADEM, FORMACALCULO) VALUES (1, " + C + ", " + C + ", 1, DATE '" + adm + "', " + dem + ", " +
                  std::to_string(forma) + ")");
      // Each history row starts in 2000, before every admission used below, so it is already in
      // force on the dates tested. Only the first {C} is replaced; a text without the mark would
      // make replace throw, since find would return npos.
      for (const char* h : {"FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB, CLASSIFORGAN) VALUES "
                            "(1, {C}, DATE '2000-01-01', 1, '01')",
                            "FUNCCARGO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOCARGO) VALUES (1, {C}, DATE "
                            "'2000-01-01', 3)",
                            "FUNCSINDICATO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOSIND) VALUES (1, {C}, "
                            "DATE '2000-01-01', 5)",
                            "FUNCESCALA (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOESCALA) VALUES (1, {C}, DATE "
                            "'2000-01-01', 2)"}) {
        std::string x = std::string("INSERT INTO ") + h;
        x.replace(x.find("{C}"), 3, C);
        s.push_back(x);
      }
    };
    // SEQ is fixed at 1, so salaries of one contract are told apart by their dates. The percentage
    // is stored as given, not worked out from the values.
    auto salario = [&](int c, const char* data, int valor, int perc) {
      s.push_back("INSERT INTO FUNCSALARIO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQ, TIPOSALARIO, VALORSAL, "
                  "PERCAUMENTO, CODIGOMOTIVO) VALUES (1, " + std::to_string(c) + ", DATE '" + data + "', 1, 1, " +
                  std::to_string(valor) + ", " + std::to_string(perc) + ", 7)");
    };
    // SEQFUNCSALARIO is 1, the SEQ that salario writes, so a class value belongs to the salary of
    // the same contract and date. Call both helpers with the same date.
    auto aula = [&](int c, const char* data, int valor) {
      s.push_back("INSERT INTO FUNCSALARIOPROF (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQFUNCSALARIO, "
                  "CODIGOPROFTIPOAULA, VALORAULA) VALUES (1, " + std::to_string(c) + ", DATE '" + data + "', 1, 1, " +
                  std::to_string(valor) + ")");
    };
    // Three salaries keep the two comparisons apart: the previous one is 1000, but the one on the
    // day after admission is 800.
    contrato(1, 1, "2023-12-20", "NULL");
    salario(1, "2023-12-21", 800, 0);
    salario(1, "2024-01-01", 1000, 25);
    salario(1, "2025-03-01", 1100, 10);
    contrato(2, 1, "2025-03-05", "NULL");  // the first salary inside the period: no change
    salario(2, "2025-03-05", 1500, 0);
    contrato(3, 1, "2020-01-01", "NULL");  // no change in the period
    salario(3, "2024-06-01", 900, 0);
    contrato(4, 1, "2020-01-01", "NULL");  // lowered to zero
    salario(4, "2024-06-01", 500, 0);
    salario(4, "2025-03-10", 0, 0);
    contrato(5, 1, "2020-01-01", "DATE '2025-03-20'");  // dismissed
    salario(5, "2024-06-01", 500, 0);
    salario(5, "2025-03-10", 600, 20);
    contrato(6, 2, "2020-01-01", "NULL");  // teacher with a new class value
    s.push_back("INSERT INTO FUNCCONTRATOPROF (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPROFTIPOAULA, DATAINICIAL, "
                "CODIGOMOTIVO) VALUES (1, 6, 1, DATE '2020-01-01', 7)");
    // The monthly value stays at 1 on both dates, so the change reported for this contract can
    // come only from the class value, 50 to 60.
    salario(6, "2024-01-01", 1, 0);
    salario(6, "2025-03-01", 1, 0);
    aula(6, "2024-01-01", 50);
    aula(6, "2025-03-01", 60);
    contrato(7, 2, "2020-01-01", "NULL");  // teacher whose class value did not change
    s.push_back("INSERT INTO FUNCCONTRATOPROF (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPROFTIPOAULA, DATAINICIAL, "
                "CODIGOMOTIVO) VALUES (1, 7, 1, DATE '2020-01-01', 7)");
    salario(7, "2024-01-01", 1, 0);
    salario(7, "2025-03-01", 1, 0);
    aula(7, "2024-01-01", 50);
    aula(7, "2025-03-01", 50);
    for (const auto& x : s) pl::ExecutarSQLDireto(x);
  }
  void TearDown() override {
    // The connection is closed while banco_ still exists; the fixture's destructor releases it
    // afterwards.
    if (banco_) pl::FecharConexao();
  }
  // Dates come as dd/mm/yyyy text, and an empty one leaves its parameter unset. The period is
  // always 1 to 31 March 2025.
  Tabela Rodar(const std::string& comparacao, const std::string& semAumento, const std::string& zerados,
               const std::string& demissao) {
    pl::TnComponent* c = pl::CriarDMNovo("TnMoxDPSalarioAlterado");
    auto* t = dynamic_cast<recordsdesk::TnMoxDPSalarioAlterado*>(c);
    Tabela r;
    // A fatal ASSERT needs a void function, so the failure is recorded and an empty table
    // returned.
    if (!t) {
      ADD_FAILURE() << "classe ausente";
      return r;
    }
    t->Item("pDataEmissao").SetAsDate(pl::EncodeDate(2025, 3, 31));
    t->Item("pDataInicial").SetAsDate(pl::EncodeDate(2025, 3, 1));
    t->Item("pDataFinal").SetAsDate(pl::EncodeDate(2025, 3, 31));
    if (!comparacao.empty()) t->Item("pDataAumento").SetAsDate(pl::StrToDate(comparacao));
    if (!demissao.empty()) t->Item("pDataDemissao").SetAsDate(pl::StrToDate(demissao));
    t->Item("pListarSemAumento").SetAsString(semAumento);
    t->Item("pListarZerados").SetAsString(zerados);
    t->Item("pOrdenar").SetAsString("1");
    t->Executar();
    auto& d = *t->Salarios();
    // Values are copied into strings here because the dataset belongs to the module destroyed
    // below.
    for (d.First(); !d.Eof(); d.Next()) {
      std::vector<std::string> l;
      for (const char* col : {"CodigoFuncContr", "TipoSalarioAlterados", "ValorSalAnterior", "ValorSalAtual",
                              "ValorSalComparacao"})
        l.push_back(d.FieldByName(col)->AsString());
      l.push_back(pl::FormatFloat("0.00", d.FieldByName("PerAumento")->AsFloat()));
      r.push_back(std::move(l));
    }
    pl::DestruirDMDefinitivo(c);
    return r;
  }
  std::unique_ptr<pl::TBancoTeste> banco_;
};

// Columns are contract, kind of row (1 changed, 2 unchanged), previous, current and comparison
// salary, and percentage. The teacher's 16,67 is the rise of 10 over the new value 60.
TEST_P(SalarioAlterado, ChangedSalariesAndClassValues) {
  // Only changes: the monthly change with its stored percentage, the teacher's
  // class value (its percentage computed); not contract 2 (first salary),
  // 3 (no change), 4 (zero), 5 (dismissed) or 7 (same class value).
  EXPECT_EQ(Rodar("", "0", "0", ""),
            (Tabela{{"1", "1", "1000", "1100", "1000", "10,00"}, {"6", "1", "50", "60", "50", "16,67"}}));
  // The unchanged contracts on request (the teacher whose class value stayed
  // among them), zero salaries and dismissals since a date.
  EXPECT_EQ(Rodar("", "1", "1", "01/03/2025"), (Tabela{{"1", "1", "1000", "1100", "1000", "10,00"},
                                                        {"3", "2", "900", "900", "900", "0,00"},
                                                        {"4", "1", "500", "0", "500", "0,00"},
                                                        {"5", "1", "500", "600", "500", "20,00"},
                                                        {"6", "1", "50", "60", "50", "16,67"},
                                                        {"7", "2", "50", "50", "50", "0,00"}}));
  // A comparison date before the admission: the salary of the day after it.
  Tabela r = Rodar("01/01/2023", "0", "0", "");
  // This stops the test before r[0] is read from an empty table. Admission was on 20/12/2023, so
  // the salary of 21/12/2023 is compared: (1100 - 800) / 800 gives 37,50 instead of the stored 10.
  ASSERT_FALSE(r.empty());
  EXPECT_EQ(r[0], (std::vector<std::string>{"1", "1", "1000", "1100", "800", "37,50"}));
}

// One suite per database gives each its own test names, and a missing database skips only its own.
INSTANTIATE_TEST_SUITE_P(Firebird, SalarioAlterado, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, SalarioAlterado, ::testing::Values(pl::TTipoCon::PostgreSQL));

}  // namespace
