#pragma once
// Bradesco 240-position salary credit file (bank 237, layout 20237): file
// header, one batch per pair of service type and form of posting (every
// payee in the batch of its own pair, batches in the order the pairs first
// appear), segments A and B per credit, batch trailers, file trailer. An
// employee's records with the same company, contract, account and payment
// date go out as one credit of their sum.
#include <string>

#include "wagebase/salarypayment/nmoxOGerarSalario.h"

class TmoxOExportBradesco240 : public TmoxOExportBase {
 public:
  void Executar() override;
  // Writes the file of the payment data and adds the run's notices; returns
  // the file's full name.
  std::string GravarArquivo(const TArqSal& dados);
  std::string NomeArquivo(const TArqSal& dados) const;
};
