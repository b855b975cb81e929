// The money of the vacation provision in days that reads only the record
// and the container: charges, the employer INSS on the vacation paid, the
// one-third base, the cut to the cent and the adjustments that close each
// balance; and the twelfths counted by days, calendar months or 30-day
// blocks.
#include <gtest/gtest.h>

#include "platform/core/DateUtils.h"
#include "platform/data/ClientDataSet.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/provisions/ferias-em-dias/nMoxCalcularAvosProvisaoFeriasEmDiasUtil.h"
#include "wagecore/provisions/ferias-em-dias/nMoxDadosProvisaoFeriasEmDias.h"
#include "wagecore/provisions/ferias-em-dias/nMoxFuncoesProvisaoFeriasEmDias.h"
#include "wagecore/tests/ContainerTesteApoio.h"

namespace {

using F = TnMoxFuncoesProvisaoFeriasEmDias;
using teste_container::Cursor;
using teste_container::D;

// Company 1, contract 10, acquisition period from 2023-08-01, May 2024;
// the company's size is fixed.
void Preparar(TCalculoContainer& c, int porte = 1) {
  c.FCodigoEmpresa = 1;
  c.FCodigoFuncContr = 10;
  c.FCompet = pl::EncodeDate(2024, 5, 1);
  c.FDataInicial = pl::EncodeDate(2024, 5, 1);
  c.FDataFinal = pl::EncodeDate(2024, 5, 31);
  c.FDataInicioPerAquis = pl::EncodeDate(2023, 8, 1);
  c.FDataFinalPerAquis = pl::EncodeDate(2024, 7, 31);
  c.SetPorteEmpresa(porte);
  c.FOldCodigoEmpresaPorteEmp = c.FCodigoEmpresa;
  c.FOldDataInicialPorteEmp = c.FDataInicial;
}

void TipoContrato(TCalculoContainer& c, const char* calculaINSSEmp, double percFGTS = 8,
                  const char* proporcDia = "0") {
  c.FcurTipoContrato = Cursor(
      {{"CALCULAINSSEMP", pl::ftString}, {"PERCFGTS", pl::ftFloat}, {"PROPORCCALCULOFERIASDIA", pl::ftString}},
      {{calculaINSSEmp, percFGTS, proporcDia}});
}

// The calculated vacation events of the provision: (structure, value, eSocial incidence).
void EventosFerias(TCalculoContainer& c, const std::vector<std::vector<pl::Variant>>& eventos) {
  std::vector<std::vector<pl::Variant>> linhas;
  for (const auto& e : eventos) linhas.push_back({1, 10, D(c.FDataInicioPerAquis), e[0], e[1], e[2]});
  // another acquisition period and another contract: never counted
  linhas.push_back({1, 10, D(pl::EncodeDate(2022, 8, 1)), "03.01.01.01", 7000.0, 11});
  linhas.push_back({1, 11, D(c.FDataInicioPerAquis), "03.01.01.01", 9000.0, 11});
  c.FcurFeriasEvDctoProv = Cursor({{"CODIGOEMPRESA"}, {"CODIGOFUNCCONTR"}, {"DATAINICIAL", pl::ftDate},
                                   {"CODIGOESTRUT", pl::ftString}, {"VALOREVENTO", pl::ftFloat}, {"INCIDESOCIALCP"}},
                                  linhas, "CODIGOEMPRESA;CODIGOFUNCCONTR;DATAINICIAL");
}

TnMoxDadosProvisaoFeriasEmDias Aliquotas(double empresa, double entFin, double terceiros, double rateFap,
                                         double apEsp) {
  TnMoxDadosProvisaoFeriasEmDias d;
  d.SetPercentualEmpresa(empresa);
  d.SetPercentualEntidadeFinan(entFin);
  d.SetPercentualTerceiros(terceiros);
  d.SetPercentualRateFap(rateFap);
  d.SetPercentualAposentadoriaEspecial(apEsp);
  return d;
}

// The charges of the month follow the contract type's employer-INSS flag
// (blanks around it do not matter); the one-third FGTS and the PIS do not.
TEST(ProvisaoFeriasEmDiasValores, EncargosSeguemOINSSEmpresaDoTipoDeContrato) {
  TnMoxDadosProvisaoFeriasEmDias d = Aliquotas(20, 2.5, 5.8, 3, 6);
  d.SetBaseInssEmpresa(3000);
  d.SetBaseInssEntidadeFinanceira(3000);
  d.SetBaseInssTerceiros(3000);
  d.SetBaseInssRateFap(3000);
  d.SetBaseInssAposentadoriaEspecial(1000);
  d.SetSalBase(2500);
  d.SetMediaValorVar(300);
  d.SetMediaHoraExtra(150);
  d.SetAdicional(50);
  d.SetProvisaoRemuneracaoBaseTerco(1000);
  d.SetBasePIS(3000);
  d.SetBaseTercoPIS(1000);
  struct Caso {
    const char* flag;
    double inss, fgts;
  } casos[] = {{"1", 600 + 75 + 174 + 90 + 60, 240}, {" 1 ", 999, 240}, {"0", 0, 0}, {"", 0, 0}};
  for (const auto& caso : casos) {
    TCalculoContainer c;
    Preparar(c);
    TipoContrato(c, caso.flag);
    c.FcurCfgEmpresaMox = Cursor({{"PERCPIS", pl::ftFloat}}, {{1.0}});
    EXPECT_DOUBLE_EQ(F::GetINSSPelosDiasDoMes(c, d) * 30, caso.inss) << caso.flag;
    EXPECT_DOUBLE_EQ(F::GetFGTS(c, d), caso.fgts) << caso.flag;
    EXPECT_DOUBLE_EQ(F::GetFGTSTerco(c, d), 80) << caso.flag;
    EXPECT_DOUBLE_EQ(F::GetValorFGTS(c, d), (caso.fgts + 80) / 30) << caso.flag;
    EXPECT_DOUBLE_EQ(F::GetPIS(c, d), 40) << caso.flag;
    EXPECT_DOUBLE_EQ(F::GetPISTerco(c, d), 10) << caso.flag;
    EXPECT_DOUBLE_EQ(F::GetValorPIS(c, d), 40.0 / 30) << caso.flag;
  }
  // Without the contract-type row nothing of the employer is due.
  TCalculoContainer c;
  Preparar(c);
  EXPECT_DOUBLE_EQ(F::GetINSSPatronal(c, d), 0);
}

// A one-third base deducted by a process bears no charge of its kind,
// whatever the one-third base.
TEST(ProvisaoFeriasEmDiasValores, TercoDeduzidoPorProcessoNaoTemEncargo) {
  TnMoxDadosProvisaoFeriasEmDias d = Aliquotas(20, 2.5, 5.8, 3, 6);
  d.SetBaseTercoInssEmpresa(1000);
  d.SetBaseTercoInssEntFinan(1000);
  d.SetBaseTercoInssTerceiros(1000);
  d.SetBaseTercoInssRateFap(1000);
  d.SetBaseTercoInssAposentadoriaEspecial(1000);
  EXPECT_DOUBLE_EQ(F::GetINSSPatronalTerco(d), 200);
  EXPECT_DOUBLE_EQ(F::GetINSSPelosDiasDoMesTerco(d) * 30, 200 + 25 + 58 + 30 + 60);
  d.SetBaseTercoInssEmpresaDedProc(150);
  EXPECT_DOUBLE_EQ(F::GetINSSPatronalTerco(d), 0);
  d.SetBaseTercoInssTerceirosDedProc(-1);
  EXPECT_DOUBLE_EQ(F::GetINSSTerceirosTerco(d), 0);
  EXPECT_DOUBLE_EQ(F::GetINSSPelosDiasDoMesTerco(d) * 30, 25 + 30 + 60);
}

// The employer INSS on the vacation paid: the eight vacation structures
// (contained in the event's structure), less the INSS of a one-third a
// process exempts.
TEST(ProvisaoFeriasEmDiasValores, INSSSobreOPagoTiraOTercoIsentoPorProcesso) {
  TCalculoContainer c;
  Preparar(c);
  TipoContrato(c, "1");
  EventosFerias(c, {{"03.01.01.01", 2000.0, 11},
                    {"03.01.50.01", 1000.0, 13},  // a longer structure of the list
                    {"03.02.01.01", 800.0, 11},   // not in the list
                    {"98.02.01.01", 400.0, 0}});
  TnMoxDadosProvisaoFeriasEmDias d = Aliquotas(20, 0, 5.8, 3, 0);
  d.SetPagoTercoFerias(-1000);
  d.SetBaseTercoInssEmpresaDedProc(333.33);
  EXPECT_NEAR(F::GetCalculoPagoINSS(c, d), 3000 * 28.8 / 100 - 1000 * 20 / 100.0, 1e-9);  // 664

  d.SetBaseTercoInssEmpresaDedProc(0);
  EXPECT_NEAR(F::GetCalculoPagoINSS(c, d), 864, 1e-9);

  // eSocial rates: only events of incidence 11 or 13.
  EventosFerias(c, {{"03.01.01.01", 2000.0, 11}, {"03.01.02.01", 500.0, 0}, {"03.01.50.01", 1000.0, 13}});
  d.SetCalcularINSSeSocialCP(true);
  EXPECT_NEAR(F::GetCalculoPagoINSS(c, d), 864, 1e-9);
  d.SetCalcularINSSeSocialCP(false);
  EXPECT_NEAR(F::GetCalculoPagoINSS(c, d), 1008, 1e-9);
  EXPECT_DOUBLE_EQ(F::GetValorPagoPelaListaDeEstrutura(c, {"03.01.02"}), 500);

  // The ordinary INSS adjustment recomputes the INSS paid.
  d.SetSaldoAnteriorInss(100);
  d.SetProvisaoMesINSS(50);
  d.SetPagoINSS(-1);  // not read
  d.SetSaldoFinalInss(0);
  EXPECT_NEAR(F::GetCalculoAjusteINSS(c, d), 0 - (100 + 50 - 1008), 1e-9);

  // No employer INSS for the contract type, or a size without charges.
  TipoContrato(c, "0");
  EXPECT_DOUBLE_EQ(F::GetCalculoPagoINSS(c, d), 0);
  TipoContrato(c, "1");
  Preparar(c, 2);
  EXPECT_DOUBLE_EQ(F::GetCalculoPagoINSS(c, d), 0);
}

// The one-third base at the union's percentage; the intern has none.
TEST(ProvisaoFeriasEmDiasValores, BaseDoTercoSemTercoParaOEstagiario) {
  TCalculoContainer c;
  Preparar(c);
  c.curSindicato = Cursor({{"PERC1TERCFERIAS", pl::ftFloat}}, {{33.33}});
  TnMoxDadosProvisaoFeriasEmDias d;
  d.SetProvisaoRemuneracao(1000);
  d.SetSalBase(900);
  d.SetAdicional(100.5);
  EXPECT_DOUBLE_EQ(F::GetRemuneracao(d), 1000.5);
  for (const auto& [categ, esperado] : std::vector<std::pair<int, double>>{{101, 333.3}, {103, 333.3}, {901, 0}}) {
    c.FcurFuncionario = Cursor({{"CATEGESOCIAL"}}, {{categ}});
    EXPECT_NEAR(F::GetBaseTerco(d, c), esperado, 1e-9) << categ;
  }
}

// Cut to the cent towards zero, on the decimal value (0.29 is 28.999... cents
// in binary).
TEST(ProvisaoFeriasEmDiasValores, CalcularSemArredondarCortaNoCentavo) {
  const std::pair<double, double> casos[] = {{10.129, 10.12}, {-10.129, -10.12}, {0.29, 0.29}, {1.15, 1.15},
                                             {-0.29, -0.29}, {2.999, 2.99},     {0, 0}};
  for (const auto& [valor, esperado] : casos) EXPECT_DOUBLE_EQ(F::CalcularSemArredondar(valor), esperado) << valor;
}

// Each adjustment closes its balance (paid amounts are negative); the
// transfer forms give the month of a branch change with the opposite sign.
TEST(ProvisaoFeriasEmDiasValores, AjustesFechamOSaldo) {
  TCalculoContainer c;
  TnMoxDadosProvisaoFeriasEmDias d;
  d.SetSaldoAnteriorRemuneracao(1000);
  d.SetProvisaoMesRemuneracao(250);
  d.SetPagoRemuneracao(-400);
  d.SetSaldoFinalRemuneracao(900);
  d.SetSaldoAnteriorTercoFerias(333.33);
  d.SetProvisaoMesTercoFerias(83.33);
  d.SetPagoTercoFerias(-133.33);
  d.SetSaldoFinalTercoFerias(283.34);
  d.SetSaldoAnteriorFgts(80);
  d.SetProvisaoMesFGTS(20);
  d.SetPagoFGTS(-32);
  d.SetSaldoFinalFgts(70);
  d.SetSaldoAnteriorPis(10);
  d.SetProvisaoMesPIS(2.5);
  d.SetPagoPIS(-4);
  d.SetSaldoFinalPis(8.5);
  EXPECT_NEAR(F::GetCalculoAjusteRemuneracao(d), 50, 1e-9);
  EXPECT_NEAR(F::GetCalculoAjusteTercoFerias(d), 0.01, 1e-9);
  EXPECT_NEAR(F::GetCalculoAjusteFGTS(c, d), 2, 1e-9);
  EXPECT_NEAR(F::GetCalculoAjustePIS(c, d), 0, 1e-9);

  // Branch change: the transferred balance takes the previous one's place.
  d.SetTransferenciaFilialRemuneracao(1000);
  d.SetTransferenciaFilialTercoFerias(333.33);
  d.SetTransferenciaFilialFgts(80);
  d.SetTransferenciaFilialPis(10);
  d.SetTransferenciaFilialInss(200);
  d.SetProvisaoMesINSS(50);
  d.SetPagoINSS(-80);
  d.SetSaldoFinalInss(175);
  EXPECT_NEAR(-F::GetCalculoAjusteRemuneracaoComTransferenciaFilial(d), 50, 1e-9);
  EXPECT_NEAR(-F::GetCalculoAjusteTercoFeriasComTransferenciaFilial(d), 0.01, 1e-9);
  EXPECT_NEAR(-F::GetCalculoAjusteFGTSComTransferenciaFilial(d), 2, 1e-9);
  EXPECT_NEAR(-F::GetCalculoAjustePISComTransferenciaFilial(d), 0, 1e-9);
  EXPECT_NEAR(-F::GetCalculoAjusteINSSComTransferenciaFilial(d), 5, 1e-9);
}

// ---- Twelfths -------------------------------------------------------------------------------

class Avos : public ::testing::Test {
 protected:
  void Regras(const char* proporcDia, int contrPerAquis, int diasAvo) {
    TipoContrato(c_, "1", 8, proporcDia);
    c_.curSindicato = Cursor({{"CONTRPERAQUIS"}, {"DIASAVOFERIAS"}, {"INTEGABONOFERIAS", pl::ftString}},
                             {{contrPerAquis, diasAvo, "0"}});
  }
  int Contar(pl::TDateTime inicio, pl::TDateTime ate, int mesesAfastado, int faltas = 0, int militar = 0,
             bool truncar = true) {
    c_.FDataInicioPerAquis = inicio;
    return TnMoxCalcularAvosProvisaoFeriasEmDiasUtil::New()
        ->SetContainer(&c_)
        ->SetDataInicialFerias(ate)
        ->SetDiasFaltas(faltas)
        ->SetDiasServicoMilitar(militar)
        ->SetTruncar(truncar)
        ->CalcularAvosFeriasPassandoMesesAfastados(mesesAfastado);
  }
  static pl::TDateTime Dt(int a, int m, int d) { return pl::EncodeDate(a, m, d); }
  TCalculoContainer c_;
};

TEST_F(Avos, PorDiasContaOsDiasDoPeriodoMenosAsFaltas) {
  Regras("1", 1, 15);
  EXPECT_EQ(Contar(Dt(2023, 1, 1), Dt(2023, 3, 15), 2), 74);
  EXPECT_EQ(Contar(Dt(2023, 1, 1), Dt(2023, 3, 15), 2, 4), 70);
  EXPECT_EQ(Contar(Dt(2023, 1, 1), Dt(2025, 1, 1), 2, 4), 361);  // at most a year
}

TEST_F(Avos, PorMesesDoCalendarioEAFracaoDoMes) {
  Regras("0", 1, 15);
  struct Caso {
    const char* nome;
    pl::TDateTime ate;
    int afastado, militar;
    bool truncar;
    int esperado;
  } casos[] = {
      {"três meses e 14 dias", Dt(2023, 4, 14), 5, 0, true, 3},
      {"três meses e 15 dias", Dt(2023, 4, 15), 5, 0, true, 4},
      {"o primeiro dia do quarto mês", Dt(2023, 4, 1), 0, 0, true, 3},
      {"período incompleto: o afastamento fica", Dt(2023, 12, 20), 3, 0, true, 12},
      {"período completo: o afastamento sai", Dt(2024, 1, 20), 3, 0, true, 10},
      // ten days beyond the twelve months are no fraction, with or without leave
      {"período completo, fração curta", Dt(2024, 1, 10), 3, 0, true, 9},
      {"período completo sem afastamento", Dt(2024, 1, 10), 0, 0, true, 12},
      {"afastamento maior que o período", Dt(2024, 1, 10), 14, 0, true, 0},
      {"treze avos sem corte", Dt(2024, 1, 20), 0, 0, false, 13},
      {"treze avos com corte", Dt(2024, 1, 20), 0, 0, true, 12},
      {"serviço militar volta a data", Dt(2023, 4, 20), 0, 10, true, 3},
      {"serviço militar antes do período", Dt(2023, 1, 5), 0, 30, true, 0},
  };
  for (const auto& caso : casos)
    EXPECT_EQ(Contar(Dt(2023, 1, 1), caso.ate, caso.afastado, 0, caso.militar, caso.truncar), caso.esperado)
        << caso.nome;
}

TEST_F(Avos, PorBlocosDeTrintaDias) {
  Regras("0", 0, 15);
  EXPECT_EQ(Contar(Dt(2023, 1, 1), Dt(2023, 2, 13), 4), 1);   // 44 days
  EXPECT_EQ(Contar(Dt(2023, 1, 1), Dt(2023, 2, 14), 4), 2);   // 45 days
  EXPECT_EQ(Contar(Dt(2023, 1, 1), Dt(2024, 6, 30), 4), 12);  // the leave stays, the cap holds
  EXPECT_EQ(Contar(Dt(2023, 1, 1), Dt(2024, 6, 30), 4, 0, 0, false), 18);
}

// The counting step moves the date back by the military days: a second call
// counts from the moved date.
TEST_F(Avos, SegundaContagemParteDaDataMovida) {
  Regras("0", 0, 15);
  c_.FDataInicioPerAquis = Dt(2023, 1, 1);
  auto avos = TnMoxCalcularAvosProvisaoFeriasEmDiasUtil::New()
                  ->SetContainer(&c_)
                  ->SetDataInicialFerias(Dt(2023, 3, 16))  // 75 days
                  ->SetDiasServicoMilitar(30);
  EXPECT_EQ(avos->CalcularAvosFeriasPassandoMesesAfastados(0), 2);  // 45 days
  EXPECT_EQ(avos->CalcularAvosFeriasPassandoMesesAfastados(0), 1);  // 15 days
}

}  // namespace
