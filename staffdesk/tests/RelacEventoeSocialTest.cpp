// The screens relating the payroll events to eSocial on Firebird and PostgreSQL, and their
// rules without a database.
#include "staffdesk/tests/support/CasosRelacEventoeSocial.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, RelacEventoeSocial, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, RelacEventoeSocial, ::testing::Values(pl::TTipoCon::PostgreSQL));
INSTANTIATE_TEST_SUITE_P(Firebird, RelacNaturezaeSocial, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, RelacNaturezaeSocial, ::testing::Values(pl::TTipoCon::PostgreSQL));

// The combo items: a code of one digit shown with two, the value stays.
TEST(RelacEventoIncidRegras, ItensDoComboENaturezas) {
  const auto irrf = staffdesk::ItensComboIncidencia(staffdesk::ListaIncidenciaIRRF());
  EXPECT_EQ(irrf.size(), 83u);
  bool achou9 = false;
  for (const auto& [texto, valor] : irrf) {
    if (valor == "09") achou9 = texto.rfind("09 - Verba transitada", 0) == 0;
    EXPECT_GE(valor.size(), 2u);
  }
  EXPECT_TRUE(achou9);
  EXPECT_EQ(staffdesk::ItensComboIncidencia("700 - Auxílio Moradia=700")[0].second, "700");
  EXPECT_EQ(staffdesk::ItensComboIncidencia(staffdesk::ListaIncidenciaContribSindical()).size(), 4u);
  const std::pair<const char*, int> casos[] = {
      {"02.08.01.01", 4050}, {"02.08", 4050},   {"02.09.01.08", 4050}, {"02.09.01.08.1", 0}, {"04.04", 9931},
      {"04.04.02", 9931},    {"05.15.3", 4051}, {"02.04.1", 9930},     {"01.01.01", 0}};
  for (const auto& [estrut, natureza] : casos)
    EXPECT_EQ(staffdesk::SugestaoNaturezaPorEstrutura(estrut), natureza) << estrut;
}

}  // namespace teste
