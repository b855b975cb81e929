#pragma once
// The vacation provision in days against a database: the writer of
// PROVISAOFERIASEMDIAS, the cursors of an employee and the rules that read
// them; run unchanged on Firebird and on PostgreSQL.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>
#include <string>
#include <tuple>
#include <utility>

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "wagebase/payroll-records/DadosCalculo.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/provisions/ferias-em-dias/nMoxCarregarCursoresProvisaoFeriasEmDias.h"
#include "wagecore/provisions/ferias-em-dias/nMoxFuncoesProvisaoFeriasEmDias.h"
#include "wagecore/tests/ContainerTesteApoio.h"
#include "wagecore/provisions/ferias-em-dias/nMoxDadosProvisaoFeriasEmDias.h"
#include "wagecore/provisions/ferias-em-dias/nMoxDadosProvisaoFeriasEmDiasRateio.h"
#include "wagecore/provisions/ferias-em-dias/nMoxGravacaoProvisaoFeriasEmDias.h"
#include "wagecore/provisions/ferias-em-dias/nMoxGravarDadosProvisaoFeriasEmDiasUtil.h"
#include "wagecore/provisions/ferias-em-dias/nMoxTiposProvisaoFeriasEmDias.h"

namespace teste {

class CasosGravarProvisaoFeriasEmDias : public ::testing::TestWithParam<pl::TTipoCon> {
 protected:
  void SetUp() override {
    db_ = pl::TBancoTeste::Novo(GetParam());
    if (!db_) GTEST_SKIP() << "FOLHA_PG não definido";
    db_->Abrir().SetUsuario(7, "Ana");
  }
  void TearDown() override {
    pl::FecharConexao();
    db_.reset();
  }

  // A record of company 1, contract 10, acquisition period from 2023-03-01,
  // competence January 2024, in `estab`.
  static TnMoxDadosProvisaoFeriasEmDias Registro(int estab = 2, pl::TDateTime perAquis = pl::EncodeDate(2023, 3, 1)) {
    TnMoxDadosProvisaoFeriasEmDias d;
    d.SetCodigoEmpresa(1);
    d.SetCodigoEstab(estab);
    d.SetCodigoFuncContr(10);
    d.SetDataInicial(perAquis);
    d.SetCompet(pl::EncodeDate(2024, 1, 1));
    d.SetOrigemDado(1);
    d.SetCodigoUsuario(TnMoxDadosProvisaoFeriasEmDias::GetCodigoUsuario());
    d.SetDataHoraLancamento(pl::EncodeDate(2024, 2, 5) + pl::EncodeTime(8, 30, 15));
    return d;
  }
  static std::unique_ptr<pl::TnClientDataSet> Linhas(const std::string& ordem = "CODIGOESTAB, DATAINICIAL") {
    return pl::ExecutarSQL("select * from PROVISAOFERIASEMDIAS order by " + ordem);
  }
  static int Contar() { return pl::ExecutarSQL("select count(*) from PROVISAOFERIASEMDIAS")->Fields(0)->AsInteger(); }

