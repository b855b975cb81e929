// "Inativar Cadastros Histórico por Empresa": the company histories of job
// positions, functions or time schedules that only contracts terminated
// before a limit date still use are listed; the ticked ones take the
// suggested status in one transaction, and the list is built again.
#include <string>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Exceptions.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/db/builders/BlockCommand.h"
#include "platform/screens/DM.h"
#include "platform/screens/Grade.h"
#include "platform/screens/Variantes.h"
#include "platform/ui/Dialogos.h"
#include "staffdesk/utilities/CatalogoUtilitarios.h"

namespace staffdesk {

// Executar fills nClientDataSet through Listar, the user ticks rows in the grid bound to it, and
// Gravar turns the ticked rows into UPDATE statements and calls Listar again. The parameters read
// by the last Listar stay in the members, so Gravar writes the status that was checked when the
// list was built, not one changed on screen since.
class TnMoxDPInativarCadastrosHistoricoPorEmpresa : public pl::TnDMDovodOrozacxGrid {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e) {
    GerarAcaoUtilitario(c, l, e);
  }
  std::span<const pl::ParamItemDef> FormParams() const override;
  void DataModuleCreate() override {
    TnDMDovodOrozacxGrid::DataModuleCreate();
    // Gravar starts, commits and rolls back its own transaction.
    SetNaoCriarTrans(true);
    nClientDataSet.SetName("nClientDataSet");
    // Listar fills the fields by name, so each field added here needs a column with the same name,
    // in capitals, in the SELECT built there.
    nClientDataSet.AddField("Selecionado", pl::ftSmallint);
    nClientDataSet.AddField("CodigoTipo", pl::ftInteger);
    nClientDataSet.AddField("CodigoEmpresa", pl::ftInteger);
    nClientDataSet.AddField("Codigo", pl::ftInteger);
    nClientDataSet.AddField("Descricao", pl::ftString, 100);
    nClientDataSet.AddField("CodigoRelat", pl::ftInteger);
    nClientDataSet.AddField("DataInicial", pl::ftDate);
    nClientDataSet.AddField("Status", pl::ftInteger);
    nClientDataSet.CreateDataSet();
    nClientDataSet.FieldByName("Selecionado")->DisplayLabel = " ";
    nClientDataSet.FieldByName("Codigo")->DisplayLabel = "Código";
    nClientDataSet.FieldByName("Descricao")->DisplayLabel = "Descrição";
    nClientDataSet.FieldByName("CodigoRelat")->DisplayLabel = "Código Relativo na Matriz";
    nClientDataSet.FieldByName("DataInicial")->DisplayLabel = "Data Inicial";
    nClientDataSet.FieldByName("CodigoTipo")->Visible = false;
  }
  void DepoisConfigurar(pl::TnFrmVisual& form) override {
    SetMsgTreeExibir(true);
    TnDMDovodOrozacxGrid::DepoisConfigurar(form);
    form.Caption = "Inativar Cadastros Histórico por Empresa";
    ConfigurarCxGrid();
    pl::TnGradeTela& g = form.CriarGrade(&nClientDataSet, "nClientDataSet");
    // The start date is part of the key because one company and code can have several history
    // rows.
    g.SetChave("CodigoTipo;CodigoEmpresa;Codigo;DataInicial");
    // Everything but Selecionado is read-only, so ticking is the only edit. ConfigurarCxGrid
    // repeats this column list for the grid manager, and both must be kept in step.
    g.SetColunasReadOnly("CodigoTipo;CodigoEmpresa;Codigo;Descricao;CodigoRelat;DataInicial;Status");
    g.SetColunasOcultas("CodigoTipo");
    g.SetColunasCheckBox("Selecionado");
    g.SetDicionarioColuna("CodigoEmpresa", "CODIGOEMPRESA");
    g.SetDicionarioColuna("Status", "StatusHistEmp");
    // The lambda holds this object's pointer, so the data module has to live as long as the button
    // can be pressed.
    form.CriarToolButton("Gravar", "Gravar", 8, [this] { Gravar(); }, "Ctrl+R");
  }
  void ConfigurarCxGrid() override {
    TnDMDovodOrozacxGrid::ConfigurarCxGrid();
    GetGerenteGrid().SetDataSet(&nClientDataSet);
    GetGerenteGrid().SetGridAutoInsert(false);
    GetGerenteGrid().Colunas().SetVisivel("CodigoTipo", false);
    GetGerenteGrid().Colunas().SetReadOnly("CodigoTipo;CodigoEmpresa;Codigo;Descricao;CodigoRelat;DataInicial;Status",
                                           true);
  }
  void Executar() override {
    TnDMDovodOrozacxGrid::Executar();
    Listar();
  }

