#pragma once
// Sessions and logins of the web interface: the session cookie, the CSRF
// token of each session, the login slowdown.
#include <chrono>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "host/web/ApiComum.h"
#include "host/web/Usuarios.h"

namespace web {

using Relogio = std::chrono::steady_clock;

struct TSessao {
  std::string Token, Csrf;
  TUsuario Usuario;
  Relogio::time_point Inicio, Ultimo;
  TPares Selecao;
};

class TSessoes {
 public:
  explicit TSessoes(TContexto& ctx) : ctx_(ctx) {}
  // The request's session (its cookie), when it is still alive.
  std::optional<TSessao> Do(const TPedido& p);
  // Whether the Cookie header names one live session (no database asked:
  // the size a request's body may have).
  bool Viva(const std::string& cookie);
  // The 401 of a request without a live session; a request carrying the
  // session cookie twice has both cleared.
  TResposta SemSessao(const TPedido& p) const;
  // POST /api/sessao.
  TResposta Entrar(const TPedido& p);
  // DELETE /api/sessao.
  TResposta Sair(const TSessao& s);
  // The Set-Cookie that clears the session cookie.
  std::string CookieApagado() const { return CookieSessao("", 0); }
  void DefinirSelecao(const std::string& token, const TPares& selecao);

 private:
  struct TFalhas {
    int Quantidade = 0;
    Relogio::time_point Ultima;
  };
  // "folha_sessao_PORTA"; "__Host-folha_sessao_PORTA" under TLS.
  std::string NomeCookie() const;
  std::string CookieSessao(const std::string& token, int idade) const;
  int Espera(const TFalhas* f, Relogio::time_point agora) const;
  // Keeps a counter map below its cap (ContadoresFalhas).
  // One more failure of `chave` (`it`: its counter, or the map's end),
  // under m_.
  void Contar(std::map<std::string, TFalhas>& m, std::map<std::string, TFalhas>::iterator it,
              const std::string& chave, Relogio::time_point agora);
  template <class K>
  void Podar(std::map<K, TFalhas>& m, Relogio::time_point agora);

  TContexto& ctx_;
  std::mutex m_;
  std::map<std::string, TSessao> sessoes_;
  std::map<std::string, TFalhas>
      falhasUsuario_;           // by address ("loopback": all of them) and code; "*": codes with no account
  std::size_t conferindo_ = 0;  // passwords being checked
  std::map<std::string, TFalhas> falhasEndereco_;
};

}  // namespace web
