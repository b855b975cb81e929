/*
 * Runs the monthly payroll of intermittent contracts from a panel tied to a convocation. Executar
 * settles the company, has the receipts generated and only then calculates; the calculation is
 * preceded by an update of the eSocial marks and an ordering of the events. The panel items are
 * read again at each step, so the receipts and the calculation work on the same filters. FCalculo
 * outlives Executar because its notifications are shown after the transaction has closed.
 */
#include "staffdesk/histories/nmoxDPCalculoIntermitente.h"

#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/Format.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/Convocacao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/ledger/eSocialEventos.h"
#include "platform/ledger/eSocialUtil.h"
#include "platform/screens/Painel.h"
#include "platform/ui/Aviso.h"
#include "staffdesk/frame/NotificacoesCalculo.h"
#include "staffdesk/frame/Substitutos.h"
#include "staffdesk/histories/ReciboIntermitente.h"
#include "wagecore/calculation-input/OrdenarEventos.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"

namespace staffdesk {

namespace {

// An empty date becomes 0, the value the tests below use for no date given.
pl::TDateTime DataItem(const pl::TnpqParamItem& item) { return item.IsNull() ? 0 : item.GetAsDate(); }

}  // namespace

// The company is locked by an expression that is false for any input, so its value comes from
// outside the user's typing; Executar fills it when it is empty.
const pl::ParamItemDef TnmoxDPCalculoIntermitente::Form[] = {
    {.Alias = "CodigoEmpresa", .Caption = "Código Empresa", .Dicionario = "CodigoEmpresa",
     .Tipo = pl::TnTipoValor::Texto, .ExprEnabled = "NOT(1)"},
    {.Alias = "CodigoConvocacao", .Caption = "Código Convocação", .Dicionario = "CODIGOCONVOCACAOCLOUD",
     .Tipo = pl::TnTipoValor::Inteiro},
    {.Alias = "Compet", .Caption = "Competência", .Dicionario = "DICDATAMESANO"},
    {.Alias = "DataPgto", .Caption = "Data Pagamento", .Dicionario = "DICDATA"},
    {.Alias = "Recalcular", .Caption = "Recalcular", .Dicionario = "DICSIMNAO"},
    {.Alias = "CodigoEstab", .Caption = "Filiais", .Dicionario = "CodigoEstab", .ConsultFields = "CodigoEstab",
     .ConsultMultSelect = true, .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "Organs", .Caption = "Organogramas", .Dicionario = "ClassifOrgan", .ConsultFields = "ClassifOrgan",
     .ConsultMultSelect = true, .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "CodigoFuncContr", .Dicionario = "CODIGOFUNCCONTRINTERMITENTE", .ConsultFields = "CodigoFuncContr",
     .ConsultMultSelect = true, .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "Sinds", .Caption = "Sindicatos", .Dicionario = "CodigoSind", .ConsultMultSelect = true,
     .Tipo = pl::TnTipoValor::Texto},
    // The simulation kind handed to the runner (the convocation simulation passes 6).
    {.Alias = "Simulado", .Visible = false, .Value = "0", .Tipo = pl::TnTipoValor::Inteiro},
};

std::span<const pl::ParamItemDef> TnmoxDPCalculoIntermitente::FormParams() const { return Form; }

// Defined here, where TCalculoFolha is a complete type, because the smart pointer FCalculo needs
// that to destroy it.
TnmoxDPCalculoIntermitente::TnmoxDPCalculoIntermitente() = default;
TnmoxDPCalculoIntermitente::~TnmoxDPCalculoIntermitente() = default;

void TnmoxDPCalculoIntermitente::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                                  const pl::TnNotifyEvent& e) {
  pl::TnAction& a = pl::NovaAction(c, l, e);
  a.Category = "02 Funcionários\\055 Intermitente";
  a.SetCaption("Cálculo Intermitente");
  a.MenuIndex = 40;
}

void TnmoxDPCalculoIntermitente::DataModuleCreate() {
  pl::TnDMDovodOroza::DataModuleCreate();
  // The receipts commit in their own transaction before the calculation,
  // which runs its own.
  SetNaoCriarTrans(true);
}

void TnmoxDPCalculoIntermitente::DataModuleDestroy() {
  pl::TnDMDovodOroza::DataModuleDestroy();
  FCalculo.reset();
}

void TnmoxDPCalculoIntermitente::DepoisConfigurar(pl::TnFrmVisual& form) {
  SetMsgTreeExibir(true);
  pl::TnDMDovodOroza::DepoisConfigurar(form);
  form.Caption = "Cálculo Intermitente";
}

