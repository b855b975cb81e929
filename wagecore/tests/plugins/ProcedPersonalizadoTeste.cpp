// A custom procedure library for the tests: registers one personalised
// procedure class while it loads.
#include "platform/core/ClassRegistry.h"
#include "wagecore/procedures/base/nmoxOProcedBase.h"

namespace {

class TProcedPersonalizadoTeste : public TmoxOProcedBase {};

}  // namespace

PL_REGISTER_CLASS(TProcedPersonalizadoTeste);
