/*
 * Builds a payroll accounting preview for one calculation period and compares debit with credit
 * per contract. Executar clears the grids and, on the parameter page, Calcular opens the cursors
 * and Contabilizar runs the accounting in preview mode. Entries that match a calculated event
 * become movement rows, which are then totalled per contract and copied as text into the two
 * grids. The steps share FCurCalculoEvento, FMovimentoMOX and two working datasets, and each
 * relies on the index order or rows left by the one before. The cursors are dropped after a run,
 * but the working datasets stay, because the report prints from them.
 */
#include "staffdesk/consultations/nmoxDPPreviaContabilizacao.h"

#include <cmath>

#include "platform/core/ClassRegistry.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/Format.h"
#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"
#include "platform/data/Params.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/screens/Grade.h"
#include "platform/screens/Painel.h"
#include "platform/ui/Progresso.h"
#include "wagebase/accounting/Dadoscontabiliza.h"
#include "wagebase/accounting/run/nmoxOContabilizacao.h"

namespace staffdesk {

namespace {

constexpr int kEventoLiquido = 5020;

// Amounts reach the grids as text in this mask. CorFuncionario compares that text with "0,00", so
// a change of mask or decimals here also changes the colours.
std::string Valor(double v) { return pl::FormatFloat("#,##0.00", v); }

}  // namespace

// Types 4, 5 and 6 share the letter "O"; an unlisted type, such as 9, gives an empty text and the
// movement row is still written.
std::string LetraTipoEventoPrevia(int tipoEvento) {
  switch (tipoEvento) {
    case 1: return "P";
    case 2: return "V";
    case 3: return "D";
    case 4:
    case 5:
    case 6: return "O";
    case 7: return "B";
    default: return "";
  }
}

// Fields have to be declared before CreateDataSet, and the labels are set on the fields
// afterwards. Amount columns are strings because they hold text already formatted by Valor.
TnMoxFrmPreviaContabilizacao::TnMoxFrmPreviaContabilizacao() {
  using namespace pl;
  TnClientDataSet& f = MemTableEhFunc;
  f.AddField("CodigoFuncContr", ftInteger);
  f.AddField("NomeFunc", ftString, 300);
  f.AddField("ValorDiferenca", ftString, 30);
  // Hidden copy of the listing option in force when the row was written. CorFuncionario reads it
  // from the row, so changing the parameter later does not recolour the rows already shown.
  f.AddField("pListar", ftSmallint);
  f.CreateDataSet();
  f.FieldByName("CodigoFuncContr")->DisplayLabel = "Funcionário";
  f.FieldByName("NomeFunc")->DisplayLabel = "Nome";
  f.FieldByName("ValorDiferenca")->DisplayLabel = "Diferença";
  f.FieldByName("pListar")->Visible = false;
  TnClientDataSet& e = MemTableEhEvento;
  e.AddField("CodigoFuncContr", ftInteger);
  // Text although the code is a number: the closing row of a contract stores "Totais/Diferença" in
  // this column.
  e.AddField("CodigoEvento", ftString, 20);
  e.AddField("DescrEvento", ftString, 200);
  e.AddField("TipoEvento", ftString, 5);
  e.AddField("CodigoTabCTB", ftSmallint);
  e.AddField("CodigoCentroCusto", ftLargeint);
  e.AddField("ContaDebito", ftLargeint);
  e.AddField("ValorContaDebito", ftString, 30);
  e.AddField("ContaCredito", ftLargeint);
  e.AddField("ValorContaCredito", ftString, 30);
  e.AddField("ValorDiferenca", ftString, 30);
  e.CreateDataSet();
  e.FieldByName("CodigoFuncContr")->Visible = false;
  struct Rotulo {
    const char *campo, *rotulo;
  };
  for (const Rotulo& r : {Rotulo{"CodigoEvento", "Evento"}, Rotulo{"DescrEvento", "Descrição"},
                          Rotulo{"TipoEvento", "Tipo"}, Rotulo{"CodigoTabCTB", "Tabela CTB"},
                          Rotulo{"CodigoCentroCusto", "Centro Custo"}, Rotulo{"ContaDebito", "Conta Débito"},
                          Rotulo{"ValorContaDebito", "Valor"}, Rotulo{"ContaCredito", "Conta Crédito"},
                          Rotulo{"ValorContaCredito", "Valor"}, Rotulo{"ValorDiferenca", " "}})
    e.FieldByName(r.campo)->DisplayLabel = r.rotulo;
}

// Colours the current contract row only when all were listed (pListar 2): green for a displayed
// difference of "0,00", red for anything else. With option 1 balanced contracts are already left
// out, so a colour would tell nothing. An empty text means no colour, also for a closed or empty
// dataset.
std::string TnMoxFrmPreviaContabilizacao::CorFuncionario() const {
  const pl::TnClientDataSet& f = MemTableEhFunc;
  if (!f.Active() || f.IsEmpty() || f.FieldByName("pListar")->AsInteger() != 2) return "";
  return pl::Trim(f.FieldByName("ValorDiferenca")->AsString()) == "0,00" ? "verde" : "vermelho";
}

// Tells the totals row by its filled ValorDiferenca. PreencherFrame writes an empty text there on
// detail rows, while the totals row carries an amount even when it is zero, so a balanced contract
// still gets its bold line.
bool TnMoxFrmPreviaContabilizacao::EventoEmNegrito() const {
  const pl::TnClientDataSet& e = MemTableEhEvento;
  return e.Active() && !e.IsEmpty() && !pl::Trim(e.FieldByName("ValorDiferenca")->AsString()).empty();
}

// The initial states fit together: pListar starts at 1, so pCodigoFuncContr starts disabled.
// pCodigoEmpresa is required but hidden, so the user cannot fill it and AjustarListar has to.
const pl::ParamItemDef TnmoxDPPreviaContabilizacao::Form[] = {
    {.Alias = "pCodigoEmpresa", .Caption = "Empresa", .Dicionario = "CODIGOEMPRESA", .Requerid = true,
     .Visible = false},
    {.Alias = "pCodigoPerCalculo", .Caption = "Período de Cálculo", .Dicionario = "CodigoPerCalculo",
     .Hint = "Código do Período de Cálculo", .Requerid = true},
    {.Alias = "pListar", .Caption = "Listar por", .CtrlType = pl::ntcComboBox,
     .CtrlNameValues = "Somente com diferenças=1;Todos=2; Somente Selecionados=3",
     .Hint = "Informe o tipo para listar", .Requerid = true, .Value = "1"},
    {.Alias = "pCodigoEstab", .Caption = "Filial", .Dicionario = "CodigoEstab", .ConsultMultSelect = true,
     .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "pCodigoFuncContr", .Caption = "", .Dicionario = "CodigoFuncContr", .ConsultMultSelect = true,
     .Enabled = false, .Tipo = pl::TnTipoValor::Texto},
};

TnmoxDPPreviaContabilizacao::TnmoxDPPreviaContabilizacao()
    : FnFrmConsEv(std::make_unique<TnMoxFrmPreviaContabilizacao>()) {
  // Points into the frame owned by FnFrmConsEv, so it is valid only as long as that frame lives.
  nDatasource = &FnFrmConsEv->MemTableEhFunc;
}

TnmoxDPPreviaContabilizacao::~TnmoxDPPreviaContabilizacao() = default;

void TnmoxDPPreviaContabilizacao::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                                   const pl::TnNotifyEvent& e) {
  pl::TnAction& a = pl::NovaAction(c, l, e);
  a.Category = "06 Consultas";
  a.SetCaption("Prévia Contabilização");
  a.MenuIndex = 92;
}

