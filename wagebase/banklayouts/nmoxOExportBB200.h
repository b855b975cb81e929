#pragma once
// Banco do Brasil 200-position salary credit file (bank 1, layout 10001): a
// header, one detail per payee in the order of the payment data and a
// trailer, without batches. With payslips asked for and a payslip agreement,
// the Banco do Brasil payslip file is written beside it.
#include <memory>
#include <string>

#include "wagebase/salarypayment/nMoxOExportBBHolerit.h"
#include "wagebase/salarypayment/nmoxOGerarSalario.h"

class TmoxOExportBB200 : public TmoxOExportBase {
 public:
  void Executar() override;
  // Writes the file (and the payslip file) of the payment data and adds the
  // run's notices; returns the credit file's full name. A company account
  // that is not a whole number is refused before any file exists.
  std::string GravarArquivo(const TArqSal& dados);

  std::string NomeArquivo(const char* prefixo = "BB2") const;

 protected:
  virtual std::unique_ptr<TmoxOExportBBHolerit> NovoHolerite(const std::string& path);
};
