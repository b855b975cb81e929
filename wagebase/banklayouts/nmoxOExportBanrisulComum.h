#pragma once
// What the Banrisul credit files (240 and 128 positions) share: the payslip
// agreement check and the name of the payslip file written beside them.
#include <string>
#include <string_view>

#include "wagebase/salarypayment/nmoxOGerarSalario.h"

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
  // with one, the payslip writer is required.
  bool ConferirHolerit(const TArqSal& dados);
};
