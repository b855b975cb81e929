// The demo month's files on the embedded Firebird database.
#include "staffdesk/tests/support/CasosArquivosDemo.h"

namespace {

class ArquivosDemoFb : public teste_demo::CasosFolhaDemo {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::FireBird; }
};

CASOS_ARQUIVOS_DEMO(ArquivosDemoFb)

}  // namespace
