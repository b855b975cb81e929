/*
 * Builds a four-level grid of returns, contribution groups, categories and workers, with footer
 * sums on the two lowest levels. The levels are created while the manager is configured, and the
 * later configuration step and the display action rely on the pointers set then. The footer list
 * and the column groups are free functions because the worker-only form uses them too.
 */
#include "gridpanes/nMoxFPConsultaDCTFWeb.h"

#include "platform/core/StrUtils.h"
#include "platform/screens/Painel.h"

namespace gridpanes {

namespace {

constexpr const char* kValores =
    "VlrOriginal;VlrExclusao;VlrSuspensao;VlrParcelamento;VlrCompesacao;VlrSalFamilia;VlrMaternidade;VlrRetencao;"
    "VlrPagamento;VlrSaldoPagar;ACRESSAT;ACRESFAP;INSSPARTETERC;INSSPARTEEMP;ACRESSATCAL;ACRESFAPCAL;"
    "INSSPARTETERCCAL;INSSPARTEEMPCAL;INSSParteSAT;INSSParteSATCal";

}  // namespace

// For a list "A;B" the result is "A;B;AQ;BQ". A name added to the constant gets its "Q" partner
// without further change.
std::string SomasRodapeDCTFWeb() {
  std::string q;
  for (const std::string& v : pl::StrToStrArray(kValores, ";")) q += (q.empty() ? "" : ";") + v + "Q";
  return std::string(kValores) + ";" + q;
}

// The four lists share no column. Keep it so: the caller applies them in turn, and a column in two
// lists would end with the state of the later option.
const char* ColunasModoExibicaoDCTFWeb(int opcao) {
  switch (opcao) {
    case 1: return "Base;BaseEmpT;DiferencaBase;BaseT";
    case 2:
      return "ACRESSAT;ACRESFAP;INSSParteSAT;INSSPARTEEMP;INSSPARTETERC;VlrExclusao;VlrExclusaoT;VlrParcelamento;"
             "VlrParcelamentoT;VlrCompesacao;VlrCompensacaoT;VlrSalFamilia;VlrSalFamiliaT;VlrMaternidade;"
             "VlrMaternidadeT;VlrRetencao;VlrRetencaoT;VlrPagamento;VlrPagamentoT;VlrSaldoPagar;VlrSaldoPagarT;"
             "VlrOriginal;VlrOriginalT";
    case 3: return "ACRESSATCAL;ACRESFAPCAL;INSSParteSATCal;INSSPARTEEMPCAL;INSSPARTETERCCAL";
    case 4: return "VlrSuspensao;VlrSuspensaoT";
    default: return "";
  }
}

// Each group is set to shown or hidden, so earlier choices leave nothing behind. With options 1
// and 3 marked, groups 1 and 3 appear and 2 and 4 are hidden.
void AplicarModoExibicaoDCTFWeb(TnGerenteGrade& g, std::string_view modo) {
  for (int opcao = 1; opcao <= 4; ++opcao)
    g.Colunas().SetVisivel(ColunasModoExibicaoDCTFWeb(opcao), OpcaoMarcada(modo, opcao));
}

// --- four levels -----------------------------------------------------------------------------

void TnMoxFPConsultaDCTFWeb::AfterConstruction() {
  TnFrmDovodOrozacxGridCloseTab::AfterConstruction();
  OpcaoGrade = true;
}

// Each level is created from the one above it, so the group, category and worker pointers must be
// filled in this order, after the base class has prepared the manager.
void TnMoxFPConsultaDCTFWeb::ConfigurarGerente() {
  TnFrmDovodOrozacxGridCloseTab::ConfigurarGerente();
  AddActionPainel("actConfigurarCxGrid", [this] { actConfigurarCxGridExecute(); });
  TnGerenteGrade& g = Gerente();
  AplicarReceita(g, true, EstiloStatusDCTFWeb, "CodigoEmpresa;Compet;InscrFederal;NumeroRecibo;IndenfApurDebito");
  FGerenteGrupo = &g.CriarDetalheBanded("GrupoContr", DataSetOpener("dsGrupoContr"),
                                        "CodigoEmpresa;CodigoeSocialTransacao;Compet;CodigoGrupo",
                                        "CodigoEmpresa;CodigoeSocialTransacao;Compet",
                                        "CodigoEmpresa;CodigoeSocialTransacao;Compet");
  FGerenteCategeSocial = &FGerenteGrupo->CriarDetalheBanded(
      "dsCategeSocial", DataSetOpener("dsCategeSocial"),
      "CodigoEmpresa;CodigoeSocialTransacao;Compet;CodigoGrupo;CategeSocial",
      "CodigoEmpresa;CodigoeSocialTransacao;Compet;CodigoGrupo", "CodigoEmpresa;CodigoeSocialTransacao;Compet;CodigoGrupo");
  FGerenteCategeSocialFunc = &FGerenteCategeSocial->CriarDetalheBanded(
      "CategeSocialFunc", DataSetOpener("dsCategeSocialFunc"),
      "CodigoEmpresa;Compet;CodigoGrupo;CodigoReceitaContrib;CategeSocial;CodigofuncContr",
      "CodigoEmpresa;Compet;CodigoGrupo;CategeSocial", "CodigoEmpresa;Compet;CodigoGrupo;CodigoReceitaContrib");
  for (TnGerenteGrade* d : {FGerenteGrupo, FGerenteCategeSocial, FGerenteCategeSocialFunc})
    AplicarReceita(*d, false, EstiloStatusDCTFWeb);
  // The group level is left out: it gets neither status pictures nor a footer, and Configurar adds
  // no sums to it.
  for (TnGerenteGrade* d : {FGerenteCategeSocial, FGerenteCategeSocialFunc}) {
    ConfigurarImagensStatus(*d);
    d->Rodape = true;
    d->RodapeAlturaAutomatica = true;
  }
}

// Dereferences the category and worker pointers, so ConfigurarGerente must have run before.
void TnMoxFPConsultaDCTFWeb::Configurar() {
  TnFrmDovodOrozacxGridCloseTab::Configurar();
  const std::string somas = SomasRodapeDCTFWeb();
  FGerenteCategeSocial->CriarColunasSomatoriasNoRodapeParaFieldsNumericos(somas);
  FGerenteCategeSocialFunc->CriarColunasSomatoriasNoRodapeParaFieldsNumericos(somas);
  AddActionPainel("actConfigurarCxGrid", [this] { actConfigurarCxGridExecute(); });
  Gerente().ExpandirTodos();
}

// Only the worker level follows the display option; the levels above keep their columns.
void TnMoxFPConsultaDCTFWeb::actConfigurarCxGridExecute() {
  AplicarModoExibicaoDCTFWeb(*FGerenteCategeSocialFunc, ParamOpener("pModoExibicao"));
}

}  // namespace gridpanes

using gridpanes::TnMoxFPConsultaDCTFWeb;
PL_REGISTER_CLASS(TnMoxFPConsultaDCTFWeb);
