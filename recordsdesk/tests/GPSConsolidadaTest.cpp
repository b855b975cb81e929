// The consolidated GPS compensation's arithmetic and the clearing of the
// compensation records.
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "platform/core/DateUtils.h"
#include "platform/data/ClientDataSet.h"
#include "recordsdesk/taxdebits/gps/nMoxOGPSConsolidada.h"

namespace {

using pl::EncodeDate;
using pl::TDateTime;

class TGPSConsolidadaTeste : public TnMoxOGPSConsolidada {
 public:
  std::map<TDateTime, double> cotacoes;  // form 2 and 3 alike

 protected:
  double PegarCotacao(TDateTime d, int) override {
    auto it = cotacoes.find(d);
    return it == cotacoes.end() ? 0 : it->second;
  }
};

std::unique_ptr<pl::TnClientDataSet> Detalhes(
    std::initializer_list<std::tuple<int, std::int64_t, TDateTime, double>> linhas) {
  auto d = std::make_unique<pl::TnClientDataSet>("curCompINSSDet");
  d->AddField("CodigoEmpresa", pl::ftInteger);
  d->AddField("CodigoINSSComp", pl::ftLargeint);
  d->AddField("CompetComp", pl::ftDate);
  d->AddField("ValorComp", pl::ftFloat);
  d->CreateDataSet();
  for (const auto& [e, c, m, v] : linhas) d->AppendRecord({e, pl::Variant(c), pl::Variant::FromDate(m), v});
  d->SetIndexFieldNames("CodigoEmpresa;CodigoINSSComp");
  return d;
}

TDateTime M(int ano, int mes) { return EncodeDate(ano, mes, 1); }

// Months of correction: one month gives an index of 1 whatever the form,
// none gives 0 (nothing is taken off the amount used), more add the
// quotations of the months between to the form's start.
TEST(GPSConsolidadaCalculo, GPSConsolidadaIndicePorMesesDeCorrecao) {
  TGPSConsolidadaTeste g;
  g.cotacoes = {{M(2025, 3), 0.5}, {M(2025, 4), 0.7}};
  auto det = Detalhes({});
  struct Caso {
    int tipo, forma;
    TDateTime correcao, inicio;
    double valorComp, esperadoOrig;
  };
  const Caso casos[] = {
      {1, 2, M(2025, 5), M(2025, 5), 101, 100},    // N 1 (type 1 counts the next month)
      {2, 1, M(2025, 5), M(2025, 5), 101, 101},    // N 0
      {2, 2, M(2025, 2), M(2025, 5), 103.2, 100},  // N 3, form 2: 2 + 0.5 + 0.7
      {2, 1, M(2025, 2), M(2025, 5), 102.2, 100},  // form 1 starts at 1
      {2, 4, M(2025, 2), M(2025, 5), 101.2, 100},  // other forms at 0
  };
  for (const Caso& c : casos) {
    const TValorCompensacao r = g.CalcularValorCompensacaoCruzada(
        c.tipo, 1, 5, 1, c.forma, c.correcao, c.inicio, M(2025, 1), c.valorComp, 1000, 0, *det, false);
    EXPECT_NEAR(r.Valor, c.esperadoOrig, 1e-9) << c.tipo << "/" << c.forma;
    EXPECT_DOUBLE_EQ(r.ValorCorrigido, c.valorComp);
    EXPECT_DOUBLE_EQ(r.SaldoCorrig, 1000);
  }
}

// The accumulated Selic of a compensation (Lei 9.250/1995, art. 39, § 4):
// the monthly rates from the month after the payment to the month before
// the compensation, plus 1 % for the month of the compensation, which is
// the month the GPS is paid (the month after its competence; the 13th's
// and the receipts' GPS in the competence itself). Rates of 2025 below;
// each expectation summed by hand.
TEST(GPSConsolidadaCalculo, GPSConsolidadaSelicDosMesesEntrePagamentoECompensacao) {
  const std::map<TDateTime, double> selic = {{M(2025, 1), 1.01}, {M(2025, 2), 0.99}, {M(2025, 3), 0.96},
                                             {M(2025, 4), 1.06}, {M(2025, 5), 1.14}, {M(2025, 6), 1.10},
                                             {M(2025, 7), 1.28}};
  auto cotacao = [&](TDateTime d, int forma) {
    EXPECT_EQ(forma, 1);
    auto it = selic.find(d);
    return it == selic.end() ? 0.0 : it->second;
  };
  struct Caso {
    int tipo, forma;
    TDateTime pagamento, competencia;
    double esperado;
    const char* porque;
  };
  const Caso casos[] = {
      {1, 1, M(2025, 4), M(2025, 6), 1.14 + 1.10 + 1, "paid in April, GPS of June paid in July: May, June"},
      {1, 1, M(2025, 1), M(2025, 6), 0.99 + 0.96 + 1.06 + 1.14 + 1.10 + 1, "February to June"},
      {3, 1, M(2025, 4), M(2025, 6), 1.14 + 1.10 + 1, "retention payments also paid the month after"},
      {10, 1, M(2025, 5), M(2025, 6), 1.10 + 1, "complementary payroll: June"},
      {2, 1, M(2025, 1), M(2025, 5), 0.99 + 0.96 + 1.06 + 1, "13th: compensated in its competence"},
      {4, 1, M(2025, 3), M(2025, 6), 1.06 + 1.14 + 1, "receipts: April, May"},
      {1, 1, M(2025, 5), M(2025, 5), 1, "compensated the month after the payment: 1 % only"},
      {2, 1, M(2025, 5), M(2025, 5), 0, "compensated in the payment's month: nothing"},
      {1, 1, M(2025, 7), M(2025, 5), 0, "payment after the compensation: nothing"},
      {1, 3, M(2025, 1), M(2025, 6), 0, "form 3 is not corrected"},
      {1, 1, 0, M(2025, 6), 0, "no correction month"},
  };
  for (const Caso& c : casos)
    // Mid-month dates: only the months count.
    EXPECT_NEAR(SomarCorrecaoCompensacao(c.tipo, c.forma, c.competencia + 14,
                                         c.pagamento == 0 ? TDateTime(0) : c.pagamento + 9, cotacao),
                c.esperado, 1e-9)
        << c.porque;
}

// What is used: the whole corrected balance left when no amount is asked
// for (but not in a monetary-only run), never more than the balance left;
// form 3 ignores the accumulated correction and uses the uncorrected share.
TEST(GPSConsolidadaCalculo, GPSConsolidadaSaldoUsado) {
  TGPSConsolidadaTeste g;
  auto det = Detalhes({{1, 5, M(2025, 2), 100}, {1, 5, M(2025, 3), 50}, {1, 6, M(2025, 3), 999}});
  auto calc = [&](int forma, double valor, bool monetaria) {
    return g.CalcularValorCompensacaoCruzada(2, 1, 5, 1, forma, M(2025, 5), M(2025, 5), M(2025, 1), valor,
                                             1000, 30, *det, monetaria);
  };
  TValorCompensacao r = calc(2, 0, false);
  EXPECT_DOUBLE_EQ(r.SaldoCorrig, 1030);
  EXPECT_DOUBLE_EQ(r.ValorCorrigido, 880);  // compensation 6's 999 is not summed
  EXPECT_DOUBLE_EQ(r.SaldoCompCorrig, 1030);
  EXPECT_DOUBLE_EQ(calc(2, 0, true).ValorCorrigido, 0);
  EXPECT_DOUBLE_EQ(calc(2, 5000, false).ValorCorrigido, 880);
  EXPECT_DOUBLE_EQ(calc(2, 200, false).ValorCorrigido, 200);
  r = calc(3, 0, false);
  EXPECT_DOUBLE_EQ(r.SaldoCorrig, 1000);
  EXPECT_DOUBLE_EQ(r.ValorCorrigido, 850);
  EXPECT_DOUBLE_EQ(r.ValorCorrigido, r.Valor);
}

TEST(GPSConsolidadaCalculo, GPSConsolidadaDetalheAnteriorACompetencia) {
  TGPSConsolidadaTeste g;
  auto det = Detalhes({{1, 5, M(2024, 12), 100}});
  try {
    g.CalcularValorCompensacaoCruzada(2, 1, 5, 1, 2, M(2025, 5), M(2025, 5), M(2025, 1), 10, 1000, 0, *det,
                                      false);
    ADD_FAILURE();
  } catch (const std::exception& e) {
    EXPECT_STREQ(
        e.what(),
        "Compensação (Codigo 5) possuí detalhamento com período inferior a competência para correção.");
  }
}

TEST(GPSConsolidadaRegistros, GPSConsolidadaLimparRegistros) {
  TDadosCompDet d;
  d.CodigoEmpresa = 3;
  d.ClassifOrgan = pl::Variant(std::string("01"));
  d.CodigoOutEmp = pl::Variant(7);
  d.CodigoTabctbComp = pl::Variant(2);
  d.OrigemDado = 0;
  d.ValorTotal = 5;
  d.Limpar();
  EXPECT_EQ(d.OrigemDado, 1);
  EXPECT_TRUE(d.ClassifOrgan.IsNull());
  EXPECT_TRUE(d.CodigoOutEmp.IsNull());
  EXPECT_TRUE(d.CodigoTabctbComp.IsNull());
  EXPECT_EQ(d.CodigoEmpresa, 0);
  EXPECT_EQ(d.ValorTotal, 0);

  TDadoCompRealizada r;
  r.CodigoOutEmp = pl::Variant::Null();
  r.CompensRealiz = "1";
  r.Limpar();
  EXPECT_FALSE(r.CodigoOutEmp.IsNull());
  EXPECT_EQ(r.CodigoOutEmp.AsInteger(), 0);
  EXPECT_FALSE(r.ClassifOrgan.IsNull());
  EXPECT_EQ(r.ClassifOrgan.AsString(), "");
  EXPECT_EQ(r.CompensRealiz, "");

  TDadosCompCruzada c;
  c.CodigoTabCTB = pl::Variant(4);
  c.ValorCorrecaoAcumulado = 17;
  c.SaldoFinal = 700;
  c.JaUtilizou = true;
  c.Limpar();
  EXPECT_EQ(c.CodigoTabCTB.AsInteger(), 4);
  EXPECT_DOUBLE_EQ(c.ValorCorrecaoAcumulado, 17);
  EXPECT_DOUBLE_EQ(c.SaldoFinal, 0);
  EXPECT_FALSE(c.JaUtilizou);

  const TChaveCompDet k = TChaveCompDet::Create(9, 1, 2, pl::Variant::Null(), pl::Variant(std::string("X")));
  EXPECT_EQ(k.CodigoINSSComp, 9);
  EXPECT_EQ(k.CodigoEstab, 2);
  EXPECT_TRUE(k.CodigoOutEmp.IsNull());
  EXPECT_EQ(TChaveCompRealizada::Create(9, 1).CodigoEmpresa, 1);
}

}  // namespace
