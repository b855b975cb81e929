/*
 * Simulates the vacation of the selected employees and shows the events it would pay, with the
 * averages behind them. A run goes through ConsultarEventosFerias: it selects one acquisition
 * period per employee, inserts assumed receipts where needed, calculates them all at once, reads
 * the resulting events back and copies them into the frame's three memory tables. The database
 * work happens inside a TTransacaoSimulacao scope, so the rows must be copied before that scope
 * ends. The parameter handlers decide beforehand whether a chosen period already has a receipt,
 * and the SQL, the parameters bound to it and the insertion step all depend on that choice. The
 * report prints the same three tables.
 */
#include "staffdesk/vacation/nMoxDPConsultaEventoFerias.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/screens/Excecoes.h"
#include "platform/screens/Grade.h"
#include "platform/screens/Painel.h"
#include "platform/ui/Progresso.h"
#include "platform/ui/TipoMensagem.h"
#include "staffdesk/vacation/ObservadorCalculoFerias.h"
#include "wagebase/payroll-records/nMoxsFuncoes.h"
#include "wagebase/salarypayment/Moxomascevento.h"
#include "wagebase/shared-rules/nMoxRegrasFerias.h"
#include "wagecore/averages/nMoxChaveMediaCalculo.h"
#include "wagecore/calculation-input/OrdenarEventos.h"
#include "wagecore/run-and-flow/TransacaoSimulacao.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"

namespace staffdesk {

namespace {

// Decides by the event's CodigoProced, not its event code, whether the row counts as an average.
// The answer drives three things in ConsultarEventosFerias: the filter of pListar, the loading of
// the average's detail and the EvMedia mark.
bool EhEventoMedia(int proced) {
  for (int p : {23, 24, 25, 26, 48, 49, 89, 92})
    if (p == proced) return true;
  return false;
}

// Int, Num and Dt turn a null column into 0, so callers can't tell null from a stored zero. The
// left joins of the period query rely on this: an employee without a union gives CodigoSind 0.
int Int(pl::TnClientDataSet& ds, const char* campo) {
  pl::TField* f = ds.FieldByName(campo);
  return f->IsNull() ? 0 : f->AsInteger();
}
double Num(pl::TnClientDataSet& ds, const char* campo) {
  pl::TField* f = ds.FieldByName(campo);
  return f->IsNull() ? 0 : f->AsFloat();
}
// A missing date comes back as 0, which the code below treats as "no date", for example in the
// test fim <= 0 of CalcularDiasDireito.
pl::TDateTime Dt(pl::TnClientDataSet& ds, const char* campo) {
  pl::TField* f = ds.FieldByName(campo);
  return f->IsNull() ? 0 : f->AsDateTime();
}
// The reverse of Dt: a date of 0 is written as null, so the table holds an empty field instead of
// the calendar's day zero.
pl::Variant DataOuNulo(pl::TDateTime d) { return d > 0 ? pl::Variant::FromDate(d) : pl::Variant::Null(); }

// Substituto: the type text of the platform's event register, not registered — the type's code is shown.
std::string TextoTipoEvento(int tipo) { return pl::IntToStr(tipo); }

// Substituto: the event mask's base text, not registered — the base is shown as a number of two decimals.
std::string TextoBaseEvento(double base) { return pl::FormatFloat("#,##0.00", base); }

}  // namespace

// The combo values are text and the code compares them as text: pFormaCalculo "1" means the days
// are typed, pListar "0" keeps only average events and pDetalhar "1" loads their detail. Changing
// a value here means changing those comparisons too.
const pl::ParamItemDef TnMoxDPConsultaEventoFerias::Form[] = {
    {.Alias = "pCodigoEmpresa", .Dicionario = "CodigoEmpresa", .Hint = "CODIGOEMPRESA", .Requerid = true},
    {.Alias = "pCodigoFuncContr", .Dicionario = "CodigoFuncContr", .ConsultMultSelect = true,
     .Hint = "CODIGOFUNCCONTR"},
    {.Alias = "pPeriodoAquisitivo", .Caption = "Período Aquisitivo", .Dicionario = "PERIODOAQUIS_DATAINICIAL",
     .Tipo = pl::TnTipoValor::Data},
    {.Alias = "pDataInicialFerias", .Caption = "Data Inicial Férias", .Dicionario = "DICDATA",
     .Hint = "Data base para a seleção dos recibos de férias a ser calculado.", .Requerid = true},
    {.Alias = "pDataPgtoFerias", .Caption = "Data Pagamento Férias", .Dicionario = "DICDATA",
     .Hint = "Data de Pagamento das Férias", .Requerid = true},
    {.Alias = "pFormaCalculo",
     .Caption = "Forma Cálculo",
     .CtrlType = pl::ntcComboBox,
     .CtrlNameValues = "Somente Dias de Direito=0;Informar=1",
     .Requerid = true,
     .Value = "0"},
    {.Alias = "pDiasFerias", .Caption = "Dias de Férias", .Dicionario = "DICINTEIRO2",
     .Tipo = pl::TnTipoValor::Inteiro},
    {.Alias = "pListar",
     .Caption = "Listar",
     .CtrlType = pl::ntcComboBox,
     .CtrlNameValues = "Somente Eventos de Média=0;Todos os Eventos=1",
     .Requerid = true,
     .Value = "1"},
    {.Alias = "pDetalhar", .Caption = "Detalhar Evento de Médias", .Dicionario = "DICSIMNAO", .Requerid = true,
     .Value = "1"},
    {.Alias = "pCodigoEstab", .Dicionario = "CodigoEstab", .ConsultMultSelect = true},
    {.Alias = "pClassifOrgan", .Dicionario = "ClassifOrgan", .ConsultMultSelect = true},
};

// nDatasource points into a table that belongs to the frame, so it is valid only while FnFrmConsEv
// lives; replacing the frame would require setting it again.
TnMoxDPConsultaEventoFerias::TnMoxDPConsultaEventoFerias()
    : FnFrmConsEv(std::make_unique<TnMoxFrmConsultaEventoFerias>()) {
  nDatasource = &FnFrmConsEv->MemTableEhFunc;
}

// Defined here and not in the header because the header only forward-declares TmoxOMascEvento, and
// destroying the unique_ptr that holds it needs the complete type.
TnMoxDPConsultaEventoFerias::~TnMoxDPConsultaEventoFerias() = default;

void TnMoxDPConsultaEventoFerias::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                                   const pl::TnNotifyEvent& e) {
  pl::TnAction& a = pl::NovaAction(c, l, e);
  a.Category = "60 Consultas";
  a.SetCaption("Eventos de Férias");
  a.MenuIndex = 55;
}

