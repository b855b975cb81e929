// The eSocial import of a folder through the host, on PostgreSQL.
#include "staffdesk/tests/support/CasosLerArquivoseSocialDemo.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(PostgreSQL, LerArquivoseSocialDemo, ::testing::Values(pl::TTipoCon::PostgreSQL));
}  // namespace teste
