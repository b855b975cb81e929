#pragma once
// Maintenance of the admissions selected on the "Registros" step: for each
// row the clerk gives the job, schedule, branch, accounting place, chart
// position, union, nationality and place of birth the pre-admission needs.
// The values go into the review grid's columns and into the admission
// records of the admissions list.
//
// Without a window the form is answered through the platform's dialogs:
// every item takes the scripted text of "Informe o valor do campo <caption>"
// ("Campos" first: an item whose code is not in it is cleared), then the
// question "Manutenção da admissão <CPF - nome> (<n> de <total>)" is
// answered "Gravar", "Gravar Todos", "Próximo", "Anterior" or "Fechar"
// (the default), once per shown row.
#include <string>

#include "platform/screens/DM.h"

namespace pl {
class TnClientDataSet;
}

namespace staffdesk {

class TnMoxDPManutImportacaoeSocialXMLAdmissao : public pl::TnDMDovodOroza {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  static std::string PegarVerificaSelecao() { return ""; }

  std::span<const pl::ParamItemDef> FormParams() const override;
  void DataModuleCreate() override;
  void AntesConfigurar(pl::TnFrmVisual& form) override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void LimparParamsINI() override;
  void Executar() override {}

  // The review grid the screen edits (filtered to the selected rows); its
  // first row is shown.
  void SetDataSet(pl::TnClientDataSet* ds);
  pl::TnClientDataSet* DataSet() const { return nDatasource; }

  void ExibirRegistroManutencao();
  void GravarRegistroManutencao(bool confirmar);
  bool ParametrosAlterados() const;

  void ActionGravarExecute();
  void ActionGravarTodosExecute();
  void ActionProximoExecute();
  void ActionAnteriorExecute();

  // Shows the form until it is closed (see the top of this file).
  void ShowModal();
  bool Fechado() const { return FFechado; }
  const std::string& LabelNome() const { return FLabelNome; }
  const std::string& LabelContador() const { return FLabelContador; }

 private:
  void Fechar() { FFechado = true; }

  bool FFechado = false;
  std::string FLabelNome, FLabelContador;
};

}  // namespace staffdesk
