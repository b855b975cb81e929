// The attendance code's rule in force at a date, read from its versions.
#include <gtest/gtest.h>

#include "platform/core/DateUtils.h"
#include "wagebase/payroll-records/Assiduidade.h"
#include "wagebase/tests/SharedRulesBanco.h"

namespace {

using Assiduidade = teste_regras::BancoRegras;

TEST_P(Assiduidade, VersaoEmVigorNaData) {
  pl::ExecutarSQLDireto(
      "INSERT INTO ASSIDUIDADEDETALHE (CODIGOASSIDUIDADE, DATAINICIAL, SEQ, PAGARFERIAS, PAGARRESCISAO, "
      "FORMACALCULO, PAGARDECTERCEIRO, LIMITARTEMPOSERVICO, PAGARRETORNOFERIAS, REFHORAS, REFDIA, REFVALOR, "
      "REFPERC, MESTEMPOSERV, LIMITEVALOR) VALUES (3, '2023-01-01', 1, 2, 4, 1, '1', '1', '0', 120, 2, 0, "
      "10, 6, "
      "500)");
  pl::ExecutarSQLDireto(
      "INSERT INTO ASSIDUIDADEDETALHE (CODIGOASSIDUIDADE, DATAINICIAL, SEQ, FORMACALCULO, REFPERC, "
      "PAGARRETORNOFERIAS) VALUES (3, '2024-07-01', 1, 5, 15, '1')");
  const TnAssiduidade a =
      PegarPremioAssiduidade(1, 7, 3, pl::EncodeDate(2024, 1, 1), pl::EncodeDate(2024, 6, 30), 1);
  EXPECT_EQ(a.Codigoassiduidade, 3);
  EXPECT_EQ(a.PagarFerias, 2);
  EXPECT_EQ(a.PagarRescisao, 4);
  EXPECT_EQ(a.FormaCalculo, 1);
  EXPECT_TRUE(a.PagarDecTerceiro);
  EXPECT_TRUE(a.LimitarTempoServico);
  EXPECT_DOUBLE_EQ(a.RefHoras, 120);
  EXPECT_DOUBLE_EQ(a.RefDia, 2);
  EXPECT_DOUBLE_EQ(a.RefPerc, 10);
  EXPECT_DOUBLE_EQ(a.MesTempoServ, 6);
  EXPECT_DOUBLE_EQ(a.LimiteValor, 500);
  // From July on the later version holds.
  const TnAssiduidade b = PegarPremioAssiduidade(1, 7, 3, 0, pl::EncodeDate(2024, 7, 1), 1);
  EXPECT_EQ(b.FormaCalculo, 5);
  EXPECT_DOUBLE_EQ(b.RefPerc, 15);
  EXPECT_FALSE(b.PagarDecTerceiro);
  // Before the first version, or another code: nothing.
  EXPECT_EQ(PegarPremioAssiduidade(1, 7, 3, 0, pl::EncodeDate(2022, 12, 31), 1).FormaCalculo, 0);
  EXPECT_EQ(PegarPremioAssiduidade(1, 7, 9, 0, pl::EncodeDate(2024, 6, 30), 1).FormaCalculo, 0);
  // The return from vacation follows the latest version.
  EXPECT_TRUE(PagarAssiduidadeRetornoFerias(3));
  EXPECT_FALSE(PagarAssiduidadeRetornoFerias(9));
}

INSTANTIATE_TEST_SUITE_P(Bancos, Assiduidade,
                         ::testing::Values(pl::TTipoCon::FireBird, pl::TTipoCon::PostgreSQL));

}  // namespace
