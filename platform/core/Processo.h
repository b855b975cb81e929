#pragma once
// This machine and its processes: who runs a piece of work and whether the
// process that left a mark behind still runs.
#include <string>

#include "platform/core/Variant.h"

namespace pl {

// The machine's name ("" when the system gives none).
std::string NomeMaquina();
// The login of the system user running this process (its number when it has
// no name); the person the process works for when one was set.
std::string LoginUsuarioSistema();
// The person the process works for, in place of the system user: a run of
// the web interface works for its clerk, not for the server's account, so
// the records of who runs (the calculation mark) name the clerk.
void DefinirLoginUsuarioSistema(std::string login);
// This process's number.
int ProcessoAtual();
// Whether process `pid` of this machine still runs. With `desde`, a process
// started after that local time is taken for another one that reused the
// number (the machine restarted, or numbers wrapped) and counts as gone.
bool ProcessoExiste(int pid, TDateTime desde = 0);

}  // namespace pl