std::span<const pl::ParamItemDef> TnmoxDPPreviaContabilizacao::FormParams() const { return Form; }

std::unique_ptr<TmoxOContabilizacao> TnmoxDPPreviaContabilizacao::CriarContabilizacao() {
  return std::make_unique<TmoxOContabilizacao>();
}

void TnmoxDPPreviaContabilizacao::DataModuleCreate() {
  pl::TnDMDovodOrozaTab::DataModuleCreate();
  using namespace pl;
  // Read once, when the module is created; the parameter, both queries and the accounting run all
  // use this copy. A missing or non-numeric value becomes 0.
  FCodigoEmpresa = StrToIntDef(Trim(PegarValorExternalVar("gCodigoEmpresaAtiva")), 0);
  // One row per accounting entry and matching event. It keeps amounts as numbers, for summing in
  // GerarTotais and for the report; the grids get formatted copies.
  FCurMovimentoMOX = std::make_unique<TnClientDataSet>("FCurMovimentoMOX");
  TnClientDataSet& m = *FCurMovimentoMOX;
  for (const char* c : {"CodigoEmpresa", "CodigoEstab", "CodigoPerCalculo", "CodigoFuncContr"})
    m.AddField(c, ftInteger);
  m.AddField("NomeFunc", ftString, 50);
  m.AddField("CodigoEvento", ftInteger);
  m.AddField("DescrEvento", ftString, 50);
  m.AddField("TipoEvento", ftString, 5);
  m.AddField("CodigoTabCTB", ftInteger);
  m.AddField("CodigoCentroCusto", ftFloat);
  m.AddField("ContaDebito", ftLargeint);
  m.AddField("ValorContaDebito", ftFloat);
  m.AddField("ContaCredito", ftLargeint);
  m.AddField("ValorContaCredito", ftFloat);
  m.CreateDataSet();
  // One row per listed contract, filled by GerarTotais. Under option 1 a balanced contract has
  // movement rows but no row here.
  FCurTotalMovimentoMOX = std::make_unique<TnClientDataSet>("FCurTotalMovimentoMOX");
  TnClientDataSet& t = *FCurTotalMovimentoMOX;
  for (const char* c : {"CodigoEmpresa", "CodigoEstab", "CodigoPerCalculo", "CodigoFuncContr"})
    t.AddField(c, ftInteger);
  t.AddField("NomeFunc", ftString, 50);
  for (const char* c : {"ValorTotalContaCredito", "ValorTotalContaDebito", "ValorDiferenca"}) t.AddField(c, ftFloat);
  t.CreateDataSet();
}

