/*
 * Seeds a calculated June payroll with extra rows, runs the summarized statement screen over it
 * and compares the returned tables with literal rows. The cases sit in a macro rather than in
 * plain tests, so each fixture named to it gets the same bodies and the same expected values. In
 * every case Preparar comes first, because the figures depend on its rows; then the screen runs,
 * mostly through Demonstrativo, and the result is read by column name. The database is the state
 * the steps share, so a changed seed value usually means changed expected rows in several tests.
 */
#pragma once
// Cases of the summarized calculation statement over the demo June payroll,
// run unchanged on Firebird and on PostgreSQL: contract 5 apportioned 60/40
// over two cost centres, contract 1's employer INSS under a third, the
// statement's total structures on the demo's total events, and a provider
// paid in June 2025 with a second monthly period of that competence.
#include <algorithm>
#include <memory>

#include "platform/core/ClassRegistry.h"
#include "platform/screens/DM.h"
#include "staffdesk/tests/support/CasosConsultaEventoFerias.h"

namespace teste {

// Base for the fixtures handed to CASOS_DEMONSTRATIVO_RESUMIDO. It adds no per-test data members:
// what a test sets up lives in the database, and kColunas is a shared constant. The helpers are
// protected rather than private because TEST_F bodies become members of classes derived from the
// fixture, and they call Preparar and Demonstrativo and read kColunas without qualification.
class CasosDemonstrativoResumido : public CasosConsultaEventoFerias {
 protected:
  // Runs the screen once with fixed parameters plus the selections in valores, given as name and
  // text pairs. A selection may list codes with semicolons, as in "2;91". One left out does not
  // restrict: with only pCodigoPerCalculo "2", contracts 1 to 7 and provider 501 all come back.
  // Contract "3" with provider "999" leaves just contract 3, since no provider has that code.
  pl::TnResultadoExecucao Demonstrativo(std::vector<std::pair<std::string, std::string>> valores) {
    pl::TnPedidoExecucao p;
    // The screen is requested here by its action name, with the act prefix. The result tables and
    // the last case, which creates the screen object itself, use the same name without that
    // prefix, so a rename has to reach all of these strings.
    p.Tela = "actTnMoxDPConsultaDemonstrativoResumidoCalculo";
    // Parameters common to every run. Event 1 is also the event on the seeded CALCULORATEIO rows,
    // which is how contract 5's apportioned 5700 reaches SALARIOMENSAL when cost centres are
    // selected. The second-run case does not pass through here and sets the same three values by
    // hand, so a change to them must be made there too.
    p.Valores = {{"pCodigoEmpresa", "1"},
                 {"pCodigoEventoSalarioMensal", "1"},
                 {"pCodigoEventoReembolsoDespesas", "90"}};
    // The caller's pairs go after the fixed ones. The loop variable is a non-const reference
    // because a const one would turn the move into a silent copy; moving is harmless since valores
    // is this function's own copy.
    for (auto& v : valores) p.Valores.push_back(std::move(v));
    // The outcome is returned unchecked. Tests assert that Codigo is csConcluido and print
    // Mensagem before reading tables, so a failed run shows its message instead of a confusing row
    // difference.
    return pl::ExecutarTela(p);
  }
  // Builds the data that every case expects. Contract 5's salary of 9500 is split as 5700 in
  // centre 11 and 3800 in centre 13, so selecting "11;12" shows 5700. Contract 1's 970 is tied to
  // centre 12 and survives that selection, while contract 2's 780 gets no centre here and shows 0.
  // Provider 501 has a service of 1000 and a retained 110, which gives totals of 1000, 110 and
  // 890. The inserts use fixed codes, so call this once per test; a second call would try to add
  // the same rows again.
  void Preparar() {
    // The June calculation has to come before the statements below. Several of them update or
    // delete rows of period 2 in IMPOSTOCALCULO and CALCULOEVENTO, and in SQL a statement that
    // matches no row still succeeds, so a wrong order could pass unnoticed here and surface only
    // as wrong figures in the tests.
    CalcularJunho();
    // The statements run in list order, parents before the rows that refer to them: cost centres
    // before their apportionment, the provider before its payment, the payment before its
    // services. Each array element is one statement, and neighbouring literals without a comma are
    // joined by the compiler, so a comma lost between two statements would merge them into one
    // invalid text. Contract 4 loses its event 5023 row, so its discounts total is 0 and its net
    // stays 1518, although its own INSS column still shows 113,85.
    for (const char* sql : {
             "INSERT INTO CENTROCUSTO (CODIGOCENTROCUSTO, DESCRCENTROCUSTO, CODIGOEMPRESA) VALUES (11, 'Vendas', 1)",
             "INSERT INTO CENTROCUSTO (CODIGOCENTROCUSTO, DESCRCENTROCUSTO, CODIGOEMPRESA) VALUES (12, 'Estoque', 1)",
             "INSERT INTO CENTROCUSTO (CODIGOCENTROCUSTO, DESCRCENTROCUSTO, CODIGOEMPRESA) VALUES (13, 'Administração', 1)",
             "INSERT INTO CALCULORATEIO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, SEQ, "
             "CODIGOCENTROCUSTO, BASEEVENTO, REFEREVENTO, VALOREVENTO) VALUES (1, 5, 2, 1, 1, 11, 18, 18, 5700)",
             "INSERT INTO CALCULORATEIO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, SEQ, "
             "CODIGOCENTROCUSTO, BASEEVENTO, REFEREVENTO, VALOREVENTO) VALUES (1, 5, 2, 1, 2, 13, 12, 12, 3800)",
             "UPDATE IMPOSTOCALCULO SET INSSPARTEEMP = 970, CODIGOCENTROCUSTO = 12 WHERE CODIGOEMPRESA = 1 AND "
             "CODIGOPERCALCULO = 2 AND CODIGOFUNCCONTR = 1",
             "UPDATE IMPOSTOCALCULO SET INSSPARTEEMP = 780 WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = 2 AND "
             "CODIGOFUNCCONTR = 2",
             // The statement's structures of the provents and discounts totals.
             "UPDATE EVENTO SET CODIGOESTRUT = '99.02.01.02.015' WHERE CODIGOEVENTO = 5021",
             "UPDATE EVENTO SET CODIGOESTRUT = '99.02.01.02.017' WHERE CODIGOEVENTO = 5023",
             // Contract 4 without discounts.
             "DELETE FROM CALCULOEVENTO WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = 2 AND CODIGOFUNCCONTR = 4 "
             "AND CODIGOEVENTO = 5023",
             // A branch of company 1 where no one works.
             "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, TIPOINSCR, INSCRFEDERAL, DATAINICIOATIV, "
             "CODIGOTABFERIADO) VALUES (1, 2, 'Filial', 2, '12345678000276', DATE '2020-01-01', 1)",
             // A second monthly period and an advance period of June 2025.
             "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, DATAINICIALFOLHA, "
             "DATAFINALFOLHA) VALUES (1, 91, 1, DATE '2025-06-01', DATE '2025-06-01', DATE '2025-06-30')",
             "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, DATAINICIALFOLHA, "
             "DATAFINALFOLHA) VALUES (1, 92, 8, DATE '2025-06-01', DATE '2025-06-01', DATE '2025-06-30')",
             "INSERT INTO TERCEIRO (CODIGOTERC, NOMETERC) VALUES (501, 'Prestador Demonstração')",
             "INSERT INTO SERVICOTERC (CODIGOSERVICO, DESCRSERVICO, TIPOEVENTO) VALUES (1, 'Serviço prestado', 1)",
             "INSERT INTO SERVICOTERC (CODIGOSERVICO, DESCRSERVICO, TIPOEVENTO) VALUES (9050, 'INSS retido', 3)",
             "INSERT INTO TERCEIROPGTO (CODIGOEMPRESA, CODIGOTERC, COMPET, SEQ, CODIGOESTAB, CLASSIFORGAN, "
             "VALORORIGEMGPS) VALUES (1, 501, DATE '2025-06-01', 1, 1, '01', 1000)",
             "INSERT INTO TERCEIROPGTOSERVICO (CODIGOEMPRESA, CODIGOTERC, COMPET, SEQ, CODIGOSERVICO, VALOR, "
             "VALORRETIDO) VALUES (1, 501, DATE '2025-06-01', 1, 1, 1000, 0)",
             "INSERT INTO TERCEIROPGTOSERVICO (CODIGOEMPRESA, CODIGOTERC, COMPET, SEQ, CODIGOSERVICO, VALOR, "
             "VALORRETIDO) VALUES (1, 501, DATE '2025-06-01', 1, 9050, 110, 0)",
         })
      pl::ExecutarSQLDireto(sql);
  }
  // Columns read for the full-row comparison. Their order is part of the expected values, because
  // a row is compared as one string with its fields joined by bars.
  static const std::vector<std::string> kColunas;
};

// Inline, so that several test sources can include this header without duplicate definitions.
// Example in this order: contract 7 gives
// "2|1|7|2860|2860|662,91|291,16|3418,55|416,05|3002,5|3002,5", where 662,91 is 20 % of 3314,55
// and 3002,5 is 3418,55 less 416,05. Adding or moving a column means editing all eight expected
// rows.
inline const std::vector<std::string> CasosDemonstrativoResumido::kColunas = {
    "CODIGOPERCALCULO", "CODIGOESTAB", "CODIGOFUNCCONTR", "SALARIOMENSAL", "BASESALARIO", "INSSEMPRCLT",
    "DESCINSSSALARIO", "TOTALPROVENTOS", "TOTALDESCONTOS", "LIQUIDOSALARIO", "TOTAL"};

// Fixture must be a plain class name derived from CasosDemonstrativoResumido, as TEST_F pastes it
// into identifiers. Comments inside need the block form, since a line comment would swallow the
// continued lines after it. The last case keeps one screen object for two runs and reads the same
// dataset pointer after both: 8 rows are contracts 1 to 7 plus provider 501, and the range "1-2"
// leaves 3, two contracts and the provider. Rows left over from the first run would raise that
// count. Its TFim guard destroys the screen even when an assertion returns early.
#define CASOS_DEMONSTRATIVO_RESUMIDO(Fixture)                                                                 \
  TEST_F(Fixture, ResumidoEmployeesAndTheProviderOnceWithTheirTotals) {                                      \
    Preparar();                                                                                              \
    pl::TnResultadoExecucao r = Demonstrativo({{"pCodigoPerCalculo", "2;91"}});                               \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                      \
    EXPECT_EQ(Tabela(r, "TnMoxDPConsultaDemonstrativoResumidoCalculo_dataset",                               \
                     {"CODIGOPERCALCULO", "CODIGOEMPRESA", "CODIGOESTAB", "NOMEESTAB"}),                      \
              (std::vector<std::string>{"2|1|1|Comércio Demonstração Ltda - Matriz"}));                       \
    const auto linhas = Tabela(r, "_DsFuncionarios", kColunas);                                              \
    /* No vacation: the base salary is the monthly salary; 4 has provents and no discounts; the provider \
       of the competence comes once, under the first selected monthly period; the employer INSS is 20 % \
       of each contract's employer base (3: 3,410.00; 7: 3,418.55 less 104.00 of absences). */           \
    EXPECT_EQ(linhas, (std::vector<std::string>{                                                             \
                          "2|1|1|4850|4850|970|488,6|4850|767,74|4082,26|4082,26",                           \
                          "2|1|2|3900|3900|780|361,41|3900|441,16|3458,84|3458,84",                          \
                          "2|1|3|2728|2728|682|302,61|3410|330,66|3079,34|3079,34",                          \
                          "2|1|4|1518|1518|303,6|113,85|1518|0|1518|1518",                                    \
                          "2|1|5|9500|9500|1900|951,63|9500|2393,7|7106,3|7106,3",                            \
                          "2|1|6|1500|1500|300|112,5|1500|112,5|1387,5|1387,5",                              \
                          "2|1|7|2860|2860|662,91|291,16|3418,55|416,05|3002,5|3002,5",                       \
                          "2|1|501|0|0|0|110|1000|110|890|890"}))                                            \
        << ::testing::PrintToString(linhas);                                                                 \
  }                                                                                                          \
                                                                                                             \
  TEST_F(Fixture, ResumidoCostCentreEstablishmentAndPeriodKindSelections) {                                  \
    Preparar();                                                                                              \
    /* Every employee stays; only the chosen centre's apportionment and tax rows count; the \
       dependants' deduction ignores the selection. */                                                       \
    pl::TnResultadoExecucao r = Demonstrativo({{"pCodigoPerCalculo", "2"}, {"pCodigoCentroCusto", "11;12"}}); \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                      \
    const auto centro = Tabela(r, "_DsFuncionarios", {"CODIGOFUNCCONTR", "SALARIOMENSAL", "INSSEMPRCLT"});   \
    EXPECT_EQ(centro, (std::vector<std::string>{"1|0|970", "2|0|0", "3|0|0", "4|0|0", "5|5700|0", "6|0|0",    \
                                                "7|0|0", "501|0|0"}))                                        \
        << ::testing::PrintToString(centro);                                                                 \
    const auto todos = Tabela(Demonstrativo({{"pCodigoPerCalculo", "2"}}), "_DsFuncionarios",                \
                              {"CODIGOFUNCCONTR", "DEDDEPENDIR"});                                           \
    const auto comCentro = Tabela(r, "_DsFuncionarios", {"CODIGOFUNCCONTR", "DEDDEPENDIR"});                 \
    EXPECT_EQ(comCentro, todos);                                                                             \
    /* The establishment filter limits the employees, not the provider. */                                  \
    r = Demonstrativo({{"pCodigoPerCalculo", "2"}, {"pCodigoEstab", "2"}});                                  \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                      \
    EXPECT_EQ(Tabela(r, "_DsFuncionarios", {"CODIGOFUNCCONTR"}), (std::vector<std::string>{"501"}));         \
    EXPECT_TRUE(Tabela(r, "TnMoxDPConsultaDemonstrativoResumidoCalculo_dataset", {"CODIGOESTAB"}).empty());  \
    /* An advance period of the competence brings no provider. */                                            \
    r = Demonstrativo({{"pCodigoPerCalculo", "92"}});                                                        \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                      \
    EXPECT_TRUE(Tabela(r, "_DsFuncionarios", {"CODIGOFUNCCONTR"}).empty());                                  \
    /* The contract and provider selections each keep to their own branch. */                               \
    r = Demonstrativo({{"pCodigoPerCalculo", "2"}, {"pCodigoFuncContr", "3"}, {"pCodigoTerc", "999"}});      \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                      \
    EXPECT_EQ(Tabela(r, "_DsFuncionarios", {"CODIGOFUNCCONTR"}), (std::vector<std::string>{"3"}));           \
  }                                                                                                          \
                                                                                                             \
  TEST_F(Fixture, ResumidoAnEmployeeAndAProviderOfTheSameCodeInAFixedOrder) {                                \
    Preparar();                                                                                              \
    for (const char* sql : {"INSERT INTO TERCEIRO (CODIGOTERC, NOMETERC) VALUES (3, 'Prestador Três')",      \
                            "INSERT INTO TERCEIROPGTO (CODIGOEMPRESA, CODIGOTERC, COMPET, SEQ, CODIGOESTAB, " \
                            "CLASSIFORGAN, VALORORIGEMGPS) VALUES (1, 3, DATE '2025-06-01', 1, 1, '01', 700)"})  \
      pl::ExecutarSQLDireto(sql);                                                                            \
    /* Same four keys: the employee (no fees) before the provider (its 700.00 of fees). */                  \
    pl::TnResultadoExecucao r =                                                                              \
        Demonstrativo({{"pCodigoPerCalculo", "2"}, {"pCodigoFuncContr", "3"}, {"pCodigoTerc", "3"}});       \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                      \
    EXPECT_EQ(Tabela(r, "_DsFuncionarios", {"CODIGOFUNCCONTR", "HONORARIOSAUTONOMO", "SALARIOMENSAL"}),      \
              (std::vector<std::string>{"3|0|2728", "3|700|0"}));                                            \
  }                                                                                                          \
                                                                                                             \
  TEST_F(Fixture, ResumidoASecondRunShowsOnlyItsRows) {                                                      \
    Preparar();                                                                                              \
    pl::TnComponent* c = pl::CriarDM("TnMoxDPConsultaDemonstrativoResumidoCalculo", nullptr, "TesteResumido"); \
    auto* tela = dynamic_cast<pl::TnDMDovodOroza*>(c);                                                       \
    ASSERT_NE(tela, nullptr);                                                                                \
    struct TFim {                                                                                            \
      ~TFim() { pl::DestruirDM("TnMoxDPConsultaDemonstrativoResumidoCalculo", "TesteResumido"); }            \
    } fim;                                                                                                   \
    for (const auto& [k, v] : std::vector<std::pair<const char*, const char*>>{                              \
             {"pCodigoEmpresa", "1"}, {"pCodigoPerCalculo", "2"}, {"pCodigoEventoSalarioMensal", "1"},       \
             {"pCodigoEventoReembolsoDespesas", "90"}})                                                      \
      tela->Item(k).SetAsString(v);                                                                          \
    tela->Executar();                                                                                        \
    pl::TnClientDataSet* f = tela->npqDovodOroza->PegarDataSet("DsFuncionarios");                            \
    ASSERT_NE(f, nullptr);                                                                                   \
    EXPECT_EQ(f->RecordCount(), 8);                                                                          \
    tela->Item("pCodigoFuncContr").SetAsString("1-2");                                                       \
    tela->Executar();                                                                                        \
    EXPECT_EQ(f->RecordCount(), 3);                                                                          \
    EXPECT_EQ(tela->npqDovodOroza->PegarDataSet("dataset")->RecordCount(), 1);                               \
  }

}  // namespace teste
