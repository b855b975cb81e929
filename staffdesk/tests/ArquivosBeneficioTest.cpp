// The benefit-card order screens on Firebird.
#include "staffdesk/tests/support/CasosArquivosBeneficio.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, ArquivosBeneficio, ::testing::Values(pl::TTipoCon::FireBird));
}
