#pragma once
// "TnKivDPGerarVencImp": the due dates of a tax code and variation, one per
// month of a range, left in IMPOSTOVENCIMENTO (VENCIMENTOQUOTA1, keyed by the
// first day of the month). Other screens reach it by class name.
//
// The due date is the tax's due day (IMPOSTO.NUMERODIAS, the 20th when it
// has none) of the month after the period, or 20 December for the periods of
// the 13th salary (pDecimoTerceiro "1"), brought forward to the banking day
// before it when it is not one (weekends and national banking holidays: the
// table is shared by every company, so no company's local holidays count).
// Existing due dates are replaced only with pSubstituir "1". All months are
// written in one transaction.
#include <span>
#include <string>
#include <vector>

#include "platform/screens/DM.h"

class TnKivDPGerarVencImp : public pl::TnDMDovodOroza {
 public:
  std::span<const pl::ParamItemDef> FormParams() const override;
  void Executar() override;
  // What the runs of this process asked, one line each.
  static std::vector<std::string>& Pedidos();

 private:
  static const pl::ParamItemDef Form[];
};
