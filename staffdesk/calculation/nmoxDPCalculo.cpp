#include "staffdesk/calculation/nmoxDPCalculo.h"

#include <chrono>
#include <cstdio>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/Format.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/DBErros.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/screens/EstadoMenu.h"
#include "platform/screens/Excecoes.h"
#include "platform/screens/ExecucaoPorEmpresa.h"
#include "platform/screens/Painel.h"
#include "staffdesk/calculation/CalculoRegras.h"
#include "staffdesk/frame/NotificacoesCalculo.h"
#include "staffdesk/frame/Substitutos.h"
#include "staffdesk/frame/nMoxDMSelecaoFiltro.h"
#include "staffdesk/frame/nMoxValidarAdmissaoPendente.h"
#include "staffdesk/portal/nMoxImpPortaleSocialEtapa.h"
#include "wagebase/payroll-records/ResultadosDesatualizados.h"
#include "wagecore/calculation-input/OrdenarEventos.h"
#include "wagecore/provisions/ProvisoesPosteriores.h"
#include "wagecore/results/nmoxOResultadosDaFonte.h"
#include "wagecore/run-and-flow/RescisoesDoPeriodo.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"

namespace staffdesk {

namespace {

// A processing group takes the place of the companies; the other filters
// narrow the group's run (contracts and establishments within its companies).
constexpr const char* kFiltroEnabledFuncs =
    "AND([VAZIO(ESTABS), VAZIO(SINDS), VAZIO(ORGANS), VAZIO(TIPOSCONTRS), "
    "IN(EXTERNO(\"TIPOSELECAOEMPRESA\" , [EMPRESAS]), [0, 1])])";
constexpr const char* kFiltroEnabled = "VAZIO(FUNCS)";
constexpr const char* kGrupoLimpa = "NOT(VAZIO(CODIGOGRUPOPROC))";

int ExternaInteiro(const char* nome) { return pl::StrToIntDef(pl::Trim(pl::PegarValorExternalVar(nome)), 0); }

// "06/2025 (tipo 1, sequência 1)": what makes two companies' periods the same month.
std::string DescreverPeriodo(const pl::TnClientDataSet& ds) {
  int a = 0, m = 0, d = 0;
  pl::DecodeDate(ds.FieldByName("COMPET")->AsDateTime(), a, m, d);
  char compet[16];
  std::snprintf(compet, sizeof compet, "%02d/%04d", m, a);
  return std::string(compet) + " (tipo " + ds.FieldByName("CODIGOTIPOCALC")->AsString() + ", sequência " +
         ds.FieldByName("SEQ")->AsString() + ")";
}

// Several companies in one command: the period code is each company's own,
// and must name the same month, type and sequence in all of them; the items
// that choose other companies would make every run calculate them again.
void ConferirEmpresas(const std::vector<int>& empresas, const pl::TnSelecaoValores& selecao,
                      const pl::TnSelecaoValores& valores) {
  for (const auto& [alias, valor] : valores)
    if ((pl::SameText(alias, "Empresas") || pl::SameText(alias, "CodigoGrupoProc")) && !pl::Trim(valor).empty())
      throw pl::EnParam(alias, "Com várias empresas na seleção (--selecao CodigoEmpresa), o item " + alias +
                                   " não pode ser informado: cada empresa é calculada sozinha.");
  for (int e : empresas)
    if (!ChecarConfiguracaoEmpresaKiv(e)) throw pl::Exception("Empresa " + std::to_string(e) + " não cadastrada.");
  std::string periodo;
  for (const auto& [nome, valor] : selecao)
    if (pl::SameText(nome, "CodigoPerCalculo")) periodo = pl::Trim(valor);
  if (periodo.empty()) return;  // each run reports the missing selection
  const int codigo = pl::StrToIntDef(periodo, 0);
  std::string primeiro;
  for (int e : empresas) {
    auto ds = pl::ExecutarSQL(
        "select COMPET, CODIGOTIPOCALC, SEQ from PERIODOCALCULO where CODIGOEMPRESA = :E and CODIGOPERCALCULO = :P",
        pl::VarArrayOf({e, codigo}));
    if (ds->IsEmpty())
      throw pl::EnParam("CodigoPerCalculo", "O período de cálculo " + periodo + " não existe na empresa " +
                                                std::to_string(e) + ".");
    const std::string este = DescreverPeriodo(*ds);
    if (primeiro.empty()) {
      primeiro = este;
    } else if (este != primeiro) {
      throw pl::EnParam("CodigoPerCalculo",
                        "O período de cálculo " + periodo + " não é o mesmo mês em todas as empresas: na empresa " +
                            std::to_string(empresas.front()) + " é " + primeiro + ", na empresa " +
                            std::to_string(e) + " é " + este + ".");
    }
  }
}

// Another run wrote the same shared rows at the same moment (two clerks
// starting calculations at once): the engine reports it once the other's
// transaction has ended, so the work done again finds it done. Firebird
// reports an update conflict ("deadlock"), either database a key the other
// inserted first.
bool ConflitoComOutraExecucao(const pl::EDatabaseError& e) {
  constexpr long kIscDeadlock = 335544336, kIscLockConflict = 335544345;
  return e.Codigo() == kIscDeadlock || e.Codigo() == kIscLockConflict || e.Tipo() == pl::neKeyViolation ||
         e.SQLState() == "40001" || e.SQLState() == "40P01";
}

// What every company's run does first on the event catalogue, shared by all
// companies: the events' calculation order with the vacation-advance links,
// then the payroll-loan events the engine adds when missing, which leave the
// order to be made again (as the next company's run of a serial calculation
// makes it). In a transaction of its own that first takes the system
// options' row, so that a run started at the same moment waits for this one
// to commit instead of adding the same events again (the second would be
// calculated twice) or failing on a conflict; after a conflict it is done
// again, a few times (not inside a caller's transaction, which the failure
// undid). Done once before the companies of one command start, and by each
// run.
void PrepararEmpresas() {
  const pl::TnDMConexao* con = pl::nDMConexao();
  const bool sozinha = con && con->NivelTransacao(1) == 0;
  for (int tentativa = 1;; ++tentativa) {
    try {
      pl::TTransacao t;
      pl::ExecutarSQLDireto("UPDATE OPCAOSISTEMA SET ORDEMEVENTO = ORDEMEVENTO");
      TnOrdenarEventos().Processar();
      TmoxOCalculo().ExecutarDLLVirtual();
      auto op = pl::ExecutarSQL("select ORDEMEVENTO from OPCAOSISTEMA");
      if (!op->IsEmpty() && op->Fields(0)->AsInteger() != 1) TnOrdenarEventos().Processar();
      t.Commit();
      return;
    } catch (const pl::EDatabaseError& e) {
      if (!sozinha || tentativa == 5 || !ConflitoComOutraExecucao(e)) throw;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50 * tentativa));
  }
}

const pl::TnRegistroExecucaoPorEmpresa registroPorEmpresa("TnmoxDPCalculo", {ConferirEmpresas, PrepararEmpresas});

}  // namespace

