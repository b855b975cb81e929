/*
 * Queues SQL commands with their parameters and sends them to the database in batches.
 * TCommandInsert shares one validated INSERT text per table and column list and collects rows,
 * which leave either as a command list or as one batch. In TBlockCommand every added command
 * passes through Adicionado, and ExecuteBlock cuts the queue into runs of equal text for
 * ExecutarMesmoTexto. The derived classes change only when the queue is sent and how a run or a
 * single command is executed.
 */
#include "platform/db/builders/BlockCommand.h"

#include <algorithm>
#include <mutex>

#include "platform/core/Exceptions.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlTexto.h"
#include "platform/db/builders/TextoSQL.h"

namespace pl {

// --- TCommandInsert -----------------------------------------------------------------

TCommandInsert::TCommandInsert(std::string_view tabela, std::string_view colunas, TTipoCon)
    : forma_(Forma(tabela, colunas, nullptr)) {}

// The names are joined with a one-character NUL view just to form the cache key, so {"A,B"} and
// {"A", "B"} get different keys; the explicit length 1 keeps the NUL from reading as an empty
// string.
TCommandInsert::TCommandInsert(std::string_view tabela, const std::vector<std::string>& colunas, TTipoCon)
    : forma_(Forma(tabela, builders::Juntar(colunas, std::string_view("\0", 1)), &colunas)) {}

std::shared_ptr<const TCommandInsert::TForma> TCommandInsert::Forma(std::string_view tabela, std::string_view colunas,
                                                                    const std::vector<std::string>* lista) {
  // Keyed by the texts as given and by the form they came in (a listed name
  // holding a comma must still raise).
  std::string chave;
  chave.reserve(tabela.size() + colunas.size() + 1);
  chave.append(tabela).push_back(lista ? '\1' : '\0');
  chave.append(colunas);
  // Never destroyed: static destructors elsewhere may still build inserts.
  static auto* trava = new std::mutex;
  static auto* formas = new std::unordered_map<std::string, std::shared_ptr<const TForma>>;
  {
    std::lock_guard<std::mutex> g(*trava);
    auto it = formas->find(chave);
    if (it != formas->end()) return it->second;
  }
  // The form is built and validated outside the lock, so a bad name raises without holding the
  // mutex and leaves nothing in the cache.
  auto f = std::make_shared<TForma>();
  f->tabela = builders::Aparar(tabela);
  builders::ValidarIdentificador(f->tabela, "tabela");
  const std::vector<std::string> separadas = lista ? std::vector<std::string>{} : builders::SepararLista(colunas);
  const std::vector<std::string>& nomes = lista ? *lista : separadas;
  if (nomes.empty()) throw Exception("Nenhuma coluna informada para incluir em " + f->tabela);
  std::vector<std::string> aparadas, marcadores;
  for (const std::string& c : nomes) {
    aparadas.push_back(builders::Aparar(c));
    builders::ValidarIdentificador(aparadas.back(), "coluna");
    // Markers count from 1, so two columns give :V1 and :V2; ToCommandList must name its
    // parameters the same way.
    marcadores.push_back(":V" + std::to_string(aparadas.size()));
  }
  f->colunas = aparadas.size();
  f->sql = "INSERT INTO " + f->tabela + " (" + builders::Juntar(aparadas) + ") VALUES (" +
           builders::Juntar(marcadores) + ")";
  std::lock_guard<std::mutex> g(*trava);
  // Bounded: texts built at run time with other column lists do not pile up.
  if (formas->size() >= 512) formas->clear();
  // If another thread stored the same key meanwhile, emplace keeps that entry and returns it.
  // Commands hold a shared_ptr, so clearing the map does not take away the form they use.
  return formas->emplace(std::move(chave), std::move(f)).first->second;
}

void TCommandInsert::AddValues(const std::vector<Variant>& valores) {
  if (valores.size() != forma_->colunas)
    throw Exception("Inclusão em " + forma_->tabela + ": " + std::to_string(valores.size()) + " valores para " +
                    std::to_string(forma_->colunas) + " colunas");
  linhas_.push_back(valores);
}

// A value that is not an array counts as a row of one column, and so passes only when the form has
// exactly one.
void TCommandInsert::AddValues(const Variant& valores) {
  if (valores.IsArray())
    AddValues(valores.AsArray());
  else
    AddValues(std::vector<Variant>{valores});
}

std::vector<TComandoSQL> TCommandInsert::ToCommandList() const {
  std::vector<TComandoSQL> r;
  r.reserve(linhas_.size());
  for (const auto& linha : linhas_) {
    TComandoSQL c;
    c.sql = forma_->sql;
    for (size_t i = 0; i < linha.size(); ++i) c.params.Add("V" + std::to_string(i + 1)).SetValue(linha[i]);
    r.push_back(std::move(c));
  }
  return r;
}

// The rows are taken out before the call, so a failed batch is not sent again by a second call,
// while the form stays for new rows. With no rows it returns 0 without using the connection.
std::int64_t TCommandInsert::Executar(TnDMConexao* con, bool adiavel) {
  std::vector<std::vector<Variant>> linhas;
  linhas.swap(linhas_);
  if (linhas.empty()) return 0;
  return ExecutarSQLLote(forma_->sql, linhas, con, adiavel);
}

// --- TBlockCommand ----------------------------------------------------------------

TBlockCommand::TBlockCommand(TTipoCon tipoCon, int tamanho) : TBlockCommand(nullptr, tipoCon, tamanho) {}

TBlockCommand::TBlockCommand(TnDMConexao* con, TTipoCon tipoCon, int tamanho)
    : con_(con), tipoCon_(tipoCon), tamanho_(tamanho) {}

TBlockCommand::~TBlockCommand() = default;

// Without a connection of its own, the command looks one up at each use, so the one in force at
// execution counts, not the one at construction.
TnDMConexao& TBlockCommand::Conexao() const {
  if (con_) return *con_;
  return ConexaoExigida();
}

void TBlockCommand::AddCommand(std::string_view sql) { AddCommand(sql, Variant()); }

void TBlockCommand::AddCommand(std::string_view sql, const Variant& valores) {
  TComandoSQL c;
  c.sql = builders::Aparar(sql);
  if (c.sql.empty()) return;
  // The values go to the distinct :NAMEs in order of first appearance; the
  // texts added row after row are read once.
  auto achado = nomes_.find(c.sql);
  if (achado == nomes_.end()) {
    // Only distinct names are kept: a text using :A twice and :B once takes two values. The key is
    // the trimmed text as given, not what PegarSQL returns for it.
    std::vector<std::string> lidos = ProcessarSQL(PegarSQL(c.sql), tipoCon_, false).nomes;
    // Clearing must come before the emplace, since the reference taken below points into this map.
    if (nomes_.size() >= 64) nomes_.clear();
    achado = nomes_.emplace(c.sql, std::move(lidos)).first;
  }
  const std::vector<std::string>& nomes = achado->second;
  std::vector<Variant> v;
  if (valores.IsArray())
    v = valores.AsArray();
  else if (!valores.IsEmpty())
    v.push_back(valores);
  // An empty Variant supplies no values and so fits only a text without parameters. The check
  // precedes queuing, so a mismatch leaves the queue as it was.
  if (v.size() != nomes.size())
    throw Exception("Foram informados " + std::to_string(v.size()) + " valores para " +
                    std::to_string(nomes.size()) + " parâmetros do comando");
  for (size_t i = 0; i < nomes.size(); ++i) c.params.Add(nomes[i]).SetValue(v[i]);
  AddCommand(std::move(c));
}

// The command is in the queue before the hook runs, so an override of Adicionado may execute the
// queue with it included.
void TBlockCommand::AddCommand(TComandoSQL comando) {
  comandos_.push_back(std::move(comando));
  Adicionado();
}

void TBlockCommand::AddCommands(const std::vector<TComandoSQL>& comandos) {
  for (const auto& c : comandos) AddCommand(c);
}

std::int64_t TBlockCommand::ExecutarUm(const TComandoSQL& comando) {
  return ExecutarSQLDireto(comando.sql, comando.params, &Conexao());
}

namespace {
// `n` consecutive statements of one text as one batch.
std::int64_t EmLote(const TComandoSQL* comandos, std::size_t n, TnDMConexao& con, bool adiavel) {
  // Only pointers are gathered; the commands belong to the caller and must outlive the call, as
  // the local queue in ExecuteBlock does.
  std::vector<const TParams*> linhas;
  linhas.reserve(n);
  for (std::size_t i = 0; i < n; ++i) linhas.push_back(&comandos[i].params);
  return ExecutarSQLLote(comandos->sql, linhas, &con, adiavel);
}
}  // namespace

std::int64_t TBlockCommand::ExecutarMesmoTexto(const TComandoSQL* comandos, std::size_t n) {
  if (n == 1) return ExecutarUm(*comandos);
  return EmLote(comandos, n, Conexao(), false);
}

std::int64_t TBlockCommand::ExecuteBlock() {
  std::vector<TComandoSQL> fila;
  // Emptied before anything runs: if a command raises, the rest of this queue is discarded and not
  // left for the next call.
  fila.swap(comandos_);
  std::int64_t total = 0;
  // Runs of the same text go together, in the order they were added.
  for (std::size_t i = 0; i < fila.size();) {
    // Only neighbours are grouped, so that execution order holds: texts A, A, B, A give runs of 2,
    // 1 and 1.
    std::size_t f = i + 1;
    while (f < fila.size() && fila[f].sql == fila[i].sql) ++f;
    total += ExecutarMesmoTexto(&fila[i], f - i);
    i = f;
  }
  return total;
}

// Rolls back on any exception and passes the original on. The connection is fetched once, so
// start, commit and rollback act on the same one.
std::int64_t TBlockCommand::ExecutarComTransacao() {
  TnDMConexao& con = Conexao();
  con.StartTransaction(1, true, false);
  std::int64_t total = 0;
  try {
    total = ExecuteBlock();
  } catch (...) {
    con.RollBack(1);
    throw;
  }
  con.Commit(1);
  return total;
}

// --- TAutoExecBlockCommand --------------------------------------------------------------

TAutoExecBlockCommand::TAutoExecBlockCommand(TnDMConexao* con, TTipoCon tipoCon, int tamanho)
    : TBlockCommand(con, tipoCon, tamanho > 0 ? tamanho : 500) {}

// A size of zero or less became 500 in the constructor, so the threshold is at least 1. Commands
// short of it stay queued until ExecuteBlock is called.
void TAutoExecBlockCommand::Adicionado() {
  if (Count() >= tamanho_) ExecuteBlock();
}

// --- TAdiavelBlockCommand --------------------------------------------------------------

std::int64_t TAdiavelBlockCommand::ExecutarUm(const TComandoSQL& comando) { return ExecutarMesmoTexto(&comando, 1); }

// Even a run of one goes through the batch call, because that is where the adiavel flag is passed.
// ExecutarUm forwards here, so this must not call it back.
std::int64_t TAdiavelBlockCommand::ExecutarMesmoTexto(const TComandoSQL* comandos, std::size_t n) {
  return EmLote(comandos, n, Conexao(), true);
}

// --- TConvBlockCommand ----------------------------------------------------------------

TConvBlockCommand::TConvBlockCommand(TnDMConexao* con, TTipoCon tipoCon, int tamanho,
                                     std::vector<TnDBErros> toleradas)
    : TAutoExecBlockCommand(con, tipoCon, tamanho), toleradas_(std::move(toleradas)) {}

// Runs are split into single statements so that a tolerated error drops one row and not the whole
// run.
std::int64_t TConvBlockCommand::ExecutarMesmoTexto(const TComandoSQL* comandos, std::size_t n) {
  std::int64_t total = 0;
  for (std::size_t i = 0; i < n; ++i) total += ExecutarUm(comandos[i]);
  return total;
}

std::int64_t TConvBlockCommand::ExecutarUm(const TComandoSQL& comando) {
  TnDMConexao& con = Conexao();
  auto tolerada = [&](const EDatabaseError& e) {
    return std::find(toleradas_.begin(), toleradas_.end(), ErroBanco(e)) != toleradas_.end();
  };
  if (!con.EmTransacao()) {
    // Outside a transaction each statement stands alone.
    try {
      return ExecutarSQLDireto(comando.sql, comando.params, &con);
    } catch (const ETransacaoDesfeita&) {
      // Caught first, so this error goes up even if its code is among the tolerated ones.
      throw;
    } catch (const EDatabaseError& e) {
      if (!tolerada(e)) throw;
      ++ignorados_;
      return 0;
    }
  }
  // PostgreSQL refuses further statements in a transaction after an error until it goes back to a
  // save point, so each statement gets its own.
  TSavePoint sp(&con);
  try {
    std::int64_t n = ExecutarSQLDireto(comando.sql, comando.params, &con);
    sp.Liberar();
    return n;
  } catch (const ETransacaoDesfeita&) {
    throw;
  } catch (const EDatabaseError& e) {
    if (!tolerada(e)) throw;  // the save point undoes this statement; the rest is the caller's
    ++ignorados_;
    // Leaving without Liberar lets the save point undo the failed statement; it adds 0 to the
    // total and shows only in ignorados_.
    return 0;
  }
}

}  // namespace pl