  std::unique_ptr<pl::TBancoTeste> db_;
};

// Every column of the row comes from the record, the roundings of the
// record kept; a second write of the same key replaces the row.
TEST_P(CasosGravarProvisaoFeriasEmDias, GravarDuasVezesDeixaUmaLinhaComOsValoresDoRegistro) {
  TnMoxDadosProvisaoFeriasEmDias d = Registro();
  d.SetStatus(spQuitadoRescisao);
  d.SetAvos(7);
  d.SetDiasFaltasAcumuladas(3);
  d.SetDiasAfastamento(20);
  d.SetDiasLicencaRemunerada(4);
  d.SetDiasAfastamentoAcresPeriodo(9);
  d.SetDiasAdquiridosCompet(2.5);
  d.SetDiasDireitoCompet(30);
  d.SetDiasPagosCompet(10);
  d.SetDiasSaldoCompet(17.5);
  d.SetProvisaoRemuneracao(3000);
  d.SetSalBase(2500.55);
  d.SetPercentualEmpresa(20.123456);
  d.SetPercentualRateFap(2.3456);
  d.SetPercentualTerceiros(5.8049);
  d.SetBaseInssEmpresa(250.01);
  d.SetBaseTercoInssTerceirosDedProc(1.11);
  d.SetBaseTercoPIS(83.33);
  d.SetSaldoAnteriorPis(-4.5);
  d.SetPagoTercoFerias(-1000);
  d.SetDiferencaPagamentoPIS(0.07);
  d.SetTransferenciaFilialFgts(33.33);
  d.SetSaldoFinalRemuneracao(1234.56);
  d.SetSaldoFinalPis(12.34);
  TnMoxGravarDadosProvisaoFeriasEmDiasUtil(d).GravarDados();

  auto r = Linhas();
  ASSERT_EQ(r->RecordCount(), 1);
  EXPECT_EQ(r->FieldByName("CODIGOEMPRESA")->AsInteger(), 1);
  EXPECT_EQ(r->FieldByName("CODIGOESTAB")->AsInteger(), 2);
  EXPECT_EQ(r->FieldByName("CODIGOFUNCCONTR")->AsInteger(), 10);
  EXPECT_EQ(r->FieldByName("DATAINICIAL")->AsDateTime(), pl::EncodeDate(2023, 3, 1));
  EXPECT_EQ(r->FieldByName("COMPET")->AsDateTime(), pl::EncodeDate(2024, 1, 1));
  EXPECT_EQ(r->FieldByName("STATUS")->AsInteger(), 2);
  EXPECT_EQ(r->FieldByName("AVOS")->AsInteger(), 7);
  EXPECT_EQ(r->FieldByName("DIASFALTASACUMULADAS")->AsInteger(), 3);
  EXPECT_EQ(r->FieldByName("DIASAFASTAMENTO")->AsInteger(), 20);
  EXPECT_EQ(r->FieldByName("DIASLICENCAREMUNERADA")->AsInteger(), 4);
  EXPECT_EQ(r->FieldByName("DIASAFASTAMENTOACRESPERIODO")->AsInteger(), 9);
  EXPECT_DOUBLE_EQ(r->FieldByName("DIASADQUIRIDOSCOMPET")->AsFloat(), 2.5);
  EXPECT_DOUBLE_EQ(r->FieldByName("DIASDIREITOCOMPET")->AsFloat(), 30);
  EXPECT_DOUBLE_EQ(r->FieldByName("DIASPAGOSCOMPET")->AsFloat(), 10);
  EXPECT_DOUBLE_EQ(r->FieldByName("DIASSALDOCOMPET")->AsFloat(), 17.5);
  EXPECT_DOUBLE_EQ(r->FieldByName("PROVISAOREMUNERACAO")->AsFloat(), 3000);
  EXPECT_DOUBLE_EQ(r->FieldByName("SALARIOBASE")->AsFloat(), 2500.55);
  EXPECT_DOUBLE_EQ(r->FieldByName("PERCENTUALEMPRESA")->AsFloat(), 20.1235);
  EXPECT_DOUBLE_EQ(r->FieldByName("PERCENTUALRATEFAP")->AsFloat(), 2.3456);
  EXPECT_DOUBLE_EQ(r->FieldByName("PERCENTUALTERCEIROS")->AsFloat(), 5.8);
  EXPECT_DOUBLE_EQ(r->FieldByName("BASEINSSEMPRESA")->AsFloat(), 250.01);
  EXPECT_DOUBLE_EQ(r->FieldByName("BASETERCOINSSTERCEIROSDEDPROC")->AsFloat(), 1.11);
  EXPECT_DOUBLE_EQ(r->FieldByName("BASETERCOPIS")->AsFloat(), 83.33);
  EXPECT_DOUBLE_EQ(r->FieldByName("SALDOANTERIORPIS")->AsFloat(), -4.5);
  EXPECT_DOUBLE_EQ(r->FieldByName("PAGOTERCOFERIAS")->AsFloat(), -1000);
  EXPECT_DOUBLE_EQ(r->FieldByName("DIFERENCAPAGAMENTOPIS")->AsFloat(), 0.07);
  EXPECT_DOUBLE_EQ(r->FieldByName("TRANSFERENCIAFILIALFGTS")->AsFloat(), 33.33);
  EXPECT_DOUBLE_EQ(r->FieldByName("SALDOFINALREMUNERACAO")->AsFloat(), 1234.56);
  EXPECT_DOUBLE_EQ(r->FieldByName("SALDOFINALPIS")->AsFloat(), 12.34);
  EXPECT_DOUBLE_EQ(r->FieldByName("SALDOFINALINSS")->AsFloat(), 0);
  EXPECT_DOUBLE_EQ(r->FieldByName("DATAHORALCTO")->AsDateTime(), d.DataHoraLancamento());
  EXPECT_EQ(r->FieldByName("CODIGOUSUARIO")->AsInteger(), 7);
  EXPECT_EQ(r->FieldByName("ORIGEMDADO")->AsInteger(), 1);

  d.SetSaldoFinalRemuneracao(99.99);
  d.SetStatus(spAberto);
  TnMoxGravarDadosProvisaoFeriasEmDiasUtil(d).GravarDados();
  r = Linhas();
  ASSERT_EQ(r->RecordCount(), 1);
  EXPECT_DOUBLE_EQ(r->FieldByName("SALDOFINALREMUNERACAO")->AsFloat(), 99.99);
  EXPECT_EQ(r->FieldByName("STATUS")->AsInteger(), 0);
  EXPECT_DOUBLE_EQ(r->FieldByName("PERCENTUALEMPRESA")->AsFloat(), 20.1235);
}

// A row of another establishment, acquisition period or competence of the
// same employee stays as it was.
TEST_P(CasosGravarProvisaoFeriasEmDias, OutrasChavesNaoSaoTocadas) {
  TnMoxDadosProvisaoFeriasEmDias outroEstab = Registro(3);
  outroEstab.SetSaldoFinalRemuneracao(30);
  TnMoxDadosProvisaoFeriasEmDias outroPeriodo = Registro(2, pl::EncodeDate(2022, 3, 1));
  outroPeriodo.SetSaldoFinalRemuneracao(20);
  TnMoxDadosProvisaoFeriasEmDias outraCompet = Registro();
  outraCompet.SetCompet(pl::EncodeDate(2023, 12, 1));
  outraCompet.SetSaldoFinalRemuneracao(12);
  for (const auto* d : {&outroEstab, &outroPeriodo, &outraCompet}) TnMoxGravarDadosProvisaoFeriasEmDiasUtil(*d).GravarDados();

  TnMoxDadosProvisaoFeriasEmDias d = Registro();
  d.SetSaldoFinalRemuneracao(1);
  TnMoxGravarDadosProvisaoFeriasEmDiasUtil(d).GravarDados();
  d.SetSaldoFinalRemuneracao(2);
  TnMoxGravarDadosProvisaoFeriasEmDiasUtil(d).GravarDados();

  auto r = Linhas("COMPET, CODIGOESTAB, DATAINICIAL");
  ASSERT_EQ(r->RecordCount(), 4);
  const double esperado[] = {12, 20, 2, 30};  // 2023-12 est 2; 2024-01 est 2 (2022, 2023); est 3
  int i = 0;
  for (r->First(); !r->Eof(); r->Next(), ++i)
    EXPECT_DOUBLE_EQ(r->FieldByName("SALDOFINALREMUNERACAO")->AsFloat(), esperado[i]) << i;
}

// An insert that fails undoes the delete of the same transaction: the
// earlier row stays and the error reaches the caller.
TEST_P(CasosGravarProvisaoFeriasEmDias, FalhaNaInclusaoDesfazAExclusao) {
  TnMoxDadosProvisaoFeriasEmDias d = Registro();
  d.SetSaldoFinalRemuneracao(500);
  TnMoxGravarDadosProvisaoFeriasEmDiasUtil(d).GravarDados();

  d.SetSaldoFinalRemuneracao(600);
  d.SetSaldoFinalFgts(1e20);  // beyond the column's precision
  EXPECT_THROW(TnMoxGravarDadosProvisaoFeriasEmDiasUtil(d).GravarDados(), std::exception);

  ASSERT_EQ(Contar(), 1);
  auto r = Linhas();
  EXPECT_DOUBLE_EQ(r->FieldByName("SALDOFINALREMUNERACAO")->AsFloat(), 500);
  EXPECT_FALSE(pl::nDMConexao()->InTransaction());

  // The connection goes on working after the failure.
  d.SetSaldoFinalFgts(1);
  TnMoxGravarDadosProvisaoFeriasEmDiasUtil(d).GravarDados();
  EXPECT_DOUBLE_EQ(Linhas()->FieldByName("SALDOFINALREMUNERACAO")->AsFloat(), 600);
}

// Inside a transaction the caller already holds, the row is committed or
// undone with it.
TEST_P(CasosGravarProvisaoFeriasEmDias, DentroDeTransacaoDoChamadorSegueOChamador) {
  {
    pl::TTransacao t;
    TnMoxGravarDadosProvisaoFeriasEmDiasUtil(Registro()).GravarDados();
  }  // rolled back
  EXPECT_EQ(Contar(), 0);
  {
    pl::TTransacao t;
    TnMoxGravarDadosProvisaoFeriasEmDiasUtil(Registro()).GravarDados();
    t.Commit();
  }
  EXPECT_EQ(Contar(), 1);
}

// Inside the caller's transaction a failing write leaves the outcome to the
// caller (a rollback of the write used to end the transaction): under the
// caller's save point the transaction stays open, the save point undoes the
// half-done write and what was written before it is committed; without one
// the platform undoes the transaction, and the caller's commit says so.
TEST_P(CasosGravarProvisaoFeriasEmDias, FalhaDentroDeTransacaoDoChamadorFicaComOChamador) {
  TnMoxDadosProvisaoFeriasEmDias d = Registro();
  d.SetSaldoFinalRemuneracao(500);
  TnMoxGravarDadosProvisaoFeriasEmDiasUtil(d).GravarDados();
  TnMoxDadosProvisaoFeriasEmDias falha = d;
  falha.SetSaldoFinalRemuneracao(600);
  falha.SetSaldoFinalFgts(1e20);  // beyond the column's precision
  {
    pl::TTransacao t;
    TnMoxGravarDadosProvisaoFeriasEmDiasUtil(Registro(3)).GravarDados();
    {
      pl::TSavePoint ponto;
      EXPECT_THROW(TnMoxGravarDadosProvisaoFeriasEmDiasUtil(falha).GravarDados(), std::exception);
      EXPECT_TRUE(pl::nDMConexao()->InTransaction());
    }  // undone to the save point
    TnMoxGravarDadosProvisaoFeriasEmDiasUtil(Registro(4)).GravarDados();
    t.Commit();
  }
  auto r = Linhas();
  std::vector<int> estabs;
  for (r->First(); !r->Eof(); r->Next()) estabs.push_back(r->FieldByName("CODIGOESTAB")->AsInteger());
  EXPECT_EQ(estabs, (std::vector<int>{2, 3, 4}));
  r->First();
  EXPECT_DOUBLE_EQ(r->FieldByName("SALDOFINALREMUNERACAO")->AsFloat(), 500);  // the earlier row kept

  {
    pl::TTransacao t;
    TnMoxGravarDadosProvisaoFeriasEmDiasUtil(Registro(5)).GravarDados();
    EXPECT_THROW(TnMoxGravarDadosProvisaoFeriasEmDiasUtil(falha).GravarDados(), std::exception);
    EXPECT_THROW(t.Commit(), pl::Exception);
  }
  EXPECT_EQ(Contar(), 3);
  EXPECT_DOUBLE_EQ(Linhas()->FieldByName("SALDOFINALREMUNERACAO")->AsFloat(), 500);
}

// What a run wrote of a contract's month stays and the month's other rows
// of the contract go, its apportioned ones too (the row of a start the
// period no longer has, a share no longer written); another contract's or
// month's rows stay, both establishments of a transfer stay, and a failure
// after the removal leaves every earlier row.
TEST_P(CasosGravarProvisaoFeriasEmDias, RemoverNaoGravadasDeixaSoOQueORunGravouNoMesDoContrato) {
  const pl::TDateTime inicio = pl::EncodeDate(2023, 3, 1), antigo = pl::EncodeDate(2023, 3, 16);
  using Linha = std::pair<int, pl::TDateTime>;                       // establishment, period start
  using Rateio = std::tuple<int, pl::TDateTime, int>;                // and sequence
  auto semear = [&] {
    pl::ExecutarSQLDireto("DELETE FROM PROVISAOFERIASEMDIASRATEIO");
    pl::ExecutarSQLDireto("DELETE FROM PROVISAOFERIASEMDIAS");
    TnMoxDadosProvisaoFeriasEmDias outroContrato = Registro(2, antigo);
    outroContrato.SetCodigoFuncContr(11);
    TnMoxDadosProvisaoFeriasEmDias outroMes = Registro(2, antigo);
    outroMes.SetCompet(pl::EncodeDate(2023, 12, 1));
    for (const TnMoxDadosProvisaoFeriasEmDias& d :
         {Registro(2, inicio), Registro(3, inicio), Registro(2, antigo), outroContrato, outroMes})
      TnMoxGravarDadosProvisaoFeriasEmDiasUtil(d).GravarDados();
    const struct { int contrato; pl::TDateTime inicio; int seq; } rateios[] = {
        {10, inicio, 1}, {10, inicio, 2}, {10, antigo, 1}, {11, antigo, 1}};
    for (const auto& r : rateios)
      pl::ExecutarSQLDireto("INSERT INTO PROVISAOFERIASEMDIASRATEIO (CODIGOEMPRESA, CODIGOESTAB, CODIGOFUNCCONTR, "
                            "DATAINICIAL, COMPET, SEQ) VALUES (1, 2, :C, :D, :M, :S)",
                            pl::VarArrayOf({r.contrato, pl::Variant::FromDate(r.inicio),
                                            pl::Variant::FromDate(pl::EncodeDate(2024, 1, 1)), r.seq}));
  };
  auto restantes = [] {
    std::vector<std::string> r;
    auto ds = pl::ExecutarSQL("SELECT CODIGOFUNCCONTR, CODIGOESTAB, DATAINICIAL, COMPET FROM PROVISAOFERIASEMDIAS "
                              "ORDER BY COMPET, CODIGOFUNCCONTR, CODIGOESTAB, DATAINICIAL");
    for (ds->First(); !ds->Eof(); ds->Next())
      r.push_back(ds->Fields(0)->AsString() + " " + ds->Fields(1)->AsString() + " " +
                  pl::FormatDateTime("dd/mm", ds->Fields(2)->AsDateTime()) + " " +
                  pl::FormatDateTime("mm/yyyy", ds->Fields(3)->AsDateTime()));
    ds = pl::ExecutarSQL("SELECT CODIGOFUNCCONTR, DATAINICIAL, SEQ FROM PROVISAOFERIASEMDIASRATEIO "
                         "ORDER BY CODIGOFUNCCONTR, DATAINICIAL, SEQ");
    for (ds->First(); !ds->Eof(); ds->Next())
      r.push_back("rateio " + ds->Fields(0)->AsString() + " " + pl::FormatDateTime("dd/mm", ds->Fields(1)->AsDateTime()) +
                  " " + ds->Fields(2)->AsString());
    return r;
  };
  const std::vector<std::string> semeadas = {
      "10 2 16/03 12/2023", "10 2 01/03 01/2024", "10 2 16/03 01/2024", "10 3 01/03 01/2024",
      "11 2 16/03 01/2024", "rateio 10 01/03 1", "rateio 10 01/03 2", "rateio 10 16/03 1", "rateio 11 16/03 1"};
  const struct {
    const char* Nome;
    std::vector<Linha> Gravadas;
    std::vector<Rateio> RateioGravado;
    bool Falha;
    std::vector<std::string> Restantes;
  } casos[] = {
      {"início corrigido, transferência entre filiais",
       {{2, inicio}, {3, inicio}},
       {{2, inicio, 1}},
       false,
       {"10 2 16/03 12/2023", "10 2 01/03 01/2024", "10 3 01/03 01/2024", "11 2 16/03 01/2024",
        "rateio 10 01/03 1", "rateio 11 16/03 1"}},
      {"nenhuma linha gravada de novo", {}, {}, false,
       {"10 2 16/03 12/2023", "11 2 16/03 01/2024", "rateio 11 16/03 1"}},
      {"falha depois da remoção", {{2, inicio}}, {}, true, semeadas},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.Nome);
    semear();
    ASSERT_EQ(restantes(), semeadas);
    TLinhasGravadasProvisaoFeriasEmDias gravadas;
    gravadas.Empresa = 1;
    gravadas.Contrato = 10;
    gravadas.Compet = pl::EncodeDate(2024, 1, 1);
    try {
      GravarProvisaoFeriasEmDias([&] {
        provisao_ferias_em_dias::TAnotar anotar(gravadas);
        for (const auto& [estab, data] : k.Gravadas)
          provisao_ferias_em_dias::AnotarLinha(1, estab, 10, data, gravadas.Compet);
        for (const auto& [estab, data, seq] : k.RateioGravado)
          provisao_ferias_em_dias::AnotarRateio(1, estab, 10, data, gravadas.Compet, seq);
        TnMoxGravarDadosProvisaoFeriasEmDiasUtil::RemoverNaoGravadas(gravadas);
        if (k.Falha) throw pl::Exception("falha do cálculo");
      });
      EXPECT_FALSE(k.Falha);
    } catch (const pl::Exception&) {
      EXPECT_TRUE(k.Falha);
    }
    EXPECT_EQ(restantes(), k.Restantes);
  }
}

