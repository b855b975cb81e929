#pragma once
// SQL texts of the vacation paid in several instalments. Texts with
// positional slots ("%0:s") are completed by the caller with pl::Format and
// values already written as SQL literals (ValorParaSQL); texts with named
// parameters are opened with their values in the order of first appearance.
// The filters handed in name RF (RECIBOFERIAS), ES (ESTAB), FC
// (FUNCCONTRATO), O (ORGANOGRAMA), FSI (FUNCSINDICATO) in the receipt lists,
// RF and FE (FERIASEVENTO) in the event list.
#include <string>
#include <vector>

class TnSQLFeriasMultiplosPagamentos {
 public:
  static std::string BuscaPeriodoCalcNormalNaCompet();
  static std::string BuscaPeriodoCalculoEmpregadoNaCompet();
  static std::string BuscarEvento();
  static std::string BuscarSQLAdtoFerias();
  static std::string BuscarSQLEventosFerias();
  static std::string BuscarSQLRecibosPrincipais();
  static std::string BuscarSQLRecibosParcelado();
  // %0:s company, %1:s contract, %2:s acquisition start, %3:s vacation start.
  static std::string SQLAlterarDataPgtoNULLReciboFerias();
  static std::string SQLDeleteReciboVale();
  static std::string SQLDeleteIRRFFolha();
  static std::string SQLDeleteDebitoFolha();
  static std::string SQLDeleteReciboFeriasPagamentosParcelados();
  // The movements of the instalments and the results their calculation
  // wrote (events, memory, differences, alimony, health plan, teacher
  // values, the voucher instalments, the advances' link), so that nothing
  // of an earlier split outlives its receipts. Same slots.
  static std::vector<std::string> SQLDeleteResultadosParcelados();
  // %0:s..%3:s the receipt's vacation, %4:s SEQ, %5:s receipt sequence,
  // %6:s event, %7:s reference, %8:s value, %9:s ORIGEMDADO.
  static std::string SQLInsertFeriasMovim();
  // %0:s..%32:s: the 33 receipt columns (kColunasRecibo order).
  static std::string SQLInsertReciboFerias();
  // The 33 receipt columns, in the order of the lists and of the insert.
  static const char* const kColunasRecibo[33];
};
