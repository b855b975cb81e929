// The private-pension fund files on PostgreSQL.
#define PREVPRIV_SEM_CONVERSOES
#include "staffdesk/tests/support/CasosPrevPrivArquivos.h"

namespace teste_prevpriv {
INSTANTIATE_TEST_SUITE_P(PostgreSQL, PrevPrivArquivos, ::testing::Values(pl::TTipoCon::PostgreSQL));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, PrevPrivMovimento, ::testing::Values(pl::TTipoCon::PostgreSQL));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, PrevPrivTela, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