// Both working datasets live from DataModuleCreate until here, longer than a calculation, so that
// the report page can still print them after Calcular has released its cursors.
void TnmoxDPPreviaContabilizacao::DataModuleDestroy() {
  pl::TnDMDovodOrozaTab::DataModuleDestroy();
  FCurMovimentoMOX.reset();
  FCurTotalMovimentoMOX.reset();
}

void TnmoxDPPreviaContabilizacao::DepoisConfigurar(pl::TnFrmVisual& form) {
  SetMsgTreeExibir(true);
  pl::TnDMDovodOrozaTab::DepoisConfigurar(form);
  SetTemAlteracao(false);
  CriarTab(pl::Format("%s ( &%d )", {"Prévia Contabilização", 2}));
  CriarTab(pl::Format("%s ( &%d )", {"Relatório", 3}));
  for (pl::TnClientDataSet* ds : {&FnFrmConsEv->MemTableEhFunc, &FnFrmConsEv->MemTableEhEvento})
    form.CriarGrade(ds).ReadOnly = true;
  form.CriarToolButton("btnAvancar", "Avançar", -1, [this] { AvancarPagina(); });
  // The change handler runs only once a parameter changes, so this first call is what fills in the
  // company and sets the contract field to match the initial option.
  AjustarListar();
  FPaginaAtiva = 0;
}

// Parameters, then the preview, then the report page, which prints.
void TnmoxDPPreviaContabilizacao::AvancarPagina() {
  if (FPaginaAtiva == 0) {
    FPaginaAtiva = 1;
    return;
  }
  FPaginaAtiva = 2;
  Imprimir();
}

