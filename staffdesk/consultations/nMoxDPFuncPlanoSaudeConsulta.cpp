/*
 * Lists an employee's health plan costs and those of the dependents, either for one month of
 * postings (origin 1) or for a whole year (origin 2), with subtotals. Carregar runs several stored
 * queries in turn and copies their rows into one in-memory set, adding empty total rows on the
 * way. An index built on a computed sort key puts each total after the rows it covers, and
 * CalcularTotaisGrade then fills the totals in a single walk in that order. DesenharCelula finally
 * decides the text and colours of each cell from the kind of row, held in ID.
 */
#include "staffdesk/consultations/nMoxDPFuncPlanoSaudeConsulta.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/Format.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"
#include "platform/data/Params.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/screens/Dicionario.h"
#include "platform/screens/Grade.h"
#include "platform/screens/Painel.h"
#include "wagecore/services/healthplan/nMoxOPlanoSaudeFaixa.h"

namespace staffdesk {

namespace {

// The three channels of each colour are equal, so these values read the same in RGB and BGR order.
constexpr unsigned kCorSilver = 0xC0C0C0;
constexpr unsigned kCorSubtotal = 0xE2E2E2;
constexpr unsigned kCorJanela = 0xFFFFFF;

// Pads to at least four digits: 37 becomes "0037", and a null code becomes "0000".
std::string QuatroDigitos(const pl::TField& f) { return pl::FormatFloat("0000", f.IsNull() ? 0 : f.AsFloat()); }

}  // namespace

// Outside origin 2 month and dependent are dropped, so only the row type separates an employee's
// rows: (1, 3, 5, 1) gives {0, 0, 1}. For origin 2 the three parts are kept, and callers pass 99
// as the month to place the yearly totals after December.
TChavePlanoSaude ChaveOrdenacaoPlanoSaude(int origem, int competencia, int dependente, int tipo) {
  if (origem != 2) return {0, 0, tipo};
  return {competencia, dependente, tipo};
}

// Month and year exclude each other: each is visible and required for its own origin and cleared
// for the other. Executar therefore reads only the one that belongs to the chosen origin.
const pl::ParamItemDef TnMoxDPFuncPlanoSaudeConsulta::Form[] = {
    {.Alias = "pCodigoEmpresa", .Caption = "Empresa", .Dicionario = "CODIGOEMPRESA", .Hint = "Código da Empresa",
     .Requerid = true, .Visible = false},
    {.Alias = "pOrigem", .Caption = "Origem", .CtrlType = pl::ntcComboBox,
     .CtrlNameValues = "Lançamentos=1;Dado DIRF=2", .Hint = "Informe a origem da consulta", .Requerid = true,
     .Value = "1"},
    {.Alias = "pCodigoOutEmp", .Caption = "Operadora", .Dicionario = "CodigoOutEmpEmp",
     .Hint = "Código da Operadora de Plano de Saúde", .Requerid = true},
    {.Alias = "pCodigoFunc", .Caption = "", .Dicionario = "CODIGOFUNCCONTR", .ConsultMultSelect = true,
     .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "pCompet", .Caption = "Competência", .Dicionario = "DICDATAMESANO", .CtrlType = pl::ntcComboBox,
     .Requerid = true, .ExprRequired = "IGUAL ( PORIGEM, 1)", .ExprVisible = "IGUAL ( PORIGEM, 1)",
     .ExprClear = "NOT(IGUAL ( PORIGEM, 1))"},
    {.Alias = "pCompetAno", .Caption = "Ano", .Dicionario = "DICANO", .Requerid = true,
     .ExprRequired = "IGUAL ( PORIGEM, 2)", .ExprVisible = "IGUAL ( PORIGEM, 2)",
     .ExprClear = "NOT(IGUAL ( PORIGEM, 2))"},
};

TnMoxDPFuncPlanoSaudeConsulta::TnMoxDPFuncPlanoSaudeConsulta() = default;
TnMoxDPFuncPlanoSaudeConsulta::~TnMoxDPFuncPlanoSaudeConsulta() = default;

void TnMoxDPFuncPlanoSaudeConsulta::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                                     const pl::TnNotifyEvent& e) {
  pl::TnAction& a = pl::NovaAction(c, l, e);
  a.Category = "06 Consultas";
  a.SetCaption("Plano de Saúde");
  a.MenuIndex = 41;
}

