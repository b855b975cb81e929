// Steps of the vacation provision in days that work on the container's
// cursors in memory: the window of absence competences, the divisors of a
// provision by day, the paid value of an apportioned share and its part in
// the base apportionment of the provision's INSS.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/data/ClientDataSet.h"
#include "wagebase/payroll-records/DadosCalculo.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/provisions/ferias-em-dias/nMoxCalcularDiasFaltasAcumuladasProvisaoFeriasEmDiasUtil.h"
#include "wagecore/provisions/ferias-em-dias/nMoxDadosProvisaoFeriasEmDias.h"
#include "wagecore/provisions/ferias-em-dias/nMoxDadosProvisaoFeriasEmDiasRateio.h"
#include "wagecore/provisions/ferias-em-dias/nMoxPegarDivisoresProvisaoFeriasEmDiasUtil.h"
#include "wagecore/provisions/ferias-em-dias/nMoxPegarValorPagoINSSProvisaoFeriasEmDiasRateioUtil.h"
#include "wagecore/provisions/ferias-em-dias/nMoxPegarValorPagoProvisaoFeriasEmDiasRateioUtil.h"
#include "wagecore/tests/ContainerTesteApoio.h"

namespace {

using teste_container::Cursor;
using teste_container::D;

pl::TDateTime Dt(int a, int m, int d) { return pl::EncodeDate(a, m, d); }

// The competence window of each way of counting absences.
TEST(PassosProvisaoFeriasEmDias, JanelaDasFaltasPorFormaDeCalculo) {
  struct Caso {
    const char* nome;
    int calculoFaltas;
    pl::TDateTime di, df, compet, inicio, fim;
  } casos[] = {
      {"3, período encerrado, início no dia 15", 3, Dt(2023, 3, 15), Dt(2024, 3, 14), Dt(2024, 4, 1), Dt(2023, 3, 1),
       Dt(2024, 2, 1)},
      {"3, período encerrado, início no dia 1", 3, Dt(2023, 3, 1), Dt(2024, 2, 29), Dt(2024, 4, 1), Dt(2023, 3, 1),
       Dt(2024, 2, 1)},
      {"3, período aberto", 3, Dt(2023, 3, 15), Dt(2024, 3, 14), Dt(2023, 10, 1), Dt(2023, 3, 1), Dt(2023, 10, 1)},
      {"4, início no dia 15", 4, Dt(2023, 3, 15), Dt(2024, 3, 14), Dt(2023, 10, 1), Dt(2023, 4, 1), Dt(2023, 10, 1)},
      {"4, início no dia 1", 4, Dt(2023, 3, 1), Dt(2024, 2, 29), Dt(2023, 10, 1), Dt(2023, 3, 1), Dt(2023, 10, 1)},
      {"5, início até o dia 15, período aberto", 5, Dt(2023, 3, 15), Dt(2024, 3, 14), Dt(2023, 10, 1),
       Dt(2023, 3, 1), Dt(2023, 9, 1)},
      {"5, início até o dia 15, período encerrado", 5, Dt(2023, 3, 10), Dt(2024, 3, 9), Dt(2024, 5, 1),
       Dt(2023, 3, 1), Dt(2024, 2, 1)},
      {"5, início no dia 16", 5, Dt(2023, 3, 16), Dt(2024, 3, 15), Dt(2023, 10, 1), Dt(2023, 4, 1),
       Dt(2023, 10, 1)},
      {"outra forma", 2, Dt(2023, 3, 15), Dt(2024, 3, 14), Dt(2023, 10, 1), 0, 0},
  };
  for (const auto& caso : casos) {
    const TnJanelaFaltas j =
        TnMoxCalcularDiasFaltasAcumuladasProvisaoFeriasEmDiasUtil::GetJanela(caso.calculoFaltas, caso.di, caso.df,
                                                                              caso.compet);
    EXPECT_EQ(j.Inicio, caso.inicio) << caso.nome;
    EXPECT_EQ(j.Fim, caso.fim) << caso.nome;
  }
}

// By day (the flag trimmed): days of the month, days from the later of 1
// January and the admission to the month's end, 365; else 1 and 12.
TEST(PassosProvisaoFeriasEmDias, DivisoresPorDiaOuPorMes) {
  struct Caso {
    const char* nome;
    std::string porDia;
    pl::TDateTime admissao, compet;
    int diasMes, diasAtestado, dividir13;
  } casos[] = {
      {"admitido no mês", " 1 ", Dt(2024, 5, 10), Dt(2024, 5, 1), 31, 22, 365},
      {"fevereiro bissexto", "1", Dt(2020, 1, 1), Dt(2024, 2, 1), 29, 60, 365},
      {"dezembro", "1", Dt(2019, 6, 1), Dt(2023, 12, 1), 31, 365, 365},
      {"por mês", "0", Dt(2020, 1, 1), Dt(2024, 2, 1), 1, 0, 12},
  };
  for (const auto& caso : casos) {
    TCalculoContainer c;
    c.FCompet = caso.compet;
    c.FcurTipoContrato = Cursor({{"PROPORCCALCULO13DIA", pl::ftString}}, {{caso.porDia}});
    c.FcurFuncionario = Cursor({{"DATAADM", pl::ftDate}}, {{D(caso.admissao)}});
    auto divisores = TnMoxPegarDivisoresProvisaoFeriasEmDiasUtil::New();
    divisores->SetContainer(c).SetCalculando(cp13Sal).Processar();
    EXPECT_EQ(divisores->GetDiasMes(), caso.diasMes) << caso.nome;
    EXPECT_EQ(divisores->GetDiasAtestadoMesCalculado(), caso.diasAtestado) << caso.nome;
    EXPECT_EQ(divisores->GetDividir13(), caso.dividir13) << caso.nome;
  }
}

// Employee 10 of company 1, competence May 2024, with apportioned results
// of several structures, competences, cost centres and event types.
class ValorPagoRateio : public ::testing::Test {
 protected:
  void SetUp() override {
    c_.FCodigoEmpresa = 1;
    c_.FCodigoFuncContr = 10;
    c_.FCompet = Dt(2024, 5, 1);
    c_.FDataInicial = Dt(2024, 5, 1);
    c_.FDataFinal = Dt(2024, 5, 31);
    const pl::Variant nulo = pl::Variant::Null();
    c_.FcurCalculoRateio = Cursor(
        {{"CODIGOEMPRESA"}, {"CODIGOFUNCCONTR"}, {"CODIGOESTRUT", pl::ftString}, {"COMPET", pl::ftDate},
         {"CODIGOCENTROCUSTO", pl::ftFloat}, {"CODIGOOUTEMP"}, {"TIPOEVENTO"}, {"VALOREVENTO", pl::ftFloat}},
        {
            {1, 10, "03.01.50.01", D(Dt(2024, 5, 1)), 9, 0, 1, 100.0},    // counts
            {1, 10, "03.01.50.01", D(Dt(2024, 3, 1)), 9, 0, 3, -20.0},    // a deduction keeps its sign
            {1, 10, "03.01.50.01", D(Dt(2023, 12, 1)), 9, 0, 1, 1000.0},  // last year
            {1, 10, "03.01.50.01", D(Dt(2024, 6, 1)), 9, 0, 1, 2000.0},   // after the competence
            {1, 10, "03.01.50.02", D(Dt(2024, 5, 1)), 8, 0, 1, 40.0},     // another cost centre
            {1, 10, "03.01.50.01", D(Dt(2024, 4, 1)), nulo, 0, 1, 50.0},  // no cost centre
            {1, 10, "03.01.50.01", D(Dt(2024, 4, 1)), 9, 3, 1, 60.0},     // another company
            {1, 11, "03.01.50.01", D(Dt(2024, 5, 1)), 9, 0, 1, 3000.0},   // another contract
            {1, 10, "03.01.51.01", D(Dt(2024, 5, 1)), 9, 0, 1, 4000.0},   // another structure
            {1, 10, "03.01.50.03", D(Dt(2024, 5, 1)), 9, 0, 2, 7.0},      // neither earning nor deduction
            {1, 10, "98.04.02.01", D(Dt(2024, 5, 1)), 9, 0, 2, 5.0},      // "98" counts whatever the type
        },
        "CODIGOEMPRESA;CODIGOFUNCCONTR;CODIGOESTRUT");
    dados_.SetCodigoEmpresa(1);
    dados_.SetCodigoFuncContr(10);
    dados_.SetCompet(c_.FCompet);
  }

