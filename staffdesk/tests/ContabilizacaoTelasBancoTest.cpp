// The accounting file screen and consultation on the embedded Firebird database.
#include "staffdesk/tests/support/CasosContabilizacaoTelas.h"

namespace {

class ContabilizacaoTelasFb : public teste_ctbtelas::CasosContabilizacaoTelas {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::FireBird; }
};

CASOS_CONTABILIZACAO_TELAS(ContabilizacaoTelasFb)

}  // namespace
