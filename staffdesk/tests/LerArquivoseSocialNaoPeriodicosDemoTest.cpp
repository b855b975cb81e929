// The eSocial import of a folder of non-periodic events through the host, on Firebird and PostgreSQL.
#include "staffdesk/tests/support/CasosLerArquivoseSocialNaoPeriodicosDemo.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, LerArquivoseSocialNaoPeriodicosDemo, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, LerArquivoseSocialNaoPeriodicosDemo, ::testing::Values(pl::TTipoCon::PostgreSQL));
}  // namespace teste
