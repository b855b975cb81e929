// TmoxOSefip: members built by the next steps of the SEFIP generator. Each
// raises "TmoxOSefip.<Membro>: não disponível ainda" until it is built.
#include "wagebase/fgts-sefip/nmoxOSefip.h"
#include "wagebase/payroll-records/NaoDisponivel.h"

// Header and company records.

// Additional company information, changes and addresses.

// Workers and their movements.

