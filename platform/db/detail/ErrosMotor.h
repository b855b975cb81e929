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

// What libpq's text about a connection it could not open means, in the
// clerk's words (a database, a user or a password the server refuses, a
// port that is no port, a server full); empty for any other text.
std::string ConexaoPostgreSQLEmPortugues(const std::string& msg);

}  // namespace pl::detail
