// The accounting configuration grids and the copy of accounting settings on PostgreSQL (FOLHA_PG).
#include "staffdesk/tests/support/CasosConfigContabil.h"

namespace {

class ConfigContabilPg : public teste::CasosConfigContabil {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::PostgreSQL; }
};

CASOS_CONFIG_CONTABIL(ConfigContabilPg)

}  // namespace
