#include "platform/db/RegistroLeituras.h"

#include <algorithm>
#include <atomic>
#include <cctype>

#include "platform/core/StrUtils.h"
#include "platform/core/Variant.h"

namespace pl {

namespace {

std::atomic<TRegistroLeituras*> aberto{nullptr}, filtrado{nullptr};
thread_local int pausas = 0;
std::atomic<int> empresaAtual{0}, contratoAtual{0};

bool Palavra(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$' || c == '.'; }

// Words, one-character symbols; literals and comments left out.
std::vector<std::string> Fichas(std::string_view sql) {
  std::vector<std::string> r;
  for (std::size_t i = 0; i < sql.size();) {
    const char c = sql[i];
    if (c == '\'') {
      for (++i; i < sql.size(); ++i)
        if (sql[i] == '\'') {
          if (i + 1 < sql.size() && sql[i + 1] == '\'') {
            ++i;
            continue;
          }
          break;
        }
      ++i;
      r.emplace_back("'");
    } else if (c == '"') {
      const std::size_t fim = sql.find('"', i + 1);
      r.push_back(UpperCase(sql.substr(i + 1, (fim == std::string_view::npos ? sql.size() : fim) - i - 1)));
      i = fim == std::string_view::npos ? sql.size() : fim + 1;
    } else if (c == '-' && i + 1 < sql.size() && sql[i + 1] == '-') {
      const std::size_t fim = sql.find('\n', i);
      i = fim == std::string_view::npos ? sql.size() : fim;
    } else if (Palavra(c)) {
      std::size_t j = i;
      while (j < sql.size() && Palavra(sql[j])) ++j;
      r.push_back(UpperCase(sql.substr(i, j - i)));
      i = j;
    } else {
      if (!std::isspace(static_cast<unsigned char>(c))) r.emplace_back(1, c);
      ++i;
    }
  }
  return r;
}

bool Nome(const std::string& f) {
  static const std::set<std::string> chaves = {
      "SELECT", "WHERE",  "JOIN",  "LEFT",   "RIGHT", "INNER", "OUTER",  "FULL",  "CROSS", "ON",
      "GROUP",  "ORDER",  "UNION", "HAVING", "ROWS",  "LIMIT", "FETCH",  "FOR",   "PLAN",  "AS",
      "USING",  "OFFSET", "FIRST", "SKIP",   "WITH",  "LATERAL", "EXCEPT", "INTERSECT"};
  return !f.empty() && (std::isalpha(static_cast<unsigned char>(f[0])) || f[0] == '_') && chaves.count(f) == 0;
}

}  // namespace

std::vector<std::string> TabelasDoSQL(std::string_view sql) {
  const std::vector<std::string> f = Fichas(sql);
  std::vector<std::string> r;
  // What each open parenthesis follows: inside EXTRACT(... FROM x) no table.
  std::vector<std::string> abertos;
  auto juntar = [&](std::string nome) {
    if (const auto p = nome.rfind('.'); p != std::string::npos) nome = nome.substr(p + 1);
    if (std::find(r.begin(), r.end(), nome) == r.end()) r.push_back(std::move(nome));
  };
  for (std::size_t i = 0; i < f.size(); ++i) {
    if (f[i] == "(") {
      abertos.push_back(i > 0 ? f[i - 1] : std::string());
      continue;
    }
    if (f[i] == ")") {
      if (!abertos.empty()) abertos.pop_back();
      continue;
    }
    const bool de = f[i] == "FROM", junta = f[i] == "JOIN";
    if (!de && !junta) continue;
    if (de && !abertos.empty()) {
      static const std::set<std::string> funcoes = {"EXTRACT", "SUBSTRING", "TRIM", "POSITION", "OVERLAY", "DATEDIFF"};
      if (funcoes.count(abertos.back()) != 0) continue;
    }
    // The names of the list: "FROM A X, B Y"; a function's rows are none.
    for (std::size_t j = i + 1; j < f.size() && Nome(f[j]);) {
      if (j + 1 < f.size() && f[j + 1] == "(") break;
      juntar(f[j]);
      std::size_t k = j + 1;
      if (k < f.size() && f[k] == "AS") ++k;
      if (k < f.size() && Nome(f[k])) ++k;
      if (!de || k >= f.size() || f[k] != ",") break;
      j = k + 1;
    }
  }
  return r;
}

TRegistroLeituras::TRegistroLeituras() { aberto.store(this); }
TRegistroLeituras::TRegistroLeituras(std::set<std::string> soTabelas)
    : soTabelas_(std::move(soTabelas)), filtrado_(true) {
  filtrado.store(this);
}
TRegistroLeituras::~TRegistroLeituras() {
  TRegistroLeituras* eu = this;
  (filtrado_ ? filtrado : aberto).compare_exchange_strong(eu, nullptr);
}

std::vector<TLeituraSQL> TRegistroLeituras::Leituras() const {
  std::lock_guard<std::mutex> trava(m_);
  return leituras_;
}

std::set<std::string> TRegistroLeituras::Tabelas(bool soContratos) const {
  std::lock_guard<std::mutex> trava(m_);
  std::set<std::string> r;
  for (const TLeituraSQL& l : leituras_)
    if (!soContratos || l.Contrato != 0) r.insert(l.Tabelas.begin(), l.Tabelas.end());
  return r;
}

void TRegistroLeituras::Registrar(TLeituraSQL l) {
  std::lock_guard<std::mutex> trava(m_);
  leituras_.push_back(std::move(l));
}

void TRegistroLeituras::Tocar(const std::vector<std::string>& tabelas) {
  std::lock_guard<std::mutex> trava(m_);
  tocadas_.insert(tabelas.begin(), tabelas.end());
}

std::set<std::string> TRegistroLeituras::Tocadas() const {
  std::lock_guard<std::mutex> trava(m_);
  return tocadas_;
}

std::uint64_t ResumoDasLinhas(std::string_view sql, const std::vector<std::vector<Variant>>& linhas) {
  auto somar = [](std::uint64_t& h, std::string_view t) {
    for (const char c : t) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
    h = (h ^ 0x1fu) * 1099511628211ULL;
  };
  std::vector<std::string> textos;
  textos.reserve(linhas.size());
  for (const auto& linha : linhas) {
    std::string t;
    for (const Variant& v : linha) {
      t += v.IsNull() ? std::string("\x01") : v.AsString();
      t += '\x1f';
    }
    textos.push_back(std::move(t));
  }
  const std::vector<std::string> f = Fichas(sql);
  bool ordenada = false;
  for (std::size_t i = 0; i + 1 < f.size(); ++i)
    if (f[i] == "ORDER" && f[i + 1] == "BY") ordenada = true;
  if (!ordenada) std::sort(textos.begin(), textos.end());
  std::uint64_t h = 1469598103934665603ULL;
  for (const std::string& t : textos) somar(h, t);
  return h;
}

TPausaLeituras::TPausaLeituras() { ++pausas; }
TPausaLeituras::~TPausaLeituras() { --pausas; }

TContratoDasLeituras::TContratoDasLeituras(int empresa, int contrato)
    : empresa_(empresaAtual.exchange(empresa)), contrato_(contratoAtual.exchange(contrato)) {}
TContratoDasLeituras::~TContratoDasLeituras() {
  empresaAtual.store(empresa_);
  contratoAtual.store(contrato_);
}

namespace detail {

bool LeiturasLigadas() noexcept {
  return (aberto.load(std::memory_order_relaxed) != nullptr || filtrado.load(std::memory_order_relaxed) != nullptr) &&
         pausas == 0;
}

bool LeituraRegistrada(std::string_view sql) {
  if (pausas != 0) return false;
  if (aberto.load(std::memory_order_relaxed) != nullptr) return true;
  TRegistroLeituras* f = filtrado.load();
  if (f == nullptr || contratoAtual.load() == 0) return false;
  const std::vector<std::string> tabelas = TabelasDoSQL(sql);
  return !tabelas.empty() && std::all_of(tabelas.begin(), tabelas.end(),
                                         [&](const std::string& t) { return f->SoTabelas().count(t) != 0; });
}

void RegistrarLeitura(const std::string& sql, const std::vector<Variant>& valores,
                      const std::vector<std::vector<Variant>>& linhas, const std::string& texto,
                      const std::vector<Variant>& valoresDoTexto) {
  if (pausas != 0) return;
  TRegistroLeituras* f = filtrado.load();
  if (f != nullptr) {
    // The statement, its values and the contract: what it found is digested
    // when the result is recorded.
    std::vector<std::string> tabelas = TabelasDoSQL(sql);
    std::size_t delas = 0;
    for (const std::string& t : tabelas) delas += f->SoTabelas().count(t);
    const bool todas = !tabelas.empty() && delas == tabelas.size();
    if (delas > 0 && (!todas || texto.empty() || contratoAtual.load() == 0)) {
      // Read with others, or for every contract at once: a table of them.
      std::vector<std::string> tocadas;
      for (const std::string& t : tabelas)
        if (f->SoTabelas().count(t) != 0) tocadas.push_back(t);
      f->Tocar(tocadas);
    } else if (todas) {
      TLeituraSQL l;
      l.Tabelas = std::move(tabelas);
      l.Empresa = empresaAtual.load();
      l.Contrato = contratoAtual.load();
      l.Achou = !linhas.empty();
      l.Texto = texto;
      l.Valores = valoresDoTexto;
      f->Registrar(std::move(l));
    }
  }
  TRegistroLeituras* r = aberto.load();
  if (r == nullptr) return;
  TLeituraSQL l;
  l.Tabelas = TabelasDoSQL(sql);
  if (l.Tabelas.empty()) return;
  for (std::size_t i = 0; i < valores.size(); ++i) l.Chave += (i > 0 ? "|" : "") + valores[i].AsString();
  l.Empresa = empresaAtual.load();
  l.Contrato = contratoAtual.load();
  l.Achou = !linhas.empty();
  // FNV-1a over the values, a separator after each.
  std::uint64_t h = 1469598103934665603ULL;
  auto somar = [&](std::string_view t) {
    for (const char c : t) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
    h = (h ^ 0x1fu) * 1099511628211ULL;
  };
  for (const auto& linha : linhas) {
    for (const Variant& v : linha) somar(v.IsNull() ? std::string_view("\x01") : std::string_view(v.AsString()));
    somar("\n");
  }
  l.Resumo = h;
  r->Registrar(std::move(l));
}

}  // namespace detail

}  // namespace pl
