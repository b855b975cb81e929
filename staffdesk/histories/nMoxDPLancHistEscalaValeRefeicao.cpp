/*
 * Lists the contracts active on a date with their meal-voucher scale in force, and gives each
 * saved row a new scale entry from that date. Consultar reads the destination scale and runs the
 * query, PreencherLinha puts the destination on rows that differ and marks them, and Gravavel
 * decides which rows are saved. Inserir then passes the current row to TnGerarHistoricoEscala,
 * which checks for conflicting entries before it writes. The chosen date, dataOpcao_, is shared by
 * the query and the save.
 */
#include "staffdesk/histories/nMoxDPLancHistEscalaValeRefeicao.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SQLDataSet.h"
#include "platform/db/SqlFiltros.h"
#include "platform/ui/Dialogos.h"

using namespace pl;

namespace staffdesk {

// Both checks run before the first write, so a refused contract keeps its history as it was.
// EAbort leaves the method right after the message.
void TnGerarHistoricoEscala::GravarHistoricoEscala() {
  const std::string chave = "CODIGOEMPRESA = " + InteiroParaSQL(FHistCodigoEmpresa) +
                            " AND CODIGOFUNCCONTR = " + InteiroParaSQL(FHistCodigoFuncContr);
  const std::string data = DataParaSQL(FHistDataInicial);
  const std::string contrato = IntToStr(FHistCodigoFuncContr);
  // MAX returns a row even when nothing matches, with a null value, so a clear result means no
  // later entry. With a new date of 15/03, an entry from 01/04 stops the save here.
  if (!nDMSQLDataSet().PegarValorCampo("FUNCESCALAVALEREFEICAO", "MAX(DATAINICIAL)", chave + " AND DATAINICIAL > " + data)
           .IsClear()) {
    nShowMessage("Existe histórico em Data Superior para o Funcionário " + contrato + ". Verifique!");
    throw EAbort();
  }
  // An entry on the very same date must stop here too. The update below accepts start dates up to
  // and including the new one, so it would end that entry on the day before it began.
  if (!nDMSQLDataSet().PegarValorCampo("FUNCESCALAVALEREFEICAO", "DATAINICIAL", chave + " AND DATAINICIAL = " + data)
           .IsClear()) {
    nShowMessage("Existe histórico com a mesma Data para o Funcionário " + contrato + ". Verifique!");
    throw EAbort();
  }
  // The open entry in force ends the day before; one already ended stays.
  ExecutarSQLDireto(
      "UPDATE FUNCESCALAVALEREFEICAO SET DATAFINAL = :pDataFinal "
      " WHERE CODIGOEMPRESA = :pCodigoEmpresa AND CODIGOFUNCCONTR = :pCodigoFuncContr AND DATAFINAL IS NULL "
      "   AND DATAINICIAL = (SELECT MAX(V2.DATAINICIAL) FROM FUNCESCALAVALEREFEICAO V2 "
      "                       WHERE V2.CODIGOEMPRESA = :pCodigoEmpresa AND V2.CODIGOFUNCCONTR = :pCodigoFuncContr "
      "                         AND V2.DATAFINAL IS NULL AND V2.DATAINICIAL <= :pDataInicial)",
      VarArrayOf({Variant::FromDate(IncDay(FHistDataInicial, -1)), FHistCodigoEmpresa, FHistCodigoFuncContr,
                  Variant::FromDate(FHistDataInicial)}));
  // Must follow the update: inserted first, this row would be the latest open entry and would
  // itself be closed. For a new date of 15/03 the earlier open entry ends on 14/03 and this one
  // starts on 15/03.
  ExecutarSQLDireto(
      "INSERT INTO FUNCESCALAVALEREFEICAO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CodigoEscalaRefeicao) "
      "VALUES (:pCodigoEmpresa, :pCodigoFuncContr, :pDataInicial, :pCodigoEscalaRefeicao)",
      VarArrayOf({FHistCodigoEmpresa, FHistCodigoFuncContr, Variant::FromDate(FHistDataInicial), FHistCodigoEscala}));
}

void TnMoxDPLancHistEscalaValeRefeicao::GerarPrincAction(const TnClassInfo& c, TnActionList& l,
                                                         const TnNotifyEvent& e) {
  TnAction& a = NovaAction(c, l, e);
  a.Category = "02 Funcionários\\030 Históricos\\250 Vale Refeição";
  a.SetCaption("Lançamentos");
  a.MenuIndex = 20;
}

// The two scale parameters do different work: the destination is a single scale to be set on the
// rows, while pCodigoEscalaRefeicao is an interval that filters by the scale in force.
const ParamItemDef TnMoxDPLancHistEscalaValeRefeicao::Form[] = {
    {.Alias = "pCodigoEmpresa", .Dicionario = "CODIGOEMPRESA", .Hint = "Empresa"},
    {.Alias = "pDataInicial", .Caption = "Data Opção", .Dicionario = "DICDATA", .CtrlType = ntcActData,
     .Hint = "Data Base Benefício"},
    {.Alias = "pCodigoEscalaRefeicaoDestino", .Caption = "Escala Refeição Destino", .Dicionario = "CODIGOESCALAREFEICAO"},
    {.Alias = "pCodigoFuncContr", .Dicionario = "CODIGOFUNCCONTR", .Hint = "Contrato do Empregado",
     .CaptionSeparador = "Filtros", .Tipo = TnTipoValor::Intervalo},
    {.Alias = "pCodigoEscalaRefeicao", .Dicionario = "CODIGOESCALAREFEICAO", .Tipo = TnTipoValor::Intervalo},
};

std::span<const ParamItemDef> TnMoxDPLancHistEscalaValeRefeicao::FormParams() const { return Form; }

// RegistroAlterado is the mark column named by CampoMarca. The query does not return it;
// PreencherLinha sets it.
void TnMoxDPLancHistEscalaValeRefeicao::CriarCampos(TnClientDataSet& ds) {
  ds.AddField("CodigoEmpresa", ftInteger);
  ds.AddField("CodigoFuncContr", ftInteger);
  ds.AddField("DataInicial", ftDate);
  ds.AddField("CodigoEscalaRefeicao", ftSmallint);
  ds.AddField("DescrEscalaRefeicao", ftString, 60);
  ds.AddField("RegistroAlterado", ftBoolean);
}

// The scale interval has the same effect, and it tests the entry in force on the date, so a
// contract that had the scale only earlier is not listed.
std::string TnMoxDPLancHistEscalaValeRefeicao::Filtro() const {
  // On the history's alias: a contract filter leaves out contracts without any entry.
  return FilterInterval("VR.CODIGOFUNCCONTR", Trim(Param("pCodigoFuncContr"))) +
         FilterInterval("VR.CODIGOESCALAREFEICAO", Trim(Param("pCodigoEscalaRefeicao")));
}

std::unique_ptr<TnClientDataSet> TnMoxDPLancHistEscalaValeRefeicao::Consultar(const std::string& filtro) {
  // Read once per load and kept for PreencherLinha, so the rows of one load are all compared with
  // the same destination.
  destino_ = Trim(Param("pCodigoEscalaRefeicaoDestino"));
  // The left joins keep contracts without an entry, with null scale and start date. A contract
  // terminated on the chosen date is still listed; one terminated the day before is not. Values
  // are bound in the order in which the names first appear, the date before the company, and a
  // repeated name takes one value.
  return ExecutarSQL(
      "SELECT FC.CODIGOEMPRESA, FC.CODIGOFUNCCONTR, VR.DATAINICIAL, VR.CODIGOESCALAREFEICAO, RE.DESCRESCALAREFEICAO "
      "  FROM FUNCCONTRATO FC "
      "  LEFT JOIN FUNCESCALAVALEREFEICAO VR ON VR.CODIGOEMPRESA = FC.CODIGOEMPRESA "
      "   AND VR.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR "
      "   AND VR.DATAINICIAL = (SELECT MAX(V2.DATAINICIAL) FROM FUNCESCALAVALEREFEICAO V2 "
      "                          WHERE V2.CODIGOEMPRESA = FC.CODIGOEMPRESA AND V2.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR "
      "                            AND V2.DATAINICIAL <= :pDataInicial) "
      "  LEFT JOIN REFEICAOESCALA RE ON RE.CODIGOESCALAREFEICAO = VR.CODIGOESCALAREFEICAO "
      " WHERE FC.CODIGOEMPRESA = :pCodigoEmpresa AND (FC.DATADEM IS NULL OR FC.DATADEM >= :pDataInicial) " +
          filtro + " ORDER BY FC.CODIGOEMPRESA, FC.CODIGOFUNCCONTR, VR.DATAINICIAL, VR.CODIGOESCALAREFEICAO",
      VarArrayOf({Variant::FromDate(dataOpcao_), empresa_}));
}

void TnMoxDPLancHistEscalaValeRefeicao::PreencherLinha(const TnClientDataSet&) {
  // No entry yet: shown from the zero day of the calendar (31/12/1899).
  TField* inicio = linhas_.FieldByName("DataInicial");
  // For display only: Inserir saves with dataOpcao_ and does not read this column.
  if (inicio->IsNull()) inicio->SetAsVariant(Variant::FromDate(1));
  TField* escala = linhas_.FieldByName("CodigoEscalaRefeicao");
  linhas_.FieldByName("RegistroAlterado")->SetAsBoolean(false);
  // With destination 5, a row on scale 2 becomes 5 and is marked, while a row already on 5 stays
  // unmarked. An empty destination leaves the loaded scales alone.
  if (!destino_.empty() && escala->AsString() != destino_) {
    escala->SetAsString(destino_);
    linhas_.FieldByName("DescrEscalaRefeicao")->Clear();
    // Called directly so that the description follows the code just set, by the same lookup as an
    // edit in the grid.
    AposMudarCampo(*escala);
    linhas_.FieldByName("RegistroAlterado")->SetAsBoolean(true);
    SetTemAlteracao(true);
  }
}

// A change in another column is ignored. An emptied code and a code not found in REFEICAOESCALA
// both end with an empty description, so the old text does not stay beside a new code.
void TnMoxDPLancHistEscalaValeRefeicao::AposMudarCampo(TField& campo) {
  if (!SameText(campo.FieldName(), "CodigoEscalaRefeicao")) return;
  TField* descr = linhas_.FieldByName("DescrEscalaRefeicao");
  const Variant v = campo.IsNull() ? Variant::Null()
                                   : nDMSQLDataSet().PegarValorCampo("REFEICAOESCALA", "DESCRESCALAREFEICAO",
                                                                     "CODIGOESCALAREFEICAO = " +
                                                                         InteiroParaSQL(campo.AsInteger()));
  if (v.IsClear()) descr->Clear();
  else descr->SetAsString(v.AsString());
}

// In cloud mode a row passes whether marked or not; otherwise it must be marked.
bool TnMoxDPLancHistEscalaValeRefeicao::Gravavel() const { return EhCloud() || Marcado(); }

// Takes the scale from the current row of linhas_, so the caller must be positioned on this
// contract's row. A zero dataOpcao_ counts as not set and is read from the panel.
void TnMoxDPLancHistEscalaValeRefeicao::Inserir(int contrato) {
  if (dataOpcao_ == 0) dataOpcao_ = Item("pDataInicial").GetAsDate();
  TnGerarHistoricoEscala(empresa_, contrato, linhas_.FieldByName("CodigoEscalaRefeicao")->AsInteger(), dataOpcao_)
      .GravarHistoricoEscala();
}

PL_REGISTER_CLASS(TnMoxDPLancHistEscalaValeRefeicao);

}  // namespace staffdesk
