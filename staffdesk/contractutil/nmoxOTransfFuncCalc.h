#pragma once
// The month of a transfer: recalculated for the origin contract, then copied
// into the destination company's period of calculation type 80 (the period,
// the contract's data of the period and its calculated events). Used only
// when the transfer date is not the first day of a month.
#include <functional>
#include <string>

#include "platform/core/Singleton.h"
#include "platform/core/Variant.h"

class TCalculoFolha;

namespace staffdesk {

class TnmoxOTransfFuncCalc {
 public:
  virtual ~TnmoxOTransfFuncCalc() = default;

  std::string CodigoEmpresaOrig, CodigoFuncContrOrig, CodigoEmpresaDest, CodigoFuncContrDest;
  pl::TDateTime DataTransf = 0;
  pl::TDateTime DataPgto = 0;
  pl::TDateTime DataPgtoDiretor = 0;

  // The recalculation and the copy run in one write transaction, nested in
  // the caller's when one is open: a failure of the copy also undoes the
  // recalculation. Raises on failure.
  void Executar();

  // Runs the filled runner (ExecutarCalculo for a transfer when empty).
  std::function<void(TCalculoFolha&)> ExecutarRunner;

 protected:
  void RecalcularOrigem();
  void CopiarDestino();
};

using TnmoxOTransfFuncCalcInstancia = pl::TnSingleton<TnmoxOTransfFuncCalc>;

}  // namespace staffdesk
