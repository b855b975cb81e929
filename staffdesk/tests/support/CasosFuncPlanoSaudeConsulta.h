/*
 * Fills an empty payroll company with a small health-plan scenario, runs the consultation on it
 * and compares the grid, row by row and cell by cell, with expected texts. SetUp opens the
 * database, loads the plugin, sets the active company and inserts the rows; the tests then go
 * through Consultar, which fills the panel of a single shared screen and executes it. Linhas and
 * Celulas flatten the screen's dataset into strings, the first from the stored fields and the
 * second from what is drawn. TearDown undoes this in an order that matters, with the plugin
 * unloaded last. The amounts inserted in SetUp and the figures expected in the macro depend on
 * each other and must change together.
 */
#pragma once
// Cases of the health-plan consultation, run unchanged on Firebird and on
// PostgreSQL. Company 1, operator 10 with one plan type (bands 0-18: 100 /
// 50, 19-59: 200 / 120), every plan from 01/01/2024:
//   1 Ana (34), type 1; dependants 1 (9 years), 12345 (39), 1234567890 (14)
//   2 Bruno (44), no plan type; dependant 1 without type
//   3 Carla (34), type 1; March expenses: monthly fee 210, reimbursements 30 (kind 4) and 20 (kind 5)
// and, for 2024, the values the calculation recorded for Ana: January
// holder 200 and the three dependants, February holder 200 (vacation),
// March membership 15 (termination complement).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Config.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/PluginLoader.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/DM.h"
#include "platform/screens/Execucao.h"
#include "platform/screens/ParamItem.h"
#include "staffdesk/consultations/nMoxDPFuncPlanoSaudeConsulta.h"

namespace teste {

// Abstract: a derived fixture only has to say which database to use, and then gets the data, the
// screen and the helpers. The test framework builds a new object for each test, so every test
// starts with its own members and its own run of SetUp.
class CasosFuncPlanoSaudeConsulta : public ::testing::Test {
 protected:
  // Read from SetUp and not from a constructor, where the derived class's answer could not be
  // reached yet.
  virtual pl::TTipoCon Tipo() const = 0;

