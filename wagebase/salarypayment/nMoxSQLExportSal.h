#pragma once
// SQL texts of the bank salary export screen: the periods that belong
// together when a collective agreement is integrated into a calculation.
// Named parameters only.
#include <string>

class TnMoxSQLExportSal {
 public:
  TnMoxSQLExportSal() = delete;
  // COMPET of the period (:CODIGOEMPRESA, :CODIGOPERCALCULO).
  static std::string PegarSqlMesmaCompetPeriodoCalculoIntegrado();
  // DATAPGTOFOLHA of the integrated periods' employees (:CODIGOEMPRESA,
  // :PAGTO, :CODIGOTIPOCALC, :TIPOINTEGRACAO); :CODIGO is the agreement when
  // `_AEhCodDissidio`, else the period.
  static std::string PegarSqlMesmaDataPagtoPeriodoCalculoIntegrado(bool _AEhCodDissidio);
  // CODIGOPERCALCULO, COMPET, CODIGOSINDDISSIDIOEMP of an agreement's
  // periods (:CODIGOEMPRESA, :CODIGOSINDDISSIDIOEMP, :CODIGOTIPOCALC,
  // :TIPOINTEGRACAO).
  static std::string PegarSqlDissidioPeriodoCalculoIntegrado();
  // CODIGOPERCALCULO of an agreement's periods (:CODIGOEMPRESA,
  // :CODIGOSINDDISSIDIO, :CODIGOTIPOCALC).
  static std::string PegarSqlPeriodoCalculoDissidio();
};
