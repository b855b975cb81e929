// The reduction of the monthly IRRF: the rule over the taxable income and
// the tax of the table, and the row in force at a payment date.
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "platform/core/Rounding.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "wagecore/procedures/nmoxReducaoIRRF.h"

namespace {

// The row of Lei 15.270/2025.
constexpr TReducaoIRRF kLei15270{5000.00, 312.89, 7350.00, 978.62, 0.133145};

// R the taxable income, T the tax of the table, the reduction and the tax
// withheld (T less the reduction, to cents), worked by hand:
// - the worked example: R 6,190.11 (two dependants, INSS 676.21, base
//   5,134.72), T 503.32; 978.62 - 0.133145 x 6,190.11 = 978.62 - 824.18220 =
//   154.43780 -> 154.44; 503.32 - 154.44 = 348.88;
// - up to 5,000.00 the reduction is the tax up to 312.89: R 3,000.00 with T
//   50.00 -> 50.00 (0.00 withheld); R 5,000.00 with T 312.89 -> 312.89;
//   a larger tax keeps the excess: R 5,000.00 with T 400.00 -> 312.89, 87.11;
// - just above 5,000.00: R 5,000.01, 978.62 - 665.72631 = 312.89369 ->
//   312.89;
// - the formula's reduction above the tax: R 6,000.00 (978.62 - 798.87 =
//   179.75) with T 100.00 -> 100.00, 0.00;
// - half a cent up: R 7,000.00 (the only income in cents where the
//   formula ends in exactly half a cent), 978.62 - 932.015 = 46.605 ->
//   46.61, T 1,016.27 (7,000.00 x 27.5 % - 908.73) -> 969.66;
// - at 7,350.00: 978.62 - 978.61575 = 0.00425 -> 0.00; above it none;
// - no tax: no reduction.
TEST(ReducaoIRRF, ReducesTheTaxOfTheTableByTheTaxableIncome) {
  const struct {
    double r, t, reducao, retido;
  } casos[] = {
      {6190.11, 503.32, 154.44, 348.88}, {3000.00, 50.00, 50.00, 0.00},      {5000.00, 312.89, 312.89, 0.00},
      {5000.00, 400.00, 312.89, 87.11},  {5000.01, 312.90, 312.89, 0.01},    {6000.00, 100.00, 100.00, 0.00},
      {7000.00, 1016.27, 46.61, 969.66}, {7349.99, 884.13, 0.01, 884.12},    {7350.00, 884.13, 0.00, 884.13},
      {7350.01, 884.14, 0.00, 884.14},   {12000.00, 2129.57, 0.00, 2129.57}, {4000.00, 0.00, 0.00, 0.00},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.r);
    const double reducao = CalcularReducaoIRRF(kLei15270, k.r, k.t);
    EXPECT_NEAR(reducao, k.reducao, 1e-9);
    EXPECT_NEAR(pl::RoundValor(k.t - reducao, 2), k.retido, 1e-9);
  }
}

class ReducaoIRRFBanco : public ::testing::TestWithParam<pl::TTipoCon> {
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
  std::unique_ptr<pl::TBancoTeste> db_;
};

INSTANTIATE_TEST_SUITE_P(Firebird, ReducaoIRRFBanco, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, ReducaoIRRFBanco, ::testing::Values(pl::TTipoCon::PostgreSQL));

// Rows from 01/01/2026 to 30/06/2026 and from 01/07/2026 on (a later change
// of the law is a new row): a payment before the first computes no
// reduction; each date takes the row in force, the first up to its end.
TEST_P(ReducaoIRRFBanco, ThePaymentDateTakesTheRowInForce) {
  pl::ExecutarSQLDireto(
      "INSERT INTO REDUCAOIRRF (DATAINICIAL, DATAFINAL, LIMITEISENCAO, REDUCAOMAXIMA, LIMITEREDUCAO, PARCELAREDUCAO, "
      "FATORREDUCAO) VALUES (DATE '2026-01-01', DATE '2026-06-30', 5000.00, 312.89, 7350.00, 978.62, 0.133145)");
  pl::ExecutarSQLDireto(
      "INSERT INTO REDUCAOIRRF (DATAINICIAL, DATAFINAL, LIMITEISENCAO, REDUCAOMAXIMA, LIMITEREDUCAO, PARCELAREDUCAO, "
      "FATORREDUCAO) VALUES (DATE '2026-07-01', NULL, 5500.00, 350.00, 8000.00, 1000.00, 0.125)");
  EXPECT_FALSE(BuscarReducaoIRRF(pl::EncodeDate(2025, 12, 31)).has_value());
  const struct {
    pl::TDateTime pgto;
    double isencao, fator;
  } casos[] = {{pl::EncodeDate(2026, 1, 1), 5000.00, 0.133145},
               {pl::EncodeDate(2026, 6, 30), 5000.00, 0.133145},
               {pl::EncodeDate(2026, 7, 1), 5500.00, 0.125},
               {pl::EncodeDate(2030, 3, 5), 5500.00, 0.125}};
  for (const auto& k : casos) {
    SCOPED_TRACE(pl::FormatDateTime("dd/mm/yyyy", k.pgto));
    const auto t = BuscarReducaoIRRF(k.pgto);
    ASSERT_TRUE(t.has_value());
    EXPECT_DOUBLE_EQ(t->LimiteIsencao, k.isencao);
    EXPECT_DOUBLE_EQ(t->FatorReducao, k.fator);
  }
  // A row that ended leaves its dates without a reduction.
  pl::ExecutarSQLDireto("DELETE FROM REDUCAOIRRF WHERE DATAINICIAL = DATE '2026-07-01'");
  EXPECT_FALSE(BuscarReducaoIRRF(pl::EncodeDate(2026, 7, 1)).has_value());
}

}  // namespace
