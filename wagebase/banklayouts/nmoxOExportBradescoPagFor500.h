#pragma once
// Bradesco supplier-payment (PagFor) file of 500 positions used for salary
// credits (bank 237, layout 30237): header, one detail per credit, trailer.
// The credits are numbered from NSA, which keeps the last number used. An
// employee's records with the same company, contract and payment date go out
// as one credit of their sum, at the first of them.
#include <string>
#include <string_view>

#include "wagebase/salarypayment/nmoxOGerarSalario.h"

class TmoxOExportBradescoPagFor500 : public TmoxOExportBase {
 public:
  void Executar() override;
  // Writes the file of the payment data, advances NSA and adds the run's
  // notices; returns the file's full name. On failure NSA is unchanged.
  std::string GravarArquivo(const TArqSal& dados);
  std::string NomeArquivo(const TArqSal& dados) const;

  // Payment-type code of a credit from its payee kind and origin ("FC",
  // "FF", "FR", "PX", "TX"); raises for any other pair.
  std::string PegarTipoPagamento(std::string_view tipoOrigem) const;
  // The payee's address as one text: street type, street, number,
  // complement, city and state, the empty ones left out.
  static std::string TextoEndereco(const TRegE& r);
};
