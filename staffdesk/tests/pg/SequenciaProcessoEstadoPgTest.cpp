// The execution state of a process sequence on PostgreSQL.
#include "staffdesk/tests/support/CasosSequenciaProcesso.h"

namespace teste_sequencia_processo {
INSTANTIATE_TEST_SUITE_P(PostgreSQL, SequenciaProcessoEstado, ::testing::Values(pl::TTipoCon::PostgreSQL));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, SequenciaProcessoTela, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
