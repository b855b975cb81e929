// The returned-batch, receipt-recovery and reopening/closing screens on Firebird and PostgreSQL.
#include "staffdesk/tests/support/CasosRetornoeSocial.h"
#include "staffdesk/tests/support/CasosRetornoeSocialDemo.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, RetornoeSocialTelas, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, RetornoeSocialTelas, ::testing::Values(pl::TTipoCon::PostgreSQL));
INSTANTIATE_TEST_SUITE_P(Firebird, RetornoeSocialAberturaFechamento, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, RetornoeSocialAberturaFechamento, ::testing::Values(pl::TTipoCon::PostgreSQL));
INSTANTIATE_TEST_SUITE_P(Firebird, RetornoeSocialRetificacao, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, RetornoeSocialRetificacao, ::testing::Values(pl::TTipoCon::PostgreSQL));
INSTANTIATE_TEST_SUITE_P(Firebird, RetornoeSocialExclusao, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, RetornoeSocialExclusao, ::testing::Values(pl::TTipoCon::PostgreSQL));
INSTANTIATE_TEST_SUITE_P(Firebird, RetornoeSocialTransacoesProprias, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, RetornoeSocialTransacoesProprias, ::testing::Values(pl::TTipoCon::PostgreSQL));
INSTANTIATE_TEST_SUITE_P(Firebird, RetornoeSocialAlteracaoContratual, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, RetornoeSocialAlteracaoContratual, ::testing::Values(pl::TTipoCon::PostgreSQL));
INSTANTIATE_TEST_SUITE_P(Firebird, RetornoeSocialDemo, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, RetornoeSocialDemo, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
