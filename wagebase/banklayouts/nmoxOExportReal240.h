#pragma once
// Banco Real salary credit file, CNAB-240 (bank 356, layout 10356): a batch
// per run of payees of one account type, segments A and B per payee.
#include <string>

#include "wagebase/salarypayment/nmoxOGerarSalario.h"

class TmoxOExportReal240 : public TmoxOExportBase {
 public:
  void Executar() override;
  // Writes the file of the payment data and adds the run's notices; returns
  // the file's full name.
  std::string GravarArquivo(const TArqSal& dados);
  std::string NomeArquivo() const;
};
