/*
 * Shows how the averages of one contract's events come about, from the total down to the single
 * month. Executar works out the calculation type and dates for the chosen kind of query and opens
 * the cursors; CarregarMedias hands these to TmoxOConsultaMedia, runs it and collects its lines in
 * a TnMediasConsultadas, which Mostrar writes to the frame's four datasets. The form side keeps
 * the parameters in step: AplicarTipo enables the fields the kind needs, and leaving the period
 * field looks up its calculation type. The steps share the F members, so CarregarMedias relies on
 * Executar having filled them.
 */
#include "staffdesk/consultations/nmoxDPConsultaMedia.h"

#include <set>

#include "platform/brand/CursorEvento.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Config.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/Format.h"
#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/screens/Excecoes.h"
#include "platform/screens/Grade.h"
#include "platform/screens/Painel.h"
#include "wagebase/shared-rules/RegrasRescisao.h"
#include "wagecore/averages/nMoxChaveMediaCalculo.h"
#include "wagecore/run-and-flow/nmoxOConsultaMedia.h"

namespace staffdesk {

namespace {

// Reads the first row only and moves the cursor there. No dataset, no row and a null field all
// give 0, which stands for "no date" throughout the code below.
pl::TDateTime Dt(pl::TnClientDataSet* ds, const char* campo) {
  if (!ds || ds->IsEmpty()) return 0;
  ds->First();
  pl::TField* f = ds->FieldByName(campo);
  return f->IsNull() ? 0 : f->AsDateTime();
}
// Same rule as Dt: 0 when there is nothing to read, so a period that was not found has calculation
// type 0.
int Int(pl::TnClientDataSet* ds, const char* campo) {
  if (!ds || ds->IsEmpty()) return 0;
  ds->First();
  pl::TField* f = ds->FieldByName(campo);
  return f->IsNull() ? 0 : f->AsInteger();
}
// The way back from Dt: 0 is written as null, since storing it would show the calendar's day zero
// in the grid.
void Data(pl::TField* f, pl::TDateTime d) {
  if (d > 0)
    f->SetAsDateTime(d);
  else
    f->Clear();
}
const char* SimNao(bool v) { return v ? "Sim" : "Não"; }

}  // namespace

TFraConsultaMedia::TFraConsultaMedia() {
  using namespace pl;
  // The four datasets go from coarse to fine and carry the keys of the level above: event, then
  // DataInicial with SeqExc, then the event used, then the month.
  TnClientDataSet& e = mtbEvento;
  e.AddField("CodigoEvento", ftInteger);
  e.AddField("DescrEvento", ftString, 60);
  e.AddField("ValorEvento", ftFloat);
  e.AddField("Valor", ftFloat);
  e.AddField("ValorCorrigido", ftFloat);
  // 1 means the totals are minutes to be shown as hours, any other value means amounts;
  // CarregarMedias sets it and Mostrar picks the format by it.
  e.AddField("TipoEventoRef", ftInteger);
  // Display texts of the totals (hours or amounts by the event's kind).
  e.AddField("ValorTexto", ftString, 30);
  e.AddField("ValorCorrigidoTexto", ftString, 30);
  e.CreateDataSet();
  TnClientDataSet& p = mtbPeriodoAquis;
  p.AddField("CodigoEvento", ftInteger);
  p.AddField("DataInicial", ftDate);
  p.AddField("SeqExc", ftInteger);
  p.AddField("CompetIni", ftDate);
  p.AddField("CompetFim", ftDate);
  p.AddField("TipoMedia", ftString, 20);
  p.AddField("Meses", ftInteger);
  p.AddField("Maiores", ftInteger);
  p.AddField("Divisor", ftInteger);
  p.AddField("Utilizado", ftString, 3);
  p.CreateDataSet();
  TnClientDataSet& u = mtbEventoUtil;
  // The first five columns and CodigoEventoUtil include the key by which CopiarMediasEvento
  // decides whether a row already exists; changing one side calls for changing the other.
  u.AddField("CodigoEvento", ftInteger);
  u.AddField("DataInicial", ftDate);
  u.AddField("SeqExc", ftInteger);
  u.AddField("CodigoProfTipoAula", ftInteger);
  u.AddField("DescrTipoAula", ftString, 50);
  u.AddField("CodigoEventoUtil", ftInteger);
  u.AddField("DescrEvento", ftString, 50);
  u.AddField("Refer", ftFloat);
  u.AddField("ValorEvento", ftFloat);
  u.AddField("CotAcum", ftFloat);
  u.AddField("UtilizadoCalculo", ftString, 3);
  u.AddField("ReferTexto", ftString, 30);
  u.AddField("ValorEventoTexto", ftString, 30);
  u.CreateDataSet();
  TnClientDataSet& c = mtbCompet;
  c.AddField("CodigoEvento", ftInteger);
  c.AddField("DataInicial", ftDate);
  c.AddField("SeqExc", ftInteger);
  c.AddField("CodigoEventoUtil", ftInteger);
  // Compet is text in day-first form and wouldn't sort by date; Seq holds the month's position in
  // its line, counted from 1.
  c.AddField("Seq", ftInteger);
  c.AddField("Compet", ftString, 20);
  c.AddField("UtilizadoMedia", ftString, 20);
  c.AddField("PerCalculo", ftString, 20);
  c.AddField("Refer", ftString, 20);
  c.AddField("ValorEvento", ftString, 20);
  // The dot belongs to the field name, and Mostrar has to spell it the same way, for the value and
  // for the label.
  c.AddField("Cot.Acum", ftString, 20);
  c.AddField("CodigoProfTipoAula", ftInteger);
  c.CreateDataSet();
}

// Only the rows go; fields and labels stay, so a label set by an earlier run remains until a new
// title replaces it.
void TFraConsultaMedia::Limpar() {
  for (pl::TnClientDataSet* ds : {&mtbEvento, &mtbPeriodoAquis, &mtbEventoUtil, &mtbCompet}) ds->EmptyDataSet();
}

// Flattens the calculated lines of one event into the row lists of r. The parameter evento is an
// index into r.Eventos, not an event code, so the caller must have pushed the event first. Rows
// are looked up by key before being added, which lets several lines share a period or a used
// event.
void CopiarMediasEvento(TnMediasConsultadas& r, std::size_t evento,
                        const std::vector<std::unique_ptr<TnMediaCalculo>>& linhas, const std::string& horaCent,
                        bool arredondaHoraCent, const std::function<std::string(int)>& descricaoEvento) {
  const int codigo = r.Eventos[evento].Codigo;
  for (const std::unique_ptr<TnMediaCalculo>& L : linhas) {
    // A line without months adds nothing at all: no period row, no titles, no ValorEvento.
    if (!L || L->FCompetencias.Count() == 0) continue;
    // The time of day is cut off because the date is part of the keys below and is compared for
    // equality.
    const pl::TDateTime d = pl::DateOf(L->FDataInicial);
    // Each line overwrites the titles, so those of the last line with months stand, across all
    // events of the run.
    r.TitUtilizadoMedia = L->FTitUtilizadoMedia;
    r.TitCodigoPerCalculo = L->FTitCodigoPerCalculo;
    r.TitCompetencia = L->FTitCompetencia;
    r.TitReferenciaEvento = L->FTitReferenciaEvento;
    r.TitValorEvento = L->FTitValorEvento;
    r.TitCotacaoAcum = L->FTitCotacaoAcum;
    for (int j = 0; j < L->FCompetencias.Count(); ++j) {
      const TnMediaCompetencia& M = L->FCompetencias[j];
      // a. the average period
      TnMediasConsultadas::Periodo* p = nullptr;
      // The pointer is found anew for every month and never kept longer, since a push_back may
      // move the vector's elements.
      for (auto& x : r.Periodos)
        if (x.Evento == codigo && x.DataInicial == d && x.SeqExc == L->FSeqExc) p = &x;
      if (!p) {
        // The last value, Utilizado, starts empty and is filled right after, for new and existing
        // rows alike.
        r.Periodos.push_back({codigo, d, L->FSeqExc, L->FCompetIni, L->FCompetFin, L->GetTipoMediaHoraExtFMT(),
                              L->FMeses, L->FMaiores, L->FDivisor, ""});
        p = &r.Periodos.back();
      }
      // Written on every pass, so when several lines share a period the last one decides.
      // UtilizadoCalculo further down is set only when its row is created.
      p->Utilizado = SimNao(L->FUtilizadoNoCalculo);
      // b. the used event
      TnMediasConsultadas::EventoUtil* u = nullptr;
      // Below the period the key also takes the class type and the used event, so one period can
      // hold several of these rows.
      for (auto& x : r.EventosUtil)
        if (x.Evento == codigo && x.DataInicial == d && x.SeqExc == L->FSeqExc &&
            x.CodigoProfTipoAula == L->FCodigoProfTipoAula && x.CodigoEventoUtil == L->FCodigoEventoUtil)
          u = &x;
      if (!u) {
        TnMediasConsultadas::EventoUtil n;
        n.Evento = codigo;
        n.DataInicial = d;
        n.SeqExc = L->FSeqExc;
        n.CodigoProfTipoAula = L->FCodigoProfTipoAula;
        n.DescrTipoAula = L->FDescrProfTipoAula;
        n.CodigoEventoUtil = L->FCodigoEventoUtil;
        n.UtilizadoCalculo = SimNao(L->FUtilizadoNoCalculo);
        // Cut to the 50 characters of the DescrEvento field in mtbEventoUtil.
        n.DescrEvento = pl::Copy(descricaoEvento(L->FCodigoEventoUtil), 1, 50);
        r.EventosUtil.push_back(std::move(n));
        u = &r.EventosUtil.back();
      }
      r.TitCodigoEvento = L->FTitCodigoEvento;
      // c. the month, once per competence and period
      const std::string compet = M.FCompetencia > 0 ? pl::FormatDateTime("dd/mm/yyyy", M.FCompetencia) : "";
      // Period code 0 marks a month that comes from the termination and not from a numbered
      // calculation period.
      const std::string perCalculo = M.FCodigoPerCalculo == 0 ? "Rescisão" : pl::IntToStr(M.FCodigoPerCalculo);
      bool existe = false;
      // This check guards only the display row; the sums further down run for every used month
      // that is read, whether or not its row was there.
      for (const auto& x : r.Compets)
        if (x.Evento == codigo && x.DataInicial == d && x.SeqExc == L->FSeqExc &&
            x.CodigoEventoUtil == L->FCodigoEventoUtil && x.Compet == compet && x.PerCalculo == perCalculo)
          existe = true;
      if (!existe)
        r.Compets.push_back({codigo, d, L->FSeqExc, L->FCodigoEventoUtil, j + 1, compet, SimNao(M.FUtilizadoMedia),
                             perCalculo, M.GetReferenciaEventoFMT(horaCent, arredondaHoraCent),
                             M.GetValorEventoFMT(horaCent, arredondaHoraCent),
                             M.FCotacaoAcum > 0 ? pl::FormatFloat("0.0000", M.FCotacaoAcum) : "",
                             L->FCodigoProfTipoAula});
      // d. and e. the sums of the used months
      if (M.FUtilizadoMedia) {
        // Each month is rounded before it is added, so the total matches the rounded months: three
        // times 10.004 gives 30.00 and not 30.01. The divisor plays no part at this level.
        u->Refer += pl::RoundValor(M.FReferenciaEvento, 2);
        u->ValorEvento += pl::RoundValor(M.FValorEvento, 2);
        if (L->FUtilizadoNoCalculo) {
          TnMediasConsultadas::Evento& e = r.Eventos[evento];
          // Counts only when both the month and its line are used. Each month is divided and
          // rounded on its own: three references of 100 with divisor 12 give 8.33 each and 24.99
          // in all, not 25.00. Valor is built from the references and ValorCorrigido from the
          // amounts.
          e.Valor += pl::RoundValor(pl::Dividir(M.FReferenciaEvento, L->FDivisor), 2);
          e.ValorCorrigido += pl::RoundValor(pl::Dividir(M.FValorEvento, L->FDivisor), 2);
        }
      }
    }
    // Assigned and not added: the event keeps the value of the last line that had months.
    r.Eventos[evento].ValorEvento = L->FValorEvento;
  }
}

// Returns the employee with the start of the maternity leave, if any. Only the latest leave begun
// by dataFinal is looked at, and its date comes out just for situation types 06, 26 and 14:
// maternity leave from March followed by another kind in June gives null for a June end date. The
// left joins keep the employee without any leave. A dataFinal of 0 is bound as null, which matches
// no leave.
std::unique_ptr<pl::TnClientDataSet> AbrirFuncionarioMedia(int empresa, int contrato, pl::TDateTime dataFinal) {
  return pl::ExecutarSQL(
      "select F.DataAdm, FP.NomeFunc, FP.Sexo,"
      " case when S.TipoSit in ('06', '26', '14') then A.DataAfast else null end as DataAfastMaternidade"
      " from FuncContrato F join FuncPessoa FP on FP.CodigoFuncPessoa = F.CodigoFuncPessoa"
      " left join (select X.CodigoEmpresa, X.CodigoFuncContr, max(X.DataAfast) as DataAfast from Afastamento X"
      " where X.DataAfast <= :pDataFinal group by X.CodigoEmpresa, X.CodigoFuncContr) UA"
      " on UA.CodigoEmpresa = F.CodigoEmpresa and UA.CodigoFuncContr = F.CodigoFuncContr"
      " left join Afastamento A on A.CodigoEmpresa = UA.CodigoEmpresa and A.CodigoFuncContr = UA.CodigoFuncContr"
      " and A.DataAfast = UA.DataAfast"
      " left join Situacao S on S.CodigoSit = A.CodigoSit"
      " where F.CodigoEmpresa = :pCodigoEmpresa and F.CodigoFuncContr = :pCodigoFuncContr order by 1",
      pl::VarArrayOf({dataFinal > 0 ? pl::Variant::FromDate(dataFinal) : pl::Variant::Null(), empresa, contrato}));
}

// Tells whether an event is to be left out because it concerns maternity and the employee has no
// such leave. The first five characters of the structure code decide: "02.04.01" falls in group
// "02.04" and is left out when the date is 0. Codes of other groups are always kept.
bool IgnorarEventoMaternidade(const std::string& estrutura, pl::TDateTime dataAfastMaternidade) {
  static const char* const kMaternidade[] = {"02.04", "02.08", "02.11", "04.04", "04.05", "05.14", "05.15", "05.21"};
  const std::string grupo = pl::Copy(estrutura, 1, 5);
  for (const char* g : kMaternidade)
    if (grupo == g) return dataAfastMaternidade <= 0;
  return false;
}

// The values 1 to 5 of TipoConsultaMedias are compared as text in AplicarTipo, Executar and
// CarregarMedias. Which fields are open or required depends on that choice and is switched in
// AplicarTipo. Most of the invisible items are filled by Executar with the dates and codes it
// settled on.
const pl::ParamItemDef TnmoxDPConsultaMedia::Form[] = {
    {.Alias = "pCodigoEmpresa", .Caption = "Empresa", .Dicionario = "CodigoEmpresa", .Hint = "Código da Empresa",
     .Requerid = true},
    {.Alias = "TipoConsultaMedias",
     .Caption = "Tipo Média",
     .CtrlType = pl::ntcComboBox,
     .CtrlNameValues = "Normal=1;Férias=2;Rescisão=3;Provisão Férias=4;Provisão 13º=5",
     .Requerid = true,
     .Value = "1"},
    {.Alias = "pCodigoFuncContr", .Caption = "Contrato", .Dicionario = "CodigoFuncContr",
     .Hint = "Código do Contrato do Funcionário", .Requerid = true, .Tipo = pl::TnTipoValor::Inteiro},
    {.Alias = "CodigoPerCalculo", .Caption = "Período de Cálculo", .Dicionario = "CodigoPerCalculo",
     .Consult = "nmoxDCPeriodoCalculo", .Hint = "Código do Período de Cálculo", .Tipo = pl::TnTipoValor::Inteiro},
    {.Alias = "DataInicial", .Caption = "Data Inicial", .Dicionario = "PERIODOAQUIS_DATAINICIAL",
     .Hint = "Data Inicial do Período Aquisitivo", .Tipo = pl::TnTipoValor::Data},
    {.Alias = "DataInicialFerias", .Caption = "Data Inicial das Férias", .Dicionario = "DATAINICIALFERIAS",
     .Hint = "Data Inicial das Férias", .Tipo = pl::TnTipoValor::Data},
    {.Alias = "ComplementarN", .Caption = "Sequência da Rescisão", .Consult = "nmoxDCRescisao",
     .Tipo = pl::TnTipoValor::Inteiro},
    {.Alias = "CodigoProced", .Caption = "Procedimento", .Visible = false},
    {.Alias = "DataPgto", .Caption = "Data Pagamento", .Dicionario = "DICDATA", .Visible = false},
    {.Alias = "DataResc", .Caption = "Data Rescisão", .Visible = false, .Tipo = pl::TnTipoValor::Data},
    {.Alias = "DataAdm", .Caption = "Data Admissão", .Visible = false, .Tipo = pl::TnTipoValor::Data},
    {.Alias = "CodigoTipoCalc", .Caption = "Tipo Cálculo", .Visible = false},
    {.Alias = "DataFinalFolha", .Caption = "Data Final Folha", .Visible = false, .Tipo = pl::TnTipoValor::Data},
    {.Alias = "DataInicialFolha", .Caption = "DataInicialFolha", .Visible = false, .Tipo = pl::TnTipoValor::Data},
    {.Alias = "Compet", .Caption = "Compet", .Visible = false, .Tipo = pl::TnTipoValor::Data},
    {.Alias = "pTipoRescisao", .Visible = false},
    {.Alias = "pDataPgtoDiret", .Visible = false, .Tipo = pl::TnTipoValor::Data},
    {.Alias = "pCodigoEvento", .Dicionario = "CodigoEvento", .ConsultMultSelect = true},
};

// The frame is made in the initializer list because the body already takes the address of one of
// its datasets; nDatasource is valid only as long as that frame lives.
TnmoxDPConsultaMedia::TnmoxDPConsultaMedia() : FFraCOnsultaMedia(std::make_unique<TFraConsultaMedia>()) {
  nDatasource = &FFraCOnsultaMedia->mtbEvento;
}

TnmoxDPConsultaMedia::~TnmoxDPConsultaMedia() = default;

void TnmoxDPConsultaMedia::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                            const pl::TnNotifyEvent& e) {
  pl::TnAction& a = pl::NovaAction(c, l, e);
  a.Category = "06 Consultas";
  a.SetCaption("Médias");
  a.MenuIndex = 40;
}