// The items as the command line and the desktop have them; the web
// executable's differ (FormParams).
const pl::ParamItemDef TnmoxDPCalculo::Form[] = {
    {.Alias = "CodigoEmpresa", .Caption = "Empresa", .Dicionario = "CodigoEmpresa", .Requerid = true},
    {.Alias = "CodigoPerCalculo",
     .Caption = "Período de Cálculo",
     .Dicionario = "CODIGOPERCALCULO",
     .ExprEnabled = "NOT(1)"},
    {.Alias = "DataInicial", .Caption = "Período Inicial", .Dicionario = "DICDATA", .ExprEnabled = "NOT(1)"},
    {.Alias = "DataFinal", .Caption = "Período Final", .Dicionario = "DICDATA", .ExprEnabled = "NOT(1)"},
    {.Alias = "Compet", .Caption = "Competência", .Dicionario = "DICDATAMESANO", .ExprEnabled = "NOT(1)"},
    {.Alias = "DataPgto", .Caption = "Data Pagamento", .Dicionario = "DICDATA", .ExprEnabled = "NOT(1)"},
    {.Alias = "DataPgtoDiret",
     .Caption = "Data do Pagamento Diretores",
     .Dicionario = "DICDATA",
     .ExprEnabled = "NOT(1)"},
    {.Alias = "TipoDctoCompl",
     .Caption = "Tipo dos Desconto",
     .CtrlNameValues = "Diferença da Folha=1;Adiantamento Salarial=2;Reclamatória Trabalhista, Conciliação "
                       "Prévia ou Dissídio Coletivo=3;",
     .Value = "1",
     .ExprEnabled = "NOT(1)"},
    {.Alias = "CodigoPerCalcCompl",
     .Caption = "Período do Cálculo Complementar",
     .Dicionario = "CODIGOPERCALCULO",
     .ExprEnabled = "NOT(1)"},
    {.Alias = "PossuiComplAdto",
     .Caption = "Possui Complementar Tipo Adiant.",
     .Dicionario = "DICSIMNAO",
     .Requerid = true,
     .Value = "0"},
    {.Alias = "Recalcular", .Caption = "Recalcular", .Dicionario = "DICSIMNAO", .Value = "1"},
    {.Alias = "pConsiderarHistoricoSalario",
     .Caption = "Considerar Histórico Salarial",
     .CtrlType = pl::ntcComboBox,
     .CtrlNameValues = "Data Alteração=0;Data Efeito=1"},
    {.Alias = "CodigoGrupoProc", .Caption = "Grupo Processamento", .Dicionario = "CodigoGrupoProc"},
    {.Alias = "Empresas",
     .Caption = "Empresas",
     .Dicionario = "CodigoEmpresa",
     .ConsultMultSelect = true,
     .ExprEnabled = "VAZIO(CODIGOGRUPOPROC)",
     .ExprClear = kGrupoLimpa},
    {.Alias = "Estabs",
     .Caption = "Filiais",
     .Dicionario = "CODIGOESTAB",
     .ConsultMultSelect = true,
     .ExprEnabled = kFiltroEnabled},
    {.Alias = "Organs",
     .Caption = "Organogramas",
     .Dicionario = "CLASSIFORGAN",
     .ConsultMultSelect = true,
     .ExprEnabled = kFiltroEnabled},
    {.Alias = "Funcs",
     .Caption = "Funcionários",
     .Dicionario = "CODIGOFUNCCONTR",
     .ConsultMultSelect = true,
     .ExprEnabled = kFiltroEnabledFuncs},
    {.Alias = "Sinds",
     .Caption = "Sindicatos",
     .Dicionario = "CodigoSind",
     .ConsultMultSelect = true,
     .ExprEnabled = kFiltroEnabled},
    {.Alias = "TiposContrs",
     .Caption = "Tipos Contratos",
     .Dicionario = "TIPOCONTRATO_CODIGOTIPOCONTR",
     .ConsultMultSelect = true,
     .ExprEnabled = kFiltroEnabled},
    {.Alias = "StatusPeriodo",
     .Caption = "Status do Período",
     .CtrlType = pl::ntcComboBox,
     .CtrlNameValues = "Iniciado=1;Fechado Parcial=2;Fechado=3",
     .Visible = false,
     .Value = "1"},
    {.Alias = "PerfilCalculo",
     .Caption = "Perfil do Cálculo",
     .Dicionario = "PERFILCALCULO",
     .Visible = false},
    {.Alias = "GeracaoAutomatizada",
     .Caption = "Geração Automática",
     .Dicionario = "DICSIMNAO",
     .Visible = false},
    {.Alias = "CodigoConfig",
     .Caption = "Código Configuração",
     .Dicionario = "CODIGOCONFIG",
     .Visible = false},
    // The calculation-memory control of the form, without a window.
    {.Alias = "UtilMemCalc",
     .Caption = "Memória de Cálculo",
     .Dicionario = "DICSIMNAO",
     .Visible = false,
     .Value = "0"},
    {.Alias = "Simulado",
     .Caption = "Simulado",
     .Visible = false,
     .Value = "0",
     .Tipo = pl::TnTipoValor::Inteiro},
};

