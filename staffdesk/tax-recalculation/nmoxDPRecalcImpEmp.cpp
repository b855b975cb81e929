/*
 * Builds a list of calculation periods from the panel and has TnExecucaoRecalcImpEmp work through
 * it. Executar first lets FormShow look for an interrupted run of the current database; accepting
 * it sets FDeuErro, and DoProcess then reads the stored list instead of calling MontarLista.
 * DoProcess supplies the steps of the execution, among them CalcularPeriodo, which hands a line to
 * a fresh TCalculoFolha. During the run, messages are diverted to the execution through a global
 * hook that has to be put back on the way out.
 */
#include "staffdesk/tax-recalculation/nmoxDPRecalcImpEmp.h"

#include <chrono>
#include <thread>

#include "platform/core/Config.h"
#include "platform/core/ControleUsuario.h"
#include "platform/core/DateUtils.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/Format.h"
#include "platform/core/Interrupcao.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/ui/Dialogos.h"
#include "wagecore/calculation-input/OrdenarEventos.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"

namespace staffdesk {

// The aliases are the keys by which this class and TnOpcoesTelaRecalcImp find the items, so a
// renamed one must change in both. The three correction items start disabled because Correcao
// enables them only when node 7 is ticked.
const pl::ParamItemDef TnmoxDPRecalcImpEmp::Form[] = {
    {.Alias = "CompetIni", .Caption = "Competência Inicial", .Dicionario = "DICDATAMESANO", .Requerid = true},
    {.Alias = "CompetFin", .Caption = "Competência Final", .Dicionario = "DICDATAMESANO", .Requerid = true},
    {.Alias = "CodigoGrupoProc",
     .Caption = "Grupo Processamento",
     .Dicionario = "CodigoGrupoProc",
     .Consult = "nmoxDCGrupoProcessam"},
    {.Alias = "Empresas", .Caption = "Empresas", .Dicionario = "CodigoEmpresa", .ConsultMultSelect = true},
    {.Alias = "PerCalcs",
     .Caption = "Períodos de Cálculo",
     .Dicionario = "CODIGOPERCALCULO",
     .ConsultMultSelect = true,
     .Visible = false},
    {.Alias = "Funcs", .Caption = "Empregado", .Dicionario = "CODIGOFUNCCONTR", .ConsultMultSelect = true},
    {.Alias = "CodigoTipoCalc",
     .Caption = "Tipo Cálculo",
     .Dicionario = "CodigoTipoCalc",
     .Consult = "nmoxDCTipoCalculo",
     .Tipo = pl::TnTipoValor::Inteiro},
    {.Alias = "OpcoesFiltro",
     .Caption = "Opções Filtro",
     .CtrlType = pl::ntcCheckTreeView,
     .CtrlNameValues = kOpcoesRecalcImpNameValuesLiteral,
     .Requerid = true},
    {.Alias = "pTipoCorrecao",
     .Caption = "Tipo Correção",
     .CtrlType = pl::ntcComboBox,
     .CtrlNameValues = kTipoCorrecaoRecalcImpNameValuesLiteral,
     .Enabled = false},
    {.Alias = "pAlterarValorExistente",
     .Caption = "Alterar existentes",
     .Dicionario = "DICSIMNAO",
     .CtrlType = pl::ntcComboBox,
     .Enabled = false},
    {.Alias = "pEventos", .Caption = "", .Dicionario = "CODIGOEVENTO", .ConsultMultSelect = true, .Enabled = false},
};

// With the default rules a change only checks rights; settling node 6 against the general group is
// left to the click.
TnmoxDPRecalcImpEmp::TnmoxDPRecalcImpEmp() : opcoes_(TnRegrasRecalcImp{}) {}
TnmoxDPRecalcImpEmp::~TnmoxDPRecalcImpEmp() = default;

void TnmoxDPRecalcImpEmp::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                           const pl::TnNotifyEvent& e) {
  pl::TnAction& a = pl::NovaAction(c, l, e);
  a.Category = "08 Utilitários";
  a.SetCaption("Recálculo Impostos n Emp n Períodos");
  a.MenuIndex = 41;
}

std::span<const pl::ParamItemDef> TnmoxDPRecalcImpEmp::FormParams() const { return Form; }

