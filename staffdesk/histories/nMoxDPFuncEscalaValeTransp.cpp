/*
 * Lists the contracts of a company with the transport voucher scale in force on a chosen date, and
 * then either opens new histories or removes existing ones. Consultar reads the operation, end
 * date and target scale into members, which PreencherLinha applies to each row and Inserir uses
 * when writing. It also loads two lookup datasets that the removal needs later. Removal runs from
 * a toolbar button that is enabled only in that mode, and the list is reloaded afterwards.
 */
#include "staffdesk/histories/nMoxDPFuncEscalaValeTransp.h"

#include <utility>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SQLDataSet.h"
#include "platform/db/SqlFiltros.h"
#include "platform/screens/Excecoes.h"
#include "platform/ui/Dialogos.h"
#include "wagebase/shared-rules/nMoxOMantemLancamentoEscalaValeTransporte.h"

using namespace pl;

namespace staffdesk {

void TnMoxDPFuncEscalaValeTransp::GerarPrincAction(const TnClassInfo& c, TnActionList& l, const TnNotifyEvent& e) {
  TnAction& a = NovaAction(c, l, e);
  a.Category = "02 Funcionários\\030 Históricos\\240 Vale Transporte";
  a.SetCaption("Lançamentos");
  a.MenuIndex = 15;
}

// The operation is 0 to include and 1 to exclude. The target scale and the scale filter share a
// dictionary entry but differ in use: one is written to the rows, the other restricts which
// contracts are listed.
const ParamItemDef TnMoxDPFuncEscalaValeTransp::Form[] = {
    {.Alias = "pCodigoEmpresa", .Dicionario = "CODIGOEMPRESA", .Hint = "Empresa"},
    {.Alias = "pTipoDML", .Caption = "Tipo Operação", .CtrlType = ntcRadioGroup, .CtrlNameValues = "Incluir=0;Excluir=1",
     .Value = "0"},
    {.Alias = "pDataInicial", .Caption = "Data Inicial", .Dicionario = "DICDATA", .CtrlType = ntcActData},
    {.Alias = "pDataFinal", .Caption = "Data Final", .Dicionario = "DICDATA"},
    {.Alias = "pCodigoEscalaValeTranspDestino", .Caption = "Escala Destino", .Dicionario = "CODIGOESCVT"},
    {.Alias = "pCodigoFuncContr", .Dicionario = "CODIGOFUNCCONTR", .CaptionSeparador = "Filtros",
     .Tipo = TnTipoValor::Intervalo},
    {.Alias = "pCodigoEscalaValeTransp", .Dicionario = "CODIGOESCVT", .Tipo = TnTipoValor::Intervalo},
};

std::span<const ParamItemDef> TnMoxDPFuncEscalaValeTransp::FormParams() const { return Form; }

// The names match the column aliases of the main query in Consultar. RegistroAlterado has no
// column there and is set by PreencherLinha.
void TnMoxDPFuncEscalaValeTransp::CriarCampos(TnClientDataSet& ds) {
  ds.AddField("CodigoEmpresa", ftInteger);
  ds.AddField("CodigoFuncContr", ftInteger);
  ds.AddField("NomeFuncContr", ftString, 100);
  ds.AddField("DataInicial", ftDate);
  ds.AddField("DataFinal", ftDate);
  ds.AddField("CodigoEscalaValeTransp", ftInteger);
  ds.AddField("NomeEscalaValeTransp", ftString, 60);
  ds.AddField("RegistroAlterado", ftBoolean);
}

void TnMoxDPFuncEscalaValeTransp::DepoisConfigurar(TnFrmVisual& form) {
  TnMoxDPLancHistorico::DepoisConfigurar(form);
  excluir_ = &form.CriarToolButton("DeletarGrid", "Excluir Registro da Lista", 6, [this] { ExcluirHistoricos(); },
                                   "Ctrl+Del");
  // Starts disabled because no operation has been read yet; DepoisCarregar decides after each
  // load.
  excluir_->Enabled = false;
  SetMostrarParams("pDataInicial;pDataFinal");
}

std::unique_ptr<TnClientDataSet> TnMoxDPFuncEscalaValeTransp::Consultar(const std::string&) {
  operacao_ = StrToIntDef(Trim(Param("pTipoDML")), 0);
  // 0 stands for no end date given, and PreencherLinha then leaves the row's own end date alone.
  dataFinal_ = Trim(Param("pDataFinal")).empty() ? 0 : Item("pDataFinal").GetAsDate();
  destino_ = Trim(Param("pCodigoEscalaValeTranspDestino"));
  const std::string contratos = Trim(Param("pCodigoFuncContr"));
  const Variant data = Variant::FromDate(dataOpcao_);
  // Histories that start after the chosen date. The result is kept in a member because
  // ExcluirHistoricos hands it to each removal.
  posteriores_ = ExecutarSQL("SELECT VT.CODIGOEMPRESA, VT.CODIGOFUNCCONTR, VT.DATAINICIAL FROM FUNCESCALAVALETRANSP VT "
                             " WHERE VT.CODIGOEMPRESA = :pCodigoEmpresa AND VT.DATAINICIAL > :pDataInicial " +
                                 FilterInterval("VT.CODIGOFUNCCONTR", contratos) +
                                 " ORDER BY VT.CODIGOEMPRESA, VT.CODIGOFUNCCONTR",
                             VarArrayOf({empresa_, data}));
  posteriores_->SetIndexFieldNames("CODIGOEMPRESA;CODIGOFUNCCONTR");
  // Contracts and scales with voucher quantities dated on or after the start of a history that
  // begins on or after the chosen date. DISTINCT reduces the daily rows to one for each contract
  // and scale.
  calculados_ = ExecutarSQL(
      "SELECT DISTINCT EV.CODIGOEMPRESA, EV.CODIGOFUNCCONTR, EV.CODIGOESCVT FROM QTDEVTRANSPDET EV "
      "  JOIN FUNCESCALAVALETRANSP VT ON VT.CODIGOEMPRESA = EV.CODIGOEMPRESA "
      "   AND VT.CODIGOFUNCCONTR = EV.CODIGOFUNCCONTR AND VT.CODIGOESCVT = EV.CODIGOESCVT "
      "   AND EV.DATA >= VT.DATAINICIAL "
      " WHERE VT.CODIGOEMPRESA = :pCodigoEmpresa AND VT.DATAINICIAL >= :pDataInicial " +
          FilterInterval("EV.CODIGOFUNCCONTR", contratos) + " ORDER BY EV.CODIGOEMPRESA, EV.CODIGOFUNCCONTR, EV.CODIGOESCVT",
      VarArrayOf({empresa_, data}));
  calculados_->SetIndexFieldNames("CODIGOEMPRESA;CODIGOFUNCCONTR;CODIGOESCVT");
  // Outer joins keep contracts that have no history yet, with empty scale columns, so one can be
  // opened for them. A scale filter removes those rows, because a null matches no value. Contracts
  // dismissed before the date are left out. Here the date appears first in the text, so the
  // parameters go in the reverse order of the two queries above.
  return ExecutarSQL(
      "SELECT FC.CODIGOEMPRESA, FC.CODIGOFUNCCONTR, FP.NOMEFUNC AS NOMEFUNCCONTR, VT.DATAINICIAL, VT.DATAFINAL, "
      "       VT.CODIGOESCVT AS CODIGOESCALAVALETRANSP, E.DESCRESCVT AS NOMEESCALAVALETRANSP "
      "  FROM FUNCCONTRATO FC "
      "  JOIN FUNCPESSOA FP ON FP.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA "
      "  LEFT JOIN FUNCESCALAVALETRANSP VT ON VT.CODIGOEMPRESA = FC.CODIGOEMPRESA "
      "   AND VT.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR "
      "   AND VT.DATAINICIAL = (SELECT MAX(V2.DATAINICIAL) FROM FUNCESCALAVALETRANSP V2 "
      "                          WHERE V2.CODIGOEMPRESA = FC.CODIGOEMPRESA AND V2.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR "
      "                            AND V2.DATAINICIAL <= :pDataInicial) "
      "  LEFT JOIN ESCALAVT E ON E.CODIGOESCVT = VT.CODIGOESCVT "
      " WHERE FC.CODIGOEMPRESA = :pCodigoEmpresa AND (FC.DATADEM IS NULL OR FC.DATADEM >= :pDataInicial) " +
          FilterInterval("FC.CODIGOFUNCCONTR", contratos) +
          FilterInterval("VT.CODIGOESCVT", Trim(Param("pCodigoEscalaValeTransp"))) +
          " ORDER BY FC.CODIGOEMPRESA, FC.CODIGOFUNCCONTR, FP.NOMEFUNC, VT.DATAINICIAL, VT.CODIGOESCVT",
      VarArrayOf({data, empresa_}));
}

void TnMoxDPFuncEscalaValeTransp::PreencherLinha(const TnClientDataSet&) {
  TField* marca = linhas_.FieldByName("RegistroAlterado");
  marca->SetAsBoolean(false);
  // Where EhCloud() holds, empty dates become day 1 instead of null, so the null test on the end
  // date further down no longer applies and the comparison alone decides.
  if (EhCloud())
    for (const char* f : {"DataInicial", "DataFinal"})
      if (linhas_.FieldByName(f)->IsNull()) linhas_.FieldByName(f)->SetAsVariant(Variant::FromDate(1));
  // A removal shows the histories as they are stored, so nothing is changed or marked.
  if (Exclusao()) return;
  TField* escala = linhas_.FieldByName("CodigoEscalaValeTransp");
  // Only a real difference marks the row: with target 5, a row already on scale 5 stays unmarked
  // unless its end date changes. The code is set before AposMudarCampo runs, since that reads it
  // from the field to fetch the description.
  if (!destino_.empty() && escala->AsString() != destino_) {
    escala->SetAsString(destino_);
    AposMudarCampo(*escala);
    marca->SetAsBoolean(true);
    SetTemAlteracao(true);
  }
  TField* fim = linhas_.FieldByName("DataFinal");
  if (dataFinal_ != 0 && (fim->IsNull() || fim->AsDateTime() != dataFinal_)) {
    fim->SetAsVariant(Variant::FromDate(dataFinal_));
    marca->SetAsBoolean(true);
    SetTemAlteracao(true);
  }
}

void TnMoxDPFuncEscalaValeTransp::DepoisCarregar() {
  // The button exists only after DepoisConfigurar, so a load before that finds a null pointer
  // here.
  if (excluir_) excluir_->Enabled = Exclusao();
}

void TnMoxDPFuncEscalaValeTransp::ValidarCampo(TField& campo, const Variant& valor) {
  // An empty, zero or negative code passes without a lookup; Gravavel later keeps such rows from
  // being written.
  if (!SameText(campo.FieldName(), "CodigoEscalaValeTransp") || valor.IsClear() || valor.AsInteger() <= 0) return;
  if (!nDMSQLDataSet().PegarTemRegistro("ESCALAVT", "DESCRESCVT", "CODIGOESCVT = " + InteiroParaSQL(valor.AsInteger())))
    throw EnField(campo, "Código para escala inválido.");
}

void TnMoxDPFuncEscalaValeTransp::AposMudarCampo(TField& campo) {
  if (!SameText(campo.FieldName(), "CodigoEscalaValeTransp")) return;
  TField* descr = linhas_.FieldByName("NomeEscalaValeTransp");
  // An empty code and a code that is not found both lead to a cleared description, so the old name
  // never stays beside a new code.
  const Variant v = campo.IsNull() ? Variant::Null()
                                   : nDMSQLDataSet().PegarValorCampo("ESCALAVT", "DESCRESCVT",
                                                                     "CODIGOESCVT = " + InteiroParaSQL(campo.AsInteger()));
  if (v.IsClear()) descr->Clear();
  else descr->SetAsString(v.AsString());
}

bool TnMoxDPFuncEscalaValeTransp::Gravavel() const {
  // A contract without entry and without a scale chosen has nothing to open.
  return (EhCloud() || Marcado()) && linhas_.FieldByName("CodigoEscalaValeTransp")->AsInteger() > 0;
}

// Works on the current row of the list. The new history starts on the date chosen in the form, not
// on the date shown in the row, and an end date of 0 means none was given.
void TnMoxDPFuncEscalaValeTransp::Inserir(int contrato) {
  TnGerarHistoricoEscVlTransp g;
  g.CodigoEmpresa = empresa_;
  g.CodigoFuncContr = contrato;
  g.DataInicial = dataOpcao_;
  g.DataFinal = dataFinal_;
  g.CodigoEscVT = linhas_.FieldByName("CodigoEscalaValeTransp")->AsInteger();
  g.GravarHistoricoEscVlTransp();
}

void TnMoxDPFuncEscalaValeTransp::ExcluirHistoricos() {
  LimparMsgTreeLista();
  // The notices of the removal, listed once every row was handled.
  std::vector<std::pair<int, std::string>> avisos;
  // Leaves before the controls are disabled, so there is nothing to restore on this path.
  if (linhas_.IsEmpty()) return;
  linhas_.DisableControls();
  linhas_.First();
  // The answer is the position in the button list, so 0 is "Sim". Any other answer enables the
  // controls again and aborts before a single row is handled.
  if (nMessageDlg("Deseja realmente remover os históricos selecionados?", mtWarning, {"Sim", "Não"}, 0, 1) != 0) {
    linhas_.EnableControls();
    throw EAbort();
  }
  try {
    for (linhas_.First(); !linhas_.Eof(); linhas_.Next()) {
      // A new object for each row, so the outcome and message of one removal cannot carry over to
      // the next.
      TnGerarExclusaoHistoricoEscVlTransp x;
      x.CodigoEmpresa = empresa_;
      x.CodigoFuncContr = linhas_.FieldByName("CodigoFuncContr")->AsInteger();
      x.NomeFuncionario = linhas_.FieldByName("NomeFuncContr")->AsString();
      x.DataInicial = linhas_.FieldByName("DataInicial")->IsNull() ? 0 : linhas_.FieldByName("DataInicial")->AsDateTime();
      x.CodigoEscala = linhas_.FieldByName("CodigoEscalaValeTransp")->AsInteger();
      // The removal only borrows these datasets. They belong to this object and stay valid until
      // Consultar replaces them.
      x.CurEscalaVTSupDataInicial = posteriores_.get();
      x.CurQtdeVTransp = calculados_.get();
      x.GravarExclusaoEscalaVT();
      // A refused removal does not stop the loop; its reason is listed as a warning beside the
      // successes.
      if (x.Excluido()) avisos.emplace_back(ntMsgConfirmacao, "Excluido com sucesso! " + x.MensagemAviso());
      else avisos.emplace_back(ntMsgAviso, "Históricos de escala não Excluida! " + x.MensagemAviso());
    }
  } catch (...) {
    // Without this the grid would stay frozen after a failure. The notices gathered so far are not
    // shown in that case.
    linhas_.EnableControls();
    throw;
  }
  for (const auto& [tipo, texto] : avisos) MsgTree(tipo, texto);
  linhas_.EnableControls();
  // Reloads after all removals, so the list and both lookup datasets reflect what is left.
  Carregar();
}

PL_REGISTER_CLASS(TnMoxDPFuncEscalaValeTransp);

}  // namespace staffdesk
