// "Consulta DCTFWeb" and "Consulta DCTFWeb Por Trabalhador/Terceiro": the
// contributions the eSocial and EFD-Reinf returns state beside the system's
// own, with a comparison status per line. The screens read no table
// themselves: the query objects fill their datasets, which the grid form
// finds by name.
#include <memory>
#include <span>
#include <string>

#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/DM.h"
#include "platform/screens/Dicionario.h"
#include "platform/ui/Progresso.h"
#include "staffdesk/dctfweb/nmoxDatasetsConsultaDCTFWeb.h"
#include "staffdesk/dctfweb/nmoxOConsultaDCTFWeb.h"
#include "wagebase/dctfweb/nMoxStatusDCTFWeb.h"

namespace staffdesk {

// What both screens share: the parameters, the returns import, the legend.
class TnmoxDPConsultaDCTFWebBase : public pl::TnDMDovodOroza {
 public:
  // The derived screen supplies its datasets through RegistrarDataSets and DataSets, so the setup
  // is written once for both screens. The same DataSets list is used again by Rodar to empty them,
  // so a dataset added to a screen must appear in both overrides.
  void DepoisConfigurar(pl::TnFrmVisual& form) override {
    SetMsgTreeExibir(true);
    TnDMDovodOroza::DepoisConfigurar(form);
    RegistrarDataSets();
    // The grid form applies the column choice again (it has none here).
    npqDovodOroza->AddAction("actConfigurarCxGrid", [] {});
    for (pl::TnClientDataSet* ds : DataSets()) pl::Dicionario(*ds);
    if (pl::EhCloud()) {
      // On the cloud the column choice is hidden and must also stop being required, as the user
      // could not fill a field that is not shown.
      EdVisibleField("pModoExibicao", false);
      EdRequiredField("pModoExibicao", false);
    }
    // Under HTTP no legend button is made and FActLegenda stays null, which is also how Rodar
    // knows not to draw the legend there.
    if (!pl::EhHttp() && !pl::EhHttpExe()) {
      pl::TnToolButton& b =
          form.CriarToolButton("btnGerarLegenda", "Gerar Legenda", 27, [this] { GerarLegenda(); }, "Ctrl+L");
      // Keeps the address of the button the form returned by reference; the screen does not own or
      // delete it.
      FActLegenda = &b;
    }
  }

  // Replaces whatever the message tree holds with a root node and one child per status, taking
  // image and text from the status objects themselves. A new status therefore appears in the
  // legend without a change here.
  void GerarLegenda() {
    pl::ITreeMessager* arvore = GetMsgTreeLista();
    arvore->Limpar();
    const pl::TnNoMsg legenda = arvore->MsgTree(27, "Legenda:");
    TnMoxStatusesDCTFWeb statuses;
    for (const auto& [status, s] : statuses) arvore->MsgTree(s->FImagemDM, s->FDescricao, legenda);
  }

 protected:
  // Travels to the queries in TParamsDCTFweb. When true, the per-worker query writes 0 as
  // contribution code, so the codes of one group fall on the same line of a worker and category.
  virtual bool EhSoTrabalhador() const = 0;
  // The value's test differs by screen: one wants exactly "1" after trimming, the other accepts a
  // text that has a 1 anywhere in it.
  virtual bool AtualizarRetornoMarcado(const std::string& valor) const = 0;
  virtual void RegistrarDataSets() = 0;
  virtual std::vector<pl::TnClientDataSet*> DataSets() = 0;
  // Called by Rodar once the datasets are empty; the override decides which queries run and in
  // what order.
  virtual void ConsultarDados() = 0;

