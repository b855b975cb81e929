#pragma once
// Creates, for one competence and calculation type, the next calculation
// period of every company of an automated-calculation configuration: when
// the company's latest period is of the month before (or it has none), with
// the payment date from the company's rules or the configuration's, after
// completing the company holiday tables for the year.
#include <span>
#include <string>

#include "platform/screens/DM.h"

namespace staffdesk {

struct TnMoxConstSqlCfgCalcAutoCriacaoPeriodoCalculo {
  // %0:d the configuration.
  static std::string GetSelectConfiguracao();
  // %0:d the calculation type, %1:s the company condition on E.CODIGOEMPRESA.
  static std::string GetSelectEmpresas();
  // %0:s the company condition on E.CODIGOEMPRESA; parameters
  // PDATAENCERRAMENTO, PDATAINI, PDATAFIM.
  static std::string GetSelectEmpresaTabelaFeriados();
  // %0:s the company condition on E.CODIGOEMPRESA.
  static std::string GetSelectMaiorCodigoPeriodoCalculo();
};

// The competence typed as a month/year or as a date: the first day of its
// month; 0 when it cannot be read.
pl::TDateTime LerCompetenciaPeriodo(const std::string& texto);

class TnMoxDPCriarPeriodoCalculoAutomatico : public pl::TnDMDovodOroza {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  std::span<const pl::ParamItemDef> FormParams() const override;
  void DataModuleCreate() override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void ValidarDado() override;
  void Executar() override;

 private:
  static const pl::ParamItemDef Form[];
};

}  // namespace staffdesk
