// Database cases of the HSBC 269, Citibank 600, Banpará and Viacred credit files on Firebird and PostgreSQL.
#include "wagebase/tests/LeiautesCredito13Casos.h"

namespace teste_regras {
INSTANTIATE_TEST_SUITE_P(Firebird, LeiautesCredito13Banco, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, LeiautesCredito13Banco, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
