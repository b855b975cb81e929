#include "staffdesk/events/nMoxDPGerarLctoHoras.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/Interrupcao.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SQLDataSet.h"
#include "platform/db/SqlFiltros.h"
#include "platform/screens/Excecoes.h"
#include "platform/screens/Grade.h"
#include "staffdesk/events/LctoPeriodosAnteriores.h"
#include "staffdesk/events/nMoxDPLctoAfast.h"
#include "staffdesk/events/nMoxDPLctoEvento.h"
#include "wagebase/shared-rules/nFrmWizard.h"

namespace staffdesk {

using namespace lcto_anteriores;
using pl::TJvWizardButtonKind;
using pl::Variant;

namespace {

constexpr int kMsgSucesso = 5;

std::string MesAno(pl::TDateTime d) { return d == 0 ? std::string() : pl::FormatDateTime("mm/yyyy", d); }

template <class T>
T* CriarTela(const char* classe) {
  auto* t = dynamic_cast<T*>(pl::CriarDMNovo(classe));
  if (!t) throw pl::Exception(std::string(classe) + ": não disponível ainda");
  return t;
}

// Rows of a grid the recording changes: {recorded (new or edited), removed}.
std::pair<int, int> LinhasAGravar(pl::TnClientDataSet& ds) {
  ds.SetFilter("");
  std::pair<int, int> n{0, 0};
  for (ds.First(); !ds.Eof(); ds.Next()) {
    const int status = ds.FieldByName("Status")->AsInteger();
    if (status == slRemover)
      ++n.second;
    else if (status != slCarregada)
      ++n.first;
  }
  return n;
}

}  // namespace

const pl::ParamItemDef TnMoxDPGerarLctoHoras::Form[] = {
    {.Alias = "pCodigoTipoCalc", .Caption = "Tipo de Cálculo", .Dicionario = "CodigoTipoCalc",
     .Hint = "Informe o Tipo de Cálculo", .Requerid = true, .Value = "1", .Tipo = pl::TnTipoValor::Inteiro},
    {.Alias = "pCompetIni", .Caption = "Competência Inicial", .Dicionario = "DICDATAMESANO",
     .Hint = "Informe a Competência Inicial a ser lançada", .Requerid = true},
    {.Alias = "pCompetFim", .Caption = "Competência Final", .Dicionario = "DICDATAMESANO",
     .Hint = "Informe a Competência Final a ser lançada", .Requerid = true,
     .ExprEnabled = "IGUAL(PCODIGOTIPOCALC, 1)", .ExprValue = "IF(DIFERENTE (PCODIGOTIPOCALC, 1), PCOMPETINI, PCOMPETFIM)"},
    {.Alias = "pDataPgto", .Caption = "Data do Pagamento", .Dicionario = "DICDATA",
     .Hint = "Informe a data de pagamento", .ExprRequired = "DIFERENTE(PCODIGOTIPOCALC, 1)",
     .ExprEnabled = "DIFERENTE(PCODIGOTIPOCALC, 1)"},
    {.Alias = "pCodigoEmpresa", .Caption = "Empresa", .Dicionario = "CodigoEmpresa", .Requerid = true,
     .Tipo = pl::TnTipoValor::Inteiro},
    {.Alias = "pCodigoEstab", .Caption = "Estabelecimentos", .Dicionario = "CodigoEstab", .ConsultMultSelect = true,
     .Tipo = pl::TnTipoValor::Texto, .ExprEnabled = "OR([VAZIO(PCOMPETINI), IGUAL(PCOMPETINI, PCOMPETFIM)])"},
    {.Alias = "pCodigoFuncContr", .Caption = "Funcionários", .Dicionario = "CodigoFuncContr",
     .ConsultMultSelect = true, .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "pUsarRelac", .Caption = "Usar Relacionamento Evento", .Dicionario = "DICSIMNAO", .Value = "0"},
    {.Alias = "pOrdenar", .Caption = "Ordenar", .CtrlType = pl::ntcComboBox,
     .CtrlNameValues = "Contrato Empregado=1;Nome=2;Filial e Contrato Empregado=3;Filial e Nome=4", .Value = "1"},
    kItemSubstituirVariaveis,
};

TnMoxDPGerarLctoHoras::TnMoxDPGerarLctoHoras() = default;
TnMoxDPGerarLctoHoras::~TnMoxDPGerarLctoHoras() = default;

void TnMoxDPGerarLctoHoras::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                             const pl::TnNotifyEvent& e) {
  pl::TnAction& a = pl::NovaAction(c, l, e);
  a.Category = "08 Utilitários\\70 Funcionários";
  a.SetCaption("Lançamento Períodos Anteriores");
  a.MenuIndex = 90;
}

