#pragma once
// Opening the registration screen of a record from another screen (an audit
// finding, a consultation row): the registration class by name, the company
// and the key values of the record. Headless, opening a registration is the
// request itself: it is kept for the host, which shows it.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Variant.h"

namespace pl {

struct TnPedidoCadastro {
  std::string Cadastro;  // registered class of the registration screen
  int Empresa = 0;
  std::vector<Variant> Chave;
};

// Opens `cadastro` on the record. An empty name opens nothing (the record
// has no registration screen) and returns false; a class that is not
// registered opens nothing either and raises
// "O cadastro <nome> não está disponível.".
bool EditarCadastro(int empresa, std::string_view cadastro, const std::vector<Variant>& chave);

// The registrations opened since the last clearing, in order.
const std::vector<TnPedidoCadastro>& CadastrosAbertos();
void LimparCadastrosAbertos();

// "1;5;2": the key values as text, separated by ";".
std::string ChaveCadastroParaTexto(const std::vector<Variant>& chave);

}  // namespace pl
