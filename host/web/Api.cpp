#include "host/web/Api.h"

#include <fcntl.h>
#include <openssl/rand.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "host/web/Processo.h"
#include "host/web/Usuarios.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Processo.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ArquivosEmbutidos.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/Execucao.h"
#include "platform/screens/ExecucaoPorEmpresa.h"
#include "platform/ui/MessageTree.h"

namespace pl {
// host/web/pagina/**, compiled in.
TConjuntoEmbutido ArquivosPaginaWeb();
}  // namespace pl

namespace web {

namespace fs = std::filesystem;
using json = nlohmann::ordered_json;
using Relogio = std::chrono::steady_clock;

namespace {

constexpr const char* kCookie = "folha_sessao";
// Failed logins of a user or an address before the next ones must wait.
constexpr int kFalhasLivres = 3;
constexpr int kEsperaMaxima = 60;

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

std::vector<std::pair<std::string, std::string>> LerConsulta(const std::string& texto) {
  std::vector<std::pair<std::string, std::string>> r;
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

// Names a command line may carry: a screen's class, an item's alias, a
// selection's name, a stored consultation's name.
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

// A JSON value as the text a command line gives an item.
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

// The body's "itens" as `-p ALIAS=VALUE` arguments of a `folha params` child.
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

// The notice tree of `folha run --json` in the API's words.
json Avisos(const json& arvore) {
  json r = json::array();
  if (!arvore.is_array()) return r;
  for (const json& n : arvore) {
    json a;
    const int tipo = n.value("kind", json(nullptr)).is_number_integer() ? n["kind"].get<int>() : -1;
    const std::string rotulo = pl::RotuloTipoMensagem(tipo);
    a["tipo"] = rotulo.empty() ? json(nullptr) : json(rotulo);
    a["texto"] = n.value("text", "");
    for (const char* k : {"company", "branch", "contract"})
      if (n.contains(k) && !n[k].is_null())
        a[std::string(k) == "company"  ? "empresa"
          : std::string(k) == "branch" ? "estabelecimento"
                                       : "contrato"] = n[k];
    a["filhos"] = Avisos(n.value("children", json::array()));
    r.push_back(std::move(a));
  }
  return r;
}

// --- sessions ------------------------------------------------------------------------------

struct TSessao {
  std::string Token, Csrf;
  TUsuario Usuario;
  Relogio::time_point Inicio, Ultimo;
  std::vector<std::pair<std::string, std::string>> Selecao;
};

struct TFalhas {
  int Quantidade = 0;
  Relogio::time_point Ultima;
};

// --- runs --------------------------------------------------------------------------------------

struct TExecucao {
  std::string Id;
  int Usuario = 0;
  std::string Tela;
  fs::path Pasta;  // the run's folder; its files under Pasta/saida
  TProcessoExecucao Processo;
  std::mutex M;
  std::condition_variable Mudou;
  std::string Estado = "executando";
  int Codigo = -1;
  bool Cancelando = false;
  bool Eventos = false;  // the channel said something, or the run ended
  json Progresso = json(nullptr);
  json Pergunta = json(nullptr);
  json Resultado = json(nullptr);
  std::string Erros;
  std::thread Leitor;
};

fs::path PastaSaida(const TExecucao& e) { return e.Pasta / "saida"; }

// The regular files under the run's output folder (no links followed), by
// their names relative to it.
std::vector<std::string> ArquivosDaExecucao(const TExecucao& e) {
  std::vector<std::string> r;
  std::error_code ec;
  const fs::path base = PastaSaida(e);
  if (!fs::is_directory(fs::symlink_status(base, ec))) return r;
  for (fs::recursive_directory_iterator it(base, fs::directory_options::none, ec), fim; !ec && it != fim;
       it.increment(ec)) {
    const fs::file_status st = it->symlink_status(ec);
    if (fs::is_symlink(st)) {
      if (fs::is_directory(fs::status(it->path(), ec))) it.disable_recursion_pending();
      continue;
    }
    if (!fs::is_regular_file(st)) continue;
    const std::string nome = it->path().lexically_relative(base).generic_string();
    // A file still being written has a temporary name.
    if (nome.find(".tmp") != std::string::npos || nome.find(".parcial") != std::string::npos) continue;
    r.push_back(nome);
  }
  std::sort(r.begin(), r.end());
  return r;
}

}  // namespace

struct TApi::Impl {
  TConfigApi Cfg;
  std::mutex MSessoes;
  std::map<std::string, TSessao> Sessoes;
  std::map<std::string, TFalhas> FalhasUsuario, FalhasEndereco;
  // The process's single connection and its screen registry.
  std::mutex MBanco;
  std::mutex MExecucoes;
  std::map<std::string, std::shared_ptr<TExecucao>> Execucoes;

  explicit Impl(TConfigApi c) : Cfg(std::move(c)) {}

  // --- pages ---
  TResposta Pagina(const std::string& caminho) {
    std::string nome = caminho == "/" ? "index.html" : caminho.substr(1);
    const pl::TConjuntoEmbutido c = pl::ArquivosPaginaWeb();
    for (std::size_t i = 0; i < c.quantidade; ++i) {
      if (nome != c.arquivos[i].nome) continue;
      TResposta r;
      r.Tipo = TipoDoArquivo(nome);
      r.Corpo.assign(c.arquivos[i].texto, c.arquivos[i].tamanho);
      return r;
    }
    return Erro(404, "Página não encontrada.");
  }

