#pragma once
// Whether the rules of the employee's job foresee the cash-shortage allowance;
// when they do not, the user confirms before the registration goes on.
#include <cstdint>

#include "platform/core/Variant.h"

class TnMoxUtilValidaCargoSelecao {
 public:
  // The employee contract and the start date of the allowance.
  std::int32_t CodigoEmpresa = 0;
  std::int32_t CodigoFuncContr = 0;
  pl::TDateTime DataInicialQuebra = 0;
  // Result: the caller must abandon the registration.
  bool AbortarCadastro = false;

  // Finds the job in force at DataInicialQuebra, its event selection and the
  // selection's type. A selection of type 4 with the cash-shortage event
  // (procedure 11, structure 01.01.11.05) passes silently; otherwise the user
  // is asked whether to go on, and AbortarCadastro is set unless the answer
  // is "Sim".
  void ValidarCargoCodigoSelecao();

  // Found by the last check.
  std::int32_t CodigoCargo() const { return FCodigoCargo; }
  std::int32_t CodigoSelecao() const { return FCodigoSelecao; }
  std::int32_t TipoSelecao() const { return FTipoSelecao; }

 private:
  std::int32_t FCodigoCargo = 0;
  std::int32_t FCodigoSelecao = 0;
  std::int32_t FTipoSelecao = 0;
};