std::span<const pl::ParamItemDef> TnMoxDPConsultaEventoFerias::FormParams() const { return Form; }

void TnMoxDPConsultaEventoFerias::DataModuleCreate() {
  pl::TnDMDovodOrozaTab::DataModuleCreate();
  SetNaoCriarTrans(true);
  SetMsgTreeExibir(true);
}

// The description query is kept open between runs, unlike the other per-run objects, so it is
// released here, before the base class tears down the data module.
void TnMoxDPConsultaEventoFerias::DataModuleDestroy() {
  FCurDescrEvento.reset();
  pl::TnDMDovodOrozaTab::DataModuleDestroy();
}

void TnMoxDPConsultaEventoFerias::DepoisConfigurar(pl::TnFrmVisual& form) {
  EdVisibleField("pCodigoEmpresa", false);
  SetMsgTreeExibir(true);
  pl::TnDMDovodOrozaTab::DepoisConfigurar(form);
  SetTemAlteracao(false);
  CriarTab(pl::Format("%s ( &%d )", {"Cálculo de Férias", 1}));
  CriarTab(pl::Format("%s ( &%d )", {"Relatório Férias", 2}));
  // The grids are bound directly to the frame's result tables and are read-only, since the rows
  // are the outcome of a calculation and Limpar starts each query from empty tables.
  for (pl::TnClientDataSet* ds : {&FnFrmConsEv->MemTableEhFunc, &FnFrmConsEv->MemTableEhEvento,
                                  &FnFrmConsEv->MemTableEhDetEv}) {
    pl::TnGradeTela& g = form.CriarGrade(ds);
    g.ReadOnly = true;
  }
  // The company field is hidden, so the user can't fill it on the form; the session's company is
  // used, but only when the parameter has not already been given a value.
  if (Param("pCodigoEmpresa").empty()) {
    const std::string empresa = pl::Trim(pl::PegarValorExternalVar("gCodigoEmpresa"));
    if (!empresa.empty()) Item("pCodigoEmpresa").SetValue(empresa);
  }
  FPaginaAtiva = 0;
}

// An acquisition period belongs to a single contract, so it can be chosen only when the text names
// exactly one: "15" enables the field, while "15;20", "15,20", "15..20" and an empty text disable
// it. The old period is cleared in either case, because it was chosen for the previous contract.
void TnMoxDPConsultaEventoFerias::ContratoAlterado() {
  const std::string contrato = pl::Trim(Param("pCodigoFuncContr"));
  const bool um = !contrato.empty() && contrato.find(';') == std::string::npos &&
                  contrato.find("..") == std::string::npos && contrato.find(',') == std::string::npos;
  EdEnabledField("pPeriodoAquisitivo", um);
  Item("pPeriodoAquisitivo").Clear();
  for (const char* a : {"pDataInicialFerias", "pDataPgtoFerias", "pFormaCalculo"}) EdEnabledField(a, true);
}

// Setting or clearing a parameter inside this handler may fire it again. FAlterando makes such
// nested calls return at once; without it, filling the dates from a receipt could run the clearing
// steps over the values just set.
void TnMoxDPConsultaEventoFerias::npqDovodOrozaParamChange(pl::TnpqParamItem& item) {
  if (FAlterando) return;
  FAlterando = true;
  try {
    if (pl::SameText(item.Alias, "pCodigoFuncContr")) {
      const std::string t = pl::Trim(item.GetAsString());
      const bool lista = t.find(';') != std::string::npos || t.find("..") != std::string::npos;
      EdEnabledField("pDataPgtoFerias", !lista);
      EdEnabledField("pFormaCalculo", !lista);
      ContratoAlterado();
    } else if (pl::SameText(item.Alias, "pPeriodoAquisitivo")) {
      // Everything that depends on the period is unlocked and emptied first, so that values and
      // locks taken from a receipt of the previously chosen period don't remain when the new one
      // has none.
      for (const char* a : {"pDataInicialFerias", "pDataPgtoFerias", "pFormaCalculo", "pDiasFerias"})
        EdEnabledField(a, true);
      Item("pDataInicialFerias").Clear();
      Item("pDataPgtoFerias").Clear();
      Item("pDiasFerias").Clear();
      Item("pFormaCalculo").Clear();
      // Must be reset before the lookup: it becomes true only when a period is chosen and has no
      // receipt. SQLPeriodosAquisitivos and the insertion step in ConsultarEventosFerias read it
      // later.
      FPeriodoSimulado = false;
      if (!item.IsNull()) {
        auto ds = pl::ExecutarSQL(
            "SELECT RF.DATAINICIALFERIAS, RF.DATAPGTO, RF.DIASFERIAS, PA.DATAINICIAL, PA.DATAFINAL"
            " FROM RECIBOFERIAS RF JOIN PERIODOAQUIS PA ON PA.CODIGOEMPRESA = RF.CODIGOEMPRESA"
            " AND PA.CODIGOFUNCCONTR = RF.CODIGOFUNCCONTR AND PA.DATAINICIAL = RF.DATAINICIAL"
            " WHERE RF.CODIGOEMPRESA = :CodigoEmpresa AND RF.CODIGOFUNCCONTR = :CodigoFuncContr"
            " AND RF.DATAINICIAL = :DataInicial ORDER BY RF.DATAINICIALFERIAS, RF.SEQRECIBOFERIAS",
            pl::VarArrayOf({pl::StrToIntDef(Param("pCodigoEmpresa"), 0), pl::StrToIntDef(Param("pCodigoFuncContr"), 0),
                            pl::Variant::FromDate(item.GetAsDate())}));
        // With no receipt the vacation has to be assumed, and the user fills in the fields.
        // Otherwise the first receipt by vacation start and then by sequence supplies dates and
        // days, and those fields are locked so that the query describes that receipt. The payment
        // date is required only if the receipt has one, since a locked empty field could not be
        // filled.
        if (ds->IsEmpty()) {
          FPeriodoSimulado = true;
        } else {
          ds->First();
          Item("pDataInicialFerias").SetAsDate(Dt(*ds, "DATAINICIALFERIAS"));
          EdEnabledField("pDataInicialFerias", false);
          const bool temPgto = !ds->FieldByName("DATAPGTO")->IsNull();
          if (temPgto) Item("pDataPgtoFerias").SetAsDate(Dt(*ds, "DATAPGTO"));
          EdEnabledField("pDataPgtoFerias", false);
          EdRequiredField("pDataPgtoFerias", temPgto);
          Item("pFormaCalculo").SetValue("1");
          EdEnabledField("pFormaCalculo", false);
          Item("pDiasFerias").SetValue(pl::IntToStr(static_cast<int>(Num(*ds, "DIASFERIAS"))));
          EdEnabledField("pDiasFerias", false);
          // These two dates are taken only from a period that has a receipt;
          // SQLPeriodosAquisitivos uses them only in that same case, when FPeriodoSimulado is
          // false.
          FDataInicialPeriodoAquis = Dt(*ds, "DATAINICIAL");
          FDataFinalPeriodoAquis = Dt(*ds, "DATAFINAL");
        }
      }
    }
    if (pl::SameText(item.Alias, "pFormaCalculo") || pl::SameText(item.Alias, "pPeriodoAquisitivo")) {
      const bool informar = pl::Trim(Param("pFormaCalculo")) == "1";
      EdRequiredField("pDiasFerias", informar);
      // The days field follows the calculation form, except just after a period with a receipt was
      // chosen. There pFormaCalculo has been set to "1", so informar is true and this line would
      // unlock the days that were locked a moment before.
      if (!pl::SameText(item.Alias, "pPeriodoAquisitivo") || FPeriodoSimulado || item.IsNull())
        EdEnabledField("pDiasFerias", informar);
    }
  } catch (...) {
    // The flag must be lowered on failure too, for instance when the receipt query throws;
    // otherwise the handler would ignore each later change on this screen.
    FAlterando = false;
    throw;
  }
  FAlterando = false;
}

// The limits apply only to typed days; for days by right CalcularDiasDireito does the capping.
// Empty or non-numeric text becomes 0 and is refused, so 1 to 30 pass and 31 does not.
void TnMoxDPConsultaEventoFerias::ValidarDado() {
  pl::TnDMDovodOrozaTab::ValidarDado();
  if (pl::Trim(Param("pFormaCalculo")) == "1") {
    const int dias = pl::StrToIntDef(pl::Trim(Param("pDiasFerias")), 0);
    if (dias <= 0) throw pl::EnParam(Item("pDiasFerias"), "Dias de férias deve ser maior que zero!");
    if (dias > 30) throw pl::EnParam(Item("pDiasFerias"), "Permitido no máximo 30 dias de férias!");
  }
}

// The page is copied before the base class runs, so the choice below rests on the page that was
// active when the run started.
void TnMoxDPConsultaEventoFerias::Executar() {
  const int pagina = FPaginaAtiva;
  pl::TnDMDovodOrozaTab::Executar();
  if (pagina == 0)
    ConsultarEventosFerias();
  else if (pagina == 1)
    ImprimirRelatorio();
}

void TnMoxDPConsultaEventoFerias::ImprimirRelatorio() {
  ExecutarRelatorio("nmoxRRConsultaEventoFerias", {{"pCurFunc", &FnFrmConsEv->MemTableEhFunc},
                                                    {"pCurEventos", &FnFrmConsEv->MemTableEhEvento},
                                                    {"pCurEvMed", &FnFrmConsEv->MemTableEhDetEv}});
}

