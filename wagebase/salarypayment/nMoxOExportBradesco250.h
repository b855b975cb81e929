#pragma once
// Bradesco payslip remittance, 250 positions (bank 237 layout 50237,
// "REMESSA HPAG EMPRESA"): a company header; per payee a receipt header, its
// event lines with the credit and debit totals, the net line, the general
// information with bases and vacation dates and a receipt trailer; a file
// trailer.
#include <string>

#include "wagebase/salarypayment/nmoxOGerarSalario.h"

class TArqSal;

class TmoxOExportBradesco250 : public TmoxOExportBase {
 public:
  void Executar() override;
  // Writes the file of the payment data; returns its full name. Raises
  // (leaving no file) when a value does not fit its field.
  std::string GravarArquivo(const TArqSal& dados);
  std::string NomeArquivo(const TArqSal& dados) const;

  // The receipt type of the receipt header ("" when none).
  static std::string TipoComprovante(int ACodigoTipoCalc, int ATipoExportacao);
  // "1" credits (kinds 1 and 2), "3" debits (kind 3), else "".
  static std::string IdentificadorEvento(int ATipoEvento);
};
