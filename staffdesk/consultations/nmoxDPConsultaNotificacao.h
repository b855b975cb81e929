#pragma once
// "Consulta de Notificações": the personnel notifications of one month's
// employees, without a calculation. The calculation context of a payroll is
// built over this run's rows of CLCFOLHA (removed again whatever happens),
// handed employee by employee to the notification manager, and what it
// found is listed as one grid per kind.
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/Variant.h"
#include "platform/screens/Variantes.h"

class TCalculoContainer;
class TnMoxGerenteNotificacao;

namespace staffdesk {

class TnmoxDPConsultaNotificacao : public pl::TnDMDovodOrozaTab {
 public:
  TnmoxDPConsultaNotificacao();
  ~TnmoxDPConsultaNotificacao() override;

  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  std::span<const pl::ParamItemDef> FormParams() const override;
  void DataModuleCreate() override;
  void DataModuleDestroy() override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void npqDovodOrozaParamChange(pl::TnpqParamItem& item) override;
  void ValidarDado() override;
  void Executar() override;

  // The web client's graphic notification report: a document with
  // "Params" and "Conteudo" ("Origem", "OrigemPDF"); never raises.
  std::string GerarRelatorioNotificacaoCloud(const std::string& AParams);

  int IDCalculo() const { return FIDCalculo; }
  // The last run's container (until the next run or the screen's end).
  TCalculoContainer* Container() const { return FContainer.get(); }

 private:
  void LerParametros();
  void InserirCLCFOLHA();
  void CarregarCursores();
  void ExecutarGerente(int modo);
  void MostrarResultado(int modo);
  void LimparCLCFOLHA();
  void LiberarExecucao();

  pl::TnFrmVisual* FForm = nullptr;
  std::vector<std::string> FListFra;
  int FIDCalculo = 0;
  std::string FEmpresas, FEstabs, FOrgans, FFuncs, FSinds, FTiposContrs;
  int FCodigoGrupoProc = 0;
  int FCodigoEmpresa = 0;
  std::unique_ptr<TCalculoContainer> FContainer;
  pl::TDateTime FDataInicial = 0, FDataFinal = 0;
  std::unique_ptr<TnMoxGerenteNotificacao> FNotGerente;
  bool FAlterando = false;

  static const pl::ParamItemDef Form[];
};

}  // namespace staffdesk
