// The labour allocation screen on FireBird.
#include "staffdesk/tests/support/CasosAlocacaoMaoObra.h"

namespace {

class AlocacaoMaoObraFb : public teste::CasosAlocacaoMaoObra {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::FireBird; }
};

CASOS_ALOCACAO_MAO_OBRA(AlocacaoMaoObraFb)

}  // namespace