void TnmoxDPRecalcImpEmp::DataModuleCreate() {
  pl::TnDMDovodOroza::DataModuleCreate();
  SetNaoCriarTrans(true);
}

void TnmoxDPRecalcImpEmp::DepoisConfigurar(pl::TnFrmVisual& form) {
  SetMsgTreeExibir(true);
  pl::TnDMDovodOroza::DepoisConfigurar(form);
  {
    // PerCalcs is hidden, so the user cannot fill it, and this range satisfies the check in
    // ValidarDado. The guard keeps the assignment from running the change rules before the options
    // are configured.
    TnSemMudancaPainel sem(*this);
    Item("PerCalcs").SetValue("1..9999");
  }
  EmpresaAtiva();
  opcoes_.Configurar(*this);
}

// Group and company list exclude each other: with a group the list is disabled and emptied,
// without one it is enabled and set to the active company. A blank active company leaves the list
// alone. Refresh comes here too, so without a group it puts the active company back over a list
// typed by hand.
void TnmoxDPRecalcImpEmp::EmpresaAtiva() {
  TnSemMudancaPainel sem(*this);
  const bool semGrupo = Item("CodigoGrupoProc").IsNull();
  EdEnabledField("Empresas", semGrupo);
  if (semGrupo) {
    const std::string ativa = pl::Trim(pl::PegarValorExternalVar("gCodigoEmpresa"));
    if (!ativa.empty()) Item("Empresas").SetValue(ativa);
  } else {
    Item("Empresas").Clear();
  }
}

void TnmoxDPRecalcImpEmp::npqDovodOrozaParamChange(pl::TnpqParamItem& item) {
  pl::TnDMDovodOroza::npqDovodOrozaParamChange(item);
  if (pl::SameText(item.Alias, "CodigoGrupoProc")) EmpresaAtiva();
  // Being an object, the guard gives the handler back even when Mudanca throws one of the rules'
  // messages.
  TnSemMudancaPainel sem(*this);
  opcoes_.Mudanca(*this, item);
}

void TnmoxDPRecalcImpEmp::Refresh() {
  pl::TnDMDovodOroza::Refresh();
  EmpresaAtiva();
}

void TnmoxDPRecalcImpEmp::ValidarDado() {
  if (pl::Trim(Param("PerCalcs")).empty()) throw pl::Exception("Favor Preencher os Períodos de Cálculo");
}

namespace {

// The identity of the database the screen works on and the folder of its
// list (one per database).
std::string IdentidadeDoBanco() {
  const pl::TnDMConexao* con = pl::nDMConexao();
  return con ? IdentidadeBancoRecalcImp(con->Config()) : std::string();
}

std::filesystem::path PastaDaRetomada() {
  return PastaRetomadaRecalcImp(PastaTrabalhoRecalcImp(), IdentidadeDoBanco());
}

}  // namespace

// The flag is set before anything is looked up, so the offer is considered once in the life of
// this object, even if there was nothing to continue. False tells Executar to go on with a new
// run.
bool TnmoxDPRecalcImpEmp::FormShow() {
  if (formMostrado_) return false;
  formMostrado_ = true;
  const std::filesystem::path retomada = PastaDaRetomada();
  // Only this database's interrupted run is offered.
  if (!TnExecucaoRecalcImpEmp::PodeContinuar(retomada) ||
      !IdentidadeConfereRecalcImp(retomada, IdentidadeDoBanco()))
    return false;
  TnResumoRecalcImp resumo;
  try {
    const auto concluidas = LerProgressoRecalcImp(retomada / TnExecucaoRecalcImpEmp::kArqProgresso);
    resumo = ResumirListaRecalcImp(LerListaRecalcImp(retomada / TnExecucaoRecalcImpEmp::kArqLista),
                                   concluidas.value_or(0));
  } catch (const std::exception&) {
    return false;  // a list this screen cannot read is replaced by the new run
  }
  const pl::TnDMConexao* con = pl::nDMConexao();
  const std::string banco = con ? con->Config().Descricao() : std::string();
  // With 12 periods in the list and 5 done, the question announces 7 left. With none left it says
  // so, and continuing is still offered.
  const int faltam = resumo.Total - resumo.Concluidas;
  const std::string oque = faltam > 0 ? "; Continuar recalcula os " + std::to_string(faltam) +
                                            " restante(s), da(s) empresa(s) " + resumo.Empresas +
                                            ", competência(s) " + resumo.Competencias
                                      : "; não falta nenhum período a recalcular";
  const int r = pl::nMessageDlg(
      "Recálculo n Emp n Período\r\n\r\nOcorreu erro ou foi cancelado o Recálculo Anterior neste banco de "
      "dados (" +
          banco + "), com " + std::to_string(resumo.Concluidas) + " de " + std::to_string(resumo.Total) +
          " período(s) de cálculo recalculado(s)" + oque +
          " (as competências e empresas informadas agora não valem para ele). Deseja Continuar ou fazer "
          "outro?",
      pl::mtConfirmation, {"Continuar", "Fazer Outro"}, 0, 1);
  // Only 0 continues the old run; any other answer sends Executar on to the panel and a new list.
  if (r != 0) return false;
  FDeuErro = true;
  DoProcess();
  return true;
}

