#pragma once
// Reading the columns of a cursor's current row by name (or position) in the
// procedure units: an absent or null column reads 0, "" or the empty date.
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/DateUtils.h"
#include "platform/core/StrUtils.h"
#include "platform/core/Variant.h"
#include "platform/data/ClientDataSet.h"

namespace campos_cursor {

using TCursor = std::unique_ptr<pl::TnClientDataSet>;

// One column; nullptr reads as absent.
inline double ValorNum(const pl::TField* f) { return f && !f->IsNull() ? f->AsFloat() : 0.0; }
inline int ValorInt(const pl::TField* f) { return f && !f->IsNull() ? pl::VarToIntDef(f->AsVariant(), 0) : 0; }
inline pl::TDateTime ValorData(const pl::TField* f) { return f && !f->IsNull() ? f->AsDateTime() : 0.0; }
inline std::string ValorTexto(const pl::TField* f) { return f ? f->AsString() : std::string(); }

// A cursor standing on a row.
inline double Campo(const pl::TnClientDataSet& ds, std::string_view nome) { return ValorNum(ds.FindField(nome)); }
inline int CampoInt(const pl::TnClientDataSet& ds, std::string_view nome) { return ValorInt(ds.FindField(nome)); }
inline std::string CampoTexto(const pl::TnClientDataSet& ds, std::string_view nome) {
  return ValorTexto(ds.FindField(nome));
}
inline pl::TDateTime CampoData(const pl::TnClientDataSet& ds, std::string_view nome) {
  return ValorData(ds.FindField(nome));
}

// A cursor that may be missing, closed, empty or past its end: its columns
// are then absent.
inline bool NaLinha(const TCursor& ds) { return ds && ds->Active() && !ds->IsEmpty() && !ds->Eof(); }
inline const pl::TField* CampoLinha(const TCursor& ds, std::string_view nome) {
  return NaLinha(ds) ? ds->FindField(nome) : nullptr;
}
inline const pl::TField* CampoLinha(const TCursor& ds, int i) {
  return NaLinha(ds) && i < ds->FieldCount() ? ds->Fields(i) : nullptr;
}
inline double Campo(const TCursor& ds, std::string_view nome) { return ValorNum(CampoLinha(ds, nome)); }
inline int CampoInt(const TCursor& ds, std::string_view nome) { return ValorInt(CampoLinha(ds, nome)); }
inline pl::TDateTime CampoData(const TCursor& ds, std::string_view nome) { return ValorData(CampoLinha(ds, nome)); }
// The text without surrounding blanks.
inline std::string CampoTextoLimpo(const TCursor& ds, std::string_view nome) {
  return pl::Trim(ValorTexto(CampoLinha(ds, nome)));
}

}  // namespace campos_cursor
