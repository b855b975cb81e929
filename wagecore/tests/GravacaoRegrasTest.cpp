// Rules of the result rows that need no database: IRRF revenue codes,
// voucher instalments and the distribution of alimony and health-plan
// amounts.
#include <gtest/gtest.h>

#include "platform/core/DateUtils.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/tests/support/PlanoSaudeApoio.h"
#include "wagecore/results/nmoxOGravacaoDebitos.h"
#include "wagecore/results/nmoxOGravacaoImpostos.h"
#include "wagecore/results/nmoxOGravacaoPensao.h"
#include "wagecore/results/nmoxOGravacaoPlanoSaude.h"
#include "wagecore/tests/ContainerTesteApoio.h"

namespace {

using pl::EncodeDate;

// December 2006 and 2007 use the December columns; contract types 09 and 99
// their own ones.
TEST(GravacaoRegras, CodigoImpostoIRRFPorDataETipoDeContrato) {
  // One row in which the filled code and variation pairs all differ, so the pair returned tells
  // which columns were read. The domestic pair is 0 and null on purpose: it feeds the failure
  // checked at the end of the test.
  auto t = teste_container::Cursor(
      {{"CODIGOIMPOSTO"}, {"VARIACAOIMPOSTO"}, {"CODIGOIMPOSTODEZ"}, {"VARIACAOIMPOSTODEZ"}, {"CODIGOIMPOSTOCOOP"},
       {"VARIACAOIMPOSTOCOOP"}, {"CODIGOIMPOSTOCOOPDEZ"}, {"VARIACAOIMPOSTOCOOPDEZ"}, {"CODIGOIMPOSTODOMESTICO"},
       {"VARIACAOIMPOSTODOMESTICO"}, {"CODIGOIMPOSTOAUTONOMO"}, {"VARIACAOIMPOSTOAUTONOMO"}},
      {{561, 1, 562, 2, 588, 3, 589, 4, 0, pl::Variant::Null(), 3208, 5}});
  struct Caso {
    const char* tipo;
    pl::TDateTime data;
    int codigo, variacao;
  };
  // Type 01 shows that the month alone does not decide: December 2008 is back on the ordinary
  // pair, 561 and 1. Type 99 in December 2006 gets 589, the December cooperative code, while type
  // 09 in March gets 588.
  const Caso casos[] = {{"01", EncodeDate(2006, 12, 15), 562, 2}, {"01", EncodeDate(2006, 11, 15), 561, 1},
                        {"01", EncodeDate(2007, 12, 1), 562, 2},  {"01", EncodeDate(2008, 12, 15), 561, 1},
                        {"09", EncodeDate(2024, 3, 5), 588, 3},   {"99", EncodeDate(2006, 12, 31), 589, 4},
                        {"11", EncodeDate(2024, 3, 5), 3208, 5}};
  for (const Caso& k : casos) {
    const auto [codigo, variacao] = CodigoImpostoIRRF(*t, k.tipo, k.data);
    EXPECT_EQ(codigo, k.codigo) << k.tipo << " " << pl::DateToStr(k.data);
    EXPECT_EQ(variacao, k.variacao) << k.tipo << " " << pl::DateToStr(k.data);
  }
  // Type 06 meets the domestic code of 0 and must throw instead of returning it. The message is
  // compared whole, so any change to its wording or accents breaks this check.
  try {
    CodigoImpostoIRRF(*t, "06", EncodeDate(2024, 3, 5));
    FAIL();
  } catch (const std::exception& e) {
    EXPECT_STREQ(e.what(),
                 "Está faltando na Tabela IRRF a configuração do campo Empregado Doméstico, em Cadastros\\Valores\\"
                 "Tabela IRRF");
  }
}

TEST(GravacaoRegras, ParcelasSomamOValor) {
  // 100 / 3 rounds to 33.33, and the last instalment takes the remainder: 100 - 66.66 = 33.34. The
  // vectors are compared with exact equality, so each part must be the very double of its
  // two-decimal value.
  EXPECT_EQ(ParcelasVale(100, 3), (std::vector<double>{33.33, 33.33, 33.34}));
  EXPECT_EQ(ParcelasVale(100, 1), (std::vector<double>{100}));
  EXPECT_TRUE(ParcelasVale(100, 0).empty());
  // Kind 99 keeps the day and limits it to the length of the month: January 31 plus one month is
  // February 29 in the leap year 2024. Kind 1 moves to the first day of the month.
  EXPECT_DOUBLE_EQ(CompetParcelaVale(99, EncodeDate(2024, 1, 31), 1), EncodeDate(2024, 2, 29));
  EXPECT_DOUBLE_EQ(CompetParcelaVale(1, EncodeDate(2024, 1, 31), 1), EncodeDate(2024, 2, 1));
  // Proportional split: 100 * 60 / 90 = 66.67 and 100 * 30 / 90 = 33.33. When the weights add up
  // to zero there is no proportion to use, so the parts are equal and the last one closes the sum.
  EXPECT_EQ(RatearValorPensao(100, {60, 30}), (std::vector<double>{66.67, 33.33}));
  EXPECT_EQ(RatearValorPensao(100, {0, 0, 0}), (std::vector<double>{33.33, 33.33, 33.34}));
}

TEST(GravacaoRegras, PlanoSaudeProporcionalAoValorDeCadaItem) {
  TGerentePlanoSaude g;
  // Keeps only the amounts, in the order in which they are returned, so the expectations below
  // also fix the order of the parts.
  const auto partes = [&g](double valor, TTipoDespesaPlanoSaude tipo, TTipoCalcPlanoSaude calculo) {
    std::vector<double> r;
    for (const auto& [i, parte] : ProporcionalizarPlanoSaude(g, valor, tipo, calculo)) r.push_back(parte);
    return r;
  };
  // The tdAdesao item of 99 gets no part, not even a zero: the three tdMensalidade items add up to
  // 100 and receive 50, 30 and 20.
  DefinirItensPlanoSaude(g, {{7, 0, 0, tdMensalidade, 50, 0}, {7, 0, 1, tdMensalidade, 30, 0}, {7, 0, 2, tdAdesao, 99, 0},
                  {7, 0, 3, tdMensalidade, 20, 0}});
  EXPECT_EQ(partes(100, tdMensalidade, tcpsEmpregado), (std::vector<double>{50, 30, 20}));
  DefinirItensPlanoSaude(g, {{7, 0, 0, tdMensalidade, 10, 0}, {7, 0, 1, tdMensalidade, 10, 0}, {7, 0, 2, tdMensalidade, 10, 0}});
  EXPECT_EQ(partes(100, tdMensalidade, tcpsEmpregado), (std::vector<double>{33.33, 33.33, 33.34}));
  // The company's benefit of the kind is 0: the holder takes it all.
  DefinirItensPlanoSaude(g, {{7, 0, 1, tdMensalidade, 10, 0}, {7, 0, 0, tdMensalidade, 10, 0}, {7, 0, 2, tdMensalidade, 10, 0}});
  // The item whose third value is 0 stands second in the list, and the whole 90 lands in the
  // second part. Position in the list therefore does not choose who takes it.
  EXPECT_EQ(partes(90, tdMensalidade, tcpsBenefEmpresa), (std::vector<double>{0, 90, 0}));
}

// A payroll of types 5-8 and 20 is recorded unless its only valued events
// are base-forming ones ("01.01.18.20") and totals.
TEST(GravacaoRegras, SoEventoQueFormaBaseNaoBastaParaGravar) {
  struct Caso {
    double formaBase, outro;
    int codigoOutro;
    bool gravarOutro;
    // True stands for a payroll that may be recorded, as in the first case, where no event has a
    // value; false means that the base-forming event stands alone.
    bool esperado;
  };
  const Caso casos[] = {
      {0, 0, 10, true, true},        // nothing forms a base
      {100, 0, 10, true, false},     // only the base-forming event
      {100, 50, 10, true, true},     // another event with value
      {100, 50, 5021, true, false},  // a total does not count
      {100, 50, 10, false, false},   // an event not recorded does not count
  };
  for (const auto& k : casos) {
    // A new container for each case, because events pile up in its list. The calculation type is
    // not set, so these cases exercise the event rule only.
    TCalculoContainer c;
    auto base = std::make_unique<TDadosEvento>(20);
    base->CodigoEstrut = "01.01.18.20";
    base->Valor = k.formaBase;
    base->Gravar = base->GravarEvento = true;
    auto outro = std::make_unique<TDadosEvento>(k.codigoOutro);
    outro->CodigoEstrut = "01.01.01.01";
    outro->Valor = k.outro;
    // Both flags change together, so the last case does not tell which of them excludes the event.
    outro->Gravar = outro->GravarEvento = k.gravarOutro;
    c.FEventoCalculado.push_back(std::move(base));
    c.FEventoCalculado.push_back(std::move(outro));
    EXPECT_EQ(ExisteEventoQueFormaBasESomenteTemEventoTotalizador(c), k.esperado)
        << k.formaBase << " " << k.outro << " " << k.codigoOutro;
  }
}

}  // namespace
