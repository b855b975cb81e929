/*
 * Looks up SQL texts by name through pl::PegarSQL and returns them unexecuted, so the caller binds
 * the named parameters; only the payment date lookup chooses between two texts.
 */
#include "wagebase/salarypayment/nMoxSQLExportSal.h"

#include "platform/db/ExecutarSQL.h"

std::string TnMoxSQLExportSal::PegarSqlMesmaCompetPeriodoCalculoIntegrado() {
  return pl::PegarSQL("ExportSal01");
}

std::string TnMoxSQLExportSal::PegarSqlMesmaDataPagtoPeriodoCalculoIntegrado(bool _AEhCodDissidio) {
  return pl::PegarSQL(_AEhCodDissidio ? "ExportSal02" : "ExportSal03");
}

std::string TnMoxSQLExportSal::PegarSqlDissidioPeriodoCalculoIntegrado() {
  return pl::PegarSQL("ExportSal04");
}

std::string TnMoxSQLExportSal::PegarSqlPeriodoCalculoDissidio() { return pl::PegarSQL("ExportSal05"); }
