#pragma once
// SQL texts of the one-third vacation bonus paid on a receipt of its own.
// Each list takes the caller's filter text (conditions each starting with
// " and ") appended at the very end; the aliases the filters name are RF
// (RECIBOFERIAS), FL (FUNCLOCAL), O (ORGANOGRAMA) and FHS (FUNCSINDICATO).
#include <string>

#include "platform/core/Variant.h"

class TnSQLUmTercoFerias {
 public:
  // The receipts whose one-third is still open, with the literal 'ABERTO'.
  static std::string SQLConsultaStatusAberto(const std::string& filtro);
  // The receipts whose one-third was paid, with the literal 'PAGO'.
  static std::string SQLConsultaStatusPago(const std::string& filtro);
  // Both lists, joined by " union ".
  static std::string SQLTodos(const std::string& filtro);
  // The one-third receipts themselves: sequence above 1 and no percentage.
  static std::string SQLConsultaReciboFeriasUmTerco(const std::string& filtro);
  // PAGAUMTERCO = '0' on the first receipt of the vacation.
  static std::string SQLUpdateReciboOriginal(int empresa, int contrato, pl::TDateTime dataInicial,
                                             pl::TDateTime dataInicialFerias);
};