std::span<const pl::ParamItemDef> TnmoxDPConsultaMedia::FormParams() const { return Form; }

void TnmoxDPConsultaMedia::DataModuleCreate() {
  // Set ahead of the base call so that the setting already holds while the base creates the
  // module.
  SetNaoCriarTrans(true);
  pl::TnDMDovodOrozaGrid::DataModuleCreate();
}

void TnmoxDPConsultaMedia::DataModuleDestroy() {
  // The query and the calculation object are let go before the base class tears down the module.
  cPeriodoCalculo.reset();
  FConsultaMedia.reset();
  pl::TnDMDovodOrozaGrid::DataModuleDestroy();
}

void TnmoxDPConsultaMedia::DepoisConfigurar(pl::TnFrmVisual& form) {
  SetMsgTreeExibir(true);
  pl::TnDMDovodOrozaGrid::DepoisConfigurar(form);
  // The session's company is only a default: one already given by the caller is left alone.
  if (Param("pCodigoEmpresa").empty()) {
    const std::string empresa = pl::Trim(pl::PegarValorExternalVar("gCodigoEmpresa"));
    if (!empresa.empty()) Item("pCodigoEmpresa").SetValue(empresa);
  }
  for (pl::TnClientDataSet* ds : {&FFraCOnsultaMedia->mtbPeriodoAquis, &FFraCOnsultaMedia->mtbEventoUtil,
                                  &FFraCOnsultaMedia->mtbCompet})
    form.CriarGrade(ds).ReadOnly = true;
  // Needed once here because the change event fires only on a change, and the form has to open
  // with the fields that fit the preset kind.
  AplicarTipo();
}