// Builds the list of employees with the one period to calculate for each. Union, union convention
// and workplace are each taken from the latest row not after :pDataBase, which the caller binds to
// the vacation start. Union, convention and contract type are left joins and may be absent, but an
// employee without a workplace row by that date drops out of the list.
std::string TnMoxDPConsultaEventoFerias::SQLPeriodosAquisitivos() const {
  // Without a chosen period, or when the chosen one has no receipt, each employee contributes the
  // earliest period with SitPeriodo 1. Otherwise the period is fixed by the start and end dates
  // kept by npqDovodOrozaParamChange.
  const std::string periodo =
      Param("pPeriodoAquisitivo").empty() || FPeriodoSimulado
          ? std::string(" and PA.SitPeriodo = 1 and PA.DataInicial = (select min(X.DataInicial)  from PeriodoAquis X"
                        " where X.CodigoEmpresa = PA.CodigoEmpresa and X.CodigoFuncContr = PA.CodigoFuncContr and"
                        " X.SitPeriodo = 1) ")
          : " and PA.DataInicial = " + pl::DataParaSQL(FDataInicialPeriodoAquis) +
                " and PA.DataFinal = " + pl::DataParaSQL(FDataFinalPeriodoAquis);
  // Without a chosen period, employees who already have a receipt for this period and vacation
  // start are left out, so that an assumed receipt is not added beside a real one. This text
  // brings the extra parameter :pDataInicialFerias, and the caller must add a value under the very
  // same condition.
  const std::string recibo = Param("pPeriodoAquisitivo").empty()
                                 ? " and not exists (select 1 from ReciboFerias R where R.CodigoEmpresa = "
                                   "PA.CodigoEmpresa and R.CodigoFuncContr = PA.CodigoFuncContr and R.DataInicial = "
                                   "PA.DataInicial and R.DataInicialFerias = :pDataInicialFerias)"
                                 : "";
  return "select F.CodigoEmpresa, F.CodigoFuncContr, FP.NomeFunc, FS.CodigoSind, SC.ContrPerAquis, "
         "SC.DiasAvoFerias, T.ProporcCalculoFeriasDia, PA.DiasJaPagos, PA.DataInicial, PA.DataFinal, PA.SitPeriodo,"
         " case PA.SitPeriodo when 1 then 'Aberto' when 2 then 'Quitado Normal' when 3 then 'Quitado por Rescisão'"
         " when 4 then 'Quitado por Faltas' when 5 then 'Quitado por Afastamento maior que 6 meses'"
         " when 6 then 'Quitado por Licença Remunerada maior que 30 dias' when 7 then 'Quitado Coletivas'"
         " when 8 then 'Quitado por Faltas na Rescisão' else '' end as DescSitPeriodo"
         " from PeriodoAquis PA"
         " join FuncContrato F on F.CodigoEmpresa = PA.CodigoEmpresa and F.CodigoFuncContr = PA.CodigoFuncContr"
         " join FuncPessoa FP on FP.CodigoFuncPessoa = F.CodigoFuncPessoa"
         " left join FuncSindicato FS on FS.CodigoEmpresa = PA.CodigoEmpresa and FS.CodigoFuncContr = "
         "PA.CodigoFuncContr and FS.DataInicial = (select max(X.DataInicial) from FuncSindicato X"
         " where X.CodigoEmpresa = PA.CodigoEmpresa and X.CodigoFuncContr = PA.CodigoFuncContr and X.DataInicial <= "
         ":pDataBase)"
         " left join SindConvencao SC on SC.CodigoSind = FS.CodigoSind and SC.DataInicial = (select max(X.DataInicial)"
         " from SindConvencao X where X.CodigoSind = FS.CodigoSind and X.DataInicial <= :pDataBase)"
         " left join TipoContrato T on T.CodigoTipoContr = F.CodigoTipoContr"
         " join FuncLocal FL on FL.CodigoEmpresa = PA.CodigoEmpresa and FL.CodigoFuncContr = PA.CodigoFuncContr"
         " where PA.CodigoEmpresa = :pCodigoEmpresa" +
         periodo +
         " and FL.DataTransf = (select max(X.DataTransf) from FuncLocal X where X.CodigoEmpresa = FL.CodigoEmpresa"
         " and X.CodigoFuncContr = FL.CodigoFuncContr and X.DataTransf <= :pDataBase)" +
         pl::FilterInterval("FL.CodigoEstab", pl::Trim(Param("pCodigoEstab"))) +
         pl::FilterInterval("FL.ClassifOrgan", pl::Trim(Param("pClassifOrgan")), pl::tiString) +
         pl::FilterInterval("PA.CodigoFuncContr", pl::Trim(Param("pCodigoFuncContr"))) + recibo +
         " order by F.CodigoFuncContr";
}

// Builds the parameter set once per run; PreencherParametrosRecibo then refills it for each
// employee. A name added here must also be given a value there, or the insertion would carry over
// what the previous employee left in it.
void TnMoxDPConsultaEventoFerias::CriarParametrosRecibo() {
  using namespace pl;
  FParamsReciboFerias = std::make_unique<TParams>();
  TParams& p = *FParamsReciboFerias;
  const std::pair<const char*, TFieldType> params[] = {
      {"CodigoEmpresa", ftInteger},     {"CodigoFuncContr", ftInteger}, {"DataInicial", ftDateTime},
      {"DataInicialFerias", ftDateTime}, {"DataFinalFerias", ftDateTime}, {"DiasFerias", ftInteger},
      {"DiasRemun", ftInteger},         {"DiasAbono", ftInteger},       {"PagaUmTerco", ftString},
      {"PagaAdto13", ftString},         {"DataPgto", ftDate},           {"DescAdto", ftString},
      {"FormaGeracao", ftInteger},      {"DiasDobroFerias", ftInteger}, {"DiasDobroAbono", ftInteger},
      {"TipoRecibo", ftInteger},        {"DescontParcela", ftString},   {"NumeroParcela", ftInteger},
      {"DiasPremio", ftInteger},        {"CodigoUsuario", ftInteger},   {"DataHoraLcto", ftTimeStamp},
      {"OrigemDado", ftInteger},        {"SeqReciboFerias", ftInteger}};
  for (const auto& [nome, tipo] : params) p.CreateParam(tipo, nome);
}

