// The CBO update from the data web service on Firebird and PostgreSQL.
#include "staffdesk/tests/support/CasosAtualizacaoCBO.h"

namespace teste_atualizacao_cbo {
INSTANTIATE_TEST_SUITE_P(Firebird, AtualizacaoCBOFixture, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, AtualizacaoCBOFixture, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
