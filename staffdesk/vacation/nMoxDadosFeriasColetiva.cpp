/*
 * Creates one input parameter per list entry, in list order, which the header's ix indexes rely
 * on.
 */
#include "staffdesk/vacation/nMoxDadosFeriasColetiva.h"

namespace staffdesk {

TnMoxDadosFeriasColetiva::TnMoxDadosFeriasColetiva() {
#define FERIAS_COLETIVA_CRIAR(nome, tipo) FParams.CreateParam(tipo, #nome, pl::ptInput);
  FERIAS_COLETIVA_PARAMETROS(FERIAS_COLETIVA_CRIAR)
#undef FERIAS_COLETIVA_CRIAR
}

}  // namespace staffdesk
