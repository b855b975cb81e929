/*
 * Drives two payroll screens and checks what they leave behind in the tables, the dialogs, the
 * report sink and the output folder. Base gives every case a database of the kind under test, the
 * loaded plugin and a folder; ChequeGer and CalculoEventoRateio add their own rows to it and stop
 * when Base has skipped. The cheque cases alter one complete set of items, run it through the host
 * and read CHEQUE back, while the event cases also hold the data module itself to look into its
 * in-memory tables. Dialog answers, external variables, sink and output folder belong to the whole
 * process, so TearDown resets them after each case.
 */
#pragma once
// The cheque generation screen and the gathering of calculated events with
// their apportionment, run unchanged on Firebird and on PostgreSQL.
// Fixture: company 1, branch 1 with account 555 at bank 1 agency 100;
// contracts 1-3 paid by cheque (bank 1) with the nets 1000, 700 and 500 of
// period 10, paid on 04/07/2025; third party 5 paid by cheque (900).
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Config.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/PluginLoader.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/DM.h"
#include "platform/screens/Execucao.h"
#include "platform/screens/Painel.h"
#include "platform/screens/Saidas.h"
#include "platform/ui/Dialogos.h"

namespace teste_cheque {

using V = std::vector<std::pair<std::string, std::string>>;
using L = std::vector<std::string>;

// The parameter is the kind of database, so a TEST_P on this class runs once for each kind the
// including test file instantiates. After a skip modulo_ is still null and pasta_ still empty, and
// TearDown has to cope with both.
class Base : public ::testing::TestWithParam<pl::TTipoCon> {
 protected:
  void SetUp() override {
    banco_ = pl::TBancoTeste::Novo(GetParam());
    // GTEST_SKIP returns from this function only. Nothing below has been set up at that point, and
    // a derived SetUp must ask IsSkipped() before it touches the database.
    if (!banco_) GTEST_SKIP() << "FOLHA_PG não definido";
    banco_->Abrir();
    modulo_ = pl::CarregarPlugin(pl::JuntoAoPrograma(STAFFDESK_PLUGIN));
    // Cleared before the two variables are set, so that a value left by an earlier case in the
    // same process cannot reach this one.
    pl::LimparExternalVars();
    pl::SetarValorExternalVar("gCodigoEmpresa", "1");
    pl::SetarValorExternalVar("gCodigoEmpresaAtiva", "1");
    // One folder per case (a parameterised name holds a "/").
    std::string nome = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(nome.begin(), nome.end(), '/', '_');
    // The process number keeps two runs on one machine apart, and the case name keeps the cases of
    // one run apart. With the "/" left in, "Nome/0" would become a folder inside another folder.
    pasta_ = std::filesystem::temp_directory_path() /
             ("cheque-" + std::to_string(::getpid()) + "-" + nome);
    std::filesystem::create_directories(pasta_);
    // The files a screen writes land in this folder, which HostWritesBothTables relies on and
    // TearDown deletes.
    pl::ConfigSaida().Pasta = pasta_.string();
  }
  // GoogleTest calls this after a skip or a failed assertion too, so no step may assume that SetUp
  // reached its end. The sink is dropped here because it is a local object of the test body,
  // already destroyed by now.
  void TearDown() override {
    pl::TnRespostasDialogo::Instancia().Limpar();
    pl::SetReportSink(nullptr);
    pl::ConfigSaida().Pasta = ".";
    pl::LimparExternalVars();
    if (modulo_) pl::DescarregarPlugin(modulo_);
    // With an error_code, remove_all reports a failure instead of throwing, so a folder that
    // cannot be removed, or the empty path of a skipped case, does not fail the test.
    std::error_code ec;
    std::filesystem::remove_all(pasta_, ec);
  }

  static void Sql(const std::string& s) { pl::ExecutarSQLDireto(s); }
  // The default condition keeps the WHERE clause valid when the whole table is counted:
  // Contar("CHEQUE") asks for WHERE 1=1.
  static int Contar(const std::string& tabela, const std::string& cond = "1=1") {
    return pl::ExecutarSQL("SELECT COUNT(*) FROM " + tabela + " WHERE " + cond)->Fields(0)->AsInteger();
  }