  // --- sessions ---
  std::optional<TSessao> SessaoDo(const TPedido& p) {
    const std::string token = ValorCookie(p.Cookie, kCookie);
    if (token.empty()) return std::nullopt;
    const std::lock_guard<std::mutex> l(MSessoes);
    auto it = Sessoes.find(token);
    if (it == Sessoes.end()) return std::nullopt;
    const auto agora = Relogio::now();
    if (agora - it->second.Ultimo > std::chrono::seconds(Cfg.SessaoOcioso) ||
        agora - it->second.Inicio > std::chrono::seconds(Cfg.SessaoMaximo)) {
      Sessoes.erase(it);
      return std::nullopt;
    }
    it->second.Ultimo = agora;
    return it->second;
  }

  std::string CookieSessao(const std::string& token, int idade) const {
    return std::string(kCookie) + "=" + token +
           "; Path=/; HttpOnly; SameSite=Strict; Max-Age=" + std::to_string(idade) +
           (Cfg.Tls ? "; Secure" : "");
  }

  // Seconds the next login of the user or address must wait (0: none).
  int Espera(const std::string& usuario, const std::string& endereco) {
    const auto agora = Relogio::now();
    int espera = 0;
    for (const TFalhas* f : {FalhasUsuario.count(usuario) ? &FalhasUsuario[usuario] : nullptr,
                             FalhasEndereco.count(endereco) ? &FalhasEndereco[endereco] : nullptr}) {
      if (!f || f->Quantidade < kFalhasLivres) continue;
      const int s = std::min(kEsperaMaxima, 1 << std::min(f->Quantidade - kFalhasLivres, 6));
      const auto liberada = f->Ultima + std::chrono::seconds(s);
      if (liberada > agora)
        espera = std::max(
            espera,
            static_cast<int>(std::chrono::duration_cast<std::chrono::seconds>(liberada - agora).count()) + 1);
    }
    return espera;
  }

  TResposta Entrar(const TPedido& p) {
    json corpo = json::parse(p.Corpo, nullptr, false);
    if (!corpo.is_object() || !corpo.contains("usuario") || !corpo.contains("senha") ||
        !corpo["senha"].is_string())
      return Erro(400, "Informe \"usuario\" e \"senha\".");
    std::string textoUsuario;
    try {
      textoUsuario = TextoDoValor(corpo["usuario"]);
    } catch (const std::exception&) {
      return Erro(400, "Usuário inválido.");
    }
    int codigo = 0;
    try {
      std::size_t fim = 0;
      codigo = std::stoi(textoUsuario, &fim);
      if (fim != textoUsuario.size()) codigo = 0;
    } catch (const std::exception&) {
      codigo = 0;
    }
    {
      const std::lock_guard<std::mutex> l(MSessoes);
      if (const int s = Espera(textoUsuario, p.Endereco); s > 0) {
        TResposta r = Erro(429, "Muitas tentativas de entrada sem sucesso: aguarde " + std::to_string(s) +
                                    " segundos e tente de novo.");
        r.Cabecalhos.emplace_back("Retry-After", std::to_string(s));
        return r;
      }
    }
    std::optional<TUsuario> u;
    if (codigo > 0) {
      const std::lock_guard<std::mutex> l(MBanco);
      u = AutenticarUsuario(codigo, corpo["senha"].get<std::string>());
    }
    const std::lock_guard<std::mutex> l(MSessoes);
    if (!u) {
      for (TFalhas* f : {&FalhasUsuario[textoUsuario], &FalhasEndereco[p.Endereco]}) {
        ++f->Quantidade;
        f->Ultima = Relogio::now();
      }
      std::cerr << "web: entrada recusada do usuário " << (codigo > 0 ? std::to_string(codigo) : "?") << " ("
                << p.Endereco << ")\n";
      return Erro(401, "Usuário ou senha inválidos.");
    }
    FalhasUsuario.erase(textoUsuario);
    FalhasEndereco.erase(p.Endereco);
    // Sessions that ended without a logout go now.
    const auto agora = Relogio::now();
    for (auto it = Sessoes.begin(); it != Sessoes.end();)
      it = agora - it->second.Ultimo > std::chrono::seconds(Cfg.SessaoOcioso) ||
                   agora - it->second.Inicio > std::chrono::seconds(Cfg.SessaoMaximo)
               ? Sessoes.erase(it)
               : std::next(it);
    TSessao s;
    s.Token = Aleatorio(32);
    s.Csrf = Aleatorio(32);
    s.Usuario = *u;
    s.Inicio = s.Ultimo = Relogio::now();
    Sessoes[s.Token] = s;
    std::cerr << "web: usuário " << u->Codigo << " entrou (" << p.Endereco << ")\n";
    TResposta r = Json(200, {{"csrf", s.Csrf}, {"usuario", {{"codigo", u->Codigo}, {"nome", u->Nome}}}});
    r.Cabecalhos.emplace_back("Set-Cookie", CookieSessao(s.Token, Cfg.SessaoMaximo));
    return r;
  }

  // --- children ---
  std::vector<std::string> Comando(std::initializer_list<std::string> inicio) const {
    std::vector<std::string> a(inicio);
    a.insert(a.end(), Cfg.ArgumentosBase.begin(), Cfg.ArgumentosBase.end());
    return a;
  }

  static void Selecionar(std::vector<std::string>& a,
                         const std::vector<std::pair<std::string, std::string>>& selecao) {
    for (const auto& [n, v] : selecao) {
      a.push_back("--selecao");
      a.push_back(n + "=" + v);
    }
  }

