#pragma once
// The writer of PROVISAOFERIASEMDIASRATEIO against a database; run
// unchanged on Firebird and on PostgreSQL.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/DateUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/provisions/ferias-em-dias/nMoxDadosProvisaoFeriasEmDias.h"
#include "wagecore/provisions/ferias-em-dias/nMoxDadosProvisaoFeriasEmDiasRateio.h"
#include "wagecore/provisions/ferias-em-dias/nMoxGravarDadosProvisaoFeriasEmDiasRateioUtil.h"

namespace teste {

// Company 1, contract 10, branch 2, acquisition period from 01/08/2023,
// competence May 2024.
class CasosGravarRateioProvisaoFeriasEmDias : public ::testing::TestWithParam<pl::TTipoCon> {
 protected:
  void SetUp() override {
    db_ = pl::TBancoTeste::Novo(GetParam());
    if (!db_) GTEST_SKIP() << "FOLHA_PG não definido";
    db_->Abrir().SetUsuario(7, "Ana");
    c_.FCodigoEmpresa = 1;
    c_.FCodigoFuncContr = 10;
    c_.FCompet = pl::EncodeDate(2024, 5, 1);
    c_.FDataInicioPerAquis = pl::EncodeDate(2023, 8, 1);
    provisao_.SetCodigoEmpresa(1);
    provisao_.SetCodigoEstab(2);
    provisao_.SetCodigoFuncContr(10);
    provisao_.SetDataInicial(c_.FDataInicioPerAquis);
    provisao_.SetCompet(c_.FCompet);
  }
  void TearDown() override {
    pl::FecharConexao();
    db_.reset();
  }

  // A share with that sequence and codes (Null: without value).
  TnMoxDadosProvisaoFeriasEmDiasRateio Parcela(int seq, const pl::Variant& outEmp, const pl::Variant& centro) {
    TnMoxDadosProvisaoFeriasEmDiasRateio r(provisao_);
    r.Seq = static_cast<std::int16_t>(seq);
    r.CodigoOutEmpEmp = outEmp;
    r.CodigoCentroCusto = centro;
    return r;
  }
  void Gravar(const TnMoxDadosProvisaoFeriasEmDiasRateio& r) {
    TnMoxGravarDadosProvisaoFeriasEmDiasRateioUtil::New()->SetContainer(c_).SetDadosProvisao(r).GravarDados();
  }
  static std::unique_ptr<pl::TnClientDataSet> Linhas() {
    return pl::ExecutarSQL("select * from PROVISAOFERIASEMDIASRATEIO order by CODIGOESTAB, COMPET, SEQ");
  }

