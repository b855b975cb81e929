#pragma once
// This machine and its processes: who runs a piece of work and whether the
// process that left a mark behind still runs.
#include <string>

#include "platform/core/Variant.h"

namespace pl {

// The machine's name ("" when the system gives none).
std::string NomeMaquina();
// The login of the system user running this process (its number when it has
// no name).
std::string LoginUsuarioSistema();
// This process's number.
int ProcessoAtual();
// Whether process `pid` of this machine still runs. With `desde`, a process
// started after that local time is taken for another one that reused the
// number (the machine restarted, or numbers wrapped) and counts as gone.
bool ProcessoExiste(int pid, TDateTime desde = 0);

}  // namespace pl
