#pragma once
// Banrisul salary credit file, 128 positions (bank 41, any layout other than
// 10041): header "BLV000", one line per payee, trailer "BLV999" and the
// end-of-file mark.
#include <string>

#include "wagebase/banklayouts/nmoxOExportBanrisulComum.h"

class TmoxOExportBanrisul : public TmoxOExportBanrisulBase {
 public:
  void Executar() override;
  // Writes the file of the payment data and adds the run's notices; returns
  // the file's full name.
  std::string GravarArquivo(const TArqSal& dados);
  std::string NomeArquivo() const;
};
