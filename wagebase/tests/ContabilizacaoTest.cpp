/*
 * Runs three parameterised suites once per database kind, Firebird and PostgreSQL, so that a case
 * written once is checked on both. Two instantiations of the same suite need different prefixes,
 * which also show in the test names.
 */
#include "wagebase/tests/ContabilizacaoCasos.h"

namespace teste_contabilizacao {
INSTANTIATE_TEST_SUITE_P(Firebird, Contabilizacao, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, Contabilizacao, ::testing::Values(pl::TTipoCon::PostgreSQL));
INSTANTIATE_TEST_SUITE_P(Firebird, ContabilizacaoTerceiros, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, ContabilizacaoTerceiros, ::testing::Values(pl::TTipoCon::PostgreSQL));
INSTANTIATE_TEST_SUITE_P(Firebird, ContabilizacaoSaida, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, ContabilizacaoSaida, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
