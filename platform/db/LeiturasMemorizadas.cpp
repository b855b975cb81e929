/*
 * Keeps query answers per thread and connection while a scope is open, keyed by the SQL text and
 * its values. The outermost scope creates the entry and removes it, and nested ones only raise a
 * count. Staleness is found lazily: a look-up compares the connection's count of writes with the
 * one noted beside the answers and clears them when they differ. A run object can carry the
 * answers, together with that count, from one outermost scope to the next.
 */
#include "platform/db/LeiturasMemorizadas.h"

#include <cstdio>
#include <unordered_map>
#include <utility>

#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/RegistroLeituras.h"
#include "platform/db/detail/ConexaoImpl.h"

namespace pl {

namespace {

// An answer: the first row or every row (by the key's mark); no row: empty.
using TRespostas = std::unordered_map<std::string, std::vector<std::vector<Variant>>>;

struct TMemoria {
  // Open scopes on the connection, nested ones included; the answers belong to the outermost.
  int escopos = 0;
  std::uint64_t geracao = 0;  // the connection's count of writes when the answers were kept
  TRespostas respostas;
};

// Per connection; a connection is used by one thread at a time.
std::unordered_map<const TnDMConexao*, TMemoria>& Memorias() {
  // Being per thread, the map needs no lock, but a scope must close on the thread that opened it:
  // its destructor looks only in that thread's map.
  thread_local std::unordered_map<const TnDMConexao*, TMemoria> m;
  return m;
}

std::uint64_t& NoServidor() {
  thread_local std::uint64_t n = 0;
  return n;
}

// Appends a value to the key as a type letter, its text and a separator. The letter keeps the
// number 1 apart from the text "1", and the separator keeps the pair "1", "23" apart from "12",
// "3".
void Chave(std::string& k, const Variant& v) {
  k += static_cast<char>('A' + static_cast<int>(v.Type()));
  switch (v.Type()) {
    case VarType::Empty:
    case VarType::Null:
      break;
    case VarType::Array:
      for (const Variant& i : v.AsArray()) Chave(k, i);
      k += ']';
      break;
    case VarType::Double:
    case VarType::Date: {
      char b[40];
      // Hexadecimal floating point writes the double exactly, so values that differ only in their
      // last digits don't share an answer.
      std::snprintf(b, sizeof b, "%a", v.Type() == VarType::Date ? v.AsDateTime() : v.AsFloat());
      k += b;
      break;
    }
    default:
      k += v.AsString();
  }
  k += '\x1e';
}

std::vector<std::vector<Variant>> Consultar(std::string_view sql, const Variant& valores, TnDMConexao* con,
                                            bool todas) {
  ++NoServidor();
  auto ds = ExecutarSQL(sql, valores, true, false, -1, {}, con);
  std::vector<std::vector<Variant>> linhas;
  for (; !ds->Eof(); ds->Next()) {
    std::vector<Variant>& linha = linhas.emplace_back();
    linha.reserve(static_cast<std::size_t>(ds->FieldCount()));
    for (int i = 0; i < ds->FieldCount(); ++i) linha.push_back(ds->Fields(i)->AsVariant());
    if (!todas) break;
  }
  return linhas;
}

// Returns a copy of the kept answer, so callers may move rows out of the result without harming
// what is stored.
std::vector<std::vector<Variant>> Memorizada(std::string_view sql, const Variant& valores, TnDMConexao* con,
                                             bool todas) {
  if (!con) con = nDMConexao();
  auto& todasMemorias = Memorias();
  auto it = con ? todasMemorias.find(con) : todasMemorias.end();
  // Reads being recorded each go to the server, so that each is recorded.
  if (it == todasMemorias.end() || it->second.escopos <= 0 ||
      (detail::LeiturasLigadas() && detail::LeituraRegistrada(sql)))
    return Consultar(sql, valores, con, todas);
  TMemoria& m = it->second;
  const std::uint64_t geracao = con->impl().geracaoEscritas;
  if (geracao != m.geracao) {
    m.respostas.clear();
    m.geracao = geracao;
  }
  // A first-row answer must not be served as the whole result, so the two kinds have separate keys
  // even for the same text and values.
  std::string k(todas ? "*" : "1");
  k += sql;
  k += '\x1f';
  Chave(k, valores);
  if (auto r = m.respostas.find(k); r != m.respostas.end()) return r->second;
  std::vector<std::vector<Variant>> resposta = Consultar(sql, valores, con, todas);
  // A write of the query itself (none expected) makes the answer stale.
  if (con->impl().geracaoEscritas == m.geracao) m.respostas.emplace(std::move(k), resposta);
  return resposta;
}

}  // namespace

// What a run holds between scopes. The count of writes travels with the answers, since they are
// valid only against it.
struct TLeiturasDaExecucao::TGuardadas {
  const TnDMConexao* con = nullptr;
  std::uint64_t geracao = 0;
  TRespostas respostas;
};

TLeiturasDaExecucao::TLeiturasDaExecucao() = default;
// Defined here because destroying the unique_ptr needs the complete TGuardadas, which the header
// only declares.
TLeiturasDaExecucao::~TLeiturasDaExecucao() = default;
void TLeiturasDaExecucao::Esquecer() { guardadas_.reset(); }

TLeiturasMemorizadas::TLeiturasMemorizadas(TnDMConexao* con) : con_(con ? con : nDMConexao()) {
  if (!con_) return;
  TMemoria& m = Memorias()[con_];
  if (m.escopos++ == 0) {
    m.respostas.clear();
    m.geracao = con_->impl().geracaoEscritas;
  }
}

TLeiturasMemorizadas::TLeiturasMemorizadas(TLeiturasDaExecucao& execucao, TnDMConexao* con)
    : con_(con ? con : nDMConexao()) {
  if (!con_) return;
  TMemoria& m = Memorias()[con_];
  // A nested scope leaves execucao_ null, so its destructor hands nothing back and the outer
  // scope's answers stay as they are.
  if (m.escopos++ != 0) return;
  // The address is used again in the destructor, so the run object must outlive this scope.
  execucao_ = &execucao;
  auto& g = execucao.guardadas_;
  // Answers read through another connection are not reused; they are dropped by the reset below.
  if (g && g->con == con_) {
    m.respostas = std::move(g->respostas);
    m.geracao = g->geracao;  // a write since then is seen at the first look-up
  } else {
    m.respostas.clear();
    m.geracao = con_->impl().geracaoEscritas;
  }
  g.reset();
}

TLeiturasMemorizadas::~TLeiturasMemorizadas() {
  if (!con_) return;
  auto& todas = Memorias();
  auto it = todas.find(con_);
  // The count is lowered inside this condition, so only the outermost scope goes on to hand over
  // and erase the answers.
  if (it == todas.end() || --it->second.escopos > 0) return;
  if (execucao_) {
    auto g = std::make_unique<TLeiturasDaExecucao::TGuardadas>();
    g->con = con_;
    // The count noted with the answers is kept, not the connection's current one. If they were
    // read at count 7 and a write made it 8 before the close, the next scope's first look-up still
    // sees 8 against 7 and clears them.
    g->geracao = it->second.geracao;
    g->respostas = std::move(it->second.respostas);
    execucao_->guardadas_ = std::move(g);
  }
  todas.erase(it);
}

std::optional<std::vector<Variant>> PrimeiraLinhaMemorizada(std::string_view sql, const Variant& valores, TnDMConexao* con) {
  auto linhas = Memorizada(sql, valores, con, false);
  if (linhas.empty()) return std::nullopt;
  return std::move(linhas.front());
}

std::vector<std::vector<Variant>> LinhasMemorizadas(std::string_view sql, const Variant& valores, TnDMConexao* con) {
  return Memorizada(sql, valores, con, true);
}

std::optional<Variant> PrimeiroValorMemorizado(std::string_view sql, const Variant& valores, TnDMConexao* con) {
  const auto linha = PrimeiraLinhaMemorizada(sql, valores, con);
  if (!linha) return std::nullopt;
  // A found row always yields a value here, which leaves nullopt to mean that there was no row.
  return linha->empty() ? Variant::Null() : linha->front();
}

std::uint64_t LeiturasMemorizadasNoServidor() noexcept { return NoServidor(); }

}  // namespace pl