// Opens and requires the parameters for the chosen kind of query. It runs when the form opens and
// after each change of TipoConsultaMedias.
void TnmoxDPConsultaMedia::AplicarTipo() {
  const std::string tipo = pl::Trim(Param("TipoConsultaMedias"));
  struct Estado {
    bool periodo, dataInicial, dataInicialReq, ferias, feriasReq, complementar;
  };
  // The starting row serves kind 1 and any unknown value: just the period. Kind 2 swaps it for the
  // two vacation dates, 3 for the termination sequence, 4 asks for period and DataInicial, and 5
  // for the period alone.
  Estado e{true, false, false, false, false, false};
  if (tipo == "2") e = {false, true, true, true, true, false};
  if (tipo == "3") e = {false, false, false, false, false, true};
  if (tipo == "4") e = {true, true, true, false, false, false};
  if (tipo == "5") e = {true, false, false, false, false, false};
  EdEnabledField("CodigoPerCalculo", e.periodo);
  // Period and termination sequence use one flag for both calls, so they are required whenever
  // they are open.
  EdRequiredField("CodigoPerCalculo", e.periodo);
  EdEnabledField("DataInicial", e.dataInicial);
  EdRequiredField("DataInicial", e.dataInicialReq);
  EdEnabledField("DataInicialFerias", e.ferias);
  EdRequiredField("DataInicialFerias", e.feriasReq);
  EdEnabledField("ComplementarN", e.complementar);
  EdRequiredField("ComplementarN", e.complementar);
}

