#pragma once
// Vacation cursors of the calculation run on a fresh database: the vacation
// receipts read by position (by the kind of calculation, in a provision and
// for a simulated termination), their discounted days, the vacation movement
// and the cursors reopened at each change of company. Instantiated per
// database by the test programs.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/CalculoContainerBusca.h"
#include "wagecore/calculation-input/CalculoContainerFerias.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"
#include "wagecore/tests/ContainerTesteApoio.h"
#include "wagecore/tests/support/FabricaDadosFolha.h"

namespace teste {

inline pl::TDateTime Dia(int a, int m, int d) { return pl::EncodeDate(a, m, d); }
inline pl::Variant DiaV(int a, int m, int d) { return pl::Variant::FromDate(pl::EncodeDate(a, m, d)); }

class CasosFerias : public ::testing::TestWithParam<pl::TTipoCon> {
 protected:
  void SetUp() override {
    db_ = pl::TBancoTeste::Novo(GetParam());
    if (!db_) GTEST_SKIP() << "FOLHA_PG não definido";
    db_->Abrir();
    fab_.CenarioPadrao(Dia(2024, 3, 1));
    for (const auto& [codigo, estrutura] : std::vector<std::pair<int, std::string>>{
             {901, "03.01.90"}, {902, "03.01.91"}, {903, "03.01.92"}}) {
      teste::TEventoTeste e;
      e.Codigo = codigo;
      e.Estrutura = estrutura;
      e.Descricao = "Evento " + std::to_string(codigo);
      e.TiposCalc = {1, 50, 60};
      fab_.Evento(e);
    }
    Sql("INSERT INTO DIREITOFERIAS (CODIGODIRFERIAS, DESCRDIRFERIAS, MAXDIASDIREITO) VALUES (1, 'CLT', 30)");
    Sql("UPDATE TIPOCONTRATO SET CODIGODIRFERIAS = 1");
    Sql("INSERT INTO PERIODOAQUIS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAFINAL, SITPERIODO, DIASJAPAGOS, "
        "DIASABONO, DIASFALTAS) VALUES (1, 1, :I, :F, 2, 10, 0, 3)",
        pl::VarArrayOf({DiaV(2023, 1, 10), DiaV(2024, 1, 9)}));
    Sql("INSERT INTO PERIODOAQUIS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAFINAL, SITPERIODO) "
        "VALUES (1, 1, :I, :F, 1)",
        pl::VarArrayOf({DiaV(2022, 1, 10), DiaV(2023, 1, 9)}));
    Sql("INSERT INTO PERIODOAQUIS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAFINAL) VALUES (1, 2, :I, :F)",
        pl::VarArrayOf({DiaV(2023, 2, 1), DiaV(2024, 1, 31)}));
    // Receipts of contract 1 (acquisition period from 10/01/2023), named by
    // their vacation start and payment:
    //   05/03 seq 1 starts in March          20/02 seq 1 ends in March
    //   15/02 seq 1 spans March              01/11/2023 seq 1 settled in a termination (3)
    //   01/10/2023 seq 2 paid 15/03          01/10/2023 seq 3 paid 16/03 with a percentage
    //   01/09/2023 seq 2 paid 10/04
    // and of contract 2: 10/03 seq 1, a collective vacation (2).
    for (const auto& r : std::vector<std::tuple<int, pl::Variant, int, pl::Variant, int, int, pl::Variant, pl::Variant>>{
             {1, DiaV(2024, 3, 5), 1, DiaV(2024, 3, 24), 20, 1, DiaV(2024, 3, 1), pl::Variant()},
             {1, DiaV(2024, 2, 20), 1, DiaV(2024, 3, 10), 20, 1, DiaV(2024, 2, 17), pl::Variant()},
             {1, DiaV(2024, 2, 15), 1, DiaV(2024, 4, 14), 60, 1, DiaV(2024, 2, 12), pl::Variant()},
             {1, DiaV(2023, 11, 1), 1, DiaV(2023, 11, 30), 30, 3, DiaV(2023, 10, 29), pl::Variant()},
             {1, DiaV(2023, 10, 1), 2, DiaV(2023, 10, 10), 10, 1, DiaV(2024, 3, 15), pl::Variant()},
             {1, DiaV(2023, 10, 1), 3, DiaV(2023, 10, 10), 10, 1, DiaV(2024, 3, 16), pl::Variant(50.0)},
             {1, DiaV(2023, 9, 1), 2, DiaV(2023, 9, 10), 10, 1, DiaV(2024, 4, 10), pl::Variant()},
             {2, DiaV(2024, 3, 10), 1, DiaV(2024, 3, 19), 10, 2, DiaV(2024, 3, 8), pl::Variant()}}) {
      const auto& [contrato, inicio, seq, fim, dias, tipo, pgto, percentual] = r;
      Sql("INSERT INTO RECIBOFERIAS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, SEQRECIBOFERIAS, "
          "DATAFINALFERIAS, DIASFERIAS, DIASREMUN, TIPORECIBO, DATAPGTO, PERCENTUALRECIBOFERIAS, PAGAADTO13, "
          "PAGAUMTERCO, DIASPREMIO) VALUES (1, :C, :I, :F, :S, :FF, :D, :D, :T, :P, :PC, '0', '1', 2)",
          pl::VarArrayOf({contrato, contrato == 1 ? DiaV(2023, 1, 10) : DiaV(2023, 2, 1), inicio, seq, fim, dias,
                          tipo, pgto, percentual}));
    }
    // Discounted days of the receipt of 05/03 (one with the sequence left
    // empty) and one of a receipt that does not touch March.
    for (const auto& [inicio, dia, seq] : std::vector<std::tuple<pl::Variant, pl::Variant, pl::Variant>>{
             {DiaV(2024, 3, 5), DiaV(2024, 3, 10), pl::Variant()},
             {DiaV(2024, 3, 5), DiaV(2024, 3, 11), pl::Variant(1)},
             {DiaV(2023, 11, 1), DiaV(2023, 11, 2), pl::Variant(1)}})
      Sql("INSERT INTO RECIBOFERIASDIASDESCON (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, DATA, "
          "SEQRECIBOFERIAS) VALUES (1, 1, :I, :F, :D, :S)",
          pl::VarArrayOf({DiaV(2023, 1, 10), inicio, dia, seq}));
  }
  void TearDown() override {
    calculo_.reset();
    pl::FecharConexao();
    db_.reset();
  }
  TmoxOCalculo& Calculo(int tipo) {
    calculo_ = std::make_unique<TmoxOCalculo>();
    calculo_->FIDCalculo = ++id_;
    for (int contrato : {1, 2})
      Sql("INSERT INTO CLCFOLHA (IDCALCULO, CODIGOEMPRESA, CODIGOFUNCCONTR) VALUES (:I, 1, :F)",
          pl::VarArrayOf({id_, contrato}));
    TCalculoContainer& c = calculo_->Container();
    c.FCodigoTipoCalc = static_cast<std::uint8_t>(tipo);
    c.FCodigoEmpresa = 1;
    c.FCodigoFuncContr = 1;
    c.FCompet = Dia(2024, 3, 1);
    c.FDataInicial = c.FCompet;
    c.FDataFinal = Dia(2024, 3, 31);
    c.FDataPgto = Dia(2024, 4, 5);
    c.FCodigoPerCalc = 1;
    c.FEmpresas = "1";
    c.FSeqReciboFerias = 1;
    return *calculo_;
  }
  static void Sql(const std::string& texto, const pl::Variant& valores = pl::Variant()) {
    pl::ExecutarSQLDireto(texto, valores);
  }
  // (contract, vacation start as yyyymmdd, sequence) of every receipt, with
  // the vacation start the cursor gives in column 4.
  static std::vector<std::vector<int>> Recibos(pl::TnClientDataSet& ds, int colunaInicio = 28) {
    std::vector<std::vector<int>> r;
    for (ds.First(); !ds.Eof(); ds.Next()) r.push_back({ds.Fields(1)->AsInteger(), Ymd(ds, colunaInicio), ds.Fields(6)->AsInteger()});
    return r;
  }
  static int Ymd(pl::TnClientDataSet& ds, int coluna) {
    if (ds.Fields(coluna)->IsNull()) return 0;
    int a, m, d;
    pl::DecodeDate(ds.Fields(coluna)->AsDateTime(), a, m, d);
    return a * 10000 + m * 100 + d;
  }
  // Moves the receipt cursor to the receipt of that vacation start and sequence.
  static bool Posicionar(pl::TnClientDataSet& ds, int contrato, int inicio, int seq) {
    for (ds.First(); !ds.Eof(); ds.Next())
      if (ds.Fields(1)->AsInteger() == contrato && Ymd(ds, 28) == inicio && ds.Fields(6)->AsInteger() == seq)
        return true;
    return false;
  }

