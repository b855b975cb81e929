// Database cases of the Itaú, cooperative, Safra and Original credit files and the payment
// spreadsheets on Firebird.
#include "wagebase/tests/LeiautesCredito9Casos.h"

namespace teste_regras {
INSTANTIATE_TEST_SUITE_P(Firebird, LeiautesItauHolerite240, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(Firebird, LeiautesCredito9Banco, ::testing::Values(pl::TTipoCon::FireBird));
}
