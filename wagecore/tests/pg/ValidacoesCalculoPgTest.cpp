#include "wagecore/tests/support/CasosValidacoesCalculo.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CasosValidacoesCalculo, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
