// The termination functions through `folha expr` with the plug-in loaded,
// on both databases: the worked days with the host's calendar-pay setting,
// a notice split, a contract column by name, and a failure reported with
// the function's message.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/core/Config.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"

namespace {

namespace fs = std::filesystem;

// Holds what one run of the command left behind. The exit code keeps -1 when the pipe cannot be
// opened or the process ends without a normal exit, so a check for 0 fails in both cases.
struct SaidaExpr {
  int codigo = -1;
  std::string out, err;
};

// Seeds rows through its own connection and then runs the program as a separate process against
// the same database. Anything a test adds must therefore be written, and the connection closed,
// before Expr is called.
class RescisaoHost : public ::testing::TestWithParam<pl::TTipoCon> {
 protected:
  void SetUp() override {
    banco_ = pl::TBancoTeste::Novo(GetParam());
    if (!banco_) GTEST_SKIP() << "FOLHA_PG não definido";
    // mkdtemp overwrites the six X characters in place, so it needs this writable string. The
    // folder is kept in pasta_ only after the call succeeded, which lets TearDown tell whether
    // there is anything to delete.
    std::string molde = (fs::temp_directory_path() / "folha-rescisao-XXXXXX").string();
    ASSERT_NE(::mkdtemp(molde.data()), nullptr);
    pasta_ = molde;
    // Pasted as it is into a shell command: it starts with a space to part it from the option
    // before, and the single quotes keep the database path as one argument.
    db_ = (GetParam() == pl::TTipoCon::FireBird ? " --db 'fb:" : " --db 'pg:") + banco_->Config().Banco + "'";
    banco_->Abrir();
    // Contracts 8 and 9 differ in category, 101 against 111, and the intermittent tests use 9.
    // Contract 7 starts on 2023-01-01, so a notice dated 05/01/2024 finds one full year of
    // service.
    for (const char* s : {
             "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM, "
             "CATEGESOCIAL) VALUES (1, 8, 8, 1, DATE '2020-01-01', 101)",
             "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM, "
             "CATEGESOCIAL) VALUES (1, 9, 9, 1, DATE '2020-01-01', 111)",
             "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM, "
             "CATEGESOCIAL) VALUES (1, 7, 7, 1, DATE '2023-01-01', 101)",
             "INSERT INTO CAUSADEMISSAO (CODIGOCAUSA, DESCRCAUSA, SALDOSALARIO1, SALDOSALARIO2, AVISOPREVINDEN2) "
             "VALUES (9, 'Sem justa causa', '1', '1', '1')",
         })
      pl::ExecutarSQLDireto(s);
    pl::FecharConexao();
  }
  // Runs even when SetUp skipped the test, so banco_ may be null and pasta_ empty here. The
  // connection is closed before the database object goes, and the error-code form of remove_all
  // keeps a failed clean-up from throwing.
  void TearDown() override {
    pl::FecharConexao();
    banco_.reset();
    std::error_code ec;
    if (!pasta_.empty()) fs::remove_all(pasta_, ec);
  }
  // The expression goes between single quotes, so its double quotes and brackets reach the program
  // untouched; it must not contain a single quote itself. The extra options need their own leading
  // space. Only standard output comes through the pipe, hence the file for standard error.
  SaidaExpr Expr(const std::string& expressao, const std::string& extra = "") {
    const fs::path err = pasta_ / "stderr.txt";
    const std::string linha = pl::JuntoAoPrograma(FOLHA_BIN) + " --plugin " +
                              pl::JuntoAoPrograma(RECORDSDESK_PLUGIN) + extra + db_ + " expr '" + expressao +
                              "' 2>" + err.string();
    SaidaExpr s;
    FILE* p = ::popen(linha.c_str(), "r");
    if (!p) return s;
    std::array<char, 4096> buf;
    size_t n;
    while ((n = std::fread(buf.data(), 1, buf.size(), p)) > 0) s.out.append(buf.data(), n);
    const int st = ::pclose(p);
    s.codigo = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    // Read after pclose, which waits for the process to end, so the error text is complete.
    std::ifstream f(err, std::ios::binary);
    std::stringstream t;
    t << f.rdbuf();
    s.err = t.str();
    return s;
  }

