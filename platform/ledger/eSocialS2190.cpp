#include "platform/ledger/eSocialS2190.h"

namespace pl {

std::string TnSQLeSocialS2190::PegarSqlCadastroPreliminarCalculo() {
  return "select PRE.CODIGOEMPRESA, PRE.CPFFUNC, PRE.NOMEFUNC from FUNCCONTRATOPRE PRE "
         "where PRE.INTEGRADOFUNCCONTRATO = '0' "
         "and exists (select 1 from CLCFOLHA TMP where TMP.IDCALCULO = %0:d "
         "and TMP.CODIGOEMPRESA = PRE.CODIGOEMPRESA) "
         "order by PRE.CODIGOEMPRESA, PRE.CPFFUNC, PRE.CODIGOFUNCCONTR";
}

}  // namespace pl