std::span<const pl::ParamItemDef> TnMoxDPFuncPlanoSaudeConsulta::FormParams() const { return Form; }

// Extends the look-up condition in place so that only companies with TIPOOUTEMP 7 are offered. A
// blank condition is replaced, since a leading AND would not be valid SQL; otherwise the test is
// appended.
void TnMoxDPFuncPlanoSaudeConsulta::FiltrarOperadora(std::string& filtro) {
  if (pl::Trim(filtro).empty())
    filtro = " (TIPOOUTEMP = 7)";
  else
    filtro += " AND (TIPOOUTEMP = 7) ";
}

void TnMoxDPFuncPlanoSaudeConsulta::DepoisConfigurar(pl::TnFrmVisual& form) {
  // The active company always overwrites the parameter, which is hidden from the user.
  Item("pCodigoEmpresa").SetValue(pl::PegarValorExternalVar("gCodigoEmpresaAtiva"));
  EdVisibleField("pCodigoEmpresa", false);
  // The rows make sense only in the order of the index, with totals after their details, so
  // sorting by the user stays off.
  SetDBGridOrdenar(false);
  SetMsgTreeExibir(true);
  pl::TnDMDovodOrozaTab::DepoisConfigurar(form);
  // The fields have to exist before the grid is created on this set further down.
  RecriarDataSet();
  // The parameters are page 0; the new page's number is its index plus 1.
  CriarTab(pl::Format("%s ( &%d )", {"Seleção", static_cast<int>(Abas().size()) + 2}));
  SetTemAlteracao(false);
  nDatasource = &nClientDataSet;
  form.CriarGrade(&nClientDataSet).ReadOnly = true;
  // The callback captures nothing, so it does not depend on this instance.
  EdFindFieldControl("pCodigoOutEmp").OnFiltroLookup = [](pl::TnFraControle&, std::string& condicao) {
    FiltrarOperadora(condicao);
  };
}

// Builds the structure from scratch. An open set is emptied and closed and the old definitions are
// cleared first, so a repeated call does not add the fields twice. CopiarLinha matches query
// columns to these fields by name, so a renamed field would simply stop being filled.
void TnMoxDPFuncPlanoSaudeConsulta::RecriarDataSet() {
  using namespace pl;
  TnClientDataSet& c = nClientDataSet;
  if (c.Active()) {
    c.EmptyDataSet();
    c.Close();
  }
  c.FieldDefs().Clear();
  c.AddField("CodigoEmpresa", ftInteger);
  c.AddField("CodigoFuncContr", ftInteger);
  c.AddField("NOMEFUNC", ftString, 100);
  c.AddField("Total", ftInteger);
  c.AddField("ID", ftInteger);
  c.AddField("Tipo", ftString, 1);
  c.AddField("CodigoDepend", ftInteger);
  c.AddField("NOMEDEPEND", ftString, 100);
  c.AddField("DataInicial", ftDate);
  c.AddField("TipoDespesa", ftSmallint);
  c.AddField("Valor", ftFMTBcd, 4);
  c.AddField("Matricula", ftString, 30);
  c.AddField("DataFinal", ftDate);
  c.AddField("Data", ftDate);
  c.AddField("Descricao", ftString, 70);
  c.AddField("Rescisao", ftString, 1);
  c.AddField("CodigoTipoPlanoSaude", ftInteger);
  c.AddField("OrdemCompetencia", ftInteger);
  c.AddField("OrdemDependente", ftInteger);
  c.CreateDataSet();
  // The contract keeps an employee's rows together, and the three parts of the sort key follow.
  // For origin 2 this gives the details of month 3, the total of month 3, later months, then under
  // 99 the holder's total, the dependents' totals and the overall total. CalcularTotaisGrade
  // depends on this order.
  c.AddIndex("Indice",
             "CodigoFuncContr;OrdemCompetencia;OrdemDependente;Total;ID;DataInicial;TipoDespesa;DataFinal;Tipo",
             "Tipo");
  c.SetIndexName("Indice");
  pl::Dicionario(c);
  c.FieldByName("TipoDespesa")->DisplayLabel = "Tipo Despesa";
  c.FieldByName("Descricao")->DisplayLabel = "Descrição";
  for (const char* oculto : {"CodigoEmpresa", "CodigoFuncContr", "Total", "Rescisao", "CodigoTipoPlanoSaude",
                             "OrdemCompetencia", "OrdemDependente"})
    c.FieldByName(oculto)->Visible = false;
}

