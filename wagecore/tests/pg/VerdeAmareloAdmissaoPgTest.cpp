#include "wagecore/tests/support/CasosVerdeAmareloAdmissao.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CasosVerdeAmareloAdmissao, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
