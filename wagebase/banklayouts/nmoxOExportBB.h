#pragma once
// Banco do Brasil salary credit file, FEBRABAN 240 positions (bank 1, any
// layout identifier but 10001 and 20001), file version 030 and batch version
// 020: one batch per operation code and service type, in the order the pairs
// first appear, each with the payees of its pair in the order of the payment
// data. With payslips asked for and a payslip agreement, the Banco do Brasil
// payslip file is written beside it.
//
// RazaoEstab "084" selects the variant that writes zeros in place of some
// blanks and no "CSP" in the file header.
#include <memory>
#include <string>

#include "wagebase/salarypayment/nMoxOExportBBHolerit.h"
#include "wagebase/salarypayment/nmoxOGerarSalario.h"

class TmoxOExportBB : public TmoxOExportBase {
 public:
  void Executar() override;
  // Writes the file (and the payslip file) of the payment data and adds the
  // run's notices; returns the credit file's full name.
  std::string GravarArquivo(const TArqSal& dados);

  std::string NomeArquivo(const char* prefixo = "BB") const;
  bool Variante084() const;

 protected:
  // The payslip writer of a run (tests put a recording one in its place).
  virtual std::unique_ptr<TmoxOExportBBHolerit> NovoHolerite(const std::string& path);
};
