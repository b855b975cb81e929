#pragma once
// Absences of past competences typed, corrected and removed in a grid for
// chosen employees: situation, start and end, loss of vacation and of the
// weekly rest. Gravar writes the new, changed and removed rows in a
// transaction of its own. The previous-period wizard drives it.
#include <span>

#include "platform/core/DateUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/screens/Variantes.h"

namespace pl {
class TnGradeTela;
}

namespace staffdesk {

class TnMoxDPLctoAfast : public pl::TnDMDovodOrozaTab {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  std::span<const pl::ParamItemDef> FormParams() const override;
  void DataModuleCreate() override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void Executar() override;
  void actGravarExecute(void* sender = nullptr) override;

  // Records the grid; raises "Houve problemas ao gravar os Afastamentos. ..."
  // after undoing everything.
  void Gravar();
  void ConfigurarGrade(pl::TnGradeTela& g);
  pl::TnClientDataSet& Linhas() { return linhas_; }

  void NovaLinha(pl::TnClientDataSet& ds);
  void AntesPostar(pl::TnClientDataSet& ds);
  void ValidarCampo(pl::TField& campo, const pl::Variant& valor);

 private:
  static const pl::ParamItemDef Form[];
  void Carregar();

  pl::TnClientDataSet linhas_{"TnMoxDPLctoAfast"};
  pl::TDateTime FCompetIni = 0;
  pl::TDateTime FCompetFim = 0;
  bool FModificado = false;
};

}  // namespace staffdesk
