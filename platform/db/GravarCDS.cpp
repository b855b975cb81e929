/*
 * Builds one UPDATE and one INSERT from the dataset's field names and runs them row by row inside
 * a single transaction. Each row tries the UPDATE first, and the INSERT follows only when no row
 * was touched, so no query is needed to learn whether the key exists. Names become part of the SQL
 * text and are checked beforehand, while the values travel as parameters.
 */
#include "platform/db/GravarCDS.h"

#include <string>
#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"

namespace pl {

int GravarCDS(TnClientDataSet& ds, std::string_view tabela, std::string_view chaves, bool, bool, bool, bool, bool,
              void*, TnDMConexao* con, int) {
  ValidarIdentificadorSQL(tabela);
  std::vector<std::string> chave;
  for (std::string c : StrToStrArray(chaves, ";")) {
    c = Trim(c);
    if (c.empty()) continue;
    if (!ds.FindField(c)) throw Exception("GravarCDS: o campo-chave " + c + " não existe nos dados.");
    chave.push_back(c);
  }
  if (chave.empty()) throw Exception("GravarCDS: informe os campos-chave da tabela " + std::string(tabela) + ".");
  std::vector<TField*> chaveCampos, outros, todos;
  for (int i = 0; i < ds.FieldCount(); ++i) {
    TField* f = ds.Fields(i);
    // The SQL takes its names from the fields, key fields included, so this check covers every
    // column written into it.
    ValidarIdentificadorSQL(f->FieldName());
    todos.push_back(f);
    bool ehChave = false;
    for (const std::string& c : chave) ehChave = ehChave || SameText(c, f->FieldName());
    (ehChave ? chaveCampos : outros).push_back(f);
  }
  // With fields A, B, C and key A: UPDATE T SET B = :B, C = :C WHERE A = :A, and INSERT INTO T (A,
  // B, C) VALUES (:A, :B, :C).
  std::string upd = "UPDATE " + std::string(tabela) + " SET ", ins = "INSERT INTO " + std::string(tabela) + " (",
              valores;
  for (std::size_t i = 0; i < outros.size(); ++i)
    upd += (i ? ", " : "") + outros[i]->FieldName() + " = :" + outros[i]->FieldName();
  upd += " WHERE ";
  for (std::size_t i = 0; i < chaveCampos.size(); ++i)
    upd += (i ? " AND " : "") + chaveCampos[i]->FieldName() + " = :" + chaveCampos[i]->FieldName();
  for (std::size_t i = 0; i < todos.size(); ++i) {
    ins += (i ? ", " : "") + todos[i]->FieldName();
    valores += (i ? ", :" : ":") + todos[i]->FieldName();
  }
  ins += ") VALUES (" + valores + ")";

  TnDMConexao* c = con ? con : nDMConexao();
  if (!c) throw Exception("GravarCDS: sem conexão com o banco de dados.");
  c->StartTransaction(1);
  int gravadas = 0;
  try {
    for (ds.First(); !ds.Eof(); ds.Next()) {
      // Values are listed in the order their parameters appear: the SET fields and then the key
      // for the UPDATE, dataset order for the INSERT.
      std::vector<Variant> vu, vi;
      for (TField* f : outros) vu.push_back(f->AsVariant());
      for (TField* f : chaveCampos) vu.push_back(f->AsVariant());
      for (TField* f : todos) vi.push_back(f->AsVariant());
      // Nothing to set: the key row only has to exist.
      const bool existe = outros.empty() ? false : ExecutarSQLDireto(upd, Variant(vu), c) > 0;
      if (!existe) ExecutarSQLDireto(ins, Variant(vi), c);
      ++gravadas;
    }
    c->Commit(1);
  } catch (...) {
    // An error of the rollback itself is dropped so that the caller receives the one that stopped
    // the writing.
    try {
      c->RollBack(1);
    } catch (...) {
    }
    throw;
  }
  return gravadas;
}

}  // namespace pl
