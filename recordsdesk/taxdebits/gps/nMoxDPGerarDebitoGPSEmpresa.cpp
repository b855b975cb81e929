/*
 * Generates a company's GPS debits for one establishment and period, on top of the shared GPS
 * debit layer. The parameters are checked first, then AntesGeracao turns them into fields and
 * points the shared singleton caches at the company, establishment and date. CarregarDados walks
 * the GPS types in a fixed order, leaving out those the DCTFWeb declares, and hands each one to
 * its loading and processing pair. Saving adds compensations and calculation keys to what the base
 * records. Once the base run ends, Executar refreshes screens, compares SAT rates and reports the
 * rows left in cdsDebito. The singletons outlive a run, so creation, preparation and destruction
 * must each reset their part of them.
 */
#include "recordsdesk/taxdebits/gps/nMoxDPGerarDebitoGPSEmpresa.h"

#include <algorithm>
#include <cmath>

#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/repo/DMClientDataSet.h"
#include "platform/screens/Painel.h"
#include "recordsdesk/taxdebits/gps/nmoxODadosCfgEstabMox.h"
#include "wagebase/dctfweb/nMoxDadosCfgEmpresaMox.h"
#include "wagebase/dctfweb/nMoxDadosGPS.h"
#include "wagebase/dctfweb/nMoxDadosOrganograma.h"
#include "wagebase/dctfweb/nMoxDadosOutraEmpresa.h"
#include "wagebase/payroll-records/TiposFolha.h"
#include "wagebase/shared-rules/DadosGPS.h"
#include "wagebase/shared-rules/TributosTerceiro.h"

using namespace pl;

namespace {

// The aliases are the keys that ValidarDado, AntesGeracao and CarregarParametrosImpostoCompl pass
// to Param and Item, so an alias must change in both places. Type 11 is not among the choices of
// pTipoGPS1; it runs when the text names it or is empty.
const ParamItemDef FormGerarDebitoGPSEmpresa[] = {
    {.Alias = "pCodigoEmpresa", .Dicionario = "CodigoEmpresa", .Tipo = TnTipoValor::Inteiro},
    {.Alias = "pCodigoEstab", .Dicionario = "CodigoEstab", .Tipo = TnTipoValor::Inteiro},
    {.Alias = "pDataInicial", .Caption = "Data Inicial", .Dicionario = "DICDATA", .Tipo = TnTipoValor::Data},
    {.Alias = "pDataFinal",
     .Caption = "Data Final",
     .Dicionario = "DICDATA",
     .Hint = "Informe a data final",
     .Tipo = TnTipoValor::Data},
    {.Alias = "pGPSRecebIndiv", .Caption = "GPS Recebimento Individuais", .Dicionario = "DICSIMNAO"},
    {.Alias = "pCompensacaoGPS",
     .Caption = "Compensação GPS",
     .Dicionario = "DICSIMNAO",
     .Hint = "Gerar compensação GPS automaticamente"},
    {.Alias = "pTipoGPS1",
     .Caption = "Tipo GPS",
     .CtrlNameValues =
         "Folha Normal=1;13º Salário=2;Folha Complementar - Diferença de Salário=10;Pagamento com "
         "Retenção Outras Empresas=3;Recebimentos com Retenção=4;Reclamatória Trabalhista, "
         "Conciliação Prévia ou Dissídio Coletivo=9",
     .Tipo = TnTipoValor::Texto},
    {.Alias = "pCodigoPerCalculo", .Caption = "Período de Cálculo", .Dicionario = "CodigoPerCalculo"},
    {.Alias = "pCodigoImpostoCompl", .Caption = "Imposto GPS Complementar", .Value = "2909"},
    {.Alias = "pVariacaoImpostoCompl", .Value = "71"},
    {.Alias = "pImpostoVenc",
     .Caption = "Vencimento Imposto",
     .Dicionario = "DICDATA",
     .Hint = "Informe a data de vencimento do imposto",
     .Tipo = TnTipoValor::Data},
    {.Alias = "pTipoINSCR", .Caption = "Tipo Inscrição", .CtrlNameValues = "CPF=1;CNPJ=2;CNO=3"},
    {.Alias = "pCompProdRural",
     .Caption = "Compensar Valor Produtor Rural",
     .Dicionario = "DICSIMNAO",
     .Hint = "Compensar Valor com Origem de GPS Produtor Rural"},
    {.Alias = "pPodeArredondarValores", .CtrlNameValues = "Não=0;Sim=1"},
};

// The GPS types in the order a run processes them.
constexpr int kOrdemTiposGPS[] = {1, 2, 11, 3, 4, 9, 10};

// Complementary tax codes of a CNPJ and their CNO counterparts.
constexpr int kImpostoCNPJ[] = {2909, 2917, 2950, 2976};
// Paired by position with kImpostoCNPJ: 2909 goes with 2801, 2976 with 2879.
// CarregarParametrosImpostoCompl walks both arrays with a fixed bound of 4, so a new pair needs an
// entry in each array and a larger bound.
constexpr int kImpostoCNO[] = {2801, 2810, 2852, 2879};

// The GPS types whose contributions the DCTFWeb declares once the company
// is in it: the payroll's (normal, 13th salary, complementary payroll), the
// payments with retention to providers and other companies and the
// receipts with retention. Labour claims (9) keep their GPS.
bool TipoGPSPelaDCTFWeb(int tipo) { return tipo != 9; }

// The type is one of the comma-separated codes of the list.
bool TipoListado(const std::string& lista, int tipo) {
  // Whole pieces are compared, not characters: in "11,3" type 1 does not match, while 11 and 3 do.
  // A semicolon separates as well as a comma.
  std::size_t inicio = 0;
  // The bound includes size() so that an empty list or a trailing separator gives one last empty
  // piece. That piece converts to -1, which equals no GPS type.
  while (inicio <= lista.size()) {
    std::size_t fim = lista.find_first_of(",;", inicio);
    // The last piece has no separator after it; ending it at size() also makes the next start
    // exceed the bound and stops the loop.
    if (fim == std::string::npos) fim = lista.size();
    if (StrToIntDef(Trim(lista.substr(inicio, fim - inicio)), -1) == tipo) return true;
    inicio = fim + 1;
  }
  return false;
}

}  // namespace

std::span<const ParamItemDef> TnMoxDPGerarDebitoGPSEmpresa::FormParams() const {
  return FormGerarDebitoGPSEmpresa;
}

void TnMoxDPGerarDebitoGPSEmpresa::GerarPrincAction(const TnClassInfo& c, TnActionList& l,
                                                    const TnNotifyEvent& e) {
  TnAction& a = NovaAction(c, l, e);
  a.Category = "00 Interno";
  a.SetCaption("Gerar Débito GPS Empresa");
  a.MenuIndex = 1;
  a.SetControlaDireito(false);
}

TnMoxDPGerarDebitoGPSEmpresa::TnMoxDPGerarDebitoGPSEmpresa() = default;
TnMoxDPGerarDebitoGPSEmpresa::~TnMoxDPGerarDebitoGPSEmpresa() = default;

void TnMoxDPGerarDebitoGPSEmpresa::DataModuleCreate() {
  // The base goes first: cdsTotal, dereferenced below to receive its fields, is not created in
  // this method.
  TnMoxDPGerarDebitoGPS::DataModuleCreate();
  cdsAjusteImpostoCalculo = std::make_unique<TnClientDataSet>("cdsAjusteImpostoCalculo");
  cdsCompDet = std::make_unique<TnClientDataSet>("cdsCompDet");
  cdsCompRealizada = std::make_unique<TnClientDataSet>("cdsCompRealizada");
  cdsCompCruzada = std::make_unique<TnClientDataSet>("cdsCompCruzada");
  CriarCamposTotalGPSEmpresa(*cdsTotal);
  CriarCamposAjusteImpostoCalculo(*cdsAjusteImpostoCalculo);
  CriarCamposCompensacao(*cdsCompDet, *cdsCompRealizada, *cdsCompCruzada);

  // The caches start from nothing: values of an earlier run must not leak.
  auto* org = TnDadosOrganogramaSingleton::GetInstance();
  org->AtividadeSimples.clear();
  org->AtividadeComitante = false;
  // A fresh GPS cache: one whose values were cleared but which still took
  // itself for loaded would answer the next run's table with nothing.
  TnDadosGPSSingleton::ReleaseInstance();
  auto* gps = TnDadosGPSSingleton::GetInstance();
  // The callback captures this object, so it has to be set on the instance just obtained, after
  // the old one was released, and DataModuleDestroy has to remove it.
  gps->AlteraImposto = [this] { AlterarImpostoReclamatoria(); };
  TnDadosCfgEstabMoxSingleton::GetInstance()->SetCodigoTabGPS(0);
}

