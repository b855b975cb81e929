// The online portal's client for obligations arising from calculations is
// registered in the dependency container when this plug-in loads; the IRRF
// queues of the calculations resolve it by its interface identifier. The
// client itself (HTTP, JSON, settings) lives in the platform's net library.
// The registration is removed when the plug-in unloads: the net library may
// have been loaded only with it and go with it, and the container would
// then keep a factory whose code is gone.
#include "platform/core/Container.h"
#include "platform/net/WebServiceVrozServicoDecorrente.h"

namespace {
struct TnRegistro {
  TnRegistro() { pl::RegistrarWebServiceVrozServicoDecorrente(); }
  ~TnRegistro() { pl::Container().Remover(pl::IID_InWebServiceVrozServicoDecorrente); }
};
const TnRegistro gRegistro;
}  // namespace
