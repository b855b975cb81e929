/*
 * Runs the cases of the included header once on Firebird and once on PostgreSQL.
 */
#include "wagebase/tests/ArquivosTextoCtbCasos.h"

namespace teste_regras {
INSTANTIATE_TEST_SUITE_P(Firebird, ArquivosTextoCtbBanco, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, ArquivosTextoCtbBanco, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
