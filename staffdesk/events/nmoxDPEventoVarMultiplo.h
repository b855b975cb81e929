#pragma once
// Includes, updates or excludes variable events of one company and
// calculation period for the employees of a selection. Also run by the
// spreadsheet import of variable events to remove what it imported before
// (EhImportacaoEventosVariaveis).
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/screens/DM.h"

namespace pl {
class TnAviso;
}

namespace staffdesk {

class TnmoxDPEventoVarMultiplo : public pl::TnDMDovodOroza {
 public:
  // The events go to the module's active period: without one nothing is
  // recorded (rather than into period 0).
  static std::string PegarVerificaSelecao() { return "CodigoPerCalculo"; }
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  std::span<const pl::ParamItemDef> FormParams() const override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void ValidarDado() override;
  void Executar() override;

  void DoProcess();
  // The company and period the run works on: the items', else the module's.
  int EmpresaDaTela() const;
  int PeriodoDaTela() const;
  // The selection statement of an operation (1 include, 2 update, 3 exclude).
  std::string GerarSQL(int tipo) const;
  bool InsertIntoEventoVar();
  std::vector<int> ContratosDoPeriodo();
  bool UpdateEventoVar();
  bool DeleteFromEventoVar();

  // The run serves the spreadsheet import: update and exclusion take only
  // the rows that import wrote.
  void SetEhImportacaoEventosVariaveis(bool v) { FEhImportacaoEventosVariaveis = v; }

 private:
  static const pl::ParamItemDef Form[];
  bool FRegAlterados = false;
  bool FJaAvisouRefer = false;
  bool FJaAvisou = false;
  std::unique_ptr<pl::TnAviso> FAvisos;
  int FCodigoPerCalc = 0;
  int FCodigoEmpresa = 0;
  bool FEhImportacaoEventosVariaveis = false;
};

}  // namespace staffdesk
