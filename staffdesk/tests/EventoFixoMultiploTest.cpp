// Bulk fixed events on Firebird.
#include "staffdesk/tests/support/CasosEventoFixoMultiplo.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, EventoFixoMultiplo, ::testing::Values(pl::TTipoCon::FireBird));
}
