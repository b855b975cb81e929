// The annex IV share of a Simples company's integrated revenue: the months
// asked, every establishment, and a refusal when no revenue was integrated.
#include <gtest/gtest.h>

#include "platform/core/DateUtils.h"
#include "wagebase/shared-rules/ReceitaAnexoIV.h"
#include "wagebase/tests/SharedRulesBanco.h"

namespace {

using pl::EncodeDate;
using teste_regras::MensagemDe;

// Each test runs against a database, with the connection type as its parameter.
class ReceitaAnexoIV : public teste_regras::BancoRegras {
 protected:
  // Stores one establishment's month in 2025, dated on the first day, with annex IV revenue and
  // the revenue of the other annexes in separate columns. The base of the percentage is the sum of
  // both.
  static void Receita(int empresa, int estab, int mes, double anexoIV, double outras) {
    Inserir("GPSRECEITASIMPLES", "CODIGOEMPRESA, CODIGOESTAB, COMPET, RECEITAANEXOIV, RECEITAANEXOOUTRAS",
            pl::VarArrayOf({empresa, estab, pl::Variant::FromDate(EncodeDate(2025, mes, 1)), anexoIV, outras}));
  }
};

// Revenue is summed over establishments and months before dividing. Averaging the monthly
// percentages instead would give about 54.2 for May and June, not 50.
TEST_P(ReceitaAnexoIV, PercentualDosMesesEEstabelecimentos) {
  Receita(1, 1, 5, 3000.00, 7000.00);
  Receita(1, 2, 5, 1000.00, 1000.00);  // May: 4000 of 12000
  Receita(1, 1, 6, 6000.00, 2000.00);  // June: 6000 of 8000
  Receita(2, 1, 6, 100.00, 0.00);      // another company
  // 4000 / 12000 = 33.333...%
  EXPECT_NEAR(PercentualReceitaAnexoIV(1, EncodeDate(2025, 5, 1), EncodeDate(2025, 5, 31)), 100.0 / 3, 1e-9);
  // 6000 / 8000 = 75 %, any day of the month
  EXPECT_DOUBLE_EQ(PercentualReceitaAnexoIV(1, EncodeDate(2025, 6, 15), EncodeDate(2025, 6, 15)), 75.0);
  // May and June: 10000 / 20000 = 50 %
  EXPECT_DOUBLE_EQ(PercentualReceitaAnexoIV(1, EncodeDate(2025, 5, 1), EncodeDate(2025, 6, 30)), 50.0);
  // Only June has revenue for company 2, yet the whole year is accepted: empty months do not cause
  // the refusal as long as the period has some revenue. Company 1's figures must not enter either.
  EXPECT_DOUBLE_EQ(PercentualReceitaAnexoIV(2, EncodeDate(2025, 1, 1), EncodeDate(2025, 12, 31)), 100.0);
  // For a single month the message names it once. The next case spans two years and must show both
  // the first and the last month.
  EXPECT_EQ(MensagemDe([] { PercentualReceitaAnexoIV(1, EncodeDate(2025, 7, 1), EncodeDate(2025, 7, 31)); }),
            "Empresa 1: receita do Simples (anexo IV e demais anexos) não integrada para 07/2025; integre-a em "
            "\"Integração Receitas Simples Concomitante\" antes de gerar.");
  EXPECT_EQ(MensagemDe([] { PercentualReceitaAnexoIV(3, EncodeDate(2024, 6, 1), EncodeDate(2025, 4, 30)); }),
            "Empresa 3: receita do Simples (anexo IV e demais anexos) não integrada para 06/2024 a 04/2025; "
            "integre-a em \"Integração Receitas Simples Concomitante\" antes de gerar.");
}

INSTANTIATE_TEST_SUITE_P(Firebird, ReceitaAnexoIV, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, ReceitaAnexoIV, ::testing::Values(pl::TTipoCon::PostgreSQL));

}  // namespace
