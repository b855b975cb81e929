// Substituto: the catalogue of calculation periods of the registration
// plug-in, with the columns and key the period screens read, until the
// catalogue of the period registration is built.
#include "platform/core/ClassRegistry.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DMCatalogo.h"
#include "platform/db/ExecutarSQL.h"

namespace recordsdesk {

class TnMoxDCPeriodoCalculo2 : public pl::TnDMCatalogo {
 public:
  // Every period, ordered and keyed by company and period.
  void AbrirDados() override {
    cds_ = pl::ExecutarSQL(
        "SELECT PC.CODIGOEMPRESA, PC.CODIGOPERCALCULO, PC.COMPET, PC.DATAINICIALFOLHA, PC.DATAFINALFOLHA, "
        "PC.CODIGOTIPOCALC, TC.DESCRTIPOCALC, TC.DESCRTIPOCALC AS COMPETDESCRTIPOCALC, PC.DATAPGTO, "
        "PC.DATAPGTODIRET, PC.TIPODCTOCOMPL, CAST(NULL AS INTEGER) AS TIPOREGRATRIBCOMPL FROM PERIODOCALCULO PC "
        "LEFT JOIN TIPOCALCULO TC ON TC.CODIGOTIPOCALC = PC.CODIGOTIPOCALC ORDER BY PC.CODIGOEMPRESA, "
        "PC.CODIGOPERCALCULO");
    cds_->SetIndexFieldNames("CODIGOEMPRESA;CODIGOPERCALCULO");
  }
  void Atualizar(std::string_view, int) override {
    if (cds_ && cds_->Active()) AbrirDados();
  }
};

}  // namespace recordsdesk

PL_REGISTER_CLASS(recordsdesk::TnMoxDCPeriodoCalculo2);
