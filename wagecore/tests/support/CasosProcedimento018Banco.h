#pragma once
// Procedure 018 on the family-allowance bands that the run's loader reads
// from the database; shared by the Firebird and the PostgreSQL test programs.
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/DateUtils.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"
#include "wagecore/tests/support/HarnessProcedimento.h"

namespace teste {

class CasosProcedimento018Banco : public ::testing::TestWithParam<pl::TTipoCon> {
 protected:
  void SetUp() override {
    db_ = pl::TBancoTeste::Novo(GetParam());
    if (!db_) GTEST_SKIP() << "FOLHA_PG não definido";
    db_->Abrir();
  }
  void TearDown() override {
    calculo_.reset();
    pl::FecharConexao();
    db_.reset();
  }
  static void Faixa(int tabela, const char* inicio, double de, double ate, double quota) {
    pl::ExecutarSQLDireto(
        "INSERT INTO FAIXASALFAM (CODIGOTABINSS, DATAINICIAL, LIMITEDE, LIMITEATE, VALORQUOTA) "
        "VALUES (:T, :D, :DE, :ATE, :Q)",
        pl::VarArrayOf({tabela, pl::Variant::FromDate(pl::StrToDateTime(inicio)), de, ate, quota}));
  }
  // The band cursor of a monthly run of May 2024.
  TCalculoContainer& Carregar() {
    calculo_ = std::make_unique<TmoxOCalculo>();
    calculo_->FIDCalculo = 18;
    TCalculoContainer& c = calculo_->Container();
    c.FCodigoTipoCalc = tncfNormal;
    c.FCompet = pl::EncodeDate(2024, 5, 1);
    c.FDataInicial = c.FCompet;
    c.FDataFinal = pl::EncodeDate(2024, 5, 31);
    calculo_->CarregarCursorFaixaSalFam();
    return c;
  }

  std::unique_ptr<pl::TBancoTeste> db_;
  std::unique_ptr<TmoxOCalculo> calculo_;
};

// The 2024 bands of table 1 beside the 2023 ones, a later table not yet in
// force and the bands of table 2, which starts later: each table takes its
// own bands in force at the end of the period, and the allowance reads the
// contract type's table.
TEST_P(CasosProcedimento018Banco, FaixasDaTabelaDoTipoDeContrato) {
  Faixa(1, "2023-01-01", 0, 1754.18, 59.82);
  Faixa(1, "2024-01-01", 0, 1819.26, 62.04);
  Faixa(1, "2024-06-01", 0, 9999.00, 1.00);
  Faixa(2, "2023-07-01", 0, 1000.00, 70.00);
  Faixa(2, "2023-07-01", 1000.00, 2000.00, 35.00);
  TCalculoContainer& carregado = Carregar();
  ASSERT_EQ(carregado.FcurFaixaSalFam->RecordCount(), 3);
  struct {
    int Tabela;
    double Remuneracao, Valor;
  } casos[] = {{1, 1819.26, 124.08}, {1, 1819.27, 0}, {2, 1000, 140}, {2, 1500, 70}, {3, 500, 0}};
  for (const auto& k : casos) {
    Carregar();
    THarnessProcedimento h(tncfNormal, pl::EncodeDate(2024, 5, 1));
    h.c.FcurFaixaSalFam = std::move(calculo_->Container().FcurFaixaSalFam);
    h.Funcionario({{4, pl::Variant::FromDate(pl::EncodeDate(2020, 1, 1))}});
    h.TipoContrato({{10, k.Tabela}});
    h.c.FcurDependente = THarnessProcedimento::CursorPosicional(
        6, {{{2, 1}, {3, pl::Variant::FromDate(pl::EncodeDate(2020, 1, 1))}, {4, 1}, {5, 14}},
            {{2, 2}, {3, pl::Variant::FromDate(pl::EncodeDate(2022, 1, 1))}, {4, 1}, {5, 14}}},
        true);
    h.Evento(180, "01.01.14.01", 18, 2);
    h.Calculado(14000, 0).DiferencaBase = k.Remuneracao;
    EXPECT_DOUBLE_EQ(h.Executar(180).Valor, k.Valor) << k.Tabela << " " << k.Remuneracao;
  }
}

}  // namespace teste
