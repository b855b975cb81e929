/*
 * Works out the next unused contract code of a company from its contracts and preliminary
 * contracts. The setters store a value and return the same shared object, so calls chain from
 * New() to GetProximoCodigo(), which comes last because the fields start at 0. The code is not
 * reserved: two callers asking before either saves can get the same one.
 */
#include "staffdesk/contractutil/nMoxUtilTransfFunc.h"

#include <string>

#include "platform/core/Format.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SQLDataSet.h"
#include "platform/db/SqlFiltros.h"

using namespace pl;

namespace staffdesk {

std::shared_ptr<InMoxTransfFuncBuscaProximoContrato> TnMoxTransfFuncBuscaProximoContrato::New() {
  return std::make_shared<TnMoxTransfFuncBuscaProximoContrato>();
}

std::shared_ptr<InMoxTransfFuncBuscaProximoContrato> TnMoxTransfFuncBuscaProximoContrato::SetCodigoEmpresa(
    std::int32_t ACodigoEmpresa) {
  FCodigoEmpresa = ACodigoEmpresa;
  return shared_from_this();
}

std::shared_ptr<InMoxTransfFuncBuscaProximoContrato> TnMoxTransfFuncBuscaProximoContrato::SetCodigoFuncContrOrigem(
    std::int32_t ACodigoFuncContrOrigem) {
  FCodigoFuncContrOrigem = ACodigoFuncContrOrigem;
  return shared_from_this();
}

// MAX over no rows yields one row holding null; that and an empty result both give 0, so the first
// code is 1. The filter goes into both halves of the union.
std::int32_t TnMoxTransfFuncBuscaProximoContrato::MaiorCodigo(const char* filtro) const {
  const std::string sql = Format(
      "SELECT MAX(CODIGOFUNCCONTR) AS CODIGOFUNCCONTR FROM (SELECT CODIGOFUNCCONTR FROM FUNCCONTRATO WHERE "
      "CODIGOEMPRESA = :PCODIGOEMPRESA %0:s UNION ALL SELECT CODIGOFUNCCONTR FROM FUNCCONTRATOPRE WHERE "
      "CODIGOEMPRESA = :PCODIGOEMPRESA %0:s) COD",
      {std::string(filtro)});
  auto ds = ExecutarSQL(sql, Variant(FCodigoEmpresa));
  return ds->IsEmpty() || ds->Fields(0)->IsNull() ? 0 : ds->Fields(0)->AsInteger();
}

std::int32_t TnMoxTransfFuncBuscaProximoContrato::GetProximoCodigo() {
  const std::string condicao = "CODIGOEMPRESA = " + ValorParaSQL(FCodigoEmpresa) +
                               " AND CODIGOFUNCCONTR = " + ValorParaSQL(FCodigoFuncContrOrigem);
  const int tipo = VarToIntDef(nDMSQLDataSet().PegarValorCampo("FUNCCONTRATO", "CODIGOTIPOCONTR", condicao), 0);
  const char* filtro = tipo == 2 || tipo == 8 ? "AND CODIGOTIPOCONTR IN (2,8)" : "AND CODIGOTIPOCONTR NOT IN (2,8)";
  // With 9005 as the highest code of the class, 9006 is tried; if the other class holds 9006 and
  // the company's highest code is 9500, 9501 is returned.
  std::int32_t candidato = MaiorCodigo(filtro) + 1;
  const std::string ocupado =
      "CODIGOEMPRESA = " + ValorParaSQL(FCodigoEmpresa) + " AND CODIGOFUNCCONTR = " + ValorParaSQL(candidato);
  if (nDMSQLDataSet().PegarTemRegistro("FUNCCONTRATO", "CODIGOFUNCCONTR", ocupado) ||
      nDMSQLDataSet().PegarTemRegistro("FUNCCONTRATOPRE", "CODIGOFUNCCONTR", ocupado))
    candidato = MaiorCodigo("") + 1;
  return candidato;
}

}  // namespace staffdesk