void TnmoxDPPreviaContabilizacao::npqDovodOrozaParamChange(pl::TnpqParamItem& item) {
  pl::TnDMDovodOrozaTab::npqDovodOrozaParamChange(item);
  AjustarListar();
}

// The company is always the active one; the contracts are asked only for
// " Somente Selecionados".
void TnmoxDPPreviaContabilizacao::AjustarListar() {
  const std::string empresa = pl::IntToStr(FCodigoEmpresa);
  // Sets the value only when it differs. AjustarListar is itself called from the change handler,
  // so if setting the value raises a change, the nested call finds it equal and stops there. The
  // emptiness test before Clear below works the same way.
  if (Param("pCodigoEmpresa") != empresa) Item("pCodigoEmpresa").SetValue(empresa);
  EdVisibleField("pCodigoEmpresa", false);
  // An empty or non-numeric option counts as 0 and takes the other branch, which clears the
  // contracts, so a selection made under option 3 cannot go on filtering after the option changes.
  if (pl::StrToIntDef(pl::Trim(Param("pListar")), 0) == 3) {
    EdEnabledField("pCodigoFuncContr", true);
    EdRequiredField("pCodigoFuncContr", true);
  } else {
    if (!Param("pCodigoFuncContr").empty()) Item("pCodigoFuncContr").Clear();
    EdEnabledField("pCodigoFuncContr", false);
    EdRequiredField("pCodigoFuncContr", false);
  }
}

// Page 0 calculates and the later pages print. The grids are emptied in both cases, which does not
// touch the report, as it reads the working datasets.
void TnmoxDPPreviaContabilizacao::Executar() {
  FnFrmConsEv->MemTableEhFunc.EmptyDataSet();
  FnFrmConsEv->MemTableEhEvento.EmptyDataSet();
  // Taken before the inherited call, so that a page change during it cannot alter which branch
  // runs.
  const int pagina = FPaginaAtiva;
  pl::TnDMDovodOrozaTab::Executar();
  if (pagina == 0)
    Calcular();
  else
    Imprimir();
}

// Copies the parameters into fields first, so the whole run works on one set of values. The
// working datasets are emptied before any early return, so a run that finds nothing does not leave
// the rows of the previous one for the report.
void TnmoxDPPreviaContabilizacao::Calcular() {
  FCodigoPerCalculo = pl::StrToIntDef(pl::Trim(Param("pCodigoPerCalculo")), 0);
  FpListar = pl::StrToIntDef(pl::Trim(Param("pListar")), 0);
  FpCodigoEstab = pl::Trim(Param("pCodigoEstab"));
  FpCodigoFuncContr = pl::Trim(Param("pCodigoFuncContr"));
  FCurMovimentoMOX->EmptyDataSet();
  FCurTotalMovimentoMOX->EmptyDataSet();
  // Releases both cursors however the method ends, by the early return or by an exception.
  // Contabilizar has finished its own cleanup by then, so its CancelRange still finds the period
  // cursor open.
  struct TLiberar {
    TnmoxDPPreviaContabilizacao& t;
    ~TLiberar() {
      t.FCurPeriodoCalculo.reset();
      t.FCurCalculoEvento.reset();
    }
  } liberar{*this};
  AbrirCursores();
  if (FCurCalculoEvento->IsEmpty()) return;
  Contabilizar();
}

