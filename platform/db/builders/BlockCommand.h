#pragma once
// Queues of statements run in the order they were added, on one connection,
// inside the caller's transaction; and rows of one table turned into INSERTs.
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/Enums.h"
#include "platform/core/Variant.h"
#include "platform/db/DBErros.h"
#include "platform/db/builders/SQLGenerator.h"

namespace pl {

class TnDMConexao;

// Rows for one table: each row becomes an INSERT with its values bound.
class TCommandInsert {
 public:
  // `colunas` is "A, B, C"; names must be plain identifiers.
  TCommandInsert(std::string_view tabela, std::string_view colunas, TTipoCon tipoCon = TTipoCon::FireBird);
  TCommandInsert(std::string_view tabela, const std::vector<std::string>& colunas,
                 TTipoCon tipoCon = TTipoCon::FireBird);

  // A row, its values in column order; a count other than the columns'
  // raises. An array Variant gives the values of one row.
  void AddValues(const std::vector<Variant>& valores);
  void AddValues(std::initializer_list<Variant> valores) { AddValues(std::vector<Variant>(valores)); }
  void AddValues(const Variant& valores);
  void LimparValues() noexcept { linhas_.clear(); }
  int Count() const noexcept { return static_cast<int>(linhas_.size()); }
  // Hands the rows over, in order, leaving none (to record them some other way).
  std::vector<std::vector<Variant>> RetirarLinhas() noexcept { return std::exchange(linhas_, {}); }

  // One INSERT per row, in the order the rows were added.
  std::vector<TComandoSQL> ToCommandList() const;
  // Inserts the rows, in order, as one prepared statement bound row by row
  // (ExecutarSQLLote): in the caller's transaction, where the first failing
  // row raises and undoes it. The rows are dropped whether it passes or
  // fails. The rows inserted. With `adiavel` the rows may wait inside a
  // TAdiamentoGravacao scope (ExecutarSQLLote).
  std::int64_t Executar(TnDMConexao* con = nullptr, bool adiavel = false);

 private:
  // The table, its column count and the INSERT text, checked and built once
  // per table and column list for the process (the monthly run builds the
  // same wide inserts for every employee).
  struct TForma {
    std::string tabela;
    std::size_t colunas = 0;
    std::string sql;
  };
  static std::shared_ptr<const TForma> Forma(std::string_view tabela, std::string_view colunas,
                                             const std::vector<std::string>* lista);

  std::shared_ptr<const TForma> forma_;
  std::vector<std::vector<Variant>> linhas_;
};

// A queue of statements. ExecuteBlock runs them in order in the caller's
// transaction and empties the queue (also when one fails: what was not run
// is dropped, so a later call never runs it by surprise).
class TBlockCommand {
 public:
  explicit TBlockCommand(TTipoCon tipoCon, int tamanho = 0);
  TBlockCommand(TnDMConexao* con, TTipoCon tipoCon, int tamanho = 0);
  virtual ~TBlockCommand();
  TBlockCommand(const TBlockCommand&) = delete;
  TBlockCommand& operator=(const TBlockCommand&) = delete;

  // A statement text (or stored name) without values, or with values bound
  // in order to its distinct :NAMEs, or a built statement.
  void AddCommand(std::string_view sql);
  void AddCommand(std::string_view sql, const Variant& valores);
  void AddCommand(TComandoSQL comando);
  void AddCommands(const std::vector<TComandoSQL>& comandos);

  int Count() const noexcept { return static_cast<int>(comandos_.size()); }
  const std::vector<TComandoSQL>& Commands() const noexcept { return comandos_; }
  void LimparCommands() noexcept { comandos_.clear(); }

  // Runs what is queued; the rows affected.
  std::int64_t ExecuteBlock();
  // The same inside a transaction of its own (joined to one already open):
  // committed when every statement passed, rolled back and raised otherwise.
  std::int64_t ExecutarComTransacao();

  TTipoCon TipoCon() const noexcept { return tipoCon_; }
  int Tamanho() const noexcept { return tamanho_; }

 protected:
  virtual void Adicionado() {}
  // Runs one statement; the rows affected.
  virtual std::int64_t ExecutarUm(const TComandoSQL& comando);
  // Runs `n` consecutive statements of the same text: one prepared statement
  // bound row by row (ExecutarSQLLote); the rows affected.
  virtual std::int64_t ExecutarMesmoTexto(const TComandoSQL* comandos, std::size_t n);
  TnDMConexao& Conexao() const;

  TnDMConexao* con_;
  TTipoCon tipoCon_;
  int tamanho_;
  std::vector<TComandoSQL> comandos_;

 private:
  // The :NAMEs of the texts added with values.
  std::unordered_map<std::string, std::vector<std::string>> nomes_;
};

// A queue that runs itself whenever it holds `tamanho` statements (500 when
// 0 is given); ExecuteBlock runs what is left.
class TAutoExecBlockCommand : public TBlockCommand {
 public:
  TAutoExecBlockCommand(TnDMConexao* con, TTipoCon tipoCon, int tamanho = 0);

 protected:
  void Adicionado() override;
};

// As TAutoExecBlockCommand, its runs marked deferrable (ExecutarSQLLote):
// inside a TAdiamentoGravacao scope on PostgreSQL they wait and go to the
// server with the next round trip (a failing row raises there); elsewhere
// they run at once.
class TAdiavelBlockCommand : public TAutoExecBlockCommand {
 public:
  using TAutoExecBlockCommand::TAutoExecBlockCommand;

 protected:
  std::int64_t ExecutarUm(const TComandoSQL& comando) override;
  std::int64_t ExecutarMesmoTexto(const TComandoSQL* comandos, std::size_t n) override;
};

// As TAutoExecBlockCommand, each statement under a save point: a failure of
// a tolerated kind (a duplicate key, say) undoes only that statement and the
// run goes on; any other failure undoes only that statement and raises,
// leaving the transaction open for the caller to commit or roll back.
class TConvBlockCommand : public TAutoExecBlockCommand {
 public:
  TConvBlockCommand(TnDMConexao* con, TTipoCon tipoCon, int tamanho = 0,
                    std::vector<TnDBErros> toleradas = {neKeyViolation});

  // Statements skipped for a tolerated failure since creation.
  int Ignorados() const noexcept { return ignorados_; }

 protected:
  std::int64_t ExecutarUm(const TComandoSQL& comando) override;
  // Each statement on its own, under its save point.
  std::int64_t ExecutarMesmoTexto(const TComandoSQL* comandos, std::size_t n) override;

 private:
  std::vector<TnDBErros> toleradas_;
  int ignorados_ = 0;
};

}  // namespace pl
