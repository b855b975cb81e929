#pragma once
// Bancoob salary credit file, 200 positions (bank 756, layouts other than
// 20756 and 40756): a header, one detail per payee and a trailer.
#include <string>

#include "wagebase/salarypayment/nmoxOGerarSalario.h"

class TMoxoExportBancoob200 : public TmoxOExportBase {
 public:
  void Executar() override;
  // Writes the file of the payment data and adds the run's notices; returns
  // the file's full name.
  std::string GravarArquivo(const TArqSal& dados);
  std::string NomeArquivo() const;
};
