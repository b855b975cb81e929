#pragma once
// The repository of stored statements: named SQL texts kept as files under
// db/statements (compiled into the library), one file per name prefix.
//
// Each statement is a block opened by its header:
//   -- name: FuncSalario03  kind: query|model|command  dialect: any|pg
//   -- params: PCODIGOEMPRESA INTEGER "Empresa", PDATA DATE
//   -- columns: VALORSAL, DATAINICIAL, SEQ
//   -- format: A.CODIGOEMPRESA = 1 | 'x'
//   -- caption: Resultados da folha por contrato
//   SELECT ...
// "params" lists the :NAMEs in order of first appearance with their types
// (and, optionally, each one's caption in double quotes);
// "columns" the result columns of a query, in order; "format" sample
// arguments of a text with format placeholders (%s, %0:s ...), used only by
// the check; "caption" the description a clerk reads of a query (the
// lists of `folha consulta --lista` and of the web page). A "dialect: pg" block replaces the "any" block of
// the same name on PostgreSQL connections. Names ignore case; a name may have one block per dialect.
//
// The library installs the compiled-in repository as the hook of PegarSQL
// when it is loaded.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/FieldType.h"
#include "platform/db/ArquivosEmbutidos.h"

namespace pl {

enum class TTipoSQLArmazenado { Consulta, Modelo, Comando };  // query, model, command

struct TParamSQLArmazenado {
  std::string nome;  // upper case, without ':'
  std::string tipo;  // as written: INTEGER, NUMERIC(18,2), VARCHAR(20) ...
  TFieldType tipoCampo = ftUnknown;
  std::string legenda;  // "Empresa": the caption in quotes after the type; "" none
};

struct TSQLArmazenado {
  std::string nome;  // as written in the header
  TTipoSQLArmazenado tipo = TTipoSQLArmazenado::Consulta;
  bool dialetoPg = false;  // "dialect: pg"
  std::vector<TParamSQLArmazenado> params;
  std::vector<std::string> colunas;  // upper case
  // Each column's caption ("LIQUIDO \"Líquido\"" in columns:), "" none: the
  // header a clerk reads.
  std::vector<std::string> legendasColunas;
  std::vector<std::string> formato;  // sample format arguments
  bool temFormato = false;
  std::string legenda;  // "caption": what the query shows, in the clerk's words; "" none
  std::string texto;    // the SQL, without header and trailing ";"
  std::string arquivo;  // file it came from
  int linha = 0;        // line of its "-- name:" header
};

class TRepositorioSQLArmazenado {
 public:
  TRepositorioSQLArmazenado() = default;
  TRepositorioSQLArmazenado(const TRepositorioSQLArmazenado&) = delete;
  TRepositorioSQLArmazenado& operator=(const TRepositorioSQLArmazenado&) = delete;

  // Adds the blocks of one file ("Nome.sql"). Raises, naming file and line,
  // on a malformed header, a name whose prefix is not the file's, or a name
  // already stored for the same dialect.
  void Carregar(std::string_view arquivo, std::string_view texto);
  // Every file of a compiled-in set, then Conferir.
  void Carregar(const TConjuntoEmbutido& arquivos);
  // Raises when a "pg" block has no "any" block of its name.
  void Conferir() const;

  // The statement of a name for a connection kind (the "pg" block on kind 3
  // when there is one); nullptr for an unknown name.
  const TSQLArmazenado* Buscar(std::string_view nome, TTipoCon tipoCon) const;
  // Every block, both dialects, in name order.
  std::vector<const TSQLArmazenado*> Todos() const;
  std::size_t Quantidade() const noexcept { return qtd_; }

 private:
  struct TPar {
    std::unique_ptr<TSQLArmazenado> geral, pg;
  };
  std::map<std::string, TPar> itens_;  // by upper-case name
  std::size_t qtd_ = 0;
};

// The file a statement name belongs in: the name without its trailing digits
// and Ins/Upd/Del ("FuncSalario03" and "RescisaoUpd2" -> "FuncSalario",
// "Rescisao").
std::string PrefixoDoSQL(std::string_view nome);

// db/statements/**.sql as compiled into the library.
TConjuntoEmbutido ArquivosStatements();

// The repository compiled into the library, loaded on first use; a fault in
// the files (a duplicate name) raises here and on every PegarSQL of a name.
const TRepositorioSQLArmazenado& RepositorioSQL();

// The repository PegarSQL and the models use; the compiled-in one unless a
// test installed another. Returns the previous one (nullptr for the
// compiled-in one); pass nullptr to go back to it.
const TRepositorioSQLArmazenado* UsarRepositorioSQL(const TRepositorioSQLArmazenado* repositorio);
const TRepositorioSQLArmazenado& RepositorioSQLAtivo();

// The stored statement of a name for a connection kind; raises for an
// unknown name.
const TSQLArmazenado& PegarSQLArmazenado(std::string_view nome, TTipoCon tipoCon);

}  // namespace pl
