#include "platform/db/Conexao.h"
#include "platform/db/PastasFirebird.h"
#include "platform/db/RegistroLeituras.h"

#include <libpq-fe.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>

#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>

#include "platform/core/CaminhoSeguro.h"
#include "platform/core/Exceptions.h"
#include "platform/core/IniFile.h"
#include "platform/core/Interrupcao.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/Segredos.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/Schema.h"
#include "platform/db/detail/ConexaoImpl.h"
#include "platform/db/detail/Conversao.h"

namespace pl {
namespace {

std::string Aparado(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return std::string(s);
}

bool IgualSemCaixa(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
         });
}

std::unique_ptr<TnDMConexao>& Global() {
  static std::unique_ptr<TnDMConexao> g;
  return g;
}

// A connection that stands in for the process's one in this thread.
thread_local TnDMConexao* g_conexaoDaThread = nullptr;

}  // namespace

// --- settings ----------------------------------------------------------------------

std::string TConfigConexao::ErroEspecificacao(std::string_view texto) {
  const std::string s = Aparado(texto);
  auto prefixo = [&](std::string_view p) { return s.size() >= p.size() && IgualSemCaixa(s.substr(0, p.size()), p); };
  const bool fb = prefixo("fb:");
  if (!fb && !prefixo("pg:")) {
    // The text is never shown (it may hold a password): only its prefix.
    const auto doisPontos = s.find(':');
    const std::string p = doisPontos == std::string::npos ? std::string() : s.substr(0, doisPontos);
    const bool nomeavel = !p.empty() && p.size() <= 12 && std::all_of(p.begin(), p.end(), [](char x) {
      return std::isalnum(static_cast<unsigned char>(x)) != 0;
    });
    return "Especificação de banco de dados inválida: " +
           (nomeavel ? "prefixo \"" + p + ":\" desconhecido" : std::string("falta o prefixo")) +
           " (use fb:/caminho/arquivo.fdb ou pg:\"host=... dbname=...\")";
  }
  std::string banco = Aparado(s.substr(3));
  if (!fb && banco.size() >= 2 && banco.front() == '"' && banco.back() == '"')
    banco = banco.substr(1, banco.size() - 2);
  if (!banco.empty()) return {};
  return fb ? "Especificação de banco de dados sem o caminho do arquivo depois de \"fb:\" (use "
              "fb:/caminho/arquivo.fdb)"
            : "Especificação de banco de dados sem o texto de conexão depois de \"pg:\" (use "
              "pg:\"host=... dbname=...\")";
}

TConfigConexao TConfigConexao::DeEspecificacao(std::string_view texto) {
  if (const std::string erro = ErroEspecificacao(texto); !erro.empty()) throw Exception(erro);
  std::string s = Aparado(texto);
  TConfigConexao c;
  if (IgualSemCaixa(s.substr(0, 3), "fb:")) {
    c.Tipo = TTipoCon::FireBird;
    c.Banco = Aparado(s.substr(3));
    return c;
  }
  c.Tipo = TTipoCon::PostgreSQL;
  c.Banco = Aparado(s.substr(3));
  if (c.Banco.size() >= 2 && c.Banco.front() == '"' && c.Banco.back() == '"')
    c.Banco = c.Banco.substr(1, c.Banco.size() - 2);
  c.Usuario.clear();
  // A password on the command line shows in the process list.
  std::string minusculo = c.Banco;
  std::transform(minusculo.begin(), minusculo.end(), minusculo.begin(),
                 [](unsigned char x) { return static_cast<char>(std::tolower(x)); });
  if (minusculo.find("password") != std::string::npos)
    std::cerr
        << "aviso: o texto de conexão traz a senha, que os outros usuários veem na lista de processos (ps); "
           "prefira --ini ARQUIVO (Senha cifrada) ou PGPASSWORD / ~/.pgpass.\n";
  return c;
}

TConfigConexao TConfigConexao::DeIni(const std::string& arquivo, std::string_view secao) {
  if (!std::filesystem::exists(arquivo))
    throw Exception("Arquivo de configuração da conexão não encontrado: " + arquivo);
  TIniFile ini(arquivo);
  std::string nome(secao);
  if (nome.empty()) {
    std::vector<std::string> secoes = ini.ReadSections();
    if (secoes.empty()) throw Exception("Nenhuma configuração de conexão em " + arquivo);
    nome = secoes.front();
  } else if (!ini.SectionExists(nome)) {
    throw Exception("Configuração de conexão \"" + nome + "\" não encontrada em " + arquivo);
  }
  TConfigConexao c;
  c.Nome = nome;
  int tipo = ini.ReadInteger(nome, "Tipo", 0);
  if (tipo != static_cast<int>(TTipoCon::FireBird) && tipo != static_cast<int>(TTipoCon::PostgreSQL))
    throw Exception("Tipo de conexão " + ini.ReadString(nome, "Tipo") + " não suportado em " + arquivo + " [" + nome +
                    "] (use 0 Firebird ou 3 PostgreSQL)");
  c.Tipo = static_cast<TTipoCon>(tipo);
  c.Banco = ini.ReadString(nome, "Banco");
  c.Usuario = ini.ReadString(nome, "Usuario", c.Tipo == TTipoCon::FireBird ? "SYSDBA" : "");
  const std::string senha = ini.ReadString(nome, "Senha");
  // Accepted encrypted (cifra:v1:); one in the clear in a file others may
  // read is pointed out.
  c.Senha = DecifrarSegredo(senha, arquivo + " [" + nome + "] Senha");
  struct stat st {};
  if (!senha.empty() && ::stat(arquivo.c_str(), &st) == 0 && (st.st_mode & 077) != 0) {
    if (!SegredoCifrado(senha))
      std::cerr << "aviso: o arquivo " << arquivo << " guarda a senha da conexão em claro e pode ser lido por outros "
                << "usuários (permissão " << TextoModo(st.st_mode & 07777)
                << "); grave-a cifrada (cifra:v1:) ou ajuste a permissão para 0600.\n";
    else
      // Encrypted, but a secret's file all the same: only its owner reads it.
      std::cerr << "aviso: o arquivo " << arquivo << " guarda a senha da conexão (cifrada) e pode ser lido por "
                << "outros usuários (permissão " << TextoModo(st.st_mode & 07777)
                << "); ajuste a permissão para 0600.\n";
  }
  if (c.Banco.empty()) throw Exception("Banco não informado em " + arquivo + " [" + nome + "]");
  return c;
}

