#pragma once
// The writer of the electronic income statements of a base year: one
// income-statement file per beneficiary and establishment of the DIRF
// tables, and before it one health-plan statement per operator of that
// beneficiary, into one folder. Beneficiaries are chosen by the DIRF
// selection control. Every table is read once; details are reached by key.
//
// File names: "InformeRendimento_" + the beneficiary's name,
// "InformePlanoSaude_" + the name without accents, each with the characters
// a file name cannot hold made "_"; a name already written in the same run
// gets "_" + the registration digits (the beneficiary's, or the operator's
// for a health plan) and, if still taken, a counter.
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "platform/core/Variant.h"

namespace pl {
class TnClientDataSet;
class TnControleDIRF;
}  // namespace pl

namespace staffdesk {

class TInformeRendimentosFontePagadora {
 public:
  TInformeRendimentosFontePagadora();
  ~TInformeRendimentosFontePagadora();

  void Executar(const std::string& _AEmpresa, const std::string& _AEstab, const std::string& _AInscBenef,
                pl::TDateTime _AAnoBase, int _AOpIrrfDiretor, int _AOpIrrfFunc, int _AOpIrrfTerc,
                const std::string& _AArq);

  pl::TDateTime AnoBase() const { return FAnoBase; }
  const std::string& Diretorio() const { return FDiretorio; }
  // Files written by the last run, in order.
  int ArquivosGravados() const { return arquivos_; }
  // Of them, the income statements (one per beneficiary and establishment).
  int InformesGravados() const { return informes_; }

  // The name part of a file: characters a file name cannot hold
  // (\ / : * ? " < > | and control characters) made "_".
  static std::string NomeArquivoSeguro(std::string_view nome);

 private:
  struct Dados;
  std::string NomeUnico(const std::string& prefixo, const std::string& nome, const std::string& digitos);

  pl::TDateTime FAnoBase = 0;
  std::string FDiretorio;
  std::set<std::string> nomesUsados_;
  int arquivos_ = 0;
  int informes_ = 0;
};

}  // namespace staffdesk