TnmoxDPCalculo::TnmoxDPCalculo() = default;
TnmoxDPCalculo::~TnmoxDPCalculo() = default;

void TnmoxDPCalculo::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                      const pl::TnNotifyEvent& e) {
  pl::TnAction& a = pl::NovaAction(c, l, e);
  a.Category = "04 Cálculo";
  a.SetCaption("Cálculo");
  a.MenuIndex = 20;
  a.ShortCut = 24696;  // Ctrl+Shift+F9
  a.ImageIndex = 62;
  a.CriarHTTP = true;
}

// Inside the HTTP server program establishments, organogram
// classifications and employees take the web look-up types. The filters'
// rules are the command line's everywhere (the processing group excludes
// the companies, employees exclude the other filters): the page has no
// rules of its own, so a web run refuses what `folha run` refuses.
std::span<const pl::ParamItemDef> TnmoxDPCalculo::FormParams() const {
  if (!pl::EhHttpExe()) return Form;
  static const std::vector<pl::ParamItemDef> web = [] {
    std::vector<pl::ParamItemDef> r(std::begin(Form), std::end(Form));
    for (pl::ParamItemDef& d : r) {
      const std::string_view alias = d.Alias;
      if (alias == "Estabs") d.Dicionario = "DICCODIGOESTABS";
      if (alias == "Organs") d.Dicionario = "DICCLASSIFORGANS";
      if (alias == "Funcs") d.Dicionario = "DICCODIGOFUNCS";
    }
    return r;
  }();
  return web;
}

void TnmoxDPCalculo::DataModuleCreate() {
  pl::TnDMDovodOroza::DataModuleCreate();
  FVisualDinamico = true;
  SetNaoCriarTrans(true);
  SetMsgTreeExibir(true);
  if (pl::EhHttpExe()) RegrasWeb();
}

// The web executable's rules: "Considerar Histórico Salarial" applies only
// to a period whose discount kind is 3 (claims, prior conciliation or
// collective agreement), and is 0 otherwise; the look-ups of establishments
// and organogram classifications list the calculation's companies' rows.
void TnmoxDPCalculo::RegrasWeb() {
  const std::string c = std::to_string(ExternaInteiro("gCodigoEmpresaAtiva"));
  pl::TnExpressoesParam& x = Item("pConsiderarHistoricoSalario").Expressoes;
  x.Enabled = " IGUAL(EXTERNO(\"TIPODCTOCOMPL\" , [" + c + ", CODIGOPERCALCULO]) , 3)";
  x.Required = x.Enabled;
  x.Value = "IF( IGUAL(EXTERNO(\"TIPODCTOCOMPL\" , [" + c +
            ", CODIGOPERCALCULO]) , 3), PCONSIDERARHISTORICOSALARIO, 0)";
  x.Clear = "NOT(IGUAL(EXTERNO(\"TIPODCTOCOMPL\" , [" + c + ", CODIGOPERCALCULO]) , 3) )";
  auto porEmpresa = [this](pl::TnFraControle&, std::string& condicao) {
    // Parsed as codes and ranges: no other text reaches the statement. A
    // group without companies gives none: the panel's company then.
    auto filtrar = [](const std::string& empresas) {
      try {
        return pl::FilterInterval("T_T.CODIGOEMPRESA", pl::Trim(empresas), pl::tiNumeric, 0, false);
      } catch (const std::exception&) {
        return std::string();
      }
    };
    std::string filtro = filtrar(EmpresasCalculo());
    if (filtro.empty()) filtro = filtrar(Param("CodigoEmpresa"));
    if (filtro.empty()) return;
    condicao = pl::Trim(condicao).empty() ? filtro : "(" + condicao + ") AND " + filtro;
  };
  EdFindFieldControl("Estabs").OnFiltroLookup = porEmpresa;
  EdFindFieldControl("Organs").OnFiltroLookup = porEmpresa;
}

void TnmoxDPCalculo::DataModuleDestroy() {
  FCalculo.reset();
  pl::TnDMDovodOroza::DataModuleDestroy();
}

void TnmoxDPCalculo::AntesConfigurar(pl::TnFrmVisual& form) { pl::TnDMDovodOroza::AntesConfigurar(form); }

void TnmoxDPCalculo::DepoisConfigurar(pl::TnFrmVisual& form) {
  PreencherPeriodo();
  // Inside the HTTP server program the run's own selection (the server's
  // --selecao, the session's) stands for the web client's fill of the
  // panel; a company given with the run replaces it.
  if (!pl::EhWebOrWebExe() || pl::EhHttpExe()) {
    const std::string empresa = pl::Trim(pl::PegarValorExternalVar("gCodigoEmpresa"));
    if (!empresa.empty()) Item("CodigoEmpresa").SetValue(empresa);
  }
  // The selection filter publishes the chosen companies under the item's alias.
  const std::string empresas = pl::Trim(pl::PegarValorExternalVar("Empresas"));
  if (Item("Empresas").IsNull() && !empresas.empty()) Item("Empresas").SetValue(empresas);
  AtualizarLookup();
  pl::TnDMDovodOroza::DepoisConfigurar(form);
}

