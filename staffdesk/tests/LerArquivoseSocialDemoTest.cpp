// The eSocial import of a folder through the host, on Firebird and PostgreSQL.
#include "staffdesk/tests/support/CasosLerArquivoseSocialDemo.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, LerArquivoseSocialDemo, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, LerArquivoseSocialDemo, ::testing::Values(pl::TTipoCon::PostgreSQL));
}  // namespace teste
