/*
 * Adapts the catalogue look-ups of contracts, people and transfers: which actions each offers, how
 * its query is rewritten and what is checked before a delete. The contract and transfer classes
 * let the base fill CommandText first and then edit it by text replacement, so the base call has
 * to come first. A replacement that finds nothing leaves the query as it was and raises no error.
 * The people look-up instead takes its catalogue SQL directly.
 */
#include "recordsdesk/catalog/nMoxDCFuncionarios.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/Grade.h"
#include "platform/ui/Dialogos.h"

namespace recordsdesk {

// --- contracts ----------------------------------------------------------------------------------

void TnMoxDCFuncContrato::DataModuleCreate() {
  TnMoxDCRescisaoCatalogo::DataModuleCreate();
  // The web-service executable offers no insertion from the look-up.
  HabilitaDesabilitaActions({pl::adsInserir}, !pl::EhHttpExe());
}

void TnMoxDCFuncContrato::PrepararSQL() {
  TnMoxDCRescisaoCatalogo::PrepararSQL();
  // The numbers are positions in the select list, so moving columns in the catalogue query changes
  // the sort. The search is case-sensitive and needs this exact spacing.
  CommandText = TrocarTexto(CommandText, "ORDER BY 1, 5", "ORDER BY 1, 9 DESC, 5", false);
}

std::string TnMoxDCFuncContrato::GetRowColor() {
  pl::TnClientDataSet& ds = nClientDataSet();
  // Both ends at once means an empty dataset, which has no current row to read a company or
  // contract from.
  if (ds.Eof() && ds.Bof()) return "";
  return CorSituacaoContrato(ds, pl::DataAtual());
}

void TnMoxDCFuncContratoEstab::DataModuleCreate() {
  TnMoxDCFuncContrato::DataModuleCreate();
  Campo("CODIGOESTAB").Visible = true;
}

void TnMoxDCFuncContratoEstab::DepoisConfigurar(pl::TnFrmVisual& form) {
  TnMoxDCFuncContrato::DepoisConfigurar(form);
  // The column is hidden in two places, the field and the grid's own list, so both are switched.
  // There may be no grid.
  if (Grade()) Grade()->SetColunasOcultas("CODIGOESTAB", false);
}

// --- people -----------------------------------------------------------------------------------

void TnMoxDCFuncPessoa::DataModuleCreate() {
  TnDMClientDataSetCadastro::DataModuleCreate();
  HabilitaDesabilitaActions({pl::adsInserir, pl::adsEditar}, !pl::EhHttpExe());
}

void TnMoxDCFuncPessoa::PrepararSQL() {
  // The base is not called, so no selection condition is added to the text, and the parameter list
  // is emptied to match it.
  CommandText = Definicao().SQL;
  ParametrosSQL().clear();
}

// --- transfers --------------------------------------------------------------------------------

void TnMoxDCFuncLocal::DataModuleCreate() {
  TnMoxDCRescisaoCatalogo::DataModuleCreate();
  // The look-up lists the transfers and deletes them; they are written by
  // the transfer screens.
  HabilitaDesabilitaActions({pl::adsInserir, pl::adsEditar}, false);
}

void TnMoxDCFuncLocal::PrepararSQL() {
  TnMoxDCRescisaoCatalogo::PrepararSQL();
  // With transfers on 10 January, 10 March and 10 June and a selection date of 1 April, the
  // subquery yields 10 March, so March and June are listed. When no transfer is that old, max
  // gives NULL, the first comparison is not true and the second one still lists the later
  // transfers.
  CommandText = TrocarTexto(
      CommandText, "T_T.DATATRANSF>=:DATATRANSF_MAIORIGUAL",
      "((T_T.DATATRANSF>=(Select max(F.DataTransf) from FuncLocal F where F.CodigoEmpresa = T_T.CodigoEmpresa and "
      "F.CodigoFuncContr = T_T.CodigoFuncContr and F.DataTransf <= :DATATRANSF_MAIORIGUAL )) or (T_T.DataTransf >= "
      ":DATATRANSF_MAIORIGUAL))",
      true);
}

void TnMoxDCFuncLocal::nClientDataSetBeforeDelete(pl::TnClientDataSet& ds) {
  TnMoxDCRescisaoCatalogo::nClientDataSetBeforeDelete(ds);
  const pl::Variant empresa = ds.FieldByName("CODIGOEMPRESA")->AsInteger();
  const pl::Variant contrato = ds.FieldByName("CODIGOFUNCCONTR")->AsInteger();
  const pl::TDateTime data = ds.FieldByName("DATATRANSF")->AsDateTime();
  {
    auto atual = pl::ExecutarSQL("FuncLocal03", pl::VarArrayOf({empresa, contrato}));
    // This only informs the user, when the row has the date the query returns for the contract;
    // the delete goes on to the next check.
    if (!atual->Eof() && !atual->FieldByName("DATATRANSF")->IsNull() &&
        pl::SameDate(atual->FieldByName("DATATRANSF")->AsDateTime(), data))
      pl::nShowMessage(kMensagemMinimoRegional);
  }
  std::string periodos;
  auto usados = pl::ExecutarSQL("FuncPerCalculoLocal04", pl::VarArrayOf({empresa, contrato, pl::Variant::FromDate(data)}));
  for (; !usados->Eof(); usados->Next()) periodos += (periodos.empty() ? "" : ", ") + usados->Fields(0)->AsString();
  // Throwing from the before-delete event keeps the row; the message lists the periods found,
  // separated by commas.
  if (!periodos.empty())
    throw pl::Exception("Existe período de cálculo utilizando esta informação:\r\n" + periodos +
                        "\r\nNão poderá ser excluído antes de excluir em Utilitários / Ficha Financeira (Digitação)!");
}

PL_REGISTER_CLASS(TnMoxDCFuncContrato);
PL_REGISTER_CLASS(TnMoxDCFuncContratoEstab);
PL_REGISTER_CLASS(TnMoxDCFuncPessoa);
PL_REGISTER_CLASS(TnMoxDCFuncLocal);

}  // namespace recordsdesk
