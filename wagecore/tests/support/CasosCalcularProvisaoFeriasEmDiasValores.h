#pragma once
// The money of the vacation provision in days, one employee run end to end
// against a database: remuneration from the events of the month, employer
// rates and bases by company size, eSocial employer charges, provision of
// the month, amounts paid, final balances and the adjustment or payment
// difference that closes each balance. The twelfths and days of right are
// answered by the test; run unchanged on Firebird and on PostgreSQL.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/brand/MemoriaCalculo.h"
#include "platform/core/DateUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "wagebase/payroll-records/DadosCalculo.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/provisions/ferias-em-dias/nMoxCalcularProvisaoFeriasEmDias.h"
#include "wagecore/provisions/ferias-em-dias/nMoxCarregarCursoresProvisaoFeriasEmDias.h"
#include "wagecore/provisions/ferias-em-dias/nMoxDadosProvisaoFeriasEmDias.h"
#include "wagecore/provisions/ferias-em-dias/nMoxGravarDadosProvisaoFeriasEmDiasUtil.h"
#include "wagecore/tests/ContainerTesteApoio.h"

namespace teste {

// The driver with the twelfths (10, 9 the competence before) and 30 days of
// right given by the test, the branch transfer filled by the test and the
// apportionment and exit row left out.
class TProvisaoEmDiasValoresTeste : public TnMoxCalcularProvisaoFeriasEmDias {
 public:
  using TnMoxCalcularProvisaoFeriasEmDias::TnMoxCalcularProvisaoFeriasEmDias;
  using TnMoxCalcularProvisaoFeriasEmDias::CalcularEvento;
  int faltasHoras = 0;
  std::function<void(TnMoxDadosProvisaoFeriasEmDias&)> transferencia;

 protected:
  int ProcessarAvosFerias(pl::TDateTime, int) override { return 10; }
  int PegarAvosCompetAnterior() override { return 9; }
  double GetDiasDireitoFerias() override { return 30; }
  double GetAvosDiasFerias() override { return 2.5; }
  int GetDiasFaltasAcumuladasHorasInformadas() override { return faltasHoras; }
  void CalcularTransferenciaFilial() override {
    if (transferencia) transferencia(*DadosProvisao());
  }
  void CalcularTotaisProvisaoRescComplementar() override {}
  void GravarDadosRateioNormal() override {}
  void GravarDadosRateioRescComplementar() override {}
  void GravarSaidaTransferenciaFilialUtil() override {}
};

// Company 1, contract 10 in branch 2 (GPS table 5), acquisition period
// 2023-08-01 to 2024-07-31, competence May 2024. Events of the month: base
// salary 2,400 (eSocial incidence 11), overtime average 300 (13), additional
// 300 (none): remuneration 3,000, eSocial INSS base 2,700; one-third 40 % =
// 1,200. GPS: company 20, financial entities 2.5, RAT 2 x FAP 1.5, third
// parties 5.8. FGTS 8 %, PIS 1 %. Balances of April: 2,000 / 800 / 900 /
// 250 / 30. Days: 2.5 acquired, 25 of balance.
class CasosCalcularProvisaoFeriasEmDiasValores : public ::testing::TestWithParam<pl::TTipoCon> {
 public:
  static constexpr int kEstab = 2;