std::span<const pl::ParamItemDef> TnMoxDPGerarLctoHoras::FormParams() const { return Form; }

void TnMoxDPGerarLctoHoras::DataModuleCreate() {
  pl::TnDMDovodOrozaTab::DataModuleCreate();
  // The events and the absences are recorded in transactions of their own.
  SetNaoCriarTrans(true);
  SetActionGravar(true);
}

void TnMoxDPGerarLctoHoras::DepoisConfigurar(pl::TnFrmVisual& form) {
  SetMsgTreeExibir(true);
  pl::TnDMDovodOrozaTab::DepoisConfigurar(form);
  CriarTab("Wizard");
  FDMEvento = CriarTela<TnMoxDPLctoEvento>("TnMoxDPLctoEvento");
  // What the events' recording tells reaches this screen's tree.
  FDMEvento->SetMsgTreeLista(GetMsgTreeLista());
  FDMAfast = CriarTela<TnMoxDPLctoAfast>("TnMoxDPLctoAfast");
  FDMEvento->ConfigurarGrade(form.CriarGrade(&FDMEvento->Linhas(), "TnMoxDPLctoEvento"));
}

void TnMoxDPGerarLctoHoras::DataModuleDestroy() {
  FFrmWizard.reset();
  FFormLcto.reset();
  for (pl::TnComponent* t : {static_cast<pl::TnComponent*>(FDMEvento), static_cast<pl::TnComponent*>(FDMAfast)}) {
    pl::TnComponent* c = t;
    if (c) pl::DestruirDMDefinitivo(c);
  }
  FDMEvento = nullptr;
  FDMAfast = nullptr;
  FCurContrato.reset();
  pl::TnDMDovodOrozaTab::DataModuleDestroy();
}

void TnMoxDPGerarLctoHoras::npqDovodOrozaParamChange(pl::TnpqParamItem& item) {
  pl::TnDMDovodOrozaTab::npqDovodOrozaParamChange(item);
  // A calculation other than the monthly one posts into one competence.
  if ((pl::SameText(item.Alias, "pCompetIni") || pl::SameText(item.Alias, "pCodigoTipoCalc") ||
       pl::SameText(item.Alias, "pCompetFim")) &&
      pl::Trim(Param("pCodigoTipoCalc")) != "1" && Param("pCompetFim") != Param("pCompetIni"))
    Item("pCompetFim").SetValue(Param("pCompetIni"));
}

void TnMoxDPGerarLctoHoras::ValidarDado() {
  pl::TnDMDovodOrozaTab::ValidarDado();
  const pl::TDateTime ini = Item("pCompetIni").GetAsDate(), fim = Item("pCompetFim").GetAsDate();
  if (ini != 0 && fim != 0 && ini > fim) throw pl::EnParam(Item("pCompetIni"), "Competência Inicial é maior que Final");
}

