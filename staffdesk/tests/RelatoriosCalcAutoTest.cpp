// The reports of automated runs on Firebird.
#include "staffdesk/tests/support/CasosRelatoriosCalcAuto.h"

namespace {

namespace fs = std::filesystem;

class RelatoriosCalcAutoFb : public teste_relatorios_calcauto::CasosRelatoriosCalcAuto {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::FireBird; }
};

CASOS_RELATORIOS_CALC_AUTO(RelatoriosCalcAutoFb)

}  // namespace
