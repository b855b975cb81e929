#pragma once
// Besc salary credit file, 189 positions (bank 27, layouts other than
// 10027): record 10, one record 13 per payee and record 19.
#include <string>

#include "wagebase/salarypayment/nmoxOGerarSalario.h"

class TmoxOExportBesc : public TmoxOExportBase {
 public:
  void Executar() override;
  // Writes the file of the payment data and adds the run's notices; returns
  // the file's full name.
  std::string GravarArquivo(const TArqSal& dados);
  std::string NomeArquivo(const TArqSal& dados) const;
  // The agreement: the first six characters of the contract, zero-filled.
  static std::string Convenio(const std::string& numeroContrato);
  // Account type of record 13 from the payee's TipoConta.
  static std::string TipoConta(int tipoConta);
};
