// The payroll functions of the field expressions, registered while the
// plug-in is loaded (removed with it).
#include "platform/core/ClassRegistry.h"
#include "platform/screens/expr/FieldExpressionFunctions.h"
#include "staffdesk/calculation/CalculoRegras.h"

namespace {

using pl::TListaParametros;
using pl::Variant;

const char kModulo = 0;

struct TnMoxFieldExpressionsRegistro {
  pl::TFieldExpressionModule modulo{pl::ModuloDoEndereco(&kModulo)};
  TnMoxFieldExpressionsRegistro() {
    modulo.RegisterFunction("TIPOSELECAOEMPRESA", [](const TListaParametros& p) {
      return Variant(staffdesk::TipoSelecaoEmpresa(p.empty() ? std::string() : p[0]));
    });
  }
};

TnMoxFieldExpressionsRegistro registro;

}  // namespace
