#include "wagecore/tests/support/CasosIrrf081Tabela.h"

namespace teste_irrf {
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CasosIrrf081Tabela, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
