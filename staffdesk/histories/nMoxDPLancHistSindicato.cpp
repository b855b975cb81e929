/*
 * Lists contracts with their union entry in force on a date, compares each one's
 * union-contribution discount with the panel's choice, and saves new entries from that date.
 * Executar settles the choice, Consultar loads the union names and the rows, and PreencherLinha
 * fills and flags each row. Before saving, AntesGravar collects the entries on or after the date;
 * Duplicado and AvisarDuplicado answer from that collection. SqlLote and ParametrosLinha supply
 * the insert and its values, which must agree in order.
 */
#include "staffdesk/histories/nMoxDPLancHistSindicato.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Format.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SQLDataSet.h"
#include "platform/db/SqlFiltros.h"
#include "platform/screens/expr/FieldExpressionFunctions.h"

using namespace pl;

namespace staffdesk {

namespace {

// The yes/no columns copied from the entry in force.
constexpr const char* kFlags[] = {"SINDICALIZADO", "DESCMENSSIND", "DESCCUSTCONFED", "DESCTAXAASSIST", "DESCONTAREVSAL"};

}  // namespace

void TnMoxDPLancHistSindicato::GerarPrincAction(const TnClassInfo& c, TnActionList& l, const TnNotifyEvent& e) {
  TnAction& a = NovaAction(c, l, e);
  a.Category = "02 Funcionários\\030 Históricos\\Sindicato";
  a.SetCaption("Lançamentos");
  a.MenuIndex = 15;
}

const ParamItemDef TnMoxDPLancHistSindicato::Form[] = {
    {.Alias = "pCodigoEmpresa", .Dicionario = "CODIGOEMPRESA", .Hint = "Empresa"},
    {.Alias = "pDataInicial", .Caption = "Data Opção", .Dicionario = "DICDATA", .CtrlType = ntcActData,
     .Hint = "Data Inicial"},
    {.Alias = "pDescContrib", .Caption = "Desconto Contribuição Sindical", .Dicionario = "DICSIMNAO"},
    {.Alias = "pContratoFunc", .Dicionario = "CODIGOFUNCCONTR", .Hint = "Contrato do Empregado",
     .CaptionSeparador = "Filtro", .Tipo = TnTipoValor::Intervalo},
    {.Alias = "pCodigoSind", .Dicionario = "CODIGOSIND", .Hint = "Sindicato", .Tipo = TnTipoValor::Intervalo},
};

std::span<const ParamItemDef> TnMoxDPLancHistSindicato::FormParams() const { return Form; }

void TnMoxDPLancHistSindicato::CriarCampos(TnClientDataSet& ds) {
  ds.AddField("CODIGOEMPRESA", ftSmallint);
  ds.AddField("CODIGOFUNCCONTR", ftInteger);
  ds.AddField("NOMEFUNC", ftString, 100);
  ds.AddField("DATAINICIAL", ftDate);
  ds.AddField("DATAOPCAO", ftDate);
  ds.AddField("CODIGOSIND", ftSmallint);
  ds.AddField("NOMESIND", ftString, 100);
  // ParametrosLinha names these five columns one by one, so a flag added to kFlags must be added
  // there and to the insert as well.
  for (const char* f : kFlags) ds.AddField(f, ftString, 1);
  ds.AddField("DESCCONTRIBSIND", ftString, 1);
  ds.AddField("MESCONTRIBSIND", ftString, 2);
  ds.AddField("DESCANOADMISSAO", ftString, 1);
}

// The choice is settled before the base class runs, because PreencherLinha compares the rows with
// descontar_. Only the number 1 means yes; other text, even if not numeric, means no.
void TnMoxDPLancHistSindicato::Executar() {
  // An empty choice keeps the one of the previous run.
  if (!Trim(Param("pDescContrib")).empty()) descontar_ = StrToIntDef(Trim(Param("pDescContrib")), 0) == 1;
  TnMoxDPLancHistorico::Executar();
}

std::string TnMoxDPLancHistSindicato::Filtro() const {
  return FilterInterval("FS.CodigoFuncContr", Trim(Param("pContratoFunc"))) +
         FilterInterval("FS.CodigoSind", Trim(Param("pCodigoSind")));
}

std::unique_ptr<TnClientDataSet> TnMoxDPLancHistSindicato::Consultar(const std::string& filtro) {
  // Reset on each load, or a difference found in an earlier load would still report changes in
  // DepoisCarregar.
  diferente_ = false;
  // The union names once, rather than joined to every contract.
  nomesSind_.clear();
  // Unions without a name are left out of the map, and emplace keeps the first name if a code
  // comes twice.
  auto nomes = ExecutarSQL("SindicatoNomes");
  for (nomes->First(); !nomes->Eof(); nomes->Next())
    if (!nomes->Fields(1)->IsNull()) nomesSind_.emplace(nomes->Fields(0)->AsInteger(), nomes->Fields(1)->AsString());
  // Contracts not terminated, with their union entry in force on the date.
  return ExecutarSQL(Format(PegarSQL("FuncSindicato01"), {filtro}),
      VarArrayOf({Variant::FromDate(dataOpcao_), empresa_}));
}

// Runs per loaded row: writes the chosen discount over the row and records whether that differs
// from the entry in force.
void TnMoxDPLancHistSindicato::PreencherLinha(const TnClientDataSet& q) {
  const std::string escolha = descontar_ ? "1" : "0";
  linhas_.FieldByName("DESCCONTRIBSIND")->SetAsString(escolha);
  const TField* atual = q.FieldByName("DESCCONTRIBATUAL");
  // The stored flag counts as yes when it is 1 or S in either case, and a null counts as no. So a
  // null flag with the choice no gives Alterado 0, and with the choice yes gives 1.
  const bool atualDesconta = !atual->IsNull() && (Trim(atual->AsString()) == "1" || SameText(Trim(atual->AsString()), "S"));
  const bool difere = atualDesconta != descontar_;
  linhas_.FieldByName("Alterado")->SetAsInteger(difere ? 1 : 0);
  if (difere) diferente_ = true;
  // Admitted by 31 March: the contribution of the admission year is discounted.
  const TField* adm = q.FieldByName("DATAADM");
  if (!adm->IsNull()) {
    // The time of day is cut off first, otherwise an admission on 31/03 at 14:00 would compare as
    // later than 31/03. An admission on 31/03 gives 0 and one on 01/04 gives 1; without an
    // admission date the column is not set here.
    const TDateTime d = static_cast<TDateTime>(Trunc(adm->AsDateTime()));
    linhas_.FieldByName("DESCANOADMISSAO")->SetAsString(d <= EncodeDate(YearOf(d), 3, 31) ? "0" : "1");
  }
  linhas_.FieldByName("DATAOPCAO")->SetAsVariant(Variant::FromDate(dataOpcao_));
  const TField* sind = q.FieldByName("CODIGOSIND");
  if (!sind->IsNull())
    if (auto it = nomesSind_.find(sind->AsInteger()); it != nomesSind_.end())
      linhas_.FieldByName("NOMESIND")->SetAsString(it->second);
}

void TnMoxDPLancHistSindicato::DepoisCarregar() {
  // Rows that differ are saved; no row is edited for it, so the first row
  // is not marked unless it differs too.
  if (diferente_) SetTemAlteracao(true);
}

// Keeps the union name in step with an edited code. An empty code, or one for which no name is
// found, clears the name.
void TnMoxDPLancHistSindicato::AposMudarCampo(TField& campo) {
  if (!SameText(campo.FieldName(), "CODIGOSIND")) return;
  TField* nome = linhas_.FieldByName("NOMESIND");
  if (campo.IsNull()) {
    nome->Clear();
    return;
  }
  Variant v;
  // A registered expression function takes precedence over the table, so the name can come from it
  // instead of SINDICATO. It receives the code as text.
  if (FieldExpressionFunctions().HasFunction("PEGADESCRICAOSINDICATO"))
    v = FieldExpressionFunctions().Call("PEGADESCRICAOSINDICATO", {IntToStr(campo.AsInteger())});
  else
    v = nDMSQLDataSet().PegarValorCampo("SINDICATO", "NOMESIND", "CODIGOSIND = " + InteiroParaSQL(campo.AsInteger()));
  if (v.IsClear()) nome->Clear();
  else nome->SetAsString(v.AsString());
}

// In cloud mode every row may be saved; otherwise the base class decides.
bool TnMoxDPLancHistSindicato::Gravavel() const { return EhCloud() || TnMoxDPLancHistorico::Gravavel(); }

// Must run before Duplicado is asked. One query covers the whole company, so the check for each
// contract is a map lookup and not a query of its own. Clearing first drops what an earlier save
// found.
void TnMoxDPLancHistSindicato::AntesGravar() {
  posteriores_.clear();
  auto ds = ExecutarSQL(
      "SELECT FS.CODIGOFUNCCONTR, FS.DATAINICIAL, FS.CODIGOSIND, S.NOMESIND, FP.NOMEFUNC "
      "  FROM FUNCSINDICATO FS "
      "  JOIN FUNCCONTRATO FC ON FC.CODIGOEMPRESA = FS.CODIGOEMPRESA AND FC.CODIGOFUNCCONTR = FS.CODIGOFUNCCONTR "
      "  JOIN FUNCPESSOA FP ON FP.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA "
      "  LEFT JOIN SINDICATO S ON S.CODIGOSIND = FS.CODIGOSIND "
      " WHERE FS.CODIGOEMPRESA = :CODIGOEMPRESA AND FS.DATAINICIAL >= :DATAINICIAL "
      " ORDER BY FS.CODIGOFUNCCONTR, FS.DATAINICIAL DESC",
      VarArrayOf({empresa_, Variant::FromDate(dataOpcao_)}));
  // Rows come latest first within a contract and try_emplace keeps the first one, so the map holds
  // the latest entry. For a date of 01/05 with entries on 01/05 and 01/08, the one of 01/08 is
  // kept for the message.
  for (ds->First(); !ds->Eof(); ds->Next())
    posteriores_.try_emplace(ds->Fields(0)->AsInteger(),
                             TnPosterior{ds->Fields(1)->AsDateTime(), ds->Fields(2)->AsInteger(),
                                         ds->Fields(3)->IsNull() ? std::string() : ds->Fields(3)->AsString(),
                                         ds->Fields(4)->AsString()});
}

bool TnMoxDPLancHistSindicato::Duplicado(int contrato) const { return posteriores_.count(contrato) > 0; }

// Call only after Duplicado returned true: at() throws for a contract that is not in the map.
void TnMoxDPLancHistSindicato::AvisarDuplicado(int contrato) {
  const TnPosterior& p = posteriores_.at(contrato);
  // The general line is the parent and the contract's details hang below it. A union without a
  // name leaves that part of the text empty.
  const TnNoMsg titulo = MsgTree(ntMsgErro, "Existe histórico em data igual ou superior para o Funcionário:");
  MsgTree(ntMsgInformacao,
          IntToStr(contrato) + " - " + p.NomeFunc + " - " + IntToStr(p.Sindicato) + " - " + p.NomeSind +
              " - Data Inicial: " + FormatDateTime("dd/mm/yyyy", p.Data) + ". Verifique!",
          titulo);
}

std::string TnMoxDPLancHistSindicato::SqlLote() const { return PegarSQL("FuncSindicatoIns"); }

// Reads the current row of linhas_, so the row must be the one of the given contract.
std::vector<Variant> TnMoxDPLancHistSindicato::ParametrosLinha(int contrato) const {
  // Keeps an empty column as NULL in the insert, not as an empty text.
  const auto texto = [this](const char* campo) {
    const TField* f = linhas_.FieldByName(campo);
    return f->IsNull() ? Variant::Null() : Variant(f->AsString());
  };
  // The month is text in the grid but is sent as a number: "03" becomes 3, blank becomes NULL, and
  // text that is not a number becomes 0.
  const std::string mes(Trim(linhas_.FieldByName("MESCONTRIBSIND")->AsString()));
  // Twelve values without names, so their order is what ties them to the statement from SqlLote.
  // The start date is dataOpcao_, not the row's DATAINICIAL.
  return {empresa_,
          linhas_.FieldByName("CODIGOSIND")->AsVariant(),
          contrato,
          Variant::FromDate(dataOpcao_),
          texto("SINDICALIZADO"),
          texto("DESCMENSSIND"),
          texto("DESCCUSTCONFED"),
          texto("DESCTAXAASSIST"),
          texto("DESCONTAREVSAL"),
          texto("DESCCONTRIBSIND"),
          texto("DESCANOADMISSAO"),
          mes.empty() ? Variant::Null() : Variant(StrToIntDef(mes, 0))};
}

PL_REGISTER_CLASS(TnMoxDPLancHistSindicato);

}  // namespace staffdesk
