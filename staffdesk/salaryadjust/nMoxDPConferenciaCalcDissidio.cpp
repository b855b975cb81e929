#include "staffdesk/salaryadjust/nMoxDPConferenciaCalcDissidio.h"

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
#include "platform/screens/Painel.h"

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

std::string TextoCampo(TnClientDataSet& ds, std::string_view campo) {
  TField* f = ds.FindField(campo);
  return !f || f->IsNull() ? std::string() : f->AsString();
}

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

[[noreturn]] void NaoDisponivel(const char* membro) { throw Exception(std::string(membro) + ": não disponível ainda"); }

}  // namespace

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

int TnConferenciaCalcDissidio::Inteiro(std::string_view alias) const { return StrToIntDef(Trim(Param(alias)), 0); }

std::string TnConferenciaCalcDissidio::Exibicao(std::string_view nome) const {
  auto it = FExibicao.find(nome);
  return it == FExibicao.end() ? std::string() : it->second;
}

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
  FCriarRodape = true;
}

void TnConferenciaCalcDissidio::DepoisConfigurar(TnFrmVisual& form) {
  CriarBotoesOperacoes(form);
  SetMsgTreeExibir(true);
  TnDMDovodOrozaGrid::DepoisConfigurar(form);
  // The company is the one of the module filter.
  Item("CodigoEmpresa").SetValue(Trim(PegarValorExternalVar("gCodigoEmpresa")));
  EdEnabledField("CodigoEmpresa", false);
  if (FCriarRodape) {
    for (const char* c : kRodapeZerado) SetExibicao(c, "");
    for (const char* c : kRodapeDependentes) SetExibicao(c, "");
  }
  for (const char* c : {"Inicial", "Final", "Pgto"}) SetExibicao(c, "");
  for (const char* c : {"CodigoCargo", "CBO", "Filial"}) EdEnabledField(c, false);
  form.CriarToolButton("Contrato Anterior", "Contrato Anterior", 2, [this] { actAnterior(); }, "PgUp");
  form.CriarToolButton("Próximo Contrato", "Próximo Contrato", 3, [this] { actProximo(); }, "PgDn");
  form.CriarToolButton("Período Anterior", "Período Anterior", 226, [this] { actAnteriorPer(); }, "Ctrl+PgUp");
  form.CriarToolButton("Próximo Período", "Próximo Período", 227, [this] { actProximoPer(); }, "Ctrl+PgDn");
  if (!EhCloud())
    form.CriarToolButton("Detalhar Professores", "Detalhar Professores", 267, [this] { actDetalharProfessores(); },
                         "Ctrl+ALT+D");
  {
    const auto ini = CriarINIProdutoCfg();
    Item("Ordenacao").SetValue(ini->ReadString("nMoxDPCalculoEvento", "Ordenacao", "1"));
  }
  Item("CodigoPerCalculo").SetValue(PegarCodigoPerCalculo());
}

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
  FCodigoEmpresa = Inteiro("CodigoEmpresa");
  ExecSQL();
}

void TnConferenciaCalcDissidio::Refresh() {
  TnDMDovodOrozaGrid::Refresh();
  Item("CodigoEmpresa").SetValue(Trim(PegarValorExternalVar("gCodigoEmpresa")));
  GetPeriodo();
}

void TnConferenciaCalcDissidio::ExecSQL() {
  SetCodePeriodoCalculo();
  SetCodeFuncionario();
  SelectTipoSalario();
  if (FCodigoFuncContr != FOldCodigoFuncContr) {
    GetPeriodo();
    FOldCodigoFuncContr = FCodigoFuncContr;
  }
  ExecSqlDetail();
  FCodigoEmpresa = FCodigoPerCalculo = FCodigoFuncContr = FCodigoSindDissidio = 0;
}

void TnConferenciaCalcDissidio::SetCodePeriodoCalculo() {
  FCodigoPerCalculo = Inteiro("CodigoPerCalculo");
  FCodigoSindDissidio = Inteiro("CodigoSindDissidio");
  SelectPeriodoCalculo();
}

