// The grid forms over an opener whose datasets are built by hand: levels,
// column sets, footers, styles and images, and what they write.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "gridpanes/GerenteGrade.h"
#include "gridpanes/nMoxFPConsultaDCTFWeb.h"
#include "gridpanes/nMoxFPConsultaDemonstrativoResumidoCalculo.h"
#include "gridpanes/nMoxFPConsultaTabSalPerc.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/screens/DM.h"
#include "platform/screens/Excecoes.h"
#include "platform/screens/Painel.h"
#include "platform/screens/Saidas.h"
#include "gridpanes/tests/support/OpenerGrades.h"

namespace {

using gridpanes::TnGerenteGrade;
using gridpanes_testes::DataSet;
using gridpanes_testes::OpenerGradesFixture;

// Builds the four datasets that the tax grids look up by name and registers them on the opener's
// panel. A test then opens a form by class name, sets pModoExibicao where columns matter, runs
// actConfigurarCxGrid and reads the levels back. The fixture owns the datasets while the panel
// holds plain pointers, so a test can take one away or replace it by registering the same name
// again.
class GridpanesDCTFWeb : public OpenerGradesFixture {
 protected:
  void SetUp() override {
    OpenerGradesFixture::SetUp();
    // Each column is written as name and type letter, and the rows give their values in the same
    // order.
    principal_ = DataSet("dataset", {"CodigoEmpresa:i", "Compet:s", "CodigoeSocialTransacao:i", "Status:s"},
                         {{1, "01/2024", 10, "5"}});
    grupo_ = DataSet("dsGrupoContr", {"CodigoEmpresa:i", "CodigoeSocialTransacao:i", "Compet:s", "CodigoGrupo:i"},
                     {{1, 10, "01/2024", 1}});
    // The two VlrCompesacao values, 10.5 and 2.25, make the 12.75 expected of the footer and of
    // the written file. The statuses differ so that one row is empty and the other is 1. The
    // similar spellings are separate columns and must not be merged.
    categ_ = DataSet("dsCategeSocial",
                     {"CodigoEmpresa:i", "CodigoGrupo:i", "CategeSocial:i", "Status:s", "VlrCompesacao:f",
                      "VlrCompesacaoT:f", "VlrCompensacaoT:f"},
                     {{1, 1, 101, "", 10.5, 1.0, 7.0}, {1, 1, 102, "1", 2.25, 2.0, 9.0}});
    // The first row's status 3 is what the per-worker test expects as style 6 and image 20.
    func_ = DataSet("dsCategeSocialFunc",
                    {"CodigoEmpresa:i", "CodigofuncContr:i", "Status:s", "Base:f", "BaseT:f", "VlrCompensacaoT:f",
                     "VlrSuspensao:f", "ACRESSATCAL:f", "VlrOriginal:f"},
                    {{1, 7, "3", 100.0, 100.0, 1.0, 0.0, 0.0, 50.0}, {1, 8, "4", 200.0, 150.0, 2.0, 0.0, 0.0, 70.0}});
    for (auto* ds : {principal_.get(), grupo_.get(), categ_.get(), func_.get()}) Opener().npqDovodOroza->AddDataSet(ds->Name(), ds);
  }
  std::unique_ptr<pl::TnClientDataSet> principal_, grupo_, categ_, func_;
};

// One dataset at a time is taken away and put back, so each error can come only from the name
// under test.
TEST_F(GridpanesDCTFWeb, EachMissingComponentStopsTheSetUpWithTheNotFoundError) {
  for (const char* falta : {"dataset", "dsGrupoContr", "dsCategeSocial", "dsCategeSocialFunc"}) {
    Opener().npqDovodOroza->AddDataSet(falta, nullptr);
    // A null entry is not there for the look-up.
    EXPECT_THROW(gridpanes::AbrirFormulario("TnMoxFPConsultaDCTFWeb", Opener()), pl::EItemNaoEncontrado) << falta;
    // The comparison with a std::string compares text. Two plain char pointers would compare
    // addresses instead.
    Opener().npqDovodOroza->AddDataSet(falta, falta == std::string("dataset")              ? principal_.get()
                                               : falta == std::string("dsGrupoContr")   ? grupo_.get()
                                               : falta == std::string("dsCategeSocial") ? categ_.get()
                                                                                        : func_.get());
  }
  // With all four back the form opens, which shows that the errors came from the gaps and not from
  // damage left by the loop.
  EXPECT_NO_THROW(gridpanes::AbrirFormulario("TnMoxFPConsultaDCTFWeb", Opener()));
}

// Checks the chain of levels: the main grid, the group below it, the category below the group and
// the employee level at the bottom.
TEST_F(GridpanesDCTFWeb, FourLevelsWithTheirKeysLinksFootersAndImages) {
  auto f = gridpanes::AbrirFormulario("TnMoxFPConsultaDCTFWeb", Opener());
  auto& form = dynamic_cast<gridpanes::TnMoxFPConsultaDCTFWeb&>(*f);
  TnGerenteGrade& g = form.Gerente();
  EXPECT_TRUE(form.OpcaoGrade);
  EXPECT_TRUE(g.Navegador);
  // The navigator's set: the button ordinals 1, 3, 4 and 8 to 14.
  EXPECT_EQ(g.BotoesNavegador, (std::vector<int>{1, 3, 4, 8, 9, 10, 11, 12, 13, 14}));
  EXPECT_TRUE(g.ColunaReadOnly("NumeroRecibo"));
  EXPECT_FALSE(g.ColunaEditavel("CodigoEmpresa"));
  // Stops here if the deepest level was not made, because its members are read without a further
  // check.
  ASSERT_NE(form.FGerenteCategeSocialFunc, nullptr);
  EXPECT_EQ(form.FGerenteGrupo->Mestre(), &g);
  EXPECT_EQ(form.FGerenteCategeSocial->Mestre(), form.FGerenteGrupo);
  EXPECT_EQ(form.FGerenteCategeSocialFunc->Nome(), "CategeSocialFunc");
  EXPECT_EQ(form.FGerenteCategeSocialFunc->CamposLigacaoMestre, "CodigoEmpresa;Compet;CodigoGrupo;CategeSocial");
  // The two link lists correspond by position. They differ only in the fourth field, where the
  // master's CategeSocial is matched with the detail's CodigoReceitaContrib, so reordering one
  // list alone would link the wrong fields.
  EXPECT_EQ(form.FGerenteCategeSocialFunc->CamposLigacaoDetalhe, "CodigoEmpresa;Compet;CodigoGrupo;CodigoReceitaContrib");
  EXPECT_FALSE(form.FGerenteGrupo->CaixaAgrupamento);
  EXPECT_TRUE(form.FGerenteCategeSocial->Rodape);
  EXPECT_FALSE(form.FGerenteGrupo->Rodape);
  EXPECT_TRUE(g.Expandido && form.FGerenteCategeSocialFunc->Expandido);
  // Both spellings, each list its own: the footer the values and their
  // "Q" names, the column group the "T" names.
  const auto& somas = form.FGerenteCategeSocial->Somas();
  EXPECT_NE(std::find(somas.begin(), somas.end(), "VlrCompesacao"), somas.end());
  EXPECT_NE(std::find(somas.begin(), somas.end(), "VlrCompesacaoQ"), somas.end());
  EXPECT_EQ(std::find(somas.begin(), somas.end(), "VlrCompensacaoT"), somas.end());
  EXPECT_EQ(somas.back(), "INSSParteSATCalQ");
  // The count catches a footer column lost or listed twice, which the searches above would not
  // notice.
  EXPECT_EQ(somas.size(), 40u);
  EXPECT_NE(std::string(gridpanes::ColunasModoExibicaoDCTFWeb(2)).find("VlrCompensacaoT"), std::string::npos);
  EXPECT_EQ(std::string(gridpanes::ColunasModoExibicaoDCTFWeb(2)).find("VlrCompesacaoT"), std::string::npos);
  double t = 0;
  // The sum comes back through the second argument and the return value tells whether the column
  // has one. Here 10.5 + 2.25 gives 12.75.
  EXPECT_TRUE(form.FGerenteCategeSocial->Soma("VlrCompesacao", t));
  EXPECT_DOUBLE_EQ(t, 12.75);
  // The status image combo of the category level: status 1 is image 72.
  EXPECT_EQ(form.FGerenteCategeSocial->ColunaImagens(), "Status");
  // The image is taken from the current record, so the cursor must first move to the second row,
  // the one with status 1.
  categ_->Last();
  EXPECT_EQ(form.FGerenteCategeSocial->ImagemDoRegistro(), 72);
  EXPECT_TRUE(form.FGerenteGrupo->ColunaImagens().empty());
  // The rebuild action is on the opener's panel.
  const auto acoes = Opener().npqDovodOroza->NomesActions();
  EXPECT_NE(std::find(acoes.begin(), acoes.end(), "actConfigurarCxGrid"), acoes.end());
}

// Each case is a single-row dataset, because the style function looks at the current record. An
// unlisted status such as 9 gets style 3, the same as 2, while an empty one is treated like 0 and
// gets 2.
TEST_F(GridpanesDCTFWeb, StatusStylesAnEmptyStatusCountsAsDifferent) {
  struct Caso {
    const char* status;
    int estilo;
  } casos[] = {{"", 2}, {"0", 2}, {"1", 5}, {"2", 3}, {"3", 6}, {"4", 7}, {"5", 4}, {"9", 3}};
  auto ds = DataSet("x", {"Status:s"}, {});
  TnGerenteGrade g("x", ds.get());
  for (const Caso& c : casos) {
    // Emptied for each case so that the appended row is the only one and the current one.
    ds->EmptyDataSet();
    ds->AppendRecord({c.status});
    EXPECT_EQ(gridpanes::EstiloStatusDCTFWeb(g, *ds), c.estilo) << "status \"" << c.status << "\"";
  }
  // Without a Status column the answer is 0, no style, rather than an error for the absent field.
  auto semStatus = DataSet("y", {"Outro:i"}, {{1}});
  EXPECT_EQ(gridpanes::EstiloStatusDCTFWeb(g, *semStatus), 0);
}

// The mode is a list of option numbers separated by semicolons, one number for each column group.
// With "2;4" the value and suspension groups show while the bases and the current-rule columns are
// hidden, and an empty mode hides all four.
TEST_F(GridpanesDCTFWeb, DisplayModeShowsOnlyTheSelectedColumnGroups) {
  struct Caso {
    const char* modo;
    bool bases, valores, regraAtual, suspensao;
  } casos[] = {{"", false, false, false, false}, {"1", true, false, false, false}, {"2;4", false, true, false, true},
               {"1;2;3;4", true, true, true, true}};
  // Every column of each group, as the option table lists them.
  const std::vector<std::string> bases = {"Base", "BaseEmpT", "DiferencaBase", "BaseT"};
  const std::vector<std::string> valores = {
      "ACRESSAT",       "ACRESFAP",       "INSSParteSAT",     "INSSPARTEEMP",  "INSSPARTETERC",   "VlrExclusao",
      "VlrExclusaoT",   "VlrParcelamento", "VlrParcelamentoT", "VlrCompesacao", "VlrCompensacaoT", "VlrSalFamilia",
      "VlrSalFamiliaT", "VlrMaternidade", "VlrMaternidadeT",  "VlrRetencao",   "VlrRetencaoT",    "VlrPagamento",
      "VlrPagamentoT",  "VlrSaldoPagar",  "VlrSaldoPagarT",   "VlrOriginal",   "VlrOriginalT"};
  const std::vector<std::string> regraAtual = {"ACRESSATCAL", "ACRESFAPCAL", "INSSParteSATCal", "INSSPARTEEMPCAL",
                                               "INSSPARTETERCCAL"};
  const std::vector<std::string> suspensao = {"VlrSuspensao", "VlrSuspensaoT"};
  // The employee level carries every column of the four groups.
  auto todas = DataSet("dsCategeSocialFunc", {"CodigoEmpresa:i", "Compet:s", "CodigoGrupo:i", "CategeSocial:i",
                                               "CodigoReceitaContrib:i", "CodigofuncContr:i", "Status:s"},
                        {});
  // The dataset is closed, gets the further fields and is then created again, so that its
  // structure includes them.
  todas->Close();
  // The fields come from the same four lists that are checked below, so a column can't count as
  // hidden merely because the dataset lacks it.
  for (const auto* g : {&bases, &valores, &regraAtual, &suspensao})
    for (const std::string& c : *g) todas->AddField(c, pl::ftFloat);
  todas->CreateDataSet();
  // Takes the place of the fixture's dataset before the form is opened. It is declared before the
  // form, so it is destroyed after it and the grid doesn't outlast its data.
  Opener().npqDovodOroza->AddDataSet("dsCategeSocialFunc", todas.get());
  auto f = gridpanes::AbrirFormulario("TnMoxFPConsultaDCTFWeb", Opener());
  auto& form = dynamic_cast<gridpanes::TnMoxFPConsultaDCTFWeb&>(*f);
  TnGerenteGrade& func = *form.FGerenteCategeSocialFunc;
  // One form serves all the modes in turn, so each rebuild must also hide what the previous one
  // showed. Going from "1" to "2;4" has to switch the base columns off again.
  for (const Caso& c : casos) {
    // The order matters: the rebuild action reads the parameter, so the new mode must be in place
    // before it runs.
    Opener().Item("pModoExibicao").SetValue(c.modo);
    Opener().npqDovodOroza->ExecutarAction("actConfigurarCxGrid");
    // The first pair is spelled out because the element type of the list is deduced from it. The
    // bare braces after it then convert to that type.
    for (const auto& [colunas, visivel] :
         {std::pair{&bases, c.bases}, {&valores, c.valores}, {&regraAtual, c.regraAtual}, {&suspensao, c.suspensao}})
      for (const std::string& col : *colunas) EXPECT_EQ(func.ColunaVisivel(col), visivel) << c.modo << " " << col;
    // The employee code belongs to none of the groups and stays visible in every mode.
    EXPECT_TRUE(func.ColunaVisivel("CodigofuncContr")) << c.modo;
  }
}

// Follows the whole output path: the opener is told which form to use, writes its own datasets,
// and the form adds one file for each level and one for the layout.
TEST_F(GridpanesDCTFWeb, TheOpenersRunWritesTheLevelsWithTheirStylesAndImages) {
  Opener().SetFormClass("TnMoxFPConsultaDCTFWeb");
  const std::vector<std::string> arquivos = Opener().GravarSaidas();
  // The opener's own datasets, then the form's levels and its layout.
  EXPECT_EQ(arquivos.size(), 4u + 4u + 1u);
  const std::string nivel = Ler("TnMoxFPConsultaDCTFWeb_dsCategeSocial");
  ASSERT_FALSE(nivel.empty());
  std::istringstream linhas(nivel);
  std::string cab, l1, l2;
  // The header comes first and then the rows in dataset order, so l1 is the row with the empty
  // status and l2 the one with status 1.
  std::getline(linhas, cab);
  std::getline(linhas, l1);
  std::getline(linhas, l2);
  EXPECT_NE(cab.find("ESTILO"), std::string::npos) << cab;
  EXPECT_NE(cab.find("IMAGEM"), std::string::npos) << cab;
  EXPECT_NE(l1.find("Diferente"), std::string::npos) << l1;  // empty status
  EXPECT_NE(l2.find("Centavos"), std::string::npos) << l2;
  const std::string niveis = Ler("TnMoxFPConsultaDCTFWeb_niveis");
  // The footer total is the same 12.75 as in the grid, written here with a decimal comma.
  EXPECT_NE(niveis.find("VlrCompesacao=12,75"), std::string::npos) << niveis;
  EXPECT_NE(niveis.find("CategeSocialFunc"), std::string::npos);
}

// This variant has two levels only, with the employees directly under the main grid and no group
// or category between them. The link therefore needs just the company and the period.
TEST_F(GridpanesDCTFWeb, PerWorkerGridHasTheDetailFormOnBothLevels) {
  auto f = gridpanes::AbrirFormulario("TnMoxFPConsultaDCTFWeb5001", Opener());
  auto& form = dynamic_cast<gridpanes::TnMoxFPConsultaDCTFWeb5001&>(*f);
  TnGerenteGrade& g = form.Gerente();
  EXPECT_FALSE(g.Navegador);
  EXPECT_FALSE(g.CaixaAgrupamento);
  EXPECT_TRUE(g.OpcaoDetalhe);
  EXPECT_TRUE(g.TemRegraEstilo());
  ASSERT_EQ(g.Detalhes().size(), 1u);
  TnGerenteGrade& func = *form.FGerenteCategeSocialFunc;
  EXPECT_EQ(func.CamposChave, "CodigoEmpresa;Compet;CodigofuncContr");
  EXPECT_EQ(func.CamposLigacaoMestre, "CodigoEmpresa;Compet");
  EXPECT_TRUE(func.Rodape);
  EXPECT_EQ(func.Somas().size(), 40u);
  // Style and image follow the current record, so the cursor is set on the row with status 3.
  func_->First();
  EXPECT_EQ(func.EstiloDoRegistro(), 6);
  EXPECT_EQ(func.ImagemDoRegistro(), 20);
  // Option 4 alone shows the suspension group and hides the bases. The dataset has both columns,
  // so the two checks below test visibility and not absence.
  Opener().Item("pModoExibicao").SetValue("4");
  Opener().npqDovodOroza->ExecutarAction("actConfigurarCxGrid");
  EXPECT_TRUE(func.ColunaVisivel("VlrSuspensao"));
  EXPECT_FALSE(func.ColunaVisivel("BaseT"));
  Opener().npqDovodOroza->AddDataSet("dsCategeSocialFunc", nullptr);
  EXPECT_THROW(gridpanes::AbrirFormulario("TnMoxFPConsultaDCTFWeb5001", Opener()), pl::EItemNaoEncontrado);
}

// --- calculation grids ------------------------------------------------------------------------

class GridpanesCalculo : public OpenerGradesFixture {};

// The pairs show which rule comes first. Origin 0 gives no style whether or not the row is
// applied. Next an unapplied row gets 2 whatever its origin, so "0" with "10" is 2 and not 6. Only
// an applied row is styled by its origin, and there 3 and the non-numeric "x" give none. An empty
// tick counts as not applied.
TEST_F(GridpanesCalculo, SalaryAdjustmentStylesAnOriginZeroRowIsNeverColoured) {
  struct Caso {
    const char* aplicar;
    const char* origem;
    int estilo;
  } casos[] = {{"0", "0", 0}, {"", "0", 0},  {"0", "1", 2}, {"", "2", 2},  {"1", "1", 4},
               {"1", "2", 5}, {"1", "10", 6}, {"1", "3", 0}, {"1", "x", 0}, {"0", "10", 2}};
  auto ds = DataSet("x", {"APLICARREAJUSTE:s", "ORIGEMDADO:s"}, {});
  TnGerenteGrade g("x", ds.get());
  for (const Caso& c : casos) {
    ds->EmptyDataSet();
    ds->AppendRecord({c.aplicar, c.origem});
    EXPECT_EQ(gridpanes::EstiloTabSalPerc(g, *ds), c.estilo) << c.aplicar << "/" << c.origem;
  }
}

// The clerk may change the tick and three amounts. The keys and the previous salary are checked to
// be closed to editing, since they identify the row and give the figure to compare with.
TEST_F(GridpanesCalculo, SalaryAdjustmentGridEditsTheTickAndTheNewValuesOnly) {
  auto ds = DataSet("dataset",
                    {"CODIGOEMPRESA:i", "CODIGOFUNCCONTR:i", "CODIGOREAJUSTESALCONF:i", "APLICARREAJUSTE:s",
                     "SALARIOATUAL:f", "COMPLEMENTOATUAL:f", "ANTECIPACAOATUAL:f", "SALARIOANTERIOR:f", "ORIGEMDADO:s"},
                    {{1, 5, 1, "1", 1500.0, 0.0, 0.0, 1400.0, "1"}});
  Opener().npqDovodOroza->AddDataSet("dataset", ds.get());
  auto f = gridpanes::AbrirFormulario("TnMoxFPConsultaTabSalPerc", Opener());
  TnGerenteGrade& g = f->Gerente();
  for (const char* c : {"APLICARREAJUSTE", "SALARIOATUAL", "COMPLEMENTOATUAL", "ANTECIPACAOATUAL"})
    EXPECT_TRUE(g.ColunaEditavel(c)) << c;
  for (const char* c : {"CODIGOEMPRESA", "CODIGOFUNCCONTR", "SALARIOANTERIOR"}) EXPECT_FALSE(g.ColunaEditavel(c)) << c;
  // Hidden from the clerk but still read from the dataset: the row's style 4 at the end comes from
  // tick 1 with this origin 1.
  EXPECT_FALSE(g.ColunaVisivel("ORIGEMDADO"));
  EXPECT_EQ(g.CamposChave, "CODIGOEMPRESA;CODIGOFUNCCONTR;CODIGOREAJUSTESALCONF");
  EXPECT_FALSE(g.Navegador);
  EXPECT_FALSE(g.Expandido);
  EXPECT_TRUE(g.EmEdicao);
  EXPECT_EQ(g.EstiloDoRegistro(), 4);
}

// The main dataset alone is not enough for this form. The first opening must fail for want of
// DsFuncionarios, and the same call succeeds once it is registered.
TEST_F(GridpanesCalculo, SummaryHasTheEmployeesUnderEachRow) {
  auto ds = DataSet("dataset", {"CodigoPerCalculo:i", "CodigoEmpresa:i", "CodigoEstab:i", "Valor:f"}, {{1, 1, 1, 10.0}});
  auto func = DataSet("DsFuncionarios", {"CodigoPerCalculo:i", "CodigoEmpresa:i", "CodigoEstab:i", "CodigoFuncContr:i"},
                      {{1, 1, 1, 7}});
  Opener().npqDovodOroza->AddDataSet("dataset", ds.get());
  EXPECT_THROW(gridpanes::AbrirFormulario("TnMoxFPConsultaDemonstrativoResumidoCalculo", Opener()),
               pl::EItemNaoEncontrado);
  Opener().npqDovodOroza->AddDataSet("DsFuncionarios", func.get());
  auto f = gridpanes::AbrirFormulario("TnMoxFPConsultaDemonstrativoResumidoCalculo", Opener());
  auto& form = dynamic_cast<gridpanes::TnMoxFPConsultaDemonstrativoResumidoCalculo&>(*f);
  EXPECT_EQ(form.Caption, "Demonstrativo Resumido do Cálculo");
  ASSERT_NE(form.FGerenteFuncionarios, nullptr);
  // The employee level's key is the three columns shared with the main dataset plus the employee
  // code, because several employees can stand under one row.
  EXPECT_EQ(form.FGerenteFuncionarios->CamposChave, "CodigoPerCalculo;CodigoEmpresa;CodigoEstab;CodigoFuncContr");
  EXPECT_FALSE(form.FGerenteFuncionarios->ColumnAutoWidth);
  EXPECT_TRUE(form.FGerenteFuncionarios->BarrasRolagem);
  EXPECT_TRUE(form.Gerente().AutoAjustarCelula);
  EXPECT_TRUE(form.Gerente().GridReadOnly);
  EXPECT_FALSE(form.Gerente().TemRegraEstilo());
  EXPECT_TRUE(form.Gerente().Expandido);
}

}  // namespace
