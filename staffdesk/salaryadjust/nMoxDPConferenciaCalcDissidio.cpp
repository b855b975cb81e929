/*
 * Shows, for one contract at a time, what a draft pay-agreement complement pays beside what the
 * same competence already paid, and adds up the complement's totals. A run enters through
 * Executar: the base loads period, contract and salary type, then calls ExecSqlDetail, which fills
 * FGrade with the complement's rows and merges the monthly ones into them. FContratos keeps the
 * list of contracts and can start Executar through the callback given in the constructor.
 * FPeriodoTela must be set before rows are accumulated, because the totals count rows of that
 * period alone. The cloud build gets its totals from a separate call instead of the grid load.
 */
#include "staffdesk/salaryadjust/nMoxDPConferenciaCalcDissidio.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/db/ExecutarSQL.h"
#include "wagebase/salarypayment/Moxomascevento.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"

using namespace pl;

namespace staffdesk {

// Totais and GetValoresTotalizadoresCloudAjax both pass this list to FTotais.Documento, so the two
// documents carry the same members. It has no income-tax member, in line with the rows that
// DepoisConfigurar removes from the footer.
const TnMembroTotal TnMoxDPConferenciaCalcDissidio::kMembros[] = {
    TnMembroTotal::Proventos,    TnMembroTotal::Descontos,   TnMembroTotal::Liquido,
    TnMembroTotal::BaseInssNor,  TnMembroTotal::BaseInssNor2, TnMembroTotal::BaseInssDec,
    TnMembroTotal::BaseFgtsNor,  TnMembroTotal::BaseFgtsDec, TnMembroTotal::SalBase};

// The callback goes through the virtual Executar, so a run started by FContratos reloads the whole
// screen. The object is still under construction here, so the callback must not be invoked before
// the constructor ends.
TnMoxDPConferenciaCalcDissidio::TnMoxDPConferenciaCalcDissidio() : FContratos(*this, [this] { Executar(); }) {}

// Defaulted here and not in the header, because deleting the object behind MascEvento needs the
// full TmoxOMascEvento type, which the header only forward-declares.
TnMoxDPConferenciaCalcDissidio::~TnMoxDPConferenciaCalcDissidio() = default;

void TnMoxDPConferenciaCalcDissidio::GerarPrincAction(const TnClassInfo& c, TnActionList& l, const TnNotifyEvent& e) {
  AcaoConferencia(c, l, e, "Utilitário de Conferência Rascunho Cálculo do Dissídio");
}

// MascEvento and the grid's fields must exist before the first load, since the load methods
// dereference the one and write to the other. nDatasource merely points at the FGrade member.
void TnMoxDPConferenciaCalcDissidio::DataModuleCreate() {
  TnMoxDPConferenciaCalcDissidioBase::DataModuleCreate();
  MascEvento = std::make_unique<TmoxOMascEvento>();
  CriarCamposGradeEventos(FGrade, true);
  FGrade.SetIndexFieldNames("CodigoEvento");
  nDatasource = &FGrade;
}

// CalcFunc leads here to the draft calculation, whereas the base's button of the same name runs
// actMCalcularFuncionario.
void TnMoxDPConferenciaCalcDissidio::CriarBotoesOperacoes(TnFrmVisual& form) {
  if (!EhHttp() && !EhHttpExe() && PodeCriarActionCalcularFolha())
    form.CriarToolButton("CalcFunc", "Calcular Contrato", 224, [this] { nActCalculoRascunhoExecute(); }, "F6");
  if (!EhCloud()) {
    form.CriarToolButton("EventosVarFunc", "Eventos Variáveis por Contrato", 126, [this] { actMEventoVarFunc(); },
                         "Ctrl+Enter");
  } else {
    form.CriarToolButton("nActCalculoRascunho", "Cálculo Rascunho Dissídio", 224,
                         [this] { nActCalculoRascunhoExecute(); }, "F6");
    form.CriarToolButton("nActAbrirCadastroEventosVar", "Eventos Variáveis", 126, [this] { actMEventoVarFunc(); });
  }
}

void TnMoxDPConferenciaCalcDissidio::DepoisConfigurar(TnFrmVisual& form) {
  TnMoxDPConferenciaCalcDissidioBase::DepoisConfigurar(form);
  GetForm().Caption = "Conferência dos Eventos de Rascunho do Dissídio  ";
  // The footer has no income-tax row and no dependants.
  for (const char* c : {"BaseIRRFNorm", "BaseIRRF13", "BaseIRRFFerias", "BaseIRRFLucro", "DependIR", "DependIRVlr"})
    FExibicao.erase(c);
  FExibicao.erase("Pgto");  // no payment date beside the job either
  // Emptied first, so that GetPeriodo reads the contract as 0 and the search for the period's
  // contracts starts without an earlier choice.
  Item("CodigoFuncContr").Clear();
  GetPeriodo();
  BuscarFuncPeriodo();
  // The base's DepoisConfigurar has already built the toolbar at this point, so CalcFunc stays.
  // Moved before the base call, this would keep the button from being created.
  SetPodeCriarActionCalcularFolha(false);
}

void TnMoxDPConferenciaCalcDissidio::npqDovodOrozaParamChange(TnpqParamItem& item) {
  TnMoxDPConferenciaCalcDissidioBase::npqDovodOrozaParamChange(item);
  FContratos.ValorAlterado(item.Alias);
}

void TnMoxDPConferenciaCalcDissidio::nActCalculoRascunhoExecute(void* sender) { actCalcularRascunho(sender); }

// Called by actMCalcularFuncionario once the runner's other inputs are filled, just before the
// calculation starts.
void TnMoxDPConferenciaCalcDissidio::PrepararRunner(TCalculoFolha& runner) { runner.ConsiderarHistoricoSalario = 1; }

// --- contracts of the period -------------------------------------------------------------------

void TnMoxDPConferenciaCalcDissidio::BuscarFuncPeriodo(void*) { FContratos.BuscarFuncPeriodo(); }
void TnMoxDPConferenciaCalcDissidio::ReordenarFunc(void*) { FContratos.ReordenarFunc(); }
void TnMoxDPConferenciaCalcDissidio::AtualizaFunc() { FContratos.AtualizaFunc(); }
int TnMoxDPConferenciaCalcDissidio::ContratoDaLista() { return FContratos.Lista().ContratoAtual(); }

void TnMoxDPConferenciaCalcDissidio::Executar() {
  TnMoxDPConferenciaCalcDissidioBase::Executar();
  // Each run loads the employee again, and LoadValuesFun writes "Pgto" back into FExibicao, so one
  // removal at configuration time is not enough.
  FExibicao.erase("Pgto");
  FContratos.Reposicionar();
}

// The base puts the module filter's company back into the panel first; the contracts have to be
// searched after that.
void TnMoxDPConferenciaCalcDissidio::Refresh() {
  TnMoxDPConferenciaCalcDissidioBase::Refresh();
  BuscarFuncPeriodo();
}

void TnMoxDPConferenciaCalcDissidio::actAnterior(void* sender) {
  TnMoxDPConferenciaCalcDissidioBase::actAnterior(sender);
  FContratos.Mover(false);
}

void TnMoxDPConferenciaCalcDissidio::actProximo(void* sender) {
  TnMoxDPConferenciaCalcDissidioBase::actProximo(sender);
  FContratos.Mover(true);
}

// The base's period move is handed over as a callable, leaving FContratos to decide what happens
// around it. The lambda captures sender by reference, so it has to run before this method returns.
void TnMoxDPConferenciaCalcDissidio::actAnteriorPer(void* sender) {
  FContratos.MudarPeriodo([&] { TnMoxDPConferenciaCalcDissidioBase::actAnteriorPer(sender); });
}

void TnMoxDPConferenciaCalcDissidio::actProximoPer(void* sender) {
  FContratos.MudarPeriodo([&] { TnMoxDPConferenciaCalcDissidioBase::actProximoPer(sender); });
}

void TnMoxDPConferenciaCalcDissidio::actMCalcularFuncionario(void* sender) {
  TnMoxDPConferenciaCalcDissidioBase::actMCalcularFuncionario(sender);
  // Set after the base call on purpose: the recalculation ends in Executar, and ExecSqlDetail
  // switches the flag off there.
  FPodeForcarRefresh = true;
}

// --- events of the contract -------------------------------------------------------------------

void TnMoxDPConferenciaCalcDissidio::ExecSqlDetail() {
  // Kept apart from FCodigoPerCalculo, which ExecSQL resets to 0 after the load, while Totais and
  // later accumulation still need to know the period shown.
  FPeriodoTela = Inteiro("CodigoPerCalculo");
  const Variant complemento = VarArrayOf({FCodigoEmpresa, FPeriodoTela, FCodigoFuncContr});
  if (!FCurCalculoEventoComplementar) FCurCalculoEventoComplementar = ExecutarSQL("ConferenciaDissidio02", complemento);
  else RefreshSQL(*FCurCalculoEventoComplementar, complemento);
  // FCompet comes from the period row read earlier in the same run, so this query depends on
  // SetCodePeriodoCalculo having gone first.
  const Variant mensal =
      VarArrayOf({FCodigoEmpresa, FCodigoFuncContr, Variant::FromDate(DateOf(FCompet)), FPeriodoTela});
  if (!FCurCalculoEventoMensal) FCurCalculoEventoMensal = ExecutarSQL("ConferenciaDissidio04", mensal);
  else RefreshSQL(*FCurCalculoEventoMensal, mensal);
  const bool professores = !EhHttp() && !EhHttpExe() && DetalharProfessores();
  if (professores) {
    const Variant v = VarArrayOf({FCodigoEmpresa, FPeriodoTela});
    // The query covers the whole company and period; the range below narrows it to the contract on
    // the client. SetRange works on the current index, so the index has to be chosen first.
    if (!FCurCalculoEventoProf) FCurCalculoEventoProf = ExecutarSQL("ConferenciaDissidio03", v);
    else RefreshSQL(*FCurCalculoEventoProf, v);
    FCurCalculoEventoProf->SetIndexFieldNames("ceCodigoFuncContr");
    FCurCalculoEventoProf->SetRange({Variant(FCodigoFuncContr)}, {Variant(FCodigoFuncContr)});
  }
  FPodeForcarRefresh = false;
  // The complement goes first because LoadValuesInGrid empties the grid, while the monthly pass
  // only adds to it. When class-type rows exist, their load empties the grid again and replaces
  // the complement's rows, but the totals taken from the complement remain.
  LoadValuesInGrid(*FCurCalculoEventoComplementar);
  // With the class-type rows there are no monthly columns.
  if (!professores || FCurCalculoEventoProf->IsEmpty()) LoadValuesInGridMensal(*FCurCalculoEventoMensal);
  else LoadValuesInGrid(*FCurCalculoEventoProf);
}

void TnMoxDPConferenciaCalcDissidio::LoadValuesInGrid(TnClientDataSet& cursor) {
  // The cursor's address tells the complement from the class-type rows, which would otherwise
  // reset the totals and add their own values.
  const bool totais = &cursor == FCurCalculoEventoComplementar.get() && !EhCloud();
  if (totais) FTotais.Zerar();
  FGrade.EmptyDataSet();
  // The monthly pass finds its rows with FindKey on this index, so the key must stay the event
  // code alone.
  FGrade.SetIndexFieldNames("CodigoEvento");
  const std::string horaCent = PegarValorExternalVar("gHoraCent");
  const bool arredonda = Trim(PegarValorExternalVar("gArrendCentHora")) == "1";
  const int quebraCaixa = StrToIntDef(Trim(FTipoQuebraCaixa), 0);
  MascEvento->SetCodigoEmpresa(FCodigoEmpresa);
  for (cursor.First(); !cursor.Eof(); cursor.Next()) {
    const TnLinhaEventoCalculo l = TnLinhaEventoCalculo::Ler(cursor);
    // Accumulated before the filter below, so an event left out of the grid still counts in the
    // totals.
    if (totais) AcumularTotais(l);
    if (!EntraNaGrade(l.Valor, l.CodigoEstrut, l.CodigoEvento) || !EstruturaListadaNoRascunho(l.CodigoEstrut)) continue;
    AdicionarLinhaGrade(FGrade, l, *MascEvento, quebraCaixa, horaCent, arredonda);
    FGrade.Post();
  }
  FGrade.First();
  if (totais) FormatarTotais();
}

double TnMoxDPConferenciaCalcDissidio::BaseFgtsMensal(int contrato) {
  auto c = ExecutarSQL("ConferenciaDissidio05", VarArrayOf({FCodigoEmpresa, contrato,
                                                            Variant::FromDate(DateOf(FCompet)), FPeriodoTela}));
  // No row and a null sum both give 0.
  return c->IsEmpty() || c->Fields(0)->IsNull() ? 0 : c->Fields(0)->AsFloat();
}

// Merges the month into the rows already in FGrade. If the complement has event 10 and the month
// has events 10 and 20, row 10 is edited and gains the monthly columns, and row 20 is appended
// with its complement columns unfilled.
void TnMoxDPConferenciaCalcDissidio::LoadValuesInGridMensal(TnClientDataSet& cursor) {
  const std::string horaCent = PegarValorExternalVar("gHoraCent");
  const bool arredonda = Trim(PegarValorExternalVar("gArrendCentHora")) == "1";
  const int quebraCaixa = StrToIntDef(Trim(FTipoQuebraCaixa), 0);
  auto numero = [&](const char* campo) {
    TField* f = cursor.FieldByName(campo);
    return f->IsNull() ? 0.0 : f->AsFloat();
  };
  for (cursor.First(); !cursor.Eof(); cursor.Next()) {
    const TnLinhaEventoCalculo l = TnLinhaEventoCalculo::Ler(cursor);
    const double valor = numero("VALOR_MENSAL"), base = numero("BASE_MENSAL"), refer = numero("REFERENCIA_MENSAL");
    if (!EntraNaGrade(valor, l.CodigoEstrut, l.CodigoEvento) || !EstruturaListadaNoRascunho(l.CodigoEstrut)) continue;
    // One row per event: the complement's row takes the monthly columns.
    if (FGrade.FindKey({Variant(l.CodigoEvento)})) FGrade.Edit();
    else FGrade.Append();
    FGrade.FieldByName("CodigoEvento")->SetAsInteger(l.CodigoEvento);
    FGrade.FieldByName("Tipo")->SetAsString(GetValueTipo(l.TipoEvento));
    FGrade.FieldByName("DescrEvento")->SetAsString(l.Descr);
    // A zero reference is not written, so the cell stays blank instead of showing a formatted
    // zero.
    if (refer != 0)
      FGrade.FieldByName("ReferenciaOriginal")
          ->SetAsString(MascEvento->GetReferEventEx(l.CodigoFuncContr, l.CodigoEvento, refer, true));
    // BaseFgtsMensal runs a query of its own, so it is called just for structure 98.01.01 and only
    // when the row has a base at all.
    if (base != 0) {
      // The FGTS base of the month is the sum of the earlier ones; any other the largest.
      const double b = l.CodigoEstrut == "98.01.01" ? BaseFgtsMensal(l.CodigoFuncContr) : base;
      FGrade.FieldByName("BaseOriginal")
          ->SetAsString(GetBaseEvent(l.CodigoProced, quebraCaixa, b, l.CodigoEstrut, l.ReferEvento, "1", horaCent,
                                     arredonda));
    }
    GravarValorPorTipo(FGrade, l.TipoEvento, valor, "ProventoOriginal", "DescontoOriginal");
    FGrade.Post();
  }
  FGrade.First();
}

// --- totals ----------------------------------------------------------------------------------

void TnMoxDPConferenciaCalcDissidio::AcumularTotais(const TnLinhaEventoCalculo& l) {
  // Only the complement's own rows count.
  if (l.CodigoPerCalculo != FPeriodoTela) return;
  // A salary type that is empty or not a number counts as 0.
  FTotais.Acumular(l, StrToIntDef(Trim(FTipoSalario), 0), false);
}

void TnMoxDPConferenciaCalcDissidio::FormatarTotais() {
  if (!FCriarRodape) return;
  for (const TnCampoRodape& c : RodapeSemIrrf()) SetExibicao(c.Controle, FTotais.Texto(c.Membro));
}

TnDocumentoTotais TnMoxDPConferenciaCalcDissidio::Totais() { return FTotais.Documento(kMembros, "A", true); }

// Computes the totals straight from the database for the codes received, without using the grid
// rows. FPeriodoTela has to be set before the loop, or AcumularTotais would discard the rows of
// the requested period.
TnDocumentoTotais TnMoxDPConferenciaCalcDissidio::GetValoresTotalizadoresCloudAjax(int ACodigoEmpresa,
                                                                                 int ACodigoPerCalculo,
                                                                                 int ACodigoFuncContr) {
  FPeriodoTela = ACodigoPerCalculo;
  FContratos.ColocarNoPainel(ACodigoEmpresa, ACodigoPerCalculo, ACodigoFuncContr);
  auto cursor = ExecutarSQL("ConferenciaDissidio02", VarArrayOf({ACodigoEmpresa, ACodigoPerCalculo, ACodigoFuncContr}));
  FTotais.Zerar();
  // The salary type follows the call's contract and period.
  FTipoSalario = TipoSalarioDoPeriodo(ACodigoEmpresa, ACodigoFuncContr, ACodigoPerCalculo);
  for (cursor->First(); !cursor->Eof(); cursor->Next()) AcumularTotais(TnLinhaEventoCalculo::Ler(*cursor));
  return FTotais.Documento(kMembros, "A", true);
}

// --- wizard page and output -------------------------------------------------------------------------

void TnMoxDPConferenciaCalcDissidio::Show() { ReceberDissidioDoAssistente(WizardControl()); }

// The footer file comes last in the list, after those of the base, and holds the rows of the
// footer without income tax.
std::vector<std::string> TnMoxDPConferenciaCalcDissidio::GravarSaidas() {
  std::vector<std::string> arquivos = TnMoxDPConferenciaCalcDissidioBase::GravarSaidas();
  arquivos.push_back(GravarRodape(RodapeSemIrrf()));
  return arquivos;
}

PL_REGISTER_CLASS(TnMoxDPConferenciaCalcDissidio);

}  // namespace staffdesk