void TnmoxDPConsultaMedia::npqDovodOrozaParamChange(pl::TnpqParamItem& item) {
  if (pl::SameText(item.Alias, "TipoConsultaMedias")) AplicarTipo();
}

void TnmoxDPConsultaMedia::npqDovodOrozaParamExit(pl::TnpqParamItem& item) {
  // Leaving any field drops the stored type, and only leaving the period field loads it again.
  // Executar therefore doesn't trust the value and calls AtualizarLookup first.
  FCodigoTipoCalc = 0;
  if (!pl::SameText(item.Alias, "CodigoPerCalculo")) return;
  const pl::Variant valores = pl::VarArrayOf(
      {pl::StrToIntDef(pl::Trim(Param("pCodigoEmpresa")), 0), pl::StrToIntDef(pl::Trim(Param("CodigoPerCalculo")), 0)});
  // The statement is opened once and afterwards refreshed with the new company and period.
  if (!cPeriodoCalculo)
    cPeriodoCalculo = pl::ExecutarSQL("PeriodoCalculo02", valores);
  else
    pl::RefreshSQL(*cPeriodoCalculo, valores);
  FCodigoTipoCalc = Int(cPeriodoCalculo.get(), "CODIGOTIPOCALC");
}

// Plays the exit of the period field, so the lookup also happens when the user runs the query
// without having left that field.
void TnmoxDPConsultaMedia::AtualizarLookup() { npqDovodOrozaParamExit(npqDovodOroza->Param("CodigoPerCalculo")); }