 private:
  // Runs both on execution and after each save, and reads the parameters afresh each time.
  void Listar() {
    FCodigoEmpresa = pl::Trim(Param("pCodigoEmpresa"));
    // Blank or non-numeric parameters become 0, which is a real choice in the combos: Cargo here,
    // and Inativo for the two statuses.
    FCadastros = pl::StrToIntDef(pl::Trim(Param("pCadastro")), 0);
    FStatusAtual = pl::StrToIntDef(pl::Trim(Param("pStatusAtual")), 0);
    FStatusSugerido = pl::StrToIntDef(pl::Trim(Param("pStatusSugerido")), 0);
    // Equal statuses would make the update pointless. Leaving both blank also ends here, since 0
    // equals 0.
    if (FStatusAtual == FStatusSugerido) throw pl::Exception("Informe o Status Atual diferente do Status Sugerido!");
    // Without a limit date the SQL compares DATADEM with NULL, which is never true, so the first
    // EXISTS fails and the list stays empty.
    const std::string limite =
        pl::Trim(Param("pDataLimite")).empty() ? "NULL" : pl::DataParaSQL(Item("pDataLimite").GetAsDate());
    const std::string tipo = pl::InteiroParaSQL(FCadastros), status = pl::InteiroParaSQL(FStatusAtual);
    // Users of a registration: a contract terminated on or before the limit,
    // and none active at it (terminated on or after it, or not terminated).
    auto usos = [&](const std::string& usuarios) {
      // The text in usuarios is used twice and must end inside an open WHERE with the contract
      // aliased FC. A registration no contract uses fails the first test and is not listed. A
      // termination exactly on the limit meets both tests and so blocks the row: with the limit on
      // day 30, a sole user terminated on day 10 lets it through, one terminated on day 30 does
      // not.
      return " AND EXISTS (SELECT 1 " + usuarios + " AND FC.DATADEM <= " + limite + ") AND NOT EXISTS (SELECT 1 " +
             usuarios + " AND (FC.DATADEM IS NULL OR FC.DATADEM >= " + limite + "))";
    };
    // The condition refers to H, the history row of the outer SELECT, which ties the contracts to
    // the registration being tested.
    auto contratos = [](const std::string& tabela, const std::string& cond) {
      return "FROM " + tabela + " U JOIN FUNCCONTRATO FC ON FC.CODIGOEMPRESA = U.CODIGOEMPRESA AND FC.CODIGOFUNCCONTR "
             "= U.CODIGOFUNCCONTR WHERE " + cond;
    };
    auto selecao = [&](int kind, const std::string& tabela, const std::string& codigo, const std::string& descricao,
                       const std::string& relat, const std::string& cond) {
      // The test of kind against the chosen type switches whole SELECTs on or off. With type 1 the
      // three branches carry 0 = 1, 1 = 1 and 2 = 1, so only the function branch returns rows.
      // SELECIONADO starts at 0, leaving every row unticked.
      return "SELECT DISTINCT 0 AS SELECIONADO, " + pl::InteiroParaSQL(kind) + " AS CODIGOTIPO, H.CODIGOEMPRESA, H." +
             codigo + " AS CODIGO, " + descricao + " AS DESCRICAO, H." + relat +
             " AS CODIGORELAT, H.DATAINICIAL, H.STATUS FROM " + tabela + " H WHERE " + pl::InteiroParaSQL(kind) +
             " = " + tipo + pl::FiltroInclusion("H.CODIGOEMPRESA", FCodigoEmpresa, true) + " AND H.STATUS = " + status +
             cond;
    };
    // UNION needs the same columns in the same order in each branch, which selecao ensures. The
    // final sort by position is company, code and start date.
    const std::string sql =
        selecao(0, "CARGOEMPRESA", "CODIGOCARGO",
                "(SELECT C.DESCRCARGO FROM CARGO C WHERE C.CODIGOCARGO = H.CODIGOCARGO)", "CODIGOCARGORELAT",
                usos(contratos("FUNCCARGO", "U.CODIGOEMPRESA = H.CODIGOEMPRESA AND U.CODIGOCARGO = H.CODIGOCARGO"))) +
        " UNION " +
        selecao(1, "FUNCAOEMPRESA", "CODIGOFUNCAO",
                "(SELECT F.DESCRFUNCAO FROM FUNCAO F WHERE F.CODIGOFUNCAO = H.CODIGOFUNCAO)", "CODIGOFUNCAORELAT",
                usos(contratos("FUNCCARGO", "U.CODIGOEMPRESA = H.CODIGOEMPRESA AND U.CODIGOFUNCAO = H.CODIGOFUNCAO"))) +
        " UNION " +
        selecao(2, "HORARIOEMPRESA", "CODIGOHORARIO",
                "(SELECT HR.DESCRHORARIO FROM HORARIO HR WHERE HR.CODIGOHORARIO = H.CODIGOHORARIO)",
                "CODIGOHORARIORELAT",
                // per work schedule holding the time schedule: any one qualifies
                " AND EXISTS (SELECT 1 FROM ESCALADETALHE ED WHERE ED.CODIGOHORARIO = H.CODIGOHORARIO" +
                    usos(contratos("FUNCESCALA",
                                   "U.CODIGOEMPRESA = H.CODIGOEMPRESA AND U.CODIGOESCALA = ED.CODIGOESCALA")) +
                    ")") +
        " ORDER BY 3, 4, 7";
    ACurDados = pl::ExecutarSQL(sql);
    nClientDataSet.DisableControls();
    // The grid is bound to this data set, so it is emptied and refilled rather than replaced.
    // Controls are off meanwhile to avoid a redraw per row.
    nClientDataSet.EmptyDataSet();
    for (ACurDados->First(); !ACurDados->Eof(); ACurDados->Next()) {
      nClientDataSet.Append();
      for (int i = 0; i < nClientDataSet.FieldCount(); ++i) {
        pl::TField* f = nClientDataSet.Fields(i);
        // The field names are in mixed case and the query's aliases in capitals, hence UpperCase.
        f->SetValue(ACurDados->FieldByName(pl::UpperCase(f->FieldName()))->AsVariant());
      }
      nClientDataSet.Post();
    }
    nClientDataSet.First();
    nClientDataSet.EnableControls();
  }

