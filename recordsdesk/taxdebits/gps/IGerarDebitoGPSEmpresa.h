#pragma once
// What the debit clean-up needs of the company GPS generation to recalculate
// the compensations of a company.
#include "platform/core/Variant.h"
#include "platform/ui/MessageTree.h"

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
  virtual TValorCompensacao GetValorCompensacaoINSS(double ABase, int ATipoGPS) = 0;
  virtual pl::TnNoMsg GetEmpItem() const = 0;
  virtual void SetEmpItem(pl::TnNoMsg AEmpItem) = 0;
  virtual void PrepararSQLDebito() = 0;
  virtual void GravarOutros() = 0;
  virtual void ValidarPerido(int ACodigoEmpresa, int ACodigoEstab, pl::TDateTime ADataFinal) = 0;
};
