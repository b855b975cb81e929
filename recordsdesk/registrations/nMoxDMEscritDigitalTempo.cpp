#include "recordsdesk/registrations/nMoxDMEscritDigitalTempo.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Config.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"

namespace recordsdesk {

bool UtilizaMonitorTransmissaoEventos() {
  // Substituto: the eSocial object's transmission-monitor switch — read from the configuration as the field
  // expression of the same name does.
  return pl::nConfig().GetBool("UsarMonitorTransmissaoEventos");
}

// --- time manager -----------------------------------------------------------------------------

void TnMoxDMEscritDigitalTempo::DataModuleCreate() {
  TnMoxDMCadastroCatalogo::DataModuleCreate();
  if (UtilizaMonitorTransmissaoEventos()) HabilitaDesabilitaActions({pl::adsEditar}, false);
}

void TnMoxDMEscritDigitalTempo::DepoisConfigurar(pl::TnFrmVisual& form) {
  TnMoxDMCadastroCatalogo::DepoisConfigurar(form);
  switch (PegarModuloAtual()) {
    case 2: DetalheEmbutido = "TnMoxDMeSocialPrecedeSocial"; break;
    case 4: DetalheEmbutido = "TnMoxDMeSocialPrecedEFDReinf"; break;
    default: DetalheEmbutido.clear();
  }
}

void TnMoxDMEscritDigitalTempo::nClientDataSetBeforeInsert(pl::TnClientDataSet& ds) {
  TnMoxDMCadastroCatalogo::nClientDataSetBeforeInsert(ds);
  throw pl::Exception(kSemNovos);
}

void TnMoxDMEscritDigitalTempo::nClientDataSetBeforeDelete(pl::TnClientDataSet& ds) {
  TnMoxDMCadastroCatalogo::nClientDataSetBeforeDelete(ds);
  throw pl::Exception(kNaoExcluir);
}

// --- send order -------------------------------------------------------------------------------

void TnMoxDMeSocialPrecedeSocial::nClientDataSetBeforeInsert(pl::TnClientDataSet&) {
  throw pl::Exception(kSoEditar);
}

void TnMoxDMeSocialPrecedeSocial::nClientDataSetBeforeDelete(pl::TnClientDataSet&) {
  throw pl::Exception(TnMoxDMEscritDigitalTempo::kNaoExcluir);
}

void TnMoxDMeSocialPrecedeSocial::nDataSetProviderBeforeUpdateRecord(pl::TnClientDataSet& ds, bool inclusao,
                                                                       bool& aplicado) {
  TnMoxDMCadastroCatalogo::nDataSetProviderBeforeUpdateRecord(ds, inclusao, aplicado);
  ValidarPrecedencia();
}

std::string TnMoxDMeSocialPrecedeSocial::PegarSqlValidarPrecedencia() {
  return " SELECT ORDEM  FROM ESOCIALPRECED  WHERE (ESCRITURACAO = :ESCRITURACAO)     AND ((ORDEM < :ORDEM) AND "
         "((HORARIOINICIALDIAATUAL > :HORARIOINICIALDIAATUAL) OR (DIAUTILMESSUBSEQUENTE > :DIAUTILMESSUBSEQUENTE))   "
         "   OR (ORDEM > :ORDEM) AND ((HORARIOINICIALDIAATUAL < :HORARIOINICIALDIAATUAL) OR (DIAUTILMESSUBSEQUENTE < "
         ":DIAUTILMESSUBSEQUENTE))) ";
}

std::vector<pl::Variant> TnMoxDMeSocialPrecedeSocial::PegarParametrosValidarPrecedencia() {
  std::vector<pl::Variant> r;
  for (const char* c : {"ESCRITURACAO", "ORDEM", "HORARIOINICIALDIAATUAL", "DIAUTILMESSUBSEQUENTE"})
    r.emplace_back(static_cast<std::int64_t>(Campo(c).IsNull() ? 0 : Campo(c).AsLargeInt()));
  return r;
}

void TnMoxDMeSocialPrecedeSocial::ValidarPrecedencia() {
  if (Campo("HORARIOINICIALDIAATUAL").IsNull() && Campo("DIAUTILMESSUBSEQUENTE").IsNull()) return;
  auto r = pl::ExecutarSQL(PegarSqlValidarPrecedencia(), pl::Variant(PegarParametrosValidarPrecedencia()));
  if (!r->Eof()) throw pl::Exception(kForaDeOrdem);
}

void TnMoxDMeSocialPrecedEFDReinf::nClientDataSetBeforeInsert(pl::TnClientDataSet&) {
  throw pl::Exception(TnMoxDMeSocialPrecedeSocial::kSoEditar);
}

void TnMoxDMeSocialPrecedEFDReinf::nClientDataSetBeforeDelete(pl::TnClientDataSet&) {
  throw pl::Exception(TnMoxDMEscritDigitalTempo::kNaoExcluir);
}

// --- precedence rules -------------------------------------------------------------------------

void TnmoxDMeSocialPrecedRegra::ValidarDado() {
  TnMoxDMCadastroCatalogo::ValidarDado();
  if (LinhaEmGravacao()) throw pl::Exception(kNaoPermitido);
}

void TnmoxDMeSocialPrecedRegra::DepoisConfigurar(pl::TnFrmVisual& form) {
  TnMoxDMCadastroCatalogo::DepoisConfigurar(form);
  HabilitaDesabilitaActions({pl::adsInserir, pl::adsExcluir, pl::adsEditar}, false);
}

void TnmoxDMeSocialPrecedRegra::nDataSetProviderBeforeUpdateRecord(pl::TnClientDataSet& ds, bool inclusao,
                                                                     bool& aplicado) {
  TnMoxDMCadastroCatalogo::nDataSetProviderBeforeUpdateRecord(ds, inclusao, aplicado);
  aplicado = false;
}

PL_REGISTER_CLASS(TnMoxDMEscritDigitalTempo);
PL_REGISTER_CLASS(TnMoxDMeSocialPrecedeSocial);
PL_REGISTER_CLASS(TnMoxDMeSocialPrecedEFDReinf);
PL_REGISTER_CLASS(TnmoxDMeSocialPrecedRegra);

}  // namespace recordsdesk
