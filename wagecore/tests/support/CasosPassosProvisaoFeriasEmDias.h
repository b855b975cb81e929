#pragma once
// Steps of the vacation provision in days that read the database: the
// special-retirement surcharge, the accumulated absence days, the vacation
// right, the days of right and the complementary-termination payment of a
// competence, the row of the establishment left in a transfer and the
// fraction of a share in a complementary termination; run unchanged on
// Firebird and on PostgreSQL.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/provisions/ferias-em-dias/nMoxCalcularDiasDireitoFeriasProvisaoFeriasEmDiasUtil.h"
#include "wagecore/provisions/ferias-em-dias/nMoxCalcularDiasFaltasAcumuladasProvisaoFeriasEmDiasUtil.h"
#include "wagecore/provisions/ferias-em-dias/nMoxCalculoProvisaoFeriasEmDiasRateioRescComplUtil.h"
#include "wagecore/provisions/ferias-em-dias/nMoxCarregarCursoresProvisaoFeriasEmDias.h"
#include "wagecore/provisions/ferias-em-dias/nMoxDadosProvisaoFeriasEmDias.h"
#include "wagecore/provisions/ferias-em-dias/nMoxDadosProvisaoFeriasEmDiasRateio.h"
#include "wagecore/provisions/ferias-em-dias/nMoxGravarDadosProvisaoFeriasEmDiasUtil.h"
#include "wagecore/provisions/ferias-em-dias/nMoxGravarSaidaTransferenciaFilialProvisaoFeriasEmDiasUtil.h"
#include "wagecore/provisions/ferias-em-dias/nMoxPegarDataRescisaoComplementarProvisaoFeriasEmDiasUtil.h"
#include "wagecore/provisions/ferias-em-dias/nMoxPegarDiasDireitoCompetAnteriorProvisaoFeriasEmDiasUtil.h"
#include "wagecore/provisions/ferias-em-dias/nMoxPegarPercentualAposentadoriaEspecialProvisaoFeriasEmDiasUtil.h"
#include "wagecore/provisions/ferias-em-dias/nMoxPegarValorPagoProvisaoFeriasEmDiasRateioUtil.h"
#include "wagecore/tests/ContainerTesteApoio.h"

namespace teste {

// Company 1, contract 10, competence April 2024, acquisition period from
// 15/03/2023 to 14/03/2024.
class CasosPassosProvisaoFeriasEmDias : public ::testing::TestWithParam<pl::TTipoCon> {
 protected:
  void SetUp() override {
    db_ = pl::TBancoTeste::Novo(GetParam());
    if (!db_) GTEST_SKIP() << "FOLHA_PG não definido";
    db_->Abrir().SetUsuario(7, "Ana");
    c_.FCodigoEmpresa = 1;
    c_.FCodigoFuncContr = 10;
    c_.FCompet = Data(2024, 4, 1);
    c_.FDataInicial = Data(2024, 4, 1);
    c_.FDataFinal = Data(2024, 4, 30);
    c_.FDataInicioPerAquis = Data(2023, 3, 15);
    c_.FDataFinalPerAquis = Data(2024, 3, 14);
  }
  void TearDown() override {
    cur_.reset();
    pl::FecharConexao();
    db_.reset();
  }

  static pl::TDateTime Data(int a, int m, int d) { return pl::EncodeDate(a, m, d); }
  static pl::Variant Dt(int a, int m, int d) { return pl::Variant::FromDate(Data(a, m, d)); }
  static void Sql(const std::string& sql, const pl::Variant& v = pl::Variant()) { pl::ExecutarSQLDireto(sql, v); }

  // The company's size from 2020 on.
  void Porte(int porte) {
    c_.FcurCfgEmpresaMoxOpcao = teste_container::Cursor(
        {{"CODIGOEMPRESA"}, {"DATAOPCAO", pl::ftDate}, {"PORTEEMP"}}, {{1, Dt(2020, 1, 1), porte}},
        "CODIGOEMPRESA;DATAOPCAO");
    c_.FOldCodigoEmpresaPorteEmp = 0;  // size read anew
  }

