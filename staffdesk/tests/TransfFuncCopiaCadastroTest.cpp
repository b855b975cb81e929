// The copy of a transferred contract's registration data into the
// destination company, on FireBird.
#include "staffdesk/tests/support/CasosTransfFuncCopiaCadastro.h"

namespace {

class TransfCopiaCadastroFb : public teste::CasosTransfCopiaCadastro {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::FireBird; }
};

CASOS_TRANSF_COPIA_CADASTRO(TransfCopiaCadastroFb)

}  // namespace