// Reduces the period to its first day: a day in August 2024 becomes 1 August for origin 1, and the
// year 2024 becomes 1 January for origin 2. AbrirCursor derives the full range from that day.
void TnMoxDPFuncPlanoSaudeConsulta::Executar() {
  pl::TnDMDovodOrozaTab::Executar();
  FCodigoOutEmp = pl::StrToIntDef(pl::Trim(Param("pCodigoOutEmp")), 0);
  FCodigoEmpresa = pl::StrToIntDef(pl::Trim(Param("pCodigoEmpresa")), 0);
  FFuncs = pl::Trim(Param("pCodigoFunc"));
  FOrigem = pl::StrToIntDef(pl::Trim(Param("pOrigem")), 1);
  if (FOrigem == 1)
    FCompet = pl::StartOfTheMonth(Item("pCompet").GetAsDate());
  else
    FCompet = pl::EncodeDate(pl::StrToIntDef(pl::Trim(Param("pCompetAno")), 0), 1, 1);
  Carregar();
}

// Fills the set for the chosen origin and computes the totals last, once all rows are in place.
// The controls are switched back on both after success and before an exception is passed on, so
// the grid does not stay frozen.
void TnMoxDPFuncPlanoSaudeConsulta::Carregar() {
  pl::TnClientDataSet& c = nClientDataSet;
  c.DisableControls();
  try {
    c.EmptyDataSet();
    CarregarNomes();
    if (FOrigem == 1) {
      // ValorLinha uses this object for holder rows with a plan type, so it must exist before the
      // first cursor is copied.
      CriarFaixaTitular();
      AbrirCursor("FuncPlanoSaudeConsulta01");
      AdicionarLinhas(true);
      AbrirCursor("FuncPlanoSaudeConsulta03");
      AdicionarLinhas(false);
      // The counterpart for dependents, needed before rows that carry a dependent code reach
      // ValorLinha.
      CriarFaixaDependente();
      AbrirCursor("FuncPlanoSaudeConsulta04");
      AdicionarLinhas(false);
      AbrirCursor("FuncPlanoSaudeConsulta05");
      AdicionarLinhas(false);
    } else {
      for (const char* q : {"FuncPlanoSaudeConsulta11", "FuncPlanoSaudeConsulta13", "FuncPlanoSaudeConsulta14",
                            "FuncPlanoSaudeConsulta15"}) {
        AbrirCursor(q);
        // The string_view makes this a comparison of text rather than of pointers. Only the first
        // query delivers employee rows, from which the total rows are made.
        AdicionarLinhas(q == std::string_view("FuncPlanoSaudeConsulta11"));
      }
      // This query goes through its own method because its rows are finished yearly totals per
      // dependent, not details.
      AbrirCursor("FuncPlanoSaudeConsulta16");
      AdicionarTotaisDependentes();
    }
    CalcularTotaisGrade();
  } catch (...) {
    c.EnableControls();
    throw;
  }
  c.EnableControls();
  c.First();
}

