#pragma once
// Recalculation of the taxes of every calculation period of a range of
// competences, over many companies in one run; a run interrupted by a failure
// or a cancellation can be continued from the period after the last one done.
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/screens/DM.h"
#include "platform/ui/Aviso.h"
#include "staffdesk/tax-recalculation/RecalculoImpostosExecucao.h"
#include "staffdesk/tax-recalculation/RecalculoImpostosTela.h"

namespace staffdesk {

// The lines of the calculation periods that `filtro` (" and ..." over
// PERIODOCALCULO P1) picks, by company and period, each with the options
// `mascara` (1 accumulators, 2 tax bases, ...).
std::vector<TnLinhaRecalcImp> LinhasRecalcImp(const std::string& filtro, int mascara);
// Recalculates one period's taxes, accumulators and bases from its recorded
// events (the runner in its tax-recalculation mode), for the employees of
// `cab.Funcs` (all when empty); true when the user cancelled.
bool RecalcularImpostosPeriodo(const TnLinhaRecalcImp& l, const TnCabecalhoRecalcImp& cab,
                               pl::TnAviso& aviso);

class TnmoxDPRecalcImpEmp : public pl::TnDMDovodOroza {
 public:
  TnmoxDPRecalcImpEmp();
  ~TnmoxDPRecalcImpEmp() override;

  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  std::span<const pl::ParamItemDef> FormParams() const override;

  void DataModuleCreate() override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void npqDovodOrozaParamChange(pl::TnpqParamItem& item) override;
  void Refresh() override;
  void ValidarDado() override;
  void Executar() override;

  // The offer to continue an interrupted run (asked once, when the screen is
  // first run); true when the interrupted run was continued.
  bool FormShow();
  void DoProcess();

 private:
  TnListaRecalcImp MontarLista();
  bool CalcularPeriodo(const TnLinhaRecalcImp& l, const TnCabecalhoRecalcImp& c);
  void EmpresaAtiva();

  bool FDeuErro = false;
  bool formMostrado_ = false;
  TnOpcoesTelaRecalcImp opcoes_;
  pl::TnAviso FAviso;
  static const pl::ParamItemDef Form[];
};

}  // namespace staffdesk
