// Event grid of the postings into previous periods on Firebird.
#include "staffdesk/tests/support/CasosLctoEvento.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, LctoEvento, ::testing::Values(pl::TTipoCon::FireBird));
}
