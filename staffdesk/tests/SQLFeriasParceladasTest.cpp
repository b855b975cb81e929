// The instalment and one-third vacation statements on Firebird.
#include "staffdesk/tests/support/CasosSQLFeriasParceladas.h"

namespace teste_sql_ferias_parc {
INSTANTIATE_TEST_SUITE_P(Firebird, SQLFeriasParceladas, ::testing::Values(pl::TTipoCon::FireBird));
}
