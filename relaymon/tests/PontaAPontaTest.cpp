// relaymon with retentionjob under it, as an operator runs them: the table
// orders a pause, a continue and a stop (on PostgreSQL: the test process
// writes the orders beside them); and the monitor, its listing and the host
// on one embedded Firebird file at once.
#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <netinet/in.h>
#include <sys/wait.h>
#include <unistd.h>
#include <fcntl.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <tuple>
#include <vector>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/core/Config.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"

// Runs the built relaymon and folha programs as child processes and judges them from outside, by
// their output, their exit codes and the rows of INSTANCIASERVICOESOCIALREINF. A test prepares a
// database, writes ini files to a temporary folder of its own, starts a program with its output
// sent to a file there, and removes the folder at the end. Programs that end by themselves are run
// to completion before their output is read; a monitor that keeps serving is polled with Esperar
// and stopped with SIGTERM. Where a test itself opens an embedded Firebird file, it closes its
// connection before a program opens that file.
extern char** environ;

namespace {

// Binds port 0 on the loopback address so that the kernel picks a free port, then reads the number
// back. The socket is closed before returning, because the monitor has to bind the port itself.
int PortaLivre() {
  int s = ::socket(AF_INET, SOCK_STREAM, 0);
  // The braces zero the structure, and the port left at 0 is what asks the kernel to choose.
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
  socklen_t len = sizeof a;
  ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &len);
  ::close(s);
  return ntohs(a.sin_port);
}

