#pragma once
// The classic vacation provision against a database: the paid values of
// earlier competences and the previous balance of the acquisition period,
// the termination receipt that sets the twelfths, the days enjoyed read from
// the receipts, and the row recorded, or not for a Verde Amarelo contract
// that anticipates 13th and vacation; run unchanged on Firebird and on
// PostgreSQL.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "wagebase/payroll-records/DadosCalculo.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/tests/ContainerTesteApoio.h"
#include "wagecore/tests/support/ProvisaoClassicaApoio.h"
#include "wagecore/tests/support/ProvisaoFeriasClassicaApoio.h"

namespace teste {

class CasosProvisaoFeriasClassica : public ::testing::TestWithParam<pl::TTipoCon> {
 protected:
  static pl::Variant D(int a, int m, int d) { return pl::Variant::FromDate(pl::EncodeDate(a, m, d)); }

  void SetUp() override {
    db_ = pl::TBancoTeste::Novo(GetParam());
    if (!db_) GTEST_SKIP() << "FOLHA_PG não definido";
    db_->Abrir().SetUsuario(7, "Ana");
    c.FCodigoEmpresa = 1;
    c.FCodigoFuncContr = 10;
    c.FCodigoTipoCalc = 50;
    c.FCompet = pl::EncodeDate(2024, 5, 1);
    c.FDataInicial = pl::EncodeDate(2024, 5, 1);
    c.FDataFinal = pl::EncodeDate(2024, 5, 31);
    c.FDataInicioPerAquis = pl::EncodeDate(2023, 8, 1);
    c.FDataFinalPerAquis = pl::EncodeDate(2024, 7, 31);
    c.FcurTipoContrato = teste_container::Cursor({{"ProporcCalculoFeriasDia", pl::ftString}}, {{"0"}});
    c.FcurCfgEmpresaMoxOpcao = teste_container::Cursor(
        {{"CODIGOEMPRESA"}, {"DATAOPCAO", pl::ftDate}, {"PORTEEMP", pl::ftString}, {"QUEBRAGPS"}},
        {{1, D(2020, 1, 1), "3", 0}}, "CODIGOEMPRESA;DATAOPCAO");
    Funcionario(101, "0");
    Executar("insert into PERIODOAQUIS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAFINAL) values (1, 10, :I, :F)",
             {D(2023, 8, 1), D(2024, 7, 31)});
  }
  void TearDown() override {
    prov_.reset();
    pl::FecharConexao();
    db_.reset();
  }
  void Funcionario(int categoria, const std::string& antecipa) {
    c.FcurFuncionario = teste_container::Cursor(
        {{"CODIGOEMPRESA"}, {"CODIGOFUNCCONTR"}, {"CATEGESOCIAL"}, {"DataNasc", pl::ftDate}, {"DataAdm", pl::ftDate},
         {"DiaContrExp"}, {"DiaProrrogContrExp"}, {"AntecipDecimoTerceiroeFerias", pl::ftString}},
        {{1, 10, categoria, D(2000, 3, 10), D(2020, 3, 2), 0, 0, antecipa}});
  }
  static void Executar(const std::string& sql, const std::vector<pl::Variant>& valores) {
    pl::TTransacao t;
    pl::ExecutarSQLDireto(sql, pl::Variant(valores));
    t.Commit();
  }
  static void ProvisaoAnterior(pl::Variant compet, double saldo, double pago, double pagoINSS, double pagoUmTerc) {
    Executar(
        "insert into PROVISAOFERIAS (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPET, DATAINICIAL, SALDO, SALDOINSS, SALDOFGTS, "
        "SALDOPIS, SALDO1TERC, FERIASPAGAS, FERIASPAGASINSS, FERIASPAGASFGTS, FERIASPAGASPIS, FERIASPAGAS1TERC, "
        "DIASPGTOCOMPETANT, DIASPGTOCOMPET) values (1, 10, :C, :I, :S, 0, 0, 0, 0, :P, :PI, 0, 0, :PU, 0, 0)",
        {compet, D(2023, 8, 1), saldo, pago, pagoINSS, pagoUmTerc});
  }
  static void Recibo(pl::Variant inicio, pl::Variant fim, double dias, int tipo, const std::string& pagaUmTerco) {
    Executar(
        "insert into RECIBOFERIAS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, SEQRECIBOFERIAS, "
        "DATAFINALFERIAS, DIASFERIAS, DIASABONO, DIASREMUN, DATAPGTO, PAGAUMTERCO, TIPORECIBO) "
        "values (1, 10, :I, :IF, 1, :FF, :D, 0, 0, :IF, :U, :T)",
        {D(2023, 8, 1), inicio, fim, dias, pagaUmTerco, tipo});
  }
  teste_provisao::TProvisaoFeriasTeste& Provisao() {
    prov_ = std::make_unique<teste_provisao::TProvisaoFeriasTeste>(c, parametros_);
    prov_->direitoFixo = true;
    prov_->direito = {30, 30, true};
    return *prov_;
  }

