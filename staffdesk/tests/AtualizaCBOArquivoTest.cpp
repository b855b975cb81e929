// The CBO update from the file beside the program, on Firebird and PostgreSQL.
#include "staffdesk/tests/support/CasosAtualizaCBO.h"

namespace teste_atualiza_cbo {
INSTANTIATE_TEST_SUITE_P(Firebird, AtualizaCBOFixture, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, AtualizaCBOFixture, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
