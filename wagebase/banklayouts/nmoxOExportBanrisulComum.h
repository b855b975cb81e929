#pragma once
// What the Banrisul credit files (240 and 128 positions) share: the payslip
// agreement check and the name of the payslip file written beside them.
#include <memory>
#include <string>
#include <string_view>

#include "wagebase/salarypayment/nmoxOGerarSalario.h"

class TnArquivoLeiaute;
class TmoxOExportBanrisulHolerit;

class TmoxOExportBanrisulBase : public TmoxOExportBase {
 public:
  // True when Estabs selects a range ("..") or a list (";") of establishments.
  bool GetMultiplosEstab() const;
  // NOMEFANTASIA of the run's establishment (establishment 1 for a range or
  // list); empty when it has no row.
  std::string GetNomeFantasiaEstab() const;
  // The text without accents, keeping only blanks and letters A-Z, a-z.
  static std::string LimparString(std::string_view texto);

  // Path of the payslip file (without ".txt"): trade name cleaned, " H",
  // month name and year of DataInicial in upper case, blank, the payslip
  // sequence of the file in four digits.
  std::string CaminhoHolerit(const TArqSal& dados, const std::string& nomeFantasia) const;

 protected:
  // Keeps GerarHolerit on only with a payslip agreement in the payment data;
  // then returns the payslip writer of the run, set up (else nullptr).
  std::unique_ptr<TmoxOExportBanrisulHolerit> ConferirHolerit(const TArqSal& dados);
  // Saves the payslip file (when there is a writer) and then the credit
  // file: both or neither, a payslip file is removed when the credit file
  // cannot be saved.
  static void ConcluirArquivos(TnArquivoLeiaute& arq, TmoxOExportBanrisulHolerit* holerite);
  // The confirmation of the payslip file, after the credit file's notices.
  void AvisarHolerit(const TmoxOExportBanrisulHolerit* holerite);
};
