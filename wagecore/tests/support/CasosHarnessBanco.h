#pragma once
// The procedure harness on cursors that the run's loaders read from a
// database filled by the test-data builder; shared by the Firebird and the
// PostgreSQL test programs.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"
#include "wagecore/tests/support/FabricaDadosFolha.h"
#include "wagecore/tests/support/HarnessProcedimento.h"

namespace teste {

class CasosHarnessBanco : public ::testing::TestWithParam<pl::TTipoCon> {
 protected:
  void SetUp() override {
    db_ = pl::TBancoTeste::Novo(GetParam());
    if (!db_) GTEST_SKIP() << "FOLHA_PG não definido";
    db_->Abrir();
    fab_.CenarioPadrao(pl::EncodeDate(2024, 3, 1));
  }
  void TearDown() override {
    calculo_.reset();
    pl::FecharConexao();
    db_.reset();
  }

  // The run's loaders for contract 1 of company 1 in March 2024.
  TCalculoContainer& Carregar(int tipo) {
    calculo_ = std::make_unique<TmoxOCalculo>();
    calculo_->FIDCalculo = 301;
    TCalculoContainer& c = calculo_->Container();
    c.FCodigoTipoCalc = static_cast<std::uint8_t>(tipo);
    c.FCompet = pl::EncodeDate(2024, 3, 1);
    c.FDataInicial = c.FCompet;
    c.FDataFinal = pl::EncodeDate(2024, 3, 31);
    c.FDataPgto = c.FDataFinal + 5;
    c.FCodigoPerCalc = 1;
    c.FEmpresas = "1";
    pl::ExecutarSQLDireto("INSERT INTO CLCFOLHA (IDCALCULO, CODIGOEMPRESA, CODIGOFUNCCONTR) VALUES (301, 1, 1)");
    calculo_->InstanciarSQLCursores();
    EXPECT_TRUE(calculo_->CarregarFuncionario());
    calculo_->CarregarCursorFuncSalario();
    return c;
  }

  std::unique_ptr<pl::TBancoTeste> db_;
  TFabricaDadosFolha fab_;
  std::unique_ptr<TmoxOCalculo> calculo_;
};

TEST_P(CasosHarnessBanco, AdiantamentoComCursoresDoBanco) {
  pl::ExecutarSQLDireto("UPDATE FUNCCONTRATO SET PERCADTO = 40 WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 1");
  TCalculoContainer& carregado = Carregar(tncfAdiantSal);
  THarnessProcedimento h(tncfAdiantSal);
  h.c.FCodigoFuncContr = 1;
  h.TomarCursores(carregado, {"curFuncionario", "curFuncSalario"});
  h.Evento(400, "01.02.01.01", 12, 3);
  h.Total(400, 1, h.c.FcurFuncSalario->FieldByName("VALORSAL")->AsFloat());
  const auto r = h.Executar(400);
  EXPECT_DOUBLE_EQ(r.Referencia, 40);
  EXPECT_DOUBLE_EQ(r.Base, 3000);
  EXPECT_DOUBLE_EQ(r.Valor, 1200);
}

TEST_P(CasosHarnessBanco, HorasComSalarioDoBanco) {
  // The hourly contract: its salary type and hour value come from the loaders.
  TCalculoContainer& carregado = Carregar(tncfNormal);
  THarnessProcedimento h;
  h.c.FCodigoFuncContr = 1;
  h.TomarCursores(carregado, {"curFuncionario", "curFuncSalario"});
  h.Evento(401, "01.01.01.01", 1);
  h.Situacao(1, 13200);
  h.Total(401, 16, h.c.FcurFuncSalario->FieldByName("VALORSAL")->AsFloat() / 220);
  const auto r = h.Executar(401);
  EXPECT_DOUBLE_EQ(r.Referencia, 13200);
  EXPECT_DOUBLE_EQ(r.Valor, 3000);
}

}  // namespace teste