// An employee of company 1 in the competence of May 2024, acquisition
// period from 2023-08-01 to 2024-07-31: contract 10 moved from branch 3 to
// branch 5 on 15 May; contract 11 stays in branch 5. Both have the April
// provision rows of their branches and apportioned events in April (period
// 7) and May (period 6).
class CasosCursoresProvisaoFeriasEmDias : public CasosGravarProvisaoFeriasEmDias {
 protected:
  static constexpr int kTransferido = 10;
  static constexpr int kSemTransferencia = 11;

  void SetUp() override {
    CasosGravarProvisaoFeriasEmDias::SetUp();
    if (IsSkipped()) return;
    for (int f : {kTransferido, kSemTransferencia}) {
      Sql("insert into PERIODOAQUIS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAFINAL) values (1, :F, :I, :D)",
          pl::VarArrayOf({f, Dt(2023, 8, 1), Dt(2024, 7, 31)}));
      for (int estab : {3, 5}) Saldo(f, estab, f * 100 + estab);
    }
    Sql("insert into FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB, TIPOTRANSF) "
        "values (1, 10, :D, 3, 1)", Dt(2024, 1, 1));
    Sql("insert into FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB, TIPOTRANSF) "
        "values (1, 10, :D, 5, 1)", Dt(2024, 5, 15));
    Sql("insert into FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB, TIPOTRANSF) "
        "values (1, 11, :D, 5, 1)", Dt(2023, 8, 1));
    Sql("insert into EVENTO (CODIGOEVENTO, CODIGOESTRUT, TIPOEVENTO) values (100, '01.01.01.01', 1)");
    Sql("insert into PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET) values (1, 6, 1, :C)",
        Dt(2024, 5, 1));
    Sql("insert into PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET) values (1, 7, 1, :C)",
        Dt(2024, 4, 1));
    for (int f : {kTransferido, kSemTransferencia})
      for (int per : {6, 7})
        Sql("insert into CALCULORATEIO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, SEQ, "
            "CODIGOOUTEMP, CODIGOCENTROCUSTO, VALOREVENTO) values (1, :F, :P, 100, 1, 0, 9, :V)",
            pl::VarArrayOf({f, per, f * 10.0 + per}));

    c_.FCodigoEmpresa = 1;
    c_.FCompet = pl::EncodeDate(2024, 5, 1);
    c_.FDataInicial = pl::EncodeDate(2024, 5, 1);
    c_.FDataFinal = pl::EncodeDate(2024, 5, 31);
    c_.FDataInicioPerAquis = pl::EncodeDate(2023, 8, 1);
    c_.FDataFinalPerAquis = pl::EncodeDate(2024, 7, 31);
    c_.FRateioCalculado.push_back(std::make_unique<TDadosRateio>());
  }
  void TearDown() override {
    cur_.reset();
    CasosGravarProvisaoFeriasEmDias::TearDown();
  }

