#include "wagecore/tests/support/CasosVerdeAmareloAdmissao.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, CasosVerdeAmareloAdmissao, ::testing::Values(pl::TTipoCon::FireBird));
}

// The same cases on PostgreSQL (skipped when FOLHA_PG is not set).
namespace teste {
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CasosVerdeAmareloAdmissao, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