void TnmoxDPCalculo::Refresh() {
  pl::TnDMDovodOroza::Refresh();
  PreencherPeriodo();
  AtualizarTiposPeriodo();
}

void TnmoxDPCalculo::AtualizarLookup() { npqDovodOrozaParamExit(Item("CodigoPerCalculo")); }

void TnmoxDPCalculo::npqDovodOrozaParamExit(pl::TnpqParamItem& item) {
  pl::TnDMDovodOroza::npqDovodOrozaParamExit(item);
  if (pl::UpperCase(item.Alias) == "CODIGOPERCALCULO" && !pl::EhHttpExe()) AtualizarTiposPeriodo();
}

// The selection's period, when there is one, goes into the panel.
void TnmoxDPCalculo::PeriodoDaSelecao() {
  const std::string periodo = pl::Trim(pl::PegarValorExternalVar("gCodigoPerCalculo"));
  if (!periodo.empty()) Item("CodigoPerCalculo").SetValue(periodo);
}

// The period row of the chosen company and period: in the web editions the
// panel's company and period, otherwise the selection's; the selection's
// period goes into the panel first, unless `daSelecao` is false.
std::unique_ptr<pl::TnClientDataSet> TnmoxDPCalculo::LerPeriodo(bool daSelecao) {
  if (daSelecao) PeriodoDaSelecao();
  const int empresa =
      pl::EhWebOrWebExe() ? Item("CodigoEmpresa").GetAsInteger() : ExternaInteiro("gCodigoEmpresa");
  const int codigo =
      pl::EhWebOrWebExe() ? Item("CodigoPerCalculo").GetAsInteger() : ExternaInteiro("gCodigoPerCalculo");
  return pl::ExecutarSQL("PeriodoCalculo03", pl::VarArrayOf({empresa, codigo}));
}

// The period's dates on the panel. Not inside the HTTP server program, where
// the panel's company is given after the form is configured: the run reads
// the period itself there.
void TnmoxDPCalculo::PreencherPeriodo() {
  if (pl::EhHttpExe()) {
    PeriodoDaSelecao();
    return;
  }
  auto ds = LerPeriodo();
  if (ds->IsEmpty()) return;
  Item("Compet").SetAsDate(ds->FieldByName("COMPET")->AsDateTime());
  Item("DataInicial").SetAsDate(ds->FieldByName("DATAINICIALFOLHA")->AsDateTime());
  Item("DataFinal").SetAsDate(ds->FieldByName("DATAFINALFOLHA")->AsDateTime());
  if (!ds->FieldByName("DATAPGTO")->IsNull())
    Item("DataPgto").SetAsDate(ds->FieldByName("DATAPGTO")->AsDateTime());
  if (!ds->FieldByName("DATAPGTODIRET")->IsNull())
    Item("DataPgtoDiret").SetAsDate(ds->FieldByName("DATAPGTODIRET")->AsDateTime());
  if (!ds->FieldByName("TIPODCTOCOMPL")->IsNull())
    Item("TipoDctoCompl").SetValue(pl::IntToStr(ds->FieldByName("TIPODCTOCOMPL")->AsInteger()));
  if (ds->FieldByName("CODIGOPERCALCCOMPL")->IsNull())
    Item("CodigoPerCalcCompl").Clear();
  else
    Item("CodigoPerCalcCompl").SetValue(pl::IntToStr(ds->FieldByName("CODIGOPERCALCCOMPL")->AsInteger()));
}

void TnmoxDPCalculo::AtualizarTiposPeriodo() {
  const bool doPainel = pl::EhWebOrWebExe() || pl::EhTesteExecMultCalc();
  const int empresa = doPainel ? Item("CodigoEmpresa").GetAsInteger() : ExternaInteiro("gCodigoEmpresa");
  const int periodo =
      doPainel ? Item("CodigoPerCalculo").GetAsInteger() : ExternaInteiro("gCodigoPerCalculo");
  auto ds = pl::ExecutarSQL("PeriodoCalculo02", pl::VarArrayOf({empresa, periodo}));
  if (ds->IsEmpty()) return;
  FCodigoTipoCalc = static_cast<std::uint8_t>(ds->FieldByName("CODIGOTIPOCALC")->AsInteger());
  if (!ds->FieldByName("CODIGOPERCALCCOMPL")->IsNull() && !ds->FieldByName("CODIGOTIPOCALCCOMPL")->IsNull())
    FCodigoTipoCalcCompl = static_cast<std::uint8_t>(ds->FieldByName("CODIGOTIPOCALCCOMPL")->AsInteger());
  else if (ds->FieldByName("CODIGOPERCALCCOMPL")->IsNull() && !pl::ModoTeste())
    Item("CodigoPerCalcCompl").Clear();
}

std::string TnmoxDPCalculo::EmpresasCalculo() {
  return pl::EmpresasGrupoCalculo(pl::StrToIntDef(Param("CodigoGrupoProc"), 0), Param("Empresas"), true);
}