std::vector<std::pair<std::string, std::string>> OpcoesTextoPG(const std::string& texto) {
  char* erro = nullptr;
  PQconninfoOption* opts = PQconninfoParse(texto.c_str(), &erro);
  if (erro) PQfreemem(erro);  // it may quote a piece of the text, the password too
  if (!opts)
    throw Exception(
        "Texto de conexão PostgreSQL inválido: use NOME=VALOR separados por espaços, com aspas simples em volta de "
        "um valor com espaços (o texto não é mostrado porque pode conter a senha)");
  std::vector<std::pair<std::string, std::string>> r;
  for (PQconninfoOption* o = opts; o->keyword; ++o)
    if (o->val) r.emplace_back(o->keyword, o->val);
  PQconninfoFree(opts);
  return r;
}

std::string TConfigConexao::Descricao() const {
  if (Tipo != TTipoCon::PostgreSQL) return "\"" + Banco + "\"";
  std::vector<std::pair<std::string, std::string>> opcoes;
  try {
    opcoes = OpcoesTextoPG(Banco);
  } catch (const Exception&) {
    return "PostgreSQL (texto de conexão inválido)";
  }
  std::string db, host, port;
  for (const auto& [k, v] : opcoes) {
    if (k == "dbname") db = v;
    if (k == "host" || (k == "hostaddr" && host.empty())) host = v;
    if (k == "port") port = v;
  }
  std::string r = "\"" + (db.empty() ? std::string("(padrão)") : db) + "\"";
  if (!host.empty()) r += " em " + host + (port.empty() ? "" : ":" + port);
  return r;
}

std::string TConfigConexao::TextoConexao() const {
  if (Tipo == TTipoCon::PostgreSQL) {
    // Passed on as a URI: the database library splits a keyword=value text
    // at blanks, which breaks quoted values such as dbname='my db'.
    const std::vector<std::pair<std::string, std::string>> opcoes = OpcoesTextoPG(Banco);
    auto codificar = [](std::string_view v) {
      static const char* hex = "0123456789ABCDEF";
      std::string r;
      for (unsigned char c : v) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
          r += static_cast<char>(c);
        } else {
          r += '%';
          r += hex[c >> 4];
          r += hex[c & 15];
        }
      }
      return r;
    };
    std::string t = "postgresql://";
    char sep = '?';
    auto juntar = [&](std::string_view k, std::string_view v) {
      t += sep + codificar(k) + "=" + codificar(v);
      sep = '&';
    };
    auto tem = [&](std::string_view k) {
      return std::any_of(opcoes.begin(), opcoes.end(), [&](const auto& o) { return o.first == k; });
    };
    for (const auto& [k, v] : opcoes) juntar(k, v);
    // The INI's user and password, unless the text names its own.
    if (!Usuario.empty() && !tem("user")) juntar("user", Usuario);
    if (!Senha.empty() && !tem("password")) juntar("password", Senha);
    // A client that dies (or a network that drops) is noticed on both ends
    // in about two minutes instead of hours.
    if (!tem("keepalives")) juntar("keepalives", "1");
    if (!tem("keepalives_idle")) juntar("keepalives_idle", "60");
    if (!tem("keepalives_interval")) juntar("keepalives_interval", "10");
    if (!tem("keepalives_count")) juntar("keepalives_count", "6");
    return t;
  }
  auto valor = [](const std::string& v) {
    if (v.find_first_of(" \t\"") == std::string::npos) return v;
    if (v.find('"') != std::string::npos)
      throw Exception("Aspas duplas não são aceitas no nome do banco, no usuário nem na senha");
    return "\"" + v + "\"";
  };
  std::string t = "service=" + valor(Banco);
  if (!Usuario.empty()) t += " user=" + valor(Usuario);
  if (!Senha.empty()) t += " password=" + valor(Senha);
  return t + " charset=UTF8";
}

