#pragma once
// The database connection of the process and its transactions.
//
// One physical transaction serves every numbered transaction: a start inside
// an open one is counted and only the outer commit commits; a rollback drops
// the whole nest (the outer levels' Commit then raises ETransacaoDesfeita,
// their RollBack is quiet). A read-only start inside a write transaction
// joins it. A statement outside any transaction commits on its own. A
// statement that fails inside a transaction rolls the whole transaction back
// (unless a TSavePoint is open), so nothing of it is left behind.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/db/DBErros.h"
#include "platform/db/SqlTexto.h"

namespace pl {

class TnClientDataSet;

struct TConfigConexao {
  TTipoCon Tipo = TTipoCon::FireBird;  // 0 Firebird, 3 PostgreSQL
  std::string Banco;               // Firebird: file path ("host:/path" for a server); PostgreSQL: libpq text
  std::string Usuario = "SYSDBA";  // Firebird user
  std::string Senha;               // never written to messages or logs
  std::string Nome;                // configuration name (INI section)

  // "fb:/path/file.fdb" or "pg:host=... dbname=..."; raises on anything else.
  static TConfigConexao DeEspecificacao(std::string_view texto);
  // Why DeEspecificacao would refuse the text (a missing or unknown prefix,
  // nothing after it), never showing it; "" when it takes it.
  static std::string ErroEspecificacao(std::string_view texto);
  // Section `secao` of the product's connection INI (keys Tipo 0/3, Banco,
  // Usuario, Senha); the first section when `secao` is empty.
  static TConfigConexao DeIni(const std::string& arquivo, std::string_view secao = {});
  // Names the database for messages: the file, or host/port/dbname.
  std::string Descricao() const;
  // libpq text with the user and password of the INI when the text has none,
  // and TCP keep-alives (PostgreSQL), or SOCI text (Firebird).
  std::string TextoConexao() const;
};

class TnDMConexao {
 public:
  // Connects; raises EDatabaseError naming the database when it cannot. With
  // `conferirSchema` the database must carry the schema this build was made
  // with (SCHEMAVERSAO).
  explicit TnDMConexao(const TConfigConexao& cfg, bool conferirSchema = true);
  ~TnDMConexao();
  TnDMConexao(const TnDMConexao&) = delete;
  TnDMConexao& operator=(const TnDMConexao&) = delete;

  TTipoCon PegarTipoCon() const noexcept;
  const TConfigConexao& Config() const noexcept;

  // The logged-in user (written to CODIGOUSUARIO columns).
  int CodigoUsuario() const noexcept { return codigoUsuario_; }
  const std::string& NomeUsuario() const noexcept { return nomeUsuario_; }
  void SetUsuario(int codigo, std::string nome) {
    codigoUsuario_ = codigo;
    nomeUsuario_ = std::move(nome);
  }

  // --- transactions -----------------------------------------------------------
  void StartTransaction(int id = 1, bool = true, bool = false);
  void Commit(int id = 1);
  void RollBack(int id = 1);
  void StartTransactionRO(int id = 1);
  void CommitRO(int id = 1);
  // Abandons a read-only level: the outermost one ends the physical
  // transaction without committing; inside a write transaction it only
  // leaves its level and the write transaction goes on.
  void RollBackRO(int id = 1);
  void CommitAll();
  bool InTransaction(int id = 1) const noexcept;  // a write nest of that id is open
  bool EmTransacao() const noexcept;              // any physical transaction is open
  int NivelTransacao(int id = 1) const noexcept;  // depth of the write nest of that id

  // Runs `acao` after the real commit of the running write transaction (the
  // outermost level's, or a forced one), in the order given; a rollback of
  // the transaction, or of a save point opened before the call, discards it
  // (the callable is destroyed: what it owns is released, nothing runs).
  // Without an open write transaction it runs at once; after a rollback whose
  // outer levels are still to close it is dropped. An action that raises
  // does not stop the ones after it; the first error is raised by the
  // commit, which stays done.
  void AposCommit(std::function<void()> acao);

  // Commits the running write transaction and starts a new one when it has
  // been open for the limit (ms; TempoForceCommitStartTransactionLimite when
  // negative); the nest counts stay. True when it committed. Only the
  // outermost level commits: inside a caller's transaction (a nest deeper
  // than one, a read-only start included) or an open save point nothing
  // happens and the commit is left to the caller.
  bool ForceCommitStartTransactionTempo(int id = 1, std::int64_t limiteMs = -1);
  std::int64_t TempoForceCommitStartTransactionLimite = 60000;

  // The connection's own control (keep-alive); returns the previous setting.
  bool ControleConexao(bool ativo);
  bool ControleConexaoAtivo() const noexcept { return controle_; }

  // Runs a statement text as it stands (no escapes, no parameters), in the
  // current transaction or committing on its own.
  void ExecuteDirect(std::string_view sql);
  // A query whose rows come back as a client dataset.
  std::unique_ptr<TnClientDataSet> ExecuteQueryView(std::string_view sql);

  // Drops the prepared statements kept for reuse.
  void LimparCacheSQL();

  struct Impl;
  Impl& impl() noexcept { return *d_; }

