/*
 * Configures an editable salary adjustment grid in which the user ticks rows and changes three
 * current values. A style function colours each row from its tick and the origin of its data.
 */
#include "gridpanes/nMoxFPConsultaTabSalPerc.h"

#include "platform/core/Enums.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/screens/Painel.h"

namespace gridpanes {

// The origin is tested before the tick, so a row without one has style 0 either way. With origin
// 2, a ticked row gets style 5 and an unticked one style 2.
int EstiloTabSalPerc(const TnGerenteGrade&, const pl::TnClientDataSet& ds) {
  pl::TField* aplicar = ds.FindField("APLICARREAJUSTE");
  if (!aplicar) return 0;
  const std::string v = pl::Trim(aplicar->AsString());
  // Text that is not a number falls back to -1, which does not match the stored yes, so it counts
  // as unticked.
  const bool aplicando = !v.empty() && pl::StrToIntDef(v, -1) == pl::IntNaoSim[static_cast<int>(pl::TnNaoSim::nsSim)];
  pl::TField* origemCampo = ds.FindField("ORIGEMDADO");
  const int origem = origemCampo ? pl::StrToIntDef(pl::Trim(origemCampo->AsString()), 0) : 0;
  if (origem == 0) return 0;
  if (!aplicando) return 2;
  switch (origem) {
    case 1: return 4;
    case 2: return 5;
    case 10: return 6;
    default: return 0;
  }
}

void TnMoxFPConsultaTabSalPerc::AfterConstruction() {
  TnFrmDovodOrozacxGridCloseTab::AfterConstruction();
  OpcaoGrade = true;
}

void TnMoxFPConsultaTabSalPerc::Configurar() {
  TnFrmDovodOrozacxGridCloseTab::Configurar();
  AddActionPainel("actExportarXLS", [] {});
  AddActionPainel("actGravarCfgGrid", [] {});
  TnGerenteGrade& g = Gerente();
  g.StoreAsDefaultConfig();
  g.ExibirNavigator(false);
  g.RestoreFormIniFile();
  g.GridReadOnly = false;
  g.UsuarioPodeExibirNavigator = false;
  g.SetDoOnGetContentStyle(EstiloTabSalPerc);
  g.GridAutoInsert = false;
  g.OpcaoDetalhe = true;
  g.MostrarOcultarAgrupamento(false);
  // Every column read-only but the tick and the three new values.
  if (pl::TnClientDataSet* ds = g.DataSet())
    for (int i = 0; i < ds->FieldCount(); ++i) g.Colunas().SetReadOnly(ds->Fields(i)->FieldName(), true);
  // Must follow the loop above, which locks these four columns along with the rest.
  g.Colunas().SetReadOnly("APLICARREAJUSTE;COMPLEMENTOATUAL;SALARIOATUAL;ANTECIPACAOATUAL", false);
  // A check box: checked is the stored yes (1), unchecked the stored no (0).
  g.ColunasCheckBox = {"APLICARREAJUSTE"};
  g.CamposChave = "CODIGOEMPRESA;CODIGOFUNCCONTR;CODIGOREAJUSTESALCONF";
  g.Edit();
  // Done after the restore, so a saved layout cannot show the column; the style function still
  // reads it from the dataset.
  g.Colunas().SetVisivel("ORIGEMDADO", false);
}

}  // namespace gridpanes

using gridpanes::TnMoxFPConsultaTabSalPerc;
PL_REGISTER_CLASS(TnMoxFPConsultaTabSalPerc);