// Depends on FCurFunc, which is open only while Executar runs; without it the date is 0 and every
// maternity event would be ignored.
bool TnmoxDPConsultaMedia::IgnorarEvento(const std::string& estrutura) const {
  return IgnorarEventoMaternidade(estrutura, Dt(FCurFunc.get(), "DATAAFASTMATERNIDADE"));
}

void TnmoxDPConsultaMedia::ValidarPeriodoProvisao() {
  // Only the provision types are checked, going by the type Executar settled on. The type of the
  // chosen period is a different value and is read from FCurPeriodo.
  if (FCodigoTipoCalc != 70 && FCodigoTipoCalc != 71 && FCodigoTipoCalc != 72) return;
  const int tipoPeriodo = Int(FCurPeriodo.get(), "CodigoTipoCalc");
  // A period that was not found has type 0 and is refused here as well.
  if (tipoPeriodo != 1 && tipoPeriodo != 5 && tipoPeriodo != 7)
    throw pl::EnParam(Item("CodigoPerCalculo"), "Selecione um cálculo mensal ou complementar");
}

void TnmoxDPConsultaMedia::Executar() {
  // The destructor clears the cursors and the averages on every way out, including the exception
  // ValidarPeriodoProvisao raises. FConsultaMedia is not among them and lives until the next run
  // or the module's end.
  struct Fim {
    TnmoxDPConsultaMedia& t;
    ~Fim() {
      t.FCurEvento.reset();
      t.FCurPeriodo.reset();
      t.FCurRecibo.reset();
      t.FCurFunc.reset();
      t.FCurRescisao.reset();
      t.FEventoMediaCalculada.clear();
    }
  } fim{*this};
  FConsultaMedia.reset();
  // Has to run before the kind is turned into a type below: kind 1 has no branch there and keeps
  // the type looked up here.
  AtualizarLookup();
  FConsultaMedia = std::make_unique<TmoxOConsultaMedia>();
  FHoraCent = pl::PegarValorExternalVar("gHoraCent");
  FArredondaHoraCent = pl::PegarValorExternalVar("gArrendCentHora") == "1";
  const int empresa = pl::StrToIntDef(pl::Trim(Param("pCodigoEmpresa")), 0);
  const int contrato = pl::StrToIntDef(pl::Trim(Param("pCodigoFuncContr")), 0);
  const int periodo = pl::StrToIntDef(pl::Trim(Param("CodigoPerCalculo")), 0);
  // If the period doesn't exist, all five dates become 0. Kinds 2 and 3 replace them further down
  // with those of the vacation receipt or the termination.
  FCurPeriodo = pl::ExecutarSQL(
      " select DataPgto, Compet, DataInicialFolha, DataFinalFolha, DataPgtoDiret, CodigoTipoCalc from PeriodoCalculo"
      " where CodigoEmpresa = :pCodigoEmpresa and CodigoPerCalculo = :pCodigoPerCalculo ",
      pl::VarArrayOf({empresa, periodo}));
  FDataPgto = Dt(FCurPeriodo.get(), "DataPgto");
  FCompet = Dt(FCurPeriodo.get(), "Compet");
  FDataInicialFolha = Dt(FCurPeriodo.get(), "DataInicialFolha");
  FDataFinalFolha = Dt(FCurPeriodo.get(), "DataFinalFolha");
  FDataPgtoDiret = Dt(FCurPeriodo.get(), "DataPgtoDiret");
  // Needs the final date just read from the period. The admission date below and IgnorarEvento
  // later on both read from this cursor.
  FCurFunc = AbrirFuncionarioMedia(empresa, contrato, FDataFinalFolha);
  const std::string filtroEvento = pl::Trim(Param("pCodigoEvento")).empty()
                                       ? std::string()
                                       : pl::FilterInterval("E.CodigoEvento", pl::Trim(Param("pCodigoEvento")), 1);
  const std::string tipo = pl::Trim(Param("TipoConsultaMedias"));
  // Kind 2 gives type 50 and kind 5 gives 70. Provision of vacation is 71 or 72 depending on the
  // configuration, and a termination is 60 for sequence 1 and 61 for any other.
  if (tipo == "2")
    FCodigoTipoCalc = 50;
  else if (tipo == "4")
    FCodigoTipoCalc = pl::nConfig().GetUsarProvisaoFeriasAntiga() ? 71 : 72;
  else if (tipo == "3")
    FCodigoTipoCalc = pl::Trim(Param("ComplementarN")) == "1" ? 60 : 61;
  else if (tipo == "5")
    FCodigoTipoCalc = 70;
  FTipoRescisao = 0;
  const pl::TDateTime dataAdm = Dt(FCurFunc.get(), "DataAdm");
  if (tipo == "2") {
    // One receipt is picked by the start of the entitlement period and the start of the vacation.
    // When none matches, the final and payment dates are 0.
    FCurRecibo = pl::ExecutarSQL(
        " select DataFinalFerias, DataPgto from ReciboFerias where CodigoEmpresa = :pCodigoEmpresa and"
        " CodigoFuncContr = :pCodigoFuncContr and DataInicial = :pDataInicial and DatainicialFerias = "
        ":pDatainicialFerias",
        pl::VarArrayOf({empresa, contrato, pl::Variant::FromDate(Item("DataInicial").GetAsDate()),
                        pl::Variant::FromDate(Item("DataInicialFerias").GetAsDate())}));
    const pl::TDateTime inicioFerias = Item("DataInicialFerias").GetAsDate();
    // The vacation counts for the month it begins in: a start on 15/03 gives 01/03, even if it
    // runs into April.
    FCompet = pl::StartOfTheMonth(inicioFerias);
    FDataInicialFolha = inicioFerias;
    FDataFinalFolha = Dt(FCurRecibo.get(), "DataFinalFerias");
    FDataPgto = FDataPgtoDiret = Dt(FCurRecibo.get(), "DataPgto");
  } else if (tipo == "3") {
    FCurRescisao = pl::ExecutarSQL(
        "select DataResc, DataPgtoResc, TipoRescisao from Rescisao where CodigoEmpresa = :pCodigoEmpresa and"
        " CodigoFuncContr = :pCodigoFuncContr and Complementar = :pComplementar ",
        pl::VarArrayOf({empresa, contrato, pl::StrToIntDef(pl::Trim(Param("ComplementarN")), 0)}));
    const pl::TDateTime resc = Dt(FCurRescisao.get(), "DataResc");
    FCompetRescIgualFechMes = false;
    // The first day is worked out from the termination and admission dates, which is why dataAdm
    // was read before this branch.
    FDataInicialFolha = wagebase::CalcularDataInicialRescisao(empresa, contrato, resc, dataAdm);
    // Without a termination date the month stays 0; taking the start of the month of 0 would turn
    // "no date" into some other value.
    FCompet = resc > 0 ? pl::StartOfTheMonth(resc) : 0;
    FDataFinalFolha = resc;
    FDataPgto = FDataPgtoDiret = Dt(FCurRescisao.get(), "DataPgtoResc");
    FTipoRescisao = Int(FCurRescisao.get(), "TipoRescisao");
  }
  // The hidden items show what the run was given.
  Item("CodigoTipoCalc").SetValue(pl::IntToStr(FCodigoTipoCalc));
  Item("pTipoRescisao").SetValue(pl::IntToStr(FTipoRescisao));
  // Dates of 0 clear their item, so nothing remains from an earlier run. DataResc is filled for
  // kind 3 only, where FDataFinalFolha holds the termination date.
  for (auto [alias, d] : {std::pair{"DataPgto", FDataPgto}, std::pair{"DataInicialFolha", FDataInicialFolha},
                          std::pair{"DataFinalFolha", FDataFinalFolha}, std::pair{"Compet", FCompet},
                          std::pair{"pDataPgtoDiret", FDataPgtoDiret}, std::pair{"DataAdm", dataAdm},
                          std::pair{"DataResc", tipo == "3" ? FDataFinalFolha : 0.0}}) {
    if (d > 0)
      Item(alias).SetAsDate(d);
    else
      Item(alias).Clear();
  }
  // This list decides which events can be shown, and the user's event filter acts here and not on
  // the calculation. The join is on the event code alone, so an event with several calculation
  // types comes more than once; the map in CarregarMedias reduces it to one.
  FCurEvento = pl::ExecutarSQL(pl::Format(
      "select E.CodigoEvento, E.CodigoProced, E.CodigoEstrut from Evento E join EVENTOTIPOCALC ET on "
      "E.CodigoEvento = ET.CodigoEvento where E.CodigoProced in (23, 24, 25, 26, 48, 49, 89, 92) %s order by 1",
      {filtroEvento}));
  CarregarMedias();
}