// The names the grid's look-ups show, read once for the company.
void TnMoxDPFuncPlanoSaudeConsulta::CarregarNomes() {
  // Both name lists are sorted by the same columns that the FindKey calls pass, contract and then,
  // for dependents, the dependent code. They cover the whole company, whatever employees were
  // selected.
  FcurNomeFunc = pl::ExecutarSQL(
      "SELECT FC.CODIGOFUNCCONTR, FP.NOMEFUNC FROM FUNCCONTRATO FC JOIN FUNCPESSOA FP ON FP.CODIGOFUNCPESSOA = "
      "FC.CODIGOFUNCPESSOA WHERE FC.CODIGOEMPRESA = :PCODIGOEMPRESA ORDER BY FC.CODIGOFUNCCONTR",
      pl::Variant(FCodigoEmpresa));
  FcurNomeDepend = pl::ExecutarSQL(
      "SELECT D.CODIGOFUNCCONTR, D.CODIGODEPEND, D.NOMEDEPEND FROM DEPENDENTE D WHERE D.CODIGOEMPRESA = "
      ":PCODIGOEMPRESA ORDER BY D.CODIGOFUNCCONTR, D.CODIGODEPEND",
      pl::Variant(FCodigoEmpresa));
}

// Created anew for each run, because company, operator, employee selection and month are fixed in
// the constructor.
void TnMoxDPFuncPlanoSaudeConsulta::CriarFaixaTitular() {
  FPlanoSaudeFaixaFunc = std::make_unique<TnMoxOPlanoSaudeFaixa>(
      tnbpsfProcessoConsulta, pl::IntToStr(FCodigoEmpresa), pl::IntToStr(FCodigoOutEmp), FFuncs, FCompet, tnoFunc);
}

void TnMoxDPFuncPlanoSaudeConsulta::CriarFaixaDependente() {
  FPlanoSaudeFaixaDepend = std::make_unique<TnMoxOPlanoSaudeFaixa>(
      tnbpsfProcessoConsulta, pl::IntToStr(FCodigoEmpresa), pl::IntToStr(FCodigoOutEmp), FFuncs, FCompet, tnoDepend);
}

// Runs a stored query with the employee filter placed in its text; with no employees selected the
// filter is empty and the query covers them all. The previous cursor is released first, so field
// pointers taken from it are no longer valid.
void TnMoxDPFuncPlanoSaudeConsulta::AbrirCursor(std::string_view consulta) {
  const std::string filtro = FFuncs.empty() ? std::string() : pl::FilterInterval("PS.CodigoFuncContr", FFuncs, 1);
  const std::string sql = pl::Format(pl::PegarSQL(consulta), {filtro});
  pl::TDateTime inicio, fim;
  if (FOrigem == 1) {
    inicio = pl::StartOfTheMonth(FCompet);
    // DateOf removes the time from the end of the month, so February 2024 runs from the 1st to the
    // 29th at midnight.
    fim = pl::DateOf(pl::EndOfTheMonth(FCompet));
  } else {
    inicio = pl::EncodeDate(pl::YearOf(FCompet), 1, 1);
    fim = pl::EncodeDate(pl::YearOf(FCompet), 12, 31);
  }
  FcurFuncPlanoSaude.reset();
  pl::TParams p;
  p.Add("PCODIGOEMPRESA").SetAsInteger(FCodigoEmpresa);
  p.Add("PCODIGOOUTEMP").SetAsInteger(FCodigoOutEmp);
  p.Add("PDATAINICIAL").SetAsDate(inicio);
  p.Add("PDATAFINAL").SetAsDate(fim);
  FcurFuncPlanoSaude = pl::ExecutarSQL(sql, p);
}

void TnMoxDPFuncPlanoSaudeConsulta::DefinirChave(const TChavePlanoSaude& k) {
  nClientDataSet.FieldByName("OrdemCompetencia")->SetAsInteger(k.Competencia);
  nClientDataSet.FieldByName("OrdemDependente")->SetAsInteger(k.Dependente);
  nClientDataSet.FieldByName("Total")->SetAsInteger(k.Tipo);
}

