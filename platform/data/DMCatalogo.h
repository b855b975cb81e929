#pragma once
// Catalogue modules: registered data modules (created by class name through
// CriarDM) that keep the rows of one register. A module either works
// directly on the database (ModoAcesso 2) or holds its rows in its own
// client dataset, opened by AbrirDados.
#include <memory>

#include "platform/core/ClassRegistry.h"
#include "platform/data/ClientDataSet.h"

namespace pl {

inline constexpr int kModoAcessoBanco = 2;

class TnDMCatalogo : public TnComponent {
 public:
  TnDMCatalogo();
  ~TnDMCatalogo() override;

  int ModoAcesso = 0;
  // The module's rows; empty and closed until AbrirDados fills it.
  TnClientDataSet& DataSet() noexcept { return *cds_; }
  bool TrabalhaNoBanco() const noexcept { return ModoAcesso == kModoAcessoBanco; }
  // Opens the dataset (a module of the database mode may leave it empty).
  virtual void AbrirDados();

 protected:
  std::unique_ptr<TnClientDataSet> cds_;
};

// A module created by name that keeps its rows in a catalogue module of its
// own (the registrations and look-ups run as screens).
class ITnFonteCatalogo {
 public:
  virtual ~ITnFonteCatalogo() = default;
  virtual TnDMCatalogo& ModuloCatalogo() = 0;
};

// The catalogue module of a component: the component itself, or the one it
// keeps; nullptr for any other component.
TnDMCatalogo* ModuloCatalogoDe(TnComponent* dm);

// The instance of a registered catalogue class (CriarDM); raises when the
// class is not registered or is not a catalogue module.
TnDMCatalogo* CriarDMCatalogo(std::string_view classe);

}  // namespace pl
