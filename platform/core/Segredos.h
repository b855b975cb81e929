#pragma once
// Secrets kept in the database that the system must give back in the clear
// (passwords typed into outside sites): stored encrypted with a key of the
// installation, never in the clear.
//
// The key is 32 random bytes in a file named by the environment variable
// FOLHA_CHAVE_SEGREDOS, else $XDG_CONFIG_HOME/folha/chave-segredos, else
// ~/.config/folha/chave-segredos. It is created on first use (mode 0600 in a
// folder of mode 0700); a key file others may read, or a symbolic link, is
// refused.
#include <string>
#include <string_view>

#include "platform/core/Exceptions.h"

namespace pl {

// A stored secret that cannot be read back, or a key file that cannot be used.
class ESegredo : public Exception {
 public:
  using Exception::Exception;
};

// Prefix of an encrypted stored value (its version).
inline constexpr std::string_view kPrefixoSegredo = "cifra:v1:";

// Path of the key file the settings name.
std::string ArquivoChaveSegredos();

// The stored form of a secret: the prefix and base64 of nonce, ciphertext and
// tag. An empty secret stays empty.
std::string CifrarSegredo(std::string_view claro);

// The secret of a stored value. A value without the prefix (written before
// encryption) is returned as it stands. `onde` names the row in the error of
// a value that fails to decrypt.
std::string DecifrarSegredo(std::string_view armazenado, std::string_view onde);

// Whether a stored value is in the encrypted form.
bool SegredoCifrado(std::string_view armazenado);

// What a screen shows in place of a secret.
std::string MascaraSegredo(std::string_view armazenado);

}  // namespace pl
