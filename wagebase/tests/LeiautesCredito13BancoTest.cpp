// Database cases of the HSBC 269, Citibank 600, Banpará and Viacred credit files on Firebird.
#include "wagebase/tests/LeiautesCredito13Casos.h"

namespace teste_regras {
INSTANTIATE_TEST_SUITE_P(Firebird, LeiautesCredito13Banco, ::testing::Values(pl::TTipoCon::FireBird));
}
