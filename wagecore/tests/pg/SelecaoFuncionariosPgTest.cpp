#include "wagecore/tests/support/CasosSelecaoFuncionarios.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CasosSelecaoFuncionarios, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
