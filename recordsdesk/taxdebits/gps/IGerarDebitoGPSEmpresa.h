#pragma once
// What the debit clean-up needs of the company GPS generation to recalculate
// the compensations of a company.
#include <cstdint>
#include <string>

#include "platform/core/Variant.h"
#include "platform/ui/MessageTree.h"

namespace pl {
class TnClientDataSet;
}  // namespace pl

// The value used of a compensation: uncorrected, corrected, corrected
// balance of the compensation, corrected balance.
struct TValorCompensacao {
  double Valor = 0;
  double ValorCorrigido = 0;
  double SaldoCompCorrig = 0;
  double SaldoCorrig = 0;
};

class IGerarDebitoGPSEmpresa {
 public:
  virtual ~IGerarDebitoGPSEmpresa() = default;
  // What a compensation (the current row of curINSSComp) pays of the
  // current total, or of ACompRecalc when not 0 (a use worked out again);
  // stages the use and the used-up mark for GravarOutros.
  virtual double GetValorCompensacaoINSS(int ATipoGPS, int ACodigoEmpresa, std::int64_t ACodigoINSSComp,
                                         int ACodigoEstab, int ACodigoOutEmp, const std::string& AClassifOrgan,
                                         pl::TDateTime ADataInicial, pl::TnClientDataSet& curINSSComp,
                                         int ACodigoImposto, int AVariacaoImposto, double ACompRecalc) = 0;
  virtual pl::TnNoMsg GetEmpItem() const = 0;
  virtual void SetEmpItem(pl::TnNoMsg AEmpItem) = 0;
  virtual void PrepararSQLDebito() = 0;
  virtual void GravarOutros() = 0;
  virtual void ValidarPerido(int ACodigoEmpresa, int ACodigoEstab, pl::TDateTime ADataFinal) = 0;
};
