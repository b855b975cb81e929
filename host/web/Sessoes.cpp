#include "host/web/Sessoes.h"

#include <algorithm>
#include <cctype>
#include <iostream>

namespace web {

std::string TSessoes::NomeCookie() const {
  return "folha_sessao" + (ctx_.Cfg.Porta > 0 ? "_" + std::to_string(ctx_.Cfg.Porta) : std::string());
}

std::optional<TSessao> TSessoes::Do(const TPedido& p) {
  const std::string token = ValorCookie(p.Cookie, NomeCookie());
  if (token.empty()) return std::nullopt;
  std::unique_lock<std::mutex> l(m_);
  auto it = sessoes_.find(token);
  if (it == sessoes_.end()) return std::nullopt;
  const auto agora = Relogio::now();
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

std::string TSessoes::CookieSessao(const std::string& token, int idade) const {
  return NomeCookie() + "=" + token +
         "; Path=/; HttpOnly; SameSite=Strict; Max-Age=" + std::to_string(idade) +
         (ctx_.Cfg.Tls ? "; Secure" : "");
}

// Seconds the next login of the user or address must wait (0: none): after
// FalhasLivres failures 2, 4, 8 ... up to EsperaMaxima seconds from the last.
int TSessoes::Espera(const TFalhas* f, Relogio::time_point agora) const {
  const TLimites& lim = ctx_.Cfg.Limites;
  if (!f || f->Quantidade < lim.FalhasLivres) return 0;
  const int s = std::min(lim.EsperaMaxima, 2 << std::min(f->Quantidade - lim.FalhasLivres, 5));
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
  return e.rfind("127.", 0) == 0 || e == "::1" || e.rfind("::ffff:127.", 0) == 0;
}

}  // namespace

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

TResposta TSessoes::Entrar(const TPedido& p) {
  const TLimites& lim = ctx_.Cfg.Limites;
  json corpo = LerCorpo(p, lim);
  if (!corpo.is_object() || !corpo.contains("usuario") || !corpo.contains("senha") ||
      !corpo["senha"].is_string())
    return Erro(400, "Informe \"usuario\" e \"senha\".");
  if (corpo["senha"].get_ref<const std::string&>().size() > lim.Senha)
    return Erro(400, "Senha longa demais: no máximo " + std::to_string(lim.Senha) + " caracteres.");
  const int codigo = CodigoDoUsuario(corpo["usuario"]);
  const bool porEndereco = !Loopback(p.Endereco);
  {
    // The attempt is reserved before the password is checked, under the
    // same lock: parallel attempts count each other.
    const std::lock_guard<std::mutex> l(m_);
    const auto agora = Relogio::now();
    const auto fu = falhasUsuario_.find(codigo);
    const auto fe = falhasEndereco_.find(p.Endereco);
    const int s = std::max(Espera(codigo > 0 && fu != falhasUsuario_.end() ? &fu->second : nullptr, agora),
                           Espera(porEndereco && fe != falhasEndereco_.end() ? &fe->second : nullptr, agora));
    if (s > 0) {
      TResposta r = Erro(429, "Muitas tentativas de entrada sem sucesso: aguarde " + std::to_string(s) +
                                  (s == 1 ? " segundo" : " segundos") + " e tente de novo.");
      r.Cabecalhos.emplace_back("Retry-After", std::to_string(s));
      return r;
    }
    if (codigo > 0) {
      if (fu == falhasUsuario_.end()) Podar(falhasUsuario_, agora);
      TFalhas& f = falhasUsuario_[codigo];
      ++f.Quantidade;
      f.Ultima = agora;
    }
    if (porEndereco) {
      if (fe == falhasEndereco_.end()) Podar(falhasEndereco_, agora);
      TFalhas& f = falhasEndereco_[p.Endereco];
      ++f.Quantidade;
      f.Ultima = agora;
    }
  }
  std::optional<TUsuario> u;
  {
    const std::lock_guard<std::mutex> l(ctx_.MBanco);
    // A text that is no code is no user: nothing to check.
    if (codigo > 0) u = AutenticarUsuario(codigo, corpo["senha"].get<std::string>());
  }
  const std::lock_guard<std::mutex> l(m_);
  if (!u) {
    // The attempt reserved above stays counted.
    std::cerr << "web: entrada recusada do usuário " << (codigo > 0 ? std::to_string(codigo) : "?") << " ("
              << p.Endereco << ")\n";
    return Erro(401, "Usuário ou senha inválidos.");
  }
  falhasUsuario_.erase(codigo);
  if (porEndereco) falhasEndereco_.erase(p.Endereco);
  // Sessions that ended without a logout go now.
  const auto agora = Relogio::now();
  for (auto it = sessoes_.begin(); it != sessoes_.end();)
    it = agora - it->second.Ultimo > std::chrono::seconds(lim.SessaoOcioso) ||
                 agora - it->second.Inicio > std::chrono::seconds(lim.SessaoMaximo)
             ? sessoes_.erase(it)
             : std::next(it);
  TSessao s;
  s.Token = Aleatorio(32);
  s.Csrf = Aleatorio(32);
  s.Usuario = *u;
  s.Inicio = s.Ultimo = Relogio::now();
  sessoes_[s.Token] = s;
  std::cerr << "web: usuário " << u->Codigo << " entrou (" << p.Endereco << ")\n";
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
