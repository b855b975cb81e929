// Companies moved from eSocial phasing group 2 to 3: their latest
// configuration row, for the companies ticked in the list.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/db/builders/MergeUpsert.h"
#include "platform/ledger/eSocialMox.h"
#include "platform/screens/DM.h"
#include "platform/screens/Grade.h"
#include "platform/screens/Variantes.h"
#include "platform/ui/Dialogos.h"

namespace staffdesk {

// Lists companies with the newest configuration row of each and, on the Salvar button, sets
// FASEAMENTO to 3 on the ticked rows. Executar only fills lista_ through Carregar; nothing is
// written until Salvar runs. lista_ is the state they share: Carregar fills it, the grid edits its
// Selecionado column and Salvar reads it back. Salvar ends with another Carregar, so the grid
// shows what the database holds after the commit.
class TnMoxDPAlterarGrupoFaseamentoeSocial : public pl::TnDMDovodOrozacxGrid {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e) {
    pl::TnAction& a = pl::NovaAction(c, l, e);
    a.Category = "15 Utilitários\\410 Correção";
    a.SetCaption("Alterar Grupo Faseamento de 2 para 3");
    a.MenuIndex = 199;
  }
  std::span<const pl::ParamItemDef> FormParams() const override;
  void DataModuleCreate() override {
    TnDMDovodOrozacxGrid::DataModuleCreate();
    SetNaoCriarTrans(true);
    // The columns have to be added before CreateDataSet, which builds the in-memory table from
    // them; the grid set-up and Salvar find them by these names.
    lista_.SetName("cdsEmpresas");
    lista_.AddField("Selecionado", pl::ftInteger);
    lista_.AddField("CodigoEmpresa", pl::ftInteger);
    lista_.AddField("NomeEmpresa", pl::ftString, 100);
    lista_.AddField("DataInicial", pl::ftDateTime);
    lista_.CreateDataSet();
  }
  void DepoisConfigurar(pl::TnFrmVisual& form) override {
    SetMsgTreeExibir(true);
    TnDMDovodOrozacxGrid::DepoisConfigurar(form);
    form.Caption = "eSocial - Alterar Grupo Faseamento de 2 para 3";
    ConfigurarCxGrid();
    pl::TnGradeTela& g = form.CriarGrade(&lista_, "cdsEmpresas");
    g.SetChave("CodigoEmpresa");
    // Leaves Selecionado as the column the user can edit, so the CodigoEmpresa and DataInicial
    // that Salvar uses as the update's key stay as loaded.
    g.SetColunasReadOnly("CodigoEmpresa;NomeEmpresa;DataInicial");
    g.SetColunasCheckBox("Selecionado");
    form.CriarToolButton("btnSalvarAlteracoes", "Salvar Alterações", 8, [this] { Salvar(); }, "Ctrl+Alt+S");
  }
  void ConfigurarCxGrid() override {
    TnDMDovodOrozacxGrid::ConfigurarCxGrid();
    GetGerenteGrid().SetDataSet(&lista_);
    GetGerenteGrid().MostrarOcultarAgrupamento(false);
  }
  void Executar() override {
    TnDMDovodOrozacxGrid::Executar();
    Carregar();
  }

