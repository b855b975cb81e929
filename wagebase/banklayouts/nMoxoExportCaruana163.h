#pragma once
// Caruana salary credit file, 163 positions (bank 130): one line per payee,
// no header or trailer.
#include <string>

#include "wagebase/salarypayment/nmoxOGerarSalario.h"

class TnMoxoExportCaruana163 : public TmoxOExportBase {
 public:
  void Executar() override;
  // Writes the file of the payment data and adds the run's notices; returns
  // the file's full name.
  std::string GravarArquivo(const TArqSal& dados);
  std::string NomeArquivo() const;
  // Credit-type code of a calculation type (four blanks for the others).
  static std::string PegarTipoCredito(int tipoCalculo);
};
