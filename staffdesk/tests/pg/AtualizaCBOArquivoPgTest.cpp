// The CBO update from the file beside the program, on PostgreSQL.
#include "staffdesk/tests/support/CasosAtualizaCBO.h"

namespace teste_atualiza_cbo {
INSTANTIATE_TEST_SUITE_P(PostgreSQL, AtualizaCBOFixture, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
