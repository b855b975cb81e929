#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "platform/brand/MathParser.h"
#include "platform/core/DateUtils.h"
#include "platform/data/ClientDataSet.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/procedures/base/nmoxOProcedBasePack.h"
#include "wagecore/tests/ContainerTesteApoio.h"

namespace {

using namespace teste_container;
using pl::EncodeDate;
using pl::Variant;

class FormulasContainer : public ::testing::Test {
 protected:
  void SetUp() override {
    c.FCodigoEmpresa = 1;
    c.FCodigoFuncContr = 7;
    c.RegistrarFormulas();
    proc.FContainer = &c;
    c.FMathParser->FData = &proc;
    // Event 12 calculated with base 150, reference 30 and value 75.
    auto ev = std::make_unique<TDadosEvento>(12);
    ev->Base = 150;
    ev->Referencia = 30;
    ev->Valor = 75;
    c.FEventoCalculado.push_back(std::move(ev));
  }
  double Executar(const std::string& formula) { return c.FMathParser->Execute(formula); }

  TCalculoContainer c;
  TmoxOProcedBasePack proc;
};

TEST_F(FormulasContainer, FuncoesDeEventoLeemOEventoCalculadoEZeroParaONaoCalculado) {
  struct TCaso {
    const char* formula;
    double esperado;
  };
  const TCaso casos[] = {
      {"EventoBase(12)", 150},
      {"EventoReferencia(12)", 30},
      {"EventoValor(12) + EventoBase(7)", 75},
      {"EventoBase(7)", 0},
      {"EventoBase(11.5)", 150},  // arguments round to the nearest whole number, ties to even
      {"EventoBase(12.5)", 150},
      {"EventoBase(13.5)", 0},
  };
  for (const auto& caso : casos) EXPECT_DOUBLE_EQ(Executar(caso.formula), caso.esperado) << caso.formula;
}

// A run's container is used as it is built: its parser knows the event
// functions without registering them again (an event's formula of a demo
// run failed with "Nome ... desconhecido" before).
TEST_F(FormulasContainer, OContainerNovoJaConheceAsFuncoesDeEvento) {
  TCalculoContainer novo;
  TmoxOProcedBasePack p;
  p.FContainer = &novo;
  novo.FMathParser->FData = &p;
  auto ev = std::make_unique<TDadosEvento>(12);
  ev->Valor = 75;
  novo.FEventoCalculado.push_back(std::move(ev));
  EXPECT_DOUBLE_EQ(novo.FMathParser->Execute("EventoValor(12) + EventoBase(7)"), 75);
  p.FCalcularValorTipo = [](int, int evento, int tipo) { return evento * 10.0 + tipo; };
  novo.FcurEvento = CursorEvento({Evento(1, 30, "01.01.01")}, "ORDEMCALCULO;CODIGOEVENTO");
  EXPECT_DOUBLE_EQ(novo.FMathParser->Execute("EventoTipo(40; 8) / 2"), 204);
}

TEST_F(FormulasContainer, EventoTipoPassaOEventoCorrenteOEventoEOTipo) {
  std::vector<std::tuple<int, int, int>> chamadas;
  proc.FCalcularValorTipo = [&](int atual, int evento, int tipo) {
    chamadas.emplace_back(atual, evento, tipo);
    return 42.0;
  };
  c.FcurEvento = CursorEvento({Evento(1, 30, "01.01.01")}, "ORDEMCALCULO;CODIGOEVENTO");
  EXPECT_DOUBLE_EQ(Executar("EventoTipo(12; 31)"), 42);
  ASSERT_EQ(chamadas.size(), 1u);
  EXPECT_EQ(chamadas[0], std::make_tuple(30, 12, 31));
}

TEST_F(FormulasContainer, CamposDeFormulaLeemALinhaCorrenteDoCursor) {
  c.FcurFuncSalario = Cursor({{"CODIGOEMPRESA"}, {"CODIGOFUNCCONTR"}, {"VALORSAL", pl::ftFloat}},
                             {{1, 7, 2500.0}, {1, 8, 1800.0}});
  c.FcurEventoFormulaCampo = Cursor({{"NOME", pl::ftString}, {"NOMECURSOR", pl::ftString}, {"NOMECAMPO", pl::ftString}},
                                    {{"vSal", "curFuncSalario", "VALORSAL"}, {"vNada", "curNaoExiste", "X"}});
  c.RegistrarFormulasFields();
  EXPECT_DOUBLE_EQ(Executar("vSal * 2"), 5000);
  c.FcurFuncSalario->Next();
  EXPECT_DOUBLE_EQ(Executar("vSal"), 1800);
  EXPECT_THROW(Executar("vNada"), pl::Exception);  // not bindable: not registered
}

TEST(FormulasContainerNomes, CodigoTipoNomeAgrupaOsTiposDeMesmoNome) {
  TCalculoContainer c;
  EXPECT_EQ(c.CodigoTipoNome(89), c.CodigoTipoNome(51));
  EXPECT_EQ(c.CodigoTipoNome(89), "Referência do Evento");
  EXPECT_EQ(c.CodigoTipoNome(90), c.CodigoTipoNome(1));
  EXPECT_EQ(c.CodigoTipoNome(1), "Valor do Evento");
  EXPECT_EQ(c.CodigoTipoNome(96), "1/3 pela Remuneração");
  EXPECT_EQ(c.CodigoTipoNome(13), "");
}

TEST(FormulasContainerIdade, IdadeContaAnosDe365DiasEUmQuarto) {
  struct TCaso {
    pl::TDateTime nascimento, fimPeriodo;
    int anos;
  };
  const TCaso casos[] = {
      {EncodeDate(2021, 3, 15), EncodeDate(2022, 3, 15), 0},  // a 365-day birthday is still short
      {EncodeDate(2021, 3, 15), EncodeDate(2022, 3, 16), 1},
      {EncodeDate(1990, 7, 1), EncodeDate(2024, 6, 30), 33},
  };
  for (const auto& caso : casos) {
    TCalculoContainer c;
    c.FDataFinal = caso.fimPeriodo;
    std::vector<TColuna> colunas;
    for (int i = 0; i < 8; ++i) colunas.push_back({"C" + std::to_string(i)});
    colunas[7].Tipo = pl::ftDateTime;
    std::vector<Variant> linha(8, Variant(0));
    linha[7] = D(caso.nascimento);
    c.FcurFuncionario = Cursor(colunas, {linha});
    EXPECT_EQ(c.CalcularIdadeEmAnoColaborador(), caso.anos);
  }
  TCalculoContainer semFuncionario;
  EXPECT_EQ(semFuncionario.CalcularIdadeEmAnoColaborador(), 0);
}

}  // namespace
