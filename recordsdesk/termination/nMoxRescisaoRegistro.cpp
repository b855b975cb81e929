// Registers the termination functions of the field expressions while the
// plug-in is loaded; unloading removes them and frees their instance.
#include "platform/core/ClassRegistry.h"
#include "platform/screens/expr/FieldExpressionFunctions.h"
#include "recordsdesk/termination/nMoxRescisaoFieldExpressions.h"

namespace {

const char kModulo = 0;

struct TnMoxRescisaoRegistro {
  pl::TFieldExpressionModule modulo{pl::ModuloDoEndereco(&kModulo)};
  TnMoxRescisaoRegistro() { recordsdesk::RegistrarRescisaoFieldExpressions(modulo); }
  ~TnMoxRescisaoRegistro() {
    pl::FieldExpressionFunctions().UnregisterModule(modulo.Modulo());
    recordsdesk::LiberarRescisaoFieldExpressions();
  }
};

TnMoxRescisaoRegistro registro;

}  // namespace