  void SetUp() override {
    db_ = pl::TBancoTeste::Novo(GetParam());
    if (!db_) GTEST_SKIP() << "FOLHA_PG não definido";
    db_->Abrir().SetUsuario(7, "Ana");
    Sql("insert into PERIODOAQUIS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAFINAL) values (1, 10, :I, :F)",
        pl::VarArrayOf({Dt(2023, 8, 1), Dt(2024, 7, 31)}));
    Sql("insert into SITUACAO (CODIGOSIT, DESCRSIT, PERDEFERIAS) values (30, 'Situação', 1)");
    c_.FCodigoEmpresa = 1;
    c_.FCodigoFuncContr = 10;
    c_.FCompet = pl::EncodeDate(2024, 5, 1);
    c_.FDataInicial = c_.FCompet;
    c_.FDataFinal = pl::EncodeDate(2024, 5, 31);
    c_.FDataInicioPerAquis = pl::EncodeDate(2023, 8, 1);
    c_.FDataFinalPerAquis = pl::EncodeDate(2024, 7, 31);
    Configuracao(0, 0);
    c_.FcurFuncionario = teste_container::Cursor(
        {{"DATANASC", pl::ftDate}, {"CATEGESOCIAL"}, {"DATAADM", pl::ftDate}, {"DIACONTREXP"},
         {"DIAPRORROGCONTREXP"}, {"ANTECIPDECIMOTERCEIROEFERIAS", pl::ftString}},
        {{Dt(2000, 1, 1), 101, Dt(2023, 8, 1), 0, 0, "0"}});
    TipoContrato("1");
    c_.curSindicato = teste_container::Cursor({{"PERC1TERCFERIAS", pl::ftFloat}}, {{40.0}});
    c_.FcurCfgEstabMox = teste_container::Cursor({{"CODIGOEMPRESA"}, {"CODIGOESTAB"}, {"C2"}, {"C3"}, {"CODIGOTABGPS"}},
                                                 {{1, kEstab, 0, 0, 5}}, "CODIGOEMPRESA;CODIGOESTAB");
    Gps(5);
    Porte(1);
    // Event 7 is in the base of a procedure-090 event.
    c_.FcurEventoBase = teste_container::Cursor({{"CODIGOEVENTOUTIL"}, {"CODIGOPROCEDREF"}}, {{7, 90}});
    Evento(1, "03.01.01.01", 1, 2400, 11);
    Evento(2, "03.01.08.01", 1, 300, 13);
    Evento(3, "03.01.11.01", 1, 300, 0);
    Evento(4, "03.01.07.01", 2, 500, 11);   // neither earning nor deduction
    Evento(5, "03.01.07.01", 1, 0, 11);     // no value
    Evento(6, "03.01.01.02", 1, -100, 11);  // negative
    Evento(7, "03.01.01.01", 1, 900, 11);   // base event of procedure 090
    Saldo(kEstab, 4, 2000, 800, 900, 250, 30);
  }
  void TearDown() override {
    driver_.reset();
    pl::FecharConexao();
    db_.reset();
  }

  static pl::Variant Dt(int a, int m, int d) { return pl::Variant::FromDate(pl::EncodeDate(a, m, d)); }
  static void Sql(const std::string& sql, const pl::Variant& v = pl::Variant()) { pl::ExecutarSQLDireto(sql, v); }

