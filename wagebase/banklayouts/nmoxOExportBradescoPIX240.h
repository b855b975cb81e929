#pragma once
// Bradesco 240-position salary credit file with PIX credits (bank 237,
// layout 60237): the records of the Bradesco 240 file with a PIX segment B;
// a new batch whenever the account type changes from one credit to the
// next. An employee's records with the same company, contract and payment
// date go out as one credit of their sum, at the first of them.
#include <string>

#include "wagebase/salarypayment/nmoxOGerarSalario.h"

class TmoxOExportBradescoPIX240 : public TmoxOExportBase {
 public:
  void Executar() override;
  // Writes the file of the payment data and adds the run's notices; returns
  // the file's full name.
  std::string GravarArquivo(const TArqSal& dados);
  std::string NomeArquivo(const TArqSal& dados) const;
};