  void LerParametros() {
    FCodigoEmpresas = pl::Trim(Param("pCodigoEmpresa"));
    FFuncionarios = pl::Trim(Param("pCodigoFuncContr"));
    FTerceiros = pl::Trim(Param("pCodigoTerc"));
    // DateOf drops a time of day, so the value can serve as a plain date in the period parameters.
    FDataInicial = pl::DateOf(Item("pCompet").GetAsDate());
    // Both dates hold the same day at this point. PegarParamsDCTFweb stretches the final one to
    // the end of the month: a competence of 1 March gives 1 March to 31 March.
    FDataFinal = FDataInicial;
    // An empty or non-numeric choice falls back to 1, the monthly calculation.
    FIndApuracao = static_cast<std::uint16_t>(pl::StrToIntDef(pl::Trim(Param("pIndApuracao")), 1));
    FAtualizarRetorno = AtualizarRetornoMarcado(Param("pAtualizarRetorno"));
    FModoExibicao = Param("pModoExibicao");
    npqDovodOroza->ExecutarAction("actConfigurarCxGrid");
  }

  // Builds a new copy of the parameters for the import and for each query, so a query cannot
  // change what the next one receives. LerParametros must have run before.
  TParamsDCTFweb PegarParamsDCTFweb() const {
    TParamsDCTFweb p;
    p.Empresas = FCodigoEmpresas;
    p.ContratoFuncionarios = FFuncionarios;
    p.ContratoTerceiros = FTerceiros;
    p.DataInicial = FDataInicial;
    p.DataFinal = pl::EndOfTheMonth(FDataFinal);
    p.IndApuracao = FIndApuracao;
    p.AtualizarRetorno = FAtualizarRetorno;
    p.ModoExibicao = FModoExibicao;
    p.EhSoTrabalhador = EhSoTrabalhador();
    return p;
  }

  // Runs the returns screen once per company of the selection.
  void ProcessarEventosRetornoXML() {
    const TParamsDCTFweb p = PegarParamsDCTFweb();
    // Without the update option the queries work on the returns already stored, and the returns
    // screen is not even created.
    if (!p.AtualizarRetorno) return;
    const char* classe = "TnMoxDPProcessarEventoRetornoXML";
    // Declared before CriarDM, so the destructor removes the module under the same class and
    // instance name on each way out, including the exception below and one raised by a company's
    // run.
    struct TDestruir {
      const char* classe;
      ~TDestruir() { pl::DestruirDM(classe, "ConsultaDCTFWeb"); }
    } destruir{classe};
    auto* tela = dynamic_cast<pl::TnDMDovodOroza*>(pl::CriarDM(classe, nullptr, "ConsultaDCTFWeb"));
    // The cast gives null both when no module was created and when it is of another type; either
    // stops the whole consultation before the datasets are emptied.
    if (!tela) throw pl::Exception(std::string(classe) + ": não disponível ainda");
    tela->CriarForm();
    tela->SetExecucaoHost(false);
    // The import writes its messages into this screen's tree.
    tela->SetMsgTreeLista(GetMsgTreeLista());
    auto empresas = pl::CriarListaEmpresa(pl::Trim(pl::EmpresasGrupoCalculo(0, p.Empresas, true)));
    // One module serves the whole list: the company and the dates are set again before each run.
    for (empresas->First(); !empresas->Eof(); empresas->Next()) {
      tela->Item("pCodigoEmpresa").SetAsInteger(empresas->FieldByName("CODIGOEMPRESA")->AsInteger());
      tela->Item("pDataInicial").SetAsDate(p.DataInicial);
      tela->Item("pDataFinal").SetAsDate(p.DataFinal);
      tela->Executar();
    }
  }

  // The query object lives for this call and leaves its result in ds. Several queries can thus
  // work on the same dataset in turn, each finding the rows of the one before. The grouping step
  // passes false because it works from those rows and needs no parameters.
  template <class Q>
  void Consultar(pl::TnClientDataSet& ds, bool comParametros = true) {
    Q q({&ds});
    if (comParametros) q.SetParamsDCTFweb(PegarParamsDCTFweb());
    q.PreencherDados();
  }