void TnConferenciaCalcDissidio::SelectPeriodoCalculo() {
  if (FCodigoPerCalculo == 0 || FCodigoSindDissidio == 0) return;
  const Variant valores = VarArrayOf({FCodigoEmpresa, FCodigoPerCalculo, FCodigoSindDissidio, TipoCalculo()});
  if (!FCurPeriodoCalculo) FCurPeriodoCalculo = ExecutarSQL("PeriodoCalculo22", valores);
  else RefreshSQL(*FCurPeriodoCalculo, valores);
  LoadValuesPeriodoCalculo(*FCurPeriodoCalculo);
}

void TnConferenciaCalcDissidio::LoadValuesPeriodoCalculo(TnClientDataSet& cursor) {
  cursor.First();
  const bool tem = !cursor.Eof();
  SetExibicao("Inicial", tem ? DataCampo(cursor, "pcDataInicialFolha") : std::string());
  SetExibicao("Final", tem ? DataCampo(cursor, "pcDataFinalFolha") : std::string());
  TField* c = tem ? cursor.FindField("pcCompet") : nullptr;
  FCompet = !c || c->IsNull() ? 0 : c->AsDateTime();
}

void TnConferenciaCalcDissidio::SetCodeFuncionario() {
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

void TnConferenciaCalcDissidio::LoadValuesFun(TnClientDataSet& cursor) {
  cursor.First();
  const bool tem = !cursor.Eof();
  auto texto = [&](const char* campo) { return tem ? TextoCampo(cursor, campo) : std::string(); };
  SetExibicao("Pgto", tem ? DataCampo(cursor, "fpcDataPgtoFolha") : std::string());
  Item("CodigoCargo").SetValue(texto("fcCodigoCargo"));
  Item("CBO").SetValue(texto("carCBO"));
  Item("Filial").SetValue(texto("flCodigoEstab"));
  FTipoQuebraCaixa = texto("sinTipoQuebraCaixa");
}

void TnConferenciaCalcDissidio::SelectTipoSalario() {
  FTipoSalario = "0";
  TDateTime final = 0;
  if (!TryStrToDateTime(Exibicao("Final"), final)) return;
  const Variant valores = VarArrayOf({FCodigoEmpresa, FCodigoFuncContr, final});
  if (!FCurFuncSalario) FCurFuncSalario = ExecutarSQL("FuncSalario07", valores);
  else RefreshSQL(*FCurFuncSalario, valores);
  FCurFuncSalario->First();
  if (!FCurFuncSalario->Eof()) FTipoSalario = FCurFuncSalario->Fields(0)->AsString();
}

// --- period list and navigation ------------------------------------------------------------------------------

TnClientDataSet& TnConferenciaCalcDissidio::cdsPeriodoCalc() {
  if (!FcdsPeriodoCalc) {
    // Substituto: the suite's registered period catalogue of the agreement
    // (ClasseCatalogoPeriodo) is read here as its query.
    FcdsPeriodoCalc = ExecutarSQL(
        "SELECT P.CODIGOEMPRESA, P.CODIGOSINDDISSIDIOEMP, P.CODIGOPERCALCULO, P.DATAPGTO, P.CODIGOTIPOCALC "
        "  FROM PERIODOCALCULO P  WHERE P.CODIGOTIPOCALC = " +
        IntToStr(TipoCalculo()) + "    AND P.CODIGOSINDDISSIDIOEMP > 0");
    FcdsPeriodoCalc->SetIndexFieldNames("CodigoEmpresa;CodigoSindDissidioEmp;CodigoPerCalculo");
  }
  return *FcdsPeriodoCalc;
}

void TnConferenciaCalcDissidio::GetPeriodo() {
  FCodigoEmpresa = Inteiro("CodigoEmpresa");
  FCodigoPerCalculo = Inteiro("CodigoPerCalculo");
  FCodigoFuncContr = Inteiro("CodigoFuncContr");
  FCodigoSindDissidio = Inteiro("CodigoSindDissidio");
  const Variant valores = VarArrayOf({FCodigoEmpresa, FCodigoFuncContr, FCodigoSindDissidio});
  if (!FCurPeriodoNav) {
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
  for (int n = 1; n <= lista.RecordCount(); ++n) {
    lista.SetRecNo(n);
    TField* p = lista.FieldByName("DataPgto");
    const TDateTime dp = p->IsNull() ? 0 : p->AsDateTime();
    if (lista.FieldByName("CodigoEmpresa")->AsInteger() == FCodigoEmpresa &&
        lista.FieldByName("CodigoFuncContr")->AsInteger() == FCodigoFuncContr && dp == data &&
        lista.FieldByName("CodigoTipoCalc")->AsInteger() == tipo)
      return;
  }
  lista.First();
}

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
  Item("CodigoPerCalculo").SetValue(IntToStr(periodo));
  FCodigoPerCalculo = periodo;
  Executar();
}

void TnConferenciaCalcDissidio::ClearFooter() {
  if (!FCriarRodape) return;
  for (const char* c : kRodapeZerado) SetExibicao(c, "0");
}

void TnConferenciaCalcDissidio::actDetalharProfessores(void*) {
  FDetalharProfessores = !FDetalharProfessores;
  FPodeForcarRefresh = true;
  Executar();
}

// --- draft check -----------------------------------------------------------------------------------------------

void TnMoxDPConferenciaCalcDissidioBase::GerarPrincAction(const TnClassInfo& c, TnActionList& l,
                                                           const TnNotifyEvent& e) {
  AcaoMenu(c, l, e, "Utilitário Base de Conferência Rascunho Cálculo do Dissídio");
}

std::span<const ParamItemDef> TnMoxDPConferenciaCalcDissidioBase::FormParams() const { return FormRascunho; }

void TnMoxDPConferenciaCalcDissidioBase::DataModuleCreate() {
  TnConferenciaCalcDissidio::DataModuleCreate();
  FPodeCriarActionCalcularFolha = true;
}

void TnMoxDPConferenciaCalcDissidioBase::CriarBotoesOperacoes(TnFrmVisual& form) {
  if (!EhHttp() && !EhHttpExe() && FPodeCriarActionCalcularFolha)
    form.CriarToolButton("CalcFunc", "Calcular Contrato", 224,
                         [] { NaoDisponivel("TnMoxDPConferenciaCalcDissidioBase.actMCalcularFuncionario"); }, "F6");
  if (!EhCloud()) {
    form.CriarToolButton("CalcarRascunho", "Calcular Rascunho Dissídio", 224,
                         [] { NaoDisponivel("TnMoxDPConferenciaCalcDissidioBase.actCalcularRascunho"); }, "F6");
    form.CriarToolButton("EventosVarFunc", "Eventos Variáveis por Contrato", 126,
                         [] { NaoDisponivel("TnMoxDPConferenciaCalcDissidioBase.actMEventoVarFunc"); }, "Ctrl+Enter");
  } else {
    form.CriarToolButton("nActCalculoRascunho", "Cálculo Rascunho Dissídio", 224,
                         [] { NaoDisponivel("TnMoxDPConferenciaCalcDissidioBase.actCalcularRascunho"); }, "F6");
    form.CriarToolButton("nActAbrirCadastroEventosVar", "Eventos Variáveis", 126,
                         [] { NaoDisponivel("TnMoxDPConferenciaCalcDissidioBase.actMEventoVarFunc"); });
  }
}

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

void TnMoxDPConferenciaCalcEfetivadoDissidioBase::CriarBotoesOperacoes(TnFrmVisual& form) {
  if (!EhCloud()) {
    form.CriarToolButton("CalcDissidioEfetivacao", "Calcular Dissídio Efetivação", 224,
                         [] { NaoDisponivel("TnMoxDPConferenciaCalcEfetivadoDissidioBase.actCalcularDissidioEfetivacao"); },
                         "F6");
    form.CriarToolButton("EventosVarFunc", "Eventos Variáveis por Contrato", 126,
                         [] { NaoDisponivel("TnMoxDPConferenciaCalcEfetivadoDissidioBase.actMEventoVarFunc"); },
                         "Ctrl+Enter");
  } else {
    form.CriarToolButton("nActCalcDissidioEfetivacao", "Dissídio Efetivação", 224,
                         [] { NaoDisponivel("TnMoxDPConferenciaCalcEfetivadoDissidioBase.actCalcularDissidioEfetivacao"); });
    form.CriarToolButton("nActAbrirCadastroEventosVar", "Eventos Variáveis", 126,
                         [] { NaoDisponivel("TnMoxDPConferenciaCalcEfetivadoDissidioBase.actMEventoVarFunc"); });
  }
}

PL_REGISTER_CLASS(TnMoxDPConferenciaCalcDissidioBase);
PL_REGISTER_CLASS(TnMoxDPConferenciaCalcEfetivadoDissidioBase);

}  // namespace staffdesk
