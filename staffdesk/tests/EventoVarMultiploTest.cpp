// Bulk variable events on Firebird.
#include "staffdesk/tests/support/CasosEventoVarMultiplo.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, EventoVarMultiplo, ::testing::Values(pl::TTipoCon::FireBird));
}
