#pragma once
// A `folha web` of the tests: the demo database copied into a folder of the
// case, the users 7 (Ana) and 9 (Bia) with passwords, the server started on a
// free loopback port and stopped (SIGTERM) at the end; and a small HTTP
// client that keeps each user's session cookie and CSRF token.
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace pl {
class TBancoTeste;
enum class TTipoCon : int;
}  // namespace pl

namespace teste {

// The demo's rows in a database of the kind, as `folha db demo` loads them:
// "" for Firebird (TServidorWeb copies the demo itself); for PostgreSQL a
// fresh database that `banco` keeps, "pg:..."; nullopt when FOLHA_PG names
// no server.
std::optional<std::string> BancoDemo(pl::TTipoCon tipo, std::unique_ptr<pl::TBancoTeste>& banco);

struct TRespostaHttp {
  int status = 0;
  std::string corpo;
  std::map<std::string, std::string> cabecalhos;  // lower-case names
  std::vector<std::string> cookies;               // every Set-Cookie
  nlohmann::json Json() const { return nlohmann::json::parse(corpo, nullptr, false); }
};

class TServidorWeb {
 public:
  // Starts the server on a fresh copy of the demo database. `plugins` are
  // loaded instead of the configured ones when given.
  // `extras`: more options of `folha web` (TLS). `banco` ("fb:..." or
  // "pg:..."): that database instead of a copy of the demo's. `limites`:
  // the server's FOLHA_WEB_LIMITES ("SegundosPedido=2,...").
  explicit TServidorWeb(const std::string& pasta, const std::string& extras = {},
                        const std::string& banco = {}, const std::string& limites = {});
  ~TServidorWeb();
  TServidorWeb(const TServidorWeb&) = delete;
  TServidorWeb& operator=(const TServidorWeb&) = delete;

  int Porta() const { return porta_; }
  int Pid() const { return pid_; }                     // the `folha web` process
  const std::string& Banco() const { return banco_; }  // "fb:/path/demo.fdb"
  const std::string& Pasta() const { return pasta_; }
  std::string Log() const;
  // Runs `folha ARGS` (a shell line) and gives its exit code and output.
  static int Folha(const std::string& args, std::string* saida = nullptr);

 private:
  std::string pasta_, banco_;
  int pid_ = -1;
  int porta_ = 0;
};

// One user's browser: cookie and CSRF token kept between calls.
class TClienteWeb {
 public:
  // `origem`: the loopback address the client connects from.
  explicit TClienteWeb(int porta, std::string origem = {}) : porta_(porta), origem_(std::move(origem)) {}
  // `cabecalhos` replace the client's own (Content-Type, Origin...); an
  // empty value takes the header away.
  TRespostaHttp Pedir(const std::string& metodo, const std::string& alvo, const std::string& corpo = {},
                      bool comCsrf = true, const std::string& csrf = {},
                      const std::map<std::string, std::string>& cabecalhos = {});
  // POST /api/sessao; keeps the cookie and the token on success.
  TRespostaHttp Entrar(int usuario, const std::string& senha);
  // Polls the run until it ends (or reaches the state `ate`); its last state.
  nlohmann::json Esperar(const std::string& id, const std::string& ate = {});
  const std::string& Csrf() const { return csrf_; }
  void EsquecerCookie() { cookie_.clear(); }
  // The Cookie header sent ("NOME=VALOR"; empty: none).
  std::string& Cookie() { return cookie_; }

 private:
  int porta_;
  std::string origem_;
  std::string cookie_, csrf_;
};

// The cases store and check passwords at the tests' cheap cost (the
// host's FOLHA_TESTE_CUSTO_SENHA, set for the whole program); a TCustoReal
// in scope takes it away: the passwords stored and the servers started
// meanwhile use the real cost.
class TCustoReal {
 public:
  TCustoReal();
  ~TCustoReal();
  TCustoReal(const TCustoReal&) = delete;
  TCustoReal& operator=(const TCustoReal&) = delete;
};

// A self-signed certificate of 127.0.0.1 and its key made in `pasta`: the
// server's options that serve TLS with them ("" when openssl failed).
std::string OpcoesTls(const std::string& pasta);

// The request of a run of the salaries' bank export (TnmoxDPExportSal) of
// the demo's company 1, period 2, to bank 1's account 56789; `pasta`, when
// given, its PastaArq item.
inline nlohmann::json ExportacaoDeSalarios(const std::optional<std::string>& pasta = std::nullopt) {
  nlohmann::json itens = {{"CodigoEmpresa", "1"},      {"Banco", "1"},
                          {"AgenciaEmpresa", "1234"},  {"NumeroConta1", "56789"},
                          {"QualBanco", "2"},          {"Funcs", "1.."},
                          {"GerarVlr", "1"},           {"CodigoPerCalc", "2"},
                          {"CodigoEstab", "1"},        {"DataGerac", "03/07/2025"},
                          {"DataPgto", "04/07/2025"},  {"DataInicial", "01/07/2025"},
                          {"DataFinal", "31/07/2025"}, {"pImprimirRel", "0"}};
  if (pasta) itens["PastaArq"] = *pasta;
  return {{"tela", "TnmoxDPExportSal"},
          {"selecao", {{"CodigoEmpresa", "1"}, {"CodigoPerCalculo", "2"}}},
          {"itens", std::move(itens)}};
}

inline const char* kSenhaAna = "senha-da-ana-1";
inline const char* kSenhaBia = "senha-da-bia-2";

}  // namespace teste
