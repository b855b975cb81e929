// The variable-event spreadsheet import on Firebird and PostgreSQL.
#include "staffdesk/tests/support/CasosImportacaoPlanilha.h"

namespace teste_importacao_planilha {
INSTANTIATE_TEST_SUITE_P(Firebird, ImportacaoPlanilhaFixture, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, ImportacaoPlanilhaFixture, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
