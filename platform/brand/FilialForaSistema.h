#pragma once
// Establishments whose payroll is kept in another system
// (CFGESTABMOX.FOLHAFORASISTEMA 1): no contract is transferred from or to
// them.
#include "platform/core/Variant.h"

namespace pl {

// The establishment of the contract at the date (its work-place history) is one.
bool GetFilialCfgEventoForaTovaris(int codigoEmpresa, int codigoFuncContr, TDateTime data);
// The company's establishment is one (the date is kept for the callers' sake).
bool GetFilialCfgEventoForaTovaris(int codigoEmpresa, TDateTime data, int codigoEstab);

}  // namespace pl