void TnMoxDPGerarLctoHoras::CarregarFuncionarios() {
  FCompetIni = pl::StartOfTheMonth(Item("pCompetIni").GetAsDate());
  FCompetFim = pl::StartOfTheMonth(Item("pCompetFim").GetAsDate());
  FCodigoEmpresa = Inteiro(Param("pCodigoEmpresa"));
  std::string selecao = Selecao("A.CodigoFuncContr", Param("pCodigoFuncContr"));
  if (FCompetIni == FCompetFim) selecao += Selecao("B.CodigoEstab", Param("pCodigoEstab"));
  std::string sql = pl::Format(pl::PegarSQL("LctoPeriodosAnteriores01"),
                               {Variant(selecao), Variant(pl::DataParaSQL(pl::EndOfTheMonth(FCompetFim))),
                                Variant(pl::InteiroParaSQL(FCodigoEmpresa)), Variant(pl::DataParaSQL(FCompetIni))});
  switch (Inteiro(Param("pOrdenar"))) {
    case 1: sql += " Order by 1, 2"; break;
    case 2: sql += " Order by 5, 1, 2"; break;
    case 3: sql += " Order by 7, 1, 2"; break;
    default: sql += " Order by 7, 5, 1, 2"; break;
  }
  FCurContrato = pl::ExecutarSQL(sql);
  if (FCurContrato->IsEmpty()) throw pl::EnParam(Item("pCodigoFuncContr"), "Nenhum Empregado selecionado.");
}

void TnMoxDPGerarLctoHoras::Executar() {
  FFrmWizard.reset();
  FFormLcto.reset();
  FGravouDados = false;
  FFormFechado = false;
  pl::TnDMDovodOrozaTab::Executar();
  CarregarFuncionarios();

  auto copiar = [&](pl::TnDMDovodOroza& tela, std::initializer_list<const char*> aliases) {
    for (const char* a : aliases) tela.Item(a).SetValue(Param(a));
    tela.Item("pCompetIni").SetValue(MesAno(FCompetIni));
    tela.Item("pCompetFim").SetValue(MesAno(FCompetFim));
  };
  copiar(*FDMEvento, {"pCodigoEmpresa", "pCodigoEstab", "pCodigoFuncContr", "pUsarRelac", "pCodigoTipoCalc",
                      "pSubstituirVariaveis"});
  FDMEvento->Item("pDataPgto").SetValue(Param("pDataPgto"));
  FDMEvento->Executar();

  const Variant faltas = pl::TnDMSQLDataSet().PegarValorCampo("CFGEMPRESAMOX", "CALCULOFALTAS",
                                                               "CODIGOEMPRESA = " + pl::InteiroParaSQL(FCodigoEmpresa));
  FLancarAfastamentos = !faltas.IsNull() && !faltas.IsClear() && faltas.AsInteger() == 1;
  if (FLancarAfastamentos) {
    FDMAfast->SetMsgTreeLista(GetMsgTreeLista());
    copiar(*FDMAfast, {"pCodigoEmpresa", "pCodigoEstab", "pCodigoFuncContr"});
    FDMAfast->Executar();
    if (!FGradeAfastCriada) {
      FDMAfast->ConfigurarGrade(GetForm().CriarGrade(&FDMAfast->Linhas(), "TnMoxDPLctoAfast"));
      FGradeAfastCriada = true;
    }
  }
  MontarWizard();
}

int TnMoxDPGerarLctoHoras::UltimaPag() const { return FFrmWizard->nJvWizard.PageCount() - 1; }