// Returns the amount for the current cursor row. Yearly rows, and queries without a plan type
// column, carry it in VALOR; the others have it looked up by age band object, one for holders and
// one for dependents. Those objects are reused from row to row, so the search fields must all be
// set again before each look-up.
double TnMoxDPFuncPlanoSaudeConsulta::ValorLinha() {
  pl::TnClientDataSet& cur = *FcurFuncPlanoSaude;
  pl::TField* tipoPlano = cur.FindField("CODIGOTIPOPLANOSAUDE");
  if (FOrigem == 2 || !tipoPlano) return cur.FieldByName("VALOR")->AsFloat();
  const int tipo = tipoPlano->IsNull() ? 0 : tipoPlano->AsInteger();
  const std::string contrato = cur.FieldByName("CODIGOFUNCCONTR")->AsString();
  pl::TField* depend = cur.FieldByName("CODIGODEPEND");
  if (depend->IsNull()) {
    TnMoxOPlanoSaudeFaixa& f = *FPlanoSaudeFaixaFunc;
    f.TipoBuscaFaixaPlanoSaude = tnbpsfFuncionario;
    f.CodigoFuncContr = contrato;
    f.CodigoTipoPlanoSaude = tipo;
    f.LocalizarFaixaPlanoSaude();
    return f.ValorFaixaTitular;
  }
  TnMoxOPlanoSaudeFaixa& f = *FPlanoSaudeFaixaDepend;
  f.TipoBuscaFaixaPlanoSaude = tnbpsfDependente;
  f.CodigoFuncContr = contrato;
  f.CodigoDependente = depend->AsString();
  f.CodigoTipoPlanoSaude = tipo;
  f.LocalizarFaixaPlanoSaude();
  return f.ValorFaixaDependente;
}

void TnMoxDPFuncPlanoSaudeConsulta::CopiarLinha(bool linhaFuncionario) {
  pl::TnClientDataSet& cur = *FcurFuncPlanoSaude;
  pl::TnClientDataSet& c = nClientDataSet;
  // Worked out before Append, so a failing look-up does not leave a half-filled row in edit state.
  const double valor = ValorLinha();
  c.Append();
  for (int i = 0; i < cur.FieldCount(); ++i) {
    const pl::TField& f = *cur.Fields(i);
    // Query columns without a field of the same name are skipped.
    if (pl::TField* d = c.FindField(f.FieldName())) d->SetValue(f.AsVariant());
  }
  c.FieldByName("Valor")->SetAsFloat(valor);
  pl::TField* depend = c.FieldByName("CodigoDepend");
  pl::TField* data = c.FieldByName("Data");
  // An employee row is given month 1, so it sorts with January at the head of the year. Other rows
  // use the month of their date, 15 August giving 8, or 0 when there is no date.
  const int mes = linhaFuncionario ? 1 : (data->IsNull() ? 0 : pl::MonthOf(data->AsDateTime()));
  DefinirChave(ChaveOrdenacaoPlanoSaude(FOrigem, mes, depend->IsNull() ? 0 : depend->AsInteger(),
                                        cur.FieldByName("TOTAL")->AsInteger()));
  c.FieldByName("Tipo")->SetAsString(depend->IsNull() ? "T" : "D");
  const int contrato = c.FieldByName("CodigoFuncContr")->AsInteger();
  if (FcurNomeFunc->FindKey({pl::Variant(contrato)}))
    c.FieldByName("NOMEFUNC")->SetValue(FcurNomeFunc->FieldByName("NOMEFUNC")->AsVariant());
  if (!depend->IsNull() && FcurNomeDepend->FindKey({pl::Variant(contrato), pl::Variant(depend->AsInteger())}))
    c.FieldByName("NOMEDEPEND")->SetValue(FcurNomeDepend->FieldByName("NOMEDEPEND")->AsVariant());
  c.Post();
}

