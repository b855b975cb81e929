// SIGTERM to a worker in the middle of its work, and to the monitor with its
// workers running: each ends cleanly (no database error from a connection
// closed under it), says it stopped on request, and leaves no row of the
// unit of work it had open. On Firebird (the embedded engine shared by the
// processes) and on PostgreSQL.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/Config.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "relaymon/monitor/EscrituracaoServer.h"
#include "relaymon/monitor/FilaUI.h"
#include "relaymon/monitor/Trabalhadores.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using relaymon::TnTipoServico;

const std::string kChave = "0A1B2C3D-0123456789AB";

std::string LerArquivo(const std::string& arq) {
  std::ifstream f(arq);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

int PortaLivreSinais() {
  int s = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
  socklen_t len = sizeof a;
  ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &len);
  ::close(s);
  return ntohs(a.sin_port);
}

// What a database error from a connection closed under the work looks like.
void SemErroDeBanco(const std::string& texto) {
  for (const char* erro : {"invalid database handle", "connection shutdown", "Firebird", "isc_", "Não foi possível"})
    EXPECT_EQ(texto.find(erro), std::string::npos) << erro << " em:\n" << texto;
}

// Threads of the process that do not block SIGTERM, SIGINT and SIGHUP (any
// of them would run the handler the database client library installs for
// the first two, which closes every connection of the process), but for the
// one waiting for them (in sigwait the kernel shows them unblocked).
int ThreadsSemSinaisBloqueados(pid_t pid) {
  const unsigned long long sinais = (1ull << (SIGTERM - 1)) | (1ull << (SIGINT - 1)) | (1ull << (SIGHUP - 1));
  int n = 0;
  for (const auto& t : fs::directory_iterator("/proc/" + std::to_string(pid) + "/task")) {
    std::ifstream f(t.path() / "status");
    bool bloqueia = false;
    for (std::string l; std::getline(f, l);)
      if (l.rfind("SigBlk:", 0) == 0) bloqueia = (std::stoull(l.substr(7), nullptr, 16) & sinais) == sinais;
    long chamada = -1;
    std::ifstream(t.path() / "syscall") >> chamada;
    if (!bloqueia && chamada != SYS_rt_sigtimedwait) ++n;
  }
  return n;
}