  static pl::Variant Dt(int a, int m, int d) { return pl::Variant::FromDate(pl::EncodeDate(a, m, d)); }
  static void Sql(const std::string& sql, const pl::Variant& v = pl::Variant()) { pl::ExecutarSQLDireto(sql, v); }
  // The April row of the contract in `estab` with that final balance.
  static void Saldo(int funcContr, int estab, double saldo) {
    TnMoxDadosProvisaoFeriasEmDias d;
    d.SetCodigoEmpresa(1);
    d.SetCodigoEstab(estab);
    d.SetCodigoFuncContr(funcContr);
    d.SetDataInicial(pl::EncodeDate(2023, 8, 1));
    d.SetCompet(pl::EncodeDate(2024, 4, 1));
    d.SetSaldoFinalRemuneracao(saldo);
    d.SetDiasPagosCompet(funcContr);
    TnMoxGravarDadosProvisaoFeriasEmDiasUtil(d).GravarDados();
  }
  TnMoxCarregarCursoresProvisaoFeriasEmDias& Carregar(int funcContr, int estab) {
    c_.FCodigoFuncContr = funcContr;
    if (!cur_) cur_ = std::make_unique<TnMoxCarregarCursoresProvisaoFeriasEmDias>(c_);
    cur_->AtualizarCursores(estab);
    return *cur_;
  }
  static double SaldoRemuneracao(const pl::TnClientDataSet* ds) {
    return ds->IsEmpty() ? -1 : ds->FieldByName("SALDOFINALREMUNERACAO")->AsFloat();
  }
  // The calculation periods the apportionment cursor holds, joined.
  static std::string Periodos(pl::TnClientDataSet* ds) {
    std::string r;
    for (ds->First(); !ds->Eof(); ds->Next()) r += std::to_string(ds->FieldByName("CODIGOPERCALCULO")->AsInteger());
    return r;
  }

