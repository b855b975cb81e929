#include "host/Canal.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <iostream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/core/Exceptions.h"
#include "platform/core/Interrupcao.h"
#include "platform/core/Sinais.h"
#include "platform/db/EsperaTrava.h"
#include "platform/screens/Execucao.h"
#include "platform/ui/Dialogos.h"
#include "platform/ui/Progresso.h"

namespace {

std::mutex gCanal;
int gFd = -1;

void Escrever(const nlohmann::json& j) {
  const std::string linha = j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
  const std::lock_guard<std::mutex> l(gCanal);
  std::size_t feito = 0;
  while (feito < linha.size()) {
    const ssize_t n = ::write(gFd, linha.data() + feito, linha.size() - feito);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;  // the web host went away: its end of the run is a signal
    feito += static_cast<std::size_t>(n);
  }
}

// A line of the frame when its caption changes, when a bar ends, and
// otherwise at most ten a second.
void Progresso(const pl::TnEstadoProgresso& e) {
  static std::string ultimoTexto;
  static long long ultimaPosicao = -1, ultimoTotal = -1;
  static auto quando = std::chrono::steady_clock::time_point{};
  const std::string texto =
      e.TextoParcial.empty() ? e.Texto : e.Texto + (e.Texto.empty() ? "" : " - ") + e.TextoParcial;
  if (texto == ultimoTexto && e.Posicao == ultimaPosicao && e.Total == ultimoTotal) return;
  const auto agora = std::chrono::steady_clock::now();
  const bool fim = e.Total > 0 && e.Posicao >= e.Total;
  if (texto == ultimoTexto && !fim && agora - quando < std::chrono::milliseconds(100)) return;
  ultimoTexto = texto;
  ultimaPosicao = e.Posicao;
  ultimoTotal = e.Total;
  quando = agora;
  Escrever({{"progresso", {{"posicao", e.Posicao}, {"total", e.Total}, {"texto", texto}}}});
}

int Perguntar(std::string_view texto, const std::vector<std::string>& botoes) {
  Escrever({{"pergunta", {{"texto", std::string(texto)}, {"botoes", botoes}}}});
  // Read a few times a second, so that a stop (Ctrl+C, SIGTERM) is not held
  // up by a question nobody answers.
  std::string linha;
  for (;;) {
    if (pl::InterrupcaoSolicitada())
      throw pl::EAbort("A execução foi interrompida enquanto aguardava a resposta.");
    pollfd p{STDIN_FILENO, POLLIN, 0};
    const int r = ::poll(&p, 1, 200);
    if (r < 0 && errno == EINTR) continue;
    if (r == 0) continue;
    char c = 0;
    const ssize_t n = r < 0 ? -1 : ::read(STDIN_FILENO, &c, 1);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    if (c != '\n') {
      if (linha.size() < 32) linha += c;
      continue;
    }
    try {
      std::size_t fim = 0;
      const int i = std::stoi(linha, &fim);
      if (i >= 0 && i < static_cast<int>(botoes.size())) {
        Escrever({{"resposta", {{"botao", botoes[static_cast<std::size_t>(i)]}}}});
        return i;
      }
    } catch (const std::exception&) {
    }
    linha.clear();
  }
  // No answer will come: stop as an interruption does, undoing the run.
  pl::SolicitarInterrupcao();
  throw pl::EAbort("A pergunta ficou sem resposta: a interface web encerrou a execução.");
}

// A statement waiting for rows another program holds, and its end: told
// so that the server can say whom the run waits for.
void Espera(const pl::TQuemSegura* quem) {
  if (!quem) return Escrever({{"espera", nullptr}});
  nlohmann::json lista = nlohmann::json::array();
  for (const auto& [p, texto] : *quem)
    lista.push_back({{"processo", p.Processo}, {"maquina", p.Maquina}, {"texto", texto}});
  Escrever({{"espera", {{"quem", std::move(lista)}}}});
}

}  // namespace

void LigarCanal(int fd) {
  gFd = fd;
  pl::DefinirAoEsperar(Espera);
  // The server stops a run with one signal: it also ends a wait for
  // another program's rows.
  pl::EncerrarEsperaNoPrimeiroSinal();
  pl::SetSinkProgressoPadrao(Progresso);
  pl::TnRespostasDialogo::Instancia().SetPerguntador(Perguntar);
  pl::SetAoIniciarTrabalho([](const pl::TnResultadoExecucao& r) {
    Escrever({{"trabalho",
               {{"empresas", r.Empresas},
                {"periodo", r.Periodo > 0 ? nlohmann::json(r.Periodo) : nlohmann::json(nullptr)},
                {"competencia", r.Competencia}}}});
  });
}
