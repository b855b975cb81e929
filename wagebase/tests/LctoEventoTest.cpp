// Previous-period postings on Firebird.
#include "wagebase/tests/LctoEventoCasos.h"

namespace teste_regras {
INSTANTIATE_TEST_SUITE_P(Firebird, LctoEvento, ::testing::Values(pl::TTipoCon::FireBird));
}
