// The voucher duplication on Firebird.
#include "staffdesk/tests/support/CasosValeDupl.h"

namespace {

class ValeDuplFb : public teste_vale_dupl::CasosValeDupl {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::FireBird; }
};

CASOS_VALE_DUPL(ValeDuplFb)

}  // namespace
