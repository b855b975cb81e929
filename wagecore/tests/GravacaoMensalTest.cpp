// Rules of the monthly recording that need no database: the CAGED
// remuneration, the launched events that rebuild 5041-5043, the provision
// statements, the single company of a resilição and the data of the eSocial
// sending form.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/data/ClientDataSet.h"
#include "wagebase/payroll-records/DadosCalculo.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/results/nmoxOFormaEnvioeSocial.h"
#include "wagecore/results/nmoxOGravacaoMensal.h"
#include "wagecore/results/nmoxORemocaoProvisao.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"

namespace {

pl::TDateTime D(int a, int m, int d) { return pl::EncodeDate(a, m, d); }

TEST(GravacaoMensal, RemuneracaoCaged) {
  struct {
    const char* nome;
    pl::TDateTime admissao;
    bool admitido, mensal;
    double esperado;
  } casos[] = {
      // 2 100.00 for 21 days of a 31-day period: 3 000.00 for 30 days.
      {"admitido no dia 11", D(2024, 3, 11), true, false, 3100},
      {"admitido no primeiro dia", D(2024, 3, 1), true, false, 2200},
      {"mensalista admitido no dia 11: 30 - 10 dias", D(2024, 3, 11), true, true, 3250},
      {"transferido: valor do mês", D(2020, 1, 1), false, false, 2200},
  };
  for (const auto& caso : casos)
    EXPECT_DOUBLE_EQ(RemuneracaoCaged(2100, 100, caso.admissao, D(2024, 3, 1), D(2024, 3, 31), caso.admitido,
                                      caso.mensal),
                     caso.esperado)
        << caso.nome;
}

// Launched variable events of the employee: 40 in January, 60 in March and
// 500 in April (after the competence).
TEST(GravacaoMensal, EventoVariavelRefazOsDecimos) {
  TCalculoContainer c;
  c.FCodigoEmpresa = 1;
  c.FCodigoFuncContr = 7;
  c.FCompet = D(2024, 3, 1);
  auto& ds = c.curEventoVariavel = std::make_unique<pl::TnClientDataSet>();
  ds->AddField("CodigoEmpresa", pl::ftInteger);
  ds->AddField("CodigoFuncContr", pl::ftInteger);
  ds->AddField("CodigoEstrut", pl::ftString, 20);
  ds->AddField("CodigoEvento", pl::ftInteger);
  ds->AddField("Compet", pl::ftDate);
  ds->AddField("ReferEvento", pl::ftFloat);
  ds->AddField("ValorEvento", pl::ftFloat);
  ds->CreateDataSet();
  for (auto [mes, valor] : std::vector<std::pair<int, double>>{{1, 40}, {3, 60}, {4, 500}})
    ds->AppendRecord({1, 7, "04.02.01", 5041, pl::Variant::FromDate(D(2024, mes, 1)), 1.0, valor});

  TDadosEvento ev(5041);
  ev.CodigoEstrut = "04.02.01";
  ev.Valor = 999;
  ev.Referencia = 9;
  ReconstruirEventoVariavel(c, ev);
  EXPECT_DOUBLE_EQ(ev.Valor, 100);
  EXPECT_DOUBLE_EQ(ev.Referencia, 2);
  EXPECT_TRUE(ev.Gravar);

  // Without launched rows the calculated value stays.
  TDadosEvento outro(5042);
  outro.CodigoEstrut = "04.02.02";
  outro.Valor = 77;
  ReconstruirEventoVariavel(c, outro);
  EXPECT_DOUBLE_EQ(outro.Valor, 77);
  EXPECT_FALSE(outro.Gravar);
}

TEST(GravacaoMensal, ComandosDaRemocaoDaProvisao) {
  using V = std::vector<std::string>;
  EXPECT_EQ(ComandosRemocaoProvisao(1, false), (V{"Provisao13Del", "Provisao13RatDel"}));
  EXPECT_EQ(ComandosRemocaoProvisao(21, true), (V{"Provisao13Del", "Provisao13RatDel"}));
  EXPECT_EQ(ComandosRemocaoProvisao(23, false), (V{"Provisao13Del", "Provisao13RatDel"}));
  EXPECT_EQ(ComandosRemocaoProvisao(71, true), (V{"ProvisaoFeriasDel", "ProvisaoFerRatDel"}));
  EXPECT_TRUE(ComandosRemocaoProvisao(71, false).empty());
}

TEST(GravacaoMensal, EmpresaUnicaDaResilicao) {
  EXPECT_EQ(EmpresaUnica("12"), 12);
  EXPECT_EQ(EmpresaUnica(" 3 "), 3);
  for (const char* texto : {"1;2", "1..3", "", "1 or 1=1", "-1", "99999999999"})
    EXPECT_THROW(EmpresaUnica(texto), pl::Exception) << texto;
}

TEST(GravacaoMensal, DadosDaFormaDeEnvioeSocial) {
  TCalculoContainer c;
  c.FCodigoEmpresa = 15;
  c.FCodigoFuncContr = 7;
  c.FCodigoPerCalc = 3;
  c.FCompet = D(2024, 3, 1);
  c.FDataPgto = D(2024, 4, 5);
  c.FCodigoTipoCalc = tncfNormal;
  auto& func = c.FcurFuncionario = std::make_unique<pl::TnClientDataSet>();
  func->AddField("DATADEM", pl::ftDate);
  func->CreateDataSet();
  func->AppendRecord({pl::Variant::FromDate(D(2024, 5, 2))});

  auto d = MontarDadosGerarEsocialFuncPerCalculo(c, true, false);
  EXPECT_EQ(d.FCodigoEmpresa, "15");
  EXPECT_EQ(d.FDataDemFunc, D(2024, 5, 2));  // the employee's, none in the calculation
  EXPECT_EQ(d.FCompet, D(2024, 3, 1));
  EXPECT_EQ(d.FCodigoPerCalc, 3);
  EXPECT_EQ(d.FCodigoSindDissidioEmp, 0);
  EXPECT_TRUE(d.FPgtoIntegralRescisao);

  // A complementary termination of kind 5: payment month and the
  // termination's own period and union.
  c.FDataDemFunc = D(2024, 2, 10);
  c.FCodigoTipoCalc = tncfRescisaoCompl;
  c.FTipoRescisao = static_cast<TnTipoRescisao>(5);
  auto& resc = c.curRescisao = std::make_unique<pl::TnClientDataSet>();
  resc->AddField("CODIGOPERCALCULO", pl::ftInteger);
  resc->AddField("CODIGOSINDDISSIDIOEMP", pl::ftInteger);
  resc->CreateDataSet();
  resc->AppendRecord({9, 4});
  d = MontarDadosGerarEsocialFuncPerCalculo(c, false, true);
  EXPECT_EQ(d.FDataDemFunc, D(2024, 2, 10));
  EXPECT_EQ(d.FCompet, D(2024, 4, 1));
  EXPECT_EQ(d.FCodigoPerCalc, 9);
  EXPECT_EQ(d.FCodigoSindDissidioEmp, 4);
  EXPECT_TRUE(d.FTemEventoEnviarParaeSocial);
}

// An employee the procedures left nothing to record is let go without a
// row, his events freed; a run that does not calculate the union
// contribution inserts none.
TEST(GravacaoMensal, CalculoSemNadaAGravar) {
  TmoxOCalculo calc;
  TCalculoContainer& c = calc.Container();
  c.FCodigoTipoCalc = tncfNormal;
  c.FGravarEv = false;
  c.FEventoCalculado.push_back(std::make_unique<TDadosEvento>(10));
  calc.FInsPensaoJud = true;
  calc.GravarCalculo(tiNenhum);
  EXPECT_TRUE(c.FEventoCalculado.empty());
  EXPECT_FALSE(calc.FInsPensaoJud);

  c.FCodigoTipoCalc = tncfRescisaoCompl;
  EXPECT_NO_THROW(calc.InserirCalcContrSind());  // no statement run, no connection needed
}

}  // namespace
