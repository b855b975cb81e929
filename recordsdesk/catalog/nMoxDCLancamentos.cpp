/*
 * Loads and reloads the rows of the single-query look-ups. Creation sets the caption and then
 * calls Refresh(), so the rows are there once DataModuleCreate() returns.
 */
#include "recordsdesk/catalog/nMoxDCLancamentos.h"

#include "platform/core/ClassRegistry.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "recordsdesk/catalog/nMoxCatalogo.h"

namespace recordsdesk {

void TnMoxDCConsultaSimples::DataModuleCreate() {
  pl::TnDMDovodOroza::DataModuleCreate();
  if (*Titulo()) GetForm().Caption = Titulo();
  Refresh();
}

void TnMoxDCConsultaSimples::Refresh() {
  pl::TnDMDovodOroza::Refresh();
  // SQL() and Parametros() are read only on the first load; later calls refresh the same dataset
  // object, so pointers to it stay valid.
  if (dados_)
    pl::RefreshSQL(*dados_);
  else
    dados_ = pl::ExecutarSQL(SQL(), Parametros());
  nDatasource = dados_.get();
}

void TnMoxDCMotivo::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e) {
  GerarPrincActionCatalogo(c, l, e);
}

PL_REGISTER_CLASS(TnMoxDCMotivo);
PL_REGISTER_CLASS(TnMoxDCProfTipoAula);
PL_REGISTER_CLASS(TnMoxDCSituacao);

}  // namespace recordsdesk
