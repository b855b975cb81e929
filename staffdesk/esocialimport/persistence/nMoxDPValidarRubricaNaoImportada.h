#pragma once
// The checks of rubrics not imported: the rubric codes that the staged
// remunerations (or the staged termination amounts) of the active company
// use and that the rubric import did not stage for that company.
#include "platform/data/ClientDataSet.h"
#include "platform/screens/Variantes.h"

namespace staffdesk {

class TnMoxDPValidarRubricaNaoImportadaBase : public pl::TnDMDovodOrozacxGrid {
 public:
  void DataModuleCreate() override;
  void AntesConfigurar(pl::TnFrmVisual& form) override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void ConfigurarCxGrid() override;
  void Executar() override;
  pl::TnClientDataSet& Linhas() { return nClientDataSet; }

 protected:
  virtual const char* Consulta() const = 0;

 private:
  pl::TnClientDataSet nClientDataSet;
};

}  // namespace staffdesk