void TnMoxDPConsultaEventoFerias::PreencherParametrosRecibo(pl::TnClientDataSet& pa, int dias) {
  pl::TParams& p = *FParamsReciboFerias;
  p.ParamByName("CodigoEmpresa").SetAsInteger(Int(pa, "CodigoEmpresa"));
  p.ParamByName("CodigoFuncContr").SetAsInteger(Int(pa, "CodigoFuncContr"));
  p.ParamByName("DataInicial").SetAsDateTime(Dt(pa, "DataInicial"));
  p.ParamByName("DataInicialFerias").SetAsDateTime(FDataInicialFerias);
  // The last day is inclusive, hence the minus one: 20 days from 10 July end on 29 July.
  p.ParamByName("DataFinalFerias").SetAsDateTime(pl::IncDay(FDataInicialFerias, dias - 1));
  p.ParamByName("DiasFerias").SetAsInteger(dias);
  p.ParamByName("DiasRemun").SetAsInteger(0);
  p.ParamByName("DiasAbono").SetAsInteger(0);
  p.ParamByName("PagaUmTerco").SetAsString("0");
  p.ParamByName("PagaAdto13").SetAsString("1");
  // The set is shared by the employees of the run, so the missing date is cleared explicitly and
  // not just left unset.
  if (FDataPgtoFerias > 0)
    p.ParamByName("DataPgto").SetAsDate(FDataPgtoFerias);
  else
    p.ParamByName("DataPgto").Clear();
  p.ParamByName("DescAdto").SetAsString("0");
  for (const char* n : {"FormaGeracao", "DiasDobroFerias", "DiasDobroAbono", "NumeroParcela", "DiasPremio",
                        "CodigoUsuario", "OrigemDado"})
    p.ParamByName(n).SetAsInteger(0);
  p.ParamByName("TipoRecibo").SetAsInteger(1);
  p.ParamByName("DescontParcela").SetAsString("0");
  p.ParamByName("DataHoraLcto").Clear();
  // The assumed receipt has sequence 1. SimularCalculoFerias asks for the same sequence and the
  // event query filters on it, so the three must change together.
  p.ParamByName("SeqReciboFerias").SetAsInteger(1);
}

// The days of vacation an acquisition period gives: its twelfths as of the
// vacation start (with a union) or of its current end, times the days of
// right by its absences over the twelve twelfths, never above the contract
// type's maximum nor 30.
int TnMoxDPConsultaEventoFerias::CalcularDiasDireito(pl::TnClientDataSet& pa) {
  const int empresa = Int(pa, "CodigoEmpresa");
  const int contrato = Int(pa, "CodigoFuncContr");
  const pl::TDateTime inicio = Dt(pa, "DataInicial");
  const pl::TDateTime fim = Dt(pa, "DataFinal");
  const pl::TDateTime hoje = pl::DateOf(pl::DataAtual());
  // Absences are counted up to today while the period is still running or has no end date, and up
  // to its end once it is over.
  const pl::TDateTime referencia = fim > hoje || fim <= 0 ? hoje : fim;
  std::vector<TnAfastamentoDias> afastamentos;
  {
    auto af = pl::ExecutarSQL(
        "SELECT A.DATAAFAST, A.DATATERMINO, S.TIPOSIT, S.PERDEFERIAS FROM AFASTAMENTO A"
        " JOIN SITUACAO S ON S.CODIGOSIT = A.CODIGOSIT WHERE A.CODIGOEMPRESA = :E AND A.CODIGOFUNCCONTR = :C",
        pl::VarArrayOf({empresa, contrato}));
    for (af->First(); !af->Eof(); af->Next())
      afastamentos.push_back({Dt(*af, "DATAAFAST"), Dt(*af, "DATATERMINO"),
                              pl::StrToIntDef(pl::Trim(af->FieldByName("TIPOSIT")->AsString()), 0),
                              Int(*af, "PERDEFERIAS") == 1});
  }
  const TnDiasAfastamento dias = DiasAfastamento(afastamentos, inicio, referencia, false, 0);
  const bool porDia = pl::Trim(pa.FieldByName("ProporcCalculoFeriasDia")->AsString()) == "1";
  int avos = 0;
  // With a union, the twelfths run to the requested vacation start under the convention's own
  // rules; without one, they run to the date GetDataFinalAtual gives, with fixed rules. If the
  // union employee's period starts today or later, avos stays 0, the result is 0 days and the
  // caller reports the employee as having no right.
  if (Int(pa, "CodigoSind") >= 1) {
    if (hoje > inicio)
      avos = CalcularAvosFeriasPassandoMesesAfastados(inicio, FDataInicialFerias, Int(pa, "ContrPerAquis"),
                                                      Int(pa, "DiasAvoFerias"), empresa, contrato, 0, porDia, 0,
                                                      dias.ServicoMilitar, true);
  } else {
    avos = CalcularAvosFeriasPassandoMesesAfastados(inicio, regras_ferias::GetDataFinalAtual(inicio, fim, hoje), 1,
                                                    15, empresa, contrato, 0, false, 0, dias.ServicoMilitar, true);
  }
  const double d = porDia ? avos / 30.41666667 : avos;
  // The contract type's vacation-right table, else the legal one.
  regras_ferias::TnDireitoFeriasTipoContrato tabela;
  {
    // The subquery takes the row with the smallest DIASFALTAS that is not below the employee's
    // absences, so each row is the upper limit of a band: with rows at 5 and 14, 7 absences use
    // the row of 14. Above the last row the column is null and Int reads it as 0.
    auto t = pl::ExecutarSQL(
        "SELECT DF.MAXDIASDIREITO, (SELECT DD.DIASDIREITO FROM DIRFERIASDET DD WHERE DD.CODIGODIRFERIAS ="
        " DF.CODIGODIRFERIAS AND DD.DIASFALTAS = (SELECT MIN(X.DIASFALTAS) FROM DIRFERIASDET X WHERE"
        " X.CODIGODIRFERIAS = DF.CODIGODIRFERIAS AND X.DIASFALTAS >= :F)) AS DIASDIREITO"
        " FROM FUNCCONTRATO FC JOIN TIPOCONTRATO T ON T.CODIGOTIPOCONTR = FC.CODIGOTIPOCONTR"
        " JOIN DIREITOFERIAS DF ON DF.CODIGODIRFERIAS = T.CODIGODIRFERIAS"
        " WHERE FC.CODIGOEMPRESA = :E AND FC.CODIGOFUNCCONTR = :C",
        pl::VarArrayOf({dias.Faltas, empresa, contrato}));
    t->First();
    if (!t->Eof()) tabela = {Int(*t, "DIASDIREITO"), Int(*t, "MAXDIASDIREITO")};
  }
  const regras_ferias::TnDiasDirFerias r = regras_ferias::DiasDirFerias(dias.Faltas, tabela);
  const int maximo = r.MaxDiasDireito > 0 ? r.MaxDiasDireito : 30;
  // A fraction of a day is dropped, not rounded: 8 twelfths of 30 days give 20, and 7 twelfths of
  // 18 days give 10.5, so 10. The days already paid are not deducted here; the caller does that.
  int resultado = r.DiasDireito > 0 ? static_cast<int>(std::trunc(d * r.DiasDireito / 12.0 + 1e-9)) : 0;
  resultado = std::min(resultado, maximo);
  return std::min(resultado, 30);
}

