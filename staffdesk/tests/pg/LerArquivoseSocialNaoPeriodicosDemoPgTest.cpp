// The eSocial import of a folder of non-periodic events through the host, on PostgreSQL.
#include "staffdesk/tests/support/CasosLerArquivoseSocialNaoPeriodicosDemo.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(PostgreSQL, LerArquivoseSocialNaoPeriodicosDemo, ::testing::Values(pl::TTipoCon::PostgreSQL));
}  // namespace teste
