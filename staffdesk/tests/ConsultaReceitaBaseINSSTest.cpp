// The INSS revenue-base detail on Firebird, and its factor rule.
#include "staffdesk/consultations/nMoxDPConsultaReceitaBaseINSS.h"
#include "staffdesk/tests/support/CasosConsultaReceitaBaseINSS.h"

namespace {

// Runs the shared revenue-base cases on Firebird and checks the factor function directly, without
// a database.
class ConsultaReceitaBaseINSSFb : public teste::CasosConsultaReceitaBaseINSS {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::FireBird; }
};

CASOS_CONSULTA_RECEITA_BASE_INSS(ConsultaReceitaBaseINSSFb)

TEST(ReceitaBaseINSSFator, BoundsOfTheLawRule) {
  struct Caso {
    double share;
    bool lei;
    double fator;
  } casos[] = {{0.03, true, 1},    {0.05, true, 0.95}, {0.95, true, 0.05}, {0.97, true, 0},
               {0.5, true, 0.5},   {0.03, false, 0.97}, {0.97, false, 0.03}, {0, true, 1}};
  for (const Caso& c : casos)
    EXPECT_NEAR(staffdesk::FatorAplicadoReceitaINSS(c.share, c.lei), c.fator, 1e-12) << c.share << " " << c.lei;
}

}  // namespace
