#pragma once
// The daily ITRD quotations of a competence: the month's reference rate
// spread by compounding over the working days from the 10th of the month to
// the 9th of the next, starting from the quotation registered before it.
#include <memory>
#include <set>
#include <span>
#include <string>

#include "platform/core/Variant.h"
#include "platform/screens/DM.h"

namespace pl {
class TnClientDataSet;
}

namespace staffdesk {

class TnmoxDPGeracaoITRD : public pl::TnDMDovodOroza {
 public:
  TnmoxDPGeracaoITRD();
  ~TnmoxDPGeracaoITRD() override;

  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  static std::string PegarVerificaSelecao() { return ""; }
  std::span<const pl::ParamItemDef> FormParams() const override;
  void DataModuleCreate() override;
  void AntesConfigurar(pl::TnFrmVisual& form) override;
  void Executar() override;

  // Not a holiday of the run's list, not a Saturday, not a Sunday.
  bool VerificaDiaUtil(pl::TDateTime data) const;

  pl::TDateTime DataIni() const { return FDataIni; }
  pl::TDateTime DataFin() const { return FDataFin; }

 private:
  void DoProcess();

  pl::TDateTime FDataIni = 0;
  pl::TDateTime FDataFin = 0;
  std::unique_ptr<pl::TnClientDataSet> FcurCotacao;
  std::unique_ptr<pl::TnClientDataSet> FcurFeriado;
  std::set<int> FFeriados;  // the holiday list by day
};

}  // namespace staffdesk
