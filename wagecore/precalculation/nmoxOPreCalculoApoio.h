#pragma once
// Reading the container's cursors in the pre-calculation: columns by
// position or by name of the current row, 0 / "" / zero date when the cursor
// is missing, empty, past its end or cleared by a search that found nothing.
// Internal to the pre-calculation's units.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/StrUtils.h"
#include "platform/core/Variant.h"
#include "platform/data/ClientDataSet.h"

class TCalculoContainer;

namespace precalculo_apoio {

inline bool Aberto(const pl::TnClientDataSet* ds) { return ds != nullptr && ds->Active(); }
inline bool Aberto(const std::unique_ptr<pl::TnClientDataSet>& ds) { return Aberto(ds.get()); }

inline const pl::TField* Coluna(const pl::TnClientDataSet* ds, int i) {
  if (!Aberto(ds) || ds->IsEmpty() || ds->Eof() || i < 0 || i >= ds->FieldCount()) return nullptr;
  return ds->Fields(i);
}
inline const pl::TField* Coluna(const pl::TnClientDataSet* ds, std::string_view nome) {
  if (!Aberto(ds) || ds->IsEmpty() || ds->Eof()) return nullptr;
  return ds->FindField(nome);
}

template <class K>
int Int(const pl::TnClientDataSet* ds, K coluna) {
  const pl::TField* f = Coluna(ds, coluna);
  return f && !f->IsNull() ? pl::VarToIntDef(f->AsVariant(), 0) : 0;
}
template <class K>
int Int(const std::unique_ptr<pl::TnClientDataSet>& ds, K coluna) {
  return Int(ds.get(), coluna);
}
template <class K>
pl::TDateTime Data(const pl::TnClientDataSet* ds, K coluna) {
  const pl::TField* f = Coluna(ds, coluna);
  return f && !f->IsNull() ? f->AsDateTime() : 0.0;
}
template <class K>
pl::TDateTime Data(const std::unique_ptr<pl::TnClientDataSet>& ds, K coluna) {
  return Data(ds.get(), coluna);
}
template <class K>
std::string Texto(const pl::TnClientDataSet* ds, K coluna) {
  const pl::TField* f = Coluna(ds, coluna);
  return f && !f->IsNull() ? f->AsString() : std::string();
}
template <class K>
std::string Texto(const std::unique_ptr<pl::TnClientDataSet>& ds, K coluna) {
  return Texto(ds.get(), coluna);
}
// A text column read as a whole number (0 when it is not one).
template <class K>
int TextoInt(const std::unique_ptr<pl::TnClientDataSet>& ds, K coluna) {
  return pl::StrToIntDef(pl::Trim(Texto(ds.get(), coluna)), 0);
}
template <class K>
int TextoInt(const pl::TnClientDataSet* ds, K coluna) {
  return pl::StrToIntDef(pl::Trim(Texto(ds, coluna)), 0);
}

// Key search by mode; a cursor without rows or index finds nothing.
inline bool Buscar(pl::TnClientDataSet* ds, pl::TgkaTipo modo, const std::vector<pl::Variant>& chave) {
  if (!Aberto(ds)) return false;
  if (ds->IsEmpty()) return false;
  if (ds->GetIndexFieldNames().empty() && ds->GetIndexName().empty()) {
    // Cursors built without an index are searched on their leading columns.
    std::string campos;
    for (std::size_t i = 0; i < chave.size() && static_cast<int>(i) < ds->FieldCount(); ++i)
      campos += (i ? ";" : "") + ds->Fields(static_cast<int>(i))->FieldName();
    ds->SetIndexFieldNames(campos);
  }
  return ds->GotoKeyAproximado(modo, chave);
}
inline bool Buscar(const std::unique_ptr<pl::TnClientDataSet>& ds, pl::TgkaTipo modo,
                   const std::vector<pl::Variant>& chave) {
  return Buscar(ds.get(), modo, chave);
}

// The company's row of the payroll configuration; null when there is none.
pl::TnClientDataSet* CfgEmpresa(TCalculoContainer& c);

inline pl::Variant D(pl::TDateTime d) { return pl::Variant::FromDate(d); }

}  // namespace precalculo_apoio