  void SetUp() override {
    banco_ = pl::TBancoTeste::Novo(Tipo());
    // The skip macro returns from SetUp at once and the test body is not run, but TearDown still
    // is. It then finds modulo_ and tela_ null, which is why it tests both.
    if (!banco_) GTEST_SKIP() << "FOLHA_PG não definido";
    banco_->Abrir();
    modulo_ = pl::CarregarPlugin(pl::JuntoAoPrograma(STAFFDESK_PLUGIN));
    // Cleared before being set, so that values left by an earlier test cannot reach this one.
    pl::LimparExternalVars();
    // The panel test expects pCodigoEmpresa to hold "1" and to be hidden, though no test fills it
    // in.
    pl::SetarValorExternalVar("gCodigoEmpresa", "1");
    pl::SetarValorExternalVar("gCodigoEmpresaAtiva", "1");
    // The statements run in list order, with the rows others refer to placed first. In each band
    // the company shares (10 and 5, 20 and 12) differ from the fees, so mixing them up would
    // change a result. Ana, 34, falls in 19-59 and pays 200; her dependants pay 50 (9 years), 120
    // (39) and 50 (14), which makes the 420 expected for March. TIPOOUTEMP 7 is the value
    // FiltrarOperadora filters on.
    std::vector<std::string> sql = {
        "INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Empresa Um')",
        "INSERT INTO OUTRAEMPRESA (CODIGOOUTEMP, NOMEOUTEMP) VALUES (10, 'Operadora Dez')",
        "INSERT INTO OUTRAEMPEMP (CODIGOEMPRESA, CODIGOOUTEMP, TIPOOUTEMP) VALUES (1, 10, 7)",
        "INSERT INTO EMPOPERADORAPLANOSAUDE (CODIGOEMPRESA, CODIGOOUTEMPEMP) VALUES (1, 10)",
        "INSERT INTO OPERADORATIPOPLANOSAUDE (CODIGOEMPRESA, CODIGOOUTEMPEMP, CODIGOTIPOPLANOSAUDE, "
        "DESCRTIPOPLANOSAUDE, TIPOALTERACAOPLANOSAUDE) VALUES (1, 10, 1, 'Básico', 0)",
        "INSERT INTO OPERTPPLANOSAUDEHIST (CODIGOEMPRESA, CODIGOOUTEMPEMP, CODIGOTIPOPLANOSAUDE, COMPET) "
        "VALUES (1, 10, 1, DATE '2024-01-01')",
        "INSERT INTO OPERTPPLANOSAUDEDET (CODIGOEMPRESA, CODIGOOUTEMPEMP, CODIGOTIPOPLANOSAUDE, COMPET, IDADEINICIO, "
        "IDADEFIM, VALORTITULAR, VALOREMPTITULAR, VALORDEPENDENTE, VALOREMPDEPENDENTE) "
        "VALUES (1, 10, 1, DATE '2024-01-01', 0, 18, 100, 10, 50, 5)",
        "INSERT INTO OPERTPPLANOSAUDEDET (CODIGOEMPRESA, CODIGOOUTEMPEMP, CODIGOTIPOPLANOSAUDE, COMPET, IDADEINICIO, "
        "IDADEFIM, VALORTITULAR, VALOREMPTITULAR, VALORDEPENDENTE, VALOREMPDEPENDENTE) "
        "VALUES (1, 10, 1, DATE '2024-01-01', 19, 59, 200, 20, 120, 12)",
    };
    // All birthdays fall on 15 January, so ages are already settled for the year in the March run
    // and nobody changes band around the date consulted.
    const struct {
      int c;
      const char *nome, *nasc;
    } funcs[] = {{1, "Ana", "1990-01-15"}, {2, "Bruno", "1980-01-15"}, {3, "Carla", "1990-01-15"}};
    for (const auto& f : funcs) {
      // One number serves as both person code and contract code, so contract 3 is Carla
      // throughout.
      const std::string c = std::to_string(f.c);
      sql.push_back("INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, DATANASC) VALUES (" + c + ", '" + f.nome +
                    "', DATE '" + f.nasc + "')");
      sql.push_back("INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, "
                    "DATAADM) VALUES (1, " + c + ", " + c + ", 1, DATE '2020-01-01')");
      // The 999 is a marker: it fits no band and appears in no expected row, so a result that used
      // the registered value instead of the band fee would stand out. Bruno alone gets a NULL plan
      // type, and his fee is expected as 0,00.
      sql.push_back(std::string("INSERT INTO FUNCPLANOSAUDE (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOOUTEMP, "
                                "DATAINICIAL, VALOR, CODIGOTIPOPLANOSAUDE, MATRICULA) VALUES (1, ") +
                    c + ", 10, DATE '2024-01-01', 999, " + (f.c == 2 ? "NULL" : "1") + ", 'M" + c + "')");
    }
    // Codes of one, five and ten digits put the sorting and the labels to the test: 1 is drawn as
    // "0001", while 12345 and 1234567890 appear in full. Code 1 exists under contracts 1 and 2, so
    // a dependant is identified only together with the contract. tipo is pasted into the SQL as it
    // stands, which lets "NULL" mean no plan type.
    const struct {
      int c;
      long long d;
      const char *nome, *nasc, *tipo;
    } deps[] = {{1, 1, "Ana Filha", "2015-01-15", "1"},
                {1, 12345, "Ana Marido", "1985-01-15", "1"},
                {1, 1234567890, "Ana Sobrinho", "2010-01-15", "1"},
                {2, 1, "Bruno Filho", "2015-01-15", "NULL"}};
    for (const auto& d : deps) {
      const std::string c = std::to_string(d.c), dp = std::to_string(d.d);
      sql.push_back("INSERT INTO DEPENDENTE (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGODEPEND, NOMEDEPEND, DATANASC, "
                    "PARENTESCO) VALUES (1, " + c + ", " + dp + ", '" + d.nome + "', DATE '" + d.nasc + "', 1)");
      // Uses the holder's operator and start date, 2024-01-01, which tie the dependant to that
      // plan; 999 is again a value that must not show up.
      sql.push_back("INSERT INTO FUNCPLANOSAUDEDEPEND (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOOUTEMP, DATAINICIAL, "
                    "CODIGODEPEND, VALOR, CODIGOTIPOPLANOSAUDE) VALUES (1, " + c + ", 10, DATE '2024-01-01', " + dp +
                    ", 999, " + d.tipo + ")");
    }
    // All four belong to contract 3. In March the 210 (kind 2) takes the place of Carla's band fee
    // of 200, and the 30 and 20 are listed but not added, so her total is 210 and not 260. The 500
    // dated April would show if the month were not respected.
    const struct {
      int seq, tipo;
      double valor;
      const char* data;
    } despesas[] = {{1, 2, 210, "2024-03-10"}, {2, 4, 30, "2024-03-11"}, {3, 5, 20, "2024-03-12"},
                    {4, 2, 500, "2024-04-10"}};
    for (const auto& d : despesas)
      sql.push_back("INSERT INTO FUNCPLANOSAUDEDESPESA (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOOUTEMP, DATAINICIAL, "
                    "SEQ, DATA, TIPODESPESA, VALOR, DESCRICAO) VALUES (1, 3, 10, DATE '2024-01-01', " +
                    std::to_string(d.seq) + ", DATE '" + d.data + "', " + std::to_string(d.tipo) + ", " +
                    pl::FloatToStr(d.valor) + ", 'Despesa " + std::to_string(d.seq) + "')");
    // Fields are text because they go into the SQL unquoted, NULL included; a NULL depend is the
    // holder. inicio brings its own DATE keyword since it may be NULL, while pgto gets one in the
    // statement. The start date in row 5 goes with the label "Férias", and the 1 in row 6 with
    // "Rescisão". Row 7, paid in 2023, must stay out of the 2024 total: 420 + 200 + 15 = 635. The
    // underscore in compl_ is needed because compl is a reserved word in C++.
    const struct {
      int seq;
      const char *depend, *tipo, *valor, *pgto, *inicio, *compl_;
    } calculos[] = {{1, "NULL", "2", "200", "2024-01-31", "NULL", "0"},
                    {2, "1", "2", "50", "2024-01-31", "NULL", "0"},
                    {3, "12345", "2", "120", "2024-01-31", "NULL", "0"},
                    {4, "1234567890", "2", "50", "2024-01-31", "NULL", "0"},
                    {5, "NULL", "2", "200", "2024-02-20", "DATE '2023-01-01'", "0"},
                    {6, "NULL", "1", "15", "2024-03-31", "NULL", "1"},
                    {7, "NULL", "2", "700", "2023-12-31", "NULL", "0"}};
    for (const auto& k : calculos)
      sql.push_back(std::string("INSERT INTO CALCULOFUNCPLANOSAUDE (CODIGOEMPRESA, CODIGOFUNCCONTR, SEQ, "
                                "CODIGOOUTEMP, CODIGODEPEND, TIPODESPESA, VALOR, DATAPGTO, DATAINICIAL, "
                                "COMPLEMENTAR) VALUES (1, 1, ") +
                    std::to_string(k.seq) + ", 10, " + k.depend + ", " + k.tipo + ", " + k.valor + ", DATE '" +
                    k.pgto + "', " + k.inicio + ", " + k.compl_ + ")");
    // Nothing is written until the whole list is built, and the screen is created later still, so
    // it never runs on half of the data.
    for (const auto& s : sql) pl::ExecutarSQLDireto(s);
  }

