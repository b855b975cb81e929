// The variable-event spreadsheet import on PostgreSQL.
#include "staffdesk/tests/support/CasosImportacaoPlanilha.h"

namespace teste_importacao_planilha {
INSTANTIATE_TEST_SUITE_P(PostgreSQL, ImportacaoPlanilhaFixture, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
