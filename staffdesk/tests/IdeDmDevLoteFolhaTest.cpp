// The S-1210 ideDmDev batch of a demo period run from the command line: the
// identifiers suggested from the masks, one row edited through the grid
// file and the whole grid saved with the save button.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/Config.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/testmain/DemoModelo.h"

namespace {

namespace fs = std::filesystem;

// Each test gets its own demo database in a temporary folder and drives the real program as a
// child process through Rodar. NoBanco opens the same file in the test's process only for the
// length of a callback, to prepare rows before the run and to read the result after it. The exit
// code, the captured output and the saved rows are then checked.
class IdeDmDevLoteFolha : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string molde = (fs::temp_directory_path() / "folha-idedmdev-XXXXXX").string();
    ASSERT_NE(::mkdtemp(molde.data()), nullptr);
    pasta_ = molde;
    banco_ = (pasta_ / "demo.fdb").string();
    const auto demo = teste::CriarDemoFirebird(pl::JuntoAoPrograma(FOLHA_BIN), banco_);
    ASSERT_EQ(demo.codigo, 0) << demo.saida;
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(pasta_, ec);
  }
  int Rodar(const std::string& args) {
    const fs::path err = pasta_ / "stderr.txt";
    // The line goes through the shell, so callers quote what the shell would interpret. Only
    // standard error goes to a file; standard output comes back through the pipe.
    const std::string linha = pl::JuntoAoPrograma(FOLHA_BIN) + " --plugin " + pl::JuntoAoPrograma(STAFFDESK_PLUGIN) +
                              " --out " + pasta_.string() + " --db fb:" + banco_ + " " + args + " 2>" + err.string();
    out_.clear();
    FILE* p = ::popen(linha.c_str(), "r");
    if (!p) return -1;
    std::array<char, 4096> buf;
    size_t n;
    while ((n = std::fread(buf.data(), 1, buf.size(), p)) > 0) out_.append(buf.data(), n);
    const int st = ::pclose(p);
    // Read after pclose, when the child has ended and the file is complete.
    std::ifstream f(err, std::ios::binary);
    std::stringstream t;
    t << f.rdbuf();
    err_ = t.str();
    // A child ended by a signal has no exit code and gives -1, as does a pipe that could not be
    // opened.
    return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  }
  void NoBanco(const std::function<void()>& f) {
    pl::AbrirConexao(pl::TConfigConexao::DeEspecificacao("fb:" + banco_), false);
    f();
    pl::FecharConexao();
  }

  fs::path pasta_;
  std::string banco_, out_, err_;
};

TEST_F(IdeDmDevLoteFolha, MascarasLinhaEditadaPelaGradeEGravacao) {
  int periodo = 0;
  std::vector<int> contratos;
  NoBanco([&] {
    // May 2025 of company 1, its contracts in the period as a calculation
    // leaves them
    periodo = 1;
    // NOT EXISTS leaves out contracts already in the period, so the insert does not add them
    // twice.
    pl::ExecutarSQLDireto("INSERT INTO FUNCPERCALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO) SELECT "
                          "1, FC.CODIGOFUNCCONTR, 1 FROM FUNCCONTRATO FC WHERE FC.CODIGOEMPRESA = 1 AND NOT EXISTS "
                          "(SELECT 1 FROM FUNCPERCALCULO F WHERE F.CODIGOEMPRESA = 1 AND F.CODIGOPERCALCULO = 1 AND "
                          "F.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR)");
    auto ds = pl::ExecutarSQL("SELECT CODIGOFUNCCONTR FROM FUNCPERCALCULO WHERE CODIGOEMPRESA = 1 AND "
                              "CODIGOPERCALCULO = :P ORDER BY 1",
                              pl::VarArrayOf({periodo}));
    for (; !ds->Eof(); ds->Next()) contratos.push_back(ds->Fields(0)->AsInteger());
  });
  ASSERT_GT(periodo, 0);
  // The second contract is the one edited below, so at least two are needed.
  ASSERT_GE(contratos.size(), 2u);
  const std::string grade = (pasta_ / "idedmdev.csv").string();
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // program reads it.
  std::ofstream(grade) << "CODIGOEMPRESA;CODIGOFUNCCONTR;CODIGOPERCALCULO;IDEDMDEVMENSAL\n1;" << contratos[1] << ";"
                       << periodo << ";MANUAL-1\n";
  // The quotes keep the shell from reading the parentheses of the mask. The mask pads the contract
  // code to six digits and the result is in capitals: contract 12 becomes DM000012.
  const int codigo = Rodar("run TnMoxDPGerareSocialIdeDmDevS1210 pCodigoEmpresa=1 pCodigoPerCalculo=" +
                           std::to_string(periodo) + " 'pMascaraIdeDmDevMensal=dm@CODIGOFUNCCONTR(6)' --grade " + grade +
                           " --botao actGravar --yes");
  ASSERT_EQ(codigo, 0) << out_ << err_;
  EXPECT_NE(out_.find("Registros Gravados com Sucesso."), std::string::npos) << out_;
  NoBanco([&] {
    auto ds = pl::ExecutarSQL("SELECT CODIGOFUNCCONTR, IDEDMDEVMENSAL FROM ESOCIALIDEDMDEVS1210 WHERE CODIGOEMPRESA = "
                              "1 AND CODIGOPERCALCULO = :P ORDER BY 1",
                              pl::VarArrayOf({periodo}));
    std::vector<std::string> gravados, esperados;
    for (; !ds->Eof(); ds->Next()) gravados.push_back(ds->Fields(0)->AsString() + "|" + ds->Fields(1)->AsString());
    for (std::size_t i = 0; i < contratos.size(); ++i) {
      char dm[16];
      std::snprintf(dm, sizeof dm, "DM%06d", contratos[i]);
      // Index 1 is the row from the grid file, which must win over the mask; the others keep the
      // suggestion.
      esperados.push_back(std::to_string(contratos[i]) + "|" + (i == 1 ? std::string("MANUAL-1") : std::string(dm)));
    }
    EXPECT_EQ(gravados, esperados);
  });
}

}  // namespace
