// TmoxOSefip: members built by the next steps of the SEFIP generator. Each
// raises "TmoxOSefip.<Membro>: não disponível ainda" until it is built.
#include "wagebase/fgts-sefip/nmoxOSefip.h"
#include "wagebase/payroll-records/NaoDisponivel.h"

// Header and company records.

// Additional company information, changes and addresses.
bool TmoxOSefip::RegistroTipo12() { NaoDisponivel("TmoxOSefip.RegistroTipo12"); }

// Service takers and works.
void TmoxOSefip::InicializaTipo20() { NaoDisponivel("TmoxOSefip.InicializaTipo20"); }
bool TmoxOSefip::RegistroTipo20() { NaoDisponivel("TmoxOSefip.RegistroTipo20"); }
bool TmoxOSefip::RegistroTipo21() { NaoDisponivel("TmoxOSefip.RegistroTipo21"); }
bool TmoxOSefip::RegistroTipo20Loop() { NaoDisponivel("TmoxOSefip.RegistroTipo20Loop"); }
void TmoxOSefip::FinalizaTipo20() { NaoDisponivel("TmoxOSefip.FinalizaTipo20"); }

// Workers and their movements.
bool TmoxOSefip::RegistroTipo32() { NaoDisponivel("TmoxOSefip.RegistroTipo32"); }