void TnMoxDPGerarDebitoGPSEmpresa::DataModuleDestroy() {
  // The GPS data must not call back into a destroyed screen.
  if (TnDadosGPSSingleton::HasInstance()) TnDadosGPSSingleton::GetInstance()->AlteraImposto = nullptr;
  // Released here so that the next screen starts with a new establishment configuration; the base
  // teardown comes last, after the shared state is detached.
  TnDadosCfgEstabMoxSingleton::ReleaseInstance();
  TnMoxDPGerarDebitoGPS::DataModuleDestroy();
}

// Blank or non-numeric codes convert to 0 and are refused like negative ones. Equal start and end
// dates pass, so a one-day period is valid. Each error carries its parameter item.
void TnMoxDPGerarDebitoGPSEmpresa::ValidarDado() {
  TnMoxDPGerarDebitoGPS::ValidarDado();
  if (StrToIntDef(Trim(Param("pCodigoEmpresa")), 0) <= 0)
    throw EnParam(Item("pCodigoEmpresa"), "Informe a empresa");
  if (StrToIntDef(Trim(Param("pCodigoEstab")), 0) <= 0)
    throw EnParam(Item("pCodigoEstab"), "Informe o estabelecimento");
  const TDateTime inicio = Item("pDataInicial").GetAsDate();
  const TDateTime fim = Item("pDataFinal").GetAsDate();
  if (inicio == 0) throw EnParam(Item("pDataInicial"), "Informe a data inicial");
  if (fim == 0) throw EnParam(Item("pDataFinal"), "Informe a data final");
  if (fim < inicio) throw EnParam(Item("pDataFinal"), "A data final não pode ser anterior à data inicial");
}

// The base call does the whole generation; what follows only reads its result. The report comes
// after the commit, so it does not announce rows while this transaction is still open.
void TnMoxDPGerarDebitoGPSEmpresa::Executar() {
  TnMoxDPGerarDebitoGPS::Executar();
  TTransacao transacao;
  AtualizarTelas();
  // Only a guide really made has rates to compare.
  if (cdsDebito->Active() && cdsDebito->RecordCount() > 0 && !FPercParteSatUsados.empty())
    VerificarPercentualParteSat();
  transacao.Commit();
  InformarDebitosGravados();
}

// Walks cdsDebito from the first row, which moves its cursor. An inactive dataset counts as zero
// rows and gives the "none recorded" message, so a run always leaves at least one line.
void TnMoxDPGerarDebitoGPSEmpresa::InformarDebitosGravados() {
  auto valor = [](const TnClientDataSet& d, const char* campo) {
    return FormatFloat("###,###,##0.00", d.FieldByName(campo)->AsFloat());
  };
  TnClientDataSet& d = *cdsDebito;
  int n = 0;
  if (d.Active())
    for (d.First(); !d.Eof(); d.Next()) {
      ++n;
      MsgTree(4,
              "Débito GPS gravado: estabelecimento " + d.FieldByName("CodigoEstab")->AsString() + ", código " +
                  d.FieldByName("CodigoImposto")->AsString() + ", competência " +
                  FormatDateTime("mm/yyyy", d.FieldByName("DataLctoCtr")->AsDateTime()) + ", vencimento " +
                  FormatDateTime("dd/mm/yyyy", d.FieldByName("DataVencimento")->AsDateTime()) + ": segurados " +
                  valor(d, "ValorSegurado") + ", empresa " + valor(d, "ValorEmpresa") + ", outras entidades " +
                  valor(d, "ValorTerceiro") + ", valor do débito R$ " + valor(d, "ValorDebito") + ".",
              GetEmpItem());
    }
  if (n == 0)
    MsgTree(4,
            "Nenhum débito GPS gravado no período " + FormatDateTime("dd/mm/yyyy", FDataIni) + " - " +
                FormatDateTime("dd/mm/yyyy", FDataFim) + ".",
            GetEmpItem());
}

void TnMoxDPGerarDebitoGPSEmpresa::AtualizarTelas() {
  for (const char* classe : {"TnMoxDMINSSComp", "TnMoxDMINSSCompDet", "TnCtrDMDebitoGPSEmpresa",
                             "TnCtrDMDebitoGPSFunc", "TnCtrDMDebitoGPSTerc"})
    AtualizarDM(classe, {}, FCodigoEmpresa);
}

// Only warns; no amount changes here. Companies whose size code is 2 are not compared. The rates
// gathered in FPercParteSatUsados are checked against the activity's rate with a tolerance of
// 1e-9, because they are floating-point values: 2.0 against 2.0 passes, 2.0 against 3.0 warns.
void TnMoxDPGerarDebitoGPSEmpresa::VerificarPercentualParteSat() {
  const TDateTime data = CarregarDataInicialOuHomologacao(FDataIni, FCodigoPerCalculo);
  if (PegarPorteEmp(FCodigoEmpresa, data) == 2) return;
  const double percAtividade = PegarPercAtivFederal(data);
  if (percAtividade == -1)
    MsgTree(2, "Configuração do CNAE inexistente para esta data.", GetEmpItem());
  else if (std::any_of(FPercParteSatUsados.begin(), FPercParteSatUsados.end(),
                       [&](double usado) { return std::fabs(usado - percAtividade) > 1e-9; }))
    MsgTree(2, "Percentual configurado na Atividade Federal é diferente do Parte SAT da GPS.", GetEmpItem());
}

double TnMoxDPGerarDebitoGPSEmpresa::PegarPercAtivFederal(TDateTime) {
  // Substituto: the tax module's activities by date — the establishment's current activity
  // (ESTAB.CODIGOATIVFEDERAL) and its SAT share, -1 when it has none.
  auto c = ExecutarSQL(
      "SELECT A.PERCPARTESAT FROM ESTAB E JOIN ATIVFEDERAL A ON A.CODIGOATIVFEDERAL = E.CODIGOATIVFEDERAL "
      "WHERE E.CODIGOEMPRESA = :pCodigoEmpresa AND E.CODIGOESTAB = :pCodigoEstab",
      VarArrayOf({FCodigoEmpresa, FCodigoEstab}));
  // A missing row and a null rate both become -1, which the caller reports as missing
  // configuration rather than as a differing rate. A recorded 0 stays a real rate and is compared.
  if (c->IsEmpty() || c->Fields(0)->IsNull()) return -1;
  return c->Fields(0)->AsFloat();
}

