// The instalment and one-third vacation statements on Firebird and PostgreSQL.
#include "staffdesk/tests/support/CasosSQLFeriasParceladas.h"

namespace teste_sql_ferias_parc {
INSTANTIATE_TEST_SUITE_P(Firebird, SQLFeriasParceladas, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, SQLFeriasParceladas, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