  TCalculoContainer c_;
  std::unique_ptr<TnMoxCarregarCursoresProvisaoFeriasEmDias> cur_;
};

// Moved out of branch 3 in the competence and calculated for branch 5: the
// balances are read under branch 3; without a transfer, under the branch
// given.
TEST_P(CasosCursoresProvisaoFeriasEmDias, SaldosLidosNaFilialDeOrigemDaTransferencia) {
  auto& cur = Carregar(kTransferido, 5);
  EXPECT_EQ(cur.UsarEstabOuEstabOld(), 3);
  EXPECT_TRUE(TnMoxFuncoesProvisaoFeriasEmDias::IsCompetTrocaFilial(c_, cur));
  for (const pl::TnClientDataSet* ds : {cur.CurSaldoAnterior(), cur.CurSaldoAnteriorSaidaTransferenciaFilial(),
                                        cur.CurTransferenciaFilialAnterior(), cur.CurProvisao()})
    EXPECT_DOUBLE_EQ(SaldoRemuneracao(ds), 1003);

  auto& outro = Carregar(kSemTransferencia, 5);
  EXPECT_TRUE(outro.CurFuncLocal()->IsEmpty());
  EXPECT_EQ(outro.UsarEstabOuEstabOld(), 5);
  EXPECT_FALSE(TnMoxFuncoesProvisaoFeriasEmDias::IsCompetTrocaFilial(c_, outro));
  for (const pl::TnClientDataSet* ds : {outro.CurSaldoAnterior(), outro.CurProvisao()})
    EXPECT_DOUBLE_EQ(SaldoRemuneracao(ds), 1105);
}

// A second employee reuses every cursor object but the two of the
// complementary terminations, which are opened anew.
TEST_P(CasosCursoresProvisaoFeriasEmDias, SegundoFuncionarioReusaOsCursores) {
  auto& cur = Carregar(kTransferido, 5);
  const pl::TnClientDataSet* saldo = cur.CurSaldoAnterior();
  const pl::TnClientDataSet* recibos = cur.CurReciboFeriasPagasAnt();
  const pl::TnClientDataSet* provisao = cur.CurProvisao();
  const pl::TnClientDataSet* pagas = cur.CurProvisaoFeriasPagas();
  const pl::TnClientDataSet* clone = cur.CurCloneProvisao();
  ASSERT_NE(cur.CurCalculoRateioRescCompl(), nullptr);
  ASSERT_NE(cur.CurListaDadosRateioOutraEmpresaRescCompl(), nullptr);

  Carregar(kSemTransferencia, 5);
  EXPECT_EQ(cur.CurSaldoAnterior(), saldo);
  EXPECT_EQ(cur.CurReciboFeriasPagasAnt(), recibos);
  EXPECT_EQ(cur.CurProvisao(), provisao);
  EXPECT_EQ(cur.CurProvisaoFeriasPagas(), pagas);
  EXPECT_EQ(cur.CurCloneProvisao(), clone);
  EXPECT_DOUBLE_EQ(SaldoRemuneracao(cur.CurSaldoAnterior()), 1105);
  EXPECT_DOUBLE_EQ(SaldoRemuneracao(cur.CurProvisao()), 1105);
  // The earlier months' totals are the new employee's.
  ASSERT_FALSE(pagas->IsEmpty());
  EXPECT_DOUBLE_EQ(cur.CurProvisaoFeriasPagas()->FieldByName("DIASPAGOSCOMPET")->AsFloat(), 11);
}

// Without calculated apportionment entries the apportionment cursor is
// neither opened nor refreshed.
TEST_P(CasosCursoresProvisaoFeriasEmDias, SemRateioCalculadoNaoAbreOCursorDeRateio) {
  c_.FRateioCalculado.clear();
  auto& cur = Carregar(kTransferido, 5);
  EXPECT_EQ(cur.CurCalculoRateio(), nullptr);
}

