/*
 * Declares the export screen, which keeps the form's values as fields between the step before
 * execution and the execution itself.
 */
#pragma once
// "Exportação Kelvora": the BI export of company 799's employee data.
#include <span>
#include <string>

#include "platform/core/DateUtils.h"
#include "platform/screens/DM.h"

namespace staffdesk {

class TnMoxDPExportDadosFuncProjBI : public pl::TnDMDovodOroza {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  static std::string PegarVerificaSelecao() { return "CodigoEmpresa"; }
  std::span<const pl::ParamItemDef> FormParams() const override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void AntesExecutareAbrirTransacao() override;
  void Executar() override;

 private:
  void LerParametros();
  std::string VerificarPasta();

  std::string FCodigoEmpresa;
  std::string FCodigoFuncContr;
  // LerParametros sets all three dates, which are 0 until then; FDataBase follows from FDataFinal
  // and has no form field.
  pl::TDateTime FDataInicial = 0, FDataFinal = 0, FDataBase = 0;
  static const pl::ParamItemDef Form[];
};

}  // namespace staffdesk
