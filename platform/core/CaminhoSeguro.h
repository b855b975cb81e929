#pragma once
// Whether another local user could change or replace a folder or file the
// program trusts (the database engine's folders, libraries loaded at run
// time): the owner, the write bits and symbolic links, of the path itself and
// of every folder above it.
#include <sys/types.h>

#include <string>

namespace pl {

struct TRegraAcesso {
  bool Pasta = true;           // a folder (else a regular file)
  bool SoDoUsuario = false;    // owned by this user only (not root), no group write at all
  uid_t OutroDono = static_cast<uid_t>(-1);   // one more owner accepted (an engine's own account)
  gid_t OutroGrupo = static_cast<gid_t>(-1);  // one more group whose write is accepted
};

// What would let another user change or replace `caminho` itself, worded to
// follow its name: "é um link simbólico", "não é uma pasta", "pertence a outro
// usuário (uid 1001)", "pode ser alterada por outros usuários (modo 0777)";
// "" when nothing does. Accepted: the expected kind, no symbolic link, owned
// by root or this user, written by its group only when that group is root's
// or the user's own, never by all. `modo` gets the mode bits found.
std::string ProblemaDeAcesso(const std::string& caminho, const TRegraAcesso& regra, mode_t* modo = nullptr,
                             uid_t* dono = nullptr);

// The first folder above `caminho` another user could replace (a symbolic
// link, a folder of another user, one others may write to that is not
// sticky as /tmp is), in a sentence about `sujeito` (a feminine noun phrase
// such as "pasta do motor Firebird /x"); "" when there is none.
std::string ProblemaAcima(const std::string& caminho, const std::string& sujeito);

// "0755"
std::string TextoModo(mode_t modo);

}  // namespace pl