void TnmoxDPRecalcImpEmp::Executar() {
  // The offer comes before the panel is checked: the continued run takes
  // everything from its list.
  if (FormShow()) return;
  pl::TnDMDovodOroza::Executar();
  DoProcess();
}

// The filter is glued to "where 1 = 1", so it must be empty or begin with " and". The outer join
// fetches the calculation type of the complementary period; a period without one still yields its
// line, with 0 in CodigoTpCalcCompl.
std::vector<TnLinhaRecalcImp> LinhasRecalcImp(const std::string& filtro, int mascara) {
  const std::string sql =
      " select P1.CodigoEmpresa,P1.CodigoPerCalculo,P1.CodigoTipoCalc,P1.Compet,P1.DataInicialFolha "
      "DataInicial,P1.DataFinalFolha DataFinal,P1.DataPgto,P1.TipoDctoCompl,P2.CodigoTipoCalc "
      "CodigoTpCalcCompl,P1.CodigoPerCalcCompl,P1.DataPgtoDiret from PeriodoCalculo P1 left outer join "
      "PeriodoCalculo P2 on P1.CodigoEmpresa = P2.CodigoEmpresa and P1.CodigoPerCalcCompl = "
      "P2.CodigoPerCalculo "
      "where 1 = 1" +
      filtro + " order by 1, 2";
  std::vector<TnLinhaRecalcImp> linhas;
  auto ds = pl::ExecutarSQL(sql);
  // Fields are read by position, so the select list above and the indexes 0 to 10 below must
  // change together. Nulls become 0 or a zero date.
  auto inteiro = [&](int i) { return ds->Fields(i)->IsNull() ? 0 : ds->Fields(i)->AsInteger(); };
  auto data = [&](int i) { return ds->Fields(i)->IsNull() ? pl::TDateTime(0) : ds->Fields(i)->AsDateTime(); };
  for (ds->First(); !ds->Eof(); ds->Next()) {
    TnLinhaRecalcImp l;
    l.CodigoEmpresa = inteiro(0);
    l.CodigoPerCalculo = inteiro(1);
    l.CodigoTipoCalc = inteiro(2);
    // The competence is moved to the first day of its month: 17 May becomes 1 May.
    int a = 0, m = 0, d = 0;
    pl::DecodeDate(data(3), a, m, d);
    l.Compet = pl::EncodeDate(a, m, 1);
    l.DataInicial = data(4);
    l.DataFinal = data(5);
    l.DataPgto = data(6);
    l.TipoDctoCompl = inteiro(7);
    l.CodigoTpCalcCompl = inteiro(8);
    l.CodigoPerCalcCompl = inteiro(9);
    l.Mascara = mascara;
    l.DataPgtoDiret = data(10);
    linhas.push_back(l);
  }
  return linhas;
}

