#pragma once
// Texts of the native eSocial audits: per worker, the latest date-time at
// which an S-1200, S-1210, S-2299 or S-2399 event was sent, and the latest
// date-time at which the payments it reports were calculated.
#include <string>

class TnMoxSQLAuditoriasNativas {
 public:
  // :pCODIGOEMPRESA, :pCOMPET.
  static std::string SQLEnviosDataHoraS1200();
  static std::string SQLEnviosDataHoraS1210();
  // :pCODIGOEMPRESA, :COMPETINI, :COMPETFIM (termination dates).
  static std::string SQLEnviosDataHoraS2299();
  static std::string SQLEnviosDataHoraS2399();
  // :pCODIGOEMPRESA, :pDataInicial, :pDataFinal.
  static std::string SQLPagamentosDataHoraS1200();
  static std::string SQLPagamentosDataHoraS1210();
  static std::string SQLPagamentosDataHoraS2299();
  static std::string SQLPagamentosDataHoraS2399();
};
