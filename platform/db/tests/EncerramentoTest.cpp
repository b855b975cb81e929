// A connection whose database went away under it (the engine shut down, or
// the database shut down by another process) closes without aborting the
// program. Each case runs in a child process: the engine stays down there.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <ibase.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>

#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"

namespace {

namespace fs = std::filesystem;

// Opens a write transaction with a row in it on a new test database.
std::unique_ptr<pl::TBancoTeste> TransacaoAberta() {
  auto db = pl::TBancoTeste::Novo(pl::TTipoCon::FireBird);
  pl::TnDMConexao& con = db->Abrir();
  con.StartTransaction();
  pl::ExecutarSQLDireto("INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Empresa')");
  return db;
}

TEST(Encerramento, ClosingAfterTheEngineShutDownDoesNotAbort) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        auto db = TransacaoAberta();
        // What the engine does by itself on Ctrl+C when it gets the signal.
        auto desligar = reinterpret_cast<int (*)(unsigned int, int)>(::dlsym(RTLD_DEFAULT, "fb_shutdown"));
        if (!desligar) std::exit(10);
        desligar(0, fb_shutrsn_signal);
        try {
          pl::ExecutarSQLDireto("UPDATE EMPRESA SET NOMEEMPRESA = 'y'");
        } catch (const std::exception&) {
        }
        pl::FecharConexao();
        db.reset();
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST(Encerramento, ClosingADatabaseShutDownByAnotherProcessDoesNotAbort) {
  if (std::system("command -v gfix >/dev/null 2>&1") != 0) GTEST_SKIP() << "gfix não instalado";
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        // The shared server mode, so that gfix reaches the database in use.
        std::string raiz = (fs::temp_directory_path() / "folha-encerr-XXXXXX").string();
        if (!::mkdtemp(raiz.data()) || !pl::PrepararRaizFirebird(raiz + "/fb")) std::exit(10);
        auto db = TransacaoAberta();
        const std::string gfix = "gfix -user SYSDBA -shut full -force 0 '" + db->Config().Banco + "' 2>&1";
        if (std::system(gfix.c_str()) != 0) std::exit(11);
        try {
          pl::ExecutarSQLDireto("UPDATE EMPRESA SET NOMEEMPRESA = 'y'");
        } catch (const std::exception&) {
        }
        pl::FecharConexao();
        db.reset();
        fs::remove_all(raiz);
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