  // Fixed order of a run: parameters, import of returns, emptying, queries. The import has to come
  // before the queries, which read the stored returns. The flag moves the reading of parameters
  // before or after the first progress text, in both cases ahead of the import.
  void Rodar(bool parametrosPrimeiro) {
    TnDMDovodOroza::Executar();
    pl::TnFraProgresso& progresso = GetProgresso();
    // Hides the progress panel when the method ends, also if the import or a query raises.
    struct TEsconder {
      pl::TnFraProgresso& p;
      ~TEsconder() { p.Esconder(); }
    } esconder{progresso};
    if (parametrosPrimeiro) LerParametros();
    progresso.MostrarTexto(nullptr, "Processando eventos de retorno do XML...");
    if (!parametrosPrimeiro) LerParametros();
    ProcessarEventosRetornoXML();
    progresso.MostrarTexto(nullptr, "Carregando Dados...");
    // The queries add to rows they find, so rows left from a previous run would be counted again
    // in the totals.
    for (pl::TnClientDataSet* ds : DataSets()) ds->EmptyDataSet();
    ConsultarDados();
    if (FActLegenda) GerarLegenda();
  }

  std::string FCodigoEmpresas, FFuncionarios, FTerceiros;
  // Until PegarParamsDCTFweb is called FDataFinal is the first date again, not the month's end.
  pl::TDateTime FDataFinal = 0, FDataInicial = 0;
  std::uint16_t FIndApuracao = 1;
  std::string FModoExibicao;
  // Null where DepoisConfigurar made no button.
  pl::TnToolButton* FActLegenda = nullptr;
  bool FAtualizarRetorno = false;
};

// The company view: header, groups, totals by contribution code and worker detail, each in its own
// dataset. The datasets are members, so the pointers given to the base and to the form stay valid
// as long as the screen lives.
class TnmoxDPConsultaDCTFWeb : public TnmoxDPConsultaDCTFWebBase {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e) {
    pl::TnAction& a = pl::NovaAction(c, l, e);
    a.Category = "00 Áreas de Trabalho\\03 eSocial";
    a.SetCaption("Consulta DCTFWeb");
    a.MenuIndex = 90;
    a.ImageIndex = 260;
    a.ClassAreaTrabalho = "TnMoxDPAreaTrabalhoeSocialWidget";
  }
  std::span<const pl::ParamItemDef> FormParams() const override;
  std::string GetFormClass() const override { return "TnMoxFPConsultaDCTFWeb"; }

  // Names and fields are set here, before nDatasource points at the header. The dataset names must
  // match what the grid form looks for.
  void DataModuleCreate() override {
    TnmoxDPConsultaDCTFWebBase::DataModuleCreate();
    CdsCabecalho.SetName("CdsCabecalho");
    CdsGrupoContr.SetName("CdsGrupoContr");
    CdsCategeSocial.SetName("CdsCategeSocial");
    CdsCategeSocialFunc.SetName("CdsCategeSocialFunc");
    CriarCdsCabecalho(CdsCabecalho);
    CriarCdsGrupoContr(CdsGrupoContr);
    CriarCdsCategeSocial(CdsCategeSocial);
    CriarCdsCategeSocialFunc(CdsCategeSocialFunc);
    nDatasource = &CdsCabecalho;
  }
  // Reads the parameters after the first progress text is up.
  void Executar() override { Rodar(false); }

  pl::TnClientDataSet CdsCabecalho, CdsGrupoContr, CdsCategeSocial, CdsCategeSocialFunc;

