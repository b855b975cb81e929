// The HomologNet screen on PostgreSQL (FOLHA_PG).
#include "staffdesk/tests/support/CasosHomologNet.h"

namespace {

class HomologNetPg : public teste_homolognet::CasosHomologNet {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::PostgreSQL; }
};

CASOS_HOMOLOGNET(HomologNetPg)

}  // namespace