  // A provision row of contract `funcContr` in `estab` for `compet`.
  static TnMoxDadosProvisaoFeriasEmDias Registro(int funcContr, int estab, pl::TDateTime perAquis,
                                                 pl::TDateTime compet) {
    TnMoxDadosProvisaoFeriasEmDias d;
    d.SetCodigoEmpresa(1);
    d.SetCodigoEstab(estab);
    d.SetCodigoFuncContr(funcContr);
    d.SetDataInicial(perAquis);
    d.SetCompet(compet);
    d.SetOrigemDado(1);
    d.SetCodigoUsuario(7);
    d.SetDataHoraLancamento(Data(2024, 5, 2));
    return d;
  }

  TnMoxCarregarCursoresProvisaoFeriasEmDias& Carregar(int estab) {
    if (!cur_) cur_ = std::make_unique<TnMoxCarregarCursoresProvisaoFeriasEmDias>(c_);
    cur_->AtualizarCursores(estab);
    return *cur_;
  }

  std::unique_ptr<pl::TBancoTeste> db_;
  TCalculoContainer c_;
  std::unique_ptr<TnMoxCarregarCursoresProvisaoFeriasEmDias> cur_;
};

// The harmful agent in force at the competence's end chooses the column of
// the latest surcharge table; size 1 takes off the philanthropic exemption.
TEST_P(CasosPassosProvisaoFeriasEmDias, PercentualAposentadoriaEspecialPeloAgenteNocivo) {
  Sql("insert into ACRESCIMOSAT (COMPET, PERC15ANOS, PERC20ANOS, PERC25ANOS) values (:C, 1, 2, 3)", Dt(2023, 1, 1));
  Sql("insert into ACRESCIMOSAT (COMPET, PERC15ANOS, PERC20ANOS, PERC25ANOS) values (:C, 12, 9, 6)", Dt(2024, 1, 1));
  Sql("insert into GPS (CODIGOEMPRESA, CODIGOTABGPS, DATAINICIAL, PERCISENCAOFILANT) values (1, 1, :D, 50)",
      Dt(2020, 1, 1));
  struct Caso {
    const char* nome;
    std::vector<std::pair<pl::Variant, std::string>> agentes;  // start date, agent
    int porte;
    double esperado;
  } casos[] = {
      {"agente 20", {{Dt(2023, 1, 1), "20"}}, 2, 9},
      {"agente 20, porte 1 com isenção de 50%", {{Dt(2023, 1, 1), "20"}}, 1, 4.5},
      {"agente 15", {{Dt(2023, 1, 1), "15"}}, 2, 12},
      {"agente 25", {{Dt(2023, 1, 1), "25"}}, 2, 6},
      {"agente 10", {{Dt(2023, 1, 1), "10"}}, 2, 0},
      {"sem agente", {}, 2, 0},
      {"agente 25 só depois da competência", {{Dt(2023, 1, 1), "20"}, {Dt(2024, 5, 1), "25"}}, 2, 9},
      {"agente retirado na competência", {{Dt(2023, 1, 1), "20"}, {Dt(2024, 4, 10), "00"}}, 2, 0},
  };
  for (const auto& caso : casos) {
    Sql("delete from FUNCADICIONAL");
    for (const auto& [inicio, agente] : caso.agentes)
      Sql("insert into FUNCADICIONAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, AGENTENOCIVO) values (1, 10, :D, :A)",
          pl::VarArrayOf({inicio, agente}));
    Porte(caso.porte);
    TnMoxPegarPercentualAposentadoriaEspecialProvisaoFeriasEmDiasUtil passo(c_);
    EXPECT_DOUBLE_EQ(passo.Processar(), caso.esperado) << caso.nome;
  }
  // Without a surcharge table there is nothing to add.
  Sql("delete from ACRESCIMOSAT");
  Porte(2);
  EXPECT_DOUBLE_EQ(TnMoxPegarPercentualAposentadoriaEspecialProvisaoFeriasEmDiasUtil(c_).Processar(), 0);
}

// Absence hours of the normal payrolls of the window: 1,500 minutes over a
// daily workload of 440 are 3 whole days; payrolls outside the window,
// other structures and other calculation types do not count.
TEST_P(CasosPassosProvisaoFeriasEmDias, DiasFaltasAcumuladasPelasHorasInformadas) {
  Sql("insert into EVENTO (CODIGOEVENTO, CODIGOESTRUT, TIPOEVENTO) values (301, '02.07.01.01', 3)");
  Sql("insert into EVENTO (CODIGOEVENTO, CODIGOESTRUT, TIPOEVENTO) values (302, '02.07.02.01', 3)");
  Sql("insert into EVENTO (CODIGOEVENTO, CODIGOESTRUT, TIPOEVENTO) values (303, '02.08.01.01', 3)");
  struct Periodo {
    int codigo, tipo;
    pl::Variant compet;
  } periodos[] = {
      {1, 1, Dt(2023, 6, 1)}, {2, 1, Dt(2024, 1, 1)}, {3, 2, Dt(2023, 7, 1)}, {4, 1, Dt(2024, 3, 1)},
  };
  for (const auto& p : periodos)
    Sql("insert into PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, DATAINICIALFOLHA) "
        "values (1, :P, :T, :C, :C)",
        pl::VarArrayOf({p.codigo, p.tipo, p.compet}));
  auto evento = [](int periodo, int codigo, double minutos) {
    Sql("insert into CALCULOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, REFEREVENTO) "
        "values (1, 10, :P, :E, :R)",
        pl::VarArrayOf({periodo, codigo, minutos}));
  };
  evento(1, 301, 1000);
  evento(2, 302, 500);
  evento(1, 303, 9000);  // another structure
  evento(3, 301, 9000);  // vacation payroll
  evento(4, 301, 9000);  // after the window of way 3 (ends 01/02/2024)
  Sql("insert into ESCALA (CODIGOESCALA, CARGAHORDIARIA) values (1, 440)");
  Sql("insert into FUNCESCALA (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOESCALA) values (1, 10, :D, 1)",
      Dt(2023, 1, 1));

  auto dias = [&](int calculoFaltas) {
    c_.FcurCfgEmpresaMox = teste_container::Cursor({{"CODIGOEMPRESA"}, {"CALCULOFALTAS"}}, {{1, calculoFaltas}});
    return TnMoxCalcularDiasFaltasAcumuladasProvisaoFeriasEmDiasUtil(c_).GetDiasFaltasAcumuladas();
  };
  EXPECT_EQ(dias(2), 0);  // a way of counting without hours
  EXPECT_EQ(dias(3), 3);
  EXPECT_EQ(dias(2), 0);
  // A schedule without a daily workload gives no days instead of failing.
  Sql("update ESCALA set CARGAHORDIARIA = 0");
  EXPECT_EQ(dias(3), 0);
}

// The right row is the first whose absence limit reaches the accumulated
// absences; beyond the last limit there is no right.
TEST_P(CasosPassosProvisaoFeriasEmDias, DiasDireitoPelaTabelaDoTipoDeContrato) {
  Sql("insert into TIPOCONTRATO (CODIGOTIPOCONTR, CODIGODIRFERIAS) values (1, 1)");
  Sql("insert into FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM) "
      "values (1, 10, 10, 1, :D)",
      Dt(2020, 3, 15));
  Sql("insert into DIREITOFERIAS (CODIGODIRFERIAS, MAXDIASDIREITO, AVODIASFERIAS) values (1, 30, 2.5)");
  const int limites[][2] = {{5, 30}, {14, 24}, {23, 18}, {32, 12}};
  for (const auto& l : limites)
    Sql("insert into DIRFERIASDET (CODIGODIRFERIAS, DIASFALTAS, DIASDIREITO) values (1, :F, :D)",
        pl::VarArrayOf({l[0], l[1]}));
  struct Caso {
    int faltas;
    double direito, avo;
  } casos[] = {{0, 30, 2.5}, {6, 24, 2.5}, {14, 24, 2.5}, {32, 12, 2.5}, {33, 0, 0}};
  for (const auto& caso : casos) {
    TnMoxDadosProvisaoFeriasEmDias d = Registro(10, 1, c_.FDataInicioPerAquis, c_.FCompet);
    d.SetDiasFaltasAcumuladas(caso.faltas);
    TnMoxCalcularDiasDireitoFeriasProvisaoFeriasEmDiasUtil passo(c_, d);
    d.SetDiasFaltasAcumuladas(0);  // read at creation
    EXPECT_DOUBLE_EQ(passo.GetDiasDireito(), caso.direito) << caso.faltas;
    EXPECT_DOUBLE_EQ(passo.GetAvosDiasFerias(), caso.avo) << caso.faltas;
  }
}

// Days of right of the latest earlier competence of the same acquisition
// period, and the payment date of a complementary termination paid in the
// calculation period.
TEST_P(CasosPassosProvisaoFeriasEmDias, DiasDireitoAnteriorEPagamentoDaRescisaoComplementar) {
  struct Linha {
    pl::TDateTime perAquis, compet;
    double direito;
  } linhas[] = {
      {Data(2023, 3, 15), Data(2024, 1, 1), 20},
      {Data(2023, 3, 15), Data(2024, 2, 1), 22.5},
      {Data(2023, 3, 15), Data(2024, 4, 1), 30},  // the competence itself
      {Data(2022, 3, 15), Data(2024, 3, 1), 99},  // another acquisition period
  };
  for (const auto& l : linhas) {
    TnMoxDadosProvisaoFeriasEmDias d = Registro(10, 1, l.perAquis, l.compet);
    d.SetDiasDireitoCompet(l.direito);
    TnMoxGravarDadosProvisaoFeriasEmDiasUtil(d).GravarDados();
  }
  EXPECT_DOUBLE_EQ(TnMoxPegarDiasDireitoCompetAnteriorProvisaoFeriasEmDiasUtil::New()->SetContainer(c_).Processar(),
                   22.5);
  c_.FCompet = Data(2024, 1, 1);
  EXPECT_DOUBLE_EQ(TnMoxPegarDiasDireitoCompetAnteriorProvisaoFeriasEmDiasUtil::New()->SetContainer(c_).Processar(),
                   0);
  c_.FCompet = Data(2024, 4, 1);

  Sql("insert into RESCISAO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, DATARESC, DATAPGTORESC, TIPORESCISAO) "
      "values (1, 10, 1, :R, :P, 1)",
      pl::VarArrayOf({Dt(2024, 3, 20), Dt(2024, 4, 2)}));
  EXPECT_EQ(TnMoxPegarDataRescisaoComplementarProvisaoFeriasEmDiasUtil::New()->SetContainer(c_).Processar(), 0);
  Sql("insert into RESCISAO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, DATARESC, DATAPGTORESC, TIPORESCISAO) "
      "values (1, 10, 2, :R, :P, 3)",
      pl::VarArrayOf({Dt(2024, 3, 20), Dt(2024, 4, 12)}));
  EXPECT_EQ(TnMoxPegarDataRescisaoComplementarProvisaoFeriasEmDiasUtil::New()->SetContainer(c_).Processar(),
            Data(2024, 4, 12));
  c_.FDataInicial = Data(2024, 5, 1);
  c_.FDataFinal = Data(2024, 5, 31);
  EXPECT_EQ(TnMoxPegarDataRescisaoComplementarProvisaoFeriasEmDiasUtil::New()->SetContainer(c_).Processar(), 0);
}

// Dismissed in March with a complementary termination paid in April: an
// apportioned row outside the year counts by the payment date of its own
// calculation period, whatever row the calculated-event cursor stands on.
TEST_P(CasosPassosProvisaoFeriasEmDias, ValorPagoDoRateioPelaDataDePagamentoDoProprioPeriodo) {
  Sql("insert into RESCISAO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, DATARESC, DATAPGTORESC, TIPORESCISAO) "
      "values (1, 10, 2, :R, :P, 3)",
      pl::VarArrayOf({Dt(2024, 3, 20), Dt(2024, 4, 12)}));
  c_.FDataDemFunc = Data(2024, 3, 20);
  c_.FcurCalculoRateio = teste_container::Cursor(
      {{"CODIGOEMPRESA"}, {"CODIGOFUNCCONTR"}, {"CODIGOESTRUT", pl::ftString}, {"COMPET", pl::ftDate},
       {"CODIGOCENTROCUSTO", pl::ftFloat}, {"CODIGOOUTEMP"}, {"TIPOEVENTO"}, {"VALOREVENTO", pl::ftFloat},
       {"CODIGOPERCALCULO"}},
      {
          {1, 10, "03.01.50.01", Dt(2024, 4, 1), 9, 0, 1, 100.0, 8},    // the competence's own
          {1, 10, "03.01.50.01", Dt(2023, 12, 1), 9, 0, 1, 40.0, 5},    // paid in January: counts
          {1, 10, "03.01.50.01", Dt(2023, 11, 1), 9, 0, 1, 1000.0, 4},  // paid in December: out
          {1, 10, "03.01.50.01", Dt(2023, 10, 1), 9, 0, 1, 3000.0, 3},  // no calculated event
      },
      "CODIGOEMPRESA;CODIGOFUNCCONTR;CODIGOESTRUT");
  c_.FcurCalculoEvento = teste_container::Cursor(
      {{"CODIGOESTRUT", pl::ftString}, {"COMPET", pl::ftDate}, {"CODIGOPERCALCULO"}, {"DATAPGTO", pl::ftDate}},
      {
          {"03.01.50.01", Dt(2023, 11, 1), 4, Dt(2023, 12, 5)},
          {"03.01.50.01", Dt(2023, 12, 1), 5, Dt(2024, 1, 5)},
          {"03.01.50.01", Dt(2024, 4, 1), 8, Dt(2024, 4, 12)},
      },
      "CODIGOESTRUT;COMPET;CODIGOPERCALCULO");
  TnMoxDadosProvisaoFeriasEmDias dados = Registro(10, 1, Data(2023, 3, 15), Data(2024, 4, 1));
  auto pago = [&](const pl::Variant& centro) {
    TnMoxDadosProvisaoFeriasEmDiasRateio r(dados);
    r.CodigoOutEmpEmp = 0;
    r.CodigoCentroCusto = centro;
    return TnMoxPegarValorPagoProvisaoFeriasEmDiasRateioUtil(r, c_, "03.01.50", false).GetValorPago();
  };
  c_.FcurCalculoEvento->Last();  // a row paid in the year
  EXPECT_DOUBLE_EQ(pago(9), 140);
  EXPECT_DOUBLE_EQ(pago(7), 0);  // the share filter still applies
  // Dismissed in the competence itself: only the year's rows.
  c_.FDataDemFunc = Data(2024, 4, 5);
  EXPECT_DOUBLE_EQ(pago(9), 100);
}

// Competence May 2024, acquisition period from 01/08/2023 to 31/07/2024:
// contract 10 moved from branch 3 to branch 5 on 15 May and had April's row
// in branch 3; contract 11 stays in branch 5.
class CasosSaidaTransferenciaFilial : public CasosPassosProvisaoFeriasEmDias {
 protected:
  void SetUp() override {
    CasosPassosProvisaoFeriasEmDias::SetUp();
    if (IsSkipped()) return;
    c_.FCompet = Data(2024, 5, 1);
    c_.FDataInicial = Data(2024, 5, 1);
    c_.FDataFinal = Data(2024, 5, 31);
    c_.FDataInicioPerAquis = Data(2023, 8, 1);
    c_.FDataFinalPerAquis = Data(2024, 7, 31);
    for (int f : {10, 11})
      Sql("insert into PERIODOAQUIS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAFINAL) values (1, :F, :I, :D)",
          pl::VarArrayOf({f, Dt(2023, 8, 1), Dt(2024, 7, 31)}));
    Sql("insert into FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB, TIPOTRANSF) "
        "values (1, 10, :D, 3, 1)", Dt(2023, 8, 1));
    Sql("insert into FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB, TIPOTRANSF) "
        "values (1, 10, :D, 5, 1)", Dt(2024, 5, 15));
    Sql("insert into FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB, TIPOTRANSF) "
        "values (1, 11, :D, 5, 1)", Dt(2023, 8, 1));
    TnMoxDadosProvisaoFeriasEmDias abril = Registro(10, 3, Data(2023, 8, 1), Data(2024, 4, 1));
    abril.SetSaldoFinalRemuneracao(1000);
    abril.SetSaldoFinalTercoFerias(333.33);
    abril.SetSaldoFinalInss(200);
    abril.SetSaldoFinalFgts(80);
    abril.SetSaldoFinalPis(10);
    TnMoxGravarDadosProvisaoFeriasEmDiasUtil(abril).GravarDados();
  }

