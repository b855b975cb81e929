#pragma once
// Unicred's 240-position salary credit file (bank 136): file header, a batch
// (header, segments A and B per payee, trailer) wherever the payee's account
// type, service type or form of posting changes from one payee to the next,
// file trailer. File name: "136", the company agency (5 digits), the company
// account (10 digits) and ".REM".
#include <string>

#include "wagebase/salarypayment/nmoxOGerarSalario.h"

class TmoxOExportUnicred240 : public TmoxOExportBase {
 public:
  void Executar() override;
  // Writes the file of the payment data and adds the run's notices; returns
  // the file's full name.
  std::string GravarArquivo(const TArqSal& dados);
  std::string NomeArquivo(const TArqSal& dados) const;
  // Form of posting of a payee: account type 1 "01", 2 "05", 3 "03" ("41"
  // above a positive electronic-transfer threshold), 4 "04", other "00".
  static std::string PegarTipoConta(const TRegE& r, double valorTransfEletronica);
  static std::string GetVersaoLayOut() { return "043"; }
  // Clearing code of segment A: "018" for the RAZAO "043", else "000".
  static std::string GetCodigoCamaraCentralizadora(const std::string& razao);
};
