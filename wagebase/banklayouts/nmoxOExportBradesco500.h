#pragma once
// Bradesco salary credit file, 500 positions (bank 237, layout 10237): a
// header, one detail per payee record and a trailer. The payee is named by
// the CPF in the 15-digit form of a federal inscription; consecutive records
// of one payee get consecutive document numbers from the file sequence.
#include <cstdint>
#include <string>

#include "wagebase/salarypayment/nmoxOGerarSalario.h"

class TmoxOExportBradesco500 : public TmoxOExportBase {
 public:
  void Executar() override;
  // Writes the file of the payment data and adds the run's notices; returns
  // the file's full name. An existing file of that name is replaced only
  // when the user answers "Sim".
  std::string GravarArquivo(const TArqSal& dados);
  // "SA" + day and month of the generation date + first digit of the
  // establishment + "0.REM".
  std::string NomeArquivo() const;
  // The CPF as 9 base digits, "0000" and its 2 check digits.
  static std::string CpfInscricao(std::int64_t cpf);
};
