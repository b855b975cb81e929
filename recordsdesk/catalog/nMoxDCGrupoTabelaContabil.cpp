/*
 * Registers the look-up of accounting-table groups, which the header defines completely.
 */
#include "recordsdesk/catalog/nMoxDCGrupoTabelaContabil.h"

#include "platform/core/ClassRegistry.h"
#include "platform/data/ClientDataSet.h"

namespace recordsdesk {

PL_REGISTER_CLASS(TnMoxDCGrupoTabelaContabil);

}  // namespace recordsdesk
