#pragma once
// CoopCred salary credit file, 24 positions (bank 999, layouts other than
// 10999, 20999 and 1020999): agency, account and amount of each payee, no
// header or trailer.
#include <string>

#include "wagebase/salarypayment/nmoxOGerarSalario.h"

class TmoxOExportCoopCred : public TmoxOExportBase {
 public:
  void Executar() override;
  // Writes the file of the payment data and adds the run's notices; returns
  // the file's full name.
  std::string GravarArquivo(const TArqSal& dados);
  std::string NomeArquivo() const;
};
