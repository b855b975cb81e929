#pragma once
// Banestado salary credit file, 150 positions (bank 38): record 0, one
// record 1 per payee and record 9.
#include <string>

#include "wagebase/salarypayment/nmoxOGerarSalario.h"

class TmoxOExportBanestado : public TmoxOExportBase {
 public:
  void Executar() override;
  // Writes the file of the payment data and adds the run's notices; returns
  // the file's full name.
  std::string GravarArquivo(const TArqSal& dados);
  std::string NomeArquivo() const;
  // Account type of record 1 from the payee's TipoConta.
  static std::string TipoConta(int tipoConta);
};
