#pragma once
// Procedures 082 and 099 on cursors that the run's loaders read from a
// database filled by the test-data builder; shared by the Firebird and the
// PostgreSQL test programs.
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/DateUtils.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"
#include "wagecore/tests/support/FabricaDadosFolha.h"
#include "wagecore/tests/support/HarnessProcedimento.h"

namespace teste {

class CasosProcedimentosSistema : public ::testing::TestWithParam<pl::TTipoCon> {
 protected:
  void SetUp() override {
    db_ = pl::TBancoTeste::Novo(GetParam());
    if (!db_) GTEST_SKIP() << "FOLHA_PG não definido";
    db_->Abrir();
    fab_.CenarioPadrao(pl::EncodeDate(2024, 3, 1));
    // The INSS table of 2024 with its minimum wages and one band.
    pl::ExecutarSQLDireto(
        "INSERT INTO TABELAINSSPER (CODIGOTABINSS, DATAINICIAL, SALARIOMINIMO, SALARIOMINIMO2) VALUES (1, :D, 1412, 1500)",
        pl::Variant::FromDate(pl::EncodeDate(2024, 1, 1)));
    pl::ExecutarSQLDireto(
        "INSERT INTO FAIXAINSS (CODIGOTABINSS, DATAINICIAL, LIMITEDE, LIMITEATE, ALIQUOTA, DEDUZIR) "
        "VALUES (1, :D, 0, 7786.02, 14, 0)",
        pl::Variant::FromDate(pl::EncodeDate(2024, 1, 1)));
  }
  void TearDown() override {
    calculo_.reset();
    pl::FecharConexao();
    db_.reset();
  }

  // The run's loaders for contract 1 of company 1 in March 2024.
  TCalculoContainer& Carregar() {
    calculo_ = std::make_unique<TmoxOCalculo>();
    calculo_->FIDCalculo = 302;
    TCalculoContainer& c = calculo_->Container();
    c.FCodigoTipoCalc = tncfNormal;
    c.FCompet = pl::EncodeDate(2024, 3, 1);
    c.FDataInicial = c.FCompet;
    c.FDataFinal = pl::EncodeDate(2024, 3, 31);
    c.FDataPgto = c.FDataFinal + 5;
    c.FCodigoPerCalc = 1;
    c.FEmpresas = "1";
    pl::ExecutarSQLDireto("INSERT INTO CLCFOLHA (IDCALCULO, CODIGOEMPRESA, CODIGOFUNCCONTR) VALUES (302, 1, 1)");
    calculo_->InstanciarSQLCursores();
    EXPECT_TRUE(calculo_->CarregarFuncionario());
    calculo_->CarregarCursorFuncSalario();
    calculo_->CarregarCursorTipoContrato();
    calculo_->CarregarCursorTabelaINSS();
    return c;
  }

  std::unique_ptr<pl::TBancoTeste> db_;
  TFabricaDadosFolha fab_;
  std::unique_ptr<TmoxOCalculo> calculo_;
};

// A monthly payroll's salary, minimum wage, FGTS deposit and net pay, each
// from what the loaders read: salary 3000.00 monthly, FGTS at 8 %, the INSS
// table's minimum wages.
TEST_P(CasosProcedimentosSistema, SalarioFGTSELiquido) {
  TCalculoContainer& carregado = Carregar();
  THarnessProcedimento h;
  h.c.FCodigoFuncContr = 1;
  h.TomarCursores(carregado, {"curFuncionario", "curFuncSalario", "curTipoContrato", "curTabelaINSS"});
  h.CargaMensal(13200);
  h.c.SetPorteEmpresa(5);
  h.c.FOldCodigoEmpresaPorteEmp = 1;
  h.c.FOldDataInicialPorteEmp = h.c.FDataInicial;
  h.Evento(5002, "01.01.01.01", 99);
  h.Evento(5015, "99.03.01.01", 99);
  h.Evento(5017, "99.03.01.02", 99);
  h.Evento(820, "98.01.01.01", 82);
  h.Evento(5020, "99.01.01.01", 99);

  const auto salario = h.Executar(5002);
  EXPECT_DOUBLE_EQ(salario.Valor, 3000);
  EXPECT_NEAR(salario.Base, 3000.0 / 220, 1e-6);
  EXPECT_DOUBLE_EQ(h.Executar(5015).Valor, 1412);
  EXPECT_DOUBLE_EQ(h.Executar(5017).Valor, 1500);

  h.Calculado(13998, 0, 3000);
  const auto fgts = h.Executar(820);
  EXPECT_DOUBLE_EQ(fgts.Base, 3000);
  EXPECT_DOUBLE_EQ(fgts.Referencia, 8);
  EXPECT_DOUBLE_EQ(fgts.Valor, 240);

  h.Calculado(5021, 3000);
  h.Calculado(5023, 330.0);
  EXPECT_DOUBLE_EQ(h.Executar(5020).Valor, 2670);
}

}  // namespace teste
