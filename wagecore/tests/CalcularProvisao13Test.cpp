// The 13th-salary provision's arithmetic: the month's accrual by twelfths,
// the adjustment over last month's balance, a termination before the union's
// minimum days, a maternity licence in the month, the closing in December,
// the dropping of amounts that cancel, and the spreading of the differences
// over the shares.
#include <gtest/gtest.h>

#include "platform/core/DateUtils.h"
#include "wagecore/tests/support/Provisao13Apoio.h"

namespace {

using pl::EncodeDate;
using teste_container::D;
using namespace teste_provisao13;

class Provisao13 : public ::testing::Test {
 protected:
  void SetUp() override {
    c.FCodigoEmpresa = 1;
    c.FCodigoFuncContr = 10;
    Competencia(2024, 7);
    c.FcurProvisao = SaldoAnterior(0);
    p = std::make_unique<TProvisao13Teste>(c, parametros);
  }
  void Competencia(int ano, int mes) {
    c.FCompet = EncodeDate(ano, mes, 1);
    c.FDataInicial = c.FCompet;
    c.FDataFinal = pl::EndOfTheMonth(c.FCompet);
  }
  TDadosProvisao13& d() { return p->GetDadosProvisao13(); }
  // The month's remuneration as the base sums it from the events.
  void Remuneracao(double salBase) {
    d().SalBase = salBase;
    d().Adicional = d().MediaHoraExtra = d().MediaValorVar = 0;
  }

  TCalculoContainer c;
  pl::TParams parametros = teste_provisao::ParametrosInsercao();
  std::unique_ptr<TProvisao13Teste> p;
};

TEST_F(Provisao13, MesPorAvosEAjusteSobreOSaldoAnterior) {
  struct Caso {
    const char* nome;
    int avos;
    double saldoAnterior, mes, ajuste, saldo;
  } casos[] = {
      {"sete avos, sem saldo anterior", 7, 0, 100, 600, 700},
      {"saldo anterior em dia", 7, 600, 100, 0, 700},
      // 700 - 100 - 800 = -200: the month is kept, the adjustment takes it back.
      {"saldo anterior maior", 7, 800, 100, -200, 700},
      // Adjustment -100 cancels the month's 100: both are dropped.
      {"ajuste anula o mes", 7, 700, 0, 0, 700},
  };
  // A contract whose vacation, not its 13th, is by day: the 13th stays by twelfths.
  c.FcurTipoContrato = Cursor({{"ProporcCalculoFeriasDia", pl::ftString}, {"ProporcCalculo13Dia", pl::ftString}},
                              {{"1", "0"}});
  for (const Caso& k : casos) {
    c.FcurProvisao = SaldoAnterior(k.saldoAnterior);
    p->FFuncDem = false;
    p->SetAvosProvisao(k.avos);
    Remuneracao(1200);
    d().Saldo = 0;
    p->CalcularTotaisProvisao();
    EXPECT_DOUBLE_EQ(d().Mes, k.mes) << k.nome;
    EXPECT_DOUBLE_EQ(d().Ajuste, k.ajuste) << k.nome;
    EXPECT_DOUBLE_EQ(d().Saldo, k.saldo) << k.nome;
  }
}

TEST_F(Provisao13, DemitidoAntesDosDiasMinimosDoSindicatoNaoProvisionaOMes) {
  c.FcurProvisao = SaldoAnterior(600, 120, 48, 6);
  c.curRescisao = CursorPosicional(9, 8, D(EncodeDate(2024, 7, 10)), pl::ftDate);
  p->SetAvosProvisao(7);
  for (int minimo : {15, 10}) {
    c.curSindicato = CursorPosicional(83, 82, minimo);
    p->FFuncDem = true;
    Remuneracao(1200);
    d().SaldoINSS = 999;
    d().SaldoFGTS = 96;
    d().SaldoPIS = 12;
    EXPECT_EQ(p->NaoCalcularFuncionarioDemitionoMes(), minimo == 15);
    p->CalcularTotaisProvisao();
    if (minimo == 15) {
      // Nothing of the month; the balances repeat June's.
      EXPECT_DOUBLE_EQ(d().Mes, 0);
      EXPECT_DOUBLE_EQ(d().MesFGTS, 0);
      EXPECT_DOUBLE_EQ(d().Saldo, 600);
      EXPECT_DOUBLE_EQ(d().SaldoINSS, 120);
      EXPECT_DOUBLE_EQ(d().SaldoFGTS, 48);
      EXPECT_DOUBLE_EQ(d().SaldoPIS, 6);
      EXPECT_DOUBLE_EQ(d().Ajuste, 0);
    } else {
      // Day 10 reaches a minimum of 10: the month counts.
      EXPECT_DOUBLE_EQ(d().Mes, 100);
      EXPECT_DOUBLE_EQ(d().MesFGTS, 8);
      EXPECT_DOUBLE_EQ(d().SaldoFGTS, 56);
    }
  }
}

TEST_F(Provisao13, LicencaMaternidadeNoMesLevaOMesParaOAjuste) {
  c.FcurProvisao = SaldoAnterior(500, 100);
  c.FTemAvosLicMatCompet = true;
  c.FAvos13 = 7;
  c.FAvos13API = 0;
  c.FAvos13LicMat = 1;
  p->SetAvosProvisao(7);
  Remuneracao(1200);
  d().SaldoINSS = 140;
  d().MesINSS = 20;
  d().SaldoFGTS = 96;
  p->CalcularTotaisProvisao();
  const double mesFGTS = d().MesFGTS;
  p->CalcularAjusteAvos();
  // Six twelfths (seven less the licence's one): 600 over last month's 500.
  EXPECT_DOUBLE_EQ(d().Saldo, 600);
  EXPECT_DOUBLE_EQ(d().Mes, 0);
  EXPECT_DOUBLE_EQ(d().MesINSS, 0);
  EXPECT_DOUBLE_EQ(d().MesPIS, 0);
  EXPECT_DOUBLE_EQ(d().MesFGTS, mesFGTS);
  EXPECT_DOUBLE_EQ(d().Ajuste, 100);
  EXPECT_DOUBLE_EQ(d().AjusteINSS, 40);
  EXPECT_EQ(p->GetAvosProvisao(), 7);
}

// December closes the provision when the 13th is paid: the second
// instalment pays the whole 13th (event 04.02, 1250) and discounts the
// advance paid in November (04.01, 600) by its own discount event
// (04.01.01.02, a deduction), which is no second advance. A 13th not paid by
// December stays owed (Lei 4.749/1965 art. 1): no close, no write-off, the
// balance net of the advance.
TEST_F(Provisao13, DezembroFechaComSaldosZerados) {
  const pl::Variant adiantamento[] = {"04.01", 400, D(EncodeDate(2024, 11, 1)),  20,
                                      600.0,   1,   D(EncodeDate(2024, 11, 30)), 1};
  const pl::Variant descontoAdiantamento[] = {"04.01.01.02", 402, D(EncodeDate(2024, 12, 1)),  21,
                                              600.0,         21,  D(EncodeDate(2024, 12, 20)), 3};
  const pl::Variant decimoTerceiro[] = {"04.02", 401, D(EncodeDate(2024, 12, 1)),  21,
                                        1250.0,  21,  D(EncodeDate(2024, 12, 20)), 1};
  auto linha = [](const pl::Variant(&v)[8]) { return std::vector<pl::Variant>(std::begin(v), std::end(v)); };
  const struct {
    const char* nome;
    std::vector<std::vector<pl::Variant>> eventos;
    bool fecha;
    double pago, diferPgto, saldo;
  } casos[] = {
      // Paid 1250 for 1200 provisioned: the 50 is the difference.
      {"13º pago em dezembro",
       {linha(adiantamento), linha(descontoAdiantamento), linha(decimoTerceiro)},
       true,
       1250,
       50,
       0},
      {"só o adiantamento pago", {linha(adiantamento)}, false, 0, 0, 600},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.nome);
    Competencia(2024, 12);
    c.FcurProvisao = SaldoAnterior(1100, 0, 88);
    c.FcurCalculoEvento = CalculoEvento(k.eventos);
    p = std::make_unique<TProvisao13Teste>(c, parametros);
    p->SetAvosProvisao(12);
    Remuneracao(1200);
    d().SaldoFGTS = 96;
    p->CalcularTotaisProvisao();
    EXPECT_EQ(p->GetFecharProvisao(), k.fecha);
    p->CalcularDiferencas();
    p->CalcularSaldos();
    EXPECT_DOUBLE_EQ(d().Mes, 100);
    EXPECT_DOUBLE_EQ(d().Pago, k.pago);
    EXPECT_DOUBLE_EQ(d().Adiant, 600);
    EXPECT_DOUBLE_EQ(d().DiferPgto, k.diferPgto);
    EXPECT_DOUBLE_EQ(d().Saldo, k.saldo);
    if (k.fecha) {
      EXPECT_DOUBLE_EQ(d().SaldoFGTS, 0);
    }
  }
}

