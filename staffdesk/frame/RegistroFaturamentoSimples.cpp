// The revenue-declaration service types, registered with the SOAP run time
// when the plug-in loads.
#include "staffdesk/frame/WEFFaturamentoSimples.h"

namespace {
const bool registrado = (staffdesk::wef::RegistrarTiposFaturamento(), true);
}
