// Database cases of the Itaú credit files and payment spreadsheets on Firebird.
#include "wagebase/tests/LeiautesItauCasos.h"

namespace teste_regras {
INSTANTIATE_TEST_SUITE_P(Firebird, LeiautesItauHolerite240, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(Firebird, LeiautesItauBanco, ::testing::Values(pl::TTipoCon::FireBird));
}
