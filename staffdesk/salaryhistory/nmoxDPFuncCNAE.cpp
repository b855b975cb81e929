/*
 * Loads the latest FUNCLEGAIS row of each contract of one company into an in-memory grid and
 * writes corrected activity and reason codes back. Executar fills grade_ and stamps two text
 * signatures on each row; posting a row in the grid refreshes one of them, and actGravarExecute
 * saves the rows where the two differ. The grid events that keep the signatures current are
 * installed by DepoisConfigurar. While rows are loading, carregando_ holds off the change flag and
 * blocks saving. Cancelling simply loads everything again.
 */
#include "staffdesk/salaryhistory/nmoxDPFuncCNAE.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/Grade.h"
#include "platform/ui/Progresso.h"

using namespace pl;

namespace staffdesk {

namespace {

// Both the load loop and the signature walk this list, so a name added here must also exist in the
// query and in grade_.
constexpr const char* kCampos[] = {"CODIGOEMPRESA", "CodigoFuncContr", "DATAINICIAL", "CODIGOATIVFEDERAL",
                                   "CODIGOMOTIVO"};

// Null becomes empty text, so a null and an empty string count as the same value when signatures
// are compared.
std::string Exibir(const TField& f) {
  if (f.IsNull()) return {};
  if (f.DataType() == ftDate) return FormatDateTime("dd/mm/yyyy", f.AsDateTime());
  return f.AsString();
}

}  // namespace

void TnmoxDPFuncCNAE::GerarPrincAction(const TnClassInfo& c, TnActionList& l, const TnNotifyEvent& e) {
  TnAction& a = NovaAction(c, l, e);
  a.Category = "02 Funcionários\\030 Históricos";
  a.SetCaption("CNAEs por Funcionário");
  a.MenuIndex = 101;
}

const ParamItemDef TnmoxDPFuncCNAE::Form[] = {
    {.Alias = "pCodigoEmpresa", .Caption = "Codigo Empresa", .Dicionario = "codigoempresa", .Enabled = false,
     .Tipo = TnTipoValor::Inteiro},
};

std::span<const ParamItemDef> TnmoxDPFuncCNAE::FormParams() const { return Form; }

// The separator depends on the position as well as on r being empty, so a null first field still
// keeps its place: "1|42|01/03/2024|77|5" becomes "|42|01/03/2024|77|5".
std::string TnmoxDPFuncCNAE::Assinatura(const TnClientDataSet& ds) {
  std::string r;
  for (const char* c : kCampos) r += (r.empty() && c == kCampos[0] ? "" : "|") + Exibir(*ds.FieldByName(c));
  return r;
}

// Compares stored texts, so an edit counts only after the row is posted and BeforePost has rebuilt
// TEMALTERACAO.
bool TnmoxDPFuncCNAE::Alterada(const TnClientDataSet& ds) {
  return ds.FieldByName("TEMALTERACAO")->AsString() != ds.FieldByName("DADOBANCO")->AsString();
}

void TnmoxDPFuncCNAE::DataModuleCreate() {
  TnDMDovodOrozaTab::DataModuleCreate();
  // Each row is written in a transaction of its own.
  SetNaoCriarTrans(true);
  SetDBGridOrdenar(false);
  SetAutoSizeScrollParam(false);
  SetPesquisa(false);
  SetDBGridReadOnly(false);
  SetActionGravar(true);
  SetActionCancelar(true);
  grade_.AddField("CODIGOEMPRESA", ftSmallint);
  grade_.AddField("CodigoFuncContr", ftSmallint);
  grade_.AddField("DATAINICIAL", ftDate);
  grade_.AddField("CODIGOATIVFEDERAL", ftString, 20);
  grade_.AddField("CODIGOMOTIVO", ftInteger);
  grade_.AddField("DADOBANCO", ftString, 200);
  grade_.AddField("TEMALTERACAO", ftString, 200);
  nDatasource = &grade_;
}

void TnmoxDPFuncCNAE::AntesConfigurar(TnFrmVisual& form) {
  TnDMDovodOrozaTab::AntesConfigurar(form);
  grade_.Close();
  grade_.CreateDataSet();
}

void TnmoxDPFuncCNAE::DepoisConfigurar(TnFrmVisual& form) {
  TnDMDovodOrozaTab::DepoisConfigurar(form);
  form.Caption = "CNAEs por Funcionário";
  // Rows of a legal history are never deleted from this grid.
  form.CriarToolButton("DeletarGrid", "Excluir", -1, [] {}, "Ctrl+Del").Visible = false;
  Item("pCodigoEmpresa").SetValue(PegarValorExternalVar("gCodigoEmpresaAtiva"));
  CriarTab("Atividade Federal por Funcionário");
  TnGradeTela& g = form.CriarGrade(&grade_);
  g.Caption = "Atividade Federal por Funcionário";
  g.SetChave("CODIGOEMPRESA;CodigoFuncContr");
  // The first three columns are the key in the update's where clause; editing them would make the
  // save address another row. Only the activity and the reason stay open.
  g.SetColunasReadOnly("CODIGOEMPRESA;CodigoFuncContr;DATAINICIAL;DADOBANCO;TEMALTERACAO");
  g.PermiteIncluir = false;
  g.PermiteExcluir = false;
  g.OnChange = [this](TField&) {
    if (!carregando_) SetTemAlteracao(true);
  };
  // The company is set first because the signature built on the next line includes it.
  g.BeforePost = [this](TnClientDataSet& ds) {
    ds.FieldByName("CODIGOEMPRESA")->SetAsInteger(empresa_);
    ds.FieldByName("TEMALTERACAO")->SetAsString(Assinatura(ds));
  };
  g.AfterPost = [this](TnClientDataSet&) {
    if (!carregando_) SetTemAlteracao(true);
  };
  SetTemAlteracao(false);
  EdEnabledField("pCodigoEmpresa", false);
}

void TnmoxDPFuncCNAE::Executar() {
  TnDMDovodOrozaTab::Executar();
  empresa_ = StrToIntDef(Trim(Param("pCodigoEmpresa")), 0);
  SetTemAlteracao(false);
  carregando_ = true;
  // The subquery has no upper date limit: with rows at 01/01/2022 and 01/05/2024 only the second
  // is loaded, even if that date is still ahead.
  auto ds = ExecutarSQL(
      "select FL.CODIGOEMPRESA , FL.CodigoFuncContr , FL.DATAINICIAL , FL.CODIGOATIVFEDERAL , FL.CODIGOMOTIVO from "
      "FUNCLEGAIS FL where FL.codigoempresa = :pCodigoEmpresa and FL.DATAINICIAL = (select max(F.DataInicial) from "
      "FUNCLEGAIS F where F.CODIGOEMPRESA = FL.codigoempresa and F.CodigoFuncContr = FL.CodigoFuncContr)",
      Variant(empresa_));
  grade_.EmptyDataSet();
  if (!ds->IsEmpty()) {
    TnFraProgresso& p = GetProgresso();
    p.MostrarSimples();
    p.ConfigurarProgressoTotal(*ds, "Buscando Histórico Legais...");
    for (ds->First(); !ds->Eof(); ds->Next()) {
      grade_.Append();
      for (const char* c : kCampos) grade_.FieldByName(c)->SetAsVariant(ds->FieldByName(c)->AsVariant());
      const std::string a = Assinatura(grade_);
      // Both columns start out equal, so a freshly loaded row is not seen as altered.
      grade_.FieldByName("DADOBANCO")->SetAsString(a);
      grade_.FieldByName("TEMALTERACAO")->SetAsString(a);
      grade_.Post();
      p.IncProgressoTotal();
    }
    p.Esconder();
    grade_.SetIndexFieldNames("CODIGOEMPRESA;CodigoFuncContr");
    grade_.First();
    // Folds the loaded rows into the base data, so they no longer stand in the change log as
    // inserts.
    grade_.MergeChangeLog();
  }
  carregando_ = false;
}

void TnmoxDPFuncCNAE::actGravarExecute(void* sender) {
  TnDMDovodOrozaTab::actGravarExecute(sender);
  if (carregando_) return;
  // Posting a row still being edited refreshes its signature; without this the loop below would
  // not notice the last correction.
  if (grade_.State() == TDataSetState::dsEdit || grade_.State() == TDataSetState::dsInsert) grade_.Post();
  SetTemAlteracao(false);
  TnFraProgresso& p = GetProgresso();
  p.MostrarSimples();
  p.ConfigurarProgressoTotal(grade_, "Atualizando Alterações...");
  for (grade_.First(); !grade_.Eof(); grade_.Next()) {
    p.IncProgressoTotal();
    if (!Alterada(grade_)) continue;
    try {
      // One transaction per row means that rows committed before a failure stay saved.
      TTransacao transacao(nDMConexao(), 1);
      const Variant ativ = grade_.FieldByName("CODIGOATIVFEDERAL")->AsVariant();
      const Variant motivo = grade_.FieldByName("CODIGOMOTIVO")->AsVariant();
      const Variant empresa = grade_.FieldByName("CODIGOEMPRESA")->AsVariant();
      const Variant contrato = grade_.FieldByName("CodigoFuncContr")->AsVariant();
      const Variant data = grade_.FieldByName("DATAINICIAL")->AsVariant();
      // A result of 0 means no row had this key, and the same five values then go to
      // FuncLegaisIns, with the key first instead of last.
      if (ExecutarSQLDireto("update FUNCLEGAIS set CODIGOATIVFEDERAL = :pCODIGOATIVFEDERAL , CODIGOMOTIVO = "
                            ":pCODIGOMOTIVO where CODIGOEMPRESA = :pCodigoEmpresa and CodigoFuncContr = "
                            ":pCodigoFuncContr and DATAINICIAL = :pDataInicial",
                            VarArrayOf({ativ, motivo, empresa, contrato, data})) == 0)
        ExecutarSQLDireto("FuncLegaisIns", VarArrayOf({empresa, contrato, data, ativ, motivo}));
      // Matching signatures make the next save skip this row. The index fields are not touched, so
      // the row keeps its place and the loop does not lose its position.
      grade_.Edit();
      grade_.FieldByName("DADOBANCO")->SetAsString(Assinatura(grade_));
      grade_.Post();
      transacao.Commit();
    } catch (const std::exception&) {
      p.Esconder();
      // The first failing row ends the whole save; altered rows after it keep differing signatures
      // and are picked up by a later save.
      throw Exception("Erro ao gravar dados no banco!");
    }
  }
  p.Esconder();
  grade_.First();
}

void TnmoxDPFuncCNAE::actCancelarExecute(void* sender) {
  TnDMDovodOrozaTab::actCancelarExecute(sender);
  // The unposted edit is dropped before Executar empties and refills the dataset.
  if (grade_.Active() && (grade_.State() == TDataSetState::dsEdit || grade_.State() == TDataSetState::dsInsert)) grade_.Cancel();
  SetTemAlteracao(false);
  Executar();
}

PL_REGISTER_CLASS(TnmoxDPFuncCNAE);

}  // namespace staffdesk
