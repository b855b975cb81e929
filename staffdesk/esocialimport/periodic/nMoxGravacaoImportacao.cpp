#include "staffdesk/esocialimport/periodic/nMoxGravacaoImportacao.h"

#include <cmath>
#include <set>

#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "staffdesk/esocialimport/engine/nMoxeSocialEventoBind.h"

namespace staffdesk {

namespace {

// One text per key value, the same for a value of the record and the value
// the database gives back.
std::string TextoChave(const pl::Variant& v) {
  switch (v.Type()) {
    case pl::VarType::Empty:
    case pl::VarType::Null: return std::string(1, '\x01');
    case pl::VarType::Date: return "D" + std::to_string(static_cast<long long>(std::floor(v.AsDateTime() + 1e-9)));
    case pl::VarType::Integer:
    case pl::VarType::Int64:
    case pl::VarType::Boolean: return std::to_string(v.AsInt64());
    default: return v.AsString();
  }
}

std::string Descricao(const pl::Variant& v) {
  if (v.IsClear()) return "nulo";
  if (v.Type() == pl::VarType::Date) return pl::FormatDateTime("yyyy-mm-dd", v.AsDateTime());
  return v.AsString();
}

}  // namespace

pl::Variant DataTextoImportacao(const std::string& texto) {
  if (pl::Trim(texto).empty()) return pl::Variant::Null();
  return pl::Variant::FromDate(TnMoxeSocialEventoBindBase::ParseDate(pl::Trim(texto)));
}

pl::Variant NumeroTextoImportacao(const std::string& texto, const char* coluna) {
  const std::string t = pl::Trim(texto);
  if (t.empty()) return pl::Variant::Null();
  std::size_t i = t[0] == '-' ? 1 : 0;
  bool ok = i < t.size() && t.size() <= 18;
  for (std::size_t j = i; ok && j < t.size(); ++j) ok = t[j] >= '0' && t[j] <= '9';
  if (!ok) throw pl::Exception(std::string("Valor inválido para ") + coluna + ": \"" + texto + "\"");
  return pl::Variant(static_cast<long long>(std::stoll(t)));
}

TnGravacaoImportacao::TnGravacaoImportacao(int codigoEmpresa, std::string cpfTrab, std::string perApur)
    : empresa_(codigoEmpresa), cpf_(std::move(cpfTrab)), perApur_(std::move(perApur)) {}

void TnGravacaoImportacao::Adicionar(std::string sql, TLinhaImportacao valores) {
  comandos_.push_back({std::move(sql), {std::move(valores)}});
}

void TnGravacaoImportacao::Tabela(const TTabelaFilhaImportacao& t, const std::vector<TLinhaImportacao>& linhas) {
  if (linhas.empty()) return;
  std::vector<std::size_t> posChave;
  std::vector<bool> ehChave(t.Colunas.size(), false);
  for (const std::string& c : t.Chave)
    for (std::size_t i = 0; i < t.Colunas.size(); ++i)
      if (t.Colunas[i] == c) {
        posChave.push_back(i);
        ehChave[i] = true;
      }
  if (posChave.size() != t.Chave.size()) throw pl::Exception(std::string("Chave sem coluna na tabela ") + t.Nome);
  std::string colunasChave;
  for (std::size_t i = 0; i < t.Chave.size(); ++i) colunasChave += (i ? ", " : "") + t.Chave[i];
  std::set<std::string> gravadas;
  auto ds = pl::ExecutarSQL(std::string("SELECT ") + colunasChave + " FROM " + t.Nome +
                                " WHERE CODIGOEMPRESA = :E AND CPFTRAB = :C AND PERAPUR = :P",
                            pl::Variant(TLinhaImportacao{empresa_, cpf_, perApur_}));
  for (; !ds->Eof(); ds->Next()) {
    std::string k;
    for (std::size_t i = 0; i < t.Chave.size(); ++i) k += TextoChave(ds->Fields(static_cast<int>(i))->AsVariant()) + '\x1f';
    gravadas.insert(std::move(k));
  }
  std::string sets;
  int nOutras = 0;
  for (std::size_t i = 0; i < t.Colunas.size(); ++i)
    if (!ehChave[i]) {
      sets += (nOutras ? ", " : "") + t.Colunas[i] + " = :V" + std::to_string(nOutras);
      ++nOutras;
    }
  std::set<std::string> vistas;
  std::vector<TLinhaImportacao> inserts;
  for (const TLinhaImportacao& l : linhas) {
    std::string k, descricao;
    for (std::size_t i = 0; i < posChave.size(); ++i) {
      k += TextoChave(l[posChave[i]]) + '\x1f';
      descricao += (i ? ", " : "") + t.Chave[i] + "=" + Descricao(l[posChave[i]]);
    }
    if (!vistas.insert(k).second)
      throw pl::Exception(std::string(" O XML traz duas linhas da tabela ") + t.Nome + " com a mesma chave (" +
                          descricao + ").");
    if (!gravadas.count(k)) {
      inserts.push_back(l);
      continue;
    }
    if (nOutras == 0) continue;  // the key columns only: the staged row already says it all
    TLinhaImportacao v;
    for (std::size_t i = 0; i < t.Colunas.size(); ++i)
      if (!ehChave[i]) v.push_back(l[i]);
    // A key column without value is matched as such (= never matches null).
    std::string where;
    for (std::size_t i = 0; i < posChave.size(); ++i) {
      where += i ? " AND " : "";
      if (l[posChave[i]].IsClear()) {
        where += t.Chave[i] + " IS NULL";
      } else {
        where += t.Chave[i] + " = :K" + std::to_string(i);
        v.push_back(l[posChave[i]]);
      }
    }
    comandos_.push_back({"UPDATE " + std::string(t.Nome) + " SET " + sets + " WHERE " + where, {std::move(v)}});
  }
  if (!inserts.empty()) {
    std::string nomes, marcas;
    for (std::size_t i = 0; i < t.Colunas.size(); ++i) {
      nomes += (i ? ", " : "") + t.Colunas[i];
      marcas += (i ? ", :C" : ":C") + std::to_string(i);
    }
    comandos_.push_back(
        {"INSERT INTO " + std::string(t.Nome) + " (" + nomes + ") VALUES (" + marcas + ")", std::move(inserts)});
  }
}

void TnGravacaoImportacao::Executar() {
  // On PostgreSQL the statements go to the server together, in order, in one
  // round trip; a failing one raises here, inside the record's transaction.
  pl::TAdiamentoGravacao adiar;
  for (const auto& [sql, linhas] : comandos_) pl::ExecutarSQLLote(sql, linhas, nullptr, true);
  adiar.Concluir();
}

}  // namespace staffdesk
