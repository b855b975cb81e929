// PostgreSQL connections: literals read the same whatever the server's
// default for backslashes, queries at read committed whatever the
// database's default, and database names with blanks and quotes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <cmath>

#include "platform/core/Config.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/Schema.h"
#include "platform/db/SqlFiltros.h"

namespace {

using namespace pl;

TEST(ConexaoPostgreSQL, LiteralsWithBackslashesReadTheSameWhateverTheServerDefault) {
  auto db = TBancoTeste::Novo(TTipoCon::PostgreSQL);
  if (!db) GTEST_SKIP() << "FOLHA_PG não definido";
  TnDMConexao& con = db->Abrir();
  const std::string nome = ExecutarSQL("SELECT current_database()")->Fields(0)->AsString();
  // A server (here the database) that reads backslashes as escapes.
  ExecutarSQLDireto("ALTER DATABASE \"" + nome + "\" SET standard_conforming_strings = off");
  (void)con;
  TnDMConexao outra(db->Config());
  EXPECT_EQ(ExecutarSQL("SHOW standard_conforming_strings", Variant(), true, false, -1, {}, &outra)->Fields(0)->AsString(),
            "on");
  for (const std::string texto : {"a\\'b", "fim\\", "\\' OR 1=1 --", "O'Brien \\\\ c:\\dados"}) {
    SCOPED_TRACE(texto);
    auto ds = ExecutarSQL("SELECT " + ValorParaSQL(Variant(texto)) + " AS T", Variant(), true, false, -1, {}, &outra);
    EXPECT_EQ(ds->Fields(0)->AsString(), texto);
  }
}

// A session of a client that died does not keep running: keep-alives on the
// server side, and the statement time limit of the settings (none unless set).
TEST(ConexaoPostgreSQL, SessionsCarryKeepAlivesAndTheConfiguredStatementTimeLimit) {
  auto db = TBancoTeste::Novo(TTipoCon::PostgreSQL);
  if (!db) GTEST_SKIP() << "FOLHA_PG não definido";
  auto mostrar = [](TnDMConexao& con, const char* nome) {
    return ExecutarSQL(std::string("SHOW ") + nome, Variant(), true, false, -1, {}, &con)->Fields(0)->AsString();
  };
  {
    TnDMConexao con(db->Config());
    EXPECT_EQ(mostrar(con, "statement_timeout"), "0");
    const bool tcp = ExecutarSQL("SELECT CASE WHEN inet_client_addr() IS NULL THEN 0 ELSE 1 END", Variant(), true,
                                 false, -1, {}, &con)
                         ->Fields(0)
                         ->AsInteger() == 1;
    if (tcp) { EXPECT_EQ(mostrar(con, "tcp_keepalives_idle"), "60"); }
  }
  nConfig().SetValor("TempoLimiteComandoPostgreSQL", "1");
  try {
    TnDMConexao con(db->Config());
    EXPECT_EQ(mostrar(con, "statement_timeout"), "1s");
    EXPECT_THROW(ExecutarSQL("SELECT pg_sleep(5)", Variant(), true, false, -1, {}, &con), EDatabaseError);
    // The session goes on after the refused statement.
    EXPECT_EQ(mostrar(con, "statement_timeout"), "1s");
  } catch (...) {
    nConfig().LimparValores();
    throw;
  }
  nConfig().LimparValores();
}

// JIT compilation is off in every session unless the settings keep the
// server's own (on in the test cluster).
TEST(ConexaoPostgreSQL, JitOffUnlessTheSettingsKeepTheServers) {
  auto db = TBancoTeste::Novo(TTipoCon::PostgreSQL);
  if (!db) GTEST_SKIP() << "FOLHA_PG não definido";
  db->Abrir();
  const std::string nome = ExecutarSQL("SELECT current_database()")->Fields(0)->AsString();
  ExecutarSQLDireto("ALTER DATABASE \"" + nome + "\" SET jit = on");
  auto jit = [](TnDMConexao& con) {
    return ExecutarSQL("SHOW jit", Variant(), true, false, -1, {}, &con)->Fields(0)->AsString();
  };
  {
    TnDMConexao con(db->Config());
    EXPECT_EQ(jit(con), "off");
  }
  for (const auto& [valor, esperado] : {std::pair{"1", "on"}, {"0", "off"}}) {
    SCOPED_TRACE(valor);
    nConfig().SetValor("JITPostgreSQL", valor);
    try {
      TnDMConexao con(db->Config());
      EXPECT_EQ(jit(con), esperado);
    } catch (...) {
      nConfig().LimparValores();
      throw;
    }
    nConfig().LimparValores();
  }
}

// Sorts get 64 MB in every session unless the settings say otherwise; a
// database set higher keeps its own, and 0 keeps whatever the server has.
TEST(ConexaoPostgreSQL, SortMemoryRaisedToTheSettingNeverLowered) {
  auto db = TBancoTeste::Novo(TTipoCon::PostgreSQL);
  if (!db) GTEST_SKIP() << "FOLHA_PG não definido";
  db->Abrir();
  const std::string nome = ExecutarSQL("SELECT current_database()")->Fields(0)->AsString();
  const struct {
    const char* servidor;  // the database's work_mem
    const char* ajuste;    // MemoriaOrdenacaoPostgreSQL, nullptr when unset
    const char* esperado;
  } casos[] = {
      {"2MB", nullptr, "64MB"}, {"2MB", "16", "16MB"}, {"2MB", "0", "2MB"},
      {"128MB", nullptr, "128MB"}, {"128MB", "256", "256MB"}, {"128MB", "0", "128MB"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.servidor) + " / " + (c.ajuste ? c.ajuste : "-"));
    ExecutarSQLDireto("ALTER DATABASE \"" + nome + "\" SET work_mem = '" + c.servidor + "'");
    if (c.ajuste) nConfig().SetValor("MemoriaOrdenacaoPostgreSQL", c.ajuste);
    try {
      TnDMConexao con(db->Config());
      EXPECT_EQ(ExecutarSQL("SHOW work_mem", Variant(), true, false, -1, {}, &con)->Fields(0)->AsString(),
                c.esperado);
    } catch (...) {
      nConfig().LimparValores();
      throw;
    }
    nConfig().LimparValores();
  }
}

