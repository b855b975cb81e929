#pragma once
// Walking the current employee's rows of an input cursor and reading its
// columns by position. Internal to the container's units.
#include <cmath>
#include <memory>

#include "platform/core/DateUtils.h"
#include "platform/data/ClientDataSet.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/CalculoContainerBusca.h"

namespace container_linhas {

// Calls `f` on every row of the current employee (columns 0 and 1: company
// and contract; rows ordered by them); the cursor's position is not kept.
template <class F>
void PercorrerFuncionario(TCalculoContainer& c, const std::unique_ptr<pl::TnClientDataSet>& ds, F&& f,
                          int colEmpresa = 0, int colContrato = 1) {
  if (!container_busca::Aberto(ds) || ds->IsEmpty()) return;
  if (!container_busca::Localizar(*ds, {pl::Variant(c.FCodigoEmpresa), pl::Variant(c.FCodigoFuncContr)})) return;
  while (!ds->Eof() && c.MesmoFuncionario(*ds, colEmpresa, colContrato)) {
    f(*ds);
    ds->Next();
  }
}

// True when the employee has at least one row.
inline bool TemLinhaFuncionario(TCalculoContainer& c, const std::unique_ptr<pl::TnClientDataSet>& ds) {
  bool tem = false;
  PercorrerFuncionario(c, ds, [&](pl::TnClientDataSet&) { tem = true; });
  return tem;
}

// Column of the cursor's current row; 0 / "" / false when the cursor is not
// loaded, empty or shorter.
inline const pl::TField* Coluna(const std::unique_ptr<pl::TnClientDataSet>& ds, int i) {
  if (!container_busca::Aberto(ds) || ds->IsEmpty() || ds->Eof() || i >= ds->FieldCount()) return nullptr;
  return ds->Fields(i);
}
inline int Int(const std::unique_ptr<pl::TnClientDataSet>& ds, int i) {
  const pl::TField* f = Coluna(ds, i);
  if (f == nullptr || f->IsNull()) return 0;
  // 32-bit integer columns read directly; the others through a Variant.
  const pl::TFieldType t = f->DataType();
  if (pl::IsIntegerFieldType(t) && t != pl::ftLargeint && t != pl::ftLongWord) return f->AsInteger();
  return pl::VarToIntDef(f->AsVariant(), 0);
}
inline double Num(const std::unique_ptr<pl::TnClientDataSet>& ds, int i) {
  const pl::TField* f = Coluna(ds, i);
  return f && !f->IsNull() ? f->AsFloat() : 0.0;
}
inline bool Bool(const std::unique_ptr<pl::TnClientDataSet>& ds, int i) {
  const pl::TField* f = Coluna(ds, i);
  return f && f->AsBoolean();
}
inline pl::TDateTime Data(const std::unique_ptr<pl::TnClientDataSet>& ds, int i) {
  const pl::TField* f = Coluna(ds, i);
  return f && !f->IsNull() ? f->AsDateTime() : 0.0;
}
inline std::string Texto(const std::unique_ptr<pl::TnClientDataSet>& ds, int i) {
  const pl::TField* f = Coluna(ds, i);
  return f ? f->AsString() : std::string();
}

// Days from `de` to `ate`, both counted (the difference plus one, rounded to
// whole days).
inline int Dias(pl::TDateTime de, pl::TDateTime ate) { return static_cast<int>(std::lround(ate - de)) + 1; }
// Whole days of a difference of dates.
inline int Diferenca(pl::TDateTime de, pl::TDateTime ate) { return static_cast<int>(std::lround(ate - de)); }

}  // namespace container_linhas