void TnmoxDPCalculo::ValidarDado() {
  pl::TnDMDovodOroza::ValidarDado();
  {
    TnMoxValidarAdmissaoPendente pendentes;
    pendentes.Empresas = pl::Trim(EmpresasCalculo());
    pendentes.FormDovodOroza = this;
    pendentes.ValidarAdmissaoNaoIntegrada();
  }
  if (!pl::EhCalcAutoFolha() && !ValidarImportacaoPortaleSocial(EmpresasCalculo()))
    throw pl::Exception(
        "Não será possível calcular a folha pois há dados sendo importados do portal do eSocial.");
  if (Action != nullptr && !pl::AcaoHabilitada(Action->Name) && !pl::EhCalcAutoFolha())
    throw pl::Exception("Período de cálculo selecionado já está calculado!");
  if (pl::ExecutarSQL("select ORDEMEVENTO from OPCAOSISTEMA")->IsEmpty())
    throw pl::Exception(
        "Para Calcular é necessário configurar a opção do sistema\r\nMenu: Configurações/Opções Gerais");
  if (pl::ModoTeste() || pl::EhHttpExe())
    AtualizarTiposPeriodo();
  else
    AtualizarLookup();
  if (pl::Trim(EmpresasCalculo()).empty()) throw pl::Exception("Nenhuma Empresa Selecionada!");
  {
    // A period the company does not have would run on empty dates.
    const bool doPainel = pl::EhWebOrWebExe() || pl::EhTesteExecMultCalc();
    const int empresa = doPainel ? Item("CodigoEmpresa").GetAsInteger() : ExternaInteiro("gCodigoEmpresa");
    const int periodo =
        doPainel ? Item("CodigoPerCalculo").GetAsInteger() : ExternaInteiro("gCodigoPerCalculo");
    if (periodo < 1 || pl::ExecutarSQL("PeriodoCalculo02", pl::VarArrayOf({empresa, periodo}))->IsEmpty())
      throw pl::Exception("Período de cálculo inválido: Verifique!");
    ConferirPeriodoNasEmpresas(empresa, periodo);
    ConferirRescisaoDeUmaEmpresa(periodo);
    ConferirDataDePagamento(periodo);
    ConferirRescisoesDosContratos(periodo);
    BuscarComplementoDoPeriodo(periodo);
  }
  if (TipoCalculoVerificaDissidio(FCodigoTipoCalc)) {
    auto ds = pl::ExecutarSQL(
        "select CODIGOSINDDISSIDIOEMP from PERIODOCALCULO where CODIGOEMPRESA = :E and CODIGOPERCALCULO = :P",
        pl::VarArrayOf({Item("CodigoEmpresa").GetAsInteger(), Item("CodigoPerCalculo").GetAsInteger()}));
    if (!ds->IsEmpty() && !ds->Fields(0)->IsNull() && ds->Fields(0)->AsInteger() != 0)
      throw pl::Exception(
          "Dissídio presente no Cálculo. O Cálculo deve ser realizado pela Área de Trabalho de Dissídio.");
  }
}

// The period code is each company's own: every company the run takes must
// have it, of the same kind and competence as the selection's company's,
// or the run would write that period's results into another one.
void TnmoxDPCalculo::ConferirPeriodoNasEmpresas(int empresa, int periodo) {
  const char* sql =
      "select COMPET, CODIGOTIPOCALC from PERIODOCALCULO where CODIGOEMPRESA = :E and CODIGOPERCALCULO = :P";
  auto referencia = pl::ExecutarSQL(sql, pl::VarArrayOf({empresa, periodo}));
  if (referencia->IsEmpty()) return;
  auto descrever = [](const pl::TnClientDataSet& ds) {
    return "de competência " + pl::FormatDateTime("mm/yyyy", ds.FieldByName("COMPET")->AsDateTime()) +
           ", tipo " + ds.FieldByName("CODIGOTIPOCALC")->AsString();
  };
  const std::string daReferencia = descrever(*referencia);
  const bool grupo = pl::StrToIntDef(pl::Trim(Param("CodigoGrupoProc")), 0) != 0;
  const std::string alias = grupo ? "CodigoGrupoProc" : "Empresas";
  auto lista = pl::CriarListaEmpresa(pl::Trim(EmpresasCalculo()));
  for (lista->First(); !lista->Eof(); lista->Next()) {
    const int e = lista->Fields(0)->AsInteger();
    if (e == empresa) continue;
    auto ds = pl::ExecutarSQL(sql, pl::VarArrayOf({e, periodo}));
    const std::string prefixo = Item(alias).Caption + ": o período de cálculo " + std::to_string(periodo) +
                                " da empresa " + std::to_string(empresa) + " (" + daReferencia + ") ";
    if (ds->IsEmpty())
      throw pl::EnParam(Item(alias), prefixo + "não existe na empresa " + std::to_string(e) +
                                         "; nada foi calculado.");
    const std::string desta = descrever(*ds);
    if (desta != daReferencia)
      throw pl::EnParam(Item(alias), prefixo + "é outro período na empresa " + std::to_string(e) + " (" + desta +
                                         "); nada foi calculado.");
  }
}

// A termination or complement run takes one company: its removal of the
// results, and the numbering of each contract's complements, are the
// company's. Several companies in the item (or the group) would stop in the
// middle of the work; the selection calculates each company alone.
void TnmoxDPCalculo::ConferirRescisaoDeUmaEmpresa(int periodo) {
  if (!TipoCalculoDeRescisao(FCodigoTipoCalc)) return;
  if (!Item("Simulado").IsNull() && Item("Simulado").GetAsInteger() != 0) return;
  std::string empresas;
  int quantas = 0;
  auto lista = pl::CriarListaEmpresa(pl::Trim(EmpresasCalculo()));
  for (lista->First(); !lista->Eof(); lista->Next(), ++quantas)
    empresas += (empresas.empty() ? "" : ",") + lista->Fields(0)->AsString();
  if (quantas <= 1) return;
  const bool grupo = pl::StrToIntDef(pl::Trim(Param("CodigoGrupoProc")), 0) != 0;
  pl::TnpqParamItem& item = Item(grupo ? "CodigoGrupoProc" : "Empresas");
  throw pl::EnParam(item, item.Caption + ": o período de cálculo " + std::to_string(periodo) +
                              (FCodigoTipoCalc == tncfRescisaoCompl ? " é de rescisão complementar"
                                                                    : " é de rescisão") +
                              ", que se calcula uma empresa por vez, e o item dá as empresas " + empresas +
                              "; nada foi calculado. Informe as empresas na seleção (--selecao CodigoEmpresa=" +
                              empresas + "): cada uma é calculada sozinha.");
}

