// The salary-structure readjustment on FireBird.
#include "staffdesk/tests/support/CasosTabelaSalManut.h"

namespace {

class TabelaSalManutFb : public teste::CasosTabelaSalManut {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::FireBird; }
};

CASOS_TABELA_SAL_MANUT(TabelaSalManutFb)

}  // namespace
