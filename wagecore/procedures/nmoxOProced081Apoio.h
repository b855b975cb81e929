#pragma once
// Walks over the container's cursors and date tests shared by the units of
// procedure 081. Internal to those units.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/Variant.h"
#include "platform/data/ClientDataSet.h"
#include "wagecore/calculation-input/CalculoContainerBusca.h"
#include "wagecore/procedures/CamposCursor.h"

namespace proced081 {

using campos_cursor::TCursor;

inline bool Aberto(const TCursor& ds) { return ds && ds->Active(); }
using campos_cursor::NaLinha;

// Columns of the current row by position or name; 0 / "" when absent or null.
template <class K>
const pl::TField* Campo(const TCursor& ds, K k) {
  return campos_cursor::CampoLinha(ds, k);
}
template <class K>
double Num(const TCursor& ds, K k) {
  return campos_cursor::ValorNum(Campo(ds, k));
}
template <class K>
int Int(const TCursor& ds, K k) {
  return campos_cursor::ValorInt(Campo(ds, k));
}
template <class K>
pl::TDateTime Data(const TCursor& ds, K k) {
  return campos_cursor::ValorData(Campo(ds, k));
}
template <class K>
std::string Texto(const TCursor& ds, K k) {
  return campos_cursor::ValorTexto(Campo(ds, k));
}
template <class K>
bool Nulo(const TCursor& ds, K k) {
  const pl::TField* f = Campo(ds, k);
  return f == nullptr || f->IsNull();
}

// First day of the month of a date.
inline pl::TDateTime Mes(pl::TDateTime d) { return pl::StartOfTheMonth(d); }
inline bool MesmoMes(pl::TDateTime a, pl::TDateTime b) { return Mes(a) == Mes(b); }
inline pl::TDateTime Dia(pl::TDateTime d) { return pl::DateOf(d); }

// Positions the cursor on the first row of the key (its index, or its
// leading columns) and calls `f` for every row while the columns `colunas`
// still hold the key's values; `f` answers false to stop. Nothing happens on
// a cursor that is not open or a key not found.
template <class F>
void Percorrer(const TCursor& ds, const std::vector<pl::Variant>& chave, const std::vector<int>& colunas,
               F&& f) {
  if (!Aberto(ds) || ds->IsEmpty()) return;
  if (!container_busca::Localizar(*ds, chave)) return;
  while (!ds->Eof()) {
    for (std::size_t i = 0; i < colunas.size() && i < chave.size(); ++i)
      if (pl::CompareVariant(ds->Fields(colunas[i])->AsVariant(), chave[i]) != 0) return;
    if (!f()) return;
    ds->Next();
  }
}

// Positions the cursor on the first row of `busca` and calls `f` for every
// row while the columns `colunas` hold `valores`.
template <class F>
void PercorrerDesde(const TCursor& ds, const std::vector<pl::Variant>& busca, const std::vector<int>& colunas,
                    const std::vector<pl::Variant>& valores, F&& f) {
  if (!Aberto(ds) || ds->IsEmpty()) return;
  if (!container_busca::Localizar(*ds, busca)) return;
  while (!ds->Eof()) {
    for (std::size_t i = 0; i < colunas.size() && i < valores.size(); ++i)
      if (pl::CompareVariant(ds->Fields(colunas[i])->AsVariant(), valores[i]) != 0) return;
    if (!f()) return;
    ds->Next();
  }
}

// Positions of named columns of the cursor (-1 for a missing one).
inline std::vector<int> Colunas(const TCursor& ds, const std::vector<const char*>& nomes) {
  std::vector<int> r;
  for (const char* n : nomes) {
    const pl::TField* f = Aberto(ds) ? ds->FindField(n) : nullptr;
    r.push_back(f ? f->Index() : -1);
  }
  return r;
}

// Walk by named key columns; a cursor lacking one of them is not walked.
template <class F>
void PercorrerPorNome(const TCursor& ds, const std::vector<pl::Variant>& chave,
                      const std::vector<const char*>& nomes, F&& f) {
  const std::vector<int> cols = Colunas(ds, nomes);
  for (int c : cols)
    if (c < 0) return;
  Percorrer(ds, chave, cols, f);
}

// Calls `f` for every row from the first to the end; `f` answers false to stop.
template <class F>
void PercorrerTodos(const TCursor& ds, F&& f) {
  if (!Aberto(ds)) return;
  for (ds->First(); !ds->Eof(); ds->Next())
    if (!f()) return;
}

}  // namespace proced081
