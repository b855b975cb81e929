#pragma once
// Santander payslip file, 400 positions (bank 8 layout 10008, bank 33
// layout 20033, bank 353 layout 10353): a company header; per payee an
// employee header, one line per payslip entry (earnings, then deductions,
// each followed by its detail lines) and an employee trailer with its totals
// and bases; a company trailer with the file totals. The entries come from
// the event totals of the payee's calculation or vacation receipt.
#include <memory>
#include <string>

#include "wagebase/salarypayment/nmoxOGerarSalario.h"

class TArqSal;
class TnMoxOEventosTotais;
class TmoxOMascEvento;

class TmoxOExportSantander400 : public TmoxOExportBase {
 public:
  TmoxOExportSantander400();
  ~TmoxOExportSantander400() override;

  void Executar() override;
  // Writes the file of the payment data; returns its full name. Raises
  // (leaving no file) when a value does not fit its field.
  std::string GravarArquivo(const TArqSal& dados);
  std::string NomeArquivo(const TArqSal& dados) const;

  // The payment-type letter of the company header ("" when none).
  static std::string TipoComprovante(int ACodigoTipoCalc, int ATipoExportacao);
  // "C" for earnings (list kinds 1 and 2), "D" for deductions (3).
  static std::string IdentificadorEvento(int ATipoLista);

 private:
  std::unique_ptr<TnMoxOEventosTotais> FEventoTotal;
};