// Calculates the whole selection in one call, so the assumed receipts must already be inserted.
// Establishment, organisation and contract filters are passed on as typed on the screen, matching
// those of the period query. The averages found are kept in FEventoMediaCalculada for
// CarregarDetalheMedia.
void TnMoxDPConsultaEventoFerias::SimularCalculoFerias(int empresa) {
  TCalculoFolha c;
  c.CodigoTipoCalc = static_cast<TnTipoCalculoFolha>(50);
  c.Recalcular = true;
  // The competence is the first day of the month in which the vacation starts: a start on 17 March
  // gives 1 March.
  c.Compet = pl::StartOfTheMonth(FDataInicialFerias);
  c.DataInicial = FDataInicialFerias;
  c.DataFinal = FDataInicialFerias;
  c.DataPgto = FDataPgtoFerias;
  c.DataPgtoDiret = FDataPgtoFerias;
  c.Empresas = pl::IntToStr(empresa);
  c.Estabs = pl::Trim(Param("pCodigoEstab"));
  c.Organogramas = pl::Trim(Param("pClassifOrgan"));
  c.Funcs = pl::Trim(Param("pCodigoFuncContr"));
  c.PossuiComplAdto = true;
  c.MultiCalculo = false;
  c.CaptionForm = "Simulação de Férias";
  c.PermitirCancelar = false;
  c.ShowTempo = false;
  c.Simulado = tsCalMedia;
  c.UtilMemCalc = true;
  c.SeqReciboFerias = 1;
  pl::TnAviso avisos;
  c.GerenteAviso = &avisos;
  ExecutarCalculoFerias(c, tiNenhum);
  // The averages are moved out because c ends with this method; clear then puts the moved-from
  // container back into a known state.
  FEventoMediaCalculada = std::move(c.EventoMediaCalculada);
  c.EventoMediaCalculada.clear();
  // avisos is declared after c and so is destroyed before it; dropping the pointer keeps c from
  // holding the address of a dead object.
  c.GerenteAviso = nullptr;
  avisos.Listar(GetMsgTreeLista());
}

// The first call opens the query and later ones only refresh it with another event code, which
// avoids opening one per average component. An unknown event gives an empty text.
std::string TnMoxDPConsultaEventoFerias::PegarDescricaoEvento(int evento) {
  if (!FCurDescrEvento)
    FCurDescrEvento = pl::ExecutarSQL("Evento10", pl::VarArrayOf({evento}));
  else
    pl::RefreshSQL(*FCurDescrEvento, pl::VarArrayOf({evento}));
  FCurDescrEvento->First();
  return FCurDescrEvento->Eof() ? std::string() : FCurDescrEvento->Fields(0)->AsString();
}

// Needs the averages left by SimularCalculoFerias and the FHoraCent read at the start of the run.
// The summary goes into members, which the caller copies to the event row right afterwards; the
// next average event overwrites them.
void TnMoxDPConsultaEventoFerias::CarregarDetalheMedia(int contrato, int evento, pl::TnClientDataSet&) {
  const TnMoxFrmConsultaEventoMedias::TnResumoMedia r = FnFrmConsEv->DetalharMedias(
      FEventoMediaCalculada, pl::StrToIntDef(pl::Trim(Param("pCodigoEmpresa")), 0), contrato, evento, FHoraCent,
      [this](int e) { return PegarDescricaoEvento(e); });
  FMeses = r.Meses;
  FMaior = r.Maior;
  FDivisor = r.Divisor;
  FCompetIni = r.CompetIni;
  FCompetFin = r.CompetFin;
  FTipoHoraExtra = r.TipoHoraExtra;
}

