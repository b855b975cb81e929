#include "wagecore/run-and-flow/nmoxPercentualDevidoGPS.h"

#include <string>

#include "platform/db/ExecutarSQL.h"
#include "platform/db/SQLDataSet.h"
#include "platform/db/SqlFiltros.h"

double PegarPercentualDevidoGPS(int codigoEmpresa, int codigoTabGPS, pl::TDateTime data) {
  const pl::Variant v = pl::nDMSQLDataSet().PegarValorCampo(
      "GPSConvenio", "sum(PercDevido)",
      "CodigoEmpresa = " + std::to_string(codigoEmpresa) +
          " and CodigoTabGPs = " + std::to_string(codigoTabGPS) +
          " and DataInicial = " + pl::ValorParaSQL(pl::Variant::FromDate(data), pl::kTipoCampoData));
  if (v.IsNull()) return 0;
  try {
    return std::stod(v.AsString());
  } catch (...) {
    return 0;
  }
}
