// Employer INSS of the apportioned vacation provision in days: month INSS
// with and without the eSocial rates, paid INSS, final balance, branch
// transfer, adjustment and payment difference, and the write-back totals.
#include "wagecore/tests/ProvisaoFeriasEmDiasRateioApoio.h"

namespace teste_rateio {
namespace {

using teste_container::Cursor;

constexpr const char* cRem = "03.01.01.01";
constexpr const char* cTerco = "03.01.50.01";
constexpr const char* cINSS = "98.02.05.01";
constexpr int cEv = TCalculo::cEventoINSSProvisao;

class RateioINSS : public Funcionario {
 protected:
  // Share A: other company 7 (with a GPS table), cost centre 5, a quarter of
  // the earnings; share B: no other company, cost centre 6, three quarters.
  void DuasPartes(double valorA = 10, double valorB = 10) {
    Linhas({{cEv, 5, 7, valorA, cINSS, 2}, {cEv, 6, 0, valorB, cINSS, 2}});
    Ganhos({{5, 7, 100}, {6, 0, 300}});
    gps_ = {{7, true}};
  }
};

// Without the eSocial rates: a row of another company with a GPS table adds
// that company's INSS on the row, later taken for the days acquired; any
// other row gives the employee's whole month INSS, later scaled by the
// share's fraction (by ÷ 30 × days when the share has another company).
TEST_F(RateioINSS, MesSemESocialPelaGPSDaOutraEmpresa) {
  Linhas({{cEv, 5, 7, 100, cINSS, 2}, {cEv, 6, 0, 50, cINSS, 2}, {cEv, 8, 9, 40, cINSS, 2}});
  Ganhos({{5, 7, 100}, {6, 0, 300}, {8, 9, 100}});
  gps_ = {{7, true}};
  struct Caso {
    double mesFunc;
    double a, b, c;
  } casos[] = {{60, 1.67, 36, 5}, {0, 0, 0, 0}};
  for (const auto& k : casos) {
    e_.SetProvisaoMesINSS(k.mesFunc);
    auto r = Novo();
    r->CalcularRateio();
    const auto p = r->DadosRateioNormal();
    EXPECT_DOUBLE_EQ(p[0]->ProvisaoMesINSS(), 20);  // 20% of 100
    EXPECT_DOUBLE_EQ(p[2]->ProvisaoMesINSS(), k.mesFunc);
    r->Ratear();
    EXPECT_DOUBLE_EQ(p[0]->ProvisaoMesINSS(), k.a) << k.mesFunc;
    EXPECT_DOUBLE_EQ(p[1]->ProvisaoMesINSS(), k.b) << k.mesFunc;
    EXPECT_DOUBLE_EQ(p[2]->ProvisaoMesINSS(), k.c) << k.mesFunc;
    EXPECT_NEAR(r->Totais().ProvisaoMesINSS, k.a + k.b + k.c, 1e-9);
  }
}

// With the eSocial rates: the share's remuneration and one-third at the
// rates of its other company; a share without rates gets 0, and the
// provision record keeps the rates of the last share that set them.
TEST_F(RateioINSS, MesComESocialPelasAliquotasDaParte) {
  e_.SetCalcularINSSeSocialCP(true);
  aliquotas_ = {{7, TnAliquotasInss{1, 2, 3, 20, 4}}};
  Linhas({{101, 5, 7, 300, cRem}, {102, 5, 7, 100, cTerco}, {cEv, 5, 7, 10, cINSS, 2}});
  {
    auto r = Novo();
    r->CalcularRateio();
    EXPECT_DOUBLE_EQ(r->DadosRateioNormal()[0]->ProvisaoMesINSS(), 120);  // 400 * 30%
    EXPECT_DOUBLE_EQ(e_.PercentualEmpresa(), 20);
    EXPECT_DOUBLE_EQ(e_.PercentualTerceiros(), 2);
    EXPECT_DOUBLE_EQ(e_.PercentualEntidadeFinan(), 4);
  }
  Linhas({{101, 5, 7, 300, cRem}, {101, 6, 0, 200, cRem}, {cEv, 5, 7, 10, cINSS, 2}, {cEv, 6, 0, 10, cINSS, 2}});
  auto r = Novo();
  r->CalcularRateio();
  EXPECT_DOUBLE_EQ(r->DadosRateioNormal()[0]->ProvisaoMesINSS(), 90);
  EXPECT_DOUBLE_EQ(r->DadosRateioNormal()[1]->ProvisaoMesINSS(), 0);
  EXPECT_DOUBLE_EQ(e_.PercentualEmpresa(), 0);
  EXPECT_DOUBLE_EQ(e_.PercentualRateFap(), 0);
}

// Paid INSS comes only from rows of the INSS event whose other company has a
// GPS table: the employee's paid INSS by the share's fraction (else its fixed
// cost-centre percentage). Two rows of one share (class types) count it once
// in the total.
TEST_F(RateioINSS, PagoSoDasLinhasComGPSEUmaVezPorParte) {
  e_.SetPagoINSS(-90);
  Linhas({{cEv, 5, 7, 10, cINSS, 2, 0}, {cEv, 5, 7, 10, cINSS, 2, 1}, {cEv, 6, 0, 10, cINSS, 2}, {cEv, 8, 9, 10, cINSS, 2}});
  gps_ = {{7, true}};
  Ganhos({{5, 7, 100}, {6, 0, 200}});
  auto r = Novo();
  r->CalcularRateio();
  const auto p = r->DadosRateioNormal();
  EXPECT_DOUBLE_EQ(p[0]->PagoINSS(), -30);
  EXPECT_DOUBLE_EQ(p[1]->PagoINSS(), 0);
  EXPECT_DOUBLE_EQ(p[2]->PagoINSS(), 0);
  EXPECT_DOUBLE_EQ(r->Totais().PagoINSS, -30);

  Ganhos({{6, 0, 200}});
  fixo_ = {{5, 0.4}};
  auto fixo = Novo();
  fixo->CalcularRateio();
  EXPECT_DOUBLE_EQ(fixo->DadosRateioNormal()[0]->PagoINSS(), -36);
  EXPECT_DOUBLE_EQ(fixo->Totais().PagoINSS, -36);
}

// Final balance outside a transfer: the INSS of the employee's whole balance
// for the share's other company (remuneration and one-third; the eSocial
// base of the days of balance; the remuneration alone when a process keeps
// the one-third out), else the employee's INSS balance; the total takes the
// last share's.
TEST_F(RateioINSS, SaldoFinalPelaBaseDoFuncionario) {
  e_.SetSaldoFinalInss(500);
  e_.SetSaldoFinalRemuneracao(1000);
  e_.SetSaldoFinalTercoFerias(300);
  e_.SetProvisaoBaseInssPatronaleSocial(900);
  e_.SetDiasSaldoCompet(10);
  struct Caso {
    bool eSocial, processo;
    double base;
  } casos[] = {{false, false, 1300}, {true, false, 600}, {false, true, 1000}, {true, true, 1000}};
  for (const auto& k : casos) {
    DuasPartes();
    e_.SetCalcularINSSeSocialCP(k.eSocial);
    c_.FEmpresaTemProcessos = c_.FCalculoComProcessos = k.processo;
    auto terco = std::make_unique<TDadosEvento>(200);
    terco->CodigoEstrut = " 03.01.50.01 ";
    terco->Valor = 50;
    c_.FEventoCalculado.push_back(std::move(terco));
    processos_ = Cursor({{"ABRANGENCIADECISAO", pl::ftString}}, {{std::string("3;1")}});
    basesINSS_.clear();
    auto r = Novo();
    r->Ratear();
    const auto p = r->DadosRateioNormal();
    ASSERT_EQ(basesINSS_.size(), 1u);
    EXPECT_EQ(basesINSS_[0], std::make_pair(7, k.base));
    EXPECT_DOUBLE_EQ(p[0]->SaldoFinalINSS(), k.base * 0.2);
    EXPECT_DOUBLE_EQ(p[1]->SaldoFinalINSS(), 500);
    EXPECT_DOUBLE_EQ(r->Totais().SaldoFinalINSS, 500);
  }
}

// Open provision: only the INSS adjustment (the share's balance, for a share
// without other company by its fraction, less its part of the previous
// balance, month and paid INSS); closed: the same as payment difference.
// The write-back gets the totals of the shares.
TEST_F(RateioINSS, AjusteSeAbertaDiferencaSeQuitada) {
  e_.SetSaldoFinalInss(500);
  e_.SetSaldoFinalRemuneracao(1000);
  e_.SetSaldoFinalTercoFerias(300);
  e_.SetProvisaoMesINSS(60);
  e_.SetSaldoAnteriorInss(100);
  for (int status : {0, 1}) {
    DuasPartes();
    e_.SetStatus(status);
    auto r = Novo();
    r->CalcularRateio();
    r->Ratear();
    const auto p = r->DadosRateioNormal();
    EXPECT_DOUBLE_EQ(p[0]->ProvisaoMesINSS(), 0.17);  // 2 / 30 * 2.5
    EXPECT_DOUBLE_EQ(p[1]->ProvisaoMesINSS(), 45);
    const double a = 260 - (25 + 0.17), b = 375 - (75 + 45);
    EXPECT_DOUBLE_EQ(p[0]->AjusteINSS(), status == 0 ? a : 0) << status;
    EXPECT_DOUBLE_EQ(p[1]->AjusteINSS(), status == 0 ? b : 0) << status;
    EXPECT_DOUBLE_EQ(p[0]->DiferencaPagamentoINSS(), status == 0 ? 0 : a) << status;
    EXPECT_DOUBLE_EQ(p[1]->DiferencaPagamentoINSS(), status == 0 ? 0 : b) << status;
    r->AtualizarValoresINSSEmpresa();
    ASSERT_EQ(atualizados_.size(), 5u);
    EXPECT_NEAR(atualizados_[0], 45.17, 1e-9);
    EXPECT_DOUBLE_EQ(atualizados_[1], 0);
    EXPECT_NEAR(atualizados_[status == 0 ? 2 : 3], a + b, 1e-9);
    EXPECT_DOUBLE_EQ(atualizados_[status == 0 ? 3 : 2], 0);
    EXPECT_DOUBLE_EQ(atualizados_[4], 500);
  }
}

// In the competence of a branch transfer: paid INSS from the paid-INSS step
// (negated), the balance of the share's part of the employee's balance (a
// share without GPS table gets 0, not the share before it), the transfer by
// the fraction, and adjustment and difference by the transfer formula with
// opposite signs. In the month before the transfer both stay 0.
TEST_F(RateioINSS, CompetenciaDaTransferencia) {
  e_.SetPagoINSS(-50);
  e_.SetSaldoFinalRemuneracao(1000);
  e_.SetSaldoFinalTercoFerias(333.33);
  e_.SetSaldoFinalInss(400);
  e_.SetTransferenciaFilialInss(40);
  pagoINSS_ = {{7, 12}};
  struct Caso {
    bool competTroca;
    int status;
    double ajusteA, diferencaA;
  } casos[] = {{true, 0, 68.67, 0}, {true, 1, 0, -68.67}, {false, 0, 0, 0}, {false, 1, 0, 0}};
  for (const auto& k : casos) {
    DuasPartes();
    geraTransf_ = true;
    competTroca_ = k.competTroca;
    e_.SetStatus(k.status);
    auto r = Novo();
    r->CalcularRateio();
    r->Ratear();
    const auto p = r->DadosRateioNormal();
    if (k.competTroca) {
      EXPECT_DOUBLE_EQ(p[0]->PagoINSS(), -12);
      EXPECT_DOUBLE_EQ(p[0]->SaldoFinalINSS(), 66.67);  // 20% of 0.25 * 1333.33, cut
      EXPECT_DOUBLE_EQ(p[1]->SaldoFinalINSS(), 0);
      EXPECT_DOUBLE_EQ(r->Totais().SaldoFinalINSS, 66.67);
      EXPECT_DOUBLE_EQ(p[0]->TransferenciaFilialInss(), 10);
      EXPECT_DOUBLE_EQ(p[1]->TransferenciaFilialInss(), 30);
    }
    EXPECT_DOUBLE_EQ(p[0]->AjusteINSS(), k.ajusteA) << k.competTroca << k.status;
    EXPECT_DOUBLE_EQ(p[0]->DiferencaPagamentoINSS(), k.diferencaA) << k.competTroca << k.status;
  }
}

}  // namespace
}  // namespace teste_rateio
