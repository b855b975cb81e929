#pragma once
// Mercantil do Brasil salary credit file, 240 positions (bank 389): file
// header, one batch per run of payees with the same account type, one
// segment A per payee (no segment B), batch trailers and the file trailer.
#include <string>

#include "wagebase/salarypayment/nmoxOGerarSalario.h"

class TmoxOExportMercantil240_U : public TmoxOExportBase {
 public:
  void Executar() override;
  // Writes the file of the payment data and adds the run's notices; returns
  // the file's full name.
  std::string GravarArquivo(const TArqSal& dados);
  std::string NomeArquivo() const;
};
