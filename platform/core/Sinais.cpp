#include "platform/core/Sinais.h"

#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <mutex>
#include <string>
#include <thread>

#include "platform/core/ArquivoSeguro.h"
#include "platform/core/Interrupcao.h"

namespace pl {
namespace {

std::atomic<int> g_sinal{0};
// Set once by IniciarSinais, before the watching thread starts.
std::string g_programa = "folha";
std::string g_aviso;
int g_vezes = 0;           // signals received, under g_mu
const char* g_etapaNoSinal = nullptr;  // the step that went on to its end, under g_mu
std::mutex g_mu;
bool g_encerrado = false;  // under g_mu
std::atomic<int> g_sessoes{0};  // database sessions open
std::atomic<bool (*)(bool)> g_encerrarEspera{nullptr};  // a statement waiting for a lock
std::atomic<bool> g_umSinalEncerraEspera{false};

sigset_t Sinais() {
  sigset_t s;
  sigemptyset(&s);
  sigaddset(&s, SIGINT);
  sigaddset(&s, SIGTERM);
  // The terminal closed or the connection dropped: stopped as SIGTERM
  // stops it, not killed half-way.
  sigaddset(&s, SIGHUP);
  // Ctrl+Z: a program stopped with a database open would hold the engine's
  // locks, and every other program on the database would wait for it.
  sigaddset(&s, SIGTSTP);
  return s;
}

void Escrever(const std::string& texto) {
  for (std::size_t feito = 0; feito < texto.size();) {
    ssize_t n = ::write(STDERR_FILENO, texto.data() + feito, texto.size() - feito);
    if (n <= 0) return;
    feito += static_cast<std::size_t>(n);
  }
}

// A child process starts with the signals as a program expects them.
void DesbloquearNoFilho() {
  sigset_t s = Sinais();
  pthread_sigmask(SIG_UNBLOCK, &s, nullptr);
}

void Vigiar() {
  const sigset_t s = Sinais();
  for (;;) {
    int sinal = 0;
    if (sigwait(&s, &sinal) != 0) continue;
    if (sinal == SIGTSTP) {
      if (g_sessoes.load() > 0)
        Escrever(
            "\n" + g_programa +
            ": o programa está com o banco de dados aberto e não pode ser suspenso (Ctrl+Z): parado, ele "
            "seguraria as travas do banco e todos os outros programas que o usam ficariam esperando. Ele "
            "continua trabalhando; para interrompê-lo, use Ctrl+C.\n");
      else
        ::kill(::getpid(), SIGSTOP);  // nothing held: suspended as any program
      continue;
    }
    std::lock_guard lock(g_mu);
    if (g_encerrado) continue;
    const int vez = ++g_vezes;
    if (vez == 1) {
      if (pl::SolicitarInterrupcaoOuAdiar()) {
        // Files half-way through: the set is finished first.
        g_etapaNoSinal = pl::EtapaAteOFim();
        Escrever(
            "\n" + g_programa + ": sinal recebido (" + NomeSinal(sinal) + ") durante " +
            (g_etapaNoSinal ? g_etapaNoSinal : "a gravação") +
            "; ela vai até o fim, para que nenhum arquivo fique pela metade, e o comando para em seguida.\n");
      } else {
        Escrever("\n" + g_programa + ": interrompendo (" + NomeSinal(sinal) + "); " + g_aviso + "\n");
      }
      // Last: whoever waits for it finds the signal handled.
      g_sinal = sinal;
      if (bool (*encerrar)(bool) = g_encerrarEspera.load();
          g_umSinalEncerraEspera && encerrar && encerrar(false)) {
        Escrever(g_programa +
                 ": espera encerrada; o comando para e o que ele fez no banco de dados é desfeito.\n");
        encerrar(true);
      }
    } else if (bool (*encerrar)(bool) = g_encerrarEspera.load(); vez == 2 && encerrar && encerrar(false)) {
      // Waiting for another's lock: the statement is cancelled, and the
      // work ends as the first signal asked (its transaction rolled back).
      Escrever(g_programa +
               ": espera encerrada; o comando para e o que ele fez no banco de dados é desfeito.\n");
      encerrar(true);
    } else if (vez == 2) {
      // Ending in the middle of the engine's work can leave its shared locks
      // held for every other program on the machine: only when insisted on.
      Escrever(g_programa + ": já interrompendo; aguarde. Um novo sinal encerra na hora, sem esperar.\n");
    } else {
      Escrever(g_programa + ": encerrado na hora; o que não tinha sido confirmado no banco foi descartado.\n");
      std::_Exit(kSaidaInterrompido);
    }
  }
}

// --- a fault of the program (SIGSEGV, SIGBUS) ----------------------------------------

// The last line a fault prints names the embedded database open: two
// buffers, the one the handler reads switched atomically.
char g_textoBanco[2][8192];
std::atomic<int> g_bancoAtual{-1};
std::mutex g_muBanco;
struct sigaction g_anterior[2];  // SIGSEGV, SIGBUS before ours
alignas(16) char g_pilhaFalha[64 * 1024];

void EscreverBruto(const char* texto) {
  for (std::size_t n = std::strlen(texto), feito = 0; feito < n;) {
    const ssize_t k = ::write(STDERR_FILENO, texto + feito, n - feito);
    if (k <= 0) return;
    feito += static_cast<std::size_t>(k);
  }
}

// Only async-signal-safe calls: write, _exit, sigaction, raise.
void AoFalhar(int sinal, siginfo_t* info, void* contexto) {
  const char* nome = sinal == SIGBUS ? "SIGBUS" : "SIGSEGV";
  const int atual = g_bancoAtual.load();
  EscreverBruto("\n");
  EscreverBruto(g_programa.c_str());
  if (atual >= 0) {
    EscreverBruto(": falha grave (");
    EscreverBruto(nome);
    EscreverBruto(g_textoBanco[atual]);
  } else {
    EscreverBruto(": falha interna (");
    EscreverBruto(nome);
    EscreverBruto(
        "); o programa foi encerrado e o que não tinha sido confirmado no banco de dados foi descartado.\n");
  }
  const struct sigaction& antes = g_anterior[sinal == SIGBUS ? 1 : 0];
  if ((antes.sa_flags & SA_SIGINFO) && antes.sa_sigaction) {
    antes.sa_sigaction(sinal, info, contexto);  // a sanitizer's report follows ours
    return;
  }
  if (!(antes.sa_flags & SA_SIGINFO) && antes.sa_handler != SIG_DFL && antes.sa_handler != SIG_IGN) {
    antes.sa_handler(sinal);
    return;
  }
  if (atual >= 0) ::_exit(kSaidaFalhaGrave);
  // No database open: a fault of the program, ended as the system ends it
  // (with its core file, for whoever mends it).
  struct sigaction padrao {};
  padrao.sa_handler = SIG_DFL;
  sigemptyset(&padrao.sa_mask);
  ::sigaction(sinal, &padrao, nullptr);
  ::raise(sinal);
}

void InstalarAoFalhar() {
  stack_t pilha{};
  pilha.ss_sp = g_pilhaFalha;
  pilha.ss_size = sizeof g_pilhaFalha;
  ::sigaltstack(&pilha, nullptr);  // a fault of an exhausted stack is still told
  struct sigaction a {};
  a.sa_sigaction = AoFalhar;
  a.sa_flags = SA_SIGINFO | SA_ONSTACK;
  sigemptyset(&a.sa_mask);
  ::sigaction(SIGSEGV, &a, &g_anterior[0]);
  ::sigaction(SIGBUS, &a, &g_anterior[1]);
}

}  // namespace

void AnotarBancoEmbutido(const std::string& descricao, const std::string& arquivo) {
  std::lock_guard lock(g_muBanco);
  const int livre = g_bancoAtual.load() == 0 ? 1 : 0;
  const std::string texto =
      ") com o banco de dados " + descricao +
      " aberto; o programa foi encerrado e o que não tinha sido confirmado no banco foi descartado. Uma página "
      "danificada do arquivo faz o motor do banco falhar assim: sem nenhum programa usando o banco, verifique-o "
      "com a validação do motor (gfix -v -full " + arquivo + ") ou restaure a última cópia de segurança.\n";
  std::snprintf(g_textoBanco[livre], sizeof g_textoBanco[livre], "%s", texto.c_str());
  g_bancoAtual = livre;
}

void AnotarSessaoBanco(bool aberta) { g_sessoes += aberta ? 1 : -1; }

void AnotarEsperaCancelavel(bool (*encerrar)(bool)) { g_encerrarEspera = encerrar; }

void EncerrarEsperaNoPrimeiroSinal() { g_umSinalEncerraEspera = true; }
bool UmSinalEncerraEspera() { return g_umSinalEncerraEspera; }

const std::string& NomeProgramaSinais() { return g_programa; }

const char* NomeSinal(int sinal) {
  if (sinal == SIGINT) return "SIGINT, Ctrl+C";
  if (sinal == SIGHUP) return "SIGHUP, terminal fechado ou conexão perdida";
  return "SIGTERM";
}

void IniciarSinais(const char* programa, const char* aviso) {
  g_programa = programa;
  g_aviso = aviso;
  sigset_t s = Sinais();
  pthread_sigmask(SIG_BLOCK, &s, nullptr);
  pthread_atfork(nullptr, nullptr, DesbloquearNoFilho);
  InstalarAoFalhar();
  std::thread(Vigiar).detach();
}

int SinalRecebido() { return g_sinal; }

int EncerrarSinais(int codigo, bool servidor) {
  std::lock_guard lock(g_mu);
  g_encerrado = true;
  const int sinal = g_sinal;
  if (sinal == 0) return codigo;
  if (servidor && codigo == 0) return 0;
  const char* etapa = g_etapaNoSinal;
  if (codigo == 0) {
    // The work went on to its end: it stands as done.
    if (etapa)
      std::cerr << g_programa << ": sinal recebido (" << NomeSinal(sinal) << ") durante " << etapa
                << "; ela foi até o fim, todos os arquivos foram gravados e o comando foi concluído.\n";
    else
      std::cerr << g_programa << ": sinal recebido (" << NomeSinal(sinal)
                << ") depois do último passo que o comando podia interromper: nada foi desfeito, ele "
                   "terminou sem erro "
                   "e o que fez foi mantido.\n";
    return 0;
  }
  // Work that kept part of what it did says what; only otherwise was it
  // all undone.
  const std::string mantido = pl::TrabalhoMantido();
  std::cerr << g_programa << ": comando interrompido (" << NomeSinal(sinal) << ")";
  if (etapa) std::cerr << " depois que " << etapa << " foi até o fim (os arquivos gravados estão inteiros)";
  // Files put in place before the stop stay: never told as undone.
  std::string ultimo;
  const std::size_t arquivos = mantido.empty() ? pl::ArquivosPublicados(&ultimo) : 0;
  if (!mantido.empty())
    std::cerr << ". " << mantido << "\n";
  else if (arquivos > 0)
    std::cerr << "; " << (arquivos == 1 ? "o arquivo gravado antes permanece (" : std::to_string(arquivos) + " arquivos gravados antes permanecem (o último: ")
              << ultimo << "); o que estava em andamento no banco de dados foi desfeito.\n";
  else
    std::cerr << (etapa ? "; o que estava em andamento no banco de dados foi desfeito.\n"
                        : "; o que estava em andamento foi desfeito.\n");
  return kSaidaInterrompido;
}

}  // namespace pl
