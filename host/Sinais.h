#pragma once
// Ctrl+C (SIGINT), SIGTERM and SIGHUP (the terminal closed, the connection
// dropped; handled as SIGTERM), for every command of the host.
//
// The signals are blocked in every thread of the process and taken by a
// thread of their own, so that neither the database engine nor anything else
// reacts to them in the middle of a statement. The first one asks the work in
// progress to stop (pl::SolicitarInterrupcao): it raises at its next step, its
// open transaction is rolled back and the command ends with code 3. A third
// one ends the program at once with code 3 (nothing uncommitted is kept, but
// the embedded engine may be left with shared locks held, as after a kill).

// First thing in main, before any other thread starts.
void IniciarSinais();
// The signal received while the command ran (0 when none).
int SinalRecebido();
// After the command: from here on signals are ignored. Tells, in Portuguese,
// that the command was interrupted (and what it kept, when the work said so
// through pl::InformarTrabalhoMantido) and gives its exit code: 3 when a signal
// stopped a command that did not finish, else `codigo` unchanged.
int EncerrarSinais(int codigo);
