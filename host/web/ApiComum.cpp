#include "host/web/ApiComum.h"

#include <openssl/rand.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <sstream>

#include "platform/core/Exceptions.h"
#include "platform/core/StrUtils.h"

namespace web {

namespace fs = std::filesystem;

std::string Dump(const json& j) { return j.dump(-1, ' ', false, json::error_handler_t::replace); }

TResposta Json(int status, const json& j) {
  TResposta r;
  r.Status = status;
  r.Corpo = Dump(j);
  return r;
}

TResposta Erro(int status, const std::string& mensagem) { return Json(status, {{"erro", mensagem}}); }

std::string Aleatorio(int bytes) {
  std::vector<unsigned char> b(static_cast<std::size_t>(bytes));
  if (RAND_bytes(b.data(), bytes) != 1)
    throw pl::Exception("Não foi possível gerar um número aleatório (OpenSSL).");
  static const char* hex = "0123456789abcdef";
  std::string r;
  for (unsigned char c : b) {
    r += hex[c >> 4];
    r += hex[c & 15];
  }
  return r;
}

bool IguaisTempoConstante(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  unsigned char d = 0;
  for (std::size_t i = 0; i < a.size(); ++i) d |= static_cast<unsigned char>(a[i] ^ b[i]);
  return d == 0;
}

std::string DecodificarUrl(std::string_view s) {
  std::string r;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '+') {
      r += ' ';
    } else if (s[i] == '%' && i + 2 < s.size() && std::isxdigit(static_cast<unsigned char>(s[i + 1])) &&
               std::isxdigit(static_cast<unsigned char>(s[i + 2]))) {
      r += static_cast<char>(std::stoi(std::string(s.substr(i + 1, 2)), nullptr, 16));
      i += 2;
    } else {
      r += s[i];
    }
  }
  return r;
}

TPares LerConsulta(const std::string& texto) {
  TPares r;
  std::stringstream partes(texto);
  for (std::string p; std::getline(partes, p, '&');) {
    if (p.empty()) continue;
    const auto igual = p.find('=');
    r.emplace_back(DecodificarUrl(p.substr(0, igual)),
                   igual == std::string::npos ? std::string() : DecodificarUrl(p.substr(igual + 1)));
  }
  return r;
}

std::string ValorCookie(const std::string& cabecalho, const std::string& nome) {
  std::stringstream partes(cabecalho);
  for (std::string p; std::getline(partes, p, ';');) {
    p = pl::Trim(p);
    if (p.size() > nome.size() && p.compare(0, nome.size(), nome) == 0 && p[nome.size()] == '=')
      return p.substr(nome.size() + 1);
  }
  return {};
}

bool NomeSimples(const std::string& n) {
  return !n.empty() && n.size() <= 100 &&
         std::all_of(n.begin(), n.end(), [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

std::vector<std::string> SegmentosCaminho(const std::string& caminho) {
  std::vector<std::string> r;
  std::stringstream partes(caminho);
  for (std::string p; std::getline(partes, p, '/');)
    if (!p.empty()) r.push_back(DecodificarUrl(p));
  return r;
}

std::string TextoDoValor(const json& v) {
  if (v.is_string()) return v.get<std::string>();
  if (v.is_boolean()) return v.get<bool>() ? "1" : "0";
  if (v.is_null()) return "";
  if (v.is_number_integer()) return std::to_string(v.get<long long>());
  if (v.is_number()) {
    std::string t = v.dump();
    std::replace(t.begin(), t.end(), '.', ',');
    return t;
  }
  throw pl::Exception("Valor inválido: " + Dump(v) + " (use um texto).");
}

void ItensComoParametros(std::vector<std::string>& a, const json& corpo) {
  const json it = corpo.value("itens", json::object());
  if (!it.is_object()) throw pl::Exception("\"itens\" deve ser um objeto.");
  for (auto i = it.begin(); i != it.end(); ++i) {
    if (!NomeSimples(i.key())) throw pl::Exception("Parâmetro inválido: \"" + i.key() + "\".");
    a.push_back("-p");
    a.push_back(i.key() + "=" + TextoDoValor(i.value()));
  }
}

std::string TipoDoArquivo(const std::string& nome) {
  std::string ext = fs::path(nome).extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
  if (ext == ".html") return "text/html; charset=utf-8";
  if (ext == ".js") return "text/javascript; charset=utf-8";
  if (ext == ".css") return "text/css; charset=utf-8";
  if (ext == ".svg") return "image/svg+xml";
  if (ext == ".pdf") return "application/pdf";
  if (ext == ".csv") return "text/csv; charset=utf-8";
  if (ext == ".json") return "application/json; charset=utf-8";
  if (ext == ".txt" || ext == ".mox" || ext == ".rem" || ext == ".ret") return "text/plain; charset=utf-8";
  if (ext == ".xml") return "application/xml";
  return "application/octet-stream";
}

TPares LerSelecao(const json& j) {
  std::vector<std::pair<std::string, std::string>> r;
  if (j.is_null()) return r;
  if (!j.is_object()) throw pl::Exception("\"selecao\" deve ser um objeto {\"CodigoEmpresa\": \"1\", ...}.");
  for (auto it = j.begin(); it != j.end(); ++it) {
    if (!NomeSimples(it.key())) throw pl::Exception("Nome de seleção inválido: \"" + it.key() + "\".");
    const std::string v = pl::Trim(TextoDoValor(it.value()));
    if (v.empty()) continue;
    if (!std::all_of(v.begin(), v.end(), [](unsigned char c) { return std::isdigit(c); }) || v.size() > 9)
      throw pl::Exception("O valor da seleção " + it.key() + " deve ser um código (número inteiro): \"" + v +
                          "\".");
    r.emplace_back(it.key(), v);
  }
  return r;
}

std::vector<std::string> TContexto::Comando(std::initializer_list<std::string> inicio) const {
  std::vector<std::string> a(inicio);
  a.insert(a.end(), Cfg.ArgumentosBase.begin(), Cfg.ArgumentosBase.end());
  return a;
}

void Selecionar(std::vector<std::string>& a, const TPares& selecao) {
  for (const auto& [n, v] : selecao) {
    a.push_back("--selecao");
    a.push_back(n + "=" + v);
  }
}

TResposta ErroDoFilho(const TSaidaProcesso& s) {
  std::string m = pl::Trim(s.Erros);
  if (m.rfind("erro: ", 0) == 0) m = m.substr(6);
  if (m.empty()) m = "O comando terminou com o código " + std::to_string(s.Codigo) + ".";
  return Erro(s.Codigo == 2 ? 422 : 500, m);
}

TResposta JsonDoFilho(const TSaidaProcesso& s, const std::function<json(const json&)>& converter) {
  if (s.Codigo != 0) return ErroDoFilho(s);
  json j = json::parse(s.Saida, nullptr, false);
  if (j.is_discarded()) return Erro(500, "A resposta do comando não pôde ser lida.");
  return Json(200, converter(j));
}

}  // namespace web
