#pragma once
// What the program checks before it trusts the embedded Firebird engine's
// folders, and the connection texts it reads without ever showing them.
#include <string>
#include <utility>
#include <vector>

#include "platform/db/Conexao.h"

namespace pl {

// A root folder named by FIREBIRD: absolute, a real folder of root or of the
// user that others cannot write to, the folders above as for
// ConferirPastaPrivada, and what stands in it (files, links and their
// targets) of root or of the user and closed to writes by others.
void ConferirRaizFirebirdIndicada(const std::string& pasta);
// The engine's lock folder shared by every program that opens a database
// file: FIREBIRD_LOCK, else /tmp/firebird.
std::string PastaTravasFirebird();
// Creates the lock folder as the engine does (mode 0770) when missing; else
// requires a real folder of root or of the user (or of the engine's own
// account), the folders above as for ConferirPastaPrivada, written by its
// group only when that group is root's, the user's or the engine's, never by
// all (the user's own folder open to others is closed first), and nothing in
// it of another user nor a symbolic link. Raises naming the fix.
void ConferirPastaTravasFirebird();
// The lock folder check before a connection to a local Firebird file (a
// database on a server does not use it).
void ConferirTravasFirebird(const TConfigConexao& cfg);
// The keyword=value pairs a libpq connection text sets; raises without
// showing the text (it may hold a password).
std::vector<std::pair<std::string, std::string>> OpcoesTextoPG(const std::string& texto);
// A Firebird database named by a path on this machine (not "host:/path" nor
// "host/port:/path").
bool EhArquivoFirebirdLocal(const std::string& banco);

}  // namespace pl
