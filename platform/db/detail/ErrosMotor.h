#pragma once
// Internal: the engine's failures a clerk can act on, said in the system's
// words. Included only by pldb's own sources.
#include <string>

#include "platform/db/DBErros.h"

namespace pl::detail {

// The sentence for the engine's text `msg` (with its first Firebird gds
// code, or the PostgreSQL SQLSTATE): another user changing the same rows,
// a server that does not answer, a text in an encoding other than the one
// it declares. Sets `tipo` to the kind; empty, `tipo` unchanged, for any
// other failure.
std::string FraseErroMotor(const std::string& msg, long codigoFb, const std::string& sqlState,
                           TnDBErros& tipo);

}  // namespace pl::detail
