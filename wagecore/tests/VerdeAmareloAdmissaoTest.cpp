#include "wagecore/tests/support/CasosVerdeAmareloAdmissao.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, CasosVerdeAmareloAdmissao, ::testing::Values(pl::TTipoCon::FireBird));
}
