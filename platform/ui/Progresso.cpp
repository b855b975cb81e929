#include "platform/ui/Progresso.h"

#include <cstdio>
#include <mutex>

#include "platform/core/Exceptions.h"
#include "platform/core/Interrupcao.h"

namespace pl {

namespace {

std::mutex& MuSink() {
  static std::mutex m;
  return m;
}

TnSinkProgresso& SinkPadrao() {
  static TnSinkProgresso s;
  return s;
}

TnSinkProgresso LerSinkPadrao() {
  std::lock_guard lock(MuSink());
  return SinkPadrao();
}

}  // namespace

TnFraProgresso::TnFraProgresso(TnSinkProgresso sink) : sink_(std::move(sink)) {}

void TnFraProgresso::Avisar() {
  if (sink_) {
    sink_(estado_);
  } else if (auto s = LerSinkPadrao()) {
    s(estado_);
  }
}

bool TnFraProgresso::Cancelado() const { return cancelado_ || InterrupcaoSolicitada(); }

void TnFraProgresso::VerificarCancelamento() const {
  if (Cancelado()) throw EAbort("Processo cancelado pelo usuário.");
}

void TnFraProgresso::CancelarTodos() { SolicitarInterrupcao(); }

void TnFraProgresso::LimparCancelamentoGeral() { LimparInterrupcao(); }

void TnFraProgresso::Mostrar(const void*) {
  estado_.Visivel = true;
  estado_.Multiplo = false;
  Avisar();
}

void TnFraProgresso::MostrarMultiplo(const void*) {
  estado_.Visivel = true;
  estado_.Multiplo = true;
  Avisar();
}

void TnFraProgresso::MostrarTexto(const void*, std::string_view texto) {
  estado_.Visivel = true;
  estado_.Multiplo = false;
  estado_.Texto = std::string(texto);
  Avisar();
}

void TnFraProgresso::MostrarSimples(const void*) {
  estado_.Visivel = true;
  estado_.Multiplo = false;
  estado_.Circular = true;
  Avisar();
}

void TnFraProgresso::Esconder() {
  estado_.Visivel = false;
  Avisar();
}

void TnFraProgresso::ConfigurarProgressoTotal(long long total, std::string_view texto) {
  VerificarCancelamento();
  estado_.Total = total < 0 ? 0 : total;
  estado_.Posicao = 0;
  estado_.Circular = false;
  if (!texto.empty()) estado_.Texto = std::string(texto);
  Avisar();
}

void TnFraProgresso::ConfigurarProgressoParcial(long long total, std::string_view texto) {
  VerificarCancelamento();
  estado_.TotalParcial = total < 0 ? 0 : total;
  estado_.PosicaoParcial = 0;
  estado_.CircularParcial = false;
  if (!texto.empty()) estado_.TextoParcial = std::string(texto);
  Avisar();
}

namespace {
long long Passos(long long passo) { return passo > 1 ? passo : 1; }
}  // namespace

void TnFraProgresso::IncProgressoTotal(long long passo) {
  VerificarCancelamento();
  estado_.Posicao += Passos(passo);
  Avisar();
}

void TnFraProgresso::IncProgressoTotal(std::string_view texto, long long) {
  VerificarCancelamento();
  estado_.Texto = std::string(texto);
  ++estado_.Posicao;
  Avisar();
}

void TnFraProgresso::IncProgressoParcial(long long passo) {
  VerificarCancelamento();
  estado_.PosicaoParcial += Passos(passo);
  Avisar();
}

void TnFraProgresso::IncProgressoParcial(std::string_view texto, long long) {
  VerificarCancelamento();
  estado_.TextoParcial = std::string(texto);
  ++estado_.PosicaoParcial;
  Avisar();
}

void TnFraProgresso::Progresso(std::string_view texto, std::string_view detalhe) {
  VerificarCancelamento();
  estado_.Texto = std::string(texto);
  if (!detalhe.empty()) estado_.TextoParcial = std::string(detalhe);
  Avisar();
}

void TnFraProgresso::Progresso(long long posicao, long long total) {
  VerificarCancelamento();
  estado_.Posicao = posicao;
  estado_.Total = total < 0 ? 0 : total;
  Avisar();
}

void TnFraProgresso::SetTexto(std::string_view texto) {
  VerificarCancelamento();
  estado_.Texto = std::string(texto);
  Avisar();
}

void TnFraProgresso::SetTextoParcial(std::string_view texto) {
  VerificarCancelamento();
  estado_.TextoParcial = std::string(texto);
  Avisar();
}

void TnFraProgresso::SetEhCircular(bool circular) {
  estado_.Circular = circular;
  Avisar();
}

void TnFraProgresso::SetEhCircularParcial(bool circular) {
  estado_.CircularParcial = circular;
  Avisar();
}

std::unique_ptr<TnFraProgresso> CriarProgresso(const void*) { return std::make_unique<TnFraProgresso>(); }

TnFraProgresso& GetProgresso() {
  static TnFraProgresso p;
  return p;
}

void SetSinkProgressoPadrao(TnSinkProgresso sink) {
  std::lock_guard lock(MuSink());
  SinkPadrao() = std::move(sink);
}

TnSinkProgresso SinkProgressoStderr() {
  struct Ultimo {
    std::string linha;
  };
  auto ultimo = std::make_shared<Ultimo>();
  return [ultimo](const TnEstadoProgresso& e) {
    if (!e.Visivel) return;
    auto pct = [](long long pos, long long tot) { return tot > 0 ? (pos >= tot ? 100 : pos * 100 / tot) : -1; };
    std::string linha = e.Texto;
    long long p = e.Circular ? -1 : pct(e.Posicao, e.Total);
    if (p >= 0) linha += " " + std::to_string(p) + "%";
    if (e.Multiplo || !e.TextoParcial.empty()) {
      linha += " | " + e.TextoParcial;
      long long pp = e.CircularParcial ? -1 : pct(e.PosicaoParcial, e.TotalParcial);
      if (pp >= 0) linha += " " + std::to_string(pp) + "%";
    }
    if (linha == ultimo->linha) return;
    ultimo->linha = linha;
    std::fprintf(stderr, "%s\n", linha.c_str());
  };
}

TnSinkProgresso SinkProgressoTerminal() {
  struct Ultimo {
    std::string linha;
    bool desenhada = false;
  };
  auto ultimo = std::make_shared<Ultimo>();
  return [ultimo](const TnEstadoProgresso& e) {
    if (!e.Visivel) {
      if (ultimo->desenhada) std::fputs("\r\033[K", stderr);
      ultimo->desenhada = false;
      ultimo->linha.clear();
      std::fflush(stderr);
      return;
    }
    auto pct = [](long long pos, long long tot) { return tot > 0 ? (pos >= tot ? 100 : pos * 100 / tot) : -1; };
    auto barra = [](long long p) {
      constexpr int kLargura = 20;
      const int cheios = static_cast<int>(p * kLargura / 100);
      return "[" + std::string(static_cast<std::size_t>(cheios), '#') +
             std::string(static_cast<std::size_t>(kLargura - cheios), '.') + "]";
    };
    std::string linha = e.Texto;
    const long long p = e.Circular ? -1 : pct(e.Posicao, e.Total);
    if (p >= 0) linha += " " + barra(p) + " " + std::to_string(p) + "%";
    if (e.Multiplo || !e.TextoParcial.empty()) {
      linha += " | " + e.TextoParcial;
      const long long pp = e.CircularParcial ? -1 : pct(e.PosicaoParcial, e.TotalParcial);
      if (pp >= 0) linha += " " + std::to_string(pp) + "%";
    }
    if (linha == ultimo->linha) return;
    ultimo->linha = linha;
    ultimo->desenhada = true;
    std::fprintf(stderr, "\r\033[K%s", linha.c_str());
    std::fflush(stderr);
  };
}

TnSinkProgresso SinkProgressoSilencioso() {
  return [](const TnEstadoProgresso&) {};
}

}  // namespace pl
