#pragma once
// Access to the eSocial package service: the access token and the base
// address to which a period code is appended.
#include <string>

namespace staffdesk {

// Substituto: the package service of the suite, not reachable here — the token and the base address are read
// from the settings "ApiEsocialToken" and "ApiEsocialEndereco" (section Configuracao).
class TnMoxRequisicaoApiEsocial {
 public:
  std::string GetToken() const;
  std::string GetEndereco() const;
};

}  // namespace staffdesk
