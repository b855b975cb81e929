// What the bank files pay beside the monthly road, on PostgreSQL (FOLHA_PG).
#include "staffdesk/tests/support/CasosExportSalFontes.h"

namespace {

class ExportSalFontesPg : public teste_fontes::CasosExportSalFontes {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::PostgreSQL; }
};

CASOS_EXPORT_SAL_FONTES(ExportSalFontesPg)

}  // namespace
