/*
 * Instantiates the XmlCadastraiseSocial cases for Firebird and for PostgreSQL, each crossed with
 * every entry of kXmlCadVersoes.
 */
#include "eSocialXmlCadastraisCasos.h"

namespace pl::teste {
INSTANTIATE_TEST_SUITE_P(Firebird, XmlCadastraiseSocial,
                         ::testing::Combine(::testing::Values(TTipoCon::FireBird), ::testing::ValuesIn(kXmlCadVersoes)),
                         NomeXmlCad);
// The prefix must differ from the one above, as both instantiate the same suite.
INSTANTIATE_TEST_SUITE_P(PostgreSQL, XmlCadastraiseSocial,
                         ::testing::Combine(::testing::Values(TTipoCon::PostgreSQL), ::testing::ValuesIn(kXmlCadVersoes)),
                         NomeXmlCad);
}