  std::unique_ptr<pl::TBancoTeste> banco_;
  pl::TnModulo modulo_ = nullptr;
  std::filesystem::path pasta_;
};

// What the report sink received.
class SinkTeste : public pl::IReportSink {
 public:
  void Relatorio(std::string_view nome, const std::vector<std::pair<std::string, std::string>>& parametros,
                 const std::vector<std::pair<std::string, const pl::TnClientDataSet*>>&) override {
    // Names pile up over the runs of a case while the parameters are those of the last report
    // only. A case that prints twice can therefore check the sequence of layouts, but has to check
    // the values before the next run.
    nomes.emplace_back(nome);
    valores = parametros;
  }
  L nomes;
  V valores;
};

class ChequeGer : public Base {
 protected:
  void SetUp() override {
    Base::SetUp();
    // The skip in Base::SetUp only ended that function; without this test the inserts would run
    // with no database open.
    if (IsSkipped()) return;
    Sql("INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Empresa Um')");
    Sql("INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB) VALUES (1, 1, 'Matriz')");
    Sql("INSERT INTO BANCO (CODIGOBANCO, NOMEBANCO) VALUES (1, 'Banco Um')");
    Sql("INSERT INTO AGENCIA (CODIGOBANCO, NUMEROAGENCIA) VALUES (1, 100)");
    Sql("INSERT INTO ESTABAGENCIA (CODIGOEMPRESA, CODIGOESTAB, CODIGOBANCO, NUMEROAGENCIA, NUMEROCONTA) VALUES "
        "(1, 1, 1, 100, '555')");
    // The payment date, 04/07/2025, lies inside the 01/07 to 05/07 range that Gerar() asks for.
    // Moving either one out of step leaves the employees without cheques.
    Sql("INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, DATAINICIALFOLHA, "
        "DATAFINALFOLHA, DATAPGTO) VALUES (1, 10, 11, DATE '2025-06-01', DATE '2025-06-01', DATE '2025-06-30', "
        "DATE '2025-07-04')");
    const std::pair<const char*, int> pessoas[] = {{"Ana", 1000}, {"Bruno", 700}, {"Caio", 500}};
    int c = 0;
    for (const auto& [nome, liquido] : pessoas) {
      // One number serves as person, contract and position in the list: Ana is 1, Bruno 2 and Caio
      // 3. The order by contract that the cheque numbers follow comes from here.
      const std::string f = std::to_string(++c);
      Sql("INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC) VALUES (" + f + ", '" + nome + "')");
      Sql("INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM, "
          "MODOPGTO, CODIGOBANCO) VALUES (1, " + f + ", " + f + ", 1, DATE '2020-01-01', 2, 1)");
      Sql("INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB, CLASSIFORGAN) VALUES (1, " +
          f + ", DATE '2020-01-01', 1, '01')");
      Sql("INSERT INTO FUNCPERCALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, DATALOCAL, DATAPGTOFOLHA) "
          "VALUES (1, " + f + ", 10, DATE '2020-01-01', DATE '2025-07-04')");
      // The net is stored as the value of event 5020, which is the amount expected on the cheque:
      // 1000 for contract 1.
      Sql("INSERT INTO CALCULOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, VALOREVENTO) "
          "VALUES (1, " + f + ", 10, 5020, " + std::to_string(liquido) + ")");
    }
    Sql("INSERT INTO TERCEIRO (CODIGOTERC, NOMETERC) VALUES (5, 'Zeca')");
    Sql("INSERT INTO TERCEIROBANCO (CODIGOEMPRESA, CODIGOTERC, CODIGOBANCO, MODOPGTO) VALUES (1, 5, 1, 2)");
    // The third party sits in organ '09' and the employees in '01', so a filter on "01" leaves
    // this payee out.
    Sql("INSERT INTO TERCEIROPGTO (CODIGOEMPRESA, CODIGOTERC, COMPET, SEQ, CODIGOESTAB, DATAPGTO, CLASSIFORGAN) "
        "VALUES (1, 5, DATE '2025-06-01', 1, 1, DATE '2025-07-04', '09')");
    Sql("INSERT INTO TERCEIROPGTOSERVICO (CODIGOEMPRESA, CODIGOTERC, COMPET, SEQ, CODIGOSERVICO, VALOR) VALUES "
        "(1, 5, DATE '2025-06-01', 1, 9000, 900)");
  }

