#pragma once
// Sessions and logins of the web interface: the session cookie, the CSRF
// token of each session, the login slowdown.
#include <chrono>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "host/web/ApiComum.h"
#include "host/web/Usuarios.h"

namespace web {

using Relogio = std::chrono::steady_clock;

// The clock of sessions, login waits and the log of refusals. A seam of the
// tests: FOLHA_WEB_RELOGIO names a file holding a number of seconds, the
// clock's time while it is set (the test moves it between requests).
Relogio::time_point Agora();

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
  // the size a request's body may have); its token in `token`, its user in
  // `usuario`.
  bool Viva(const std::string& cookie, std::string* token = nullptr, TUsuario* usuario = nullptr);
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
  // What is kept of one account's logins, never forgotten for others'
  // failures (one per account): its failures on the loopback addresses and
  // from every address (the user's ceiling), and the addresses it logged
  // in from, which the ceiling does not make wait.
  struct TConta {
    TFalhas Local, Todas;
    std::vector<std::string> Entradas;
  };
  // A login attempt: its code (0: no code) and its address ("loopback" for
  // all of them; PorEndereco: another machine's, counted apart).
  struct TTentativa {
    int Codigo = 0;
    std::string Endereco;
    bool PorEndereco = false;
    std::string Chave() const { return Endereco + " " + std::to_string(Codigo); }
  };
  // "folha_sessao_PORTA"; "__Host-folha_sessao_PORTA" under TLS.
  std::string NomeCookie() const;
  std::string CookieSessao(const std::string& token, int idade) const;
  // Seconds the next attempt must wait after `livres` failures of `f`.
  int Espera(const TFalhas* f, int livres, Relogio::time_point agora) const;
  // Under m_: the wait, the count and, for an account's code, the place
  // among the password checks (`lugar`, the counter taken) of one attempt;
  // its refusal (429, 503), or nullopt when it goes on.
  std::optional<TResposta> Reservar(const TTentativa& t, bool conta, Relogio::time_point agora,
                                    std::size_t*& lugar);
  // Under m_: takes back the count of an attempt reserved as a code with no
  // account (its account was found).
  void Descontar(const TTentativa& t);
  // Reads the codes with an account and a password, once.
  void CarregarContas();
  // One more failure of `chave` (`it`: its counter, or the map's end),
  // under m_; the map kept below its cap (ContadoresFalhas).
  void Contar(std::map<std::string, TFalhas>& m, std::map<std::string, TFalhas>::iterator it,
              const std::string& chave, Relogio::time_point agora);
  template <class K>
  void Podar(std::map<K, TFalhas>& m, Relogio::time_point agora);

  TContexto& ctx_;
  std::mutex m_;
  std::map<std::string, TSessao> sessoes_;
  // The codes with an account and a password: the others never take a
  // place among the accounts' password checks.
  std::mutex mContas_;        // while they are first read
  bool contasLidas_ = false;  // under mContas_
  std::set<int> contas_;
  std::map<int, TConta> falhasConta_;
  // By another machine's address and an account's code.
  std::map<std::string, TFalhas> falhasUsuario_;
  TFalhas falhasSemConta_;                         // codes with no account (or no password), together
  std::map<std::string, TFalhas> falhasEndereco_;  // another machine's
  // Passwords being checked: accounts', and codes' with no account
  // (against a fixed hash, in places of their own).
  std::size_t conferindo_ = 0, conferindoSemConta_ = 0;
};

}  // namespace web
