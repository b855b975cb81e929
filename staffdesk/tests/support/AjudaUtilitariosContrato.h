#pragma once
// Helpers of the contract-utility cases: statements, counts and what a call raised.
#include <functional>
#include <string>

#include "platform/core/Exceptions.h"
#include "platform/db/ExecutarSQL.h"

namespace teste::utilitarios {

inline void Sql(const std::string& texto, const pl::Variant& v = pl::Variant()) { pl::ExecutarSQLDireto(texto, v); }
inline int Contar(const std::string& texto, const pl::Variant& v = pl::Variant()) {
  return pl::ExecutarSQL(texto, v)->Fields(0)->AsInteger();
}
// What the call raised: "" nothing, "<abort>" a silent stop, else the message.
inline std::string Erro(const std::function<void()>& f) {
  try {
    f();
  } catch (const pl::EAbort&) {
    return "<abort>";
  } catch (const std::exception& e) {
    return e.what();
  }
  return {};
}

}  // namespace teste::utilitarios
