/*
 * Runs the eSocial employer calculation from its parameter form, or on behalf of another
 * calculation that passes in its own notices. The form is filled from the period named by the
 * external variables, checked by ValidarDado, and copied by ExecutarCalculo into a
 * TCalculoPatronal that does the work. Whether a notices object is passed decides who owns the
 * messages, whether recording nothing is an error and whether a work mark is taken. A small
 * expression function registered at load time lets the form's conditions look up a period's
 * document kind.
 */
#include "wagecore/employercontributions/nMoxDPCalculoPatronaleSocial.h"

#include <nlohmann/json.hpp>

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/Painel.h"
#include "platform/screens/expr/FieldExpressionFunctions.h"
#include "platform/ui/Aviso.h"
#include "wagecore/employercontributions/nMoxOCalculoPatronal.h"
#include "wagecore/run-and-flow/nmoxOControleCalculo.h"

namespace {

// A constant false condition: the fields that use it cannot be edited, and several of them are
// filled by SetarDados from the period row.
constexpr const char* kDesabilitado = "NOT(1)";
// True when the period's document kind is 3, the labour claim or collective agreement choice
// listed under TipoDctoCompl. EXTERNO reaches the function registered below under the same name,
// so the two spellings must match. The next constant is its exact negation and clears the field
// that this one enables.
constexpr const char* kDissidio = "IGUAL(EXTERNO(\"TIPODCTOCOMPL\", [CODIGOEMPRESA, CODIGOPERCALCULO]), 3)";
constexpr const char* kNaoDissidio = "NOT(IGUAL(EXTERNO(\"TIPODCTOCOMPL\", [CODIGOEMPRESA, CODIGOPERCALCULO]), 3))";

// A blank or non-numeric variable gives 0, so callers that must tell "absent" from "0" have to
// look at the text itself.
int ExternaInteiro(const char* nome) { return pl::StrToIntDef(pl::Trim(pl::PegarValorExternalVar(nome)), 0); }

// The document kind of a calculation period (0 when unknown).
int TipoDctoCompl(int empresa, int periodo) {
  // Without a connection the answer is 0, so a form condition can still be evaluated and simply
  // counts as not being kind 3.
  if (pl::nDMConexao() == nullptr) return 0;
  auto q = pl::ExecutarSQL(
      "SELECT TIPODCTOCOMPL FROM PERIODOCALCULO WHERE CODIGOEMPRESA = :PCODIGOEMPRESA AND CODIGOPERCALCULO = "
      ":PCODIGOPERCALCULO",
      pl::Variant{pl::Variant(empresa), pl::Variant(periodo)});
  return q->IsEmpty() ? 0 : q->Fields(0)->AsInteger();
}

// Only the address is used, to find the module that this object is linked into; the value means
// nothing.
const char kModulo = 0;

struct TRegistroFuncoes {
  pl::TFieldExpressionModule modulo{pl::ModuloDoEndereco(&kModulo)};
  TRegistroFuncoes() {
    // Arguments arrive as text. Too few of them, or text that is not a number, lead to 0 instead
    // of an exception inside the form's expression.
    modulo.RegisterFunction("TIPODCTOCOMPL", [](const pl::TListaParametros& p) {
      if (p.size() < 2) return pl::Variant(0);
      return pl::Variant(TipoDctoCompl(pl::StrToIntDef(pl::Trim(p[0]), 0), pl::StrToIntDef(pl::Trim(p[1]), 0)));
    });
  }
};

// Constructing this object is what registers the function, during static initialization and thus
// before any form evaluates kDissidio.
TRegistroFuncoes registroFuncoes;

}  // namespace

