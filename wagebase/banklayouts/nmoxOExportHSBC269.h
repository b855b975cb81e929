#pragma once
// HSBC salary credit file of layout 269: the 240-position file of the HSBC
// layout with its own segment A (service and form codes, currency "BRL",
// the notice code 00004). The agreement number and the company's check digit
// are refused, never cut, when longer than their fields.
#include "wagebase/banklayouts/nmoxOExportHSBC.h"

class TmoxOExportHSBC269 : public TmoxOExportHSBC {
 public:
  // Refuses an agreement or check digit too long, then writes the file.
  std::string GravarArquivo(const TArqSal& dados);
  void Executar() override;

 protected:
  const char* NomeLeiaute() const override;
  const TnRegistroLeiaute& RegistroSegmentoA() const override;
};
