#pragma once
// Banese salary credit file, 81 positions (bank 47), written by the
// fixed-width generator: a company header, one credit voucher per payee, one
// debit voucher of their total from the company's account and a trailer.
// Values that do not fit their fields are refused, never cut.
#include <cstdint>
#include <string>

#include "wagebase/salarypayment/nmoxOGerarSalario.h"

class TArqSal;
class TRegE;

class TmoxOExportBanese81 : public TmoxOExportBase {
 public:
  void Executar() override;
  // Writes the file of the payment data; returns its full name. Raises
  // (leaving no file) when a value does not fit its field.
  std::string GravarArquivo(const TArqSal& dados);
  // The company's federal inscription digits, "-", NSA in 3 digits and
  // ".txt"; in the test mode without the sequence part.
  std::string NomeArquivo(const TArqSal& dados) const;

  static std::string GetTipoConta(const TArqSal& dados);
  static std::string GetTipoContaDebito(const TArqSal& dados);
  // A selection with third parties: "4" among the payment kinds.
  static bool ComTerceiros(const TArqSal& dados);
  static std::string GetHistoricoCredito(const TArqSal& dados, const TRegE& r);
  static std::string GetHistoricoDebito(const TArqSal& dados);
  static std::string GetVinculoCredito(const TArqSal& dados, const TRegE& r);
  static std::string GetCpfFunc(const TRegE& r);
  static std::string GetMatriculaFunc(const TArqSal& dados, const TRegE& r);
  // The credit voucher after `anterior`: 1 to 999, then 1 again.
  static int ProximaSeqCredito(int anterior);
};
