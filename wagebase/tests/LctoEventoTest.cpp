// Previous-period postings on Firebird and PostgreSQL.
#include "wagebase/tests/LctoEventoCasos.h"

namespace teste_regras {
INSTANTIATE_TEST_SUITE_P(Firebird, LctoEvento, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, LctoEvento, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
