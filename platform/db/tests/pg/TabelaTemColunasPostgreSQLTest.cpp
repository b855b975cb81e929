#include "../TabelaTemColunasCasosTest.h"

namespace pl::teste {
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CasosTabelaTemColunas, ::testing::Values(TTipoCon::PostgreSQL));
}