  // A generation from cheque 1001 of every kind, ordered by contract (the
  // third party, without one, first).
  static V Gerar() {
    return {{"CodigoEmpresa", "1"},      {"CodigoEstab", "1"},           {"CodigoBanco", "1"},
            {"AgenciaEmpresa", "100"},   {"NumeroConta1", "555"},        {"OpcaoCheque", "1"},
            {"NumeroCheque1", "1001"},   {"PensaoJud", "0"},             {"Ordenar", "3"},
            {"DataGerac", "05/07/2025"}, {"DataInicial", "01/07/2025"}, {"DataFinal", "05/07/2025"}};
  }
  // Works on its own copy of the items. An alias already present gets the new value in place, so
  // the order of the items stays; an unknown one is added at the end. For example, NumeroCheque1 =
  // 2001 replaces the 1001 of Gerar(), while Organs, which Gerar() lacks, is appended.
  static V Com(V v, const V& mais) {
    for (const auto& [alias, valor] : mais) {
      bool achou = false;
      for (auto& [a, x] : v)
        if (a == alias) x = valor, achou = true;
      if (!achou) v.emplace_back(alias, valor);
    }
    return v;
  }
  // Takes the same path as a run from the host, so the result carries the code, the message and
  // the alias of the item at fault.
  static pl::TnResultadoExecucao Rodar(const V& valores) {
    pl::TnPedidoExecucao p;
    p.Tela = "TnmoxDPChequeGer";
    p.Valores = valores;
    return pl::ExecutarTela(p);
  }
  // "number nominal value" of every cheque, by number.
  static L Cheques() {
    // The value is cut to a whole number, which loses nothing here because the fixture's nets have
    // no cents. Ana's cheque reads "1001 Ana 1000".
    L r;
    auto ds = pl::ExecutarSQL("SELECT NUMEROCHEQUE, NOMINAL, VALORCHEQUE FROM CHEQUE ORDER BY NUMEROCHEQUE");
    for (; !ds->Eof(); ds->Next())
      r.push_back(std::to_string(ds->Fields(0)->AsInteger()) + " " + ds->Fields(1)->AsString() + " " +
                  std::to_string(static_cast<int>(ds->Fields(2)->AsFloat())));
    return r;
  }
};

// Each check in its order, on its item; nothing is written.
TEST_P(ChequeGer, ValidationMessagesInOrder) {
  // Rows that break two items at once pin the order of the checks: with an empty agency and
  // company 0 the agency's message has to win. In the fourth row the start, 06/07, is later than
  // the end, 05/07, and the error is reported on DataFinal although DataInicial was changed.
  const struct {
    V mudar;
    const char* alias;
    const char* mensagem;
  } casos[] = {
      {{{"AgenciaEmpresa", ""}, {"CodigoEmpresa", "0"}}, "AgenciaEmpresa", "Número da Agência Inválido!"},
      {{{"CodigoEmpresa", "0"}, {"CodigoEstab", "0"}}, "CodigoEmpresa", "Código da Empresa inválido!"},
      {{{"CodigoEstab", "0"}}, "CodigoEstab", "Código da Filial Inválido!"},
      {{{"DataInicial", "06/07/2025"}, {"DataGerac", ""}}, "DataFinal",
       "Data final não pode ser menor que data inicial"},
      {{{"DataGerac", ""}, {"NumeroCheque1", "0"}}, "DataGerac", "Data da Geração deve ser uma data válida!"},
      {{{"NumeroCheque1", "0"}, {"NumeroConta1", "0"}}, "NumeroCheque1",
       "Número do Cheque deve ser maior que Zero!"},
      {{{"NumeroConta1", "0"}}, "NumeroConta1", "Número da Conta deve ser maior que Zero!"},
      // Deleting asks neither for the issue date nor for the first cheque.
      {{{"OpcaoCheque", "2"}, {"DataGerac", ""}, {"NumeroCheque1", "0"}, {"NumeroConta1", "0"}}, "NumeroConta1",
       "Número da Conta deve ser maior que Zero!"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.mensagem);
    // Each row starts again from a complete, valid set, so no fault carries over to the next one.
    const auto r = Rodar(Com(Gerar(), c.mudar));
    EXPECT_EQ(r.Codigo, pl::csParametro) << r.Mensagem;
    EXPECT_EQ(r.Alias, c.alias);
    // Searched for rather than compared, which leaves room for text around the message; the alias
    // is compared exactly.
    EXPECT_NE(r.Mensagem.find(c.mensagem), std::string::npos) << r.Mensagem;
  }
  // One count after the loop covers all the rows, since no run in this test may write a cheque.
  EXPECT_EQ(Contar("CHEQUE"), 0);
}

// The items follow the option, the kinds and the typed account.
TEST_P(ChequeGer, ItemsFollowOptionKindsAndAccount) {
  pl::TnComponent* dm = pl::CriarDMNovo("TnmoxDPChequeGer");
  auto* tela = dynamic_cast<pl::TnDMDovodOroza*>(dm);
  ASSERT_NE(tela, nullptr);
  // Destroys the data module however the body ends, including the early return of a later ASSERT.
  // It refers to the pointer itself, not to a copy of it.
  struct TFim {
    pl::TnComponent*& dm;
    ~TFim() { pl::DestruirDMDefinitivo(dm); }
  } fim{dm};
  // Defaults: the active company, by name, generating, the company's bank.
  EXPECT_EQ(tela->Param("CodigoEmpresa"), "1");
  EXPECT_EQ(tela->Param("Ordenar"), "2");
  EXPECT_EQ(tela->Param("OpcaoCheque"), "1");
  EXPECT_EQ(tela->Param("QualBanco"), "1");
  EXPECT_FALSE(tela->EdEnabledField("NumeroChequeIni"));
  EXPECT_FALSE(tela->Item("NumeroChequeFin").Requerid);

  tela->Item("OpcaoCheque").SetValue("2");
  L editaveis, obrigatorios;
  // Collects the aliases in the order in which the screen lists its items, so the comparison below
  // fixes that order as well as which items are open.
  tela->ForEach([&](pl::TnpqParamItem& i) {
    if (i.Enabled) editaveis.push_back(i.Alias);
    if (i.Enabled && i.Requerid) obrigatorios.push_back(i.Alias);
  });
  EXPECT_EQ(editaveis, (L{"CodigoEmpresa", "CodigoEstab", "CodigoBanco", "AgenciaEmpresa", "NumeroConta1",
                          "OpcaoCheque", "NumeroChequeIni", "NumeroChequeFin"}));
  // In deletion every open item is also required, hence the same list twice.
  EXPECT_EQ(obrigatorios, editaveis);
  tela->Item("OpcaoCheque").SetValue("1");
  EXPECT_TRUE(tela->EdEnabledField("Funcs"));
  EXPECT_FALSE(tela->EdEnabledField("NumeroChequeIni"));

  // Only third parties: no employees; nothing ticked: both required.
  tela->Item("Funcs").SetValue("1..3");
  // Value 4 asks for third parties alone. Funcs was filled with 1..3 just before, so the null
  // found below shows that closing an item also empties it.
  tela->Item("GerarVlr").SetValue("4");
  EXPECT_FALSE(tela->EdEnabledField("Funcs"));
  EXPECT_FALSE(tela->Item("Funcs").Requerid);
  EXPECT_TRUE(tela->Item("Funcs").IsNull());
  EXPECT_TRUE(tela->EdEnabledField("Tercs"));
  EXPECT_TRUE(tela->Item("Tercs").Requerid);
  // Filled first for the same reason: the switch to kinds 1 and 2 must close this item and clear
  // what it holds.
  tela->Item("Tercs").SetValue("5");
  tela->Item("GerarVlr").SetValue("1;2");
  EXPECT_TRUE(tela->Item("Funcs").Requerid);
  EXPECT_FALSE(tela->EdEnabledField("Tercs"));
  EXPECT_TRUE(tela->Item("Tercs").IsNull());
  tela->Item("GerarVlr").Clear();
  EXPECT_TRUE(tela->Item("Funcs").Requerid && tela->Item("Tercs").Requerid);

  // The account loses its hyphens; other characters are refused.
  tela->Item("NumeroConta1").SetValue("12-34-5");
  EXPECT_EQ(tela->Param("NumeroConta1"), "12345");
  EXPECT_THROW(tela->Item("NumeroConta1").SetValue("12a"), pl::EnParam);
  EXPECT_THROW(tela->Item("NumeroCheque1").SetValue("10-1"), pl::EnParam);

  // The branch goes to the branches' list.
  tela->Item("CodigoEstab").SetValue("3");
  EXPECT_EQ(tela->Param("Estabs"), "3");

  // The account look-up: the company, branch, bank and agency typed.
  tela->Item("CodigoBanco").Clear();
  // With the bank cleared and the branch set to 3 above, the filter shows both forms: a typed item
  // becomes "= value" and an empty one becomes IS NULL, never a condition left out.
  tela->Item("AgenciaEmpresa").SetValue("100");
  auto& conta = tela->EdFindFieldControl("NumeroConta1");
  // A missing handler ends the test here instead of being called two lines further on.
  ASSERT_TRUE(static_cast<bool>(conta.OnFiltroLookup));
  std::string filtro;
  conta.OnFiltroLookup(conta, filtro);
  EXPECT_EQ(filtro,
            "T_T.CODIGOEMPRESA = 1 AND T_T.CODIGOESTAB = 3 AND T_T.CODIGOBANCO IS NULL AND T_T.NUMEROAGENCIA = 100");
}

// Cheques of the payees from the first number; the print question chooses
// the layout and hands it the eight values.
TEST_P(ChequeGer, GenerationThenPrintingInTwoColumns) {
  SinkTeste sink;
  pl::SetReportSink(&sink);
  pl::TnRespostasDialogo::Instancia().Adicionar("Deseja imprimir os Cheques", "Sim, Duas Colunas");
  // Only organ 01 is asked for, so the numbers start with Ana at 1001. Without the filter the
  // third party, who has no contract, would take 1001 and move each employee up by one.
  const auto r = Rodar(Com(Gerar(), {{"Organs", "01"}}));
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  // The organogram's payees only: the third party's is another.
  EXPECT_EQ(Cheques(), (L{"1001 Ana 1000", "1002 Bruno 700", "1003 Caio 500"}));
  EXPECT_EQ(sink.nomes, (L{"nmoxRRCheque2Col"}));
  // Compared as an ordered list: names, values and sequence all count. pDataEmissaoIni is the
  // generation date, 05/07/2025, not the payment date.
  EXPECT_EQ(sink.valores, (V{{"pCodigoEmpresa", "1"},
                             {"pCodigoEstab", "1"},
                             {"pClassifOrgan", "01"},
                             {"pCodigoBanco", "1"},
                             {"pNumeroAgencia", "100"},
                             {"pNumeroConta1", "555"},
                             {"pNumeroChequeIni", "1001"},
                             {"pDataEmissaoIni", "05/07/2025"}}));

  // One column; then "Não" prints nothing.
  Sql("DELETE FROM CHEQUE");
  // The answer about two columns is removed before the new one is added, so that the next run can
  // only meet "Sim, Uma Coluna".
  pl::TnRespostasDialogo::Instancia().Limpar();
  pl::TnRespostasDialogo::Instancia().Adicionar("Deseja imprimir os Cheques", "Sim, Uma Coluna");
  ASSERT_EQ(Rodar(Gerar()).Codigo, pl::csConcluido);
  pl::TnRespostasDialogo::Instancia().Limpar();
  pl::TnRespostasDialogo::Instancia().Adicionar("Deseja imprimir os Cheques", "Não");
  // Starts at 2001 to keep clear of the 1001 to 1004 that the run before has just written.
  ASSERT_EQ(Rodar(Com(Gerar(), {{"NumeroCheque1", "2001"}})).Codigo, pl::csConcluido);
  EXPECT_EQ(sink.nomes, (L{"nmoxRRCheque2Col", "nmoxRRChequeUnibanco"}));
  // Two runs of four payees each, the three employees and the third party; the first run's three
  // cheques were deleted above. Answering "Não" stops the printing, not the cheques.
  EXPECT_EQ(Contar("CHEQUE"), 8);
}

// A failure on the third payee keeps none of the run's cheques; an unknown
// account writes nothing; a deletion removes its range and asks nothing.
TEST_P(ChequeGer, FailuresKeepNothingAndDeletionOfARange) {
  pl::TnRespostasDialogo::Instancia().SetPadrao(pl::TnRespostaPadrao::Nao);
  // Makes the database refuse number 1003. The order is Zeca 1001, Ana 1002, Bruno 1003, so two
  // cheques are already inserted when the third one fails, and a count of 0 proves that they were
  // taken back.
  Sql("ALTER TABLE CHEQUE ADD CONSTRAINT CK_CHEQUE_TESTE CHECK (NUMEROCHEQUE <> 1003)");
  auto r = Rodar(Gerar());
  EXPECT_EQ(r.Codigo, pl::csFalha) << r.Mensagem;
  EXPECT_EQ(Contar("CHEQUE"), 0);
  Sql("ALTER TABLE CHEQUE DROP CONSTRAINT CK_CHEQUE_TESTE");
  // The same numbers go through afterwards.
  ASSERT_EQ(Rodar(Gerar()).Codigo, pl::csConcluido);
  EXPECT_EQ(Contar("CHEQUE"), 4);

  // ESTABAGENCIA holds account 555 only, so 556 passes the checks on the items and fails in the
  // search for the account.
  r = Rodar(Com(Gerar(), {{"NumeroConta1", "556"}, {"NumeroCheque1", "3001"}}));
  EXPECT_EQ(r.Codigo, pl::csFalha);
  EXPECT_NE(r.Mensagem.find("Agência/Conta da Empresa não encontradas"), std::string::npos) << r.Mensagem;
  EXPECT_EQ(Contar("CHEQUE"), 4);

  int perguntas = 0;
  // Counts each dialog that is raised, whatever its text, to show that a deletion asks nothing.
  pl::TnRespostasDialogo::Instancia().SetRegistro([&](const pl::TnRegistroDialogo&) { ++perguntas; });
  r = Rodar({{"CodigoEmpresa", "1"}, {"CodigoEstab", "1"}, {"CodigoBanco", "1"}, {"AgenciaEmpresa", "100"},
             {"NumeroConta1", "555"}, {"OpcaoCheque", "2"}, {"NumeroChequeIni", "1002"},
             {"NumeroChequeFin", "1003"}});
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  // Numbers 1002 (Ana) and 1003 (Bruno) are gone, both ends of the range included; their
  // neighbours 1001 and 1004 stay.
  EXPECT_EQ(Cheques(), (L{"1001 Zeca 900", "1004 Caio 500"}));
  EXPECT_EQ(perguntas, 0);
  // The callback refers to the local counter, so it is detached while that counter still exists.
  pl::TnRespostasDialogo::Instancia().SetRegistro(nullptr);
}

// ---------------------------------------------------------------------------
// Calculated events with their apportionment.
// Periods of 06/2025 type 1: company 1 period 10 (contracts 1 and 2, the
// second located after the period's end), company 2 period 20; company 1
// period 11 is of another type. Events 100 (earning), 200 (deduction), 300
// (neither), 4999 and 5020; 777 is not registered.
class CalculoEventoRateio : public Base {
 protected:
  void SetUp() override {
    Base::SetUp();
    // Same rule as in ChequeGer: a skipped Base has no database for these inserts.
    if (IsSkipped()) return;
    for (int e : {1, 2})
      Sql("INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (" + std::to_string(e) + ", 'E')");
    const struct {
      int emp, per, tipo;
    } periodos[] = {{1, 10, 1}, {2, 20, 1}, {1, 11, 11}};
    for (const auto& p : periodos)
      Sql("INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, DATAFINALFOLHA) "
          "VALUES (" + std::to_string(p.emp) + ", " + std::to_string(p.per) + ", " + std::to_string(p.tipo) +
          ", DATE '2025-06-01', DATE '2025-06-30')");
    // Type 1 is counted as an earning and type 3 as a deduction. 4999 is also of type 1, which
    // shows that its number, not its type, keeps it out of the counts.
    const struct {
      int cod, tipo;
    } eventos[] = {{100, 1}, {200, 3}, {300, 5}, {4999, 1}, {5020, 2}};
    for (const auto& e : eventos)
      Sql("INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO, CODIGOESTRUT, CODIGOPROCED, REFEREVENTO, TIPOEVENTO) "
          "VALUES (" + std::to_string(e.cod) + ", 'Evento " + std::to_string(e.cod) + "', '01.01', 1, 2, " +
          std::to_string(e.tipo) + ")");
    // Event 777 gets a calculated value but no row in EVENTO, so it must not turn up in the
    // result.
    Funcionario(1, 1, 10, "2020-01-01", 2, {100, 200, 300, 4999, 5020, 777});
    // Located from 01/07/2025 while the period ends on 30/06/2025, so the contract is left out in
    // spite of its calculated event.
    Funcionario(1, 2, 10, "2025-07-01", 1, {100});
    Funcionario(2, 1, 20, "2020-01-01", 3, {100, 200});
    // Contract 1 again, in the period of the other type. Its location already exists, so only the
    // calculation rows are added.
    Funcionario(1, 1, 11, "2020-01-01", 2, {100});
    // Splits event 100 of contract 1 over three cost centres worth ten times their code: 110, 120
    // and 130.
    for (int cc : {11, 12, 13})
      Sql("INSERT INTO CALCULORATEIO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, SEQ, "
          "CODIGOCENTROCUSTO, BASEEVENTO, REFEREVENTO, VALOREVENTO) VALUES (1, 1, 10, 100, " + std::to_string(cc) +
          ", " + std::to_string(cc) + ", 0, 0, " + std::to_string(cc * 10) + ")");
  }
  static void Funcionario(int emp, int contr, int per, const char* local, int estab, const std::vector<int>& eventos) {
    const std::string e = std::to_string(emp), f = std::to_string(contr), p = std::to_string(per);
    // Looks before inserting because one contract can be registered for several periods with the
    // same location date. When the row is there already, `estab` has no effect.
    if (!Contar("FUNCLOCAL", "CODIGOEMPRESA = " + e + " AND CODIGOFUNCCONTR = " + f + " AND DATATRANSF = DATE '" +
                                 local + "'"))
      Sql("INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB, CLASSIFORGAN) VALUES (" +
          e + ", " + f + ", DATE '" + local + "', " + std::to_string(estab) + ", '0" + std::to_string(estab) + "')");
    Sql("INSERT INTO FUNCPERCALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, DATALOCAL) VALUES (" + e + ", " +
        f + ", " + p + ", DATE '" + local + "')");
    // The value equals the event's code, so a wrong pairing of event and value shows up at once in
    // the expected text.
    for (int ev : eventos)
      Sql("INSERT INTO CALCULOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, BASEEVENTO, "
          "REFEREVENTO, VALOREVENTO) VALUES (" + e + ", " + f + ", " + p + ", " + std::to_string(ev) + ", 1, 2, " +
          std::to_string(ev) + ")");
  }