// Each period gets its own calculation object, so no setting carries over from one line to the
// next. What varies by period comes from the line and what holds for the whole run from the
// header, which is why a continued run does not need the panel.
bool RecalcularImpostosPeriodo(const TnLinhaRecalcImp& l, const TnCabecalhoRecalcImp& cab,
                               pl::TnAviso& aviso) {
  TCalculoFolha c;
  c.GerenteAviso = &aviso;
  c.Recalcular = true;
  c.CodigoPerCalculo = l.CodigoPerCalculo;
  c.CodigoTipoCalc = static_cast<TnTipoCalculoFolha>(l.CodigoTipoCalc);
  c.Compet = l.Compet;
  c.DataInicial = l.DataInicial;
  c.DataFinal = l.DataFinal;
  c.DataPgto = l.DataPgto;
  c.Empresas = std::to_string(l.CodigoEmpresa);
  c.Funcs = cab.Funcs;
  c.TipoDctoCompl = l.TipoDctoCompl;
  c.CodigoTipoCalcCompl = static_cast<TnTipoCalculoFolha>(l.CodigoTpCalcCompl);
  c.CodigoPerCalcCompl = l.CodigoPerCalcCompl;
  c.DataPgtoDiret = l.DataPgtoDiret;
  c.OpcoesFiltroImpostos = l.Mascara;
  c.EhRecalculoImpostos = true;
  c.MultiCalculo = true;
  c.PossuiComplAdto = false;
  c.CaptionForm = "Re-calculo Impostos";
  c.TipoCorrecaoRecalImp = cab.TipoCorrecao;
  c.AlterarValorExistenteRecalImp = cab.AlterarValorExistente;
  c.EventosCorrecaoRecalImp = cab.Eventos;
  c.ExecutarCalculo(tiNenhum);
  return c.Abortado;
}

// Copies out of the panel what the run needs: the correction values go into the header and the
// options mask into each line. From here on the list stands by itself and can be resumed later.
TnListaRecalcImp TnmoxDPRecalcImpEmp::MontarLista() {
  TnListaRecalcImp lista;
  lista.Cabecalho.Funcs = pl::Trim(Param("Funcs"));
  lista.Cabecalho.TipoCorrecao =
      Item("pTipoCorrecao").IsNull() ? 0 : pl::StrToIntDef(Param("pTipoCorrecao"), 0);
  lista.Cabecalho.AlterarValorExistente =
      !Item("pAlterarValorExistente").IsNull() && Item("pAlterarValorExistente").GetAsBoolean();
  lista.Cabecalho.Eventos = pl::Trim(Param("pEventos"));
  const std::string empresas =
      pl::EmpresasGrupoCalculo(pl::StrToIntDef(Param("CodigoGrupoProc"), 0), Param("Empresas"), true);
  std::string filtro = " and P1.Compet between " + pl::DataParaSQL(Item("CompetIni").GetAsDate()) + " and " +
                       pl::DataParaSQL(Item("CompetFin").GetAsDate()) + "\r\n";
  if (!pl::Trim(empresas).empty()) filtro += pl::FilterInterval("P1.CodigoEmpresa", empresas) + " ";
  // Type 0 means that none was chosen and adds no condition, so periods of all types in the range
  // are taken.
  const int tipo = Item("CodigoTipoCalc").IsNull() ? 0 : Item("CodigoTipoCalc").GetAsInteger();
  if (tipo != 0) filtro += " and P1.CodigoTipoCalc = " + pl::InteiroParaSQL(tipo) + "\r\n";
  lista.Linhas = LinhasRecalcImp(filtro, opcoes_.Mascara(*this));
  return lista;
}

bool TnmoxDPRecalcImpEmp::CalcularPeriodo(const TnLinhaRecalcImp& l, const TnCabecalhoRecalcImp& cab) {
  return RecalcularImpostosPeriodo(l, cab, FAviso);
}

