// The eSocial import of a folder through the host, on Firebird.
#include "staffdesk/tests/support/CasosLerArquivoseSocialDemo.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, LerArquivoseSocialDemo, ::testing::Values(pl::TTipoCon::FireBird));
}  // namespace teste
