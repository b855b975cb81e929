// The pre-data processes of the EFD-Reinf worker: their menu actions and
// what each run asks of its processor.
#include <gtest/gtest.h>

#include <optional>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Exceptions.h"
#include "retentionjob/predados/nDPPreDadosAntigo.h"

namespace {

using retentionjob::TnDPPreDadosGeracaoTransacaoAntigo;
using retentionjob::TnPreDadosGeracaoTransacaoLegado;

// Finds both classes by their registered names and lets each add its action to one shared list, so
// the order of the names in the loop is the order expected below.
TEST(RetentionjobPreDados, AcoesDoMenuInterno) {
  pl::TnActionList lista;
  for (const char* classe : {"TnDPPreDadosGeracaoTransacaoAntigo", "TnDPPreDadosSaneamentoAntigo"}) {
    const pl::TnClassInfo c = pl::FindClass(classe);
    ASSERT_NE(c.GerarPrincAction, nullptr) << classe;
    c.GerarPrincAction(c, lista, {});
  }
  // A fatal check, because the loop below indexes entries 0 and 1 directly.
  ASSERT_EQ(lista.Count(), 2u);
  const struct {
    const char* nome;
    const char* caption;
  } esperado[] = {{"actTnDPPreDadosGeracaoTransacaoAntigo", "Pré-Dados - Geração Transações"},
                  {"actTnDPPreDadosSaneamentoAntigo", "Processar Pré-Dados"}};
  for (int i = 0; i < 2; ++i) {
    const pl::TnAction& a = *lista.Actions()[static_cast<size_t>(i)];
    EXPECT_EQ(a.Name, esperado[i].nome);
    EXPECT_EQ(a.Caption, esperado[i].caption);
    EXPECT_EQ(a.Category, "00 Interno");
    EXPECT_EQ(a.MenuIndex, 1);
    EXPECT_FALSE(a.ControlaDireito);
    EXPECT_FALSE(a.CriarHTTP);
  }
}

// Owns at most one data module at a time. Tests create it through Criar, and TearDown destroys the
// last one and clears the hook.
class RetentionjobPreDadosExecucao : public ::testing::Test {
 protected:
  void TearDown() override {
    if (dm_) pl::DestruirDMDefinitivo(dm_);
    // The hook is static and the tests' lambdas capture their local variables by reference. Left
    // in place, it would point at variables that no longer exist when a later test runs.
    TnDPPreDadosGeracaoTransacaoAntigo::AoCriarGerador() = nullptr;
  }
  // Overwrites dm_ without destroying what it held, so a test that creates a second module must
  // destroy the first one itself.
  pl::TnDMDovodOroza& Criar(const char* classe) {
    dm_ = pl::CriarDMNovo(classe);
    auto* d = dynamic_cast<pl::TnDMDovodOroza*>(dm_);
    EXPECT_NE(d, nullptr);
    return *d;
  }
  pl::TnComponent* dm_ = nullptr;
};

// Company 7 with "1" must reach the generator as {7, true} and with "0" as {7, false}. The blank
// mode must raise and leave no request.
TEST_F(RetentionjobPreDadosExecucao, GeracaoLevaEmpresaEModo) {
  const struct {
    const char* automatica;
    bool esperado;
  } casos[] = {{"1", true}, {"0", false}, {"", false}};
  for (const auto& c : casos) {
    // Declared inside the loop so that a request from the previous case cannot satisfy this one.
    // The hook is assigned again each time because it refers to this variable.
    std::optional<std::pair<int, bool>> pedido;
    TnDPPreDadosGeracaoTransacaoAntigo::AoCriarGerador() = [&](TnPreDadosGeracaoTransacaoLegado& g) {
      pedido = {g.CodigoEmpresa(), g.Automatico()};
    };
    // Removes the module of the previous case; the one of the last case is left to TearDown.
    if (dm_) pl::DestruirDMDefinitivo(dm_);
    pl::TnDMDovodOroza& d = Criar("TnDPPreDadosGeracaoTransacaoAntigo");
    EXPECT_TRUE(d.FNaoCriarTrans);
    d.SetControlValues("pCodigoEmpresa", "7");
    d.SetControlValues("pExecucaoAutomatica", c.automatica);
    if (*c.automatica == '\0') {
      // The item is required: the framework refuses the run before the processor.
      EXPECT_ANY_THROW(d.Executar());
      EXPECT_FALSE(pedido);
      continue;
    }
    d.Executar();
    ASSERT_TRUE(pedido) << c.automatica;
    EXPECT_EQ(pedido->first, 7);
    EXPECT_EQ(pedido->second, c.esperado) << c.automatica;
    // Reads the notice back from the module's tree, which also proves that Relatar was connected
    // before Processar ran.
    const std::string texto = d.MsgTreeProprio().ParaTexto();
    EXPECT_NE(texto.find(std::string("empresa 7 (execução ") + (c.esperado ? "automática" : "normal")),
              std::string::npos)
        << texto;
    EXPECT_NE(texto.find("não disponível ainda"), std::string::npos);
  }
}

TEST_F(RetentionjobPreDadosExecucao, EmpresaNaoNumericaNaoCriaOGerador) {
  bool criado = false;
  TnDPPreDadosGeracaoTransacaoAntigo::AoCriarGerador() = [&](TnPreDadosGeracaoTransacaoLegado&) { criado = true; };
  pl::TnDMDovodOroza& d = Criar("TnDPPreDadosGeracaoTransacaoAntigo");
  // Refused by the company item or by the conversion of the run, never handed on.
  EXPECT_THROW(
      {
        d.SetControlValues("pExecucaoAutomatica", "1");
        d.SetControlValues("pCodigoEmpresa", "7a");
        d.Executar();
      },
      pl::Exception);
  // The hook is the last stop before Processar, so a false flag shows that the run ended earlier.
  EXPECT_FALSE(criado);
}

// With no parameters declared, the run needs no SetControlValues call beforehand.
TEST_F(RetentionjobPreDadosExecucao, SaneamentoSemParametros) {
  pl::TnDMDovodOroza& d = Criar("TnDPPreDadosSaneamentoAntigo");
  EXPECT_TRUE(d.FormParams().empty());
  d.Executar();
  EXPECT_NE(d.MsgTreeProprio().ParaTexto().find("Processamento dos pré-dados"), std::string::npos);
}

}  // namespace
