// The real program interrupted while it builds a database (signals, a hard
// kill), two creations racing for one name, the engine folders it uses,
// Ctrl+Z refused while a calculation holds the database, and two imports of
// one sheet beside each other.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/Config.h"
#include "platform/core/Sinais.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Relogio = std::chrono::steady_clock;

std::string Ler(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

bool Contem(const std::string& texto, const std::string& parte) { return texto.find(parte) != std::string::npos; }

struct Fim {
  int status = 0;
  std::string err;
  bool Saiu() const { return WIFEXITED(status); }
  int Codigo() const { return WIFEXITED(status) ? WEXITSTATUS(status) : -1; }
  std::string Descrever() const {
    return WIFSIGNALED(status) ? "morto pelo sinal " + std::to_string(WTERMSIG(status)) + "\n" + err
                               : "código " + std::to_string(Codigo()) + "\n" + err;
  }
};

// A running `folha`, its standard error in a file. The engine settings of
// the test's environment are left out; `ambiente` adds NOME=VALOR entries.
class Processo {
 public:
  Processo(const std::vector<std::string>& args, const fs::path& erro, const std::vector<std::string>& ambiente = {},
           const std::vector<std::string>& antes = {}, const fs::path& saida = "/dev/null")
      : erro_(erro) {
    std::vector<std::string> todos = antes;
    todos.push_back(pl::JuntoAoPrograma(FOLHA_BIN));
    todos.insert(todos.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : todos) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
      const std::string v = *e;
      if (v.rfind("FIREBIRD=", 0) == 0 || v.rfind("FIREBIRD_LOCK=", 0) == 0 ||
          v.rfind("FOLHA_FIREBIRD_RAIZ=", 0) == 0 || v.rfind("XDG_RUNTIME_DIR=", 0) == 0)
        continue;
      // An entry of `ambiente` replaces the inherited one.
      bool trocada = false;
      for (const std::string& a : ambiente)
        trocada = trocada || (a.find('=') != std::string::npos && v.rfind(a.substr(0, a.find('=') + 1), 0) == 0);
      if (trocada) continue;
      env.push_back(v);
    }
    env.insert(env.end(), ambiente.begin(), ambiente.end());
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t acoes;
    posix_spawn_file_actions_init(&acoes);
    posix_spawn_file_actions_addopen(&acoes, STDOUT_FILENO, saida.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&acoes, STDERR_FILENO, erro.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (posix_spawnp(&pid_, argv[0], &acoes, nullptr, argv.data(), envp.data()) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&acoes);
  }
  ~Processo() {
    if (pid_ > 0 && !terminou_) {
      ::kill(pid_, SIGKILL);
      Esperar();
    }
  }
  pid_t Pid() const { return pid_; }
  // Still running (not ended): what the system says of its state
  // ('R' running, 'S' waiting, 'T' stopped), else 0.
  char Estado() const {
    std::ifstream f("/proc/" + std::to_string(pid_) + "/stat");
    std::string linha;
    std::getline(f, linha);
    const std::size_t fim = linha.rfind(')');
    return fim == std::string::npos || fim + 2 >= linha.size() ? 0 : linha[fim + 2];
  }
  // Ended, without waiting for it (the status is kept for Esperar).
  bool Terminou() {
    if (pid_ <= 0 || terminou_) return true;
    terminou_ = ::waitpid(pid_, &status_, WNOHANG) == pid_;
    return terminou_;
  }
  void Sinal(int sinal) { ::kill(pid_, sinal); }
  // Waits until the program took charge of SIGINT (it blocks it first thing
  // in main); before that the signal ends it as any program.
  void EsperarSinaisBloqueados() const {
    const auto limite = Relogio::now() + std::chrono::seconds(60);
    while (Relogio::now() < limite) {
      std::ifstream f("/proc/" + std::to_string(pid_) + "/status");
      std::string linha;
      while (std::getline(f, linha))
        if (linha.rfind("SigBlk:", 0) == 0 && (std::stoull(linha.substr(7), nullptr, 16) & (1ull << (SIGINT - 1))))
          return;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }
  Fim Esperar() {
    Fim f;
    if (terminou_)
      f.status = status_;
    else if (pid_ > 0)
      ::waitpid(pid_, &f.status, 0);
    pid_ = -1;
    f.err = Ler(erro_);
    return f;
  }

 private:
  pid_t pid_ = -1;
  bool terminou_ = false;
  int status_ = 0;
  fs::path erro_;
};

class Interrupcao : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string molde = (fs::temp_directory_path() / "folha-interrupcao-XXXXXX").string();
    ASSERT_NE(::mkdtemp(molde.data()), nullptr);
    pasta_ = molde;
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(pasta_, ec);
  }

  // The engine's lock folder of the programs started here. A program killed
  // in the middle of the engine's work may leave a lock of the engine's
  // shared memory held for good: each such kill gets a folder of its own,
  // so that nothing outside the test (nor the next program) waits on it.
  std::string Travas() const { return "FIREBIRD_LOCK=" + (pasta_ / ("travas" + std::to_string(travas_))).string(); }

  Fim Rodar(const std::vector<std::string>& args, std::vector<std::string> ambiente = {}) {
    ambiente.push_back(Travas());
    return Processo(args, pasta_ / "err.txt", ambiente).Esperar();
  }
  // Starts `folha db demo` on the file and sends `sinal` after `espera`.
  Fim DemoInterrompida(const fs::path& banco, int sinal, Relogio::duration espera) {
    Processo p({"db", "demo", "--db", "fb:" + banco.string()}, pasta_ / "err.txt", {Travas()});
    if (sinal != SIGKILL) p.EsperarSinaisBloqueados();
    std::this_thread::sleep_for(espera);
    p.Sinal(sinal);
    Fim f = p.Esperar();
    if (sinal == SIGKILL) ++travas_;
    return f;
  }
  // Runs a full demo creation and tells how long it took.
  Relogio::duration Duracao() {
    const auto inicio = Relogio::now();
    Fim f = Rodar({"db", "demo", "--db", "fb:" + (pasta_ / "referencia.fdb").string()});
    EXPECT_EQ(f.Codigo(), 0) << f.Descrever();
    return Relogio::now() - inicio;
  }
  // The demo data set is there whole.
  static bool DemoCompleta(const fs::path& banco) {
    pl::TnDMConexao con(pl::TConfigConexao::DeEspecificacao("fb:" + banco.string()));
    return pl::ExecutarSQL("SELECT COUNT(*) FROM FUNCCONTRATO", pl::Variant(), true, false, -1, {}, &con)
               ->Fields(0)
               ->AsLargeInt() == 12;
  }
  // Files left beside the databases by creations that did not end.
  std::vector<std::string> Restos() const {
    std::vector<std::string> r;
    for (const auto& e : fs::directory_iterator(pasta_))
      if (Contem(e.path().filename().string(), ".criando-")) r.push_back(e.path().filename().string());
    return r;
  }

  fs::path pasta_;
  int travas_ = 0;
};