// The apportionment cursor follows each employee's filter: the competence
// for an employee without a complementary termination, the termination's
// period for one dismissed in April whose complementary termination is paid
// in May, and the competence again for the next employee.
TEST_P(CasosCursoresProvisaoFeriasEmDias, RateioCalculadoRefazOFiltroPorFuncionario) {
  Sql("insert into RESCISAO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, DATARESC, DATAPGTORESC, TIPORESCISAO) "
      "values (1, 11, 2, :R, :P, 3)", pl::VarArrayOf({Dt(2024, 4, 30), Dt(2024, 5, 10)}));
  c_.FcurPerCalcRescCompl = teste_container::Cursor(
      {{"CODIGOEMPRESA"}, {"CODIGOFUNCCONTR"}, {"CODIGOPERCALCULO"}}, {{1, 11, 7}});

  auto& cur = Carregar(kTransferido, 5);
  ASSERT_NE(cur.CurCalculoRateio(), nullptr);
  EXPECT_EQ(Periodos(cur.CurCalculoRateio()), "6");

  c_.FDataDemFunc = pl::EncodeDate(2024, 4, 30);
  Carregar(kSemTransferencia, 5);
  EXPECT_TRUE(TnMoxFuncoesProvisaoFeriasEmDias::IsFuncDemitidoNormalComplementarMesDiferenca(c_));
  EXPECT_EQ(Periodos(cur.CurCalculoRateio()), "7");
  EXPECT_DOUBLE_EQ(cur.CurCalculoRateio()->FieldByName("VALOREVENTO")->AsFloat(), 117);

  c_.FDataDemFunc = 0;
  Carregar(kTransferido, 5);
  EXPECT_EQ(Periodos(cur.CurCalculoRateio()), "6");
  EXPECT_DOUBLE_EQ(cur.CurCalculoRateio()->FieldByName("VALOREVENTO")->AsFloat(), 106);
}

// The provision clone shows the previous month's row of the receipt's
// acquisition period, and nothing without a receipt.
TEST_P(CasosCursoresProvisaoFeriasEmDias, CloneDaProvisaoMostraOMesAnteriorDoPeriodoDoRecibo) {
  auto& cur = Carregar(kSemTransferencia, 5);
  ASSERT_NE(cur.CurCloneProvisao(), nullptr);
  EXPECT_TRUE(cur.CurCloneProvisao()->IsEmpty());

  Sql("insert into RECIBOFERIAS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, SEQRECIBOFERIAS, "
      "DATAFINALFERIAS, DIASFERIAS, TIPORECIBO) values (1, 11, :I, :F, 1, :T, 30, 1)",
      pl::VarArrayOf({Dt(2023, 8, 1), Dt(2024, 5, 6), Dt(2024, 6, 4)}));
  Carregar(kSemTransferencia, 5);
  ASSERT_EQ(cur.CurCloneProvisao()->RecordCount(), 1);
  EXPECT_DOUBLE_EQ(cur.CurCloneProvisao()->FieldByName("DIASPAGOSCOMPET")->AsFloat(), 11);
}

// The rules that read the loaded cursors: company size changes, the
// employer rate by size and revenue, branch transfers and complementary
// terminations.
class CasosRegrasProvisaoFeriasEmDias : public CasosCursoresProvisaoFeriasEmDias {
 protected:
  using F = TnMoxFuncoesProvisaoFeriasEmDias;
  // Option history of the companies: rows of (company, date, size).
  void Opcoes(const std::vector<std::vector<pl::Variant>>& linhas) {
    c_.FcurCfgEmpresaMoxOpcao = teste_container::Cursor(
        {{"CODIGOEMPRESA"}, {"DATAOPCAO", pl::ftDate}, {"PORTEEMP"}}, linhas, "CODIGOEMPRESA;DATAOPCAO");
    c_.FOldCodigoEmpresaPorteEmp = 0;  // size read anew
  }
  void Gps(double percParteEmp, double isencao) {
    c_.FcurGPS = teste_container::Cursor(
        {{"CODIGOEMPRESA"}, {"CODIGOTABGPS"}, {"PercParteEmp", pl::ftFloat}, {"PERCISENCAOFILANT", pl::ftFloat}},
        {{1, 1, percParteEmp, isencao}});
  }
};

// The size change is searched among the company's own options: the next
// company's options dated up to the month's end do not hide it.
TEST_P(CasosRegrasProvisaoFeriasEmDias, PorteAtualBuscaNaPropriaEmpresa) {
  auto& cur = Carregar(kSemTransferencia, 5);
  struct Caso {
    const char* nome;
    std::vector<std::vector<pl::Variant>> opcoes;
    pl::TDateTime esperado;
  } casos[] = {
      {"de 1 para 2 no período, com a empresa 2 depois",
       {{1, Dt(2020, 1, 1), 1}, {1, Dt(2024, 3, 10), 2}, {2, Dt(2024, 1, 1), 5}},
       pl::EncodeDate(2024, 3, 10)},
      {"de 2 para 1", {{1, Dt(2020, 1, 1), 2}, {1, Dt(2024, 3, 10), 1}}, 0},
      {"uma opção só", {{1, Dt(2024, 3, 10), 2}, {2, Dt(2020, 1, 1), 1}}, 0},
      {"mudança antes do período", {{1, Dt(2020, 1, 1), 1}, {1, Dt(2023, 7, 1), 2}}, 0},
      {"mudança depois da competência", {{1, Dt(2020, 1, 1), 1}, {1, Dt(2024, 6, 10), 2}}, 0},
  };
  for (const auto& caso : casos) {
    Opcoes(caso.opcoes);
    EXPECT_EQ(F::GetPorteAtual(c_, cur), caso.esperado) << caso.nome;
  }
  // A change inside the months already provisioned is not a change of this month.
  Opcoes(casos[0].opcoes);
  EXPECT_FALSE(F::MudouPorteSimples(c_, cur));
  Opcoes({{1, Dt(2020, 1, 1), 3}, {1, Dt(2024, 5, 5), 4}});
  EXPECT_TRUE(F::MudouPorteSimples(c_, cur));
}