  void Gravar() {
    if (nClientDataSet.IsEmpty()) return;
    if (pl::nMessageDlg("Confirma Atualização dos Dados?", pl::mtConfirmation, {"Sim", "Não"}) != 0) return;
    pl::TnDMConexao& con = *pl::nDMConexao();
    pl::TAutoExecBlockCommand bloco(&con, con.PegarTipoCon(), 100);
    nClientDataSet.DisableControls();
    // Started before the first AddCommand, so that anything the block sends while it is being
    // filled already belongs to the transaction.
    con.StartTransaction(1, true, false);
    try {
      for (nClientDataSet.First(); !nClientDataSet.Eof(); nClientDataSet.Next()) {
        if (nClientDataSet.FieldByName("Selecionado")->AsInteger() != 1) continue;
        const char* tabela = nullptr;
        const char* coluna = nullptr;
        // Maps the kind that selecao wrote into each row back to its table and code column. A new
        // kind needs a branch in both places.
        switch (nClientDataSet.FieldByName("CodigoTipo")->AsInteger()) {
          case 0: tabela = "CARGOEMPRESA"; coluna = "CODIGOCARGO"; break;
          case 1: tabela = "FUNCAOEMPRESA"; coluna = "CODIGOFUNCAO"; break;
          case 2: tabela = "HORARIOEMPRESA"; coluna = "CODIGOHORARIO"; break;
          default: throw pl::Exception("Tabela Inválida");
        }
        bloco.AddCommand(std::string(" UPDATE ") + tabela + "  SET STATUS = " + pl::InteiroParaSQL(FStatusSugerido) +
                         "  WHERE CODIGOEMPRESA = " +
                         pl::InteiroParaSQL(nClientDataSet.FieldByName("CodigoEmpresa")->AsInteger()) + "  AND " +
                         coluna + " = " + pl::InteiroParaSQL(nClientDataSet.FieldByName("Codigo")->AsInteger()));
      }
      // Runs the queued updates before the commit; without it, commands still waiting in the block
      // would be left out.
      bloco.ExecuteBlock();
      con.Commit(1);
    } catch (...) {
      // Also reached by the exception for an unknown kind, so one bad row undoes the whole batch.
      // The list is not rebuilt and the ticks remain.
      con.RollBack(1);
      nClientDataSet.EnableControls();
      throw;
    }
    nClientDataSet.EnableControls();
    // With unchanged parameters, the updated rows no longer have the current status and drop out
    // of the new list.
    Listar();
  }

