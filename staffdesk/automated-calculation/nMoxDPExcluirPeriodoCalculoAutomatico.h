#pragma once
// Removes the calculation periods of one competence and calculation type of
// the companies of an automated-calculation configuration (the revert of a
// run), through the period registration module; a company with a period at
// a later competence keeps its own.
#include <span>
#include <string>

#include "platform/screens/DM.h"

namespace staffdesk {

struct TnMoxConstSqlAutoExclusaoPeriodoCalculo {
  // %0:s the company condition on E.CODIGOEMPRESA, %1:s the competence and
  // %2:s the calculation type, both as SQL literals.
  static std::string GetSelectEmpresaPeriodo();
};

class TnMoxDPExcluirPeriodoCalculoAutomatico : public pl::TnDMDovodOroza {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  std::span<const pl::ParamItemDef> FormParams() const override;
  void DataModuleCreate() override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void Executar() override;
  // A competence that is not a month/year and a calculation type that is not
  // a whole number are refused, as the period creation refuses them: they
  // would select nothing and the run would say only that nothing was found.
  void ValidarDado() override;

 private:
  static const pl::ParamItemDef Form[];
};

}  // namespace staffdesk