// Copies the open cursor. For employee rows it also creates the rows that will hold totals: one
// extra row for origin 1, and for origin 2 fourteen, namely the holder's total, the overall total
// and twelve months. Their final amounts come later from CalcularTotaisGrade.
void TnMoxDPFuncPlanoSaudeConsulta::AdicionarLinhas(bool linhaFuncionario) {
  pl::TnClientDataSet& cur = *FcurFuncPlanoSaude;
  pl::TnClientDataSet& c = nClientDataSet;
  // Works on the row CopiarLinha has just posted, which is still the current one, and turns that
  // copy into a total by changing its ID and sort key.
  const auto mudar = [&](int id, const TChavePlanoSaude& k) {
    c.Edit();
    c.FieldByName("ID")->SetAsInteger(id);
    DefinirChave(k);
    c.Post();
  };
  for (cur.First(); !cur.Eof(); cur.Next()) {
    CopiarLinha(linhaFuncionario);
    if (!linhaFuncionario) continue;
    CopiarLinha(true);
    if (FOrigem == 1) {
      mudar(tlpsTotalFuncionario, ChaveOrdenacaoPlanoSaude(FOrigem, 0, 0, 2));
      continue;
    }
    mudar(tlpsTotalTitular, ChaveOrdenacaoPlanoSaude(FOrigem, 99, 0, 2));
    CopiarLinha(true);
    // Within group 99, dependent 0 puts the holder's total first and PosDependentes puts the
    // overall total last. That constant has to be greater than any dependent code.
    mudar(tlpsTotalFuncionario, ChaveOrdenacaoPlanoSaude(FOrigem, 99, TChavePlanoSaude::PosDependentes, 2));
    const int contrato = cur.FieldByName("CODIGOFUNCCONTR")->AsInteger();
    const int ano = pl::YearOf(FCompet);
    // All twelve months get a row, even those without costs; CalcularTotaisGrade removes the ones
    // that stay at zero.
    for (int m = 1; m <= 12; ++m) {
      c.Append();
      c.FieldByName("ID")->SetAsInteger(tlpsTotalCompetencia);
      c.FieldByName("CodigoEmpresa")->SetAsInteger(FCodigoEmpresa);
      c.FieldByName("CodigoFuncContr")->SetAsInteger(contrato);
      c.FieldByName("Data")->SetAsDateTime(pl::EncodeDate(ano, m, 1));
      c.FieldByName("Tipo")->SetAsString("T");
      DefinirChave(ChaveOrdenacaoPlanoSaude(FOrigem, m, TChavePlanoSaude::PosDependentes, 2));
      c.Post();
    }
  }
}

// Adds one total per dependent with the amount as the query delivers it, since CalcularTotaisGrade
// does not touch rows of this kind. Rows without a dependent code are skipped, as the holder's
// total has its own row.
void TnMoxDPFuncPlanoSaudeConsulta::AdicionarTotaisDependentes() {
  pl::TnClientDataSet& cur = *FcurFuncPlanoSaude;
  pl::TnClientDataSet& c = nClientDataSet;
  for (cur.First(); !cur.Eof(); cur.Next()) {
    pl::TField* depend = cur.FieldByName("CODIGODEPEND");
    if (depend->IsNull()) continue;
    const int contrato = cur.FieldByName("CODIGOFUNCCONTR")->AsInteger();
    c.Append();
    c.FieldByName("CodigoEmpresa")->SetValue(cur.FieldByName("CODIGOEMPRESA")->AsVariant());
    c.FieldByName("CodigoFuncContr")->SetAsInteger(contrato);
    c.FieldByName("CodigoDepend")->SetAsInteger(depend->AsInteger());
    c.FieldByName("Valor")->SetAsFloat(cur.FieldByName("VALOR")->AsFloat());
    c.FieldByName("ID")->SetAsInteger(tlpsTotalDependente);
    c.FieldByName("Tipo")->SetAsString("D");
    if (FcurNomeFunc->FindKey({pl::Variant(contrato)}))
      c.FieldByName("NOMEFUNC")->SetValue(FcurNomeFunc->FieldByName("NOMEFUNC")->AsVariant());
    if (FcurNomeDepend->FindKey({pl::Variant(contrato), pl::Variant(depend->AsInteger())}))
      c.FieldByName("NOMEDEPEND")->SetValue(FcurNomeDepend->FieldByName("NOMEDEPEND")->AsVariant());
    // Month 99 with the dependent's own code places the row between the holder's total and the
    // overall total.
    DefinirChave(ChaveOrdenacaoPlanoSaude(FOrigem, 99, depend->AsInteger(), 2));
    c.Post();
  }
}

// Does nothing outside the cloud. The caller must have the row in edit state, and must have
// finished using ID, as the row can no longer be recognised by it afterwards.
void TnMoxDPFuncPlanoSaudeConsulta::LimparCamposCloud() {
  if (!pl::EhCloud()) return;
  pl::TnClientDataSet& c = nClientDataSet;
  c.FieldByName("ID")->Clear();
  c.FieldByName("Tipo")->Clear();
  c.FieldByName("Data")->Clear();
}

