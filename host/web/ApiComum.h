#pragma once
// What the API's units share: the JSON answers, the request's texts, the
// children's command lines and the context (configuration, the process's
// single connection).
#include <functional>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/web/Api.h"
#include "host/web/Processo.h"

namespace web {

using json = nlohmann::ordered_json;
using TPares = std::vector<std::pair<std::string, std::string>>;

// A request refused with its status (caught where the API answers).
class EnPedido : public std::runtime_error {
 public:
  EnPedido(int status, const std::string& mensagem) : std::runtime_error(mensagem), Status(status) {}
  int Status;
};

std::string Dump(const json& j);
// A client's text to echo in a message: its first 60 characters, control
// characters as "?".
std::string Curto(const std::string& t);
// The request's body as JSON (discarded when it is not JSON). Raises
// EnPedido (400) when it nests deeper than the limit, before parsing.
json LerCorpo(const TPedido& p, const TLimites& l);
TResposta Json(int status, const json& j);
TResposta Erro(int status, const std::string& mensagem);
// `bytes` random bytes in hexadecimal (OpenSSL).
std::string Aleatorio(int bytes);
bool IguaisTempoConstante(const std::string& a, const std::string& b);
std::string DecodificarUrl(std::string_view s);
// "a=1&b=2" as its pairs, decoded.
TPares LerConsulta(const std::string& texto);
std::string ValorCookie(const std::string& cabecalho, const std::string& nome);
// Every value of the cookie `nome` (a browser sends one per path it was set
// for).
std::vector<std::string> ValoresCookie(const std::string& cabecalho, const std::string& nome);
// Names a command line may carry: a screen's class, an item's alias, a
// selection's name, a stored consultation's name.
bool NomeSimples(const std::string& n);
std::vector<std::string> SegmentosCaminho(const std::string& caminho);
// A JSON value as the text a command line gives an item: a text, number,
// true/false or null; at most the limit's characters, no control character
// but tab and line breaks. Raises (naming `nome`) otherwise; never echoes
// the client's JSON.
std::string TextoDoValor(const json& v, const TLimites& l, const std::string& nome = "");
// Adds the value's characters to `total`; raises beyond what a command line
// has room for (16 values of the longest).
void ContarTextoDosItens(std::size_t& total, const std::string& valor, const TLimites& l);
// The body's "itens" as `-p ALIAS=VALUE` arguments of a `folha params` child.
void ItensComoParametros(std::vector<std::string>& a, const json& corpo, const TLimites& l);
std::string TipoDoArquivo(const std::string& nome);
// The body's "selecao" {"CodigoEmpresa": "1", ...}: codes only.
TPares LerSelecao(const json& j, const TLimites& l);
// The selection a request gives, else the session's (`daSessao`): the
// body's "selecao", or the query's "selecao.NOME=CODIGO" pairs (a
// "selecao.NOME=" alone: none). The page sends the selection it shows, so
// that a tab runs what it shows whatever another tab of the session
// confirmed since. Raises on a value that is no code.
TPares SelecaoDoPedido(const TPedido& p, const json& corpo, const TPares& daSessao, const TLimites& l);

struct TContexto;
// The request's selection checked against the database, as the selection
// bar offers it: a company of EMPRESA, and a period the company has. The
// refusal (422, naming the selection's item in "selecao"), or nullopt.
std::optional<TResposta> RecusaDaSelecao(TContexto& ctx, const TPares& selecao);

// The configuration and the process's single connection (and its screen
// registry), shared by the units.
struct TContexto {
  TConfigApi Cfg;
  std::mutex MBanco;
  // Look-up children alive (TVagaFilho).
  std::mutex MFilhos;
  std::map<int, std::size_t> FilhosUsuario;
  std::size_t Filhos = 0;

  explicit TContexto(TConfigApi c) : Cfg(std::move(c)) {}
  // A child's command line: `inicio` and the options every child gets.
  std::vector<std::string> Comando(std::initializer_list<std::string> inicio) const;
};

// A place for one look-up child of the user while it lives; Motivo says why
// there is none (the caps of TLimites).
class TVagaFilho {
 public:
  TVagaFilho(TContexto& ctx, int usuario);
  ~TVagaFilho();
  TVagaFilho(const TVagaFilho&) = delete;
  TVagaFilho& operator=(const TVagaFilho&) = delete;
  std::string Motivo;

 private:
  TContexto& ctx_;
  int usuario_;
};

void Selecionar(std::vector<std::string>& a, const TPares& selecao);
// A child's failure as the API's error: its message without "erro: ".
TResposta ErroDoFilho(const TSaidaProcesso& s);
TResposta JsonDoFilho(const TSaidaProcesso& s, const std::function<json(const json&)>& converter);

}  // namespace web
