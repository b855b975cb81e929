#include "host/web/Api.h"

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <map>
#include <mutex>

#include "host/web/ApiComum.h"
#include "host/web/Configuracao.h"
#include "host/web/Execucoes.h"
#include "host/web/Sessoes.h"
#include "host/web/Telas.h"
#include "platform/core/Exceptions.h"
#include "platform/core/StrUtils.h"
#include "platform/db/ArquivosEmbutidos.h"

namespace pl {
// host/web/pagina/**, compiled in.
TConjuntoEmbutido ArquivosPaginaWeb();
}  // namespace pl

namespace web {

namespace fs = std::filesystem;

struct TApi::Impl {
  TContexto Ctx;
  TSessoes Sessoes{Ctx};
  TExecucoes Execucoes{Ctx};
  // Bytes of the bodies read or being answered at once: by session token,
  // and in all.
  std::mutex MCorpos;
  std::map<std::string, std::uint64_t> CorposSessao;
  std::uint64_t CorposTodos = 0;
  // The 429 and 503 answered since Desde (the log's minute).
  std::mutex MRecusas;
  std::map<int, std::uint64_t> Recusas;
  Relogio::time_point RecusasDesde;

  explicit Impl(TConfigApi c) : Ctx(std::move(c)) {}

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

  // --- routes ---
  TResposta Api(const TPedido& p) {
    const std::vector<std::string> seg = SegmentosCaminho(p.Caminho);  // "api", ...
    const std::string& m = p.Metodo;
    if (m != "GET" && m != "HEAD") {
      // A form of another site (login CSRF) sends another Origin, or a body
      // that is no JSON (text/plain, a form's encoding).
      const std::string proprio = std::string(Ctx.Cfg.Tls ? "https" : "http") + "://" + p.Host;
      if (!p.Origem.empty() && !pl::SameText(p.Origem, proprio))
        return Erro(403, "Pedido de outra origem recusado (cabeçalho Origin).");
      const std::string tipo = pl::Trim(p.Tipo.substr(0, p.Tipo.find(';')));
      if ((!p.Corpo.empty() || !p.Tipo.empty()) && !pl::SameText(tipo, "application/json"))
        return Erro(415, "O corpo do pedido deve ser JSON (Content-Type: application/json).");
    }
    if (seg.size() == 2 && seg[1] == "sessao" && m == "POST") return Sessoes.Entrar(p);
    TResposta r = ComSessao(p, seg);
    // A logout clears the cookie whatever its answer (a cookie another page
    // set is not left behind).
    if (seg.size() == 2 && seg[1] == "sessao" && m == "DELETE" && r.Status != 200)
      r.Cabecalhos.emplace_back("Set-Cookie", Sessoes.CookieApagado());
    r.Autenticado = r.Status != 401 && Sessoes.Viva(p.Cookie);
    return r;
  }

  TResposta ComSessao(const TPedido& p, const std::vector<std::string>& seg) {
    const std::string& m = p.Metodo;
    std::optional<TSessao> s = Sessoes.Do(p);
    if (!s) return Sessoes.SemSessao(p);
    // The page sends the token it got at login with every call, reads too: a
    // cookie another page of the host set (another port) is another
    // session, not browsed.
    if (!p.Csrf.empty() && !IguaisTempoConstante(p.Csrf, s->Csrf)) {
      TResposta r =
          Json(403, {{"erro",
                      "O cookie de sessão deste navegador não é o da sua entrada (outra página deste "
                      "computador o trocou): entre de novo com seu usuário e senha."},
                     {"sessao_trocada", true}});
      return r;
    }
    if (m != "GET" && m != "HEAD" && p.Csrf.empty())
      return Erro(403, "Falta o token CSRF (cabeçalho X-CSRF-Token) ou ele não confere.");
    if (seg.size() == 2 && seg[1] == "sessao") {
      if (m == "GET") {
        json sel = json::object();
        for (const auto& [n, v] : s->Selecao) sel[n] = v;
        // No CSRF token: it is handed out at login only.
        return Json(
            200, {{"usuario", {{"codigo", s->Usuario.Codigo}, {"nome", s->Usuario.Nome}}}, {"selecao", sel}});
      }
      if (m == "DELETE") return Sessoes.Sair(*s);
    }
    // The calls that start a short child of their own, within the caps.
    if ((seg.size() == 2 && seg[1] == "selecao" && m == "POST") || (seg.size() >= 2 && seg[1] == "menu") ||
        (seg.size() >= 3 && seg[1] == "telas") || (seg.size() >= 2 && seg[1] == "consultas")) {
      TVagaFilho vaga(Ctx, s->Usuario.Codigo);
      if (!vaga.Motivo.empty()) return Erro(429, vaga.Motivo);
      return ComFilho(p, *s, seg);
    }
    if (seg.size() == 2 && seg[1] == "selecao" && m == "GET") return OpcoesSelecao(Ctx);
    if (seg.size() == 2 && seg[1] == "configuracao" && m == "GET") return Configuracao();
    if (seg.size() >= 2 && seg[1] == "execucoes") return Execucoes.Atender(p, *s, seg);
    return Erro(404, "Recurso não encontrado: " + Curto(m) + " " + Curto(p.Caminho) + ".");
  }

  TResposta ComFilho(const TPedido& p, const TSessao& sessao, const std::vector<std::string>& seg) {
    const std::string& m = p.Metodo;
    const TSessao* s = &sessao;
    if (seg.size() == 2 && seg[1] == "selecao") {
      if (m == "GET") return OpcoesSelecao(Ctx);
      if (m == "POST") return DefinirSelecao(Ctx, Sessoes, p, *s);
    }
    if (seg.size() == 2 && seg[1] == "menu" && m == "GET") return Menu(Ctx, p, *s);
    if (seg.size() == 3 && seg[1] == "menu" && seg[2] == "busca" && m == "GET") return BuscaMenu(Ctx, p, *s);
    if (seg.size() >= 3 && seg[1] == "telas") {
      const std::string& classe = seg[2];
      if (!NomeSimples(classe)) return Erro(404, "Tela ou ação desconhecida: \"" + Curto(classe) + "\".");
      if (seg.size() == 3 && m == "GET") return ItensDaTela(Ctx, p, *s, classe);
      if (seg.size() == 4 && seg[3] == "avaliar" && m == "POST") return AvaliarTela(Ctx, p, *s, classe);
      if (seg.size() == 5 && seg[3] == "pesquisa" && m == "POST") return Pesquisa(Ctx, p, *s, classe, seg[4]);
    }
    if (seg.size() == 2 && seg[1] == "consultas" && m == "GET") return ListaConsultas(Ctx);
    if (seg.size() == 3 && seg[1] == "consultas" && m == "GET") return Consulta(Ctx, p, seg[2]);
    return Erro(404, "Recurso não encontrado: " + Curto(m) + " " + Curto(p.Caminho) + ".");
  }
};

TApi::TApi(TConfigApi cfg) : impl_(std::make_unique<Impl>(std::move(cfg))) {
  std::error_code ec;
  fs::create_directories(impl_->Ctx.Cfg.PastaExecucoes, ec);
  if (ec || !fs::is_directory(impl_->Ctx.Cfg.PastaExecucoes))
    throw pl::Exception("Não foi possível criar a pasta das execuções: " + impl_->Ctx.Cfg.PastaExecucoes +
                        ".");
  fs::permissions(impl_->Ctx.Cfg.PastaExecucoes, fs::perms::owner_all, ec);
  impl_->Execucoes.Iniciar();
}

TApi::~TApi() { Encerrar(); }

void TApi::DefinirHosts(std::vector<std::string> hosts) { impl_->Ctx.Cfg.Hosts = std::move(hosts); }

void TApi::DefinirPorta(int porta) { impl_->Ctx.Cfg.Porta = porta; }

void TApi::Encerrar() {
  impl_->Execucoes.Encerrar();
  RegistrarRecusas(true);
}

const TLimites& TApi::Limites() const { return impl_->Ctx.Cfg.Limites; }

namespace {

// A body's place among those read at once, given back when it goes.
struct TLugarCorpo {
  TLugarCorpo(std::mutex& m, std::map<std::string, std::uint64_t>& sessoes, std::uint64_t& todos,
              std::string token, std::uint64_t bytes)
      : M(m), Sessoes(sessoes), Todos(todos), Token(std::move(token)), Bytes(bytes) {}
  TLugarCorpo(const TLugarCorpo&) = delete;
  TLugarCorpo& operator=(const TLugarCorpo&) = delete;
  std::mutex& M;
  std::map<std::string, std::uint64_t>& Sessoes;
  std::uint64_t& Todos;
  std::string Token;
  std::uint64_t Bytes;
  ~TLugarCorpo() {
    const std::lock_guard<std::mutex> l(M);
    Todos -= Bytes;
    if (auto it = Sessoes.find(Token); it != Sessoes.end() && (it->second -= Bytes) == 0) Sessoes.erase(it);
  }
};

}  // namespace

TApi::TCorpoPermitido TApi::PermitirCorpo(const std::string& metodo, const std::string& alvo,
                                          const std::string& cookie, std::uint64_t tamanho, bool chunked) {
  const TLimites& lim = impl_->Ctx.Cfg.Limites;
  TCorpoPermitido r;
  r.Limite = lim.CorpoEntrada;
  const std::string caminho = alvo.substr(0, alvo.find('?'));
  const bool api = caminho.rfind("/api/", 0) == 0;
  std::string token;
  if (!api || (metodo == "POST" && (caminho == "/api/sessao" || caminho == "/api/sessao/")) ||
      !impl_->Sessoes.Viva(cookie, &token))
    return r;
  // The body may carry the files sent with a run, in base64.
  r.Limite = std::max<std::uint64_t>(lim.Corpo, (lim.BytesEnviados + 2) / 3 * 4 + 1024 * 1024);
  const std::uint64_t bytes = chunked ? r.Limite : std::min(tamanho, r.Limite);
  if (bytes == 0) return r;
  // A session's first body, and the first of all, always goes (within the
  // body's own cap).
  const std::lock_guard<std::mutex> l(impl_->MCorpos);
  const auto it = impl_->CorposSessao.find(token);
  const std::uint64_t daSessao = it != impl_->CorposSessao.end() ? it->second : 0;
  if (daSessao > 0 && daSessao + bytes > lim.CorposPorSessao) {
    r.Status = 429;
    r.Mensagem =
        "Esta sessão já está enviando outros pedidos grandes ao servidor: aguarde que terminem e "
        "tente de novo.";
    return r;
  }
  if (impl_->CorposTodos > 0 && impl_->CorposTodos + bytes > lim.Corpos) {
    r.Status = 503;
    r.Mensagem = "O servidor está recebendo outros pedidos grandes: tente de novo em instantes.";
    return r;
  }
  impl_->CorposSessao[token] += bytes;
  impl_->CorposTodos += bytes;
  r.Lugar =
      std::make_shared<TLugarCorpo>(impl_->MCorpos, impl_->CorposSessao, impl_->CorposTodos, token, bytes);
  return r;
}

void TApi::ContarResposta(int status) {
  if (status != 429 && status != 503) return;
  const std::lock_guard<std::mutex> l(impl_->MRecusas);
  if (impl_->Recusas.empty()) impl_->RecusasDesde = Agora();
  ++impl_->Recusas[status];
}

void TApi::RegistrarRecusas(bool tudo) {
  const std::lock_guard<std::mutex> l(impl_->MRecusas);
  if (impl_->Recusas.empty()) return;
  try {
    if (!tudo && Agora() - impl_->RecusasDesde < std::chrono::minutes(1)) return;
  } catch (const std::exception&) {
    return;  // the tests' clock unread: counted on
  }
  std::string t;
  for (const auto& [status, n] : impl_->Recusas)
    t += (t.empty() ? "" : ", ") + std::to_string(n) + (n == 1 ? " resposta " : " respostas ") +
         std::to_string(status) + (status == 429 ? " (muitos pedidos)" : " (servidor ocupado)");
  std::cerr << "web: " << (tudo ? "recusas ainda não registradas: " : "no último minuto: ") << t << "\n";
  impl_->Recusas.clear();
}

TResposta TApi::Atender(const TPedido& pedido) {
  try {
    if (!impl_->Ctx.Cfg.Hosts.empty() &&
        std::none_of(impl_->Ctx.Cfg.Hosts.begin(), impl_->Ctx.Cfg.Hosts.end(),
                     [&](const std::string& h) { return pl::SameText(h, pedido.Host); }))
      return Erro(421, "Endereço do servidor não reconhecido (cabeçalho Host): use http://127.0.0.1:PORTA/.");
    if (pedido.Caminho.rfind("/api/", 0) == 0 || pedido.Caminho == "/api") {
      TResposta r = impl_->Api(pedido);
      r.Cabecalhos.emplace_back("Cache-Control", "no-store");
      return r;
    }
    if (pedido.Metodo != "GET" && pedido.Metodo != "HEAD") return Erro(405, "Método não permitido.");
    return impl_->Pagina(pedido.Caminho);
  } catch (const EnPedido& e) {
    return Erro(e.Status, e.what());
  } catch (const std::exception& e) {
    return Erro(500, e.what());
  }
}

}  // namespace web
