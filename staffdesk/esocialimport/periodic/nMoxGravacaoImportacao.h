#pragma once
// Staging of one import record with its group rows: every existence test
// runs before anything is written (against the database as it was before the
// record), each group row becomes an update of the staged row under its key
// or an insert (the inserts of a table go together), and two rows of one
// group under one key fail the record naming the table and the key.
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Variant.h"

namespace staffdesk {

using TLinhaImportacao = std::vector<pl::Variant>;

// A group table: its columns in the order written and, among them, the
// columns of its key in the order of the key.
struct TTabelaFilhaImportacao {
  const char* Nome;
  std::vector<std::string> Colunas;
  std::vector<std::string> Chave;
};

class TnGravacaoImportacao {
 public:
  // The staged rows a record can meet are those of its company, worker and
  // period (every group table carries the three columns).
  TnGravacaoImportacao(int codigoEmpresa, std::string cpfTrab, std::string perApur);

  void Tabela(const TTabelaFilhaImportacao& t, const std::vector<TLinhaImportacao>& linhas);
  void Adicionar(std::string sql, TLinhaImportacao valores);
  // Runs what was gathered, in order.
  void Executar();

 private:
  int empresa_;
  std::string cpf_, perApur_;
  std::vector<std::pair<std::string, std::vector<TLinhaImportacao>>> comandos_;
};

// "yyyy-mm-dd" into a date; an empty text is null; anything else raises
// "Data Inválida <text>".
pl::Variant DataTextoImportacao(const std::string& texto);
// A number kept as text, for an integer column: null when empty; a text
// that is no number raises naming the column.
pl::Variant NumeroTextoImportacao(const std::string& texto, const char* coluna);

}  // namespace staffdesk
