#pragma once
// Cases run unchanged on Firebird and on PostgreSQL: the check of one
// calculation period for a run over several companies.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/DateUtils.h"
#include "platform/core/ModeFlags.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"
#include "wagecore/tests/support/FabricaDadosFolha.h"

namespace teste {

// Companies 1 to 3 with March 2024 periods of kinds 1, 8 and 21 under their
// own codes (10 + company); company 3's advance shares company 2's code.
class CasosValidarPeriodo : public ::testing::TestWithParam<pl::TTipoCon> {
 protected:
  void SetUp() override {
    db_ = pl::TBancoTeste::Novo(GetParam());
    if (!db_) GTEST_SKIP() << "FOLHA_PG não definido";
    db_->Abrir();
    pl::RestaurarModosPadrao();
    TFabricaDadosFolha f;
    const pl::TDateTime marco = pl::EncodeDate(2024, 3, 1);
    for (int e : {1, 2, 3}) {
      f.Empresa({.Codigo = e});
      for (int tipo : {1, 8, 21}) {
        const int codigo = (tipo == 8 && e == 3 ? 2 : e) * 10 + tipo;
        f.Periodo({.Empresa = e, .Codigo = codigo, .TipoCalc = tipo, .Compet = marco});
      }
    }
  }
  void TearDown() override {
    pl::RestaurarModosPadrao();
    pl::FecharConexao();
    db_.reset();
  }
  std::unique_ptr<pl::TBancoTeste> db_;
};

TEST_P(CasosValidarPeriodo, MultiplasEmpresasComPeriodosDiferentes) {
  const std::string msgPeriodo =
      "Para cálculo de múltiplas empresas quando o código de período de cálculo é diferente, somente é "
      "permitido: Cálculo Mensal (1) e 13º Salário (21)";
  const std::string msgTransf = "Para cálculo de Transferência de empresas não é permitido Recalcular";
  const struct {
    int tipo;
    const char* empresas;
    bool automatico;
    int periodo;
    std::string mensagem;
  } casos[] = {
      {tncfAdiantSal, "1..3", false, 18, msgPeriodo},
      {tncfAdiantSal, "1;2", false, 18, msgPeriodo},
      {tncfAdiantSal, "2;3", false, 28, ""},  // one period code for both
      {tncfAdiantSal, "1", false, 18, ""},
      {tncfAdiantSal, "1..3", true, 18, ""},  // advance in the automated pipeline
      {tncfNormal, "1..3", false, 11, ""},
      {tncfDecTerSal, "1..3", false, 121, ""},
      {tncfAdiantSal, "1..3", false, 0, ""},  // no period code
      {tncfTranfEmpresa, "1", false, 0, msgTransf},
  };
  for (const auto& caso : casos) {
    pl::SetEhCalcAutoFolha(caso.automatico);
    TmoxOCalculo calc;
    TCalculoContainer& c = calc.Container();
    c.FCodigoTipoCalc = static_cast<std::uint8_t>(caso.tipo);
    c.FEmpresas = caso.empresas;
    c.FCodigoPerCalc = caso.periodo;
    c.FCompet = pl::EncodeDate(2024, 3, 1);
    std::string mensagem;
    try {
      calc.ValidarPeriodoCalculo();
    } catch (const std::exception& e) {
      mensagem = e.what();
    }
    EXPECT_EQ(mensagem, caso.mensagem) << caso.tipo << " " << caso.empresas;
  }
}

}  // namespace teste
