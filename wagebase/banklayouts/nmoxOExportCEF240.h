#pragma once
// Caixa Econômica Federal salary credit file, 240 positions (bank 104,
// layout 10104). Parts of the agreement beyond its number come from the
// company account's Razao: characters 7-9 the batch layout version, 5-6 and
// 1-4 two further codes of the batch header.
#include <string>

#include "wagebase/salarypayment/nmoxOGerarSalario.h"

class TmoxOExportCEF240 : public TmoxOExportBase {
 public:
  void Executar() override;
  // Writes the file of the payment data and adds the run's notices; returns
  // the file's full name.
  std::string GravarArquivo(const TArqSal& dados);
  std::string NomeArquivo() const;

  // Values read from Razao.
  static std::string VersaoLote(std::string_view razao);
  static std::string ParteDoisDigitos(std::string_view razao);
  static std::string ParteQuatroDigitos(std::string_view razao);

  // Payments written in the run; each segment A takes the next number.
  int NumeroPagamento = 0;
};
