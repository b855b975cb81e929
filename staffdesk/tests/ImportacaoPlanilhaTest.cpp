// The variable-event spreadsheet import on Firebird.
#include "staffdesk/tests/support/CasosImportacaoPlanilha.h"

namespace teste_importacao_planilha {
INSTANTIATE_TEST_SUITE_P(Firebird, ImportacaoPlanilhaFixture, ::testing::Values(pl::TTipoCon::FireBird));
}
