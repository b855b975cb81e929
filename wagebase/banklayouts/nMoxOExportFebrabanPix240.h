#pragma once
// FEBRABAN 240-position salary credit file with PIX credits, for any bank
// (layout identifier 0 when the configuration offers it): file header, per
// service type and form of posting a batch (header, segments A and B per
// payee, trailer), file trailer. Every payee goes into the batch of its own
// pair; batches follow the order in which their pairs first appear.
#include <string>
#include <string_view>

#include "wagebase/salarypayment/nmoxOGerarSalario.h"

class TMoxOExportFebrabanPix240 : public TmoxOExportBase {
 public:
  void Executar() override;
  // Writes the file of the payment data and adds the run's notices; returns
  // the file's full name.
  std::string GravarArquivo(const TArqSal& dados);
  std::string NomeArquivo(const TArqSal& dados) const;

  // Segment B's key type: "1".."5" (or "01".."05") give "01", "02", "03",
  // "05", "04"; anything else blanks.
  static std::string TipoChavePix(std::string_view tipo);
};
