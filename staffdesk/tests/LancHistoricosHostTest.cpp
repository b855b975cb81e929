// The union history entry run from the command line with the union chosen
// in the look-up of the code cell (--consulta), then saved.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/Config.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"

namespace {

namespace fs = std::filesystem;

// Creates the database with the program itself, adds one company, one contract and two unions over
// a direct connection, and then runs the screen as a child process. Rodar returns the exit code
// and leaves the output in one file, which Saida reads, while SindicatoNovo reads back what was
// saved. The direct connection is closed before each run of the screen, so the test's process does
// not hold the database meanwhile.
class LancHistoricosHost : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string molde = (fs::temp_directory_path() / "folha-lanchist-XXXXXX").string();
    ASSERT_NE(::mkdtemp(molde.data()), nullptr);
    pasta_ = molde;
    banco_ = "fb:" + (pasta_ / "folha.fdb").string();
    ASSERT_EQ(Rodar("db create --db " + banco_), 0) << Saida();
    pl::AbrirConexao(pl::TConfigConexao::DeEspecificacao(banco_), false);
    // The contract starts with union 1 from April 2025, so a saved 2 comes from the look-up and
    // not from the earlier entry.
    for (const char* sql : {
             "INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Empresa Um')",
             "INSERT INTO CFGEMPRESAMOX (CODIGOEMPRESA) VALUES (1)",
             "INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC) VALUES (1, 'Ana')",
             "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM) "
             "VALUES (1, 1, 1, 1, DATE '2020-01-01')",
             "INSERT INTO SINDICATO (CODIGOSIND, NOMESIND) VALUES (1, 'Comerciários')",
             "INSERT INTO SINDICATO (CODIGOSIND, NOMESIND) VALUES (2, 'Metalúrgicos')",
             "INSERT INTO FUNCSINDICATO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOSIND, SINDICALIZADO, "
             "DESCMENSSIND, DESCCONTRIBSIND, MESCONTRIBSIND) VALUES (1, 1, DATE '2025-04-01', 1, '1', '0', '0', 3)",
         })
      pl::ExecutarSQLDireto(sql);
    pl::FecharConexao();
  }
  void TearDown() override {
    // SetUp may have stopped with the connection still open; it is closed before the folder with
    // the database goes.
    pl::FecharConexao();
    std::error_code ec;
    fs::remove_all(pasta_, ec);
  }
  int Rodar(const std::string& args) {
    // Both output streams go to saida.txt and each run overwrites it, so Saida shows only the
    // latest run.
    const std::string linha = pl::JuntoAoPrograma(FOLHA_BIN) + " --plugin " + pl::JuntoAoPrograma(STAFFDESK_PLUGIN) +
                              " --plugin " + pl::JuntoAoPrograma(RECORDSDESK_PLUGIN) + " --out " + pasta_.string() +
                              " " + args + " > " + (pasta_ / "saida.txt").string() + " 2>&1";
    const int st = std::system(linha.c_str());
    return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  }
  std::string Saida() const {
    std::ifstream f(pasta_ / "saida.txt");
    return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  }
  // The union of the contract's entry from 01/08/2025; -1 when none.
  int SindicatoNovo() {
    pl::AbrirConexao(pl::TConfigConexao::DeEspecificacao(banco_), false);
    auto ds = pl::ExecutarSQL("SELECT CODIGOSIND FROM FUNCSINDICATO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 1 "
                              "AND DATAINICIAL = DATE '2025-08-01'");
    const int r = ds->RecordCount() == 0 ? -1 : ds->Fields(0)->AsInteger();
    // The data set is released while its connection is still open.
    ds.reset();
    pl::FecharConexao();
    return r;
  }
  fs::path pasta_;
  std::string banco_;
};

TEST_F(LancHistoricosHost, UnionChosenInTheCellLookUpIsSaved) {
  // The trailing space lets each call append its own arguments.
  const std::string tela = "run TnMoxDPLancHistSindicato pDataInicial=01/08/2025 pDescContrib=0 --selecao CodigoEmpresa=1 ";
  // Malformed, then a union the look-up lacks: exit 2, nothing written.
  EXPECT_EQ(Rodar(tela + "--consulta CODIGOSIND=2 --botao actGravar --db " + banco_), 2) << Saida();
  EXPECT_NE(Saida().find("incompleta (use [GRADE:]COLUNA@LINHA=CODIGO)"), std::string::npos) << Saida();
  // Only unions 1 and 2 exist, so 7 is well formed but not found.
  EXPECT_EQ(Rodar(tela + "--consulta CODIGOSIND@1=7 --botao actGravar --db " + banco_), 2) << Saida();
  EXPECT_NE(Saida().find("Código 7 não encontrado na consulta Sindicatos."), std::string::npos) << Saida();
  // Checked after both refused runs: neither wrote an entry although actGravar was on the command
  // line.
  EXPECT_EQ(SindicatoNovo(), -1);
  ASSERT_EQ(Rodar(tela + "--consulta CODIGOSIND@1=2 --botao actGravar --db " + banco_), 0) << Saida();
  EXPECT_EQ(SindicatoNovo(), 2);
}

}  // namespace
