#pragma once
// The 13th-salary advance in a consultation, which records nothing: what was
// already paid is discounted up to the company's latest advance competence,
// read from a database; shared by the Firebird and the PostgreSQL test
// programs.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "wagecore/tests/support/Apoio13Salario.h"

namespace teste {

class CasosConsultaAdto13 : public ::testing::TestWithParam<pl::TTipoCon> {
 protected:
  void SetUp() override {
    db_ = pl::TBancoTeste::Novo(GetParam());
    if (!db_) GTEST_SKIP() << "FOLHA_PG não definido";
    db_->Abrir();
  }
  void TearDown() override {
    pl::FecharConexao();
    db_.reset();
  }

  static void Periodo(int codigo, int tipo, pl::TDateTime compet) {
    pl::ExecutarSQLDireto(
        "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET) VALUES (:E, :P, :T, :C)",
        pl::Variant({THarnessProcedimento::kEmpresa, codigo, tipo, pl::Variant::FromDate(compet)}));
  }

  // Procedure 040 in November: 3,000 / 12 * 10 * 50% = 1,250 before the
  // discounts; advances of 300 (June) and 200 (September) paid before.
  double Adiantamento(bool consulta) {
    THarnessProcedimento h(tncfDecTerAdiant, pl::EncodeDate(2024, 11, 1));
    h.c.FNaoGravarCalculo = consulta;
    h.c.FDataPgto = pl::EncodeDate(2024, 11, 20);
    h.c.FAvos13 = 10;
    h.Funcionario({{15, true}});
    h.Sindicato({{12, 50.0}, {14, std::string("1")}});
    h.Evento(400, "04.01.01.01", 40, 2);
    h.Total(400, 11, 3000);
    CalculosAnteriores13(h, {{"04.01.01.01", 400, pl::EncodeDate(2024, 6, 1), 3, 300, tncfDecTerAdiant,
                              pl::EncodeDate(2024, 6, 20)},
                             {"04.01.01.01", 400, pl::EncodeDate(2024, 9, 1), 5, 200, tncfDecTerAdiant,
                              pl::EncodeDate(2024, 9, 20)}});
    return h.Executar(400).Valor;
  }

  std::unique_ptr<pl::TBancoTeste> db_;
};

TEST_P(CasosConsultaAdto13, ConsultaDescontaAteAUltimaCompetenciaDeAdiantamento) {
  Periodo(1, tncfDecTerAdiant, pl::EncodeDate(2024, 6, 1));
  Periodo(2, tncfDecTerAdiant, pl::EncodeDate(2024, 9, 1));
  Periodo(3, tncfNormal, pl::EncodeDate(2024, 10, 1));
  // The September advance is the one being consulted: only June's counts.
  EXPECT_DOUBLE_EQ(Adiantamento(true), 950);
  EXPECT_DOUBLE_EQ(Adiantamento(false), 750);
}

TEST_P(CasosConsultaAdto13, ConsultaSemAdiantamentoNaEmpresa) {
  // No advance period: no year to discount from.
  EXPECT_DOUBLE_EQ(Adiantamento(true), 1250);
}

}  // namespace teste
