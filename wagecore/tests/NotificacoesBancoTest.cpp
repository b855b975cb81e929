#include "wagecore/tests/support/CasosNotificacoes.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, CasosNotificacoes, ::testing::Values(pl::TTipoCon::FireBird));
}