// The order matters: the registration type must be read before CarregarParametrosImpostoCompl, and
// the GPS type and calculation period before the reference date is worked out. The caches are
// filled last, from that date.
void TnMoxDPGerarDebitoGPSEmpresa::AntesGeracao() {
  TnMoxDPGerarDebitoGPS::AntesGeracao();
  TTransacao transacao;
  FGPSindiv = Trim(Param("pGPSRecebIndiv")) == "1";
  FCompensacaoGPS = Trim(Param("pCompensacaoGPS")) == "1";
  FTipoGPS = Trim(Param("pTipoGPS1"));
  // Anything that is not a number counts as 2, CNPJ, which also decides the direction of the tax
  // code conversion below.
  FTipoInscr = StrToIntDef(Trim(Param("pTipoINSCR")), 2);
  FCompProdRural = Trim(Param("pCompProdRural")) == "1";
  FCodigoPerCalculo = StrToIntDef(Trim(Param("pCodigoPerCalculo")), 0);
  FPartesNaoCalculadas.clear();
  CarregarParametrosImpostoCompl();
  CarregarPeriodoCalcCompl();
  // Rows of an earlier run are emptied, since the datasets live as long as the screen and would
  // otherwise be recorded again.
  if (cdsAjusteImpostoCalculo->Active()) cdsAjusteImpostoCalculo->EmptyDataSet();
  if (cdsCompensacao->Active()) cdsCompensacao->EmptyDataSet();
  cdsCompensacao->SetIndexFieldNames("CodigoEmpresa;CodigoEstab;CodigoOutEmp;ClassifOrgan;CompensRealiz");
  for (auto* ds : {cdsCompDet.get(), cdsCompRealizada.get(), cdsCompCruzada.get()})
    if (ds->Active()) ds->EmptyDataSet();
  cdsCompDet->SetIndexFieldNames("CodigoEmpresa;CodigoINSSComp;CodigoEstab;CompetComp");
  cdsCompRealizada->SetIndexFieldNames("CodigoEmpresa;CodigoINSSComp;CodigoEstab");
  cdsCompCruzada->SetIndexFieldNames("CodigoEmpresa;CodigoINSSComp;CompetComp");

  // The company configuration and the GPS data both receive this date, so for complementary or
  // labour-claim periods they are read as of the homologation month and not the period typed in.
  const TDateTime data = CarregarDataInicialOuHomologacao(FDataIni, FCodigoPerCalculo);
  auto* org = TnDadosOrganogramaSingleton::GetInstance();
  org->SetCodigoEmpresa(FCodigoEmpresa);
  org->SetCodigoEstab(FCodigoEstab);
  TnDadosOutraEmpresaSingleton::GetInstance()->SetCodigoEmpresa(FCodigoEmpresa);
  auto* cfg = TnDadosCfgEmpresaMoxSingleton::GetInstance();
  cfg->SetCodigoEmpresa(FCodigoEmpresa);
  cfg->SetData(data);
  auto* gps = TnDadosGPSSingleton::GetInstance();
  gps->SetCodigoEmpresa(FCodigoEmpresa);
  gps->SetDataInicial(data);
  auto* estab = TnDadosCfgEstabMoxSingleton::GetInstance();
  estab->SetCodigoEmpresa(FCodigoEmpresa);
  estab->SetCodigoEstab(FCodigoEstab);
  transacao.Commit();
}

// Brings the complementary code in line with the registration type. With CNO (3), the default 2909
// becomes 2801; with CNPJ (2), 2801 becomes 2909. A code outside the pairs, or one already of the
// right kind, stays as typed, and CPF (1) converts nothing. The variation is never converted.
void TnMoxDPGerarDebitoGPSEmpresa::CarregarParametrosImpostoCompl() {
  FCodigoImpostoCompl = StrToIntDef(Trim(Param("pCodigoImpostoCompl")), 0);
  FVariacaoImpostoCompl = StrToIntDef(Trim(Param("pVariacaoImpostoCompl")), 0);
  FDataVencimentoCompl =
      Trim(Param("pImpostoVenc")).empty() ? TDateTime(0) : Item("pImpostoVenc").GetAsDate();
  const int* de = nullptr;
  const int* para = nullptr;
  if (FTipoInscr == 2) {
    de = kImpostoCNO;
    para = kImpostoCNPJ;
  } else if (FTipoInscr == 3) {
    de = kImpostoCNPJ;
    para = kImpostoCNO;
  }
  if (!de) return;
  for (int i = 0; i < 4; ++i)
    if (FCodigoImpostoCompl == de[i]) {
      FCodigoImpostoCompl = para[i];
      return;
    }
}