 protected:
  bool EhSoTrabalhador() const override { return false; }
  bool AtualizarRetornoMarcado(const std::string& v) const override { return pl::Trim(v) == "1"; }
  void RegistrarDataSets() override {
    npqDovodOroza->AddDataSet("dataset", &CdsCabecalho);
    npqDovodOroza->AddDataSet("dsGrupoContr", &CdsGrupoContr);
    npqDovodOroza->AddDataSet("dsCategeSocial", &CdsCategeSocial);
    npqDovodOroza->AddDataSet("dsCategeSocialFunc", &CdsCategeSocialFunc);
  }
  std::vector<pl::TnClientDataSet*> DataSets() override {
    return {&CdsCabecalho, &CdsGrupoContr, &CdsCategeSocial, &CdsCategeSocialFunc};
  }
  // The order matters for CdsCategeSocial. The return's lines and the system's own come first,
  // then the grouping folds them into lines with lotação 0, and the Reinf query adds its part
  // afterwards, so the folding does not touch it.
  void ConsultarDados() override {
    Consultar<TnmoxOConsultaDadoEmpresaDCTFWeb>(CdsCabecalho);
    Consultar<TnmoxOConsultaGrupoContrDCTFWeb>(CdsGrupoContr);
    Consultar<TnmoxOConsultaCategoriaeSocialDCTFWeb>(CdsCategeSocial);
    Consultar<TnmoxOConsultaCategoriaeSocialTovarisDCTFWeb>(CdsCategeSocial);
    // Takes the dataset as its source and its target, hence no parameters.
    Consultar<TnmoxOAgruparCategoriaeSocialDCTFWeb>(CdsCategeSocial, false);
    Consultar<TnmoxOConsultaCategoriaeSocialReinfDCTFWeb>(CdsCategeSocial);
    Consultar<TnmoxOConsultaCategoriaeSocial5001DCTFWeb>(CdsCategeSocialFunc);
  }

 private:
  static const pl::ParamItemDef Form[];
};

// The values behind pModoExibicao, 1 to 4, are the option numbers the worker query tests with
// Opcao. The worker and third-party filters are declared but not visible, since the shared
// LerParametros reads them on both screens.
const pl::ParamItemDef TnmoxDPConsultaDCTFWeb::Form[] = {
    {.Alias = "pCompet", .Caption = "Competência", .Dicionario = "DICDATAMESANO", .Hint = "Informe a Data Inicial",
     .Requerid = true, .Tipo = pl::TnTipoValor::MesAno},
    {.Alias = "pIndApuracao", .Caption = "Indicação de Apuração", .CtrlType = pl::ntcComboBox,
     .CtrlNameValues = "1 - Mensal=1;2 - Anual (13° salário)=2", .Requerid = true, .Value = "1",
     .Tipo = pl::TnTipoValor::Opcao},
    {.Alias = "pAtualizarRetorno", .Caption = "Atualizar Retorno", .Dicionario = "DICSIMNAO", .Requerid = true,
     .Value = "0"},
    {.Alias = "pModoExibicao", .Caption = "Exibir Colunas", .CtrlType = pl::ntcCheckListBox,
     .CtrlNameValues = "Bases=1;Valores calculados=2;Valores Calculados - Regra Atual=3;Suspensão=4", .Requerid = true},
    {.Alias = "pCodigoEmpresa", .Caption = "Código Empresa", .Dicionario = "CodigoEmpresa", .ConsultMultSelect = true,
     .Requerid = true, .CaptionSeparador = "Filtros", .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "pCodigoFuncContr", .Dicionario = "CodigoFuncContr", .Visible = false, .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "pCodigoTerc", .Dicionario = "CODIGOTERC", .Visible = false, .Tipo = pl::TnTipoValor::Texto},
};

std::span<const pl::ParamItemDef> TnmoxDPConsultaDCTFWeb::FormParams() const { return Form; }