// Reads the whole file afresh at each call. A file that does not exist yet gives an empty text, so
// a poll may start before the child has written anything.
std::string Ler(const std::string& arq) {
  std::ifstream f(arq);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

// Polls `cond` every 200 ms on the steady clock, which changes of the system time do not move. The
// last call after the deadline counts a condition that came true during the final sleep, so `cond`
// runs at least once even with 0 seconds. The time `cond` itself takes comes on top of the limit.
bool Esperar(const std::function<bool()>& cond, int segundos) {
  const auto fim = std::chrono::steady_clock::now() + std::chrono::seconds(segundos);
  while (std::chrono::steady_clock::now() < fim) {
    if (cond()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
  }
  return cond();
}

// The row is the only channel for orders here: the test writes a status (2 pauses, 1 continues, 3
// stops) and waits for the worker's answer in the monitor's output before it writes the next one.
TEST(RelaymonPontaAPonta, RetentionjobSobOMonitorSegueATabela) {
  auto banco = pl::TBancoTeste::Novo(pl::TTipoCon::PostgreSQL);
  if (!banco) GTEST_SKIP() << "FOLHA_PG não definido";
  banco->Abrir();
  // Service 4, of type 1 (EFD-Reinf), for companies 1 to 5, with status 1, running.
  pl::ExecutarSQLDireto("insert into INSTANCIASERVICOESOCIALREINF (IDSERVICO, SERVICO, CODIGOEMPRESAINICIAL, "
                        "CODIGOEMPRESAFINAL, STATUSSERVICOESCRITURACAO) values (4, 1, 1, 5, 1)");
  auto status = [] {
    return pl::ExecutarSQL("select STATUSSERVICOESCRITURACAO from INSTANCIASERVICOESOCIALREINF where IDSERVICO = 4")
        ->FieldByName("STATUSSERVICOESCRITURACAO")
        ->AsInteger();
  };
  // The process id in the name keeps two test processes running side by side out of each other's
  // folder.
  const std::string pasta = ::testing::TempDir() + "/relaymon_e2e_" + std::to_string(::getpid());
  std::filesystem::create_directories(pasta);
  const std::string ini = pasta + "/conexao.ini", produto = pasta + "/folha.ini", saida = pasta + "/saida.txt";
  // The temporary stream is closed at the end of the statement, so the file is complete on disk
  // before the monitor is started.
  std::ofstream(ini) << "[E2E]\nTipo=3\nBanco=" << banco->Config().Banco << "\nPortaApprelaymon=" << PortaLivre()
                     << "\n";
  std::ofstream(produto) << "[Configuracao]\nChaveServicoMonitor=0A1B2C3D-0123456789AB\n";

  const std::string exe = pl::PastaPrograma() + "/relaymon";
  std::vector<std::string> args{exe, "--ini", ini, "--config", "E2E"};
  std::vector<char*> argv;
  // argv only points into the strings of `args`, which must stay alive and unchanged until the
  // spawn; the same holds for envp and `env` below.
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  // The test's own FOLHA_INI goes in and an inherited one is left out, so the child sees a single
  // value. 10 is the length of "FOLHA_INI=".
  std::vector<std::string> env{"FOLHA_INI=" + produto};
  for (char** e = environ; *e; ++e)
    if (std::strncmp(*e, "FOLHA_INI=", 10) != 0) env.emplace_back(*e);
  std::vector<char*> envp;
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_addopen(&fa, 1, saida.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  // Standard error gets its own file, so the texts searched in `saida` can come from standard
  // output alone.
  posix_spawn_file_actions_addopen(&fa, 2, (saida + ".err").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  pid_t pid = 0;
  // posix_spawn returns the error number itself, 0 for success. Without a child the rest of the
  // test means nothing, hence ASSERT.
  ASSERT_EQ(::posix_spawn(&pid, exe.c_str(), &fa, nullptr, argv.data(), envp.data()), 0);
  posix_spawn_file_actions_destroy(&fa);
  // Searches all the output so far, so a message stays found once printed. That is why each step
  // below waits for a text different from those before it.
  auto contem = [&](const char* t) { return Ler(saida).find(t) != std::string::npos; };

  EXPECT_TRUE(Esperar([&] { return contem("registrado."); }, 20)) << Ler(saida) << Ler(saida + ".err");
  EXPECT_TRUE(Esperar([&] { return status() == 1; }, 10));
  // nothing reaches the government's service: the worker says so
  EXPECT_TRUE(Esperar([&] { return contem("EFD-Reinf não enviado: transmissão não disponível ainda nesta versão."); }, 20))
      << Ler(saida);
  pl::ExecutarSQLDireto("update INSTANCIASERVICOESOCIALREINF set STATUSSERVICOESCRITURACAO = 2 where IDSERVICO = 4");
  EXPECT_TRUE(Esperar([&] { return contem("Envio pausado."); }, 25)) << Ler(saida);
  pl::ExecutarSQLDireto("update INSTANCIASERVICOESOCIALREINF set STATUSSERVICOESCRITURACAO = 1 where IDSERVICO = 4");
  EXPECT_TRUE(Esperar([&] { return contem("Envio retomado."); }, 25)) << Ler(saida);
  // The worker's continue passes through 0 and back to 1 in the table; an
  // order written before that would be overwritten by the monitor.
  std::this_thread::sleep_for(std::chrono::milliseconds(2500));
  EXPECT_TRUE(Esperar([&] { return status() == 1; }, 10));
  pl::ExecutarSQLDireto("update INSTANCIASERVICOESOCIALREINF set STATUSSERVICOESCRITURACAO = 3 where IDSERVICO = 4");
  EXPECT_TRUE(Esperar([&] { return contem("Processo encerrado."); }, 25)) << Ler(saida);
  EXPECT_TRUE(Esperar([&] { return status() == 3; }, 10));

  ::kill(pid, SIGTERM);
  int st = 0;
  ::waitpid(pid, &st, 0);
  // WIFEXITED is false for a process killed by the signal, so this demands that the monitor
  // handled SIGTERM and left with code 0 on its own.
  EXPECT_TRUE(WIFEXITED(st) && WEXITSTATUS(st) == 0) << Ler(saida + ".err");
  pl::FecharConexao();
  std::filesystem::remove_all(pasta);
}

}  // namespace

namespace {

// With the operating-system-service mode on the monitor says so and ends
// without starting any worker.
TEST(RelaymonPontaAPonta, ModoServicoDoSistemaNaoIniciaTrabalhadores) {
  auto banco = pl::TBancoTeste::Novo(pl::TTipoCon::FireBird);
  banco->Abrir();
  pl::ExecutarSQLDireto("insert into INSTANCIASERVICOESOCIALREINF (IDSERVICO, SERVICO, CODIGOEMPRESAINICIAL, "
                        "CODIGOEMPRESAFINAL, STATUSSERVICOESCRITURACAO) values (4, 1, 1, 5, 1)");
  pl::FecharConexao();  // an embedded file is the monitor's while it runs
  const std::string pasta = ::testing::TempDir() + "/relaymon_modo_" + std::to_string(::getpid());
  std::filesystem::create_directories(pasta);
  const std::string ini = pasta + "/conexao.ini", produto = pasta + "/folha.ini", saida = pasta + "/saida.txt";
  // Tipo=0 selects Firebird, where the PostgreSQL case above writes 3; user and password come from
  // the test database's own configuration.
  std::ofstream(ini) << "[M]\nTipo=0\nBanco=" << banco->Config().Banco << "\nUsuario=" << banco->Config().Usuario
                     << "\nSenha=" << banco->Config().Senha << "\nPortaApprelaymon=" << PortaLivre() << "\n";
  std::ofstream(produto) << "[Configuracao]\nChaveServicoMonitor=0A1B2C3D-0123456789AB\nUsarMonitorTransmissaoEventos=1\n";
  // The assignment in front sets FOLHA_INI for this one command. 2>&1 comes after the redirection,
  // so both streams land in `saida`.
  const std::string cmd = "FOLHA_INI='" + produto + "' '" + pl::PastaPrograma() + "/relaymon' --ini '" + ini +
                          "' --config M > '" + saida + "' 2>&1";
  // std::system returns only when the command has ended, so the monitor must end without a signal
  // for the test to go on. The result is a wait status, to be taken apart with WIFEXITED and
  // WEXITSTATUS.
  const int rc = std::system(cmd.c_str());
  EXPECT_TRUE(WIFEXITED(rc) && WEXITSTATUS(rc) == 0) << Ler(saida);
  EXPECT_NE(Ler(saida).find("Opção de Monitor de Transmissão de Eventos ativada."), std::string::npos) << Ler(saida);
  banco->Abrir();
  EXPECT_EQ(pl::ExecutarSQL("select STATUSSERVICOESCRITURACAO from INSTANCIASERVICOESOCIALREINF where IDSERVICO = 4")
                ->FieldByName("STATUSSERVICOESCRITURACAO")
                ->AsInteger(),
            1);  // no start written
  pl::FecharConexao();
  std::filesystem::remove_all(pasta);
}

}  // namespace

namespace {

// The operator's subcommands: an order written to the table, the list.
TEST(RelaymonPontaAPonta, OrdemEListaPelaLinhaDeComando) {
  auto banco = pl::TBancoTeste::Novo(pl::TTipoCon::FireBird);
  banco->Abrir();
  pl::ExecutarSQLDireto("insert into INSTANCIASERVICOESOCIALREINF (IDSERVICO, SERVICO, CODIGOEMPRESAINICIAL, "
                        "CODIGOEMPRESAFINAL, STATUSSERVICOESCRITURACAO) values (4, 1, 1, 5, 1)");
  pl::FecharConexao();
  const std::string pasta = ::testing::TempDir() + "/relaymon_cmd_" + std::to_string(::getpid());
  std::filesystem::create_directories(pasta);
  const std::string ini = pasta + "/conexao.ini", saida = pasta + "/saida.txt";
  std::ofstream(ini) << "[M]\nTipo=0\nBanco=" << banco->Config().Banco << "\nUsuario=" << banco->Config().Usuario
                     << "\nSenha=" << banco->Config().Senha << "\n";
  // Runs relaymon to its end and gives its exit code, or -1 when the shell did not exit normally.
  // Each run truncates `saida`, so Ler(saida) shows the latest run only.
  auto rodar = [&](const std::string& extra) {
    const std::string cmd = "'" + pl::PastaPrograma() + "/relaymon' --ini '" + ini + "' --config M " + extra + " > '" +
                            saida + "' 2>&1";
    const int rc = std::system(cmd.c_str());
    return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
  };
  // No monitor runs in this test: the subcommand itself writes status 2 to service 4.
  EXPECT_EQ(rodar("--ordem 4 2"), 0) << Ler(saida);
  EXPECT_EQ(rodar("--listar"), 0) << Ler(saida);
  // A second process reads what the first one stored: the inserted row (4, 1, 1, 5), now with
  // status 2, is listed as "4;EFD-Reinf;1;5;Pausado".
  EXPECT_NE(Ler(saida).find("4;EFD-Reinf;1;5;Pausado"), std::string::npos) << Ler(saida);
  // A well-formed order for a service the table does not hold ends with 1; the two malformed ones
  // below, status 7 and id "x", end with 2.
  EXPECT_EQ(rodar("--ordem 9 1"), 1) << Ler(saida);
  EXPECT_NE(Ler(saida).find("serviço 9 não cadastrado"), std::string::npos) << Ler(saida);
  EXPECT_EQ(rodar("--ordem 4 7"), 2);
  EXPECT_EQ(rodar("--ordem x 1"), 2);
  std::filesystem::remove_all(pasta);
}

// Runs `args` (argv[0] a program) with `env` added, to completion; its exit
// code (-1 when it did not exit) and its output.
std::pair<int, std::string> Rodar(const std::vector<std::string>& args, const std::vector<std::string>& env,
                                  const std::string& saida) {
  std::vector<char*> argv;
  // posix_spawn wants pointers to non-const char, so the arguments are copied into strings that
  // can give them.
  std::vector<std::string> a = args;
  for (auto& x : a) argv.push_back(x.data());
  argv.push_back(nullptr);
  // The added entries stand ahead of the inherited ones, so a lookup that takes the first match
  // finds them.
  std::vector<std::string> e = env;
  for (char** v = environ; *v; ++v) e.emplace_back(*v);
  std::vector<char*> envp;
  for (auto& x : e) envp.push_back(x.data());
  envp.push_back(nullptr);
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_addopen(&fa, 1, saida.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  // File actions run in the order they were added: descriptor 1 is already the file when 2 is made
  // a copy of it.
  posix_spawn_file_actions_adddup2(&fa, 1, 2);
  pid_t pid = 0;
  const int r = ::posix_spawn(&pid, argv[0], &fa, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&fa);
  // There is no child to wait for, so the caller gets a message in place of the output.
  if (r != 0) return {-1, "não foi possível iniciar " + args[0]};
  int st = 0;
  ::waitpid(pid, &st, 0);
  // The output is read after the wait, when the child can write no more to it.
  return {WIFEXITED(st) ? WEXITSTATUS(st) : -1, Ler(saida)};
}

// The monitor keeps its embedded Firebird database open while its listing,
// an order and the host (`folha consulta`) open the same file: every program
// opens it in the shared mode through the same set-up.
TEST(RelaymonPontaAPonta, TresProgramasNoMesmoBancoFirebird) {
  const std::string folha = pl::PastaPrograma() + "/folha", exe = pl::PastaPrograma() + "/relaymon";
  if (!std::filesystem::exists(folha)) GTEST_SKIP() << "folha não compilado";
  std::string molde = ::testing::TempDir() + "/relaymon_fb_XXXXXX";
  // mkdtemp replaces the XXXXXX in place, so `molde` must be writable and is copied to `pasta`
  // only afterwards.
  ASSERT_NE(::mkdtemp(molde.data()), nullptr);
  const std::string pasta = molde, banco = pasta + "/folha.fdb", ini = pasta + "/conexao.ini",
                    produto = pasta + "/folha.ini";
  // Handed to every program this test starts, so they all work with the same product settings and
  // the same Firebird root.
  const std::vector<std::string> env{"FOLHA_INI=" + produto, "FOLHA_FIREBIRD_RAIZ=" + pasta + "/raiz"};
  std::ofstream(produto) << "[Configuracao]\nChaveServicoMonitor=0A1B2C3D-0123456789AB\n";
  // Kept in a variable because the test connects to this port itself to learn when the monitor is
  // up.
  const int porta = PortaLivre();
  std::ofstream(ini) << "[FB]\nTipo=0\nBanco=" << banco << "\nPortaApprelaymon=" << porta << "\n";
  // The database must exist before the monitor starts. No service is inserted into it, which is
  // why the order for service 9 further down is refused.
  auto [codigo, texto] = Rodar({folha, "db", "create", "--db", "fb:" + banco}, env, pasta + "/criar.txt");
  ASSERT_EQ(codigo, 0) << texto;

  // Started by hand and not with Rodar, which would wait for the end of a monitor that has to stay
  // up during the calls below.
  std::vector<std::string> args{exe, "--ini", ini, "--config", "FB"};
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::vector<std::string> e = env;
  for (char** v = environ; *v; ++v) e.emplace_back(*v);
  std::vector<char*> envp;
  for (auto& x : e) envp.push_back(x.data());
  envp.push_back(nullptr);
  const std::string saida = pasta + "/monitor.txt";
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_addopen(&fa, 1, saida.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_adddup2(&fa, 1, 2);
  pid_t pid = 0;
  ASSERT_EQ(::posix_spawn(&pid, exe.c_str(), &fa, nullptr, argv.data(), envp.data()), 0);
  posix_spawn_file_actions_destroy(&fa);
  // Serving: it has opened the database and listens.
  EXPECT_TRUE(Esperar(
      [&] {
        // Each attempt takes a new socket, since one whose connect failed cannot be relied on for
        // another try. The connection is closed at once; only its success matters.
        const int s = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(static_cast<unsigned short>(porta));
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        const bool ok = ::connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
        ::close(s);
        return ok;
      },
      30))
      << Ler(saida);

  std::tie(codigo, texto) = Rodar({exe, "--ini", ini, "--config", "FB", "--listar"}, env, pasta + "/listar.txt");
  EXPECT_EQ(codigo, 0) << texto;
  EXPECT_NE(texto.find("Sequência;Serviço;Empresa Inicial;Empresa Final;Status"), std::string::npos) << texto;
  // Exit code 1 with this message needs an answer from the table, so it also shows that the file
  // could be opened beside the monitor.
  std::tie(codigo, texto) = Rodar({exe, "--ini", ini, "--config", "FB", "--ordem", "9", "3"}, env, pasta + "/o.txt");
  EXPECT_EQ(codigo, 1) << texto;
  EXPECT_NE(texto.find("serviço 9 não cadastrado"), std::string::npos) << texto;
  // The host opens the database before it looks the query up (none is
  // stored without the plug-ins): "unknown" (2), not a locked database (1).
  std::tie(codigo, texto) =
      Rodar({folha, "consulta", "Nenhuma", "--db", "fb:" + banco}, env, pasta + "/consulta.txt");
  EXPECT_EQ(codigo, 2) << texto;
  EXPECT_NE(texto.find("Consulta \"Nenhuma\" desconhecida"), std::string::npos) << texto;

  ::kill(pid, SIGTERM);
  int st = 0;
  ::waitpid(pid, &st, 0);
  EXPECT_TRUE(WIFEXITED(st) && WEXITSTATUS(st) == 0) << Ler(saida);
  std::filesystem::remove_all(pasta);
}

}  // namespace

namespace {

// The port setting of a configuration written from the command line: only
// its own section changes, an empty port is kept empty, a bad one refused.
TEST(RelaymonPontaAPonta, PortaGravadaNaSecaoDaConfiguracao) {
  auto banco = pl::TBancoTeste::Novo(pl::TTipoCon::FireBird);
  const std::string pasta = ::testing::TempDir() + "/relaymon_porta_" + std::to_string(::getpid());
  std::filesystem::create_directories(pasta);
  const std::string ini = pasta + "/conexao.ini", saida = pasta + "/saida.txt";
  // Two sections with different ports, so a value written to the wrong one, or to both, is
  // noticed.
  std::ofstream(ini) << "[M]\nTipo=0\nBanco=" << banco->Config().Banco << "\nPortaApprelaymon=9001\n"
                     << "[N]\nTipo=0\nBanco=" << banco->Config().Banco << "\nPortaApprelaymon=9002\n";
  auto rodar = [&](const std::string& extra) {
    const std::string cmd = "'" + pl::PastaPrograma() + "/relaymon' --ini '" + ini + "' " + extra + " > '" + saida +
                            "' 2>&1";
    const int rc = std::system(cmd.c_str());
    return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
  };
  // The key of a section, read from the file's lines.
  auto porta = [&](const std::string& secao) {
    // Reads the file line by line without the program's own ini code. "<ausente>" tells a missing
    // key from one that is present but empty.
    std::istringstream in(Ler(ini));
    std::string atual, l, valor = "<ausente>";
    while (std::getline(in, l)) {
      if (!l.empty() && l.back() == '\r') l.pop_back();
      // "[M]" has 3 characters, so substr(1, 1) gives "M". In that section "PortaApprelaymon=5123"
      // gives "5123", as the key with its equals sign is 17 characters long.
      if (!l.empty() && l.front() == '[') atual = l.substr(1, l.size() - 2);
      else if (atual == secao && l.rfind("PortaApprelaymon=", 0) == 0) valor = l.substr(17);
    }
    return valor;
  };
  EXPECT_EQ(rodar("--config M --porta 5123"), 0) << Ler(saida);
  EXPECT_NE(Ler(saida).find("Porta \"5123\" gravada para a configuração M."), std::string::npos) << Ler(saida);
  EXPECT_EQ(porta("M"), "5123");
  EXPECT_EQ(porta("N"), "9002");
  // The quotes make the shell pass an empty argument instead of none. The key must then be there
  // with no value, not removed.
  EXPECT_EQ(rodar("--config N --porta ''"), 0) << Ler(saida);
  EXPECT_EQ(porta("N"), "");
  EXPECT_EQ(porta("M"), "5123");
  // Above 65535, zero, trailing letter, negative: each ends with 2 and leaves the 5123 stored
  // earlier in place.
  for (const char* ruim : {"70000", "0", "12a", "-1"}) {
    EXPECT_EQ(rodar(std::string("--config M --porta ") + ruim), 2) << ruim;
    EXPECT_EQ(porta("M"), "5123") << ruim;
  }
  std::filesystem::remove_all(pasta);
}

// A user without access to the monitor: it ends at once, with the reason.
TEST(RelaymonPontaAPonta, UsuarioSemAcessoNaoIniciaOMonitor) {
  auto banco = pl::TBancoTeste::Novo(pl::TTipoCon::FireBird);
  const std::string pasta = ::testing::TempDir() + "/relaymon_acesso_" + std::to_string(::getpid());
  std::filesystem::create_directories(pasta);
  const std::string ini = pasta + "/conexao.ini", produto = pasta + "/produto.ini", saida = pasta + "/saida.txt";
  std::ofstream(ini) << "[M]\nTipo=0\nBanco=" << banco->Config().Banco << "\nUsuario=" << banco->Config().Usuario
                     << "\nSenha=" << banco->Config().Senha << "\nPortaApprelaymon=" << PortaLivre() << "\n";
  // This setting is what makes the monitor refuse the user.
  std::ofstream(produto) << "[Usuario]\nRecusarAcoes=1\n";
  // Should the monitor keep running, timeout ends it after 60 seconds and returns 124, so the
  // check for 1 fails instead of the test hanging.
  const std::string cmd = "FOLHA_INI='" + produto + "' timeout 60 '" + pl::PastaPrograma() + "/relaymon' --ini '" +
                          ini + "' --config M > '" + saida + "' 2>&1";
  const int rc = std::system(cmd.c_str());
  ASSERT_TRUE(WIFEXITED(rc));
  EXPECT_EQ(WEXITSTATUS(rc), 1) << Ler(saida);
  EXPECT_NE(Ler(saida).find("não tem acesso ao Monitor de Eventos do e-Social e EFD-Reinf"), std::string::npos)
      << Ler(saida);
  // The refusal has to come before the monitor reports its services and port.
  EXPECT_EQ(Ler(saida).find("serviço(s), porta"), std::string::npos) << Ler(saida);
  std::filesystem::remove_all(pasta);
}

}  // namespace