  // A child's failure as the API's error: its message without "erro: ".
  static TResposta ErroDoFilho(const TSaidaProcesso& s) {
    std::string m = pl::Trim(s.Erros);
    if (m.rfind("erro: ", 0) == 0) m = m.substr(6);
    if (m.empty()) m = "O comando terminou com o código " + std::to_string(s.Codigo) + ".";
    return Erro(s.Codigo == 2 ? 422 : 500, m);
  }

  static TResposta JsonDoFilho(const TSaidaProcesso& s, const std::function<json(const json&)>& converter) {
    if (s.Codigo != 0) return ErroDoFilho(s);
    json j = json::parse(s.Saida, nullptr, false);
    if (j.is_discarded()) return Erro(500, "A resposta do comando não pôde ser lida.");
    return Json(200, converter(j));
  }

  // --- menu ---
  static json Telas(const json& no) {
    json telas = json::array();
    for (const json& a : no.value("actions", json::array())) {
      if (!a.value("visible", true) || !a.value("criarMenu", true)) continue;
      telas.push_back({{"classe", a.value("class", "")},
                       {"acao", a.value("name", "")},
                       {"titulo", a.value("caption", "")},
                       {"ordem", a.value("menuIndex", 0)},
                       {"habilitada", a.value("enabled", true)},
                       {"selecao", a.value("verificaSelecao", "")}});
    }
    return telas;
  }

  // The menu tree: categories (nome, habilitada, telas, categorias) and the
  // screens of no category (telas).
  static json Menu(const json& no) {
    json categorias = json::array();
    for (const json& f : no.value("children", json::array())) {
      if (!f.value("visible", true)) continue;
      json c;
      c["nome"] = f.value("name", "");
      c["habilitada"] = f.value("enabled", true);
      c["telas"] = Telas(f);
      c["categorias"] = Menu(f)["categorias"];
      categorias.push_back(std::move(c));
    }
    return {{"categorias", categorias}, {"telas", Telas(no)}};
  }

  // --- the selection bar ---
  TResposta OpcoesSelecao() {
    const std::lock_guard<std::mutex> l(MBanco);
    json empresas = json::array(), periodos = json::array();
    auto e = pl::ExecutarSQL("select CODIGOEMPRESA, NOMEEMPRESA from EMPRESA order by CODIGOEMPRESA");
    for (e->First(); !e->Eof(); e->Next())
      empresas.push_back({{"codigo", e->Fields(0)->AsInteger()}, {"nome", e->Fields(1)->AsString()}});
    auto p = pl::ExecutarSQL(
        "select CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET from PERIODOCALCULO "
        "order by CODIGOEMPRESA, COMPET, CODIGOPERCALCULO");
    for (p->First(); !p->Eof(); p->Next())
      periodos.push_back({{"empresa", p->Fields(0)->AsInteger()},
                          {"codigo", p->Fields(1)->AsInteger()},
                          {"tipo", p->Fields(2)->AsInteger()},
                          {"competencia", p->Fields(3)->AsString()}});
    return Json(200, {{"empresas", empresas}, {"periodos", periodos}});
  }

  static std::vector<std::pair<std::string, std::string>> LerSelecao(const json& j) {
    std::vector<std::pair<std::string, std::string>> r;
    if (j.is_null()) return r;
    if (!j.is_object())
      throw pl::Exception("\"selecao\" deve ser um objeto {\"CodigoEmpresa\": \"1\", ...}.");
    for (auto it = j.begin(); it != j.end(); ++it) {
      if (!NomeSimples(it.key())) throw pl::Exception("Nome de seleção inválido: \"" + it.key() + "\".");
      const std::string v = pl::Trim(TextoDoValor(it.value()));
      if (v.empty()) continue;
      if (!std::all_of(v.begin(), v.end(), [](unsigned char c) { return std::isdigit(c); }) || v.size() > 9)
        throw pl::Exception("O valor da seleção " + it.key() + " deve ser um código (número inteiro): \"" +
                            v + "\".");
      r.emplace_back(it.key(), v);
    }
    return r;
  }

  TResposta DefinirSelecao(const TPedido& p, const TSessao& s) {
    json corpo = json::parse(p.Corpo, nullptr, false);
    std::vector<std::pair<std::string, std::string>> sel;
    try {
      sel = LerSelecao(corpo);
    } catch (const std::exception& e) {
      return Erro(422, e.what());
    }
    if (!sel.empty()) {
      // Confirmed by the modules' own selection, as `folha menu --selecao` does.
      std::vector<std::string> a = Comando({"menu", "--json"});
      Selecionar(a, sel);
      const TSaidaProcesso r = RodarProcesso(Cfg.Programa, a);
      if (r.Codigo != 0) return ErroDoFilho(r);
    }
    const std::lock_guard<std::mutex> l(MSessoes);
    if (auto it = Sessoes.find(s.Token); it != Sessoes.end()) it->second.Selecao = sel;
    json j = json::object();
    for (const auto& [n, v] : sel) j[n] = v;
    return Json(200, {{"selecao", j}});
  }

