#pragma once
// Controller of the automatic write-offs of the tax-control module: the
// debits a run records are registered as filters; the run then settles them
// (their occurrences are written off) or reopens them, and clears the list.
// The tax-control module itself is not part of this system: the controller
// keeps the filters and what was done with them, so callers and tests read
// them back.
#include <string>
#include <vector>

#include "platform/core/Variant.h"

namespace pl {

class ITreeMessager;

struct TFiltroBaixaAutomatica {
  std::string Texto;
  int CodigoEmpresa = 0;
  int CodigoEstab = 0;
  int CodigoImposto = 0;
  int VariacaoImposto = 0;
  TDateTime DataInicial = 0;
  TDateTime DataFinal = 0;
  TDateTime DataVencimento = 0;
};

class TControleBaixasAutomaticas {
 public:
  enum class TSituacao { Pendente, Baixado, Reaberto };
  struct TItem {
    TFiltroBaixaAutomatica Filtro;
    std::string Complemento;
    TSituacao Situacao = TSituacao::Pendente;
  };

  void AddFiltroBaixa(const TFiltroBaixaAutomatica& filtro, const std::string& complemento = {});
  // Settles / reopens every pending filter.
  void Baixar();
  void Reabrir();
  void Limpar() { itens_.clear(); }
  const std::vector<TItem>& Itens() const { return itens_; }
  // The registered filters, in order.
  std::vector<TFiltroBaixaAutomatica> Filtros() const;
  // A screen's clearance step at the end of its run: one information line
  // per registered filter, then the controller is emptied.
  void ExecutarBaixas(ITreeMessager* arvore);

 private:
  std::vector<TItem> itens_;
};

}  // namespace pl
