#pragma once
// Database errors and their classification.
#include <exception>
#include <string>

#include "platform/core/Exceptions.h"

namespace pl {

enum TnDBErros : int {
  neDesconhecido = 0,
  neKeyViolation = 1,           // primary key or unique constraint
  neFKViolation = 2,            // foreign key
  neRegistroNaoEncontrado = 3,  // the row to change is gone
  neIndexUnico = 4,             // unique index
  neConflitoConcorrente = 5,    // another transaction changes the same rows
  neServidorSemResposta = 6,    // the server cannot be reached
  neCodificacao = 7,            // a text in an encoding other than the one it declares
  neBancoDanificado = 8,        // the engine found a damaged page, index or file
};

// A failure reported by the database (or by reaching it). The message is the
// database's own, prefixed with what was being done when that helps.
class EDatabaseError : public Exception {
 public:
  EDatabaseError(const std::string& msg, TnDBErros tipo = neDesconhecido, long codigo = 0, std::string sqlState = {})
      : Exception(msg), tipo_(tipo), codigo_(codigo), sqlState_(std::move(sqlState)) {}
  TnDBErros Tipo() const noexcept { return tipo_; }
  long Codigo() const noexcept { return codigo_; }  // Firebird gds code, 0 on PostgreSQL
  const std::string& SQLState() const noexcept { return sqlState_; }

 private:
  TnDBErros tipo_;
  long codigo_;
  std::string sqlState_;
};

// The transaction was undone by an earlier failure; work done in it is lost.
class ETransacaoDesfeita : public EDatabaseError {
 public:
  using EDatabaseError::EDatabaseError;
};

// The kind of a database failure; neDesconhecido for any other exception.
TnDBErros ErroBanco(const std::exception& e);

// Whether a failure's text carries the statement the db layer appends to
// an engine's report (".\nComando: ..."), under whatever words callers put
// before it.
bool TemComandoSQL(const std::string& mensagem);

// A database failure in the clerk's words: `frase` (what was being done, of
// whom), the words callers put before the report (its leading lines ending
// in ':', in parentheses), then the engine's report as "Detalhe do motor:",
// without the statement. A report already said in Portuguese by the db
// layer keeps its sentence.
std::string FraseErroBanco(const std::string& frase, const std::string& mensagem);
// The engine reported damage (neBancoDanificado) to this process: work that
// writes stops there rather than go on writing into the damaged file, even
// where the failure reached it wrapped in another exception.
bool BancoDanificado();
// The engine could not write for want of space on the database's disk.
bool DiscoDoBancoCheio(const EDatabaseError& e);

}  // namespace pl
