// The debit consultation with the tax-control screens it opens, the cost
// indicators by company and the eSocial transaction grid.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "gridpanes/nCtrFMConsultaDebito.h"
#include "gridpanes/nMoxFMConsultaCustoInd.h"
#include "gridpanes/nMoxFMeSocialTransacaoAreaTrabalho.h"
#include "gridpanes/tests/support/OpenerGrades.h"
#include "platform/files/tests/XlsxRead.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ModeFlags.h"
#include "platform/data/ClientDataSet.h"
#include "platform/screens/Painel.h"
#include "wagebase/fgts-sefip/SubstitutosControleFGTS.h"

namespace {

using gridpanes::TnGerenteGrade;
using gridpanes_testes::DataSet;
using gridpanes_testes::OpenerGradesFixture;
using Substituto = TnCtrDMCadastroSubstituto;

// The columns common to all the debit datasets, in the order in which the test rows give their
// values. The tests rest on that order: the second value is the debit key, the third its form, the
// fourth its situation and the fifth its type.
const char* const kCamposDebito[] = {"CodigoEmpresa:i", "ChaveDebito:i", "FormaDebito:i", "SituacaoDebito:i",
                                     "TipoDebito:i",    "DataInicial:d", "DataFinal:d",   "ValorDebito:f",
                                     "DataVencimento:d", "ChaveOrigem:s"};

// Makes a debit dataset from rows in the order of the shared column list and hands it over to the
// caller. Appending moves the cursor, so it goes back to the first row, the one the form will act
// on.
std::unique_ptr<pl::TnClientDataSet> Debitos(const std::string& nome, std::vector<std::vector<pl::Variant>> linhas) {
  auto ds = DataSet(nome, {kCamposDebito[0], kCamposDebito[1], kCamposDebito[2], kCamposDebito[3], kCamposDebito[4],
                           kCamposDebito[5], kCamposDebito[6], kCamposDebito[7], kCamposDebito[8], kCamposDebito[9]},
                    {});
  for (auto& l : linhas) ds->AppendRecord(l);
  ds->First();
  return ds;
}

// Gives the debit form one dataset for each of its eight kinds. A test usually rebuilds the tabs,
// focuses one and asks for its debit or credit screen, and Substituto records what was asked of
// that screen. The form is owned by form_, and debito_ is only a typed view of the same object.
class GridpanesDebito : public OpenerGradesFixture {
 protected:
  void SetUp() override {
    OpenerGradesFixture::SetUp();
    // The recorded requests and data sources are static and outlive a test. They are cleared first
    // because tests compare the whole list or read it by index.
    Substituto::Pedidos().clear();
    Substituto::LimparFontesDados();
    const pl::TDateTime d = pl::EncodeDate(2024, 1, 31);
    for (const char* nome : {"cdsFederal", "cdsEstadual", "cdsMunicipal", "cdsSindical", "cdsGPS", "cdsGPSTerc",
                             "cdsFGTS", "cdsFolha"}) {
      // Every kind starts with one open debit: company 1, key 77, form 0, situation 1, type 1 and
      // an amount of 100. The key 77 is what the screens are later expected to be asked for.
      datasets_[nome] = Debitos(nome, {{1, 77, 0, 1, 1, d, d, 100.0, d, "MOX-X"}});
      Opener().npqDovodOroza->AddDataSet(nome, datasets_[nome].get());
    }
    form_ = gridpanes::AbrirFormulario("TnCtrFMConsultaDebito", Opener());
    debito_ = dynamic_cast<gridpanes::TnCtrFMConsultaDebito*>(form_.get());
  }
  // The sources go first, since their functions may refer to variables of a test that has ended.
  // The form is then destroyed before the base fixture takes down what the form was opened with.
  void TearDown() override {
    Substituto::LimparFontesDados();
    form_.reset();
    OpenerGradesFixture::TearDown();
  }
  // Lists the visible tabs in their order. Hidden ones remain among the details, so the size of
  // the details list and the size of this result can differ.
  std::vector<std::string> Visiveis() {
    std::vector<std::string> r;
    for (const auto& d : debito_->Gerente().Detalhes())
      if (d->NivelVisivel) r.push_back(d->Nome());
    return r;
  }
  // Sets the filter and then runs the rebuild that reads it. The fixture only opens the form, so
  // tests that need the tabs call this first.
  void Reconstruir(const char* filtro) {
    Opener().Item("pTipoDebitoFiltro").SetValue(filtro);
    Opener().npqDovodOroza->ExecutarAction("actConfigurarCxGrid");
  }
  std::map<std::string, std::unique_ptr<pl::TnClientDataSet>> datasets_;
  std::unique_ptr<gridpanes::TnFrmGradeConsulta> form_;
  gridpanes::TnCtrFMConsultaDebito* debito_ = nullptr;
};

// Each character of the filter is one kind, so "58" means kinds 5 and 8, GPS and payroll, and not
// a number fifty-eight. An empty filter shows all eight kinds.
TEST_F(GridpanesDebito, TheFilterLeavesOnlyTheTabsOfItsKinds) {
  Reconstruir("58");
  EXPECT_EQ(Visiveis(), (std::vector<std::string>{"GPS", "FolhadePagamento"}));
  Reconstruir("");
  EXPECT_EQ(Visiveis(), (std::vector<std::string>{"Federal", "Estadual", "Municipal", "Sindical", "GPS", "GPSTerceiro",
                                                  "FGTS", "FolhadePagamento"}));
  // A rebuild finds the tabs it made by name.
  EXPECT_EQ(debito_->Gerente().Detalhes().size(), 8u);
  // The look-up accepts the name with a space although the tab's own name is GPSTerceiro.
  EXPECT_EQ(debito_->Gerente().GetDetalhes("GPS Terceiro")->DataSet(), datasets_["cdsGPSTerc"].get());
  EXPECT_TRUE(debito_->Gerente().GetDetalhes("FGTS")->GravarCfgGrid);
  ASSERT_NE(debito_->Form().Botao("ExibirCadastroDebito"), nullptr);
  EXPECT_EQ(debito_->Form().Botao("ExibirCadastroCredito")->ShortCut, "Shift+Enter");
}

// The form was already opened with all eight datasets, so this error can come only from the
// rebuild, which looks them up again. The empty filter makes every kind wanted.
TEST_F(GridpanesDebito, AMissingKindDatasetStopsTheRebuild) {
  Opener().npqDovodOroza->AddDataSet("cdsFolha", nullptr);
  EXPECT_THROW(Reconstruir(""), pl::EItemNaoEncontrado);
}

// The class depends on the kind and, for some kinds, on the debit type as well. Kind 4 has a class
// for types 1 and 3 and an empty name for the others tried, while kind 5 tells type 4 from type 5.
// Kind 7 gets its class even with type 0.
TEST_F(GridpanesDebito, RegistrationClassesByKindAndDebitType) {
  struct Caso {
    int codigo, tipo;
    const char* classe;
  } casos[] = {{4, 1, "TnCtrDMDebitoSindicalEmpresa"}, {4, 3, "TnCtrDMDebitoSindicalTerc"}, {4, 4, ""}, {4, 0, ""},
               {5, 4, "TnCtrDMDebitoGPSEmpresa"},      {5, 5, "TnCtrDMDebitoGPSFunc"},      {7, 0, "TnCtrDMDebitoFGTS"}};
  for (const Caso& c : casos) EXPECT_EQ(gridpanes::ClasseCadastroDebito(c.codigo, c.tipo), c.classe);
}

// Type 5 has no registration class among the union debits. The call must end quietly, with no
// screen requested and the row kept, so an empty class name isn't mistaken for a deleted debit.
TEST_F(GridpanesDebito, UnionDebitOfAnotherTypeOpensNothing) {
  Reconstruir("");
  auto& ds = *datasets_["cdsSindical"];
  ds.Edit();
  ds.FieldByName("TipoDebito")->SetAsInteger(5);
  ds.Post();
  debito_->SetVisaoFocada("Sindical");
  debito_->ExibirCadastroDebito(nullptr);
  EXPECT_TRUE(Substituto::Pedidos().empty());
  EXPECT_EQ(ds.RecordCount(), 1);
}

// Follows a debit through its registration screen. The source plays the screen: Abrir fills its
// dataset and Mostrar does what the clerk would do while it is shown. Afterwards the grid row must
// match the record with the same key, or disappear if there is none.
TEST_F(GridpanesDebito, TheRegistrationScreenOpensOnTheKeyAndTheRowFollowsIt) {
  Reconstruir("");
  Substituto::TnFonte fonte;
  fonte.Abrir = [](Substituto& s) {
    s.DataSet().AddField("CodigoEmpresa", pl::ftInteger);
    s.DataSet().AddField("ChaveDebitoFGTS", pl::ftInteger);
    s.DataSet().AddField("DataLctoCtr", pl::ftDateTime);
    s.DataSet().AddField("ValorDebito", pl::ftFloat);
    s.DataSet().AddField("SituacaoDebito", pl::ftInteger);
    s.DataSet().CreateDataSet();
    // Debit 76 stands before 77 and the cursor is left on it, so only a real search by key can
    // find the values expected below.
    s.DataSet().AppendRecord({1, 76, pl::EncodeDate(2024, 1, 1), 1.0, 1});
    s.DataSet().AppendRecord({1, 77, pl::EncodeDate(2024, 2, 1), 250.5, 2});
    s.DataSet().First();
  };
  // The clerk closes the screen without changing anything. The row is refreshed all the same.
  fonte.Mostrar = [](Substituto&) {};
  Substituto::SetFonteDados("TnCtrDMDebitoFGTS", fonte);
  debito_->SetVisaoFocada("FGTS");
  debito_->ExibirCadastroDebito(nullptr);
  auto& ds = *datasets_["cdsFGTS"];
  // The row started with 100, situation 1 and 31 January. It now has the values of record 77, with
  // the screen's DataLctoCtr going into the row's DataInicial.
  EXPECT_DOUBLE_EQ(ds.FieldByName("ValorDebito")->AsFloat(), 250.5);
  EXPECT_EQ(ds.FieldByName("SituacaoDebito")->AsInteger(), 2);
  EXPECT_EQ(ds.FieldByName("DataInicial")->AsDateTime(), pl::EncodeDate(2024, 2, 1));
  // The order counts: mode, selection, key and only then the display. In the key entry the field
  // names and the values correspond by position, company 1 and debit 77.
  const std::vector<std::string> esperado = {
      "TnCtrDMDebitoFGTS: modo Individual", "TnCtrDMDebitoFGTS: seleção CodigoEmpresa;DataLctoCtr_MAIORIGUAL",
      "TnCtrDMDebitoFGTS: chave CodigoEmpresa;ChaveDebitoFGTS=1;77", "TnCtrDMDebitoFGTS: exibida"};
  EXPECT_EQ(Substituto::Pedidos(), esperado);

  // Deleted in the screen: the row goes.
  fonte.Mostrar = [](Substituto& s) { s.DataSet().EmptyDataSet(); };
  Substituto::SetFonteDados("TnCtrDMDebitoFGTS", fonte);
  // The screen opens with debit 77 and its dataset is emptied while it is shown. No record then
  // has the key, so the grid drops its only row.
  debito_->ExibirCadastroDebito(nullptr);
  EXPECT_EQ(ds.RecordCount(), 0);
}

// No source is registered here, so showing the screen raises an exception. The test makes sure
// that this failure isn't read as an absent record, which would remove the row.
TEST_F(GridpanesDebito, AScreenWithoutItsModuleIsNotTakenForADeletion) {
  Reconstruir("");
  try {
    // A double click on the row opens its registration screen.
    debito_->Gerente().GetDetalhes("GPSTerceiro")->AoDuploClique();
    // Reached only if nothing was thrown. It ends the test at once, so the checks below don't run
    // on a wrong premise.
    FAIL();
  } catch (const pl::Exception& e) {
    EXPECT_STREQ(e.what(), "TnCtrDMDebitoGPSTerc.ShowModal: não disponível ainda");
  }
  // The exception left the call before the row could be touched, so the debit is still in the
  // grid.
  EXPECT_EQ(datasets_["cdsGPSTerc"]->RecordCount(), 1);
  // The outside parties' debits are found by key alone.
  EXPECT_EQ(Substituto::Pedidos()[1], "TnCtrDMDebitoGPSTerc: seleção DataLctoCtr_MAIORIGUAL");
  // The key here is the debit number alone, with no company in front of it as in the FGTS case.
  EXPECT_EQ(Substituto::Pedidos()[2], "TnCtrDMDebitoGPSTerc: chave ChaveDebitoGPS=77");
}

// Covers two different refusals. A debit in situation 3 counts as paid and asking for a credit
// raises an error, while a debit of form 1 opens no screen and raises none.
TEST_F(GridpanesDebito, ACreditForAPaidDebitIsRefusedAndKeptDebitsOpenNothing) {
  Reconstruir("");
  auto& ds = *datasets_["cdsFederal"];
  debito_->SetVisaoFocada("Federal");
  ds.Edit();
  ds.FieldByName("SituacaoDebito")->SetAsInteger(3);
  ds.Post();
  try {
    debito_->ExibirCadastroCredito(nullptr);
    FAIL();
  } catch (const pl::Exception& e) {
    EXPECT_STREQ(e.what(), "Este débito já foi quitado.");
  }
  ds.Edit();
  // The situation is still 3 from the step above. The credit call below nevertheless returns
  // without the paid error, which shows that the form is tested before the situation.
  ds.FieldByName("FormaDebito")->SetAsInteger(1);
  ds.Post();
  debito_->ExibirCadastroCredito(nullptr);
  debito_->ExibirCadastroDebito(nullptr);
  // The list is still empty after all three calls, so the refused credit didn't request a screen
  // either.
  EXPECT_TRUE(Substituto::Pedidos().empty());
}

// Follows a payment from the credit screen back to the grid: the screen receives the debit's key,
// the clerk posts an amount, the form reads the debit's situation again and puts it in the row.
TEST_F(GridpanesDebito, APaymentMadeInTheCreditScreenBringsTheDebitsSituation) {
  Reconstruir("");
  Substituto::TnFonte fonte;
  // The credit dataset is created without rows, so the record seen in Mostrar must be a new one
  // that the form has prepared.
  fonte.Abrir = [](Substituto& s) {
    s.DataSet().AddField("ChaveDebitoFOLHA", pl::ftInteger);
    s.DataSet().AddField("ValorCredito", pl::ftFloat);
    s.DataSet().CreateDataSet();
  };
  std::string pedido;
  fonte.Mostrar = [&](Substituto& s) {
    // Read before anything is changed, to show that the debit's key was already in the record when
    // the screen appeared.
    pedido = s.DataSet().FieldByName("ChaveDebitoFOLHA")->AsString();
    s.DataSet().FieldByName("ValorCredito")->SetAsFloat(100);
    // Posting is what turns the entry into a payment. The form is expected to read the situation
    // again after it.
    s.DataSet().Post();
  };
  Substituto::SetFonteDados("TnCtrDMCreditoFolha", fonte);
  std::string lido;
  // The reader is one function shared by all instances and reached by reference. It is kept here
  // and put back after the call so that later tests don't run the one below, which refers to local
  // variables.
  auto antes = gridpanes::TnCtrFMConsultaDebito::LerSituacaoDebito();
  // Records the table, key field, company and debit key it is asked for, then answers 3 as if the
  // debit had just been paid.
  gridpanes::TnCtrFMConsultaDebito::LerSituacaoDebito() = [&](const std::string& t, const std::string& c, int e,
                                                                std::int64_t k) {
    lido = t + "/" + c + "/" + std::to_string(e) + "/" + std::to_string(k);
    return pl::Variant(3);
  };
  debito_->SetVisaoFocada("FolhadePagamento");
  debito_->ExibirCadastroCredito(nullptr);
  gridpanes::TnCtrFMConsultaDebito::LerSituacaoDebito() = antes;
  EXPECT_EQ(pedido, "77");
  // The four parts show that the debit's table is asked and not the credit's, for company 1 and
  // debit 77.
  EXPECT_EQ(lido, "DebitoFOLHA/ChaveDebitoFOLHA/1/77");
  // The row began with situation 1 and now has the 3 returned by the reader.
  EXPECT_EQ(datasets_["cdsFolha"]->FieldByName("SituacaoDebito")->AsInteger(), 3);
  EXPECT_EQ(Substituto::Pedidos()[1], "TnCtrDMCreditoFolha: seleção CodigoEmpresa;CodigoEstab;DataLctoCtr_MAIORIGUAL");
}

// --- cost indicators ---------------------------------------------------------------------------

class GridpanesCustoInd : public OpenerGradesFixture {
 protected:
  // Prepares three companies, each with its own dataset, and gives the form a list of them under
  // LstCds. The datasets belong to cds_, while the list holds plain pointers. The trade names come
  // from a replaced reader and not from a database.
  void SetUp() override {
    OpenerGradesFixture::SetUp();
    // Only company 3 has a trade name. The reader returns Null for 5 and 9, whose captions must
    // then end after the number.
    nomes_ = {{3, pl::Variant("Loja Centro")}};
    gridpanes::TnMoxFMConsultaCustoInd::LerNomeFantasia() = [this](int e) {
      auto it = nomes_.find(e);
      return it == nomes_.end() ? pl::Variant::Null() : it->second;
    };
    // The companies are entered as 9, 3, 5 so that the ascending order of the tabs is not simply
    // the order of entry.
    for (int e : {9, 3, 5}) {
      // The percentage columns have month and year in their names: Percentual022024 is February
      // 2024.
      cds_[e] = DataSet("c", {"Filial:i", "CLASSIFORGAN:s", "DESCRORGAN:s", "CODIGOCENTROCUSTO:i", "DESCRCENTROCUSTO:s",
                              "DescricaoAgrupador:s", "Percentual012024:f", "Percentual022024:f", "Percentual032024:f"},
                        {{1, "01", "Adm", 10, "CC", "x", 1.0, 2.0, 3.0}});
      lista_[e] = cds_[e].get();
    }
    principal_ = DataSet("dataset", {"CodigoEmpresa:i"}, {});
    Opener().npqDovodOroza->AddDataSet("dataset", principal_.get());
    // The list is handed over by address, so what a test changes in it later is seen by the form.
    Opener().npqDovodOroza->AddObjeto("LstCds", &lista_);
    // All percentages start hidden, so one that is visible afterwards was switched on by the
    // rebuild.
    for (auto& [e, ds] : cds_)
      for (const char* c : {"Percentual012024", "Percentual022024", "Percentual032024"}) ds->FieldByName(c)->Visible = false;
  }
  std::vector<std::string> Abas(gridpanes::TnFrmGradeConsulta& f) {
    std::vector<std::string> r;
    for (const auto& d : f.Gerente().Detalhes()) r.push_back(d->Caption);
    return r;
  }
  std::unique_ptr<pl::TnClientDataSet> principal_;
  std::map<int, pl::Variant> nomes_;
  std::map<int, std::unique_ptr<pl::TnClientDataSet>> cds_;
  gridpanes::TnListaCdsEmpresas lista_;
};

// The rebuild runs twice with the same companies. The second run must find the tabs by name, so
// the captions and the three managers stay as they were.
TEST_F(GridpanesCustoInd, OneTabPerCompanyInAscendingOrderReusedByName) {
  // Only the months count and not the days. From 15 January to 29 February both 01/2024 and
  // 02/2024 are shown, January included although the period starts in its middle, and 03/2024
  // stays hidden.
  Opener().Item("pCompetInicial").SetValue("15/01/2024");
  Opener().Item("pCompetFinal").SetValue("29/02/2024");
  Opener().Item("pAgrupador").SetValue("2");
  auto f = gridpanes::AbrirFormulario("TnMoxFMConsultaCustoInd", Opener());
  Opener().npqDovodOroza->ExecutarAction("actConfigurarCxGrid");
  const std::vector<std::string> esperado = {"Empresa 3 - Loja Centro     ", "Empresa 5     ", "Empresa 9     "};
  EXPECT_EQ(Abas(*f), esperado);
  Opener().npqDovodOroza->ExecutarAction("actConfigurarCxGrid");
  EXPECT_EQ(Abas(*f), esperado);
  auto& form = dynamic_cast<gridpanes::TnMoxFMConsultaCustoInd&>(*f);
  EXPECT_EQ(form.FDicGerentes.size(), 3u);
  // The managers are filed under the name without a space, Empresa5, while the caption has one. An
  // absent name makes at() throw and fails the test.
  TnGerenteGrade& g = *form.FDicGerentes.at("Empresa5");
  EXPECT_EQ(g.DataSet(), cds_[5].get());
  // All three datasets were created with the name "c". The form gives each a name of its own,
  // formed from the company number.
  EXPECT_EQ(cds_[5]->Name(), "Cds5");
  EXPECT_TRUE(g.ColunaVisivel("Percentual012024"));
  EXPECT_TRUE(g.ColunaVisivel("Percentual022024"));
  EXPECT_FALSE(g.ColunaVisivel("Percentual032024"));
  EXPECT_TRUE(g.ColunaVisivel("CLASSIFORGAN"));
  // Grouping option 2 shows the organisation columns but not the cost centre. The next test uses
  // 3, which shows both.
  EXPECT_FALSE(g.ColunaVisivel("CODIGOCENTROCUSTO"));
  EXPECT_FALSE(g.ColumnAutoWidth);
}

// From May back to January there is no month to go through, so the rebuild must neither fail nor
// turn the period round.
TEST_F(GridpanesCustoInd, AStartAfterTheEndTouchesNoPercentageAndCostCentresNeedOption3) {
  Opener().Item("pCompetInicial").SetValue("01/05/2024");
  Opener().Item("pCompetFinal").SetValue("01/01/2024");
  Opener().Item("pAgrupador").SetValue("3");
  auto f = gridpanes::AbrirFormulario("TnMoxFMConsultaCustoInd", Opener());
  Opener().npqDovodOroza->ExecutarAction("actConfigurarCxGrid");
  auto& form = dynamic_cast<gridpanes::TnMoxFMConsultaCustoInd&>(*f);
  TnGerenteGrade& g = *form.FDicGerentes.at("Empresa9");
  // Searching backwards from position 0 can match only at the start, so this asks whether the name
  // begins with Percentual. None of the manager's own columns may do so.
  for (const auto& c : g.Colunas().Colunas()) EXPECT_EQ(c.Campo.rfind("Percentual", 0), std::string::npos) << c.Campo;
  EXPECT_FALSE(g.ColunaVisivel("Percentual012024"));
  EXPECT_TRUE(g.ColunaVisivel("CODIGOCENTROCUSTO"));
  EXPECT_TRUE(g.ColunaVisivel("DESCRORGAN"));
}

// An empty value replaces the list under the same name. The form still opens, because the list is
// needed only when the tabs are built.
TEST_F(GridpanesCustoInd, WithoutTheListTheRebuildStopsWithTheNotFoundError) {
  Opener().npqDovodOroza->AddObjeto("LstCds", std::any());
  auto f = gridpanes::AbrirFormulario("TnMoxFMConsultaCustoInd", Opener());
  EXPECT_THROW(Opener().npqDovodOroza->ExecutarAction("actConfigurarCxGrid"), pl::Exception);
}

// Every tab into one workbook: the company's title bands, the month bands over
// their columns, the captions and the shown columns' rows; a tab without a
// band layout has the captions and rows only.
TEST_F(GridpanesCustoInd, ExportsEveryTabToOneWorkbookWithItsBandsAndShownColumns) {
  Opener().Item("pCompetInicial").SetValue("15/01/2024");
  Opener().Item("pCompetFinal").SetValue("29/02/2024");
  Opener().Item("pAgrupador").SetValue("2");
  // Each row is a band that names its parent, and an empty parent starts a new tree. One tree
  // leads from the company through the CNPJ to the title, the other from the issue date through
  // the user to the months, with the percentage columns at its ends. The bands with blank captions
  // are there to show that they take no row in the sheet.
  auto bandas = DataSet("Bandas3", {"Nome:s", "Pai:s", "Caption:s", "Campo:s", "Alinhamento:i"},
                        {{"Empresa", "", "3 - Loja Centro", "", pl::Variant::Null()},
                         {"CNPJ", "Empresa", "CNPJ: 12345678000195", "", pl::Variant::Null()},
                         {"Titulo", "CNPJ", "Custos", "", pl::Variant::Null()},
                         {"TituloDescricaoNivel", "Titulo", "   ", "", pl::Variant::Null()},
                         {"Emissao", "", "Emissão: 02/01/2024", "", 1},
                         {"Usuario", "Emissao", " ", "", 1},
                         {"012024", "Usuario", "01/2024", "", 2},
                         {"Percentual012024", "012024", "", "Percentual012024", pl::Variant::Null()},
                         {"022024", "Usuario", "02/2024", "", 2},
                         {"Percentual022024", "022024", "", "Percentual022024", pl::Variant::Null()}});
  // The name ends in the company number. Companies 5 and 9 have no such dataset, so their sheets
  // start directly with the captions.
  Opener().npqDovodOroza->AddDataSet("Bandas3", bandas.get());
  // A column with a display label uses it as its caption. Company 5 keeps the field name
  // DescricaoAgrupador in the same place.
  cds_[3]->FieldByName("DescricaoAgrupador")->DisplayLabel = "Descrição";
  // Tests a second row with a negative number that needs rounding: -1234.567 must appear as
  // -1234.57. The 9.0 belongs to March, a hidden column, and must not reach the sheet. Appending
  // also moves the cursor off the first row.
  cds_[3]->AppendRecord({2, "01.02", "Vendas", pl::Variant::Null(), "", "y", -1234.567, 0.0, 9.0});
  auto f = gridpanes::AbrirFormulario("TnMoxFMConsultaCustoInd", Opener());
  Opener().npqDovodOroza->ExecutarAction("actConfigurarCxGrid");
  // Must follow the rebuild, since the tabs to be exported exist only after it.
  Opener().npqDovodOroza->ExecutarAction("actExportarXLS");
  const std::string arquivo = (pasta_ / "TnMoxFMConsultaCustoInd.xlsx").string();
  ASSERT_TRUE(std::filesystem::exists(arquivo));
  const xlsx_read::Book b = xlsx_read::Read(arquivo);
  // Fatal, because the sheets are taken by index below. The names are the tab captions without
  // their trailing spaces.
  ASSERT_EQ(b.sheetNames, (std::vector<std::string>{"Empresa 3 - Loja Centro", "Empresa 5", "Empresa 9"}));
  using Linha = std::vector<std::string>;
  // Rows are keyed from 0. The month captions are in the fifth and sixth cells, right above their
  // percentage columns, and the four empty cells before them stand over the columns without a
  // month.
  const std::map<int, Linha> aba3 = {
      {0, {"3 - Loja Centro"}},
      {1, {"CNPJ: 12345678000195"}},
      {2, {"Custos"}},
      {3, {"Emissão: 02/01/2024"}},
      {4, {"", "", "", "", "01/2024", "02/2024"}},
      {5, {"Filial", "CLASSIFORGAN", "DESCRORGAN", "Descrição", "Percentual012024", "Percentual022024"}},
      {6, {"1", "01", "Adm", "x", "1", "2"}},
      {7, {"2", "01.02", "Vendas", "y", "-1234.57", "0"}}};
  EXPECT_EQ(b.sheets[0], aba3);
  const std::map<int, Linha> aba5 = {
      {0, {"Filial", "CLASSIFORGAN", "DESCRORGAN", "DescricaoAgrupador", "Percentual012024", "Percentual022024"}},
      {1, {"1", "01", "Adm", "x", "1", "2"}}};
  EXPECT_EQ(b.sheets[1], aba5);
  // The datasets are back on their first row.
  EXPECT_EQ(cds_[3]->FieldByName("Filial")->AsInteger(), 1);
}

// Spreadsheet programs refuse some characters in a sheet name and more than 31 characters. The
// second case loses its slash, brackets, colon, asterisk, question mark and backslash. The third
// is cut to 31, which ends in a space, and trimming leaves 30. Accented letters count as one
// character, otherwise the cut would fall inside the last word.
TEST(GridpanesCustoIndPlanilha, SheetNamesFromTabCaptions) {
  const std::pair<const char*, const char*> casos[] = {
      {"Empresa 3 - Loja Centro     ", "Empresa 3 - Loja Centro"},
      {"Empresa 7 - A/B [x]: *?\\     ", "Empresa 7 - AB x"},
      {"Empresa 12 - Comércio de Peças Automotivas Ltda", "Empresa 12 - Comércio de Peças"},
  };
  for (const auto& [caption, nome] : casos) EXPECT_EQ(gridpanes::NomePlanilhaDaAba(caption), nome) << caption;
}

// --- eSocial transactions ----------------------------------------------------------------------

class GridpanesTransacoes : public OpenerGradesFixture {
 protected:
  // Five transactions, with rows 2 and 5 already ticked and rows 1, 3 and 5 in status 1. They
  // reach the form through the opener's data source and not by a name on the panel.
  void SetUp() override {
    OpenerGradesFixture::SetUp();
    ds_ = DataSet("transacoes",
                  {"CODIGOEMPRESA:i", "SELECIONADO:i", "STATUS:i", "CODIGOUSUARIO:i", "NOMEUSUARIO:s",
                   "DATAHORAINICIALENVIO:d", "RECIBO:s"},
                  {{1, 0, 1, 5, "a", 0.0, ""}, {1, 1, 2, 5, "a", 0.0, ""}, {1, 0, 1, 5, "a", 0.0, ""},
                   {1, 0, 3, 5, "a", 0.0, ""}, {1, 1, 1, 5, "a", 0.0, ""}});
    Opener().nDatasource = ds_.get();
  }
  // Reads the ticks in row order and leaves the cursor past the last row, so a test that checks
  // the position must do so before calling it.
  std::vector<int> Selecionados() {
    std::vector<int> r;
    for (ds_->First(); !ds_->Eof(); ds_->Next()) r.push_back(ds_->FieldByName("SELECIONADO")->AsInteger());
    return r;
  }
  std::unique_ptr<pl::TnClientDataSet> ds_;
};

TEST_F(GridpanesTransacoes, ConfiguredTwiceWithOneManager) {
  auto f = gridpanes::AbrirFormulario("TnMoxFMeSocialTransacaoAreaTrabalho", Opener());
  auto& form = dynamic_cast<gridpanes::TnMoxFMeSocialTransacaoAreaTrabalho&>(*f);
  TnGerenteGrade* primeiro = &form.Gerente();
  // Opening the form has already configured it once. This second call must reuse the manager, or
  // pointers such as primeiro would no longer be the one in use.
  form.Configurar();
  EXPECT_EQ(&form.Gerente(), primeiro);
  EXPECT_EQ(form.GerentesCriados(), 1);
  TnGerenteGrade& g = form.Gerente();
  EXPECT_TRUE(g.ColunaEditavel("SELECIONADO"));
  EXPECT_FALSE(g.ColunaEditavel("STATUS"));
  EXPECT_FALSE(g.ColunaVisivel("CODIGOEMPRESA"));
  EXPECT_FALSE(g.ColunaVisivel("RECIBO"));
  EXPECT_FALSE(g.ColunaVisivel("NOMEUSUARIO"));  // the column after the user's
  EXPECT_TRUE(g.ColunaVisivel("DATAHORAINICIALENVIO"));
  EXPECT_EQ(g.NomeObjeto, "TnMoxFMeSocialTransacaoAreaTrabalho");
  EXPECT_EQ(form.ImagemCabecalho, 325);
  EXPECT_EQ(g.ColunasCheckBox, std::vector<std::string>{"SELECIONADO"});
}

// Starts on row 4 and cancels at the third step. Rows 1 to 3 are ticked and stay so, row 4 is
// never reached, and row 5 has the tick it started with, which gives 1, 1, 1, 0, 1. The cursor
// must come back to row 4.
TEST_F(GridpanesTransacoes, CancellingSelectAllKeepsTheRowsDoneAndReturnsToTheRow) {
  auto f = gridpanes::AbrirFormulario("TnMoxFMeSocialTransacaoAreaTrabalho", Opener());
  auto& form = dynamic_cast<gridpanes::TnMoxFMeSocialTransacaoAreaTrabalho&>(*f);
  ds_->SetRecNo(4);
  // Called as the progress moves on, which lets the test cancel at a fixed row without a user or a
  // second thread.
  form.AoAvancarProgresso = [](gridpanes::TnMoxFMeSocialTransacaoAreaTrabalho& t) {
    if (t.PosicaoProgresso == 3) t.CancelarProgresso();
  };
  form.SelecionarTodos();
  EXPECT_EQ(ds_->RecNo(), 4);
  EXPECT_EQ(form.TextoProgresso, "Por favor aguarde, selecionando todos os registros...");
  EXPECT_EQ(form.TotalProgresso, 5);
  EXPECT_EQ(form.ImagemCabecalho, 324);
  EXPECT_EQ(Selecionados(), (std::vector<int>{1, 1, 1, 0, 1}));
  // With no function set nothing cancels, so the next run goes through all five rows.
  form.AoAvancarProgresso = nullptr;
  // The second call unticks, although the first was cancelled before the end. The direction
  // follows the state of the header and not the ticks of the rows.
  form.SelecionarTodos();
  EXPECT_EQ(form.TextoProgresso, "Por favor aguarde, desmarcando todos os registros...");
  EXPECT_EQ(Selecionados(), (std::vector<int>{0, 0, 0, 0, 0}));
}

// Choosing a status first clears the ticks of all five rows, so no row stays selected while the
// filter hides it.
TEST_F(GridpanesTransacoes, AStatusFilterClearsTheSelectionsFirst) {
  auto f = gridpanes::AbrirFormulario("TnMoxFMeSocialTransacaoAreaTrabalho", Opener());
  auto& form = dynamic_cast<gridpanes::TnMoxFMeSocialTransacaoAreaTrabalho&>(*f);
  form.ActFiltarStatusExecute({1, "Pendentes"});
  EXPECT_EQ(Selecionados(), (std::vector<int>{0, 0, 0, 0, 0}));
  // The filter belongs to the grid's manager and not to the dataset, which is why the walk above
  // still saw all five rows.
  EXPECT_FALSE(ds_->Filtered());
  EXPECT_EQ(form.Gerente().FiltroCaption, "Pendentes");
  const std::vector<std::string> arquivos = form.GravarSaidas();
  const std::string linhas = Ler("TnMoxFMeSocialTransacaoAreaTrabalho_Principal");
  // One header line and the three rows with status 1, so the written output does respect the
  // grid's filter.
  EXPECT_EQ(std::count(linhas.begin(), linhas.end(), '\n'), 1 + 3) << linhas;
  form.ActLimparFiltroExecute();
  EXPECT_FALSE(form.Gerente().FiltroAtivo);
}

TEST_F(GridpanesTransacoes, TheCloudHasNoTickHeaderAndNoPictures) {
  // Set before the form is opened, because the pictures and the tick header are decided while it
  // is being configured.
  pl::SetEhCloud(true);
  auto f = gridpanes::AbrirFormulario("TnMoxFMeSocialTransacaoAreaTrabalho", Opener());
  auto& form = dynamic_cast<gridpanes::TnMoxFMeSocialTransacaoAreaTrabalho&>(*f);
  EXPECT_EQ(form.FImgChecked, -1);
  EXPECT_EQ(form.FImgUnchecked, -1);
  EXPECT_TRUE(form.Gerente().ColunasCheckBox.empty());
  form.SelecionarTodos();
  // Selecting all does nothing here: the ticks are the ones the fixture started with, on rows 2
  // and 5.
  EXPECT_EQ(Selecionados(), (std::vector<int>{0, 1, 0, 0, 1}));
}

}  // namespace
