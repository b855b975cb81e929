#include "staffdesk/salaryadjust/nMoxDCPeriodoCalculoDissidio.h"

#include "platform/core/Variant.h"
#include "platform/db/ExecutarSQL.h"

namespace staffdesk {

pl::TnClientDataSet& TnCatalogoPeriodoDissidio::DataSet() {
  if (!dados_)
    dados_ = pl::ExecutarSQL(
        "SELECT P.CODIGOEMPRESA, P.CODIGOSINDDISSIDIOEMP, P.CODIGOPERCALCULO, P.DATAPGTO, P.CODIGOTIPOCALC "
        "FROM PERIODOCALCULO P WHERE P.CODIGOTIPOCALC = :TIPO AND P.CODIGOSINDDISSIDIOEMP > 0 "
        "ORDER BY P.CODIGOEMPRESA, P.CODIGOSINDDISSIDIOEMP, P.CODIGOPERCALCULO",
        pl::Variant(TipoCalculo()));
  return *dados_;
}

PL_REGISTER_CLASS(TnMoxDCPeriodoCalculoDissidio);
PL_REGISTER_CLASS(TnMoxDCPeriodoComplDissidio);

}  // namespace staffdesk
