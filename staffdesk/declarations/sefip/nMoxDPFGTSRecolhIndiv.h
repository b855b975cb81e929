#pragma once
// Individual FGTS payment posting: the unpaid FGTS rows of one contract over
// a range of competences, in an embedded grid of the FGTS-per-employee
// module, where the payment date of each row is typed; saving a row copies
// the owed amounts of the chosen origin and sets its due date.
#include <functional>
#include <span>
#include <string>

#include "staffdesk/declarations/DeclaracaoTela.h"

namespace pl {
class TnClientDataSet;
class TnGradeTela;
}  // namespace pl

namespace staffdesk {

class TnMoxDMFGTSFuncCompet;

class TnMoxDPFGTSRecolhIndiv : public TnDMDeclaracao {
 public:
  TnMoxDPFGTSRecolhIndiv();
  ~TnMoxDPFGTSRecolhIndiv() override;

  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  static std::string PegarVerificaSelecao() { return ""; }
  std::span<const pl::ParamItemDef> FormParams() const override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void Executar() override;
  void DataModuleDestroy() override;

 private:
  void BeforePost(pl::TnClientDataSet& ds);
  void AfterPost(pl::TnClientDataSet& ds);
  bool FilterRecord(const pl::TnClientDataSet& ds) const;
  // The run's filter, with the unpaid rows only until a row is saved.
  void AplicarFiltro();

  TnMoxDMFGTSFuncCompet* FDM = nullptr;
  pl::TnGradeTela* FGrade = nullptr;
  std::function<void(pl::TnClientDataSet&)> FAfterPost;
  std::string FFiltro = "1 = 0";
  bool FGravou = false;   // a row was saved since the run
  bool FRecusou = false;  // the row being saved has no payment date
};

}  // namespace staffdesk
