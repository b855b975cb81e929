// Apportionment bases of an employee before the events: weights turned into
// fractions, fixed percentages, days in each other company, the teacher
// schedule, and the company whose apportionment was not loaded.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/ui/Aviso.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"
#include "wagecore/tests/ContainerTesteApoio.h"

namespace {

using pl::EncodeDate;
using teste_container::Cursor;
using teste_container::D;

// Runs MontarRateio on a container filled with small in-memory cursors and checks the shares it
// leaves in FRateioBase. SetUp describes contract 7 of company 1 in April 2024 with apportionment
// on and nothing to apportion; a test then replaces the cursor or flag that supplies its weights.
// Weights may be fixed percentages, days, hours, stored amounts or a teacher's schedule, and they
// end as fractions of 1. Fracoes turns the list into text in its stored order, so the tests fix
// the order of the shares as well as their values.
class MontarRateio : public ::testing::Test {
 protected:
  void SetUp() override {
    c.FCodigoEmpresa = 1;
    c.FCodigoFuncContr = 7;
    c.FCodigoTipoCalc = tncfNormal;
    c.FDataInicial = EncodeDate(2024, 4, 1);
    c.FDataFinal = EncodeDate(2024, 4, 30);
    c.FDataAdmFunc = EncodeDate(2020, 1, 1);
    // Must be on for shares to be built; with it off, MontarRateio only empties the list.
    c.FUtilRateio = true;
    c.FGerenteAviso = &aviso;
    Config(0);
    c.FcurFuncionario = Cursor({{"CODIGOEMPRESA"}, {"CODIGOFUNCCONTR"}, {"FORMACALCULO"}}, {{1, 7, 2}});
    // An empty cursor is not the same as a missing one: this means the employee has no fixed
    // shares, while a null FcurFuncRateio raises the error notice of the last test.
    FuncRateio({});
  }
  void Config(int horaNormal) {
    c.FcurCfgEmpresaMox = Cursor({{"CODIGOEMPRESA"}, {"HORANORMALCRITRAT"}}, {{1, horaNormal}});
  }
  // A row holds company, contract, other company, cost centre, percentage and class type, in that
  // order. Percentages are out of 100 and come out as fractions, 60.0 as 0.6.
  void FuncRateio(const std::vector<std::vector<pl::Variant>>& linhas) {
    c.FcurFuncRateio = Cursor({{"CODIGOEMPRESA"}, {"CODIGOFUNCCONTR"}, {"CODIGOOUTEMP"}, {"CODIGOCENTROCUSTO", pl::ftFloat},
                               {"PERCENTUAL", pl::ftFloat}, {"CODIGOPROFTIPOAULA"}},
                              linhas);
  }
  // A row holds company, contract, start, end, other company, cost centre and class type. A null
  // end is a period still open, which counts up to the end of the month.
  void OutrasEmpresas(const std::vector<std::vector<pl::Variant>>& linhas) {
    c.FcurFuncOutraEmp = Cursor({{"CODIGOEMPRESA"}, {"CODIGOFUNCCONTR"}, {"DATAINICIAL", pl::ftDate},
                                 {"DATAFINAL", pl::ftDate}, {"CODIGOOUTEMP"}, {"CODIGOCENTROCUSTO", pl::ftFloat},
                                 {"CODIGOPROFTIPOAULA"}},
                                linhas);
  }
  // (event, cost centre, other company) -> fraction
  std::vector<std::string> Fracoes() const {
    std::vector<std::string> r;
    for (const auto& b : c.FRateioBase) {
      // The cost centre is a float printed without decimals. Six decimals for the fraction let a
      // third be compared as 0.333333, free of the last binary digits.
      char t[96];
      std::snprintf(t, sizeof t, "%d/%.0f/%d=%.6f", b->CodigoEvento, b->CodigoCentroCusto, b->CodigoOutEmp,
                    b->Percentual);
      r.push_back(t);
    }
    return r;
  }
  // The order of these members matters. The container keeps a plain pointer to aviso, which is
  // declared first and so destroyed last, and c is bound to calc's container, so calc has to be
  // built before it.
  pl::TnAviso aviso;
  TmoxOCalculo calc;
  TCalculoContainer& c = calc.Container();
};

TEST_F(MontarRateio, EmpresaSemRateioSoEsvazia) {
  // A share left from before shows that the list is cleared even when nothing is apportioned.
  c.FRateioBase.push_back(std::make_unique<TDadosRateioBase>(0, 5, 0, 0));
  c.FUtilRateio = false;
  calc.MontarRateio();
  EXPECT_TRUE(c.FRateioBase.empty());
}

// 60 and 40 become 0.6 and 0.4. The row of contract 8 is passed over, so its 100 does not enter
// the shares.
TEST_F(MontarRateio, PercentuaisFixosDoFuncionario) {
  FuncRateio({{1, 7, 0, 10.0, 60.0, 0}, {1, 7, 0, 20.0, 40.0, 0}, {1, 8, 0, 30.0, 100.0, 0}});
  calc.MontarRateio();
  EXPECT_EQ(Fracoes(), (std::vector<std::string>{"0/10/0=0.600000", "0/20/0=0.400000"}));
}

// April has 30 days. The first period begins in March but counts from 1 April, giving 10 / 30 =
// 0.333333; the open one from the 11th gives 20 / 30 = 0.666667.
TEST_F(MontarRateio, DiasEmCadaOutraEmpresa) {
  struct Caso {
    const char* nome;
    pl::TDateTime admissao;
    std::vector<std::vector<pl::Variant>> linhas;
    std::vector<std::string> fracoes;
  };
  const Caso casos[] = {
      {"dias 1-10 e 11-30",
       EncodeDate(2020, 1, 1),
       {{1, 7, D(EncodeDate(2024, 3, 1)), D(EncodeDate(2024, 4, 10)), 3, 0.0, 0},
        {1, 7, D(EncodeDate(2024, 4, 11)), pl::Variant::Null(), 4, 0.0, 0}},
       {"0/0/3=0.333333", "0/0/4=0.666667"}},
      // Admitted on the 16th, one period over the whole month: 30/15,
      // corrected to 1.
      {"admitido no dia 16",
       EncodeDate(2024, 4, 16),
       {{1, 7, D(EncodeDate(2024, 1, 1)), pl::Variant::Null(), 3, 0.0, 0}},
       {"0/0/3=1.000000"}},
  };
  for (const auto& k : casos) {
    c.FDataAdmFunc = k.admissao;
    OutrasEmpresas(k.linhas);
    // The same container serves both cases, so each call has to start from an empty list;
    // otherwise the second case would still show the two shares of the first.
    calc.MontarRateio();
    EXPECT_EQ(Fracoes(), k.fracoes) << k.nome;
    double soma = 0;
    for (const auto& b : c.FRateioBase) soma += b->Percentual;
    EXPECT_DOUBLE_EQ(soma, 1) << k.nome;
  }
}

// The hours are the weights: 6 000 of 9 000 is 0.666667 and 3 000 of 9 000 is 0.333333. The row
// with zero hours gives no share at all, not a share of 0.
TEST_F(MontarRateio, HorasNormaisComoCriterio) {
  Config(1);
  c.curEventoVariavel = Cursor({{"CODIGOEMPRESA"}, {"CODIGOFUNCCONTR"}, {"CODIGOPROCED"}, {"REFEREVENTO", pl::ftFloat},
                                {"CODIGOCENTROCUSTO", pl::ftFloat}, {"CODIGOOUTEMP"}, {"CODIGOPROFTIPOAULA"}},
                               {{1, 7, 1, 6000.0, 10.0, 0, 0},
                                {1, 7, 1, 3000.0, 20.0, 0, 0},
                                {1, 7, 12, 9000.0, 30.0, 0, 0},  // not normal hours
                                {1, 7, 1, 0.0, 40.0, 0, 0}});
  calc.MontarRateio();
  EXPECT_EQ(Fracoes(), (std::vector<std::string>{"0/10/0=0.666667", "0/20/0=0.333333"}));
}

// The stored amounts are the weights: 750 / 1 000 = 0.75 and 250 / 1 000 = 0.25. The centre with a
// zero amount is dropped.
TEST_F(MontarRateio, ValoresArmazenadosNaProvisao) {
  c.FCalculandoProvisao = true;
  c.FcurCalculoRateioRatProv =
      Cursor({{"CODIGOEMPRESA"}, {"CODIGOFUNCCONTR"}, {"CODIGOCENTROCUSTO", pl::ftFloat}, {"CODIGOOUTEMP"},
              {"CODIGOPROFTIPOAULA"}, {"VALOREVENTO", pl::ftFloat}},
             {{1, 7, 10.0, 0, 0, 750.0}, {1, 7, 20.0, 0, 0, 250.0}, {1, 7, 30.0, 0, 0, 0.0}});
  FuncRateio({{1, 7, 0, 99.0, 100.0, 0}});  // weights found: the fixed shares are not used
  calc.MontarRateio();
  EXPECT_EQ(Fracoes(), (std::vector<std::string>{"0/10/0=0.750000", "0/20/0=0.250000"}));
}

// Rows of 1 and 5 March both count, so the latest date picks a month and not a day. Over all
// events the hours are 30 and 10 + 60 of 100, giving 0.3 and 0.7 under event 0. Each event is then
// shared on its own: 30 / 40 and 10 / 40 for event 100, 60 / 60 for event 101.
TEST_F(MontarRateio, ProfessorPeloHorarioDoUltimoMes) {
  c.FUtilCalcProf = true;
  c.FUtilCalcProfNovo = false;
  c.FcurFuncHorProfMaxDate = Cursor({{"CODIGOEMPRESA"}, {"CODIGOFUNCCONTR"}, {"DATAINICIAL", pl::ftDate}},
                                    {{1, 7, D(EncodeDate(2024, 3, 5))}});
  c.FcurFuncHorProf = Cursor({{"CODIGOEMPRESA"}, {"CODIGOFUNCCONTR"}, {"DIASEMANA"}, {"CODIGOEVENTO"},
                              {"CODIGOCENTROCUSTO", pl::ftFloat}, {"CODIGOOUTEMP"}, {"NUMEROHORAS", pl::ftFloat},
                              {"DATAINICIAL", pl::ftDate}},
                             {{1, 7, 2, 100, 10.0, 0, 30.0, D(EncodeDate(2024, 3, 1))},
                              {1, 7, 3, 100, 20.0, 0, 10.0, D(EncodeDate(2024, 3, 5))},
                              {1, 7, 4, 101, 20.0, 0, 60.0, D(EncodeDate(2024, 3, 5))},
                              {1, 7, 5, 100, 30.0, 0, 99.0, D(EncodeDate(2024, 2, 1))}});  // older month
  calc.MontarRateio();
  EXPECT_EQ(Fracoes(), (std::vector<std::string>{"0/10/0=0.300000", "0/20/0=0.700000", "100/10/0=0.750000",
                                                 "100/20/0=0.250000", "101/20/0=1.000000"}));
  ASSERT_EQ(c.FRateioProf.size(), 2u);
}

TEST_F(MontarRateio, RateioNaoCarregadoAvisaComErro) {
  c.FcurFuncRateio.reset();
  calc.MontarRateio();
  EXPECT_TRUE(c.FRateioBase.empty());
  // Stops the test when the notice is missing, as the lines below index the first group and item.
  ASSERT_EQ(aviso.TotalAvisos(pl::ntMsgErro), 1);
  EXPECT_EQ(aviso.Grupos()[0].Itens[0].Texto,
            "Possui rateio e nas configurações da empresa está configurada para não utilizar rateio. Verifique as "
            "configurações da Empresa.");
  EXPECT_EQ(aviso.Grupos()[0].Itens[0].Contrato, 7);
}

}  // namespace
