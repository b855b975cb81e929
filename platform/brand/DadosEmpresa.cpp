/*
 * Looks up a company's name in EMPRESA by its code and turns a cleared value into an empty string.
 */
#include "platform/brand/DadosEmpresa.h"

#include "platform/db/SQLDataSet.h"
#include "platform/db/SqlFiltros.h"

namespace pl {

std::string NomeEmpresa(int codigoEmpresa, bool) {
  const Variant v =
      nDMSQLDataSet().PegarValorCampo("EMPRESA", "NOMEEMPRESA", "CODIGOEMPRESA = " + InteiroParaSQL(codigoEmpresa));
  return v.IsClear() ? std::string() : v.AsString();
}

}  // namespace pl
