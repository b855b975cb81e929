#pragma once
// Company configuration read by the procedures that has no home yet.
#include <functional>
#include <memory>

#include "platform/core/Variant.h"
#include "wagebase/shared-rules/nSingletonCursorCfgEmpresaMox.h"

namespace pl {
class TnClientDataSet;
}

// The company's eSocial configuration row in force at the date (the latest
// start not after it); an empty dataset when there is none.
std::unique_ptr<pl::TnClientDataSet> ESocialCfgEmVigor(int codigoEmpresa, pl::TDateTime data);
