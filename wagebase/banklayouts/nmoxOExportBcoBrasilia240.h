#pragma once
// BRB's (Banco de Brasília, bank 70) 240-position salary credit file: file
// header, a batch (header, segments A and B per payee, trailer) wherever the
// payee's account type changes from one payee to the next, file trailer.
// File name: "BRBGPW001001", the file sequence number (8 digits), "_", the
// company account and digit (10 characters), "_", the generation date
// "yyyymmdd" and ".txt" (test mode: "BRBGPW001", the date and ".txt").
#include <string>

#include "wagebase/salarypayment/nmoxOGerarSalario.h"

class TmoxOExportBcoBrasilia240 : public TmoxOExportBase {
 public:
  void Executar() override;
  // Writes the file of the payment data and adds the run's notices; returns
  // the file's full name.
  std::string GravarArquivo(const TArqSal& dados);
  std::string NomeArquivo(const TArqSal& dados) const;
  // Service code of segment A by the calculation type of the export.
  std::string TipoServico() const;
  // Document number of segment A: the digits of an employee key ("F")
  // without leading zeros, any other key as it stands.
  static std::string NumeroDocumento(const std::string& chave);
};
