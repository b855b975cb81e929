/*
 * Runs the shared hours-in-days cases on Firebird and PostgreSQL, then checks the situation
 * lookups in a plain test without a fixture. There a structure code leads to a position, and the
 * position to its enum member.
 */
#include "wagecore/tests/support/CasosHorasEmDias.h"

namespace teste {
INSTANTIATE_TEST_SUITE_P(Firebird, CasosHorasEmDias, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CasosHorasEmDias, ::testing::Values(pl::TTipoCon::PostgreSQL));

// The structures' situation types, checked against what each structure is.
TEST(HorasEmDias, SituacaoDaEstrutura) {
  struct Caso {
    const char* estrutura;
    int posicao;
    TnTipoSit tipo;
  } casos[] = {
      {"03.01.01.01", 2, tntsFerias},          {"02.01.01.01", 3, tntsAuxilioDoenca},
      {"02.02.01.01", 4, tntsAcidenteDeTrabalho}, {"02.05.01.01", 10, tntsLicencaMedica},
      {"02.05.01.03", 10, tntsLicencaMedica},   {"03.04.01.01", 15, tntsPremioFerias},
      {"02.13.01.01", 28, tntsLicencaPaternidadeProrrogacao}, {"01.01.01.01", 0, tntsSemTipoSitDefinido},
  };
  for (const Caso& c : casos) {
    const int p = TnMoxCalculoHorasAfastamentoEmDias::PosicaoSituacaoDaEstrutura(c.estrutura);
    EXPECT_EQ(p, c.posicao) << c.estrutura;
    EXPECT_EQ(TnTipoSituacaoEnum::Membro(p), c.tipo) << c.estrutura;
  }
  EXPECT_EQ(TnTipoSituacaoEnum::StrCodigoTipoSituacao(2), "02");
  EXPECT_EQ(TnTipoSituacaoEnum::StrCodigoTipoSituacao(10), "10");
  EXPECT_EQ(TnTipoSituacaoEnum::Posicao(27), 27);
  // Codes and positions part ways after gaps: code 73 sits at position 37, and code 29, which has
  // no member, gives -1.
  EXPECT_EQ(TnTipoSituacaoEnum::Posicao(73), 37);
  EXPECT_EQ(TnTipoSituacaoEnum::Posicao(29), -1);
  // Positions start at 0, so the count itself is the first one out of range.
  EXPECT_THROW(TnTipoSituacaoEnum::Membro(TnTipoSituacaoEnum::Quantidade()), pl::Exception);
}
}  // namespace teste
