/*
 * Offers the automated payroll run as an action that can be called over HTTP but has no menu
 * entry, and reshapes its parameters for that use. The steps of the run are left to the base
 * class; what differs here is how the action is registered and which parameters are shown or
 * required. The server name in the folder's caption and hint is read from the settings when the
 * module is created.
 */
#include "staffdesk/automated-calculation/nMoxDPCalculoAutomatizadoFolhaZeph.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Config.h"
#include "platform/screens/ParamItem.h"

namespace staffdesk {

namespace {

// Substituto: the server name of the suite's job configuration — read from the setting "ServidorJobs".
std::string ServidorJobs() { return pl::nConfig().GetString("ServidorJobs"); }

}  // namespace

void TnMoxDPCalculoAutomatizadoFolhaZeph::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                                           const pl::TnNotifyEvent& e) {
  pl::TnAction& a = pl::NovaAction(c, l, e);
  a.Category = "00 Interno";
  a.SetCaption("Cálculo Automatizado da Folha de Pagamento");
  a.MenuIndex = 1;
  a.SetControlaDireito(false);
  // Not a menu entry of its own; reached by the assistant's requests.
  a.CriarMenu = false;
  a.CriarHTTP = true;
}

void TnMoxDPCalculoAutomatizadoFolhaZeph::DataModuleCreate() {
  TnMoxDPCalculoAutomatizadoFolha::DataModuleCreate();
  auto ocultar = [this](const char* alias, const char* requerido) {
    pl::TnpqParamItem& item = Item(alias);
    item.Expressoes.Visible = "false";
    item.Expressoes.Required = requerido;
    EdVisibleField(alias, false);
    EdRequiredField(alias, false);
  };
  Item("pCodigoConfig").Expressoes.Required = "true";
  EdRequiredField("pCodigoConfig", true);
  ocultar("pCodigoTipoCalc", "false");
  ocultar("pExecPendentes", "false");
  pl::TnpqParamItem& pasta = Item("PastaArq");
  // The folder is hidden without touching whether it is required, which is why it does not go
  // through ocultar.
  pasta.Expressoes.Visible = "false";
  EdVisibleField("PastaArq", false);
  pasta.Caption = "Caminho do arquivo no Servidor " + ServidorJobs();
  pasta.Hint = "Informe o arquivo para a importação no Servidor " + ServidorJobs();
  ocultar("pDataPagamento", "");
}

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnMoxDPCalculoAutomatizadoFolhaZeph);
