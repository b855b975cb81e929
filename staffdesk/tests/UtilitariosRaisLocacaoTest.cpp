// The RAIS correction for labour-leasing companies on Firebird and PostgreSQL.
#include "staffdesk/tests/support/CasosUtilitariosRaisLocacao.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, UtilitariosRaisLocacaoTelas, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, UtilitariosRaisLocacaoTelas, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
