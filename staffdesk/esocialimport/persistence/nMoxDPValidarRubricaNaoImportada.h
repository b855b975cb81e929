#pragma once
// The checks of rubrics not imported: the rubric codes that the staged
// remunerations (or the staged termination amounts) of the active company
// use and that the rubric import did not stage for that company.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Variant.h"
#include "platform/data/ClientDataSet.h"
#include "platform/screens/Dicionario.h"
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
  // Look-up columns added by AntesConfigurar (key field, its definition) and
  // the descriptions read, by column and key.
  std::vector<std::pair<std::string, const pl::TnDefinicaoCampo*>> lookups_;
  std::map<std::string, pl::Variant> descricoes_;
};

}  // namespace staffdesk
