#pragma once
// The Sodexo benefit-card order: 629-character lines, a header, the
// delivery department, one line per employee benefit row and a trailer.
#include <span>
#include <string>

#include "staffdesk/providerfiles/benefits/nmoxOExportBeneficio.h"

class TnMoxDPExportSodexo : public TnExportaLctoBeneficio {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  std::span<const pl::ParamItemDef> FormParams() const override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  // The look-up filter of "Tomador/Obra": the operators (types 1, 2, 10, 11
  // and 12) of the company on the panel joined to the filter; unchanged
  // when the company has none.
  void DoDepoisCriarFiltro(void* Sender, std::string& _AFiltro);

 protected:
  void CarregarDadosParametros() override;
  void CfgGeneratorFile() override;
  void CriarRecord() override;

 private:
  static const pl::ParamItemDef Form[];
};