// Walks the rows in index order, adding up details and writing the sums into the total rows. With
// the holder at 100 in January and in February and a dependent at 50 in January, the months get
// 150 and 100, the holder 200 and the employee 250.
void TnMoxDPFuncPlanoSaudeConsulta::CalcularTotaisGrade() {
  pl::TnClientDataSet& c = nClientDataSet;
  pl::TField* id = c.FieldByName("ID");
  pl::TField* valor = c.FieldByName("Valor");
  pl::TField* tipoDespesa = c.FieldByName("TipoDespesa");
  pl::TField* depend = c.FieldByName("CodigoDepend");
  for (c.First(); !c.Eof(); c.Next()) {
    switch (id->IsNull() ? 0 : id->AsInteger()) {
      case tlpsFuncionario:
        // The employee row must come before that employee's details, or amounts of the previous
        // employee would run into these totals.
        FTotalFunc = FTotalMensalidade = FTotalMes = 0;
        break;
      case tlpsMensalidadeTitular:
      case tlpsMensalidadeDependente:
      case tlpsOutraDespesa: {
        const int t = tipoDespesa->IsNull() ? 0 : tipoDespesa->AsInteger();
        // Types 4 and 5, the two reimbursement types in the text table of DesenharCelula, stay
        // listed but count in no total.
        if (t == 4 || t == 5) break;
        FTotalMensalidade += valor->AsFloat();
        FTotalMes += valor->AsFloat();
        if (depend->IsNull()) FTotalFunc += valor->AsFloat();
        break;
      }
      case tlpsTotalFuncionario:
        c.Edit();
        // Valor is not part of the index, so writing it does not move the row during the walk.
        valor->SetAsFloat(FTotalMensalidade);
        c.Post();
        break;
      case tlpsTotalTitular:
        c.Edit();
        valor->SetAsFloat(FTotalFunc);
        c.Post();
        break;
      case tlpsTotalCompetencia:
        c.Edit();
        valor->SetAsFloat(FTotalMes);
        c.Post();
        // Cleared after each month, while the other two sums run on until the next employee row.
        FTotalMes = 0;
        break;
      default:
        break;
    }
  }
  const bool nuvem = pl::EhCloud();
  // A second pass, because empty months are known only once the sums are written, and because the
  // employee rows dropped in the cloud were needed above to reset them.
  for (c.First(); !c.Eof();) {
    const int i = id->IsNull() ? 0 : id->AsInteger();
    // Rounding to four decimals, the scale of Valor, lets a tiny floating-point remainder count as
    // zero.
    if ((i == tlpsTotalCompetencia && pl::RoundValor(valor->AsFloat(), 4) == 0) ||
        (nuvem && i == tlpsFuncionario)) {
      // Deleting brings the following row into place, so the loop goes on without Next; calling it
      // would skip a row.
      c.Delete();
      continue;
    }
    if (nuvem && (i == tlpsTotalCompetencia || i == tlpsTotalFuncionario || i == tlpsTotalTitular)) {
      c.Edit();
      LimparCamposCloud();
      c.Post();
    }
    c.Next();
  }
}

// Names where the current row comes from. For origin 2 a filled Rescisao wins over the dates, and
// only then does a missing start date separate "Cálculo" from "Férias".
std::string TnMoxDPFuncPlanoSaudeConsulta::DescricaoOrigem() const {
  const pl::TnClientDataSet& c = nClientDataSet;
  if (FOrigem == 2) {
    if (!pl::Trim(c.FieldByName("Rescisao")->AsString()).empty()) return "Rescisão";
    if (c.FieldByName("DataInicial")->IsNull()) return "Cálculo";
    return "Férias";
  }
  return c.FieldByName("ID")->AsInteger() == tlpsOutraDespesa ? "Variável" : "Fixo";
}

