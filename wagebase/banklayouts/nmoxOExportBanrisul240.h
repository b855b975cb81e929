#pragma once
// Banrisul salary credit file, 240 positions (bank 41, layout 10041): file
// header, one batch per account type (a new batch whenever the type changes
// from one payee to the next), a segment A per payee, batch trailers and the
// file trailer.
#include <string>

#include "wagebase/banklayouts/nmoxOExportBanrisulComum.h"

class TmoxOExportBanrisul240 : public TmoxOExportBanrisulBase {
 public:
  void Executar() override;
  // Writes the file of the payment data and adds the run's notices; returns
  // the file's full name.
  std::string GravarArquivo(const TArqSal& dados);
  std::string NomeArquivo() const;
};
