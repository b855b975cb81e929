// The FGTS balance correction run from the command line on the demo
// database: the missing debits of two competences are created and a
// company debit without employee debits is listed.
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

// Each test builds its own demo database in a new folder and runs the program as a separate
// process. Sql and Valor open a connection and close it again before they return, so this process
// holds none while the program works on the same file.
class CorrecaoSaldoFGTSHost : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the XXXXXX in place, so the template must be a writable string, and pasta_
    // is set only once the folder exists.
    std::string molde = (fs::temp_directory_path() / "folha-saldofgts-XXXXXX").string();
    ASSERT_NE(::mkdtemp(molde.data()), nullptr);
    pasta_ = molde;
    banco_ = "fb:" + (pasta_ / "folha.fdb").string();
    // The demo builder takes a plain path, so the three characters of "fb:" are cut off; the
    // command line and the connections use the full form.
    const auto demo = teste::CriarDemoFirebird(pl::JuntoAoPrograma(FOLHA_BIN), banco_.substr(3));
    ASSERT_EQ(demo.codigo, 0) << demo.saida;
  }
  void TearDown() override {
    // A test that stopped halfway may have left the connection open, so it is closed before the
    // folder with the database is deleted. The error code keeps a failed removal from throwing.
    pl::FecharConexao();
    std::error_code ec;
    fs::remove_all(pasta_, ec);
  }
  void Sql(std::initializer_list<const char*> sqls) {
    pl::AbrirConexao(pl::TConfigConexao::DeEspecificacao(banco_), false);
    for (const char* s : sqls) pl::ExecutarSQLDireto(s);
    pl::FecharConexao();
  }
  std::string Valor(const std::string& sql) {
    pl::AbrirConexao(pl::TConfigConexao::DeEspecificacao(banco_), false);
    auto q = pl::ExecutarSQL(sql);
    const std::string r = q->IsEmpty() ? "" : q->Fields(0)->AsString();
    // The value has already been copied to a string, so the dataset can be released before its
    // connection closes.
    q.reset();
    pl::FecharConexao();
    return r;
  }
  // The output file is overwritten on each run, so Saida returns only the text of the last one,
  // with standard error included.
  int Rodar(const std::string& args) {
    const std::string linha = pl::JuntoAoPrograma(FOLHA_BIN) + " --plugin " +
                              pl::JuntoAoPrograma(STAFFDESK_PLUGIN) + " --out " + pasta_.string() + " " + args +
                              " > " + (pasta_ / "saida.txt").string() + " 2>&1";
    const int st = std::system(linha.c_str());
    // A program ended by a signal has no exit code; -1 then stands for it and cannot match a real
    // one, which lies between 0 and 255.
    return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  }
  std::string Saida() const {
    std::ifstream f(pasta_ / "saida.txt");
    return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  }
  fs::path pasta_;
  std::string banco_;
};

TEST_F(CorrecaoSaldoFGTSHost, CriaOsDebitosQueFaltamEListaAsInconsistencias) {
  // Two tax rows, in payroll periods 1 and 2, have FGTS of 240 and 200 but no debit yet. Debit 90
  // is the opposite case: a company debit with no employee rows.
  Sql({"INSERT INTO IMPOSTOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOFUNCCONTR, SEQ, CODIGOESTAB, CODIGOOUTEMP, "
       "COMPROCESSO, BASEFGTSNORM, VALORFGTSNORM, BASEFGTS13, VALORFGTS13, VALORADICFGTSNORM, VALORADICFGTS13) VALUES "
       "(1, 1, 1, 1, 1, 0, '1', 3000, 240, 0, 0, 0, 0)",
       "INSERT INTO IMPOSTOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOFUNCCONTR, SEQ, CODIGOESTAB, CODIGOOUTEMP, "
       "COMPROCESSO, BASEFGTSNORM, VALORFGTSNORM, BASEFGTS13, VALORFGTS13, VALORADICFGTSNORM, VALORADICFGTS13) VALUES "
       "(1, 2, 2, 1, 1, 0, '1', 2500, 200, 0, 0, 0, 0)",
       "INSERT INTO DEBITOFGTS (CODIGOEMPRESA, CHAVEDEBITOFGTS, CODIGOESTAB, CODIGOIMPOSTO, DATALCTOCTR, BASECALCULO, "
       "VALORDEBITO) VALUES (1, 90, 1, 115, DATE '2025-04-01', 12500, 1000)"});
  // The inconsistency is only listed, so the run still ends with 0.
  ASSERT_EQ(Rodar("run TnMoxDPCorrecaoSaldoFGTS pCompet=06/2025 --db " + banco_), 0) << Saida();
  EXPECT_NE(Saida().find("Número do Débito: 90 - Competência: 01/04/2025"), std::string::npos) << Saida();
  EXPECT_NE(Saida().find("Acesse no menu Utilitários e faça o Recalculo dos Impostos"), std::string::npos) << Saida();
  EXPECT_EQ(Valor("SELECT COUNT(*) FROM DEBITOFGTS WHERE ORIGEMDADO = 3 AND CHAVEORIGEM = 'MOX-FGTS'"), "2");
  // 240 plus 200: both missing employee debits were created, and debit 90 still adds nothing.
  EXPECT_EQ(Valor("SELECT SUM(VALORDEVIDO) FROM DEBITOFGTSFUNC WHERE CODIGOEMPRESA = 1"), "440");
  // A mistyped competence is refused before anything is read.
  EXPECT_EQ(Rodar("run TnMoxDPCorrecaoSaldoFGTS pCompet= --db " + banco_), 2) << Saida();
  EXPECT_NE(Saida().find("Competência inválida."), std::string::npos) << Saida();
}

}  // namespace