// Runs the calculation with the values Executar settled on and gathers what is to be shown. It
// must be called while Executar's cursors are still open.
void TnmoxDPConsultaMedia::CarregarMedias() {
  FFraCOnsultaMedia->Limpar();
  FEventoMediaCalculada.clear();
  TmoxOConsultaMedia& c = *FConsultaMedia;
  // Kinds 2 and 3 pass 0, so a period left over in the closed field can't influence them.
  c.CodigoPerCalculo =
      pl::Trim(Param("TipoConsultaMedias")) == "1" || pl::Trim(Param("TipoConsultaMedias")) == "4" ||
              pl::Trim(Param("TipoConsultaMedias")) == "5"
          ? pl::StrToIntDef(pl::Trim(Param("CodigoPerCalculo")), 0)
          : 0;
  // Comes before the calculation starts but after Limpar, so a refused period leaves empty grids
  // and not the previous result.
  ValidarPeriodoProvisao();
  c.FCodigoTipoCalc = static_cast<TnTipoCalculoFolha>(FCodigoTipoCalc);
  c.Compet = FCompet;
  c.DataInicial = FDataInicialFolha;
  c.DataFinal = FDataFinalFolha;
  c.DataPgto = FDataPgto;
  c.CompetRescIgualFechMes = FCompetRescIgualFechMes;
  c.Empresas = pl::Trim(Param("pCodigoEmpresa"));
  c.Funcs = pl::Trim(Param("pCodigoFuncContr"));
  c.PossuiComplAdto = true;
  c.CodigoGrupoProc = 0;
  c.DataPgtoDiret = FDataPgtoDiret;
  c.TipoRescisao = FTipoRescisao;
  // Text that is no number, such as an empty sequence in the other kinds, is passed as 0.
  c.RescisaoComplementar = static_cast<std::int16_t>(pl::StrToIntDef(pl::Trim(Param("ComplementarN")), 0));
  c.RescisaoEhSimulada = false;
  c.Executar();
  // The result is moved and not copied, since the lines are held by unique_ptr. If the calculation
  // returned none, the map cleared above stays empty.
  if (c.EventoMediaCalculada) FEventoMediaCalculada = std::move(*c.EventoMediaCalculada);
  c.EventoMediaCalculada.reset();

  // Serves two ends: it gives the structure code for the maternity test, and an event missing from
  // it is not shown.
  std::map<int, std::string> estruturas;
  for (FCurEvento->First(); !FCurEvento->Eof(); FCurEvento->Next())
    estruturas[FCurEvento->FieldByName("CodigoEvento")->AsInteger()] =
        pl::Trim(FCurEvento->FieldByName("CodigoEstrut")->AsString());
  pl::TnSingletonCursorEvento& cursor = pl::TnSingletonCursorEvento::Instancia();
  cursor.Atualizar();
  const int empresa = pl::StrToIntDef(pl::Trim(Param("pCodigoEmpresa")), 0);
  const int contrato = pl::StrToIntDef(pl::Trim(Param("pCodigoFuncContr")), 0);
  TnMediasConsultadas r;
  for (const auto& [chave, linhas] : FEventoMediaCalculada) {
    if (linhas.empty() || !linhas.front()) continue;
    // The event is taken from the first line of the group, so an empty group or one whose first
    // line is null has to be skipped beforehand.
    const int evento = linhas.front()->FCodigoEventoRef;
    auto est = estruturas.find(evento);
    // The order of the tests matters: est->second may be read only once the event is known to be
    // in the list.
    if (est == estruturas.end() || IgnorarEvento(est->second)) continue;
    TnMediasConsultadas::Evento e;
    e.Codigo = evento;
    if (const auto* ev = cursor.Localizar(evento)) {
      e.Descr = pl::Copy(ev->DescrEvento, 1, 60);
      // Events of procedures 23 and 24 are measured in minutes and get 1, the others are amounts
      // and get 2.
      e.TipoEventoRef = ev->CodigoProced == 23 || ev->CodigoProced == 24 ? 1 : 2;
    }
    // Pushed before the copy because CopiarMediasEvento adds to the entry at the index it is
    // given, here the last one.
    r.Eventos.push_back(e);
    // The lines are looked up under a key rebuilt from company, contract and event, hashed in the
    // way the comparer does it. If nothing is found, the event keeps its row but has no periods or
    // months.
    TKeyMediaComparer k;
    k.SetCodigoEmpresa(empresa);
    k.SetCodigoFuncContr(contrato);
    k.SetCodigoEvento(evento);
    auto it = FEventoMediaCalculada.find(k.GetHashCode(k.RetornaRecordChave()));
    if (it != FEventoMediaCalculada.end())
      CopiarMediasEvento(r, r.Eventos.size() - 1, it->second, FHoraCent, FArredondaHoraCent, [&cursor](int e) {
        // An event the cursor doesn't know gets an empty description, so its lines are still
        // shown.
        const auto* ev = cursor.Localizar(e);
        return ev ? ev->DescrEvento : std::string();
      });
  }
  // By now r holds its own copies, so the calculated lines can go before the grids are filled.
  FEventoMediaCalculada.clear();
  Mostrar(r);
}

