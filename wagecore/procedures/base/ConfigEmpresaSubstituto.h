#pragma once
// Company configuration read by the procedures that has no home yet.
#include <functional>
#include <memory>

#include "platform/core/Variant.h"

namespace pl {
class TnClientDataSet;
}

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

// The company's eSocial configuration row in force at the date (the latest
// start not after it); an empty dataset when there is none.
std::unique_ptr<pl::TnClientDataSet> ESocialCfgEmVigor(int codigoEmpresa, pl::TDateTime data);
