#pragma once
// Ctrl+C (SIGINT), SIGTERM and SIGHUP (the terminal closed, the connection
// dropped; handled as SIGTERM), for every program that works on the database
// (the host, the monitor and its workers).
//
// The signals are blocked in every thread of the process and taken by a
// thread of their own, so that neither the database engine (whose client
// library would otherwise close every connection on SIGINT/SIGTERM, under
// the work still using them) nor anything else reacts to them in the middle
// of a statement. The first one asks the work in progress to stop
// (pl::SolicitarInterrupcao): it raises at its next step, its open
// transaction is rolled back and the program ends with code 3. A third one
// ends the program at once with code 3 (nothing uncommitted is kept, but the
// embedded engine may be left with shared locks held, as after a kill).
// A fault of the program (SIGSEGV, SIGBUS) prints a last line before it
// ends: with an embedded database open it names the file and the check to
// run and ends with kSaidaFalhaGrave.
// Ctrl+Z (SIGTSTP) is refused, with a line that says why, while a database
// session is open: stopped, the program would hold the engine's locks and
// every other program on the database would wait. Without one the program
// is suspended as usual.

#include <string>

namespace pl {

// The exit code of a run stopped by one of these signals.
inline constexpr int kSaidaInterrompido = 3;
// The exit code of a program ended by a fault (SIGSEGV, SIGBUS) while an
// embedded database was open: a damaged page of the file makes the engine
// fail so. Its last line names the database and the check to run; without
// a database open the fault ends the program as the system does.
inline constexpr int kSaidaFalhaGrave = 6;

// First thing in main, before any other thread starts. `programa` opens the
// program's messages; `aviso` tells, at the first signal, what it does now
// (true whether the signal comes before a commit or after the last one).
inline constexpr const char* kAvisoInterrupcao =
    "o que ainda não foi confirmado no banco de dados não será gravado...";
void IniciarSinais(const char* programa, const char* aviso = kAvisoInterrupcao);
// The signal received while the program ran (0 when none).
int SinalRecebido();
// The signal's name as the messages give it ("SIGINT, Ctrl+C", "SIGTERM").
const char* NomeSinal(int sinal);
// After the command: from here on signals are ignored. Tells, in Portuguese,
// that the command was interrupted (and what it kept, when the work said so
// through pl::InformarTrabalhoMantido) and gives its exit code: 3 when a signal
// stopped a command that did not finish, else `codigo` unchanged.
// `servidor`: a server stopped by the signal ends with 0 and says no more
// (its own stop line and the first signal's line told it).
int EncerrarSinais(int codigo, bool servidor = false);
// The embedded database file opened (its description and path), for the
// last line of a fault; the newest one is named.
void AnotarBancoEmbutido(const std::string& descricao, const std::string& arquivo);
// A database session opened (true) or closed (false): Ctrl+Z is refused
// while one is open.
void AnotarSessaoBanco(bool aberta);
// A statement that waits for a lock another connection holds, told on
// stderr: `encerrar` (nullptr when none waits) ends the wait, and the second
// signal calls it instead of only asking for patience: with false it only
// tells whether the wait goes on, with true it ends it. Called from the
// signals' own thread.
void AnotarEsperaCancelavel(bool (*encerrar)(bool cancelar));
// A program no one can send a second signal to (a run of the web
// interface, stopped once by its server): the first signal also ends such
// a wait, and a wait told after the first signal is ended at once.
void EncerrarEsperaNoPrimeiroSinal();
bool UmSinalEncerraEspera();
// The program's name as its messages start ("folha").
const std::string& NomeProgramaSinais();

}  // namespace pl
