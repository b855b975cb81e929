#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/core/DateUtils.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/precalculation/nmoxOPreCalculo.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"
#include "wagecore/tests/ContainerTesteApoio.h"

namespace {

using teste_container::Cursor;
using teste_container::D;

class FaixaRemunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    c.FCodigoEmpresa = 1;
    c.FCodigoFuncContr = 10;
    c.FCodigoTipoCalc = tncfNormal;
    Faixa(3, 2500);
    Configuracao(true);
  }
  void Faixa(int avaliar, double valor) {
    c.FcurFaixaRemun = Cursor({{"CodigoEmpresa"}, {"CodigoFuncContr"}, {"CodigoEvento"}, {"Avaliar"},
                               {"ValorFaixa", pl::ftFloat}, {"CodigoProced"}, {"CompetInicial", pl::ftDate}},
                              {{1, 10, 600, avaliar, valor, 1, D(pl::EncodeDate(2024, 1, 1))}},
                              "CodigoEmpresa;CodigoFuncContr;CodigoEvento");
  }
  // Company configuration whose column 34 turns the band search on.
  void Configuracao(bool faixa) {
    std::vector<teste_container::TColuna> colunas;
    std::vector<pl::Variant> linha;
    for (int i = 0; i < 35; ++i) {
      colunas.push_back({"C" + std::to_string(i), i == 34 ? pl::ftBoolean : pl::ftInteger});
      linha.push_back(i == 34 ? pl::Variant(faixa) : pl::Variant(0));
    }
    c.FcurCfgEmpresaMox = Cursor(colunas, {linha});
  }
  TDadosEvento& Evento(int codigo) {
    TDadosEvento* e = nullptr;
    c.EncontrarEvento(codigo, e, true);
    return *e;
  }
  // One pass of the employee's events: the band event takes the trial amount
  // and the net pay follows it.
  void Passo(double extra, bool porHora = false) {
    ++passos;
    Evento(600).ReferEvento = porHora ? treHora : treValor;
    const double tentativa = c.ProcessarFaixaRemun(600, false);
    tentativas.push_back(tentativa);
    if (porHora)
      Evento(600).Referencia = tentativa;
    else
      Evento(600).Valor = tentativa;
    Evento(5020).Valor = tentativa == 0 ? 0 : tentativa + extra;
  }
  TmoxOCalculo calc;
  TCalculoContainer& c = calc.Container();
  int passos = 0;
  std::vector<double> tentativas;
};

TEST_F(FaixaRemunTest, AlvoPeloQueSeAvaliaEPelasHorasDoMes) {
  struct Caso {
    int avaliar;
    double valorFaixa, base5048, valor5048;
    int carga, uteis, dsr, feriados;  // minutes
    double esperado;
  };
  const Caso casos[] = {
      {3, 2500, 0, 0, 220 * 60, 180 * 60, 15 * 60, 5 * 60, 2500.0 / 220 * 200},
      {3, 2500.9, 0, 0, 0, 0, 0, 0, 2500},
      {1, 2500.9, 300, 80, 0, 0, 0, 0, 2200},
      {2, 2500, 300.5, 100, 0, 0, 0, 0, 2299},
      {4, 2500, 0, 0, 0, 0, 0, 0, 0},
  };
  for (const auto& caso : casos) {
    Faixa(caso.avaliar, caso.valorFaixa);
    c.FEventoCalculado.clear();
    Evento(5048).Base = caso.base5048;
    Evento(5048).Valor = caso.valor5048;
    c.FPreCalculo->FCargaHoraMensal = caso.carga;
    c.FHorasUteis->HorasDiurnas = caso.uteis;
    c.FDSRNormal->HorasDiurnas = caso.dsr;
    c.FDSRFeriados->HorasNoturnas = caso.feriados;
    EXPECT_NEAR(calc.PegarValorEsperadoFaixaRemun(), caso.esperado, 1e-9) << "avaliar " << caso.avaliar;
  }
}

TEST_F(FaixaRemunTest, ValorAlcancadoPeloQueSeAvalia) {
  Evento(5041).Valor = 1999.99;
  Evento(5020).Valor = 1500.75;
  const std::pair<int, double> casos[] = {{1, 1999}, {2, 1500}, {3, 1500}, {0, 0}};
  for (const auto& [avaliar, esperado] : casos) {
    Faixa(avaliar, 2500);
    EXPECT_DOUBLE_EQ(calc.PegarValorCompararFaixaRemun(), esperado) << avaliar;
  }
}

