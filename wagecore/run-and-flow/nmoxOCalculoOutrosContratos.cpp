// Whether a run of one employee also calculates the employee's other
// contracts.
#include <string>

#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"

bool TmoxOCalculo::CalcularOutrosContratos() {
  const TCalculoContainer& c = *FContainer;
  if (c.FCodigoTipoCalc != tncfNormal && c.FCodigoTipoCalc != tncfFolhaDissidioColet) return false;
  if (pl::ModoTeste()) return false;
  // The employee filter must be one contract code, not a list or a range.
  const std::string filtro = pl::Trim(c.FFuncs);
  if (filtro.empty() || filtro.find_first_not_of("0123456789") != std::string::npos) return false;
  return pl::StrToIntDef(filtro, 0) != 0;
}