// The salary advance and the 13th's installments are paid on their period's
// date, whose IRRF table they take: a period stored with none (entered by
// another road than the period screens, which require it) would withhold no
// IRRF, so the run is refused before the work, naming it.
void TnmoxDPCalculo::ConferirDataDePagamento(int periodo) {
  if (FCodigoTipoCalc != tncfAdiantSal && FCodigoTipoCalc != tncfDecTerAdiant &&
      FCodigoTipoCalc != tncfDecTerSal)
    return;
  std::string sem;
  auto lista = pl::CriarListaEmpresa(pl::Trim(EmpresasCalculo()));
  for (lista->First(); !lista->Eof(); lista->Next()) {
    const int e = lista->Fields(0)->AsInteger();
    auto ds = pl::ExecutarSQL(
        "select COMPET from PERIODOCALCULO where CODIGOEMPRESA = :E and CODIGOPERCALCULO = :P and DATAPGTO "
        "is null",
        pl::VarArrayOf({e, periodo}));
    if (ds->IsEmpty()) continue;
    sem += (sem.empty() ? "" : ", ") + std::to_string(e);
  }
  if (sem.empty()) return;
  throw pl::Exception(
      "O período de cálculo " + std::to_string(periodo) + " (tipo " + std::to_string(FCodigoTipoCalc) +
      ") não tem data de pagamento na(s) empresa(s) " + sem +
      ": o IRRF é calculado pela tabela da data de pagamento, e sem ela não seria retido. "
      "Informe a data de pagamento do período (DATAPGTO em PERIODOCALCULO) e calcule de novo. "
      "Nada foi calculado.");
}

// A termination period calculates only the contracts with a termination of
// it: a named contract without one is refused, naming it, before the work
// (the run alone would leave it out in silence).
void TnmoxDPCalculo::ConferirRescisoesDosContratos(int periodo) {
  if (!TipoCalculoDeRescisao(FCodigoTipoCalc) || pl::Trim(Param("Funcs")).empty()) return;
  if (!Item("Simulado").IsNull() && Item("Simulado").GetAsInteger() != 0) return;
  const std::string empresas = pl::Trim(EmpresasCalculo());
  auto ds = pl::ExecutarSQL(
      "select F.CODIGOEMPRESA, F.CODIGOFUNCCONTR, P.NOMEFUNC, PC.DATAINICIALFOLHA, PC.DATAFINALFOLHA "
      "from FUNCCONTRATO F join FUNCPESSOA P on P.CODIGOFUNCPESSOA = F.CODIGOFUNCPESSOA "
      "join PERIODOCALCULO PC on PC.CODIGOEMPRESA = F.CODIGOEMPRESA and PC.CODIGOPERCALCULO = " +
      std::to_string(periodo) + " where 1 = 1" + pl::FilterInterval("F.CODIGOEMPRESA", empresas) +
      pl::FilterInterval("F.CODIGOFUNCCONTR", pl::Trim(Param("Funcs"))) + " and not" +
      CondicaoContratoDoTipoCalculo(FCodigoTipoCalc, "PC.DATAINICIALFOLHA", "PC.DATAFINALFOLHA",
                                    "PC.CODIGOPERCALCULO", "coalesce(PC.CODIGOSINDDISSIDIOEMP, 0)") +
      // A termination calculated in the period and moved out of it since,
      // or withdrawn: the run takes its results away.
      (FCodigoTipoCalc == tncfRescisao
           ? " and not exists (select 1 from RESCISAO R where R.CODIGOEMPRESA = F.CODIGOEMPRESA and "
             "R.CODIGOFUNCCONTR = F.CODIGOFUNCCONTR and R.COMPLEMENTAR = 0 and " +
                 CondicaoRescisaoCalculadaNoPeriodo("PC.DATAINICIALFOLHA", "PC.DATAFINALFOLHA",
                                                    "PC.CODIGOPERCALCULO") +
                 ")"
           : std::string()) +
      " and not exists (select 1 from RESCISAOEVENTO RE where RE.CODIGOEMPRESA = "
      "F.CODIGOEMPRESA "
      "and RE.CODIGOFUNCCONTR = F.CODIGOFUNCCONTR and not exists (select 1 from RESCISAO R2 where "
      "R2.CODIGOEMPRESA = "
      "RE.CODIGOEMPRESA and R2.CODIGOFUNCCONTR = RE.CODIGOFUNCCONTR and R2.COMPLEMENTAR = RE.COMPLEMENTAR))"
      " order by 1, 2");
  if (ds->IsEmpty()) return;
  std::string sem;
  for (ds->First(); !ds->Eof(); ds->Next())
    sem += (sem.empty() ? "" : "; ") + std::string("empresa ") + ds->Fields(0)->AsString() + ", contrato " +
           ds->Fields(1)->AsString() + " (" + pl::Trim(ds->Fields(2)->AsString()) + ")";
  ds->First();
  const std::string de = pl::FormatDateTime("dd/mm/yyyy", ds->Fields(3)->AsDateTime()),
                    ate = pl::FormatDateTime("dd/mm/yyyy", ds->Fields(4)->AsDateTime());
  throw pl::EnParam(
      Item("Funcs"),
      Item("Funcs").Caption + ": o período de cálculo " + std::to_string(periodo) +
          (FCodigoTipoCalc == tncfRescisaoCompl
               ? " é de rescisão complementar e calcula só as rescisões complementares pagas de " + de +
                     " a " + ate + "; sem rescisão complementar nele: "
               : " é de rescisão e calcula só os contratos com rescisão de " + de + " a " + ate +
                     "; sem rescisão nele: ") +
          sem + ". Nada foi calculado.");
}

