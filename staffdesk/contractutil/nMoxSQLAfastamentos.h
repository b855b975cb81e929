#pragma once
// SQL texts of an employee contract's leaves (AFASTAMENTO), vacation
// acquisition periods, vacation receipts and provisions in days, and of its
// contract type. Each returns one statement with named parameters; a caller
// binds them by name or passes the values in the order they first appear.
//
// A leave's counted end: the actual end (DATATERMINO) when
// ENVIARDATATERMINOESOCIAL is 1, the expected end (DATAPREVTERMINO) when it
// is 2; a null end leaves it open. A leave with 0 has neither.
#include <string>

namespace staffdesk {

class TnMoxSQLAfastamentos {
 public:
  // --- leaves ------------------------------------------------------------------------------
  static std::string GetSQLAfastamento();
  static std::string SQLGetAfastamento02();
  // Stored leaves that conflict with one from :DATAAFAST to :DATATERMINO
  // (01/01/1900 standing for a leave without end), other than the leave
  // itself (same start and :SEQ).
  static std::string SQLGetAfastamento05();
  static std::string SQLGetAfastamento06();
  static std::string SQLGetAfastamento10();
  static std::string SQLGetAfastamento11();
  static std::string SQLGetAfastamento12();
  static std::string SQLGetAfastamento13();
  static std::string SQLGetAfastamentoIns();
  // Every leave of one contract copied to another (destination company and
  // contract, origin company and contract).
  static std::string SQLGetAfastamentoIns1();
  static std::string SQLGetAfastamentoIns2();

  // --- acquisition periods -------------------------------------------------------------------
  static std::string GetSQLBuscarDataFinalPeriodoAquis();
  static std::string GetSQLPeriodoAquisitivoParaAlterar();
  static std::string GetSQLPeriodoAquisitivoPosterior();
  static std::string SQLGetUpdatePeriodoAquisitivo();

  // --- receipts, provisions and contract type --------------------------------------------------
  static std::string GetSQLReciboFerias();
  static std::string GetSQLProvisaoFeriasEmDias();
  static std::string GetSQLDeleteProvisaoFeriasEmDias();
  static std::string GetSQLTipoContratoFuncionario();
};

}  // namespace staffdesk
