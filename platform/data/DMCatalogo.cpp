#include "platform/data/DMCatalogo.h"

namespace pl {

TnDMCatalogo::TnDMCatalogo() : cds_(std::make_unique<TnClientDataSet>()) {}
TnDMCatalogo::~TnDMCatalogo() = default;

void TnDMCatalogo::AbrirDados() {
  if (!cds_->Active() && cds_->FieldDefs().Count() > 0) cds_->CreateDataSet();
}

TnDMCatalogo* ModuloCatalogoDe(TnComponent* dm) {
  if (auto* c = dynamic_cast<TnDMCatalogo*>(dm)) return c;
  if (auto* f = dynamic_cast<ITnFonteCatalogo*>(dm)) return &f->ModuloCatalogo();
  return nullptr;
}

TnDMCatalogo* CriarDMCatalogo(std::string_view classe) {
  TnComponent* dm = CriarDM(classe);
  if (TnDMCatalogo* c = ModuloCatalogoDe(dm)) return c;
  throw Exception("A classe \"" + std::string(classe) + "\" não é do tipo esperado.");
}

}  // namespace pl