// A complementary-termination period calculates the complement of each of
// its contracts (the RESCISAO row numbered 2 or more that the period pays).
// A run takes one complement number: the period's complements are grouped
// by number, each group with its contracts, calculated in the numbers'
// order, so that a contract's later complement of the month reads the
// earlier one as paid before it.
void TnmoxDPCalculo::BuscarComplementoDoPeriodo(int periodo) {
  FRescisaoComplementar = FTipoRescisao = 0;
  FComplementos.clear();
  if (FCodigoTipoCalc != tncfRescisaoCompl) return;
  if (!Item("Simulado").IsNull() && Item("Simulado").GetAsInteger() != 0) return;
  const std::string empresas = pl::Trim(EmpresasCalculo());
  auto ds = pl::ExecutarSQL(
      "select R.COMPLEMENTAR, R.TIPORESCISAO, R.CODIGOEMPRESA, R.CODIGOFUNCCONTR from RESCISAO R "
      "join PERIODOCALCULO PC on PC.CODIGOEMPRESA = R.CODIGOEMPRESA and PC.CODIGOPERCALCULO = " +
      std::to_string(periodo) + " where " +
      CondicaoRescisaoDoTipoCalculo(tncfRescisaoCompl, "R.", "PC.DATAINICIALFOLHA", "PC.DATAFINALFOLHA",
                                    "PC.CODIGOPERCALCULO", "coalesce(PC.CODIGOSINDDISSIDIOEMP, 0)") +
      pl::FilterInterval("R.CODIGOEMPRESA", empresas) +
      pl::FilterInterval("R.CODIGOFUNCCONTR", pl::Trim(Param("Funcs"))) + " order by 1, 2, 3, 4");
  if (ds->IsEmpty()) return;
  std::set<std::string> contratos;
  for (ds->First(); !ds->Eof(); ds->Next()) {
    const int numero = ds->Fields(0)->AsInteger();
    if (FComplementos.empty() || FComplementos.back().Numero != numero) {
      FComplementos.push_back({numero, ds->Fields(1)->AsInteger(), ""});
      contratos.clear();
    }
    // The run's selection of contracts, of the run's one company.
    const std::string contrato = ds->Fields(3)->AsString();
    if (contratos.insert(contrato).second)
      FComplementos.back().Contratos += (FComplementos.back().Contratos.empty() ? "" : ",") + contrato;
  }
  FRescisaoComplementar = FComplementos.front().Numero;
  FTipoRescisao = FComplementos.front().Tipo;
}

void TnmoxDPCalculo::Executar() {
  pl::TnDMDovodOroza::Executar();
  {
    // The event catalogue first, committed on its own, so that a run
    // started at the same moment waits for it only that long: the screen's
    // transaction, just opened and empty, is closed meanwhile (not when it
    // is a caller's, which holds the caller's work).
    pl::TnDMConexao* con = pl::nDMConexao();
    const bool fechar = con && con->NivelTransacao(1) == 1;
    if (fechar) con->Commit(1);
    try {
      PrepararEmpresas();
    } catch (...) {
      if (fechar) con->StartTransaction(1, true, false);
      throw;
    }
    if (fechar) con->StartTransaction(1, true, false);
  }
  LimparControleBaixaAutomaticas("");
  ExecutarCalculo();
  if (!pl::EhHttpExe()) {
    for (const char* classe : {"TnMoxDMFuncPerCalculo", "TnMoxDCFuncPerCalculo", "TnMoxDPFichaFinancEvento",
                               "TnMoxDPFichaFinancRateio"})
      pl::AtualizarDM(classe, "", 0);
    pl::AtualizarDM("TnMoxDMCalculoEvento", "_FichaFin", 0);
    pl::AtualizarDM("TnMoxDMCalculoRateio", "_FichaFin", 0);
  }
}

void TnmoxDPCalculo::ExecutarCalculo() {
  aviso_.LimparTodosOsAvisos();
  FCalculosAnteriores.clear();
  if (FComplementos.size() <= 1) {
    ExecutarCalculo(Param("Funcs"));
  } else {
    // One run per complement number, each over its own contracts.
    for (const TComplementoDoPeriodo& x : FComplementos) {
      if (FCalculo) FCalculosAnteriores.push_back(std::move(FCalculo));
      FRescisaoComplementar = x.Numero;
      FTipoRescisao = x.Tipo;
      ExecutarCalculo(x.Contratos);
    }
  }
  aviso_.Listar(GetMsgTreeLista());
}

