// The alimony test screen run from the command line: the income tax of an
// alimony net of tax found by the iteration over the database's bands.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/core/Config.h"
#include "platform/core/DateUtils.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"

namespace {

namespace fs = std::filesystem;

// Result of one run of the program. The code stays -1 when the process could not be started or did
// not exit normally.
struct Saida {
  int codigo = -1;
  std::string out;
  std::string err;
};

class TestePensaoFolha : public ::testing::Test {
 protected:
  // Gives each test its own folder and database. The program itself creates the database, then the
  // test's connection adds the tax bands and is closed before another process opens the file.
  void SetUp() override {
    std::string molde = (fs::temp_directory_path() / "folha-pensao-XXXXXX").string();
    // mkdtemp replaces the X's in place, so it needs the string's writable buffer, and molde then
    // holds the real folder name.
    ASSERT_NE(::mkdtemp(molde.data()), nullptr);
    pasta_ = molde;
    banco_ = (pasta_ / "folha.fdb").string();
    Saida s = Rodar("db create --db fb:" + banco_);
    ASSERT_EQ(s.codigo, 0) << s.err;
    pl::AbrirConexao(pl::TConfigConexao::DeEspecificacao("fb:" + banco_), false);
    const double faixas[][4] = {{0, 2259.20, 0, 0},
                                {2259.21, 2826.65, 7.5, 169.44},
                                {2826.66, 3751.05, 15, 381.44},
                                {3751.06, 4664.68, 22.5, 662.77},
                                {4664.69, 0, 27.5, 896.00}};
    // The top band has no upper limit: its 0 is stored as null, while 2259.20 and the others go in
    // as they are.
    for (const auto& f : faixas)
      pl::ExecutarSQLDireto(
          "INSERT INTO FAIXAIRRF (DATAINICIAL, TIPOALIQUOTA, LIMITEDE, LIMITEATE, ALIQUOTA, DEDUZIR) "
          "VALUES (:D, 1, :DE, :ATE, :A, :R)",
          pl::VarArrayOf({pl::Variant::FromDate(pl::EncodeDate(2024, 2, 1)), f[0],
                          f[1] > 0 ? pl::Variant(f[1]) : pl::Variant(), f[2], f[3]}));
    pl::FecharConexao();
  }
  void TearDown() override {
    // With an error code, remove_all reports a failed deletion without throwing out of the
    // teardown.
    std::error_code ec;
    fs::remove_all(pasta_, ec);
  }

  // Runs the program through the shell and waits for it. Standard output comes through the pipe;
  // standard error goes to a file that each run overwrites, read only after the process ends.
  Saida Rodar(const std::string& args) {
    const fs::path err = pasta_ / "stderr.txt";
    const std::string linha = pl::JuntoAoPrograma(FOLHA_BIN) + " --plugin " + pl::JuntoAoPrograma(STAFFDESK_PLUGIN) + " --out " +
                              pasta_.string() + " " + args + " 2>" + err.string();
    Saida s;
    FILE* p = ::popen(linha.c_str(), "r");
    if (!p) return s;
    std::array<char, 4096> buf;
    size_t n;
    while ((n = std::fread(buf.data(), 1, buf.size(), p)) > 0) s.out.append(buf.data(), n);
    const int st = ::pclose(p);
    s.codigo = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    std::ifstream f(err, std::ios::binary);
    std::stringstream t;
    t << f.rdbuf();
    s.err = t.str();
    return s;
  }

  fs::path pasta_;
  std::string banco_;
};

TEST_F(TestePensaoFolha, MenuTemAAcaoDaTelaDeTeste) {
  Saida s = Rodar("menu");
  ASSERT_EQ(s.codigo, 0) << s.err;
  EXPECT_NE(s.out.find("Teste Pensão"), std::string::npos) << s.out;
  EXPECT_NE(s.out.find("Cálculo da Pensão Judicial (actTnMoxDPCalculoPensao)"), std::string::npos) << s.out;
}

// The base less the alimony, 5000 - 1454.90 = 3545.10, falls in the 15% band: 3545.10 x 0.15 -
// 381.44 gives about 150.32. The base date must not precede the bands' start, 01/02/2024.
TEST_F(TestePensaoFolha, ImpostoDaPensaoPelaAcaoDoMenuSemAssistencia) {
  // 30% of 5000 net of tax: alimony and tax settle at 1454.90 and 150.3244.
  Saida s = Rodar("run actTnMoxDPCalculoPensao --db fb:" + banco_ +
                  " pRendaBruta=5000 pBaseIRRF=5000 pPercPensao=30 pDataBase=15/03/2024 pTipoAliquota=1");
  ASSERT_EQ(s.codigo, 0) << s.err;
  EXPECT_NE(s.out.find("Valor do IRRF: 150,3244"), std::string::npos) << s.out;
  // Below the first band the typed tax stays.
  Saida abaixo = Rodar("run TnMoxDPCalculoPensao --db fb:" + banco_ +
                       " pRendaBruta=2000 pBaseIRRF=2000 pPercPensao=30 pDataBase=15/03/2024 pValorIRRF=7");
  ASSERT_EQ(abaixo.codigo, 0) << abaixo.err;
  EXPECT_NE(abaixo.out.find("Valor do IRRF: 7"), std::string::npos) << abaixo.out;
}

}  // namespace
