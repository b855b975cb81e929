#pragma once
// The Ticket food ("A") or meal ("R") card order: a file header and trailer
// around one order (order header, delivery unit, one line per employee
// benefit row, order trailer), each order line numbered.
#include <span>
#include <string>

#include "staffdesk/providerfiles/benefits/nmoxOExportBeneficio.h"

class TnMoxDPExportTicket : public TnExportaLctoBeneficio {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  std::span<const pl::ParamItemDef> FormParams() const override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void Executar() override;

 protected:
  void CarregarDadosParametros() override;
  // The head office's postal code must have its eight digits (the file
  // splits it 5/3).
  void ValidarDados() override;
  void CfgGeneratorFile() override;
  void CriarRecord() override;

 private:
  std::string CepMatriz() const;

  int FTotalRegistroHeader = 0;
  int FTotalRegistroTrailler = 0;
  static const pl::ParamItemDef Form[];
};
