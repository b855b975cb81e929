#pragma once
// Santander payslip file, 200 positions (bank 33, layout 10033): a company
// header; per payee a payslip block (its header line, the payslip lines of a
// salary or vacation payslip, one line per event and the totals); a trailer.
// Values that do not fit their fields are refused, never cut.
#include <string>

#include "wagebase/salarypayment/nmoxOGerarSalario.h"

class TArqSal;

class TmoxOExportSantanderBanespa200 : public TmoxOExportBase {
 public:
  void Executar() override;
  // Writes the file of the payment data; returns its full name. Raises
  // (leaving no file) when a value does not fit its field.
  std::string GravarArquivo(const TArqSal& dados);
  std::string NomeArquivo(const TArqSal& dados) const;

  // The receipt type: "002" on a vacation payslip, else by calculation type
  // ("" when the type has none).
  static std::string TipoComprovante(int ACodigoTipoCalc, int ATipoExportacao);
  // The event letter: "C" types 1, 2, 5; "D" 3, 4, 6; "?" 7; else a blank.
  static std::string TipoEvento(int ATipoEvento);
};
