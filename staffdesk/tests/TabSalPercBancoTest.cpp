// The percentage salary adjustment screen on FireBird.
#include "staffdesk/tests/support/CasosTabSalPerc.h"

namespace {

class TabSalPercFb : public teste::CasosTabSalPerc {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::FireBird; }
};

CASOS_TAB_SAL_PERC(TabSalPercFb)

}  // namespace
