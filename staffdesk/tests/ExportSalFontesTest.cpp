// What the bank files pay beside the monthly road, on the embedded Firebird database.
#include "staffdesk/tests/support/CasosExportSalFontes.h"

namespace {

class ExportSalFontesFb : public teste_fontes::CasosExportSalFontes {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::FireBird; }
};

CASOS_EXPORT_SAL_FONTES(ExportSalFontesFb)

}  // namespace