// The worker view: the header and the per-worker lines, without groups or company totals. It
// shares the whole run with the company view and differs in its datasets, its filters and the
// folding of contribution codes.
class TnmoxDPConsultaDCTFWebTrabalhador : public TnmoxDPConsultaDCTFWebBase {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e) {
    pl::TnAction& a = pl::NovaAction(c, l, e);
    a.Category = "00 Áreas de Trabalho\\03 eSocial";
    a.SetCaption("Consulta DCTFWeb Por Trabalhador/Terceiro");
    a.MenuIndex = 91;
    a.ImageIndex = 260;
    a.ClassAreaTrabalho = "TnMoxDPAreaTrabalhoeSocialWidget";
  }
  std::span<const pl::ParamItemDef> FormParams() const override;
  std::string GetFormClass() const override { return "TnMoxFPConsultaDCTFWeb5001"; }

  void DataModuleCreate() override {
    TnmoxDPConsultaDCTFWebBase::DataModuleCreate();
    CdsCabecalho.SetName("CdsCabecalho");
    CdsCategeSocialFunc.SetName("CdsCategeSocialFunc");
    CriarCdsCabecalho(CdsCabecalho);
    CriarCdsCategeSocialFunc(CdsCategeSocialFunc);
    nDatasource = &CdsCabecalho;
  }
  // Reads the parameters before the first progress text is shown.
  void Executar() override { Rodar(true); }

  pl::TnClientDataSet CdsCabecalho, CdsCategeSocialFunc;

 protected:
  bool EhSoTrabalhador() const override { return true; }
  bool AtualizarRetornoMarcado(const std::string& v) const override { return v.find('1') != std::string::npos; }
  void RegistrarDataSets() override {
    npqDovodOroza->AddDataSet("dataset", &CdsCabecalho);
    npqDovodOroza->AddDataSet("dsCategeSocialFunc", &CdsCategeSocialFunc);
  }
  std::vector<pl::TnClientDataSet*> DataSets() override { return {&CdsCabecalho, &CdsCategeSocialFunc}; }
  // The worker query alone writes the detail, so no grouping step follows as in the company view.
  void ConsultarDados() override {
    Consultar<TnmoxOConsultaDadoEmpresaDCTFWeb>(CdsCabecalho);
    Consultar<TnmoxOConsultaCategoriaeSocial5001DCTFWeb>(CdsCategeSocialFunc);
  }

 private:
  static const pl::ParamItemDef Form[];
};

// Here the contract and third-party filters are visible and take several values, while the company
// field does not ask for a multiple selection as it does on the other screen.
const pl::ParamItemDef TnmoxDPConsultaDCTFWebTrabalhador::Form[] = {
    {.Alias = "pCompet", .Caption = "Competência", .Dicionario = "DICDATAMESANO", .Hint = "Informe a Data Inicial",
     .Requerid = true, .Tipo = pl::TnTipoValor::MesAno},
    {.Alias = "pIndApuracao", .Caption = "Indicação de Apuração", .CtrlType = pl::ntcComboBox,
     .CtrlNameValues = "1 - Mensal=1;2 - Anual (13° salário)=2", .Requerid = true, .Value = "1",
     .Tipo = pl::TnTipoValor::Opcao},
    {.Alias = "pAtualizarRetorno", .Caption = "Gerar Retorno dos Eventos 5001", .Dicionario = "DICSIMNAO",
     .Requerid = true, .Value = "0"},
    {.Alias = "pModoExibicao", .Caption = "Exibir Colunas", .CtrlType = pl::ntcCheckListBox,
     .CtrlNameValues = "Bases=1;Valores calculados=2;Valores Calculados - Regra Atual=3;Suspensão=4", .Requerid = true},
    {.Alias = "pCodigoEmpresa", .Caption = "Código Empresa", .Dicionario = "CodigoEmpresa", .Requerid = true,
     .CaptionSeparador = "Filtros", .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "pCodigoFuncContr", .Dicionario = "CODIGOFUNCCONTR", .CtrlType = pl::ntcLinkEdit,
     .ConsultMultSelect = true, .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "pCodigoTerc", .Dicionario = "CodigoTerc", .ConsultMultSelect = true, .Tipo = pl::TnTipoValor::Texto},
};

std::span<const pl::ParamItemDef> TnmoxDPConsultaDCTFWebTrabalhador::FormParams() const { return Form; }

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnmoxDPConsultaDCTFWeb);
PL_REGISTER_CLASS(staffdesk::TnmoxDPConsultaDCTFWebTrabalhador);
