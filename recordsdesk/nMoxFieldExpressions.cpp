// Registers the payroll functions of the field expressions while the
// plug-in is loaded, for its own forms; unloading removes them and frees
// their instance.
#include "staffdesk/fieldexpressions/nMoxFieldExpressions.h"

#include "platform/core/ClassRegistry.h"
#include "platform/screens/expr/FieldExpressionFunctions.h"

namespace {

const char kModulo = 0;

struct TnMoxFieldExpressionsRegistro {
  pl::TFieldExpressionModule modulo{pl::ModuloDoEndereco(&kModulo)};
  TnMoxFieldExpressionsRegistro() { staffdesk::RegistrarFieldExpressions(modulo); }
  ~TnMoxFieldExpressionsRegistro() {
    pl::FieldExpressionFunctions().UnregisterModule(modulo.Modulo());
    staffdesk::LiberarFieldExpressions();
  }
};

TnMoxFieldExpressionsRegistro registro;

}  // namespace