  // Also runs after a skipped SetUp or a failed test, so each step has to cope with what was never
  // created.
  void TearDown() override {
    // A separate variable of the base type is passed on, so whatever the call does to it leaves
    // tela_ unchanged; hence the explicit reset below.
    pl::TnComponent* c = tela_;
    if (c) pl::DestruirDMDefinitivo(c);
    tela_ = nullptr;
    // The web test switches this on; without the reset, the tests after it could lose their
    // heading rows.
    pl::SetEhCloud(false);
    pl::LimparExternalVars();
    // Last on purpose: the screen must be destroyed while the module is still loaded, in case its
    // code lives there.
    if (modulo_) pl::DescarregarPlugin(modulo_);
  }

  // Creates the screen on first use and returns the same one afterwards, so parameters set earlier
  // in a test remain. The first test relies on this when it adds pCodigoFunc and executes again
  // without repeating the rest.
  staffdesk::TnMoxDPFuncPlanoSaudeConsulta& Tela() {
    if (!tela_) tela_ = dynamic_cast<pl::TnDMDovodOroza*>(pl::CriarDMNovo("TnMoxDPFuncPlanoSaudeConsulta"));
    auto* t = dynamic_cast<staffdesk::TnMoxDPFuncPlanoSaudeConsulta*>(tela_);
    // One check covers both failures, as a dynamic_cast of null is null too. It throws because the
    // ASSERT macros can only be used in functions that return void.
    if (!t) throw pl::Exception("tela não criada: TnMoxDPFuncPlanoSaudeConsulta");
    return *t;
  }

