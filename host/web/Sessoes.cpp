#include "host/web/Sessoes.h"

#include <iostream>

namespace web {

namespace {
constexpr const char* kCookie = "folha_sessao";
}  // namespace

std::optional<TSessao> TSessoes::Do(const TPedido& p) {
  const std::string token = ValorCookie(p.Cookie, kCookie);
  if (token.empty()) return std::nullopt;
  const std::lock_guard<std::mutex> l(m_);
  auto it = sessoes_.find(token);
  if (it == sessoes_.end()) return std::nullopt;
  const auto agora = Relogio::now();
  if (agora - it->second.Ultimo > std::chrono::seconds(ctx_.Cfg.Limites.SessaoOcioso) ||
      agora - it->second.Inicio > std::chrono::seconds(ctx_.Cfg.Limites.SessaoMaximo)) {
    sessoes_.erase(it);
    return std::nullopt;
  }
  it->second.Ultimo = agora;
  return it->second;
}

std::string TSessoes::CookieSessao(const std::string& token, int idade) const {
  return std::string(kCookie) + "=" + token +
         "; Path=/; HttpOnly; SameSite=Strict; Max-Age=" + std::to_string(idade) +
         (ctx_.Cfg.Tls ? "; Secure" : "");
}

// Seconds the next login of the user or address must wait (0: none).
int TSessoes::Espera(const std::string& usuario, const std::string& endereco) {
  const auto agora = Relogio::now();
  int espera = 0;
  for (const TFalhas* f : {falhasUsuario_.count(usuario) ? &falhasUsuario_[usuario] : nullptr,
                           falhasEndereco_.count(endereco) ? &falhasEndereco_[endereco] : nullptr}) {
    if (!f || f->Quantidade < ctx_.Cfg.Limites.FalhasLivres) continue;
    const int s = std::min(ctx_.Cfg.Limites.EsperaMaxima,
                           1 << std::min(f->Quantidade - ctx_.Cfg.Limites.FalhasLivres, 6));
    const auto liberada = f->Ultima + std::chrono::seconds(s);
    if (liberada > agora)
      espera = std::max(
          espera,
          static_cast<int>(std::chrono::duration_cast<std::chrono::seconds>(liberada - agora).count()) + 1);
  }
  return espera;
}

TResposta TSessoes::Entrar(const TPedido& p) {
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
    const std::lock_guard<std::mutex> l(m_);
    if (const int s = Espera(textoUsuario, p.Endereco); s > 0) {
      TResposta r = Erro(429, "Muitas tentativas de entrada sem sucesso: aguarde " + std::to_string(s) +
                                  " segundos e tente de novo.");
      r.Cabecalhos.emplace_back("Retry-After", std::to_string(s));
      return r;
    }
  }
  std::optional<TUsuario> u;
  if (codigo > 0) {
    const std::lock_guard<std::mutex> l(ctx_.MBanco);
    u = AutenticarUsuario(codigo, corpo["senha"].get<std::string>());
  }
  const std::lock_guard<std::mutex> l(m_);
  if (!u) {
    for (TFalhas* f : {&falhasUsuario_[textoUsuario], &falhasEndereco_[p.Endereco]}) {
      ++f->Quantidade;
      f->Ultima = Relogio::now();
    }
    std::cerr << "web: entrada recusada do usuário " << (codigo > 0 ? std::to_string(codigo) : "?") << " ("
              << p.Endereco << ")\n";
    return Erro(401, "Usuário ou senha inválidos.");
  }
  falhasUsuario_.erase(textoUsuario);
  falhasEndereco_.erase(p.Endereco);
  // Sessions that ended without a logout go now.
  const auto agora = Relogio::now();
  for (auto it = sessoes_.begin(); it != sessoes_.end();)
    it = agora - it->second.Ultimo > std::chrono::seconds(ctx_.Cfg.Limites.SessaoOcioso) ||
                 agora - it->second.Inicio > std::chrono::seconds(ctx_.Cfg.Limites.SessaoMaximo)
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
  r.Cabecalhos.emplace_back("Set-Cookie", CookieSessao(s.Token, ctx_.Cfg.Limites.SessaoMaximo));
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
