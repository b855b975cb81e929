#pragma once
// Banco J.P. Morgan 240-position salary credit file (bank 376, any layout
// but 0): file header, one batch per operation code (every payee of a code in
// its batch, batches in the order their codes first appear), segments A and
// B per payee, batch trailers, file trailer. An establishment of inscription
// type 3 writes type 1 and the responsible partner's number. File name "JPM"
// + inscription (14) + file sequence (6) + ".REM".
#include <string>

#include "wagebase/banklayouts/LeiauteCredito.h"
#include "wagebase/salarypayment/nmoxOGerarSalario.h"

using TnEnderecoJPMorgan240 = TnEnderecoEstab;

class TmoxOExportJPMorgan240 : public TmoxOExportBase {
 public:
  void Executar() override;
  // Writes the file of the payment data and adds the run's notices; returns
  // the file's full name.
  std::string GravarArquivo(const TArqSal& dados, const TnEnderecoJPMorgan240& estab);
  // The establishment's address (empty texts when it has no row).
  TnEnderecoJPMorgan240 LerEnderecoEstab() const;
  std::string CriarNomeArquivo(const TArqSal& dados) const;
};
