// The configuration copy into a new company and branch, and the accounting
// grid edited through a grid file and saved, run from the command line on
// the demo database.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/Config.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/testmain/DemoModelo.h"

namespace {

namespace fs = std::filesystem;

// Runs the host program as a separate process against a new demo database for each test. The test
// itself opens the database only for short moments, in Sql and Valor, and closes it before the
// program starts.
class DuplicacaoHost : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the six X in place, so it needs a writable string, and the folder name is
    // read from that string afterwards.
    std::string molde = (fs::temp_directory_path() / "folha-duplicacao-XXXXXX").string();
    ASSERT_NE(::mkdtemp(molde.data()), nullptr);
    pasta_ = molde;
    banco_ = "fb:" + (pasta_ / "folha.fdb").string();
    // CriarDemoFirebird receives the plain path; substr(3) removes the "fb:" that the connection
    // specification and --db use.
    const auto demo = teste::CriarDemoFirebird(pl::JuntoAoPrograma(FOLHA_BIN), banco_.substr(3));
    ASSERT_EQ(demo.codigo, 0) << demo.saida;
    // The copy needs an existing target, company 9 with branch 1. Accounting table 10 of group 1
    // is the row that the grid test later gives accounts to.
    Sql({"INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (9, 'Nova Loja')",
         "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB) VALUES (9, 1, 'Nova Loja Centro')",
         "INSERT INTO TABELACONTABIL (CODIGOTABCTB, CODIGOGRUPOTABELACONTABIL, DESCRTABCTB, TIPOLCTO, "
         "NIVELLCTODEBITO, NIVELLCTOCREDITO) VALUES (10, 1, 'Salários', 3, 2, 2)"});
  }
  void TearDown() override {
    // Closes a connection that a failed statement may have left open before the folder with the
    // database file is removed.
    pl::FecharConexao();
    std::error_code ec;
    fs::remove_all(pasta_, ec);
  }
  void Sql(std::initializer_list<const char*> sqls) {
    pl::AbrirConexao(pl::TConfigConexao::DeEspecificacao(banco_), false);
    for (const char* s : sqls) pl::ExecutarSQLDireto(s);
    pl::FecharConexao();
  }
  // Returns the first column of the first row as text. An empty result gives an empty string.
  std::string Valor(const std::string& sql) {
    pl::AbrirConexao(pl::TConfigConexao::DeEspecificacao(banco_), false);
    auto q = pl::ExecutarSQL(sql);
    const std::string r = q->IsEmpty() ? "" : q->Fields(0)->AsString();
    // The dataset is released while its connection is still open.
    q.reset();
    pl::FecharConexao();
    return r;
  }
  // Returns the program's exit code, or -1 when it did not end normally. The arguments pass
  // through the shell, so a list with semicolons needs its own quotes, or the shell would split
  // the command there. Each run overwrites saida.txt, so Saida shows the latest one only.
  int Rodar(const std::string& args) {
    const std::string linha = pl::JuntoAoPrograma(FOLHA_BIN) + " --plugin " +
                              pl::JuntoAoPrograma(STAFFDESK_PLUGIN) + " --out " + pasta_.string() + " " +
                              args + " > " + (pasta_ / "saida.txt").string() + " 2>&1";
    const int st = std::system(linha.c_str());
    return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  }
  std::string Saida() const {
    std::ifstream f(pasta_ / "saida.txt");
    return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  }
  fs::path pasta_;
  std::string banco_;
};

TEST_F(DuplicacaoHost, NewCompanyTakesTheConfigurationAndItsAccounts) {
  const std::string copia =
      "run TnMoxDPDuplicarConfiguracoesEmpresa pCodigoEmpresaOrigem=1 pCodigoEstabOrigem=1 "
      "pCodigoEmpresaDestino=9 "
      "pCodigoEstabDestino=1 --db " +
      banco_ + " ";
  // The branch refers to the GPS table: copied before it, it goes through.
  ASSERT_EQ(Rodar(copia + "'pTabelas=0;2;3;4;5'"), 0) << Saida();
  for (const char* n : {"Configuração Criada", "Tabela GPS (1 registro gerado)", "GPS (1 registro gerado)",
                        "Filial", "Organograma (1 registro gerado)"})
    EXPECT_NE(Saida().find(n), std::string::npos) << n << "\n" << Saida();
  // The copied branch must point to the GPS table, not merely exist.
  EXPECT_EQ(Valor("SELECT CODIGOTABGPS FROM CFGESTABMOX WHERE CODIGOEMPRESA = 9 AND CODIGOESTAB = 1"), "1");
  EXPECT_EQ(Valor("SELECT COUNT(*) FROM ORGANOGRAMA WHERE CODIGOEMPRESA = 9"), "1");
  // Repeating the same copy must succeed too, and report that nothing was changed.
  ASSERT_EQ(Rodar(copia + "'pTabelas=0;2;3;4;5'"), 0) << Saida();
  EXPECT_NE(Saida().find("Processo executado sem alterações"), std::string::npos) << Saida();

  // The new company's accounts, typed in the grid and saved.
  Sql({"UPDATE CFGEMPRESAMOX SET CODIGOGRUPOTABELACONTABIL = 1 WHERE CODIGOEMPRESA = 9"});
  const std::string grade = (pasta_ / "contas.csv").string();
  // The stream is a temporary, closed at the end of this statement, so the file is complete before
  // the program reads it.
  std::ofstream(grade)
      << "CodigoGrupoTabelaContabil;CODIGOTABCTB;CONTACTBDEB;CONTACTBCRED;CODIGOHIST\n1;10;3101;2101;7\n";
  // The grid file has no company column; the variable gCodigoEmpresaAtiva supplies company 9.
  ASSERT_EQ(Rodar("run TnMoxDPTabCtbEmpGrid --var gCodigoEmpresaAtiva=9 --grade " + grade +
                  " --botao Gravar --db " + banco_),
            0)
      << Saida();
  EXPECT_EQ(
      Valor("SELECT CONTADEB || '/' || CONTACRED || '/' || CODIGOHIST FROM TABCTBEMP WHERE CODIGOEMPRESA = 9 "
            "AND CODIGOTABCTB = 10 AND CODIGOGRUPOTABELACONTABIL = 1"),
      "3101/2101/7");
}

}  // namespace