bool EhArquivoFirebirdLocal(const std::string& banco) {
  const auto doisPontos = banco.find(':');
  const auto barra = banco.find('/');
  if (doisPontos == std::string::npos || barra > doisPontos) return doisPontos == std::string::npos;
  // "host/port:path" names a server on another port; a local path has no
  // such first part.
  const std::string porta = banco.substr(barra + 1, doisPontos - barra - 1);
  return barra == 0 || porta.empty() ||
         !std::all_of(porta.begin(), porta.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// --- connection state ---------------------------------------------------------------

int TnDMConexao::Impl::TotalNivel() const {
  int t = nivelRO;
  for (const auto& [id, n] : nivel) t += n;
  return t;
}

bool TnDMConexao::Impl::Pendente() const {
  return std::any_of(desfeitas.begin(), desfeitas.end(), [](const auto& p) { return p.second > 0; });
}

void TnDMConexao::Impl::AbrirFisica(bool somenteLeitura) {
  sessao->Iniciar(somenteLeitura);
  fisicaRO = somenteLeitura;
  inicio = std::chrono::steady_clock::now();
  interrompidaAoAbrir = InterrupcaoSolicitada();
}

bool TnDMConexao::Impl::ConfirmacaoInterrompida() const {
  return !fisicaRO && !interrompidaAoAbrir && InterrupcaoSolicitada() && !InterrupcaoPropria();
}

void TnDMConexao::Impl::RecusarConfirmacaoInterrompida() {
  if (!ConfirmacaoInterrompida()) return;
  DesfazerTudo();
  throw EAbort("Operação interrompida.");
}

void TnDMConexao::Impl::FecharFisica() {
  RecusarConfirmacaoInterrompida();
  savepoints = 0;
  ++geracaoSavepoints;
  try {
    sessao->Confirmar();
  } catch (...) {
    nivel.clear();
    nivelRO = 0;
    aposCommit.clear();
    throw;
  }
  ExecutarAposCommit();
}

void TnDMConexao::Impl::ExecutarAposCommit() {
  std::vector<std::function<void()>> acoes;
  acoes.swap(aposCommit);
  std::exception_ptr erro;
  for (auto& a : acoes) {
    try {
      a();
    } catch (...) {
      if (!erro) erro = std::current_exception();
    }
    a = nullptr;
  }
  if (erro) std::rethrow_exception(erro);
}

void TnDMConexao::Impl::DesfazerTudo() noexcept {
  for (const auto& [id, n] : nivel)
    if (n > 0) desfeitas[id] += n;
  nivel.clear();
  nivelRO = 0;
  savepoints = 0;
  ++geracaoSavepoints;
  ++geracaoEscritas;
  aposCommit.clear();
  sessao->Desfazer();
}

std::shared_ptr<const TSqlProcessado> TnDMConexao::Impl::Processar(std::string_view texto) {
  bool converter = detail::ConversaoSQLAtiva();
  auto& mapa = processados[converter ? 1 : 0];
  auto it = mapa.find(texto);
  if (it != mapa.end()) return it->second;
  auto q = std::make_shared<TSqlProcessado>(ProcessarSQL(texto, cfg.Tipo, converter, true));
  q->texto = std::string(texto);
  std::shared_ptr<const TSqlProcessado> p = std::move(q);
  if (mapa.size() >= 2000) mapa.clear();
  mapa.emplace(texto, p);
  return p;
}

namespace {

// The values of the placeholders: the statement's own, then the run numbers
// taken out of its text.
std::vector<Variant> ComFixos(const TSqlProcessado& p, const std::vector<Variant>& valores) {
  std::vector<Variant> v;
  v.reserve(valores.size() + p.fixos.size());
  v.insert(v.end(), valores.begin(), valores.end());
  for (long long f : p.fixos)
    v.push_back(f >= INT32_MIN && f <= INT32_MAX ? Variant(static_cast<int>(f)) : Variant(f));
  return v;
}

}  // namespace

detail::TResultado TnDMConexao::Impl::Rodar(const TSqlProcessado& p, const std::vector<Variant>& valores,
                                            bool buscarLinhas) {
  if (p.tipo == TTipoComando::Consulta && detail::LeiturasLigadas()) {
    // What the query read, recorded with its key.
    const std::vector<Variant> todos = p.fixos.empty() ? valores : ComFixos(p, valores);
    detail::TResultado r = RodarSemFixos(p, todos, true);
    detail::RegistrarLeitura(p.sql, todos, r.linhas, p.texto, valores);
    if (!buscarLinhas) r.linhas.clear();
    return r;
  }
  if (!p.fixos.empty()) return RodarSemFixos(p, ComFixos(p, valores), buscarLinhas);
  return RodarSemFixos(p, valores, buscarLinhas);
}

detail::TResultado TnDMConexao::Impl::RodarSemFixos(const TSqlProcessado& p, const std::vector<Variant>& valores,
                                                    bool buscarLinhas) {
  if (Pendente())
    throw ETransacaoDesfeita(
        "A transação foi desfeita por um erro anterior; desfaça-a (RollBack) antes de executar outro comando");
  if (p.tipo != TTipoComando::Consulta) ++geracaoEscritas;
  // A query alone on PostgreSQL runs in the server's own transaction of one
  // statement (read committed, as the session sets it): no BEGIN and COMMIT
  // round trips around it.
  if (!sessao->Aberta() && p.tipo == TTipoComando::Consulta && cfg.Tipo == TTipoCon::PostgreSQL)
    return sessao->Executar(p, valores, buscarLinhas);
  if (!sessao->Aberta()) {
    AbrirFisica(false);
    try {
      detail::TResultado r = sessao->Executar(p, valores, buscarLinhas);
      // Undone on the way out.
      if (p.tipo != TTipoComando::Consulta && ConfirmacaoInterrompida())
        throw EAbort("Operação interrompida.");
      sessao->Confirmar();
      return r;
    } catch (...) {
      sessao->Desfazer();
      throw;
    }
  }
  try {
    return sessao->Executar(p, valores, buscarLinhas);
  } catch (...) {
    if (savepoints == 0) DesfazerTudo();
    throw;
  }
}

std::int64_t TnDMConexao::Impl::RodarLote(const TSqlProcessado& p, const std::vector<std::vector<Variant>>& linhas,
                                         bool adiavel) {
  if (!p.fixos.empty()) {
    std::vector<std::vector<Variant>> com;
    com.reserve(linhas.size());
    for (const auto& l : linhas) com.push_back(ComFixos(p, l));
    return RodarLoteSemFixos(p, com, adiavel);
  }
  return RodarLoteSemFixos(p, linhas, adiavel);
}

std::int64_t TnDMConexao::Impl::RodarLoteSemFixos(const TSqlProcessado& p,
                                                 const std::vector<std::vector<Variant>>& linhas, bool adiavel) {
  if (Pendente())
    throw ETransacaoDesfeita(
        "A transação foi desfeita por um erro anterior; desfaça-a (RollBack) antes de executar outro comando");
  std::int64_t total = 0;
  ++geracaoEscritas;
  if (!sessao->Aberta()) {
    for (const auto& valores : linhas) total += RodarSemFixos(p, valores, false).afetadas;
    return total;
  }
  try {
    return adiavel && adiamentos > 0 ? sessao->AdiarLote(p, linhas) : sessao->ExecutarLote(p, linhas);
  } catch (...) {
    if (savepoints == 0) DesfazerTudo();
    throw;
  }
}

void TnDMConexao::Impl::EnviarAdiados() {
  if (!sessao->Aberta()) return;
  try {
    sessao->EnviarFila();
  } catch (...) {
    if (savepoints == 0) DesfazerTudo();
    throw;
  }
}

// --- TnDMConexao ----------------------------------------------------------------------

TnDMConexao::TnDMConexao(const TConfigConexao& cfg, bool conferirSchema) : d_(std::make_unique<Impl>()) {
  d_->cfg = cfg;
  d_->sessao = std::make_unique<detail::TSessao>(cfg);
  if (cfg.Tipo == TTipoCon::FireBird && EhArquivoFirebirdLocal(cfg.Banco))
    RemoverCriacoesAbandonadas(cfg.Banco);
  if (conferirSchema) ConferirVersaoSchema(*this);
}

TnDMConexao::~TnDMConexao() = default;

TTipoCon TnDMConexao::PegarTipoCon() const noexcept { return d_->cfg.Tipo; }
const TConfigConexao& TnDMConexao::Config() const noexcept { return d_->cfg; }

void TnDMConexao::StartTransaction(int id, bool, bool) {
  if (d_->Pendente())
    throw ETransacaoDesfeita(
        "A transação foi desfeita por um erro anterior; desfaça-a (RollBack) antes de iniciar outra");
  if (d_->sessao->Aberta() && d_->fisicaRO) {
    // Writing inside a read-only transaction: reopen it for writing.
    d_->sessao->Confirmar();
  }
  if (!d_->sessao->Aberta()) d_->AbrirFisica(false);
  ++d_->nivel[id];
}

void TnDMConexao::Commit(int id) {
  int& n = d_->nivel[id];
  if (n == 0) {
    int& pend = d_->desfeitas[id];
    if (pend > 0) {
      --pend;
      throw ETransacaoDesfeita("A transação foi desfeita por um erro anterior; nada do que ela fez foi gravado");
    }
    return;
  }
  if (--n == 0 && d_->TotalNivel() == 0) d_->FecharFisica();
}

void TnDMConexao::RollBack(int id) {
  if (d_->nivel[id] == 0) {
    // A level already undone (or none): nothing left to undo.
    int& pend = d_->desfeitas[id];
    if (pend > 0) --pend;
    return;
  }
  d_->DesfazerTudo();
  int& pend = d_->desfeitas[id];
  if (pend > 0) --pend;  // this call closes its own level
}

void TnDMConexao::StartTransactionRO(int) {
  if (!d_->sessao->Aberta()) d_->AbrirFisica(true);
  ++d_->nivelRO;
}

void TnDMConexao::CommitRO(int) {
  if (d_->nivelRO == 0) return;
  if (--d_->nivelRO == 0 && d_->TotalNivel() == 0) d_->FecharFisica();
}

void TnDMConexao::RollBackRO(int) {
  if (d_->nivelRO == 0) return;
  if (--d_->nivelRO == 0 && d_->TotalNivel() == 0) {
    d_->savepoints = 0;
    ++d_->geracaoSavepoints;
    d_->aposCommit.clear();
    d_->sessao->Desfazer();
  }
}

void TnDMConexao::CommitAll() {
  d_->nivel.clear();
  d_->nivelRO = 0;
  d_->desfeitas.clear();
  d_->FecharFisica();
}

bool TnDMConexao::InTransaction(int id) const noexcept {
  auto it = d_->nivel.find(id);
  return it != d_->nivel.end() && it->second > 0;
}

bool TnDMConexao::EmTransacao() const noexcept { return d_->sessao->Aberta(); }

int TnDMConexao::NivelTransacao(int id) const noexcept {
  auto it = d_->nivel.find(id);
  return it == d_->nivel.end() ? 0 : it->second;
}

bool TnDMConexao::ForceCommitStartTransactionTempo(int, std::int64_t limiteMs) {
  if (limiteMs < 0) limiteMs = TempoForceCommitStartTransactionLimite;
  if (!d_->sessao->Aberta() || d_->fisicaRO || d_->savepoints > 0) return false;
  // Inside a caller's transaction the commit is the caller's: committing
  // here would store its half-done work.
  if (d_->TotalNivel() > 1) return false;
  auto decorrido =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - d_->inicio).count();
  if (decorrido < limiteMs) return false;
  d_->RecusarConfirmacaoInterrompida();
  d_->sessao->Confirmar();
  d_->AbrirFisica(false);
  d_->ExecutarAposCommit();
  return true;
}

void TnDMConexao::AposCommit(std::function<void()> acao) {
  if (!acao) return;
  // Its transaction was undone (outer levels still to close): dropped.
  if (d_->Pendente()) return;
  if (!d_->sessao->Aberta() || d_->fisicaRO) {
    acao();
    return;
  }
  d_->aposCommit.push_back(std::move(acao));
}

bool TnDMConexao::ControleConexao(bool ativo) {
  bool anterior = controle_;
  controle_ = ativo;
  return anterior;
}

void TnDMConexao::ExecuteDirect(std::string_view sql) {
  TSqlProcessado p;
  p.sql = std::string(sql);
  p.tipo = TipoDoComando(sql);
  if (p.tipo != TTipoComando::Consulta && p.tipo != TTipoComando::Alteracao) {
    d_->Rodar(p, {}, false);
    return;
  }
  // Plain statements still go through the parameter-free path of the
  // session so that a text with ":" inside literals is safe.
  p.tipo = TTipoComando::Bloco;
  d_->Rodar(p, {}, false);
}

std::unique_ptr<TnClientDataSet> TnDMConexao::ExecuteQueryView(std::string_view sql) {
  return ExecutarSQL(sql, Variant(), true, false, -1, {}, this);
}

void TnDMConexao::LimparCacheSQL() {
  d_->EnviarAdiados();  // the waiting rows name prepared statements
  d_->sessao->LimparCache();
  d_->processados[0].clear();
  d_->processados[1].clear();
}

// --- process-wide connection ---------------------------------------------------------

TnDMConexao* nDMConexao() noexcept {
  if (g_conexaoDaThread != nullptr) return g_conexaoDaThread;
  return Global().get();
}

namespace {
std::atomic<bool> g_faltouConexao{false};
}  // namespace

TnDMConexao& ConexaoExigida() {
  if (TnDMConexao* c = nDMConexao()) return *c;
  g_faltouConexao = true;
  throw Exception("Nenhuma conexão com o banco de dados está aberta");
}

bool FaltouConexao() noexcept { return g_faltouConexao; }

TConexaoDaThread::TConexaoDaThread(TnDMConexao* con) : anterior_(g_conexaoDaThread) { g_conexaoDaThread = con; }
TConexaoDaThread::~TConexaoDaThread() { g_conexaoDaThread = anterior_; }

TnDMConexao& AbrirConexao(const TConfigConexao& cfg, bool conferirSchema) {
  Global().reset();
  Global() = std::make_unique<TnDMConexao>(cfg, conferirSchema);
  // Registered after the client library set up its own exit handling, so
  // the connection closes (rolling back what is open) before the client
  // shuts down.
  static const bool registrado = [] { return std::atexit([] { FecharConexao(); }) == 0; }();
  (void)registrado;
  return *Global();
}

void FecharConexao() noexcept { Global().reset(); }

// --- scopes --------------------------------------------------------------------------

TTransacaoRO::TTransacaoRO(TnDMConexao* con, int id) : con_(con), id_(id), aberta_(false) {
  if (con_) {
    con_->StartTransactionRO(id_);
    aberta_ = true;
  }
}

TTransacaoRO::~TTransacaoRO() {
  if (aberta_) {
    try {
      con_->RollBackRO(id_);
    } catch (...) {
    }
  }
}

void TTransacaoRO::Commit() {
  if (!aberta_) return;
  aberta_ = false;
  con_->CommitRO(id_);
}

TTransacao::TTransacao(TnDMConexao* con, int id) : con_(con), id_(id), aberta_(false) {
  if (con_) {
    con_->StartTransaction(id_, true, false);
    aberta_ = true;
  }
}

TTransacao::~TTransacao() {
  if (aberta_) {
    try {
      con_->RollBack(id_);
    } catch (...) {
    }
  }
}

void TTransacao::Commit() {
  if (!aberta_) return;
  aberta_ = false;
  con_->Commit(id_);
}

TAdiamentoGravacao::TAdiamentoGravacao(TnDMConexao* con) : con_(con), aberto_(con != nullptr) {
  if (con_) ++con_->impl().adiamentos;
}

TAdiamentoGravacao::~TAdiamentoGravacao() {
  if (!aberto_) return;
  try {
    Concluir();
  } catch (...) {
  }
}

void TAdiamentoGravacao::Concluir() {
  if (!aberto_) return;
  aberto_ = false;
  auto& d = con_->impl();
  if (d.adiamentos > 0) --d.adiamentos;
  // Straight inside a group's unit the rows wait for the group, which
  // undoes the unit alone when one of them fails.
  if (d.profundidadeUnidade >= 0 && d.savepoints == d.profundidadeUnidade) return;
  d.EnviarAdiados();
}

void TAdiamentoGravacao::Deixar() {
  if (!aberto_) return;
  aberto_ = false;
  auto& d = con_->impl();
  if (d.adiamentos > 0) --d.adiamentos;
}

TSavePoint::TSavePoint(TnDMConexao* con) : con_(con), aberto_(false) {
  if (!con_) return;
  auto& d = con_->impl();
  if (!d.sessao->Aberta()) throw Exception("Ponto de salvamento exige uma transação aberta");
  // On Firebird a name per nesting level, so that its three statements are
  // prepared once for the session (a name taken again after its release is
  // a new save point); elsewhere a name of its own.
  nome_ = "PL_SP" + std::to_string(d.cfg.Tipo == TTipoCon::FireBird ? d.savepoints + 1 : ++d.proximoSavepoint);
  // Sent with the next statement where the server allows.
  d.sessao->AdiarTexto("SAVEPOINT " + nome_);
  ++d.savepoints;
  if (d.cfg.Tipo == TTipoCon::FireBird) d.geracaoDoPonto[this] = d.geracaoSavepoints;
  aposCommit_ = d.aposCommit.size();
  geracao_ = d.geracaoSavepoints;
  aberto_ = true;
}

namespace {

// A Firebird save point named by its depth whose transaction ended: the name
// may be another's now, so it is neither released nor rolled back to, and
// the count of the open ones (the new transaction's) is left alone. False
// when it is one of those (nothing left to do); raises while a transaction
// is open, as the server did for a save point it no longer knew. Its entry
// goes: it is being released or undone.
bool DaTransacaoAtual(TnDMConexao::Impl& d, const TSavePoint* ponto, const std::string& nome) {
  if (d.cfg.Tipo != TTipoCon::FireBird) return true;
  const auto it = d.geracaoDoPonto.find(ponto);
  const bool atual = it != d.geracaoDoPonto.end() && it->second == d.geracaoSavepoints;
  if (it != d.geracaoDoPonto.end()) d.geracaoDoPonto.erase(it);
  if (atual) return true;
  if (d.sessao->Aberta())
    throw EDatabaseError("O ponto de salvamento " + nome + " não existe mais: a transação em que foi criado terminou");
  return false;
}

}  // namespace

TSavePoint::~TSavePoint() {
  if (aberto_) {
    try {
      Desfazer();
    } catch (...) {
    }
  }
}

void TSavePoint::Liberar() {
  if (!aberto_) return;
  aberto_ = false;
  auto& d = con_->impl();
  if (!DaTransacaoAtual(d, this, nome_)) return;
  if (d.savepoints > 0) --d.savepoints;
  // Sent with the next statement where the server allows (one round trip
  // less between employees).
  if (d.sessao->Aberta()) d.sessao->AdiarTexto("RELEASE SAVEPOINT " + nome_);
}

void TSavePoint::Desfazer() {
  if (!aberto_) return;
  aberto_ = false;
  auto& d = con_->impl();
  if (!DaTransacaoAtual(d, this, nome_)) return;
  if (d.savepoints > 0) --d.savepoints;
  ++d.geracaoEscritas;
  // What waited for the commit since the save point goes with its work.
  if (geracao_ == d.geracaoSavepoints && d.aposCommit.size() > aposCommit_)
    d.aposCommit.erase(d.aposCommit.begin() + static_cast<std::ptrdiff_t>(aposCommit_), d.aposCommit.end());
  if (!d.sessao->Aberta()) return;
  // Nothing since the save point reached the server: nothing to undo there.
  if (d.sessao->DescartarSavePointNaoEnviado(nome_)) return;
  try {
    d.sessao->ExecutarTexto("ROLLBACK TO SAVEPOINT " + nome_);
    d.sessao->ExecutarTexto("RELEASE SAVEPOINT " + nome_);
  } catch (...) {
    if (d.savepoints == 0) d.DesfazerTudo();
    throw;
  }
}

void ComecarTransacao() {
  if (auto* c = nDMConexao()) c->StartTransaction(1, true, false);
}
void ComitarTransacao() {
  if (auto* c = nDMConexao()) c->Commit(1);
}
void DesfazerTransacao() {
  if (auto* c = nDMConexao()) c->RollBack(1);
}

// --- Firebird root folder ----------------------------------------------------------------

namespace {

namespace fs = std::filesystem;

// Every folder above the engine root: a real folder (no symbolic link), of
// root or of this user, writable by others only when sticky (as /tmp is), so
// that nobody else can put another folder in its place.
void ConferirCaminhoAcima(const fs::path& pasta, const std::string& sujeito, const std::string& solucao) {
  const std::string problema = ProblemaAcima(pasta.string(), sujeito);
  if (!problema.empty()) throw Exception(problema + "; " + solucao);
}

// The writes go to a new name beside and are renamed over the old one, so a
// process starting at the same time never reads half a file, and whatever
// stood under the name before (a file or a link) is replaced, not followed.
void GravarArquivo(const fs::path& destino, const std::string& texto) {
  fs::path tmp = destino;
  tmp += ".tmp" + std::to_string(::getpid());
  ::unlink(tmp.c_str());
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  bool ok = fd >= 0;
  for (std::size_t feito = 0; ok && feito < texto.size();) {
    ssize_t n = ::write(fd, texto.data() + feito, texto.size() - feito);
    if (n < 0 && errno == EINTR) continue;
    ok = n > 0;
    if (ok) feito += static_cast<std::size_t>(n);
  }
  if (fd >= 0 && ::close(fd) != 0) ok = false;
  if (!ok || ::rename(tmp.c_str(), destino.c_str()) != 0) {
    const std::string erro = std::strerror(errno);
    ::unlink(tmp.c_str());
    throw Exception("Não foi possível gravar " + destino.string() + ": " + erro);
  }
}

void GravarLink(const fs::path& destino, const fs::path& alvo) {
  fs::path tmp = destino;
  tmp += ".tmp" + std::to_string(::getpid());
  ::unlink(tmp.c_str());
  if (::symlink(alvo.c_str(), tmp.c_str()) != 0 || ::rename(tmp.c_str(), destino.c_str()) != 0) {
    const std::string erro = std::strerror(errno);
    ::unlink(tmp.c_str());
    throw Exception("Não foi possível criar o link " + destino.string() + ": " + erro);
  }
}

std::string LerArquivo(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

}  // namespace

void ConferirPastaPrivada(const std::string& pasta) {
  if (pasta.empty() || pasta.front() != '/')
    throw Exception("A pasta do motor Firebird precisa de um caminho absoluto: \"" + pasta + "\"");
  const fs::path p = fs::path(pasta).lexically_normal();
  ConferirCaminhoAcima(p, "pasta do motor Firebird " + p.string(), "indique outra pasta em FOLHA_FIREBIRD_RAIZ");
  if (::mkdir(p.c_str(), 0700) != 0 && errno != EEXIST)
    throw Exception("Não foi possível criar a pasta do motor Firebird " + p.string() + ": " + std::strerror(errno));
  TRegraAcesso regra;
  regra.SoDoUsuario = true;
  mode_t modo = 0;
  const std::string problema = ProblemaDeAcesso(p.string(), regra, &modo);
  if (!problema.empty())
    throw Exception("A pasta do motor Firebird " + p.string() + " " + problema +
                    ((modo & (S_IWGRP | S_IWOTH)) && S_ISDIR(modo) ? "; remova-a para que seja criada de novo, ou indique outra em FOLHA_FIREBIRD_RAIZ"
                                                                   : "; remova-a ou indique outra em FOLHA_FIREBIRD_RAIZ"));
  // Ours and closed to writes by others: only readable by them, close it.
  if ((modo & 0777) != 0700 && ::chmod(p.c_str(), 0700) != 0)
    throw Exception("Não foi possível fechar a pasta do motor Firebird " + p.string() + " (chmod 700): " +
                    std::strerror(errno));
}

namespace {

// The engine's own account ("firebird"), when the system has one: the engine
// run by root hands its lock folder and files over to it.
TRegraAcesso RegraDoMotor() {
  TRegraAcesso r;
  if (const passwd* pw = ::getpwnam("firebird")) r.OutroDono = pw->pw_uid;
  if (const group* gr = ::getgrnam("firebird")) r.OutroGrupo = gr->gr_gid;
  return r;
}

// What stands in `pasta` another user could have placed or may change: an
// entry of another owner; a symbolic link (unless `links`: then its target is
// held to the same rules); with `escrita`, an entry others may write to.
// "" when nothing.
std::string ProblemaNoConteudo(const fs::path& pasta, const std::string& sujeito, const TRegraAcesso& regra,
                               bool links, bool escrita) {
  DIR* d = ::opendir(pasta.c_str());
  if (!d) return {};  // unreadable to us: the engine cannot use it either, and the connection says why
  std::string r;
  while (dirent* e = ::readdir(d)) {
    const std::string nome = e->d_name;
    if (nome == "." || nome == "..") continue;
    const fs::path item = pasta / nome;
    struct stat st {};
    if (::lstat(item.c_str(), &st) != 0) continue;  // gone meanwhile
    const uid_t eu = ::geteuid();
    auto donoAceito = [&](uid_t u) { return u == 0 || u == eu || u == regra.OutroDono; };
    if (!donoAceito(st.st_uid)) {
      r = "O item " + item.string() + ", na " + sujeito + ", pertence a outro usuário (uid " +
          std::to_string(st.st_uid) + ")";
      break;
    }
    if (S_ISLNK(st.st_mode)) {
      if (!links) {
        r = "O item " + item.string() + ", na " + sujeito + ", é um link simbólico";
        break;
      }
      if (::stat(item.c_str(), &st) != 0) continue;  // a dangling link leads nowhere
      if (!donoAceito(st.st_uid)) {
        r = "O link " + item.string() + ", na " + sujeito + ", leva a um item de outro usuário (uid " +
            std::to_string(st.st_uid) + ")";
        break;
      }
    }
    const bool grupoAceito = st.st_gid == 0 || st.st_gid == ::getegid() || st.st_gid == regra.OutroGrupo;
    if (escrita && ((st.st_mode & S_IWOTH) || ((st.st_mode & S_IWGRP) && !grupoAceito))) {
      r = "O item " + item.string() + ", na " + sujeito + ", pode ser alterado por outros usuários (modo " +
          TextoModo(st.st_mode) + ")";
      break;
    }
  }
  ::closedir(d);
  return r;
}

}  // namespace

std::string PastaTravasFirebird() {
  const char* env = std::getenv("FIREBIRD_LOCK");
  return (env && *env) ? std::string(env) : std::string("/tmp/firebird");
}

void ConferirPastaTravasFirebird() {
  const std::string texto = PastaTravasFirebird();
  if (texto.front() != '/')
    throw Exception("A pasta de travas do motor Firebird precisa de um caminho absoluto: \"" + texto +
                    "\" (FIREBIRD_LOCK)");
  const fs::path p = fs::path(texto).lexically_normal();
  const std::string sujeito = "pasta de travas do motor Firebird " + p.string();
  const std::string solucao = "quando nenhum programa estiver usando bancos Firebird, remova-a (rm -rf " +
                              p.string() + ") para que seja criada de novo, ou indique outra em FIREBIRD_LOCK";
  ConferirCaminhoAcima(p, sujeito, "indique outra pasta em FIREBIRD_LOCK");
  // Made here when missing, as the engine makes it (mode 0770), so that
  // nobody else can make it first between this check and the engine's start.
  if (::mkdir(p.c_str(), 0770) == 0)
    ::chmod(p.c_str(), 0770);
  else if (errno != EEXIST)
    throw Exception("Não foi possível criar a " + sujeito + ": " + std::strerror(errno));
  const TRegraAcesso regra = RegraDoMotor();
  mode_t modo = 0;
  uid_t dono = 0;
  std::string problema = ProblemaDeAcesso(p.string(), regra, &modo, &dono);
  if (!problema.empty() && S_ISDIR(modo) && dono == ::geteuid() && (modo & (S_IWGRP | S_IWOTH))) {
    // The user's own folder open to others: closed to them; what they may
    // have left in it is looked at next.
    for (mode_t tirar : {mode_t(S_IWOTH), mode_t(S_IWOTH | S_IWGRP)}) {
      if (::chmod(p.c_str(), modo & 07777 & ~tirar) != 0) break;
      problema = ProblemaDeAcesso(p.string(), regra, &modo, &dono);
      if (problema.empty()) break;
    }
  }
  if (!problema.empty()) throw Exception("A " + sujeito + " " + problema + "; " + solucao);
  problema = ProblemaNoConteudo(p, sujeito, regra, false, false);
  if (!problema.empty()) throw Exception(problema + "; " + solucao);
}

void ConferirRaizFirebirdIndicada(const std::string& pasta) {
  if (pasta.empty() || pasta.front() != '/')
    throw Exception("A pasta do motor Firebird indicada em FIREBIRD precisa de um caminho absoluto: \"" + pasta +
                    "\"");
  const fs::path p = fs::path(pasta).lexically_normal();
  const std::string sujeito = "pasta do motor Firebird " + p.string() + " (FIREBIRD)";
  const std::string solucao = "corrija-a ou retire a variável FIREBIRD";
  ConferirCaminhoAcima(p, sujeito, solucao);
  const std::string problema = ProblemaDeAcesso(p.string(), TRegraAcesso{});
  if (!problema.empty()) throw Exception("A " + sujeito + " " + problema + "; " + solucao);
  const std::string conteudo = ProblemaNoConteudo(p, sujeito, TRegraAcesso{}, true, true);
  if (!conteudo.empty()) throw Exception(conteudo + "; " + solucao);
}

std::string PastaRaizFirebirdPadrao() {
  const uid_t eu = ::geteuid();
  // The session's own runtime folder, when it is really this user's (a root
  // command run with another user's environment must not write there).
  if (const char* xdg = std::getenv("XDG_RUNTIME_DIR"); xdg && *xdg == '/') {
    struct stat st {};
    if (::lstat(xdg, &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == eu)
      return (fs::path(xdg) / "folha-firebird").lexically_normal().string();
  }
  return "/tmp/folha-firebird-" + std::to_string(eu);
}

void PrepararAmbienteFirebird() {
  const char* pasta = std::getenv("FOLHA_FIREBIRD_RAIZ");
  // An unsafe folder stops the program; without an engine installation the
  // connection reports what is missing.
  PrepararRaizFirebird((pasta && *pasta) ? std::string(pasta) : PastaRaizFirebirdPadrao());
}

bool PrepararRaizFirebird(const std::string& pasta) {
  const char* atual = std::getenv("FIREBIRD");
  if (atual && *atual) {
    // A root named by the caller is used as it stands, but only when nobody
    // else could have prepared it (its plugins.conf names libraries the
    // engine loads).
    ConferirRaizFirebirdIndicada(atual);
    ConferirPastaTravasFirebird();
    return true;
  }
  static const char* const kCandidatos[] = {"/usr/lib/x86_64-linux-gnu/firebird/3.0", "/usr/lib/aarch64-linux-gnu/firebird/3.0",
                                            "/usr/lib/firebird/3.0", "/opt/firebird"};
  fs::path sistema;
  for (const char* c : kCandidatos)
    if (fs::exists(fs::path(c) / "plugins")) {
      sistema = c;
      break;
    }
  if (sistema.empty()) return false;
  ConferirPastaPrivada(pasta);
  ConferirPastaTravasFirebird();
  const fs::path raiz = fs::path(pasta).lexically_normal();
  // The engine obeys these files (plugins.conf names libraries it loads):
  // written afresh on every start, never taken as found.
  GravarArquivo(raiz / "firebird.conf",
                "# Modo que permite a vários processos abrir o mesmo arquivo de banco.\nServerMode = SuperClassic\n");
  GravarArquivo(raiz / "plugins.conf", LerArquivo(sistema / "plugins.conf"));
  for (const char* item : {"databases.conf", "fbtrace.conf"}) ::unlink((raiz / item).c_str());
  for (const char* item : {"firebird.msg", "intl", "plugins", "UDF", "lib"}) {
    if (fs::exists(sistema / item))
      GravarLink(raiz / item, sistema / item);
    else
      ::unlink((raiz / item).c_str());
  }
  ::setenv("FIREBIRD", raiz.c_str(), 1);
  return true;
}

void ConferirTravasFirebird(const TConfigConexao& cfg) {
  if (cfg.Tipo == TTipoCon::FireBird && EhArquivoFirebirdLocal(cfg.Banco)) ConferirPastaTravasFirebird();
}

}  // namespace pl

namespace pl::detail {
bool ConversaoSQLAtiva() noexcept { return PodeOnSQLConverte(); }
}  // namespace pl::detail
