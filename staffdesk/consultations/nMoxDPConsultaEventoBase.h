#pragma once
// "Consulta Evento na Base": where an event is configured: as the base of
// other events (with its sign), as a substitute, or enabled per calculation
// type, contract type or situation; each list filtered by its keys and
// grouped by them. Read-only.
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/screens/Variantes.h"

namespace pl {
class TnClientDataSet;
}

namespace staffdesk {

class TnMoxDPConsultaEventoBase : public pl::TnDMDovodOrozaEhGrid {
 public:
  TnMoxDPConsultaEventoBase();
  ~TnMoxDPConsultaEventoBase() override;
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  std::span<const pl::ParamItemDef> FormParams() const override;
  void AntesConfigurar(pl::TnFrmVisual& form) override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void npqDovodOrozaParamChange(pl::TnpqParamItem& item) override;
  void Executar() override;

  // The statement of the chosen kind ("" for another kind).
  std::string MontarSQL() const;
  // The grid's grouping levels after the run (none for kind 2).
  const std::vector<std::string>& Agrupamento() const { return FAgrupamento; }

  // The five lists, by kind.
  std::unique_ptr<pl::TnClientDataSet> cdsEventoBase, cdsEventoSubstituto, cdsEventoTipoCalculo,
      cdsEventoTipoContrato, cdsEventoSituacao;

 private:
  void TrocarTipo();
  pl::TnClientDataSet* TabelaDoTipo(int tipo) const;
  std::vector<std::string> FAgrupamento;
};

}  // namespace staffdesk