class RelaymonSinais : public ::testing::TestWithParam<pl::TTipoCon> {
 protected:
  void SetUp() override {
    banco_ = pl::TBancoTeste::Novo(GetParam());
    if (!banco_) GTEST_SKIP() << "FOLHA_PG não definido";
    banco_->Abrir();
    pl::ExecutarSQLDireto("create table TRABALHO_TESTE (ID integer not null primary key, TEXTO varchar(20))");
    // EFD-Reinf for 1 to 5 (the retention job), eSocial for 98 (the test
    // worker's unit of work).
    for (const char* v : {"(4, 1, 1, 5, 1)", "(5, 0, 98, 98, 1)"})
      pl::ExecutarSQLDireto(std::string("insert into INSTANCIASERVICOESOCIALREINF (IDSERVICO, SERVICO, "
                                        "CODIGOEMPRESAINICIAL, CODIGOEMPRESAFINAL, STATUSSERVICOESCRITURACAO) values ") +
                            v);
    // An embedded Firebird file is opened by the programs under test alone.
    pl::FecharConexao();
    std::string molde = ::testing::TempDir() + "/relaymon_sinais_XXXXXX";
    ASSERT_NE(::mkdtemp(molde.data()), nullptr);
    pasta_ = molde;
    // The programs from one folder, the test worker under the eSocial name.
    const std::string bin = pl::PastaPrograma();
    const std::pair<const char*, const char*> programas[] = {
        {"relaymon", "relaymon"}, {"retentionjob", "retentionjob"}, {"relaymon_trabalhador_teste", "socialjob"}};
    for (const auto& [origem, nome] : programas) {
      std::error_code ec;
      fs::create_hard_link(bin + "/" + origem, pasta_ + "/" + nome, ec);
      if (ec) fs::copy_file(bin + "/" + origem, pasta_ + "/" + nome);
    }
    produto_ = pasta_ + "/folha.ini";
    std::ofstream(produto_) << "[Configuracao]\nChaveServicoMonitor=" << kChave << "\n";
    ::chmod(produto_.c_str(), 0600);
    ini_ = pasta_ + "/conexao.ini";
  }
  void TearDown() override {
    if (!banco_) return;
    for (pid_t p : processos_)
      if (::kill(p, SIGKILL) == 0) ::waitpid(p, nullptr, 0);
    pl::FecharConexao();
    fs::remove_all(pasta_);
  }
  void GravarIni(int porta) {
    const pl::TConfigConexao& c = banco_->Config();
    std::ofstream f(ini_);
    f << "[T]\nTipo=" << (GetParam() == pl::TTipoCon::FireBird ? 0 : 3) << "\nBanco=" << c.Banco << "\n";
    if (!c.Usuario.empty()) f << "Usuario=" << c.Usuario << "\nSenha=" << c.Senha << "\n";
    f << "PortaApprelaymon=" << porta << "\n";
  }
  // Starts `args` (argv[0] a program of the folder) with the product's
  // settings and the folder's engine root; its output (both streams) or
  // standard output and error apart.
  pid_t Iniciar(const std::vector<std::string>& args, const std::string& saida, const std::string& erros = {}) {
    std::vector<std::string> a = args;
    std::vector<char*> argv;
    for (auto& x : a) argv.push_back(x.data());
    argv.push_back(nullptr);
    std::vector<std::string> env{"FOLHA_INI=" + produto_, "FOLHA_FIREBIRD_RAIZ=" + pasta_ + "/raiz"};
    for (char** e = environ; *e; ++e)
      if (std::strncmp(*e, "FOLHA_INI=", 10) != 0 && std::strncmp(*e, "FOLHA_FIREBIRD_RAIZ=", 20) != 0)
        env.emplace_back(*e);
    std::vector<char*> envp;
    for (auto& x : env) envp.push_back(x.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 1, saida.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (erros.empty())
      posix_spawn_file_actions_adddup2(&fa, 1, 2);
    else
      posix_spawn_file_actions_addopen(&fa, 2, erros.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = 0;
    EXPECT_EQ(::posix_spawn(&pid, argv[0], &fa, nullptr, argv.data(), envp.data()), 0);
    posix_spawn_file_actions_destroy(&fa);
    processos_.push_back(pid);
    return pid;
  }
  // Runs `passo` until `pronto` holds or the child ends; a guard of two
  // minutes against a hang only. True when `pronto` held.
  bool Ate(pid_t pid, const std::function<bool()>& pronto, const std::function<void()>& passo) {
    const auto guarda = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    while (std::chrono::steady_clock::now() < guarda) {
      if (pronto()) return true;
      int st = 0;
      if (::waitpid(pid, &st, WNOHANG) == pid) {
        std::erase(processos_, pid);
        return pronto();
      }
      passo();
    }
    return pronto();
  }
  // The child's exit code once it ends (-1: killed, or still running after
  // the guard), running `passo` meanwhile.
  int Fim(pid_t pid, const std::function<void()>& passo) {
    const auto guarda = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    while (std::chrono::steady_clock::now() < guarda) {
      int st = 0;
      if (::waitpid(pid, &st, WNOHANG) == pid) {
        std::erase(processos_, pid);
        return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
      }
      passo();
    }
    return -1;
  }
  int Linhas(const std::string& tabela) {
    return pl::ExecutarSQL("select count(*) as N from " + tabela)->FieldByName("N")->AsInteger();
  }
  int Status(int id) {
    return pl::ExecutarSQL("select STATUSSERVICOESCRITURACAO from INSTANCIASERVICOESOCIALREINF where IDSERVICO = :i",
                           pl::Variant(id))
        ->FieldByName("STATUSSERVICOESCRITURACAO")
        ->AsInteger();
  }
  std::unique_ptr<pl::TBancoTeste> banco_;
  std::string pasta_, produto_, ini_;
  std::vector<pid_t> processos_;
};

struct TCasoTrabalhador {
  const char* programa;
  TnTipoServico tipo;
  int ini, fim;
  const char* marca;  // logged once the work is under way
};

// Each worker the monitor starts, started with the monitor's command line
// and served by the monitor's service (which records nothing here), gets
// SIGTERM while it works.
TEST_P(RelaymonSinais, TrabalhadorInterrompidoNoMeioDoTrabalho) {
  const TCasoTrabalhador casos[] = {
      {"retentionjob", TnTipoServico::EFDReinf, 1, 5, "EFD-Reinf não enviado"},
      {"socialjob", TnTipoServico::eSocial, 98, 98, "Unidade de trabalho iniciada."},
  };
  for (const TCasoTrabalhador& c : casos) {
    SCOPED_TRACE(c.programa);
    relaymon::TFilaUI fila;
    relaymon::TOpcoesServidor op;
    op.Porta = "0";
    op.Chave = kChave;
    relaymon::TnMoxEscrituracaoServer srv(fila, nullptr, op);
    std::vector<std::string> logs;
    srv.OnLinhaLog = [&](TnTipoServico, const std::string& l) { logs.push_back(l); };
    GravarIni(srv.PortaEmUso());
    std::vector<std::string> args{pasta_ + "/" + c.programa};
    std::istringstream linha(relaymon::MontarLinhaComando("/Ini:" + ini_ + " /Config:T", 0, c.ini, c.fim));
    for (std::string a; linha >> a;) args.push_back(a);
    const std::string saida = pasta_ + "/" + c.programa + ".txt";
    const pid_t pid = Iniciar(args, saida);
    auto logou = [&](const std::string& t) {
      for (const std::string& l : logs)
        if (l.find(t) != std::string::npos) return true;
      return false;
    };
    auto passo = [&] { fila.Processar(50); };
    ASSERT_TRUE(Ate(pid, [&] { return logou(c.marca); }, passo)) << LerArquivo(saida);
    // Its database connection open, its threads (the engine's among them)
    // leave the signals to the one that waits for them.
    EXPECT_EQ(ThreadsSemSinaisBloqueados(pid), 0);
    ASSERT_EQ(::kill(pid, SIGTERM), 0);
    EXPECT_EQ(Fim(pid, passo), 3) << LerArquivo(saida);
    const std::string texto = LerArquivo(saida);
    SemErroDeBanco(texto);
    EXPECT_NE(texto.find(std::string(c.programa) + ": processo interrompido a pedido"), std::string::npos) << texto;
    EXPECT_TRUE(logou("Processo interrompido a pedido (SIGTERM).")) << texto;
    EXPECT_FALSE(logou("Processo encerrado.")) << texto;
  }
  banco_->Abrir();
  EXPECT_EQ(Linhas("TRABALHO_TESTE"), 0);  // the open unit of work rolled back
  EXPECT_EQ(Status(4), 1);
  EXPECT_EQ(Status(5), 1);
}

// The monitor's stop: the retention job ends on the order, the test worker,
// busy in its unit of work, on the SIGTERM that follows; the monitor writes
// their statuses on its connection, which the signal left alone.
TEST_P(RelaymonSinais, ParadaDoMonitorEncerraOsTrabalhadores) {
  GravarIni(PortaLivreSinais());
  const std::string saida = pasta_ + "/monitor.txt", erros = pasta_ + "/monitor.err";
  const pid_t mon = Iniciar({pasta_ + "/relaymon", "--ini", ini_, "--config", "T"}, saida, erros);
  auto contem = [&](const std::string& t) { return LerArquivo(saida).find(t) != std::string::npos; };
  auto passo = [] { std::this_thread::sleep_for(std::chrono::milliseconds(100)); };
  ASSERT_TRUE(Ate(
      mon,
      [&] {
        return contem("EFD-Reinf: [Emp: 1 - 5] - EFD-Reinf não enviado") &&
               contem("eSocial: [Emp: 98 - 98] - Unidade de trabalho iniciada.");
      },
      passo))
      << LerArquivo(saida) << LerArquivo(erros);
  ASSERT_EQ(::kill(mon, SIGTERM), 0);
  EXPECT_EQ(Fim(mon, passo), 0) << LerArquivo(erros);
  const std::string texto = LerArquivo(saida), err = LerArquivo(erros);
  SemErroDeBanco(texto);
  SemErroDeBanco(err);
  EXPECT_TRUE(contem("EFD-Reinf: [Emp: 1 - 5] - Processo encerrado.")) << texto;
  EXPECT_TRUE(contem("eSocial: [Emp: 98 - 98] - Processo interrompido a pedido (SIGTERM).")) << texto;
  EXPECT_NE(err.find("socialjob: processo interrompido a pedido"), std::string::npos) << err;
  EXPECT_EQ(err.find("não encerrou em"), std::string::npos) << err;  // none had to be killed
  banco_->Abrir();
  EXPECT_EQ(Linhas("TRABALHO_TESTE"), 0);
  EXPECT_EQ(Status(4), 3);
  EXPECT_EQ(Status(5), 3);
}

INSTANTIATE_TEST_SUITE_P(Firebird, RelaymonSinais, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, RelaymonSinais, ::testing::Values(pl::TTipoCon::PostgreSQL));

}  // namespace
