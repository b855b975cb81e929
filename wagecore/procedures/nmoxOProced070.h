#pragma once
// Procedure 070: the attendance premium on the vacation receipt: the premium
// days recorded on the receipt at the event's base per vacation day, or, when
// the receipt records none and the employee's attendance rule pays on the
// return from vacation, the premium of the attendance table.
#include <memory>

#include "platform/core/DateUtils.h"
#include "wagebase/payroll-records/Assiduidade.h"
#include "wagecore/procedures/base/nmoxOProcedBase.h"

// The attendance rules of the product base that the procedure reads.
class TnRegrasAssiduidade {
 public:
  virtual ~TnRegrasAssiduidade() = default;
  virtual bool PagarAssiduidadeRetornoFerias(int ACodigoAssiduidade) = 0;
  virtual TnAssiduidade PegarPremioAssiduidade(int ACodigoEmpresa, int ACodigoFuncContr,
                                               int ACodigoAssiduidade, pl::TDateTime ADataInicioPerAquis,
                                               pl::TDateTime ADataFinalRecibo, int ATipoCalculo) = 0;
};

class TmoxOProced070 : public TmoxOProcedBase {
 public:
  bool ExecutarInterno(int ACodigoEvento) override;

  // The attendance rules of the product base unless a provider is set (tests
  // set a fake).
  static void SetRegrasAssiduidade(std::shared_ptr<TnRegrasAssiduidade> ARegras);
  static TnRegrasAssiduidade& RegrasAssiduidade();
};