  std::unique_ptr<pl::TBancoTeste> banco_;
  fs::path pasta_;
  std::string db_;
};

// Each case is one full command run, and the expected text includes the line break the command
// prints. With both last arguments at 1, day 15 gives 16; with both at 0, 31 March gives 30; with
// both at 1 and gPgtoDemMens=2, the same date gives 31 + 1 = 32.
TEST_P(RescisaoHost, FunctionsAnswerThroughTheExpressionCommand) {
  struct Caso {
    const char* expressao;
    const char* extra;
    const char* saida;
  };
  const Caso casos[] = {
      {R"(EXTERNO("PEGARDIASTRAB",["1","8","9","0","9","15/04/2025","1","1"]))", "", "16\n"},
      {R"(EXTERNO("PEGARDIASTRAB",["1","8","9","0","9","31/03/2025","0","0"]))", "", "30\n"},
      {R"(EXTERNO("PEGARDIASTRAB",["1","8","9","0","9","31/03/2025","1","1"]))", " --var gPgtoDemMens=2", "32\n"},
      {R"(EXTERNO("FAVPEGARVALORDIASAVINDEN",["1","7","0","9","0","0","0","0","0","1","2","05/01/2024","05/01/2024","R1"]))",
       "", "33\n"},
      {R"(EXTERNO("PEGARVALORFUNCCONTRATO",["1","7","FLD_CATEGESOCIAL"]))", "", "101\n"},
      {R"(EXTERNO("HABILITACAMPOSAVISOPREVIO",["0","7","05/01/2024","9","0","1"]))", "", "1\n"},
  };
  for (const Caso& c : casos) {
    const SaidaExpr s = Expr(c.expressao, c.extra);
    EXPECT_EQ(s.codigo, 0) << c.expressao << "\n" << s.err;
    EXPECT_EQ(s.out, c.saida) << c.expressao << "\n" << s.err;
  }
}

// The call-up runs from 7 to 10 April with both ends counted, which makes 4 days. The date passed
// in, 15 April, would give a larger figure if the days were taken from the calendar.
TEST_P(RescisaoHost, IntermittentWorkerGetsTheCallUpDaysOfTheMonth) {
  banco_->Abrir();
  pl::ExecutarSQLDireto("INSERT INTO FUNCCONTRINTERMITENTE (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOCONVOCACAO, "
                        "DATAINICIAL, DATAFINAL, SITUACAO) VALUES (1, 9, 1, DATE '2025-04-07', DATE '2025-04-10', 0)");
  pl::FecharConexao();
  const SaidaExpr s = Expr(R"(EXTERNO("PEGARDIASTRAB",["1","9","9","0","9","15/04/2025","0","0"]))");
  EXPECT_EQ(s.codigo, 0) << s.err;
  EXPECT_EQ(s.out, "4\n") << s.err;
}

TEST_P(RescisaoHost, FailureCarriesTheFunctionsMessage) {
  // The call-ups cannot be read: the error names the worked days.
  banco_->Abrir();
  // With the table gone the query fails instead of finding no rows, which is a different case from
  // a worker without call-ups. The call is the same as in the intermittent test.
  pl::ExecutarSQLDireto("DROP TABLE FUNCCONTRINTERMITENTE");
  pl::FecharConexao();
  const SaidaExpr s = Expr(R"(EXTERNO("PEGARDIASTRAB",["1","9","9","0","9","15/04/2025","0","0"]))");
  EXPECT_NE(s.codigo, 0) << s.out;
  // A non-zero code could also come from a program that never started, so the function's own text
  // must be found in the error output too.
  EXPECT_NE(s.err.find("Ocorreu um erro ao Buscar os Dias Trabalhados"), std::string::npos) << s.err;
}

INSTANTIATE_TEST_SUITE_P(Firebird, RescisaoHost, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, RescisaoHost, ::testing::Values(pl::TTipoCon::PostgreSQL));

}  // namespace
