#pragma once
// Whether a contract code or an eSocial registration number is already used
// in a company, by a contract or by a preliminary contract (one not yet
// integrated counts as well).
#include <string_view>

namespace pl {

bool ExisteCodigoFuncContr(int codigoEmpresa, int codigoFuncContr);
// `codigoFuncContrIgnorar`: a contract of the company left out of the test
// (0: none).
bool ExisteMatriculaeSocial(int codigoEmpresa, std::string_view matricula, int codigoFuncContrIgnorar);

}  // namespace pl
