#pragma once
// Written forms of a CPF and a CEP, as the provider files print them.
#include <string>
#include <string_view>

namespace pl {

// The digits of a CPF as 999.999.999-99; a text without eleven digits is
// returned as its digits.
std::string FormatCPF(std::string_view cpf);
// The digits of a CEP as 99999-999 (with `comPonto`, 99.999-999); a text
// without eight digits is returned as its digits.
std::string FormatCEP(std::string_view cep, bool comPonto = false);

}  // namespace pl
