// The payslip content of a contract and the event-reference formatter on
// Firebird.
#include "wagebase/tests/EventosTotaisCasos.h"

namespace teste_regras {
INSTANTIATE_TEST_SUITE_P(Firebird, EventosTotais, ::testing::Values(pl::TTipoCon::FireBird));
}