  pl::TnClientDataSet nClientDataSet;
  // Holds the last query result, which Listar copies into nClientDataSet; the next listing
  // replaces it.
  std::unique_ptr<pl::TnClientDataSet> ACurDados;
  std::string FCodigoEmpresa;
  // The initial values are overwritten by Listar before any use. Status 1 is Ativo and 0 is
  // Inativo, as in the combos below.
  int FCadastros = 0, FStatusAtual = 1, FStatusSugerido = 0;

  static const pl::ParamItemDef Form[];
};

// The numbers in the pCadastro combo are the kinds used by selecao and by the switch in Gravar, so
// they cannot be renumbered alone. pCodigoEmpresa is text because several companies may be
// selected, and it goes to the filter as a list.
const pl::ParamItemDef TnMoxDPInativarCadastrosHistoricoPorEmpresa::Form[] = {
    {.Alias = "pCodigoEmpresa", .Caption = "Empresas", .Dicionario = "CodigoEmpresa", .ConsultMultSelect = true,
     .Hint = "Selecionar as empresas que serão iniciadas no eSocial", .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "pCadastro", .Caption = "Cadastros", .CtrlType = pl::ntcComboBox,
     .CtrlNameValues = "Cargo=0;Função=1;Horário=2;", .Hint = "Cadastros"},
    {.Alias = "pStatusAtual", .Caption = "Status Atual", .CtrlType = pl::ntcComboBox,
     .CtrlNameValues = "Ativo=1;Inativo=0;", .Hint = "Cadastros"},
    {.Alias = "pStatusSugerido", .Caption = "Status Sugerido", .CtrlType = pl::ntcComboBox,
     .CtrlNameValues = "Ativo=1;Inativo=0;", .Hint = "Cadastros"},
    {.Alias = "pDataLimite", .Caption = "Data Limite", .Dicionario = "DICDATA",
     .Hint = "Data limite de contratos ativos para envio dos cadastros"},
};
std::span<const pl::ParamItemDef> TnMoxDPInativarCadastrosHistoricoPorEmpresa::FormParams() const { return Form; }

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnMoxDPInativarCadastrosHistoricoPorEmpresa);