  // --- look-ups of the panel's items ---
  // The rows of an item's look-up, with the panel's other values, through
  // `folha params CLASSE --pesquisa ALIAS`; the text filter goes to the child
  // as one argument and is applied to the rows read there.
  TResposta Pesquisa(const TPedido& p, const TSessao& s, const std::string& classe, const std::string& alias) {
    if (!NomeSimples(alias)) return Erro(404, "A tela " + classe + " não tem o parâmetro \"" + alias + "\".");
    json corpo = p.Corpo.empty() ? json::object() : json::parse(p.Corpo, nullptr, false);
    if (!corpo.is_object())
      return Erro(400, "O corpo deve ser {\"selecao\": {...}, \"itens\": {...}, \"filtro\", \"inicio\", \"limite\"}.");
    std::vector<std::string> a = Comando({"params", classe, "--json", "--pesquisa", alias});
    try {
      Selecionar(a, corpo.contains("selecao") ? LerSelecao(corpo["selecao"]) : s.Selecao);
      ItensComoParametros(a, corpo);
      const json filtro = corpo.value("filtro", json(""));
      if (!filtro.is_string()) throw pl::Exception("\"filtro\" deve ser um texto.");
      if (filtro.get<std::string>().size() > 200) throw pl::Exception("O filtro da pesquisa tem mais de 200 caracteres.");
      // "--opção=valor": a filter starting with "-" is not taken for an option.
      if (!pl::Trim(filtro.get<std::string>()).empty()) a.push_back("--filtro=" + filtro.get<std::string>());
      for (const auto& [nome, minimo, maximo] :
           {std::tuple{"inicio", 0, 1000000000}, std::tuple{"limite", 1, 500}}) {
        if (!corpo.contains(nome)) continue;
        const json& v = corpo[nome];
        if (!v.is_number_integer() || v.get<long long>() < minimo || v.get<long long>() > maximo)
          throw pl::Exception("\"" + std::string(nome) + "\" deve ser um número inteiro de " + std::to_string(minimo) +
                              " a " + std::to_string(maximo) + ".");
        a.push_back(std::string("--") + nome + "=" + std::to_string(v.get<long long>()));
      }
    } catch (const std::exception& e) {
      return Erro(422, e.what());
    }
    const TSaidaProcesso r = RodarProcesso(Cfg.Programa, a);
    // An unknown screen or item, or an item without a look-up, is told as
    // "erro: ..."; a refused selection or request names its item.
    if (r.Codigo == 2 && pl::Trim(r.Erros).rfind("erro: ", 0) == 0) return Erro(404, pl::Trim(r.Erros).substr(6));
    return JsonDoFilho(r, [](const json& j) { return j; });
  }

  // --- runs ---
  std::shared_ptr<TExecucao> ExecucaoDo(const TSessao& s, const std::string& id) {
    const std::lock_guard<std::mutex> l(MExecucoes);
    auto it = Execucoes.find(id);
    if (it == Execucoes.end() || it->second->Usuario != s.Usuario.Codigo) return nullptr;
    return it->second;
  }

  json EstadoJson(TExecucao& e) {
    std::unique_lock<std::mutex> l(e.M);
    json j;
    j["id"] = e.Id;
    j["tela"] = e.Tela;
    j["estado"] = e.Estado;
    j["codigo_saida"] = e.Codigo < 0 ? json(nullptr) : json(e.Codigo);
    j["progresso"] = e.Progresso;
    j["pergunta"] = e.Pergunta;
    const json& r = e.Resultado;
    j["avisos"] = r.is_object() ? Avisos(r.value("tree", json::array())) : json::array();
    json mensagens = json::array();
    if (r.is_object())
      for (const json& m : r.value("messages", json::array())) mensagens.push_back(m);
    j["mensagens"] = mensagens;
    j["mensagem"] = r.is_object() ? json(r.value("message", "")) : json("");
    if (e.Estado != "executando" && e.Estado != "aguardando_resposta" && !r.is_object())
      j["mensagem"] = pl::Trim(e.Erros);
    l.unlock();
    j["arquivos"] = ArquivosDaExecucao(e);
    return j;
  }

  // The channel of a run, line by line, until the run ends.
  void Ler(std::shared_ptr<TExecucao> e) {
    std::string resto;
    char buf[8192];
    for (;;) {
      const ssize_t n = ::read(e->Processo.Canal, buf, sizeof buf);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      resto.append(buf, static_cast<std::size_t>(n));
      for (std::size_t fim; (fim = resto.find('\n')) != std::string::npos;) {
        const json ev = json::parse(resto.substr(0, fim), nullptr, false);
        resto.erase(0, fim + 1);
        if (!ev.is_object()) continue;
        const std::lock_guard<std::mutex> l(e->M);
        if (ev.contains("progresso")) e->Progresso = ev["progresso"];
        if (ev.contains("pergunta")) {
          e->Pergunta = ev["pergunta"];
          e->Estado = "aguardando_resposta";
        }
        if (ev.contains("resposta")) {
          e->Pergunta = nullptr;
          if (e->Estado == "aguardando_resposta") e->Estado = "executando";
        }
        e->Eventos = true;
        e->Mudou.notify_all();
      }
    }
    ::close(e->Processo.Canal);
    const int codigo = EsperarProcesso(e->Processo.Pid);
    {
      // Reaped: its process id may be another's from now on, so no signal
      // goes to it (Cancelar looks at the code).
      const std::lock_guard<std::mutex> l(e->M);
      e->Codigo = codigo;
    }
    std::string saida, erros;
    {
      std::ifstream f(e->Pasta / "resultado.json", std::ios::binary);
      std::stringstream t;
      t << f.rdbuf();
      saida = t.str();
      std::ifstream g(e->Pasta / "erros.txt", std::ios::binary);
      std::stringstream u;
      u << g.rdbuf();
      erros = u.str();
    }
    const std::lock_guard<std::mutex> l(e->M);
    ::close(e->Processo.Respostas);
    e->Processo.Respostas = -1;
    e->Codigo = codigo;
    e->Resultado = json::parse(saida, nullptr, false);
    if (e->Resultado.is_discarded()) e->Resultado = nullptr;
    e->Erros = erros;
    e->Pergunta = nullptr;
    e->Estado = codigo == 0 ? "concluida" : (codigo == 3 || e->Cancelando) ? "cancelada" : "falhou";
    e->Eventos = true;
    e->Mudou.notify_all();
  }