// The Alias values are the keys that Item and Param use throughout this class and that
// SetarParametrosCloudAjax writes to its JSON, so renaming one means changing those places too.
// The numbers in CtrlNameValues are likewise read in code: FuncTerc 1 and 2 select employees and
// third parties in ExecutarCalculo.
const pl::ParamItemDef TnMoxDPCalculoPatronaleSocial::Form[] = {
    {.Alias = "CodigoEmpresa", .Caption = "Empresa", .Requerid = true,
     .CaptionSeparador = "Execução do Cálculo Patronal do eSocial"},
    {.Alias = "CodigoPerCalculo", .Caption = "Período de Cálculo", .Dicionario = "CODIGOPERCALCULO",
     .ExprEnabled = kDesabilitado},
    {.Alias = "DataInicial", .Caption = "Período Inicial", .Dicionario = "DICDATA", .ExprEnabled = kDesabilitado},
    {.Alias = "DataFinal", .Caption = "Período Final", .Dicionario = "DICDATA", .CtrlType = pl::ntcComboBox,
     .ExprEnabled = kDesabilitado},
    {.Alias = "Compet", .Caption = "Competência", .Dicionario = "DICDATAMESANO", .CtrlType = pl::ntcComboBox,
     .ExprEnabled = kDesabilitado},
    {.Alias = "DataPgto", .Caption = "Data Pagamento", .Dicionario = "DICDATA", .CtrlType = pl::ntcComboBox,
     .ExprEnabled = kDesabilitado},
    {.Alias = "DataPgtoDiret", .Caption = "Data do Pagamento Diretores", .Dicionario = "DICDATA",
     .ExprEnabled = kDesabilitado},
    {.Alias = "TipoDctoCompl", .Caption = "Tipo dos Desconto", .CtrlType = pl::ntcComboBox,
     .CtrlNameValues = "Diferença da Folha=1;Adiantamento Salarial=2;Reclamatória Trabalhista, Conciliação Prévia ou "
                       "Dissídio Coletivo=3;",
     .ConsultMultSelect = true, .Value = "1", .ExprEnabled = kDesabilitado},
    {.Alias = "CodigoPerCalcCompl", .Caption = "Período do Cálculo Complementar", .Dicionario = "CODIGOPERCALCULO",
     .ConsultFields = "CodigoEstab", .ConsultMultSelect = true, .ExprEnabled = kDesabilitado},
    {.Alias = "PossuiComplAdto", .Caption = "Possui Complementar Tipo Adiant.", .Dicionario = "DICSIMNAO",
     .ConsultMultSelect = true, .Requerid = true, .Value = "0", .ExprEnabled = kDesabilitado},
    {.Alias = "Recalcular", .Caption = "Recalcular", .Dicionario = "DICSIMNAO", .ConsultMultSelect = true,
     .Value = "1", .ExprEnabled = kDesabilitado},
    {.Alias = "pConsiderarHistoricoSalario", .Caption = "Considerar Histórico Salarial", .CtrlType = pl::ntcComboBox,
     .CtrlNameValues = "Data Alteração=0;Data Efeito=1", .ExprRequired = kDissidio, .ExprEnabled = kDissidio,
     .ExprClear = kNaoDissidio},
    {.Alias = "CodigoGrupoProc", .Caption = "Grupo Processamento", .Dicionario = "CodigoGrupoProc"},
    {.Alias = "Empresas", .Caption = "Empresas", .Dicionario = "CodigoEmpresa", .ConsultMultSelect = true},
    {.Alias = "Estabs", .Caption = "Filiais", .Dicionario = "CodigoEstab", .ConsultFields = "CodigoEstab",
     .ConsultMultSelect = true},
    {.Alias = "Organs", .Caption = "Organogramas", .Dicionario = "ClassifOrgan", .ConsultFields = "ClassifOrgan",
     .ConsultMultSelect = true},
    {.Alias = "Funcs", .Caption = "Funcionários", .Dicionario = "CODIGOFUNCCONTR", .ConsultMultSelect = true},
    {.Alias = "Sinds", .Caption = "Sindicatos", .Dicionario = "CodigoSind", .ConsultMultSelect = true},
    {.Alias = "TiposContrs", .Caption = "Tipos Contratos", .Dicionario = "TIPOCONTRATO_CODIGOTIPOCONTR",
     .ConsultMultSelect = true},
    {.Alias = "StatusPeriodo", .Caption = "Status do Período", .CtrlType = pl::ntcComboBox,
     .CtrlNameValues = "Iniciado=1;Fechado Parcial=2;Fechado=3", .Visible = false, .Value = "1",
     .ExprEnabled = kDesabilitado},
    {.Alias = "PerfilCalculo", .Caption = "Perfil do Cálculo", .Dicionario = "PERFILCALCULO",
     .CtrlType = pl::ntcComboBox, .Visible = false, .ExprEnabled = kDesabilitado},
    {.Alias = "GeracaoAutomatizada", .Caption = "Geração Automática", .Dicionario = "DICSIMNAO",
     .CtrlType = pl::ntcComboBox, .Visible = false, .ExprEnabled = kDesabilitado},
    {.Alias = "CodigoConfig", .Caption = "Código Configuração", .Dicionario = "CODIGOCONFIG", .Visible = false,
     .ExprEnabled = kDesabilitado},
    {.Alias = "Imposto", .Caption = "Imposto"},
    {.Alias = "Variacao", .Caption = "Variação"},
    {.Alias = "Regra", .Caption = "Regra"},
    {.Alias = "FuncTerc", .Caption = "Calcular", .CtrlType = pl::ntcCheckListBox,
     .CtrlNameValues = "Funcionários=1;Terceiros=2"},
};

