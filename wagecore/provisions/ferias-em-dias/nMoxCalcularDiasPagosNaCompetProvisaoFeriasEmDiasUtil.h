#pragma once
// Vacation days (with the sold bonus days) that the first receipts of the
// acquisition period pay inside the calculation period.
#include <memory>

class TCalculoContainer;
class TnMoxDadosProvisaoFeriasEmDias;

class ICalcularDiasPagosNaCompet {
 public:
  virtual ~ICalcularDiasPagosNaCompet() = default;
  virtual std::shared_ptr<ICalcularDiasPagosNaCompet> SetContainer(TCalculoContainer* container) = 0;
  virtual std::shared_ptr<ICalcularDiasPagosNaCompet> SetDadosProvisao(TnMoxDadosProvisaoFeriasEmDias* dados) = 0;
  virtual double Processar() = 0;
};

class TnMoxCalcularDiasPagosNaCompetProvisaoFeriasEmDiasUtil
    : public ICalcularDiasPagosNaCompet,
      public std::enable_shared_from_this<TnMoxCalcularDiasPagosNaCompetProvisaoFeriasEmDiasUtil> {
 public:
  static std::shared_ptr<ICalcularDiasPagosNaCompet> New();

  std::shared_ptr<ICalcularDiasPagosNaCompet> SetContainer(TCalculoContainer* container) override;
  // Kept; the days do not depend on it.
  std::shared_ptr<ICalcularDiasPagosNaCompet> SetDadosProvisao(TnMoxDadosProvisaoFeriasEmDias* dados) override;
  double Processar() override;

 private:
  TCalculoContainer* FContainer = nullptr;                 // not owned
  TnMoxDadosProvisaoFeriasEmDias* FDadosProvisao = nullptr;  // not owned
};
