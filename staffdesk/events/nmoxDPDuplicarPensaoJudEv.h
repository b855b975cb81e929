#pragma once
// Copies the alimony events of a source beneficiary to one destination
// beneficiary: lists the beneficiaries of the source selection, grouped by
// company, with their events, and "Confirmar" inserts the events of the
// beneficiary the list stands on for the destination given by the screen
// that opens this one.
#include <memory>
#include <span>

#include "platform/data/ClientDataSet.h"
#include "platform/screens/Variantes.h"

namespace staffdesk {

class TnmoxDPDuplicarPensaoJudEv : public pl::TnDMDovodOrozaTab {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  std::span<const pl::ParamItemDef> FormParams() const override;
  void DataModuleCreate() override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void Executar() override;
  // "Confirmar" (Ctrl+Enter).
  virtual void Confirmar();

  pl::TnClientDataSet& Beneficiarios() { return benef_; }
  pl::TnClientDataSet& Eventos() { return eventos_; }
  int ModalResult() const { return modalResult_; }

 private:
  static const pl::ParamItemDef Form[];
  // The event list follows the beneficiary row the list stands on.
  void FiltrarEventos();

  pl::TnClientDataSet benef_{"BENEFICIARIOS"};
  pl::TnClientDataSet eventos_{"EVENTOS"};
  pl::TnToolButton* FActionDuplicar = nullptr;
  int modalResult_ = 0;
};

}  // namespace staffdesk
