#pragma once
// Twelfths the provision of the acquisition period recorded in its latest
// month before the competence.
#include <memory>

class TCalculoContainer;

class IPegarAvosCompetAnterior {
 public:
  virtual ~IPegarAvosCompetAnterior() = default;
  virtual std::shared_ptr<IPegarAvosCompetAnterior> SetContainer(TCalculoContainer* container) = 0;
  virtual int Processar() = 0;
};

class TnMoxPegarAvosCompetAnteriorProvisaoFeriasEmDiasUtil
    : public IPegarAvosCompetAnterior,
      public std::enable_shared_from_this<TnMoxPegarAvosCompetAnteriorProvisaoFeriasEmDiasUtil> {
 public:
  static std::shared_ptr<IPegarAvosCompetAnterior> New();

  std::shared_ptr<IPegarAvosCompetAnterior> SetContainer(TCalculoContainer* container) override;
  // 0 when there is no earlier month.
  int Processar() override;

 private:
  TCalculoContainer* FContainer = nullptr;  // not owned
};
