// The copy of a transferred contract's registration data into the
// destination company, on PostgreSQL.
#include "staffdesk/tests/support/CasosTransfFuncCopiaCadastro.h"

namespace {

class TransfCopiaCadastroPg : public teste::CasosTransfCopiaCadastro {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::PostgreSQL; }
};

CASOS_TRANSF_COPIA_CADASTRO(TransfCopiaCadastroPg)

}  // namespace
