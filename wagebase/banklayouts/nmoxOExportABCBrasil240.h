#pragma once
// Banco ABC Brasil 240-position salary credit file (bank 246, any layout
// identifier but 0): file header, a batch (header, one segment A per payee,
// trailer) whenever the account type changes from one payee to the next,
// file trailer.
#include <string>

#include "wagebase/banklayouts/LeiauteCredito.h"
#include "wagebase/salarypayment/nmoxOGerarSalario.h"

using TnEnderecoEstabABC = TnEnderecoEstab;

class TnmoxOExportABCBrasil240 : public TmoxOExportBase {
 public:
  void Executar() override;
  // Writes the file of the payment data and adds the run's notices; returns
  // the file's full name.
  std::string GravarArquivo(const TArqSal& dados, const TnEnderecoEstabABC& estab);
  // The establishment's address (empty texts when it has no row).
  TnEnderecoEstabABC LerEnderecoEstab() const;
  std::string NomeArquivo(const TArqSal& dados) const;
  // Purpose of a credit by the payee key: "00005" third party, "00101"
  // pension beneficiary, "00004" the others.
  static std::string Finalidade(const std::string& chaveFavorecido);
  // The payee's account check digit in two positions.
  static std::string DigitoConta(const std::string& digito);
};