  // "" when no one else holds the company's calculation mark; else the
  // lock's message. A mark whose process is gone on this machine is the
  // lock's to clear, and does not refuse the run.
  std::string EmpresaEmCalculo(int empresa) {
    const std::lock_guard<std::mutex> l(MBanco);
    auto ds = pl::ExecutarSQL(
        "select c.CODIGOUSUARIOCALCULANDO, u.NOMEUSUARIO, c.MAQUINACALCULANDO, c.PROCESSOCALCULANDO "
        "from CFGEMPRESAMOX c left join USUARIO u on u.CODIGOUSUARIO = c.CODIGOUSUARIOCALCULANDO "
        "where c.CODIGOEMPRESA = :EMPRESA and c.CODIGOUSUARIOCALCULANDO is not null",
        pl::Variant(empresa));
    if (ds->Eof()) return {};
    const std::string maquina = ds->Fields(2)->AsString();
    const int processo = ds->Fields(3)->IsNull() ? 0 : ds->Fields(3)->AsInteger();
    if (processo > 0 && maquina == pl::NomeMaquina() && !pl::ProcessoExiste(processo)) return {};
    return "Há outro usuário efetuando cálculo na empresa neste momento. Usuário: " +
           std::to_string(ds->Fields(0)->AsInteger()) + "-" + ds->Fields(1)->AsString() + ", empresa " +
           std::to_string(empresa) + ".";
  }

