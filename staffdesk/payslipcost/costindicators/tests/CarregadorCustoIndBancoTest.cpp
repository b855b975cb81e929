// The cost statement's loader on Firebird and PostgreSQL: a company with two
// contracts calculated in June 2024 (one apportioned over two cost centres,
// one with an accounting place), a second company outside the filter, and a
// small layout.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>
#include <string>

#include "platform/core/DateUtils.h"
#include "platform/core/ModeFlags.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/DM.h"
#include "platform/screens/Execucao.h"
#include "staffdesk/payslipcost/costindicators/nmoxOConsultaCustoIndFolha.h"
#include "staffdesk/payslipcost/costindicators/nmoxSQLConsultaCustoIndFolha.h"

namespace {

// Runs one statement on the open connection, so it can be used only after SetUp has called Abrir.
// The texts are put together by concatenation, and quotes inside values are up to the caller.
void Sql(const std::string& s) { pl::ExecutarSQLDireto(s); }

// Each test runs once per connection type on its own new database, which SetUp fills with the same
// small set of data. The loader and the shared functions outlive a test, which is why TearDown
// drops the cursors and Carregar resets the parameters. Amounts expected in the tests are derived
// from the rows in SetUp, so a change there reaches nearly all of them.
class CustoIndCarregadorBanco : public ::testing::TestWithParam<pl::TTipoCon> {
 protected:
  void SetUp() override {
    db_ = pl::TBancoTeste::Novo(GetParam());
    // Without a database the test is skipped, not failed. Google Test still calls TearDown after a
    // skip, so TearDown also runs with `db_` null and no connection opened.
    if (!db_) GTEST_SKIP() << "FOLHA_PG não definido";
    db_->Abrir();
    // Both companies get the same establishment, organogram and period codes. Only the company
    // code separates them, so a query that leaves the company out of a join or filter would mix
    // their rows.
    for (int e : {1, 2}) {
      const std::string E = std::to_string(e);
      Sql("INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (" + E + ", 'Empresa " + E + "')");
      Sql("INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, INSCRFEDERAL) VALUES (" + E + ", 1, 'Matriz " + E +
          "', '1234567800019" + E + "')");
      Sql("INSERT INTO ORGANOGRAMA (CODIGOEMPRESA, CODIGOESTAB, CLASSIFORGAN, DESCRORGAN) VALUES (" + E +
          ", 1, '01', 'Administração')");
      Sql("INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET) VALUES (" + E +
          ", 10, 1, DATE '2024-06-01')");
    }
    Sql("INSERT INTO TIPOCONTRATO (CODIGOTIPOCONTR, TIPOCONTR) VALUES (1, '01')");
    Sql("INSERT INTO EVENTO (CODIGOEVENTO, DATAINICIAL, DESCREVENTO) VALUES (1, DATE '2000-01-01', 'Salário')");
    Sql("INSERT INTO CENTROCUSTO (CODIGOEMPRESA, CODIGOCENTROCUSTO, DESCRCENTROCUSTO) VALUES (1, 11, 'Vendas')");
    Sql("INSERT INTO CENTROCUSTO (CODIGOEMPRESA, CODIGOCENTROCUSTO, DESCRCENTROCUSTO) VALUES (1, 12, 'Fábrica')");
    Sql("INSERT INTO LOCALCONTABIL (CODIGOEMPRESA, CODIGOLOCALCTB, DESCRLOCALCTB) VALUES (1, 5, 'Loja')");
    // The person's code is company times ten plus contract: 11, 12 and 21. Each person is thus
    // unique across companies, and the names in the expected texts, such as Pessoa 12, show which
    // contract a row comes from.
    for (const auto& [e, c] : {std::pair{1, 1}, std::pair{1, 2}, std::pair{2, 1}}) {
      const std::string E = std::to_string(e), C = std::to_string(c), P = std::to_string(e * 10 + c);
      Sql("INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC) VALUES (" + P + ", 'Pessoa " + P + "', '" + P +
          "')");
      Sql("INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM) "
          "VALUES (" + E + ", " + C + ", " + P + ", 1, DATE '2020-01-01')");
      Sql("INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB, CLASSIFORGAN) VALUES (" + E +
          ", " + C + ", DATE '2020-01-01', 1, '01')");
      Sql("INSERT INTO FUNCPERCALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, DATALOCAL) VALUES (" + E +
          ", " + C + ", 10, DATE '2020-01-01')");
      // The event's value is 1,000 times the contract number: contract 1 has 1,000 and contract 2
      // has 2,000. Company 1 therefore totals 3,000, and company 2, with its single contract,
      // 1,000.
      Sql("INSERT INTO CALCULOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, BASEEVENTO, "
          "REFEREVENTO, VALOREVENTO) VALUES (" + E + ", " + C + ", 10, 1, 30, 30, " + std::to_string(1000 * c) + ")");
    }
    // Contract 1 apportioned 60/40 over cost centres 11 and 12.
    Sql("INSERT INTO CALCULORATEIO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, SEQ, "
        "CODIGOCENTROCUSTO, BASEEVENTO, REFEREVENTO, VALOREVENTO) VALUES (1, 1, 10, 1, 1, 11, 18, 18, 600)");
    // The two parts add up to the contract's own event: 600 + 400 = 1,000 in value and 18 + 12 =
    // 30 in base. Totals therefore come out the same whether they are read by cost centre or by
    // contract.
    Sql("INSERT INTO CALCULORATEIO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, SEQ, "
        "CODIGOCENTROCUSTO, BASEEVENTO, REFEREVENTO, VALOREVENTO) VALUES (1, 1, 10, 1, 2, 12, 12, 12, 400)");
    // Sequence 1 points to cost centre 11 and sequence 2 to 12, the same centres as in the
    // calculated apportionment.
    for (int s : {1, 2})
      Sql("INSERT INTO FUNCRATEIO (CODIGOEMPRESA, CODIGOFUNCCONTR, SEQ, CODIGOCENTROCUSTO) VALUES (1, 1, " +
          std::to_string(s) + ", " + std::to_string(10 + s) + ")");
    // Contract 2 at accounting place 5 since May.
    Sql("INSERT INTO FUNCLOCALCTB (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAOPCAO, CODIGOLOCALCTB) VALUES (1, 2, "
        "DATE '2024-05-01', 5)");
    Sql("INSERT INTO LAYOUTCUSTOINDFOLHA (CODIGOLAYOUTCUSTOINDFOLHA, DESCRICAO) VALUES (1, 'Custos')");
    Sql("INSERT INTO CFGLAYOUTCUSTOIND (CODIGOLAYOUTCUSTOINDFOLHA, CODIGOCFGLAYOUTCUSTOIND, DESCRICAOLAYOUT, "
        "CLASSIFNIVEL, TIPOIMPRESSAO, NATUREZA, TIPORETORNO) VALUES (1, 1, 'Salários', '01', 1, 1, 1)");
    // Nature 2 makes a line count as a deduction in the total above it. Tests that expect positive
    // totals first change it to 1.
    Sql("INSERT INTO CFGLAYOUTCUSTOIND (CODIGOLAYOUTCUSTOINDFOLHA, CODIGOCFGLAYOUTCUSTOIND, DESCRICAOLAYOUT, "
        "CLASSIFNIVEL, TIPOIMPRESSAO, NATUREZA, TIPORETORNO) VALUES (1, 2, 'Salário base', '01.01', 2, 2, 1)");
    // A detail of TIPO 1 takes the amounts of the event it names, here event 1. TIPOACAO 1 adds
    // them and 2 subtracts them.
    Sql("INSERT INTO CFGLAYOUTCUSTOINDDET (CODIGOLAYOUTCUSTOINDFOLHA, CODIGOCFGLAYOUTCUSTOIND, SEQ, TIPO, "
        "CODIGOEVENTO, DESCRICAOCOMPL, TIPOACAO) VALUES (1, 2, 1, 1, 1, 'Salário', 1)");
  }
  // The order matters: the loader's cursors go first, while the connection is still open, then the
  // connection, and the test database last.
  void TearDown() override {
    nMoxConsultaCustoIndFolha().CursorConsultaCustoIndFolhaDestroy();
    pl::FecharConexao();
    db_.reset();
  }
  // Fills the shared loader for June 2024 alone and returns a reference to it, so a second call
  // refills the object the caller already holds. Several companies are given with a dash between
  // them, as in 1-2.
  static TnmoxOConsultaCustoIndFolha& Carregar(const char* empresas = "1") {
    TnmoxOConsultaCustoIndFolha& c = nMoxConsultaCustoIndFolha();
    // Parameters and callback are cleared first because the loader is shared: a filter left by the
    // previous test would change the rows, and an old callback could refer to locals that no
    // longer exist.
    c.FParams = {};
    c.FProgresso = nullptr;
    c.FParams.CodigoLayout = 1;
    c.FParams.CompetInicial = pl::EncodeDate(2024, 6, 1);
    c.FParams.CompetFinal = pl::EncodeDate(2024, 6, 1);
    c.FParams.CodigoEmpresa = empresas;
    c.Executar();
    return c;
  }
  // Turns the rows into one text, each field followed by a semicolon and each row by a line break;
  // a null field shows as nothing between two semicolons. Rows come in the order of the current
  // index and only those the active filter lets through. The cursor is left at the end, so a
  // caller that reads fields afterwards must position it again.
  static std::string Linhas(pl::TnClientDataSet& ds, std::initializer_list<const char*> campos) {
    std::string s;
    for (ds.First(); !ds.Eof(); ds.Next()) {
      for (const char* c : campos) s += ds.FieldByName(c)->AsString() + ";";
      s += "\n";
    }
    return s;
  }
  std::unique_ptr<pl::TBancoTeste> db_;
};

TEST_P(CustoIndCarregadorBanco, SemLocalSemRateioEFiltroDeEmpresa) {
  TnmoxOConsultaCustoIndFolha& c = Carregar();
  EXPECT_EQ(Linhas(*c.FcdsEmpresa, {"CODIGOEMPRESA", "NOMEEMPRESA"}), "1;Empresa 1;\n");
  EXPECT_EQ(Linhas(*c.FcdsEstab, {"CODIGOEMPRESA", "CODIGOESTAB", "NOMEESTAB"}), "1;1;Matriz 1;\n");
  // Contract 1 has no accounting place, so a row with code 0 is added for it to join to. Place 5
  // comes from contract 2.
  EXPECT_EQ(Linhas(*c.FcdsLocalContabil, {"CODIGOLOCALCTB", "DESCRLOCALCTB"}), "0;Sem Local Contábil;\n5;Loja;\n");
  // Cost centres are listed under the accounting place they occur with. Contract 2 has no
  // apportionment, so place 5 gets a cost centre 0 of its own.
  EXPECT_EQ(Linhas(*c.FcdsCentroCusto, {"CODIGOLOCALCTB", "CODIGOCENTROCUSTO", "DESCRCENTROCUSTO"}),
            "0;11;Vendas;\n0;12;Fábrica;\n5;0;Sem Rateio;\n");
  // One row per apportionment, the apportioned values; the other contract's own
  // (the query sorts by company, competence and group only).
  c.FcdsCalculoEvento->SetIndexFieldNames("CODIGOFUNCCONTR;CODIGOCENTROCUSTO");
  EXPECT_EQ(Linhas(*c.FcdsCalculoEvento, {"CODIGOFUNCCONTR", "CODIGOCENTROCUSTO", "CODIGOLOCALCTB", "VALOREVENTO",
                                          "QUANTRATEIO", "DESCREVENTO"}),
            "1;11;0;600;2;Salário;\n1;12;0;400;2;Salário;\n2;0;5;2000;0;Salário;\n");
  EXPECT_EQ(Linhas(*c.FCdsLayout, {"CODIGOCFGLAYOUTCUSTOIND", "CLASSIFNIVEL", "DESCRICAO"}),
            "1;01;Custos;\n2;01.01;Custos;\n");
  EXPECT_EQ(Linhas(*c.FCdsLayoutDet, {"CODIGOCFGLAYOUTCUSTOIND", "CLASSIFNIVEL", "DESCRICAOCOMPL"}),
            "2;01.01;Salário;\n");
  // The maps are bound; the shared functions read the layout copy.
  ASSERT_NE(custoind::MapCalculoEvento, nullptr);
  // The map's fields follow the dataset's cursor, and Linhas left it at the end. Going back to the
  // first row, which by the index set above is contract 1 in cost centre 11, is what makes the
  // value 600.
  c.FcdsCalculoEvento->First();
  EXPECT_DOUBLE_EQ(custoind::MapCalculoEvento->ValorEvento->AsFloat(), 600);
  EXPECT_EQ(nMoxFuncoesConsultaCustoInd().PegarNaturezaLayout("01.01"), 2);
  // 3 is the answer for a classification that no loaded line has, the same as with no layout at
  // all.
  EXPECT_EQ(nMoxFuncoesConsultaCustoInd().PegarNaturezaLayout("02"), 3);
  EXPECT_EQ(nMoxFuncoesConsultaCustoInd().TemNivelAnalitico("01"), 1);
  // SetUp writes no taxes or provisions. The three datasets must exist all the same and be empty,
  // since they are read without a null check.
  EXPECT_TRUE(c.FcdsImpostoCalculo->IsEmpty());
  EXPECT_TRUE(c.FcdsprovisaoDecTer->IsEmpty());
  EXPECT_TRUE(c.FcdsprovisaoFerias->IsEmpty());
  c.CursorConsultaCustoIndFolhaDestroy();
  // Destroying the cursors also sets the global map and the dataset pointers to null, so nothing
  // is left pointing into a freed dataset.
  EXPECT_EQ(custoind::MapCalculoEvento, nullptr);
  EXPECT_EQ(c.FcdsEmpresa, nullptr);
  // Both companies: the second one's rows come too.
  Carregar("1-2");
  EXPECT_EQ(Linhas(*c.FcdsEmpresa, {"CODIGOEMPRESA"}), "1;\n2;\n");
  // Company 1 gives three rows, two apportionments of contract 1 and the event of contract 2, and
  // company 2 gives one.
  EXPECT_EQ(c.FcdsCalculoEvento->RecordCount(), 4);
}

// The accounting place of a month is the contract's last option up to the
// month's last day: an earlier option is superseded, a later one not yet in
// force, one on the last day already counts.
TEST_P(CustoIndCarregadorBanco, LocalContabilEmVigorNoFimDoMes) {
  Sql("INSERT INTO LOCALCONTABIL (CODIGOEMPRESA, CODIGOLOCALCTB, DESCRLOCALCTB) VALUES (1, 6, 'Depósito')");
  Sql("INSERT INTO LOCALCONTABIL (CODIGOEMPRESA, CODIGOLOCALCTB, DESCRLOCALCTB) VALUES (1, 7, 'Oficina')");
  // For June, contract 1 moves from place 5 to place 6 on the 30th, so 6 holds. Contract 2 goes
  // from 6 in March to 5 in May, set up earlier, and to 7 only in July, so 5 holds.
  for (const char* s : {"(1, 1, DATE '2024-01-01', 5)", "(1, 1, DATE '2024-06-30', 6)", "(1, 2, DATE '2024-03-01', 6)",
                        "(1, 2, DATE '2024-07-01', 7)"})
    Sql(std::string("INSERT INTO FUNCLOCALCTB (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAOPCAO, CODIGOLOCALCTB) VALUES ") + s);
  TnmoxOConsultaCustoIndFolha& c = Carregar();
  // Place 7 is missing because no contract is there in June. The row with code 0 is missing too,
  // as both contracts now have a place.
  EXPECT_EQ(Linhas(*c.FcdsLocalContabil, {"CODIGOLOCALCTB", "DESCRLOCALCTB"}), "5;Loja;\n6;Depósito;\n");
  c.FcdsCalculoEvento->SetIndexFieldNames("CODIGOFUNCCONTR;CODIGOCENTROCUSTO");
  EXPECT_EQ(Linhas(*c.FcdsCalculoEvento, {"CODIGOFUNCCONTR", "CODIGOCENTROCUSTO", "CODIGOLOCALCTB", "VALOREVENTO"}),
            "1;11;6;600;\n1;12;6;400;\n2;0;5;2000;\n");
  // The employee list has one row per cost centre, so contract 1 appears twice. Code that walks
  // this list meets the apportioned contract more than once.
  EXPECT_EQ(Linhas(*c.FcdsFuncionario, {"CODIGOFUNCCONTR", "CODIGOLOCALCTB", "CODIGOCENTROCUSTO"}),
            "1;6;11;\n1;6;12;\n2;5;0;\n");
}

// The chain over the loaded data: detail rows per employee, analytic and
// synthetic lines, and the totals from the cost centre up to the company.
TEST_P(CustoIndCarregadorBanco, CadeiaDoDetalheAEmpresa) {
  // With nature 1 the salary line adds to the totals above it. This has to be done before
  // Carregar, which copies the layout into the loader's datasets.
  Sql("UPDATE CFGLAYOUTCUSTOIND SET NATUREZA = 1 WHERE CODIGOCFGLAYOUTCUSTOIND = 2");
  Sql("INSERT INTO EVENTO (CODIGOEVENTO, DATAINICIAL, DESCREVENTO) VALUES (2, DATE '2000-01-01', 'Desconto')");
  // Only contract 2 has event 2, so the deduction of 100 touches place 5 and leaves both cost
  // centres of contract 1 as they are.
  Sql("INSERT INTO CALCULOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, BASEEVENTO, "
      "REFEREVENTO, VALOREVENTO) VALUES (1, 2, 10, 2, 0, 0, 100)");
  // Line 01.01: the salary, less event 2 (a second event detail of the same
  // line, subtracted), and a detail of kind 2 that writes nothing.
  Sql("INSERT INTO CFGLAYOUTCUSTOINDDET (CODIGOLAYOUTCUSTOINDFOLHA, CODIGOCFGLAYOUTCUSTOIND, SEQ, TIPO, "
      "CODIGOEVENTO, DESCRICAOCOMPL, TIPOACAO) VALUES (1, 2, 2, 1, 2, 'Salário', 2)");
  Sql("INSERT INTO CFGLAYOUTCUSTOINDDET (CODIGOLAYOUTCUSTOINDFOLHA, CODIGOCFGLAYOUTCUSTOIND, SEQ, TIPO, "
      "CODIGOEVENTO, TIPOACAO) VALUES (1, 2, 3, 2, 1, 1)");
  // Line 02 (nature 2) with its analytic line 02.01 of event 2.
  Sql("INSERT INTO CFGLAYOUTCUSTOIND (CODIGOLAYOUTCUSTOINDFOLHA, CODIGOCFGLAYOUTCUSTOIND, DESCRICAOLAYOUT, "
      "CLASSIFNIVEL, TIPOIMPRESSAO, NATUREZA, TIPORETORNO) VALUES (1, 3, 'Descontos', '02', 1, 2, 1)");
  Sql("INSERT INTO CFGLAYOUTCUSTOIND (CODIGOLAYOUTCUSTOINDFOLHA, CODIGOCFGLAYOUTCUSTOIND, DESCRICAOLAYOUT, "
      "CLASSIFNIVEL, TIPOIMPRESSAO, NATUREZA, TIPORETORNO) VALUES (1, 4, 'Desconto', '02.01', 2, 1, 1)");
  Sql("INSERT INTO CFGLAYOUTCUSTOINDDET (CODIGOLAYOUTCUSTOINDFOLHA, CODIGOCFGLAYOUTCUSTOIND, SEQ, TIPO, "
      "CODIGOEVENTO, DESCRICAOCOMPL, TIPOACAO) VALUES (1, 4, 1, 1, 2, 'Desconto', 1)");
  // Both companies loaded; the run is company 1's (the first company row).
  TnmoxOConsultaCustoIndFolha& c = Carregar("1-2");
  // The loader holds both companies, but the chain runs for one at a time, so the copy is narrowed
  // to company 1. The chain gets it twice, as an argument and in the shared functions' FParam,
  // from which the option getters read. Both must hold the same values before the run starts.
  TnParametroConfig p = c.FParams;
  p.CodigoEmpresa = "1";
  nMoxFuncoesConsultaCustoInd().FParam = p;
  std::vector<std::string> progresso;
  auto lista = nMoxConsultaCustoIndicadoresFactory()
                   ->GerarSaldoSaldoCustoInd(p)
                   ->AtualizaProgresso([&](const std::string& t) { progresso.push_back(t); })
                   ->Executar();
  // A single key means that all levels from 0 to 7 end up in one dataset.
  ASSERT_EQ(lista->size(), 1u);
  pl::TnClientDataSet& r = *lista->begin()->second;
  // The index fixes the order of the rows, so the expected text doesn't depend on the order in
  // which the steps wrote them. `r` refers into `lista`, which must stay alive while it is read.
  r.SetIndexFieldNames("Nivel;CodigoLocalCTB;CodigoCentroCusto;ClassifNivel;CodigoFuncContr");
  EXPECT_EQ(Linhas(r, {"Nivel", "CodigoEmpresa", "CodigoLocalCTB", "CodigoCentroCusto", "ClassifNivel",
                       "CodigoFuncContr", "Tipo", "DescricaoNivel", "Valor062024"}),
            "0;1;;;;;;Empresa: Empresa 1;2800;\n"
            "1;1;;;;;;  Filial: Matriz 1;2800;\n"
            "2;1;;;;;;    Organograma: Administração;2800;\n"
            "3;1;0;;;;;      Local Contábil: Sem Local Contábil;1000;\n"
            "3;1;5;;;;;      Local Contábil: Loja;1800;\n"
            "4;1;0;11;;;;        Centro de Custo: Vendas;600;\n"
            "4;1;0;12;;;;        Centro de Custo: Fábrica;400;\n"
            // 1,900 of line 01 less 100 of the nature-2 line 02.
            "4;1;5;0;;;;        Centro de Custo: Sem Rateio;1800;\n"
            "5;1;0;11;01;;;          Salários;600;\n"
            "5;1;0;12;01;;;          Salários;400;\n"
            "5;1;5;0;01;;;          Salários;1900;\n"
            "5;1;5;0;02;;;          Descontos;100;\n"
            "6;1;0;11;01.01;;;            Salário base;600;\n"
            "6;1;0;12;01.01;;;            Salário base;400;\n"
            "6;1;5;0;01.01;;;            Salário base;1900;\n"
            "6;1;5;0;02.01;;;            Desconto;100;\n"
            "7;1;0;11;01.01;1;1;              Pessoa 11;600;\n"
            "7;1;0;12;01.01;1;1;              Pessoa 11;400;\n"
            "7;1;5;0;01.01;2;1;              Pessoa 12;1900;\n"
            "7;1;5;0;02.01;2;1;              Pessoa 12;100;\n");
  // Every step reports through the callback.
  EXPECT_FALSE(progresso.empty());

  // The child line 02.01 of nature 2: subtracted in the synthetic line's
  // total (level 5), its own analytic total (level 6) not negated.
  Sql("UPDATE CFGLAYOUTCUSTOIND SET NATUREZA = 2 WHERE CODIGOCFGLAYOUTCUSTOIND = 4");
  // The update reaches only the database. The loaded layout still has the old nature, so the data
  // is loaded again before the second run.
  Carregar("1-2");
  nMoxFuncoesConsultaCustoInd().FParam = p;
  auto lista2 = nMoxConsultaCustoIndicadoresFactory()->GerarSaldoSaldoCustoInd(p)->Executar();
  ASSERT_EQ(lista2->size(), 1u);
  pl::TnClientDataSet& r2 = *lista2->begin()->second;
  r2.SetIndexFieldNames("Nivel;ClassifNivel");
  std::string descontos;
  for (r2.First(); !r2.Eof(); r2.Next())
    if (r2.FieldByName("ClassifNivel")->AsString().rfind("02", 0) == 0 &&
        (r2.FieldByName("Nivel")->AsInteger() == 5 || r2.FieldByName("Nivel")->AsInteger() == 6))
      descontos += r2.FieldByName("Nivel")->AsString() + ";" + r2.FieldByName("ClassifNivel")->AsString() + ";" +
                   r2.FieldByName("Valor062024")->AsString() + "\n";
  EXPECT_EQ(descontos, "5;02;-100\n6;02.01;100\n");
}

// The other sources of the detail lines: head count, social security (with
// the vacation and 13th-salary provisions' paid INSS) and the two vacation
// provision parts.
TEST_P(CustoIndCarregadorBanco, DetalhesDeContagemPrevidenciaEFerias) {
  // Contracts 3 and 4 get a person and a location but no calculated event. They can therefore
  // appear only in the vacation lines, never in the head count.
  for (int c : {3, 4}) {
    const std::string C = std::to_string(c);
    Sql("INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC) VALUES (1" + C + ", 'Pessoa 1" + C + "', '1" + C +
        "')");
    Sql("INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM) VALUES "
        "(1, " + C + ", 1" + C + ", 1, DATE '2020-01-01')");
    Sql("INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB, CLASSIFORGAN) VALUES (1, " + C +
        ", DATE '2020-01-01', 1, '01')");
  }
  // Vacation provisions of June: S 400, D 40 and (U, P) = (10, 5), (0, 0), (10, 0), (0, 5).
  const int u[] = {10, 0, 10, 0}, pg[] = {5, 0, 0, 5};
  // Contract `c` takes element c - 1 of both arrays. In the insert, U goes to PAGOTERCOFERIAS and
  // P to PAGOREMUNERACAO, so the four contracts cover both paid, none paid and each one paid
  // alone. Only contract 1 has paid INSS, 7.
  for (int c = 1; c <= 4; ++c) {
    const std::string C = std::to_string(c);
    Sql("INSERT INTO PERIODOAQUIS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL) VALUES (1, " + C + ", DATE '2024-01-01')");
    Sql("INSERT INTO PROVISAOFERIASEMDIAS (CODIGOEMPRESA, CODIGOESTAB, CODIGOFUNCCONTR, DATAINICIAL, COMPET, "
        "PROVISAOMESREMUNERACAO, DIFERENCAPAGAMENTOREMUNERACAO, PAGOTERCOFERIAS, PAGOREMUNERACAO, PAGOINSS) VALUES (1, 1, " +
        C + ", DATE '2024-01-01', DATE '2024-06-01', 400, 40, " + std::to_string(u[c - 1]) + ", " +
        std::to_string(pg[c - 1]) + ", " + (c == 1 ? "7" : "0") + ")");
  }
  Sql("INSERT INTO IMPOSTOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOFUNCCONTR, SEQ, CODIGOESTAB, "
      "CODIGOCENTROCUSTO, CODIGOOUTEMP, CLASSIFORGAN, COMPROCESSO, INSSPARTEEMP) VALUES (1, 10, 1, 1, 1, 0, 0, '01', "
      "'1', 200)");
  // Writes an analytic line of nature 1, so amounts stay positive; `retorno` chooses between an
  // amount (1) and a head count (3).
  auto linha = [](int codigo, const char* classif, int retorno) {
    Sql("INSERT INTO CFGLAYOUTCUSTOIND (CODIGOLAYOUTCUSTOINDFOLHA, CODIGOCFGLAYOUTCUSTOIND, DESCRICAOLAYOUT, "
        "CLASSIFNIVEL, TIPOIMPRESSAO, NATUREZA, TIPORETORNO) VALUES (1, " + std::to_string(codigo) + ", 'L', '" +
        classif + "', 2, 1, " + std::to_string(retorno) + ")");
  };
  // `tipo` selects the source of the amounts and `previd` the social security item, which is used
  // here with kind 7 only. Event 1 is filled in for all kinds, but only the head count line takes
  // its rows from it.
  auto detalhe = [](int codigo, int seq, int tipo, int previd = 0) {
    Sql("INSERT INTO CFGLAYOUTCUSTOINDDET (CODIGOLAYOUTCUSTOINDFOLHA, CODIGOCFGLAYOUTCUSTOIND, SEQ, TIPO, "
        "CODIGOEVENTO, TIPOPREVIDSOCIAL, TIPOACAO) VALUES (1, " + std::to_string(codigo) + ", " + std::to_string(seq) +
        ", " + std::to_string(tipo) + ", 1, " + std::to_string(previd) + ", 1)");
  };
  linha(10, "03", 3);  // head count of event 1
  detalhe(10, 1, 1);
  linha(11, "04", 1);  // employer INSS, vacation and 13th-salary paid INSS
  // Three details of one line and contract are added into a single row. No 13th-salary provision
  // was inserted, so one of them contributes nothing.
  detalhe(11, 1, 7, 1);
  detalhe(11, 2, 7, 13);
  detalhe(11, 3, 7, 14);
  linha(12, "05", 1);  // vacation provision, remuneration part
  detalhe(12, 1, 4);
  linha(13, "06", 1);  // vacation provision, bonus part
  detalhe(13, 1, 5);
  // All lines and details are inserted by now; a row added after this call would not be seen by
  // the processor.
  TnmoxOConsultaCustoIndFolha& c = Carregar();
  TnParametroConfig p = c.FParams;
  nMoxFuncoesConsultaCustoInd().FParam = p;
  std::shared_ptr<TnListaDataSetSaldo> lista;
  // Only the detail step is run, without the totals. It accepts an empty pointer and creates the
  // list itself.
  nMoxConsultaCustoIndicadoresFactory()->GerarSaldoCalculoRegraLayoutDet(p)->Executar(lista);
  pl::TnClientDataSet& r = *lista->begin()->second;
  r.SetFilter("ClassifNivel >= '03'");
  r.SetFiltered(true);
  r.SetIndexFieldNames("ClassifNivel;CodigoFuncContr;CodigoCentroCusto");
  // Head count: each apportionment row counts as one divided by its number of parts, so contract 1
  // gives 0.5 twice and contract 2 gives 1. Social security: 200 + 7 = 207. Vacation: the 400
  // divides into 300 and 100. The difference of 40 goes 30 and 10 for contract 1, which has both
  // paid, wholly to the bonus for contract 3 (300 and 140) and wholly to the remuneration for
  // contract 4 (340 and 100). Fractions are written with a decimal comma.
  EXPECT_EQ(Linhas(r, {"ClassifNivel", "CodigoFuncContr", "CodigoCentroCusto", "Tipo", "Valor062024"}),
            "03;1;11;1;0,5;\n03;1;12;1;0,5;\n03;2;0;1;1;\n"
            "04;1;0;7;207;\n"
            "05;1;0;4;330;\n05;2;0;4;340;\n05;3;0;4;300;\n05;4;0;4;340;\n"
            "06;1;0;5;110;\n06;2;0;5;110;\n06;3;0;5;140;\n06;4;0;5;100;\n");
}

// The processors by employee and by contract-type group, on the detail line
// the layout cursor stands on.
TEST_P(CustoIndCarregadorBanco, PorFuncionarioEPorGrupo) {
  // Event 3 is named by no layout detail. Its 5 must stay out of the sums below, which shows that
  // the processors match the event and don't simply add up a contract's rows.
  Sql("INSERT INTO CALCULOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, BASEEVENTO, "
      "REFEREVENTO, VALOREVENTO) VALUES (1, 2, 10, 3, 0, 0, 5)");
  Sql("INSERT INTO GRUPOTIPOCONTRATO (CODIGOGRUPOTIPOCONTR, DESCRICAO) VALUES (1, 'Mensalistas')");
  Sql("INSERT INTO GRUPOTIPOCONTRATODET (CODIGOGRUPOTIPOCONTR, CODIGOTIPOCONTR) VALUES (1, 1)");
  TnmoxOConsultaCustoIndFolha& c = Carregar();
  TnParametroConfig p = c.FParams;
  p.Agrupador = "1;2;3;4;5";  // not 6
  nMoxFuncoesConsultaCustoInd().FParam = p;
  // These processors take the layout line and detail from the rows the loader's cursors stand on.
  // Both have to be positioned before the call: line code 2 is 01.01, and it has the only detail.
  c.FCdsLayout->FindKey({pl::Variant(2)});
  c.FCdsLayoutDet->First();
  std::shared_ptr<TnListaDataSetSaldo> lista;
  nMoxConsultaCustoIndicadoresFactory()->GerarSaldoCalculoFuncionario(p)->Executar(lista);
  // One dataset per employee, no contract in the rows. Contract 1 is listed
  // once per cost centre and each listing adds his events (the employees'
  // list carries the cost centre, the events are matched without it).
  ASSERT_EQ(lista->size(), 2u);
  double soma = 0;
  for (auto& [k, ds] : *lista)
    for (ds->First(); !ds->Eof(); ds->Next()) {
      // Option 6 is not among those chosen, so the contract column is null even though these are
      // level 7 rows, the level of employees.
      EXPECT_TRUE(ds->FieldByName("CodigoFuncContr")->IsNull());
      EXPECT_EQ(ds->FieldByName("Nivel")->AsInteger(), 7);
      soma += ds->FieldByName("Valor062024")->AsFloat();
    }
  EXPECT_DOUBLE_EQ(soma, 2 * (600 + 400) + 2000);
  // Subtracted with Tipoacao 2; the group processor by cost location.
  Sql("UPDATE CFGLAYOUTCUSTOINDDET SET TIPOACAO = 2");
  // The cursors are destroyed and loaded again so that the changed TIPOACAO is read. The new
  // cursors start without the earlier position, hence the FindKey and First that follow.
  c.CursorConsultaCustoIndFolhaDestroy();
  Carregar();
  c.FCdsLayout->FindKey({pl::Variant(2)});
  c.FCdsLayoutDet->First();
  // Starts from an empty list; otherwise the new amounts would be added to those of the run by
  // employee.
  lista.reset();
  nMoxConsultaCustoIndicadoresFactory()->GerarSaldoCalculoGrupoTipoContrato(p)->Executar(lista);
  soma = 0;
  for (auto& [k, ds] : *lista)
    for (ds->First(); !ds->Eof(); ds->Next()) soma += ds->FieldByName("Valor062024")->AsFloat();
  // The amounts are now subtracted: -(600 + 400 + 2,000). Contract 1 counts once here, because
  // this processor goes by cost location and not through the employee list.
  EXPECT_DOUBLE_EQ(soma, -3000);
  EXPECT_EQ(lista->size(), 3u);  // cost centres 11 and 12, and place 5 without apportionment
  // A detail line of kind 7: nothing written.
  Sql("UPDATE CFGLAYOUTCUSTOINDDET SET TIPO = 7");
  c.CursorConsultaCustoIndFolhaDestroy();
  Carregar();
  c.FCdsLayoutDet->First();
  lista.reset();
  nMoxConsultaCustoIndicadoresFactory()->GerarSaldoCalculoFuncionario(p)->Executar(lista);
  // The list is created even when nothing is written, so a caller can look through it without
  // testing for null.
  ASSERT_NE(lista, nullptr);
  EXPECT_TRUE(lista->empty());
}

// The screen "Demonstrativos Gerenciais" as the host runs it.
struct TTelaCustoInd {
  // Not owned: CriarDM creates the object under a class name and an instance name, and the
  // destructor gives the same two names to DestruirDM. They have to stay equal in both places.
  pl::TnDMDovodOroza* tela = nullptr;
  TTelaCustoInd() {
    tela = dynamic_cast<pl::TnDMDovodOroza*>(pl::CriarDM("TnmoxDPConsultaCustoIndFolha", nullptr, "TesteCustoInd"));
    tela->CriarForm();
    tela->SetExecucaoHost(false);
  }
  // The screen is a local of the test body, so it is destroyed before TearDown closes the
  // connection it uses.
  ~TTelaCustoInd() { pl::DestruirDM("TnmoxDPConsultaCustoIndFolha", "TesteCustoInd"); }
  // Fills in the parameters as text, the way they are typed, and runs the screen. All six are set
  // on each call, so none is left over from an earlier run. Other parameters, such as
  // pClassifOrgan, are not touched and keep what a test set before.
  void Rodar(const char* agrupador, const char* ini = "06/2024", const char* fim = "06/2024",
             const char* empresas = "1-2") {
    for (const auto& [k, v] : std::vector<std::pair<const char*, const char*>>{{"pCodigoLayout", "1"},
                                                                            {"pCompetInicial", ini},
                                                                            {"pCompetFinal", fim},
                                                                            {"pAgrupador", agrupador},
                                                                            {"pImprimirPerc", "0"},
                                                                            {"pCodigoEmpresa", empresas}})
      tela->Item(k).SetAsString(v);
    tela->Executar();
  }
  // The result has one dataset per company, named by the company code: Cds1 holds the rows of
  // company 1 and Bandas1 the column bands of its grid.
  pl::TnClientDataSet* Cds(int c) { return tela->npqDovodOroza->PegarDataSet("Cds" + std::to_string(c)); }
  pl::TnClientDataSet* Bandas(int c) { return tela->npqDovodOroza->PegarDataSet("Bandas" + std::to_string(c)); }
};

TEST_P(CustoIndCarregadorBanco, TelaPeriodoMaximoDozeMeses) {
  // Runs the screen through ExecutarTela, which returns a refused parameter as a code, alias and
  // message instead of throwing it at the caller.
  auto rodar = [](const char* fim) {
    pl::TnPedidoExecucao p;
    p.Tela = "TnmoxDPConsultaCustoIndFolha";
    p.ConferirSelecao = false;
    p.Valores = {{"pCodigoLayout", "1"}, {"pCompetInicial", "01/2024"}, {"pCompetFinal", fim},
                 {"pImprimirPerc", "0"}, {"pCodigoEmpresa", "1"}};
    return pl::ExecutarTela(p);
  };
  auto r = rodar("02/2025");
  // January 2024 to February 2025 is too long. The refusal names the final competence, so the
  // caller can point at the field to correct.
  EXPECT_EQ(r.Codigo, pl::csParametro);
  EXPECT_EQ(r.Alias, "pCompetFinal");
  EXPECT_EQ(r.Mensagem, "Não é possível gerar a consulta maior que 12 Meses");
  TTelaCustoInd t;
  // January 2024 to January 2025 still runs. Both end months are included, so there are 13 Valor
  // columns.
  t.Rodar("", "01/2024", "01/2025", "1");
  int mensais = 0;
  for (int i = 0; i < t.Cds(1)->FieldCount(); ++i)
    if (t.Cds(1)->Fields(i)->FieldName().rfind("Valor", 0) == 0) ++mensais;
  EXPECT_EQ(mensais, 13);
}

TEST_P(CustoIndCarregadorBanco, TelaNiveisBandasEEmpresaComFalha) {
  Sql("UPDATE CFGLAYOUTCUSTOIND SET NATUREZA = 1");
  TTelaCustoInd t;
  // No level chosen: the company row alone, with the sum of its lines.
  t.Rodar("", "11/2023", "02/2024");
  pl::TnClientDataSet& r1 = *t.Cds(1);
  ASSERT_EQ(r1.RecordCount(), 1);
  r1.First();
  EXPECT_EQ(r1.FieldByName("Nivel")->AsInteger(), 0);
  // Month bands November to February.
  std::vector<std::string> meses;
  pl::TnClientDataSet& b = *t.Bandas(1);
  // The band dataset has other rows as well; those with Alinhamento 2 are the month headings. They
  // have to follow the calendar: sorted as text, 01/2024 would come before 11/2023.
  for (b.First(); !b.Eof(); b.Next())
    if (b.FieldByName("Alinhamento")->AsInteger() == 2) meses.push_back(b.FieldByName("Caption")->AsString());
  EXPECT_EQ(meses, (std::vector<std::string>{"11/2023", "12/2023", "01/2024", "02/2024"}));
  // June: company 1 totals 3,000; company 2 has 1,000 of its contract.
  t.Rodar("");
  ASSERT_EQ(t.Cds(1)->RecordCount(), 1);
  EXPECT_DOUBLE_EQ(t.Cds(1)->FieldByName("Valor062024")->AsFloat(), 3000);
  EXPECT_DOUBLE_EQ(t.Cds(2)->FieldByName("Valor062024")->AsFloat(), 1000);
  // Employees without the layout levels: level 5 goes, the employees stay (the
  // analytic lines, without their layout keys, merge into the company row).
  t.Rodar("6");
  std::string niveis;
  pl::TnClientDataSet& r = *t.Cds(1);
  // Each level is a single digit, so joining them gives a text in which searching for a character
  // means searching for a level. Sorting only makes the failure message easier to read.
  for (r.First(); !r.Eof(); r.Next()) niveis += r.FieldByName("Nivel")->AsString();
  std::sort(niveis.begin(), niveis.end());
  EXPECT_EQ(niveis.find('5'), std::string::npos) << niveis;
  EXPECT_NE(niveis.find('7'), std::string::npos) << niveis;
  // A company whose chain fails is reported; the other is still produced.
  RegistrarPassoCustoInd("TnmoxOConsultaCustoIndMovimentoPorEmpresa", [] {
    // The replacement fails for company 1 alone, which it recognises by the shared FParam that the
    // screen sets for each company. For the others it returns the program's own processor, so
    // their result is the normal one.
    if (nMoxFuncoesConsultaCustoInd().FParam.CodigoEmpresa == "1") throw std::runtime_error("falha de teste");
    return CriarProcessadorCustoInd("TnmoxOConsultaCustoIndMovimentoPorEmpresa");
  });
  // Clears the messages of the earlier runs, so that the text searched below can come only from
  // this one.
  t.tela->LimparMsgTreeLista();
  t.Rodar("");
  // The real step is restored right after the run and before the checks, so a failing check can't
  // leave the throwing one registered for later tests.
  RegistrarPassoCustoInd("TnmoxOConsultaCustoIndMovimentoPorEmpresa", {});
  EXPECT_NE(t.tela->MsgTreeProprio().ParaTexto().find("Encontrado Problema a Executar a Consulta: falha de teste"),
            std::string::npos)
      << t.tela->MsgTreeProprio().ParaTexto();
  ASSERT_NE(t.Cds(2), nullptr);
  // Company 1 comes first in the list, so this also shows that its failure doesn't stop the loop
  // before company 2.
  EXPECT_DOUBLE_EQ(t.Cds(2)->FieldByName("Valor062024")->AsFloat(), 1000);
}

// A line of a contract-type group reads the group's rows only, a line without
// one the rows without a group (each event comes once of each).
TEST_P(CustoIndCarregadorBanco, LinhaDeGrupoDeTiposDeContrato) {
  Sql("INSERT INTO GRUPOTIPOCONTRATO (CODIGOGRUPOTIPOCONTR, DESCRICAO) VALUES (1, 'Mensalistas')");
  Sql("INSERT INTO GRUPOTIPOCONTRATODET (CODIGOGRUPOTIPOCONTR, CODIGOTIPOCONTR) VALUES (1, 1)");
  Sql("INSERT INTO CFGLAYOUTCUSTOIND (CODIGOLAYOUTCUSTOINDFOLHA, CODIGOCFGLAYOUTCUSTOIND, DESCRICAOLAYOUT, "
      "CLASSIFNIVEL, TIPOIMPRESSAO, CODIGOGRUPOTIPOCONTR, NATUREZA, TIPORETORNO) VALUES (1, 5, 'Mensalistas', '07', "
      "2, 1, 1, 1)");
  Sql("INSERT INTO CFGLAYOUTCUSTOINDDET (CODIGOLAYOUTCUSTOINDFOLHA, CODIGOCFGLAYOUTCUSTOIND, SEQ, TIPO, "
      "CODIGOEVENTO, TIPOACAO) VALUES (1, 5, 1, 1, 1, 1)");
  TnmoxOConsultaCustoIndFolha& c = Carregar();
  EXPECT_EQ(c.FcdsCalculoEvento->RecordCount(), 6);  // three rows, with and without the group
  TnParametroConfig p = c.FParams;
  nMoxFuncoesConsultaCustoInd().FParam = p;
  std::shared_ptr<TnListaDataSetSaldo> lista;
  nMoxConsultaCustoIndicadoresFactory()->GerarSaldoCalculoRegraLayoutDet(p)->Executar(lista);
  pl::TnClientDataSet& r = *lista->begin()->second;
  r.SetIndexFieldNames("ClassifNivel;CodigoFuncContr;CodigoCentroCusto");
  // Both lines give 600, 400 and 2,000, one from the rows without a group and the other from those
  // with it. If the group were ignored, each amount would be counted twice.
  EXPECT_EQ(Linhas(r, {"ClassifNivel", "CodigoFuncContr", "CodigoCentroCusto", "Valor062024"}),
            "01.01;1;11;600;\n01.01;1;12;400;\n01.01;2;0;2000;\n07;1;11;600;\n07;1;12;400;\n07;2;0;2000;\n");
}

// An organogram filter typed with quotes is used without them.
TEST_P(CustoIndCarregadorBanco, TelaFiltroDeOrganogramaComAspas) {
  Sql("UPDATE CFGLAYOUTCUSTOIND SET NATUREZA = 1");
  TTelaCustoInd t;
  // Set before Rodar, which doesn't change this parameter. Both contracts of company 1 are in
  // organogram 01, so the full 3,000 shows that the filter matched once the quotes were removed.
  t.tela->Item("pClassifOrgan").SetAsString("'01'");
  t.Rodar("", "06/2024", "06/2024", "1");
  ASSERT_EQ(t.Cds(1)->RecordCount(), 1);
  EXPECT_DOUBLE_EQ(t.Cds(1)->FieldByName("Valor062024")->AsFloat(), 3000);
}

// The hosted edition takes each entry's data packet whole: the same rows as
// the desktop's copy. The export button runs the result form's export, which
// needs the result form and a run.
TEST_P(CustoIndCarregadorBanco, TelaNaNuvemEBotaoDeExportacao) {
  Sql("UPDATE CFGLAYOUTCUSTOIND SET NATUREZA = 1");
  TTelaCustoInd t;
  pl::TnToolButton* botao = t.tela->GetForm().Botao("ActExportarXLS");
  ASSERT_NE(botao, nullptr);
  EXPECT_EQ(botao->Caption, "Exportar todas as abas para Excel(xlsx)");
  EXPECT_EQ(botao->ImageIndex, 299);
  EXPECT_EQ(botao->ShortCut, "Ctrl+Shift+E");
  // Nothing has been run yet, so the click must throw. ADD_FAILURE is reached only if it returns
  // normally; without it a silent export would pass the test.
  try {
    t.tela->GetForm().ClicarBotao("ActExportarXLS");
    ADD_FAILURE() << "exportou sem consulta";
  } catch (const pl::Exception& e) {
    EXPECT_STREQ(e.what(), "Nenhuma empresa na consulta para exportar: execute a consulta antes.");
  }
  t.Rodar("1;2;3;4;5;6");
  // The rows are kept as text because the next run fills the result again, and a dataset pointer
  // would then show the new rows on both sides of the comparison.
  const std::string desktop = Linhas(*t.Cds(1), {"Nivel", "ClassifNivel", "CodigoFuncContr", "Valor062024"});
  {
    // The saver switches the cloud mode on and puts the old value back at the end of the block.
    // The inner braces limit the mode to this one run, so it can't reach later code or tests.
    pl::TnModoSaver nuvem(pl::TnModo::EhCloud, true);
    t.Rodar("1;2;3;4;5;6");
  }
  EXPECT_EQ(Linhas(*t.Cds(1), {"Nivel", "ClassifNivel", "CodigoFuncContr", "Valor062024"}), desktop);
  EXPECT_DOUBLE_EQ(t.Cds(2)->FieldByName("Valor062024")->AsFloat(), 1000);
  // This program has no result form: the export says so.
  try {
    // There is a result now, so the click gets past the first check and fails at the second, the
    // missing result form. The two messages show the order: run first, then form.
    t.tela->GetForm().ClicarBotao("ActExportarXLS");
    ADD_FAILURE() << "exportou sem o formulário";
  } catch (const pl::Exception& e) {
    EXPECT_STREQ(e.what(), "O formulário de resultado TnMoxFMConsultaCustoInd não está disponível.");
  }
}

TEST(CustoIndCarregadorTextos, BaseDoEventoPorTipoDeConexao) {
  // Both types keep nine decimals. NUMERIC(27,9) has room for 18 digits before the decimal point,
  // NUMERIC(18,9) for nine. The test needs no database, as it only searches the query's text.
  EXPECT_NE(TnmoxSQLConsultaCustoIndFolha::FuncSQLCalculoEvento_Rateio(true).find("NUMERIC(27,9)"), std::string::npos);
  EXPECT_EQ(TnmoxSQLConsultaCustoIndFolha::FuncSQLCalculoEvento_Rateio(false).find("NUMERIC(27,9)"), std::string::npos);
  EXPECT_NE(TnmoxSQLConsultaCustoIndFolha::FuncSQLCalculoEvento_Rateio(false).find("NUMERIC(18,9)"), std::string::npos);
}

// Each TEST_P above runs once for every instance here. The PostgreSQL instance is skipped in SetUp
// when FOLHA_PG is not set, so a run without it covers Firebird only.
INSTANTIATE_TEST_SUITE_P(Firebird, CustoIndCarregadorBanco, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CustoIndCarregadorBanco, ::testing::Values(pl::TTipoCon::PostgreSQL));

}  // namespace
