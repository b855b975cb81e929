#pragma once
// Bank of America Merrill Lynch 240-position salary credit file (bank 755,
// any layout but 0): file header, one batch per operation code (every payee
// of a code in its batch, batches in the order their codes first appear),
// segments A and B per payee, batch trailers, file trailer. File name
// "BOAML" + company (4) + establishment (4) + file sequence (5) + ".TXT".
#include <string>

#include "wagebase/banklayouts/LeiauteCredito.h"
#include "wagebase/salarypayment/nmoxOGerarSalario.h"

using TnEnderecoAmericaMerrillLynch240 = TnEnderecoEstab;

class TmoxOExportAmericaMerrillLynch240 : public TmoxOExportBase {
 public:
  void Executar() override;
  // Writes the file of the payment data and adds the run's notices; returns
  // the file's full name.
  std::string GravarArquivo(const TArqSal& dados, const TnEnderecoAmericaMerrillLynch240& estab);
  // The establishment's address (empty texts when it has no row).
  TnEnderecoAmericaMerrillLynch240 LerEnderecoEstab() const;
  std::string CriarNomeArquivo(const TArqSal& dados) const;

  // Operation code by account type (3: "03" below the TED threshold, else "41").
  static std::string PegarCodigoOper(int tipoConta, double valorCredito, double valorTransfEletronica);
  // Service code of the batch header: "98" for service identification 0.
  static std::string PegarCodigoTipoPgto(int identifServico);
  // Document number of segment A: key's first character, kind letter,
  // payment "ddmm", beneficiary (2) and the rest of the key (8).
  static std::string NumeroDocumento(const TRegE& r);
};
