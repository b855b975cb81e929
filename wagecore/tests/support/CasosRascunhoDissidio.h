#pragma once
// The provisional salary-difference calculations that make procedure 028
// drop the negative balance of a complementary termination, read from a
// database; shared by the Firebird and the PostgreSQL test programs.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "wagecore/procedures/nmoxOProced028.h"
#include "wagecore/tests/support/HarnessProcedimento.h"

namespace teste {

class CasosRascunhoDissidio : public ::testing::TestWithParam<pl::TTipoCon> {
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

  // A calculation period of the company and the contracts it calculated.
  static void Periodo(int codigo, int tipo, int dissidio, std::initializer_list<int> contratos) {
    pl::ExecutarSQLDireto(
        "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, "
        "CODIGOSINDDISSIDIOEMP) VALUES (:E, :P, :T, :C, :D)",
        pl::Variant({THarnessProcedimento::kEmpresa, codigo, tipo, pl::Variant::FromDate(pl::EncodeDate(2024, 3, 1)),
                     dissidio}));
    for (int contrato : contratos)
      pl::ExecutarSQLDireto(
          "INSERT INTO FUNCPERCALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO) VALUES (:E, :F, :P)",
          pl::Variant({THarnessProcedimento::kEmpresa, contrato, codigo}));
  }

  // Procedure 028 on the termination's balance event: 1,000 of earnings
  // against 1,200 of deductions.
  double Saldo(int dissidio) {
    THarnessProcedimento h(tncfRescisaoCompl);
    h.c.FCodigoSindDissidioEmp = dissidio;
    for (int e : {5021, 5023}) h.Evento(e, "99.01.01.01", 0);
    h.Evento(280, "01.01.16.05", 28);
    h.Calculado(5021, 1000);
    h.Calculado(5023, 1200);
    return h.Executar(280).Valor;
  }

  std::unique_ptr<pl::TBancoTeste> db_;
};

TEST_P(CasosRascunhoDissidio, DoisRascunhosDoDissidioZeramOSaldo) {
  Periodo(1, tncfFolhaApurDifSalRascunhoCalc, 3, {THarnessProcedimento::kContrato});
  Periodo(2, tncfFolhaApurDifSalRascunhoCalc, 3, {THarnessProcedimento::kContrato, 99});
  EXPECT_DOUBLE_EQ(Saldo(3), 0);
}

TEST_P(CasosRascunhoDissidio, SoUmRascunhoDoContratoMantemOSaldo) {
  Periodo(1, tncfFolhaApurDifSalRascunhoCalc, 3, {THarnessProcedimento::kContrato});
  Periodo(2, tncfFolhaApurDifSalRascunhoCalc, 3, {99});                             // another contract
  Periodo(3, tncfFolhaApurDifSalRascunhoCalc, 4, {THarnessProcedimento::kContrato});  // another agreement
  Periodo(4, tncfFolhaDissidioColet, 3, {THarnessProcedimento::kContrato});            // another type
  EXPECT_DOUBLE_EQ(Saldo(3), 200);
}

TEST_P(CasosRascunhoDissidio, SemDissidioNaoConsulta) {
  Periodo(1, tncfFolhaApurDifSalRascunhoCalc, 0, {THarnessProcedimento::kContrato});
  Periodo(2, tncfFolhaApurDifSalRascunhoCalc, 0, {THarnessProcedimento::kContrato});
  EXPECT_DOUBLE_EQ(Saldo(0), 200);
}

}  // namespace teste
