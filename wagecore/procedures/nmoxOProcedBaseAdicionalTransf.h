#pragma once
// Base of the percentage additionals paid on the employee's pay (procedures
// 046 transfer and 047 specific): the monthly value, the 13th-salary value
// by twelfths or leave days, and the termination rows. What tells the two
// apart is a table of data.
#include "wagecore/procedures/base/nmoxOProcedBase.h"

class TmoxOProcedBaseAdicionalTransf : public TmoxOProcedBase {
 public:
  struct TAdicional {
    int ColunaPercentual;         // of the additionals row
    const char* TextoPercentual;  // memory text of the percentage
    bool GuardarValorAvos;        // the twelfth value feeds the memory texts
    bool LinhasRescisao;          // rows 05.17 to 05.19
    bool Mantem0210;              // 02.10 keeps the monthly value
    bool CalcularAPP;
  };

  bool ExecutarInterno(int ACodigoEvento) override;

 protected:
  explicit TmoxOProcedBaseAdicionalTransf(const TAdicional& AAdicional) : FAdicional(AAdicional) {}

 private:
  const TAdicional& FAdicional;
};
