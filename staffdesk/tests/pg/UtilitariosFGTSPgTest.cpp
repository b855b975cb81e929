// The FGTS and INSS correction utilities on PostgreSQL (FOLHA_PG).
#include "staffdesk/tests/support/CasosUtilitariosFGTS.h"

namespace {

class UtilitariosFGTSPg : public teste::CasosUtilitariosFGTS {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::PostgreSQL; }
};

CASOS_UTILITARIOS_FGTS(UtilitariosFGTSPg)

}  // namespace
