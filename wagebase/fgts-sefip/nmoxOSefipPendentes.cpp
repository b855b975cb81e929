// TmoxOSefip: members built by the next steps of the SEFIP generator. Each
// raises "TmoxOSefip.<Membro>: não disponível ainda" until it is built.
#include "wagebase/fgts-sefip/nmoxOSefip.h"
#include "wagebase/payroll-records/NaoDisponivel.h"

// Header and company records.

// Additional company information, changes and addresses.
void TmoxOSefip::InicializaTipo13() { NaoDisponivel("TmoxOSefip.InicializaTipo13"); }
bool TmoxOSefip::RegistroTipo13() { NaoDisponivel("TmoxOSefip.RegistroTipo13"); }
void TmoxOSefip::FinalizaTipo13() { NaoDisponivel("TmoxOSefip.FinalizaTipo13"); }
void TmoxOSefip::InicializaTipo14() { NaoDisponivel("TmoxOSefip.InicializaTipo14"); }
bool TmoxOSefip::RegistroTipo14() { NaoDisponivel("TmoxOSefip.RegistroTipo14"); }
void TmoxOSefip::FinalizaTipo14() { NaoDisponivel("TmoxOSefip.FinalizaTipo14"); }

// Workers and their movements.
void TmoxOSefip::InicializaTipo30() { NaoDisponivel("TmoxOSefip.InicializaTipo30"); }
bool TmoxOSefip::RegistroTipo30() { NaoDisponivel("TmoxOSefip.RegistroTipo30"); }
bool TmoxOSefip::RegistroTipo30Loop() { NaoDisponivel("TmoxOSefip.RegistroTipo30Loop"); }
void TmoxOSefip::FinalizaTipo30() { NaoDisponivel("TmoxOSefip.FinalizaTipo30"); }

// Rounding of the FGTS to the validator's total.
void TmoxOSefip::AtualArredCfeValid() { NaoDisponivel("TmoxOSefip.AtualArredCfeValid"); }
