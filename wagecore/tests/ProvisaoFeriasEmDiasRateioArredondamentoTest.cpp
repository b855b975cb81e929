// Closing rounding of the apportioned vacation provision in days: the
// difference between the employee's total and the shares goes whole to the
// share of greatest value, and the INSS totals written back reach their
// targets.
#include "wagecore/tests/ProvisaoFeriasEmDiasRateioApoio.h"

namespace teste_rateio {
namespace {

using teste_container::Cursor;

class Arredondamento : public Funcionario {
 protected:
  // A pass-less object (complementary mode, no shares of its own) over the
  // given shares.
  std::unique_ptr<TCalculo> Sobre(std::vector<std::unique_ptr<TRateio>>& partes) {
    rescCompl_ = true;
    auto r = Novo();
    for (auto& p : partes) r->AdicionarDadosArredondamento(*p);
    return r;
  }
  std::vector<std::unique_ptr<TRateio>> Partes(int n) {
    std::vector<std::unique_ptr<TRateio>> v;
    for (int i = 0; i < n; ++i) {
      v.push_back(std::make_unique<TRateio>(e_));
      v.back()->Seq = static_cast<std::int16_t>(i + 1);
    }
    return v;
  }
};

// One value: the whole difference to the greatest share (with its sign),
// rounded when stored; nothing when the shares already add up.
TEST_F(Arredondamento, DiferencaInteiraParaAMaiorParte) {
  struct Caso {
    const char* nome;
    std::vector<double> partes;
    double funcionario;
    std::vector<double> esperado;
    double desvio = 0;  // of the running total from the shares' sum
  } casos[] = {
      {"já soma", {10, 30, 20}, 60, {10, 30, 20}},
      {"centavo", {10, 30, 20}, 60.01, {10, 30.01, 20}},
      {"diferença grande inteira", {10, 30, 20}, 75, {10, 45, 20}},
      {"negativos: a mais perto de zero", {-10, 0, -20}, -30.05, {-10, -0.05, -20}},
      {"menos de meio centavo some", {10, 30, 20}, 60, {10, 30, 20}, 0.004},
  };
  for (const auto& k : casos) {
    auto partes = Partes(3);
    auto r = Sobre(partes);
    double soma = 0;
    for (std::size_t i = 0; i < 3; ++i) {
      partes[i]->SetPagoTercoFerias(k.partes[i]);
      soma += partes[i]->PagoTercoFerias();
    }
    soma += k.desvio;
    r->TotaisParaAjuste().PagoTercoFerias = soma;
    e_.SetPagoTercoFerias(k.funcionario);
    e_.SetSaldoAnteriorInss(0);
    r->AplicarArredondamentoProvisaoPagoTercoFerias();
    for (std::size_t i = 0; i < 3; ++i) EXPECT_DOUBLE_EQ(partes[i]->PagoTercoFerias(), k.esperado[i]) << k.nome << i;
    EXPECT_DOUBLE_EQ(r->Totais().PagoTercoFerias, soma) << k.nome;
  }
}

// With no share, no share changes, but the totals written back (paid INSS,
// INSS and FGTS differences, INSS adjustment) still reach their targets;
// the other totals stay.
TEST_F(Arredondamento, SemPartesOsTotaisDoINSSChegamAoAlvo) {
  std::vector<std::unique_ptr<TRateio>> nenhuma;
  auto r = Sobre(nenhuma);
  e_.SetPagoINSS(-90.004);
  e_.SetDiferencaPagamentoINSS(7);
  e_.SetDiferencaPagamentoFGTS(3);
  e_.SetProvisaoMesRemuneracao(100);
  e_.SetSaldoAnteriorInss(100);
  auto& t = r->TotaisParaAjuste();
  t.PagoINSS = -80;
  t.SaldoFinalINSS = 500;
  t.ProvisaoMesINSS = 45;
  t.AjusteINSS = 300;
  r->AplicarArredondamentoRateio();
  EXPECT_DOUBLE_EQ(r->Totais().PagoINSS, -90);
  EXPECT_DOUBLE_EQ(r->Totais().DiferencaPagamentoINSS, 7);
  EXPECT_DOUBLE_EQ(r->Totais().DiferencaPagamentoFGTS, 3);
  EXPECT_DOUBLE_EQ(r->Totais().AjusteINSS, 500 - (100 + 45 - 90));
  EXPECT_DOUBLE_EQ(r->Totais().ProvisaoMesRemuneracao, 0);
  EXPECT_DOUBLE_EQ(r->Totais().SaldoFinalINSS, 500);
}

// The INSS adjustment the shares' balance calls for goes to the greatest
// adjustment; none with shares of no adjustment, nor in the competence of a
// branch transfer. Without adjustment and difference the final balance is
// the previous one moved by the month's values.
TEST_F(Arredondamento, AjusteDoINSSPeloSaldoDasPartes) {
  struct Caso {
    double ajusteA, ajusteB;
    bool transferencia;
    double esperadoA, esperadoB, saldoFinal;
  } casos[] = {
      {200, 170, false, 205, 170, 500},   // target 500 - (100 + 45 - 20) = 375
      {0, 0, false, 0, 0, 125 + 40},      // previous 100 + month 45 - paid 20 + transfer 40
      {200, 170, true, 200, 170, 500},
  };
  for (const auto& k : casos) {
    auto partes = Partes(2);
    geraTransf_ = competTroca_ = k.transferencia;
    auto r = Sobre(partes);
    partes[0]->SetAjusteINSS(k.ajusteA);
    partes[1]->SetAjusteINSS(k.ajusteB);
    e_.SetSaldoAnteriorInss(100);
    e_.SetTransferenciaFilialInss(40);
    e_.SetPagoINSS(-20);
    auto& t = r->TotaisParaAjuste();
    t = TnTotaisRateioProvisaoFeriasEmDias{};
    t.AjusteINSS = k.ajusteA + k.ajusteB;
    t.SaldoFinalINSS = 500;
    t.ProvisaoMesINSS = 45;
    t.PagoINSS = -20;
    r->AplicarArredondamentoRateio();
    EXPECT_DOUBLE_EQ(partes[0]->AjusteINSS(), k.esperadoA) << k.ajusteA << k.transferencia;
    EXPECT_DOUBLE_EQ(partes[1]->AjusteINSS(), k.esperadoB) << k.ajusteA << k.transferencia;
    EXPECT_DOUBLE_EQ(r->Totais().SaldoFinalINSS, k.saldoFinal) << k.ajusteA << k.transferencia;
  }
}

// A whole pass: the apportioned shares of a complementary termination end
// adding up to the employee's paid values and differences.
TEST_F(Arredondamento, RescisaoComplementarFechaNosTotais) {
  rescCompl_ = true;
  listaRescCompl_ = Cursor({{"CodigoOutEmp", pl::ftFloat}, {"CodigoCentroCusto", pl::ftFloat}},
                           {{5.0, 0.0}, {0.0, 6.0}, {0.0, 7.0}});
  percRescCompl_ = {{1, 0.5}, {2, 0.3}, {3, 0.2}};
  c_.FDataDemFunc = pl::EncodeDate(2024, 5, 2);
  e_.SetPagoTercoFerias(-33.33);
  e_.SetPagoRemuneracao(-100.01);
  e_.SetDiferencaPagamentoRemuneracao(10.01);
  e_.SetDiferencaPagamentoTercoFerias(3.33);
  e_.SetProvisaoMesRemuneracao(3.33);
  auto r = Novo();
  r->CalcularRateioRescisaoComplementar();
  r->AplicarArredondamentoRateioRescComplementar();
  const auto p = r->DadosRateioRescCompl();
  double pagoTerco = 0, pagoRem = 0, difRem = 0, difTerco = 0, mes = 0;
  for (const TRateio* d : p) {
    pagoTerco += d->PagoTercoFerias();
    pagoRem += d->PagoRemuneracao();
    difRem += d->DiferencaPagamentoRemuneracao();
    difTerco += d->DiferencaPagamentoTercoFerias();
    mes += d->ProvisaoMesRemuneracao();
  }
  EXPECT_NEAR(pagoTerco, -33.33, 1e-9);
  EXPECT_NEAR(pagoRem, -100.01, 1e-9);
  EXPECT_NEAR(difRem, 10.01, 1e-9);
  EXPECT_NEAR(difTerco, 3.33, 1e-9);
  EXPECT_DOUBLE_EQ(p[2]->PagoTercoFerias(), -6.66);  // -6.67 was the greatest
  // the month values are not closed in this mode
  EXPECT_NEAR(mes, 3.34, 1e-9);
}

// A whole normal pass: the shares of every value the employee row records
// add up to its totals after the rounding, and the INSS totals written back
// equal the employee's paid INSS.
TEST_F(Arredondamento, PassoNormalFechaNosTotais) {
  Linhas({{101, 5, 0, 1000, "03.01.01.01"}, {101, 6, 0, 1000, "03.01.01.01"}, {101, 7, 0, 1000, "03.01.01.01"},
          {TCalculo::cEventoINSSProvisao, 5, 0, 10, "98.02.05.01", 2},
          {TCalculo::cEventoINSSProvisao, 6, 0, 10, "98.02.05.01", 2},
          {TCalculo::cEventoINSSProvisao, 7, 0, 10, "98.02.05.01", 2}});
  Ganhos({{5, 0, 1}, {6, 0, 1}, {7, 0, 1}});
  gps_ = {{0, true}};
  e_.SetProvisaoMesRemuneracao(250);
  e_.SetAjusteRemuneracao(10);
  e_.SetProvisaoMesINSS(50);
  e_.SetPagoINSS(-100);
  e_.SetSaldoFinalInss(400);
  auto r = Novo();
  r->CalcularRateio();
  r->Ratear();
  r->AplicarArredondamentoRateio();
  double mes = 0, ajuste = 0, pagoINSS = 0;
  for (const TRateio* d : r->DadosRateioNormal()) {
    mes += d->ProvisaoMesRemuneracao();
    ajuste += d->AjusteRemuneracao();
    pagoINSS += d->PagoINSS();
  }
  EXPECT_NEAR(mes, 250, 1e-9);
  EXPECT_NEAR(ajuste, 10, 1e-9);
  EXPECT_NEAR(pagoINSS, -100, 1e-9);
  r->AtualizarValoresINSSEmpresa();
  EXPECT_NEAR(atualizados_[1], -100, 1e-9);
}

}  // namespace
}  // namespace teste_rateio
