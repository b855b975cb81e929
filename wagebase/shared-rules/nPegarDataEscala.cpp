#include "wagebase/shared-rules/nPegarDataEscala.h"

pl::TDateTime TnPegarDataEscala::PegarDataInicialNoDB() { return PegarDataHistorico("FuncEscala", "DataInicial"); }
