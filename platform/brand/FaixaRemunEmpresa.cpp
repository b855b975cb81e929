#include "platform/brand/FaixaRemunEmpresa.h"

#include "platform/db/ExecutarSQL.h"
#include "platform/data/ClientDataSet.h"

namespace pl {

bool EmpresaUtilizaFaixaRemun(int empresa) {
  auto c = ExecutarSQL("SELECT COALESCE(UTILFAIXAREMUN, 0) FROM CFGEMPRESAMOX WHERE CODIGOEMPRESA = :E",
                       VarArrayOf({empresa}));
  c->First();
  return !c->Eof() && c->Fields(0)->AsInteger() == 1;
}

}  // namespace pl
