/*
 * Copies the result of a replaceable query into an in-memory dataset and turns coded columns into
 * readable text. Open must run before values can be looked up: it builds the fields from the
 * query, copies the rows and applies the labels. Descriptions are queried again on each call, not
 * cached.
 */
#include "staffdesk/utilities/nMoxDMFuncPessoa.h"

#include "platform/core/StrUtils.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/Dicionario.h"
#include "platform/screens/Saidas.h"

namespace staffdesk {

namespace {

// Gives empty text without a query when no description column is named, and also when the key is
// not found.
std::string Descricao(const std::string& tabela, const std::string& chave, const std::string& descricao,
                      const pl::Variant& valor) {
  if (descricao.empty()) return {};
  auto ds = pl::ExecutarSQL("SELECT " + descricao + " FROM " + tabela + " WHERE " + chave + " = :CHAVE", valor);
  return ds->IsEmpty() ? std::string() : ds->Fields(0)->AsString();
}

}  // namespace

TnMoxDMFuncPessoa::TnMoxDMFuncPessoa() : SQL("SELECT * FROM FUNCPESSOA ORDER BY CODIGOFUNCPESSOA") {}

void TnMoxDMFuncPessoa::Open() {
  // Runs before Close, so if the query throws, the rows loaded earlier remain.
  auto ds = pl::ExecutarSQL(SQL);
  FDataSet.Close();
  FDataSet.FieldDefs().Clear();
  for (int i = 0; i < ds->FieldCount(); ++i) {
    const pl::TField& f = *ds->Fields(i);
    FDataSet.AddField(f.FieldName(), f.DataType(), f.Size());
  }
  FDataSet.CreateDataSet();
  for (ds->First(); !ds->Eof(); ds->Next()) {
    FDataSet.Append();
    for (int i = 0; i < ds->FieldCount(); ++i) FDataSet.Fields(i)->SetValue(ds->Fields(i)->AsVariant());
    FDataSet.Post();
  }
  pl::Dicionario(FDataSet);
  // Comes after Dicionario so that this label is the one that stays.
  if (pl::TField* foto = FDataSet.FindField("FOTOFUNC")) foto->DisplayLabel = "Foto";
  FDataSet.First();
}

// A code without a row keeps the separator, as in "XX - ". The fixed columns are tested before the
// dictionary, so they win over a definition there.
std::string TnMoxDMFuncPessoa::ValorComDescricao(const std::string& coluna, const pl::TField& f) {
  const std::string c = pl::UpperCase(coluna);
  if (c == "SIGLAESTADO") return f.AsString() + " - " + Descricao("ESTADO", "SIGLAESTADO", "NOMEESTADO", f.AsVariant());
  // These columns share one table, whose key column has a different name from theirs.
  if (c == "CODIGOORGAOEMISSORRG" || c == "CODIGOORGAOEMISSORCNH" || c == "CODIGOORGAOEMISSORPASPORT" ||
      c == "CODIGOORGAOEMISSORRIC")
    return f.AsString() + " - " +
           Descricao("ORGAOEMISSOR", "CODIGOORGAOEMISSOR", "DESCRORGAOEMISSOR", f.AsVariant());
  if (const pl::TnDefinicaoCampo* d = pl::PegarDefinicao(c); d && d->TemLookup())
    return f.AsString() + " - " +
           Descricao(d->TabelaLookup, d->CampoChaveLookup, d->CampoDescricaoLookup, f.AsVariant());
  return f.AsString();
}

std::string TnMoxDMFuncPessoa::EdFindValueDataSetLookup(std::string_view campo) const {
  const pl::TField* f = FDataSet.FindField(campo);
  if (!f || !FDataSet.Active() || FDataSet.IsEmpty()) return {};
  return ValorComDescricao(std::string(campo), *f);
}

void TnMoxDMFuncPessoa::Show() { pl::GravarDataSet(FDataSet, "TnMoxDMFuncPessoa"); }

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnMoxDMFuncPessoa);
