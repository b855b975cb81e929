// Provision runs: the closing forced by a termination in the period or a long
// leave, no vacation provision without vacation right, nothing for a company
// with processes in a run without them, and the provision in days run once
// per group of employees; the run's own provision classes by default.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/Config.h"
#include "platform/ui/Progresso.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/provisions/classica/CalcularProvisao13.h"
#include "wagecore/provisions/classica/CalcularProvisaoFerias.h"
#include "wagecore/run-and-flow/nMoxOCalcularProvisao.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"
#include "wagecore/tests/ContainerTesteApoio.h"

namespace {

using pl::EncodeDate;
using teste_container::Cursor;

// Stands in for a real provision and records its steps instead of calculating. Calcular notes the
// state of FForcarFecham at the moment of the call, so the run must have decided on the forced
// closing before it.
struct TProvisaoTeste : TCalcularProvisao {
  TProvisaoTeste(TCalculoContainer& c, pl::TParams& p, bool ferias) : TCalcularProvisao(c, p, ferias ? cpFerias : cp13Sal) {}
  void IniciarProvisao(const std::string& nome, int, const std::string&) override { passos.push_back("Iniciar " + nome); }
  void Calcular() override { passos.push_back(FForcarFecham ? "Calcular fechando" : "Calcular"); }
  std::vector<std::string> passos;
};

// Records the steps of the provision in days in a list owned by the test. The pointer starts null,
// so it must be set before a method is called.
struct TEmDiasTeste : ICalcularProvisaoFeriasEmDias {
  void IniciarProvisao(int, int) override { passos->push_back("EmDias Iniciar"); }
  void Calcular() override { passos->push_back("EmDias Calcular"); }
  void FinalizarProvisao() override { passos->push_back("EmDias Finalizar"); }
  std::vector<std::string>* passos = nullptr;
};

// Replaces the choice of groups and the payroll run itself, leaving the loop over the groups and
// its progress to the base class.
class TCalculoProvisaoTeste : public TmoxOCalculo {
 public:
  void SelecionarGruposProvisaoFeriasEmDias(std::unique_ptr<std::vector<std::string>>& g) override {
    // With no groups set, the pointer is left as the caller passed it.
    if (!grupos.empty()) g = std::make_unique<std::vector<std::string>>(grupos);
  }
  void CalcularFolha(TnIntegrando, TnTipoCalculoFolha) override {
    // Notes the employees selected at this moment, and whether the calculator in days was already
    // in place for the payroll run.
    folhas.push_back(Container().FFuncs + (FProvisaoEmDias ? " com calculadora" : ""));
  }
  std::vector<std::string> grupos;
  std::vector<std::string> folhas;
};

class ProvisaoCalculo : public ::testing::Test {
 protected:
  void SetUp() override {
    c.FCodigoEmpresa = 1;
    c.FCodigoFuncContr = 7;
    c.FCalculandoProvisao = true;
    c.FDataInicial = EncodeDate(2024, 5, 1);
    c.FDataFinal = EncodeDate(2024, 5, 31);
    c.FCompet = c.FDataInicial;
    // Each CriarProvisao gets a new recorder through this factory. The lambda reads c and
    // parametros only when called, by which time the fixture is fully built.
    calc.FabricaProvisao = [this](bool ferias) { return std::make_unique<TProvisaoTeste>(c, parametros, ferias); };
    TipoContrato(1);
  }
  // The columns have made-up names because only the position counts: the vacation code is the
  // tenth value, index 9. A 0 there means no vacation right.
  void TipoContrato(int codigoDirFerias) {
    std::vector<teste_container::TColuna> cols;
    for (int i = 0; i < 10; ++i) cols.push_back({"C" + std::to_string(i)});
    std::vector<pl::Variant> linha(10, pl::Variant(0));
    linha[9] = codigoDirFerias;
    c.FcurTipoContrato = Cursor(cols, {linha});
  }
  // The cast holds only for provisions made by the fixture's factory, and needs CriarProvisao to
  // have run first.
  TProvisaoTeste& Provisao() { return static_cast<TProvisaoTeste&>(*calc.FProvisao); }
  TCalculoProvisaoTeste calc;
  TCalculoContainer& c = calc.Container();
  pl::TParams parametros;
};

// The cases sit on both sides of each limit: five months of leave don't force the closing and six
// do; a termination on May 31, the last day of the period, does and one on June 1 doesn't. A
// termination date of 0 stands for none.
TEST_F(ProvisaoCalculo, FechamentoForcadoNasFerias) {
  struct Caso {
    const char* nome;
    int mesesAfast;
    const char* utilizado;
    pl::TDateTime demissao;
    std::vector<std::string> passos;
  };
  const Caso casos[] = {
      {"cinco meses de afastamento", 5, "1", 0, {"Iniciar Provisao", "Calcular"}},
      {"seis meses de afastamento", 6, "1", 0, {"Iniciar Provisao", "Calcular fechando"}},
      {"provisão já utilizada", 0, "2", 0, {"Iniciar Provisao", "Calcular fechando"}},
      {"demitido no período", 0, "1", EncodeDate(2024, 5, 31), {"Iniciar Provisao", "Calcular fechando"}},
      {"demitido depois", 0, "1", EncodeDate(2024, 6, 1), {"Iniciar Provisao", "Calcular"}},
  };
  // This setting sends the vacation run to the classic provision. It is shared by the tests of the
  // process, so it is put back to 0 at the end; the EXPECT checks don't return early and skip
  // that.
  pl::nConfig().SetValor("UsarProvisaoFeriasAntiga", "1");
  for (const auto& k : casos) {
    c.FCodigoTipoCalc = tncfFerias;
    // A new provision for each case starts with an empty step list; otherwise the steps of earlier
    // cases would be compared too.
    calc.CriarProvisao(true);
    calc.FNumeroMesesAfastProvisao = k.mesesAfast;
    c.FDataDemFunc = k.demissao;
    c.FcurProvisao = Cursor({{"Utilizado", pl::ftString}}, {{k.utilizado}});
    calc.CalcularProvisao();
    EXPECT_EQ(Provisao().passos, k.passos) << k.nome;
  }
  pl::nConfig().SetValor("UsarProvisaoFeriasAntiga", "0");
}

TEST_F(ProvisaoCalculo, SemDireitoAFeriasNemProcessosNaoProvisiona) {
  pl::nConfig().SetValor("UsarProvisaoFeriasAntiga", "1");
  c.FCodigoTipoCalc = tncfFerias;
  calc.CriarProvisao(true);
  TipoContrato(0);
  calc.CalcularProvisao();
  EXPECT_TRUE(Provisao().passos.empty());

  // The vacation right is given back, so only the company's processes can stop the second call.
  // The provision is the same one, so its list must still be empty after both calls.
  TipoContrato(1);
  c.FEmpresaTemProcessos = true;
  c.FCalculoComProcessos = false;
  calc.CalcularProvisao();
  EXPECT_TRUE(Provisao().passos.empty());
  pl::nConfig().SetValor("UsarProvisaoFeriasAntiga", "0");
}

// Runs with the old-provision setting off. The classic provision is created as well, so the last
// check can show that none of its steps ran.
TEST_F(ProvisaoCalculo, FeriasNovaPelaCalculadoraEmDias) {
  std::vector<std::string> passos;
  auto emDias = std::make_shared<TEmDiasTeste>();
  emDias->passos = &passos;
  c.FCodigoTipoCalc = tncfFerias;
  calc.CriarProvisao(true);
  calc.FProvisaoEmDias = emDias;
  c.FcurProvisao = Cursor({{"Utilizado", pl::ftString}}, {{"1"}});
  calc.CalcularProvisao();
  EXPECT_EQ(passos, (std::vector<std::string>{"EmDias Iniciar", "EmDias Calcular", "EmDias Finalizar"}));
  EXPECT_TRUE(Provisao().passos.empty());
}

TEST_F(ProvisaoCalculo, SemCalculadoraAvisaQueNaoEstaDisponivel) {
  calc.FabricaProvisao = nullptr;
  try {
    calc.CriarProvisao(false);
    // Returns from the test with a failure, so a missing exception can't pass unnoticed.
    FAIL() << "no calculator";
  } catch (const std::exception& e) {
    EXPECT_NE(std::string(e.what()).find("não disponível ainda"), std::string::npos) << e.what();
  }
}

// Without a factory of its own the run makes the provisions' classes: the
// 13th salary and the classic vacation share the run's insert list of 46
// positions, and the provision in days is the driver.
TEST(ProvisaoCalculoPadrao, FabricasDoCalculoFazemAsProvisoesReais) {
  // Uses the plain calculation without the fixture, whose SetUp would replace the default factory
  // under test.
  TmoxOCalculo calc;
  calc.CriarProvisao(false);
  auto* p13 = dynamic_cast<TCalcularProvisao13*>(calc.FProvisao.get());
  ASSERT_NE(p13, nullptr);
  EXPECT_TRUE(p13->EhProvisao13());
  // Replaces the provision held by FProvisao, so p13 must not be used from here on.
  calc.CriarProvisao(true);
  auto* ferias = dynamic_cast<TCalcularProvisaoFerias*>(calc.FProvisao.get());
  ASSERT_NE(ferias, nullptr);
  EXPECT_FALSE(ferias->EhProvisao13());
  auto emDias = calc.FabricaProvisaoEmDias();
  EXPECT_NE(dynamic_cast<TnMoxCalcularProvisaoFeriasEmDias*>(emDias.get()), nullptr);

  pl::TParams& p = calc.ParametrosProvisaoIns();
  // Two calls give the same address: the list is kept and handed out again, not built for each
  // call.
  EXPECT_EQ(&p, &calc.ParametrosProvisaoIns());
  ASSERT_EQ(p.Count(), 46);
  EXPECT_EQ(p[0].Name(), "P0");
  EXPECT_EQ(p[45].Name(), "P45");
  EXPECT_EQ(p[2].DataType(), pl::ftDate);
  EXPECT_EQ(p[5].DataType(), pl::ftFloat);
  EXPECT_EQ(p[6].DataType(), pl::ftInteger);
  EXPECT_EQ(p[45].DataType(), pl::ftDateTime);
  calc.LiberarProvisao();
}

TEST_F(ProvisaoCalculo, ProvisaoEmDiasPorGrupo) {
  long long passos = 0, total = 0;
  // Keeps just the latest state reported, so the checks see where the progress ended.
  calc.FProgresso = std::make_unique<pl::TnFraProgresso>([&](const pl::TnEstadoProgresso& e) {
    passos = e.Posicao;
    total = e.Total;
  });
  c.FCodigoTipoCalc = tncfFerias;
  // These calculators keep a null passos. That is fine here because the overridden CalcularFolha
  // only looks at whether one is present.
  calc.FabricaProvisaoEmDias = [] { return std::make_unique<TEmDiasTeste>(); };
  calc.grupos = {"1;2", "3;4", "5"};
  calc.CalcularProvisaoFeriasEmDias(tiNenhum, tncfFerias);
  EXPECT_EQ(calc.folhas, (std::vector<std::string>{"1;2 com calculadora", "3;4 com calculadora", "5 com calculadora"}));
  // Three groups give a total of 4, one more than the payroll runs, and the position must reach
  // it.
  EXPECT_EQ(total, 4);
  EXPECT_EQ(passos, 4);
  // The calculator is gone after the run, so a later calculation doesn't find it still set.
  EXPECT_EQ(calc.FProvisaoEmDias, nullptr);
}

}  // namespace
