#pragma once
// The JSON API of the web interface, apart from the HTTP transport: the
// server (Servidor.cpp) hands each request over as a TPedido and sends the
// TResposta back. The routes and the pages live here; sessions and logins
// (Sessoes.h), runs (Execucoes.h), the menu, screens, look-ups and
// consultations (Telas.h) in units of their own.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/web/Limites.h"

namespace web {

struct TPedido {
  std::string Metodo;    // GET, POST, DELETE...
  std::string Caminho;   // path, decoded, without the query
  std::string Consulta;  // the text after "?", as sent
  std::string Corpo;
  std::string Cookie;    // the Cookie header
  std::string Csrf;      // the X-CSRF-Token header
  std::string Endereco;  // the peer's address
  std::string Host;      // the Host header
  std::string Tipo;      // the Content-Type header
  std::string Origem;    // the Origin header
};

struct TResposta {
  int Status = 200;
  std::string Tipo = "application/json; charset=utf-8";
  std::string Corpo;
  std::vector<std::pair<std::string, std::string>> Cabecalhos;
  std::string Arquivo;  // when set, the body is this file's content
  // When set, the body is written as it is made, in parts (chunked): the
  // producer hands each part to `enviar` in order (false from it: the
  // client is gone, stop) and answers whether the body ended whole; a body
  // cut short closes the connection without its last chunk, so the client
  // sees it incomplete.
  using TEnviar = std::function<bool(std::string_view parte)>;
  std::function<bool(const TEnviar& enviar)> Produtor;
  // Answered to a live session: its connection gives way to others last.
  bool Autenticado = false;
};

struct TConfigApi {
  bool Tls = false;
  // The Host headers accepted ("127.0.0.1:8080", "localhost:8080"...); empty
  // accepts any (a server on another address, under TLS). A page of another
  // site whose name was pointed at the loopback address sends its own name.
  std::vector<std::string> Hosts;
  // Folder of the runs' folders (made private on start).
  std::string PastaExecucoes;
  // The `folha` program the runs and the screen model are read with, and the
  // options every child gets (database, plug-ins, variables).
  std::string Programa;
  std::vector<std::string> ArgumentosBase;
  TLimites Limites;
  // The port served (names the session cookie: two servers on one host do
  // not end each other's sessions).
  int Porta = 0;
};

class TApi {
 public:
  explicit TApi(TConfigApi cfg);
  ~TApi();
  TApi(const TApi&) = delete;
  TApi& operator=(const TApi&) = delete;

  TResposta Atender(const TPedido& pedido);
  // The Host headers accepted (TConfigApi::Hosts); before serving.
  void DefinirHosts(std::vector<std::string> hosts);
  // The port served (TConfigApi::Porta); before serving.
  void DefinirPorta(int porta);
  // Cancels every run still going (the server is stopping).
  void Encerrar();
  const TLimites& Limites() const;
  // A body's place among those read at once (TLimites::CorposPorUsuario,
  // Corpos): its bytes counted as they arrive, under its account, until the
  // answer is sent (the place's end).
  class TLugarCorpo {
   public:
    virtual ~TLugarCorpo() = default;
    // The body has `bytes` read so far: 0 while they fit, else the
    // refusal's status (429 the account's, 503 all) and `mensagem`.
    virtual int Receber(std::uint64_t bytes, std::string& mensagem) = 0;
  };
  // The body a request of this header may have: the largest (a login's,
  // or a request's with no live session, the smallest:
  // TLimites::CorpoEntrada) and, for a live session's body, its place
  // among the bodies read at once; or the refusal (429, 503) to give
  // before the body is read, when its Content-Length alone would pass
  // what is left now. `tamanho`: its Content-Length (0 and not `chunked`:
  // no body).
  struct TCorpoPermitido {
    std::uint64_t Limite = 0;
    int Status = 0;  // the refusal's, 0 when the body may be read
    std::string Mensagem;
    std::shared_ptr<TLugarCorpo> Lugar;
  };
  TCorpoPermitido PermitirCorpo(const std::string& metodo, const std::string& alvo, const std::string& cookie,
                                std::uint64_t tamanho, bool chunked);
  // Counts an answer given: the 429 and 503 of each minute go to the log
  // (Registrar, called often by the server, writes them once a minute;
  // `tudo`: what is counted, now).
  void ContarResposta(int status);
  void RegistrarRecusas(bool tudo = false);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace web
