// The RAIS correction for labour-leasing companies on Firebird.
#include "staffdesk/tests/support/CasosUtilitariosRaisLocacao.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, UtilitariosRaisLocacaoTelas, ::testing::Values(pl::TTipoCon::FireBird));
}
