// The adjustment draft texts on FireBird.
#include "staffdesk/tests/support/CasosTabSalPercSQL.h"

namespace {

class TabSalPercSQLFb : public teste::CasosTabSalPercSQL {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::FireBird; }
};

CASOS_TAB_SAL_PERC_SQL(TabSalPercSQLFb)

}  // namespace
