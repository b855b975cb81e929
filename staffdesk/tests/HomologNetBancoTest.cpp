// The HomologNet screen on the embedded Firebird database.
#include "staffdesk/tests/support/CasosHomologNet.h"

namespace {

class HomologNetFb : public teste_homolognet::CasosHomologNet {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::FireBird; }
};

CASOS_HOMOLOGNET(HomologNetFb)

}  // namespace