TEST_F(Provisao13, AjusteEDiferencaQueSeAnulamSaemDaLinha) {
  p->SetAvosProvisao(7);
  d().Ajuste = -50;
  d().DiferPgto = 50;
  d().AjusteINSS = 0;
  d().DiferPgtoINSS = 0;  // no difference: the INSS pair stays as it is
  d().AjusteFGTS = -4;
  d().DiferPgtoFGTS = 4;
  d().AjustePIS = -1;
  d().DiferPgtoPIS = 2;
  d().Adiant = 600;
  d().AdiantFGTS = 48;
  p->PreencherParametro(parametros);
  EXPECT_DOUBLE_EQ(parametros[12].AsFloat(), 0);
  EXPECT_DOUBLE_EQ(parametros[18].AsFloat(), 0);
  EXPECT_DOUBLE_EQ(d().Ajuste, 0);
  EXPECT_DOUBLE_EQ(d().DiferPgto, 0);
  EXPECT_DOUBLE_EQ(parametros[24].AsFloat(), 0);
  EXPECT_DOUBLE_EQ(parametros[29].AsFloat(), 0);
  EXPECT_DOUBLE_EQ(parametros[30].AsFloat(), -1);
  EXPECT_DOUBLE_EQ(parametros[35].AsFloat(), 2);
  EXPECT_DOUBLE_EQ(parametros[16].AsFloat(), 600);
  EXPECT_DOUBLE_EQ(parametros[36].AsFloat(), 48);
}

TEST_F(Provisao13, DiferencasEspalhadasPelasCotas) {
  d().Pago = 1000;
  d().Mes = 100;
  d().DiferPgto = 40;
  d().PagoFGTS = 0;
  d().MesFGTS = 8;
  d().DiferPgtoFGTS = 4;
  d().DiferPgtoINSS = 0;
  TDadosProvisaoRateada13 r;
  r.Pago = 250;
  r.Mes = 50;
  r.MesFGTS = 2;
  p->SetAvosProvisao(0);
  p->CalcularDiferencasRateio(r);
  // The 13th by what was paid (25%), the FGTS by the month (2 of 8).
  EXPECT_DOUBLE_EQ(r.DiferPgto, 10);
  EXPECT_DOUBLE_EQ(r.DiferPgtoFGTS, 1);
  EXPECT_DOUBLE_EQ(r.DiferPgtoINSS, 0);
}

}  // namespace
