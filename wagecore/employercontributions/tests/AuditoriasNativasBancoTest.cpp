#include "wagecore/tests/support/CasosAuditoriasNativas.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, CasosAuditoriasNativas, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(Firebird, CasosInserirAuditoria, ::testing::Values(pl::TTipoCon::FireBird));
}
