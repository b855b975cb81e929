// Shared steps of the notification checks.
#include "wagecore/services/notifications/nMoxNotApoio.h"

#include "platform/core/Variant.h"

namespace notificacoes {

TEstadoCursor::TEstadoCursor(const std::unique_ptr<pl::TnClientDataSet>& ds)
    : ds_(Aberto(ds) ? ds.get() : nullptr) {
  if (ds_ == nullptr) return;
  eof_ = ds_->Eof();
  if (eof_ || ds_->IsEmpty()) return;
  // Without a filter the row's number is enough, and cheaper to go back to.
  if (ds_->Filtered())
    marca_ = ds_->GetBookmark();
  else
    recNo_ = ds_->RecNo();
}

TEstadoCursor::~TEstadoCursor() {
  if (ds_ == nullptr || !ds_->Active()) return;
  if (eof_) {
    ds_->Last();
    ds_->Next();
  } else if (recNo_ > 0 && !ds_->Filtered() && recNo_ <= ds_->RecordCount()) {
    if (ds_->Eof() || ds_->RecNo() != recNo_) ds_->SetRecNo(recNo_);
  } else if (ds_->BookmarkValid(marca_)) {
    ds_->GotoBookmark(marca_);
  }
}

bool PosicionarFuncionario(TCalculoContainer& c, const std::unique_ptr<pl::TnClientDataSet>& ds) {
  if (!Aberto(ds) || ds->IsEmpty()) return false;
  return Localizar(*ds, {pl::Variant(c.FCodigoEmpresa), pl::Variant(c.FCodigoFuncContr)}) &&
         NoFuncionario(c, ds);
}

bool Nulo(const std::unique_ptr<pl::TnClientDataSet>& ds, int i) {
  const pl::TField* f = container_linhas::Coluna(ds, i);
  return f == nullptr || f->IsNull();
}

const pl::TField* CampoFunc(TCalculoContainer& c, const char* nome) {
  pl::TnClientDataSet* f = c.FcurFuncionario.get();
  if (f == nullptr || !f->Active() || f->IsEmpty() || f->Eof()) return nullptr;
  const pl::TField* campo = f->FindField(nome);
  return campo != nullptr && !campo->IsNull() ? campo : nullptr;
}

pl::TDateTime DataFunc(TCalculoContainer& c, const char* nome) {
  const pl::TField* f = CampoFunc(c, nome);
  return f ? f->AsDateTime() : 0.0;
}

int IntFunc(TCalculoContainer& c, const char* nome) {
  const pl::TField* f = CampoFunc(c, nome);
  return f ? pl::VarToIntDef(f->AsVariant(), 0) : 0;
}

std::string TextoFunc(TCalculoContainer& c, const char* nome) {
  const pl::TField* f = CampoFunc(c, nome);
  return f ? f->AsString() : std::string();
}

pl::TDateTime DataAdm(TCalculoContainer& c) {
  const pl::TDateTime d = DataFunc(c, "DataAdm");
  return d != 0 ? d : c.FDataAdmFunc;
}

}  // namespace notificacoes