// The fields are zeroed before the query, so a period that is not found leaves no values of an
// earlier one. The left join keeps the period's row even without homologation data, whose date
// then stays 0.
void TnMoxDPGerarDebitoGPSEmpresa::CarregarPeriodoCalcCompl() {
  FDataHomolg = 0;
  FTipoDctoCompl = 0;
  FCodigoTipoCalc = 0;
  FCompet = 0;
  auto c = ExecutarSQL(
      "Select PC.CodigoEmpresa, PC.CodigoPercalculo, PC.CodigoTipoCalc, PC.TipoDctoCompl, PCOI.DataHomolg, "
      "PC.Compet From PeriodoCalculo PC  left Join PeriodoCalculoOutInf PCOI on PCOI.CodigoEmpresa = "
      "PC.CodigoEmpresa And PCOI.CodigoPerCalculo = PC.CodigoPerCalculo Where PC.CodigoEmpresa = "
      ":pCodigoEmpresa And PC.CodigoPerCalculo = :pCodigoPerCalculo",
      VarArrayOf({FCodigoEmpresa, FCodigoPerCalculo}));
  if (c->IsEmpty()) return;
  const TField* homolg = c->FieldByName("DataHomolg");
  // Cut to the first day of the month: a homologation on 17 May gives 1 May.
  FDataHomolg = homolg->IsNull() ? TDateTime(0) : StartOfTheMonth(homolg->AsDateTime());
  FTipoDctoCompl = c->FieldByName("TipoDctoCompl")->AsInteger();
  FCodigoTipoCalc = c->FieldByName("CodigoTipoCalc")->AsInteger();
  FCompet = c->FieldByName("Compet")->AsDateTime();
}

// Chooses the reference date from the fields CarregarPeriodoCalcCompl loaded, so that must have
// run; the second argument is not used. FTipoGPS is compared whole: "9" or "10" alone can lead to
// the homologation date, while a list such as "1,9" keeps the initial date.
TDateTime TnMoxDPGerarDebitoGPSEmpresa::CarregarDataInicialOuHomologacao(TDateTime ADataInicial, int) const {
  if (FTipoGPS == "9" && FCodigoTipoCalc == 9) return FDataHomolg;
  if ((FTipoGPS == "9" || FTipoGPS == "10") &&
      PeriodoCalcEhComplementarOuAgrupadorDissidio(FCodigoTipoCalc, FTipoDctoCompl))
    return FDataHomolg;
  return ADataInicial;
}

// Called back by the GPS data through AlteraImposto. It replaces the tax code and variation there
// with the complementary ones when the type text contains a 9; otherwise the GPS data keeps its
// own.
void TnMoxDPGerarDebitoGPSEmpresa::AlterarImpostoReclamatoria() {
  if (FTipoGPS.find('9') == std::string::npos) return;
  auto* gps = TnDadosGPSSingleton::GetInstance();
  gps->CodigoImposto = FCodigoImpostoCompl;
  gps->VariacaoImposto = FVariacaoImpostoCompl;
}

void TnMoxDPGerarDebitoGPSEmpresa::CarregarDados() {
  TnMoxDPGerarDebitoGPS::CarregarDados();
  TTransacao transacao;
  // From the DCTFWeb start of the company's phasing group its contributions
  // are paid by the declaration's DARF: no GPS debit of them is left open
  // beside the DCTFWeb's (the open ones of an earlier run go all the same).
  const TDateTime compet = StartOfTheMonth(CarregarDataInicialOuHomologacao(FDataIni, FCodigoPerCalculo));
  // The phasing group is looked up for the same month the test uses, so the decision follows the
  // reference date, which may be the homologation month.
  const bool dctfweb = ContribuicoesPelaDCTFWeb(PegarFaseamentoEmpresa(FCodigoEmpresa, compet), compet);
  bool avisado = false;
  // Cleared per run, so that Executar compares only rates this run used.
  FPercParteSatUsados.clear();
  for (int tipo : kOrdemTiposGPS) {
    const bool listado = TipoListado(FTipoGPS, tipo);
    // An empty type text means every type except 9: labour claims run only when asked for by code.
    // With "3,9", types 3 and 9 run, in the order of kOrdemTiposGPS and not of the text.
    if (!(tipo == 9 ? listado : (listado || FTipoGPS.empty()))) continue;
    if (dctfweb && TipoGPSPelaDCTFWeb(tipo)) {
      if (!avisado)
        MsgTree(4,
                "Empresa " + NomeEmpresa() +
                    " Guia não gerada. Para a Competência informada a Guia deve ser emitida exclusivamente pela "
                    "DCTFWEB.",
                GetEmpItem());
      // One notice serves all the skipped types; the loop goes on because type 9 may still have a
      // guide to make.
      avisado = true;
      continue;
    }
    ProcessarTipoGPS(tipo);
  }
  transacao.Commit();
}

