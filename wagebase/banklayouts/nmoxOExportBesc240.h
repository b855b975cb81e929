#pragma once
// Besc salary credit file, 240 positions of its own (bank 27, layout 10027):
// file header, one batch per account type, one segment A per payee with the
// amount in cents and in five decimals, batch trailers and the file trailer.
#include <cstdint>
#include <string>

#include "wagebase/salarypayment/nmoxOGerarSalario.h"

class TmoxOExportBesc240 : public TmoxOExportBase {
 public:
  void Executar() override;
  // Writes the file of the payment data and adds the run's notices; returns
  // the file's full name.
  std::string GravarArquivo(const TArqSal& dados);
  std::string NomeArquivo(const TArqSal& dados) const;
  // Form of posting of a batch, from its account type.
  static std::string FormaLancamento(int tipoConta);
  // An amount with five decimals: value x 100000, halves to even.
  static std::int64_t CincoDecimais(double valor);
};