// The web server stopped by SIGTERM says in one true line what it does (it
// ends its runs, each undoing what it had not finished) and ends with 0,
// without telling that it undid nothing.
TEST_F(Interrupcao, ASignalStopsTheWebServerWithOneTrueLine) {
  const fs::path banco = pasta_ / "web.fdb";
  ASSERT_EQ(Rodar({"db", "create", "--db", "fb:" + banco.string()}).Codigo(), 0);
  Processo p({"web", "--porta", "0", "--db", "fb:" + banco.string(), "--out", (pasta_ / "web").string()},
             pasta_ / "err.txt", {Travas()}, {}, pasta_ / "out.txt");
  const auto limite = Relogio::now() + std::chrono::seconds(60);
  while (Relogio::now() < limite && !Contem(Ler(pasta_ / "out.txt"), "Interface web em") && !p.Terminou())
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  ASSERT_TRUE(Contem(Ler(pasta_ / "out.txt"), "Interface web em")) << Ler(pasta_ / "err.txt");
  p.Sinal(SIGTERM);
  const Fim f = p.Esperar();
  EXPECT_EQ(f.Codigo(), 0) << f.Descrever();
  EXPECT_TRUE(Contem(f.err, "encerrando a interface web e as execuções em andamento")) << f.err;
  EXPECT_FALSE(Contem(f.err, "nada foi desfeito")) << f.err;
  EXPECT_FALSE(Contem(f.err, pl::kAvisoInterrupcao)) << f.err;
}

