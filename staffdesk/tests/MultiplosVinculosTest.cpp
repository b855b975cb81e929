// The multiple-employment tables generation on Firebird and PostgreSQL.
#include "staffdesk/tests/support/CasosMultiplosVinculos.h"

namespace teste_multiplos_vinculos {
INSTANTIATE_TEST_SUITE_P(Firebird, MultiplosVinculosFixture, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, MultiplosVinculosFixture, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