  TCalculoContainer c;
  std::unique_ptr<pl::TBancoTeste> db_;
  pl::TParams parametros_ = teste_provisao::ParametrosInsercao();
  std::unique_ptr<teste_provisao::TProvisaoFeriasTeste> prov_;
};

// The paid values of the period's earlier competences add up; the
// competence's own row and other periods do not count; the previous
// balance is the row of the month before.
TEST_P(CasosProvisaoFeriasClassica, PagoAnteriorESaldoDoMesAnterior) {
  ProvisaoAnterior(D(2024, 3, 1), 1500, 1000, 200, 333.33);
  ProvisaoAnterior(D(2024, 4, 1), 2000, 500, 100, 166.67);
  ProvisaoAnterior(D(2024, 5, 1), 2500, 999, 99, 9);
  auto& p = Provisao();
  p.IniciarProvisao("Provisao", 2, "");
  const auto& d = p.GetDadosProvisaoFerias();
  EXPECT_DOUBLE_EQ(d.PagoAnt, 1500);
  EXPECT_DOUBLE_EQ(d.PagoAntINSS, 300);
  EXPECT_DOUBLE_EQ(d.PagoAntUmTerc, 500);
  ASSERT_TRUE(c.FcurProvisao);
  EXPECT_DOUBLE_EQ(c.FcurProvisao->FieldByName("SALDO")->AsFloat(), 2000);
  EXPECT_FALSE(p.FeriasNaCompetencia());
  // Ten twelfths from August to May, no receipt.
  EXPECT_EQ(p.GetAvosProvisao(), 10);
  EXPECT_TRUE(p.GetTemDireitoAvoFerias());
  EXPECT_DOUBLE_EQ(p.GetDiasDireito(), 25);

  // The next employee has nothing: the cursors are read again.
  c.FCodigoFuncContr = 11;
  p.IniciarProvisao("Provisao", 2, "");
  EXPECT_EQ(p.GetDadosProvisaoFerias().PagoAnt, 0);
  EXPECT_EQ(c.FcurProvisao->FieldByName("SALDO")->AsFloat(), 0);
}

// A termination receipt of 20 days with 30 days of right gives 1 twelfth,
// raised to the twelfths earned when the dismissal is in the competence.
TEST_P(CasosProvisaoFeriasClassica, ReciboDeRescisaoDaOsAvos) {
  Recibo(D(2024, 5, 21), D(2024, 6, 9), 20, 3, "1");
  c.FDataDemFunc = pl::EncodeDate(2024, 5, 20);
  auto& p = Provisao();
  p.IniciarProvisao("Provisao", 2, "");
  const auto& d = p.GetDadosProvisaoFerias();
  EXPECT_DOUBLE_EQ(d.TotalDiasFeriasNoMes, 20);
  EXPECT_DOUBLE_EQ(d.DiasFeriasNoMes, 20);
  EXPECT_EQ(p.GetAvosProvisao(), 10);
  EXPECT_TRUE(p.GetTemDireitoAvoFerias());
  EXPECT_TRUE(p.FeriasNaCompetencia());
}

// The days enjoyed come from the period's first receipts; the row recorded
// carries the period and those days.
TEST_P(CasosProvisaoFeriasClassica, GravaALinhaComOsDiasGozados) {
  Recibo(D(2024, 4, 22), D(2024, 5, 11), 20, 1, "1");
  auto& p = Provisao();
  p.IniciarProvisao("Provisao", 2, "");
  p.Calcular();
  const auto& d = p.GetDadosProvisaoFerias();
  EXPECT_DOUBLE_EQ(d.DiasPgtoCompetAnt, 9);
  EXPECT_DOUBLE_EQ(d.DiasPgtoCompet, 11);
  auto linhas = pl::ExecutarSQL("select * from PROVISAOFERIAS where COMPET = :C", pl::VarArrayOf({D(2024, 5, 1)}));
  ASSERT_EQ(linhas->RecordCount(), 1);
  EXPECT_EQ(pl::DateOf(linhas->FieldByName("DATAINICIAL")->AsDateTime()), pl::EncodeDate(2023, 8, 1));
  EXPECT_DOUBLE_EQ(linhas->FieldByName("DIASPGTOCOMPETANT")->AsFloat(), 9);
  EXPECT_DOUBLE_EQ(linhas->FieldByName("DIASPGTOCOMPET")->AsFloat(), 11);
  EXPECT_EQ(linhas->FieldByName("AVOS")->AsInteger(), 10);
}

// A Verde Amarelo contract that anticipates 13th and vacation records
// nothing; no acquisition period records nothing either.
TEST_P(CasosProvisaoFeriasClassica, SemLinhaParaVerdeAmareloOuSemPeriodo) {
  struct Caso {
    const char* oque;
    int categoria;
    const char* antecipa;
    bool semPeriodo;
    int linhas;
  } casos[] = {
      {"Verde Amarelo com antecipação", 107, "1", false, 0},
      {"Verde Amarelo sem antecipação", 107, "0", false, 1},
      {"sem período aquisitivo", 101, "0", true, 0},
  };
  for (const Caso& k : casos) {
    pl::ExecutarSQLDireto("delete from PROVISAOFERIAS");
    Funcionario(k.categoria, k.antecipa);
    auto& p = Provisao();
    p.IniciarProvisao("Provisao", 2, "");
    if (k.semPeriodo) c.FDataInicioPerAquis = 0;
    p.Calcular();
    c.FDataInicioPerAquis = pl::EncodeDate(2023, 8, 1);
    auto linhas = pl::ExecutarSQL("select * from PROVISAOFERIAS");
    EXPECT_EQ(linhas->RecordCount(), k.linhas) << k.oque;
  }
}

// An apportioned employee: shares of two other companies without a cost
// centre and of a cost centre are recorded, numbered in list order, with the
// acquisition period, and add up to the provision row (the rest of the
// rounding on the last share); without apportionment no share is recorded.
TEST_P(CasosProvisaoFeriasClassica, GravaAsCotasDoRateio) {
  struct Caso {
    const char* oque;
    bool rateado;
    int cotas;
  } casos[] = {{"rateado", true, 3}, {"sem rateio", false, 0}};
  for (const Caso& k : casos) {
    pl::ExecutarSQLDireto("delete from PROVISAOFERIAS");
    pl::ExecutarSQLDireto("delete from PROVISAOFERRAT");
    c.FEventoCalculado.clear();
    c.FRateioCalculado.clear();
    TDadosEvento* e = nullptr;
    c.EncontrarEvento(100, e, true);
    e->CodigoEstrut = "01.01.01";
    e->TipoEvento = 1;
    e->Valor = 1200;
    if (k.rateado) {
      c.EncontrarRateio(100, 3, 0, 0)->Valor = 400;
      c.EncontrarRateio(100, 0, 2, 0)->Valor = 400;
      c.EncontrarRateio(100, 0, 5, 0)->Valor = 400;
    }
    auto& p = Provisao();
    p.GetDadosProvisaoFerias().EstrutsSalBase = "01.01";
    p.IniciarProvisao("Provisao", 2, "");
    p.Calcular();
    auto prov = pl::ExecutarSQL("select MES, AJUSTE from PROVISAOFERIAS");
    ASSERT_EQ(prov->RecordCount(), 1) << k.oque;
    EXPECT_DOUBLE_EQ(prov->FieldByName("MES")->AsFloat(), 100) << k.oque;
    auto cotas = pl::ExecutarSQL(
        "select SEQ, DATAINICIAL, CODIGOCENTROCUSTO, CODIGOOUTEMP, MES, AJUSTE, AVOS from PROVISAOFERRAT order by SEQ");
    ASSERT_EQ(cotas->RecordCount(), k.cotas) << k.oque;
    if (!k.rateado) continue;
    const double mes[] = {33.33, 33.33, 33.34};
    double ajuste = 0;
    for (int i = 0; i < 3; ++i, cotas->Next()) {
      EXPECT_EQ(cotas->FieldByName("SEQ")->AsInteger(), i + 1);
      EXPECT_EQ(pl::DateOf(cotas->FieldByName("DATAINICIAL")->AsDateTime()), pl::EncodeDate(2023, 8, 1));
      // The entries come in the order of their keys: the cost centre's last.
      EXPECT_EQ(cotas->FieldByName("CODIGOCENTROCUSTO")->IsNull(), i != 2) << i;
      EXPECT_EQ(cotas->FieldByName("CODIGOOUTEMP")->IsNull(), i == 2) << i;
      EXPECT_DOUBLE_EQ(cotas->FieldByName("MES")->AsFloat(), mes[i]) << i;
      EXPECT_EQ(cotas->FieldByName("AVOS")->AsInteger(), 10) << i;
      ajuste += cotas->FieldByName("AJUSTE")->AsFloat();
    }
    EXPECT_NEAR(ajuste, prov->FieldByName("AJUSTE")->AsFloat(), 0.005);
  }
}

// The apportioned results follow each employee's periods: the competence
// for one, the complementary termination's period for one dismissed in
// April and paid in May, the competence again for the next.
TEST_P(CasosProvisaoFeriasClassica, RateioCalculadoSegueOsPeriodosDeCadaFuncionario) {
  Executar("insert into EVENTO (CODIGOEVENTO, CODIGOESTRUT, TIPOEVENTO) values (100, '01.01.01.01', 1)", {});
  Executar("insert into PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET) values (1, 6, 1, :C)",
           {D(2024, 5, 1)});
  Executar("insert into PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET) values (1, 7, 1, :C)",
           {D(2024, 4, 1)});
  for (int f : {10, 11})
    for (int per : {6, 7})
      Executar("insert into CALCULORATEIO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, SEQ, "
               "CODIGOOUTEMP, CODIGOCENTROCUSTO, VALOREVENTO) values (1, :F, :P, 100, 1, 0, 9, :V)",
               {f, per, f * 10.0 + per});
  Executar("insert into RESCISAO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, DATARESC, DATAPGTORESC, TIPORESCISAO) "
           "values (1, 11, 2, :R, :P, 3)",
           {D(2024, 4, 30), D(2024, 5, 10)});
  c.FcurPerCalcRescCompl =
      teste_container::Cursor({{"CODIGOEMPRESA"}, {"CODIGOFUNCCONTR"}, {"CODIGOPERCALCULO"}}, {{1, 11, 7}});
  c.FRateioCalculado.push_back(std::make_unique<TDadosRateio>());
  auto& p = Provisao();
  struct Caso {
    int contrato;
    pl::TDateTime demissao;
    double valor;
  } casos[] = {{10, 0, 106}, {11, pl::EncodeDate(2024, 4, 30), 117}, {10, 0, 106}};
  for (const Caso& k : casos) {
    c.FCodigoFuncContr = k.contrato;
    c.FDataDemFunc = k.demissao;
    p.IniciarProvisao("Provisao", 2, "");
    ASSERT_TRUE(c.FcurCalculoRateio) << k.contrato;
    ASSERT_EQ(c.FcurCalculoRateio->RecordCount(), 1) << k.contrato;
    c.FcurCalculoRateio->First();
    EXPECT_DOUBLE_EQ(c.FcurCalculoRateio->FieldByName("VALOREVENTO")->AsFloat(), k.valor) << k.contrato;
  }
}

}  // namespace teste