void TnmoxDPPreviaContabilizacao::AbrirCursores() {
  FCurPeriodoCalculo = pl::ExecutarSQL("PreviaContabilizacao01", pl::Variant(FCodigoEmpresa));
  // Contabilizar sets its range on this field, so the index must be in place before it runs.
  FCurPeriodoCalculo->SetIndexFieldNames("CODIGOPERCALCULO");
  // An empty selection restricts nothing.
  const std::string filtro = pl::FilterInterval("FL.CodigoEstab", FpCodigoEstab, 1) +
                             pl::FilterInterval("FPC.CodigoFuncContr", FpCodigoFuncContr, 1);
  // The filters for branch and contract go into the statement text, whereas the event, company and
  // period are bound as parameters below.
  const std::string sql =
      pl::Format(pl::PegarSQL("PreviaContabilizacao02"), {filtro, pl::ValorParaSQL(pl::Variant("04.01.01%"))});
  pl::TParams p;
  p.Add("PCODIGOEVENTO").SetAsInteger(kEventoLiquido);
  p.Add("PCODIGOEMPRESA").SetAsInteger(FCodigoEmpresa);
  p.Add("PCODIGOPERCALCULO").SetAsInteger(FCodigoPerCalculo);
  FCurCalculoEvento = pl::ExecutarSQL(sql, p);
  // The field order matters: FindKey in SelecionarLancamentos uses the first two fields, and
  // SetRange in GerarMovimentos the first two or three. Moving contract, table or cost centre
  // would break those partial keys.
  FCurCalculoEvento->SetIndexFieldNames("CODIGOFUNCCONTR;CODIGOTABCTB;CODIGOCENTROCUSTO;CODIGOEVENTO;TIPOEVENTO");
}

// Runs the accounting and keeps its result in FMOX while the entries are selected and expanded
// into rows. The map and FContabilizar are reset first, so nothing carries over from an earlier
// run.
void TnmoxDPPreviaContabilizacao::Contabilizar() {
  FMovimentoMOX.clear();
  FMovimento = nullptr;
  FnOMOX = CriarContabilizacao();
  FContabilizar = false;
  pl::TnClientDataSet& per = *FCurPeriodoCalculo;
  per.SetRange({pl::Variant(FCodigoPerCalculo)}, {pl::Variant(FCodigoPerCalculo)});
  pl::TnFraProgresso& progresso = GetProgresso();
  // Hides the progress and frees the result, the accounting object and the map on every way out,
  // including a null FMOX or an exception. FMovimento is cleared along with the map, since it
  // points to an object the map owns.
  struct TFim {
    TnmoxDPPreviaContabilizacao& t;
    pl::TnFraProgresso& progresso;
    ~TFim() {
      progresso.Esconder();
      t.FMOX.reset();
      t.FnOMOX.reset();
      t.FMovimentoMOX.clear();
      t.FMovimento = nullptr;
      if (t.FCurPeriodoCalculo) t.FCurPeriodoCalculo->CancelRange();
    }
  } fim{*this, progresso};
  progresso.MostrarMultiplo();
  // A period not found in the cursor gives a date of 0, and the accounting is still called.
  const pl::TDateTime compet = per.IsEmpty() ? 0 : per.FieldByName("COMPET")->AsDateTime();
  FMOX = FnOMOX->Executar(pl::IntToStr(FCodigoEmpresa), FpCodigoEstab, FpCodigoFuncContr, 0, FCodigoEmpresa,
                          FCodigoPerCalculo, 2, compet, "", tcPrevia, 0, "", &progresso, GetMsgTreeLista(), false,
                          false, 0, ocContabilizacaoFolha, true, false);
  if (!FMOX) return;
  SelecionarLancamentos();
  // FContabilizar is true only if at least one entry matched an event; otherwise the grids and the
  // working datasets stay empty.
  if (FContabilizar) GerarMovimentos();
}