TEST_F(FaixaRemunTest, BuscaSoNosCalculosQueAUsam) {
  struct Caso {
    const char* nome;
    std::uint8_t tipo;
    bool configurada;
    int filtroImpostos;
    bool ativa;
  };
  const Caso casos[] = {{"mensal", 1, true, 0, true},
                        {"complementar", 7, true, 0, true},
                        {"adiantamento", 8, true, 0, false},
                        {"empresa sem faixa", 1, false, 0, false},
                        {"recálculo de impostos", 1, true, 1, false},
                        {"opções de impostos negativas", 1, true, -1, true}};
  for (const auto& caso : casos) {
    c.FCodigoTipoCalc = caso.tipo;
    c.FOpcoesFiltroImpostos = caso.filtroImpostos;
    Configuracao(caso.configurada);
    c.FFaixaRemunMaior = 77;
    calc.IniciarFaixaRemun();
    EXPECT_EQ(c.FUtilFaixaRemun, caso.ativa) << caso.nome;
    EXPECT_DOUBLE_EQ(c.FFaixaRemunMaior, 0) << caso.nome;
    EXPECT_DOUBLE_EQ(c.FFaixaRemunMenor, 1) << caso.nome;
  }
  // Without a band for the contract the events run once.
  c.FCodigoTipoCalc = tncfNormal;
  c.FOpcoesFiltroImpostos = 0;
  Configuracao(true);
  c.FCodigoFuncContr = 11;
  calc.IniciarFaixaRemun();
  EXPECT_FALSE(c.FUtilFaixaRemun);
  calc.ExecutarBuscaFaixaRemun([&] { ++passos; });
  EXPECT_EQ(passos, 1);
}

TEST_F(FaixaRemunTest, BissecaoAteOAlvoOuLimitesDentroDeUm) {
  calc.IniciarFaixaRemun();
  ASSERT_TRUE(c.FUtilFaixaRemun);
  calc.ExecutarBuscaFaixaRemun([&] { Passo(200); });
  // Net = trial + 200 meets 2 500 near a trial of 2 300.
  EXPECT_NEAR(tentativas.back(), 2300, 1);
  EXPECT_DOUBLE_EQ(tentativas.front(), 1 + (2500 - 1) / 2.0);
  EXPECT_LT(passos, 20);
  EXPECT_FALSE(calc.RecalcularFaixaRemun());
}

TEST_F(FaixaRemunTest, AlvoInalcancavelParaComOsLimitesDentroDeUm) {
  calc.IniciarFaixaRemun();
  calc.ExecutarBuscaFaixaRemun([&] { Passo(-1000); });  // at most 1 500 with an upper bound of 2 500
  EXPECT_LE(c.FFaixaRemunMaior - c.FFaixaRemunMenor, 1);
  EXPECT_DOUBLE_EQ(c.FFaixaRemunMaior, 2500);
  EXPECT_LT(passos, 20);
}

TEST_F(FaixaRemunTest, EventoPorHoraComecaEm13200) {
  calc.IniciarFaixaRemun();
  calc.ExecutarBuscaFaixaRemun([&] { Passo(0, true); });
  EXPECT_DOUBLE_EQ(tentativas.front(), 1 + (13200 - 1) / 2.0);
}

TEST_F(FaixaRemunTest, PrimeiraPassagemSemValorAbandonaABusca) {
  calc.IniciarFaixaRemun();
  calc.ExecutarBuscaFaixaRemun([&] {
    ++passos;
    c.ProcessarFaixaRemun(600, false);
    Evento(600).Valor = 100;
    Evento(5020).Valor = 0;
  });
  EXPECT_EQ(passos, 1);
  EXPECT_TRUE(c.FFaixaRemunAbortar);
}

TEST_F(FaixaRemunTest, PassagemSemEventoDaFaixaNaoRepeteParaSempre) {
  calc.IniciarFaixaRemun();
  calc.ExecutarBuscaFaixaRemun([&] {
    ++passos;
    c.FFaixaRemunMaior = 2500;  // trial asked, band event never calculated
    Evento(5020).Valor = 1000;
  });
  EXPECT_LE(passos, 2);
  EXPECT_TRUE(c.FFaixaRemunAbortar);
}

TEST_F(FaixaRemunTest, EstreitamentoDoIntervalo) {
  c.FFaixaRemunMenor = 1;
  c.FFaixaRemunMaior = 2500;
  c.FFaixaRemunCiclo = 1;
  Evento(600).Valor = 1250;
  Evento(5020).Valor = 2600;  // overshoots: the upper bound drops
  calc.ProcessarFaixaRemun();
  EXPECT_DOUBLE_EQ(c.FFaixaRemunMaior, 1250);
  EXPECT_DOUBLE_EQ(c.FFaixaRemunMenor, 1);
  Evento(600).Valor = 600;
  Evento(5020).Valor = 2400;  // below: the lower bound rises
  calc.ProcessarFaixaRemun();
  EXPECT_DOUBLE_EQ(c.FFaixaRemunMenor, 600);
  EXPECT_EQ(c.FFaixaRemunCiclo, 3);
}

}  // namespace
