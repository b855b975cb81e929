#pragma once
// Santander (former Banespa) salary credit file, 240 positions (bank 33):
// file header, one batch per run of payees with the same account type, a
// segment A per payee and a segment B for account types 1 to 3 with the
// credit history code, batch trailers and the file trailer.
#include <string>
#include <string_view>

#include "wagebase/salarypayment/nmoxOGerarSalario.h"

class TmoxOExportSantanderBanespa : public TmoxOExportBase {
 public:
  void Executar() override;
  // Writes the file of the payment data and adds the run's notices; returns
  // the file's full name.
  std::string GravarArquivo(const TArqSal& dados);
  std::string NomeArquivo(const TArqSal& dados) const;
  // The credit history code of a payee's origin for the run's calculation
  // type; "00000" when the agreement wants none.
  std::string GetHistoricoParaCredito(std::string_view origem, bool historicoDesejado) const;
};
