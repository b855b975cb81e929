#pragma once
// Company payroll configuration asked by the run and the procedures
// (CFGEMPRESAMOX).
#include <functional>

#include "platform/core/Variant.h"

// The answer a test puts for whether the company calculates the employer
// contribution as eSocial does; empty in the program, where the run and the
// procedures read the company configuration
// (TnSingletonCursorCfgEmpresaMox::UsarCalculoPatronaleSocial).
using TUsarCalculoPatronaleSocial = std::function<bool(int codigoEmpresa, pl::TDateTime competAgrupador)>;
TUsarCalculoPatronaleSocial& UsarCalculoPatronaleSocialAtual();

// The same answer read from the competence of the company's option in the
// payroll configuration (CFGEMPRESAMOX.COMPETOPCAOCALCPATRONAL), uncached.
bool UsarCalculoPatronaleSocialNoBanco(int codigoEmpresa, pl::TDateTime data);

class TnSingletonCursorCfgEmpresaMox {
 public:
  // Whether the company calculates the employer contribution by the eSocial
  // rules at the date: its COMPETOPCAOCALCPATRONAL is a set date not after
  // it. Read once per company and date until the next `Limpar`; an answer
  // put by a test (UsarCalculoPatronaleSocialAtual) is taken first.
  static bool UsarCalculoPatronaleSocial(int ACodigoEmpresa, pl::TDateTime AData);
  // Forgets the answers read: every run starts from the database.
  static void Limpar();
};
