#pragma once
// What the API's units share: the JSON answers, the request's texts, the
// children's command lines and the context (configuration, the process's
// single connection).
#include <functional>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/web/Api.h"
#include "host/web/Processo.h"

namespace web {

using json = nlohmann::ordered_json;
using TPares = std::vector<std::pair<std::string, std::string>>;

std::string Dump(const json& j);
TResposta Json(int status, const json& j);
TResposta Erro(int status, const std::string& mensagem);
// `bytes` random bytes in hexadecimal (OpenSSL).
std::string Aleatorio(int bytes);
bool IguaisTempoConstante(const std::string& a, const std::string& b);
std::string DecodificarUrl(std::string_view s);
// "a=1&b=2" as its pairs, decoded.
TPares LerConsulta(const std::string& texto);
std::string ValorCookie(const std::string& cabecalho, const std::string& nome);
// Names a command line may carry: a screen's class, an item's alias, a
// selection's name, a stored consultation's name.
bool NomeSimples(const std::string& n);
std::vector<std::string> SegmentosCaminho(const std::string& caminho);
// A JSON value as the text a command line gives an item.
std::string TextoDoValor(const json& v);
// The body's "itens" as `-p ALIAS=VALUE` arguments of a `folha params` child.
void ItensComoParametros(std::vector<std::string>& a, const json& corpo);
std::string TipoDoArquivo(const std::string& nome);
// The body's "selecao" {"CodigoEmpresa": "1", ...}: codes only.
TPares LerSelecao(const json& j);

// The configuration and the process's single connection (and its screen
// registry), shared by the units.
struct TContexto {
  TConfigApi Cfg;
  std::mutex MBanco;

  explicit TContexto(TConfigApi c) : Cfg(std::move(c)) {}
  // A child's command line: `inicio` and the options every child gets.
  std::vector<std::string> Comando(std::initializer_list<std::string> inicio) const;
};

void Selecionar(std::vector<std::string>& a, const TPares& selecao);
// A child's failure as the API's error: its message without "erro: ".
TResposta ErroDoFilho(const TSaidaProcesso& s);
TResposta JsonDoFilho(const TSaidaProcesso& s, const std::function<json(const json&)>& converter);

}  // namespace web