// Keeps the entries that are not cancelled and whose contract and accounting table occur in the
// event cursor. The cost centre is not tested here; GerarMovimentos narrows by it later.
void TnmoxDPPreviaContabilizacao::SelecionarLancamentos() {
  pl::TnClientDataSet& ev = *FCurCalculoEvento;
  for (int i = 0; i < FMOX->Count(); ++i) {
    const TContabilizaLctCtb& l = FMOX->GetLctCtb(i);
    if (l.Cancelado()) continue;
    const bool achou = ev.FindKey({pl::Variant(l.CodigoFuncContr), pl::Variant(static_cast<long long>(l.CodigoTabCtb))});
    if (!achou) continue;
    FContabilizar = true;
    // Entries equal in all eight parts share a key, and the later one replaces the earlier, so
    // they are expanded once. The "|" keeps neighbouring numbers apart: 1 and 23 give "1|23", 12
    // and 3 give "12|3".
    const std::string chave = pl::IntToStr(l.CodigoEstab) + "|" + pl::IntToStr(l.CodigoFuncContr) + "|" +
                              pl::IntToStr(l.ContaCredito) + "|" + pl::IntToStr(l.ContaDebito) + "|" +
                              pl::IntToStr(l.CodigoTabCtb) + "|" + pl::FloatToStr(l.ValorLcto) + "|" +
                              pl::IntToStr(l.CodigoOutEmp) + "|" + pl::FloatToStr(l.CodigoCentroCusto);
    auto m = std::make_unique<TMovimentoMOX>();
    m->CodigoEstab = l.CodigoEstab;
    m->CodigoFuncContr = l.CodigoFuncContr;
    m->CodigoCentroCusto = l.CodigoCentroCusto;
    m->CodigoOutEmp = l.CodigoOutEmp;
    m->ContaCredito = l.ContaCredito;
    m->ContaDebito = l.ContaDebito;
    m->CodigoTabCTB = static_cast<int>(l.CodigoTabCtb);
    m->Valor = l.ValorLcto;
    // Non-owning pointer to the latest entry. Moving the unique_ptr into the map on the next line
    // does not move the object, so the pointer stays valid until the map drops or replaces it.
    FMovimento = m.get();
    FMovimentoMOX[chave] = std::move(m);
  }
}

// Expands each selected entry into one row per event in its range. The amounts come from
// VALOREVENTO of the event, not from the entry's own Valor; the entry supplies the accounts, the
// branch and the table.
void TnmoxDPPreviaContabilizacao::GerarMovimentos() {
  pl::TnClientDataSet& ev = *FCurCalculoEvento;
  pl::TnClientDataSet& m = *FCurMovimentoMOX;
  for (const auto& [chave, mov] : FMovimentoMOX) {
    // A cost centre above 0 narrows the range. Contract 10, table 3 and centre 205 read only the
    // events under (10, 3, 205); with centre 0 the key is (10, 3) and takes the events of all its
    // centres.
    std::vector<pl::Variant> k = {pl::Variant(mov->CodigoFuncContr), pl::Variant(mov->CodigoTabCTB)};
    if (mov->CodigoCentroCusto > 0) k.push_back(pl::Variant(static_cast<long long>(mov->CodigoCentroCusto)));
    ev.SetRange(k, k);
    for (ev.First(); !ev.Eof(); ev.Next()) {
      const double valor = ev.FieldByName("VALOREVENTO")->AsFloat();
      m.Append();
      m.FieldByName("CodigoEmpresa")->SetAsInteger(FCodigoEmpresa);
      m.FieldByName("CodigoPerCalculo")->SetAsInteger(FCodigoPerCalculo);
      m.FieldByName("CodigoEstab")->SetAsInteger(mov->CodigoEstab);
      m.FieldByName("CodigoTabCTB")->SetAsInteger(mov->CodigoTabCTB);
      m.FieldByName("ContaDebito")->SetAsLargeInt(mov->ContaDebito);
      m.FieldByName("ContaCredito")->SetAsLargeInt(mov->ContaCredito);
      m.FieldByName("CodigoFuncContr")->SetAsInteger(ev.FieldByName("CODIGOFUNCCONTR")->AsInteger());
      // Cut to 50 characters, the width of the field in the working dataset; the event description
      // is cut likewise.
      m.FieldByName("NomeFunc")->SetAsString(pl::Copy(ev.FieldByName("NOMEFUNC")->AsString(), 1, 50));
      m.FieldByName("CodigoEvento")->SetAsInteger(ev.FieldByName("CODIGOEVENTO")->AsInteger());
      m.FieldByName("DescrEvento")->SetAsString(pl::Copy(ev.FieldByName("DESCREVENTO")->AsString(), 1, 50));
      m.FieldByName("CodigoCentroCusto")->SetAsFloat(ev.FieldByName("CODIGOCENTROCUSTO")->AsFloat());
      m.FieldByName("TipoEvento")->SetAsString(LetraTipoEventoPrevia(ev.FieldByName("TIPOEVENTO")->AsInteger()));
      // The value goes to each side that has an account. For an event of 250.00, an entry with
      // only a debit account adds 250.00 to the debit and 0 to the credit; with both accounts it
      // adds 250.00 to each and leaves the difference unchanged.
      m.FieldByName("ValorContaDebito")->SetAsFloat(mov->ContaDebito > 0 ? valor : 0);
      m.FieldByName("ValorContaCredito")->SetAsFloat(mov->ContaCredito > 0 ? valor : 0);
      m.Post();
    }
    ev.CancelRange();
  }
  // GerarTotais closes a group when the contract changes, so the rows must be ordered by contract
  // before it runs. Unordered rows would give one contract several totals.
  m.SetIndexFieldNames("CodigoFuncContr;CodigoEvento;CodigoTabCTB;CodigoCentroCusto;TipoEvento");
  GerarTotais();
  PreencherFrame();
}