 private:
  std::unique_ptr<Impl> d_;
  int codigoUsuario_ = 0;
  std::string nomeUsuario_ = "SYSDBA";
  bool controle_ = true;
};

// The process's connection; nullptr when none is open (some tests).
TnDMConexao* nDMConexao() noexcept;
// The process's connection for a statement; raises "Nenhuma conexão com o
// banco de dados está aberta" when none is open, and remembers that it did,
// so that the host can say how to name a database.
TnDMConexao& ConexaoExigida();
bool FaltouConexao() noexcept;
// Opens a connection and makes it the process's one (closing a previous one).
TnDMConexao& AbrirConexao(const TConfigConexao& cfg, bool conferirSchema = true);
void FecharConexao() noexcept;

// Makes `con` the connection nDMConexao() answers in the calling thread for
// the scope's lifetime (a second session working beside the process's one,
// e.g. another run in a worker thread); the caller keeps `con` open.
class TConexaoDaThread {
 public:
  explicit TConexaoDaThread(TnDMConexao* con);
  ~TConexaoDaThread();
  TConexaoDaThread(const TConexaoDaThread&) = delete;
  TConexaoDaThread& operator=(const TConexaoDaThread&) = delete;

 private:
  TnDMConexao* anterior_;
};

// Write transaction of a scope: started on construction, rolled back on
// destruction unless Commit was called. No-op without a connection.
class TTransacao {
 public:
  explicit TTransacao(TnDMConexao* con = nDMConexao(), int id = 1);
  ~TTransacao();
  TTransacao(const TTransacao&) = delete;
  TTransacao& operator=(const TTransacao&) = delete;
  void Commit();

 private:
  TnDMConexao* con_;
  int id_;
  bool aberta_;
};

// Read-only transaction of a scope: started on construction, committed by
// Commit, abandoned (RollBackRO) on destruction otherwise. No-op without a
// connection.
class TTransacaoRO {
 public:
  explicit TTransacaoRO(TnDMConexao* con = nDMConexao(), int id = 1);
  ~TTransacaoRO();
  TTransacaoRO(const TTransacaoRO&) = delete;
  TTransacaoRO& operator=(const TTransacaoRO&) = delete;
  void Commit();

 private:
  TnDMConexao* con_;
  int id_;
  bool aberta_;
};

// Rows the recording writes in bulk may wait, inside this scope, on
// PostgreSQL: the ExecutarSQLLote calls marked deferrable keep their rows in
// the session, and all of them go to the server together, in order, in one
// round trip, at Concluir or before any other statement of the connection
// (a failing row raises there, as it would have raised on its own). The
// scope's end without Concluir (an exception on its way out) sends them as
// well, as they would have been sent without the scope. Firebird runs the
// rows at once. Scopes nest; no-op without a connection.
class TAdiamentoGravacao {
 public:
  explicit TAdiamentoGravacao(TnDMConexao* con = nDMConexao());
  ~TAdiamentoGravacao();
  TAdiamentoGravacao(const TAdiamentoGravacao&) = delete;
  TAdiamentoGravacao& operator=(const TAdiamentoGravacao&) = delete;
  // Sends what waits and closes the scope.
  void Concluir();
  // Closes the scope leaving what waits for the next round trip of the
  // connection, whose failure raises there: the caller sends it (Concluir
  // of a scope) before it decides on the outcome.
  void Deixar();

 private:
  TnDMConexao* con_;
  bool aberto_;
};

// A save point inside the running transaction: a failing statement after it
// does not undo the whole transaction; the scope rolls back to the save point
// unless Liberar was called. Needs an open transaction.
class TSavePoint {
 public:
  explicit TSavePoint(TnDMConexao* con = nDMConexao());
  ~TSavePoint();
  TSavePoint(const TSavePoint&) = delete;
  TSavePoint& operator=(const TSavePoint&) = delete;
  void Liberar();   // keep the work done since the save point
  void Desfazer();  // undo it now, with what waited for the commit since (AposCommit)

 private:
  TnDMConexao* con_;
  std::string nome_;
  std::size_t aposCommit_ = 0;  // the actions waiting for the commit when it was opened
  unsigned geracao_ = 0;        // of the physical transaction it was opened in
  bool aberto_;
};

// The default transaction (transaction 1) of the process's connection;
// nothing happens without a connection.
void ComecarTransacao();
void ComitarTransacao();
void DesfazerTransacao();

// Prepares a Firebird root folder of the project's own in `pasta` (server
// mode SuperClassic, links to the system's engine files) and points the
// FIREBIRD environment variable at it, so that several processes can open
// the same database file. The folder must be private to the user (see
// ConferirPastaPrivada); its files are written afresh every time. Must run
// before the first Firebird connection of the process. When FIREBIRD is
// already set its folder is kept, once ConferirRaizFirebirdIndicada accepts
// it. The lock folder is checked too (ConferirPastaTravasFirebird). False
// when no engine installation was found (the connection then reports it);
// raises when a folder is unsafe.
bool PrepararRaizFirebird(const std::string& pasta);
// The one set-up of every program that opens a database, before its first
// connection: the Firebird root of PrepararRaizFirebird in the folder of
// FOLHA_FIREBIRD_RAIZ, else PastaRaizFirebirdPadrao, so that the host, the
// monitor, its workers and the other programs share an embedded database
// file instead of locking each other out.
void PrepararAmbienteFirebird();
// The default root: $XDG_RUNTIME_DIR/folha-firebird when that folder is the
// user's own, else /tmp/folha-firebird-<uid>.
std::string PastaRaizFirebirdPadrao();
// Creates `pasta` with mode 0700 when missing; else requires a real folder
// (not a symbolic link) owned by the user and writable by nobody else (one
// readable by others is closed to 0700). The folders above it must be real
// folders of root or of the user, writable by others only when sticky.
// Raises naming what is wrong and how to fix it.
void ConferirPastaPrivada(const std::string& pasta);

}  // namespace pl
