// The duplication utilities run as the host runs them, on Firebird and
// PostgreSQL: GPS tables with "Ignora" and "Substitui" and their notices,
// normative salaries to a new date, accounting locations (cancel, alter
// option) and the accounting-table configuration by company and location.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/DM.h"
#include "platform/screens/Execucao.h"
#include "platform/ui/Dialogos.h"
#include "platform/ui/Progresso.h"

namespace {

// Runs each duplication screen by name against a fresh test database and checks the result twice:
// in the rows left behind and in the texts the run reports. A test inserts its rows with Sql,
// registers dialogue answers with Responder before the run that asks for them, calls Rodar, then
// reads back with Valor, Contar and Textos. Dialogue answers, the progress sink and the cancel
// request are process-wide, so they are reset around the tests; otherwise one test would steer the
// next.
class Duplicacoes : public ::testing::TestWithParam<pl::TTipoCon> {
 protected:
  void SetUp() override {
    banco_ = pl::TBancoTeste::Novo(GetParam());
    // Skipping returns from SetUp at once, but GoogleTest still calls TearDown, which therefore
    // has to cope with a null banco_.
    if (!banco_) GTEST_SKIP() << "FOLHA_PG não definido";
    banco_->Abrir();
    pl::TnRespostasDialogo::Instancia().Limpar();
    // Companies 1 to 4 exist in every test: 1 serves as the origin and the others as destinations,
    // up to the range 1..4 used by the cancelled run.
    for (int e = 1; e <= 4; ++e)
      Sql("INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (" + std::to_string(e) + ", 'Empresa " +
          std::to_string(e) + "')");
  }
  void TearDown() override {
    pl::TnRespostasDialogo::Instancia().Limpar();
    pl::SetSinkProgressoPadrao({});
    pl::TnFraProgresso::LimparCancelamentoGeral();
    // The connection is closed here, before banco_ is destroyed together with the fixture.
    if (banco_) pl::FecharConexao();
  }
  static void Sql(const std::string& s) { pl::ExecutarSQLDireto(s); }
  // Returns the first field of the first row as text. No row and a null value both give "-", so a
  // comparison with a real value fails cleanly instead of reading a missing field.
  static std::string Valor(const std::string& s) {
    auto q = pl::ExecutarSQL(s);
    return q->IsEmpty() || q->Fields(0)->IsNull() ? "-" : q->Fields(0)->AsString();
  }
  // The argument is whatever follows FROM, so it may carry a WHERE clause. COUNT yields a row even
  // when nothing matches, so stoi receives a number and not the "-" of Valor.
  static int Contar(const std::string& s) { return std::stoi(Valor("SELECT COUNT(*) FROM " + s)); }
  // Joins the three places where a run can leave text: the main message, the numbered messages as
  // "number:text", and the nodes of the message tree. Tests can then search for a notice without
  // knowing where it was put. Changing the "number:" prefix would break the test that looks for
  // "0:Ocorreu o erro ".
  static std::string Textos(const pl::TnResultadoExecucao& r) {
    std::string t = r.Mensagem + "\n";
    for (const auto& m : r.Mensagens) t += std::to_string(m.first) + ":" + m.second + "\n";
    // Tree nodes are numbered from 1 up to and including the quantity; a number without a node is
    // passed over.
    for (std::size_t i = 1; i <= r.Arvore.Quantidade(); ++i)
      if (auto* no = r.Arvore.No(static_cast<pl::TnNoMsg>(i))) t += no->Texto + "\n";
    return t;
  }
  // Values travel as text, in the form a user would type them: ranges as "2..3", dates as
  // dd/mm/yyyy and decimals with a comma.
  static pl::TnResultadoExecucao Rodar(const std::string& tela,
                                       std::vector<std::pair<std::string, std::string>> valores) {
    pl::TnPedidoExecucao p;
    p.Tela = tela;
    p.Valores = std::move(valores);
    return pl::ExecutarTela(p);
  }
  // Answers stay registered until Limpar is called, so a test that needs a different answer to the
  // same question clears them first.
  static void Responder(const std::string& padrao, const std::string& botao) {
    pl::TnRespostasDialogo::Instancia().Adicionar(padrao, botao);
  }
  std::unique_ptr<pl::TBancoTeste> banco_;
};

// Company 1 is the source, with two tables, three GPS rows and two agreements, seven rows in all.
// Company 3 already holds table 1, its 2025 row and an agreement of type 4, with values such as
// 999 and 9.9 that tell an old row from a copied one. Its 2020 row has no counterpart in the
// source. Its type 4 agreement has sequence 1 where the source has 2, so the two can be paired
// only by type.
void DadosGPS() {
  for (const char* s : {
           "INSERT INTO TABELAGPS (CODIGOEMPRESA, CODIGOTABGPS, DESCRTABGPS) VALUES (1, 1, 'Tab Um')",
           "INSERT INTO TABELAGPS (CODIGOEMPRESA, CODIGOTABGPS, DESCRTABGPS) VALUES (1, 2, 'Tab Dois')",
           "INSERT INTO GPS (CODIGOEMPRESA, CODIGOTABGPS, DATAINICIAL, CODIGOFPAS, PERCPARTEEMP) VALUES (1, 1, DATE "
           "'2024-01-01', 515, 20)",
           "INSERT INTO GPS (CODIGOEMPRESA, CODIGOTABGPS, DATAINICIAL, CODIGOFPAS, PERCPARTEEMP) VALUES (1, 1, DATE "
           "'2025-01-01', 515, 21)",
           "INSERT INTO GPS (CODIGOEMPRESA, CODIGOTABGPS, DATAINICIAL, CODIGOFPAS, PERCPARTEEMP) VALUES (1, 2, DATE "
           "'2025-01-01', 507, 22)",
           "INSERT INTO GPSCONVENIO (CODIGOEMPRESA, CODIGOTABGPS, DATAINICIAL, SEQ, TIPOCONV, PERCDEVIDO) VALUES (1, 1, "
           "DATE '2025-01-01', 1, 1, 2.5)",
           "INSERT INTO GPSCONVENIO (CODIGOEMPRESA, CODIGOTABGPS, DATAINICIAL, SEQ, TIPOCONV, PERCDEVIDO) VALUES (1, 1, "
           "DATE '2025-01-01', 2, 4, 1.5)",
           "INSERT INTO TABELAGPS (CODIGOEMPRESA, CODIGOTABGPS, DESCRTABGPS) VALUES (3, 1, 'Antiga')",
           "INSERT INTO GPS (CODIGOEMPRESA, CODIGOTABGPS, DATAINICIAL, CODIGOFPAS, PERCPARTEEMP) VALUES (3, 1, DATE "
           "'2025-01-01', 999, 99)",
           "INSERT INTO GPS (CODIGOEMPRESA, CODIGOTABGPS, DATAINICIAL, CODIGOFPAS, PERCPARTEEMP) VALUES (3, 1, DATE "
           "'2020-01-01', 888, 88)",
           "INSERT INTO GPSCONVENIO (CODIGOEMPRESA, CODIGOTABGPS, DATAINICIAL, SEQ, TIPOCONV, PERCDEVIDO) VALUES (3, 1, "
           "DATE '2025-01-01', 1, 4, 9.9)",
       })
    pl::ExecutarSQLDireto(s);
}

TEST_P(Duplicacoes, GpsTablesIgnoreKeepsWhatExistsAndReplaceOverwrites) {
  DadosGPS();
  auto r = Rodar("TnMoxDPDuplicarTabelaGPS", {{"pCodigoEmpresa", "1"}, {"pCodigoEmpresaDest", "2..3"}});
  ASSERT_EQ(r.Codigo, pl::csConcluido) << Textos(r);
  // An empty destination receives everything.
  EXPECT_EQ(Contar("TABELAGPS WHERE CODIGOEMPRESA = 2"), 2);
  // All three source rows arrive: two dates of table 1 and one of table 2.
  EXPECT_EQ(Contar("GPS WHERE CODIGOEMPRESA = 2"), 3);
  EXPECT_EQ(Contar("GPSCONVENIO WHERE CODIGOEMPRESA = 2"), 2);
  // "Ignora": company 3 keeps its table, GPS row and agreement row and gets
  // the missing ones (its agreement gets a sequence of its own).
  EXPECT_EQ(Valor("SELECT DESCRTABGPS FROM TABELAGPS WHERE CODIGOEMPRESA = 3 AND CODIGOTABGPS = 1"), "Antiga");
  EXPECT_EQ(Valor("SELECT CODIGOFPAS FROM GPS WHERE CODIGOEMPRESA = 3 AND DATAINICIAL = DATE '2025-01-01' AND "
                  "CODIGOTABGPS = 1"),
            "999");
  // Two rows of its own, 2025 and 2020 of table 1, plus the two it lacked: 2024 of table 1 and
  // 2025 of table 2.
  EXPECT_EQ(Contar("GPS WHERE CODIGOEMPRESA = 3"), 4);
  // Multiplying by ten and casting to integer gives the same text on both databases, whatever
  // number of decimals each would print: 9.9 becomes 99.
  EXPECT_EQ(Valor("SELECT CAST(PERCDEVIDO * 10 AS INTEGER) FROM GPSCONVENIO WHERE CODIGOEMPRESA = 3 AND TIPOCONV = '4'"), "99");
  // The source row of type 1 has sequence 1, which company 3 already uses for type 4, so the copy
  // takes the next one, 2.
  EXPECT_EQ(Valor("SELECT SEQ FROM GPSCONVENIO WHERE CODIGOEMPRESA = 3 AND TIPOCONV = '1'"), "2");
  // Company 2 receives 2 + 3 + 2 = 7 rows and company 3 receives 1 table, 2 GPS rows and 1
  // agreement, which makes 11. Rows that were kept count neither as altered nor as refused.
  EXPECT_NE(Textos(r).find("Duplicação concluída: 11 incluídos, 0 alterados, 0 recusados."), std::string::npos)
      << Textos(r);

  // The value "2" of pExisteCfg selects "Substitui"; the run above left the item out and got
  // "Ignora".
  r = Rodar("TnMoxDPDuplicarTabelaGPS", {{"pCodigoEmpresa", "1"}, {"pExisteCfg", "2"}, {"pCodigoEmpresaDest", "3"}});
  ASSERT_EQ(r.Codigo, pl::csConcluido) << Textos(r);
  EXPECT_EQ(Valor("SELECT DESCRTABGPS FROM TABELAGPS WHERE CODIGOEMPRESA = 3 AND CODIGOTABGPS = 1"), "Tab Um");
  EXPECT_EQ(Valor("SELECT CODIGOFPAS FROM GPS WHERE CODIGOEMPRESA = 3 AND DATAINICIAL = DATE '2025-01-01' AND "
                  "CODIGOTABGPS = 1"),
            "515");
  // The source's type 4 value 1.5 reached the row company 3 holds under another sequence, which
  // shows that agreements are matched by type and not by sequence.
  EXPECT_EQ(Valor("SELECT CAST(PERCDEVIDO * 10 AS INTEGER) FROM GPSCONVENIO WHERE CODIGOEMPRESA = 3 AND TIPOCONV = '4'"), "15");
  // A destination row without a source counterpart is never touched.
  EXPECT_EQ(Valor("SELECT CODIGOFPAS FROM GPS WHERE CODIGOEMPRESA = 3 AND DATAINICIAL = DATE '2020-01-01'"), "888");

  // The source as destination with "Ignora" changes nothing.
  r = Rodar("TnMoxDPDuplicarTabelaGPS", {{"pCodigoEmpresa", "1"}, {"pCodigoEmpresaDest", "1"}});
  // Every source row finds itself already present, so nothing is included, and the three GPS rows
  // below are neither doubled nor lost.
  EXPECT_NE(Textos(r).find("Duplicação concluída: 0 incluídos, 0 alterados, 0 recusados."), std::string::npos)
      << Textos(r);
  EXPECT_EQ(Contar("GPS WHERE CODIGOEMPRESA = 1"), 3);
}

// A refused row does not stop the run or change its result code: it still ends as concluded, and
// only the notice and the refused count tell that something was left out.
TEST_P(Duplicacoes, GpsFailureIsReportedWithItsTableAndKey) {
  DadosGPS();
  // A check of the database refuses table 1 at company 2; the rest goes on.
  Sql("ALTER TABLE TABELAGPS ADD CONSTRAINT CK_TESTE_DESCR CHECK (DESCRTABGPS <> 'Tab Um' OR CODIGOEMPRESA = 1)");
  auto r = Rodar("TnMoxDPDuplicarTabelaGPS", {{"pCodigoEmpresa", "1"}, {"pCodigoEmpresaDest", "2"}});
  ASSERT_EQ(r.Codigo, pl::csConcluido) << Textos(r);
  // The notice names the table and the key values, which is what lets a user find the row.
  EXPECT_NE(Textos(r).find("Não foi possível gravar TABELAGPS (empresa 2, tabela 1)"), std::string::npos) << Textos(r);
  EXPECT_NE(Textos(r).find("1 recusados."), std::string::npos) << Textos(r);
  // Only table 2 got in. The check can be added after the data because the rows already present
  // satisfy it: 'Tab Um' exists only at company 1, and company 3's table is called 'Antiga'.
  EXPECT_EQ(Contar("TABELAGPS WHERE CODIGOEMPRESA = 2"), 1);
}

// Unions 1 and 2 can be copied to 01/05/2025, while union 3 already has a row on that date. Union
// 1 also has two detail rows, with sequences 3 and 7, so that a renumbering would show.
TEST_P(Duplicacoes, NormativeSalariesToANewDate) {
  for (const char* s : {
           "INSERT INTO SINDNORMATIVO (CODIGOSINDDISSIDIO, CODIGOSIND, DATAINICIAL, DATAEFEITO, NORMATBASICO) VALUES (1, "
           "1, DATE '2024-05-01', DATE '2024-05-01', 1500)",
           "INSERT INTO SINDNORMATIVO (CODIGOSINDDISSIDIO, CODIGOSIND, DATAINICIAL, DATAEFEITO, NORMATBASICO) VALUES (1, "
           "2, DATE '2024-05-01', DATE '2024-05-01', 1600)",
           "INSERT INTO SINDNORMATIVO (CODIGOSINDDISSIDIO, CODIGOSIND, DATAINICIAL, DATAEFEITO, NORMATBASICO) VALUES (1, "
           "3, DATE '2024-05-01', DATE '2024-05-01', 1700)",
           "INSERT INTO SINDNORMATIVO (CODIGOSINDDISSIDIO, CODIGOSIND, DATAINICIAL, DATAEFEITO, NORMATBASICO) VALUES (1, "
           "3, DATE '2025-05-01', DATE '2025-05-01', 1800)",
           "INSERT INTO NORMATIVODET (CODIGOSINDDISSIDIO, CODIGOSIND, DATAINICIAL, SEQ, SALARIONORMAT) VALUES (1, 1, "
           "DATE '2024-05-01', 3, 2000)",
           "INSERT INTO NORMATIVODET (CODIGOSINDDISSIDIO, CODIGOSIND, DATAINICIAL, SEQ, SALARIONORMAT) VALUES (1, 1, "
           "DATE '2024-05-01', 7, 2100)",
       })
    Sql(s);
  // Both runs share these values and differ only in the destination date. The effect date and the
  // amount are given to the run, so the copies take them instead of the 2024-05-01 and the 1500 or
  // 1600 of their origin.
  const std::vector<std::pair<std::string, std::string>> base = {{"pCodigoSind", "1..3"},
                                                                 {"pDataInicialOrigem", "01/05/2024"},
                                                                 {"pDataEfeitoDestino", "01/06/2025"},
                                                                 {"pValorNormativo", "1750,50"}};
  auto v = base;
  v.push_back({"pDataInicialDestino", "01/05/2024"});
  auto r = Rodar("TnMoxDPDuplicarSalarioNormativo", v);
  // Equal origin and destination dates are refused as a parameter error before anything is
  // written: the four rows inserted above are still the only ones.
  EXPECT_EQ(r.Codigo, pl::csParametro);
  EXPECT_NE(r.Mensagem.find("A data inicial de destino deve ser diferente da de origem."), std::string::npos);
  EXPECT_EQ(Contar("SINDNORMATIVO"), 4);

  v = base;
  v.push_back({"pDataInicialDestino", "01/05/2025"});
  r = Rodar("TnMoxDPDuplicarSalarioNormativo", v);
  ASSERT_EQ(r.Codigo, pl::csConcluido) << Textos(r);
  const std::string t = Textos(r);
  EXPECT_NE(t.find("Sindicato : 1 - 01/05/2024 > 01/05/2025  Duplicado com sucesso! "), std::string::npos) << t;
  EXPECT_NE(t.find("Sindicato : 2 - 01/05/2024 > 01/05/2025  Duplicado com sucesso! "), std::string::npos) << t;
  // Union 3 collides with its existing row. The run reports the error, goes on and still ends as
  // concluded; no line for union 3 appears among the texts.
  EXPECT_NE(t.find("Ocorreu um Erro ao Efetuar a Inclusão, o Registro será Ignorado! "), std::string::npos) << t;
  EXPECT_EQ(t.find("Sindicato : 3"), std::string::npos) << t;
  // The two copies are those of unions 1 and 2, with the amount read from "1750,50" and the new
  // effect date.
  EXPECT_EQ(Valor("SELECT COUNT(*) FROM SINDNORMATIVO WHERE DATAINICIAL = DATE '2025-05-01' AND NORMATBASICO = 1750.5 "
                  "AND DATAEFEITO = DATE '2025-06-01'"),
            "2");
  // The existing row is ignored, not updated: it keeps 1800.
  EXPECT_EQ(Valor("SELECT NORMATBASICO FROM SINDNORMATIVO WHERE CODIGOSIND = 3 AND DATAINICIAL = DATE '2025-05-01'"),
            "1800");
  // 3 + 7 = 10, so the detail rows followed their header and kept their sequences; numbering them
  // 1 and 2 would give 3.
  EXPECT_EQ(Valor("SELECT SUM(SEQ) FROM NORMATIVODET WHERE DATAINICIAL = DATE '2025-05-01' AND CODIGOSIND = 1"), "10");
}

TEST_P(Duplicacoes, AccountingLocationsCancelAndAlterOption) {
  for (const char* s : {
           "INSERT INTO LOCALCONTABIL (CODIGOEMPRESA, CODIGOLOCALCTB, DESCRLOCALCTB) VALUES (1, 1, 'Adm')",
           "INSERT INTO LOCALCONTABIL (CODIGOEMPRESA, CODIGOLOCALCTB, DESCRLOCALCTB) VALUES (1, 5, 'Fábrica')",
           "INSERT INTO LOCALCONTABIL (CODIGOEMPRESA, CODIGOLOCALCTB, DESCRLOCALCTB) VALUES (3, 5, 'Velha')",
       })
    Sql(s);
  // Registered once for all the runs of this test; the answers are not cleared between them.
  Responder("Você está prestes a duplicar", "Sim");
  // Cancelled after the first of three destinations: nothing is written.
  pl::SetSinkProgressoPadrao([](const pl::TnEstadoProgresso& e) {
    // The range 1..4 loses the origin, company 1, which leaves three destinations. The condition
    // on the total picks out that progress bar, and the cancellation comes at its first step.
    if (e.Total == 3 && e.Posicao == 1) pl::TnFraProgresso::CancelarTodos();
  });
  Responder("Deseja realmente cancelar a duplicação?", "Sim");
  auto r = Rodar("TnMoxDPDuplicarLocalCtb",
                 {{"pCodigoEmpresa", "1"}, {"pCodigoEmpresaDestino", "1..4"}, {"pAlterarDestino", "0"}});
  pl::SetSinkProgressoPadrao({});
  // The cancel request is global and outlives the run that received it, so it is cleared before
  // the next run starts.
  pl::TnFraProgresso::LimparCancelamentoGeral();
  EXPECT_NE(Textos(r).find("Operação cancelada!"), std::string::npos) << Textos(r);
  // The closing text with the elapsed time also appears after a cancellation, so it is no proof
  // that anything was copied.
  EXPECT_NE(Textos(r).find("Operação concluída! Tempo decorrido: "), std::string::npos) << Textos(r);
  EXPECT_EQ(Contar("LOCALCONTABIL"), 3);

  // The origin is never a destination; the alter option off keeps location 5 of company 3.
  r = Rodar("TnMoxDPDuplicarLocalCtb",
            {{"pCodigoEmpresa", "1"}, {"pCodigoEmpresaDestino", "1..3"}, {"pAlterarDestino", "0"}});
  ASSERT_EQ(r.Codigo, pl::csConcluido) << Textos(r);
  // Three rows from the start, plus locations 1 and 5 for company 2 and location 1 for company 3.
  EXPECT_EQ(Contar("LOCALCONTABIL"), 6);
  EXPECT_EQ(Valor("SELECT DESCRLOCALCTB FROM LOCALCONTABIL WHERE CODIGOEMPRESA = 3 AND CODIGOLOCALCTB = 5"), "Velha");
  // The company code is shown padded to four digits, followed by its name.
  EXPECT_NE(Textos(r).find("Empresa Destino: 0003 Empresa 3"), std::string::npos) << Textos(r);
  // Everything present and the option off: 0 and 0.
  r = Rodar("TnMoxDPDuplicarLocalCtb",
            {{"pCodigoEmpresa", "1"}, {"pCodigoEmpresaDestino", "3"}, {"pAlterarDestino", "0"}});
  EXPECT_NE(Textos(r).find("Registros Inseridos na Tabela Local Contábil: 0"), std::string::npos) << Textos(r);
  EXPECT_NE(Textos(r).find("Registros Alterados na Tabela Local Contábil: 0"), std::string::npos) << Textos(r);
  // The option on overwrites location 5 and counts it.
  r = Rodar("TnMoxDPDuplicarLocalCtb", {{"pCodigoEmpresa", "1"},
                                        {"pCodigoLocalCtb", "5"},
                                        {"pCodigoEmpresaDestino", "3"},
                                        {"pAlterarDestino", "1"}});
  EXPECT_NE(Textos(r).find("Registros Alterados na Tabela Local Contábil: 1"), std::string::npos) << Textos(r);
  EXPECT_EQ(Valor("SELECT DESCRLOCALCTB FROM LOCALCONTABIL WHERE CODIGOEMPRESA = 3 AND CODIGOLOCALCTB = 5"), "Fábrica");
}

TEST_P(Duplicacoes, AccountingLocationsSayTheyAreWritingBeforeTheyWrite) {
  Sql("INSERT INTO LOCALCONTABIL (CODIGOEMPRESA, CODIGOLOCALCTB, DESCRLOCALCTB) VALUES (1, 1, 'Adm')");
  Responder("Você está prestes a duplicar", "Sim");
  std::vector<std::string> textos;
  // The sink stores a text only when it differs from the one before it, so repeated progress steps
  // with the same text take a single entry.
  pl::SetSinkProgressoPadrao([&textos](const pl::TnEstadoProgresso& e) {
    if (textos.empty() || textos.back() != e.Texto) textos.push_back(e.Texto);
  });
  auto r = Rodar("TnMoxDPDuplicarLocalCtb",
                 {{"pCodigoEmpresa", "1"}, {"pCodigoEmpresaDestino", "3"}, {"pAlterarDestino", "0"}});
  // The sink holds a reference to the local list of texts. It is removed before the ASSERT below,
  // which leaves the test body on failure and would destroy the list while the sink still pointed
  // to it.
  pl::SetSinkProgressoPadrao({});
  ASSERT_EQ(r.Codigo, pl::csConcluido) << Textos(r);
  EXPECT_NE(std::find(textos.begin(), textos.end(), "Gravando registros, aguarde."), textos.end());
  EXPECT_EQ(Valor("SELECT DESCRLOCALCTB FROM LOCALCONTABIL WHERE CODIGOEMPRESA = 3 AND CODIGOLOCALCTB = 1"), "Adm");
  // A cancelled run never says it is writing.
  textos.clear();
  pl::SetSinkProgressoPadrao([&textos](const pl::TnEstadoProgresso& e) {
    if (textos.empty() || textos.back() != e.Texto) textos.push_back(e.Texto);
    // A single destination gives a total of 1, so the request arrives at the only step, after the
    // copy was prepared but before the writing is announced.
    if (e.Total == 1 && e.Posicao == 1) pl::TnFraProgresso::CancelarTodos();
  });
  Responder("Deseja realmente cancelar a duplicação?", "Sim");
  r = Rodar("TnMoxDPDuplicarLocalCtb",
            {{"pCodigoEmpresa", "1"}, {"pCodigoEmpresaDestino", "4"}, {"pAlterarDestino", "0"}});
  pl::SetSinkProgressoPadrao({});
  pl::TnFraProgresso::LimparCancelamentoGeral();
  EXPECT_NE(Textos(r).find("Operação cancelada!"), std::string::npos) << Textos(r);
  // The list was emptied before this run, so a match here could not come from the first one.
  EXPECT_EQ(std::find(textos.begin(), textos.end(), "Gravando registros, aguarde."), textos.end());
}

TEST_P(Duplicacoes, AccountingTableConfigurationByCompanyAndLocation) {
  // Builds one configuration row from company, location, group, table and debit account. The
  // account goes into the statement unquoted, so it has to be a number.
  auto linha = [](int e, int l, int g, int t, const char* deb) {
    return "INSERT INTO TABCTBLOCALCTB (CODIGOEMPRESA, CODIGOLOCALCTB, CODIGOGRUPOTABELACONTABIL, CODIGOTABCTB, "
           "CONTADEB) VALUES (" +
           std::to_string(e) + ", " + std::to_string(l) + ", " + std::to_string(g) + ", " + std::to_string(t) + ", " +
           deb + ")";
  };
  for (const std::string& s : {
           // A braced list in a range-for needs elements of one single type. The lambda returns
           // std::string, so the plain statements are wrapped in std::string as well.
           std::string("INSERT INTO LOCALCONTABIL (CODIGOEMPRESA, CODIGOLOCALCTB) VALUES (1, 3)"),
           std::string("INSERT INTO LOCALCONTABIL (CODIGOEMPRESA, CODIGOLOCALCTB) VALUES (1, 4)"),
           std::string("INSERT INTO LOCALCONTABIL (CODIGOEMPRESA, CODIGOLOCALCTB) VALUES (2, 3)"),
           linha(1, 3, 1, 10, "111"), linha(1, 3, 1, 11, "112"), linha(2, 3, 1, 10, "999"),
       })
    Sql(s);
  // Type 1 without origin rows for the selection stops before deleting.
  auto r = Rodar("TnmoxDPTabCtbLocalCtbDupl", {{"pTipo", "1"}, {"CodigoEmpresa", "1"}, {"CodigoLocalCtbDuplEmp", "4"},
                                               {"pCodigoEmpresaDestino", "2..3"}, {"pCodigoGrupoTabelaOrigem", "1"},
                                               {"pCodigoGrupoTabelaDestino", "1"}});
  EXPECT_NE(Textos(r).find("Empresa origem não possuí tabelas contábeis no local contábil selecionado."),
            std::string::npos)
      << Textos(r);
  // Company 2 is among the destinations, and its row with account 999 is still there: the check on
  // the origin comes before the deletion.
  EXPECT_EQ(Contar("TABCTBLOCALCTB WHERE CODIGOEMPRESA = 2"), 1);

  // Type 1 to two companies, company 3 lacking location 3.
  Responder("Empresas destino possuem tabelas contábeis cadastrada", "Sim");
  r = Rodar("TnmoxDPTabCtbLocalCtbDupl", {{"pTipo", "1"}, {"CodigoEmpresa", "1"}, {"CodigoLocalCtbDuplEmp", "3"},
                                          {"pCodigoEmpresaDestino", "2..3"}, {"pCodigoGrupoTabelaOrigem", "1"},
                                          {"pCodigoGrupoTabelaDestino", "1"}});
  ASSERT_EQ(r.Codigo, pl::csConcluido) << Textos(r);
  // Accounts 111 and 112 exist only in the origin rows, so both copies arrived.
  EXPECT_EQ(Valor("SELECT COUNT(*) FROM TABCTBLOCALCTB WHERE CODIGOEMPRESA = 2 AND CONTADEB IN (111, 112)"), "2");
  EXPECT_EQ(Contar("TABCTBLOCALCTB WHERE CODIGOEMPRESA = 2"), 2) << "the old row was replaced";
  // Company 3 has no location 3 to receive the rows. That is reported for this company alone;
  // company 2 is still written and the run ends as concluded.
  EXPECT_NE(Textos(r).find("Erro na inserção das tabelas contábeis da empresa (3), verifique se a empresa de destino "
                           "possuí o local contábil (3) cadastrado."),
            std::string::npos)
      << Textos(r);
  EXPECT_NE(Textos(r).find("Processo realizado com sucesso!"), std::string::npos);

  // Type 2 onto an empty destination asks nothing; onto a configured one it
  // asks, and "Não" leaves everything unchanged.
  pl::TnRespostasDialogo::Instancia().Limpar();
  // The answers have just been cleared, so the first of the three runs with these values has none
  // registered and must complete without one.
  const std::vector<std::pair<std::string, std::string>> tipo2 = {
      {"pTipo", "2"}, {"CodigoEmpresa", "1"}, {"CodigoLocalCtbOrig", "3"}, {"CodigoLocalCtbDest", "4"},
      {"pCodigoGrupoTabelaOrigem", "1"}, {"pCodigoGrupoTabelaDestino", "1"}};
  r = Rodar("TnmoxDPTabCtbLocalCtbDupl", tipo2);
  ASSERT_EQ(r.Codigo, pl::csConcluido) << Textos(r);
  EXPECT_EQ(Contar("TABCTBLOCALCTB WHERE CODIGOEMPRESA = 1 AND CODIGOLOCALCTB = 4"), 2);
  // Account 777 marks the destination rows, so the next two runs can tell kept rows from rows
  // copied again with 111 and 112.
  Sql("UPDATE TABCTBLOCALCTB SET CONTADEB = 777 WHERE CODIGOEMPRESA = 1 AND CODIGOLOCALCTB = 4");
  Responder("de destino já existe", "Não");
  r = Rodar("TnmoxDPTabCtbLocalCtbDupl", tipo2);
  EXPECT_EQ(Contar("TABCTBLOCALCTB WHERE CODIGOEMPRESA = 1 AND CODIGOLOCALCTB = 4 AND CONTADEB = 777"), 2);
  // The earlier "Não" is removed so that "Sim" is the only answer left for the same question.
  pl::TnRespostasDialogo::Instancia().Limpar();
  Responder("de destino já existe", "Sim");
  r = Rodar("TnmoxDPTabCtbLocalCtbDupl", tipo2);
  ASSERT_EQ(r.Codigo, pl::csConcluido) << Textos(r);
  EXPECT_EQ(Contar("TABCTBLOCALCTB WHERE CODIGOEMPRESA = 1 AND CODIGOLOCALCTB = 4 AND CONTADEB = 777"), 0);
  // Still two rows: the old ones were replaced, not added to.
  EXPECT_EQ(Contar("TABCTBLOCALCTB WHERE CODIGOEMPRESA = 1 AND CODIGOLOCALCTB = 4"), 2);
}

// From group 1 to group 2, both types: the copies land in group 2 and the
// rows of group 1 stay as they were.
TEST_P(Duplicacoes, AccountingTableCopiesBetweenGroups) {
  for (const char* s : {
           "INSERT INTO LOCALCONTABIL (CODIGOEMPRESA, CODIGOLOCALCTB) VALUES (1, 3)",
           "INSERT INTO LOCALCONTABIL (CODIGOEMPRESA, CODIGOLOCALCTB) VALUES (1, 4)",
           "INSERT INTO LOCALCONTABIL (CODIGOEMPRESA, CODIGOLOCALCTB) VALUES (2, 3)",
           "INSERT INTO TABCTBLOCALCTB (CODIGOEMPRESA, CODIGOLOCALCTB, CODIGOGRUPOTABELACONTABIL, CODIGOTABCTB, "
           "CONTADEB) VALUES (1, 3, 1, 10, 111)",
           "INSERT INTO TABCTBLOCALCTB (CODIGOEMPRESA, CODIGOLOCALCTB, CODIGOGRUPOTABELACONTABIL, CODIGOTABCTB, "
           "CONTADEB) VALUES (2, 3, 1, 10, 999)",
       })
    Sql(s);
  // Type 2: location 3 group 1 -> location 4 group 2 of company 1.
  auto r = Rodar("TnmoxDPTabCtbLocalCtbDupl", {{"pTipo", "2"}, {"CodigoEmpresa", "1"}, {"CodigoLocalCtbOrig", "3"},
                                               {"CodigoLocalCtbDest", "4"}, {"pCodigoGrupoTabelaOrigem", "1"},
                                               {"pCodigoGrupoTabelaDestino", "2"}});
  // No answer is registered in this test. Company 2 does have a row in group 1, but the
  // destination group 2 is empty in both runs, so they complete without one.
  ASSERT_EQ(r.Codigo, pl::csConcluido) << Textos(r);
  EXPECT_EQ(Valor("SELECT CONTADEB FROM TABCTBLOCALCTB WHERE CODIGOEMPRESA = 1 AND CODIGOLOCALCTB = 4 AND "
                  "CODIGOGRUPOTABELACONTABIL = 2 AND CODIGOTABCTB = 10"),
            "111");
  // The copy must carry the destination group; keeping the group of the origin would leave a row
  // here.
  EXPECT_EQ(Contar("TABCTBLOCALCTB WHERE CODIGOEMPRESA = 1 AND CODIGOLOCALCTB = 4 AND CODIGOGRUPOTABELACONTABIL = 1"),
            0);
  // Type 1: company 1 location 3 group 1 -> company 2 group 2; company 2's
  // group 1 row is not a destination and stays.
  r = Rodar("TnmoxDPTabCtbLocalCtbDupl", {{"pTipo", "1"}, {"CodigoEmpresa", "1"}, {"CodigoLocalCtbDuplEmp", "3"},
                                          {"pCodigoEmpresaDestino", "2"}, {"pCodigoGrupoTabelaOrigem", "1"},
                                          {"pCodigoGrupoTabelaDestino", "2"}});
  ASSERT_EQ(r.Codigo, pl::csConcluido) << Textos(r);
  EXPECT_EQ(Valor("SELECT CONTADEB FROM TABCTBLOCALCTB WHERE CODIGOEMPRESA = 2 AND CODIGOLOCALCTB = 3 AND "
                  "CODIGOGRUPOTABELACONTABIL = 2"),
            "111");
  EXPECT_EQ(Valor("SELECT CONTADEB FROM TABCTBLOCALCTB WHERE CODIGOEMPRESA = 2 AND CODIGOLOCALCTB = 3 AND "
                  "CODIGOGRUPOTABELACONTABIL = 1"),
            "999");
  // The single row is the origin itself, at location 3.
  EXPECT_EQ(Contar("TABCTBLOCALCTB WHERE CODIGOEMPRESA = 1 AND CODIGOGRUPOTABELACONTABIL = 1"), 1);
}

// The type decides which items are asked and the company item's caption:
// "Empresa Origem" when copying to other companies, "Empresa" within one.
TEST_P(Duplicacoes, AccountingTableTypeChangesItemsAndCaption) {
  // The screen is created directly rather than through Rodar, because the test looks at its items
  // after each change of type and not at the result of a run.
  pl::TnComponent* c = pl::CriarDMNovo("TnmoxDPTabCtbLocalCtbDupl");
  auto* t = dynamic_cast<pl::TnDMDovodOroza*>(c);
  ASSERT_NE(t, nullptr);
  struct Caso {
    const char* tipo;
    const char* caption;
    bool local;  // origin and destination locations asked
  } casos[] = {{"2", "Empresa", true}, {"1", "Empresa Origem", false}, {"2", "Empresa", true}};
  for (const Caso& k : casos) {
    t->SetControlValues("pTipo", k.tipo);
    EXPECT_EQ(t->Item("CodigoEmpresa").Caption, k.caption) << k.tipo;
    for (const char* a : {"CodigoLocalCtbOrig", "CodigoLocalCtbDest"}) {
      // Enabled and required go together: an item that is disabled but still required could not be
      // filled in and would block the run.
      EXPECT_EQ(t->EdEnabledField(a), k.local) << k.tipo << " " << a;
      EXPECT_EQ(t->Item(a).Requerid, k.local) << k.tipo << " " << a;
    }
    for (const char* a : {"CodigoLocalCtbDuplEmp", "pCodigoEmpresaDestino"}) {
      EXPECT_EQ(t->EdEnabledField(a), !k.local) << k.tipo << " " << a;
      EXPECT_EQ(t->Item(a).Requerid, !k.local) << k.tipo << " " << a;
    }
  }
  // The test owns the screen and destroys it here. The checks in the loop are EXPECT, so a failed
  // one does not skip this line.
  pl::DestruirDMDefinitivo(c);
}

// A destination whose copy fails keeps the configuration it had: its
// deletion and its copies are one unit; the other destinations go on.
TEST_P(Duplicacoes, AccountingTableFailedDestinationKeepsItsRows) {
  for (const char* s : {
           "INSERT INTO LOCALCONTABIL (CODIGOEMPRESA, CODIGOLOCALCTB) VALUES (1, 3)",
           "INSERT INTO LOCALCONTABIL (CODIGOEMPRESA, CODIGOLOCALCTB) VALUES (2, 3)",
           "INSERT INTO LOCALCONTABIL (CODIGOEMPRESA, CODIGOLOCALCTB) VALUES (3, 3)",
           "INSERT INTO TABCTBLOCALCTB (CODIGOEMPRESA, CODIGOLOCALCTB, CODIGOGRUPOTABELACONTABIL, CODIGOTABCTB, "
           "CONTADEB) VALUES (1, 3, 1, 10, 111)",
           "INSERT INTO TABCTBLOCALCTB (CODIGOEMPRESA, CODIGOLOCALCTB, CODIGOGRUPOTABELACONTABIL, CODIGOTABCTB, "
           "CONTADEB) VALUES (2, 3, 1, 10, 999)",
           "INSERT INTO TABCTBLOCALCTB (CODIGOEMPRESA, CODIGOLOCALCTB, CODIGOGRUPOTABELACONTABIL, CODIGOTABCTB, "
           "CONTADEB) VALUES (3, 3, 1, 10, 998)",
           "ALTER TABLE TABCTBLOCALCTB ADD CONSTRAINT CK_TESTE_CONTA CHECK (CODIGOEMPRESA <> 2 OR CONTADEB <> 111)",
       })
    Sql(s);
  Responder("Empresas destino possuem tabelas contábeis cadastrada", "Sim");
  auto r = Rodar("TnmoxDPTabCtbLocalCtbDupl", {{"pTipo", "1"}, {"CodigoEmpresa", "1"}, {"CodigoLocalCtbDuplEmp", "3"},
                                               {"pCodigoEmpresaDestino", "2..3"}, {"pCodigoGrupoTabelaOrigem", "1"},
                                               {"pCodigoGrupoTabelaDestino", "1"}});
  // The "0:" is the number that Textos puts before a numbered message, so this finds the error
  // among those and not in the tree.
  EXPECT_NE(Textos(r).find("0:Ocorreu o erro "), std::string::npos) << Textos(r);
  // The check refuses account 111 at company 2 after its old row was deleted. Finding 999 again
  // shows that the deletion was undone along with the copy.
  EXPECT_EQ(Valor("SELECT CONTADEB FROM TABCTBLOCALCTB WHERE CODIGOEMPRESA = 2"), "999");
  // Company 3 comes after the failed one and still had its 998 replaced.
  EXPECT_EQ(Valor("SELECT CONTADEB FROM TABCTBLOCALCTB WHERE CODIGOEMPRESA = 3"), "111");
}

// Every test above runs once per database; a database that cannot be created appears as skipped,
// not as failed.
INSTANTIATE_TEST_SUITE_P(Firebird, Duplicacoes, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, Duplicacoes, ::testing::Values(pl::TTipoCon::PostgreSQL));

}  // namespace
