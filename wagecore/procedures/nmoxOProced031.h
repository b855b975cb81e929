#pragma once
// Procedure 031: a one-third vacation bonus as the union's percentage of a
// base (the event's bases, the base events paid by the month's real days,
// or one-third amounts already calculated); also the monthly anticipation
// of the Verde Amarelo contract.
#include <string>
#include <vector>

#include "wagecore/procedures/base/nmoxOProcedBase.h"

class TmoxOProced031 : public TmoxOProcedBase {
 public:
  bool ExecutarInterno(int ACodigoEvento) override;
  TTipoPropFerias GetPropBaseFerias() override { return tpfFerias; }
  TTipoPropFerias GetPropRefernciaFerias() override { return tpfCalculo; }
  // The base from the base events: those outside the given structure
  // prefixes are paid by the real days of their month when the employee is
  // monthly paid and the vacation is paid monthly (type 3).
  double PegarValorEventosDeBase(int ACodigoEvento, const std::vector<std::string>& APrefixos);

 private:
  double UmTercoJaCalculadoReciboAnterior();
};
