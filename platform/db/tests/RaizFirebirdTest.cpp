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
#include <utility>

#include "platform/db/Conexao.h"
#include "platform/db/PastasFirebird.h"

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
    if (const char* l = std::getenv("FIREBIRD_LOCK")) travas_ = l;
    ::unsetenv("FIREBIRD");
  }
  void TearDown() override {
    // The process's own engine must not be pointed at a folder removed here.
    Restaurar("FIREBIRD", firebird_);
    Restaurar("XDG_RUNTIME_DIR", xdg_);
    Restaurar("FIREBIRD_LOCK", travas_);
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
  std::optional<std::string> firebird_, xdg_, travas_;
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

// The message of a check, "" when it passed.
std::string Recusa(const std::function<void()>& conferir) {
  try {
    conferir();
  } catch (const Exception& e) {
    return e.what();
  }
  return "";
}

TEST_F(RaizFirebird, TheLockFolderIsCheckedAsTheRootIs) {
  const bool root = ::geteuid() == 0;
  // A missing one is made as the engine makes it.
  ::setenv("FIREBIRD_LOCK", (base_ / "nova").c_str(), 1);
  EXPECT_EQ(pl::PastaTravasFirebird(), (base_ / "nova").string());
  EXPECT_EQ(Recusa(pl::ConferirPastaTravasFirebird), "");
  EXPECT_EQ(Modo(base_ / "nova"), 0770u);
  // Named with a closing slash it is the same folder (not one above itself).
  ::setenv("FIREBIRD_LOCK", ((base_ / "nova").string() + "/").c_str(), 1);
  EXPECT_EQ(Recusa(pl::ConferirPastaTravasFirebird), "");
  // The user's own folder open to all is closed to them; what is in it stays.
  fs::create_directory(base_ / "aberta");
  Gravar(base_ / "aberta" / "fb_init", "");
  fs::permissions(base_ / "aberta", fs::perms(0777));
  ::setenv("FIREBIRD_LOCK", (base_ / "aberta").c_str(), 1);
  EXPECT_EQ(Recusa(pl::ConferirPastaTravasFirebird), "");
  EXPECT_EQ(Modo(base_ / "aberta") & 0002, 0u);
  EXPECT_TRUE(fs::exists(base_ / "aberta" / "fb_init"));

  struct Caso {
    const char* nome;
    bool precisaRoot;
    std::function<fs::path()> montar;
    const char* mensagem;
  } casos[] = {
      {"link simbólico", false,
       [&] {
         fs::create_directory(base_ / "alvo");
         fs::create_directory_symlink(base_ / "alvo", base_ / "link");
         return base_ / "link";
       },
       "é um link simbólico"},
      {"arquivo", false,
       [&] {
         Gravar(base_ / "arquivo", "");
         return base_ / "arquivo";
       },
       "não é uma pasta"},
      {"link dentro", false,
       [&] {
         fs::create_directory(base_ / "comlink");
         fs::create_symlink(base_ / "qualquer.fdb", base_ / "comlink" / "fb_lock_1");
         return base_ / "comlink";
       },
       "comlink/fb_lock_1, na pasta de travas do motor Firebird"},
      {"pasta acima aberta", false,
       [&] {
         fs::create_directory(base_ / "acima");
         fs::permissions(base_ / "acima", fs::perms(0777));
         return base_ / "acima" / "travas";
       },
       "pode ser alterada por outros usuários (modo 0777)"},
      {"de outro usuário", true,
       [&] {
         fs::create_directory(base_ / "alheia");
         fs::permissions(base_ / "alheia", fs::perms(0777));
         EXPECT_EQ(::chown((base_ / "alheia").c_str(), 65534, 65534), 0);
         return base_ / "alheia";
       },
       "pertence a outro usuário (uid 65534)"},
      {"arquivo de outro usuário", true,
       [&] {
         fs::create_directory(base_ / "invadida");
         Gravar(base_ / "invadida" / "fb_lock_2", "");
         EXPECT_EQ(::chown((base_ / "invadida" / "fb_lock_2").c_str(), 65534, 65534), 0);
         return base_ / "invadida";
       },
       "fb_lock_2, na pasta de travas do motor Firebird"},
      {"caminho relativo", false, [&] { return fs::path("relativa"); }, "caminho absoluto"},
  };
  for (const Caso& c : casos) {
    if (c.precisaRoot && !root) continue;
    SCOPED_TRACE(c.nome);
    const fs::path pasta = c.montar();
    ::setenv("FIREBIRD_LOCK", pasta.c_str(), 1);
    const std::string m = Recusa(pl::ConferirPastaTravasFirebird);
    EXPECT_NE(m.find(c.mensagem), std::string::npos) << m;
    EXPECT_NE(m.find("FIREBIRD_LOCK"), std::string::npos) << m;
    // Nothing is made through a link or in another's folder.
    EXPECT_FALSE(fs::exists(base_ / "acima" / "travas"));
    // A connection to a local file stops with it; one to a server does not look.
    pl::TConfigConexao cfg;
    cfg.Banco = (base_ / "x.fdb").string();
    EXPECT_NE(Recusa([&] { pl::ConferirTravasFirebird(cfg); }).find(c.mensagem), std::string::npos);
    cfg.Banco = "servidor:/dados/x.fdb";
    EXPECT_EQ(Recusa([&] { pl::ConferirTravasFirebird(cfg); }), "");
  }
  EXPECT_TRUE(fs::is_empty(base_ / "alvo"));
  if (root) {
    // Of a group other than root's and the user's: the user's own is closed
    // to the group, another user's refused.
    fs::create_directory(base_ / "grupo");
    fs::permissions(base_ / "grupo", fs::perms(0770));
    ASSERT_EQ(::chown((base_ / "grupo").c_str(), 0, 65534), 0);
    ::setenv("FIREBIRD_LOCK", (base_ / "grupo").c_str(), 1);
    EXPECT_EQ(Recusa(pl::ConferirPastaTravasFirebird), "");
    EXPECT_EQ(Modo(base_ / "grupo"), 0750u);
  }
}

TEST_F(RaizFirebird, ARootNamedByFirebirdIsCheckedBeforeItIsUsed) {
  const fs::path raiz = base_ / "raiz";
  if (!Preparar(raiz)) GTEST_SKIP() << "Firebird não instalado";
  ::setenv("FIREBIRD_LOCK", (base_ / "travas").c_str(), 1);
  // A root prepared here, and the system's own installation, are used as they stand.
  ::setenv("FIREBIRD", raiz.c_str(), 1);
  EXPECT_EQ(Recusa([&] { pl::PrepararRaizFirebird((base_ / "outra").string()); }), "");
  EXPECT_EQ(std::string(std::getenv("FIREBIRD")), raiz.string());
  EXPECT_FALSE(fs::exists(base_ / "outra"));
  for (const char* sistema : {"/usr/lib/x86_64-linux-gnu/firebird/3.0", "/usr/lib/aarch64-linux-gnu/firebird/3.0"})
    if (fs::exists(sistema)) { EXPECT_EQ(Recusa([&] { pl::ConferirRaizFirebirdIndicada(sistema); }), "") << sistema; }

  const bool root = ::geteuid() == 0;
  struct Caso {
    const char* nome;
    bool precisaRoot;
    std::function<void(const fs::path&)> estragar;  // on a copy of the prepared root
    const char* mensagem;
  } casos[] = {
      {"aberta a todos", false, [](const fs::path& r) { fs::permissions(r, fs::perms(0777)); },
       "pode ser alterada por outros usuários (modo 0777)"},
      {"plugins.conf aberto", false,
       [](const fs::path& r) { fs::permissions(r / "plugins.conf", fs::perms(0666)); },
       "plugins.conf, na pasta do motor Firebird"},
      {"plugins.conf de outro", true,
       [](const fs::path& r) { EXPECT_EQ(::chown((r / "plugins.conf").c_str(), 65534, 65534), 0); },
       "pertence a outro usuário (uid 65534)"},
      {"link para pasta de outro", true,
       [&](const fs::path& r) {
         fs::create_directory(base_ / "plugins-alheios");
         EXPECT_EQ(::chown((base_ / "plugins-alheios").c_str(), 65534, 65534), 0);
         fs::remove(r / "plugins");
         fs::create_directory_symlink(base_ / "plugins-alheios", r / "plugins");
       },
       "leva a um item de outro usuário (uid 65534)"},
      {"de outro usuário", true, [](const fs::path& r) { EXPECT_EQ(::chown(r.c_str(), 65534, 65534), 0); },
       "pertence a outro usuário (uid 65534)"},
  };
  int n = 0;
  for (const Caso& c : casos) {
    if (c.precisaRoot && !root) continue;
    SCOPED_TRACE(c.nome);
    const fs::path copia = base_ / ("copia" + std::to_string(++n));
    fs::copy(raiz, copia, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
    fs::permissions(copia, fs::perms(0700));
    c.estragar(copia);
    ::setenv("FIREBIRD", copia.c_str(), 1);
    const std::string m = Recusa([&] { pl::PrepararRaizFirebird((base_ / "outra").string()); });
    EXPECT_NE(m.find(c.mensagem), std::string::npos) << m;
    EXPECT_NE(m.find("FIREBIRD"), std::string::npos) << m;
  }
  // A link in the way, and a relative path.
  fs::create_directory_symlink(raiz, base_ / "atalho");
  for (const char* r : {"atalho", "relativa"}) {
    SCOPED_TRACE(r);
    ::setenv("FIREBIRD", r == std::string("atalho") ? (base_ / r).c_str() : r, 1);
    EXPECT_NE(Recusa([&] { pl::PrepararRaizFirebird((base_ / "outra").string()); }), "");
  }
  ::unsetenv("FIREBIRD");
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

// A server named with its port ("host/port:path") is not taken for a local
// path, so that "folha db create" makes the database on the server.
TEST(ArquivoFirebirdLocal, ServersWithOrWithoutAPortAreNotLocalFiles) {
  const std::pair<const char*, bool> casos[] = {
      {"/dados/folha.fdb", true},
      {"out/demo.fdb", true},
      {"folha.fdb", true},
      {"/dados/a:b.fdb", true},
      {"out/x:y.fdb", true},
      {"servidor:/dados/folha.fdb", false},
      {"servidor/3051:/dados/folha.fdb", false},
      {"192.168.0.9/3050:folha", false},
      {"inet://servidor/dados/folha.fdb", false},
  };
  for (const auto& [banco, local] : casos) EXPECT_EQ(pl::EhArquivoFirebirdLocal(banco), local) << banco;
}

}  // namespace
