// The per-worker DCTFWeb grid: the returns, and the workers of each.
#include "gridpanes/nMoxFPConsultaDCTFWeb.h"

#include "platform/screens/Painel.h"

namespace gridpanes {

void TnMoxFPConsultaDCTFWeb5001::AfterConstruction() {
  TnFrmDovodOrozacxGridCloseTab::AfterConstruction();
  OpcaoGrade = true;
}

// The worker level hangs directly from the main grid, linked by company and competence alone, with
// no group or category level between. It is the only level here with status pictures and a footer.
void TnMoxFPConsultaDCTFWeb5001::ConfigurarGerente() {
  TnFrmDovodOrozacxGridCloseTab::ConfigurarGerente();
  AddActionPainel("actConfigurarCxGrid", [this] { actConfigurarCxGridExecute(); });
  TnGerenteGrade& g = Gerente();
  AplicarReceita(g, false, EstiloStatusDCTFWeb);
  FGerenteCategeSocialFunc = &g.CriarDetalheBanded("CategeSocialFunc", DataSetOpener("dsCategeSocialFunc"),
                                                   "CodigoEmpresa;Compet;CodigofuncContr", "CodigoEmpresa;Compet",
                                                   "CodigoEmpresa;Compet");
  AplicarReceita(*FGerenteCategeSocialFunc, false, EstiloStatusDCTFWeb);
  ConfigurarImagensStatus(*FGerenteCategeSocialFunc);
  FGerenteCategeSocialFunc->Rodape = true;
  FGerenteCategeSocialFunc->RodapeAlturaAutomatica = true;
}

// Needs the worker level created by ConfigurarGerente. The sums use the same field list as the
// four-level form, so a change to that list affects both.
void TnMoxFPConsultaDCTFWeb5001::Configurar() {
  TnFrmDovodOrozacxGridCloseTab::Configurar();
  FGerenteCategeSocialFunc->CriarColunasSomatoriasNoRodapeParaFieldsNumericos(SomasRodapeDCTFWeb());
  AddActionPainel("actConfigurarCxGrid", [this] { actConfigurarCxGridExecute(); });
  Gerente().ExpandirTodos();
}

// Applies the shared column groups to the worker level; the main grid is not touched.
void TnMoxFPConsultaDCTFWeb5001::actConfigurarCxGridExecute() {
  AplicarModoExibicaoDCTFWeb(*FGerenteCategeSocialFunc, ParamOpener("pModoExibicao"));
}

}  // namespace gridpanes

using gridpanes::TnMoxFPConsultaDCTFWeb5001;
PL_REGISTER_CLASS(TnMoxFPConsultaDCTFWeb5001);