// Each branch loads the data of its type before processing it, as the processing works on what was
// just loaded. Types 1, 2, 9 and 10 share the default branch and are told apart by the argument.
void TnMoxDPGerarDebitoGPSEmpresa::ProcessarTipoGPS(int ATipoGPS) {
  switch (ATipoGPS) {
    case 3:
      CarregarDadosGPS(3);
      ProcessarDadosPgtoRetencaoTerceiro();
      break;
    case 4:
      CarregarDadosGPS(4);
      ProcessarDadosRecebimentoRetencao();
      break;
    case 11:
      CarregarDadosGPS(11);
      ProcessarDadosPgtoRetencaoOutraEmpresa();
      break;
    default:
      CarregarDadosGPS(ATipoGPS);
      ProcessarDadosFolhaNorma13(ATipoGPS);
  }
}

std::string TnMoxDPGerarDebitoGPSEmpresa::NomeEmpresa() const {
  auto c = ExecutarSQL("SELECT NOMEEMPRESA FROM EMPRESA WHERE CODIGOEMPRESA = :pCodigoEmpresa",
                       Variant(FCodigoEmpresa));
  // Falls back to the company code as text, so the message still identifies the company when no
  // row is found.
  return c->IsEmpty() ? IntToStr(FCodigoEmpresa) : Trim(c->Fields(0)->AsString());
}

// Kind 0 keeps the company's debits under a different origin key from the employees', which use
// kind 1.
std::string TnMoxDPGerarDebitoGPSEmpresa::GetChaveOrigemCtr() { return PegarChaveOrigemGPS(0); }

void TnMoxDPGerarDebitoGPSEmpresa::PrepararSQLDebito() {
  // Driven from outside a run (the debit clean-up working out uses again),
  // the company, establishment, period and caches come from the items.
  if (FCodigoEmpresa == 0) AntesGeracao();
  TnMoxDPGerarDebitoGPS::PrepararSQLDebito();
  // Prepared together with the debit statements, so that GravarCompensacoes finds its own ready
  // when GravarOutros runs.
  PrepararSQLCompensacao();
}

void TnMoxDPGerarDebitoGPSEmpresa::GravarOutros() {
  TnMoxDPGerarDebitoGPS::GravarOutros();
  GravarCompensacoes();
  GravarChaveImpostoCalculo();
}

// The grouping type passes whatever the document is; the other three need document 3, so a
// complementary payroll with document 2 gives false. The zeros left when no period was found do
// not satisfy the document test.
bool PeriodoCalcEhComplementarOuAgrupadorDissidio(int codigoTipoCalc, int tipoDctoCompl) {
  // The grouping period of complementary payrolls, or a salary-difference,
  // collective-agreement or complementary payroll of a collective agreement
  // (complementary document 3), as the calculation engine tells them.
  if (codigoTipoCalc == tncfFolhaComplAgrup) return true;
  return (codigoTipoCalc == tncfFolhaApurDifSalRascunhoCalc || codigoTipoCalc == tncfFolhaDissidioColet ||
          codigoTipoCalc == tncfFolhaCompl) &&
         tipoDctoCompl == 3;
}

PL_REGISTER_CLASS(TnMoxDPGerarDebitoGPSEmpresa);