void TnmoxDPCalculo::ExecutarCalculo(const std::string& funcs) {
  FCalculo.reset();
  FCalculo = std::make_unique<TCalculoFolha>();
  TCalculoFolha& c = *FCalculo;
  c.NotificacoesNoAviso = false;
  if (pl::EhHttpExe()) {
    // The period of the panel's company and period, read now. The
    // automated and the multiple calculation put their own period in the
    // panel (another competence than the selection's).
    auto ds = LerPeriodo(!pl::EhCalcAutoFolha() && !pl::EhTesteExecMultCalc());
    if (!ds->IsEmpty()) {
      // A null column reads 0: no date, no complementary period.
      auto campo = [&](const char* nome) { return ds->FieldByName(nome); };
      c.CodigoPerCalculo = campo("CODIGOPERCALCULO")->AsInteger();
      c.Compet = campo("COMPET")->AsDateTime();
      c.DataInicial = campo("DATAINICIALFOLHA")->AsDateTime();
      c.DataFinal = campo("DATAFINALFOLHA")->AsDateTime();
      c.DataPgto = campo("DATAPGTO")->AsDateTime();
      c.DataPgtoDiret = campo("DATAPGTODIRET")->AsDateTime();
      c.TipoDctoCompl = campo("TIPODCTOCOMPL")->AsInteger();
      c.CodigoPerCalcCompl = campo("CODIGOPERCALCCOMPL")->AsInteger();
    }
  } else {
    c.CodigoPerCalculo = pl::EhTesteExecMultCalc() ? Item("CodigoPerCalculo").GetAsInteger()
                                                   : ExternaInteiro("gCodigoPerCalculo");
    c.Compet = Item("Compet").GetAsDate();
    c.DataInicial = Item("DataInicial").GetAsDate();
    c.DataFinal = Item("DataFinal").GetAsDate();
    c.DataPgto = Item("DataPgto").IsNull() ? 0 : Item("DataPgto").GetAsDate();
    c.DataPgtoDiret = Item("DataPgtoDiret").IsNull() ? 0 : Item("DataPgtoDiret").GetAsDate();
    c.TipoDctoCompl = Item("TipoDctoCompl").IsNull() ? 0 : Item("TipoDctoCompl").GetAsInteger();
    c.CodigoPerCalcCompl =
        Item("CodigoPerCalcCompl").IsNull() ? 0 : Item("CodigoPerCalcCompl").GetAsInteger();
  }
  c.CodigoTipoCalc = static_cast<TnTipoCalculoFolha>(FCodigoTipoCalc);
  c.Recalcular = Item("Recalcular").GetAsBoolean();
  if (pl::ModoTeste()) c.MultiCalculo = true;
  if (!pl::ModoTeste()) {
    c.UtilMemCalc = Item("UtilMemCalc").GetAsBoolean();
    c.Simulado = static_cast<TnTipoSimulado>(Item("Simulado").IsNull() ? 0 : Item("Simulado").GetAsInteger());
  }
  c.Empresas = Param("Empresas");
  c.Estabs = Param("Estabs");
  c.Organogramas = Param("Organs");
  c.Funcs = funcs;
  c.Sindicatos = Param("Sinds");
  c.CodigoTipoCalcCompl = static_cast<TnTipoCalculoFolha>(FCodigoTipoCalcCompl);
  c.TiposContrs = Param("TiposContrs");
  c.CodigoGrupoProc = Item("CodigoGrupoProc").IsNull() ? 0 : Item("CodigoGrupoProc").GetAsInteger();
  c.PossuiComplAdto = Item("PossuiComplAdto").GetAsBoolean();
  c.CaptionForm = "Normal";
  c.PerfilCalculo = static_cast<TnMoxPerfilCalculo>(
      static_cast<std::uint8_t>(Item("PerfilCalculo").IsNull() ? 0 : Item("PerfilCalculo").GetAsInteger()));
  c.CodigoConfig = Item("CodigoConfig").IsNull() ? 0 : Item("CodigoConfig").GetAsInteger();
  if (FRescisaoComplementar > 0) {
    c.RescisaoComplementar = static_cast<std::int16_t>(FRescisaoComplementar);
    c.TipoRescisao = FTipoRescisao;
  }
  c.ConsiderarHistoricoSalario = static_cast<std::int16_t>(
      Item("pConsiderarHistoricoSalario").IsNull() ? 0 : Item("pConsiderarHistoricoSalario").GetAsInteger());
  c.GerenteAviso = &aviso_;
  c.OrdemEventosConferida = true;  // by PrepararEmpresas, in Executar
  // A provision reads the month's results and the month before's provision:
  // over stale ones it is refused in the provision screens' own words,
  // before anything is written.
  if (FCodigoTipoCalc >= tncfProvisaoDecTer && FCodigoTipoCalc <= tncfProvisaoFeriasEmDias &&
      static_cast<int>(c.Simulado) == 0)
    RecusarResultadosDesatualizados(EmpresasCalculo(), c.Compet, "A " + DescreverProvisao(FCodigoTipoCalc, c.Compet),
                                    0, 0, FCodigoTipoCalc);
  c.ExecutarCalculo(tiNenhum);
  if (FCodigoTipoCalc >= 70 && FCodigoTipoCalc <= 72 && static_cast<int>(c.Simulado) == 0)
    AvisarProvisoesPosteriores(aviso_, EmpresasCalculo(), FCodigoTipoCalc, c.Compet);
}

void TnmoxDPCalculo::DepoisExecutareFecharTransacao() {
  pl::TnDMDovodOroza::DepoisExecutareFecharTransacao();
  if (MostrarNotificacoesAposCalculo(FCodigoTipoCalc, pl::EhExecutorJobs(), pl::EhHttpExe()))
    MostrarNotificacoes();
}

void TnmoxDPCalculo::MostrarNotificacoes() {
  ++notificacoesMostradas_;
  for (const auto& anterior : FCalculosAnteriores) MostrarNotificacoesCalculo(*this, *anterior);
  if (FCalculo) MostrarNotificacoesCalculo(*this, *FCalculo);
}

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnmoxDPCalculo);
