#pragma once
// Cecred salary credit file of short blank-separated records (bank 999,
// layout 10999): a 13-position header, one 34-position line per payee with
// the amount written with its decimal separator, and a 34-position trailer.
#include <string>

#include "wagebase/salarypayment/nmoxOGerarSalario.h"

class TnArquivoLeiaute;

// The payee lines and the trailer shared by the short blank-separated credit
// files (Cecred, Viacred): a 34-position line per payee, numbered from 1, and
// the trailer with the count + 1 and the sum of the amounts written.
void GravarDetalhesCurtos(TnArquivoLeiaute& arq, const TArqSal& dados);

class TmoxOExportCecred : public TmoxOExportBase {
 public:
  void Executar() override;
  // Writes the file of the payment data and adds the run's notices; returns
  // the file's full name.
  std::string GravarArquivo(const TArqSal& dados);
  // f, the service, the generation date and the day of payment in place of
  // an extension (f0515032024.20).
  std::string NomeArquivo(const TArqSal& dados) const;
};
