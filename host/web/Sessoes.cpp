#include "host/web/Sessoes.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <stdexcept>

#include "host/web/Senha.h"

namespace web {

Relogio::time_point Agora() {
  static const char* const arquivo = std::getenv("FOLHA_WEB_RELOGIO");
  if (!arquivo || !*arquivo) return Relogio::now();
  std::ifstream f(arquivo);
  long long segundos = 0;
  if (!(f >> segundos))
    throw std::runtime_error(std::string("FOLHA_WEB_RELOGIO: sem segundos em ") + arquivo);
  return Relogio::time_point(std::chrono::seconds(segundos));
}

std::string TSessoes::NomeCookie() const {
  // Under TLS the browser keeps a "__Host-" cookie only as the server set it
  // (secure, for the whole host, path "/").
  return std::string(ctx_.Cfg.Tls ? "__Host-" : "") + "folha_sessao" +
         (ctx_.Cfg.Porta > 0 ? "_" + std::to_string(ctx_.Cfg.Porta) : std::string());
}

std::optional<TSessao> TSessoes::Do(const TPedido& p) {
  const std::vector<std::string> tokens = ValoresCookie(p.Cookie, NomeCookie());
  if (tokens.size() > 1) {
    // Another page of the host set a cookie of the same name (another path):
    // neither session is taken.
    {
      const std::lock_guard<std::mutex> l(m_);
      for (const std::string& t : tokens) sessoes_.erase(t);
    }
    std::cerr << "web: pedido com o cookie de sessão repetido recusado (" << p.Endereco << ")\n";
    return std::nullopt;
  }
  const std::string token = tokens.empty() ? std::string() : tokens.front();
  if (token.empty()) return std::nullopt;
  std::unique_lock<std::mutex> l(m_);
  auto it = sessoes_.find(token);
  if (it == sessoes_.end()) return std::nullopt;
  const auto agora = Agora();
  if (agora - it->second.Ultimo > std::chrono::seconds(ctx_.Cfg.Limites.SessaoOcioso) ||
      agora - it->second.Inicio > std::chrono::seconds(ctx_.Cfg.Limites.SessaoMaximo)) {
    sessoes_.erase(it);
    return std::nullopt;
  }
  it->second.Ultimo = agora;
  TSessao s = it->second;
  l.unlock();
  // A password changed or the user removed ends the user's sessions.
  std::optional<std::string> marca;
  {
    const std::lock_guard<std::mutex> b(ctx_.MBanco);
    marca = MarcaDoUsuario(s.Usuario.Codigo);
  }
  if (!marca || !IguaisTempoConstante(*marca, s.Usuario.Marca)) {
    const std::lock_guard<std::mutex> l2(m_);
    sessoes_.erase(token);
    std::cerr << "web: sessão do usuário " << s.Usuario.Codigo
              << " encerrada (senha alterada ou usuário removido)\n";
    return std::nullopt;
  }
  return s;
}

bool TSessoes::Viva(const std::string& cookie, std::string* token, TUsuario* usuario) {
  const std::vector<std::string> tokens = ValoresCookie(cookie, NomeCookie());
  if (tokens.size() != 1) return false;
  const std::lock_guard<std::mutex> l(m_);
  const auto it = sessoes_.find(tokens.front());
  if (it == sessoes_.end()) return false;
  const auto agora = Agora();
  const bool viva = agora - it->second.Ultimo <= std::chrono::seconds(ctx_.Cfg.Limites.SessaoOcioso) &&
                    agora - it->second.Inicio <= std::chrono::seconds(ctx_.Cfg.Limites.SessaoMaximo);
  if (viva && token) *token = it->first;
  if (viva && usuario) *usuario = it->second.Usuario;
  return viva;
}

TResposta TSessoes::SemSessao(const TPedido& p) const {
  if (ValoresCookie(p.Cookie, NomeCookie()).size() <= 1)
    return Erro(401, "Sessão ausente ou expirada: entre com seu usuário e senha.");
  TResposta r = Erro(401,
                     "O navegador enviou dois cookies de sessão (um deles de outra página deste "
                     "computador): os dois foram apagados; entre de novo com seu usuário e senha.");
  // Each path the other cookie may have been set for: the request's path
  // and every path above it.
  std::vector<std::string> caminhos = {"/"};
  std::string c;
  for (const std::string& seg : SegmentosCaminho(p.Caminho)) {
    if (!NomeSimples(seg)) break;
    c += "/" + seg;
    caminhos.push_back(c);
    caminhos.push_back(c + "/");
  }
  for (const std::string& caminho : caminhos)
    r.Cabecalhos.emplace_back(
        "Set-Cookie", NomeCookie() + "=; Path=" + caminho + "; Max-Age=0" + (ctx_.Cfg.Tls ? "; Secure" : ""));
  return r;
}

std::string TSessoes::CookieSessao(const std::string& token, int idade) const {
  return NomeCookie() + "=" + token +
         "; Path=/; HttpOnly; SameSite=Strict; Max-Age=" + std::to_string(idade) +
         (ctx_.Cfg.Tls ? "; Secure" : "");
}

// Seconds the next login must wait (0: none): after `livres` failures 2, 4,
// 8 ... up to EsperaMaxima seconds from the last.
int TSessoes::Espera(const TFalhas* f, int livres, Relogio::time_point agora) const {
  const TLimites& lim = ctx_.Cfg.Limites;
  if (!f || f->Quantidade < livres) return 0;
  const int s = std::min(lim.EsperaMaxima, 2 << std::min(f->Quantidade - livres, 5));
  const auto liberada = f->Ultima + std::chrono::seconds(s);
  if (liberada <= agora) return 0;
  return static_cast<int>(std::chrono::ceil<std::chrono::seconds>(liberada - agora).count());
}

namespace {

// The user's code of the login: a number or a text of digits only, at most
// 9 of them; 0 for anything else.
int CodigoDoUsuario(const json& v) {
  if (v.is_number_integer()) {
    if (v.is_number_unsigned() ? v.get<unsigned long long>() > 999999999ULL
                               : v.get<long long>() < 1 || v.get<long long>() > 999999999LL)
      return 0;
    return static_cast<int>(v.get<long long>());
  }
  if (!v.is_string()) return 0;
  const std::string& t = v.get_ref<const std::string&>();
  if (t.empty() || t.size() > 9 ||
      !std::all_of(t.begin(), t.end(), [](unsigned char c) { return std::isdigit(c); }))
    return 0;
  return std::stoi(t);
}

// The loopback addresses: the server's own machine, whose clerks share one
// address (counted by user only).
bool Loopback(const std::string& e) {
  // A seam of the tests: FOLHA_WEB_ENDERECOS_EXTERNOS lists loopback
  // addresses (separated by commas) taken as other machines' (the tests
  // connect from loopback only).
  static const std::string externos = [] {
    const char* v = std::getenv("FOLHA_WEB_ENDERECOS_EXTERNOS");
    return v && *v ? "," + std::string(v) + "," : std::string();
  }();
  if (!externos.empty() && externos.find("," + e + ",") != std::string::npos) return false;
  return e.rfind("127.", 0) == 0 || e == "::1" || e.rfind("::ffff:127.", 0) == 0;
}

}  // namespace

void TSessoes::Contar(std::map<std::string, TFalhas>& m, std::map<std::string, TFalhas>::iterator it,
                      const std::string& chave, Relogio::time_point agora) {
  if (it == m.end()) Podar(m, agora);
  TFalhas& f = m[chave];
  ++f.Quantidade;
  f.Ultima = agora;
}

template <class K>
void TSessoes::Podar(std::map<K, TFalhas>& m, Relogio::time_point agora) {
  if (m.size() < ctx_.Cfg.Limites.ContadoresFalhas) return;
  // The counters whose wait is over and that failed long ago go first, then
  // the oldest.
  const auto antigo = std::chrono::seconds(ctx_.Cfg.Limites.EsperaMaxima * 10);
  for (auto it = m.begin(); it != m.end();)
    it = agora - it->second.Ultima > antigo ? m.erase(it) : std::next(it);
  while (m.size() >= ctx_.Cfg.Limites.ContadoresFalhas) {
    auto velho = std::min_element(
        m.begin(), m.end(), [](const auto& a, const auto& b) { return a.second.Ultima < b.second.Ultima; });
    m.erase(velho);
  }
}

namespace {

// A fixed hash checked when the code has no account (or no password), so
// that it answers in the time of a wrong password.
const std::string& HashFicticio() {
  static const std::string h = GerarHashSenha("senha-ficticia-para-tempo-igual");
  return h;
}

TResposta Aguarde(int status, const std::string& mensagem, int segundos) {
  TResposta r = Erro(status, mensagem);
  r.Cabecalhos.emplace_back("Retry-After", std::to_string(segundos));
  return r;
}

// A seam of the tests: FOLHA_WEB_SEGURAR_SENHA names a FIFO where each
// password check waits for a line before it starts (a check held there shows
// the other requests going on).
void SegurarConferencia() {
  static const char* const fifo = std::getenv("FOLHA_WEB_SEGURAR_SENHA");
  if (!fifo || !*fifo) return;
  std::cerr << "web: conferência de senha retida\n";
  std::ifstream f(fifo);
  std::string linha;
  std::getline(f, linha);
}

TResposta MuitasTentativas(int s) {
  return Aguarde(429,
                 "Muitas tentativas de entrada sem sucesso: aguarde " + std::to_string(s) +
                     (s == 1 ? " segundo" : " segundos") + " e tente de novo.",
                 s);
}

TResposta ConferindoOutras() {
  return Aguarde(503, "O servidor está conferindo outras senhas: tente de novo em instantes.", 1);
}

void Somar(int& quantidade, Relogio::time_point& ultima, Relogio::time_point agora) {
  ++quantidade;
  ultima = agora;
}

// A place among the password checks (the counter it took), given back at
// the end of the check or of the login.
struct TLugar {
  std::mutex& M;
  std::size_t* Contador = nullptr;
  void Soltar() {
    if (!Contador) return;
    const std::lock_guard<std::mutex> l(M);
    --*Contador;
    Contador = nullptr;
  }
  ~TLugar() { Soltar(); }
};

// Addresses an account's logins are remembered from.
constexpr std::size_t kEntradasLembradas = 8;

}  // namespace

std::optional<TResposta> TSessoes::Reservar(const TTentativa& t, bool conta, Relogio::time_point agora,
                                            std::size_t*& lugar) {
  const TLimites& lim = ctx_.Cfg.Limites;
  const auto fe = t.PorEndereco ? falhasEndereco_.find(t.Endereco) : falhasEndereco_.end();
  int s = Espera(fe != falhasEndereco_.end() ? &fe->second : nullptr, lim.FalhasLivres, agora);
  if (t.Codigo > 0 && conta) {
    // The account's own counters, kept whatever other codes and addresses
    // do; the ceiling of its failures from every address, forgotten once
    // they stopped long ago, makes wait every address it did not log in
    // from.
    TConta& c = falhasConta_[t.Codigo];
    if (agora - c.Todas.Ultima > std::chrono::seconds(lim.EsperaMaxima * 10)) c.Todas = {};
    const std::string chave = t.Chave();
    const auto fu = t.PorEndereco ? falhasUsuario_.find(chave) : falhasUsuario_.end();
    const TFalhas* propria = !t.PorEndereco ? &c.Local : fu != falhasUsuario_.end() ? &fu->second : nullptr;
    s = std::max(s, Espera(propria, lim.FalhasLivres, agora));
    if (std::find(c.Entradas.begin(), c.Entradas.end(), t.Endereco) == c.Entradas.end())
      s = std::max(s, Espera(&c.Todas, lim.TetoFalhasUsuario, agora));
    if (s > 0) return MuitasTentativas(s);
    if (conferindo_ >= lim.ConferenciasSenha) return ConferindoOutras();
    ++conferindo_;
    lugar = &conferindo_;
    if (t.PorEndereco)
      Contar(falhasUsuario_, fu, chave, agora);
    else
      Somar(c.Local.Quantidade, c.Local.Ultima, agora);
    Somar(c.Todas.Quantidade, c.Todas.Ultima, agora);
  } else if (t.Codigo > 0) {
    // Codes with no account share one counter: fresh codes get no free
    // checks of their own, and once it waits they reach no database.
    s = std::max(s, Espera(&falhasSemConta_, lim.FalhasLivres, agora));
    if (s > 0) return MuitasTentativas(s);
    Somar(falhasSemConta_.Quantidade, falhasSemConta_.Ultima, agora);
  } else if (s > 0) {
    return MuitasTentativas(s);
  }
  if (t.PorEndereco) Contar(falhasEndereco_, fe, t.Endereco, agora);
  return std::nullopt;
}

void TSessoes::Descontar(const TTentativa& t) {
  if (falhasSemConta_.Quantidade > 0) --falhasSemConta_.Quantidade;
  if (!t.PorEndereco) return;
  if (auto it = falhasEndereco_.find(t.Endereco); it != falhasEndereco_.end() && it->second.Quantidade > 0)
    --it->second.Quantidade;
}

void TSessoes::CarregarContas() {
  const std::lock_guard<std::mutex> c(mContas_);
  if (contasLidas_) return;
  std::set<int> codigos;
  {
    const std::lock_guard<std::mutex> b(ctx_.MBanco);
    for (const TUsuario& u : ListarUsuarios())
      if (u.TemSenha) codigos.insert(u.Codigo);
  }
  const std::lock_guard<std::mutex> l(m_);
  contas_.insert(codigos.begin(), codigos.end());
  contasLidas_ = true;
}

TResposta TSessoes::Entrar(const TPedido& p) {
  const TLimites& lim = ctx_.Cfg.Limites;
  if (p.Corpo.size() > lim.CorpoEntrada)
    return Erro(413, "O pedido de entrada passa de " + std::to_string(lim.CorpoEntrada) + " bytes.");
  json corpo = LerCorpo(p, lim);
  if (!corpo.is_object() || !corpo.contains("usuario") || !corpo.contains("senha") ||
      !corpo["senha"].is_string())
    return Erro(400, "Informe \"usuario\" e \"senha\".");
  const std::string& senha = corpo["senha"].get_ref<const std::string&>();
  if (senha.size() > lim.Senha)
    return Erro(400, "Senha longa demais: no máximo " + std::to_string(lim.Senha) + " caracteres.");
  const int codigo = CodigoDoUsuario(corpo["usuario"]);
  // Any local process may bind any 127.x.y.z: every loopback address is the
  // one address of the server's machine, whose clerks share it (counted by
  // user only, across all of them).
  TTentativa t;
  t.Codigo = codigo;
  t.PorEndereco = !Loopback(p.Endereco);
  t.Endereco = t.PorEndereco ? p.Endereco : std::string("loopback");
  if (codigo > 0) CarregarContas();
  // A user or address that must wait is told so before the database is
  // asked; the attempt is counted before its password is checked, under
  // the same lock: parallel attempts count each other. Only a few slow
  // checks of accounts at once, the place taken before the database is
  // asked (a flood never queues on the lock the other requests take).
  TLugar lugar{m_};
  bool conta = false;
  {
    const std::lock_guard<std::mutex> l(m_);
    conta = codigo > 0 && contas_.count(codigo) > 0;
    if (auto r = Reservar(t, conta, Agora(), lugar.Contador)) return *r;
  }
  // The account and its stored hash, read under the connection's lock (a
  // short query); the slow check runs outside it.
  std::optional<TUsuario> u;
  if (codigo > 0) {
    const std::lock_guard<std::mutex> b(ctx_.MBanco);
    u = PegarUsuario(codigo);
    const std::optional<std::string> marca = u ? MarcaDoUsuario(codigo) : std::nullopt;
    if (marca)
      u->Marca = *marca;
    else
      u.reset();
  }
  if (codigo > 0 && u.has_value() != conta) {
    // A user made (or given a password) since the codes were read counts
    // as the account it is; one removed is no account any more.
    const std::lock_guard<std::mutex> l(m_);
    if (u) {
      contas_.insert(codigo);
      Descontar(t);
      if (auto r = Reservar(t, true, Agora(), lugar.Contador)) return *r;
    } else {
      contas_.erase(codigo);
    }
  }
  if (codigo > 0 && !lugar.Contador) {
    // A code with no account is checked as long against a fixed hash, in
    // a place of its own: it never takes an account's.
    const std::lock_guard<std::mutex> l(m_);
    if (conferindoSemConta_ >= lim.ConferenciasSenha) return ConferindoOutras();
    ++conferindoSemConta_;
    lugar.Contador = &conferindoSemConta_;
  }
  // A text that is no code is no user: nothing to check.
  bool certa = false;
  if (codigo > 0) {
    SegurarConferencia();
    certa = ConferirSenha(senha, u ? std::string_view(u->Marca) : HashFicticio());
    lugar.Soltar();
  }
  if (!certa && u && HashDeTeste(u->Marca) && CustoSenhaDeTeste() == 0)
    std::cerr << "web: a senha do usuário " << codigo
              << " foi gravada com o custo de teste (FOLHA_TESTE_CUSTO_SENHA) e não vale neste servidor: "
                 "defina-a de novo com \"folha usuario senha "
              << codigo << "\"\n";
  if (!certa && u && HashDeCustoBaixo(u->Marca))
    std::cerr << "web: a senha do usuário " << codigo << " foi gravada com menos de " << kIteracoesSenha
              << " iterações e não vale neste servidor: defina-a de novo com \"folha usuario senha " << codigo
              << "\"\n";
  if (certa && u && u->Conta.empty()) {
    // A user stored without an account id gets one before its session.
    const std::lock_guard<std::mutex> b(ctx_.MBanco);
    const std::optional<std::string> conta = ContaDoUsuario(codigo);
    if (conta)
      u->Conta = *conta;
    else
      u.reset();
  }
  const std::lock_guard<std::mutex> l(m_);
  if (!certa || !u) {
    // The attempt reserved above stays counted.
    std::cerr << "web: entrada recusada do usuário " << (codigo > 0 ? std::to_string(codigo) : "?") << " ("
              << p.Endereco << ")\n";
    return Erro(401, "Usuário ou senha inválidos.");
  }
  // The attempt, counted before its check, was no failure.
  TConta& c = falhasConta_[codigo];
  if (c.Todas.Quantidade > 0) --c.Todas.Quantidade;
  if (t.PorEndereco) {
    falhasUsuario_.erase(t.Chave());
    falhasEndereco_.erase(t.Endereco);
  } else {
    c.Local = {};
  }
  if (std::find(c.Entradas.begin(), c.Entradas.end(), t.Endereco) == c.Entradas.end()) {
    if (c.Entradas.size() >= kEntradasLembradas) c.Entradas.erase(c.Entradas.begin());
    c.Entradas.push_back(t.Endereco);
  }
  // Sessions that ended without a logout go now.
  const auto agora = Agora();
  for (auto it = sessoes_.begin(); it != sessoes_.end();)
    it = agora - it->second.Ultimo > std::chrono::seconds(lim.SessaoOcioso) ||
                 agora - it->second.Inicio > std::chrono::seconds(lim.SessaoMaximo)
             ? sessoes_.erase(it)
             : std::next(it);
  TSessao s;
  s.Token = Aleatorio(32);
  s.Csrf = Aleatorio(32);
  s.Usuario = *u;
  s.Usuario.TemSenha = true;
  s.Inicio = s.Ultimo = Agora();
  sessoes_[s.Token] = s;
  std::cerr << "web: usuário " << u->Codigo << " entrou (" << p.Endereco << ")\n";
  // The CSRF token is handed out here only: a page that did not log in (one
  // holding a cookie set by another page) has none.
  TResposta r = Json(200, {{"csrf", s.Csrf}, {"usuario", {{"codigo", u->Codigo}, {"nome", u->Nome}}}});
  r.Cabecalhos.emplace_back("Set-Cookie", CookieSessao(s.Token, lim.SessaoMaximo));
  return r;
}

TResposta TSessoes::Sair(const TSessao& s) {
  {
    const std::lock_guard<std::mutex> l(m_);
    sessoes_.erase(s.Token);
  }
  std::cerr << "web: usuário " << s.Usuario.Codigo << " saiu\n";
  TResposta r = Json(200, {{"mensagem", "Sessão encerrada."}});
  r.Cabecalhos.emplace_back("Set-Cookie", CookieSessao("", 0));
  return r;
}

void TSessoes::DefinirSelecao(const std::string& token, const TPares& selecao) {
  const std::lock_guard<std::mutex> l(m_);
  if (auto it = sessoes_.find(token); it != sessoes_.end()) it->second.Selecao = selecao;
}

}  // namespace web
