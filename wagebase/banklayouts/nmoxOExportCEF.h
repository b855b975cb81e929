#pragma once
// Caixa Econômica Federal salary credit file, 150 positions (bank 104, any
// layout but 10104): records A, E per payee and Z. The layout version comes
// from the company account's Razao ("04 SIDEC", "04 NSGD", "05 SIDEC",
// "05 NSGD", any other text a fallback); an agreement number of exactly 12
// characters adds the company account and sequence numbers.
#include <string>
#include <string_view>

#include "wagebase/salarypayment/nmoxOGerarSalario.h"

enum class TnVersaoLeiauteCEF { SIDEC04, NSGD04, SIDEC05, NSGD05, Outra };

class TmoxOExportCEF : public TmoxOExportBase {
 public:
  void Executar() override;
  // Writes the file of the payment data and adds the run's notices; returns
  // the file's full name.
  std::string GravarArquivo(const TArqSal& dados);
  std::string NomeArquivo() const;

  static TnVersaoLeiauteCEF Versaolayout(std::string_view razao);
  static std::string DescVersaolayout(TnVersaoLeiauteCEF versao);
  // "022" for a company checking account (type 1), else "003".
  static std::string GetCodigoOperEmpresa(int tipoConta);
  // The payee's operation code by account type.
  static std::string CodigoOper(int tipoConta);
  // Company account of record A, positions 103-113.
  static std::string ContaEmpresa(TnVersaoLeiauteCEF versao, const TArqSal& dados);
  // Payee account identification of record E, positions 31-44.
  static std::string ContaFavorecido(TnVersaoLeiauteCEF versao, const TRegE& r);

  // The operation code of the last payee written.
  std::string FCodigoOper;
};
