// The execution state of a process sequence on Firebird and PostgreSQL.
#include "staffdesk/tests/support/CasosSequenciaProcesso.h"

#include <gtest/gtest.h>

namespace teste_sequencia_processo {
INSTANTIATE_TEST_SUITE_P(Firebird, SequenciaProcessoEstado, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, SequenciaProcessoEstado, ::testing::Values(pl::TTipoCon::PostgreSQL));
INSTANTIATE_TEST_SUITE_P(Firebird, SequenciaProcessoTela, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, SequenciaProcessoTela, ::testing::Values(pl::TTipoCon::PostgreSQL));
}

// The stored parameter text: plain lines, or the section of the process.
TEST(SeqProcLoadParamFromText, SecoesComentariosEQuebras) {
  using V = std::vector<std::pair<std::string, std::string>>;
  const struct {
    const char* texto;
    V esperado;
  } casos[] = {
      {"pNota=n1\r\npData = 01/2024 \r\n\r\n", V{{"pNota", "n1"}, {"pData", "01/2024"}}},
      {"; comentário\nsem igual\n=sem alias\npA=x=y\n", V{{"pA", "x=y"}}},
      {"[SP7TnOutro]\npNota=outro\n[sp7tnprocesso1]\r\npNota=meu\npVazio=\n[SP7TnMais]\npNota=mais\n",
       V{{"pNota", "meu"}, {"pVazio", ""}}},
      {"pSolta=1\n[SP7TnOutro]\npNota=outro\n", V{}},
  };
  for (const auto& c : casos) EXPECT_EQ(staffdesk::LoadParamFromText(c.texto, "SP7TnProcesso1"), c.esperado) << c.texto;
}
