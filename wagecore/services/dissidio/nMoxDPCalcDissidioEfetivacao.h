#pragma once
// Substituto: the screen that calculates the effectuation of a collective agreement for one employee — it
// takes its four items and raises "não disponível ainda".
#include <span>

#include "platform/screens/DM.h"

class TnMoxDPCalcDissidioEfetivacao : public pl::TnDMDovodOroza {
 public:
  std::span<const pl::ParamItemDef> FormParams() const override;
  void Executar() override;

 private:
  static const pl::ParamItemDef Form[];
};