  void Configuracao(double opcaoPatronal, int calculoFaltas) {
    c_.FcurCfgEmpresaMox = teste_container::Cursor(
        {{"CODIGOEMPRESA"}, {"COMPETOPCAOCALCPATRONAL", pl::ftDate}, {"CALCULOFALTAS"}, {"PERCPIS", pl::ftFloat}},
        {{1, opcaoPatronal == 0 ? pl::Variant::Null() : pl::Variant::FromDate(opcaoPatronal), calculoFaltas, 1.0}});
  }
  void TipoContrato(const char* calculaINSSEmp) {
    c_.FcurTipoContrato = teste_container::Cursor(
        {{"CALCULAINSSEMP", pl::ftString}, {"PERCFGTS", pl::ftFloat}, {"CALCULAPIS", pl::ftString},
         {"PROPORCCALCULOFERIASDIA", pl::ftString}},
        {{calculaINSSEmp, 8.0, "1", "0"}});
  }
  // The company's GPS table `tabela`.
  void Gps(int tabela) {
    c_.FcurGPS = teste_container::Cursor(
        {{"CODIGOEMPRESA"}, {"CODIGOTABGPS"}, {"PERCPARTEEMP", pl::ftFloat}, {"PERCENTFINANC", pl::ftFloat},
         {"PERCPARTESAT", pl::ftFloat}, {"PERCACRESCFAP", pl::ftFloat}, {"PERCPARTETERC", pl::ftFloat},
         {"PERCISENCAOFILANT", pl::ftFloat}, {"CODIGOPROCESSOJUDADMTER"}, {"CODIGOPROCESSOJUDADMRAT"},
         {"CODIGOPROCESSOJUDADMFAP"}, {"PERCTERCOMPROC", pl::ftFloat}, {"PERCRATCOMPROC", pl::ftFloat},
         {"PERCFAPCOMPROC", pl::ftFloat}},
        {{1, tabela, 20.0, 2.5, 2.0, 1.5, 5.8, 0.0, 0, 0, 0, 4.5, 1.0, 1.0}}, "CODIGOEMPRESA;CODIGOTABGPS");
  }
  void Porte(int porte) {
    c_.SetPorteEmpresa(porte);
    c_.FOldCodigoEmpresaPorteEmp = c_.FCodigoEmpresa;
    c_.FOldDataInicialPorteEmp = c_.FDataInicial;
  }
  void Evento(int codigo, const char* estrut, int tipo, double valor, int incidCP) {
    auto e = std::make_unique<TDadosEvento>(codigo);
    e->CodigoEstrut = estrut;
    e->TipoEvento = tipo;
    e->Valor = valor;
    e->IncidEsocialCP = incidCP;
    c_.FEventoCalculado.push_back(std::move(e));
  }
  // Vacation paid in the month: 1,000 of base salary, 400 of one-third,
  // 112 of FGTS and 14 of PIS.
  void Pagos() {
    const pl::Variant p = Dt(2023, 8, 1);
    c_.FcurFeriasEvDctoProv = teste_container::Cursor(
        {{"CODIGOEMPRESA"}, {"CODIGOFUNCCONTR"}, {"DATAINICIAL", pl::ftDate}, {"CODIGOESTRUT", pl::ftString},
         {"VALOREVENTO", pl::ftFloat}, {"INCIDESOCIALCP"}},
        {{1, 10, p, "03.01.01.01", 1000.0, 11},
         {1, 10, p, "03.01.50.01", 400.0, 11},
         {1, 10, p, "98.01.03.01", 112.0, 0},
         {1, 10, p, "98.04.02.01", 14.0, 0},
         {1, 10, Dt(2022, 8, 1), "03.01.01.01", 7000.0, 11}},  // another acquisition period
        "CODIGOEMPRESA;CODIGOFUNCCONTR;DATAINICIAL");
  }
  // The row of a competence of 2024 with its final balances.
  static void Saldo(int estab, int mes, double remuneracao, double terco, double inss, double fgts, double pis,
                    pl::TDateTime perAquis = pl::EncodeDate(2023, 8, 1)) {
    TnMoxDadosProvisaoFeriasEmDias d;
    d.SetCodigoEmpresa(1);
    d.SetCodigoEstab(estab);
    d.SetCodigoFuncContr(10);
    d.SetDataInicial(perAquis);
    d.SetCompet(pl::EncodeDate(2024, mes, 1));
    d.SetAvos(9);
    d.SetSaldoFinalRemuneracao(remuneracao);
    d.SetSaldoFinalTercoFerias(terco);
    d.SetSaldoFinalInss(inss);
    d.SetSaldoFinalFgts(fgts);
    d.SetSaldoFinalPis(pis);
    TnMoxGravarDadosProvisaoFeriasEmDiasUtil(d).GravarDados();
  }
  // Appends a row to one of the loaded cursors.
  static void Acrescentar(pl::TnClientDataSet* ds, const std::vector<std::pair<const char*, pl::Variant>>& valores) {
    ASSERT_NE(ds, nullptr);
    ds->Append();
    for (const auto& [campo, valor] : valores) ds->FieldByName(campo)->SetValue(valor);
    ds->Post();
    ds->First();
  }

  TProvisaoEmDiasValoresTeste& Iniciar() {
    if (!driver_) driver_ = std::make_unique<TProvisaoEmDiasValoresTeste>(c_);
    driver_->IniciarProvisao(kEstab, std::string());
    return *driver_;
  }
  TnMoxDadosProvisaoFeriasEmDias& Dados() { return *driver_->DadosProvisao(); }
  std::unique_ptr<pl::TnClientDataSet> Linha() {
    return pl::ExecutarSQL("select * from PROVISAOFERIASEMDIAS where COMPET = :C and CODIGOESTAB = :E",
                           pl::VarArrayOf({pl::Variant::FromDate(c_.FCompet), kEstab}));
  }

