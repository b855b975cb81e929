// The execution state of a process sequence on embedded Firebird.
#include "staffdesk/tests/support/CasosSequenciaProcesso.h"

namespace teste_sequencia_processo {
INSTANTIATE_TEST_SUITE_P(Firebird, SequenciaProcessoEstado, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(Firebird, SequenciaProcessoTela, ::testing::Values(pl::TTipoCon::FireBird));
}