// Reacts to two items only. Choosing a convocation settles whether Compet can be edited, and
// changing Compet settles whether DataPgto is required; both depend on whether the convocation
// starts and ends in the same month.
void TnmoxDPCalculoIntermitente::npqDovodOrozaParamChange(pl::TnpqParamItem& item) {
  const bool convocacao = pl::SameText(item.Alias, "CodigoConvocacao");
  if (!convocacao && !pl::SameText(item.Alias, "Compet")) return;
  const std::vector<pl::TDateTime> datas = pl::PegarDatasConvocacao(
      pl::StrToIntDef(pl::PegarValorExternalVar("gCodigoEmpresaAtiva"), 0),
      pl::StrToIntDef(pl::Trim(Param("CodigoConvocacao")), 0));
  // A convocation that does not exist leaves the panel as it is.
  if (datas.size() < 2) return;
  const bool mesmoMes = pl::StartOfTheMonth(datas[0]) == pl::StartOfTheMonth(datas[1]);
  if (convocacao) {
    // Within one month there is just one possible competence, so it is filled in and locked. A
    // convocation from 20 March to 10 April has two, and the user chooses.
    if (mesmoMes) {
      EdEnabledField("Compet", false);
      Item("Compet").SetValue(pl::FormatDateTime("mm/yyyy", pl::StartOfTheMonth(datas[0])));
    } else {
      EdEnabledField("Compet", true);
    }
    return;
  }
  if (mesmoMes) {
    EdRequiredField("DataPgto", false);
    return;
  }
  // Over two months the payment date is required only for the closing one: for 20 March to 10
  // April, April requires it and March does not. An empty Compet does not require it either.
  const pl::TDateTime compet = DataItem(Item("Compet"));
  EdRequiredField("DataPgto", compet != 0 && pl::StartOfTheMonth(compet) == pl::StartOfTheMonth(datas[1]));
}

void TnmoxDPCalculoIntermitente::ValidarDado() {
  pl::TnDMDovodOroza::ValidarDado();
  const pl::TDateTime compet = pl::DateOf(pl::StartOfTheMonth(DataItem(Item("Compet"))));
  // Each company in the list is checked for the same month, taken from its first day.
  auto empresas = pl::CriarListaEmpresa(Param("CodigoEmpresa"));
  for (empresas->First(); !empresas->Eof(); empresas->Next())
    pl::TneSocialUtil::ValidarPeriodoApuracaoeSocial(empresas->FieldByName("CODIGOEMPRESA")->AsInteger(), compet, 1,
                                                     false, 0, 0, {});
}

void TnmoxDPCalculoIntermitente::Executar() {
  pl::TnDMDovodOroza::Executar();
  // Text that is empty or not a single number reads as 0 and is replaced by the global company.
  if (pl::StrToIntDef(pl::Trim(Param("CodigoEmpresa")), 0) == 0)
    Item("CodigoEmpresa").SetValue(std::to_string(pl::StrToIntDef(pl::PegarValorExternalVar("gCodigoEmpresa"), 0)));
  // Tested again because the global may be empty too; stopping here keeps receipts from being
  // generated for company 0.
  if (pl::StrToIntDef(pl::Trim(Param("CodigoEmpresa")), 0) == 0)
    throw pl::EnParam(Item("CodigoEmpresa"), "Empresa não informada: defina gCodigoEmpresa.");
  // The calculation below asks for the receipts by type and sequence, so they have to be generated
  // first.
  GerarRecibos();
  Calcular();
  // Outside the cloud, the receipt and event screens are told to refresh for this company.
  if (!pl::EhCloud()) {
    const int empresa = pl::StrToIntDef(pl::Trim(Param("CodigoEmpresa")), 0);
    pl::AtualizarDM("TnMoxDMReciboIntermitente", "", empresa);
    pl::AtualizarDM("TnMoxDMIntermitenteEvento", "", empresa);
  }
}

void TnmoxDPCalculoIntermitente::GerarRecibos() {
  TnReciboIntermitente recibo;
  recibo.FCodigoConvocacao = Item("CodigoConvocacao").IsNull() ? 0 : Item("CodigoConvocacao").GetAsInteger();
  recibo.FCompet = pl::StartOfTheMonth(DataItem(Item("Compet")));
  // Type 1 and sequence 1 are repeated in Calcular, which identifies the receipts by them;
  // changing one place alone would separate the two.
  recibo.FCodigoTipoCalculo = 1;
  recibo.FSeqReciboIntermitente = 1;
  recibo.FDataPgto = DataItem(Item("DataPgto"));
  recibo.FEmpresas = Param("CodigoEmpresa");
  recibo.FEstabs = pl::Trim(Param("CodigoEstab"));
  recibo.FOrgans = pl::Trim(Param("Organs"));
  recibo.FFuncs = pl::Trim(Param("CodigoFuncContr"));
  recibo.FSinds = pl::Trim(Param("Sinds"));
  recibo.Executar();
  // The warnings gathered while generating are passed to the message tree of this screen.
  recibo.GerenteAviso().Listar(GetMsgTreeLista());
}

