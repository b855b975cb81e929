#include "platform/db/LeiturasMemorizadas.h"

#include <cstdio>
#include <unordered_map>
#include <utility>

#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/detail/ConexaoImpl.h"

namespace pl {

namespace {

struct TMemoria {
  int escopos = 0;
  std::uint64_t geracao = 0;  // the connection's count of writes when the answers were kept
  std::unordered_map<std::string, std::optional<std::vector<Variant>>> respostas;
};

// Per connection; a connection is used by one thread at a time.
std::unordered_map<const TnDMConexao*, TMemoria>& Memorias() {
  thread_local std::unordered_map<const TnDMConexao*, TMemoria> m;
  return m;
}

std::uint64_t& NoServidor() {
  thread_local std::uint64_t n = 0;
  return n;
}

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
      std::snprintf(b, sizeof b, "%a", v.Type() == VarType::Date ? v.AsDateTime() : v.AsFloat());
      k += b;
      break;
    }
    default:
      k += v.AsString();
  }
  k += '\x1e';
}

std::optional<std::vector<Variant>> Consultar(std::string_view sql, const Variant& valores, TnDMConexao* con) {
  ++NoServidor();
  auto ds = ExecutarSQL(sql, valores, true, false, -1, {}, con);
  if (ds->Eof()) return std::nullopt;
  std::vector<Variant> linha;
  linha.reserve(static_cast<std::size_t>(ds->FieldCount()));
  for (int i = 0; i < ds->FieldCount(); ++i) linha.push_back(ds->Fields(i)->AsVariant());
  return linha;
}

}  // namespace

TLeiturasMemorizadas::TLeiturasMemorizadas(TnDMConexao* con) : con_(con ? con : nDMConexao()) {
  if (!con_) return;
  TMemoria& m = Memorias()[con_];
  if (m.escopos++ == 0) {
    m.respostas.clear();
    m.geracao = con_->impl().geracaoEscritas;
  }
}

TLeiturasMemorizadas::~TLeiturasMemorizadas() {
  if (!con_) return;
  auto& todas = Memorias();
  auto it = todas.find(con_);
  if (it != todas.end() && --it->second.escopos <= 0) todas.erase(it);
}

std::optional<std::vector<Variant>> PrimeiraLinhaMemorizada(std::string_view sql, const Variant& valores, TnDMConexao* con) {
  if (!con) con = nDMConexao();
  auto& todas = Memorias();
  auto it = con ? todas.find(con) : todas.end();
  if (it == todas.end() || it->second.escopos <= 0) return Consultar(sql, valores, con);
  TMemoria& m = it->second;
  const std::uint64_t geracao = con->impl().geracaoEscritas;
  if (geracao != m.geracao) {
    m.respostas.clear();
    m.geracao = geracao;
  }
  std::string k(sql);
  k += '\x1f';
  Chave(k, valores);
  if (auto r = m.respostas.find(k); r != m.respostas.end()) return r->second;
  std::optional<std::vector<Variant>> resposta = Consultar(sql, valores, con);
  // A write of the query itself (none expected) makes the answer stale.
  if (con->impl().geracaoEscritas == m.geracao) m.respostas.emplace(std::move(k), resposta);
  return resposta;
}

std::optional<Variant> PrimeiroValorMemorizado(std::string_view sql, const Variant& valores, TnDMConexao* con) {
  const auto linha = PrimeiraLinhaMemorizada(sql, valores, con);
  if (!linha) return std::nullopt;
  return linha->empty() ? Variant::Null() : linha->front();
}

std::uint64_t LeiturasMemorizadasNoServidor() noexcept { return NoServidor(); }

}  // namespace pl
