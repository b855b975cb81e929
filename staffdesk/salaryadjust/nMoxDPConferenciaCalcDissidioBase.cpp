/*
 * Drives the screens that check a pay agreement's calculation contract by contract, from panel and
 * toolbar to navigation, recalculation and output. Executar reads the company and calls ExecSQL,
 * which loads the period, the contract and the salary type in that order and then hands over to
 * the subclass's ExecSqlDetail. The code fields live for one run: ExecSQL zeroes them at the end,
 * so each operation must copy them from the panel again before using them. Query cursors are
 * opened once and refreshed afterwards. The draft and effective classes at the end supply their
 * own panel items, buttons and calculation actions.
 */
#include "staffdesk/salaryadjust/nMoxDPConferenciaCalcDissidioBase.h"

#include <cstdint>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Config.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/IniFile.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SQLDataSet.h"
#include "platform/db/SqlFiltros.h"
#include "platform/db/SelecaoConexao.h"
#include "platform/brand/SituacaoFuncionarios.h"
#include "staffdesk/events/nMoxDMEvento.h"
#include "staffdesk/salaryadjust/nMoxDCPeriodoCalculoDissidio.h"
#include "platform/screens/Excecoes.h"
#include "platform/screens/Painel.h"
#include "platform/screens/Saidas.h"
#include "platform/ui/Aviso.h"
#include "platform/ui/Dialogos.h"
#include "staffdesk/frame/NotificacoesCalculo.h"
#include "staffdesk/frame/Substitutos.h"
#include "staffdesk/frame/nMoxValidarAdmissaoPendente.h"
#include "staffdesk/salaryadjust/nMoxDMEventoVarPaiFunc.h"
#include "wagecore/calculation-input/OrdenarEventos.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"
#include "wagecore/services/dissidio/nMoxDissidioUtil.h"
#include "platform/db/Conexao.h"

using namespace pl;

