#pragma once
// Substituto: the screen that calculates the effectuation of a collective
// agreement for one employee. It takes its four items; the calculation
// itself is not built yet.
#include <span>

#include "platform/screens/DM.h"

class TnMoxDPCalcDissidioEfetivacao : public pl::TnDMDovodOroza {
 public:
  std::span<const pl::ParamItemDef> FormParams() const override;
  void Executar() override;

 private:
  static const pl::ParamItemDef Form[];
};
