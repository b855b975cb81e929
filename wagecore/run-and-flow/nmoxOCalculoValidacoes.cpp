// Run-level checks of the calculation before any cursor is loaded.
#include <string>

#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/Variant.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"

namespace {

// True when the selection is one company code.
bool EhUmaEmpresa(const std::string& empresas) {
  // Nine digits at most keep std::stoi within the range of int. A list such as "1,2" fails on its
  // comma.
  if (empresas.empty() || empresas.size() > 9 || empresas.find_first_not_of("0123456789") != std::string::npos)
    return false;
  // Zero, also written "000", doesn't count as one company.
  return std::stoi(empresas) != 0;
}

}  // namespace

void TmoxOCalculo::ValidarPeriodoCalculo() {
  const TCalculoContainer& c = *FContainer;
  const int tipo = c.FCodigoTipoCalc;
  if (!EhUmaEmpresa(c.FEmpresas) && tipo != tncfNormal && tipo != tncfDecTerSal && !c.FCalculandoProvisao &&
      c.FCodigoPerCalc != 0) {
    // Leaves the whole method, which skips nothing more: the last check concerns another
    // calculation type.
    if (pl::EhCalcAutoFolha() && tipo == tncfAdiantSal) return;
    const std::string sql = pl::Format(
        "SELECT CODIGOPERCALCULO   FROM PERIODOCALCULO  WHERE COMPET = :COMPET    AND CODIGOTIPOCALC = "
        ":CODIGOTIPOCALC   %0:s  GROUP BY CODIGOPERCALCULO ",
        {pl::FilterInterval("CodigoEmpresa", c.FEmpresas)});
    auto ds = pl::ExecutarSQL(sql, pl::VarArrayOf({pl::Variant::FromDate(c.FCompet), tipo}));
    // Grouping leaves one row per distinct period code. Two companies both on code 3 give one row
    // and pass; codes 3 and 5 give two and throw.
    if (ds->RecordCount() > 1)
      throw pl::Exception(
          "Para cálculo de múltiplas empresas quando o código de período de cálculo é diferente, somente é "
          "permitido: Cálculo Mensal (1) e 13º Salário (21)");
  }
  // Applies to a single company as well, since it stands outside the selection test.
  if (tipo == tncfTranfEmpresa) throw pl::Exception("Para cálculo de Transferência de empresas não é permitido Recalcular");
}
