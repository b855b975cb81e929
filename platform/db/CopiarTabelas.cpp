/*
 * Builds a set of tables that share a record's key columns, then deletes, re-keys or exports the
 * rows matching the filters. AddEntityByTable and AddEntity fill entidades_, SetarValorFiltro
 * fills filtros_, and Executar needs at least one filter. A run takes the tables whose keys cover
 * the filters (TemFiltros), narrows them to those with matching rows (ComLinhas), and gets each
 * statement from Comando and its parameters from Valores. The methods upper-case and trim the
 * names they are given, so later comparisons are plain string equality. The order of entidades_ is
 * the order of execution.
 */
#include "platform/db/CopiarTabelas.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "platform/core/Exceptions.h"
#include "platform/core/StrUtils.h"
#include "platform/db/CatalogoSchema.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"

namespace pl {

namespace {

std::string Maiuscula(std::string_view s) { return UpperCase(Trim(s)); }

std::string Juntar(const std::vector<std::string>& v, std::string_view sep) {
  std::string r;
  for (const std::string& s : v) r += (r.empty() ? "" : std::string(sep)) + s;
  return r;
}

}  // namespace

std::vector<std::string> TabelasComColunas(const std::vector<std::string>& colunas) {
  std::string lista;
  for (const std::string& c : colunas) {
    // The names go into the statement as literal text, not as parameters, so each one must pass as
    // an identifier first.
    ValidarIdentificadorSQL(c);
    lista += (lista.empty() ? "'" : ", '") + Maiuscula(c) + "'";
  }
  // With no columns the condition would read IN (), which is not valid SQL.
  if (lista.empty()) return {};
  // Without a global connection pg is false and the Firebird text is chosen.
  const bool pg = nDMConexao() && nDMConexao()->PegarTipoCon() == TTipoCon::PostgreSQL;
  // The catalogue has one row per table column, so a table carrying all the wanted columns forms a
  // group of exactly that many rows: for two names, HAVING COUNT(*) = 2. The names in colunas must
  // therefore be distinct. Views and system tables are filtered out.
  const std::string sql =
      pg ? "SELECT UPPER(C.TABLE_NAME) AS TABELA FROM INFORMATION_SCHEMA.COLUMNS C JOIN INFORMATION_SCHEMA.TABLES T "
           "ON T.TABLE_SCHEMA = C.TABLE_SCHEMA AND T.TABLE_NAME = C.TABLE_NAME WHERE C.TABLE_SCHEMA = "
           "CURRENT_SCHEMA() AND T.TABLE_TYPE = 'BASE TABLE' AND UPPER(C.COLUMN_NAME) IN (" +
               lista + ") GROUP BY C.TABLE_NAME HAVING COUNT(*) = " + IntToStr(static_cast<int>(colunas.size()))
         : "SELECT TRIM(RF.RDB$RELATION_NAME) AS TABELA FROM RDB$RELATION_FIELDS RF JOIN RDB$RELATIONS R ON "
           "R.RDB$RELATION_NAME = RF.RDB$RELATION_NAME WHERE COALESCE(R.RDB$SYSTEM_FLAG, 0) = 0 AND R.RDB$VIEW_BLR "
           "IS NULL AND COALESCE(R.RDB$RELATION_TYPE, 0) = 0 AND TRIM(RF.RDB$FIELD_NAME) IN (" +
               lista + ") GROUP BY RF.RDB$RELATION_NAME HAVING COUNT(*) = " +
               IntToStr(static_cast<int>(colunas.size()));
  std::vector<std::string> r;
  auto ds = ExecutarSQL(sql);
  for (ds->First(); !ds->Eof(); ds->Next()) r.push_back(Maiuscula(ds->Fields(0)->AsString()));
  std::sort(r.begin(), r.end());
  return r;
}

// Counts the wanted columns that the table has and compares that with how many were asked for. An
// unknown table counts 0 and gives false, and so does an empty column list.
bool TabelaTemColunas(std::string_view tabela, const std::vector<std::string>& colunas) {
  const std::string t = Maiuscula(tabela);
  ValidarIdentificadorSQL(t);
  std::string lista;
  for (const std::string& c : colunas) {
    ValidarIdentificadorSQL(c);
    lista += (lista.empty() ? "'" : ", '") + Maiuscula(c) + "'";
  }
  if (lista.empty()) return false;
  const bool pg = nDMConexao() && nDMConexao()->PegarTipoCon() == TTipoCon::PostgreSQL;
  // The system catalogues by the table's name (Firebird: its index; the
  // blank-padded CHAR names compare equal to the bare names).
  const std::string sql =
      pg ? "SELECT COUNT(DISTINCT UPPER(A.ATTNAME)) FROM PG_CATALOG.PG_CLASS C JOIN PG_CATALOG.PG_ATTRIBUTE A ON "
           "A.ATTRELID = C.OID WHERE C.RELNAMESPACE = CAST(CURRENT_SCHEMA() AS REGNAMESPACE) AND C.RELKIND IN "
           "('r', 'p') AND UPPER(C.RELNAME) = '" +
               t + "' AND A.ATTNUM > 0 AND NOT A.ATTISDROPPED AND UPPER(A.ATTNAME) IN (" + lista + ")"
         : "SELECT COUNT(*) FROM RDB$RELATION_FIELDS RF JOIN RDB$RELATIONS R ON R.RDB$RELATION_NAME = "
           "RF.RDB$RELATION_NAME WHERE RF.RDB$RELATION_NAME = '" +
               t + "' AND COALESCE(R.RDB$SYSTEM_FLAG, 0) = 0 AND R.RDB$VIEW_BLR IS NULL AND "
               "COALESCE(R.RDB$RELATION_TYPE, 0) = 0 AND RF.RDB$FIELD_NAME IN (" + lista + ")";
  // The catalogue counts a column once however often it was asked for, so repeats are dropped
  // first: {"SEQ", "seq"} is expected to count 1, not 2.
  std::vector<std::string> distintas;
  for (const std::string& c : colunas) distintas.push_back(Maiuscula(c));
  std::sort(distintas.begin(), distintas.end());
  distintas.erase(std::unique(distintas.begin(), distintas.end()), distintas.end());
  return ExecutarSQL(sql)->Fields(0)->AsInteger() == static_cast<int>(distintas.size());
}

// Collects the dependants first and the table itself afterwards. Without a primary key there is
// nothing to look for in other tables, so that case throws before the set is changed.
void TnCopiarTabelas::AddEntityByTable(std::string_view tabela, bool) {
  const std::string t = Maiuscula(tabela);
  ValidarIdentificadorSQL(t);
  const std::vector<std::string> chaves = StrToStrArray(PegarChavePrimaria(t), ",");
  if (chaves.empty()) throw Exception("TnCopiarTabelas: a tabela " + t + " não tem chave primária.");
  std::vector<std::string> relacoes;
  for (const std::string& dep : TabelasComColunas(chaves)) {
    // The table carries its own key columns, so the search finds it too; it is added after the
    // loop.
    if (dep == t) continue;
    // A table already in the set keeps the key columns it was given earlier, but is still listed
    // as a dependant.
    if (!Entity(dep)) AddEntity(dep, chaves);
    relacoes.push_back(dep);
  }
  // Taken only after the loop, because adding entries can move the vector's elements and leave an
  // earlier reference dangling. The rotate below moves them as well, so principal must not be used
  // after it.
  TEntidade& principal = AddEntity(t, chaves);
  principal.Entidade = true;
  principal.Relacoes = std::move(relacoes);
  // The main table last: its dependants go first.
  auto it = std::find_if(entidades_.begin(), entidades_.end(), [&](const TEntidade& e) { return e.Tabela == t; });
  // Moves the one entry to the end and keeps the order of the others: with the main table T, [A,
  // T, B] becomes [A, B, T].
  std::rotate(it, it + 1, entidades_.end());
}

// The returned reference holds only until the set next changes. For a table already present just
// the keys are replaced; its Entidade flag, its Relacoes and its place in the order stay.
TnCopiarTabelas::TEntidade& TnCopiarTabelas::AddEntity(std::string_view tabela,
                                                         const std::vector<std::string>& chaves) {
  const std::string t = Maiuscula(tabela);
  ValidarIdentificadorSQL(t);
  std::vector<std::string> k;
  for (const std::string& c : chaves) {
    ValidarIdentificadorSQL(c);
    k.push_back(Maiuscula(c));
  }
  if (TEntidade* e = Entity(t)) {
    e->Chaves = k;
    return *e;
  }
  entidades_.push_back(TEntidade{t, k, false, {}});
  return entidades_.back();
}

TnCopiarTabelas::TEntidade* TnCopiarTabelas::Entity(std::string_view tabela) {
  const std::string t = Maiuscula(tabela);
  for (TEntidade& e : entidades_)
    if (e.Tabela == t) return &e;
  return nullptr;
}

// Also drops the name from the other entries' Relacoes, so AsDisplayText no longer shows it as a
// dependant.
void TnCopiarTabelas::DeleteEntity(std::string_view tabela) {
  const std::string t = Maiuscula(tabela);
  std::erase_if(entidades_, [&](const TEntidade& e) { return e.Tabela == t; });
  for (TEntidade& e : entidades_) std::erase(e.Relacoes, t);
}

// One filter per column: a second call for the same column replaces the values and keeps its
// position. That position matters, since Condicao, Comando and Valores all follow the order of
// filtros_.
void TnCopiarTabelas::SetarValorFiltro(std::string_view coluna, const Variant& de, const Variant& para) {
  const std::string c = Maiuscula(coluna);
  ValidarIdentificadorSQL(c);
  for (TFiltro& f : filtros_)
    if (f.Coluna == c) {
      f.De = de;
      f.Para = para;
      return;
    }
  filtros_.push_back(TFiltro{c, de, para});
}

// Every filter column must be among the table's keys. With filters on two columns, a table keyed
// by only one of them is skipped, because the missing condition would select rows of other
// records.
bool TnCopiarTabelas::TemFiltros(const TEntidade& e) const {
  if (filtros_.empty()) return false;
  for (const TFiltro& f : filtros_)
    if (std::find(e.Chaves.begin(), e.Chaves.end(), f.Coluna) == e.Chaves.end()) return false;
  return true;
}

std::string TnCopiarTabelas::Condicao(const TEntidade&) const {
  std::string w;
  for (const TFiltro& f : filtros_) w += (w.empty() ? " WHERE " : " AND ") + f.Coluna + " = :DE_" + f.Coluna;
  return w;
}

// Columns whose value does not change are left out of SET but stay in WHERE. With filters A 1 -> 1
// and B 10 -> 20 the text is UPDATE T SET B = :PARA_B WHERE A = :DE_A AND B = :DE_B. When no value
// changes the text is empty, and callers must skip it.
std::string TnCopiarTabelas::Comando(const TEntidade& e, bool excluir) const {
  if (excluir) return "DELETE FROM " + e.Tabela + Condicao(e);
  std::string set;
  for (const TFiltro& f : filtros_)
    if (!(f.De == f.Para)) set += (set.empty() ? "" : ", ") + f.Coluna + " = :PARA_" + f.Coluna;
  if (set.empty()) return {};
  return "UPDATE " + e.Tabela + " SET " + set + Condicao(e);
}

// Must list the values in the order in which Comando writes the parameters: the changed "to"
// values of SET, then the "from" values of WHERE. For the example there, that is {20, 1, 10}; a
// delete takes {1, 10}.
std::vector<Variant> TnCopiarTabelas::Valores(const TEntidade&, bool excluir) const {
  std::vector<Variant> v;
  if (!excluir)
    for (const TFiltro& f : filtros_)
      if (!(f.De == f.Para)) v.push_back(f.Para);
  for (const TFiltro& f : filtros_) v.push_back(f.De);
  return v;
}

// The tables of the set that hold selected rows, asked a few dozen at a
// time in one query each: a run then touches only those, and the few
// statement texts stay prepared from one record to the next.
std::vector<const TnCopiarTabelas::TEntidade*> TnCopiarTabelas::ComLinhas() const {
  constexpr std::size_t kPorConsulta = 60;  // Firebird allows 255 contexts in a query
  const bool pg = nDMConexao() && nDMConexao()->PegarTipoCon() == TTipoCon::PostgreSQL;
  // These point into entidades_, so the set must not change while the result is in use.
  std::vector<const TEntidade*> candidatas, r;
  for (const TEntidade& e : entidades_)
    if (TemFiltros(e)) candidatas.push_back(&e);
  std::vector<Variant> de;
  for (const TFiltro& f : filtros_) de.push_back(f.De);
  // With 130 candidates the queries cover 0 to 59, 60 to 119 and 120 to 129.
  for (std::size_t i = 0; i < candidatas.size(); i += kPorConsulta) {
    const std::size_t fim = std::min(candidatas.size(), i + kPorConsulta);
    std::string sql;
    // Each branch yields its index k in candidatas if the table has a matching row. k runs on
    // across the batches, so it needs no offset when read back. Firebird needs a FROM, hence its
    // one-row RDB$DATABASE.
    for (std::size_t k = i; k < fim; ++k)
      sql += (sql.empty() ? "" : " UNION ALL ") + std::string("SELECT ") + IntToStr(static_cast<int>(k)) +
             " AS T" + (pg ? "" : " FROM RDB$DATABASE") + " WHERE EXISTS(SELECT 1 FROM " + candidatas[k]->Tabela +
             Condicao(*candidatas[k]) + ")";
    auto ds = ExecutarSQL(sql, Variant(de));
    std::vector<int> achadas;
    for (ds->First(); !ds->Eof(); ds->Next()) achadas.push_back(ds->Fields(0)->AsInteger());
    // UNION ALL promises no row order; sorting the indexes restores the order of the set, which
    // keeps a main table behind its dependants.
    std::sort(achadas.begin(), achadas.end());
    for (int k : achadas) r.push_back(candidatas[static_cast<std::size_t>(k)]);
  }
  return r;
}

// excluir alone decides between DELETE and UPDATE, so it wins when mover is set too.
std::int64_t TnCopiarTabelas::Executar(bool excluir, bool copiar, bool mover) {
  if (copiar && !excluir && !mover) throw Exception("TnCopiarTabelas.Executar: não disponível ainda");
  if (filtros_.empty()) throw Exception("TnCopiarTabelas: informe os filtros antes de executar.");
  TTransacao transacao(nDMConexao(), 1);
  // Must come before ComLinhas: the callback may change the set, which would invalidate the
  // pointers, and rows it changes are then seen by the search.
  if (OnExecutar) OnExecutar();
  std::int64_t linhas = 0;
  for (const TEntidade* e : ComLinhas()) {
    const std::string sql = Comando(*e, excluir);
    if (sql.empty()) continue;
    const std::vector<Variant> v = Valores(*e, excluir);
    linhas += ExecutarSQLDireto(sql, Variant(v));
  }
  transacao.Commit();
  return linhas;
}

std::vector<std::string> TnCopiarTabelas::ExportarDados(const std::string& pasta) {
  std::vector<std::string> arquivos;
  if (filtros_.empty()) return arquivos;
  std::filesystem::create_directories(pasta);
  for (const TEntidade& e : entidades_) {
    if (!TemFiltros(e)) continue;
    std::vector<Variant> de;
    for (const TFiltro& f : filtros_) de.push_back(f.De);
    auto ds = ExecutarSQL("SELECT * FROM " + e.Tabela + Condicao(e), Variant(de));
    if (ds->IsEmpty()) continue;
    const std::string caminho = (std::filesystem::path(pasta) / (e.Tabela + ".txt")).string();
    // Binary mode keeps the written "\r\n" as it is; text mode on Windows would turn it into
    // "\r\r\n".
    std::ofstream out(caminho, std::ios::binary | std::ios::trunc);
    if (!out) throw Exception("Não foi possível gravar o arquivo " + caminho);
    for (int i = 0; i < ds->FieldCount(); ++i) out << (i ? ";" : "") << ds->Fields(i)->FieldName();
    out << "\r\n";
    for (ds->First(); !ds->Eof(); ds->Next()) {
      // A null is written as nothing between its separators, as in 1;;X, so each line keeps the
      // header's number of fields.
      for (int i = 0; i < ds->FieldCount(); ++i)
        out << (i ? ";" : "") << (ds->Fields(i)->IsNull() ? std::string() : ds->Fields(i)->AsString());
      out << "\r\n";
    }
    if (!out) throw Exception("Não foi possível gravar o arquivo " + caminho);
    arquivos.push_back(caminho);
  }
  return arquivos;
}

std::string TnCopiarTabelas::AsDisplayText() const {
  std::string r;
  for (const TEntidade& e : entidades_) {
    r += e.Tabela + " (" + Juntar(e.Chaves, ", ") + ")";
    // Only a table added through AddEntityByTable gets the arrow and its dependants.
    if (e.Entidade) r += " -> " + Juntar(e.Relacoes, ", ");
    r += "\r\n";
  }
  return r;
}

// Asks the database nothing, so tables without matching rows are listed as well, though a run
// would pass over them. Parameters appear by name, not by value.
std::string TnCopiarTabelas::TextoComandos(bool excluir) const {
  std::string r;
  for (const TEntidade& e : entidades_)
    if (TemFiltros(e)) {
      const std::string sql = Comando(e, excluir);
      if (!sql.empty()) r += sql + ";\r\n";
    }
  return r;
}

}  // namespace pl
