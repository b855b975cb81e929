/*
 * Offers a "CBO" menu action that downloads the occupation list, saves it and reports the outcome
 * in the message tree. Executar takes the service address from the settings, passes the request's
 * answer straight to the saver and puts one common prefix before the message of a failure. The
 * number of occupations saved decides between a notice and a confirmation.
 */
#include "staffdesk/exports-imports/imports/nMoxDPAtualizacaoCBOViaAPITovaris.h"

#include <memory>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Config.h"
#include "platform/core/Exceptions.h"
#include "platform/core/StrUtils.h"
#include "platform/ui/MessageTree.h"
#include "staffdesk/exports-imports/imports/nAtualizacaoCBO.h"

namespace staffdesk {

std::string EnderecoOrbexTovaris() {
  std::string url = pl::Trim(pl::nConfig().GetString("OrbexTovarisURL"));
  while (!url.empty() && url.back() == '/') url.pop_back();
  return url;
}

void TnMoxDPAtualizacaoCBOViaAPITovaris::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                                          const pl::TnNotifyEvent& e) {
  pl::TnAction& a = pl::NovaAction(c, l, e);
  a.Category = "01 Utilitários";
  a.SetCaption("CBO");
  a.MenuIndex = 88;
  a.SetControlaDireito(false);
}

void TnMoxDPAtualizacaoCBOViaAPITovaris::DataModuleCreate() {
  pl::TnDMDovodOroza::DataModuleCreate();
  // The save keeps a transaction of its own.
  SetNaoCriarTrans(true);
}

void TnMoxDPAtualizacaoCBOViaAPITovaris::DepoisConfigurar(pl::TnFrmVisual& form) {
  SetMsgTreeExibir(true);
  pl::TnDMDovodOroza::DepoisConfigurar(form);
  form.Caption = "CBO";
}

void TnMoxDPAtualizacaoCBOViaAPITovaris::Executar() {
  pl::TnDMDovodOroza::Executar();
  // Declared outside the try because the messages after it depend on the count.
  int gravados = 0;
  try {
    const std::string servico = EnderecoOrbexTovaris();
    // Thrown inside the try, so this message also gets the "Erro ao atualizar o CBO!" prefix.
    if (servico.empty())
      throw pl::Exception("Erro ao conectar com o Orbex Tovaris (Cbo)!\r\nO endereço do serviço não está configurado "
                          "(OrbexTovarisURL).");
    std::unique_ptr<IAtualizacaoCBOSalvar> salvar = std::make_unique<TnAtualizacaoCBOSalvar>();
    std::unique_ptr<IAtualizacaoCBORequest> request = std::make_unique<TnAtualizacaoCBORequest>(servico);
    const nlohmann::json doc = request->Request().Response();
    gravados = salvar->Salvar(doc);
  } catch (const std::exception& e) {
    throw pl::Exception(std::string("Erro ao atualizar o CBO!\r\n") + e.what());
  }
  // The clerk is told what the service gave, also when it gave nothing.
  if (gravados == 0)
    MsgTree(pl::ntMsgAviso, "O Orbex Tovaris (Cbo) não retornou nenhum CBO. Nada foi gravado.");
  else
    MsgTree(pl::ntMsgConfirmacao, "CBO atualizado: " + std::to_string(gravados) + " ocupação(ões) gravada(s).");
}

}  // namespace staffdesk

// The macro stands outside the namespace, hence the qualified class name.
PL_REGISTER_CLASS(staffdesk::TnMoxDPAtualizacaoCBOViaAPITovaris);
