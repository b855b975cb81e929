#pragma once
// Payment date of a complementary termination of the container's employee
// paid in the calculation period; the zero date when there is none.
#include <memory>

#include "platform/core/DateUtils.h"

class TCalculoContainer;

class IPegarDataRescisaoComplementar {
 public:
  virtual ~IPegarDataRescisaoComplementar() = default;
  virtual IPegarDataRescisaoComplementar& SetContainer(TCalculoContainer& container) = 0;
  virtual pl::TDateTime Processar() = 0;
};

class TnMoxPegarDataRescisaoComplementarProvisaoFeriasEmDiasUtil : public IPegarDataRescisaoComplementar {
 public:
  static std::shared_ptr<IPegarDataRescisaoComplementar> New();

  IPegarDataRescisaoComplementar& SetContainer(TCalculoContainer& container) override;
  pl::TDateTime Processar() override;

 private:
  TCalculoContainer* FContainer = nullptr;
};
