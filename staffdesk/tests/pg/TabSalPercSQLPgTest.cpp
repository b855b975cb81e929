// The adjustment draft texts on PostgreSQL.
#include "staffdesk/tests/support/CasosTabSalPercSQL.h"

namespace {

class TabSalPercSQLPg : public teste::CasosTabSalPercSQL {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::PostgreSQL; }
};

CASOS_TAB_SAL_PERC_SQL(TabSalPercSQLPg)

}  // namespace
