#pragma once
// Where a run's database time goes: while on, every statement the process
// runs (outermost calls of the session only: a batch is one call, not one
// per row) is summed by kind and text: calls, rows and milliseconds. The
// summary goes to a file, the costliest statement first, one a line:
// "<ms> ms <calls> x <rows> l | <KIND> <text, one line, 240 characters at most>".
// FOLHA_PERFIL_SQL naming a file prefix turns it on for the whole process
// (the file "<prefix>.<pid>", written at exit).
#include <string>

namespace pl {

// Starts summing afresh into `arquivo` ("" turns it off).
void LigarPerfilSQL(const std::string& arquivo);
// Writes the summary so far to the file (nothing when off); its path.
std::string GravarPerfilSQL();

}  // namespace pl
