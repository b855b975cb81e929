/*
 * Runs the 13th-salary provision from container to table on each connection type the suite is
 * instantiated with, and checks the rows it leaves. SetUp opens a test database and fixes the
 * company, contract and user; a test then puts the competence, the twelfths, an event and perhaps
 * its shares into the container c. Provisao() builds the calculation over that same container,
 * IniciarProvisao runs before Calcular, and the outcome is judged by reading PROVISAO13 or
 * PROVISAO13RAT back with SQL.
 */
#pragma once
// The 13th-salary provision: its arithmetic on a container the test fills,
// and its rows recorded through the stored statements on Firebird and on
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
#include "wagecore/provisions/classica/CalcularProvisao13.h"
#include "wagecore/tests/support/Provisao13Apoio.h"



namespace teste {

class CasosProvisao13 : public ::testing::TestWithParam<pl::TTipoCon> {
 protected:
  void SetUp() override {
    db_ = pl::TBancoTeste::Novo(GetParam());
    // GTEST_SKIP returns from SetUp, so nothing below uses a null db_; googletest still calls
    // TearDown, which then resets two empty pointers.
    if (!db_) GTEST_SKIP() << "FOLHA_PG não definido";
    db_->Abrir().SetUsuario(7, "Ana");
    c.FCodigoEmpresa = 1;
    c.FCodigoFuncContr = 10;
    c.FCodigoTipoCalc = 1;
  }
  void TearDown() override {
    prov_.reset();
    pl::FecharConexao();
    db_.reset();
  }
  void Competencia(int ano, int mes) {
    c.FCompet = pl::EncodeDate(ano, mes, 1);
    c.FDataInicial = c.FCompet;
    c.FDataFinal = pl::EndOfTheMonth(c.FCompet);
  }
  void Evento(int codigo, const std::string& estrut, double valor) {
    TDadosEvento* e = nullptr;
    // The pointer is used unchecked right after this call, even on a list the test has just
    // cleared, so the call with true has to deliver an entry where none existed.
    c.EncontrarEvento(codigo, e, true);
    e->CodigoEstrut = estrut;
    e->TipoEvento = 1;
    e->Valor = valor;
  }
  static void Sql(const std::string& sql, const pl::Variant& v = pl::Variant()) {
    // A TTransacao that ends without Commit is rolled back, so the seeded row stays only because
    // of the Commit below.
    pl::TTransacao t;
    pl::ExecutarSQLDireto(sql, v);
    t.Commit();
  }
  teste_provisao13::TProvisao13Teste& Provisao() {
    // Each call replaces the earlier provision, so a reference returned before is dead after the
    // next call or TearDown.
    prov_ = std::make_unique<teste_provisao13::TProvisao13Teste>(c, parametros_);
    return *prov_;
  }
  static std::unique_ptr<pl::TnClientDataSet> Linhas(const std::string& sql) { return pl::ExecutarSQL(sql); }

  TCalculoContainer c;
  std::unique_ptr<pl::TBancoTeste> db_;
  pl::TParams parametros_ = teste_provisao::ParametrosInsercao();
  std::unique_ptr<teste_provisao13::TProvisao13Teste> prov_;
};

// The month's row with its balance carried from last month; a December row
// is not carried into January.
TEST_P(CasosProvisao13, GravaOMesComOSaldoDoMesAnterior) {
  Sql("insert into PROVISAO13 (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPET, SALDO) values (1, 10, :C, 600)",
      pl::VarArrayOf({pl::Variant::FromDate(pl::EncodeDate(2024, 6, 1))}));
  Sql("insert into PROVISAO13 (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPET, SALDO) values (1, 10, :C, 1200)",
      pl::VarArrayOf({pl::Variant::FromDate(pl::EncodeDate(2024, 12, 1))}));
  struct Caso {
    int ano, mes, avos;
    double mesProv, ajuste, saldo;
  } casos[] = {
      // 1200 / 12 x 7 = 700: 100 of the month, 0 of adjustment over June's 600.
      {2024, 7, 7, 100, 0, 700},
      // January: December's 1200 is not carried; 100 of the month, no adjustment.
      {2025, 1, 1, 100, 0, 100},
  };
  for (const Caso& k : casos) {
    Competencia(k.ano, k.mes);
    c.FAvos13ComLicMat = c.FAvos13 = k.avos;
    // The container outlives the case: without this the January run would start with July's event
    // still listed.
    c.FEventoCalculado.clear();
    Evento(100, "04.02.01", 1200);
    auto& p = Provisao();
    p.IniciarProvisao("Provisao", 1, "");
    p.Calcular();
    auto ds = Linhas("select MES, AJUSTE, SALDO, AVOS, CODIGOUSUARIO from PROVISAO13 where COMPET = DATE '" +
                     std::to_string(k.ano) + "-" + (k.mes < 10 ? "0" : "") + std::to_string(k.mes) + "-01'");
    ASSERT_EQ(ds->RecordCount(), 1) << k.ano;
    EXPECT_DOUBLE_EQ(ds->FieldByName("MES")->AsFloat(), k.mesProv) << k.ano;
    EXPECT_DOUBLE_EQ(ds->FieldByName("AJUSTE")->AsFloat(), k.ajuste) << k.ano;
    // The balance is what was carried plus MES plus AJUSTE: 600 + 100 + 0 = 700 in July, 0 + 100 +
    // 0 = 100 in January.
    EXPECT_DOUBLE_EQ(ds->FieldByName("SALDO")->AsFloat(), k.saldo) << k.ano;
    EXPECT_EQ(ds->FieldByName("AVOS")->AsInteger(), k.avos);
    EXPECT_EQ(ds->FieldByName("CODIGOUSUARIO")->AsInteger(), 7);
  }
}

// Shares without a cost centre (another company only) are recorded too,
// numbered in list order, and split the employee's month.
TEST_P(CasosProvisao13, GravaAsCotasComESemCentroDeCusto) {
  Competencia(2024, 5);
  c.FAvos13ComLicMat = c.FAvos13 = 5;
  Evento(100, "04.02.01", 1200);
  c.EncontrarRateio(100, 3, 0, 0)->Valor = 300;
  c.EncontrarRateio(100, 0, 2, 0)->Valor = 900;
  auto& p = Provisao();
  p.IniciarProvisao("Provisao", 1, "");
  p.Calcular();
  auto ds = Linhas("select SEQ, CODIGOCENTROCUSTO, CODIGOOUTEMP, MES from PROVISAO13RAT order by SEQ");
  ASSERT_EQ(ds->RecordCount(), 2);
  double total = 0;
  for (ds->First(); !ds->Eof(); ds->Next()) {
    const bool temCentro = !ds->FieldByName("CODIGOCENTROCUSTO")->IsNull();
    // Exactly one of the two codes is filled: a share belongs to a cost centre or to another
    // company, and the unused code is stored as null, not 0.
    EXPECT_NE(temCentro, !ds->FieldByName("CODIGOOUTEMP")->IsNull());
    total += ds->FieldByName("MES")->AsFloat();
  }
  // The month is one twelfth of 1200, so 100, although five twelfths are set; the tolerance is
  // half a cent.
  EXPECT_NEAR(total, 100, 0.005);
}

}  // namespace teste
