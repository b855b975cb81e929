/*
 * Looks up the GPS table code in CfgEstabMox for the current company and establishment and caches
 * it under the last keys read.
 */
#include "recordsdesk/taxdebits/gps/nmoxODadosCfgEstabMox.h"

#include "platform/core/StrUtils.h"
#include "platform/db/SQLDataSet.h"
#include "platform/db/SqlFiltros.h"

using namespace pl;

void TnDadosCfgEstabMox::GetDados() {
  if (FCodigoEmpresa == FOldCodigoEmpresa && FCodigoEstab == FOldCodigoEstab) return;
  const Variant v =
      nDMSQLDataSet().PegarValorCampo("CfgEstabMox", "CodigoTabGPS",
                                      "CodigoEmpresa = " + ValorParaSQL(Variant(FCodigoEmpresa)) +
                                          " and CodigoEstab = " + ValorParaSQL(Variant(FCodigoEstab)));
  // A missing row, a blank or a non-numeric code ends up as 0.
  FCodigoTabGPS = StrToIntDef(Trim(v.IsClear() ? std::string("0") : VarToStr(v)), 0);
  FOldCodigoEmpresa = FCodigoEmpresa;
  FOldCodigoEstab = FCodigoEstab;
}