void TnmoxDPRecalcImpEmp::DoProcess() {
  FAviso.LimparTodosOsAvisos();
  TnPassosRecalcImpEmp passos;
  passos.OrdenarEventos = [] {
    TnOrdenarEventos ordenar;
    ordenar.Processar();
  };
  passos.ValidarAcao = [](int empresa, pl::TDateTime compet) {
    pl::ControleUsuario()->ValidarAcaoUsuarioMox(empresa, 0, compet, compet);
  };
  passos.Calcular = [this](const TnLinhaRecalcImp& l, const TnCabecalhoRecalcImp& c) {
    // What a period's calculation says it kept is of that period alone.
    pl::LimparTrabalhoMantido();
    return CalcularPeriodo(l, c);
  };
  passos.Pausar = [] {
    // The database gets a breath every 100 periods (setting in seconds).
    const int segundos = pl::nConfig().GetInteger("PausaRecalculoImpostos", 10);
    pl::TnDMConexao* con = pl::nDMConexao();
    // A setting of 0 or less turns the pause off; the default is 10 seconds.
    if (segundos <= 0 || !con) return;
    con->ControleConexao(true);
    // Whatever the wait throws is swallowed, so that the ControleConexao(false) pairing with the
    // call above is still reached.
    try {
      std::this_thread::sleep_for(std::chrono::seconds(segundos));
    } catch (...) {
    }
    con->ControleConexao(false);
  };
  const std::filesystem::path retomada = PastaDaRetomada();
  TnExecucaoRecalcImpEmp execucao(PastaTrabalhoRecalcImp(), std::move(passos), FAviso, retomada);
  // The previous hook is kept because the new one refers to execucao, a local: left installed
  // after this method, it would hand messages to a destroyed object. Both exits below put the old
  // one back.
  auto hookAnterior = pl::FOnAntesMostrarMessage;
  pl::FOnAntesMostrarMessage = [&execucao](std::string_view texto) {
    execucao.AdicionarMensagem(texto);
    return false;
  };
  // Read and cleared in one step, so a run that fails does not make the next one continue by
  // itself; that takes a new answer in FormShow.
  const bool continuar = std::exchange(FDeuErro, false);
  try {
    TnListaRecalcImp lista;
    if (continuar) {
      lista = LerListaRecalcImp(retomada / TnExecucaoRecalcImpEmp::kArqLista);
      execucao.Continuar();
    } else {
      lista = MontarLista();
      // The identity is written before the run starts, so that FormShow can match a run that stops
      // halfway to its database.
      GravarIdentidadeRecalcImp(retomada, IdentidadeDoBanco());
      execucao.Normal(lista);
    }
    if (execucao.Interrompido()) {
      // What a stop keeps is said, never counted as undone: the periods
      // recalculated before it (each committed by its own calculation) and
      // what the one it stopped in kept.
      const std::string parcial = pl::TrabalhoMantido();
      // Collected before Concluir is called, together with parcial, which has to be read before
      // LimparTrabalhoMantido below.
      const std::string feitos = execucao.DescreverCalculadas(lista);
      std::string mantido;
      if (!feitos.empty())
        mantido = "Os períodos recalculados antes da interrupção ficaram gravados (" + feitos + ").";
      if (!parcial.empty()) {
        const TnLinhaRecalcImp& l = execucao.LinhaInterrompida();
        mantido += std::string(mantido.empty() ? "" : " ") + "No período de cálculo " +
                   std::to_string(l.CodigoPerCalculo) + " da empresa " + std::to_string(l.CodigoEmpresa) + " (" +
                   pl::FormatDateTime("mm/yyyy", l.Compet) + "), em que parou: " + parcial;
      }
      if (const std::string relatorio = execucao.Concluir(); !relatorio.empty()) {
        FAviso.AddTituloMensagem("Relatório de erros do recálculo", 5);
        FAviso.AddInformacao(relatorio);
      }
      // The record covers the last period alone. It is cleared and replaced by a text for the
      // whole run: the periods done, what the stopped one kept, and that the others were not
      // recalculated.
      pl::LimparTrabalhoMantido();
      if (!mantido.empty())
        pl::InformarTrabalhoMantido(mantido + " Os demais períodos da lista não foram recalculados.");
      // Goes through the catch below, which restores the hook and lists the notices before passing
      // the exception on.
      throw pl::EAbort(execucao.Interrupcao());
    }
    // An interrupted run has already thrown above, so this is an abort without interruption, and
    // it still gets its error report.
    if (execucao.Abortado()) MsgTree("Abortado");
    const std::string relatorio = execucao.Concluir();
    if (!relatorio.empty()) {
      FAviso.AddTituloMensagem("Relatório de erros do recálculo", 5);
      FAviso.AddInformacao(relatorio);
    }
  } catch (...) {
    pl::FOnAntesMostrarMessage = hookAnterior;
    FAviso.Listar(GetMsgTreeLista());
    throw;
  }
  pl::FOnAntesMostrarMessage = hookAnterior;
  FAviso.Listar(GetMsgTreeLista());
}

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnmoxDPRecalcImpEmp);
