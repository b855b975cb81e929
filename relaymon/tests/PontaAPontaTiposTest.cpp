// relaymon over one instance of each service type (the test worker stands in
// for the suite's eSocial and automatic-events workers): a hung worker is
// ended at shutdown, and a restarted monitor starts every worker again. Two
// processes share the database, so the case runs on PostgreSQL.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

#include "platform/core/Config.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"

// Runs a monitor from a private folder holding the worker programs and follows it through its
// output files and the service table. The fixture builds the folder and the ini files, starts
// monitors and remembers the process ids that TearDown must kill if a check fails midway. The test
// then goes through two lives of the monitor on the same database: the first with a worker that
// does not end when ordered, the second without it, comparing how long each shutdown takes.
extern char** environ;

namespace {

namespace fs = std::filesystem;

// Port 0 lets the kernel choose; the number is read back and the socket closed, so that the
// monitor can bind the port.
int PortaLivreTipos() {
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

// A file not yet created reads as empty text, which the polls take as "not there yet".
std::string LerTipos(const std::string& arq) {
  std::ifstream f(arq);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

// Checks once more after the deadline, so a condition met during the last 200 ms sleep is not
// lost.
bool EsperarTipos(const std::function<bool()>& cond, int segundos) {
  const auto fim = std::chrono::steady_clock::now() + std::chrono::seconds(segundos);
  while (std::chrono::steady_clock::now() < fim) {
    if (cond()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
  }
  return cond();
}

// A line of the output holding both texts.
bool Linha(const std::string& texto, const std::string& a, const std::string& b) {
  // Matching within one line ties a message to its worker; a search of the whole text could pair
  // one worker's name with another's message.
  std::istringstream in(texto);
  for (std::string l; std::getline(in, l);)
    if (l.find(a) != std::string::npos && l.find(b) != std::string::npos) return true;
  return false;
}

// The process id the worker of that range logged when it registered.
int PidRegistrado(const std::string& texto, const std::string& faixa) {
  std::istringstream in(texto);
  for (std::string l; std::getline(in, l);) {
    // In "[Emp: 99 - 99] - Processo 1234 registrado." the range takes 14 characters and " -
    // Processo " 12, so the number starts 26 after the match, and atoi stops at the space behind
    // it. The first matching line wins; 0 means none.
    const auto p = l.find(faixa + " - Processo ");
    if (p != std::string::npos && l.find("registrado.") != std::string::npos)
      return std::atoi(l.c_str() + p + faixa.size() + 12);
  }
  return 0;
}

// Waits up to `segundos` for the child; its wait status, or -1.
int EsperarFim(pid_t pid, int segundos) {
  const auto fim = std::chrono::steady_clock::now() + std::chrono::seconds(segundos);
  int st = 0;
  while (std::chrono::steady_clock::now() < fim) {
    // WNOHANG makes waitpid return 0 while the child runs, so the deadline can be kept. A returned
    // status means the child has been reaped and its id must not be signalled again.
    if (::waitpid(pid, &st, WNOHANG) == pid) return st;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return -1;
}

class RelaymonPontaAPontaTipos : public ::testing::Test {
 protected:
  void SetUp() override {
    banco_ = pl::TBancoTeste::Novo(pl::TTipoCon::PostgreSQL);
    // A skip here leaves out the test body, but TearDown still runs, hence its check for a null
    // banco_.
    if (!banco_) GTEST_SKIP() << "FOLHA_PG não definido";
    banco_->Abrir();
    pasta_ = ::testing::TempDir() + "/relaymon_tipos_" + std::to_string(::getpid());
    fs::remove_all(pasta_);
    fs::create_directories(pasta_);
    // The monitor starts its workers from its own folder: the programs are
    // linked into this one, the test worker under the suite's names.
    const std::string bin = pl::PastaPrograma();
    // Built name first, name in the folder second. The test worker appears twice, once for each
    // worker it replaces.
    const std::pair<const char*, const char*> programas[] = {{"relaymon", "relaymon"},
                                                             {"retentionjob", "retentionjob"},
                                                             {"relaymon_trabalhador_teste", "socialjob"},
                                                             {"relaymon_trabalhador_teste", "autoeventsjob"}};
    for (const auto& [origem, nome] : programas) {
      std::error_code ec;
      // With the error code a failed link does not throw: a hard link cannot cross file systems,
      // and the copy then takes its place.
      fs::create_hard_link(bin + "/" + origem, pasta_ + "/" + nome, ec);
      if (ec) fs::copy_file(bin + "/" + origem, pasta_ + "/" + nome);
    }
    ini_ = pasta_ + "/conexao.ini";
    produto_ = pasta_ + "/folha.ini";
    std::ofstream(ini_) << "[E2E]\nTipo=3\nBanco=" << banco_->Config().Banco
                        << "\nPortaApprelaymon=" << PortaLivreTipos() << "\n";
    std::ofstream(produto_) << "[Configuracao]\nChaveServicoMonitor=0A1B2C3D-0123456789AB\n";
  }
  void TearDown() override {
    if (!banco_) return;
    // The workers are the monitor's children, not the test's, so they can be killed here but not
    // waited for.
    for (pid_t p : processos_) ::kill(p, SIGKILL);
    // Only a positive id names one process: kill with 0 would signal the test's own process group.
    if (monitor_ > 0) {
      ::kill(monitor_, SIGKILL);
      ::waitpid(monitor_, nullptr, 0);
    }
    pl::FecharConexao();
    fs::remove_all(pasta_);
  }
  // Starts a monitor with standard output in `saida` and errors in `saida`.err. monitor_ holds one
  // id only, so a monitor must have ended before the next is started.
  pid_t Monitor(const std::string& saida) {
    std::vector<std::string> args{pasta_ + "/relaymon", "--ini", ini_, "--config", "E2E"};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> env{"FOLHA_INI=" + produto_};
    for (char** e = environ; *e; ++e)
      if (std::strncmp(*e, "FOLHA_INI=", 10) != 0) env.emplace_back(*e);
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 1, saida.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&fa, 2, (saida + ".err").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = 0;
    // ASSERT_EQ cannot be used in a function that returns a value.
    EXPECT_EQ(::posix_spawn(&pid, argv[0], &fa, nullptr, argv.data(), envp.data()), 0);
    posix_spawn_file_actions_destroy(&fa);
    monitor_ = pid;
    return pid;
  }
  int Status(int id) {
    return pl::ExecutarSQL("select STATUSSERVICOESCRITURACAO from INSTANCIASERVICOESOCIALREINF where IDSERVICO = :i",
                           pl::Variant(id))
        ->FieldByName("STATUSSERVICOESCRITURACAO")
        ->AsInteger();
  }
  std::unique_ptr<pl::TBancoTeste> banco_;
  std::string pasta_, ini_, produto_;
  // The monitor still to be killed and reaped, or 0 when there is none.
  pid_t monitor_ = 0;
  std::vector<pid_t> processos_;
};

TEST_F(RelaymonPontaAPontaTipos, TravadoEncerradoNoFimEReinicioIniciaTodos) {
  // Types 0, 1 and 2 are eSocial, EFD-Reinf and the automatic events. The ranges differ, so each
  // worker can be told apart in the output by its "[Emp: ...]".
  for (const char* v : {"(1, 0, 1, 5, 1)", "(2, 1, 6, 9, 1)", "(3, 2, 99, 99, 1)"})
    pl::ExecutarSQLDireto(std::string("insert into INSTANCIASERVICOESOCIALREINF (IDSERVICO, SERVICO, "
                                      "CODIGOEMPRESAINICIAL, CODIGOEMPRESAFINAL, STATUSSERVICOESCRITURACAO) values ") +
                          v);
  const std::string saida = pasta_ + "/saida1.txt";
  const pid_t mon = Monitor(saida);
  auto registrado = [&](const char* tipo, const char* faixa) {
    return Linha(LerTipos(saida), std::string(tipo) + ": " + faixa + " - Processo ", "registrado.");
  };
  ASSERT_TRUE(EsperarTipos(
      [&] {
        return registrado("eSocial", "[Emp: 1 - 5]") && registrado("EFD-Reinf", "[Emp: 6 - 9]") &&
               registrado("Eventos Automáticos", "[Emp: 99 - 99]");
      },
      30))
      << LerTipos(saida) << LerTipos(saida + ".err");
  const int travado = PidRegistrado(LerTipos(saida), "[Emp: 99 - 99]");
  ASSERT_GT(travado, 0);
  // Recorded before any further check, so TearDown ends this worker even if the test stops early.
  processos_.push_back(travado);
  EXPECT_TRUE(EsperarTipos([&] { return Status(1) == 1 && Status(2) == 1 && Status(3) == 1; }, 15));

  // The running monitor's log list of a type, asked from another process.
  {
    const std::string logs = pasta_ + "/logs.txt";
    // The 2 is the type number of the automatic events: their registration must be listed, and no
    // eSocial one.
    const std::string cmd = "FOLHA_INI='" + produto_ + "' '" + pasta_ + "/relaymon' --ini '" + ini_ +
                            "' --config E2E --logs 2 > '" + logs + "' 2>&1";
    const int rc = std::system(cmd.c_str());
    EXPECT_TRUE(WIFEXITED(rc) && WEXITSTATUS(rc) == 0) << LerTipos(logs);
    EXPECT_TRUE(Linha(LerTipos(logs), "Eventos Automáticos: [Emp: 99 - 99] - Processo ", "registrado.")) << LerTipos(logs);
    EXPECT_FALSE(Linha(LerTipos(logs), "eSocial:", "registrado.")) << LerTipos(logs);
  }

  // The eSocial worker follows the table like the others.
  pl::ExecutarSQLDireto("update INSTANCIASERVICOESOCIALREINF set STATUSSERVICOESCRITURACAO = 2 where IDSERVICO = 1");
  EXPECT_TRUE(EsperarTipos([&] { return Linha(LerTipos(saida), "eSocial: [Emp: 1 - 5]", "Envio pausado."); }, 25))
      << LerTipos(saida);

  // Shutdown: the two others end on the order; the hung one holds its
  // connection until it is ended after 15 s (SIGTERM ignored, then killed).
  const auto inicio = std::chrono::steady_clock::now();
  ::kill(mon, SIGTERM);
  // 45 seconds leave room beyond the 15 the hung worker takes up.
  const int st = EsperarFim(mon, 45);
  // Once reaped the id is forgotten, so TearDown does not signal it; after a timeout it is kept to
  // be killed there.
  monitor_ = st == -1 ? mon : 0;
  ASSERT_NE(st, -1) << LerTipos(saida + ".err");
  EXPECT_TRUE(WIFEXITED(st) && WEXITSTATUS(st) == 0) << LerTipos(saida + ".err");
  EXPECT_GE(std::chrono::steady_clock::now() - inicio, std::chrono::seconds(15));
  EXPECT_NE(LerTipos(saida + ".err").find("Serviço 3 não encerrou em 5000 ms"), std::string::npos)
      << LerTipos(saida + ".err");
  // Signal 0 delivers nothing and only asks whether the process exists. A zombie still counts as
  // existing, so the worker must also have been reaped.
  EXPECT_NE(::kill(travado, 0), 0);  // gone
  EXPECT_TRUE(Linha(LerTipos(saida), "eSocial: [Emp: 1 - 5]", "Processo encerrado.")) << LerTipos(saida);
  EXPECT_TRUE(Linha(LerTipos(saida), "EFD-Reinf: [Emp: 6 - 9]", "Processo encerrado.")) << LerTipos(saida);

  // A restarted monitor starts every worker of the table again, whatever
  // status it holds, and ends at once when they are gone.
  pl::ExecutarSQLDireto("delete from INSTANCIASERVICOESOCIALREINF where IDSERVICO = 3");
  // A second file, so the registrations of the first run cannot satisfy the wait below.
  const std::string saida2 = pasta_ + "/saida2.txt";
  const pid_t mon2 = Monitor(saida2);
  ASSERT_TRUE(EsperarTipos(
      [&] {
        const std::string t = LerTipos(saida2);
        return Linha(t, "eSocial: [Emp: 1 - 5] - Processo ", "registrado.") &&
               Linha(t, "EFD-Reinf: [Emp: 6 - 9] - Processo ", "registrado.");
      },
      30))
      << LerTipos(saida2) << LerTipos(saida2 + ".err");
  EXPECT_TRUE(EsperarTipos([&] { return Status(1) == 1 && Status(2) == 1; }, 15));
  const auto inicio2 = std::chrono::steady_clock::now();
  ::kill(mon2, SIGTERM);
  const int st2 = EsperarFim(mon2, 30);
  monitor_ = st2 == -1 ? mon2 : 0;
  ASSERT_NE(st2, -1);
  EXPECT_TRUE(WIFEXITED(st2) && WEXITSTATUS(st2) == 0) << LerTipos(saida2 + ".err");
  // With service 3 deleted no worker hangs, so the shutdown must stay below the 15 seconds that
  // the first one had to reach.
  EXPECT_LT(std::chrono::steady_clock::now() - inicio2, std::chrono::seconds(15));
}

}  // namespace
