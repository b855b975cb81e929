// The eSocial import of a folder of non-periodic events through the host, on Firebird.
#include "staffdesk/tests/support/CasosLerArquivoseSocialNaoPeriodicosDemo.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, LerArquivoseSocialNaoPeriodicosDemo, ::testing::Values(pl::TTipoCon::FireBird));
}  // namespace teste
