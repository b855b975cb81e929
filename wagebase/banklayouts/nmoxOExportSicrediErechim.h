#pragma once
// Sicredi salary credit file of the Erechim layout, 41 positions (bank 748,
// layouts other than 10748 and 20748): a header with the count and total of
// the file, then one line per payee.
#include <string>

#include "wagebase/salarypayment/nmoxOGerarSalario.h"

class TmoxOExportSicrediErechim : public TmoxOExportBase {
 public:
  void Executar() override;
  // Writes the file of the payment data and adds the run's notices; returns
  // the file's full name.
  std::string GravarArquivo(const TArqSal& dados);
  std::string NomeArquivo() const;
};
