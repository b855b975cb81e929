// The Banpará and Caruana registration files on Firebird.
#include "staffdesk/tests/support/CasosContasBancarias.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, ContasBancarias, ::testing::Values(pl::TTipoCon::FireBird));
}
