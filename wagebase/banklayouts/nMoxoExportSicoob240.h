#pragma once
// Sicoob salary credit file, FEBRABAN 240 positions (bank 756, layout
// 20756), file version 087 and batch version 045: one batch per operation
// code, in the order the codes first appear, each with the payees of its code
// in the order of the payment data.
#include <string>

#include "wagebase/salarypayment/nmoxOGerarSalario.h"

class TnMoxoExportSicoob240 : public TmoxOExportBase {
 public:
  void Executar() override;
  // Writes the file of the payment data and adds the run's notices; returns
  // the file's full name.
  std::string GravarArquivo(const TArqSal& dados);

  std::string NomeArquivo() const;
  // Codes of the payee at `idx` of the payment data.
  static std::string PegarTipoConta(const TArqSal& dados, int idx);
  static std::string PegarCodigoCamera(const TArqSal& dados, int idx);
  static std::string PegarFinalidadeDoc(const TArqSal& dados, int idx);
  static std::string PegarFinalidadeTed(const TArqSal& dados, int idx);
  // Positions 103-142 of the batch header.
  std::string MensagemLote(const TArqSal& dados) const;
};