// Sums credit and debit per contract in a single pass over the ordered movement. Branch and name
// come from the first row of the contract.
void TnmoxDPPreviaContabilizacao::GerarTotais() {
  pl::TnClientDataSet& m = *FCurMovimentoMOX;
  pl::TnClientDataSet& t = *FCurTotalMovimentoMOX;
  m.First();
  while (!m.Eof()) {
    const int contrato = m.FieldByName("CodigoFuncContr")->AsInteger();
    const int estab = m.FieldByName("CodigoEstab")->AsInteger();
    const std::string nome = m.FieldByName("NomeFunc")->AsString();
    double credito = 0, debito = 0;
    // This loop moves the cursor past the whole contract, so the outer loop needs no Next of its
    // own and the continue below cannot repeat a contract.
    for (; !m.Eof() && m.FieldByName("CodigoFuncContr")->AsInteger() == contrato; m.Next()) {
      credito += m.FieldByName("ValorContaCredito")->AsFloat();
      debito += m.FieldByName("ValorContaDebito")->AsFloat();
    }
    // Sums of doubles carry tiny binary remainders, 0.1 + 0.2 against 0.3 for instance. Rounding
    // to cents first lets the comparison below treat such totals as equal.
    const double c2 = pl::RoundValor(credito, 2), d2 = pl::RoundValor(debito, 2);
    // Option 1 drops balanced contracts; the other options keep them with a difference of zero. A
    // dropped contract also disappears from the grids, since PreencherFrame starts from the
    // totals.
    if (FpListar == 1 && std::fabs(c2) == std::fabs(d2)) continue;
    t.Append();
    t.FieldByName("CodigoEmpresa")->SetAsInteger(FCodigoEmpresa);
    t.FieldByName("CodigoEstab")->SetAsInteger(estab);
    t.FieldByName("CodigoPerCalculo")->SetAsInteger(FCodigoPerCalculo);
    t.FieldByName("CodigoFuncContr")->SetAsInteger(contrato);
    t.FieldByName("NomeFunc")->SetAsString(nome);
    t.FieldByName("ValorTotalContaCredito")->SetAsFloat(credito);
    t.FieldByName("ValorTotalContaDebito")->SetAsFloat(debito);
    // Stored without sign: credit 1,500.00 and debit 1,200.50 give 299.50, and so does the
    // reverse. Which side is larger shows only in the two totals.
    t.FieldByName("ValorDiferenca")->SetAsFloat(std::fabs(pl::RoundValor(c2 - d2, 2)));
    t.Post();
  }
}

