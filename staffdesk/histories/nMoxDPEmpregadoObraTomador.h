#pragma once
// Employees allocated to another company (a construction site or a service
// taker) over a period, with the share of the contract's days in the period
// each allocation covers; each contract's shares add up to 100.
#include <span>
#include <string>

#include "platform/core/Variant.h"
#include "platform/data/ClientDataSet.h"
#include "platform/screens/DM.h"

namespace staffdesk {

// Share in percent of the contract's days in [p0, p1] that the allocation
// [inicio, fim] covers (a null date is 0; a dismissal of 0 means none; an
// allocation without end runs to the end of the period).
double PermanenciaObraTomador(pl::TDateTime inicio, pl::TDateTime fim, pl::TDateTime adm, pl::TDateTime dem,
                              pl::TDateTime p0, pl::TDateTime p1);

class TnMoxDPEmpregadoObraTomador : public pl::TnDMDovodOroza {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  static std::string PegarVerificaSelecao() { return ""; }
  std::span<const pl::ParamItemDef> FormParams() const override;

  void DataModuleCreate() override;
  void Executar() override;

  pl::TnClientDataSet nClientDataSet;

 private:
  static const pl::ParamItemDef Form[];
  pl::TDateTime FDataInicialEmissao = 0, FDataFinalEmissao = 0;
  int FGrupo = 0, FOrdenacao = 0;
  std::string FCodigoGrupoProc, FCodigoEmpresa, FCodigoEstab, FClassifOrgan, FCodigoFuncContr, FCodigoOutEmp;
};

}  // namespace staffdesk
