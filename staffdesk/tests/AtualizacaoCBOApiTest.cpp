// The CBO update from the data web service on the embedded Firebird database.
#include "staffdesk/tests/support/CasosAtualizacaoCBO.h"

namespace teste_atualizacao_cbo {
INSTANTIATE_TEST_SUITE_P(Firebird, AtualizacaoCBOFixture, ::testing::Values(pl::TTipoCon::FireBird));
}