  // Sets operator 10, then the given values, and executes. The reference returned is to the
  // fixture's own screen and is good until TearDown.
  staffdesk::TnMoxDPFuncPlanoSaudeConsulta& Consultar(std::vector<std::pair<std::string, std::string>> valores) {
    staffdesk::TnMoxDPFuncPlanoSaudeConsulta& t = Tela();
    t.Item("pCodigoOutEmp").SetValue("10");
    // Applied in the order given, which matters: changing pOrigem to "2" empties pCompet, so the
    // cases list pOrigem first and the period after it.
    for (auto& v : valores) t.Item(v.first).SetValue(v.second);
    t.Executar();
    return t;
  }

  // The rows in the grid's order: ID|contract|dependant|kind of expense|value.
  static std::vector<std::string> Linhas(staffdesk::TnMoxDPFuncPlanoSaudeConsulta& t) {
    std::vector<std::string> r;
    // A reference to the live dataset, not a copy: the loop moves the screen's own cursor and
    // leaves it past the last row. Code that reads a particular row afterwards must position
    // itself first, as the web test does with Last.
    pl::TnClientDataSet& c = t.nClientDataSet;
    for (c.First(); !c.Eof(); c.Next()) {
      std::string s;
      // Empty fields still add their bar, so positions stay fixed: "1|1|||0,00" is a heading with
      // ID 1, contract 1, no dependant and no kind. On the web client a total has no ID either and
      // reads "|1|||420,00".
      for (const char* f : {"ID", "CodigoFuncContr", "CodigoDepend", "TipoDespesa"})
        s += c.FieldByName(f)->AsString() + "|";
      // Two decimals, expected with a comma, as in "200,00".
      r.push_back(s + pl::FormatFloat("0.00", c.FieldByName("Valor")->AsFloat()));
    }
    return r;
  }
  // What the grid draws in one column of every row (the row's label, else the cell).
  static std::vector<std::string> Celulas(staffdesk::TnMoxDPFuncPlanoSaudeConsulta& t, const char* coluna) {
    std::vector<std::string> r;
    pl::TnClientDataSet& c = t.nClientDataSet;
    for (c.First(); !c.Eof(); c.Next()) {
      // Draws for the record the cursor is on, so the cell has to be asked for inside the loop.
      const staffdesk::TCelulaPlanoSaude cel = t.DesenharCelula(coluna);
      // The '#' shows that a label was present and separates it from the cell: "Fixo" has no
      // label, "    0001 - Ana#" is a label over an empty cell, and a dependant's total ends in
      // "#8", the cell's own text.
      r.push_back(cel.Rotulo.empty() ? cel.Texto : cel.Rotulo + "#" + cel.Texto);
    }
    return r;
  }

