// "Ajustar Data Inicial Compensação Terceiros": the start date of the
// compensation for third parties of many companies at once. The grid lists
// the selected companies with the proposed date; saving writes every row's
// date where the company's configuration differs.
#include <memory>
#include <string>

#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/db/builders/BlockCommand.h"
#include "platform/screens/Excecoes.h"
#include "platform/screens/Grade.h"
#include "platform/screens/Variantes.h"
#include "platform/ui/Progresso.h"
#include "staffdesk/utilities/CatalogoUtilitarios.h"

namespace staffdesk {

class TnMoxDPAjusteDataInicialCompensacaoTerceiros : public pl::TnDMDovodOrozaTab {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e) {
    GerarAcaoUtilitario(c, l, e);
  }
  std::span<const pl::ParamItemDef> FormParams() const override;

  void DataModuleCreate() override {
    pl::TnDMDovodOrozaTab::DataModuleCreate();
    SetDBGridReadOnly(false);
    SetAutoSizeScrollParam(false);
    SetActionGravar(true);
    SetActionCancelar(true);
    nClientDataSet = std::make_unique<pl::TnClientDataSet>("Configuracao");
    nClientDataSet->AddField("CodigoEmpresa", pl::ftInteger);
    nClientDataSet->AddField("Faseamento", pl::ftInteger);
    nClientDataSet->AddField("DataInicioCompensacaoTerceiros", pl::ftDate);
    nClientDataSet->AddField("Alterado", pl::ftSmallint);
    nClientDataSet->CreateDataSet();
    nClientDataSet->FieldByName("DataInicioCompensacaoTerceiros")->DisplayLabel = "Data Início Compensação Terceiros";
  }

  void DepoisConfigurar(pl::TnFrmVisual& form) override {
    SetDBGridOrdenar(true);
    SetDBGridConfirmaExclusao(false);
    SetPesquisa(false);
    SetMsgTreeExibir(true);
    pl::TnDMDovodOrozaTab::DepoisConfigurar(form);
    form.Caption = "Ajustar Data Inicial Compensação Terceiros";
    CriarTab("Definir Data Inicial");
    pl::TnGradeTela& g = form.CriarGrade(nClientDataSet.get(), "Configuracao");
    g.Caption = "Configuração";
    g.SetChave("CodigoEmpresa");
    g.SetColunasReadOnly("CodigoEmpresa;Faseamento;Alterado");
    g.OnChange = [this](pl::TField& campo) {
      if (FCarregando || pl::SameText(campo.FieldName(), "Alterado")) return;
      nClientDataSetAfterEdit();
    };
    SetTemAlteracao(false);
  }

  void ValidarDado() override {
    pl::TnDMDovodOrozaTab::ValidarDado();
    if (pl::Trim(Param("pCodigoGrupoProc")).empty() && pl::Trim(Param("pEmpresa")).empty())
      throw pl::EnParam(Item("pEmpresa"), "Informe o Grupo de Processamento ou a Empresa.");
  }

  void Executar() override {
    pl::TnDMDovodOrozaTab::Executar();
    const int grupo = pl::StrToIntDef(pl::Trim(Param("pCodigoGrupoProc")), 0);
    std::string cond =
        pl::FilterInterval("CFG.CODIGOEMPRESA", pl::EmpresasGrupoCalculo(grupo, pl::Trim(Param("pEmpresa")), true),
                           pl::tiNumeric, 0, false);
    const int fase = pl::StrToIntDef(pl::Trim(Param("pFaseamento")), 0);
    if (fase != 0) cond += " AND ESOCIAL.FASEAMENTO = " + std::to_string(fase);
    auto ds = pl::ExecutarSQL(
        " SELECT CFG.CODIGOEMPRESA, ESOCIAL.FASEAMENTO FROM CFGEMPRESAMOX CFG JOIN ESOCIALCFG ESOCIAL ON "
        "CFG.CODIGOEMPRESA = ESOCIAL.CODIGOEMPRESA AND ESOCIAL.DATAINICIAL = (SELECT MAX(DATAINICIAL) FROM "
        "ESOCIALCFG ESOCIAL1 WHERE ESOCIAL1.CODIGOEMPRESA = ESOCIAL.CODIGOEMPRESA) WHERE " +
        cond + " ORDER BY CFG.CODIGOEMPRESA");
    const pl::TDateTime data = Item("pDataInicioCompensacaoTerceiros").GetAsDate();
    FCarregando = true;
    nClientDataSet->EmptyDataSet();
    for (ds->First(); !ds->Eof(); ds->Next())
      nClientDataSet->AppendRecord({ds->Fields(0)->AsVariant(), ds->Fields(1)->AsVariant(),
                                    pl::Variant::FromDate(data), pl::Variant(0)});
    nClientDataSet->MergeChangeLog();
    FCarregando = false;
    nClientDataSet->First();
    // The loaded dates may be saved without editing.
    SetTemAlteracao(false);
  }

