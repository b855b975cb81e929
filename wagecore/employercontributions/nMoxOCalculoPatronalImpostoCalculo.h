#pragma once
// Tax-calculation totals: after the bases and charges of a calculation
// period are recorded, thirty total columns of its IMPOSTOCALCULO rows are
// overwritten with the figures of the employer-contribution calculation.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Variant.h"

namespace pl {
class TnClientDataSet;
class TnFraProgresso;
}  // namespace pl

class TImpostoCalculo {
 public:
  TImpostoCalculo();
  ~TImpostoCalculo();
  TImpostoCalculo(const TImpostoCalculo&) = delete;
  TImpostoCalculo& operator=(const TImpostoCalculo&) = delete;

  pl::TDateTime Compet = 0;
  std::string Empresas;
  int CodigoPerCalculo = 0;
  pl::TnFraProgresso* FProgresso = nullptr;

  void ExecutarAtualizacao();
  void CarregarCursores();
  void AtualizarImpostoCalculo();
  void DestruirCursores();
  // The thirty values in the order of the SET list; the null-able codes
  // (cost centre, lesson type, other company) as variants.
  static std::string PegarUpdateImpostoCalculo(const std::vector<double>& valores, int empresa, int periodo,
                                               int contrato, int seq, int estab, const pl::Variant& centroCusto,
                                               const pl::Variant& profTipoAula, const pl::Variant& outEmp,
                                               const std::string& comProcesso);
  // The thirty values written into a row: from both totals when the row
  // is of a process ("1"), zeros otherwise. Without `encargos` (the step
  // charged the contract nothing in the period) its charges are zeros.
  static std::vector<double> ValoresAtualizacao(pl::TnClientDataSet& esocial, pl::TnClientDataSet* encargos,
                                                const std::string& comProcesso);

 protected:
  std::unique_ptr<pl::TnClientDataSet> FCDSImpostoCalcEsocial, FCDSImpostoCalcEncargos, FCDSImpostoCalculo;
};
