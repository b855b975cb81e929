// The accounting configuration grids and the copy of accounting settings on Firebird.
#include "staffdesk/tests/support/CasosConfigContabil.h"

namespace {

class ConfigContabilFb : public teste::CasosConfigContabil {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::FireBird; }
};

CASOS_CONFIG_CONTABIL(ConfigContabilFb)

}  // namespace