  std::unique_ptr<pl::TBancoTeste> db_;
  TCalculoContainer c_;
  TnMoxDadosProvisaoFeriasEmDias provisao_;
};

// Every column of the row comes from the share; writing it again with
// other amounts leaves one row with the new amounts.
TEST_P(CasosGravarRateioProvisaoFeriasEmDias, LinhaComOsValoresDaParcelaSubstituida) {
  TnMoxDadosProvisaoFeriasEmDiasRateio r = Parcela(1, 5, 9.0);
  r.SetProvisaoMesRemuneracao(100.555);
  r.SetProvisaoMesTercoFerias(33.33);
  r.SetProvisaoMesFGTS(8.01);
  r.SetProvisaoMesINSS(20.02);
  r.SetProvisaoMesPIS(1.03);
  r.SetPagoRemuneracao(-50);
  r.SetPagoTercoFerias(-16.67);
  r.SetPagoINSS(-10.1);
  r.SetPagoFGTS(-4);
  r.SetPagoPIS(-0.5);
  r.SetAjusteRemuneracao(0.01);
  r.SetAjusteTercoFerias(0.02);
  r.SetAjusteFGTS(0.03);
  r.SetAjusteINSS(0.04);
  r.SetAjustePIS(0.05);
  r.SetDiferencaPagamentoRemuneracao(1.1);
  r.SetDiferencaPagamentoTercoFerias(1.2);
  r.SetDiferencaPagamentoINSS(1.3);
  r.SetDiferencaPagamentoFGTS(1.4);
  r.SetDiferencaPagamentoPIS(1.5);
  r.SetSaldoFinalINSS(999);  // kept in the record only
  Gravar(r);

  auto l = Linhas();
  ASSERT_EQ(l->RecordCount(), 1);
  EXPECT_EQ(l->FieldByName("CODIGOEMPRESA")->AsInteger(), 1);
  EXPECT_EQ(l->FieldByName("CODIGOESTAB")->AsInteger(), 2);
  EXPECT_EQ(l->FieldByName("CODIGOFUNCCONTR")->AsInteger(), 10);
  EXPECT_EQ(l->FieldByName("DATAINICIAL")->AsDateTime(), pl::EncodeDate(2023, 8, 1));
  EXPECT_EQ(l->FieldByName("COMPET")->AsDateTime(), pl::EncodeDate(2024, 5, 1));
  EXPECT_EQ(l->FieldByName("SEQ")->AsInteger(), 1);
  EXPECT_EQ(l->FieldByName("CODIGOOUTEMPEMP")->AsInteger(), 5);
  EXPECT_EQ(l->FieldByName("CODIGOCENTROCUSTO")->AsInteger(), 9);
  EXPECT_EQ(l->FieldByName("ORIGEMDADO")->AsInteger(), 1);
  const std::pair<const char*, double> valores[] = {
      {"PROVISAOMESREMUNERACAO", 100.56}, {"PROVISAOMESTERCOFERIAS", 33.33}, {"PROVISAOMESFGTS", 8.01},
      {"PROVISAOMESINSS", 20.02},        {"PROVISAOMESPIS", 1.03},          {"PAGOREMUNERACAO", -50},
      {"PAGOTERCOFERIAS", -16.67},       {"PAGOINSS", -10.1},               {"PAGOFGTS", -4},
      {"PAGOPIS", -0.5},                 {"AJUSTEREMUNERACAO", 0.01},       {"AJUSTETERCOFERIAS", 0.02},
      {"AJUSTEFGTS", 0.03},              {"AJUSTEINSS", 0.04},              {"AJUSTEPIS", 0.05},
      {"DIFERENCAPAGAMENTOREMUNERACAO", 1.1}, {"DIFERENCAPAGAMENTOTERCOFERIAS", 1.2},
      {"DIFERENCAPAGAMENTOINSS", 1.3},   {"DIFERENCAPAGAMENTOFGTS", 1.4},   {"DIFERENCAPAGAMENTOPIS", 1.5},
  };
  for (const auto& [coluna, valor] : valores) EXPECT_DOUBLE_EQ(l->FieldByName(coluna)->AsFloat(), valor) << coluna;
  EXPECT_TRUE(l->FieldByName("SALDOFINALINSS")->IsNull());
  EXPECT_EQ(l->FieldByName("CODIGOUSUARIO")->AsInteger(), 7);
  EXPECT_FALSE(l->FieldByName("DATAHORALCTO")->IsNull());

  r.SetProvisaoMesRemuneracao(200);
  r.SetPagoPIS(-0.75);
  Gravar(r);
  l = Linhas();
  ASSERT_EQ(l->RecordCount(), 1);
  EXPECT_DOUBLE_EQ(l->FieldByName("PROVISAOMESREMUNERACAO")->AsFloat(), 200);
  EXPECT_DOUBLE_EQ(l->FieldByName("PAGOPIS")->AsFloat(), -0.75);
}

// A share without other company or cost centre stores NULL in both, and a
// recalculation replaces its row instead of failing on the key; so does a
// share that now holds another company under the same sequence.
TEST_P(CasosGravarRateioProvisaoFeriasEmDias, RecalculoSubstituiALinhaDaMesmaSequencia) {
  TnMoxDadosProvisaoFeriasEmDiasRateio semCodigos = Parcela(1, pl::Variant::Null(), pl::Variant::Null());
  semCodigos.SetProvisaoMesRemuneracao(10);
  Gravar(semCodigos);
  auto l = Linhas();
  ASSERT_EQ(l->RecordCount(), 1);
  EXPECT_TRUE(l->FieldByName("CODIGOOUTEMPEMP")->IsNull());
  EXPECT_TRUE(l->FieldByName("CODIGOCENTROCUSTO")->IsNull());

  semCodigos.SetProvisaoMesRemuneracao(11);
  EXPECT_NO_THROW(Gravar(semCodigos));
  l = Linhas();
  ASSERT_EQ(l->RecordCount(), 1);
  EXPECT_DOUBLE_EQ(l->FieldByName("PROVISAOMESREMUNERACAO")->AsFloat(), 11);

  TnMoxDadosProvisaoFeriasEmDiasRateio outra = Parcela(1, 7, pl::Variant::Null());
  outra.SetProvisaoMesRemuneracao(12);
  EXPECT_NO_THROW(Gravar(outra));
  l = Linhas();
  ASSERT_EQ(l->RecordCount(), 1);
  EXPECT_EQ(l->FieldByName("CODIGOOUTEMPEMP")->AsInteger(), 7);
  EXPECT_DOUBLE_EQ(l->FieldByName("PROVISAOMESREMUNERACAO")->AsFloat(), 12);

  // The next share without codes, written right after one with codes,
  // stores NULL again.
  Gravar(Parcela(2, pl::Variant::Null(), pl::Variant::Null()));
  l = Linhas();
  ASSERT_EQ(l->RecordCount(), 2);
  l->Last();
  EXPECT_TRUE(l->FieldByName("CODIGOOUTEMPEMP")->IsNull());
  EXPECT_TRUE(l->FieldByName("CODIGOCENTROCUSTO")->IsNull());
}

// Rows of other sequences, branches and competences stay as they were.
TEST_P(CasosGravarRateioProvisaoFeriasEmDias, OutrasLinhasNaoSaoTocadas) {
  TnMoxDadosProvisaoFeriasEmDiasRateio seq2 = Parcela(2, 5, 8.0);
  seq2.SetProvisaoMesRemuneracao(2);
  Gravar(seq2);
  provisao_.SetCodigoEstab(3);
  TnMoxDadosProvisaoFeriasEmDiasRateio outroEstab = Parcela(1, 5, 9.0);
  outroEstab.SetProvisaoMesRemuneracao(3);
  Gravar(outroEstab);
  provisao_.SetCodigoEstab(2);
  provisao_.SetCompet(pl::EncodeDate(2024, 4, 1));
  c_.FCompet = pl::EncodeDate(2024, 4, 1);
  TnMoxDadosProvisaoFeriasEmDiasRateio abril = Parcela(1, 5, 9.0);
  abril.SetProvisaoMesRemuneracao(4);
  Gravar(abril);
  provisao_.SetCompet(pl::EncodeDate(2024, 5, 1));
  c_.FCompet = pl::EncodeDate(2024, 5, 1);

  TnMoxDadosProvisaoFeriasEmDiasRateio r = Parcela(1, 5, 9.0);
  r.SetProvisaoMesRemuneracao(1);
  Gravar(r);
  Gravar(r);

  auto l = Linhas();
  ASSERT_EQ(l->RecordCount(), 4);
  const double esperado[] = {4, 1, 2, 3};  // branch 2: April seq 1, May seq 1, May seq 2; branch 3
  int i = 0;
  for (l->First(); !l->Eof(); l->Next(), ++i)
    EXPECT_DOUBLE_EQ(l->FieldByName("PROVISAOMESREMUNERACAO")->AsFloat(), esperado[i]) << i;
}

// An insert that fails undoes the delete: the earlier row stays, the error
// reaches the caller and the connection goes on working.
TEST_P(CasosGravarRateioProvisaoFeriasEmDias, FalhaNaInclusaoDesfazAExclusao) {
  TnMoxDadosProvisaoFeriasEmDiasRateio r = Parcela(1, 5, 9.0);
  r.SetProvisaoMesRemuneracao(500);
  Gravar(r);
  r.SetProvisaoMesRemuneracao(600);
  r.SetPagoFGTS(1e20);  // beyond the column's precision
  EXPECT_THROW(Gravar(r), std::exception);
  auto l = Linhas();
  ASSERT_EQ(l->RecordCount(), 1);
  EXPECT_DOUBLE_EQ(l->FieldByName("PROVISAOMESREMUNERACAO")->AsFloat(), 500);
  EXPECT_FALSE(pl::nDMConexao()->InTransaction());

  r.SetPagoFGTS(1);
  Gravar(r);
  EXPECT_DOUBLE_EQ(Linhas()->FieldByName("PROVISAOMESREMUNERACAO")->AsFloat(), 600);
}

}  // namespace teste
