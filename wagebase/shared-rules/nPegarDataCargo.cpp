#include "wagebase/shared-rules/nPegarDataCargo.h"

pl::TDateTime TnPegarDataCargo::PegarDataInicialNoDB() { return PegarDataHistorico("FuncCargo", "DataInicial"); }
