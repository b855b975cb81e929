#pragma once
// "Correção Saldo FGTS": creates the company and employee FGTS debits that
// the tax results of the calculations up to a competence should have and
// that are missing, then lists the company debits whose totals disagree
// with their employee debits.
#include <span>
#include <string>

#include "platform/core/DateUtils.h"
#include "platform/screens/DM.h"

namespace staffdesk {

class TnMoxDPCorrecaoSaldoFGTS : public pl::TnDMDovodOroza {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  std::span<const pl::ParamItemDef> FormParams() const override;
  void DataModuleCreate() override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void ValidarDado() override;
  void Executar() override;

 private:
  static const pl::ParamItemDef Form[];
  void AcertoSaldoFGTSFuncionario();
  std::string FEmpresas;
  pl::TDateTime FCompet = 0;
};

// Due date of a stored FGTS debit of competence `compet`: a month later
// plus six days, brought back to Friday when it falls on a weekend.
pl::TDateTime VencimentoDebitoFGTS(pl::TDateTime compet);

}  // namespace staffdesk