void TnMoxDPConsultaEventoFerias::ConsultarEventosFerias() {
  TnMoxFrmConsultaEventoFerias& fr = *FnFrmConsEv;
  fr.Limpar();
  FDataInicialFerias = Item("pDataInicialFerias").GetAsDate();
  if (!Item("pDataPgtoFerias").IsNull()) FDataPgtoFerias = Item("pDataPgtoFerias").GetAsDate();
  const bool somenteMedias = pl::Trim(Param("pListar")) == "0";
  const bool detalhar = pl::Trim(Param("pDetalhar")) == "1";
  FHoraCent = pl::PegarValorExternalVar("gHoraCent");
  fr.DetalheMediaAtivo = detalhar;
  const int empresa = pl::StrToIntDef(pl::Trim(Param("pCodigoEmpresa")), 0);
  const bool informar = pl::Trim(Param("pFormaCalculo")) == "1";
  const int diasInformados = pl::StrToIntDef(pl::Trim(Param("pDiasFerias")), 0);

  FnAviso = std::make_unique<pl::TnAviso>();
  const int titulo = FnAviso->AddTituloMensagem("Funcionários sem direito de férias", pl::ntMsgConfirmacao);
  CriarParametrosRecibo();
  {
    // Runs before the simulation transaction is opened, and so outside its scope, and ahead of the
    // calculation.
    TnOrdenarEventos ordenar;
    ordenar.Processar();
  }
  // Shared ending for success and failure. When it runs, the try block has been left, so the
  // simulation transaction is already closed and only the memory tables still hold the results.
  // The notices must be listed before FnAviso is released.
  auto concluir = [&] {
    pl::TnFraProgresso& pg = GetProgresso();
    pg.Esconder();
    fr.MemTableEhFunc.First();
    if (FnAviso->TotalAvisos() == 0)
      FnAviso->AddMensagemFinal(pl::ntMsgConfirmacao, "Processo concluído com sucesso!");
    else
      FnAviso->AddMensagemFinal(pl::ntMsgConfirmacao, "Processo concluído!");
    FnAviso->Listar(GetMsgTreeLista());
    FEventoMediaCalculada.clear();
    FParamsReciboFerias.reset();
    FnAviso.reset();
    FMascara.reset();
  };
  try {
    TTransacaoSimulacao desfazer(pl::nDMConexao());
    std::vector<pl::Variant> parametros = {pl::Variant::FromDate(FDataInicialFerias), empresa};
    // The values follow the order in which the names first appear in the SQL: pDataBase,
    // pCodigoEmpresa and, only without a chosen period, pDataInicialFerias. A repeated name such
    // as pDataBase takes a single value. The test must stay equal to the one that builds recibo in
    // SQLPeriodosAquisitivos.
    if (Param("pPeriodoAquisitivo").empty()) parametros.push_back(pl::Variant::FromDate(FDataInicialFerias));
    auto pa = pl::ExecutarSQL(SQLPeriodosAquisitivos(), pl::Variant(std::move(parametros)));
    FMascara = std::make_unique<TmoxOMascEvento>();
    pa->First();
    FMascara->SetCodigoEmpresa(pa->Eof() ? empresa : Int(*pa, "CodigoEmpresa"));
    pl::TnFraProgresso& pg = GetProgresso();
    pg.Mostrar();
    pg.ConfigurarProgressoTotal(pa->RecordCount());
    // Receipts are assumed only when the period was not chosen or has none. For a chosen period
    // with a receipt, nothing is inserted and the calculation works on the stored one.
    if (Param("pPeriodoAquisitivo").empty() || FPeriodoSimulado) {
      for (pa->First(); !pa->Eof(); pa->Next()) {
        pg.IncProgressoTotal("Inserindo Recibo Férias: " + pa->FieldByName("NomeFunc")->AsString());
        // Typed days are used as they are, with no deduction. Days by right lose those already
        // paid in the period: 20 of right with 10 paid leave 10, and with 20 paid leave 0, which
        // sends the employee to the notice below.
        const int dias = informar ? diasInformados
                                  : CalcularDiasDireito(*pa) - static_cast<int>(Num(*pa, "DiasJaPagos"));
        // No receipt is inserted for this employee, only a notice under the title prepared at the
        // start. That notice also makes TotalAvisos non-zero, which changes the closing message.
        if (dias < 1) {
          FnAviso->SetTituloAtual(titulo);
          FnAviso->Add(pl::ntMsgConfirmacao, "", Int(*pa, "CodigoEmpresa"), 0, Int(*pa, "CodigoFuncContr"));
          continue;
        }
        PreencherParametrosRecibo(*pa, dias);
        pl::ExecutarSQLDireto("ReciboFeriasIns01", *FParamsReciboFerias);
      }
    }
    if (pa->IsEmpty()) {
      FnAviso->AddTituloMensagem("", pl::ntMsgInformacao);
      FnAviso->AddInformacao("Não há funcionários a calcular.");
    } else {
      pa->First();
      // One call covers all the employees; the first row only supplies the company, which is the
      // same in all of them because the SQL filters on it.
      SimularCalculoFerias(Int(*pa, "CodigoEmpresa"));
    }
    std::unique_ptr<pl::TnClientDataSet> ev;
    // The order by event code matters to the loop below: the employee's row is written at event
    // 5020 and depends on whether lower codes have already produced rows.
    const std::string sqlEventos =
        "select RF.CodigoFuncContr, RF.DiasFerias, E.CodigoEvento, E.DescrEvento, E.CodigoEstrut, E.CodigoProced,"
        " E.TipoEvento, FE.BaseEvento, FE.ReferEvento, FE.ValorEvento"
        " from ReciboFerias RF join FeriasEvento FE on FE.CodigoEmpresa = RF.CodigoEmpresa and FE.CodigoFuncContr ="
        " RF.CodigoFuncContr and FE.DataInicial = RF.DataInicial and FE.DataInicialFerias = RF.DataInicialFerias"
        " and FE.SeqReciboFerias = RF.SeqReciboFerias"
        " join Evento E on E.CodigoEvento = FE.CodigoEvento"
        " where RF.CodigoEmpresa = :pCodigoEmpresa and RF.CodigoFuncContr = :pCodigoFuncContr"
        " and RF.DataInicial = :pDataInicial and RF.DataInicialFerias = :pDataInicialFerias"
        " and FE.SeqReciboFerias = 1 order by RF.CodigoFuncContr, E.CodigoEvento";
    for (pa->First(); !pa->Eof(); pa->Next()) {
      pg.SetTexto("Carregando eventos: " + pa->FieldByName("NomeFunc")->AsString());
      const int contrato = Int(*pa, "CodigoFuncContr");
      const pl::Variant valores = pl::VarArrayOf({Int(*pa, "CodigoEmpresa"), contrato,
                                                  pl::Variant::FromDate(Dt(*pa, "DataInicial")),
                                                  pl::Variant::FromDate(FDataInicialFerias)});
      if (!ev)
        ev = pl::ExecutarSQL(sqlEventos, valores);
      else
        pl::RefreshSQL(*ev, valores);
      // Restarts for each employee; it records whether at least one event row was written, and so
      // whether the employee gets a row in the main table.
      bool temLinhas = false;
      for (ev->First(); !ev->Eof(); ev->Next()) {
        const int codigo = Int(*ev, "CodigoEvento");
        if (codigo >= 5000) {
          // Of the codes from 5000 up, only 5020 is used, and its value becomes the employee's
          // Liquido instead of an event row. For events 10, 300 and 5020 with all events listed,
          // two event rows are written and then the employee's row. If the average filter removed
          // both, the employee is not shown.
          if (codigo != 5020 || !temLinhas) continue;
          pl::TnClientDataSet& f = fr.MemTableEhFunc;
          f.Append();
          f.FieldByName("CodigoFuncContr")->SetAsInteger(contrato);
          f.FieldByName("NomeFunc")->SetAsString(pa->FieldByName("NomeFunc")->AsString());
          f.FieldByName("DataInicial")->SetAsDateTime(Dt(*pa, "DataInicial"));
          f.FieldByName("DataInicialFerias")->SetAsDateTime(FDataInicialFerias);
          f.FieldByName("DiasFerias")->SetAsFloat(Num(*ev, "DiasFerias"));
          f.FieldByName("Liquido")->SetAsFloat(Num(*ev, "ValorEvento"));
          f.FieldByName("DescSitPeriodo")->SetAsString(pa->FieldByName("DescSitPeriodo")->AsString());
          f.Post();
          continue;
        }
        const bool media = EhEventoMedia(Int(*ev, "CodigoProced"));
        if (!media && somenteMedias) continue;
        // Only a detailed average event carries the figures of its average.
        FMeses = FMaior = FDivisor = 0;
        FCompetIni = FCompetFin = 0;
        FTipoHoraExtra.clear();
        const bool detalhado = detalhar && media;
        if (detalhado) CarregarDetalheMedia(contrato, codigo, *ev);
        pl::TnClientDataSet& e = fr.MemTableEhEvento;
        e.Append();
        e.FieldByName("CodigoFuncContr")->SetAsInteger(contrato);
        e.FieldByName("CodigoEvento")->SetAsInteger(codigo);
        e.FieldByName("NomeEvento")->SetAsString(pl::Copy(ev->FieldByName("DescrEvento")->AsString(), 1, 200));
        e.FieldByName("TipoEvento")->SetAsString(TextoTipoEvento(Int(*ev, "TipoEvento")));
        e.FieldByName("BaseEvento")->SetAsString(TextoBaseEvento(Num(*ev, "BaseEvento")));
        e.FieldByName("ReferEvento")->SetAsString(
            FMascara->GetReferEventEx(contrato, codigo, Num(*ev, "ReferEvento"), true));
        e.FieldByName("ValorEvento")->SetAsFloat(Num(*ev, "ValorEvento"));
        // The mark is set only when averages appear among other events; in a list made up of
        // averages alone it is "0" on each row.
        e.FieldByName("EvMedia")->SetAsString(media && !somenteMedias ? "1" : "0");
        // For other events these fields are left unset instead of written as 0, so a row without
        // average detail differs from an average whose figures are zero.
        if (detalhado) {
          e.FieldByName("Meses")->SetAsInteger(FMeses);
          e.FieldByName("Maior")->SetAsInteger(FMaior);
          e.FieldByName("Divisor")->SetAsInteger(FDivisor);
          e.FieldByName("TipoHoraExtra")->SetAsString(FTipoHoraExtra);
          e.FieldByName("CompetIni")->SetValue(DataOuNulo(FCompetIni));
          e.FieldByName("CompetFin")->SetValue(DataOuNulo(FCompetFin));
        }
        e.Post();
        temLinhas = true;
      }
    }
  } catch (...) {
    // Ends the progress display and frees the run's objects before the error goes on to the
    // caller, so that a failed run leaves no averages or mask behind for the next one.
    concluir();
    throw;
  }
  concluir();
}

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnMoxDPConsultaEventoFerias);
