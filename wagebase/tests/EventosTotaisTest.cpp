// The payslip content of a contract and the event-reference formatter on
// Firebird and PostgreSQL.
#include "wagebase/tests/EventosTotaisCasos.h"

namespace teste_regras {
INSTANTIATE_TEST_SUITE_P(Firebird, EventosTotais, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, EventosTotais, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
