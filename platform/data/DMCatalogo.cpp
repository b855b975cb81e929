#include "platform/data/DMCatalogo.h"

namespace pl {

TnDMCatalogo::TnDMCatalogo() : cds_(std::make_unique<TnClientDataSet>()) {}
TnDMCatalogo::~TnDMCatalogo() = default;

void TnDMCatalogo::AbrirDados() {
  if (!cds_->Active() && cds_->FieldDefs().Count() > 0) cds_->CreateDataSet();
}

TnDMCatalogo* CriarDMCatalogo(std::string_view classe) { return CriarDMTipo<TnDMCatalogo>(classe); }

}  // namespace pl
