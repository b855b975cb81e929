// The private-pension fund files on the embedded Firebird database.
#include "staffdesk/tests/support/CasosPrevPrivArquivos.h"

namespace teste_prevpriv {
INSTANTIATE_TEST_SUITE_P(Firebird, PrevPrivArquivos, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(Firebird, PrevPrivMovimento, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(Firebird, PrevPrivTela, ::testing::Values(pl::TTipoCon::FireBird));
}
