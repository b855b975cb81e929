// The agreement screen and its recording run on Firebird.
#include "staffdesk/tests/support/CasosReducaoContrato.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, ReducaoContrato, ::testing::Values(pl::TTipoCon::FireBird));
}
