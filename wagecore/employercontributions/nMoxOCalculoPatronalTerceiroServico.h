#pragma once
// Service totals of third parties: the charge of tax code 1138 of each
// payment written back as its service row of code 9062.
#include <memory>
#include <string>

#include "platform/core/Variant.h"

namespace pl {
class TnClientDataSet;
class TnFraProgresso;
}  // namespace pl

class TTerceiroPGTOServico {
 public:
  TTerceiroPGTOServico();
  ~TTerceiroPGTOServico();
  TTerceiroPGTOServico(const TTerceiroPGTOServico&) = delete;
  TTerceiroPGTOServico& operator=(const TTerceiroPGTOServico&) = delete;

  pl::TDateTime Compet = 0;
  std::string Empresas;
  int CodigoPerCalculo = 0;  // set by the run; not used here
  pl::TnFraProgresso* FProgresso = nullptr;

  void ExecutarAtualizacao();
  void CarregarCursores();
  void AtualizarTerceiroPGTOServico();
  void DestruirCursores();
  static std::string PegarDeleteTerceiroPGTOServico(int empresa, int terceiro, pl::TDateTime compet, int seq);
  static std::string PegarInsertTerceiroPGTOServico(int empresa, int terceiro, pl::TDateTime compet, int seq,
                                                    int servico, const pl::Variant& processo, double valor,
                                                    const pl::Variant& compensacaoSefip,
                                                    const pl::Variant& valorRetido);

 protected:
  std::unique_ptr<pl::TnClientDataSet> FCDSTerceiroPGTOEncargos, FCDSTerceiroPGTOServico;
};
