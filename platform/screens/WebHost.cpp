/*
 * Gives the screens one browser through a process-wide pointer: the host installed there, or a
 * fallback whose page operations raise an unavailable-resource error. The fake records each
 * address, script or click before it calls the test's responder, and replays queued page events in
 * Exibir through the callbacks the screen set.
 */
#include "platform/screens/WebHost.h"

#include <exception>

#include "platform/screens/Substitutos.h"

namespace pl {

// Inner empty fields are kept so that positions hold: "a||b|" gives "a", "" and "b". An empty
// message gives no fields.
std::vector<std::string> TnWebHost::SepararMensagem(std::string_view mensagem) {
  std::vector<std::string> r;
  std::size_t ini = 0;
  while (ini <= mensagem.size()) {
    const auto p = mensagem.find('|', ini);
    if (p == std::string_view::npos) {
      if (ini < mensagem.size()) r.emplace_back(mensagem.substr(ini));
      break;
    }
    r.emplace_back(mensagem.substr(ini, p - ini));
    ini = p + 1;
  }
  return r;
}

void TnWebHostIndisponivel::AbrirBowser(std::string_view, bool) { RecursoIndisponivel("navegador incorporado"); }
void TnWebHostIndisponivel::ExecutarJS(std::string_view, bool) { RecursoIndisponivel("navegador incorporado"); }
std::string TnWebHostIndisponivel::PegarValor(TnBuscaElemento, std::string_view) {
  RecursoIndisponivel("navegador incorporado");
}
void TnWebHostIndisponivel::DefinirValor(TnBuscaElemento, std::string_view, std::string_view) {
  RecursoIndisponivel("navegador incorporado");
}
void TnWebHostIndisponivel::Clicar(TnBuscaElemento, std::string_view) { RecursoIndisponivel("navegador incorporado"); }
void TnWebHostIndisponivel::Exibir() { RecursoIndisponivel("navegador incorporado"); }

std::string TnWebHostFake::Chave(TnBuscaElemento busca, std::string_view chave) {
  const char* p = busca == TnBuscaElemento::Id ? "id:" : busca == TnBuscaElemento::Nome ? "name:" : "class:";
  return p + std::string(chave);
}

void TnWebHostFake::AbrirBowser(std::string_view endereco, bool) {
  // Copies: a responder that asks again may grow the lists.
  const std::string texto(endereco);
  Enderecos.push_back(texto);
  if (AoAbrir) AoAbrir(*this, texto);
}

void TnWebHostFake::ExecutarJS(std::string_view script, bool) {
  const std::string texto(script);
  Scripts.push_back(texto);
  if (AoExecutar) AoExecutar(*this, texto);
}

// Looks up with find, so reading an unknown element adds no entry to Valores.
std::string TnWebHostFake::PegarValor(TnBuscaElemento busca, std::string_view chave) {
  const auto it = Valores.find(Chave(busca, chave));
  return it == Valores.end() ? std::string() : it->second;
}

void TnWebHostFake::DefinirValor(TnBuscaElemento busca, std::string_view chave, std::string_view valor) {
  Valores[Chave(busca, chave)] = std::string(valor);
}

void TnWebHostFake::Clicar(TnBuscaElemento busca, std::string_view chave) {
  const std::string texto = Chave(busca, chave);
  Cliques.push_back(texto);
  if (AoClicar) AoClicar(*this, texto);
}

// Fechado is reset first, so a closed host can be shown again. Events left after Fechar stay
// queued for the next call.
void TnWebHostFake::Exibir() {
  ++Exibicoes;
  Fechado = false;
  while (!Fechado && !fila_.empty()) {
    // Taken off the queue before delivery, because a handler may queue more events or call Exibir
    // itself.
    Evento e = std::move(fila_.front());
    fila_.pop_front();
    try {
      if (e.pagina)
        CarregarPagina(e.texto);
      else
        Notificar(e.texto);
    } catch (const std::exception& ex) {
      ErrosEventos.emplace_back(ex.what());
    }
  }
}

namespace {
TnWebHost* g_host = nullptr;
}

TnWebHost& WebHostAtual() {
  static TnWebHostIndisponivel indisponivel;
  return g_host ? *g_host : indisponivel;
}

// The pointer is not owned: the host must outlive its use here. Null brings the fallback back.
void DefinirWebHost(TnWebHost* host) { g_host = host; }

}  // namespace pl
