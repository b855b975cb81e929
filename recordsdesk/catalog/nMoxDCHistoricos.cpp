/*
 * Registers six single-query look-ups and supplies the company parameter of the accounting
 * locations.
 */
#include "recordsdesk/catalog/nMoxDCHistoricos.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"

namespace recordsdesk {

// A company value that is not a number becomes 0, so the query runs for company 0 instead of
// failing here.
pl::Variant TnMoxDCLocalContabil::Parametros() const {
  return pl::Variant(pl::StrToIntDef(pl::PegarValorExternalVar("gCodigoEmpresaAtiva"), 0));
}

PL_REGISTER_CLASS(TnMoxDCSindicato);
PL_REGISTER_CLASS(TnMoxDCSeguro);
PL_REGISTER_CLASS(TnMoxDCLocalContabil);
PL_REGISTER_CLASS(TnMoxDCBeneficioEscala);
PL_REGISTER_CLASS(TnMoxDCEscalaVT);
PL_REGISTER_CLASS(TnMoxDCRefeicaoEscala);

}  // namespace recordsdesk
