#include "staffdesk/salaryadjust/nMoxDPConferenciaCalcEfetivadoDissidio.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/Saidas.h"
#include "staffdesk/salaryadjust/nMoxDMSindDissidioCalculoParcDet.h"
#include "wagebase/salarypayment/Moxomascevento.h"

using namespace pl;

namespace staffdesk {

const TnMembroTotal TnMoxDPConferenciaCalcEfetivadoDissidio::kMembros[] = {
    TnMembroTotal::Proventos,   TnMembroTotal::Descontos,     TnMembroTotal::Liquido,     TnMembroTotal::BaseInssNor,
    TnMembroTotal::BaseInssNor2, TnMembroTotal::BaseInssDec,  TnMembroTotal::BaseFgtsNor, TnMembroTotal::BaseFgtsDec,
    TnMembroTotal::BaseIrrfNor, TnMembroTotal::BaseIrrfFer,   TnMembroTotal::BaseIrrfDec, TnMembroTotal::BaseIrrfLucro,
    TnMembroTotal::DependIR,    TnMembroTotal::DependIRVlr,   TnMembroTotal::SalBase};

TnMoxDPConferenciaCalcEfetivadoDissidio::TnMoxDPConferenciaCalcEfetivadoDissidio()
    : FContratos(*this, [this] { Executar(); }) {}

TnMoxDPConferenciaCalcEfetivadoDissidio::~TnMoxDPConferenciaCalcEfetivadoDissidio() = default;

void TnMoxDPConferenciaCalcEfetivadoDissidio::GerarPrincAction(const TnClassInfo& c, TnActionList& l, const TnNotifyEvent& e) {
  AcaoConferencia(c, l, e, "Utilitário de Conferência Cálculo Efetivado do Dissídio");
}

void TnMoxDPConferenciaCalcEfetivadoDissidio::DataModuleCreate() {
  TnMoxDPConferenciaCalcEfetivadoDissidioBase::DataModuleCreate();
  MascEvento = std::make_unique<TmoxOMascEvento>();
  CriarCamposGradeEventos(FGrade, false);
  FGrade.SetIndexFieldNames("CodigoEvento");
  nDatasource = &FGrade;
}

void TnMoxDPConferenciaCalcEfetivadoDissidio::DepoisConfigurar(TnFrmVisual& form) {
  TnMoxDPConferenciaCalcEfetivadoDissidioBase::DepoisConfigurar(form);
  GetForm().Caption = "Conferência dos Eventos do Cálculo do Dissídio  ";
  Item("CodigoFuncContr").Clear();
  GetPeriodo();
  BuscarFuncPeriodo();
  CriarActionDetalhamentoDissidio(form);
}

void TnMoxDPConferenciaCalcEfetivadoDissidio::npqDovodOrozaParamChange(TnpqParamItem& item) {
  TnMoxDPConferenciaCalcEfetivadoDissidioBase::npqDovodOrozaParamChange(item);
  FContratos.ValorAlterado(item.Alias);
}

// --- contracts of the period -------------------------------------------------------------------

void TnMoxDPConferenciaCalcEfetivadoDissidio::BuscarFuncPeriodo(void*) { FContratos.BuscarFuncPeriodo(); }
void TnMoxDPConferenciaCalcEfetivadoDissidio::ReordenarFunc(void*) { FContratos.ReordenarFunc(); }
void TnMoxDPConferenciaCalcEfetivadoDissidio::AtualizaFunc() { FContratos.AtualizaFunc(); }
int TnMoxDPConferenciaCalcEfetivadoDissidio::ContratoDaLista() { return FContratos.Lista().ContratoAtual(); }
int TnMoxDPConferenciaCalcEfetivadoDissidio::ExecucoesAgendadas() { return FContratos.Execucoes(); }

void TnMoxDPConferenciaCalcEfetivadoDissidio::Executar() {
  TnMoxDPConferenciaCalcEfetivadoDissidioBase::Executar();
  FContratos.Reposicionar();
}

void TnMoxDPConferenciaCalcEfetivadoDissidio::Refresh() {
  TnMoxDPConferenciaCalcEfetivadoDissidioBase::Refresh();
  BuscarFuncPeriodo();
}

void TnMoxDPConferenciaCalcEfetivadoDissidio::actAnterior(void* sender) {
  TnMoxDPConferenciaCalcEfetivadoDissidioBase::actAnterior(sender);
  FContratos.Mover(false);
}

void TnMoxDPConferenciaCalcEfetivadoDissidio::actProximo(void* sender) {
  TnMoxDPConferenciaCalcEfetivadoDissidioBase::actProximo(sender);
  FContratos.Mover(true);
}

void TnMoxDPConferenciaCalcEfetivadoDissidio::actAnteriorPer(void* sender) {
  FContratos.MudarPeriodo([&] { TnMoxDPConferenciaCalcEfetivadoDissidioBase::actAnteriorPer(sender); });
}

void TnMoxDPConferenciaCalcEfetivadoDissidio::actProximoPer(void* sender) {
  FContratos.MudarPeriodo([&] { TnMoxDPConferenciaCalcEfetivadoDissidioBase::actProximoPer(sender); });
}

void TnMoxDPConferenciaCalcEfetivadoDissidio::actMCalcularFuncionario(void* sender) {
  TnMoxDPConferenciaCalcEfetivadoDissidioBase::actMCalcularFuncionario(sender);
  FPodeForcarRefresh = true;
}

// --- events of the contract -------------------------------------------------------------------

void TnMoxDPConferenciaCalcEfetivadoDissidio::ExecSqlDetail() {
  FPeriodoTela = Inteiro("CodigoPerCalculo");
  const Variant valores = VarArrayOf({FCodigoEmpresa, FPeriodoTela, FCodigoFuncContr});
  if (!FCurCalculoEvento) FCurCalculoEvento = ExecutarSQL("ConferenciaDissidio02", valores);
  else RefreshSQL(*FCurCalculoEvento, valores);
  const bool professores = !EhHttp() && !EhHttpExe() && DetalharProfessores();
  if (professores) {
    const Variant v = VarArrayOf({FCodigoEmpresa, FPeriodoTela});
    if (!FCurCalculoEventoProf) FCurCalculoEventoProf = ExecutarSQL("ConferenciaDissidio03", v);
    else RefreshSQL(*FCurCalculoEventoProf, v);
    FCurCalculoEventoProf->SetIndexFieldNames("ceCodigoFuncContr");
    FCurCalculoEventoProf->SetRange({Variant(FCodigoFuncContr)}, {Variant(FCodigoFuncContr)});
  }
  FPodeForcarRefresh = false;
  LoadValuesInGrid(*FCurCalculoEvento);
  // The class-type rows replace the grid; the totals stay those of the events.
  if (professores && !FCurCalculoEventoProf->IsEmpty()) LoadValuesInGrid(*FCurCalculoEventoProf);
}

void TnMoxDPConferenciaCalcEfetivadoDissidio::LoadValuesInGrid(TnClientDataSet& cursor) {
  const bool totais = &cursor == FCurCalculoEvento.get() && !EhCloud();
  if (totais) ZerarTotais();
  FGrade.EmptyDataSet();
  const std::string horaCent = PegarValorExternalVar("gHoraCent");
  const bool arredonda = Trim(PegarValorExternalVar("gArrendCentHora")) == "1";
  const int quebraCaixa = StrToIntDef(Trim(FTipoQuebraCaixa), 0);
  MascEvento->SetCodigoEmpresa(FCodigoEmpresa);
  for (cursor.First(); !cursor.Eof(); cursor.Next()) {
    const TnLinhaEventoCalculo l = TnLinhaEventoCalculo::Ler(cursor);
    if (totais) AcumularTotais(l);
    if (!EntraNaGrade(l.Valor, l.CodigoEstrut, l.CodigoEvento)) continue;
    AdicionarLinhaGrade(FGrade, l, *MascEvento, quebraCaixa, horaCent, arredonda);
    FGrade.Post();
  }
  FGrade.First();
  if (totais) FormatarTotais();
}

// --- totals ----------------------------------------------------------------------------------

double TnMoxDPConferenciaCalcEfetivadoDissidio::DeducaoPorDependente(int empresa, int periodo) {
  auto pc = ExecutarSQL("PeriodoCalculo03", VarArrayOf({empresa, periodo}));
  if (pc->IsEmpty() || pc->FieldByName("DATAPGTO")->IsNull()) return 0;
  const Variant data = Variant::FromDate(EndOfTheMonth(DateOf(pc->FieldByName("DATAPGTO")->AsDateTime())));
  if (!curTabelaIRRF) curTabelaIRRF = ExecutarSQL("TabelaIRRF03", data);
  else RefreshSQL(*curTabelaIRRF, data);
  if (curTabelaIRRF->IsEmpty()) return 0;
  curTabelaIRRF->Last();
  return curTabelaIRRF->Fields(1)->IsNull() ? 0 : curTabelaIRRF->Fields(1)->AsFloat();
}

void TnMoxDPConferenciaCalcEfetivadoDissidio::AcumularTotais(const TnLinhaEventoCalculo& linha) {
  const int empresa = FCodigoEmpresa, periodo = FPeriodoTela;
  FTotais.DeducaoPorDependente = [this, empresa, periodo] { return DeducaoPorDependente(empresa, periodo); };
  FTotais.Acumular(linha, StrToIntDef(Trim(FTipoSalario), 0), true);
  FPossuiEventoPLR = FTotais.PossuiEventoPLR();
}

void TnMoxDPConferenciaCalcEfetivadoDissidio::FormatarTotais() {
  if (!FCriarRodape) return;
  for (const TnCampoRodape& c : RodapeCompleto()) SetExibicao(c.Controle, FTotais.Texto(c.Membro));
}

TnDocumentoTotais TnMoxDPConferenciaCalcEfetivadoDissidio::Totais() { return FTotais.Documento(kMembros, "A", true); }

TnDocumentoTotais TnMoxDPConferenciaCalcEfetivadoDissidio::GetValoresTotalizadoresCloudAjax(int ACodigoEmpresa,
                                                                                         int ACodigoPerCalculo,
                                                                                         int ACodigoFuncContr) {
  FContratos.ColocarNoPainel(ACodigoEmpresa, ACodigoPerCalculo, ACodigoFuncContr);
  auto cursor = ExecutarSQL("ConferenciaDissidio02", VarArrayOf({ACodigoEmpresa, ACodigoPerCalculo, ACodigoFuncContr}));
  FTotais.Zerar();
  // Salary type and dependants follow the call's contract and period.
  FTipoSalario = TipoSalarioDoPeriodo(ACodigoEmpresa, ACodigoFuncContr, ACodigoPerCalculo);
  FTotais.DeducaoPorDependente = [this, ACodigoEmpresa, ACodigoPerCalculo] {
    return DeducaoPorDependente(ACodigoEmpresa, ACodigoPerCalculo);
  };
  for (cursor->First(); !cursor->Eof(); cursor->Next())
    FTotais.Acumular(TnLinhaEventoCalculo::Ler(*cursor), StrToIntDef(Trim(FTipoSalario), 0), true);
  FPossuiEventoPLR = FTotais.PossuiEventoPLR();
  return FTotais.Documento(kMembros, "A", true);
}

// --- instalment detail ----------------------------------------------------------------------------

void TnMoxDPConferenciaCalcEfetivadoDissidio::CriarActionDetalhamentoDissidio(TnFrmVisual& form) {
  form.CriarToolButton(EhCloud() ? "nActDetalhamentoDissidio" : "DetalhamentoDissidio", "Detalhamento do Dissídio", 55,
                       [this] { actDetalhamentoDissidioExecute(); }, "Ctrl+R");
}

void TnMoxDPConferenciaCalcEfetivadoDissidio::actDetalhamentoDissidioExecute(void*) {
  auto mostrar = MostrarDetalhamento ? MostrarDetalhamento : [](TnMoxDMSindDissidioCalculoParcDet& det) {
    GravarDataSet(det.nClientDataSet(), "TnMoxDMSindDissidioCalculoParcDet");
  };
  AbrirDetalhamentoDissidio(Inteiro("CodigoEmpresa"), Inteiro("CodigoPerCalculo"), Inteiro("CodigoFuncContr"),
                            Inteiro("CodigoSindDissidio"), mostrar);
}

// --- wizard page and output -------------------------------------------------------------------------

void TnMoxDPConferenciaCalcEfetivadoDissidio::Show() { ReceberDissidioDoAssistente(FWizardControl); }

std::vector<std::string> TnMoxDPConferenciaCalcEfetivadoDissidio::GravarSaidas() {
  std::vector<std::string> arquivos = TnMoxDPConferenciaCalcEfetivadoDissidioBase::GravarSaidas();
  arquivos.push_back(GravarRodape(RodapeCompleto()));
  return arquivos;
}

PL_REGISTER_CLASS(TnMoxDPConferenciaCalcEfetivadoDissidio);

}  // namespace staffdesk
