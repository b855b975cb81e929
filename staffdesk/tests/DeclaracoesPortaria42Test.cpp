// The Portaria INSS/DIREP 42 files on the embedded Firebird database.
#include "platform/core/Cp1252.h"
#include "staffdesk/tests/support/CasosPortaria42.h"

namespace {

class Portaria42Fb : public teste_portaria42::CasosPortaria42 {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::FireBird; }
};

CASOS_PORTARIA42(Portaria42Fb)

}  // namespace
