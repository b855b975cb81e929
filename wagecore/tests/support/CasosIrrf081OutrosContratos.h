#pragma once
// Cases run unchanged on Firebird and on PostgreSQL: the income tax of an
// employee with other contracts counts their dependants and writes its base
// and rate into their recorded IRRF events.
#include <gtest/gtest.h>

#include "platform/core/DateUtils.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "wagecore/procedures/nmoxOProced081.h"
#include "wagecore/tests/support/FabricaDadosFolha.h"
#include "wagecore/tests/support/HarnessProcedimento.h"

namespace teste {

class CasosIrrf081OutrosContratos : public ::testing::TestWithParam<pl::TTipoCon> {
 protected:
  static constexpr int kEventoIRRF = 501;
  void SetUp() override {
    db_ = pl::TBancoTeste::Novo(GetParam());
    if (!db_) GTEST_SKIP() << "FOLHA_PG não definido";
    db_->Abrir();
    fab_.CenarioPadrao(pl::EncodeDate(2025, 6, 1));
    h_ = std::make_unique<THarnessProcedimento>(tncfNormal, pl::EncodeDate(2025, 6, 1));
    h_->c.FCodigoPerCalc = 1;
    h_->c.FDataPgto = pl::EncodeDate(2025, 7, 4);
    // Contract 1 is calculated before the harness's employee, contract 2 after.
    h_->c.FcurFuncOutroContr = teste_container::Cursor(
        {{"CODIGOEMPRESA"},
         {"CODIGOFUNCCONTR"},
         {"TIPOOUTRO"},
         {"CODIGOEMPRESAOUTRO"},
         {"CODIGOFUNCCONTROUTRO"},
         {"ORDEMCALCULO"}},
        {{1, THarnessProcedimento::kContrato, 1, 1, 1, 1}, {1, THarnessProcedimento::kContrato, 1, 1, 2, 2}},
        "CODIGOEMPRESA;CODIGOFUNCCONTR");
    h_->c.FcurDependente = THarnessProcedimento::CursorPosicional(13, {}, true);
    h_->c.FcurDependPerIR = THarnessProcedimento::CursorPosicional(3, {}, true);
    p_.SetContainer()(&h_->c);
    p_.SetEstruturaEvento("98.03.01");
  }
  void TearDown() override {
    h_.reset();
    pl::FecharConexao();
    db_.reset();
  }
  static void Sql(const std::string& texto, const pl::Variant& valores = pl::Variant()) {
    pl::ExecutarSQLDireto(texto, valores);
  }
  static pl::Variant D(int a, int m, int d) { return pl::Variant::FromDate(pl::EncodeDate(a, m, d)); }
  static void Dependente(int contrato, int codigo, const pl::Variant& nasc, int idadeLim) {
    Sql("INSERT INTO DEPENDENTE (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGODEPEND, NOMEDEPEND, DATANASC, "
        "IDADELIMIR, "
        "FORMACONTROLEIR) VALUES (1, :F, :C, 'Dependente', :N, :L, 1)",
        pl::VarArrayOf({contrato, codigo, nasc, idadeLim}));
  }
  static std::pair<double, double> BaseRefer(const std::string& tabela, int contrato,
                                             const std::string& filtro = "") {
    auto ds = pl::ExecutarSQL("SELECT BASEEVENTO, REFEREVENTO, VALOREVENTO FROM " + tabela +
                                  " WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = :F AND CODIGOEVENTO = 501" +
                                  filtro,
                              pl::Variant(contrato));
    EXPECT_DOUBLE_EQ(ds->Fields(2)->AsFloat(), 50) << tabela << " " << contrato;  // the value stays
    return {ds->Fields(0)->AsFloat(), ds->Fields(1)->AsFloat()};
  }

