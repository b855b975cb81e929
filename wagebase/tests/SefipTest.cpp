#include "wagebase/tests/SefipCasos.h"
#include "wagebase/tests/SefipTrabalhadorCasos.h"
#include "wagebase/tests/SefipCursorTrabalhadorCasos.h"

namespace teste_sefip {
INSTANTIATE_TEST_SUITE_P(Firebird, Sefip, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(Firebird, SefipSelects, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(Firebird, SefipRegistro00, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(Firebird, SefipEmpresas, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(Firebird, SefipRegistro10, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(Firebird, SefipPreparacao, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(Firebird, SefipCursores, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(Firebird, SefipTrabalhadores, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(Firebird, SefipArredondamento, ::testing::Values(pl::TTipoCon::FireBird));
}  // namespace teste_sefip
