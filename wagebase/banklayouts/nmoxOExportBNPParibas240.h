#pragma once
// BNP Paribas 240-position salary credit file (bank 752, any layout but 0):
// file header, a batch wherever the operation code changes from one payee to
// the next, segments A and B per payee, batch trailers, file trailer; every
// record starts with "752". Segment A goes as TED or DOC by the company
// account's rule. File name: company account + "ddmmyyyy" + file sequence
// + ".REM".
#include <string>

#include "wagebase/salarypayment/nmoxOGerarSalario.h"

class TmoxOExportBNPParibas240 : public TmoxOExportBase {
 public:
  void Executar() override;
  // Writes the file of the payment data and adds the run's notices; returns
  // the file's full name.
  std::string GravarArquivo(const TArqSal& dados);
  std::string CriarNomeArquivo(const TArqSal& dados) const;
  // Operation code by account type (3: "03" below the TED threshold, else "41").
  static std::string PegarCodigoOper(int tipoConta, double valorCredito, double valorTransfEletronica);
};
