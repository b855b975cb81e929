// Complementary termination: each event loses what the employee's other
// termination records paid (IRRF only of records paid in the payment month,
// INSS only of records dated in it), FGTS under its equivalent structures,
// and the FGTS of the records goes to the earlier-payment totals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "wagecore/tests/ComplementaresApoio.h"

namespace {

using namespace teste_compl;

const pl::TDateTime kJan24 = pl::EncodeDate(2024, 1, 1);

// The employee's termination records: complement number and kind.
std::unique_ptr<pl::TnClientDataSet> Registros(const std::vector<std::pair<int, int>>& registros) {
  std::vector<std::vector<pl::Variant>> rows;
  rows.push_back({1, 0, 0, 1});  // a contract before the employee's
  for (const auto& [compl_, tipo] : registros) rows.push_back({1, 1, compl_, tipo});
  rows.push_back({2, 1, 0, 1});  // the same contract code in another company
  return teste_container::Cursor({{"CodigoEmpresa"}, {"CodigoFuncContr"}, {"Complementar"}, {"TipoRescisao"}},
                                 rows);
}

// A stored event of a termination record.
struct TReg {
  int Complementar = 0;
  std::string Estrut;
  int Evento = 0;
  double Base = 0, Valor = 0;
  pl::TDateTime DataPgtoResc = 0, DataResc = 0;
  int Empresa = 1;
};

std::unique_ptr<pl::TnClientDataSet> EventosRescisao(const std::vector<TReg>& linhas) {
  std::vector<TColuna> colunas = {{"CodigoEmpresa"},
                                  {"CodigoFuncContr"},
                                  {"Complementar"},
                                  {"CodigoEstrut", pl::ftString},
                                  {"CodigoEvento"},
                                  {"CodigoProced"},
                                  {"BaseEvento", pl::ftFloat},
                                  {"ReferEvento", pl::ftFloat},
                                  {"ValorEvento", pl::ftFloat},
                                  {"PercMultaFGTS", pl::ftFloat},
                                  {"DataPgtoResc", pl::ftDate},
                                  {"OrdemCalculo"},
                                  {"CodigoSaque"},
                                  {"EmiteGRFC", pl::ftString},
                                  {"DataResc", pl::ftDate},
                                  {"TipoRescisao"},
                                  {"CodigoPerCalculo"},
                                  {"EmiteGRFCOriginal", pl::ftString},
                                  {"CodigoSindDissidioEmp"}};
  std::vector<std::vector<pl::Variant>> rows;
  for (const auto& l : linhas)
    rows.push_back({l.Empresa, 1, l.Complementar, l.Estrut, l.Evento, 0, l.Base, 0.0, l.Valor, 0.0,
                    D(l.DataPgtoResc), 0, 0, "1", D(l.DataResc), 1, 0, "1", pl::Variant()});
  return teste_container::Cursor(colunas, rows, "CodigoEmpresa;CodigoFuncContr;Complementar;CodigoEstrut;CodigoEvento");
}

struct TRatResc {
  int Complementar = 0;
  std::string Estrut;
  int Evento = 0;
  double CentroCusto = 0;
  int OutEmp = 0;
  double Base = 0, Valor = 0;
};

std::unique_ptr<pl::TnClientDataSet> RateiosRescisao(const std::vector<TRatResc>& linhas) {
  std::vector<std::vector<pl::Variant>> rows;
  for (const auto& l : linhas)
    rows.push_back({1, 1, l.Complementar, l.Estrut, l.Evento, 0, l.CentroCusto, l.OutEmp, l.Base, 0.0, l.Valor, 0});
  return teste_container::Cursor({{"CodigoEmpresa"},
                                  {"CodigoFuncContr"},
                                  {"Complementar"},
                                  {"CodigoEstrut", pl::ftString},
                                  {"CodigoEvento"},
                                  {"CodigoProced"},
                                  {"CodigoCentroCusto", pl::ftFloat},
                                  {"CodigoOutEmp"},
                                  {"BaseEvento", pl::ftFloat},
                                  {"ReferEvento", pl::ftFloat},
                                  {"ValorEvento", pl::ftFloat},
                                  {"CodigoProfTipoAula"}},
                                 rows);
}

// Complement `complementar` of a termination of the given kind, paid on `dataPgto`.
struct TRescCompl : TRunCompl {
  TRescCompl(int complementar, int tipoRescisao, pl::TDateTime dataPgto) : TRunCompl(tncfRescisaoCompl, kJan24, dataPgto) {
    c.FRescisaoComplementar = static_cast<std::int16_t>(complementar);
    c.FTipoRescisao = static_cast<TnTipoRescisao>(tipoRescisao);
  }
};

TEST(RescisaoComplementar, SoORegistroDaRescisaoAlemDoComplementoDaTudo) {
  TRescCompl r(2, 2, pl::EncodeDate(2024, 1, 25));
  Inserir(r.c, {100, 1, "01.01.01.01", 1, 3500.00});
  Inserir(r.c, {900, 80, "98.02.01", 3, 350.00, 3500.00});
  Inserir(r.c, {910, 81, "98.04.01", 3, 250.00});
  Inserir(r.c, {920, 82, "98.01.01", 4, 280.00, 3500.00, true, false});
  Totais(r.c);
  const pl::TDateTime resc = pl::EncodeDate(2024, 1, 10), pgto = pl::EncodeDate(2024, 1, 15);
  r.c.curRescisaoCalcs = Registros({{0, 1}, {2, 2}});
  r.c.curRescisaoEvento = EventosRescisao({
      {0, "01.01.01.01", 100, 0, 3000.00, pgto, resc},
      {0, "98.01.01", 920, 3000.00, 240.00, pgto, resc},
      {0, "98.02.01", 900, 3000.00, 300.00, pgto, resc},
      {0, "98.04.01", 910, 0, 200.00, pgto, resc},
      // The complement's own earlier rows.
      {2, "01.01.01.01", 100, 0, 999.00, pgto, resc},
      // The same contract code in another company.
      {0, "01.01.01.01", 100, 0, 777.00, pgto, resc, 2},
  });
  r.calc.CalcularRescisaoCompl();
  EXPECT_DOUBLE_EQ(Evento(r.c, 100).Valor, 500.00);
  EXPECT_DOUBLE_EQ(Evento(r.c, 900).Valor, 50.00);
  EXPECT_DOUBLE_EQ(Evento(r.c, 910).Valor, 50.00);
  EXPECT_DOUBLE_EQ(Evento(r.c, 920).Valor, 40.00);
  EXPECT_DOUBLE_EQ(Evento(r.c, 920).Base, 500.00);
  EXPECT_DOUBLE_EQ(Evento(r.c, 5021).Valor, 500.00);
  EXPECT_DOUBLE_EQ(Evento(r.c, 5023).Valor, 100.00);
  EXPECT_TRUE(r.c.FGravarEv);
}

// IRRF is taken back only from terminations paid in the month of the
// current payment, INSS only from terminations dated in it.
TEST(RescisaoComplementar, IRRFPeloMesDoPagamentoEINSSPeloMesDaRescisao) {
  struct Caso {
    const char* nome;
    pl::TDateTime resc, pgtoResc, pgto;
    double inss, irrf;
  };
  const Caso casos[] = {
      {"rescisão em dezembro paga em janeiro", pl::EncodeDate(2023, 12, 28), pl::EncodeDate(2024, 1, 5),
       pl::EncodeDate(2024, 1, 25), 350.00, 50.00},
      {"rescisão e pagamento no mês", pl::EncodeDate(2024, 1, 10), pl::EncodeDate(2024, 1, 15),
       pl::EncodeDate(2024, 1, 25), 50.00, 50.00},
      {"complemento pago no mês seguinte", pl::EncodeDate(2024, 1, 10), pl::EncodeDate(2024, 1, 15),
       pl::EncodeDate(2024, 2, 5), 350.00, 250.00},
      {"mesmo mês de outro ano", pl::EncodeDate(2023, 1, 10), pl::EncodeDate(2023, 1, 15),
       pl::EncodeDate(2024, 1, 25), 350.00, 250.00},
  };
  for (const Caso& caso : casos) {
    TRescCompl r(1, 3, caso.pgto);
    Inserir(r.c, {100, 1, "01.01.01.01", 1, 3500.00});
    Inserir(r.c, {900, 80, "98.02.01", 3, 350.00});
    Inserir(r.c, {910, 81, "98.04.01", 3, 250.00});
    r.c.curRescisaoCalcs = Registros({{0, 1}, {1, 3}});
    r.c.curRescisaoEvento = EventosRescisao({
        {0, "01.01.01.01", 100, 0, 3000.00, caso.pgtoResc, caso.resc},
        {0, "98.02.01", 900, 0, 300.00, caso.pgtoResc, caso.resc},
        {0, "98.04.01", 910, 0, 200.00, caso.pgtoResc, caso.resc},
    });
    r.calc.CalcularRescisaoCompl();
    EXPECT_DOUBLE_EQ(Evento(r.c, 100).Valor, 500.00) << caso.nome;
    EXPECT_DOUBLE_EQ(Evento(r.c, 900).Valor, caso.inss) << caso.nome;
    EXPECT_DOUBLE_EQ(Evento(r.c, 910).Valor, caso.irrf) << caso.nome;
  }
}

// FGTS of a difference complement: 98.01.04 is taken in the first pass by
// the termination's 98.01.04 (or, without it, its 98.01.13) and in the
// second by its 98.01.15; the events after it start again in the first pass.
TEST(RescisaoComplementar, FGTSPelasEstruturasEquivalentes) {
  for (bool tem0104 : {true, false}) {
    TRescCompl r(1, 3, pl::EncodeDate(2024, 1, 25));
    Inserir(r.c, {940, 82, "98.01.04", 4, 150.00, 1875.00});
    Inserir(r.c, {960, 82, "98.01.01", 4, 200.00, 2500.00});
    r.c.FCloneCurEventoEstrut = teste_container::CursorEvento(
        {teste_container::Evento(1, 940, "98.01.04"), teste_container::Evento(2, 944, "98.01.13"),
         teste_container::Evento(3, 945, "98.01.15"), teste_container::Evento(4, 960, "98.01.01"),
         teste_container::Evento(5, 961, "98.01.10")},
        "CODIGOESTRUT");
    const pl::TDateTime d = pl::EncodeDate(2024, 1, 10);
    std::vector<TReg> linhas = {
        {0, "98.01.13", 944, 1000.00, 80.00, d, d},
        {0, "98.01.15", 945, 375.00, 30.00, d, d},
        {0, "98.01.01", 960, 1500.00, 120.00, d, d},
        {0, "98.01.10", 961, 625.00, 50.00, d, d},
    };
    if (tem0104) linhas.push_back({0, "98.01.04", 940, 1250.00, 100.00, d, d});
    r.c.curRescisaoCalcs = Registros({{0, 1}, {1, 3}});
    r.c.curRescisaoEvento = EventosRescisao(linhas);
    r.calc.CalcularRescisaoCompl();
    const TDadosEvento& fgts = Evento(r.c, 940);
    EXPECT_DOUBLE_EQ(fgts.Valor, tem0104 ? 20.00 : 40.00) << tem0104;
    EXPECT_DOUBLE_EQ(fgts.Base, tem0104 ? 250.00 : 500.00) << tem0104;
    EXPECT_DOUBLE_EQ(Evento(r.c, 960).Valor, 80.00) << tem0104;
    EXPECT_DOUBLE_EQ(Evento(r.c, 960).Base, 1000.00) << tem0104;
    // The 98.01.15 of the termination is an earlier 13th-salary FGTS payment.
    EXPECT_DOUBLE_EQ(r.calc.FBaseMesAnt13, 375.00) << tem0104;
    EXPECT_DOUBLE_EQ(r.calc.FValorMesAnt, 30.00) << tem0104;
    EXPECT_DOUBLE_EQ(r.calc.FBaseMesAntNormal, 0) << tem0104;
  }
}

// Two earlier records: the INSS on the vacation is worked out once from the
// base left after event 950, by the band of that base.
TEST(RescisaoComplementar, INSSDeFeriasRecalculadoPelaFaixaUmaVez) {
  TRescCompl r(2, 3, pl::EncodeDate(2024, 1, 25));
  r.c.FTemFerias = true;
  Inserir(r.c, {905, 80, "98.02.03", 3, 40.00, 500.00});
  Inserir(r.c, {906, 10, "98.03.02", 3, 10.00, 100.00});
  Inserir(r.c, {950, 80, "98.02.05", 4, 0.0, 2000.00, false, false});
  Totais(r.c);
  std::vector<TColuna> tipo;
  for (int i = 0; i < 11; ++i) tipo.push_back({"C" + std::to_string(i)});
  r.c.FcurTipoContrato = teste_container::Cursor(tipo, {{1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}});
  r.c.FcurFaixaINSS = teste_container::Cursor(
      {{"CODIGOTABINSS"}, {"LIMITEDE", pl::ftFloat}, {"LIMITEATE", pl::ftFloat}, {"ALIQUOTA", pl::ftFloat},
       {"DEDUZIR", pl::ftFloat}},
      {{1, 0.0, 1412.00, 7.5, 0.0}, {1, 1412.01, 2666.68, 9.0, 21.18}, {1, 2666.69, 4000.03, 12.0, 101.18}},
      "CODIGOTABINSS;LIMITEDE");
  r.c.curRescisaoCalcs = Registros({{0, 1}, {1, 3}, {2, 3}});
  r.c.curRescisaoEvento = EventosRescisao({});
  r.calc.CalcularRescisaoCompl();
  const TDadosEvento& inss = Evento(r.c, 905);
  EXPECT_DOUBLE_EQ(inss.Base, 1500.00);
  EXPECT_DOUBLE_EQ(inss.Referencia, 9.0);
  EXPECT_NEAR(inss.Valor, 113.82, 1e-9);
  EXPECT_TRUE(inss.Gravar);
  // 98.03.02 ends at 0 and is not recorded.
  EXPECT_DOUBLE_EQ(Evento(r.c, 906).Valor, 0);
  EXPECT_FALSE(Evento(r.c, 906).Gravar);
  EXPECT_NEAR(Evento(r.c, 5023).Valor, 113.82, 1e-9);
  // Only INSS left: nothing ordinary to record.
  EXPECT_FALSE(r.c.FGravarEv);
}

TEST(RescisaoComplementar, RateioPerdeOQueARescisaoRateouNaMesmaChave) {
  TRescCompl r(1, 2, pl::EncodeDate(2024, 1, 25));
  Inserir(r.c, {100, 1, "01.01.01.01", 1, 3500.00});
  Inserir(r.c, {900, 80, "98.02.01", 3, 350.00});
  Totais(r.c);
  TDadosRateio& a = Rateio(r.c, 100, 10, 0, 2000.00);
  TDadosRateio& b = Rateio(r.c, 100, 20, 0, 1500.00);
  TDadosRateio& inss = Rateio(r.c, 900, 10, 0, 350.00);
  // A termination dated in December: its INSS stays in the January complement.
  const pl::TDateTime resc = pl::EncodeDate(2023, 12, 28), pgto = pl::EncodeDate(2024, 1, 5);
  r.c.curRescisaoCalcs = Registros({{0, 1}, {1, 2}});
  r.c.curRescisaoEvento = EventosRescisao({
      {0, "01.01.01.01", 100, 0, 3000.00, pgto, resc},
      {0, "98.02.01", 900, 0, 300.00, pgto, resc},
  });
  r.c.FcurRescisaoRateio = RateiosRescisao({
      {0, "01.01.01.01", 100, 10, 0, 0, 1800.00},
      {0, "01.01.01.01", 100, 20, 0, 0, 1200.00},
      {0, "98.02.01", 900, 10, 0, 0, 300.00},
  });
  r.calc.CalcularRescisaoCompl();
  EXPECT_DOUBLE_EQ(a.Valor, 200.00);
  EXPECT_DOUBLE_EQ(b.Valor, 300.00);
  EXPECT_DOUBLE_EQ(Evento(r.c, 900).Valor, 350.00);
  EXPECT_DOUBLE_EQ(inss.Valor, 350.00);
}

// Without receipts of the competence the integration adds nothing, but the
// termination is still recorded.
TEST(RescisaoComplementar, RescisaoIntermitenteGravaEIntegraOsRecibos) {
  TRunCompl r(tncfRescisao, kJan24, pl::EncodeDate(2024, 1, 25));
  r.calc.CalcularRescisaoIntermitente();
  EXPECT_TRUE(r.c.FGravarEv);
}

}  // namespace
