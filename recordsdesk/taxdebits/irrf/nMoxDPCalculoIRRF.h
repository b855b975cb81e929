#pragma once
// "Cálculo IRRF": the IRRF debits of the payroll for a range and the selected
// companies. The open IRRF debits of the range are cleaned first and the
// remaining ones checked against each company's DARF generation form; then,
// company by company and payment period by payment period, the IRRF debit
// generator runs with the groupings and origins the form prescribes.
// Also run by the automated payroll calculation, which reads back
// "pChaveDebitos".
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Variant.h"
#include "platform/screens/DM.h"

class TnMoxDPCalculoIRRF : public pl::TnDMDovodOroza {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  std::span<const pl::ParamItemDef> FormParams() const override;
  void DataModuleCreate() override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void ValidarDado() override;
  void Executar() override;

  // The keys of the last run's debits as an inclusion list.
  static std::string PegarNumeroDebitoFederal();

  // The generator runs (grouping, origin group) of a DARF generation form.
  static std::vector<std::pair<int, std::string>> ExecucoesDaForma(int forma);
  // The origin kinds ("EMP", "RESC-FUNC" ...) a form's debits may have.
  static std::vector<std::string> TiposPermitidos(int forma);
  // The payment periods the run walks through for a range.
  static std::vector<std::pair<pl::TDateTime, pl::TDateTime>> Periodos(pl::TDateTime inicio, pl::TDateTime fim);

  const std::string& GetChaveDebitos() const { return FChaveDebitos; }

 protected:
  void LimparDebitosIRRFAutomatico();
  void ValidarFormaGeracaoDarf();

  std::string FCodigoEmpresa;  // condition on E.CODIGOEMPRESA
  std::string FGrupoProcessamento;
  pl::TDateTime FDataInicial = 0;
  pl::TDateTime FDataFinal = 0;
  int FFiltrarData = 0;
  std::string FChaveDebitos;

 private:
  static const pl::ParamItemDef Form[];
};
