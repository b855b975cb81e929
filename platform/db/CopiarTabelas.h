#pragma once
// Moving or deleting the rows of a record across every table that depends on
// it: a table set (the main table and the tables that carry its key
// columns, read from the database catalogue, since the schema declares no
// foreign keys between them), filters of "from" and "to" values on key
// columns, and a run that carries the selected rows to the "to" values or
// deletes them, in one transaction of the connection.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Variant.h"

namespace pl {

// The base tables of the connected database that carry every one of
// `colunas` (upper-case names, ordered by name).
std::vector<std::string> TabelasComColunas(const std::vector<std::string>& colunas);
// Whether `tabela` is a base table of the connected database carrying every
// one of `colunas`; reads the catalogue rows of that one table only.
bool TabelaTemColunas(std::string_view tabela, const std::vector<std::string>& colunas);

class TnCopiarTabelas {
 public:
  struct TEntidade {
    std::string Tabela;
    // The columns that tie the table to the record; the filters apply to them.
    std::vector<std::string> Chaves;
    // True for a table whose dependants were collected from the catalogue.
    bool Entidade = false;
    // The tables collected as its dependants.
    std::vector<std::string> Relacoes;
  };
  struct TFiltro {
    std::string Coluna;
    Variant De, Para;
  };

  // The table (its primary key as key columns) and every table of the
  // database that carries all of those columns, each with them as its keys.
  // `recursivo` is kept for the callers' sake: the dependants are found in
  // one pass.
  void AddEntityByTable(std::string_view tabela, bool recursivo = false);
  // A table with the given key columns (replaced when already in the set).
  TEntidade& AddEntity(std::string_view tabela, const std::vector<std::string>& chaves);
  // nullptr when the table is not in the set.
  TEntidade* Entity(std::string_view tabela);
  // Takes the table out of the set (its rows are then never touched).
  void DeleteEntity(std::string_view tabela);
  const std::vector<TEntidade>& Entidades() const { return entidades_; }

  // Forgets the filters.
  void Clear() { filtros_.clear(); }
  // Rows whose `coluna` holds `de` are selected; a move carries them to `para`.
  void SetarValorFiltro(std::string_view coluna, const Variant& de, const Variant& para);
  const std::vector<TFiltro>& Filtros() const { return filtros_; }

  // Called once during a run, inside its transaction, before any row of the
  // set is deleted or moved; it may still change the set.
  std::function<void()> OnExecutar;

  // `excluir`: the selected rows of every table of the set are deleted;
  // `mover`: they are carried to the "to" values. `copiar` (a copy beside
  // the origin) is not available yet. Everything runs in one transaction of
  // the connection (nested in the caller's): a failure undoes it all. Tables
  // that lack a filtered column are left alone. Returns the rows touched.
  std::int64_t Executar(bool excluir, bool copiar, bool mover);

  // Writes, for every table of the set with selected rows, a file
  // "<TABELA>.txt" into `pasta` (the header of its columns, then one line
  // per row, fields separated by ";"); returns the files written.
  std::vector<std::string> ExportarDados(const std::string& pasta);

  // The set, one line per table: name, key columns, dependants.
  std::string AsDisplayText() const;
  // The statements a run would execute with the current filters.
  std::string TextoComandos(bool excluir = true) const;

 private:
  bool TemFiltros(const TEntidade& e) const;
  std::vector<const TEntidade*> ComLinhas() const;
  std::string Condicao(const TEntidade& e) const;
  std::string Comando(const TEntidade& e, bool excluir) const;
  std::vector<Variant> Valores(const TEntidade& e, bool excluir) const;
  std::vector<TEntidade> entidades_;
  std::vector<TFiltro> filtros_;
};

}  // namespace pl
