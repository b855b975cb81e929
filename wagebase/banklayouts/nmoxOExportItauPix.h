#pragma once
// Itaú 240-position salary credit file with PIX credits (bank 341, layout
// 30341): file header, one batch per form of posting (header, segments A and
// B per payee, trailer), file trailer. Every payee goes into the batch of its
// own form of posting; batches follow the order in which their forms first
// appear. With no payee the file still carries one (empty) batch trailer.
#include <string>
#include <string_view>

#include "wagebase/salarypayment/nmoxOGerarSalario.h"

class TmoxOExportItauPix : public TmoxOExportBase {
 public:
  void Executar() override;
  // Writes the file of the payment data and adds the run's notices; returns
  // the file's full name.
  std::string GravarArquivo(const TArqSal& dados);
  // "ITAU", day and month of the generation date, ".txt".
  std::string NomeArquivo(const TArqSal& dados) const;

  // Form of posting of a payee: with posting form 2, "46" for PIX type 2;
  // every other credit, by key or by account data, goes through the PIX
  // clearing house as a PIX transfer, "45".
  static std::string FormaLancamentoFavorecido(const TRegE& r, int formaLancamento);
  // Segment B's key type: the text read as a number, 1 "01", 2 "02", 3 "03",
  // 5 "04"; anything else two blanks.
  static std::string TipoChavePix(std::string_view tipo);
  // Segment B's key: for key type text "01" (a telephone) "+" and the key
  // without special characters; otherwise the key as stored.
  static std::string ChavePix(const TRegE& r);
};
