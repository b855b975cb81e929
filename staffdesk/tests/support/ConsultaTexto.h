#pragma once
// The rows of a query as one text, for comparing stored rows in a case:
// columns joined by ":", rows ended by ";", null as "-", texts trimmed.
#include <string>

#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"

namespace teste {

inline std::string LinhasDaConsulta(const std::string& sql) {
  auto ds = pl::ExecutarSQL(sql);
  std::string r;
  for (ds->First(); !ds->Eof(); ds->Next()) {
    std::string l;
    for (int i = 0; i < ds->FieldCount(); ++i)
      l += (i ? ":" : "") + (ds->Fields(i)->IsNull() ? std::string("-") : pl::Trim(ds->Fields(i)->AsString()));
    r += l + ";";
  }
  return r;
}

}  // namespace teste
