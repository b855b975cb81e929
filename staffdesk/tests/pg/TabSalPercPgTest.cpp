// The percentage salary adjustment screen on PostgreSQL.
#include "staffdesk/tests/support/CasosTabSalPerc.h"

namespace {

class TabSalPercPg : public teste::CasosTabSalPerc {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::PostgreSQL; }
};

CASOS_TAB_SAL_PERC(TabSalPercPg)

}  // namespace
