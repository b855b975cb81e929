#pragma once
// Registration data of a company that the declarations print.
#include <string>

namespace pl {

// The company's name as registered in EMPRESA ("" when the company does not
// exist). The flag is kept for the callers' sake.
std::string NomeEmpresa(int codigoEmpresa, bool = false);

}  // namespace pl
