#pragma once
// Company configuration read by the procedures that has no home yet.
#include <functional>

#include "platform/core/Variant.h"

// Substituto: whether the company calculates the employer contribution as
// eSocial does, in the grouping competence. Answers false until the company
// configuration holds the option; tests and the run may put another answer.
using TUsarCalculoPatronaleSocial = std::function<bool(int codigoEmpresa, pl::TDateTime competAgrupador)>;
TUsarCalculoPatronaleSocial& UsarCalculoPatronaleSocialAtual();
inline bool UsarCalculoPatronaleSocial(int codigoEmpresa, pl::TDateTime competAgrupador) {
  auto& f = UsarCalculoPatronaleSocialAtual();
  return f ? f(codigoEmpresa, competAgrupador) : false;
}

// Substituto: the same answer read from the competence of the company's option
// in the payroll configuration (CFGEMPRESAMOX.COMPETOPCAOCALCPATRONAL).
bool UsarCalculoPatronaleSocialNoBanco(int codigoEmpresa, pl::TDateTime data);