TnMoxDPCalculoPatronaleSocial::TnMoxDPCalculoPatronaleSocial() = default;
TnMoxDPCalculoPatronaleSocial::~TnMoxDPCalculoPatronaleSocial() = default;

std::span<const pl::ParamItemDef> TnMoxDPCalculoPatronaleSocial::FormParams() const { return Form; }

void TnMoxDPCalculoPatronaleSocial::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                                     const pl::TnNotifyEvent& e) {
  pl::TnAction& a = pl::NovaAction(c, l, e);
  a.Category = "04 Cálculo\\00 Cálculo Patronal eSocial - NOVO";
  a.SetCaption("Cálculo Patronal eSocial");
  a.MenuIndex = 2;
  a.VerificaSelecao = PegarVerificaSelecao();
  a.SetControlaDireito(true);
  a.CriarMenu = true;
  a.DireitoProprio = true;
}

void TnMoxDPCalculoPatronaleSocial::DataModuleCreate() {
  pl::TnDMDovodOroza::DataModuleCreate();
  // The run opens and closes its own transactions.
  SetNaoCriarTrans(true);
  SetMsgTreeExibir(true);
}

// Fills the items first and calls the base class last, so the base sees the final values. The
// external company is applied after SetarDados, and a blank variable leaves the company item as it
// was.
void TnMoxDPCalculoPatronaleSocial::DepoisConfigurar(pl::TnFrmVisual& form) {
  SetarDados();
  // Inside the HTTP server program the run's own selection (the server's
  // --selecao, the session's) stands for the web client's fill of the
  // panel; a company given with the run replaces it.
  if (!pl::EhWebOrWebExe() || pl::EhHttpExe()) {
    const std::string empresa = pl::Trim(pl::PegarValorExternalVar("gCodigoEmpresa"));
    if (!empresa.empty()) Item("CodigoEmpresa").SetValue(empresa);
  }
  Item("FuncTerc").SetValue("1;2");
  pl::TnDMDovodOroza::DepoisConfigurar(form);
}

// The base runs first, and the period's values are then written over whatever it left in the
// items.
void TnMoxDPCalculoPatronaleSocial::Refresh() {
  pl::TnDMDovodOroza::Refresh();
  SetarDados();
}

// Copies the dates and codes of the period row into the form. In cloud mode it does nothing, and
// SetarParametrosCloudAjax offers the same values as JSON. When no row is found the items keep
// their present contents.
void TnMoxDPCalculoPatronaleSocial::SetarDados() {
  if (pl::EhCloud()) return;
  auto q = CarregarPeriodoCalculoParams();
  if (!q || q->IsEmpty()) return;
  Item("Compet").SetAsDate(q->FieldByName("COMPET")->AsDateTime());
  Item("DataInicial").SetAsDate(q->FieldByName("DATAINICIALFOLHA")->AsDateTime());
  Item("DataFinal").SetAsDate(q->FieldByName("DATAFINALFOLHA")->AsDateTime());
  Item("DataPgto").SetAsDate(q->FieldByName("DATAPGTO")->AsDateTime());
  Item("DataPgtoDiret").SetAsDate(q->FieldByName("DATAPGTODIRET")->AsDateTime());
  // A null here keeps the current value, initially the form's default "1", whereas a null
  // complementary period just below clears its item, so no earlier period's code stays behind.
  if (!q->FieldByName("TIPODCTOCOMPL")->IsNull())
    Item("TipoDctoCompl").SetValue(std::to_string(q->FieldByName("TIPODCTOCOMPL")->AsInteger()));
  if (q->FieldByName("CODIGOPERCALCCOMPL")->IsNull())
    Item("CodigoPerCalcCompl").Clear();
  else
    Item("CodigoPerCalcCompl").SetValue(std::to_string(q->FieldByName("CODIGOPERCALCCOMPL")->AsInteger()));
}