 private:
  void Carregar() {
    const std::string empresas = pl::Trim(Param("pEmpresas"));
    // With no company given, the list takes the rows with TIPOAMBIENTE 1, FASEAMENTO 2 and
    // PORTEEMP 2; a given selection replaces these three conditions. Either text goes straight
    // after WHERE 1 = 1, so it has to open with AND.
    const std::string restricao =
        empresas.empty() ? std::string(" AND ECFG.TIPOAMBIENTE = 1  AND ECFG.FASEAMENTO = 2  AND CFGMOX.PORTEEMP = 2 ")
                         : pl::FilterInterval("ECFG.CODIGOEMPRESA", empresas, pl::tiNumeric, 0, true);
    // The MAX subqueries keep the newest row per company: with ESOCIALCFG rows of 2018-07-01 and
    // 2019-01-01, only the second is listed. Both joins are inner, so a company lacking a row in
    // either table does not appear.
    auto ds = pl::ExecutarSQL(
        "SELECT 0 AS SELECIONADO, E.CODIGOEMPRESA, E.NOMEEMPRESA, ECFG.DATAINICIAL FROM EMPRESA E JOIN ESOCIALCFG "
        "ECFG ON ECFG.CODIGOEMPRESA = E.CODIGOEMPRESA AND ECFG.DATAINICIAL = (SELECT MAX(C2.DATAINICIAL) FROM "
        "ESOCIALCFG C2 WHERE C2.CODIGOEMPRESA = E.CODIGOEMPRESA) JOIN CFGEMPRESAMOXOPCAO CFGMOX ON "
        "CFGMOX.CODIGOEMPRESA = E.CODIGOEMPRESA AND CFGMOX.DATAOPCAO = (SELECT MAX(O2.DATAOPCAO) FROM "
        "CFGEMPRESAMOXOPCAO O2 WHERE O2.CODIGOEMPRESA = E.CODIGOEMPRESA) WHERE 1 = 1" +
        restricao + " ORDER BY E.CODIGOEMPRESA");
    lista_.DisableControls();
    // Carregar runs again after a save, so the old rows go first or the companies would be listed
    // twice.
    lista_.EmptyDataSet();
    for (ds->First(); !ds->Eof(); ds->Next()) {
      lista_.Append();
      lista_.FieldByName("Selecionado")->SetAsInteger(0);
      lista_.FieldByName("CodigoEmpresa")->SetAsInteger(ds->FieldByName("CODIGOEMPRESA")->AsInteger());
      lista_.FieldByName("NomeEmpresa")->SetAsString(ds->FieldByName("NOMEEMPRESA")->AsString());
      lista_.FieldByName("DataInicial")->SetValue(ds->FieldByName("DATAINICIAL")->AsVariant());
      lista_.Post();
    }
    lista_.First();
    lista_.EnableControls();
  }
  void Salvar() {
    LimparMsgTreeLista();
    if (pl::nMessageDlg("Está certo desta alteração?", pl::mtConfirmation, {"Sim", "Não"}) != 0) return;
    std::vector<std::vector<pl::Variant>> linhas;
    // Collects one pair of company and start date per ticked row, in the order of :E and :D below.
    // The scan moves the cursor of the dataset the grid shows, hence the First after it.
    for (lista_.First(); !lista_.Eof(); lista_.Next())
      if (lista_.FieldByName("Selecionado")->AsInteger() == 1)
        linhas.push_back({lista_.FieldByName("CodigoEmpresa")->AsInteger(),
                          pl::Variant::FromDate(pl::DateOf(lista_.FieldByName("DataInicial")->AsDateTime()))});
    lista_.First();
    if (linhas.empty()) throw pl::Exception("Houve problemas na alteração.");
    {
      // The block ends the transaction before Carregar reads the list again. The ticked rows go in
      // one batch under one commit, so they change together or not at all.
      pl::TTransacao t;
      pl::ExecutarSQLLote(" UPDATE ESOCIALCFG    SET FASEAMENTO = 3  WHERE CODIGOEMPRESA = :E    AND DATAINICIAL = :D ",
                          linhas);
      t.Commit();
    }
    Carregar();
  }

  pl::TnClientDataSet lista_;
  static const pl::ParamItemDef Form[];
};

const pl::ParamItemDef TnMoxDPAlterarGrupoFaseamentoeSocial::Form[] = {
    {.Alias = "pEmpresas", .Caption = "Empresas", .Dicionario = "CODIGOEMPRESA", .ConsultMultSelect = true,
     .Hint = "Selecionar as empresas que serão alteradas o grupo do faseamento", .Tipo = pl::TnTipoValor::Intervalo},
};
std::span<const pl::ParamItemDef> TnMoxDPAlterarGrupoFaseamentoeSocial::FormParams() const { return Form; }

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnMoxDPAlterarGrupoFaseamentoeSocial);
