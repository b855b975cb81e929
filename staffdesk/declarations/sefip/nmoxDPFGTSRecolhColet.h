#pragma once
// Collective FGTS payment posting: the FGTS owed of one competence is
// marked as collected (owed amounts copied, payment and due dates set) for
// a company interval, or for each company of a processing group, in the
// run's transaction.
#include <memory>
#include <span>
#include <string>

#include "platform/core/Variant.h"
#include "staffdesk/declarations/DeclaracaoTela.h"

namespace pl {
class TnClientDataSet;
}

namespace staffdesk {

class TnmoxDPFGTSRecolhColet : public TnDMDeclaracao {
 public:
  TnmoxDPFGTSRecolhColet();
  ~TnmoxDPFGTSRecolhColet() override;

  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  static std::string PegarVerificaSelecao() { return ""; }
  std::span<const pl::ParamItemDef> FormParams() const override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void npqDovodOrozaParamChange(pl::TnpqParamItem& item) override;
  void npqDovodOrozaParamExit(pl::TnpqParamItem& item) override;
  void Refresh() override;
  void ValidarDado() override;
  void Executar() override;
  void DataModuleDestroy() override;

  // The FGTS due date of a competence: the 7th of the next month.
  static pl::TDateTime DataVencimento(pl::TDateTime compet);
  // The payment date proposed for a competence: the due date, moved back
  // to a weekday.
  static pl::TDateTime DataPagamentoProposta(pl::TDateTime compet);
  // The statement of the posting, without its company condition.
  static std::string TextoAtualizacao(int origem, pl::TDateTime compet, pl::TDateTime dataPgto);

 private:
  std::unique_ptr<pl::TnClientDataSet> cGrupoEmpresa;
};

}  // namespace staffdesk