TEST_F(Interrupcao, SignalsWhileADemoIsBuiltEndWithCode3AndLeaveNoDatabase) {
  const auto total = Duracao();
  int interrompidas = 0, n = 0;
  for (int sinal : {SIGINT, SIGTERM, SIGHUP}) {
    for (double fracao : {0.15, 0.5, 0.85}) {
      SCOPED_TRACE(std::string(strsignal(sinal)) + " em " + std::to_string(fracao));
      const fs::path banco = pasta_ / ("sinal" + std::to_string(++n) + ".fdb");
      Fim f = DemoInterrompida(banco, sinal, std::chrono::duration_cast<Relogio::duration>(total * fracao));
      ASSERT_TRUE(f.Saiu()) << f.Descrever();
      EXPECT_FALSE(Contem(f.err, "terminate called")) << f.err;
      if (f.Codigo() == 3) {
        ++interrompidas;
        EXPECT_TRUE(Contem(f.err, "comando interrompido")) << f.err;
        EXPECT_FALSE(fs::exists(banco));
      } else {
        // The signal came when the work was over: the database stands whole.
        EXPECT_EQ(f.Codigo(), 0) << f.Descrever();
        EXPECT_TRUE(DemoCompleta(banco));
      }
      EXPECT_TRUE(Restos().empty()) << Restos().front();
    }
  }
  EXPECT_GT(interrompidas, 0);
  // The name of an interrupted creation is free for the next one.
  const fs::path banco = pasta_ / "sinal1.fdb";
  if (!fs::exists(banco)) {
    Fim f = Rodar({"db", "demo", "--db", "fb:" + banco.string()});
    EXPECT_EQ(f.Codigo(), 0) << f.Descrever();
    EXPECT_TRUE(DemoCompleta(banco));
  }
}

TEST_F(Interrupcao, AKilledDemoLeavesNothingThatBlocksOrPassesForWhole) {
  const auto total = Duracao();
  int n = 0;
  for (double fracao : {0.1, 0.35, 0.6, 0.85}) {
    SCOPED_TRACE("SIGKILL em " + std::to_string(fracao));
    const fs::path banco = pasta_ / ("morta" + std::to_string(++n) + ".fdb");
    Fim f = DemoInterrompida(banco, SIGKILL, std::chrono::duration_cast<Relogio::duration>(total * fracao));
    if (fs::exists(banco)) {
      EXPECT_TRUE(DemoCompleta(banco));
      continue;
    }
    // A second creation under the same name works and sweeps what the dead
    // one left beside it.
    Fim outra = Rodar({"db", "demo", "--db", "fb:" + banco.string()});
    EXPECT_EQ(outra.Codigo(), 0) << outra.Descrever();
    EXPECT_TRUE(DemoCompleta(banco));
    EXPECT_TRUE(Restos().empty()) << Restos().front();
  }
}