  double ValorPago(const pl::Variant& outEmp, const pl::Variant& centro, const std::string& estruturas,
                   bool pagoINSS) {
    TnMoxDadosProvisaoFeriasEmDiasRateio r(dados_);
    r.CodigoOutEmpEmp = outEmp;
    r.CodigoCentroCusto = centro;
    return TnMoxPegarValorPagoProvisaoFeriasEmDiasRateioUtil(r, c_, estruturas, pagoINSS).GetValorPago();
  }

  TCalculoContainer c_;
  TnMoxDadosProvisaoFeriasEmDias dados_;
};

TEST_F(ValorPagoRateio, ValorDaParcelaPorEstruturaCentroDeCustoECompetencia) {
  const pl::Variant nulo = pl::Variant::Null();
  struct Caso {
    const char* nome;
    pl::Variant outEmp, centro;
    std::string estruturas;
    bool pagoINSS;
    double esperado;
  } casos[] = {
      {"centro 9, ganhos e descontos do ano", nulo, 9, "03.01.50", false, 80},
      {"a regra do 98 conta um evento de outro tipo", nulo, 9, "98.04.02", false, 5},
      {"soma das estruturas", nulo, 9, "03.01.50;98.04.02", false, 85},
      {"outra empresa 3, centro 9", 3, 9, "03.01.50", false, 60},
      {"sem centro só casa com linhas sem centro", nulo, nulo, "03.01.50", false, 50},
      {"INSS pago: todos os centros do funcionário", nulo, 9, "03.01.50", true, 230},
      {"nenhuma estrutura", nulo, 9, "", false, 0},
  };
  for (const auto& caso : casos)
    EXPECT_DOUBLE_EQ(ValorPago(caso.outEmp, caso.centro, caso.estruturas, caso.pagoINSS), caso.esperado) << caso.nome;
}

// The in-memory cursor is given back as it was found: every row, the
// caller's filter on.
TEST_F(ValorPagoRateio, CursorVoltaComoEstava) {
  pl::TnClientDataSet& ds = *c_.FcurCalculoRateio;
  ds.SetFilter("VALOREVENTO < 3000");
  ds.SetFiltered(true);
  const int linhas = ds.RecordCount();
  EXPECT_DOUBLE_EQ(ValorPago(pl::Variant::Null(), 9, "03.01.50", false), 80);
  EXPECT_FALSE(ds.IsRanged());
  EXPECT_TRUE(ds.Filtered());
  EXPECT_EQ(ds.GetFilter(), "VALOREVENTO < 3000");
  EXPECT_EQ(ds.RecordCount(), linhas);
  EXPECT_EQ(ds.GetIndexFieldNames(), "CODIGOEMPRESA;CODIGOFUNCCONTR;CODIGOESTRUT");
}

// Without an apportionment cursor there is nothing paid.
TEST_F(ValorPagoRateio, SemCursorDeRateioNadaFoiPago) {
  c_.FcurCalculoRateio.reset();
  EXPECT_DOUBLE_EQ(ValorPago(pl::Variant::Null(), 9, "03.01.50", false), 0);
}

// The INSS base of a share is its paid value times the percentage of the
// matching entry of the INSS event of the vacation provision; other events'
// entries and other shares do not count.
TEST_F(ValorPagoRateio, BaseDoINSSPagoPelaParteDoRateioDoEvento5042) {
  auto base = [](int evento, double centro, int outEmp, double percentual) {
    auto b = std::make_unique<TDadosRateioBase>(evento, centro, outEmp, 0);
    b->Percentual = percentual;
    return b;
  };
  c_.FRateioBase.push_back(base(5041, 9, 3, 0.1));
  c_.FRateioBase.push_back(base(5042, 8, 0, 0.25));
  c_.FRateioBase.push_back(base(5042, 9, 0, 0.4));
  c_.FRateioBase.push_back(base(5042, 9, 3, 0.7));
  c_.FRateioBase.push_back(base(5043, 7, 0, 0.9));

  TnMoxDadosProvisaoFeriasEmDiasRateio r(dados_);
  struct Caso {
    const char* nome;
    double centro;
    int outEmp;
    double esperado;
  } casos[] = {
      {"centro 9, empresa 3", 9, 3, 70},
      {"centro 9", 9, 0, 40},
      {"centro 7 só tem o evento 5043", 7, 0, 0},
  };
  for (const auto& caso : casos) {
    TDadosRateio evento(5042, caso.centro, caso.outEmp, 0);
    evento.CodigoEstrut = "03.01.50";
    TnMoxPegarValorPagoINSSProvisaoFeriasEmDiasRateioUtil passo(c_, evento, r, dados_);
    EXPECT_DOUBLE_EQ(passo.GetValorBaseINSSEmpresaFerias(100), caso.esperado) << caso.nome;
  }

  // The paid value of the event's structure counts every cost centre.
  TDadosRateio evento(5042, 9, 3, 0);
  evento.CodigoEstrut = "03.01.50";
  TnMoxPegarValorPagoINSSProvisaoFeriasEmDiasRateioUtil passo(c_, evento, r, dados_);
  EXPECT_DOUBLE_EQ(passo.GetValorPago(), 230);
  // The employer INSS of the share's base (230 x 0.7 = 161) for its other
  // company, at the record's eSocial rates: 20 % + 5.8 %, in cents.
  dados_.SetCalcularINSSeSocialCP(true);
  dados_.SetPercentualEmpresa(20);
  dados_.SetPercentualTerceiros(5.8);
  EXPECT_DOUBLE_EQ(passo.GetValorPagoINSS(), 41.54);
}

}  // namespace
