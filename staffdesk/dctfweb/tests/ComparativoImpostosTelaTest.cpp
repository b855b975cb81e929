// The tax comparison screen run as the host runs it: the header of the
// selected establishments and the hand-over to the comparison of each tax.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/screens/DM.h"
#include "platform/screens/Execucao.h"
#include "platform/screens/Saidas.h"
#include "staffdesk/dctfweb/tests/FixtureConsultaDCTFWeb.h"

namespace consultadctfwebtela {
// The recording returns screen of the consultation's tests.
struct TRodadaRetorno {
  // Both dates are kept as text in day/month/year form, so June 2025 is held as 01/06/2025 and
  // 30/06/2025.
  std::string empresa, inicio, fim;
};
// Gives the list by reference, so that clear() in a test empties the shared list itself. Rounds
// stay in it until a test clears them.
std::vector<TRodadaRetorno>& Rodadas();
}  // namespace consultadctfwebtela

namespace {

using consultadctfweb::Sql;

class CmpImpostosTela : public consultadctfweb::TFixtureConsultaDCTFWeb {
 protected:
  // The host writes the datasets: into a folder of the test, not the cwd.
  void SetUp() override {
    // A skip raised in the base SetUp only leaves that function, so it has to be asked for here.
    // Leaving early keeps dir_ empty, which tells TearDown that the output settings were not
    // touched.
    TFixtureConsultaDCTFWeb::SetUp();
    if (IsSkipped()) return;
    // Copied before Pasta is changed, since the settings are global to the program and TearDown
    // puts this copy back.
    saida_ = pl::ConfigSaida();
    // The process id keeps test programs that run at the same time out of each other's folder.
    dir_ = std::filesystem::temp_directory_path() / ("cmpimpostos-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
    pl::ConfigSaida().Pasta = dir_.string();
  }
  void TearDown() override {
    if (!dir_.empty()) {
      pl::ConfigSaida() = saida_;
      // With an error_code remove_all reports a failure instead of throwing, so a file that cannot
      // be deleted does not fail the test.
      std::error_code ec;
      std::filesystem::remove_all(dir_, ec);
    }
    TFixtureConsultaDCTFWeb::TearDown();
  }
  pl::TnConfigSaida saida_;
  std::filesystem::path dir_;
  // Runs the screen through the host's entry point with a full set of items, on which extras are
  // laid, so a test names just what differs from a plain June 2025 run.
  static pl::TnResultadoExecucao Rodar(std::vector<std::pair<std::string, std::string>> extras,
                                       const char* imposto = "2") {
    std::vector<std::pair<std::string, std::string>> v = {{"pCompetencia", "06/2025"},
                                                          {"pIndApuracao", "1"},
                                                          {"pAtualizarRetornoseSocial", "0"},
                                                          {"pTipoRel", "1"},
                                                          {"pListar", "1"},
                                                          {"pValorDesconsiderar", "0,50"},
                                                          {"pImposto", imposto},
                                                          {"pDetalharImpostos", "0"},
                                                          {"pQuebra", "2"},
                                                          {"pCodigoEmpresa", "1"}};
    for (auto& [k, val] : extras) {
      // A key already in the list has its value replaced, so it is not sent twice; an unknown key
      // goes to the end. {"pCompetencia", ""} therefore sends the item empty rather than leaving
      // it out.
      bool achou = false;
      for (auto& [k2, v2] : v)
        if (k2 == k) v2 = val, achou = true;
      if (!achou) v.emplace_back(k, val);
    }
    pl::TnPedidoExecucao p;
    p.Tela = "TnMoxDPRelatorioComparativoImpostosESocial";
    p.ConferirSelecao = false;
    p.Valores = std::move(v);
    return pl::ExecutarTela(p);
  }
  // Empresa() has to come first: it supplies company 1 with its establishment 1, to which the
  // branch is added as number 2.
  static void DuasFiliais() {
    Empresa();
    Sql("INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, INSCRFEDERAL) VALUES (1, 2, 'Filial', "
        "'12345678000276')");
  }
};

// Runs the screen in this program and gives its datasets' rows.
struct TTelaCmp {
  pl::TnDMDovodOroza* tela = nullptr;
  TTelaCmp() {
    // The cast gives null when the object is of another class, so a test checks tela before using
    // it.
    tela = dynamic_cast<pl::TnDMDovodOroza*>(
        pl::CriarDM("TnMoxDPRelatorioComparativoImpostosESocial", nullptr, "TesteCmpImpostos"));
  }
  // Uses the same class and instance names as the constructor. It runs at the end of each loop
  // turn, which frees the name for the next case.
  ~TTelaCmp() { pl::DestruirDM("TnMoxDPRelatorioComparativoImpostosESocial", "TesteCmpImpostos"); }
};

TEST_P(CmpImpostosTela, ItensObrigatorios) {
  Empresa();
  // The item is present but empty, and the run must stop with a parameter error that names it in
  // Alias.
  auto r = Rodar({{"pCompetencia", ""}});
  EXPECT_EQ(r.Codigo, pl::csParametro);
  EXPECT_EQ(r.Alias, "pCompetencia");
  r = Rodar({{"pCodigoEmpresa", ""}});
  EXPECT_EQ(r.Codigo, pl::csParametro);
  EXPECT_EQ(r.Alias, "pCodigoEmpresa");
}

TEST_P(CmpImpostosTela, CabecalhoPorQuebraEFilialSemINSS) {
  DuasFiliais();
  // With pQuebra 2 and no establishment chosen both get a header; with 1 only establishment 1
  // does. Choosing establishment 2 gives its header under pQuebra 2 and none under pQuebra 1.
  struct {
    const char* imposto;
    const char* quebra;
    const char* estab;
    std::vector<int> estabs;
  } casos[] = {{"2", "2", "", {1, 2}}, {"3", "1", "", {1}}, {"4", "1", "2", {}}, {"2", "2", "2", {2}}};
  for (const auto& c : casos) {
    TTelaCmp t;
    ASSERT_NE(t.tela, nullptr);
    t.tela->CriarForm();
    t.tela->SetExecucaoHost(false);
    std::vector<std::pair<std::string, std::string>> v = {
        {"pCompetencia", "06/2025"}, {"pIndApuracao", "1"}, {"pAtualizarRetornoseSocial", "0"}, {"pTipoRel", "1"},
        {"pListar", "1"}, {"pValorDesconsiderar", "0,50"}, {"pImposto", c.imposto}, {"pDetalharImpostos", "0"},
        {"pQuebra", c.quebra}, {"pCodigoEmpresa", "1"}, {"pCodigoEstab", c.estab}};
    // The items are set after CriarForm and before Executar, which takes no arguments and works
    // from them.
    for (const auto& [k, val] : v) t.tela->Item(k).SetAsString(val);
    t.tela->Executar();
    pl::TnClientDataSet* cab = t.tela->npqDovodOroza->PegarDataSet("cdsCabecalho");
    pl::TnClientDataSet* inss = t.tela->npqDovodOroza->PegarDataSet("cdsINSSPrincipal");
    // Vectors compare element by element, so {1, 2} also demands that establishment 1 comes before
    // 2 and that neither is repeated.
    std::vector<int> achados;
    for (cab->First(); !cab->Eof(); cab->Next()) {
      EXPECT_EQ(cab->FieldByName("CODIGOEMPRESA")->AsInteger(), 1);
      achados.push_back(cab->FieldByName("CODIGOESTAB")->AsInteger());
    }
    EXPECT_EQ(achados, c.estabs) << c.imposto << " " << c.quebra << " " << c.estab;
    // The test stores no tax amounts, so a header alone must not bring forth an INSS line.
    EXPECT_TRUE(inss->IsEmpty());
  }
}

TEST_P(CmpImpostosTela, ReprocessaRetornosPorEmpresaNoMes) {
  Empresa();
  consultadctfwebtela::Rodadas().clear();
  auto r = Rodar({{"pAtualizarRetornoseSocial", "1"}});
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  // An assertion that ends the test, because reading element 0 of an empty list would be
  // undefined.
  ASSERT_EQ(consultadctfwebtela::Rodadas().size(), 1u);
  EXPECT_EQ(consultadctfwebtela::Rodadas()[0].empresa, "1");
  EXPECT_EQ(consultadctfwebtela::Rodadas()[0].inicio, "01/06/2025");
  EXPECT_EQ(consultadctfwebtela::Rodadas()[0].fim, "30/06/2025");
  consultadctfwebtela::Rodadas().clear();
  // Rodar's default for pAtualizarRetornoseSocial is 0, so this run must finish without asking for
  // the returns.
  r = Rodar({});
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  EXPECT_TRUE(consultadctfwebtela::Rodadas().empty());
}

// Each test of the fixture runs once per database kind; the prefix tells the two runs apart in the
// test names.
INSTANTIATE_TEST_SUITE_P(Firebird, CmpImpostosTela, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CmpImpostosTela, ::testing::Values(pl::TTipoCon::PostgreSQL));

}  // namespace
