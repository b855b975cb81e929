#pragma once
// Sicoob payslip file, 100 positions (bank 756 layout 40756): the design of
// the Bradesco 100-position file with Sicoob's company header ("EDO001",
// always the agreement's contract number) and blanks where Bradesco has its
// fixed indicators.
#include <string>

#include "wagebase/salarypayment/nMoxOExportBradesco100.h"

class TmoxOExportSicoob100 : public TmoxOExportBase {
 public:
  void Executar() override;
  std::string GravarArquivo(const TArqSal& dados) {
    return GravarHolerite100(*this, dados, THolerite100::Sicoob);
  }
  std::string NomeArquivo(const TArqSal& dados) const { return NomeArquivoHolerite100(*this, dados); }
};
