#pragma once
// "Correção Eventos FGTS Rescisão": moves the FGTS rows of terminations
// between the structures of the monthly FGTS and those of the termination
// FGTS guide, as the dismissal cause requires, in the calculation and in
// the termination tables, merging rows that end on the same event.
#include <memory>
#include <span>
#include <string>

#include "platform/data/ClientDataSet.h"
#include "platform/screens/DM.h"

namespace staffdesk {

class TnMoxDPCorrecaoFGTSRescEvento : public pl::TnDMDovodOroza {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  std::span<const pl::ParamItemDef> FormParams() const override;
  void DataModuleCreate() override;
  void Executar() override;

 private:
  static const pl::ParamItemDef Form[];
};

// The target of an FGTS row of a termination: the structure of the other
// family (empty when the row is already right) for a termination that does
// (`emiteGRFC`) or does not issue the termination FGTS guide.
std::string EstruturaFGTSRescisaoCorreta(const std::string& estrutura, bool emiteGRFC);

}  // namespace staffdesk