  // Runs the module with the values; `uso` reads its tables.
  void Com(const V& valores, const std::function<void(pl::TnClientDataSet&, pl::TnClientDataSet&)>& uso,
           int vezes = 1) {
    // Creates the module, fills its items, runs it `vezes` times and hands over the tables while
    // the module is still alive. The references given to `uso` must not outlive the call, since
    // the guard destroys the module on the way out, also when an exception passes through.
    pl::TnComponent* dm = pl::CriarDMNovo("TnMoxDPCalculoEventoRateio");
    auto* tela = dynamic_cast<pl::TnDMDovodOroza*>(dm);
    ASSERT_NE(tela, nullptr);
    struct TFim {
      pl::TnComponent*& dm;
      ~TFim() { pl::DestruirDMDefinitivo(dm); }
    } fim{dm};
    for (const auto& [a, v] : valores) tela->Item(a).SetValue(v);
    // Repeats on the same module, so rows left in the in-memory tables by the first pass would
    // show up as doubles.
    for (int i = 0; i < vezes; ++i) tela->Executar();
    uso(*tela->npqDovodOroza->PegarDataSet("cdsDados"),
        *tela->npqDovodOroza->PegarDataSet("cdsNumeroEventosFunc"));
  }
  // "period/company/contract/branch organ event [apportionment]" per row.
  static L Linhas(pl::TnClientDataSet& d) {
    L r;
    // A null code becomes "-", which keeps "no cost centre" apart from a cost centre numbered 0.
    auto txt = [&](const char* c) {
      return d.FieldByName(c)->IsNull() ? std::string("-") : std::to_string(d.FieldByName(c)->AsInteger());
    };
    for (d.First(); !d.Eof(); d.Next()) {
      std::string l = txt("CodigoPerCalculo") + "/" + txt("CodigoEmpresa") + "/" + txt("CodigoFuncContr") + "/" +
                      txt("CodigoEstab") + " " + d.FieldByName("ClassifOrgan")->AsString() + " " +
                      txt("CodigoEvento") + " t" + txt("TipoEvento") + " " +
                      std::to_string(static_cast<int>(d.FieldByName("ValorEvento")->AsFloat()));
      // An event split over centre 11 ends in "[11 - 110]" and one without a split in "[- - 0]":
      // the codes are null there but the value is zero.
      l += " [" + txt("CodigoCentroCusto") + " " + txt("CodigoOutEmp") + " " +
           std::to_string(static_cast<int>(d.FieldByName("ValorEventoRateio")->AsFloat())) + "]";
      r.push_back(l);
    }
    return r;
  }
  // One text per contract, "company/branch/contract +earnings -deductions". "1/2/1 +3 -1" is event
  // 100 counted once for each of its three rows, and event 200 once.
  static L Contagens(pl::TnClientDataSet& n) {
    L r;
    for (n.First(); !n.Eof(); n.Next())
      r.push_back(std::to_string(n.FieldByName("CodigoEmpresa")->AsInteger()) + "/" +
                  std::to_string(n.FieldByName("CodigoEstab")->AsInteger()) + "/" +
                  std::to_string(n.FieldByName("CodigoFuncContr")->AsInteger()) + " +" +
                  std::to_string(n.FieldByName("TotalProventos")->AsInteger()) + " -" +
                  std::to_string(n.FieldByName("TotalDescontos")->AsInteger()));
    return r;
  }
};

// With apportionment: three rows, counted three times, for the event split
// in three; an event without apportionment has empty codes and zero values;
// 4999 and above listed, not counted; an unregistered event left out; a
// contract located after the period's end left out; every company of the
// competence and type. A second run gives the same, not twice as much.
TEST_P(CalculoEventoRateio, EveryCompanyWithApportionmentAndASecondRun) {
  const L linhas = {"10/1/1/2 02 100 t1 100 [11 - 110]", "10/1/1/2 02 100 t1 100 [12 - 120]",
                    "10/1/1/2 02 100 t1 100 [13 - 130]", "10/1/1/2 02 200 t3 200 [- - 0]",
                    "10/1/1/2 02 300 t5 300 [- - 0]",    "10/1/1/2 02 4999 t1 4999 [- - 0]",
                    "10/1/1/2 02 5020 t2 5020 [- - 0]",  "20/2/1/3 03 100 t1 100 [- - 0]",
                    "20/2/1/3 03 200 t3 200 [- - 0]"};
  const L contagens = {"1/2/1 +3 -1", "2/3/1 +1 -1"};
  // Both passes are held to the same lists, so a second run has to replace the first one's rows,
  // not add to them.
  for (int vezes : {1, 2}) {
    SCOPED_TRACE(vezes);
    Com({{"pCodigoEmpresa", "1"}, {"pCodigoPerCalculo", "10"}, {"pUtilizaRateio", "1"}},
        [&](pl::TnClientDataSet& d, pl::TnClientDataSet& n) {
          EXPECT_EQ(Linhas(d), linhas);
          EXPECT_EQ(Contagens(n), contagens);
        },
        vezes);
  }
}

// With the apportionment off, event 100 is a single row and counts once, hence +1 where the case
// above has +3. The company filter keeps company 2 out, although its period has the same
// competence and type.
TEST_P(CalculoEventoRateio, WithoutApportionmentFilterAndMissingPeriod) {
  Com({{"pCodigoEmpresa", "1"}, {"pCodigoPerCalculo", "10"}, {"pCodigoEmpresaFiltro", "1"}, {"pUtilizaRateio", "0"}},
      [](pl::TnClientDataSet& d, pl::TnClientDataSet& n) {
        EXPECT_EQ(Linhas(d), (L{"10/1/1/2 02 100 t1 100 [- - 0]", "10/1/1/2 02 200 t3 200 [- - 0]",
                                "10/1/1/2 02 300 t5 300 [- - 0]", "10/1/1/2 02 4999 t1 4999 [- - 0]",
                                "10/1/1/2 02 5020 t2 5020 [- - 0]"}));
        EXPECT_EQ(Contagens(n), (L{"1/2/1 +1 -1"}));
      });
  // The type of the reference period decides: period 11 gathers only itself.
  Com({{"pCodigoEmpresa", "1"}, {"pCodigoPerCalculo", "11"}},
      [](pl::TnClientDataSet& d, pl::TnClientDataSet&) { EXPECT_EQ(Linhas(d), (L{"11/1/1/2 02 100 t1 100 [- - 0]"})); });
  // A period that is not registered gives two empty tables, not an error.
  Com({{"pCodigoEmpresa", "1"}, {"pCodigoPerCalculo", "99"}}, [](pl::TnClientDataSet& d, pl::TnClientDataSet& n) {
    EXPECT_TRUE(d.IsEmpty());
    EXPECT_TRUE(n.IsEmpty());
  });
  // An entry of the company filter that is not a number is refused with an exception, which leaves
  // through the guard in Com, so the module is destroyed all the same.
  EXPECT_THROW(Com({{"pCodigoEmpresaFiltro", "1;x"}}, [](pl::TnClientDataSet&, pl::TnClientDataSet&) {}),
               std::exception);
}

// Through the host: both tables are written to the output folder.
TEST_P(CalculoEventoRateio, HostWritesBothTables) {
  pl::TnPedidoExecucao p;
  // The host is given the name with the "act" prefix, while the files carry the name without it.
  p.Tela = "actTnMoxDPCalculoEventoRateio";
  p.Valores = {{"pCodigoEmpresa", "2"}, {"pCodigoPerCalculo", "20"}};
  const auto r = pl::ExecutarTela(p);
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  L nomes;
  for (const auto& a : r.Arquivos) nomes.push_back(std::filesystem::path(a).filename().string());
  // Sorted so that the comparison does not depend on the order in which the host lists its files.
  std::sort(nomes.begin(), nomes.end());
  EXPECT_EQ(nomes, (L{"TnMoxDPCalculoEventoRateio_cdsDados.csv", "TnMoxDPCalculoEventoRateio_cdsNumeroEventosFunc.csv"}));
}

}  // namespace teste_cheque
