#pragma once
// Company configuration read by the procedures that has no home yet.
#include <functional>
#include <memory>

#include "platform/core/Variant.h"

namespace pl {
class TnClientDataSet;
}

// The answer a test puts for whether the company calculates the employer
// contribution as eSocial does; empty in the program, where the run and the
// procedures read the company configuration
// (TnSingletonCursorCfgEmpresaMox::UsarCalculoPatronaleSocial).
using TUsarCalculoPatronaleSocial = std::function<bool(int codigoEmpresa, pl::TDateTime competAgrupador)>;
TUsarCalculoPatronaleSocial& UsarCalculoPatronaleSocialAtual();

// The same answer read from the competence of the company's option in the
// payroll configuration (CFGEMPRESAMOX.COMPETOPCAOCALCPATRONAL), uncached.
bool UsarCalculoPatronaleSocialNoBanco(int codigoEmpresa, pl::TDateTime data);

// The company's eSocial configuration row in force at the date (the latest
// start not after it); an empty dataset when there is none.
std::unique_ptr<pl::TnClientDataSet> ESocialCfgEmVigor(int codigoEmpresa, pl::TDateTime data);
