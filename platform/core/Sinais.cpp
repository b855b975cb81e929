#include "platform/core/Sinais.h"

#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <mutex>
#include <string>
#include <thread>

#include "platform/core/Interrupcao.h"

namespace pl {
namespace {

std::atomic<int> g_sinal{0};
// Set once by IniciarSinais, before the watching thread starts.
std::string g_programa = "folha";
std::string g_aviso;
int g_vezes = 0;           // signals received, under g_mu
std::mutex g_mu;
bool g_encerrado = false;  // under g_mu

sigset_t Sinais() {
  sigset_t s;
  sigemptyset(&s);
  sigaddset(&s, SIGINT);
  sigaddset(&s, SIGTERM);
  // The terminal closed or the connection dropped: stopped as SIGTERM
  // stops it, not killed half-way.
  sigaddset(&s, SIGHUP);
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
    std::lock_guard lock(g_mu);
    if (g_encerrado) continue;
    const int vez = ++g_vezes;
    if (vez == 1) {
      g_sinal = sinal;
      Escrever("\n" + g_programa + ": interrompendo (" + NomeSinal(sinal) + "); " + g_aviso + "\n");
      pl::SolicitarInterrupcao();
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

}  // namespace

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
  std::thread(Vigiar).detach();
}

int SinalRecebido() { return g_sinal; }

int EncerrarSinais(int codigo) {
  std::lock_guard lock(g_mu);
  g_encerrado = true;
  const int sinal = g_sinal;
  if (sinal == 0) return codigo;
  if (codigo == 0) {
    // The work had ended before it could be stopped: it stands as done.
    std::cerr << g_programa << ": sinal recebido (" << NomeSinal(sinal) << ") depois que o comando terminou; o que ele fez foi mantido.\n";
    return 0;
  }
  // Work that kept part of what it did says what; only otherwise was it
  // all undone.
  const std::string mantido = pl::TrabalhoMantido();
  if (!mantido.empty())
    std::cerr << g_programa << ": comando interrompido (" << NomeSinal(sinal) << "). " << mantido << "\n";
  else
    std::cerr << g_programa << ": comando interrompido (" << NomeSinal(sinal) << "); o que estava em andamento foi desfeito.\n";
  return kSaidaInterrompido;
}

}  // namespace pl
