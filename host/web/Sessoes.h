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
  // POST /api/sessao.
  TResposta Entrar(const TPedido& p);
  // DELETE /api/sessao.
  TResposta Sair(const TSessao& s);
  void DefinirSelecao(const std::string& token, const TPares& selecao);

 private:
  struct TFalhas {
    int Quantidade = 0;
    Relogio::time_point Ultima;
  };
  // "folha_sessao_PORTA".
  std::string NomeCookie() const;
  std::string CookieSessao(const std::string& token, int idade) const;
  int Espera(const TFalhas* f, Relogio::time_point agora) const;
  // Keeps a counter map below its cap (ContadoresFalhas).
  template <class K>
  void Podar(std::map<K, TFalhas>& m, Relogio::time_point agora);

  TContexto& ctx_;
  std::mutex m_;
  std::map<std::string, TSessao> sessoes_;
  std::map<int, TFalhas> falhasUsuario_;  // by the user's code
  std::map<std::string, TFalhas> falhasEndereco_;
};

}  // namespace web
