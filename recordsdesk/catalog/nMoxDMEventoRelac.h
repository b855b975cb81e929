#pragma once
// Relationship of the event codes of an outside system (CODIGOEVENTOOUTRO)
// with this system's events (CODIGOEVENTO). Its rows are the main dataset,
// edited in the grid "EVENTORELAC"; Gravar stores the rows typed or changed.
#include <memory>

#include "platform/screens/Variantes.h"

namespace recordsdesk {

class TnMoxDMEventoRelac : public pl::TnDMDovodOrozaTab {
 public:
  void DataModuleCreate() override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void Refresh() override;
  void actGravarExecute(void* sender = nullptr) override;

 private:
  std::unique_ptr<pl::TnClientDataSet> dados_;
};

}  // namespace recordsdesk
