// The payroll module's selection, registered while the plug-in is loaded.
#include "platform/screens/Selecao.h"
#include "staffdesk/frame/nMoxDMSelecaoFiltro.h"

using staffdesk::TnMoxDMSelecaoFiltro;

PL_REGISTER_CLASS(TnMoxDMSelecaoFiltro);

namespace {
pl::TnRegistroSelecao registroSelecao("Folha", "TnMoxDMSelecaoFiltro");
}
