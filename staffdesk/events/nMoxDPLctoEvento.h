#pragma once
// Event results of past competences typed, corrected and removed in a grid
// for chosen employees: base, reference, value, whether the event is also a
// variable event and, for teachers, the class type. Gravar writes the new,
// changed and removed rows into the calculation tables, creating periods
// and enrolments on the way. The previous-period wizard drives it.
#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <tuple>

#include "platform/core/DateUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/screens/Variantes.h"

namespace pl {
class TnGradeTela;
}

namespace staffdesk {

// The item of the screens that record the event grid: the variable entries
// it would replace or remove that it does not show are asked about, unless
// it says to replace them.
inline constexpr pl::ParamItemDef kItemSubstituirVariaveis{
    .Alias = "pSubstituirVariaveis",
    .Caption = "Lançamentos variáveis fora da grade",
    .CtrlType = pl::ntcComboBox,
    .CtrlNameValues = "Perguntar=0;Substituir=1",
    .Hint = "Quando a gravação substitui ou exclui lançamentos variáveis que a grade não mostra (de outras telas, "
            "ainda não calculados)",
    .Value = "0"};

class TnMoxDPLctoEvento : public pl::TnDMDovodOrozaTab {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  std::span<const pl::ParamItemDef> FormParams() const override;
  void DataModuleCreate() override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void Executar() override;
  void actGravarExecute(void* sender = nullptr) override;

  // Records the grid; raises "Houve problemas ao gravar os Eventos. ..."
  // after undoing everything (outside import mode). False when nothing was
  // recorded because the clerk chose not to replace the variable entries
  // the grid does not show.
  bool Gravar();
  // Key, columns and hooks of a grid over the rows (the wizard shows the
  // rows in a grid of its own).
  void ConfigurarGrade(pl::TnGradeTela& g);
  pl::TnClientDataSet& Linhas() { return linhas_; }

  // Grid events.
  void NovaLinha(pl::TnClientDataSet& ds);
  void AntesPostar(pl::TnClientDataSet& ds);
  void DepoisPostar(pl::TnClientDataSet& ds);
  bool AoExcluir(pl::TnClientDataSet& ds);
  void ValidarCampo(pl::TField& campo, const pl::Variant& valor);
  void MudouCampo(pl::TField& campo);

 private:
  static const pl::ParamItemDef Form[];
  void Carregar();
  // The variable entries the recording would replace or remove that the
  // grid did not show (another screen's, not calculated yet): said, and
  // asked unless pSubstituirVariaveis says to replace. False: not to record.
  bool ConferirVariaveisSubstituidas();
  // The event related to an outside code; raises "Evento não foi relacionado.".
  void ResolverRelacionamento(pl::TnClientDataSet& ds);

  pl::TnClientDataSet linhas_{"TnMoxDPLctoEvento"};
  // (contract, competence's day number, event) of the rows loaded with a
  // variable entry: those the grid showed.
  std::set<std::tuple<int, int, int>> FVariaveisMostradas;
  // The reference kind of each event a row named (EVENTO.REFEREVENTO; -1: not registered).
  std::map<int, int> FReferenciaDoEvento;
  pl::TDateTime FCompetIni = 0;
  pl::TDateTime FCompetFim = 0;
  pl::TDateTime FDataPgtoIns = 0;
  pl::TDateTime FCompet = 0;
  int FCodigoTipoCalcIns = 1;
  int FCodigoEmpresa = 0;
  bool FImportacaoESocial = false;
  bool FUsarRelac = false;
  bool FModificado = false;
  bool FPodeSetarFoco = false;
};

}  // namespace staffdesk
