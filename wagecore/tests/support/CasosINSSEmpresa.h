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
