/*
 * Passes a run's notifications through a local notice object into the screen's message tree.
 */
#include "staffdesk/frame/NotificacoesCalculo.h"

#include "platform/screens/DM.h"
#include "platform/ui/Aviso.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"
#include "wagecore/services/notifications/nMoxNotificacoes.h"

namespace staffdesk {

void MostrarNotificacoesCalculo(pl::TnDMDovodOroza& tela, const TCalculoFolha& calculo) {
  // Leaves on an empty list too, so the tree is not touched.
  if (!calculo.GerenteNotificacoes || calculo.GerenteNotificacoes->GetNotificacoes().Count() == 0) return;
  pl::TnAviso aviso;
  calculo.GerenteNotificacoes->Show(aviso);
  aviso.Listar(tela.GetMsgTreeLista());
}

}  // namespace staffdesk
