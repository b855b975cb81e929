#include "staffdesk/utilities/nMoxMiddleManExcluirPerCalcAuto.h"

#include "platform/core/ClassRegistry.h"
#include "platform/screens/DM.h"

namespace staffdesk {

void TMoxMiddleManExcluirPerCalcAuto::ExcutarExclusaoPeriodoCalculo() {
  pl::TnComponent* dm = pl::CriarDMNovo("TnMoxDPExcluirPeriodoCalculoAutomatico");
  struct TLiberar {
    pl::TnComponent*& dm;
    ~TLiberar() { pl::DestruirDMDefinitivo(dm); }
  } liberar{dm};
  auto* tela = dynamic_cast<pl::TnDMDovodOroza*>(dm);
  if (!tela) throw pl::Exception("A classe TnMoxDPExcluirPeriodoCalculoAutomatico não é uma tela de parâmetros.");
  tela->CriarForm();
  tela->FNaoGravarIniParams = true;
  tela->SetMsgTreeExibir(true);
  tela->SetMsgTreeLista(FMsgTreeLista);
  tela->SetControlValues("pCodigoTipoCalc", FCodigoTipoCalc);
  tela->SetControlValues("pCompetencia", FCompetencia);
  tela->SetControlValues("pCodigoGrupoProc", FCodigoGrupoProc);
  tela->SetControlValues("pEmpresas", FEmpresas);
  tela->SetControlValues("pIntegracaoContabil", FIntegracaoContabil);
  tela->Executar();
}

}  // namespace staffdesk
