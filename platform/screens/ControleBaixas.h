#pragma once
// The automatic write-off controller of a screen: the routines a run calls
// register what they generated (a filter per company, establishment, tax
// and period), and the screen's clearance step at the end of the run lists
// them and clears the controller.
#include <string>
#include <vector>

#include "platform/core/Variant.h"

namespace pl {

class ITreeMessager;

struct TFiltroBaixaAutomatica {
  std::string Texto;
  int Empresa = 0;
  int Estab = 0;
  int CodigoImposto = 0;
  int VariacaoImposto = 0;
  TDateTime DataInicial = 0;
  TDateTime DataFinal = 0;
};

class TControleBaixasAutomaticas {
 public:
  void AddFiltroBaixa(TFiltroBaixaAutomatica filtro);
  const std::vector<TFiltroBaixaAutomatica>& Filtros() const { return filtros_; }
  void Limpar() { filtros_.clear(); }
  // The clearance step: one information line per registered filter, then
  // the controller is emptied.
  void ExecutarBaixas(ITreeMessager* arvore);

 private:
  std::vector<TFiltroBaixaAutomatica> filtros_;
};

}  // namespace pl