  // May's record of branch 5, with transfer amounts and a month's movement.
  TnMoxDadosProvisaoFeriasEmDias Maio(int funcContr) {
    TnMoxDadosProvisaoFeriasEmDias d = Registro(funcContr, 5, Data(2023, 8, 1), Data(2024, 5, 1));
    d.SetTransferenciaFilialRemuneracao(1000);
    d.SetTransferenciaFilialTercoFerias(333.33);
    d.SetTransferenciaFilialInss(200);
    d.SetTransferenciaFilialFgts(80);
    d.SetTransferenciaFilialPis(10);
    d.SetSaldoAnteriorRemuneracao(0);
    d.SetProvisaoMesRemuneracao(250);
    d.SetProvisaoMesTercoFerias(83.33);
    d.SetProvisaoMesINSS(50);
    d.SetAjusteFGTS(1.5);
    d.SetDiferencaPagamentoPIS(0.4);
    d.SetPagoRemuneracao(-120);
    d.SetPagoINSS(-24);
    d.SetSaldoFinalRemuneracao(1130);
    d.SetSaldoFinalInss(226);
    d.SetAvos(9);
    return d;
  }
  static std::unique_ptr<pl::TnClientDataSet> Linha(int funcContr, int estab) {
    return pl::ExecutarSQL("select * from PROVISAOFERIASEMDIAS where CODIGOFUNCCONTR = :F and CODIGOESTAB = :E "
                           "and COMPET = :C",
                           pl::VarArrayOf({funcContr, estab, Dt(2024, 5, 1)}));
  }
};

// The exit row: the old branch, April's final balances as previous
// balances, the transfer amounts leaving it, the month's movement and (in
// the transfer month) the payments cleared; the record itself stays.
TEST_P(CasosSaidaTransferenciaFilial, LinhaDaFilialDeixada) {
  c_.FCodigoFuncContr = 10;
  auto& cur = Carregar(5);
  TnMoxDadosProvisaoFeriasEmDias maio = Maio(10);
  TnMoxGravarDadosProvisaoFeriasEmDiasUtil(maio).GravarDados();

  TnMoxGravarSaidaTransferenciaFilialProvisaoFeriasEmDiasUtil passo(maio, cur, c_);
  passo.CalcularSaidaTransferenciaFilial();
  const TnMoxDadosProvisaoFeriasEmDias& s = passo.DadosSaidaTransferenciaFilial();
  EXPECT_EQ(s.CodigoEstab(), 3);
  EXPECT_DOUBLE_EQ(s.SaldoAnteriorRemuneracao(), 1000);
  EXPECT_DOUBLE_EQ(s.SaldoAnteriorTercoFerias(), 333.33);
  EXPECT_DOUBLE_EQ(s.SaldoAnteriorInss(), 200);
  EXPECT_DOUBLE_EQ(s.SaldoAnteriorFgts(), 80);
  EXPECT_DOUBLE_EQ(s.SaldoAnteriorPis(), 10);
  EXPECT_DOUBLE_EQ(s.TransferenciaFilialRemuneracao(), -1000);
  EXPECT_DOUBLE_EQ(s.TransferenciaFilialTercoFerias(), -333.33);
  EXPECT_DOUBLE_EQ(s.TransferenciaFilialInss(), -200);
  EXPECT_DOUBLE_EQ(s.TransferenciaFilialFgts(), -80);
  EXPECT_DOUBLE_EQ(s.TransferenciaFilialPis(), -10);
  for (double v : {s.ProvisaoMesRemuneracao(), s.ProvisaoMesTercoFerias(), s.ProvisaoMesINSS(), s.AjusteFGTS(),
                   s.DiferencaPagamentoPIS(), s.SaldoFinalRemuneracao(), s.SaldoFinalInss(), s.PagoRemuneracao(),
                   s.PagoINSS()})
    EXPECT_DOUBLE_EQ(v, 0);
  EXPECT_EQ(s.Avos(), 9);
  // The record handed in is untouched.
  EXPECT_EQ(maio.CodigoEstab(), 5);
  EXPECT_DOUBLE_EQ(maio.TransferenciaFilialRemuneracao(), 1000);
  EXPECT_DOUBLE_EQ(maio.PagoRemuneracao(), -120);

  passo.GravarSaidaTransferenciaFilial();
  auto saida = Linha(10, 3);
  ASSERT_EQ(saida->RecordCount(), 1);
  EXPECT_DOUBLE_EQ(saida->FieldByName("SALDOANTERIORREMUNERACAO")->AsFloat(), 1000);
  EXPECT_DOUBLE_EQ(saida->FieldByName("TRANSFERENCIAFILIALINSS")->AsFloat(), -200);
  EXPECT_DOUBLE_EQ(saida->FieldByName("PAGOREMUNERACAO")->AsFloat(), 0);
  EXPECT_DOUBLE_EQ(saida->FieldByName("SALDOFINALREMUNERACAO")->AsFloat(), 0);
  auto entrada = Linha(10, 5);
  ASSERT_EQ(entrada->RecordCount(), 1);
  EXPECT_DOUBLE_EQ(entrada->FieldByName("TRANSFERENCIAFILIALREMUNERACAO")->AsFloat(), 1000);
  EXPECT_DOUBLE_EQ(entrada->FieldByName("SALDOFINALREMUNERACAO")->AsFloat(), 1130);
}

// Without a transfer of the competence the copy stays on the record's own
// branch, and writing it would replace that branch's row: nothing is
// written. Without a previous row of the old branch the balances and
// transfer amounts are kept as the record has them.
TEST_P(CasosSaidaTransferenciaFilial, SemTransferenciaNaoSobrescreveALinhaDaFilial) {
  c_.FCodigoFuncContr = 11;
  auto& cur = Carregar(5);
  TnMoxDadosProvisaoFeriasEmDias maio = Maio(11);
  TnMoxGravarDadosProvisaoFeriasEmDiasUtil(maio).GravarDados();

  TnMoxGravarSaidaTransferenciaFilialProvisaoFeriasEmDiasUtil passo(maio, cur, c_);
  passo.CalcularSaidaTransferenciaFilial();
  EXPECT_EQ(passo.DadosSaidaTransferenciaFilial().CodigoEstab(), 5);
  EXPECT_DOUBLE_EQ(passo.DadosSaidaTransferenciaFilial().TransferenciaFilialRemuneracao(), 1000);
  EXPECT_DOUBLE_EQ(passo.DadosSaidaTransferenciaFilial().PagoRemuneracao(), -120);
  passo.GravarSaidaTransferenciaFilial();

  auto linha = Linha(11, 5);
  ASSERT_EQ(linha->RecordCount(), 1);
  EXPECT_DOUBLE_EQ(linha->FieldByName("SALDOFINALREMUNERACAO")->AsFloat(), 1130);
  EXPECT_DOUBLE_EQ(linha->FieldByName("PROVISAOMESREMUNERACAO")->AsFloat(), 250);
  EXPECT_EQ(pl::ExecutarSQL("select count(*) from PROVISAOFERIASEMDIAS where CODIGOFUNCCONTR = 11")
                ->Fields(0)
                ->AsInteger(),
            1);
}

// A complementary termination of the competence apportioned to cost
// centres 9 (30.00) and 8 (90.00): a share's fraction is its part of the
// earnings of the prefixes; without earnings, the employee's fixed
// percentage of the cost centre; without that, the whole.
TEST_P(CasosSaidaTransferenciaFilial, FracaoDaParcelaNaRescisaoComplementar) {
  c_.FCodigoFuncContr = 11;
  Sql("insert into RESCISAO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, DATARESC, DATAPGTORESC, TIPORESCISAO, "
      "CODIGOSINDDISSIDIOEMP) values (1, 11, 2, :R, :P, 5, 4)",
      pl::VarArrayOf({Dt(2024, 5, 8), Dt(2024, 5, 10)}));
  Sql("insert into EVENTO (CODIGOEVENTO, CODIGOESTRUT, TIPOEVENTO) values (101, '05.01.01.01', 1)");
  Sql("insert into EVENTO (CODIGOEVENTO, CODIGOESTRUT, TIPOEVENTO) values (102, '05.01.02.01', 3)");
  int seq = 0;
  auto rateio = [&](int evento, int centro, double valor) {
    Sql("insert into RESCISAORATEIO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, CODIGOEVENTO, SEQ, CODIGOOUTEMP, "
        "CODIGOCENTROCUSTO, VALOREVENTO) values (1, 11, 2, :E, :S, 0, :C, :V)",
        pl::VarArrayOf({evento, ++seq, centro, valor}));
  };
  rateio(101, 9, 30);
  rateio(101, 8, 90);
  rateio(102, 9, 1000);  // a deduction is not part of the total
  Sql("insert into FUNCRATEIO (CODIGOEMPRESA, CODIGOFUNCCONTR, SEQ, CODIGOOUTEMP, CODIGOCENTROCUSTO, PERCENTUAL) "
      "values (1, 11, 1, 0, 9, 40)");
  auto& cur = Carregar(5);
  pl::TnClientDataSet* ds = cur.CurCalculoRateioRescCompl();
  ASSERT_NE(ds, nullptr);
  const int linhas = ds->RecordCount();

  TnMoxDadosProvisaoFeriasEmDias d = Registro(11, 5, c_.FDataInicioPerAquis, c_.FCompet);
  auto fracao = [&](double centro, const std::string& estruturas) {
    TnMoxDadosProvisaoFeriasEmDiasRateio r(d);
    r.CodigoCentroCusto = centro;
    return TnMoxCalculoProvisaoFeriasEmDiasRateioRescComplUtil(r, cur, estruturas).GetPercentualRateio();
  };
  EXPECT_DOUBLE_EQ(fracao(9, "05.01"), 0.25);
  EXPECT_DOUBLE_EQ(fracao(8, "05.01.01;05.01.02"), 0.75);
  EXPECT_DOUBLE_EQ(fracao(9, "05.02"), 0.4);  // fixed percentage of centre 9
  EXPECT_DOUBLE_EQ(fracao(7, "05.01"), 1);    // no part, no fixed percentage
  // The cursor is given back unfiltered.
  EXPECT_FALSE(ds->Filtered());
  EXPECT_EQ(ds->RecordCount(), linhas);
}

}  // namespace teste
