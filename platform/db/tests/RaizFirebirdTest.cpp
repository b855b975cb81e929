// The embedded engine's root folder: private to the user, its files written
// afresh, anything another user could have prepared refused.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>

#include "platform/db/Conexao.h"

namespace {

namespace fs = std::filesystem;
using pl::Exception;

std::string Ler(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

void Gravar(const fs::path& p, const std::string& texto) { std::ofstream(p, std::ios::binary) << texto; }

mode_t Modo(const fs::path& p) {
  struct stat st {};
  ::lstat(p.c_str(), &st);
  return st.st_mode & 07777;
}

class RaizFirebird : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string molde = (fs::temp_directory_path() / "folha-raiz-XXXXXX").string();
    ASSERT_NE(::mkdtemp(molde.data()), nullptr);
    base_ = molde;
    if (const char* f = std::getenv("FIREBIRD")) firebird_ = f;
    if (const char* x = std::getenv("XDG_RUNTIME_DIR")) xdg_ = x;
    ::unsetenv("FIREBIRD");
  }
  void TearDown() override {
    // The process's own engine must not be pointed at a folder removed here.
    Restaurar("FIREBIRD", firebird_);
    Restaurar("XDG_RUNTIME_DIR", xdg_);
    std::error_code ec;
    fs::remove_all(base_, ec);
  }
  static void Restaurar(const char* nome, const std::optional<std::string>& valor) {
    if (valor)
      ::setenv(nome, valor->c_str(), 1);
    else
      ::unsetenv(nome);
  }
  // Prepares the root and takes the variable back at once.
  bool Preparar(const fs::path& raiz) {
    bool r = pl::PrepararRaizFirebird(raiz.string());
    ::unsetenv("FIREBIRD");
    return r;
  }

  fs::path base_;
  std::optional<std::string> firebird_, xdg_;
};

TEST_F(RaizFirebird, IsCreatedPrivateAndItsFilesAreWrittenAfresh) {
  const fs::path raiz = base_ / "raiz";
  const char* anterior = std::getenv("FIREBIRD");
  ASSERT_EQ(anterior, nullptr);
  if (!pl::PrepararRaizFirebird(raiz.string())) GTEST_SKIP() << "Firebird não instalado";
  EXPECT_EQ(std::string(std::getenv("FIREBIRD")), raiz.string());
  ::unsetenv("FIREBIRD");
  EXPECT_EQ(Modo(raiz), 0700u);
  const fs::path plugins = fs::read_symlink(raiz / "plugins");
  const std::string conf = Ler(raiz / "plugins.conf");
  EXPECT_NE(Ler(raiz / "firebird.conf").find("ServerMode = SuperClassic"), std::string::npos);

  // What stands in the folder is never taken as found: a configuration
  // naming another library, a link to another plug-in folder, an alias file.
  fs::create_directory(base_ / "outro");
  Gravar(raiz / "plugins.conf", "Plugin = Remote {\n  Module = " + (base_ / "outro" / "lib.so").string() + "\n}\n");
  Gravar(raiz / "firebird.conf", "ServerMode = Super\n");
  Gravar(raiz / "databases.conf", "x = /tmp/x.fdb\n");
  fs::remove(raiz / "plugins");
  fs::create_directory_symlink(base_ / "outro", raiz / "plugins");
  ASSERT_TRUE(Preparar(raiz));
  EXPECT_EQ(Ler(raiz / "plugins.conf"), conf);
  EXPECT_NE(Ler(raiz / "firebird.conf").find("ServerMode = SuperClassic"), std::string::npos);
  EXPECT_FALSE(fs::exists(raiz / "databases.conf"));
  EXPECT_EQ(fs::read_symlink(raiz / "plugins"), plugins);

  // A folder of ours that others may read is closed again.
  fs::permissions(raiz, fs::perms(0755));
  ASSERT_TRUE(Preparar(raiz));
  EXPECT_EQ(Modo(raiz), 0700u);
}

