#pragma once
// Days of right stored for the latest earlier competence of the container's
// employee and acquisition period; 0 when none.
#include <memory>

class TCalculoContainer;

class IPegarDiasDireitoCompetAnterior {
 public:
  virtual ~IPegarDiasDireitoCompetAnterior() = default;
  virtual IPegarDiasDireitoCompetAnterior& SetContainer(TCalculoContainer& container) = 0;
  virtual double Processar() = 0;
};

class TnMoxPegarDiasDireitoCompetAnteriorProvisaoFeriasEmDiasUtil : public IPegarDiasDireitoCompetAnterior {
 public:
  static std::shared_ptr<IPegarDiasDireitoCompetAnterior> New();

  IPegarDiasDireitoCompetAnterior& SetContainer(TCalculoContainer& container) override;
  double Processar() override;

 private:
  TCalculoContainer* FContainer = nullptr;
};
