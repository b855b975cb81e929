/*
 * Tests the current row of a data set against the filter rules of one table, all of which must
 * hold. TestarDataSet picks the rules by table name, and Satisfaz reads the column and applies the
 * operator to the sign that Comparar returns. Each rule's result stays in the caller's vector.
 */
#include "platform/ledger/ControleFiltro.h"

#include "platform/core/Exceptions.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"

namespace pl {

namespace {

// -1, 0 or 1: numbers as numbers, anything else as text.
int Comparar(const Variant& a, const Variant& b) {
  if (a.IsNumeric() && b.IsNumeric()) {
    const double x = a.AsFloat(), y = b.AsFloat();
    return x < y ? -1 : (x > y ? 1 : 0);
  }
  // A number against a text is compared here as text, so "10" comes before "9".
  const std::string x = a.AsString(), y = b.AsString();
  return x < y ? -1 : (x > y ? 1 : 0);
}

bool Satisfaz(const TnCampoFiltrar& r, const TnClientDataSet& ds) {
  const TField* f = ds.FindField(r.Campo);
  // A missing value fails even "<>", and it does so before the operator is looked at.
  if (f == nullptr || f->IsNull() || r.Valor.IsNull() || r.Valor.IsClear()) return false;
  const int c = Comparar(f->AsVariant(), r.Valor);
  if (r.Operador == "=") return c == 0;
  if (r.Operador == "<>") return c != 0;
  if (r.Operador == "<") return c < 0;
  if (r.Operador == "<=") return c <= 0;
  if (r.Operador == ">") return c > 0;
  if (r.Operador == ">=") return c >= 0;
  throw Exception("Operador de filtro desconhecido: " + r.Operador);
}

}  // namespace

bool TnControleFiltro::TestarDataSet(std::string_view tabela, const TnClientDataSet& ds,
                                     std::vector<TnCampoFiltrar>& regras) {
  bool passa = true;
  for (TnCampoFiltrar& r : regras) {
    if (!SameText(r.Tabela, tabela)) continue;
    r.Passou = Satisfaz(r, ds);
    // The loop goes on after a failure so that each rule of the table gets its flag for this row.
    passa = passa && r.Passou;
  }
  return passa;
}

}  // namespace pl