// Goes through the CPF of each chosen contract and prepares both events, S-1200 and S-1210, for
// the month. Nothing is applied until the loop ends, which keeps the transaction short.
void TnmoxDPCalculoIntermitente::AtualizarESocial() {
  const pl::TDateTime compet = pl::StartOfTheMonth(DataItem(Item("Compet")));
  const int empresa = pl::StrToIntDef(pl::Trim(Param("CodigoEmpresa")), 0);
  pl::TnMoxeSocialGravarEventoS1200 s1200(Param("CodigoEmpresa"), compet, 0, true);
  pl::TnMoxeSocialGravarEventoS1210 s1210(Param("CodigoEmpresa"), compet, 0, true);
  auto cpfs = pl::ExecutarSQL(
      "SELECT FP.CPFFUNC FROM FUNCCONTRATO FC JOIN FUNCPESSOA FP ON FP.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA "
      "WHERE FC.CODIGOEMPRESA = :PCODIGOEMPRESA" + pl::FilterInterval("FC.CodigoFuncContr", pl::Trim(Param("CodigoFuncContr"))) +
          " ORDER BY FP.CPFFUNC",
      pl::Variant(empresa));
  for (cpfs->First(); !cpfs->Eof(); cpfs->Next()) {
    const std::string cpf = cpfs->Fields(0)->AsString();
    s1200.AtualizarReciboIntermitenteEnviadaEsocial(empresa, 0, compet, cpf);
    s1210.AtualizarReciboIntermitenteEnviadaEsocial(empresa, 0, compet, cpf);
  }
  // The marks cleared together, or none of them.
  pl::TTransacao transacao;
  s1200.Aplicar();
  s1210.Aplicar();
  transacao.Commit();
}

void TnmoxDPCalculoIntermitente::Calcular() {
  // Drops the calculation of an earlier run, so a failure in the steps before the new one cannot
  // leave old notifications to be shown.
  FCalculo.reset();
  AtualizarESocial();
  {
    // The block ends the ordering object before the calculation is created.
    TnOrdenarEventos ordenar;
    ordenar.Processar();
  }
  FCalculo = std::make_unique<TCalculoFolha>();
  TCalculoFolha& c = *FCalculo;
  c.NotificacoesNoAviso = false;
  const pl::TDateTime compet = pl::StartOfTheMonth(DataItem(Item("Compet")));
  const pl::TDateTime pgto = DataItem(Item("DataPgto"));
  c.CodigoTipoCalc = tncfIntermitenteMensal;
  // Only the value 1 asks for recalculation; an empty item counts as no.
  c.Recalcular = pl::StrToIntDef(Param("Recalcular"), 0) == 1;
  c.Compet = compet;
  // The period is the whole month of the competence: for April, the 1st to the 30th, whatever days
  // the convocation covers.
  c.DataInicial = compet;
  c.DataFinal = pl::EndOfTheMonth(compet);
  c.DataPgto = pgto;
  c.DataPgtoDiret = pgto;
  c.Empresas = Param("CodigoEmpresa");
  c.Estabs = pl::Trim(Param("CodigoEstab"));
  c.Organogramas = pl::Trim(Param("Organs"));
  c.Funcs = pl::Trim(Param("CodigoFuncContr"));
  c.Sindicatos = pl::Trim(Param("Sinds"));
  c.TiposContrs.clear();
  c.CodigoGrupoProc = 0;
  c.PossuiComplAdto = true;
  c.MultiCalculo = true;
  c.CaptionForm = "Intermitente";
  c.PermitirCancelar = false;
  c.CodigoConvocacao = Item("CodigoConvocacao").IsNull() ? 0 : Item("CodigoConvocacao").GetAsInteger();
  c.CodigoTipoCalculoReciboIntermitente = 1;
  c.SeqReciboIntermitente = 1;
  // Without a payment date on the panel, pgto is 0 and the calculation is told that the date is
  // given individually.
  c.InformarDataPgtoIndividualInterm = pgto == 0;
  // An empty or non-numeric item counts as 0, the same as the default of the form.
  c.Simulado = static_cast<TnTipoSimulado>(pl::StrToIntDef(Param("Simulado"), 0));
  c.ExecutarCalculo(tiNenhum);
  if (c.GerenteAviso != nullptr) c.GerenteAviso->Listar(GetMsgTreeLista());
}

void TnmoxDPCalculoIntermitente::DepoisExecutareFecharTransacao() {
  pl::TnDMDovodOroza::DepoisExecutareFecharTransacao();
  // FCalculo is null when the run stopped before Calcular created it. The job executor and the
  // cloud are left out of this display.
  if (!pl::EhExecutorJobs() && !pl::EhCloud() && FCalculo) MostrarNotificacoesCalculo(*this, *FCalculo);
}

PL_REGISTER_CLASS(TnmoxDPCalculoIntermitente);

}  // namespace staffdesk
