// The demo month's files on PostgreSQL (FOLHA_PG).
#include "staffdesk/tests/support/CasosArquivosDemo.h"

namespace {

class ArquivosDemoPg : public teste_demo::CasosFolhaDemo {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::PostgreSQL; }
};

CASOS_ARQUIVOS_DEMO(ArquivosDemoPg)

}  // namespace