// Describes how one column of the current row is drawn, without changing the data. The kind of row
// is settled first, giving colours and a possible label for the whole row, and then the column
// decides the text. With no rows the result keeps its defaults.
TCelulaPlanoSaude TnMoxDPFuncPlanoSaudeConsulta::DesenharCelula(std::string_view coluna) const {
  const pl::TnClientDataSet& c = nClientDataSet;
  TCelulaPlanoSaude r;
  if (!c.Active() || c.IsEmpty()) return r;
  r.Desenhar = true;
  const pl::TField& id = *c.FieldByName("ID");
  const int linha = id.IsNull() ? 0 : id.AsInteger();
  const std::string nome = pl::UpperCase(std::string(coluna));
  switch (linha) {
    case tlpsFuncionario:
      r.Fundo = kCorSilver;
      r.Negrito = true;
      r.Rotulo = "    " + QuatroDigitos(*c.FieldByName("CodigoFuncContr")) + " - " +
                 c.FieldByName("NOMEFUNC")->AsString();
      // The label replaces the whole employee row, so the columns are not looked at.
      return r;
    case tlpsTotalTitular:
    case tlpsTotalDependente:
    case tlpsTotalFuncionario:
      r.Fundo = kCorSubtotal;
      r.Negrito = true;
      if (FOrigem == 2) {
        r.Fundo = kCorJanela;
        if (linha == tlpsTotalFuncionario)
          r.Rotulo = "Total - Titular " + QuatroDigitos(*c.FieldByName("CodigoFuncContr")) + " - " +
                     c.FieldByName("NOMEFUNC")->AsString();
        else if (linha == tlpsTotalDependente)
          r.Rotulo = "           Dependente " + QuatroDigitos(*c.FieldByName("CodigoDepend")) + " - " +
                     c.FieldByName("NOMEDEPEND")->AsString();
        else
          r.Rotulo = "           Titular ";
      }
      break;
    case tlpsTotalCompetencia:
      r.Fundo = kCorSubtotal;
      r.Negrito = true;
      r.Rotulo = "Total Competência " + pl::FormatDateTime("mm/yyyy", c.FieldByName("Data")->AsDateTime());
      break;
    default:
      break;
  }
  // These totals show just the amount and a blank in the other columns. A dependent's total is not
  // in this test and goes on to the column rules below.
  if (linha == tlpsTotalCompetencia || linha == tlpsTotalTitular || linha == tlpsTotalFuncionario) {
    if (nome == "VALOR") {
      r.Texto = pl::FormatFloat("#,##0.00", c.FieldByName("Valor")->AsFloat());
      r.Alinhamento = 1;
    } else {
      r.Texto = " ";
    }
    return r;
  }
  const bool semDependente = c.FieldByName("CodigoDepend")->IsNull();
  if (nome == "ID" && (linha == tlpsMensalidadeTitular || linha == tlpsMensalidadeDependente ||
                       linha == tlpsOutraDespesa)) {
    r.Texto = DescricaoOrigem();
  } else if (nome == "TIPODESPESA") {
    static const char* const textos[] = {"", "Adesão", "Mensalidade", "Outros", "Reemb. Anos Ant.",
                                         "Reemb. Ano Atual"};
    const pl::TField& t = *c.FieldByName("TipoDespesa");
    const int v = t.IsNull() ? 0 : t.AsInteger();
    // The range check protects the array index; a null or unknown type gives an empty text, and 2
    // gives "Mensalidade".
    r.Texto = v >= 1 && v <= 5 ? textos[v] : "";
  } else if (nome == "NOMEDEPEND" && semDependente) {
    // Without a dependent the row belongs to the holder, so the employee's name, and below the
    // contract code, fill the dependent columns.
    r.Texto = c.FieldByName("NOMEFUNC")->AsString();
  } else if (nome == "CODIGODEPEND" && semDependente) {
    r.Texto = c.FieldByName("CodigoFuncContr")->AsString();
    r.Alinhamento = 1;
  } else {
    // Columns without a rule of their own show the plain field text and are marked for default
    // drawing.
    r.Padrao = true;
    if (pl::TField* f = c.FindField(coluna)) r.Texto = f->AsString();
  }
  return r;
}

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnMoxDPFuncPlanoSaudeConsulta);