  std::unique_ptr<pl::TBancoTeste> db_;
  TCalculoContainer c_;
  std::unique_ptr<TProvisaoEmDiasValoresTeste> driver_;
};

// The five amounts of one record, one movement.
struct TMontantes {
  double remuneracao, terco, inss, fgts, pis;
};

inline void ConferirMontantes(const char* caso, const char* movimento, const TMontantes& real,
                              const TMontantes& esperado) {
  EXPECT_NEAR(real.remuneracao, esperado.remuneracao, 0.001) << caso << ": " << movimento << " remuneração";
  EXPECT_NEAR(real.terco, esperado.terco, 0.001) << caso << ": " << movimento << " 1/3";
  EXPECT_NEAR(real.inss, esperado.inss, 0.001) << caso << ": " << movimento << " INSS";
  EXPECT_NEAR(real.fgts, esperado.fgts, 0.001) << caso << ": " << movimento << " FGTS";
  EXPECT_NEAR(real.pis, esperado.pis, 0.001) << caso << ": " << movimento << " PIS";
}

// ---- Remuneration, bases and the movement of the month -------------------------------------------

// Per company size, employer-INSS flag of the contract type, eSocial
// employer charges, absences and payments: bases, provision of the month,
// amounts paid, final balances and adjustments.
//
// Size 1: INSS per day 3,000 x 31.3 % / 30 = 31.30 and 1,200 x 31.3 % / 30 =
// 12.52 on the one-third; FGTS per day (240 + 96) / 30 = 11.20; PIS 42 a month.
TEST_P(CasosCalcularProvisaoFeriasEmDiasValores, MovimentoDoMesPorPorteEEncargos) {
  struct Caso {
    const char* nome;
    int porte;
    const char* calculaINSSEmp;
    bool esocial;
    int faltas;
    bool pagos;
    double baseEmpresa, baseTerceiros, baseTercoEmpresa, baseTercoTerceiros;
    TMontantes mes, pago, saldoFinal, ajuste;
  } casos[] = {
      {"porte 1", 1, "1", false, 0, false, 3000, 3000, 1200, 1200,
       {250, 100, 109.55, 28, 3.5}, {0, 0, 0, 0, 0}, {2500, 1000, 1095.5, 280, 35}, {250, 100, 85.95, 2, 1.5}},
      {"porte 1 com férias pagas no mês", 1, "1", false, 0, true, 3000, 3000, 1200, 1200,
       {250, 100, 109.55, 28, 3.5}, {-1000, -400, -438.2, -112, -14}, {2500, 1000, 1095.5, 280, 35},
       {1250, 500, 524.15, 114, 15.5}},
      // No employer INSS at all; FGTS and PIS go on.
      {"porte 2 sem o cálculo patronal do eSocial", 2, "1", false, 0, true, 0, 0, 0, 0,
       {250, 100, 0, 28, 3.5}, {-1000, -400, 0, -112, -14}, {2500, 1000, 0, 280, 35},
       {1250, 500, -900, 114, 15.5}},
      // Every INSS part but the company's (whose rate is 0 for this size).
      {"porte 9", 9, "1", false, 0, false, 0, 3000, 0, 1200,
       {250, 100, 39.55, 28, 3.5}, {0, 0, 0, 0, 0}, {2500, 1000, 395.5, 280, 35}, {250, 100, -544.05, 2, 1.5}},
      // No INSS nor FGTS on the remuneration in the balance; the one-third's
      // count, and the FGTS of the month is whole.
      {"tipo de contrato sem INSS da empresa", 1, "0", false, 0, true, 3000, 3000, 1200, 1200,
       {250, 100, 31.3, 28, 3.5}, {-1000, -400, 0, -112, -14}, {2500, 1000, 313, 80, 35},
       {1250, 500, -618.3, -86, 15.5}},
      // eSocial charges: company 20, RAT/FAP 2, third parties 5.8 on the
      // eSocial base 2,700: (750.60 + 333.60) / 30 = 36.14 a day.
      {"cálculo patronal do eSocial", 1, "1", true, 0, false, 2700, 2700, 1200, 1200,
       {250, 100, 90.35, 28, 3.5}, {0, 0, 0, 0, 0}, {2500, 1000, 903.5, 280, 35}, {250, 100, -86.85, 2, 1.5}},
      // The company part whatever the size; no GPS table, no rate.
      {"cálculo patronal do eSocial, porte 2", 2, "1", true, 0, false, 2700, 0, 1200, 0,
       {250, 100, 0, 28, 3.5}, {0, 0, 0, 0, 0}, {2500, 1000, 0, 280, 35}, {250, 100, -900, 2, 1.5}},
      // 31 days of absences: nothing provisioned, the balances leave.
      {"faltas acima do limite", 1, "1", false, 31, true, 3000, 3000, 1200, 1200,
       {0, 0, 0, 0, 0}, {-1000, -400, -438.2, -112, -14}, {0, 0, 0, 0, 0}, {-1000, -400, -461.8, -138, -16}},
  };
  for (const auto& caso : casos) {
    Sql("delete from PROVISAOFERIASEMDIAS where COMPET = :C", Dt(2024, 5, 1));
    Porte(caso.porte);
    TipoContrato(caso.calculaINSSEmp);
    Configuracao(caso.esocial ? pl::EncodeDate(2024, 1, 1) : 0, caso.faltas > 0 ? 3 : 0);
    c_.FcurFeriasEvDctoProv.reset();
    if (caso.pagos) Pagos();
    auto& drv = Iniciar();
    drv.faltasHoras = caso.faltas;
    if (caso.esocial)
      Acrescentar(drv.CursoresProvisao().CurINSSPatronalEsocialCP(),
                  {{"PERCENTUALEMPRESA", 20.0}, {"PERCENTUALENTIDADEFINAN", 0.0}, {"PERCENTUALRATEFAP", 2.0},
                   {"PERCENTUALAPOSENTADORIAESP", 0.0}, {"PERCENTUALTERCEIROS", 5.8}});
    drv.Calcular();
    const TnMoxDadosProvisaoFeriasEmDias& d = Dados();
    EXPECT_DOUBLE_EQ(d.SalBase(), 2400) << caso.nome;
    EXPECT_DOUBLE_EQ(d.MediaHoraExtra(), 300) << caso.nome;
    EXPECT_DOUBLE_EQ(d.Adicional(), 300) << caso.nome;
    EXPECT_DOUBLE_EQ(d.MediaValorVar(), 0) << caso.nome;
    EXPECT_DOUBLE_EQ(d.ProvisaoRemuneracao(), 3000) << caso.nome;
    EXPECT_NEAR(d.ProvisaoRemuneracaoBaseTerco(), 1200, 1e-9) << caso.nome;
    EXPECT_DOUBLE_EQ(d.ProvisaoBaseInssPatronaleSocial(), caso.esocial ? 2700 : 0) << caso.nome;
    EXPECT_DOUBLE_EQ(d.BaseInssEmpresa(), caso.baseEmpresa) << caso.nome;
    EXPECT_DOUBLE_EQ(d.BaseInssEntidadeFinanceira(), caso.baseTerceiros) << caso.nome;
    EXPECT_DOUBLE_EQ(d.BaseInssRateFap(), caso.baseTerceiros) << caso.nome;
    EXPECT_DOUBLE_EQ(d.BaseInssAposentadoriaEspecial(), caso.baseTerceiros) << caso.nome;
    EXPECT_DOUBLE_EQ(d.BaseInssTerceiros(), caso.baseTerceiros) << caso.nome;
    EXPECT_DOUBLE_EQ(d.BaseTercoInssEmpresa(), caso.baseTercoEmpresa) << caso.nome;
    EXPECT_DOUBLE_EQ(d.BaseTercoInssEntFinan(), caso.baseTercoTerceiros) << caso.nome;
    EXPECT_DOUBLE_EQ(d.BaseTercoInssTerceiros(), caso.baseTercoTerceiros) << caso.nome;
    EXPECT_DOUBLE_EQ(d.BaseFGTS(), 3000) << caso.nome;
    EXPECT_DOUBLE_EQ(d.BaseTercoFGTS(), 1200) << caso.nome;
    EXPECT_DOUBLE_EQ(d.BasePIS(), 3000) << caso.nome;
    EXPECT_DOUBLE_EQ(d.BaseTercoPIS(), 1200) << caso.nome;
    EXPECT_EQ(d.Status(), 0) << caso.nome;
    ConferirMontantes(caso.nome, "saldo anterior",
                      {d.SaldoAnteriorRemuneracao(), d.SaldoAnteriorTercoFerias(), d.SaldoAnteriorInss(),
                       d.SaldoAnteriorFgts(), d.SaldoAnteriorPis()},
                      {2000, 800, 900, 250, 30});
    ConferirMontantes(caso.nome, "mês",
                      {d.ProvisaoMesRemuneracao(), d.ProvisaoMesTercoFerias(), d.ProvisaoMesINSS(), d.ProvisaoMesFGTS(),
                       d.ProvisaoMesPIS()},
                      caso.mes);
    ConferirMontantes(caso.nome, "pago",
                      {d.PagoRemuneracao(), d.PagoTercoFerias(), d.PagoINSS(), d.PagoFGTS(), d.PagoPIS()}, caso.pago);
    ConferirMontantes(caso.nome, "saldo final",
                      {d.SaldoFinalRemuneracao(), d.SaldoFinalTercoFerias(), d.SaldoFinalInss(), d.SaldoFinalFgts(),
                       d.SaldoFinalPis()},
                      caso.saldoFinal);
    ConferirMontantes(caso.nome, "ajuste",
                      {d.AjusteRemuneracao(), d.AjusteTercoFerias(), d.AjusteINSS(), d.AjusteFGTS(), d.AjustePIS()},
                      caso.ajuste);
    ConferirMontantes(caso.nome, "diferença",
                      {d.DiferencaPagamentoRemuneracao(), d.DiferencaPagamentoTercoFerias(),
                       d.DiferencaPagamentoINSS(), d.DiferencaPagamentoFGTS(), d.DiferencaPagamentoPIS()},
                      {0, 0, 0, 0, 0});
    // The row written carries the record.
    auto r = Linha();
    ASSERT_EQ(r->RecordCount(), 1) << caso.nome;
    EXPECT_NEAR(r->FieldByName("PROVISAOMESINSS")->AsFloat(), caso.mes.inss, 0.001) << caso.nome;
    EXPECT_NEAR(r->FieldByName("SALDOFINALFGTS")->AsFloat(), caso.saldoFinal.fgts, 0.001) << caso.nome;
    EXPECT_NEAR(r->FieldByName("AJUSTEINSS")->AsFloat(), caso.ajuste.inss, 0.001) << caso.nome;
    driver_->FinalizarProvisao();
  }
}

// The rates of the GPS table of the branch (size 1, no philanthropic
// exemption), and the table's rates under process when it names one.
TEST_P(CasosCalcularProvisaoFeriasEmDiasValores, PercentuaisDaTabelaGPS) {
  auto& drv = Iniciar();
  drv.Calcular();
  EXPECT_DOUBLE_EQ(Dados().PercentualEmpresa(), 20);
  EXPECT_DOUBLE_EQ(Dados().PercentualEntidadeFinan(), 2.5);
  EXPECT_DOUBLE_EQ(Dados().PercentualRateFap(), 3);
  EXPECT_DOUBLE_EQ(Dados().PercentualTerceiros(), 5.8);
  EXPECT_DOUBLE_EQ(Dados().PercentualAposentadoriaEspecial(), 0);

  c_.FcurGPS->Edit();
  c_.FcurGPS->FieldByName("CODIGOPROCESSOJUDADMTER")->SetAsInteger(3);
  c_.FcurGPS->FieldByName("CODIGOPROCESSOJUDADMFAP")->SetAsInteger(4);
  c_.FcurGPS->FieldByName("PERCISENCAOFILANT")->SetAsFloat(50);
  c_.FcurGPS->Post();
  Iniciar().Calcular();
  EXPECT_DOUBLE_EQ(Dados().PercentualTerceiros(), 2.25);  // 4.5 less half
  EXPECT_DOUBLE_EQ(Dados().PercentualRateFap(), 0.5);     // 1 x 1 less half
  EXPECT_DOUBLE_EQ(Dados().PercentualEntidadeFinan(), 1.25);
  EXPECT_DOUBLE_EQ(Dados().PercentualEmpresa(), 10);
}

// When the GPS cursor has no row of the branch's table, no rate is taken
// from the row of another table it stands on.
TEST_P(CasosCalcularProvisaoFeriasEmDiasValores, SemLinhaDaTabelaGPSNenhumPercentual) {
  Gps(7);
  Iniciar().Calcular();
  const TnMoxDadosProvisaoFeriasEmDias& d = Dados();
  EXPECT_DOUBLE_EQ(d.PercentualEmpresa(), 0);
  EXPECT_DOUBLE_EQ(d.PercentualEntidadeFinan(), 0);
  EXPECT_DOUBLE_EQ(d.PercentualRateFap(), 0);
  EXPECT_DOUBLE_EQ(d.PercentualTerceiros(), 0);
  EXPECT_DOUBLE_EQ(d.ProvisaoMesINSS(), 0);
  EXPECT_DOUBLE_EQ(d.SaldoFinalInss(), 0);
}

// A row settled by a termination in the competence: no balance left, the
// payment differences carry the movement and the adjustments stay 0.
TEST_P(CasosCalcularProvisaoFeriasEmDiasValores, LinhaQuitadaLevaADiferencaDePagamento) {
  c_.FDataDemFunc = pl::EncodeDate(2024, 5, 20);
  Sql("insert into RESCISAO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, DATARESC, DATAPGTORESC, TIPORESCISAO) "
      "values (1, 10, 1, :R, :P, 1)",
      pl::VarArrayOf({Dt(2024, 5, 20), Dt(2024, 5, 25)}));
  Sql("insert into AFASTAMENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAAFAST, SEQ, CODIGOSIT) values (1, 10, :D, 1, 30)",
      Dt(2024, 5, 20));
  Sql("insert into RECIBOFERIAS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, SEQRECIBOFERIAS, "
      "DATAFINALFERIAS, DIASFERIAS, DIASABONO, TIPORECIBO, PAGAUMTERCO, DATAPGTO) "
      "values (1, 10, :P, :I, 1, :F, 20, 0, 1, '1', :I2)",
      pl::VarArrayOf({Dt(2023, 8, 1), Dt(2024, 1, 2), Dt(2024, 1, 21), Dt(2024, 1, 2)}));
  Iniciar().Calcular();
  const TnMoxDadosProvisaoFeriasEmDias& d = Dados();
  ASSERT_EQ(d.Status(), 2);
  EXPECT_DOUBLE_EQ(d.DiasSaldoCompet(), 0);
  ConferirMontantes("quitada", "saldo final",
                    {d.SaldoFinalRemuneracao(), d.SaldoFinalTercoFerias(), d.SaldoFinalInss(), d.SaldoFinalFgts(),
                     d.SaldoFinalPis()},
                    {0, 0, 0, 0, 0});
  ConferirMontantes("quitada", "ajuste",
                    {d.AjusteRemuneracao(), d.AjusteTercoFerias(), d.AjusteINSS(), d.AjusteFGTS(), d.AjustePIS()},
                    {0, 0, 0, 0, 0});
  ConferirMontantes("quitada", "diferença",
                    {d.DiferencaPagamentoRemuneracao(), d.DiferencaPagamentoTercoFerias(), d.DiferencaPagamentoINSS(),
                     d.DiferencaPagamentoFGTS(), d.DiferencaPagamentoPIS()},
                    {-2250, -900, -1009.55, -278, -33.5});
  auto r = Linha();
  ASSERT_EQ(r->RecordCount(), 1);
  EXPECT_NEAR(r->FieldByName("DIFERENCAPAGAMENTOINSS")->AsFloat(), -1009.55, 0.001);
  EXPECT_DOUBLE_EQ(r->FieldByName("AJUSTEINSS")->AsFloat(), 0);
}

// In the month of a move to this branch the previous balance is not read
// (not even a row of the old branch): the transfer stands in for it.
TEST_P(CasosCalcularProvisaoFeriasEmDiasValores, MesDeTransferenciaDeFilialAjustaPelaTransferencia) {
  Sql("insert into FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB, TIPOTRANSF) "
      "values (1, 10, :D, 3, 1)",
      Dt(2023, 8, 1));
  Sql("insert into FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB, TIPOTRANSF) "
      "values (1, 10, :D, 2, 1)",
      Dt(2024, 5, 15));
  Saldo(3, 4, 1000, 400, 450, 125, 15);
  auto& drv = Iniciar();
  drv.transferencia = [](TnMoxDadosProvisaoFeriasEmDias& d) {
    d.SetTransferenciaFilialRemuneracao(2000);
    d.SetTransferenciaFilialTercoFerias(800);
    d.SetTransferenciaFilialInss(900);
    d.SetTransferenciaFilialFgts(250);
    d.SetTransferenciaFilialPis(30);
  };
  drv.Calcular();
  const TnMoxDadosProvisaoFeriasEmDias& d = Dados();
  ConferirMontantes("transferência", "saldo anterior",
                    {d.SaldoAnteriorRemuneracao(), d.SaldoAnteriorTercoFerias(), d.SaldoAnteriorInss(),
                     d.SaldoAnteriorFgts(), d.SaldoAnteriorPis()},
                    {0, 0, 0, 0, 0});
  ConferirMontantes("transferência", "ajuste",
                    {d.AjusteRemuneracao(), d.AjusteTercoFerias(), d.AjusteINSS(), d.AjusteFGTS(), d.AjustePIS()},
                    {250, 100, 85.95, 2, 1.5});
}

// ---- Events of the month ----------------------------------------------------------------------

// The one-third under a judicial process leaves the deduction bases of the
// parts its decision covers; such a part bears no INSS on the one-third.
TEST_P(CasosCalcularProvisaoFeriasEmDiasValores, TercoSobProcessoJudicialDeduzOsEncargosAbrangidos) {
  Evento(8, "03.01.50.01", 1, 400, 11);
  struct Caso {
    int abrangencia;
    double empresa, entFin, rateFap, apEsp, terceiros;
  } casos[] = {
      {1, -400, -400, 0, 0, 0}, {2, 0, 0, -400, 0, 0}, {4, 0, 0, -400, 0, 0},
      {3, 0, 0, 0, -400, 0},    {5, 0, 0, 0, 0, -400},
  };
  for (const auto& caso : casos) {
    auto& drv = Iniciar();
    Acrescentar(drv.CursoresProvisao().CurProcessoAdmJud(),
                {{"ABRANGENCIADECISAO", caso.abrangencia}});
    drv.CalcularEvento();
    const TnMoxDadosProvisaoFeriasEmDias& d = Dados();
    EXPECT_DOUBLE_EQ(d.BaseTercoInssEmpresaDedProc(), caso.empresa) << caso.abrangencia;
    EXPECT_DOUBLE_EQ(d.BaseTercoInssEntFinanDedProc(), caso.entFin) << caso.abrangencia;
    EXPECT_DOUBLE_EQ(d.BaseTercoInssRateFapDedProc(), caso.rateFap) << caso.abrangencia;
    EXPECT_DOUBLE_EQ(d.BaseTercoInssAposaEspDedProc(), caso.apEsp) << caso.abrangencia;
    EXPECT_DOUBLE_EQ(d.BaseTercoInssTerceirosDedProc(), caso.terceiros) << caso.abrangencia;
    EXPECT_DOUBLE_EQ(d.SalBase(), 2400) << caso.abrangencia;
  }
  // Whole month, decision on the company part: the one-third INSS of the
  // company and financial entities is gone, (31.30 + 3.52) x 2.5.
  auto& drv = Iniciar();
  Acrescentar(drv.CursoresProvisao().CurProcessoAdmJud(), {{"ABRANGENCIADECISAO", 1}});
  drv.Calcular();
  EXPECT_NEAR(Dados().ProvisaoMesINSS(), 87.05, 0.001);
}

// With the calculation memory on, each component hangs under the provision's
// line once, with its total and the lines of its events.
TEST_P(CasosCalcularProvisaoFeriasEmDiasValores, MemoriaDeCalculoDosComponentes) {
  Evento(9, "03.01.02.01", 1, 100, 11);  // a second base-salary event
  c_.FUtilMemCalc = true;
  pl::DestroyMemCalc();
  pl::TnDMMemoriaCalculo& m = *pl::MemCalc();
  m.NovaMemoria();
  m.IdProvisaoRemuneracao = m.AddMemCalc(0, "Provisão", 0, 3, 0);
  m.SetTipoItemCalculo(1);
  m.AddMemCalc(1, "1 - Salário", 2400, 3, 0);
  m.AddMemCalc(9, "9 - Salário complementar", 100, 3, 0);
  Iniciar().Calcular();

  EXPECT_DOUBLE_EQ(m.Linha(m.IdProvisaoRemuneracao)->Valor, 3100);
  std::vector<std::string> titulos;
  for (int id : m.Filhos(m.IdProvisaoRemuneracao)) titulos.push_back(m.Linha(id)->Texto);
  EXPECT_EQ(titulos, (std::vector<std::string>{"Salário Base", "Média Horas Extras", "Adicional"}));
  const int salario = m.Filhos(m.IdProvisaoRemuneracao)[0];
  EXPECT_DOUBLE_EQ(m.Linha(salario)->Valor, 2500);
  std::vector<std::string> eventos;
  for (int id : m.Filhos(salario)) eventos.push_back(m.Linha(id)->Texto);
  EXPECT_EQ(eventos, (std::vector<std::string>{"1 - Salário", "9 - Salário complementar"}));
  c_.FUtilMemCalc = false;
  pl::DestroyMemCalc();
}

// ---- Earlier competences ----------------------------------------------------------------------

// The balances stored for the acquisition period in earlier competences, of
// every branch, are summed; those of another period are not.
TEST_P(CasosCalcularProvisaoFeriasEmDiasValores, ValoresDeCompetenciasAnterioresDoPeriodo) {
  Saldo(kEstab, 3, 1800, 720, 810, 225, 27);
  Saldo(3, 3, 100, 40, 45, 12.5, 1.5);
  Saldo(kEstab, 4, 5000, 2000, 2250, 625, 75, pl::EncodeDate(2022, 8, 1));
  Iniciar().Calcular();
  const TnMoxDadosProvisaoFeriasEmDias& d = Dados();
  EXPECT_DOUBLE_EQ(d.PagoAnt(), 3900);
  EXPECT_DOUBLE_EQ(d.PagoAntUmTerco(), 1560);
  EXPECT_DOUBLE_EQ(d.PagoAntINSS(), 1755);
  EXPECT_DOUBLE_EQ(d.PagoAntFGTS(), 487.5);
  EXPECT_DOUBLE_EQ(d.PagoAntPIS(), 58.5);
}

}  // namespace teste