void TnMoxDPGerarLctoHoras::MontarWizard() {
  using K = TJvWizardButtonKind;
  FFrmWizard = std::make_unique<TnFrmWizard>(this);
  FFrmWizard->JvWizardRouteMapSteps.Width = 210;
  for (K k : {K::bkBack, K::bkNext, K::bkFinish}) FFrmWizard->nJvWizard.Botao(k).Width = 140;
  FFormLcto = std::make_unique<pl::TnFrm>();
  auto pagina = [&](const char* classe, const std::string& titulo, const std::string& sub,
                    pl::TJvWizardButtonSet hab, pl::TJvWizardButtonSet vis) {
    FFrmWizard->InsertInNewPage(nullptr, std::make_shared<TnItem>(classe, titulo, sub), hab, vis);
  };
  pagina("Lcto", "Bem vindo ao processo de Lançamento de Períodos Anteriores",
         "Este processo irá lhe auxiliar a lançar Eventos e Afastamentos", {K::bkNext, K::bkFinish},
         {K::bkNext, K::bkFinish});
  for (FCurContrato->First(); !FCurContrato->Eof(); FCurContrato->Next())
    pagina("Lcto",
           FCurContrato->FieldByName("CODIGOFUNCCONTR")->AsString() + " - " +
               FCurContrato->FieldByName("NOMEFUNC")->AsString(),
           "CPF: " + FCurContrato->FieldByName("CPFFUNC")->AsString(), {K::bkBack, K::bkNext, K::bkFinish},
           {K::bkBack, K::bkNext, K::bkFinish});
  pagina("GravarLcto", "Gravar Lançamentos", "Clique em Avançar para que os lançamentos sejam gravados.",
         {K::bkBack, K::bkNext, K::bkFinish}, {K::bkBack, K::bkNext, K::bkFinish});
  pagina("Lcto", "Final do Processo", "Clique em Finalizar para encerrar o processo.", {K::bkBack, K::bkFinish},
         {K::bkBack, K::bkNext, K::bkFinish});
  FCurContrato->First();
  pl::TnJvWizard& w = FFrmWizard->nJvWizard;
  w.OnActivePageChanged = [this](pl::TnJvWizard&) { PaginaMostrada(); };
  w.OnFinishButtonClick = [this](pl::TnJvWizard&) { Finalizar(); };
  w.SetActivePage(0);
  PaginaMostrada();
  FAbaAtiva = 1;
}

void TnMoxDPGerarLctoHoras::PaginaMostrada() {
  pl::TnJvWizard& w = FFrmWizard->nJvWizard;
  const int p = w.ActivePageIndex();
  for (int i = 0; i < w.PageCount(); ++i) w.Pagina(i).Embutir(i == p ? FFormLcto.get() : nullptr);
  const bool funcionario = p >= 1 && p < GravarPag();
  std::string filtro;
  if (funcionario) {
    // The page's own employee, in list order.
    FCurContrato->SetRecNo(p);
    FCodigoFuncContr = FCurContrato->FieldByName("CODIGOFUNCCONTR")->AsInteger();
    filtro = "CodigoFuncContr = " + std::to_string(FCodigoFuncContr);
    FDMEvento->Item("pCodigoFuncContrIns").SetValue(std::to_string(FCodigoFuncContr));
    if (FLancarAfastamentos) FDMAfast->Item("pCodigoFuncContrIns").SetValue(std::to_string(FCodigoFuncContr));
  }
  // Off the employee pages the grids are hidden and hold every row.
  FDMEvento->Linhas().SetFilter(filtro);
  if (FLancarAfastamentos) FDMAfast->Linhas().SetFilter(filtro);
  AplicarEstadoPagina();
}

void TnMoxDPGerarLctoHoras::AplicarEstadoPagina() {
  using K = TJvWizardButtonKind;
  pl::TnJvWizard& w = FFrmWizard->nJvWizard;
  const int p = w.ActivePageIndex();
  w.Botao(K::bkBack).Caption = "Anterior";
  w.Botao(K::bkNext).Caption = "Próximo";
  w.Botao(K::bkFinish).Caption = "Finalizar";
  if (p == GravarPag()) {
    w.Botao(K::bkNext).Caption = "Avançar";
    w.Botao(K::bkBack).Caption = "Voltar";
    FGradesVisiveis = false;
    FMensagem = "Dados preparados e prontos para serem gravados.";
  } else if (p == UltimaPag()) {
    w.Botao(K::bkBack).Caption = "Voltar";
    FGradesVisiveis = false;
    FMensagem = FGravouDados ? "Os dados foram gravados com sucesso."
                             : "Houve problemas na gravação dos dados e o processo foi abortado.";
  } else if (p == 0) {
    w.Botao(K::bkNext).Caption = "Avançar";
    FGradesVisiveis = false;
    FMensagem.clear();
  } else {
    SetTemAlteracao(true);
    FGradesVisiveis = true;
    FMensagem.clear();
  }
  pl::TJvWizardInteriorPage& pg = w.Pagina(p);
  auto ligar = [&](K k, bool on) { on ? pg.EnabledButtons.Incluir(k) : pg.EnabledButtons.Excluir(k); };
  ligar(K::bkFinish, p == UltimaPag());
  ligar(K::bkBack, p != 0);
  ligar(K::bkNext, p != UltimaPag());
}

