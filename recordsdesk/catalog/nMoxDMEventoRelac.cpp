/*
 * Edits the relations between events in a grid and saves them together. Refresh() loads the
 * dataset during creation, the grid is then bound to that same object, and saving walks its rows
 * inside one transaction.
 */
#include "recordsdesk/catalog/nMoxDMEventoRelac.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Exceptions.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/Grade.h"

namespace recordsdesk {

void TnMoxDMEventoRelac::DataModuleCreate() {
  pl::TnDMDovodOrozaTab::DataModuleCreate();
  SetActionGravar(true);
  Refresh();
}

void TnMoxDMEventoRelac::Refresh() {
  pl::TnDMDovodOrozaTab::Refresh();
  if (dados_)
    pl::RefreshSQL(*dados_);
  else
    dados_ = pl::ExecutarSQL("EventoRelac01");
  dados_->SetIndexFieldNames("CODIGOEVENTOOUTRO");
  nDatasource = dados_.get();
}

void TnMoxDMEventoRelac::DepoisConfigurar(pl::TnFrmVisual& form) {
  pl::TnDMDovodOrozaTab::DepoisConfigurar(form);
  // The grid takes the raw dataset pointer, so Refresh() must have run before; later refreshes
  // keep the same object.
  pl::TnGradeTela& g = form.CriarGrade(dados_.get(), "EVENTORELAC");
  g.Caption = "Relacionamento de Eventos";
  g.SetChave("CODIGOEVENTOOUTRO");
  g.PermiteIncluir = true;
  g.BeforePost = [](pl::TnClientDataSet& ds) {
    // Null is tested along with zero and negative codes, and the error names the field to correct.
    if (ds.FieldByName("CODIGOEVENTO")->IsNull() || ds.FieldByName("CODIGOEVENTO")->AsInteger() <= 0)
      throw pl::EnField(*ds.FieldByName("CODIGOEVENTO"), "Informe o Evento relacionado.");
  };
}

void TnMoxDMEventoRelac::actGravarExecute(void* sender) {
  pl::TnDMDovodOrozaTab::actGravarExecute(sender);
  pl::ComecarTransacao();
  try {
    for (dados_->First(); !dados_->Eof(); dados_->Next()) {
      // Rows without a related event are skipped, so nothing is written for them.
      if (dados_->FieldByName("CODIGOEVENTO")->IsNull()) continue;
      const pl::Variant v = pl::VarArrayOf({dados_->FieldByName("CODIGOEVENTO")->AsVariant(),
                                            dados_->FieldByName("CODIGOEVENTOOUTRO")->AsVariant()});
      // An update that touches no row means the relation is not stored yet, so it is inserted with
      // the same two values.
      if (pl::ExecutarSQLDireto("EventoRelacUpd", v) == 0) pl::ExecutarSQLDireto("EventoRelacIns", v);
    }
    pl::ComitarTransacao();
  } catch (...) {
    // One failing row undoes the rows already written, and the error still reaches the caller.
    pl::DesfazerTransacao();
    throw;
  }
}

PL_REGISTER_CLASS(TnMoxDMEventoRelac);

}  // namespace recordsdesk