// Size 1 takes the philanthropic exemption; sizes 10 and 11 keep the share
// of revenue still taxed on the payroll; a revenue row without a total
// leaves the rate as it is.
TEST_P(CasosRegrasProvisaoFeriasEmDias, PercentualEmpresaPorPorteEReceita) {
  auto receita = [&](double total, double base) {
    Sql("delete from INSSRECEITA");
    Sql("insert into INSSRECEITA (CODIGOEMPRESA, COMPET, SEQ, RECEITATOTAL, RECEITABASECALCINSS) "
        "values (1, :C, 1, :T, :B)", pl::VarArrayOf({Dt(2024, 5, 1), total, base}));
  };
  struct Caso {
    const char* nome;
    int porte;
    double gps, isencao;
    bool comReceita;
    double total, base, esperado;
  } casos[] = {
      {"porte 1, isenção 100", 1, 20, 100, false, 0, 0, 0},
      {"porte 1, isenção 50", 1, 20, 50, false, 0, 0, 10},
      {"porte 10 com receita", 10, 20, 0, true, 1000, 400, 12},
      {"porte 11 com receita", 11, 20, 0, true, 1000, 250, 15},
      {"porte 10 sem receita", 10, 20, 0, false, 0, 0, 20},
      {"porte 10 com receita total zero", 10, 20, 0, true, 0, 0, 20},
      {"porte 5", 5, 20, 0, true, 1000, 400, 0},
  };
  for (const auto& caso : casos) {
    Sql("delete from INSSRECEITA");
    if (caso.comReceita) receita(caso.total, caso.base);
    Opcoes({{1, Dt(2020, 1, 1), caso.porte}});
    Gps(caso.gps, caso.isencao);
    auto& cur = Carregar(kSemTransferencia, 5);
    const double perc = F::GetPercentualEmpresa(c_, cur);
    EXPECT_TRUE(std::isfinite(perc)) << caso.nome;
    EXPECT_DOUBLE_EQ(perc, caso.esperado) << caso.nome;
  }
  Opcoes({{1, Dt(2020, 1, 1), 5}});
  EXPECT_TRUE(F::PorteEmpresaGeraEncargosNaProvisao(c_));
  Opcoes({{1, Dt(2020, 1, 1), 9}});
  EXPECT_TRUE(F::PorteEmpresaGeraEncargosNaProvisao(c_));
  EXPECT_FALSE(F::PorteEmpresaDesoneradaTotalNaoCalculaBaseEmpresaBaseTerco(c_));
  Opcoes({{1, Dt(2020, 1, 1), 2}});
  EXPECT_FALSE(F::PorteEmpresaGeraEncargosNaProvisao(c_));
}

// A transfer dated 15 May is the change month for May (not the month
// before it) and generates transfer values.
// Within a run the company's revenue is read once per competence: another
// employee keeps the rows read first; rows changed in memory and a new
// competence are read again. Without the option every load reads them.
TEST_P(CasosRegrasProvisaoFeriasEmDias, ReceitaLidaUmaVezPorCompetenciaNoRun) {
  auto receita = [&](const pl::Variant& compet, double total) {
    Sql("delete from INSSRECEITA where COMPET = :C", compet);
    Sql("insert into INSSRECEITA (CODIGOEMPRESA, COMPET, SEQ, RECEITATOTAL, RECEITABASECALCINSS) "
        "values (1, :C, 1, :T, 100)",
        pl::VarArrayOf({compet, total}));
  };
  auto total = [&]() { return cur_->CurInssReceita()->FieldByName("RECEITATOTAL")->AsFloat(); };
  receita(Dt(2024, 5, 1), 1000);
  Carregar(kTransferido, 5);
  receita(Dt(2024, 5, 1), 2000);
  Carregar(kSemTransferencia, 5);
  EXPECT_DOUBLE_EQ(total(), 2000);

  cur_->SetReceitaEProcessosPorCompetencia(true);
  receita(Dt(2024, 5, 1), 3000);
  Carregar(kTransferido, 5);
  EXPECT_DOUBLE_EQ(total(), 2000);
  ASSERT_NE(cur_->CurProcessoAdmJud(), nullptr);
  EXPECT_TRUE(cur_->CurProcessoAdmJud()->Active());

  pl::TnClientDataSet* ds = cur_->CurInssReceita();
  ds->Edit();
  ds->FieldByName("RECEITATOTAL")->SetValue(pl::Variant(5.0));
  ds->Post();
  Carregar(kSemTransferencia, 5);
  EXPECT_DOUBLE_EQ(total(), 3000);

  receita(Dt(2024, 6, 1), 4000);
  c_.FCompet = pl::EncodeDate(2024, 6, 1);
  Carregar(kSemTransferencia, 5);
  EXPECT_DOUBLE_EQ(total(), 4000);
}

TEST_P(CasosRegrasProvisaoFeriasEmDias, TransferenciaDeFilialNaCompetencia) {
  auto& cur = Carregar(kTransferido, 5);
  EXPECT_TRUE(F::IsCompetTrocaFilial(c_, cur));
  EXPECT_FALSE(F::IsUltimaCompetAntesTrocaFilial(c_, cur));
  EXPECT_TRUE(F::IsGeraValorTransferenciaFilial(c_, cur));
  auto& outro = Carregar(kSemTransferencia, 5);
  EXPECT_FALSE(F::IsGeraValorTransferenciaFilial(c_, outro));
}

// A complementary termination of kind 3 paid in the competence is computed
// in the employee's latest acquisition period only.
TEST_P(CasosRegrasProvisaoFeriasEmDias, RescisaoComplementarSoNoUltimoPeriodo) {
  Sql("insert into RESCISAO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, DATARESC, DATAPGTORESC, TIPORESCISAO) "
      "values (1, 11, 2, :R, :P, 3)", pl::VarArrayOf({Dt(2024, 4, 30), Dt(2024, 5, 10)}));
  Sql("insert into RESCISAOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, CODIGOEVENTO, VALOREVENTO) "
      "values (1, 11, 2, 100, 50)");
  auto& cur = Carregar(kSemTransferencia, 5);
  ASSERT_FALSE(cur.CurRescisaoComplementar()->IsEmpty());
  EXPECT_TRUE(F::HasRescisaoComplementarDifPgtoNoPerAquis(c_, cur));
  EXPECT_FALSE(F::HasRescisaoComplementarCompetAnteriores(c_, cur));
  EXPECT_TRUE(F::CalcularRescisaoComplementar(c_, cur));

  Sql("insert into PERIODOAQUIS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAFINAL) values (1, 11, :I, :D)",
      pl::VarArrayOf({Dt(2024, 8, 1), Dt(2025, 7, 31)}));
  EXPECT_FALSE(F::CalcularRescisaoComplementar(c_, cur));

  c_.FCompet = pl::EncodeDate(2024, 6, 1);
  cur.AtualizarCursores(5);
  EXPECT_TRUE(F::HasRescisaoComplementarCompetAnteriores(c_, cur));
}