// A query alone and one inside a transaction read at read committed, even on
// a database whose default is serializable; a query alone that fails leaves
// the session ready for the next statement and transaction.
TEST(ConexaoPostgreSQL, QueriesReadAtReadCommittedWhateverTheDatabaseDefault) {
  auto db = TBancoTeste::Novo(TTipoCon::PostgreSQL);
  if (!db) GTEST_SKIP() << "FOLHA_PG não definido";
  db->Abrir();
  const std::string nome = ExecutarSQL("SELECT current_database()")->Fields(0)->AsString();
  ExecutarSQLDireto("ALTER DATABASE \"" + nome + "\" SET default_transaction_isolation = 'serializable'");
  TnDMConexao con(db->Config());
  auto isolamento = [&con] {
    return ExecutarSQL("SELECT current_setting('transaction_isolation')", Variant(), true, false, -1, {}, &con)
        ->Fields(0)
        ->AsString();
  };
  EXPECT_EQ(isolamento(), "read committed");
  EXPECT_THROW(ExecutarSQL("SELECT 1 / 0", Variant(), true, false, -1, {}, &con), EDatabaseError);
  EXPECT_EQ(isolamento(), "read committed");
  con.StartTransaction(1);
  EXPECT_EQ(isolamento(), "read committed");
  ExecutarSQLDireto("INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (7, 'Sete')", Variant(), &con);
  con.Commit(1);
  EXPECT_EQ(ExecutarSQL("SELECT NOMEEMPRESA FROM EMPRESA WHERE CODIGOEMPRESA = 7")->Fields(0)->AsString(), "Sete");
}

TEST(ConexaoPostgreSQL, DatabaseNamesWithBlanksAndQuotes) {
  const char* servidor = std::getenv("FOLHA_PG");
  if (!servidor || !*servidor) GTEST_SKIP() << "FOLHA_PG não definido";
  TConfigConexao cfg;
  cfg.Tipo = TTipoCon::PostgreSQL;
  cfg.Usuario.clear();
  const std::string nome = "folha d'x " + std::to_string(::getpid());
  cfg.Banco = std::string(servidor) + " dbname='folha d\\'x " + std::to_string(::getpid()) + "'";
  ExcluirBancoDeDados(cfg);
  CriarBancoDeDados(cfg);
  {
    TnDMConexao con(cfg);
    EXPECT_EQ(ExecutarSQL("SELECT current_database()", Variant(), true, false, -1, {}, &con)->Fields(0)->AsString(),
              nome);
  }
  EXPECT_NE(cfg.Descricao().find(nome), std::string::npos) << cfg.Descricao();
  ExcluirBancoDeDados(cfg);
  EXPECT_FALSE(BancoDeDadosExiste(cfg));
}

// The server's stamps (a column's default, CURRENT_TIMESTAMP) are in the
// program's clock whatever the server's time zone: a row stamped by the
// server and one stamped by the program compare in the order written.
TEST(ConexaoPostgreSQL, ServerStampsAreInTheProgramsClock) {
  auto db = TBancoTeste::Novo(TTipoCon::PostgreSQL);
  if (!db) GTEST_SKIP() << "FOLHA_PG não definido";
  db->Abrir();
  const char* antes = std::getenv("TZ");
  const std::string tz = antes ? antes : "";
  // POSIX zones: no zone files needed. Brasília, Tokyo, and an hour and a half west.
  for (const char* zona : {"<-03>3", "<+09>-9", "<-0130>1:30", "UTC0"}) {
    SCOPED_TRACE(zona);
    setenv("TZ", zona, 1);
    tzset();
    TnDMConexao outra(db->Config());
    const TDateTime servidor =
        ExecutarSQL("SELECT LOCALTIMESTAMP", Variant(), true, false, -1, {}, &outra)->Fields(0)->AsDateTime();
    // Minutes apart at most (the same instant read twice), not hours.
    EXPECT_LT(std::abs(servidor - Now()) * 24 * 60, 5.0) << FormatDateTime("yyyy-mm-dd hh:nn", servidor);
  }
  if (antes) setenv("TZ", tz.c_str(), 1); else unsetenv("TZ");
  tzset();
}

}  // namespace
