#pragma once
// Sicredi salary credit file, 240 positions (bank 748, layout 10748): file
// header, one batch per form of posting (a new batch whenever the form
// changes from one payee to the next), segments A and B per payee, batch
// trailers and the file trailer.
#include <string>

#include "wagebase/banklayouts/LeiauteCredito.h"
#include "wagebase/salarypayment/nmoxOGerarSalario.h"

using TnEnderecoEstabSicredi = TnEnderecoEstab;

class TmoxOExportSicredi240 : public TmoxOExportBase {
 public:
  void Executar() override;
  // Writes the file of the payment data and adds the run's notices; returns
  // the file's full name.
  std::string GravarArquivo(const TArqSal& dados, const TnEnderecoEstabSicredi& estab);
  // The establishment's address (empty texts when it has no row).
  TnEnderecoEstabSicredi LerEnderecoEstab() const;

  // Month of the file name: "1" to "9", then "O", "N", "D".
  static std::string PegarMes(pl::TDateTime data);
  std::string NomeArquivo(const TArqSal& dados) const;
};
