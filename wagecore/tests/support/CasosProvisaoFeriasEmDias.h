#pragma once
// The vacation provision in days against a database: the writer of
// PROVISAOFERIASEMDIAS; run unchanged on Firebird and on PostgreSQL.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "wagecore/provisions/ferias-em-dias/nMoxDadosProvisaoFeriasEmDias.h"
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

}  // namespace teste