TEST_F(RaizFirebird, FoldersOthersCouldHavePreparedAreRefused) {
  const bool root = ::geteuid() == 0;
  struct Caso {
    const char* nome;
    std::function<fs::path()> montar;  // gives the root folder to try
    const char* mensagem;
  } casos[] = {
      {"link simbólico",
       [&] {
         fs::create_directory(base_ / "alvo");
         fs::permissions(base_ / "alvo", fs::perms(0700));
         fs::create_directory_symlink(base_ / "alvo", base_ / "raiz1");
         return base_ / "raiz1";
       },
       "é um link simbólico"},
      {"aberta a todos",
       [&] {
         fs::create_directory(base_ / "raiz2");
         fs::permissions(base_ / "raiz2", fs::perms(0777));
         return base_ / "raiz2";
       },
       "pode ser alterada por outros usuários (modo 0777)"},
      {"arquivo",
       [&] {
         Gravar(base_ / "raiz3", "x");
         return base_ / "raiz3";
       },
       "não é uma pasta"},
      {"link acima",
       [&] {
         fs::create_directory(base_ / "real");
         fs::create_directory_symlink(base_ / "real", base_ / "atalho");
         return base_ / "atalho" / "raiz";
       },
       "passa pelo link simbólico"},
      {"pasta acima aberta",
       [&] {
         fs::create_directory(base_ / "aberta");
         fs::permissions(base_ / "aberta", fs::perms(0777));
         return base_ / "aberta" / "raiz";
       },
       "pode ser alterada por outros usuários (modo 0777)"},
      {"caminho relativo", [&] { return fs::path("relativa/raiz"); }, "caminho absoluto"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    const fs::path raiz = c.montar();
    try {
      Preparar(raiz);
      ADD_FAILURE() << "pasta aceita: " << raiz;
    } catch (const Exception& e) {
      EXPECT_NE(std::string(e.what()).find(c.mensagem), std::string::npos) << e.what();
    }
    EXPECT_EQ(std::getenv("FIREBIRD"), nullptr);
  }
  // Nothing was written through the link.
  EXPECT_TRUE(fs::is_empty(base_ / "alvo"));

  if (root) {
    // A folder of another user, even a private one.
    const fs::path alheia = base_ / "alheia";
    fs::create_directory(alheia);
    fs::permissions(alheia, fs::perms(0700));
    ASSERT_EQ(::chown(alheia.c_str(), 65534, 65534), 0);
    try {
      Preparar(alheia);
      ADD_FAILURE() << "pasta de outro usuário aceita";
    } catch (const Exception& e) {
      EXPECT_NE(std::string(e.what()).find("pertence a outro usuário (uid 65534)"), std::string::npos) << e.what();
    }
    EXPECT_TRUE(fs::is_empty(alheia));
  }
}

TEST_F(RaizFirebird, DefaultIsTheUsersRuntimeFolderWhenItIsHis) {
  const std::string tmp = "/tmp/folha-firebird-" + std::to_string(::geteuid());
  ::unsetenv("XDG_RUNTIME_DIR");
  EXPECT_EQ(pl::PastaRaizFirebirdPadrao(), tmp);
  ::setenv("XDG_RUNTIME_DIR", base_.c_str(), 1);
  EXPECT_EQ(pl::PastaRaizFirebirdPadrao(), (base_ / "folha-firebird").string());
  ::setenv("XDG_RUNTIME_DIR", "relativa", 1);
  EXPECT_EQ(pl::PastaRaizFirebirdPadrao(), tmp);
  if (::geteuid() == 0) {
    // Another user's runtime folder (a root command run with his environment).
    ASSERT_EQ(::chown(base_.c_str(), 65534, 65534), 0);
    ::setenv("XDG_RUNTIME_DIR", base_.c_str(), 1);
    EXPECT_EQ(pl::PastaRaizFirebirdPadrao(), tmp);
  }
}

}  // namespace
