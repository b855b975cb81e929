/*
 * Runs each test of the suite once on Firebird and once on PostgreSQL.
 */
#include "wagebase/tests/ArquivosContabeisBancoCasos.h"

namespace teste_arquivos_contabeis {
INSTANTIATE_TEST_SUITE_P(Firebird, ArquivosContabeisBanco, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, ArquivosContabeisBanco, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