TEST_F(Interrupcao, TwoDemosOnOneFileOneWinsTheOtherIsRefused) {
  const fs::path banco = pasta_ / "disputada.fdb";
  Processo a({"db", "demo", "--db", "fb:" + banco.string()}, pasta_ / "a.txt", {Travas()});
  Processo b({"db", "demo", "--db", "fb:" + banco.string()}, pasta_ / "b.txt", {Travas()});
  Fim fa = a.Esperar(), fb = b.Esperar();
  ASSERT_TRUE(fa.Saiu() && fb.Saiu()) << fa.Descrever() << fb.Descrever();
  EXPECT_EQ(fa.Codigo() + fb.Codigo(), 1) << fa.Descrever() << fb.Descrever();
  EXPECT_TRUE(Contem((fa.Codigo() ? fa : fb).err, "já existe")) << fa.err << fb.err;
  EXPECT_TRUE(DemoCompleta(banco));
  EXPECT_TRUE(Restos().empty()) << Restos().front();
}

TEST_F(Interrupcao, EngineRootFolderIsPrivateToTheUser) {
  // The user's runtime folder holds it when there is one.
  const fs::path xdg = pasta_ / "xdg";
  fs::create_directory(xdg);
  fs::permissions(xdg, fs::perms(0700));
  Fim f = Rodar({"db", "create", "--db", "fb:" + (pasta_ / "a.fdb").string()}, {"XDG_RUNTIME_DIR=" + xdg.string()});
  ASSERT_EQ(f.Codigo(), 0) << f.Descrever();
  struct stat st {};
  ASSERT_EQ(::lstat((xdg / "folha-firebird").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  EXPECT_EQ(st.st_uid, ::geteuid());

  // A folder someone could have prepared stops the command with the reason.
  fs::create_directory(pasta_ / "alheia");
  fs::permissions(pasta_ / "alheia", fs::perms(0777));
  fs::create_directory_symlink(pasta_ / "alheia", pasta_ / "atalho");
  for (const char* raiz : {"alheia", "atalho"}) {
    SCOPED_TRACE(raiz);
    Fim r = Rodar({"db", "create", "--db", "fb:" + (pasta_ / "b.fdb").string()},
                  {"FOLHA_FIREBIRD_RAIZ=" + (pasta_ / raiz).string()});
    EXPECT_EQ(r.Codigo(), 1) << r.Descrever();
    EXPECT_TRUE(Contem(r.err, "A pasta do motor Firebird " + (pasta_ / raiz).string())) << r.err;
    EXPECT_FALSE(fs::exists(pasta_ / "b.fdb"));
    EXPECT_TRUE(fs::is_empty(pasta_ / "alheia"));
  }
}

// The lock folder and a root named by FIREBIRD are checked before the engine
// starts: one another user could have prepared stops the command, and
// nothing is created.
TEST_F(Interrupcao, UnsafeLockFolderOrNamedRootStopsTheCommand) {
  fs::create_directory(pasta_ / "alvo");
  fs::create_directory_symlink(pasta_ / "alvo", pasta_ / "travas-link");
  fs::create_directory(pasta_ / "raiz-aberta");
  fs::permissions(pasta_ / "raiz-aberta", fs::perms(0777));
  struct Caso {
    std::string ambiente, mensagem;
  } casos[] = {
      {"FIREBIRD_LOCK=" + (pasta_ / "travas-link").string(),
       "A pasta de travas do motor Firebird " + (pasta_ / "travas-link").string() + " é um link simbólico"},
      {"FIREBIRD=" + (pasta_ / "raiz-aberta").string(),
       "A pasta do motor Firebird " + (pasta_ / "raiz-aberta").string() + " (FIREBIRD) pode ser alterada"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.ambiente);
    Fim f = Rodar({"db", "create", "--db", "fb:" + (pasta_ / "c.fdb").string()}, {c.ambiente});
    EXPECT_EQ(f.Codigo(), 1) << f.Descrever();
    EXPECT_TRUE(Contem(f.err, c.mensagem)) << f.err;
    EXPECT_FALSE(fs::exists(pasta_ / "c.fdb"));
  }
  EXPECT_TRUE(fs::is_empty(pasta_ / "alvo"));
  EXPECT_TRUE(fs::is_empty(pasta_ / "raiz-aberta"));
}

TEST_F(Interrupcao, ALockFolderLeftByRootIsExplainedToOtherUsers) {
  if (::geteuid() != 0) GTEST_SKIP() << "precisa de root para rodar como outro usuário";
  if (std::system("command -v runuser >/dev/null 2>&1 && id nobody >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "runuser ou o usuário nobody ausentes";
  // What a root run leaves: the engine's lock folder closed to others.
  const fs::path travas = pasta_ / "travas";
  fs::create_directory(travas);
  fs::permissions(travas, fs::perms(0770));
  const fs::path bancos = pasta_ / "bancos";
  fs::create_directory(bancos);
  fs::permissions(bancos, fs::perms(0777));
  fs::permissions(pasta_, fs::perms(0755));
  // The test program's own folder above it (0700) must let the other user through.
  fs::permissions(pasta_.parent_path(), fs::perms::group_exec | fs::perms::others_exec, fs::perm_options::add);
  Processo p({"db", "create", "--db", "fb:" + (bancos / "x.fdb").string()}, pasta_ / "err.txt",
             {"FIREBIRD_LOCK=" + travas.string(), "TMPDIR=/tmp"}, {"runuser", "-u", "nobody", "--"});
  Fim f = p.Esperar();
  EXPECT_EQ(f.Codigo(), 1) << f.Descrever();
  EXPECT_TRUE(Contem(f.err, "A pasta de travas do motor Firebird " + travas.string())) << f.err;
  EXPECT_TRUE(Contem(f.err, "rm -rf " + travas.string())) << f.err;
  EXPECT_FALSE(fs::exists(bancos / "x.fdb"));
}

// Ctrl+Z during a calculation: the program, held by the seam in the middle
// of its transaction, is not stopped and says why, and another program reads
// the database meanwhile; let go, the calculation ends as usual.
TEST_F(Interrupcao, CtrlZIsRefusedWhileACalculationHoldsTheDatabase) {
  const fs::path banco = pasta_ / "calculo.fdb";
  const std::string db = "fb:" + banco.string();
  ASSERT_EQ(Rodar({"db", "demo", "--db", db}).Codigo(), 0);
  const fs::path fifo = pasta_ / "parada";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  Processo calculo({"run", "TnmoxDPCalculo", "--db", db, "--selecao", "CodigoEmpresa=1", "--selecao",
                    "CodigoPerCalculo=2", "--yes"},
                   pasta_ / "calculo.txt",
                   {Travas(), "FOLHA_PARADA=INSERT INTO CALCULOENCARGOS|" + fifo.string()});
  // The write end opens once the calculation waits at the seam.
  int fd = -1;
  while (fd < 0 && !calculo.Terminou()) {
    fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
    if (fd < 0) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ASSERT_GE(fd, 0) << calculo.Esperar().Descrever();

  calculo.Sinal(SIGTSTP);
  const std::string aviso = "não pode ser suspenso (Ctrl+Z)";
  for (const auto limite = Relogio::now() + std::chrono::seconds(60);
       !Contem(Ler(pasta_ / "calculo.txt"), aviso) && calculo.Estado() != 'T' && Relogio::now() < limite;)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  const std::string err = Ler(pasta_ / "calculo.txt");
  EXPECT_TRUE(Contem(err, aviso)) << err;
  EXPECT_TRUE(Contem(err, "use Ctrl+C")) << err;
  EXPECT_NE(calculo.Estado(), 'T');

  Processo leitor(
      {"consulta", "ResultadoFolhaDemo01", "--db", db, "-p", "CODIGOEMPRESA=2", "-p", "CODIGOPERCALCULO=2"},
      pasta_ / "leitor.txt", {Travas()});
  for (const auto limite = Relogio::now() + std::chrono::seconds(120);
       !leitor.Terminou() && Relogio::now() < limite;)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_TRUE(leitor.Terminou()) << "o leitor esperou pelo cálculo";
  if (leitor.Terminou()) {
    const Fim lido = leitor.Esperar();
    EXPECT_EQ(lido.Codigo(), 0) << lido.Descrever();
  }
  EXPECT_NE(calculo.Estado(), 'T');

  calculo.Sinal(SIGCONT);  // a stopped one goes on, so that the test ends
  ::close(fd);
  const Fim fim = calculo.Esperar();
  EXPECT_EQ(fim.Codigo(), 0) << fim.Descrever();
}

// Two imports of one variable-event sheet: the first, held by the seam at
// its first write, holds the period; the second, which found nothing of the
// sheet before its transaction (held there, FOLHA_TESTE_ESPERA), waits for
// the first and then meets the rows it stored. It is refused in the clerk's
// words (no engine text, no SQL), nothing of it is stored, and the first's
// rows stay once.
TEST_F(Interrupcao, ASecondImportOfASheetBesideTheFirstIsSaidAndStoresNothing) {
  const fs::path banco = pasta_ / "importacao.fdb";
  const std::string db = "fb:" + banco.string();
  ASSERT_EQ(Rodar({"db", "demo", "--db", db}).Codigo(), 0);
  const fs::path planilha = pasta_ / "planilha.csv";
  std::ofstream(planilha, std::ios::binary)
      << "Contrato;Nome;40\r\n;;V\r\nContrato;Nome;Valor\r\n1;Ana;1.500\r\n";
  const std::vector<std::string> args = {"run",
                                         "TnmoxDPImportacaoEventosVariaveis",
                                         "--db",
                                         db,
                                         "CodigoEmpresa=1",
                                         "CodigoPerCalculo=2",
                                         "NomeArq=" + planilha.string(),
                                         "--yes"};
  const fs::path fifo = pasta_ / "parada";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  Processo primeira(args, pasta_ / "primeira.txt",
                    {Travas(), "FOLHA_PARADA=INSERT INTO EVENTOVARIAVEL|" + fifo.string()});
  int fd = -1;
  while (fd < 0 && !primeira.Terminou()) {
    // Not inherited by the second: the first goes on when this end closes.
    fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ASSERT_GE(fd, 0) << primeira.Esperar().Descrever();
  const fs::path conferida = pasta_ / "planilha-conferida.chegou";
  Processo segunda(args, pasta_ / "segunda.txt",
                   {Travas(), "FOLHA_TESTE_ESPERA=planilha-conferida:" + pasta_.string()});
  while (!fs::exists(conferida) && !segunda.Terminou()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  ASSERT_TRUE(fs::exists(conferida)) << segunda.Esperar().Descrever();
  std::ofstream(pasta_ / "planilha-conferida.segue") << "\n";
  ::close(fd);
  const Fim primeiraFim = primeira.Esperar();
  const Fim fim = segunda.Esperar();
  EXPECT_EQ(primeiraFim.Codigo(), 0) << primeiraFim.Descrever();
  EXPECT_EQ(fim.Codigo(), 2) << fim.Descrever();
  EXPECT_TRUE(Contem(fim.err,
                     "Enquanto esta importação conferia a planilha, outra gravação (outra importação ou outra "
                     "tela) gravou eventos variáveis do período. O período de cálculo 2 da empresa 1 já tem "
                     "eventos variáveis dos eventos desta planilha"))
      << fim.err;
  EXPECT_TRUE(Contem(fim.err, "Nada foi importado.")) << fim.err;
  EXPECT_FALSE(Contem(fim.err, "INSERT")) << fim.err;
  EXPECT_FALSE(Contem(fim.err, "PRIMARY")) << fim.err;
  pl::TnDMConexao con(pl::TConfigConexao::DeEspecificacao(db));
  const auto ds = pl::ExecutarSQL(
      "SELECT COUNT(*), MIN(VALOREVENTO) FROM EVENTOVARIAVEL WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = "
      "2 AND "
      "ORIGEMDADO = 11",
      pl::Variant(), true, false, -1, {}, &con);
  EXPECT_EQ(ds->Fields(0)->AsInteger(), 1);
  EXPECT_EQ(ds->Fields(1)->AsFloat(), 1500);
}

}  // namespace
