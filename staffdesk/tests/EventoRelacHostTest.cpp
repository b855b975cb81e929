// The event relationship store of recordsdesk run from the command line: the
// rows typed in its grid are stored by their outside code, a second file
// changes the stored row.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/Config.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"

namespace {

namespace fs = std::filesystem;

// Drives the host program as a child process against a Firebird file created afresh for each test,
// then opens that same database in-process to check the stored rows. The temporary folder has to
// exist before the first Rodar call, because the database, the CSV inputs and the captured output
// all live in it.
class EventoRelacHost : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the XXXXXX in place, so this is the real folder name only after the call
    // succeeds.
    std::string molde = (fs::temp_directory_path() / "folha-relac-XXXXXX").string();
    ASSERT_NE(::mkdtemp(molde.data()), nullptr);
    pasta_ = molde;
    banco_ = (pasta_ / "folha.fdb").string();
    ASSERT_EQ(Rodar("db create --db fb:" + banco_), 0);
  }
  void TearDown() override {
    // With an error_code, a failed removal doesn't throw out of the teardown.
    std::error_code ec;
    fs::remove_all(pasta_, ec);
  }
  // Gives the program's exit code, or -1 if the shell did not exit normally. Each run overwrites
  // saida.txt, so Saida() shows the latest run only.
  int Rodar(const std::string& args) {
    const std::string linha = pl::JuntoAoPrograma(FOLHA_BIN) + " --plugin " + pl::JuntoAoPrograma(RECORDSDESK_PLUGIN) +
                              " --out " + pasta_.string() + " " + args + " > " + (pasta_ / "saida.txt").string() +
                              " 2>&1";
    const int st = std::system(linha.c_str());
    return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  }
  std::string Saida() const {
    std::ifstream f(pasta_ / "saida.txt");
    return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  }
  std::string Csv(const std::string& nome, const std::string& texto) {
    const fs::path p = pasta_ / nome;
    // The unnamed stream is closed at the end of this statement, so the text is on disk before a
    // run reads it.
    std::ofstream(p) << texto;
    return p.string();
  }
  fs::path pasta_;
  std::string banco_;
};

TEST_F(EventoRelacHost, GradeGravaPeloCodigoDeFora) {
  const std::string um = Csv("um.csv", "CODIGOEVENTOOUTRO;CODIGOEVENTO\n9001;150\n9002;160\n");
  ASSERT_EQ(Rodar("run TnMoxDMEventoRelac --grade EVENTORELAC=" + um + " --botao actGravar --db fb:" + banco_), 0)
      << Saida();
  // 9001 comes again with 170 in place of 150, while 9002 is left out and has to keep its row.
  const std::string dois = Csv("dois.csv", "CODIGOEVENTOOUTRO;CODIGOEVENTO\n9001;170\n");
  ASSERT_EQ(Rodar("run TnMoxDMEventoRelac --grade EVENTORELAC=" + dois + " --botao actGravar --db fb:" + banco_), 0)
      << Saida();
  // With CODIGOEVENTO empty the run must end with code 2 and the message, storing nothing for
  // 9003.
  const std::string sem = Csv("sem.csv", "CODIGOEVENTOOUTRO;CODIGOEVENTO\n9003;\n");
  EXPECT_EQ(Rodar("run TnMoxDMEventoRelac --grade EVENTORELAC=" + sem + " --botao actGravar --db fb:" + banco_), 2);
  EXPECT_NE(Saida().find("Informe o Evento relacionado."), std::string::npos) << Saida();
  pl::AbrirConexao(pl::TConfigConexao::DeEspecificacao("fb:" + banco_), false);
  auto r = pl::ExecutarSQL("SELECT CODIGOEVENTOOUTRO, CODIGOEVENTO FROM EVENTORELAC ORDER BY 1");
  std::vector<std::pair<int, int>> linhas;
  for (r->First(); !r->Eof(); r->Next()) linhas.push_back({r->Fields(0)->AsInteger(), r->Fields(1)->AsInteger()});
  // Lets go of the result set while its connection is still open.
  r.reset();
  pl::FecharConexao();
  EXPECT_EQ(linhas, (std::vector<std::pair<int, int>>{{9001, 170}, {9002, 160}}));
}

}  // namespace
