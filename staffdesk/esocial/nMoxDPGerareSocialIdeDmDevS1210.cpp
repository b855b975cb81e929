// The desktop form of the ideDmDev batch of S-1210, for a company's
// implantation: the identifiers of a period's employees suggested from the
// masks, edited in the grid and saved with the framework's save action.
#include <memory>
#include <string>

#include "platform/core/ClassRegistry.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/screens/DM.h"
#include "platform/screens/Grade.h"
#include "platform/screens/Variantes.h"
#include "platform/ui/Aviso.h"
#include "staffdesk/automated-calculation/nMoxDPGerareSocialIdeDmDevS1210Cloud.h"

namespace staffdesk {

// Connects a parameter form and an editable grid to lote_, which does the loading and saving.
// ValidarDado hands the parameters to lote_, Executar has it fill its data set, and the grid shows
// and edits that same data set, so no copy has to be kept in step. The unsaved-changes flag steers
// the rest: a successful load or an edited row sets it, and while it is set Executar cancels first
// and loads afterwards. Warnings gather in avisos_ and are listed at the end of a load or save.
class TnMoxDPGerareSocialIdeDmDevS1210 : public pl::TnDMDovodOrozacxTab {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e) {
    pl::TnAction& a = pl::NovaAction(c, l, e);
    a.Category = "08 Utilitários\\11 Ficha Financeira - Edição IdeDmDev";
    a.SetCaption("Geração IdeDmDev em Lote");
    a.SetControlaDireito(true);
    a.ClassAreaTrabalho = "TnMoxDPAreaTrabalhoeSocialWidget";
  }
  std::span<const pl::ParamItemDef> FormParams() const override;

  void DataModuleCreate() override {
    TnDMDovodOrozacxTab::DataModuleCreate();
    SetMsgTreeExibir(true);
    SetActionGravar(true);
    SetActionCancelar(true);
    Abas().SetActionGravar(true);
    Abas().SetActionCancelar(true);
  }
  void DepoisConfigurar(pl::TnFrmVisual& form) override {
    TnDMDovodOrozacxTab::DepoisConfigurar(form);
    FVisualDinamico = true;
    avisos_ = std::make_unique<pl::TnAviso>(GetMsgTreeLista());
    ConfigurarCxGrid();
    pl::TnGradeTela& grade = form.CriarGrade(&lote_.Dados(), "nClientDataSet");
    // One row stands for one contract in one calculation period. The columns missing from the
    // read-only list stay open for editing.
    grade.SetChave("CODIGOEMPRESA;CODIGOFUNCCONTR;CODIGOPERCALCULO");
    grade.SetColunasReadOnly(
        "CODIGOEMPRESA;CODIGOFUNCCONTR;MATRICULAESOCIAL;CODIGOPERCALCULO;CODIGOTIPOCALC;DATAPGTO");
    // Loading can post rows too, and those posts must not count as edits by the user; Executar
    // sets the flag itself once a load has succeeded.
    grade.AfterPost = [this](pl::TnClientDataSet&) {
      if (!lote_.Carregando()) SetTemAlteracao(true);
    };
    form.CriarLabel("LblAviso", "Este processo deve ser utilizado exclusivamente em implantações.", "clRed");
  }
  void ConfigurarCxGrid() override {
    TnDMDovodOrozacxTab::ConfigurarCxGrid();
    pl::TnGerentecxGrid& g = GetGerenteGrid();
    g.SetDataSet(&lote_.Dados());
    g.ExibirNavigator(false);
    g.MostrarOcultarAgrupamento(false);
  }
  void ValidarDado() override {
    TnDMDovodOrozacxTab::ValidarDado();
    // lote_ gets a lookup by alias instead of the values, so the aliases it asks for must exist in
    // Form.
    lote_.LerParametros([this](const char* a) { return Param(a); });
  }

  void Executar() override {
    TnDMDovodOrozacxTab::Executar();
    if (!avisos_) avisos_ = std::make_unique<pl::TnAviso>(GetMsgTreeLista());
    avisos_->LimparTodosOsAvisos();
    // actCancelarExecute calls Executar again, so the reload happens inside that call and this one
    // has to return. The base cancel must clear the flag, otherwise the two methods would call
    // each other without end.
    if (GetTemAlteracao()) {
      actCancelarExecute();
      return;
    }
    // A refused competence leaves the grid as it was; the loaded
    // suggestions count as unsaved.
    if (lote_.Carregar(*avisos_, false)) SetTemAlteracao(true);
    avisos_->Listar();
  }

  void actGravarExecute(void* sender = nullptr) override {
    pl::TnClientDataSet& ds = lote_.Dados();
    // A cell still being edited is not yet part of the stored row. Posting it first lets Salvar
    // see the last value typed.
    if (ds.State() == pl::TDataSetState::dsEdit || ds.State() == pl::TDataSetState::dsInsert) ds.Post();
    if (!avisos_) avisos_ = std::make_unique<pl::TnAviso>(GetMsgTreeLista());
    // The batch is saved before the base action runs. If Salvar throws, neither the base action
    // nor the listing is reached.
    lote_.Salvar(*avisos_);
    TnDMDovodOrozacxTab::actGravarExecute(sender);
    avisos_->Listar();
  }
  void actCancelarExecute(void* sender = nullptr) override {
    TnDMDovodOrozacxTab::actCancelarExecute(sender);
    // Loads the rows again after the edits are dropped, which also restores the grid when the user
    // cancels directly.
    Executar();
  }
  pl::TnClientDataSet& nClientDataSet() { return lote_.Dados(); }

 private:
  static constexpr const char* kHint =
      "Informe a máscara. Utilize as variáveis @CODIGOEMPRESA, @CODIGOFUNCCONTR e @MATRICULAESOCIAL. Exemplo de "
      "uso da variável com formatação: @CODIGOFUNCCONTR(6).";
  static const pl::ParamItemDef Form[];
  TnLoteIdeDmDevS1210 lote_;
  std::unique_ptr<pl::TnAviso> avisos_;
};

// Both masks are optional and share one hint. pRegistrosExistentes starts at "1", which suggests
// new values; "2" brings the existing ones.
const pl::ParamItemDef TnMoxDPGerareSocialIdeDmDevS1210::Form[] = {
    {.Alias = "pCodigoEmpresa", .Dicionario = "CodigoEmpresa", .Requerid = true, .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "pCodigoPerCalculo", .Dicionario = "CodigoPerCalculo", .Requerid = true,
     .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "pCodigoFuncContr", .Dicionario = "CodigoFuncContr", .ConsultMultSelect = true,
     .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "pMascaraIdeDmDevMensal", .Caption = "IdeDmDev Mensal", .Dicionario = "DICSTR100", .Hint = kHint,
     .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "pMascaraIdeDmDevResc", .Caption = "IdeDmDev Rescisão", .Dicionario = "DICSTR100", .Hint = kHint,
     .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "pRegistrosExistentes",
     .Caption = "Registros já Existentes",
     .CtrlNameValues = "Sugerir os Novos Valores=1;Trazer Valores Existentes=2",
     .Requerid = true,
     .Value = "1"},
};
std::span<const pl::ParamItemDef> TnMoxDPGerareSocialIdeDmDevS1210::FormParams() const { return Form; }

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnMoxDPGerareSocialIdeDmDevS1210);
