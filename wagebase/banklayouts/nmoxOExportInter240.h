#pragma once
// Banco Inter's (bank 77) 240-position salary credit file: file header, a
// batch (header, segments A and B per payee, trailer) wherever the payee's
// account type or service type changes from one payee to the next, file
// trailer. File name: "INTER", the company code and the establishment code
// (4 digits at least each), ".txt".
#include <functional>
#include <string>

#include "wagebase/banklayouts/LeiauteCredito.h"
#include "wagebase/salarypayment/nmoxOGerarSalario.h"

using TnEnderecoInter240 = TnEnderecoEstab;

class TmoxOExportInter240 : public TmoxOExportBase {
 public:
  void Executar() override;
  // Writes the file of the payment data and adds the run's notices; returns
  // the file's full name. `endereco` gives the establishment's address of
  // each batch header.
  std::string GravarArquivo(const TArqSal& dados, const std::function<TnEnderecoInter240()>& endereco);
  std::string NomeArquivo() const;
  // The establishment's address (empty texts when it has no row).
  TnEnderecoInter240 LerEnderecoEstab() const;
  // Form of posting by account type: 1 "01", 2 "05", 3 "03", 4 "04", other "00".
  static std::string FormaLancamento(int tipoConta);
};