  void actGravarExecute(void* sender = nullptr) override {
    pl::TnDMDovodOrozaTab::actGravarExecute(sender);
    if (nClientDataSet->State() == pl::TDataSetState::dsEdit || nClientDataSet->State() == pl::TDataSetState::dsInsert)
      nClientDataSet->Post();
    MsgTree("Atualizando a Data Inicial de Compensação de Terceiros...");
    auto progresso = pl::CriarProgresso();
    progresso->ConfigurarProgressoTotal(*nClientDataSet);
    pl::TnDMConexao* con = pl::nDMConexao();
    pl::TBlockCommand bloco(con, con->PegarTipoCon(), 0);
    try {
      for (nClientDataSet->First(); !nClientDataSet->Eof(); nClientDataSet->Next()) {
        bloco.AddCommand("UPDATE CFGEMPRESAMOX SET DATACOMPENSACAOTERCEIROS = :DATA WHERE CODIGOEMPRESA = :EMPRESA AND "
                         "(DATACOMPENSACAOTERCEIROS <> :DATA OR DATACOMPENSACAOTERCEIROS IS NULL)",
                         pl::VarArrayOf({nClientDataSet->FieldByName("DataInicioCompensacaoTerceiros")->AsVariant(),
                                         nClientDataSet->FieldByName("CodigoEmpresa")->AsVariant()}));
        progresso->IncProgressoTotal(1);
      }
      bloco.ExecutarComTransacao();
      MsgTree(pl::ntMsgInformacao, "Processo executado com sucesso.");
    } catch (const std::exception& e) {
      MsgTree(pl::ntMsgErro,
              std::string("Ocorreu um erro ao atualizar a data de início da compensação de terceiros. Erro: ") +
                  e.what());
    }
    pl::AtualizarDM("TnMoxDMCfgEmpresaMox", "", 0);
    SetTemAlteracao(false);
  }

  void actCancelarExecute(void* sender = nullptr) override {
    pl::TnDMDovodOrozaTab::actCancelarExecute(sender);
    if (GetTemAlteracao()) nClientDataSet->CancelUpdates();
    SetTemAlteracao(false);
    Executar();
  }

 private:
  void nClientDataSetAfterEdit() {
    SetTemAlteracao(true);
    nClientDataSet->FieldByName("Alterado")->SetAsInteger(1);
  }

  std::unique_ptr<pl::TnClientDataSet> nClientDataSet;
  bool FCarregando = false;
  static const pl::ParamItemDef Form[];
};

const pl::ParamItemDef TnMoxDPAjusteDataInicialCompensacaoTerceiros::Form[] = {
    {.Alias = "pCodigoGrupoProc", .Caption = "Grupo Processamento", .Dicionario = "CodigoGrupoProc",
     .Hint = "Código do Grupo de Processamento"},
    // Without a processing group the company is required; a group clears it.
    {.Alias = "pEmpresa", .Caption = "Empresa", .Dicionario = "CodigoEmpresa", .ConsultMultSelect = true,
     .Hint = "Código da Empresa", .ExprRequired = "VAZIO(PCODIGOGRUPOPROC)", .ExprEnabled = "VAZIO(PCODIGOGRUPOPROC)",
     .ExprClear = "NOT(VAZIO(PCODIGOGRUPOPROC))"},
    {.Alias = "pFaseamento", .Caption = "Faseamento", .Dicionario = "FASEAMENTO", .Hint = "Faseamento eSocial",
     .ExprClear = "VAZIO(PEMPRESA)"},
    {.Alias = "pDataInicioCompensacaoTerceiros", .Caption = "Data Início Compensação Terceiros",
     .Dicionario = "DICDATAMESANO", .Hint = "Informe a Data de Início da Compensação de Terceiros"},
};

std::span<const pl::ParamItemDef> TnMoxDPAjusteDataInicialCompensacaoTerceiros::FormParams() const { return Form; }

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnMoxDPAjusteDataInicialCompensacaoTerceiros);
