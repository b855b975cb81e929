#pragma once
// Company payroll configuration asked by the run and the procedures
// (CFGEMPRESAMOX).
#include "platform/core/Variant.h"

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