  TResposta NovaExecucao(const TPedido& p, const TSessao& s) {
    json corpo = json::parse(p.Corpo, nullptr, false);
    if (!corpo.is_object() || !corpo.contains("tela") || !corpo["tela"].is_string())
      return Erro(400, "Informe \"tela\" (a classe da tela).");
    const std::string tela = corpo["tela"].get<std::string>();
    if (!NomeSimples(tela)) return Erro(404, "Tela ou ação desconhecida: \"" + tela + "\".");
    std::vector<std::pair<std::string, std::string>> selecao, itens;
    std::vector<std::string> botoes;
    std::vector<std::pair<std::string, std::string>> grades;       // grid name, CSV text
    std::vector<std::pair<std::string, std::string>> gradesItens;  // grid item's alias, CSV text
    try {
      selecao = corpo.contains("selecao") ? LerSelecao(corpo["selecao"]) : s.Selecao;
      const json it = corpo.value("itens", json::object());
      if (!it.is_object()) throw pl::Exception("\"itens\" deve ser um objeto {\"ALIAS\": \"VALOR\", ...}.");
      for (auto i = it.begin(); i != it.end(); ++i) {
        if (!NomeSimples(i.key())) throw pl::Exception("Parâmetro inválido: \"" + i.key() + "\".");
        const std::string v = TextoDoValor(i.value());
        // "@FILE" reads a file of the server: grids come in "grades".
        if (!v.empty() && v[0] == '@')
          throw pl::Exception("Parâmetro " + i.key() +
                              ": um valor começado por \"@\" não é aceito (envie as grades em \"grades\").");
        itens.emplace_back(i.key(), v);
      }
      for (const json& b : corpo.value("botoes", json::array())) {
        const std::string nome = b.is_string() ? b.get<std::string>() : "";
        if (pl::Trim(nome).empty() || nome[0] == '-' || nome.size() > 200)
          throw pl::Exception("Botão inválido: " + Dump(b) + ".");
        botoes.push_back(nome);
      }
      for (const auto& [campo, destino] :
           {std::pair{"grades", &grades}, std::pair{"grades_itens", &gradesItens}}) {
        const json gs = corpo.value(campo, json::object());
        if (!gs.is_object())
          throw pl::Exception(std::string("\"") + campo + "\" deve ser um objeto {\"NOME\": \"CSV\"}.");
        for (auto g = gs.begin(); g != gs.end(); ++g) {
          if (!NomeSimples(g.key()) || !g.value().is_string())
            throw pl::Exception("Grade inválida: \"" + g.key() + "\" (o valor é o texto CSV).");
          destino->emplace_back(g.key(), g.value().get<std::string>());
        }
      }
    } catch (const std::exception& e) {
      return Erro(422, e.what());
    }
    for (const auto& [n, v] : selecao)
      if (pl::SameText(n, "CodigoEmpresa") && (v.find_first_not_of("0123456789") != std::string::npos))
        return Erro(422, "A interface web executa uma empresa por vez.");
    // The screen must exist; a calculation is refused at once while someone
    // else calculates the company.
    std::string classe;
    bool calculo = false;
    {
      const std::lock_guard<std::mutex> l(MBanco);
      pl::TnActionList acoes;
      pl::GerarActions(acoes, [](pl::TnAction&) {});
      try {
        classe = pl::ResolverTela(tela, acoes);
      } catch (const std::exception& e) {
        return Erro(404, e.what());
      }
      calculo = pl::ExecucaoPorEmpresa(classe).has_value();
    }
    if (calculo) {
      for (const auto& [n, v] : selecao) {
        if (!pl::SameText(n, "CodigoEmpresa")) continue;
        if (const std::string m = EmpresaEmCalculo(std::stoi(v)); !m.empty()) return Erro(409, m);
      }
    }
    auto e = std::make_shared<TExecucao>();
    e->Id = Aleatorio(12);
    e->Usuario = s.Usuario.Codigo;
    e->Tela = classe;
    e->Pasta = fs::path(Cfg.PastaExecucoes) / e->Id;
    std::error_code ec;
    fs::create_directories(PastaSaida(*e), ec);
    if (ec) return Erro(500, "Não foi possível criar a pasta da execução.");
    fs::permissions(e->Pasta, fs::perms::owner_all, ec);
    std::vector<std::string> a = Comando({"run", classe});
    for (const auto& [alias, v] : itens) a.push_back(alias + "=" + v);
    // A grid item's rows: a file of the run's folder, as ALIAS=@FILE.
    for (const auto& [alias, csv] : gradesItens) {
      const fs::path arq = e->Pasta / ("item-" + alias + ".csv");
      std::ofstream(arq, std::ios::binary) << csv;
      a.push_back(alias + "=@" + arq.string());
    }
    Selecionar(a, selecao);
    for (const auto& [nome, csv] : grades) {
      const fs::path arq = e->Pasta / ("grade-" + nome + ".csv");
      std::ofstream(arq, std::ios::binary) << csv;
      // A grid item takes ALIAS=@FILE; a grid of the form --grade.
      a.push_back("--grade");
      a.push_back(nome + "=" + arq.string());
    }
    for (const std::string& b : botoes) {
      a.push_back("--botao");
      a.push_back(b);
    }
    if (corpo.value("pdf", false)) {
      a.push_back("--pdf");
      a.push_back((PastaSaida(*e) / (classe + ".pdf")).string());
    }
    a.insert(a.end(), {"--json", "--out", PastaSaida(*e).string(), "--usuario",
                       std::to_string(s.Usuario.Codigo), "--canal", "3"});
    try {
      e->Processo = IniciarExecucao(Cfg.Programa, a, (e->Pasta / "resultado.json").string(),
                                    (e->Pasta / "erros.txt").string());
    } catch (const std::exception& x) {
      return Erro(500, x.what());
    }
    std::cerr << "web: usuário " << s.Usuario.Codigo << " executa " << classe << " (execução " << e->Id
              << ")\n";
    {
      const std::lock_guard<std::mutex> l(MExecucoes);
      Execucoes[e->Id] = e;
    }
    e->Leitor = std::thread([this, e] { Ler(e); });
    // A refused parameter is told at once: wait for the run's first word.
    {
      std::unique_lock<std::mutex> l(e->M);
      e->Mudou.wait_for(l, std::chrono::seconds(15), [&] { return e->Eventos; });
      if (e->Codigo == 2 || e->Codigo == 4) {
        json j = {{"erro", e->Resultado.is_object() ? e->Resultado.value("message", "") : pl::Trim(e->Erros)},
                  {"id", e->Id}};
        if (e->Resultado.is_object() && !e->Resultado.value("alias", "").empty())
          j["item"] = e->Resultado["alias"];
        if (j["erro"].get<std::string>().empty()) j["erro"] = pl::Trim(e->Erros);
        return Json(422, j);
      }
    }
    return Json(201, {{"id", e->Id}});
  }

  TResposta Responder(const TPedido& p, TExecucao& e) {
    json corpo = json::parse(p.Corpo, nullptr, false);
    const std::string botao = corpo.is_object() && corpo.contains("botao") && corpo["botao"].is_string()
                                  ? corpo["botao"].get<std::string>()
                                  : "";
    std::unique_lock<std::mutex> l(e.M);
    if (e.Estado != "aguardando_resposta" || !e.Pergunta.is_object())
      return Erro(409, "A execução não está aguardando resposta.");
    const json& bs = e.Pergunta["botoes"];
    for (std::size_t i = 0; i < bs.size(); ++i) {
      if (bs[i].get<std::string>() != botao) continue;
      const std::string linha = std::to_string(i) + "\n";
      if (::write(e.Processo.Respostas, linha.data(), linha.size()) != static_cast<ssize_t>(linha.size()))
        return Erro(409, "A execução já terminou.");
      e.Pergunta = nullptr;
      e.Estado = "executando";
      l.unlock();
      return Json(200, EstadoJson(e));
    }
    return Erro(422, "\"" + botao + "\" não é um botão da pergunta.");
  }

  void Cancelar(TExecucao& e) {
    const std::lock_guard<std::mutex> l(e.M);
    if (e.Codigo >= 0) return;
    e.Cancelando = true;
    // As Ctrl+C: the run undoes what was in progress and ends with 3.
    ::kill(e.Processo.Pid, SIGTERM);
  }

  TResposta Arquivo(TExecucao& e, const std::string& nome) {
    const std::vector<std::string> arquivos = ArquivosDaExecucao(e);
    if (std::find(arquivos.begin(), arquivos.end(), nome) == arquivos.end())
      return Erro(404, "Arquivo não encontrado nesta execução.");
    const fs::path caminho = PastaSaida(e) / nome;
    std::error_code ec;
    const fs::path real = fs::canonical(caminho, ec);
    const fs::path base = fs::canonical(PastaSaida(e), ec);
    if (ec || real.string().rfind(base.string() + "/", 0) != 0)
      return Erro(404, "Arquivo não encontrado nesta execução.");
    TResposta r;
    r.Tipo = TipoDoArquivo(nome);
    r.Arquivo = real.string();
    const std::string curto = fs::path(nome).filename().string();
    std::string seguro;
    for (char c : curto) seguro += (c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20) ? '_' : c;
    r.Cabecalhos.emplace_back(
        "Content-Disposition",
        std::string(r.Tipo == "application/pdf" ? "inline" : "attachment") + "; filename=\"" + seguro + "\"");
    return r;
  }

  // --- routes ---
  TResposta Api(const TPedido& p) {
    const std::vector<std::string> seg = SegmentosCaminho(p.Caminho);  // "api", ...
    const std::string& m = p.Metodo;
    if (seg.size() == 2 && seg[1] == "sessao" && m == "POST") return Entrar(p);
    std::optional<TSessao> s = SessaoDo(p);
    if (!s) return Erro(401, "Sessão ausente ou expirada: entre com seu usuário e senha.");
    if (m != "GET" && m != "HEAD" && (p.Csrf.empty() || !IguaisTempoConstante(p.Csrf, s->Csrf)))
      return Erro(403, "Falta o token CSRF (cabeçalho X-CSRF-Token) ou ele não confere.");
    if (seg.size() == 2 && seg[1] == "sessao") {
      if (m == "GET") {
        json sel = json::object();
        for (const auto& [n, v] : s->Selecao) sel[n] = v;
        return Json(200, {{"csrf", s->Csrf},
                          {"usuario", {{"codigo", s->Usuario.Codigo}, {"nome", s->Usuario.Nome}}},
                          {"selecao", sel}});
      }
      if (m == "DELETE") {
        {
          const std::lock_guard<std::mutex> l(MSessoes);
          Sessoes.erase(s->Token);
        }
        std::cerr << "web: usuário " << s->Usuario.Codigo << " saiu\n";
        TResposta r = Json(200, {{"mensagem", "Sessão encerrada."}});
        r.Cabecalhos.emplace_back("Set-Cookie", CookieSessao("", 0));
        return r;
      }
    }
    if (seg.size() == 2 && seg[1] == "selecao") {
      if (m == "GET") return OpcoesSelecao();
      if (m == "POST") return DefinirSelecao(p, *s);
    }
    if (seg.size() == 2 && seg[1] == "menu" && m == "GET") {
      std::vector<std::string> a = Comando({"menu", "--json"});
      Selecionar(a, s->Selecao);
      return JsonDoFilho(RodarProcesso(Cfg.Programa, a), Menu);
    }
    if (seg.size() >= 3 && seg[1] == "telas") {
      const std::string& classe = seg[2];
      if (!NomeSimples(classe)) return Erro(404, "Tela ou ação desconhecida: \"" + classe + "\".");
      if (seg.size() == 3 && m == "GET") {
        std::vector<std::string> a = Comando({"params", classe, "--json"});
        Selecionar(a, s->Selecao);
        TSaidaProcesso r = RodarProcesso(Cfg.Programa, a);
        if (r.Codigo == 2)
          return Erro(404, pl::Trim(r.Erros.rfind("erro: ", 0) == 0 ? r.Erros.substr(6) : r.Erros));
        return JsonDoFilho(r, [](const json& j) { return j; });
      }
      if (seg.size() == 4 && seg[3] == "avaliar" && m == "POST") {
        json corpo = json::parse(p.Corpo, nullptr, false);
        if (!corpo.is_object()) return Erro(400, "O corpo deve ser {\"selecao\": {...}, \"itens\": {...}}.");
        std::vector<std::string> a = Comando({"params", classe, "--json", "--avaliar"});
        try {
          Selecionar(a, corpo.contains("selecao") ? LerSelecao(corpo["selecao"]) : s->Selecao);
          ItensComoParametros(a, corpo);
        } catch (const std::exception& e) {
          return Erro(422, e.what());
        }
        return JsonDoFilho(RodarProcesso(Cfg.Programa, a), [](const json& j) { return j; });
      }
      if (seg.size() == 5 && seg[3] == "pesquisa" && m == "POST") return Pesquisa(p, *s, classe, seg[4]);
    }
    if (seg.size() >= 2 && seg[1] == "execucoes") {
      if (seg.size() == 2 && m == "POST") return NovaExecucao(p, *s);
      if (seg.size() == 2 && m == "GET") {
        json lista = json::array();
        std::vector<std::shared_ptr<TExecucao>> minhas;
        {
          const std::lock_guard<std::mutex> l(MExecucoes);
          for (const auto& [id, e] : Execucoes)
            if (e->Usuario == s->Usuario.Codigo) minhas.push_back(e);
        }
        for (const auto& e : minhas) {
          const std::lock_guard<std::mutex> l(e->M);
          lista.push_back({{"id", e->Id}, {"tela", e->Tela}, {"estado", e->Estado}});
        }
        return Json(200, {{"execucoes", lista}});
      }
      if (seg.size() >= 3) {
        std::shared_ptr<TExecucao> e = ExecucaoDo(*s, seg[2]);
        if (!e) return Erro(404, "Execução não encontrada.");
        if (seg.size() == 3 && m == "GET") return Json(200, EstadoJson(*e));
        if (seg.size() == 3 && m == "DELETE") {
          Cancelar(*e);
          return Json(202, EstadoJson(*e));
        }
        if (seg.size() == 4 && seg[3] == "resposta" && m == "POST") return Responder(p, *e);
        if (seg.size() >= 5 && seg[3] == "arquivos" && m == "GET") {
          // The rest of the path is the file's name under the run's folder.
          std::string nome;
          for (std::size_t i = 4; i < seg.size(); ++i) nome += (i > 4 ? "/" : "") + seg[i];
          return Arquivo(*e, nome);
        }
      }
    }
    if (seg.size() == 2 && seg[1] == "consultas" && m == "GET") {
      // "NAME  (PARAM TYPE, ...)  [file]" lines of `folha consulta --lista`.
      const TSaidaProcesso r = RodarProcesso(Cfg.Programa, Comando({"consulta", "--lista"}));
      if (r.Codigo != 0) return ErroDoFilho(r);
      json lista = json::array();
      std::stringstream linhas(r.Saida);
      for (std::string l; std::getline(linhas, l);) {
        const auto fim = l.find("  (");
        if (fim == std::string::npos) continue;
        const auto fecha = l.find(')', fim);
        json params = json::array();
        std::stringstream ps(
            l.substr(fim + 3, fecha == std::string::npos ? std::string::npos : fecha - fim - 3));
        for (std::string p1; std::getline(ps, p1, ',');) {
          p1 = pl::Trim(p1);
          if (p1.empty()) continue;
          const auto esp = p1.find(' ');
          params.push_back(
              {{"nome", p1.substr(0, esp)}, {"tipo", esp == std::string::npos ? "" : p1.substr(esp + 1)}});
        }
        lista.push_back({{"nome", l.substr(0, fim)}, {"parametros", params}});
      }
      return Json(200, {{"consultas", lista}});
    }
    if (seg.size() == 3 && seg[1] == "consultas" && m == "GET") {
      if (!NomeSimples(seg[2])) return Erro(404, "Consulta desconhecida: \"" + seg[2] + "\".");
      std::vector<std::string> a = Comando({"consulta", seg[2], "--formato", "json"});
      for (const auto& [n, v] : LerConsulta(p.Consulta)) {
        if (!NomeSimples(n)) return Erro(422, "Parâmetro inválido: \"" + n + "\".");
        a.push_back("-p");
        a.push_back(n + "=" + v);
      }
      TSaidaProcesso r = RodarProcesso(Cfg.Programa, a);
      return JsonDoFilho(r, [](const json& linhas) {
        // An array of objects: the columns in the first row's order.
        json colunas = json::array(), rs = json::array();
        if (linhas.is_array() && !linhas.empty() && linhas[0].is_object())
          for (auto it = linhas[0].begin(); it != linhas[0].end(); ++it) colunas.push_back(it.key());
        if (linhas.is_array())
          for (const json& l : linhas) {
            json linha = json::array();
            for (const json& c : colunas) linha.push_back(l.value(c.get<std::string>(), json(nullptr)));
            rs.push_back(std::move(linha));
          }
        return json{{"colunas", colunas}, {"linhas", rs}};
      });
    }
    return Erro(404, "Recurso não encontrado: " + m + " " + p.Caminho + ".");
  }
};

TApi::TApi(TConfigApi cfg) : impl_(std::make_unique<Impl>(std::move(cfg))) {
  std::error_code ec;
  fs::create_directories(impl_->Cfg.PastaExecucoes, ec);
  if (ec || !fs::is_directory(impl_->Cfg.PastaExecucoes))
    throw pl::Exception("Não foi possível criar a pasta das execuções: " + impl_->Cfg.PastaExecucoes + ".");
  fs::permissions(impl_->Cfg.PastaExecucoes, fs::perms::owner_all, ec);
}

TApi::~TApi() { Encerrar(); }

void TApi::DefinirHosts(std::vector<std::string> hosts) { impl_->Cfg.Hosts = std::move(hosts); }

void TApi::Encerrar() {
  std::vector<std::shared_ptr<TExecucao>> todas;
  {
    const std::lock_guard<std::mutex> l(impl_->MExecucoes);
    for (auto& [id, e] : impl_->Execucoes) todas.push_back(e);
  }
  for (auto& e : todas) impl_->Cancelar(*e);
  for (auto& e : todas)
    if (e->Leitor.joinable()) e->Leitor.join();
}

TResposta TApi::Atender(const TPedido& pedido) {
  try {
    if (!impl_->Cfg.Hosts.empty() &&
        std::none_of(impl_->Cfg.Hosts.begin(), impl_->Cfg.Hosts.end(),
                     [&](const std::string& h) { return pl::SameText(h, pedido.Host); }))
      return Erro(421, "Endereço do servidor não reconhecido (cabeçalho Host): use http://127.0.0.1:PORTA/.");
    if (pedido.Caminho.rfind("/api/", 0) == 0 || pedido.Caminho == "/api") {
      TResposta r = impl_->Api(pedido);
      r.Cabecalhos.emplace_back("Cache-Control", "no-store");
      return r;
    }
    if (pedido.Metodo != "GET" && pedido.Metodo != "HEAD") return Erro(405, "Método não permitido.");
    return impl_->Pagina(pedido.Caminho);
  } catch (const std::exception& e) {
    return Erro(500, e.what());
  }
}

}  // namespace web
