#pragma once
// Viacred salary credit files of short blank-separated records (bank 999,
// layouts 20999 and 1020999): a header with the generation date and the
// agreement's reason code (or the company's last three digits), the payee
// lines and the trailer of the Cecred short file, the day of payment in
// place of an extension.
#include <string>

#include "wagebase/salarypayment/nmoxOGerarSalario.h"

class TmoxOExportViacred : public TmoxOExportBase {
 public:
  void Executar() override;
  // Writes the file of the payment data and adds the run's notices; returns
  // the file's full name.
  std::string GravarArquivo(const TArqSal& dados);
  // "f00", the reason code as stored, the generation date and the day of
  // payment (f004505032024.07).
  std::string NomeArquivo(const TArqSal& dados) const;
};

class TmoxOExportViacred2 : public TmoxOExportBase {
 public:
  void Executar() override;
  std::string GravarArquivo(const TArqSal& dados);
  // "f", the reason code as a number of at least five digits (as stored in
  // test mode), the generation date and the day of payment
  // (f0004505032024.07). Raises when the code is empty or not a number.
  std::string NomeArquivo(const TArqSal& dados) const;
};