// Walks the totals and writes, for each contract, one row in the contract grid, then its movement
// rows and a closing totals row in the event grid. CodigoFuncContr is repeated in both grids and
// ties them together.
void TnmoxDPPreviaContabilizacao::PreencherFrame() {
  pl::TnClientDataSet& func = FnFrmConsEv->MemTableEhFunc;
  pl::TnClientDataSet& eventos = FnFrmConsEv->MemTableEhEvento;
  pl::TnClientDataSet& m = *FCurMovimentoMOX;
  pl::TnClientDataSet& t = *FCurTotalMovimentoMOX;
  func.DisableControls();
  // The range set for each contract below uses a single value, so the contract must lead the
  // index.
  m.SetIndexFieldNames("CodigoFuncContr");
  for (t.First(); !t.Eof(); t.Next()) {
    const int contrato = t.FieldByName("CodigoFuncContr")->AsInteger();
    func.Append();
    func.FieldByName("CodigoFuncContr")->SetAsInteger(contrato);
    func.FieldByName("NomeFunc")->SetAsString(t.FieldByName("NomeFunc")->AsString());
    func.FieldByName("ValorDiferenca")->SetAsString(Valor(t.FieldByName("ValorDiferenca")->AsFloat()));
    func.FieldByName("pListar")->SetAsInteger(FpListar);
    func.Post();
    m.SetRange({pl::Variant(contrato)}, {pl::Variant(contrato)});
    for (m.First(); !m.Eof(); m.Next()) {
      eventos.Append();
      eventos.FieldByName("CodigoFuncContr")->SetAsInteger(contrato);
      eventos.FieldByName("CodigoEvento")->SetAsString(m.FieldByName("CodigoEvento")->AsString());
      eventos.FieldByName("DescrEvento")->SetAsString(m.FieldByName("DescrEvento")->AsString());
      eventos.FieldByName("TipoEvento")->SetAsString(m.FieldByName("TipoEvento")->AsString());
      eventos.FieldByName("CodigoTabCTB")->SetAsInteger(m.FieldByName("CodigoTabCTB")->AsInteger());
      eventos.FieldByName("CodigoCentroCusto")->SetAsLargeInt(
          static_cast<std::int64_t>(m.FieldByName("CodigoCentroCusto")->AsFloat()));
      eventos.FieldByName("ContaDebito")->SetAsLargeInt(m.FieldByName("ContaDebito")->AsLargeInt());
      eventos.FieldByName("ValorContaDebito")->SetAsString(Valor(m.FieldByName("ValorContaDebito")->AsFloat()));
      eventos.FieldByName("ContaCredito")->SetAsLargeInt(m.FieldByName("ContaCredito")->AsLargeInt());
      eventos.FieldByName("ValorContaCredito")->SetAsString(Valor(m.FieldByName("ValorContaCredito")->AsFloat()));
      // Left empty on purpose: a text here would make EventoEmNegrito take the detail row for a
      // totals row.
      eventos.FieldByName("ValorDiferenca")->SetAsString("");
      eventos.Post();
    }
    m.CancelRange();
    // Appended after the contract's movement rows, so it closes the block. Table, cost centre and
    // accounts are not set, as the sums may span several of them.
    eventos.Append();
    eventos.FieldByName("CodigoFuncContr")->SetAsInteger(contrato);
    eventos.FieldByName("CodigoEvento")->SetAsString("Totais/Diferença");
    eventos.FieldByName("ValorContaDebito")->SetAsString(Valor(t.FieldByName("ValorTotalContaDebito")->AsFloat()));
    eventos.FieldByName("ValorContaCredito")->SetAsString(Valor(t.FieldByName("ValorTotalContaCredito")->AsFloat()));
    eventos.FieldByName("ValorDiferenca")->SetAsString(Valor(t.FieldByName("ValorDiferenca")->AsFloat()));
    eventos.Post();
  }
  func.EnableControls();
  func.First();
  FnFrmConsEv->DetalheVisivel = false;
}

// Hands the report plain pointers to the working datasets; ownership stays with this module. What
// is printed is the result of the last calculation, not the parameters now on screen.
void TnmoxDPPreviaContabilizacao::Imprimir() {
  ExecutarRelatorio("nmoxRRPreviaContabilizacao",
                    {{"pCurMovimento", FCurMovimentoMOX.get()}, {"pCurTotal", FCurTotalMovimentoMOX.get()}});
}

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnmoxDPPreviaContabilizacao);
