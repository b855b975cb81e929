// Worker processes and log lists of the monitor.
#include <gtest/gtest.h>

#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "relaymon/monitor/LinhaComandoTrabalhador.h"
#include "relaymon/monitor/Trabalhadores.h"

namespace {

using relaymon::TStatusServico;
using relaymon::TnTipoServico;

// The range and the 7 are appended after the connection text. Each "/Auto" in that text becomes "/
// /Auto", matched by exact case and also inside a longer word.
TEST(RelaymonLinhaComando, AutoEFaixa) {
  struct Caso {
    const char* conexao;
    int ini, fim;
    const char* esperado;
  };
  // In the third case "/Autox/Auto" holds the text twice, so both places get the extra "/ ". In
  // the second, "/auto" and "/AUTO" stay as they are. An empty connection still leaves the leading
  // space.
  const Caso casos[] = {
      {"/Banco:x /Auto", 1, 5, "/Banco:x / /Auto /CodigoPerso:7 /EmpIni:1 /EmpFim:5"},
      {"/auto /AUTO", 0, 0, "/auto /AUTO /CodigoPerso:7 /EmpIni:0 /EmpFim:0"},
      {"/Autox/Auto", 2, 3, "/ /Autox/ /Auto /CodigoPerso:7 /EmpIni:2 /EmpFim:3"},
      {"", 10, 20, " /CodigoPerso:7 /EmpIni:10 /EmpFim:20"},
  };
  for (const auto& c : casos) EXPECT_EQ(relaymon::MontarLinhaComando(c.conexao, 7, c.ini, c.fim), c.esperado);
  EXPECT_EQ(relaymon::ExecutavelTrabalhador(1), "retentionjob");
  EXPECT_EQ(relaymon::ExecutavelTrabalhador(3), "");
}

// The list holds up to 9999 lines. The 10000th addition hands the oldest 9000 to GravarArquivo, in
// order, and keeps the newest 1000, so 9001 becomes the front.
TEST(RelaymonListaLog, LimiteOcultaEArquivo) {
  relaymon::TListaLog l;
  std::vector<std::string> arquivo;
  l.GravarArquivo = [&](const std::string& s) { arquivo.push_back(s); };
  for (int i = 1; i <= 9999; ++i) l.Adicionar(std::to_string(i));
  EXPECT_EQ(l.Linhas().size(), 9999u);
  l.Adicionar("10000");
  ASSERT_EQ(l.Linhas().size(), 1000u);
  EXPECT_EQ(l.Linhas().front(), "9001");
  EXPECT_EQ(l.Linhas().back(), "10000");
  ASSERT_EQ(arquivo.size(), 9000u);
  EXPECT_EQ(arquivo.front(), "1");
  EXPECT_EQ(arquivo.back(), "9000");
  // A hidden list refuses the line: Adicionar returns false and the text is not kept for later.
  l.Visivel = false;
  EXPECT_FALSE(l.Adicionar("perdida"));
  EXPECT_EQ(l.Linhas().back(), "10000");
}

TEST(RelaymonListaLog, ArquivoDeLogRecebeAsLinhasRemovidas) {
  const std::string arq = ::testing::TempDir() + "/relaymon_log_" + std::to_string(::getpid()) + ".log";
  std::filesystem::remove(arq);
  // Seeds the file so that a writer that truncated it would lose "anterior" and fail the checks
  // below.
  std::ofstream(arq) << "anterior\n";
  relaymon::TListaLog l;
  l.GravarArquivo = relaymon::EscritorArquivoLog(arq);
  for (int i = 1; i <= 10000; ++i) l.Adicionar("linha " + std::to_string(i));
  // Destroys the writer before the file is read, so nothing it owns, such as a buffered stream,
  // still holds back lines.
  l.GravarArquivo = nullptr;
  std::ifstream f(arq);
  std::vector<std::string> linhas;
  for (std::string s; std::getline(f, s);) linhas.push_back(s);
  // 1 line from before plus the 9000 removed ones; the last 1000 are still only in memory.
  ASSERT_EQ(linhas.size(), 9001u);  // appended after what the file held
  EXPECT_EQ(linhas[0], "anterior");
  EXPECT_EQ(linhas[1], "linha 1");
  EXPECT_EQ(linhas.back(), "linha 9000");
  std::filesystem::remove(arq);
  // The failure shows when the writer is created, before any line is logged.
  EXPECT_THROW(relaymon::EscritorArquivoLog("/nao/existe/relaymon.log"), std::runtime_error);
}

// Gives each test a new Firebird test database with services 1 and 2, both stored with status 3
// (Finalizado), the state from which a start is allowed, and a private folder where the controller
// looks for worker programs.
class RelaymonTrabalhadores : public ::testing::Test {
 protected:
  void SetUp() override {
    banco_ = pl::TBancoTeste::Novo(pl::TTipoCon::FireBird);
    banco_->Abrir();
    for (int id : {1, 2})
      pl::ExecutarSQLDireto("insert into INSTANCIASERVICOESOCIALREINF (IDSERVICO, SERVICO, CODIGOEMPRESAINICIAL, "
                            "CODIGOEMPRESAFINAL, STATUSSERVICOESCRITURACAO) values (:a, 1, 1, 5, 3)",
                            pl::Variant(id));
    ger_ = std::make_unique<relaymon::TnMoxEscrituracaoGerenciadorServicos>(lista_, fila_, nullptr,
                                                                            relaymon::TRelogio{}, false);
    // Runs after the inserts, so that lista_ has entries for services 1 and 2 when the tests look
    // them up.
    ger_->Executar();
    pasta_ = ::testing::TempDir() + "/relaymon_trab_" + std::to_string(::getpid());
    std::filesystem::create_directories(pasta_);
    ctl_ = std::make_unique<relaymon::TControleTrabalhadores>(*ger_, servico_, pasta_, "/Banco:x", 3);
  }
  // The kill comes first because the pids live in ctl_, and it uses SIGKILL because a test script
  // may trap SIGTERM. ctl_ goes before ger_, on which it was built, and the connection closes
  // last.
  void TearDown() override {
    for (auto& [id, pid] : ctl_->FHandleServico) ::kill(pid, SIGKILL);
    ctl_.reset();
    ger_.reset();
    std::filesystem::remove_all(pasta_);
    pl::FecharConexao();
  }
  void Programa(const std::string& nome, const std::string& corpo) {
    const std::string p = pasta_ + "/" + nome;
    // The temporary stream closes at the end of this statement. That matters because Linux refuses
    // to execute a file still open for writing.
    std::ofstream(p) << "#!/bin/sh\n" << corpo << "\n";
    ::chmod(p.c_str(), 0755);
  }
  // Reads the stored status, so a test can compare the table with the entry in lista_.
  int NaTabela(int id) {
    return pl::ExecutarSQL("select STATUSSERVICOESCRITURACAO from INSTANCIASERVICOESOCIALREINF where IDSERVICO = :i",
                           pl::Variant(id))
        ->FieldByName("STATUSSERVICOESCRITURACAO")
        ->AsInteger();
  }
  std::unique_ptr<pl::TBancoTeste> banco_;
  // These three are declared before ger_ and ctl_, which are built from them, and so are destroyed
  // after them.
  relaymon::TListaServicos lista_;
  relaymon::TFilaUI fila_;
  relaymon::TEscrituracaoService servico_;
  std::unique_ptr<relaymon::TnMoxEscrituracaoGerenciadorServicos> ger_;
  std::unique_ptr<relaymon::TControleTrabalhadores> ctl_;
  std::string pasta_;
};

// No program was written to the folder, so the launch fails. The status has already moved to
// Iniciando (0 in the table) and stays there, but no process is recorded.
TEST_F(RelaymonTrabalhadores, ProgramaAusenteNaoFicaExecutando) {
  std::vector<std::string> monitor;
  ctl_->OnLogMonitor = [&](const std::string& m) { monitor.push_back(m); };
  EXPECT_FALSE(ctl_->IniciarClient(1, TnTipoServico::EFDReinf, 1, 5));
  EXPECT_EQ(lista_.Localizar(1)->Status, TStatusServico::Iniciando);
  EXPECT_EQ(NaTabela(1), 0);
  EXPECT_TRUE(ctl_->FHandleServico.empty());
  ASSERT_EQ(monitor.size(), 1u);
  EXPECT_NE(monitor[0].find(pasta_ + "/retentionjob"), std::string::npos) << monitor[0];
  const auto& log = ctl_->Logs[1].Linhas();
  ASSERT_EQ(log.size(), 2u);
  EXPECT_NE(log[0].find(" - EFD-Reinf: [Emp: 1 - 5] - Serviço Iniciado."), std::string::npos) << log[0];
}

TEST_F(RelaymonTrabalhadores, IniciaMataESoIniciaEmFinalizado) {
  const std::string saida = pasta_ + "/args.txt";
  // With exec, sleep takes over the shell's pid, so killing the recorded pid leaves no child
  // behind.
  Programa("retentionjob", "echo \"$@\" > " + saida + "\nexec sleep 30");
  ASSERT_TRUE(ctl_->IniciarClient(1, TnTipoServico::EFDReinf, 1, 5));
  ASSERT_EQ(ctl_->FHandleServico.count(1), 1u);
  const int pid = ctl_->FHandleServico[1];
  // Waits up to 200 x 10 ms = 2 s. The shell creates the file before echo fills it, hence the
  // short extra pause after the loop.
  for (int i = 0; i < 200 && !std::filesystem::exists(saida); ++i) ::usleep(10000);
  ::usleep(50000);
  std::string args;
  std::getline(std::ifstream(saida), args);
  EXPECT_EQ(args, "/Banco:x /CodigoPerso:3 /EmpIni:1 /EmpFim:5");

  // Rows in 0, 1, 2 or 4 start nothing.
  for (TStatusServico s : {TStatusServico::Iniciando, TStatusServico::Executando, TStatusServico::Pausado}) {
    ger_->DefinirStatus(1, s);
    // The result is true although nothing is launched; the unchanged pid is what proves it.
    EXPECT_TRUE(ctl_->IniciarClient(1, TnTipoServico::EFDReinf, 1, 5));
    EXPECT_EQ(ctl_->FHandleServico[1], pid);
  }
  // Not responding: the stop kills the recorded process.
  lista_.Localizar(1)->Status = TStatusServico::NaoRespondendo;
  EXPECT_TRUE(ctl_->IniciarClient(1, TnTipoServico::EFDReinf, 1, 5));
  EXPECT_EQ(ctl_->FHandleServico[1], pid);
  ctl_->EncerrarClient(1, TnTipoServico::EFDReinf, 1, 5);
  // Signal 0 only probes the pid. It still succeeds on a zombie, so a failure here shows that the
  // process was also waited for.
  EXPECT_NE(::kill(pid, 0), 0);  // gone and reaped
  EXPECT_EQ(lista_.Localizar(1)->Status, TStatusServico::Finalizado);
  EXPECT_FALSE(servico_.TemOrdem(1));
  ctl_->EncerrarProcessoServico(1);  // already gone: nothing

  // Any other status: only the order 3.
  ger_->DefinirStatus(2, TStatusServico::Executando);
  // Service 2 has no process here. The stop only records the order, and the status stays
  // Executando.
  ctl_->EncerrarClient(2, TnTipoServico::EFDReinf, 1, 5);
  EXPECT_EQ(servico_.Ordem(2), TStatusServico::Finalizado);
  EXPECT_EQ(lista_.Localizar(2)->Status, TStatusServico::Executando);
  EXPECT_THROW(ctl_->AdicionarLog(static_cast<TnTipoServico>(5), "x"), std::invalid_argument);
}

// The monitor keeps SIGTERM, SIGINT and SIGHUP blocked for its signal
// thread; a worker starts with none of them blocked, or it could not be
// stopped by them.
TEST_F(RelaymonTrabalhadores, TrabalhadorIniciaSemOsSinaisDoMonitorBloqueados) {
  // A program that leaves its signal mask as it found it (a shell clears
  // it) and ends at once: its mask stays readable while it is not reaped.
  std::filesystem::copy_file("/bin/true", pasta_ + "/retentionjob");
  sigset_t s, antes;
  sigemptyset(&s);
  for (int sinal : {SIGTERM, SIGINT, SIGHUP}) sigaddset(&s, sinal);
  // A child inherits the mask of the thread that starts it, so blocking here imitates the monitor.
  ASSERT_EQ(pthread_sigmask(SIG_BLOCK, &s, &antes), 0);
  const bool iniciado = ctl_->IniciarClient(1, TnTipoServico::EFDReinf, 1, 5);
  // Restored before the assertion, which may leave the test early and would otherwise keep the
  // signals blocked for later tests.
  pthread_sigmask(SIG_SETMASK, &antes, nullptr);
  ASSERT_TRUE(iniciado);
  const std::string status = "/proc/" + std::to_string(ctl_->FHandleServico[1]) + "/status";
  std::string estado, mascara;
  // Waits up to 30 s. Once the state is zombie, the program has run, so the mask read with it is
  // not that of a child still being set up.
  for (int i = 0; i < 3000 && estado.find("zombie") == std::string::npos; ++i) {
    ::usleep(10000);
    std::ifstream f(status);
    for (std::string l; std::getline(f, l);) {
      if (l.rfind("State:", 0) == 0) estado = l;
      if (l.rfind("SigBlk:", 0) == 0) mascara = l;
    }
  }
  ASSERT_NE(estado.find("zombie"), std::string::npos) << estado;
  ASSERT_EQ(mascara.rfind("SigBlk:", 0), 0u) << mascara;
  const unsigned long long bloqueados = std::stoull(mascara.substr(7), nullptr, 16);
  // Signal n is bit n - 1: SIGTERM (15) is 0x4000, SIGINT (2) is 0x2 and SIGHUP (1) is 0x1.
  for (int sinal : {SIGTERM, SIGINT, SIGHUP}) EXPECT_EQ(bloqueados & (1ull << (sinal - 1)), 0u) << sinal;
}

TEST_F(RelaymonTrabalhadores, EncerramentoPorTipoMataOQueNaoEncerra) {
  const std::string ordem = pasta_ + "/ordem.txt";
  // The automatic-events worker ends when asked; the eSocial one notes the
  // request and goes on (hung).
  Programa("autoeventsjob", "trap 'echo auto >> " + ordem + "; exit 0' TERM\ntouch " + pasta_ +
                                "/pronto.auto\nwhile :; do sleep 0.05; done");
  // The ready file is touched after the trap is set; a SIGTERM before that would simply end the
  // shell. The short sleeps matter because a shell runs its trap only when the current command
  // ends.
  Programa("socialjob", "trap 'echo social >> " + ordem + "' TERM\ntouch " + pasta_ +
                            "/pronto.social\nwhile :; do sleep 0.05; done");
  std::vector<std::string> monitor;
  ctl_->OnLogMonitor = [&](const std::string& m) { monitor.push_back(m); };
  ASSERT_TRUE(ctl_->IniciarClient(1, TnTipoServico::EventosAutomaticos, 1, 5));
  ASSERT_TRUE(ctl_->IniciarClient(2, TnTipoServico::eSocial, 6, 9));
  for (int i = 0; i < 300 && !(std::filesystem::exists(pasta_ + "/pronto.auto") &&
                               std::filesystem::exists(pasta_ + "/pronto.social"));
       ++i)
    ::usleep(10000);
  // Copied now, since the pids are still needed after the stop.
  const int auto_ = ctl_->FHandleServico[1], social = ctl_->FHandleServico[2];
  int esperas = 0;
  // The count of 2 includes both the worker that ended by itself and the one killed after 400 ms.
  EXPECT_EQ(ctl_->EncerrarClientNaoRespondendo(400, [&](int ms) { ++esperas, ::usleep(ms * 1000); }), 2);
  EXPECT_GT(esperas, 0);
  std::ifstream f(ordem);
  std::string a, b;
  std::getline(f, a);
  std::getline(f, b);
  EXPECT_EQ(a, "social");  // eSocial first, whatever the start order
  EXPECT_EQ(b, "auto");
  EXPECT_NE(::kill(auto_, 0), 0);
  EXPECT_NE(::kill(social, 0), 0);  // killed and reaped
  // Only the worker that had to be killed is reported.
  ASSERT_EQ(monitor.size(), 1u);
  EXPECT_NE(monitor[0].find("Serviço 2 não encerrou em 400 ms"), std::string::npos) << monitor[0];
  EXPECT_EQ(ctl_->EncerrarClientNaoRespondendo(400), 0);  // nothing left
}

}  // namespace

namespace {

TEST(RelaymonLinhaComandoLeitura, FaixaEModoAutomatico) {
  struct Caso {
    std::vector<std::string> args;
    int ini, fim;
  };
  // All three prefixes and any letter case are accepted. Missing, empty, non-numeric and too large
  // values give 0, and "7x" gives 0, not 7. The stray "/ " and "/Auto" that MontarLinhaComando can
  // produce do no harm.
  const Caso casos[] = {
      {{"/EmpIni:1", "/EmpFim:5"}, 1, 5},
      {{"-EmpIni:1", "-empfim:5"}, 1, 5},
      {{"\\EmpIni:1", "\\EmpFim:5"}, 1, 5},
      {{"/Ini:x", "/ ", "/Auto", "/CodigoPerso:3", "/EmpIni:0", "/EmpFim:0"}, 0, 0},
      {{}, 0, 0},
      {{"/EmpIni:abc", "/EmpFim:"}, 0, 0},
      {{"/EmpIni:99999999999", "/EmpFim:7x"}, 0, 0},
  };
  for (const auto& c : casos) {
    const auto f = relaymon::LerFaixaEmpresas(c.args);
    EXPECT_EQ(f.EmpIni, c.ini);
    EXPECT_EQ(f.EmpFim, c.fim);
  }
  EXPECT_TRUE(relaymon::ExecucaoAutomatica("1"));
  for (const char* v : {"0", "", "sim", "2", "01x"}) EXPECT_FALSE(relaymon::ExecucaoAutomatica(v)) << v;
}

}  // namespace
