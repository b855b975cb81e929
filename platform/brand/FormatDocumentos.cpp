/*
 * Reduces a CPF or CEP to its digits and punctuates it only when their number is right.
 */
#include "platform/brand/FormatDocumentos.h"

#include "platform/core/StrUtils.h"

namespace pl {

std::string FormatCPF(std::string_view cpf) {
  const std::string d = LimparStrToInteger(cpf);
  if (d.size() != 11) return d;
  return d.substr(0, 3) + "." + d.substr(3, 3) + "." + d.substr(6, 3) + "-" + d.substr(9, 2);
}

std::string FormatCEP(std::string_view cep, bool comPonto) {
  const std::string d = LimparStrToInteger(cep);
  if (d.size() != 8) return d;
  // 01310100 becomes 01310-100, or 01.310-100 with comPonto.
  return (comPonto ? d.substr(0, 2) + "." + d.substr(2, 3) : d.substr(0, 5)) + "-" + d.substr(5, 3);
}

}  // namespace pl
