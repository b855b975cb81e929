#pragma once
// Procedure 017: brings the collective-agreement differences worked out in
// complementary calculations (their net pay) into the monthly payroll, the
// termination and the aggregated complementary payroll.
#include <cstdint>
#include <string>

#include "wagecore/procedures/base/nmoxOProcedBase.h"

namespace pl {
class TnClientDataSet;
}

class TmoxOProced017 : public TmoxOProcedBase {
 public:
  void CalcularTipo(int ACodigoEventoRef, int ACodigoEventoUtil, int ACodigoTipo,
                    std::int8_t ASinal) override;
  bool ExecutarInterno(int ACodigoEvento) override;
  bool AntesExecutar(int ACodigoEvento) override;

 private:
  void ValidaCurEventoDissidio();
  // Sums the net pays of the integration kind; with a month (1-12) only the
  // rows of that competence month.
  double SomarTipo(int ATipoIntegracao, int AMes = 0);
  void GravaMemCalcDissidio();
  bool FuncionarioRescisaoDissidio();

  pl::TnClientDataSet* FCurCalculoEventoDissidio = nullptr;
};
