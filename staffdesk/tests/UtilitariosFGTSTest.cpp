// The FGTS and INSS correction utilities on Firebird.
#include "staffdesk/tests/support/CasosUtilitariosFGTS.h"

namespace {

class UtilitariosFGTSFb : public teste::CasosUtilitariosFGTS {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::FireBird; }
};

CASOS_UTILITARIOS_FGTS(UtilitariosFGTSFb)

}  // namespace
