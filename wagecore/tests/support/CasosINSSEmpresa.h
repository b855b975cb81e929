#pragma once
// Cases run unchanged on Firebird and on PostgreSQL: the employer INSS that
// the run writes into an IMPOSTOCALCULO row when the tax record is recorded.
#include <gtest/gtest.h>

#include <memory>

#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "wagecore/tests/INSSEmpresaApoio.h"

namespace teste {

class CasosINSSEmpresa : public ::testing::TestWithParam<pl::TTipoCon>, public teste_inss::TMontagemINSS {
 protected:
  void SetUp() override {
    db_ = pl::TBancoTeste::Novo(GetParam());
    if (!db_) GTEST_SKIP() << "FOLHA_PG não definido";
    db_->Abrir();
    calc.Container().FcurCfgEmpresaMox = teste_container::Cursor({{"CODIGOEMPRESA"}}, {{1}});
  }
  void TearDown() override {
    pl::FecharConexao();
    db_.reset();
  }
  std::unique_ptr<pl::TBancoTeste> db_;
};

TEST_P(CasosINSSEmpresa, LinhaDoImpostoComAsPartesDoEmpregador) {
  TDadosImpostoCalculo r;
  r.BaseINSSEmp = 3000;
  r.BaseINSSEmp13 = 1000;
  r.AcresSAT = 12.5;
  r.SalINSSFixo = 3000;
  calc.GravarImpostoCalculo(1, r, false, tiNenhum);
  auto ds = pl::ExecutarSQL(
      "SELECT INSSPARTEEMP, INSSDIRAUTON, INSSPARTESAT, ACRESFAP, INSSPARTETERC, ACRESSAT, TERCSALEDUC, TERCINCRA, "
      "TERCSENAI FROM IMPOSTOCALCULO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 7");
  ASSERT_EQ(ds->RecordCount(), 1);
  EXPECT_DOUBLE_EQ(ds->FieldByName("INSSPARTEEMP")->AsFloat(), 800);
  EXPECT_DOUBLE_EQ(ds->FieldByName("INSSDIRAUTON")->AsFloat(), 0);
  EXPECT_DOUBLE_EQ(ds->FieldByName("INSSPARTESAT")->AsFloat(), 80);
  EXPECT_DOUBLE_EQ(ds->FieldByName("ACRESFAP")->AsFloat(), 40);
  EXPECT_DOUBLE_EQ(ds->FieldByName("INSSPARTETERC")->AsFloat(), 124);
  EXPECT_DOUBLE_EQ(ds->FieldByName("ACRESSAT")->AsFloat(), 12.5);
  // Agreements "01" and "03" in the first and third other-entity columns.
  EXPECT_DOUBLE_EQ(ds->FieldByName("TERCSALEDUC")->AsFloat(), 100);
  EXPECT_DOUBLE_EQ(ds->FieldByName("TERCINCRA")->AsFloat(), 0);
  EXPECT_DOUBLE_EQ(ds->FieldByName("TERCSENAI")->AsFloat(), 8);
  // The pass without processes keeps its parts for the pass with processes.
  const TDadosImpostoCalculoResumido* s = calc.Container().EncontrarImpostoCalculoResumido(1, 3, 7, 0, 0, 0);
  EXPECT_DOUBLE_EQ(s->INSSParteEmp, 800);
  EXPECT_DOUBLE_EQ(s->AcresSAT, 12.5);
}

// A Simples company with concomitant activities (organogram of simple
// activity "3"): the month's share of annex IV revenue weighs the monthly
// base, the year's share the 13th-salary base of the RAT and FAP.
TEST_P(CasosINSSEmpresa, AtividadeConcomitantePelaReceitaDoAnexoIV) {
  {
    pl::TTransacao t;
    pl::ExecutarSQLDireto(
        "INSERT INTO CFGEMPRESAMOXOPCAO (CODIGOEMPRESA, DATAOPCAO, PORTEEMP, ATIVCOMCOMITANTE) VALUES (1, :D, 1, '1')",
        pl::Variant::FromDate(pl::EncodeDate(2020, 1, 1)));
    const struct {
      int mes;
      double anexoIV, outras;
    } receitas[] = {{1, 1000, 3000}, {2, 2000, 2000}, {3, 3000, 1000}};
    for (const auto& r : receitas)
      pl::ExecutarSQLDireto(
          "INSERT INTO GPSRECEITASIMPLES (CODIGOEMPRESA, CODIGOESTAB, COMPET, RECEITAANEXOIV, RECEITAANEXOOUTRAS) "
          "VALUES (1, 2, :C, :A, :O)",
          pl::VarArrayOf({pl::Variant::FromDate(pl::EncodeDate(2024, r.mes, 1)), r.anexoIV, r.outras}));
    t.Commit();
  }
  // Unit 1 of establishment 2, GPS table 5, not centralised.
  calc.Container().FcurOrganograma = teste_container::Cursor(
      {{"CODIGOEMPRESA"}, {"CODIGOESTAB"}, {"CLASSIFORGAN", pl::ftString}, {"CODIGOTABGPS"}, {"CENTRAL"},
       {"CODIGOESTABCENTR"}, {"CLASSIFORGANCENTR", pl::ftString}, {"ATIVIDADESIMPLES", pl::ftString}},
      {{1, 2, "1", 5, 0, 0, "", "3"}}, "CODIGOEMPRESA;CODIGOESTAB;CLASSIFORGAN");
  calc.FClassifOrgan = 1;
  TDadosImpostoCalculo r;
  r.BaseINSSEmp = 3000;
  r.BaseINSSEmp13 = 1000;
  r.SalINSSFixo = 3000;
  calc.GravarImpostoCalculo(1, r, false, tiNenhum);
  // March 3000/4000 = 75 %; January to March 6000/12000 = 50 %.
  EXPECT_TRUE(calc.AtividadeComitante);
  EXPECT_DOUBLE_EQ(calc.PercentAnexoIV, 0.75);
  EXPECT_DOUBLE_EQ(calc.PercentAnexoIVAcum, 0.5);
  auto ds = pl::ExecutarSQL(
      "SELECT INSSPARTEEMP, INSSPARTESAT, ACRESFAP, INSSPARTETERC FROM IMPOSTOCALCULO WHERE CODIGOEMPRESA = 1 AND "
      "CODIGOFUNCCONTR = 7");
  ASSERT_EQ(ds->RecordCount(), 1);
  // (3000 x 0.75 + 1000) x 20 % = 650; RAT (3000 x 0.75 + 1000 x 0.5) x 2 % = 55;
  // FAP 2750 x (1.5 x 2 - 2) % = 27.50; other entities unweighted 4000 x (5.8 - 2.7) % = 124.
  EXPECT_DOUBLE_EQ(ds->FieldByName("INSSPARTEEMP")->AsFloat(), 650);
  EXPECT_DOUBLE_EQ(ds->FieldByName("INSSPARTESAT")->AsFloat(), 55);
  EXPECT_DOUBLE_EQ(ds->FieldByName("ACRESFAP")->AsFloat(), 27.5);
  EXPECT_DOUBLE_EQ(ds->FieldByName("INSSPARTETERC")->AsFloat(), 124);
}

TEST_P(CasosINSSEmpresa, DiretorTransportadorAutonomo) {
  Funcionario(711, 11);
  calc.Container().FDiretor = true;
  TDadosImpostoCalculo r;
  r.BaseINSSEmp = 2000;
  r.SalINSSFixo = 2000;
  calc.GravarImpostoCalculo(1, r, false, tiNenhum);
  auto ds = pl::ExecutarSQL("SELECT INSSPARTEEMP, INSSDIRAUTON, INSSPARTESAT FROM IMPOSTOCALCULO");
  ASSERT_EQ(ds->RecordCount(), 1);
  EXPECT_DOUBLE_EQ(ds->FieldByName("INSSPARTEEMP")->AsFloat(), 400);
  EXPECT_DOUBLE_EQ(ds->FieldByName("INSSDIRAUTON")->AsFloat(), 0);
  EXPECT_DOUBLE_EQ(ds->FieldByName("INSSPARTESAT")->AsFloat(), 0);
}

}  // namespace teste
