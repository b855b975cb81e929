#pragma once
// The electronic income statements of a base year (XML), written into a
// folder from the DIRF tables, filtered by the options for directors,
// employees and third parties.
#include <span>
#include <string>

#include "staffdesk/declarations/DeclaracaoTela.h"

namespace staffdesk {

class TnMoxDPComprovanteEletroRendimento : public TnDMDeclaracao {
 public:
  TnMoxDPComprovanteEletroRendimento();
  ~TnMoxDPComprovanteEletroRendimento() override;

  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  static std::string PegarVerificaSelecao() { return ""; }
  std::span<const pl::ParamItemDef> FormParams() const override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  // Refuses a base year that reads as none (abc, 25, 20255, -2025).
  void ValidarDado() override;
  void Executar() override;

  // The date of the base-year item: 1 January of a year typed alone (four
  // digits, 1900 on), the date of a date typed whole (dd/mm/aaaa), 0
  // otherwise.
  static pl::TDateTime DataAnoBase(const std::string& texto);
};

}  // namespace staffdesk