// Besides loading the row, this writes the period code into the form whenever the variable has
// text; text that is not a number is written as "0". The caller owns the returned data set.
std::unique_ptr<pl::TnClientDataSet> TnMoxDPCalculoPatronaleSocial::CarregarPeriodoCalculoParams() {
  const int empresa = ExternaInteiro("gCodigoEmpresa");
  const int periodo = ExternaInteiro("gCodigoPerCalculo");
  const std::string textoPeriodo = pl::Trim(pl::PegarValorExternalVar("gCodigoPerCalculo"));
  if (!textoPeriodo.empty()) Item("CodigoPerCalculo").SetValue(std::to_string(periodo));
  const std::string colunas =
      "SELECT CODIGOEMPRESA, CODIGOTIPOCALC, COMPET, DATAINICIALFOLHA, DATAFINALFOLHA, DATAPGTO, DATAPGTODIRET, "
      "CODIGOPERCALCCOMPL, TIPODCTOCOMPL, CODIGOPERCALCULO FROM PERIODOCALCULO WHERE CODIGOEMPRESA = :PCODIGOEMPRESA";
  // In automatic payroll mode the period is found by company and competence instead of by its
  // code. That search may match several periods, and the callers read only the row the data set
  // stands on after opening.
  if (pl::EhCalcAutoFolha()) {
    pl::TDateTime compet = 0;
    // An item that cannot be read as a date raises an exception; it is swallowed and the search
    // runs with date 0 instead of stopping the form.
    try {
      compet = Item("Compet").GetAsDate();
    } catch (const std::exception&) {
      compet = 0;
    }
    return pl::ExecutarSQL(colunas + " AND COMPET = :PCOMPET",
                           pl::Variant{pl::Variant(empresa), pl::Variant::FromDate(compet)});
  }
  return pl::ExecutarSQL(colunas + " AND CODIGOPERCALCULO = :PCODIGOPERCALCULO",
                         pl::Variant{pl::Variant(empresa), pl::Variant(periodo)});
}

// The processing group and the typed companies are resolved together, so either one alone can
// satisfy the check. It comes before the base validation, so a missing company is the first error
// shown.
void TnMoxDPCalculoPatronaleSocial::ValidarDado() {
  const std::string empresas =
      pl::EmpresasGrupoCalculo(pl::StrToIntDef(pl::Trim(Param("CodigoGrupoProc")), 0), Param("Empresas"), true);
  if (pl::Trim(empresas).empty()) throw pl::Exception("Nenhuma Empresa Selecionada!");
  pl::TnDMDovodOroza::ValidarDado();
}

// The null argument marks a run from the module's own screen, which ExecutarCalculo treats
// differently from a run inside another calculation.
void TnMoxDPCalculoPatronaleSocial::Executar() {
  pl::TnDMDovodOroza::Executar();
  ExecutarCalculo(nullptr);
}

std::unique_ptr<TCalculoPatronal> TnMoxDPCalculoPatronaleSocial::CriarCalculoPatronal() {
  return std::make_unique<TCalculoPatronal>();
}