  std::unique_ptr<pl::TBancoTeste> db_;
  teste::TFabricaDadosFolha fab_;
  std::unique_ptr<TmoxOCalculo> calculo_;
  int id_ = 800;
};

using Linhas = std::vector<std::vector<int>>;

TEST_P(CasosFerias, RecibosLidosPeloTipoDeCalculo) {
  struct Caso {
    int tipo;
    pl::TDateTime pgto;
    Linhas esperado;  // (contract, original vacation start, sequence) in cursor order
  };
  // Ordered by the vacation start of column 4: a later payment starts in
  // the month it is paid.
  const Linhas mensal{{1, 20231101, 1}, {1, 20240215, 1}, {1, 20240220, 1}, {1, 20231001, 2}, {1, 20240305, 1},
                      {2, 20240310, 1}};
  for (const Caso& caso : std::vector<Caso>{
           // Vacation: first receipts starting in March, whatever their type.
           {tncfFerias, Dia(2024, 4, 5), {{1, 20240305, 1}, {2, 20240310, 1}}},
           // Collective vacation: only receipts of type 2.
           {tncfFeriasColet, Dia(2024, 4, 5), {{2, 20240310, 1}}},
           // Monthly: starts, ends or spans March, every termination receipt, and
           // the later payment without a percentage paid in March.
           {tncfNormal, Dia(2024, 4, 5), mensal},
           // Termination paid in April: also the later payment paid in April.
           {tncfRescisao, Dia(2024, 4, 10), {{1, 20231101, 1}, {1, 20240215, 1}, {1, 20240220, 1}, {1, 20231001, 2},
                                             {1, 20240305, 1}, {1, 20230901, 2}, {2, 20240310, 1}}},
       }) {
    SCOPED_TRACE(caso.tipo);
    TmoxOCalculo& calc = Calculo(caso.tipo);
    calc.Container().FDataPgto = caso.pgto;
    calc.SQLReciboFerias();
    TCalculoContainer& c = calc.Container();
    ASSERT_TRUE(c.curReciboFerias);
    ASSERT_EQ(c.curReciboFerias->FieldCount(), 31);
    EXPECT_EQ(Recibos(*c.curReciboFerias), caso.esperado);
    // The clones hold the same rows with their own position.
    ASSERT_TRUE(c.ClonecurReciboFerias && c.CloneCurReciboFeriasCalcHrs);
    EXPECT_EQ(c.ClonecurReciboFerias->RecordCount(), c.curReciboFerias->RecordCount());
    EXPECT_EQ(c.CloneCurReciboFeriasCalcHrs->RecordCount(), c.curReciboFerias->RecordCount());
  }
}

TEST_P(CasosFerias, ColunasDoReciboLidasPeloContainer) {
  TmoxOCalculo& calc = Calculo(tncfNormal);
  calc.SQLReciboFerias();
  TCalculoContainer& c = calc.Container();
  pl::TnClientDataSet& rf = *c.curReciboFerias;

  // The receipt of 05/03 with its two discounted days: the vacation end moves
  // two days and the month counts 20 days.
  ASSERT_TRUE(Posicionar(rf, 1, 20240305, 1));
  EXPECT_EQ(rf.Fields(0)->AsInteger(), 1);
  EXPECT_EQ(rf.Fields(2)->AsString(), "0001-01-01");
  EXPECT_EQ(Ymd(rf, 5), 20230110);
  EXPECT_EQ(Ymd(rf, 9), 20240324);
  EXPECT_DOUBLE_EQ(rf.Fields(13)->AsFloat(), 20);
  EXPECT_EQ(Ymd(rf, 14), 20240301);
  EXPECT_EQ(rf.Fields(15)->AsInteger(), 1);
  EXPECT_EQ(Ymd(rf, 16), 20240109);
  EXPECT_EQ(rf.Fields(17)->AsInteger(), 2);
  EXPECT_DOUBLE_EQ(rf.Fields(21)->AsFloat(), 2);   // premium days
  EXPECT_DOUBLE_EQ(rf.Fields(22)->AsFloat(), 3);   // absences of the period
  EXPECT_DOUBLE_EQ(rf.Fields(25)->AsFloat(), 10);  // days already paid
  EXPECT_EQ(rf.Fields(29)->AsString(), "1");
  EXPECT_TRUE(rf.Fields(30)->IsNull());
  container_ferias::TSomasRecibos somas;
  auto r = container_ferias::MontarRecibo(c, rf, c.FDataInicial, c.FDataFinal, somas, false);
  EXPECT_EQ(r->DataFinalFerias, Dia(2024, 3, 26));
  EXPECT_DOUBLE_EQ(r->DiasMesFerias, 20);
  const auto datas = c.PegarDatasDesconsiderar(Dia(2023, 1, 10), Dia(2024, 3, 5), 1);
  EXPECT_EQ(datas, (std::vector<pl::TDateTime>{Dia(2024, 3, 10), Dia(2024, 3, 11)}));

  // The later payment of 01/10/2023 comes in the month it is paid.
  ASSERT_TRUE(Posicionar(rf, 1, 20231001, 2));
  EXPECT_EQ(Ymd(rf, 4), 20240301);
  EXPECT_EQ(Ymd(rf, 9), 20240331);
  r = container_ferias::MontarRecibo(c, rf, c.FDataInicial, c.FDataFinal, somas, false);
  EXPECT_EQ(r->DataInicialFerias, Dia(2024, 3, 1));
  EXPECT_EQ(r->DataInicialFeriasOrig, Dia(2023, 10, 1));

  // Only discounted days of receipts touching March.
  ASSERT_TRUE(c.curReciboFeriasDiasDescon && c.ClonecurReciboFeriasDiasDescon);
  pl::TnClientDataSet& dd = *c.curReciboFeriasDiasDescon;
  ASSERT_EQ(dd.RecordCount(), 2);
  for (dd.First(); !dd.Eof(); dd.Next()) {
    EXPECT_EQ(Ymd(dd, 3), 20240305);
    EXPECT_EQ(dd.Fields(4)->AsInteger(), 1);  // an empty sequence reads 1
  }
}

// Two receipts of 20 vacation and 10 bonus days from 1 March read from the
// database: with the bonus first (vacation 11 to 30 March) or last (vacation
// 1 to 20 March) the month counts its 20 vacation and 10 bonus days.
TEST_P(CasosFerias, AbonoAntesOuDepoisContaOsMesmosDiasNoMes) {
  Sql("DELETE FROM RECIBOFERIASDIASDESCON");
  Sql("DELETE FROM RECIBOFERIAS");
  for (const auto& [contrato, aquisicao, abono] : std::vector<std::tuple<int, pl::Variant, pl::Variant>>{
           {1, DiaV(2023, 1, 10), DiaV(2024, 3, 1)}, {2, DiaV(2023, 2, 1), DiaV(2024, 3, 21)}})
    Sql("INSERT INTO RECIBOFERIAS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, SEQRECIBOFERIAS, "
        "DATAFINALFERIAS, DIASFERIAS, DIASREMUN, DIASABONO, DATAABONO, TIPORECIBO, DATAPGTO, PAGAADTO13, "
        "PAGAUMTERCO) VALUES (1, :C, :A, :I, 1, :F, 20, 20, 10, :B, 1, :P, '0', '1')",
        pl::VarArrayOf({contrato, aquisicao, DiaV(2024, 3, 1), DiaV(2024, 3, 30), abono, DiaV(2024, 2, 27)}));
  TmoxOCalculo& calc = Calculo(tncfNormal);
  calc.SQLReciboFerias();
  TCalculoContainer& c = calc.Container();
  for (const auto& [contrato, inicioFerias, fimFerias] : std::vector<std::tuple<int, pl::TDateTime, pl::TDateTime>>{
           {1, Dia(2024, 3, 11), Dia(2024, 3, 30)}, {2, Dia(2024, 3, 1), Dia(2024, 3, 20)}}) {
    SCOPED_TRACE(contrato);
    c.FCodigoFuncContr = contrato;
    c.ChecarFerias();
    ASSERT_EQ(c.FDadosFeriasRecibo.size(), 1u);
    const TDadosFerias& r = *c.FDadosFeriasRecibo[0];
    EXPECT_EQ(r.DataFerias, inicioFerias);
    EXPECT_EQ(r.DataFinalPeriodoFerias, fimFerias);
    EXPECT_DOUBLE_EQ(r.DiasMesFerias, 20);
    EXPECT_DOUBLE_EQ(r.DiasMesAbono, 10);
    EXPECT_DOUBLE_EQ(c.FDiasFeriasMes, 20);
    EXPECT_DOUBLE_EQ(c.FDiasAbonoMes, 10);
  }
}

TEST_P(CasosFerias, ReciboDeRescisaoESimulacao) {
  // The receipt settled in a termination for an overdue period.
  TmoxOCalculo& calc = Calculo(tncfRescisao);
  TCalculoContainer& c = calc.Container();
  c.FCalculandoReciboFeriasResc = true;
  c.FDataInicioPerAquis = Dia(2023, 1, 10);
  c.FDataInicial = Dia(2023, 11, 1);
  c.FDataFinal = Dia(2023, 12, 1);
  calc.SQLReciboFerias();
  EXPECT_EQ(Recibos(*c.curReciboFerias), (Linhas{{1, 20231101, 1}}));

  // A simulated termination reads the simulation tables, without the
  // percentage column.
  Sql("INSERT INTO PERIODOAQUISSIMUL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAFINAL) VALUES (1, 2, :I, :F)",
      pl::VarArrayOf({DiaV(2024, 2, 1), DiaV(2025, 1, 31)}));
  Sql("INSERT INTO RECIBOFERIASSIMUL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, "
      "SEQRECIBOFERIAS, DATAFINALFERIAS, DIASFERIAS, TIPORECIBO) VALUES (1, 2, :I, :F, 1, :FF, 5, 3)",
      pl::VarArrayOf({DiaV(2024, 2, 1), DiaV(2024, 3, 25), DiaV(2024, 3, 29)}));
  TmoxOCalculo& simul = Calculo(tncfRescisao);
  simul.Container().FSimulado = tsRescisaoSimulada;
  simul.SQLReciboFerias();
  pl::TnClientDataSet& rf = *simul.Container().curReciboFerias;
  EXPECT_EQ(rf.FieldCount(), 30);
  EXPECT_EQ(Recibos(rf), (Linhas{{2, 20240325, 1}}));
  container_ferias::TSomasRecibos somas;
  rf.First();
  auto r = container_ferias::MontarRecibo(simul.Container(), rf, Dia(2024, 3, 1), Dia(2024, 3, 31), somas, false);
  EXPECT_EQ(r->TipoRecibo, 3);
  EXPECT_EQ(r->PercentualReciboFerias, 0);
}

TEST_P(CasosFerias, ProvisaoAssumeUmReciboPorPeriodoAberto) {
  // A complementary termination of contract 1 paid in March.
  Sql("INSERT INTO RESCISAO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, DATARESC, DATAPGTORESC, TIPORESCISAO) "
      "VALUES (1, 1, 2, :R, :P, 4)",
      pl::VarArrayOf({DiaV(2024, 2, 10), DiaV(2024, 3, 15)}));
  struct Caso {
    pl::TDateTime demissao;
    bool pgtoComplInformado;
    int tipoRecibo;
  };
  for (const Caso& caso : std::vector<Caso>{{0, false, 0},
                                            {Dia(2024, 3, 20), false, 3},
                                            {Dia(2024, 4, 20), false, 3},  // on or after the start
                                            {Dia(2024, 2, 10), false, 0},
                                            {Dia(2024, 2, 10), true, 3}}) {
    SCOPED_TRACE(caso.tipoRecibo);
    TmoxOCalculo& calc = Calculo(tncfFerias);
    TCalculoContainer& c = calc.Container();
    c.FCalculandoProvisao = true;
    c.FDataDemFunc = caso.demissao;
    // The employee cursor's column 24: payment date of a complementary termination.
    std::vector<teste_container::TColuna> colunas;
    std::vector<pl::Variant> linha;
    for (int i = 0; i < 25; ++i) {
      colunas.push_back({"C" + std::to_string(i), i == 24 ? pl::ftDate : pl::ftInteger});
      linha.push_back(i == 24 ? (caso.pgtoComplInformado ? DiaV(2024, 3, 15) : pl::Variant()) : pl::Variant(1));
    }
    c.FcurFuncionario = teste_container::Cursor(colunas, {linha});
    calc.SQLReciboFerias();
    pl::TnClientDataSet& rf = *c.curReciboFerias;
    ASSERT_EQ(rf.FieldCount(), 31);
    // Both periods: the vested one from 10/01/2022 (situation 1, ended
    // before the month and never taken, no provision settled it) is still
    // owed, then the one from 10/01/2023.
    ASSERT_EQ(rf.RecordCount(), 2);
    rf.First();
    EXPECT_EQ(Ymd(rf, 5), 20220110);
    EXPECT_EQ(Ymd(rf, 16), 20230109);
    rf.Next();
    EXPECT_EQ(Ymd(rf, 4), 20240302);  // 30 days ending on 31/03
    EXPECT_EQ(Ymd(rf, 5), 20230110);
    EXPECT_EQ(rf.Fields(6)->AsInteger(), 1);
    EXPECT_EQ(Ymd(rf, 9), 20240331);
    EXPECT_DOUBLE_EQ(rf.Fields(13)->AsFloat(), 30);
    EXPECT_EQ(Ymd(rf, 14), 20240228);  // three days before the start
    EXPECT_EQ(rf.Fields(15)->AsInteger(), caso.tipoRecibo);
    EXPECT_EQ(Ymd(rf, 16), 20240109);
    EXPECT_EQ(Ymd(rf, 28), 20240302);
    // The vacation movement is not touched by a provision.
    calc.SQLFeriasMovim();
    calc.SQLFeriasMovimNormal();
    EXPECT_FALSE(c.FcurFeriasMovim);
  }
}

TEST_P(CasosFerias, DataPgtoRescisaoComplementarNoPeriodo) {
  Sql("INSERT INTO RESCISAO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, DATARESC, DATAPGTORESC, TIPORESCISAO) "
      "VALUES (1, 1, 1, :R, :R, 1)",
      pl::VarArrayOf({DiaV(2024, 2, 10)}));
  Sql("INSERT INTO RESCISAO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, DATARESC, DATAPGTORESC, TIPORESCISAO) "
      "VALUES (1, 1, 2, :R, :P, 4)",
      pl::VarArrayOf({DiaV(2024, 2, 10), DiaV(2024, 3, 15)}));
  TmoxOCalculo& calc = Calculo(tncfNormal);
  TCalculoContainer& c = calc.Container();
  EXPECT_EQ(calc.PegarDataPgtoRescComplSeDentroPeriodo(), 0);  // no dismissal
  c.FDataDemFunc = Dia(2024, 2, 10);
  EXPECT_EQ(calc.PegarDataPgtoRescComplSeDentroPeriodo(), Dia(2024, 3, 15));
  c.FDataFinal = Dia(2024, 3, 10);  // paid after the period
  EXPECT_EQ(calc.PegarDataPgtoRescComplSeDentroPeriodo(), 0);
  // A provision looks at the month of its competence.
  c.FCodigoTipoCalc = tncfFerias;
  c.FCalculandoProvisao = true;
  EXPECT_EQ(calc.PegarDataPgtoRescComplSeDentroPeriodo(), Dia(2024, 3, 15));
  c.FCompet = Dia(2024, 2, 1);
  EXPECT_EQ(calc.PegarDataPgtoRescComplSeDentroPeriodo(), 0);
}

TEST_P(CasosFerias, MovimentoDeFeriasReexecutadoPorFuncionario) {
  for (const auto& [contrato, inicio, evento, benef] :
       std::vector<std::tuple<int, pl::Variant, int, pl::Variant>>{{1, DiaV(2024, 3, 5), 901, pl::Variant(5)},
                                                                  {1, DiaV(2024, 3, 5), 902, pl::Variant()},
                                                                  {1, DiaV(2024, 2, 15), 903, pl::Variant()},
                                                                  {2, DiaV(2024, 3, 10), 902, pl::Variant()}})
    Sql("INSERT INTO FERIASMOVIM (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, SEQRECIBOFERIAS, "
        "CODIGOEVENTO, SEQ, REFEREVENTO, VALOREVENTO, CODIGOBENEF) VALUES (1, :C, :I, :F, 1, :E, 1, 2, 150, :B)",
        pl::VarArrayOf({contrato, contrato == 1 ? DiaV(2023, 1, 10) : DiaV(2023, 2, 1), inicio, evento, benef}));

  // A vacation calculation: the movement of the receipt being calculated.
  TmoxOCalculo& calc = Calculo(tncfFerias);
  TCalculoContainer& c = calc.Container();
  c.FDataInicial = Dia(2024, 3, 5);
  calc.SQLFeriasMovim();
  ASSERT_TRUE(c.FcurFeriasMovim);
  pl::TnClientDataSet* aberto = c.FcurFeriasMovim.get();
  auto linhas = [](pl::TnClientDataSet& ds) {
    Linhas r;
    for (ds.First(); !ds.Eof(); ds.Next())
      r.push_back({ds.Fields(1)->AsInteger(), ds.Fields(3)->AsInteger(), ds.Fields(4)->AsInteger(),
                   static_cast<int>(ds.Fields(7)->AsFloat()), ds.Fields(15)->AsInteger()});
    return r;
  };
  EXPECT_EQ(linhas(*c.FcurFeriasMovim), (Linhas{{1, 901, 1, 150, 5}, {1, 902, 1, 150, 0}}));
  c.FcurFeriasMovim->First();
  EXPECT_EQ(c.FcurFeriasMovim->Fields(2)->AsString(), "03.01.90");
  // Read by the container with the key (company, contract, structure, event).
  EXPECT_TRUE(c.EventoEhLancado("03.01.90", 901));
  EXPECT_FALSE(c.EventoEhLancado("03.01.92", 903));
  ASSERT_TRUE(c.FCloneCurFeriasMovimCodigoBenef);
  EXPECT_EQ(c.FCloneCurFeriasMovimCodigoBenef->RecordCount(), 2);

  // The next employee re-runs the same cursor with the new values.
  c.FCodigoFuncContr = 2;
  c.FDataInicial = Dia(2024, 3, 10);
  calc.SQLFeriasMovim();
  EXPECT_EQ(c.FcurFeriasMovim.get(), aberto);
  EXPECT_EQ(linhas(*c.FcurFeriasMovim), (Linhas{{2, 902, 1, 150, 0}}));
  EXPECT_EQ(c.FCloneCurFeriasMovimCodigoBenef->RecordCount(), 1);

  // A monthly payroll: the movement of every receipt touching the period.
  TmoxOCalculo& mensal = Calculo(tncfNormal);
  mensal.SQLFeriasMovimNormal();
  EXPECT_EQ(linhas(*mensal.Container().FcurFeriasMovim),
            (Linhas{{1, 901, 1, 150, 5}, {1, 902, 1, 150, 0}, {1, 903, 1, 150, 0}}));
}

inline void CarregarPorEmpresa(TmoxOCalculo& calc) { calc.CarregarSQLPorEmpresa(); }

TEST_P(CasosFerias, CursoresPorEmpresa) {
  // Period 2 (type 6) complements period 1.
  teste::TPeriodoTeste p;
  p.Codigo = 2;
  p.TipoCalc = 6;
  p.Compet = Dia(2024, 3, 1);
  fab_.Periodo(p);
  for (const auto& [contrato, periodo, evento] : std::vector<std::tuple<int, int, int>>{
           {1, 2, 901}, {1, 1, 901}, {1, 1, 902}, {2, 1, 901}})
    Sql("INSERT INTO EVENTOVARIAVEL (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, VALOREVENTO) "
        "VALUES (1, :C, :P, :E, 10)",
        pl::VarArrayOf({contrato, periodo, evento}));
  Sql("INSERT INTO CAUSADEMISSAO (CODIGOCAUSA, DESCRCAUSA, EMITEGRFC, JUSTACAUSA, PERCMULTAFGTS) "
      "VALUES (7, 'Sem justa causa', '1', '0', 40)");
  Sql("INSERT INTO RESCISAO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, DATARESC, DATAPGTORESC, TIPORESCISAO, "
      "CODIGOCAUSA) VALUES (1, 1, 1, :R, :R, 4, 7)",
      pl::VarArrayOf({DiaV(2024, 3, 20)}));
  for (const auto& [evento, valor] : std::vector<std::pair<int, int>>{{901, 100}, {902, 40}})
    Sql("INSERT INTO CALCULOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, BASEEVENTO, "
        "REFEREVENTO, VALOREVENTO) VALUES (1, 1, 2, :E, 0, 1, :V)",
        pl::VarArrayOf({evento, valor}));

  TmoxOCalculo& calc = Calculo(tncfFolhaDissidioColet);
  TCalculoContainer& c = calc.Container();
  c.FCodigoPerCalc = 2;
  c.FCodigoPerCalcCompl = 1;
  c.FFuncs = "1-2";
  CarregarPorEmpresa(calc);
  // No recalculation: no terminations and no recalculation cursors.
  EXPECT_FALSE(c.curRescisao);
  EXPECT_FALSE(c.curCalculoEventoRecalcImp);
  // The period's events, and of the complemented period those the employee
  // does not have in the period (contract 2's 901 is its own).
  ASSERT_TRUE(c.curEventoVariavel);
  Linhas ev;
  for (c.curEventoVariavel->First(); !c.curEventoVariavel->Eof(); c.curEventoVariavel->Next())
    ev.push_back({c.curEventoVariavel->Fields(1)->AsInteger(), c.curEventoVariavel->Fields(3)->AsInteger(),
                  c.curEventoVariavel->Fields(4)->AsInteger()});
  EXPECT_EQ(ev, (Linhas{{1, 901, 2}, {1, 902, 1}, {2, 901, 1}}));
  EXPECT_EQ(c.curEventoVariavel->FieldCount(), 19);
  // The clone by beneficiary is made again with the cursor.
  ASSERT_TRUE(c.FCloneCurEventoVariavelCodigoBenef);
  EXPECT_TRUE(c.FCloneCurEventoVariavelCodigoBenef->FindKey({1, 2, 0}));
  EXPECT_EQ(c.FCloneCurEventoVariavelCodigoBenef->Fields(3)->AsInteger(), 901);

  // A tax recalculation: terminations, their events from the period's
  // calculation and the values to correct.
  c.FRecalcBaseImpostos = true;
  c.FOpcoesFiltroImpostos = 1;
  c.FEventosCorrecaoRecalImp = "901";
  CarregarPorEmpresa(calc);
  ASSERT_TRUE(c.curRescisao);
  ASSERT_TRUE(c.curRescisaoEvento);
  pl::TnClientDataSet& re = *c.curRescisaoEvento;
  ASSERT_EQ(re.FieldCount(), 19);
  ASSERT_EQ(re.RecordCount(), 2);
  re.First();
  EXPECT_EQ(re.Fields(4)->AsInteger(), 901);
  EXPECT_DOUBLE_EQ(re.Fields(8)->AsFloat(), 100);
  EXPECT_DOUBLE_EQ(re.Fields(9)->AsFloat(), 40);
  EXPECT_EQ(re.Fields(13)->AsString(), "0");  // kind 4 issues no FGTS guide
  EXPECT_EQ(re.Fields(17)->AsString(), "1");
  ASSERT_TRUE(c.curCalculoEventoRecalcImp && c.curEventoRecalcImp && c.curCalculoEventoRecalcImpProf &&
              c.curCalculoRateioRecalcImp);
  EXPECT_EQ(c.curCalculoEventoRecalcImp->RecordCount(), 2);
  ASSERT_EQ(c.curEventoRecalcImp->RecordCount(), 1);
  EXPECT_EQ(c.curEventoRecalcImp->Fields(2)->AsInteger(), 901);
  // Company, contract and event lead, as the readers search them; base,
  // reference and value follow at 3, 4 and 5.
  using container_busca::Localizar;
  ASSERT_TRUE(Localizar(c.curCalculoEventoRecalcImp, {1, 1, 902}));
  EXPECT_EQ(c.curCalculoEventoRecalcImp->Fields(0)->AsInteger(), 1);
  EXPECT_DOUBLE_EQ(c.curCalculoEventoRecalcImp->Fields(4)->AsFloat(), 1);
  EXPECT_DOUBLE_EQ(c.curCalculoEventoRecalcImp->Fields(5)->AsFloat(), 40);
  EXPECT_FALSE(Localizar(c.curCalculoEventoRecalcImp, {1, 2, 902}));
  EXPECT_TRUE(Localizar(c.curEventoRecalcImp, {1, 1, 901}));
  EXPECT_EQ(c.curCalculoEventoRecalcImpProf->FieldCount(), 7);
  EXPECT_EQ(c.curCalculoRateioRecalcImp->FieldCount(), 9);
  EXPECT_EQ(c.curCalculoRateioRecalcImp->Fields(6)->FieldName(), "CODIGOCENTROCUSTO");
  // A non-empty termination-event cursor is kept.
  pl::TnClientDataSet* eventos = c.curRescisaoEvento.get();
  CarregarPorEmpresa(calc);
  EXPECT_EQ(c.curRescisaoEvento.get(), eventos);
}

TEST_P(CasosFerias, DezembroLeEventosDoDecimoTerceiroDoAno) {
  for (const auto& [codigo, tipo, compet] : std::vector<std::tuple<int, int, pl::TDateTime>>{
           {10, 1, Dia(2024, 12, 1)}, {11, 21, Dia(2024, 12, 1)}, {12, 21, Dia(2023, 12, 1)}}) {
    teste::TPeriodoTeste p;
    p.Codigo = codigo;
    p.TipoCalc = tipo;
    p.Compet = compet;
    fab_.Periodo(p);
  }
  for (const auto& [periodo, evento] : std::vector<std::pair<int, int>>{{10, 901}, {11, 901}, {11, 903}, {12, 902}})
    Sql("INSERT INTO EVENTOVARIAVEL (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, VALOREVENTO) "
        "VALUES (1, 1, :P, :E, 10)",
        pl::VarArrayOf({periodo, evento}));
  for (int mes : {11, 12}) {
    SCOPED_TRACE(mes);
    TmoxOCalculo& calc = Calculo(tncfNormal);
    TCalculoContainer& c = calc.Container();
    c.FCalculandoProvisao = true;
    c.FCompet = Dia(2024, mes, 1);
    c.FDataInicial = c.FCompet;
    c.FDataFinal = pl::EndOfTheMonth(c.FCompet);
    c.FDataPgto = Dia(2025, 1, 10);
    c.FCodigoPerCalc = 10;
    CarregarPorEmpresa(calc);
    Linhas ev;
    for (c.curEventoVariavel->First(); !c.curEventoVariavel->Eof(); c.curEventoVariavel->Next())
      ev.push_back({c.curEventoVariavel->Fields(3)->AsInteger(), c.curEventoVariavel->Fields(4)->AsInteger()});
    // The 13th-salary event of the year that the period does not repeat.
    EXPECT_EQ(ev, mes == 12 ? (Linhas{{901, 10}, {903, 11}}) : (Linhas{{901, 10}}));
  }
}

TEST_P(CasosFerias, RecibosDoContratoVerdeAmarelo) {
  // Contract 2 becomes a green-and-yellow contract (category 107).
  Sql("INSERT INTO TIPOCONTRATO (CODIGOTIPOCONTR, DESCRTIPOCONTR, TIPOCONTR, CATEGESOCIAL, CODIGODIRFERIAS) "
      "VALUES (2, 'Verde e amarelo', '1', 107, 1)");
  Sql("UPDATE FUNCCONTRATO SET CODIGOTIPOCONTR = 2 WHERE CODIGOFUNCCONTR = 2");
  for (const auto& [inicio, fim, situacao] : std::vector<std::tuple<pl::Variant, pl::Variant, int>>{
           {DiaV(2024, 2, 1), DiaV(2025, 1, 31), 2},    // holds the period
           {DiaV(2021, 2, 1), DiaV(2022, 1, 31), 1},    // closed
           {DiaV(2022, 2, 1), DiaV(2023, 1, 31), 2}})  // open, no receipt: left out
    Sql("INSERT INTO PERIODOAQUIS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAFINAL, SITPERIODO) "
        "VALUES (1, 2, :I, :F, :S)",
        pl::VarArrayOf({inicio, fim, situacao}));
  TmoxOCalculo& calc = Calculo(tncfNormal);
  TCalculoContainer& c = calc.Container();
  c.FcurFuncionario = teste_container::Cursor({{"ORDEMCALCULO"}, {"CODIGOEMPRESA"}, {"CODIGOFUNCCONTR"}}, {{0, 1, 2}});
  calc.CarregarCursorReciboFeriasContratoVerdeAmarelo();
  ASSERT_TRUE(c.FcurReciboFeriasContratoVerdeAmarelo);
  Linhas periodos;
  pl::TnClientDataSet& ds = *c.FcurReciboFeriasContratoVerdeAmarelo;
  for (ds.First(); !ds.Eof(); ds.Next()) periodos.push_back({ds.Fields(1)->AsInteger(), Ymd(ds, 2), Ymd(ds, 3)});
  // The period with the receipt of 10/03 (type 2) is kept by its receipt.
  EXPECT_EQ(periodos, (Linhas{{2, 20210201, 20220131}, {2, 20230201, 20240131}, {2, 20240201, 20250131}}));
}

}  // namespace teste
