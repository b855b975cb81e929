// The reports of automated runs on PostgreSQL (FOLHA_PG).
#include "staffdesk/tests/support/CasosRelatoriosCalcAuto.h"

namespace {

namespace fs = std::filesystem;

class RelatoriosCalcAutoPg : public teste_relatorios_calcauto::CasosRelatoriosCalcAuto {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::PostgreSQL; }
};

CASOS_RELATORIOS_CALC_AUTO(RelatoriosCalcAutoPg)

}  // namespace