// A later receipt paying the one-third counts from the month of its
// payment; a normal termination counts when both its date and its payment
// fall in the competence's month.
TEST_P(CasosRegrasProvisaoFeriasEmDias, UmTercoPagoDepoisERescisaoNormalNaCompetencia) {
  for (int seq : {1, 2})
    Sql("insert into RECIBOFERIAS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, SEQRECIBOFERIAS, "
        "DATAFINALFERIAS, DIASFERIAS, DATAPGTO, PAGAUMTERCO, TIPORECIBO) values (1, 11, :I, :F, :S, :T, 20, :P, :U, 1)",
        pl::VarArrayOf({Dt(2023, 8, 1), Dt(2024, 4, 1), seq, Dt(2024, 4, 20), seq == 1 ? Dt(2024, 3, 29) : Dt(2024, 5, 20),
                        seq == 1 ? "0" : "1"}));
  auto& cur = Carregar(kSemTransferencia, 5);
  EXPECT_TRUE(F::HasReciboPagamentoUmTercoFerias(c_, cur));
  c_.FCompet = pl::EncodeDate(2024, 4, 1);
  cur.AtualizarCursores(5);
  EXPECT_FALSE(F::HasReciboPagamentoUmTercoFerias(c_, cur));
  c_.FCompet = pl::EncodeDate(2024, 5, 1);

  EXPECT_FALSE(F::IsDataRescEPagamentoRescNormalNaCompetProvisao(c_));
  Sql("insert into RESCISAO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, DATARESC, DATAPGTORESC, TIPORESCISAO) "
      "values (1, 11, 1, :R, :P, 1)", pl::VarArrayOf({Dt(2024, 5, 10), Dt(2024, 6, 3)}));
  EXPECT_FALSE(F::IsDataRescEPagamentoRescNormalNaCompetProvisao(c_));
  Sql("update RESCISAO set DATAPGTORESC = :P where CODIGOFUNCCONTR = 11", Dt(2024, 5, 15));
  EXPECT_TRUE(F::IsDataRescEPagamentoRescNormalNaCompetProvisao(c_));
}

// Without complementary-termination apportionment in the competence's
// periods, the collective-agreement termination of the month takes its
// place; a share's part is its cost centre's value in those rows.
TEST_P(CasosRegrasProvisaoFeriasEmDias, RateioDaRescisaoComplementarDeDissidio) {
  Sql("insert into RESCISAO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, DATARESC, DATAPGTORESC, TIPORESCISAO, "
      "CODIGOSINDDISSIDIOEMP) values (1, 11, 2, :R, :P, 5, 4)", pl::VarArrayOf({Dt(2024, 5, 8), Dt(2024, 5, 10)}));
  Sql("insert into EVENTO (CODIGOEVENTO, CODIGOESTRUT, TIPOEVENTO) values (101, '05.01.01.01', 1)");
  int seq = 0;
  for (int cc : {9, 8})
    Sql("insert into RESCISAORATEIO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, CODIGOEVENTO, SEQ, CODIGOOUTEMP, "
        "CODIGOCENTROCUSTO, VALOREVENTO) values (1, 11, 2, 101, :S, 0, :C, :V)",
        pl::VarArrayOf({++seq, cc, cc == 9 ? 30.0 : 90.0}));
  auto& cur = Carregar(kSemTransferencia, 5);
  ASSERT_EQ(cur.CurCalculoRateioRescCompl()->RecordCount(), 2);
  ASSERT_EQ(cur.CurListaDadosRateioOutraEmpresaRescCompl()->RecordCount(), 2);
  EXPECT_TRUE(F::HasRescisaoComplementarRateio(c_, cur));
  TnMoxDadosProvisaoFeriasEmDias d;
  d.SetCodigoEmpresa(1);
  TnMoxDadosProvisaoFeriasEmDiasRateio r(d);
  r.CodigoOutEmpEmp = 0;
  r.CodigoCentroCusto = 9;
  EXPECT_DOUBLE_EQ(F::GetPercentualRateioRescComplementar(r, cur), 0.25);

  // Another employee: both cursors opened anew, empty.
  Carregar(kTransferido, 5);
  EXPECT_TRUE(cur.CurCalculoRateioRescCompl()->IsEmpty());
  EXPECT_FALSE(F::HasRescisaoComplementarRateio(c_, cur));
}

// The registered apportionment of a cost centre, and the eSocial rates of
// a share read with its codes bound as parameters.
TEST_P(CasosRegrasProvisaoFeriasEmDias, PercentuaisDoRateioCadastrado) {
  Sql("insert into FUNCRATEIO (CODIGOEMPRESA, CODIGOFUNCCONTR, SEQ, CODIGOOUTEMP, CODIGOCENTROCUSTO, PERCENTUAL) "
      "values (1, 11, 1, 0, 9, 40)");
  TnMoxDadosProvisaoFeriasEmDias d;
  d.SetCodigoEmpresa(1);
  d.SetCodigoFuncContr(11);
  d.SetCompet(pl::EncodeDate(2024, 5, 1));
  TnMoxDadosProvisaoFeriasEmDiasRateio r(d);
  r.CodigoCentroCusto = 9;
  EXPECT_DOUBLE_EQ(F::GetPercentualRateioCentroCusto(r), 0.4);
  r.CodigoCentroCusto = 8;
  EXPECT_DOUBLE_EQ(F::GetPercentualRateioCentroCusto(r), 0);

  const TnAliquotasInss a = F::GetAliquotasInssRateioOutraEmpresaPatronalEsocial(r);
  EXPECT_DOUBLE_EQ(a.PercentualEmpresa, 0);
  EXPECT_DOUBLE_EQ(a.PercentualTerceiros, 0);
}

}  // namespace teste
