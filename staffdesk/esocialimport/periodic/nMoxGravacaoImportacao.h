#pragma once
// Staging of one import record with its group rows: every existence test
// runs before anything is written (against the database as it was before the
// record), each group row becomes an update of the staged row under its key
// or an insert (the inserts of a table go together), and two rows of one
// group under one key fail the record naming the table and the key.
#include <map>
#include <set>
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
  // `tabela` is the table the statement writes.
  void Adicionar(const std::string& tabela, std::string sql, TLinhaImportacao valores);
  // Runs what was gathered, in order.
  void Executar();
  // The staged rows of `tabela` of the record's company, worker and period,
  // as the given columns.
  std::vector<TLinhaImportacao> Gravadas(const std::string& tabela, const std::vector<std::string>& colunas) const;

 private:
  int empresa_;
  std::string cpf_, perApur_;
  std::vector<std::pair<std::string, std::vector<TLinhaImportacao>>> comandos_;
  std::set<std::string> escritas_;  // table, company, worker and period written
};

// While one lives (a folder batch, inside its transaction, on PostgreSQL),
// the staged rows of a table for the workers the batch named are read from
// the server once (keyed by an IN list) and kept by worker, so the records
// of the batch do not each query (and first send the writes waiting). A
// worker's rows of a table written in the scope, and a worker not named,
// are read from the server as before. On Firebird, in process, the look-up
// per record on the index costs less than an IN list on its second column.
class TnGravadasLoteImportacao {
 public:
  TnGravadasLoteImportacao();
  ~TnGravadasLoteImportacao();
  TnGravadasLoteImportacao(const TnGravadasLoteImportacao&) = delete;
  TnGravadasLoteImportacao& operator=(const TnGravadasLoteImportacao&) = delete;
  // A worker and period of the company the batch's records will meet.
  void Incluir(int codigoEmpresa, const std::string& perApur, const std::string& cpfTrab);

 private:
  friend class TnGravacaoImportacao;
  TnGravadasLoteImportacao* anterior_;
  bool ativo_;
  // Key: company and period; the workers named.
  std::map<std::string, std::set<std::string>> trabalhadores_;
  // Key: table, columns, company and period; then by worker.
  std::map<std::string, std::map<std::string, std::vector<TLinhaImportacao>>> lidas_;
  std::set<std::string> alteradas_;  // table, company, worker and period
};

// Takes the company's staging lock (its row of IMPXMLTRAVAEMPRESA) in the
// running transaction, waiting while another import's batch of the company
// holds it: batches of one company are staged one after the other, so a
// record always meets what an earlier batch of any run committed and the
// duplicate rules refuse it. Held until the transaction ends (also when its
// process dies).
void TravarImportacaoEmpresa(int codigoEmpresa);
// The same for each company (0 left out), in ascending order, so two runs
// over several companies never wait for each other in a circle.
void TravarImportacaoEmpresas(const std::set<int>& empresas);

// A text as the server's "=" compares it (Firebird leaves out trailing
// blanks).
std::string TextoComoServidorCompara(std::string texto);

// "yyyy-mm-dd" into a date; an empty text is null; anything else raises
// "Data Inválida <text>".
pl::Variant DataTextoImportacao(const std::string& texto);
// A number kept as text, for an integer column: null when empty; a text
// that is no number raises naming the column.
pl::Variant NumeroTextoImportacao(const std::string& texto, const char* coluna);

}  // namespace staffdesk
