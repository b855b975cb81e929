// The FAP consultation on Firebird.
#include "staffdesk/tests/support/CasosConsultaFAP.h"

namespace teste_consulta_fap {
INSTANTIATE_TEST_SUITE_P(Firebird, ConsultaFAPFixture, ::testing::Values(pl::TTipoCon::FireBird));
}
