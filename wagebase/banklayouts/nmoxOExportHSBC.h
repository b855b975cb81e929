#pragma once
// HSBC salary credit file, 240 positions (bank 399): file header, one
// batch per run of payees with the same account type, segments A and B per
// payee, batch trailers and the file trailer.
#include <string>

#include "wagebase/salarypayment/nmoxOGerarSalario.h"

class TnRegistroLeiaute;

class TmoxOExportHSBC : public TmoxOExportBase {
 public:
  void Executar() override;
  // Writes the file of the payment data and adds the run's notices; returns
  // the file's full name.
  std::string GravarArquivo(const TArqSal& dados);
  std::string NomeArquivo() const;
  // Operation code of a batch, from its account type.
  static std::string CodigoOperacao(int tipoConta);
  // The form of posting of a payee of the account type: its operation code
  // when FEBRABAN's G029 has it ("" for the HSBC table's 00 of types 4 and
  // 5, and its 07 of a cheque, which G029 has not).
  static std::string FormaDoTipoConta(int tipoConta);

 protected:
  // The layout's name in messages and its segment A, the records in which
  // the bank's layouts differ.
  virtual const char* NomeLeiaute() const;
  virtual const TnRegistroLeiaute& RegistroSegmentoA() const;
};