namespace staffdesk {

namespace {

constexpr const char* kCategoria = "00 Áreas de Trabalho\\01 Dissídio\\02 Cálculo do Dissídio";

// Footer controls, in the order ClearFooter zeroes them, then the two
// dependant controls that it leaves alone.
constexpr const char* kRodapeZerado[] = {"Proventos",    "Descontos",    "Líquido",      "Salário Base",
                                         "BaseINSSNorm", "BaseINSS13",   "BaseFGTSNorm", "BaseFGTS13",
                                         "BaseIRRFNorm", "BaseIRRFFerias", "BaseIRRF13", "BaseIRRFLucro"};
constexpr const char* kRodapeDependentes[] = {"DependIR", "DependIRVlr"};

// A missing field, a null and an empty text all come back as an empty string, so callers cannot
// tell them apart.
std::string TextoCampo(TnClientDataSet& ds, std::string_view campo) {
  TField* f = ds.FindField(campo);
  return !f || f->IsNull() ? std::string() : f->AsString();
}

// Gives the date as display text; SelectTipoSalario later parses the "Final" text back into a
// date.
std::string DataCampo(TnClientDataSet& ds, std::string_view campo) {
  TField* f = ds.FindField(campo);
  return !f || f->IsNull() ? std::string() : DateToStr(f->AsDateTime());
}

void AcaoMenu(const TnClassInfo& c, TnActionList& l, const TnNotifyEvent& e, const char* caption) {
  TnAction& a = NovaAction(c, l, e);
  a.Category = kCategoria;
  a.SetCaption(caption);
  a.MenuIndex = 21;
  a.ImageIndex = 124;
  if (!EhCloud()) a.ClassAreaTrabalho = "TnMoxDPAreaTrabalhoDissidio";
}


}  // namespace

// The items common to both panels, with the three texts that differ as arguments. The expressions
// form a chain: the job is derived from company and contract, and the CBO from the job, so
// changing the contract affects both.
#define PARAMS_CONFERENCIA(DICPERIODO, CAPTIONCONTRATO, CAPTIONCARGO)                                          \
  {.Alias = "CodigoEmpresa", .Dicionario = "CodigoEmpresa", .Tipo = TnTipoValor::Inteiro},                     \
      {.Alias = "CodigoPerCalculo", .Dicionario = DICPERIODO, .Tipo = TnTipoValor::Inteiro},                   \
      {.Alias = "CodigoFuncContr", .Caption = CAPTIONCONTRATO, .Dicionario = "CodigoFuncContr",                \
       .Tipo = TnTipoValor::Inteiro},                                                                          \
      {.Alias = "CodigoCargo", .Caption = CAPTIONCARGO, .Dicionario = "CodigoCargo", .Tipo = TnTipoValor::Inteiro, \
       .ExprValue = "EXTERNO(\"PEGARCODIGOCARGO\",[CODIGOEMPRESA,CODIGOFUNCCONTR])"},                          \
      {.Alias = "CBO", .Caption = "CBO", .ExprValue = "EXTERNO(\"PEGARCODIGOCBO\",[CODIGOCARGO])"},             \
      {.Alias = "Filial", .Caption = "Filial",                                                                 \
       .ExprValue = "EXTERNO(\"PEGARCODIGOESTAB\",[CODIGOEMPRESA,CODIGOFUNCCONTR])"},                          \
      {.Alias = "Ordenacao", .Caption = "Ordenacao", .CtrlType = ntcComboBox,                                  \
       .CtrlNameValues = "Contrato=1;Filial + Contrato=2;Nome Funcionário=3;Filial + Nome=4"},

// The draft panel demands an agreement and carries the hidden pParam item; the effective panel
// below does neither.
const ParamItemDef TnConferenciaCalcDissidio::FormRascunho[] = {
    {.Alias = "CodigoSindDissidio", .Dicionario = "CodigoSindDissidioEmp", .Requerid = true,
     .Tipo = TnTipoValor::Inteiro},
    {.Alias = "pParam", .Caption = "Parâmetro", .Visible = false},
    PARAMS_CONFERENCIA("CodigoPerCalculoRascunho", "", "")};

const ParamItemDef TnConferenciaCalcDissidio::FormEfetivado[] = {
    {.Alias = "CodigoSindDissidio", .Dicionario = "CodigoSindDissidioEmp", .Tipo = TnTipoValor::Inteiro},
    PARAMS_CONFERENCIA("CodigoPerCalculoEfetivado", "Contrato", "Cargo")};

#undef PARAMS_CONFERENCIA

TnConferenciaCalcDissidio::TnConferenciaCalcDissidio() = default;
TnConferenciaCalcDissidio::~TnConferenciaCalcDissidio() = default;

// A missing item, an empty one and a text that is not a number all give 0, which the rest of the
// code treats as "not filled in".
int TnConferenciaCalcDissidio::Inteiro(std::string_view alias) const {
  // 0 for an item the screen's panel does not have (the event sheet has no agreement).
  const TnpqParamItem* p = npqDovodOroza ? static_cast<const TnpqDovodOroza*>(npqDovodOroza)->ParamUnCheck(alias)
                                         : nullptr;
  return p ? StrToIntDef(Trim(p->GetAsString()), 0) : 0;
}

// Looks the name up without inserting it. Indexing the map here would create entries and make
// TemExibicao report controls the screen does not have.
std::string TnConferenciaCalcDissidio::Exibicao(std::string_view nome) const {
  auto it = FExibicao.find(nome);
  return it == FExibicao.end() ? std::string() : it->second;
}

// Creates the entry when it is absent, so writing to a control that a subclass erased brings it
// back.
void TnConferenciaCalcDissidio::SetExibicao(std::string_view nome, std::string_view texto) {
  FExibicao[std::string(nome)] = std::string(texto);
}

bool TnConferenciaCalcDissidio::TemExibicao(std::string_view nome) const { return FExibicao.contains(nome); }

// --- creation and configuration ---------------------------------------------------------------------------

void TnConferenciaCalcDissidio::DataModuleCreate() {
  TnDMDovodOrozaGrid::DataModuleCreate();
  SetControlarProcessos(false);
}

void TnConferenciaCalcDissidio::AntesConfigurar(TnFrmVisual& form) {
  TnDMDovodOrozaGrid::AntesConfigurar(form);
  // Set ahead of DepoisConfigurar, which reads it to decide whether the footer entries are
  // created; ClearFooter depends on it as well.
  FCriarRodape = true;
}

void TnConferenciaCalcDissidio::DepoisConfigurar(TnFrmVisual& form) {
  // Subclasses create their buttons first, so any flag that decides on a button must already have
  // its value when this method is entered.
  CriarBotoesOperacoes(form);
  form.CriarLabel("LblDemitido");
  SetMsgTreeExibir(true);
  TnDMDovodOrozaGrid::DepoisConfigurar(form);
  // The company is the one of the module filter.
  Item("CodigoEmpresa").SetValue(Trim(PegarValorExternalVar("gCodigoEmpresa")));
  EdEnabledField("CodigoEmpresa", false);
  if (FCriarRodape) {
    // The empty text registers each control. From then on TemExibicao is true for it, and both
    // ClearFooter and GravarRodape include it until a subclass erases it.
    for (const char* c : kRodapeZerado) SetExibicao(c, "");
    for (const char* c : kRodapeDependentes) SetExibicao(c, "");
  }
  for (const char* c : {"Inicial", "Final", "Pgto"}) SetExibicao(c, "");
  // These three are derived from the contract and filled in by LoadValuesFun, so the user cannot
  // type in them.
  for (const char* c : {"CodigoCargo", "CBO", "Filial"}) EdEnabledField(c, false);
  form.CriarToolButton("Contrato Anterior", "Contrato Anterior", 2, [this] { actAnterior(); }, "PgUp");
  form.CriarToolButton("Próximo Contrato", "Próximo Contrato", 3, [this] { actProximo(); }, "PgDn");
  form.CriarToolButton("Período Anterior", "Período Anterior", 226, [this] { actAnteriorPer(); }, "Ctrl+PgUp");
  form.CriarToolButton("Próximo Período", "Próximo Período", 227, [this] { actProximoPer(); }, "Ctrl+PgDn");
  if (!EhCloud())
    form.CriarToolButton("Detalhar Professores", "Detalhar Professores", 267, [this] { actDetalharProfessores(); },
                         "Ctrl+ALT+D");
  {
    // Without a stored choice the order is "1", which is the "Contrato" entry of the combo box.
    const auto ini = CriarINIProdutoCfg();
    Item("Ordenacao").SetValue(ini->ReadString("nMoxDPCalculoEvento", "Ordenacao", "1"));
  }
  // Comes after the company has been set, because the search reads company and agreement from the
  // panel.
  Item("CodigoPerCalculo").SetValue(PegarCodigoPerCalculo());
}

// Finds the period to open for the panel's company and agreement. For type 5 the smallest code is
// taken, so periods 120 and 135 give "120"; other types use the matching row's own code. When
// nothing matches the result is empty, which Inteiro later reads as 0.
std::string TnConferenciaCalcDissidio::PegarCodigoPerCalculo() {
  const std::string condicao = "CodigoEmpresa = " + ValorParaSQL(Variant(Inteiro("CodigoEmpresa"))) +
                               " and CodigoSindDissidioEmp = " + ValorParaSQL(Variant(Inteiro("CodigoSindDissidio"))) +
                               " and CodigoTipoCalc = " + ValorParaSQL(Variant(TipoCalculo()));
  const Variant v = nDMSQLDataSet().PegarValorCampo(
      "PeriodoCalculo", TipoCalculo() == 5 ? "min(CodigoPerCalculo) CodigoPerCalculo" : "CodigoPerCalculo", condicao);
  return v.IsClear() ? std::string() : Trim(v.AsString());
}

// --- execution -----------------------------------------------------------------------------------------------

void TnConferenciaCalcDissidio::Executar() {
  SetControlarProcessos(false);
  TnDMDovodOrozaGrid::Executar();
  // ExecSQL does not read the company itself, and the previous run left the field at 0, so it must
  // be filled before the call.
  FCodigoEmpresa = Inteiro("CodigoEmpresa");
  ExecSQL();
}

void TnConferenciaCalcDissidio::Refresh() {
  TnDMDovodOrozaGrid::Refresh();
  Item("CodigoEmpresa").SetValue(Trim(PegarValorExternalVar("gCodigoEmpresa")));
  GetPeriodo();
}

// The order matters: the period sets FCompet and the "Final" text, the contract needs the period
// code, the salary type needs both the contract and "Final", and the detail load uses all of them.
void TnConferenciaCalcDissidio::ExecSQL() {
  SetCodePeriodoCalculo();
  SetCodeFuncionario();
  SelectTipoSalario();
  // The navigation list belongs to a contract, so it is read again just when the contract differs
  // from that of the previous run.
  if (FCodigoFuncContr != FOldCodigoFuncContr) {
    GetPeriodo();
    FOldCodigoFuncContr = FCodigoFuncContr;
  }
  ExecSqlDetail();
  // SetCodeFuncionario keeps a contract code that is already set. Left in place, the old code
  // would win over a new one typed in the panel.
  FCodigoEmpresa = FCodigoPerCalculo = FCodigoFuncContr = FCodigoSindDissidio = 0;
}

void TnConferenciaCalcDissidio::SetCodePeriodoCalculo() {
  FCodigoPerCalculo = Inteiro("CodigoPerCalculo");
  FCodigoSindDissidio = Inteiro("CodigoSindDissidio");
  SelectPeriodoCalculo();
}

void TnConferenciaCalcDissidio::SelectPeriodoCalculo() {
  // The query needs both the period and the agreement, so nothing is read while either is 0.
  if (FCodigoPerCalculo == 0 || FCodigoSindDissidio == 0) return;
  const Variant valores = VarArrayOf({FCodigoEmpresa, FCodigoPerCalculo, FCodigoSindDissidio, TipoCalculo()});
  // The first call opens the cursor and later calls refresh the same dataset with new values. The
  // other cached cursors of this class follow this pattern.
  if (!FCurPeriodoCalculo) FCurPeriodoCalculo = ExecutarSQL("PeriodoCalculo22", valores);
  else RefreshSQL(*FCurPeriodoCalculo, valores);
  LoadValuesPeriodoCalculo(*FCurPeriodoCalculo);
}

// With no row found, both dates are blanked and FCompet becomes 0, so nothing of an earlier period
// stays on the screen.
void TnConferenciaCalcDissidio::LoadValuesPeriodoCalculo(TnClientDataSet& cursor) {
  cursor.First();
  const bool tem = !cursor.Eof();
  SetExibicao("Inicial", tem ? DataCampo(cursor, "pcDataInicialFolha") : std::string());
  SetExibicao("Final", tem ? DataCampo(cursor, "pcDataFinalFolha") : std::string());
  TField* c = tem ? cursor.FindField("pcCompet") : nullptr;
  FCompet = !c || c->IsNull() ? 0 : c->AsDateTime();
}

void TnConferenciaCalcDissidio::SetCodeFuncionario() {
  // A code set beforehand, for instance by GetPeriodo during a period move, takes precedence over
  // the panel.
  if (FCodigoFuncContr == 0) FCodigoFuncContr = Inteiro("CodigoFuncContr");
  SelectFuncionario();
}

void TnConferenciaCalcDissidio::SelectFuncionario() {
  if (FCodigoFuncContr == 0) return;
  const Variant valores = VarArrayOf({FCodigoEmpresa, FCodigoFuncContr, FCodigoPerCalculo});
  if (!FCurFuncionario) FCurFuncionario = ExecutarSQL("Funcionario02", valores);
  else RefreshSQL(*FCurFuncionario, valores);
  LoadValuesFun(*FCurFuncionario);
}

// Fills what depends on the contract. If the query has no row, the texts are emptied instead of
// keeping those of the previous contract, while the situation is looked up in either case.
void TnConferenciaCalcDissidio::LoadValuesFun(TnClientDataSet& cursor) {
  cursor.First();
  const bool tem = !cursor.Eof();
  auto texto = [&](const char* campo) { return tem ? TextoCampo(cursor, campo) : std::string(); };
  // Written on each load, even if the screen removed this control; a screen that does not want it
  // has to erase it again after the run.
  SetExibicao("Pgto", tem ? DataCampo(cursor, "fpcDataPgtoFolha") : std::string());
  Item("CodigoCargo").SetValue(texto("fcCodigoCargo"));
  Item("CBO").SetValue(texto("carCBO"));
  Item("Filial").SetValue(texto("flCodigoEstab"));
  FTipoQuebraCaixa = texto("sinTipoQuebraCaixa");
  const TnSituacaoFuncionario sit = PegarSituacaoFuncionario(FCodigoEmpresa, FCodigoFuncContr);
  FTextoSituacao = sit.Texto;
  FCorSituacao = sit.Cor;
  if (TnLabel* l = GetForm().Label("LblDemitido")) {
    l->Caption = sit.Texto;
    // A situation without a colour of its own falls back to the normal text colour, which also
    // undoes the colour left by the previous contract.
    l->Cor = sit.Cor.empty() ? std::string("clWindowText") : sit.Cor;
  }
}

// The type is the one in force on the last day of the period. If "Final" is empty or cannot be
// parsed, the query is skipped and "0" stands.
void TnConferenciaCalcDissidio::SelectTipoSalario() {
  FTipoSalario = "0";
  TDateTime final = 0;
  if (!TryStrToDateTime(Exibicao("Final"), final)) return;
  FTipoSalario = TipoSalarioNaData(FCodigoEmpresa, FCodigoFuncContr, final);
}

// Takes the first column of the first row, or "0" when there is none. It stores nothing in
// FTipoSalario, so it also serves callers that ask about another contract or date.
std::string TnConferenciaCalcDissidio::TipoSalarioNaData(int empresa, int contrato, TDateTime data) {
  const Variant valores = VarArrayOf({empresa, contrato, data});
  if (!FCurFuncSalario) FCurFuncSalario = ExecutarSQL("FuncSalario07", valores);
  else RefreshSQL(*FCurFuncSalario, valores);
  FCurFuncSalario->First();
  return FCurFuncSalario->Eof() ? std::string("0") : FCurFuncSalario->Fields(0)->AsString();
}

// --- period list and navigation ------------------------------------------------------------------------------

TnClientDataSet& TnConferenciaCalcDissidio::cdsPeriodoCalc() {
  // Built on first use and then remembered. The pointer refers to a dataset inside the catalogue
  // module, so it is valid just as long as that module lives.
  if (!FcdsPeriodoCalc) {
    // Kept under a name of this screen, so that its release is safe whatever
    // was freed before (a plug-in unloading frees every instance).
    FNomeCatalogoPeriodo = "Conferencia" + IntToStr(static_cast<std::int64_t>(reinterpret_cast<std::uintptr_t>(this)));
    auto* cat = dynamic_cast<TnCatalogoPeriodoDissidio*>(CriarDM(ClasseCatalogoPeriodo(), nullptr, FNomeCatalogoPeriodo));
    if (!cat) throw Exception("A classe \"" + std::string(ClasseCatalogoPeriodo()) + "\" não é do tipo esperado.");
    FcdsPeriodoCalc = &cat->DataSet();
    // GetPeriodo searches with company, agreement and period in this order, so the index and that
    // FindKey call must change together.
    FcdsPeriodoCalc->SetIndexFieldNames("CodigoEmpresa;CodigoSindDissidioEmp;CodigoPerCalculo");
  }
  return *FcdsPeriodoCalc;
}

// Copies the codes from the panel, reads the periods of the contract for this agreement and
// calculation type, and leaves the list standing on the period shown. MoverPeriodo then needs just
// one step from there.
void TnConferenciaCalcDissidio::GetPeriodo() {
  FCodigoEmpresa = Inteiro("CodigoEmpresa");
  FCodigoPerCalculo = Inteiro("CodigoPerCalculo");
  FCodigoFuncContr = Inteiro("CodigoFuncContr");
  FCodigoSindDissidio = Inteiro("CodigoSindDissidio");
  const Variant valores = VarArrayOf({FCodigoEmpresa, FCodigoFuncContr, FCodigoSindDissidio});
  if (!FCurPeriodoNav) {
    // The ordering goes by column position: 4 is the payment date and 5 the calculation type.
    // Adding or moving a selected column would change the order of navigation.
    FCurPeriodoNav = ExecutarSQL(
        "select fpc.CodigoEmpresa, fpc.CodigoFuncContr, pc.CodigoPerCalculo, pc.DataPgto, pc.CodigoTipoCalc from "
        "FuncPerCalculo fpc join PeriodoCalculo pc on fpc.Codigoempresa = pc.CodigoEmpresa and fpc.CodigoPerCalculo "
        "= pc.CodigoperCalculo where fpc.CodigoEmpresa = :pCodigoEmpresa and fpc.CodigoFuncContr = :pCodigoFuncContr "
        "and pc.CodigoSindDissidioEmp = :pCodigoSindDissidioEmp and PC.CodigoTipoCalc = " +
            IntToStr(TipoCalculo()) + " order by 1,2,4,5 ",
        valores);
  } else {
    RefreshSQL(*FCurPeriodoNav, valores);
  }
  ++FLeiturasPeriodo;
  TnClientDataSet& lista = *FCurPeriodoNav;
  // With no periods there is nothing to position on, and the catalogue is not created for it.
  if (lista.IsEmpty()) return;
  TnClientDataSet& cat = cdsPeriodoCalc();
  TDateTime data = 0;
  int tipo = 0;
  if (cat.FindKey({FCodigoEmpresa, FCodigoSindDissidio, FCodigoPerCalculo})) {
    if (!cat.FieldByName("DataPgto")->IsNull()) data = cat.FieldByName("DataPgto")->AsDateTime();
    tipo = cat.FieldByName("CodigoTipoCalc")->AsInteger();
  }
  // A period missing from the catalogue leaves the list where it stands.
  if (tipo == 0) return;
  // Records are numbered from 1. The match is by payment date and type, not by period code, and an
  // empty date counts as 0 on both sides. If the panel's period matches record 2 of 3, the list
  // stops there and the next move reaches record 3.
  for (int n = 1; n <= lista.RecordCount(); ++n) {
    lista.SetRecNo(n);
    TField* p = lista.FieldByName("DataPgto");
    const TDateTime dp = p->IsNull() ? 0 : p->AsDateTime();
    if (lista.FieldByName("CodigoEmpresa")->AsInteger() == FCodigoEmpresa &&
        lista.FieldByName("CodigoFuncContr")->AsInteger() == FCodigoFuncContr && dp == data &&
        lista.FieldByName("CodigoTipoCalc")->AsInteger() == tipo)
      return;
  }
  // Without a match, navigation starts from the first period of the list.
  lista.First();
}

// Steps to the neighbouring period and runs the screen for it. On the last period, the first
// "next" reads the list, steps past the end and returns with the panel unchanged; a second "next"
// finds Eof and skips the query. Turning back then reads the list again and starts from the period
// in the panel.
void TnConferenciaCalcDissidio::MoverPeriodo(bool proximo) {
  // The list is read again unless it stands past its end in the direction
  // of the move.
  const bool noLimite = FCurPeriodoNav && !FCurPeriodoNav->IsEmpty() &&
                        (proximo ? FCurPeriodoNav->Eof() : FCurPeriodoNav->Bof());
  if (!noLimite) GetPeriodo();
  TnClientDataSet& lista = *FCurPeriodoNav;
  if (proximo) lista.Next();
  else lista.Prior();
  if (proximo ? lista.Eof() : lista.Bof()) return;
  const int periodo = lista.FieldByName("CodigoPerCalculo")->AsInteger();
  // The panel has to receive the code, because Executar reads the period from there.
  Item("CodigoPerCalculo").SetValue(IntToStr(periodo));
  FCodigoPerCalculo = periodo;
  Executar();
}

// Prepares the lookup of event attributes. The module is opened just when it is not active yet,
// and the index is set on a clone, so the lookups use a dataset belonging to this object.
void TnConferenciaCalcDissidio::GetEvento() {
  auto* dm = CriarDMTipo<TnMoxDMEvento>("TnMoxDMEvento", nullptr, "FichaFinancConfCalcDissidio");
  if (!dm->Principal().Active()) dm->Abrir("", Variant(), false);
  FCdsEventos = CloneCDS(dm->Principal());
  FCdsEventos->SetIndexFieldNames("CodigoEvento");
  auto posicao = [&](const char* campo) {
    TField* f = FCdsEventos->FindField(campo);
    return f ? f->Index() : -1;
  };
  // Field positions are kept so that readers need not search by name for each row; -1 marks a
  // field the dataset does not have.
  ixDescrEvento = posicao("DescrEvento");
  ixTipoEvento = posicao("TipoEvento");
  ixCodigoEstrut = posicao("CodigoEstrut");
  ixCodigoProced = posicao("CodigoProced");
  ixReferEvento = posicao("ReferEvento");
}

void TnConferenciaCalcDissidio::DataModuleDestroy() {
  TnDMDovodOrozaGrid::DataModuleDestroy();
  FCurPeriodoNav.reset();
  FCdsEventos.reset();
  FCurFuncionario.reset();
  FCurPeriodoCalculo.reset();
  FCurFuncSalario.reset();
  // Cleared before the catalogue module is destroyed, because it points to a dataset inside that
  // module.
  FcdsPeriodoCalc = nullptr;
  // The name is empty when the catalogue was not needed, and then there is nothing to release.
  if (!FNomeCatalogoPeriodo.empty()) DestruirDM(ClasseCatalogoPeriodo(), FNomeCatalogoPeriodo);
  for (const auto& [classe, nome] : ModulosLiberados()) DestruirDM(classe, nome);
}

// Writes "0" where the initial state is an empty text, so a cleared footer differs from one that
// has not been filled yet.
void TnConferenciaCalcDissidio::ClearFooter() {
  if (!FCriarRodape) return;
  // Only the controls the screen built (the draft check has no income-tax row).
  for (const char* c : kRodapeZerado)
    if (TemExibicao(c)) SetExibicao(c, "0");
}

// Flips between the two views and reloads at once; ExecSqlDetail decides from the flag which rows
// go into the grid.
void TnConferenciaCalcDissidio::actDetalharProfessores(void*) {
  FDetalharProfessores = !FDetalharProfessores;
  FPodeForcarRefresh = true;
  Executar();
}

// Builds the menu entry of a concrete check screen. Unlike AcaoMenu it also sets a shortcut and
// the wizard in which the screen appears as a page.
void TnConferenciaCalcDissidio::AcaoConferencia(const TnClassInfo& c, TnActionList& l, const TnNotifyEvent& e,
                                                 const char* caption) {
  TnAction& a = NovaAction(c, l, e);
  a.Category = kCategoria;
  a.SetCaption(caption);
  a.MenuIndex = 1;
  a.ImageIndex = 74;
  a.ShortCut = 0x4000 | 0x2000 | 'H';  // Ctrl+Shift+H
  a.ClassWizard = "TnMoxDPWizardDissidioCalculo";
  if (!EhCloud()) a.ClassAreaTrabalho = "TnMoxDPAreaTrabalhoDissidio";
}

// Takes over the agreement chosen in the wizard. Only a whole number above 0 counts; an empty
// value, "0" or a text leaves the panel's agreement as it was.
void TnConferenciaCalcDissidio::ReceberDissidioDoAssistente(IWizardControl* controle) {
  if (!controle) return;
  const Variant v = controle->GetValor("CODIGOSINDDISSIDIO");
  int codigo = 0;
  const bool veio = !v.IsClear() && TryStrToInt(Trim(v.AsString()), codigo) && codigo > 0;
  if (veio) {
    Item("CodigoSindDissidio").SetValue(IntToStr(codigo));
    // The search reads the agreement from the panel, so it has to follow the assignment above.
    Item("CodigoPerCalculo").SetValue(PegarCodigoPerCalculo());
    if (EhCloud()) EdEnabledField("CodigoPerCalculo", true);
  }
  // On the desktop the agreement is locked when the wizard supplied it and open for typing
  // otherwise.
  if (!EhCloud()) EdEnabledField("CodigoSindDissidio", !veio);
}

// Works from its arguments alone, so it can answer for a period other than the one on the panel. A
// period that is missing or has no end date gives "0".
std::string TnConferenciaCalcDissidio::TipoSalarioDoPeriodo(int empresa, int contrato, int periodo) {
  auto pc = ExecutarSQL("PeriodoCalculo03", VarArrayOf({empresa, periodo}));
  const TField* final = pc->IsEmpty() ? nullptr : pc->FieldByName("DATAFINALFOLHA");
  return final && !final->IsNull() ? TipoSalarioNaData(empresa, contrato, final->AsDateTime()) : std::string("0");
}

// Writes the footer as name and value pairs, skipping controls that the screen removed. The class
// name is part of the output name, which keeps the files of different screens apart.
std::string TnConferenciaCalcDissidio::GravarRodape(std::span<const TnCampoRodape> campos) {
  TnClientDataSet rodape;
  rodape.AddField("Campo", ftString, 30);
  rodape.AddField("Valor", ftString, 30);
  rodape.CreateDataSet();
  for (const TnCampoRodape& c : campos)
    if (TemExibicao(c.Controle)) rodape.AppendRecord({Variant(c.Controle), Variant(Exibicao(c.Controle))});
  return GravarDataSet(rodape, ClassName() + "_Rodape");
}

// --- operations ----------------------------------------------------------------------------------------------

void TnConferenciaCalcDissidio::CopiarDoPainel() {
  // The fields are 0 after a finished run, so an operation calls this before
  // ValidarParametroAction; otherwise the validation would reject a panel that is filled in.
  FCodigoEmpresa = Inteiro("CodigoEmpresa");
  FCodigoPerCalculo = Inteiro("CodigoPerCalculo");
  FCodigoFuncContr = Inteiro("CodigoFuncContr");
  FCodigoSindDissidio = Inteiro("CodigoSindDissidio");
}

// Checks the fields, not the panel, and stops at the first one that is 0, raising an error tied to
// its item. PeriodoAntesDoContrato decides which message appears when both contract and period are
// missing: if it is false, the contract is reported first.
void TnConferenciaCalcDissidio::ValidarParametroAction() {
  struct Regra {
    int valor;
    const char* alias;
    const char* mensagem;
  };
  const Regra contrato{FCodigoFuncContr, "CodigoFuncContr", "Para realizar esta operação é necessário preencher o Contrato"};
  const Regra periodo{FCodigoPerCalculo, "CodigoPerCalculo",
                      "Para realizar esta operação é necessário preencher o Período de Cálculo"};
  const Regra regras[] = {
      {FCodigoSindDissidio, "CodigoSindDissidio", "Para realizar esta operação é necessário preencher o Dissídio"},
      {FCodigoEmpresa, "CodigoEmpresa", "Para realizar esta operação é necessário preencher a Empresa"},
      PeriodoAntesDoContrato() ? periodo : contrato,
      PeriodoAntesDoContrato() ? contrato : periodo,
  };
  for (const Regra& r : regras)
    if (r.valor == 0) throw EnParam(Item(r.alias), r.mensagem);
}

// Tells whether all the employee's periods should be considered. The result is true for "Cancelar"
// as well as for "Sim", so the caller must test cancelar before using it.
bool TnConferenciaCalcDissidio::PerguntarComplAdto(bool& cancelar) {
  cancelar = false;
  const std::string condicao =
      "C.CodigoEmpresa = " + ValorParaSQL(Variant(FCodigoEmpresa)) + " and C.CodigoFuncContr = " +
      ValorParaSQL(Variant(FCodigoFuncContr)) + " and C.CodigoPerCalculo = " + ValorParaSQL(Variant(FCodigoPerCalculo)) +
      " and (E.CodigoEstrut = '03.01.51.02' or E.CodigoEstrut = '01.03.01')";
  const Variant v = nDMSQLDataSet().PegarValorCampo("CalculoEvento C join Evento E on E.CodigoEvento = C.CodigoEvento",
                                                    "coalesce(C.ValorEvento, 0)", condicao);
  const double valor = v.IsClear() ? 0 : StrToFloatDef(Trim(v.AsString()), 0);
  // The user is asked only when the value found is above 0; no row, a null or a negative value
  // answers false without a dialog.
  if (valor <= 0) return false;
  const int r = nMessageDlg(
      "Empregado possui eventos de folha complementar adiantamento ou diferença de férias no cálculo mensal.\r\n"
      "Caso o período aquisitivo ou a folha original for anterior a 36 meses é necessário assinalar o parâmetro "
      "\r\nPossui Complementar Tipo Adiantamento para Sim para que o sistema encontre os valores originais corretos, "
      "\r\npois o cálculo é limitado aos 36 meses.\r\n\r\nDeseja considerar todos os períodos do empregado?",
      mtConfirmation, {"Sim", "Não", "Cancelar"}, 0, 2);
  // The dialog returns the position of the button: 0 for "Sim", 1 for "Não" and 2 for "Cancelar".
  if (r == 1) return false;
  if (r == 2) cancelar = true;
  return true;
}

// Recalculates one contract and reloads the screen. Two levels of cleanup are nested: the outer
// one restores the connection control, the inner one gives back the button and the runner. The
// early returns call them by hand, because the catch blocks cover exceptions alone.
void TnConferenciaCalcDissidio::actMCalcularFuncionario(void*) {
  {
    // The block ends the life of this object before the connection control is changed.
    TnOrdenarEventos ordenar;
    ordenar.Processar();
  }
  TnDMConexao* con = nDMConexao();
  // The call returns the previous setting, which restaurar puts back on each way out. Without a
  // connection there is nothing to restore.
  const bool controleAnterior = con ? con->ControleConexao(false) : true;
  auto restaurar = [&] {
    if (con) con->ControleConexao(controleAnterior);
  };
  try {
    FCodigoEmpresa = StrToIntDef(Trim(PegarValorExternalVar("gCodigoEmpresa")), 0);
    FCodigoPerCalculo = Inteiro("CodigoPerCalculo");
    FCodigoFuncContr = Inteiro("CodigoFuncContr");
    FCodigoSindDissidio = Inteiro("CodigoSindDissidio");
    // The button and the runner do not exist yet at this point, so only the connection control has
    // to be restored.
    if (!DeveCalcular()) {
      restaurar();
      return;
    }
    // HTTP builds have no button to disable; on the desktop, disabling it prevents a second start
    // during the calculation.
    TnToolButton* botao = EhHttp() || EhHttpExe() ? nullptr : BotaoCalculoFuncionario();
    if (botao) botao->Enabled = false;
    auto runner = std::make_unique<TCalculoFolha>();
    // The process sequence is checked while the runner still exists; the runner is released last.
    auto limpar = [&] {
      VerificarSequenciaProcessos();
      if (botao) botao->Enabled = true;
      runner.reset();
    };
    try {
      auto pc = ExecutarSQL(
          "select pc.CODIGOTIPOCALC ,pc.COMPET ,pc.DATAINICIALFOLHA ,pc.DATAFINALFOLHA ,pc.DATAPGTO ,pc.DATAPGTODIRET "
          ",pc.TIPODCTOCOMPL ,pc.CODIGOPERCALCCOMPL ,P2.CODIGOTIPOCALC as CODIGOTIPOCALCCOMPL from FUNCPERCALCULO fpc "
          "join PERIODOCALCULO pc on fpc.CODIGOEMPRESA = pc.CODIGOEMPRESA and fpc.CODIGOPERCALCULO = "
          "pc.CODIGOPERCALCULO left join PeriodoCalculo P2 on pc.CodigoEmpresa = P2.CodigoEmpresa and "
          "pc.CodigoPerCalcCompl = P2.CodigoPerCalculo where fpc.CODIGOEMPRESA = :pCodigoEmpresa and "
          "fpc.CODIGOPERCALCULO = :pCodigoPerCalculo and fpc.CodigoFuncContr = :pCodigoFuncContr order by 1 ",
          VarArrayOf({FCodigoEmpresa, FCodigoPerCalculo, FCodigoFuncContr}));
      // A missing row or a null gives 0. The complement's type comes from a left join, so it is
      // null, and therefore 0, for a period without a complement.
      auto inteiro = [&](const char* c) { return pc->Eof() || pc->FieldByName(c)->IsNull() ? 0 : pc->FieldByName(c)->AsInteger(); };
      auto data = [&](const char* c) {
        return pc->Eof() || pc->FieldByName(c)->IsNull() ? TDateTime(0) : pc->FieldByName(c)->AsDateTime();
      };
      TCalculoFolha& c = *runner;
      c.NotificacoesNoAviso = false;
      c.CodigoPerCalculo = FCodigoPerCalculo;
      c.CodigoTipoCalc = static_cast<TnTipoCalculoFolha>(inteiro("CODIGOTIPOCALC"));
      c.Recalcular = true;
      c.Compet = data("COMPET");
      c.DataInicial = data("DATAINICIALFOLHA");
      c.DataFinal = data("DATAFINALFOLHA");
      c.DataPgto = data("DATAPGTO");
      c.Empresas = IntToStr(FCodigoEmpresa);
      // The emptied lists leave the company and the single contract as the selection handed to the
      // runner.
      c.Estabs.clear();
      c.Organogramas.clear();
      c.Funcs = IntToStr(FCodigoFuncContr);
      c.Sindicatos.clear();
      c.TipoDctoCompl = inteiro("TIPODCTOCOMPL");
      c.CodigoTipoCalcCompl = static_cast<TnTipoCalculoFolha>(inteiro("CODIGOTIPOCALCCOMPL"));
      c.CodigoPerCalcCompl = inteiro("CODIGOPERCALCCOMPL");
      c.TiposContrs.clear();
      c.CodigoGrupoProc = 0;
      c.CodigoSindDissidioEmp = FCodigoSindDissidio;
      bool cancelar = false;
      c.PossuiComplAdto = PerguntarComplAdto(cancelar);
      // Cancelling happens before anything is calculated, but the button is already disabled and
      // the connection control changed, so both cleanups are needed.
      if (cancelar) {
        limpar();
        restaurar();
        return;
      }
      c.DataPgtoDiret = data("DATAPGTODIRET");
      // With both flags off, the runner keeps its own defaults for these two settings.
      if (FMemCalcAtivo || FMemCalcSimulado) {
        c.UtilMemCalc = FMemCalcAtivo;
        c.Simulado = static_cast<TnTipoSimulado>(FMemCalcSimulado ? 1 : 0);
      }
      const int tipo = inteiro("CODIGOTIPOCALC");
      // Emptied before the validation and the calculation, so the list shows the messages of this
      // attempt alone.
      LimparMsgTreeLista();
      TnMoxValidarAdmissaoPendente admissao;
      admissao.Empresas = Trim(PegarValorExternalVar("gCodigoEmpresa"));
      admissao.FormDovodOroza = this;
      admissao.ValidarAdmissaoNaoIntegrada();
      // Placed after the assignments above, so a subclass can override any of them.
      PrepararRunner(c);
      // A callback, when assigned, takes the place of the built-in calculation and receives the
      // same prepared runner.
      if (ExecutarRunner) ExecutarRunner(c);
      else c.ExecutarCalculo(tiNenhum);
      // Just these calculation types show the notification window, and not in the job executor or
      // the cloud. Other types still pass their warnings to the message list below.
      switch (tipo) {
        case 1: case 20: case 21: case 23: case 60: case 61:
          if (!EhExecutorJobs() && !EhCloud()) {
            ++FNotificacoesMostradas;
            MostrarNotificacoesCalculo(*this, c);
          }
          break;
        default:
          break;
      }
      if (c.GerenteAviso) c.GerenteAviso->Listar(*GetMsgTreeLista());
      FPodeForcarRefresh = true;
      Executar();
      // Executar switches process control off at its start, so it has to be switched on after that
      // call. Both the normal and the failing path switch it off again.
      SetControlarProcessos(true);
      try {
        VerificarSequenciaProcessos();
      } catch (...) {
        SetControlarProcessos(false);
        throw;
      }
      SetControlarProcessos(false);
    } catch (...) {
      limpar();
      throw;
    }
    limpar();
  } catch (...) {
    restaurar();
    throw;
  }
  restaurar();
}

// Opens the variable events of the contract in a separate register and recalculates if something
// was changed there. The register and the selection parameter are released on success and on
// failure.
void TnConferenciaCalcDissidio::actMEventoVarFunc(void*) {
  CopiarDoPainel();
  ValidarParametroAction();
  // Local copies, because any run of Executar in the meantime sets the fields to 0.
  const int empresa = FCodigoEmpresa, periodo = FCodigoPerCalculo, contrato = FCodigoFuncContr;
  TnComponent* dm = CriarDMNovo("TnMoxDMEventoVarPaiFunc");
  auto liberar = [&] {
    DestruirDMDefinitivo(dm);
    ApagarParamSelecao("CodigoFuncContr");
  };
  try {
    auto* cadastro = dynamic_cast<TnMoxDMEventoVarPaiFunc*>(dm);
    if (!cadastro) throw Exception("A classe \"TnMoxDMEventoVarPaiFunc\" não é do tipo esperado.");
    cadastro->Parametros["npqDovodOroza.pCodigoFuncContr"] = IntToStr(contrato);
    cadastro->Parametros["npqConferenciaCalcDissidio.pCodigoEmpresa"] = IntToStr(empresa);
    cadastro->Parametros["npqConferenciaCalcDissidio.pCodigoPerCalculo"] = IntToStr(periodo);
    cadastro->Parametros["npqConferenciaCalcDissidio.pCodigoFuncContr"] = IntToStr(contrato);
    CriarParamSelecao("CodigoFuncContr", Variant(contrato));
    cadastro->VerificaSelecaoManual = "CodigoEmpresa;CodigoFuncContr";
    cadastro->AbrirDados();
    // Cleared before the handlers are installed, so a change made in an earlier opening cannot
    // trigger a recalculation now.
    FEhParaAtualizar = false;
    // The register's own handlers are saved before they are replaced, and the methods below call
    // them first. Saved afterwards, the saved handler would be the replacement itself and would
    // call itself without end.
    FBeforePost = cadastro->BeforePost;
    FBeforeDelete = cadastro->BeforeDelete;
    cadastro->BeforePost = [this](TnClientDataSet& ds) { this->BeforePost(ds); };
    cadastro->BeforeDelete = [this](TnClientDataSet& ds) { this->BeforeDelete(ds); };
    if (MostrarCadastro) MostrarCadastro(*cadastro);
    else cadastro->ShowModal();
    // Only a change calls for a recalculation; closing without one is no error.
    if (FEhParaAtualizar && !EhHttp() && !EhHttpExe() && RecalculaAposEventos()) {
      TnToolButton* botao = BotaoCalculoFuncionario();
      if (!botao) throw EnParam(Item("CodigoFuncContr"), "Ao alterar os eventos variáveis, é necessário recalcular.");
      if (botao->Enabled && botao->OnClick) botao->OnClick();
    }
  } catch (...) {
    liberar();
    throw;
  }
  liberar();
}

// The flag is set after the register's own handler has run, so a record which that handler rejects
// with an exception does not count as a change. BeforeDelete works the same way.
void TnConferenciaCalcDissidio::BeforePost(TnClientDataSet& dataSet) {
  if (FBeforePost) FBeforePost(dataSet);
  FEhParaAtualizar = true;
}

void TnConferenciaCalcDissidio::BeforeDelete(TnClientDataSet& dataSet) {
  if (FBeforeDelete) FBeforeDelete(dataSet);
  FEhParaAtualizar = true;
}

// --- draft check -----------------------------------------------------------------------------------------------

void TnMoxDPConferenciaCalcDissidioBase::GerarPrincAction(const TnClassInfo& c, TnActionList& l,
                                                           const TnNotifyEvent& e) {
  AcaoMenu(c, l, e, "Utilitário Base de Conferência Rascunho Cálculo do Dissídio");
}

std::span<const ParamItemDef> TnMoxDPConferenciaCalcDissidioBase::FormParams() const { return FormRascunho; }

void TnMoxDPConferenciaCalcDissidioBase::DataModuleCreate() {
  TnConferenciaCalcDissidio::DataModuleCreate();
  // Must be true before the toolbar is built, because CriarBotoesOperacoes checks it when deciding
  // on CalcFunc.
  FPodeCriarActionCalcularFolha = true;
}

void TnMoxDPConferenciaCalcDissidioBase::CriarBotoesOperacoes(TnFrmVisual& form) {
  if (!EhHttp() && !EhHttpExe() && FPodeCriarActionCalcularFolha)
    form.CriarToolButton("CalcFunc", "Calcular Contrato", 224,
                         [this] { actMCalcularFuncionario(); }, "F6");
  if (!EhCloud()) {
    form.CriarToolButton("CalcarRascunho", "Calcular Rascunho Dissídio", 224, [this] { actCalcularRascunho(); },
                         "F6");
    form.CriarToolButton("EventosVarFunc", "Eventos Variáveis por Contrato", 126, [this] { actMEventoVarFunc(); },
                         "Ctrl+Enter");
  } else {
    form.CriarToolButton("nActCalculoRascunho", "Cálculo Rascunho Dissídio", 224, [this] { actCalcularRascunho(); },
                         "F6");
    // The cloud build opens the variable events as the effective screen does.
    form.CriarToolButton("nActAbrirCadastroEventosVar", "Eventos Variáveis", 126, [this] { actMEventoVarFunc(); });
  }
}

// The result is true whether or not the period is found. The scan of the catalogue matters just
// for the button, which is enabled outside HTTP when the company has no such period.
bool TnMoxDPConferenciaCalcDissidioBase::VerifActCalculo(int codigoPerCalculo) {
  bool achou = false;
  const int empresa = Inteiro("CodigoEmpresa");
  cdsPeriodoCalc().ForEach([&](TnClientDataSet& c) {
    if (c.FieldByName("CodigoEmpresa")->AsInteger() == empresa &&
        c.FieldByName("CodigoPerCalculo")->AsInteger() == codigoPerCalculo)
      achou = true;
  });
  if (!achou && !EhHttp() && !EhHttpExe())
    if (TnToolButton* b = ActionCalculoFuncionario()) b->Enabled = true;
  return true;
}

bool TnMoxDPConferenciaCalcDissidioBase::DeveCalcular() {
  // A simulated calculation skips the check, so the period catalogue is neither created nor
  // scanned for it.
  return FMemCalcSimulado || VerifActCalculo(FCodigoPerCalculo);
}

// Runs the draft calculation for the panel's contract by filling in and executing the calculation
// screen in code. The panel is copied and validated before that screen is created, so a missing
// value leaves nothing to release.
void TnMoxDPConferenciaCalcDissidioBase::actCalcularRascunho(void*) {
  CopiarDoPainel();
  ValidarParametroAction();
  TnComponent* dm = CriarDMNovo("tnMoxDPCalculoDissidio");
  // Set before the calculation is tried, so it holds even when the run ends in an exception.
  FPodeForcarRefresh = true;
  try {
    auto* tela = dynamic_cast<TnDMDovodOroza*>(dm);
    if (!tela) throw Exception("A classe \"tnMoxDPCalculoDissidio\" não é do tipo esperado.");
    tela->Item("pCodigoEmpresa").SetValue(IntToStr(FCodigoEmpresa));
    tela->Item("pCodigoSindDissidio").SetValue(IntToStr(FCodigoSindDissidio));
    tela->Item("pFuncs").SetValue(IntToStr(FCodigoFuncContr));
    // The panel is filled in two steps: company, agreement and contract before the form is
    // created, period and options after it.
    tela->CriarForm();
    tela->Item("pCodigoPerCalculo").SetValue(IntToStr(FCodigoPerCalculo));
    tela->Item("pCalcularCompetSeparada").SetValue("1");
    tela->SetMsgTreeExibir(true);
    // The calculation writes to this screen's message list, so its messages remain after the
    // calculation screen is destroyed.
    tela->SetMsgTreeLista(GetMsgTreeLista());
    tela->Executar();
  } catch (...) {
    DestruirDM("tnMoxDPCalculoDissidio");
    throw;
  }
  DestruirDM("tnMoxDPCalculoDissidio");
}

// Takes just the agreement from the wizard and ignores values that are not above 0. Unlike
// ReceberDissidioDoAssistente, it does not look up a period or lock the field.
void TnMoxDPConferenciaCalcDissidioBase::Show() {
  if (!FWizardControl) return;
  const Variant v = FWizardControl->GetValor("CODIGOSINDDISSIDIO");
  if (v.IsClear()) return;
  int codigo = 0;
  if (TryStrToInt(Trim(v.AsString()), codigo) && codigo > 0) Item("CodigoSindDissidio").SetValue(IntToStr(codigo));
}

// --- effective check -------------------------------------------------------------------------------------------

void TnMoxDPConferenciaCalcEfetivadoDissidioBase::GerarPrincAction(const TnClassInfo& c, TnActionList& l,
                                                                    const TnNotifyEvent& e) {
  AcaoMenu(c, l, e, "Utilitário Base de Conferência Efetivação Cálculo do Dissídio");
}

std::span<const ParamItemDef> TnMoxDPConferenciaCalcEfetivadoDissidioBase::FormParams() const {
  return FormEfetivado;
}

// The effective check offers no CalcFunc button; its calculation goes through
// actCalcularDissidioEfetivacao in both builds.
void TnMoxDPConferenciaCalcEfetivadoDissidioBase::CriarBotoesOperacoes(TnFrmVisual& form) {
  if (!EhCloud()) {
    form.CriarToolButton("CalcDissidioEfetivacao", "Calcular Dissídio Efetivação", 224,
                         [this] { actCalcularDissidioEfetivacao(); }, "F6");
    form.CriarToolButton("EventosVarFunc", "Eventos Variáveis por Contrato", 126, [this] { actMEventoVarFunc(); },
                         "Ctrl+Enter");
  } else {
    form.CriarToolButton("nActCalcDissidioEfetivacao", "Dissídio Efetivação", 224,
                         [this] { actCalcularDissidioEfetivacao(); });
    form.CriarToolButton("nActAbrirCadastroEventosVar", "Eventos Variáveis", 126, [this] { actMEventoVarFunc(); });
  }
}

// Finds the payment date of the contract in the period and passes it on as text, empty when there
// is no row. The query uses a dataset of its own, so the cached employee cursor stays as it was.
void TnMoxDPConferenciaCalcEfetivadoDissidioBase::actCalcularDissidioEfetivacao(void* sender) {
  const int empresa = Inteiro("CodigoEmpresa"), contrato = Inteiro("CodigoFuncContr");
  auto ds = ExecutarSQL("Funcionario02", VarArrayOf({empresa, contrato, Inteiro("CodigoPerCalculo")}));
  const std::string pgto = ds->Eof() ? std::string() : DataCampo(*ds, "fpcDataPgtoFolha");
  // Released before the calculation starts, since only the text taken from it is still needed.
  ds.reset();
  TnMoxDissidioUtil::actCalcularDissidioEfetivacao(Trim(Param("CodigoSindDissidio")), Trim(Param("CodigoEmpresa")),
                                                   Trim(Param("CodigoFuncContr")), pgto, this, GetMsgTreeLista());
}

PL_REGISTER_CLASS(TnMoxDPConferenciaCalcDissidioBase);
PL_REGISTER_CLASS(TnMoxDPConferenciaCalcEfetivadoDissidioBase);

}  // namespace staffdesk