// Only appends, and so counts on Limpar having emptied the datasets. The events must be written
// first, as the texts of the later levels depend on their kind.
void TnmoxDPConsultaMedia::Mostrar(const TnMediasConsultadas& r) {
  TFraConsultaMedia& fr = *FFraCOnsultaMedia;
  std::map<int, int> tipoRef;
  auto texto = [&](int evento, double v) {
    // For kind 1 the fraction of a minute is dropped before formatting: 150.75 counts as 150
    // minutes, which is 2 hours 30, or 2.5 in hundredths when FHoraCent isn't "0". An event
    // missing from tipoRef is formatted as an amount.
    if (tipoRef[evento] == 1)
      return pl::FormatarTipoData(FHoraCent == "0" ? pl::ntdMinutoParaHoras : pl::ntdMinutoParaHorasCent,
                                  static_cast<double>(static_cast<long long>(v)));
    return pl::FormatFloat("##,###,##0.00", v);
  };
  for (const auto& e : r.Eventos) {
    // Must be stored before the two texto calls below, which look this event up.
    tipoRef[e.Codigo] = e.TipoEventoRef;
    pl::TnClientDataSet& d = fr.mtbEvento;
    d.Append();
    d.FieldByName("CodigoEvento")->SetAsInteger(e.Codigo);
    d.FieldByName("DescrEvento")->SetAsString(e.Descr);
    d.FieldByName("ValorEvento")->SetAsFloat(e.ValorEvento);
    d.FieldByName("Valor")->SetAsFloat(e.Valor);
    d.FieldByName("ValorCorrigido")->SetAsFloat(e.ValorCorrigido);
    d.FieldByName("TipoEventoRef")->SetAsInteger(e.TipoEventoRef);
    d.FieldByName("ValorTexto")->SetAsString(texto(e.Codigo, e.Valor));
    d.FieldByName("ValorCorrigidoTexto")->SetAsString(texto(e.Codigo, e.ValorCorrigido));
    d.Post();
  }
  for (const auto& p : r.Periodos) {
    pl::TnClientDataSet& d = fr.mtbPeriodoAquis;
    d.Append();
    d.FieldByName("CodigoEvento")->SetAsInteger(p.Evento);
    // A missing date arrives as 0 and is stored as null.
    Data(d.FieldByName("DataInicial"), p.DataInicial);
    d.FieldByName("SeqExc")->SetAsInteger(p.SeqExc);
    Data(d.FieldByName("CompetIni"), p.CompetIni);
    Data(d.FieldByName("CompetFim"), p.CompetFim);
    d.FieldByName("TipoMedia")->SetAsString(pl::Copy(p.TipoMedia, 1, 20));
    d.FieldByName("Meses")->SetAsInteger(p.Meses);
    d.FieldByName("Maiores")->SetAsInteger(p.Maiores);
    d.FieldByName("Divisor")->SetAsInteger(p.Divisor);
    d.FieldByName("Utilizado")->SetAsString(p.Utilizado);
    d.Post();
  }
  for (const auto& u : r.EventosUtil) {
    pl::TnClientDataSet& d = fr.mtbEventoUtil;
    d.Append();
    d.FieldByName("CodigoEvento")->SetAsInteger(u.Evento);
    Data(d.FieldByName("DataInicial"), u.DataInicial);
    d.FieldByName("SeqExc")->SetAsInteger(u.SeqExc);
    d.FieldByName("CodigoProfTipoAula")->SetAsInteger(u.CodigoProfTipoAula);
    d.FieldByName("DescrTipoAula")->SetAsString(pl::Copy(u.DescrTipoAula, 1, 50));
    d.FieldByName("CodigoEventoUtil")->SetAsInteger(u.CodigoEventoUtil);
    d.FieldByName("DescrEvento")->SetAsString(u.DescrEvento);
    d.FieldByName("Refer")->SetAsFloat(u.Refer);
    d.FieldByName("ValorEvento")->SetAsFloat(u.ValorEvento);
    d.FieldByName("CotAcum")->SetAsFloat(0);
    d.FieldByName("UtilizadoCalculo")->SetAsString(u.UtilizadoCalculo);
    // The format follows u.Evento, the event being averaged, and not the used event, so both
    // levels show the same unit.
    d.FieldByName("ReferTexto")->SetAsString(texto(u.Evento, u.Refer));
    d.FieldByName("ValorEventoTexto")->SetAsString(texto(u.Evento, u.ValorEvento));
    d.Post();
  }
  // Without a title from the calculation the column keeps the label it had.
  if (!r.TitCodigoEvento.empty()) fr.mtbEventoUtil.FieldByName("CodigoEventoUtil")->DisplayLabel = r.TitCodigoEvento;
  for (const auto& c : r.Compets) {
    pl::TnClientDataSet& d = fr.mtbCompet;
    d.Append();
    d.FieldByName("CodigoEvento")->SetAsInteger(c.Evento);
    Data(d.FieldByName("DataInicial"), c.DataInicial);
    d.FieldByName("SeqExc")->SetAsInteger(c.SeqExc);
    d.FieldByName("CodigoEventoUtil")->SetAsInteger(c.CodigoEventoUtil);
    d.FieldByName("Seq")->SetAsInteger(c.Seq);
    d.FieldByName("Compet")->SetAsString(c.Compet);
    // From here to Cot.Acum the values are finished text and are stored as they come, with no
    // further formatting.
    d.FieldByName("UtilizadoMedia")->SetAsString(c.UtilizadoMedia);
    d.FieldByName("PerCalculo")->SetAsString(c.PerCalculo);
    d.FieldByName("Refer")->SetAsString(c.Refer);
    d.FieldByName("ValorEvento")->SetAsString(c.ValorEvento);
    d.FieldByName("Cot.Acum")->SetAsString(c.CotAcum);
    d.FieldByName("CodigoProfTipoAula")->SetAsInteger(c.CodigoProfTipoAula);
    d.Post();
  }
  // The text is held by reference into r, which outlives the loop, so nothing is copied; don't
  // keep a Titulo beyond this function.
  struct Titulo {
    const char* campo;
    const std::string& texto;
  };
  for (const Titulo& t : {Titulo{"UtilizadoMedia", r.TitUtilizadoMedia}, Titulo{"PerCalculo", r.TitCodigoPerCalculo},
                          Titulo{"Compet", r.TitCompetencia}, Titulo{"Refer", r.TitReferenciaEvento},
                          Titulo{"ValorEvento", r.TitValorEvento}, Titulo{"Cot.Acum", r.TitCotacaoAcum}})
    if (!t.texto.empty()) fr.mtbCompet.FieldByName(t.campo)->DisplayLabel = t.texto;
  // Appending leaves the cursor on the last event; this puts it back on the first.
  fr.mtbEvento.First();
}

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnmoxDPConsultaMedia);
