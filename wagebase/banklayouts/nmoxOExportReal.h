#pragma once
// Banco Real salary credit file, 200 positions (bank 356, any layout but
// 10356): a header, one detail per payee repeating the company's
// inscription, name and account, and a trailer with the record count.
#include <string>

#include "wagebase/salarypayment/nmoxOGerarSalario.h"

class TmoxOExportReal : public TmoxOExportBase {
 public:
  void Executar() override;
  // Writes the file of the payment data and adds the run's notices; returns
  // the file's full name.
  std::string GravarArquivo(const TArqSal& dados);
  std::string NomeArquivo() const;
  // Positions 67-76: an account of at most 7 characters zero-filled without
  // its digit and 3 blanks, a longer one with its digit.
  static std::string ContaFavorecido(const std::string& conta, const std::string& digito);
};
