#pragma once
// Small readers shared by the units of the classic provision.
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/Variant.h"
#include "platform/data/ClientDataSet.h"
#include "wagecore/provisions/ProventoDesconto.h"

namespace provisao_classica {

using ::EhProventoDesconto;

inline bool TemLinha(const pl::TnClientDataSet* ds) {
  return ds != nullptr && ds->Active() && !ds->IsEmpty() && !ds->Eof();
}
inline int Inteiro(const pl::TnClientDataSet& ds, const char* campo) {
  return pl::VarToIntDef(ds.FieldByName(campo)->Value(), 0);
}
inline double Numero(const pl::TnClientDataSet& ds, const char* campo) {
  return pl::VarToFloatDef(ds.FieldByName(campo)->Value(), 0);
}
inline pl::TDateTime Data(const pl::TnClientDataSet& ds, const char* campo) {
  const pl::TField* f = ds.FieldByName(campo);
  return f->IsNull() ? 0.0 : f->AsDateTime();
}
inline std::string Texto(const pl::TnClientDataSet& ds, const char* campo) {
  return ds.FieldByName(campo)->AsString();
}
// A nullable code taken as a number, null as 0.
inline double Codigo(const pl::TnClientDataSet& ds, const char* campo) { return Numero(ds, campo); }

// The items of a ";"-separated structure list; empty items are left out
// (an empty prefix would take every structure).
inline std::vector<std::string> ItensEstrutura(const std::string& lista) {
  std::vector<std::string> itens;
  std::size_t ini = 0;
  while (ini <= lista.size()) {
    std::size_t fim = lista.find(';', ini);
    if (fim == std::string::npos) fim = lista.size();
    if (fim > ini) itens.push_back(lista.substr(ini, fim - ini));
    ini = fim + 1;
  }
  return itens;
}

}  // namespace provisao_classica
