// The FAP consultation on Firebird and PostgreSQL.
#include "staffdesk/tests/support/CasosConsultaFAP.h"

namespace teste_consulta_fap {
INSTANTIATE_TEST_SUITE_P(Firebird, ConsultaFAPFixture, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, ConsultaFAPFixture, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