  // Not released in TearDown but with the fixture object, and so after the screen has been
  // destroyed.
  std::unique_ptr<pl::TBancoTeste> banco_;
  // Stays null until SetUp has loaded the plugin; TearDown unloads only when it is set.
  pl::TnModulo modulo_ = nullptr;
  // A plain pointer that Tela fills and TearDown destroys; tests should reach the screen through
  // Tela, which checks its type.
  pl::TnDMDovodOroza* tela_ = nullptr;
};

// Expands to four tests: entries for a month, recorded values for a year, the web client and the
// panel. The yearly figures cross-check: the holder's 200 + 200 + 15 = 415 and the dependants' 50
// + 120 + 50 = 220 give the same 635 as the three months. The web test must switch the cloud flag
// on before the screen is created and run; dropping the heading takes the 15 rows to 14 and puts
// January's total at index 4. A change in row order also shifts the fixed indexes used on Celulas.
#define CASOS_FUNC_PLANO_SAUDE_CONSULTA(Fixture)                                                               \
  TEST_F(Fixture, PlanoSaudeEntriesBandFeesExpensesAndTotals) {                                              \
    auto& t = Consultar({{"pOrigem", "1"}, {"pCompet", "03/2024"}});                                         \
    /* band fees, not the registered 999; no plan type: 0; Carla's fee expense replaces her fee row, */      \
    /* her reimbursements (kinds 4 and 5) stay out of the total; April's expense is not read */              \
    EXPECT_EQ(Linhas(t), (std::vector<std::string>{                                                          \
                             "1|1|||0,00", "3|1||2|200,00", "4|1|1|2|50,00", "4|1|12345|2|120,00",          \
                             "4|1|1234567890|2|50,00", "9|1|||420,00",                                     \
                             "1|2|||0,00", "3|2||2|0,00", "4|2|1|2|0,00", "9|2|||0,00",                      \
                             "1|3|||0,00", "5|3||2|210,00", "5|3||4|30,00", "5|3||5|20,00", "9|3|||210,00"})); \
    EXPECT_EQ(Celulas(t, "ID"), (std::vector<std::string>{"    0001 - Ana#", "Fixo", "Fixo", "Fixo", "Fixo", " ", \
                                                          "    0002 - Bruno#", "Fixo", "Fixo", " ",          \
                                                          "    0003 - Carla#", "Variável", "Variável",        \
                                                          "Variável", " "}));                                 \
    const auto tipos = Celulas(t, "TIPODESPESA");                                                              \
    EXPECT_EQ(tipos[1], "Mensalidade");                                                                        \
    EXPECT_EQ(tipos[12], "Reemb. Anos Ant.");                                                                  \
    EXPECT_EQ(tipos[13], "Reemb. Ano Atual");                                                                  \
    const auto nomes = Celulas(t, "NOMEDEPEND");                                                               \
    EXPECT_EQ(nomes[1], "Ana");                                                                                \
    EXPECT_EQ(nomes[3], "Ana Marido");                                                                         \
    EXPECT_EQ(Celulas(t, "VALOR")[5], "420,00");                                                              \
    /* the contract selection narrows every query */                                                         \
    t.Item("pCodigoFunc").SetValue("3");                                                                       \
    t.Executar();                                                                                              \
    EXPECT_EQ(Linhas(t), (std::vector<std::string>{"1|3|||0,00", "5|3||2|210,00", "5|3||4|30,00",            \
                                                   "5|3||5|20,00", "9|3|||210,00"}));                          \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Fixture, PlanoSaudeDirfMonthsDependantsInOrderWithLongCodes) {                                      \
    auto& t = Consultar({{"pOrigem", "2"}, {"pCompetAno", "2024"}, {"pCodigoFunc", "1"}});                   \
    /* months without values go; a five- and a ten-digit dependant code sort within their month and */      \
    /* before the month total; the holder's total, the dependants' totals, the employee total last */        \
    EXPECT_EQ(Linhas(t), (std::vector<std::string>{                                                          \
                             "1|1|||0,00", "3|1||2|200,00", "4|1|1|2|50,00", "4|1|12345|2|120,00",          \
                             "4|1|1234567890|2|50,00", "6|1|||420,00", "3|1||2|200,00", "6|1|||200,00",     \
                             "5|1||1|15,00", "6|1|||15,00", "7|1|||415,00", "8|1|1||50,00",                 \
                             "8|1|12345||120,00", "8|1|1234567890||50,00", "9|1|||635,00"}));               \
    EXPECT_EQ(Celulas(t, "ID"),                                                                                \
              (std::vector<std::string>{"    0001 - Ana#", "Cálculo", "Cálculo", "Cálculo", "Cálculo",        \
                                        "Total Competência 01/2024# ", "Férias", "Total Competência 02/2024# ", \
                                        "Rescisão", "Total Competência 03/2024# ", "           Titular # ",   \
                                        "           Dependente 0001 - Ana Filha#8",                            \
                                        "           Dependente 12345 - Ana Marido#8",                          \
                                        "           Dependente 1234567890 - Ana Sobrinho#8",                   \
                                        "Total - Titular 0001 - Ana# "}));                                     \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Fixture, PlanoSaudeWebClientWithoutHeadingsNorKindsOnTotals) {                                     \
    pl::SetEhCloud(true);                                                                                      \
    auto& t = Consultar({{"pOrigem", "2"}, {"pCompetAno", "2024"}, {"pCodigoFunc", "1"}});                   \
    const auto l = Linhas(t);                                                                                  \
    ASSERT_EQ(l.size(), 14u);                                                                                  \
    EXPECT_EQ(l.front(), "3|1||2|200,00");                                                                     \
    EXPECT_EQ(l[4], "|1|||420,00");                                                                            \
    EXPECT_EQ(l.back(), "|1|||635,00");                                                                        \
    pl::TnClientDataSet& c = t.nClientDataSet;                                                                 \
    c.Last();                                                                                                  \
    EXPECT_TRUE(c.FieldByName("Tipo")->IsNull());                                                              \
    EXPECT_TRUE(c.FieldByName("Data")->IsNull());                                                              \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Fixture, PlanoSaudePanelOriginSwitchesCompetenceAndYear) {                                          \
    auto& t = Tela();                                                                                          \
    EXPECT_EQ(t.Param("pCodigoEmpresa"), "1");                                                                 \
    EXPECT_FALSE(t.Item("pCodigoEmpresa").Visible);                                                            \
    t.Item("pCompet").SetValue("03/2024");                                                                     \
    EXPECT_TRUE(t.Item("pCompet").Visible);                                                                    \
    EXPECT_FALSE(t.Item("pCompetAno").Visible);                                                                \
    t.Item("pOrigem").SetValue("2");                                                                           \
    EXPECT_FALSE(t.Item("pCompet").Visible);                                                                   \
    EXPECT_EQ(t.Param("pCompet"), "");                                                                         \
    EXPECT_TRUE(t.Item("pCompetAno").Visible);                                                                 \
    std::string filtro;                                                                                        \
    staffdesk::TnMoxDPFuncPlanoSaudeConsulta::FiltrarOperadora(filtro);                                        \
    EXPECT_EQ(filtro, " (TIPOOUTEMP = 7)");                                                                    \
    filtro = "T_T.CODIGOEMPRESA = 1";                                                                          \
    staffdesk::TnMoxDPFuncPlanoSaudeConsulta::FiltrarOperadora(filtro);                                        \
    EXPECT_EQ(filtro, "T_T.CODIGOEMPRESA = 1 AND (TIPOOUTEMP = 7) ");                                          \
    /* the registered action runs headless and writes its grid */                                           \
    pl::TnPedidoExecucao p;                                                                                    \
    p.Tela = "actTnMoxDPFuncPlanoSaudeConsulta";                                                               \
    p.Valores = {{"pOrigem", "1"}, {"pCodigoOutEmp", "10"}, {"pCompet", "03/2024"}};                          \
    pl::TnResultadoExecucao r = pl::ExecutarTela(p);                                                           \
    EXPECT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                        \
    EXPECT_FALSE(r.Arquivos.empty());                                                                          \
  }

}  // namespace teste