void TnMoxDPGerarLctoHoras::Avancar() {
  if (!FFrmWizard) return;
  pl::TnJvWizard& w = FFrmWizard->nJvWizard;
  const int de = w.ActivePageIndex();
  if (de == UltimaPag()) return;
  if (de == GravarPag()) {
    actGravarExecute();
    return;
  }
  w.SelectNextPage();
}

void TnMoxDPGerarLctoHoras::Voltar() {
  if (!FFrmWizard) return;
  pl::TnJvWizard& w = FFrmWizard->nJvWizard;
  const int de = w.ActivePageIndex();
  if (de <= 0) return;
  if (de == UltimaPag() && FGravouDados) FAbaAtiva = 0;
  w.SelectPriorPage();
}

void TnMoxDPGerarLctoHoras::Finalizar() {
  if (!FFrmWizard) return;
  const int p = FFrmWizard->nJvWizard.ActivePageIndex();
  if (p == 0 || p == UltimaPag()) FFormFechado = true;
}

void TnMoxDPGerarLctoHoras::actGravarExecute(void* sender) {
  pl::TnDMDovodOrozaTab::actGravarExecute(sender);
  FGravouDados = false;
  try {
    const auto eventos = LinhasAGravar(FDMEvento->Linhas());
    const auto afast = FLancarAfastamentos ? LinhasAGravar(FDMAfast->Linhas()) : std::pair<int, int>{0, 0};
    if (!FDMEvento->Gravar()) {
      // The clerk chose not to replace entries the grid did not show.
      MsgTree(pl::ntMsgAviso, "Nenhum lançamento gravado: nem os eventos nem os afastamentos.");
      return;
    }
    if (FLancarAfastamentos) {
      try {
        FDMAfast->Gravar();
      } catch (const pl::EAbort&) {
        // The events went in their own transaction, before the stop.
        if (eventos.first + eventos.second > 0)
          pl::InformarTrabalhoMantido(
              "Os lançamentos de evento foram gravados (" + std::to_string(eventos.first) + " gravado(s), " +
              std::to_string(eventos.second) + " excluído(s)); os afastamentos não foram gravados.");
        throw;
      }
    }
    FGravouDados = true;
    // What was recorded, by count, or that nothing had changed.
    if (eventos.first + eventos.second + afast.first + afast.second == 0) {
      MsgTree(pl::ntMsgAviso, "Nenhum lançamento incluído, alterado ou excluído: nada foi gravado.");
    } else {
      std::string texto = "Dados gravados com sucesso: " + std::to_string(eventos.first) +
                          " lançamento(s) de evento gravado(s), " + std::to_string(eventos.second) +
                          " excluído(s)";
      if (FLancarAfastamentos)
        texto += "; " + std::to_string(afast.first) + " afastamento(s) gravado(s), " +
                 std::to_string(afast.second) + " excluído(s)";
      MsgTree(kMsgSucesso, texto + ".");
    }
    SetTemAlteracao(false);
  } catch (const pl::EAbort&) {
    throw;  // the run ends as stopped, not as failed
  } catch (const pl::EnParam&) {
    throw;  // refused as a parameter: nothing was recorded
  } catch (const std::exception& e) {
    MsgTree(pl::ntMsgErro, e.what());
  }
  // On to the final page, which tells how the recording went.
  if (FFrmWizard) {
    pl::TnJvWizard& w = FFrmWizard->nJvWizard;
    if (w.ActivePageIndex() != UltimaPag())
      w.SetActivePage(UltimaPag());
    else
      AplicarEstadoPagina();
  }
}

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnMoxDPGerarLctoHoras);
