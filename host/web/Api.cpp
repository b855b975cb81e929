#include "host/web/Api.h"

#include <algorithm>
#include <filesystem>
#include <functional>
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
  // Bytes of the bodies received or being answered at once: by account
  // (its user's code beside), and in all.
  struct TCorposConta {
    int Usuario = 0;
    std::uint64_t Bytes = 0;
  };
  std::mutex MCorpos;
  std::map<std::string, TCorposConta> CorposConta;
  std::uint64_t CorposTodos = 0;
  // The 429 and 503 answered since Desde (the log's minute), and the users
  // whose bodies filled the server at its 503s (the most bytes seen).
  std::mutex MRecusas;
  std::map<int, std::uint64_t> Recusas;
  std::map<int, std::uint64_t> Ocupantes;
  Relogio::time_point RecusasDesde;

  // Under MCorpos: 0 when `mais` bytes more of a body of `conta` fit (the
  // body small: at most CorpoPequeno), else the refusal's status and words;
  // `ocupantes` gets the users holding the most at a 503.
  int Caber(const std::string& conta, std::uint64_t mais, bool pequeno, std::string& mensagem,
            std::vector<std::pair<int, std::uint64_t>>& ocupantes) const {
    const TLimites& lim = Ctx.Cfg.Limites;
    const auto it = CorposConta.find(conta);
    const std::uint64_t daConta = (it != CorposConta.end() ? it->second.Bytes : 0) + mais;
    const std::uint64_t todos = CorposTodos + mais;
    if (daConta > lim.CorposPorUsuario) {
      mensagem =
          "Você já está enviando outros pedidos grandes ao servidor (nesta ou em outra sessão): aguarde que "
          "terminem e tente de novo.";
      return 429;
    }
    // The reserve: for small bodies of an account that holds little, never
    // for a big one.
    const std::uint64_t reserva = std::min(lim.CorposReserva, lim.Corpos);
    if (todos <= lim.Corpos - reserva || (pequeno && todos <= lim.Corpos && daConta <= 2 * lim.CorpoPequeno))
      return 0;
    mensagem = "O servidor está recebendo outros pedidos grandes: tente de novo em instantes.";
    for (const auto& [c, v] : CorposConta) ocupantes.emplace_back(v.Usuario, v.Bytes);
    std::sort(ocupantes.begin(), ocupantes.end(),
              [](const auto& a, const auto& b) { return a.second > b.second; });
    if (ocupantes.size() > 3) ocupantes.resize(3);
    return 503;
  }
  // Caber under MCorpos, the bytes counted under the account (user
  // `usuario`) when they fit and `contar`; the users holding the most at a
  // 503 noted for the log.
  int Pedir(const std::string& conta, int usuario, std::uint64_t mais, bool pequeno, bool contar,
            std::string& mensagem) {
    std::vector<std::pair<int, std::uint64_t>> ocupantes;
    int status = 0;
    {
      const std::lock_guard<std::mutex> l(MCorpos);
      status = Caber(conta, mais, pequeno, mensagem, ocupantes);
      if (status == 0 && contar) {
        auto& c = CorposConta[conta];
        c.Usuario = usuario;
        c.Bytes += mais;
        CorposTodos += mais;
      }
    }
    if (!ocupantes.empty()) {
      const std::lock_guard<std::mutex> l(MRecusas);
      for (const auto& [u, b] : ocupantes) Ocupantes[u] = std::max(Ocupantes[u], b);
    }
    return status;
  }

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
      // Held while the answer is made (a long consultation's as it is written).
      auto vaga = std::make_shared<TVagaFilho>(Ctx, s->Usuario.Codigo);
      if (!vaga->Motivo.empty()) return Erro(429, vaga->Motivo);
      return ComFilho(p, *s, seg, vaga);
    }
    if (seg.size() == 2 && seg[1] == "selecao" && m == "GET") return OpcoesSelecao(Ctx);
    if (seg.size() == 2 && seg[1] == "configuracao" && m == "GET") return Configuracao();
    if (seg.size() >= 2 && seg[1] == "execucoes") return Execucoes.Atender(p, *s, seg);
    return Erro(404, "Recurso não encontrado: " + Curto(m) + " " + Curto(p.Caminho) + ".");
  }

  TResposta ComFilho(const TPedido& p, const TSessao& sessao, const std::vector<std::string>& seg,
                     const std::shared_ptr<TVagaFilho>& vaga) {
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
    if (seg.size() == 3 && seg[1] == "consultas" && m == "GET") return Consulta(Ctx, p, seg[2], vaga);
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

// A body's place among those read at once: its bytes counted under its
// account as they arrive, given back when it goes.
class TLugarDeCorpo : public TApi::TLugarCorpo {
 public:
  using TContar = std::function<int(std::uint64_t, bool, std::string&)>;
  using TSoltar = std::function<void(std::uint64_t)>;
  TLugarDeCorpo(std::uint64_t anunciado, std::uint64_t pequeno, TContar contar, TSoltar soltar)
      : anunciado_(anunciado), pequeno_(pequeno), contar_(std::move(contar)), soltar_(std::move(soltar)) {}
  ~TLugarDeCorpo() override { soltar_(bytes_); }
  int Receber(std::uint64_t bytes, std::string& mensagem) override {
    if (bytes <= bytes_) return 0;
    const int r = contar_(bytes - bytes_, std::max(anunciado_, bytes) <= pequeno_, mensagem);
    if (r == 0) bytes_ = bytes;
    return r;
  }

 private:
  std::uint64_t anunciado_, pequeno_, bytes_ = 0;
  TContar contar_;
  TSoltar soltar_;
};

}  // namespace

TApi::TCorpoPermitido TApi::PermitirCorpo(const std::string& metodo, const std::string& alvo,
                                          const std::string& cookie, std::uint64_t tamanho, bool chunked) {
  const TLimites& lim = impl_->Ctx.Cfg.Limites;
  TCorpoPermitido r;
  r.Limite = lim.CorpoEntrada;
  const std::string caminho = alvo.substr(0, alvo.find('?'));
  const bool api = caminho.rfind("/api/", 0) == 0;
  TUsuario usuario;
  if (!api || (metodo == "POST" && (caminho == "/api/sessao" || caminho == "/api/sessao/")) ||
      !impl_->Sessoes.Viva(cookie, nullptr, &usuario))
    return r;
  // The body may carry the files sent with a run, in base64.
  r.Limite = std::max<std::uint64_t>(lim.Corpo, (lim.BytesEnviados + 2) / 3 * 4 + 1024 * 1024);
  const std::uint64_t anunciado = chunked ? 0 : std::min(tamanho, r.Limite);
  if (anunciado == 0 && !chunked) return r;
  const std::string conta = usuario.Conta.empty() ? std::to_string(usuario.Codigo) : usuario.Conta;
  Impl* impl = impl_.get();
  // A body its Content-Length alone would take past what is left is
  // refused before it is read; what it holds is what it sent.
  const int codigo = usuario.Codigo;
  r.Status = impl->Pedir(conta, codigo, anunciado, anunciado <= lim.CorpoPequeno, false, r.Mensagem);
  if (r.Status != 0) return r;
  r.Lugar = std::make_shared<TLugarDeCorpo>(
      anunciado, lim.CorpoPequeno,
      [impl, conta, codigo](std::uint64_t mais, bool pequeno, std::string& mensagem) {
        return impl->Pedir(conta, codigo, mais, pequeno, true, mensagem);
      },
      [impl, conta](std::uint64_t bytes) {
        if (bytes == 0) return;
        const std::lock_guard<std::mutex> l(impl->MCorpos);
        impl->CorposTodos -= bytes;
        if (auto it = impl->CorposConta.find(conta);
            it != impl->CorposConta.end() && (it->second.Bytes -= bytes) == 0)
          impl->CorposConta.erase(it);
      });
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
  // Who filled the server at its 503s: the users whose bodies it was
  // receiving ("usuário 3 (23 MB)").
  std::vector<std::pair<int, std::uint64_t>> ocupantes(impl_->Ocupantes.begin(), impl_->Ocupantes.end());
  std::sort(ocupantes.begin(), ocupantes.end(),
            [](const auto& a, const auto& b) { return a.second > b.second; });
  std::string quem;
  for (std::size_t i = 0; i < ocupantes.size() && i < 5; ++i) {
    // "2,9 MB", "300 KB".
    const std::uint64_t b = ocupantes[i].second, decimos = (b * 10 + 512 * 1024) / (1024 * 1024);
    const std::string tamanho =
        b < 1024 * 1024
            ? std::to_string((b + 512) / 1024) + " KB"
            : std::to_string(decimos / 10) + (decimos % 10 ? "," + std::to_string(decimos % 10) : "") + " MB";
    quem += (i == 0 ? "" : ", ") + std::string("usuário ") + std::to_string(ocupantes[i].first) + " (" +
            tamanho + ")";
  }
  std::string t;
  for (const auto& [status, n] : impl_->Recusas)
    t += (t.empty() ? "" : ", ") + std::to_string(n) + (n == 1 ? " resposta " : " respostas ") +
         std::to_string(status) +
         (status == 429  ? " (muitos pedidos)"
          : quem.empty() ? " (servidor ocupado)"
                         : " (servidor ocupado; recebendo os pedidos grandes de " + quem + ")");
  std::cerr << "web: " << (tudo ? "recusas ainda não registradas: " : "no último minuto: ") << t << "\n";
  impl_->Recusas.clear();
  impl_->Ocupantes.clear();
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