// With a null aviso it creates and lists its own notices, demands that something is recorded and
// takes the work mark. With a caller's aviso it does none of these and reports into that object.
void TnMoxDPCalculoPatronaleSocial::ExecutarCalculo(pl::TnAviso* aviso) {
  // Cleans up on return and on exception alike. The calculation is released before the notices
  // because it holds a raw pointer to them. Being declared before marca, this guard is destroyed
  // after it, so the mark is given up first.
  struct TLiberar {
    TnMoxDPCalculoPatronaleSocial& s;
    ~TLiberar() {
      s.FCalculoPatronal.reset();
      s.FAviso.reset();
    }
  } liberar{*this};
  if (aviso == nullptr) {
    FAviso = std::make_unique<pl::TnAviso>(GetMsgTreeLista());
    FAviso->LimparTodosOsAvisos();
  }
  FCalculoPatronal = CriarCalculoPatronal();
  TCalculoPatronal& c = *FCalculoPatronal;
  c.Compet = Item("Compet").GetAsDate();
  c.Empresas = Param("Empresas");
  c.CodigoGrupoProc = pl::StrToIntDef(pl::Trim(Param("CodigoGrupoProc")), 0);
  c.CodigoPerCalculo = pl::StrToIntDef(pl::Trim(Param("CodigoPerCalculo")), 0);
  c.Estabs = Param("Estabs");
  c.Organogramas = Param("Organs");
  c.Sindicatos = Param("Sinds");
  c.Funcs = Param("Funcs");
  c.TiposContrs = Param("TiposContrs");
  c.Imposto = Param("Imposto");
  c.Variacao = Param("Variacao");
  c.Regra = Param("Regra");
  c.CalcularFuncionarios = pl::BitLigado(Param("FuncTerc"), 1);
  c.CalcularTerceiros = pl::BitLigado(Param("FuncTerc"), 2);
  // FAviso exists only in a run of its own, since each run resets it on leaving; otherwise the
  // caller's object is used and stays the caller's.
  c.Aviso = FAviso ? FAviso.get() : aviso;
  // Run from its screen (no caller's notices): recording nothing fails.
  c.ExigirGravacao = aviso == nullptr;
  // On its own it rewrites the charges the apuração and the accounting read:
  // not beside them nor beside a calculation (refused naming the holder,
  // nothing written), and neither starts under it. Run by a calculation, the
  // calculation's mark holds.
  std::unique_ptr<TnMarcaCalculoTrabalho> marca;
  // The companies are resolved by the same group and selection call as in ValidarDado, so the mark
  // covers the set that was validated. marca is declared outside this block so that it is still
  // held while the calculation runs.
  if (aviso == nullptr) {
    std::vector<int> empresas;
    const auto lista = pl::CriarListaEmpresa(pl::EmpresasGrupoCalculo(c.CodigoGrupoProc, c.Empresas, true));
    for (lista->First(); !lista->Eof(); lista->Next()) empresas.push_back(lista->Fields(0)->AsInteger());
    marca = std::make_unique<TnMarcaCalculoTrabalho>(empresas, TnTrabalhoMarca::CalculoPatronal);
  }
  c.ExecutarCalculo();
  // Reached only if the calculation did not throw; after an exception the guard discards the
  // collected notices unlisted.
  if (FAviso && GetMsgTreeExibir()) FAviso->Listar();
}

// The company argument is ignored: the row comes from the external variables, through the same
// loader the form uses. Without a matching row the answer is an empty JSON object, not an error.
// Date fields are passed on as raw date values, without formatting.
std::string TnMoxDPCalculoPatronaleSocial::SetarParametrosCloudAjax(int /*codigoEmpresa*/) {
  auto q = CarregarPeriodoCalculoParams();
  nlohmann::json doc = nlohmann::json::object();
  if (q && !q->IsEmpty()) {
    doc["CodigoEmpresa"] = q->FieldByName("CODIGOEMPRESA")->AsInteger();
    doc["Compet"] = q->FieldByName("COMPET")->AsDateTime();
    doc["DataInicial"] = q->FieldByName("DATAINICIALFOLHA")->AsDateTime();
    doc["DataFinal"] = q->FieldByName("DATAFINALFOLHA")->AsDateTime();
    doc["DataPgto"] = q->FieldByName("DATAPGTO")->AsDateTime();
    doc["DataPgtoDiret"] = q->FieldByName("DATAPGTODIRET")->AsDateTime();
    doc["TipoDctoCompl"] = q->FieldByName("TIPODCTOCOMPL")->AsInteger();
    doc["CodigoPerCalcCompl"] = q->FieldByName("CODIGOPERCALCCOMPL")->AsInteger();
  }
  return doc.dump();
}

PL_REGISTER_CLASS(TnMoxDPCalculoPatronaleSocial);
