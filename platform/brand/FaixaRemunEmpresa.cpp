#include "platform/brand/FaixaRemunEmpresa.h"

#include "platform/db/ExecutarSQL.h"
#include "platform/db/LeiturasMemorizadas.h"
#include "platform/data/ClientDataSet.h"

namespace pl {

bool EmpresaUtilizaFaixaRemun(int empresa) {
  // Kept for a run inside a TLeiturasMemorizadas scope (a screen stepping through contracts).
  const auto v = PrimeiroValorMemorizado("SELECT COALESCE(UTILFAIXAREMUN, 0) FROM CFGEMPRESAMOX WHERE CODIGOEMPRESA = :E",
                                         VarArrayOf({empresa}));
  return v && !v->IsNull() && v->AsInteger() == 1;
}

}  // namespace pl
