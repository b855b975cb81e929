#pragma once
// Start date of the entry of an employee history in force at a date, read
// from the database or from the rows of a registered catalogue module.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/Variant.h"

namespace pl {
class TnDMCatalogo;
}

class TnPegarDataIncial {
 public:
  TnPegarDataIncial();
  virtual ~TnPegarDataIncial();
  TnPegarDataIncial(const TnPegarDataIncial&) = delete;
  TnPegarDataIncial& operator=(const TnPegarDataIncial&) = delete;

  pl::TDateTime DataInicial = 0;  // the reference date
  std::int32_t CodigoFuncContr = 0;
  std::int32_t CodigoEmpresa = 0;
  std::string ClassNameDC;    // catalogue module to use
  std::string NameFieldData;  // its date field; "" = "DataInicial"

  // Creates and opens the catalogue module on the first call; then the
  // database or the in-memory variant, as the module works.
  pl::TDateTime PegarDataInicial();

  virtual pl::TDateTime PegarDataInicialNoDB();
  virtual pl::TDateTime PegarDataInicialNoDC();

 protected:
  // The start of the entry of `tabela` in force at the reference date (by
  // the date column `campoData`), else the first entry, else 0.
  pl::TDateTime PegarDataHistorico(std::string_view tabela, std::string_view campoData) const;

  pl::TnDMCatalogo* FDM = nullptr;  // created by the registry, not owned
};
