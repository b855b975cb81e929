#include "wagecore/tests/support/CasosPlanoSaudeFaixa.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CasosPlanoSaudeFaixa, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