  std::unique_ptr<pl::TBancoTeste> db_;
  TFabricaDadosFolha fab_;
  std::unique_ptr<THarnessProcedimento> h_;
  TmoxOProced081 p_;
};

TEST_P(CasosIrrf081OutrosContratos, DependentesDosContratosCalculadosAntes) {
  Dependente(1, 1, D(2015, 3, 1), 21);  // counts
  Dependente(1, 2, D(2012, 3, 1), 21);  // an IR period covers the competence
  Dependente(1, 3, D(2000, 3, 1), 21);  // 25 years old
  Dependente(1, 4, D(2025, 7, 1), 0);   // born after the calculation
  Dependente(2, 1, D(2016, 3, 1), 21);  // contract calculated later
  Sql("INSERT INTO DEPENDPERIR (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGODEPEND, DATAINICIAL, DATAFINAL) "
      "VALUES (1, 1, 2, :I, :F)",
      pl::VarArrayOf({D(2025, 1, 1), D(2025, 12, 31)}));
  EXPECT_EQ(p_.EncontrarQuantidadeDependentes(false), 1);
  // Without a period covering the competence the dependant counts.
  Sql("UPDATE DEPENDPERIR SET DATAFINAL = :F", D(2025, 5, 31));
  EXPECT_EQ(p_.EncontrarQuantidadeDependentes(true), 2);
  TDadosEvento* e = nullptr;
  ASSERT_TRUE(h_->c.GetEvento(13994, e));
  EXPECT_DOUBLE_EQ(e->Valor, 2);
  EXPECT_FALSE(e->Gravar);
}

TEST_P(CasosIrrf081OutrosContratos, AtualizaBaseEReferenciaDosContratosCalculadosAntes) {
  for (int contrato : {1, 2})
    Sql("INSERT INTO CALCULOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, "
        "BASEEVENTO, "
        "REFEREVENTO, VALOREVENTO) VALUES (1, :F, 1, 501, 1000, 7.5, 50)",
        pl::Variant(contrato));
  p_.SetResultadoBase(5000);
  p_.SetResultadoReferencia(27.5);
  p_.AtualizarEventoIRRF(kEventoIRRF);
  EXPECT_EQ(BaseRefer("CALCULOEVENTO", 1), std::make_pair(5000.0, 27.5));
  EXPECT_EQ(BaseRefer("CALCULOEVENTO", 2), std::make_pair(1000.0, 7.5));
}

TEST_P(CasosIrrf081OutrosContratos, FeriasAtualizamRecibosQueComecamNoMes) {
  h_->c.FCodigoTipoCalc = tncfFerias;
  p_.SetEstruturaEvento("98.03.02");
  for (const auto& [inicio, seq] :
       std::vector<std::pair<pl::Variant, int>>{{D(2025, 6, 10), 1}, {D(2025, 7, 1), 2}})
    Sql("INSERT INTO FERIASEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, "
        "SEQRECIBOFERIAS, "
        "CODIGOEVENTO, BASEEVENTO, REFEREVENTO, VALOREVENTO) VALUES (1, 1, :P, :I, :S, 501, 1000, 7.5, 50)",
        pl::VarArrayOf({D(2024, 1, 1), inicio, seq}));
  Sql("INSERT INTO CALCULOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, "
      "BASEEVENTO, "
      "REFEREVENTO, VALOREVENTO) VALUES (1, 1, 1, 501, 1000, 7.5, 50)");
  p_.SetResultadoBase(4000);
  p_.SetResultadoReferencia(22.5);
  p_.AtualizarEventoIRRF(kEventoIRRF);
  EXPECT_EQ(BaseRefer("FERIASEVENTO", 1, " AND SEQRECIBOFERIAS = 1"), std::make_pair(4000.0, 22.5));
  EXPECT_EQ(BaseRefer("FERIASEVENTO", 1, " AND SEQRECIBOFERIAS = 2"), std::make_pair(1000.0, 7.5));
  EXPECT_EQ(BaseRefer("CALCULOEVENTO", 1), std::make_pair(1000.0, 7.5));
}

// With multiple-employment links the other-contracts rows are not looked
// at: the links calculated before this contract give the dependants, and
// their payrolls (never their vacation receipts) take the base and rate.
TEST_P(CasosIrrf081OutrosContratos, VinculosMultiplosNoLugarDosOutrosContratos) {
  h_->Funcionario({{47, std::string("111")}});
  // Company, CPF, contract, link type, calculation order.
  auto vinculo = [](int contrato, int tipo, int ordem) {
    return TValores{{0, 1}, {1, std::string("111")}, {2, contrato}, {5, tipo}, {6, ordem}};
  };
  h_->c.FcurMultVinculoFunc = THarnessProcedimento::CursorPosicional(
      7, {vinculo(1, 1, 0), vinculo(THarnessProcedimento::kContrato, 1, 1), vinculo(2, 1, 2)}, false,
      {{0, "CODIGOEMPRESA"}, {1, "INSCRFEDERAL"}, {2, "CODIGOFUNCCONTR"}, {5, "TIPOVINCULO"}, {6, "ORDEMCALCULO"}});
  h_->c.FcurMultVinculoFunc->SetIndexFieldNames("CODIGOEMPRESA;INSCRFEDERAL;ORDEMCALCULO");
  // An other-contracts row that would count contract 2.
  h_->c.FcurFuncOutroContr = teste_container::Cursor(
      {{"CODIGOEMPRESA"}, {"CODIGOFUNCCONTR"}, {"TIPOOUTRO"}, {"CODIGOEMPRESAOUTRO"}, {"CODIGOFUNCCONTROUTRO"},
       {"ORDEMCALCULO"}},
      {{1, THarnessProcedimento::kContrato, 1, 1, 2, 0}}, "CODIGOEMPRESA;CODIGOFUNCCONTR");
  Dependente(1, 1, D(2015, 3, 1), 21);
  Dependente(2, 1, D(2016, 3, 1), 21);
  EXPECT_EQ(p_.EncontrarQuantidadeDependentes(false), 1);

  for (int contrato : {1, 2})
    Sql("INSERT INTO CALCULOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, BASEEVENTO, "
        "REFEREVENTO, VALOREVENTO) VALUES (1, :F, 1, 501, 1000, 7.5, 50)",
        pl::Variant(contrato));
  h_->c.FCodigoTipoCalc = tncfFerias;
  p_.SetResultadoBase(5000);
  p_.SetResultadoReferencia(27.5);
  p_.AtualizarEventoIRRF(kEventoIRRF);
  EXPECT_EQ(BaseRefer("CALCULOEVENTO", 1), std::make_pair(1000.0, 7.5));
  h_->c.FCodigoTipoCalc = tncfNormal;
  p_.AtualizarEventoIRRF(kEventoIRRF);
  EXPECT_EQ(BaseRefer("CALCULOEVENTO", 1), std::make_pair(5000.0, 27.5));
  EXPECT_EQ(BaseRefer("CALCULOEVENTO", 2), std::make_pair(1000.0, 7.5));
}

}  // namespace teste
