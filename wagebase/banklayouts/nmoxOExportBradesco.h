#pragma once
// Bradesco salary credit file, 200 positions (bank 237, any layout without a
// row of its own): header "01REMESSA", one detail per credit and a trailer.
// All payee records of one employee contract, company and credit date are
// paid as one credit of their total, written at the first of them.
#include <string>

#include "wagebase/salarypayment/nmoxOGerarSalario.h"

class TmoxOExportBradesco : public TmoxOExportBase {
 public:
  void Executar() override;
  // Writes the file of the payment data and adds the run's notices; returns
  // the file's full name. An existing file of that name is replaced only
  // when the user answers "Sim".
  std::string GravarArquivo(const TArqSal& dados);
  // "FP" + day and month of the generation date + "0.REM".
  std::string NomeArquivo() const;
};
