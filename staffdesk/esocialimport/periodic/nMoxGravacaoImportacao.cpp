/*
 * Turns the child rows of one imported record (company, worker, period) into SQL, updating the
 * rows whose key the database holds and inserting the rest. Tabela and Adicionar only queue
 * statements; Executar sends them in the order queued. To know which keys exist, Tabela asks
 * Gravadas, which on PostgreSQL can answer from rows read ahead for the whole batch. That
 * read-ahead lives in the current TnGravadasLoteImportacao, reached through gLote, and Executar
 * marks there what it changes so that later reads go to the database. The Travar functions make
 * imports of the same company wait for each other.
 */
#include "staffdesk/esocialimport/periodic/nMoxGravacaoImportacao.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/DBErros.h"
#include "platform/db/ExecutarSQL.h"
#include "staffdesk/esocialimport/engine/nMoxeSocialEventoBind.h"

namespace staffdesk {

namespace {

// One text per key value, the same for a value of the record and the value
// the database gives back.
std::string TextoChave(const pl::Variant& v) {
  // Null gets a marker of its own, so it differs from an empty text. A date becomes its whole day
  // with a "D" in front, which keeps it apart from an equal integer: 43160.75 gives "D43160". The
  // small addition absorbs rounding, so 43160.9999999999 counts as day 43161.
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

// For error messages only; keys are compared through TextoChave.
std::string Descricao(const pl::Variant& v) {
  if (v.IsClear()) return "nulo";
  if (v.Type() == pl::VarType::Date) return pl::FormatDateTime("yyyy-mm-dd", v.AsDateTime());
  return v.AsString();
}

// The innermost batch alive, or null outside any batch.
TnGravadasLoteImportacao* gLote = nullptr;

// Names the rows of one worker and period in one table. The separator keeps neighbouring fields
// from running together, as company 1 with "23" and company 12 with "3" would. The CPF is cut the
// way the server compares it, so two spellings the server holds equal give one name.
std::string Alvo(const std::string& tabela, int empresa, const std::string& cpf, const std::string& perApur) {
  return tabela + '\x1f' + std::to_string(empresa) + '\x1f' + TextoComoServidorCompara(cpf) + '\x1f' + perApur;
}

// Firebird reports a row another transaction changed and committed while
// this one waited (update conflict, deadlock) or a key it inserted meanwhile.
bool ConflitoDeTrava(const pl::EDatabaseError& e) {
  const long c = e.Codigo();
  return c == 335544336 || c == 335544345 || c == 335545096 || c == 335544665 || c == 335544349;
}

}  // namespace

// Writing the company's row takes its lock, which the database keeps until the surrounding
// transaction ends; call it inside the transaction that must exclude other imports of the company.
// Without a connection it does nothing.
void TravarImportacaoEmpresa(int codigoEmpresa) {
  pl::TnDMConexao* con = pl::nDMConexao();
  if (!con) return;
  const bool pg = con->PegarTipoCon() == pl::TTipoCon::PostgreSQL;
  // PostgreSQL waits for the holder and then takes the row; Firebird waits
  // too but then reports the conflict, and the statement is run again.
  const char* sql = pg ? "INSERT INTO IMPXMLTRAVAEMPRESA (CODIGOEMPRESA, INICIO) VALUES (:E, CURRENT_TIMESTAMP) "
                         "ON CONFLICT (CODIGOEMPRESA) DO UPDATE SET INICIO = EXCLUDED.INICIO"
                       : "UPDATE OR INSERT INTO IMPXMLTRAVAEMPRESA (CODIGOEMPRESA, INICIO) VALUES (:E, "
                         "CURRENT_TIMESTAMP) MATCHING (CODIGOEMPRESA)";
  // Each attempt has its own savepoint, so a failed one is undone without losing what the
  // transaction did before it.
  for (int tentativa = 0;; ++tentativa) {
    pl::TSavePoint ponto(con);
    try {
      pl::ExecutarSQLDireto(sql, pl::Variant(std::vector<pl::Variant>{codigoEmpresa}));
      ponto.Liberar();
      return;
    } catch (const pl::EDatabaseError& e) {
      // Only a Firebird lock conflict is tried again. Counting from 0, the attempt numbered 1000
      // is the last, and its error goes to the caller.
      if (pg || !ConflitoDeTrava(e) || tentativa == 1000) throw;
      ponto.Desfazer();
    }
  }
}

void TravarImportacaoEmpresas(const std::set<int>& empresas) {
  // The set gives the companies in ascending order, so two runs that both need 3 and 7 take 3
  // first and cannot each hold the one the other waits for.
  for (const int e : empresas)
    if (e > 0) TravarImportacaoEmpresa(e);
}

std::string TextoComoServidorCompara(std::string texto) {
  const pl::TnDMConexao* con = pl::nDMConexao();
  // Firebird ignores trailing spaces when it compares texts, so "A " and "A" are one value there;
  // elsewhere the text stays as it is.
  if (con && con->PegarTipoCon() == pl::TTipoCon::FireBird)
    while (!texto.empty() && texto.back() == ' ') texto.pop_back();
  return texto;
}

// Becomes the current batch and remembers the one before it, so batches must end in the reverse
// order of their creation. On a server other than PostgreSQL it stays inactive and Gravadas
// queries record by record.
TnGravadasLoteImportacao::TnGravadasLoteImportacao() : anterior_(gLote) {
  const pl::TnDMConexao* con = pl::nDMConexao();
  ativo_ = con && con->PegarTipoCon() == pl::TTipoCon::PostgreSQL;
  gLote = this;
}
TnGravadasLoteImportacao::~TnGravadasLoteImportacao() { gLote = anterior_; }

void TnGravadasLoteImportacao::Incluir(int codigoEmpresa, const std::string& perApur, const std::string& cpfTrab) {
  // Name all the workers of a company before the first read of a table: Gravadas reads that table
  // ahead once, and a worker added later would appear to have no rows in it.
  if (ativo_) trabalhadores_[std::to_string(codigoEmpresa)].insert(cpfTrab + '\x1f' + perApur);
}

std::vector<TLinhaImportacao> TnGravacaoImportacao::Gravadas(const std::string& tabela,
                                                             const std::vector<std::string>& colunas) const {
  std::string lista;
  for (std::size_t i = 0; i < colunas.size(); ++i) lista += (i ? ", " : "") + colunas[i];
  std::vector<TLinhaImportacao> r;
  // `de` is the first wanted column: 0 for the direct query, 2 for the read-ahead, whose rows
  // start with the CPF and the period.
  auto linha = [&](const pl::TnClientDataSet& ds, int de) {
    TLinhaImportacao l;
    for (int i = de; i < de + static_cast<int>(colunas.size()); ++i) l.push_back(ds.Fields(i)->AsVariant());
    return l;
  };
  const std::string empresa = std::to_string(empresa_), trabalhador = cpf_ + '\x1f' + perApur_;
  const auto nomeados = gLote ? gLote->trabalhadores_.find(empresa) : decltype(gLote->trabalhadores_.end()){};
  // The database is asked directly when there is no active batch, when the worker and period were
  // not named, or when the batch has already written to them, since the rows read ahead would then
  // be out of date.
  if (!gLote || !gLote->ativo_ || nomeados == gLote->trabalhadores_.end() || !nomeados->second.count(trabalhador) ||
      gLote->alteradas_.count(Alvo(tabela, empresa_, cpf_, perApur_))) {
    auto ds = pl::ExecutarSQL("SELECT " + lista + " FROM " + tabela +
                                  " WHERE CODIGOEMPRESA = :E AND CPFTRAB = :C AND PERAPUR = :P",
                              pl::Variant(TLinhaImportacao{empresa_, cpf_, perApur_}));
    for (; !ds->Eof(); ds->Next()) r.push_back(linha(*ds, 0));
    return r;
  }
  // The column list is part of the key because the stored rows hold just those columns, in that
  // order.
  const std::string chave = tabela + '\x1f' + lista + '\x1f' + empresa;
  auto it = gLote->lidas_.find(chave);
  if (it == gLote->lidas_.end()) {
    it = gLote->lidas_.emplace(chave, std::map<std::string, std::vector<TLinhaImportacao>>{}).first;
    // A worker named with several periods is looked up once; the query brings all periods and the
    // rows are split below.
    std::set<std::string> distintos;
    for (const std::string& t : nomeados->second) distintos.insert(t.substr(0, t.find('\x1f')));
    const std::vector<std::string> cpfs(distintos.begin(), distintos.end());
    auto& porTrabalhador = it->second;
    // One look-up on the worker's index per key (the lateral join keeps the
    // planner, without statistics on the rows the run itself wrote, from
    // scanning the company's rows); the period is matched here, exactly, as
    // "=" on PostgreSQL does.
    constexpr std::size_t kPorVez = 250;
    // With 600 CPFs this makes three queries, of 250, 250 and 100; the markers restart at :K0 in
    // each.
    for (std::size_t de = 0; de < cpfs.size(); de += kPorVez) {
      const std::size_t ate = std::min(cpfs.size(), de + kPorVez);
      std::string valores;
      TLinhaImportacao parametros;
      for (std::size_t k = de; k < ate; ++k) {
        valores += (k > de ? ", (:K" : "(:K") + std::to_string(k - de) + ")";
        parametros.emplace_back(cpfs[k]);
      }
      // :E comes after the :K markers in the statement, so the company is the last parameter.
      parametros.emplace_back(empresa_);
      auto ds = pl::ExecutarSQL("SELECT K.C, T.* FROM (VALUES " + valores + ") AS K(C) CROSS JOIN LATERAL (SELECT PERAPUR, " +
                                    lista + " FROM " + tabela + " WHERE CODIGOEMPRESA = :E AND CPFTRAB = K.C OFFSET 0) AS T",
                                pl::Variant(parametros));
      for (; !ds->Eof(); ds->Next()) {
        // A row without a period would not match "PERAPUR = :P" in the direct query either.
        if (ds->Fields(1)->IsNull()) continue;
        porTrabalhador[ds->Fields(0)->AsString() + '\x1f' + ds->Fields(1)->AsString()].push_back(linha(*ds, 2));
      }
    }
  }
  auto l = it->second.find(trabalhador);
  return l == it->second.end() ? r : l->second;
}

pl::Variant DataTextoImportacao(const std::string& texto) {
  if (pl::Trim(texto).empty()) return pl::Variant::Null();
  return pl::Variant::FromDate(TnMoxeSocialEventoBindBase::ParseDate(pl::Trim(texto)));
}

pl::Variant NumeroTextoImportacao(const std::string& texto, const char* coluna) {
  const std::string t = pl::Trim(texto);
  if (t.empty()) return pl::Variant::Null();
  std::size_t i = t[0] == '-' ? 1 : 0;
  // At most 18 characters, sign included, so the conversion cannot overflow 64 bits. A lone "-"
  // fails because no digit follows it.
  bool ok = i < t.size() && t.size() <= 18;
  for (std::size_t j = i; ok && j < t.size(); ++j) ok = t[j] >= '0' && t[j] <= '9';
  if (!ok) throw pl::Exception(std::string("Valor inválido para ") + coluna + ": \"" + texto + "\"");
  return pl::Variant(static_cast<long long>(std::stoll(t)));
}

TnGravacaoImportacao::TnGravacaoImportacao(int codigoEmpresa, std::string cpfTrab, std::string perApur)
    : empresa_(codigoEmpresa), cpf_(std::move(cpfTrab)), perApur_(std::move(perApur)) {}

void TnGravacaoImportacao::Adicionar(const std::string& tabela, std::string sql, TLinhaImportacao valores) {
  // Only the record's own company, worker and period are marked as changed, so a statement added
  // here must not write rows of another.
  escritas_.insert(Alvo(tabela, empresa_, cpf_, perApur_));
  comandos_.push_back({std::move(sql), {std::move(valores)}});
}

// Splits the rows by whether their key is already in the database. Statements still in the queue
// are not seen, so rows with the same new key passed in two calls before Executar would both
// become inserts.
void TnGravacaoImportacao::Tabela(const TTabelaFilhaImportacao& t, const std::vector<TLinhaImportacao>& linhas) {
  if (linhas.empty()) return;
  // Positions follow the order of t.Chave, not of t.Colunas, because Gravadas returns the key
  // columns in that order and both key texts must be built alike.
  std::vector<std::size_t> posChave;
  std::vector<bool> ehChave(t.Colunas.size(), false);
  for (const std::string& c : t.Chave)
    for (std::size_t i = 0; i < t.Colunas.size(); ++i)
      if (t.Colunas[i] == c) {
        posChave.push_back(i);
        ehChave[i] = true;
      }
  if (posChave.size() != t.Chave.size()) throw pl::Exception(std::string("Chave sem coluna na tabela ") + t.Nome);
  std::set<std::string> gravadas;
  for (const TLinhaImportacao& g : Gravadas(t.Nome, t.Chave)) {
    std::string k;
    for (std::size_t i = 0; i < t.Chave.size(); ++i) k += TextoChave(g[i]) + '\x1f';
    gravadas.insert(std::move(k));
  }
  // Every worker and period the rows name, besides the record's.
  escritas_.insert(Alvo(t.Nome, empresa_, cpf_, perApur_));
  int pe = -1, pc = -1, pp = -1;
  for (std::size_t i = 0; i < t.Colunas.size(); ++i) {
    if (t.Colunas[i] == "CODIGOEMPRESA") pe = static_cast<int>(i);
    if (t.Colunas[i] == "CPFTRAB") pc = static_cast<int>(i);
    if (t.Colunas[i] == "PERAPUR") pp = static_cast<int>(i);
  }
  // Only for tables that carry all three columns; a row with one of them null names no worker and
  // period to mark.
  if (pe >= 0 && pc >= 0 && pp >= 0)
    for (const TLinhaImportacao& l : linhas)
      if (!l[pe].IsClear() && !l[pc].IsClear() && !l[pp].IsClear())
        escritas_.insert(Alvo(t.Nome, static_cast<int>(l[pe].AsInt64()), l[pc].AsString(), l[pp].AsString()));
  // Columns outside the key, numbered on their own: with columns A, B, C and key A this gives "B =
  // :V0, C = :V1".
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
    // Two new rows with one key would both be inserted, and two existing ones would silently leave
    // the last in place, so the repetition is refused, naming the key.
    if (!vistas.insert(k).second)
      throw pl::Exception(std::string(" O XML traz duas linhas da tabela ") + t.Nome + " com a mesma chave (" +
                          descricao + ").");
    if (!gravadas.count(k)) {
      inserts.push_back(l);
      continue;
    }
    if (nOutras == 0) continue;  // the key columns only: the staged row already says it all
    // Values go in the order of the markers: first those of SET, then those of WHERE.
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
        // Pushed only for a key column that has a value: with X = 5 and Y null the condition is "X
        // = :K0 AND Y IS NULL" and takes one value.
        v.push_back(l[posChave[i]]);
      }
    }
    comandos_.push_back({"UPDATE " + std::string(t.Nome) + " SET " + sets + " WHERE " + where, {std::move(v)}});
  }
  // All new rows share one statement text and are queued as a single command, after the updates of
  // this call.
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
  if (gLote)
    gLote->alteradas_.insert(escritas_.begin(), escritas_.end());
  pl::TAdiamentoGravacao adiar;
  // The queue is not emptied afterwards; a second call would send the same statements again.
  for (const auto& [sql, linhas] : comandos_) pl::ExecutarSQLLote(sql, linhas, nullptr, true);
  adiar.Concluir();
}

}  // namespace staffdesk
