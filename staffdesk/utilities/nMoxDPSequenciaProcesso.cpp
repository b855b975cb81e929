// "Sequência de Processamento": a stored sequence of screens run for the
// companies of a processing group and one competence, keeping each
// process's state so that running an earlier one again marks the later
// ones to be redone. One action per stored sequence ("actSequenciaProcesso"
// + code) starts it. Without a window the start page's choice is the item
// pOpcao and the manual mode runs the processes pProcessos names.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/DM.h"
#include "platform/screens/EventoSequencia.h"
#include "platform/screens/Excecoes.h"
#include "platform/screens/Painel.h"
#include "platform/ui/MessageTree.h"
#include "staffdesk/utilities/SequenciaProcessoEstado.h"
#include "wagebase/shared-rules/nFrmWizard.h"

namespace staffdesk {

namespace {
const char* const kPrefixoAcao = "actSequenciaProcesso";
using BK = pl::TJvWizardButtonKind;
}

// Substituto: the suite's report-sequence screen — it takes the report classes in their run order; running
// them is not built here.
class TnDMReportSeq {
 public:
  explicit TnDMReportSeq(std::vector<std::string> relatorios) : FRelatorios(std::move(relatorios)) {}
  void Executar() { throw pl::Exception("TnDMReportSeq.Executar: não disponível ainda"); }
  const std::vector<std::string>& Relatorios() const { return FRelatorios; }

 private:
  std::vector<std::string> FRelatorios;
};

class TnMoxDPSequenciaProcesso : public pl::TnDMDovodOroza {
 public:
  // One action per stored sequence, captioned with its name.
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e) {
    if (pl::nDMConexao() == nullptr) return;
    std::unique_ptr<pl::TnClientDataSet> ds;
    try {
      ds = pl::ExecutarSQL("SELECT CODIGOSEQUENCIA, NOMESEQUENCIA FROM SEQUENCIAPROCESSOS ORDER BY 1");
    } catch (const std::exception&) {
      return;  // a database without the sequences
    }
    for (ds->First(); !ds->Eof(); ds->Next()) {
      pl::TnAction& a = pl::NovaAction(c, l, e);
      a.Name = kPrefixoAcao + ds->Fields(0)->AsString();
      a.Category = "08 Utilitários\\Sequência de Processamento";
      a.SetCaption(ds->Fields(1)->AsString());
      a.SetControlaDireito(false);
    }
  }
  std::span<const pl::ParamItemDef> FormParams() const override;

  void DataModuleCreate() override {
    pl::TnDMDovodOroza::DataModuleCreate();
    // Each process keeps its own transaction; the states are written at once.
    SetNaoCriarTrans(true);
    SetMsgTreeExibir(true);
    std::string nome = Action ? Action->Name : std::string();
    FCodigoSequencia = pl::StartsText(kPrefixoAcao, nome)
                           ? pl::StrToIntDef(nome.substr(std::string(kPrefixoAcao).size()), -1)
                           : -1;
    if (FCodigoSequencia == -1) throw pl::Exception("Processo não pode ser definido.\r\nEntre em contato com o suporte.");
    pl::TDateTime d = 0;
    FCompetencia = pl::TryStrToDateTime(pl::Trim(pl::PegarValorExternalVar("gCompetCalculo")), d)
                       ? pl::StartOfTheMonth(d)
                       : pl::StartOfTheMonth(pl::Now());
    curProcesso = pl::ExecutarSQL(
        "SELECT S.NOMESEQUENCIA, S.CODIGOGRUPOPROC, S.USARPARAMS FROM SEQUENCIAPROCESSOS S WHERE S.CODIGOSEQUENCIA = "
        ":pCodigoSequencia ",
        pl::Variant(FCodigoSequencia));
    const int grupo = curProcesso->IsEmpty() ? 0 : curProcesso->FieldByName("CODIGOGRUPOPROC")->AsInteger();
    FGrupo = grupo;
    FEmpresas = pl::EmpresasGrupoCalculo(grupo, pl::PegarValorExternalVar("gCodigoEmpresaAtiva"), true);
    if (!curProcesso->IsEmpty()) JuntarMake();
  }

  void DepoisConfigurar(pl::TnFrmVisual& form) override {
    pl::TnDMDovodOroza::DepoisConfigurar(form);
    form.Caption = "Sequência de Processamento";
  }

  void Executar() override {
    pl::TnDMDovodOroza::Executar();
    FWizard = std::make_unique<TnFrmWizard>(this);
    FWizard->JvWizardRouteMapSteps.Width = 250;
    FTags.clear();
    const std::string nomeSeq = curProcesso->IsEmpty() ? std::string() : curProcesso->FieldByName("NOMESEQUENCIA")->AsString();
    if (curProcesso->IsEmpty()) {
      NovaPagina("", nomeSeq, "Iniciando Processos", {BK::bkFinish}, {BK::bkFinish}, -2);
      MsgTree(pl::ntMsgErro, "Processo não encontrado. Entre em contado com o suporte.");
      return;
    }
    TnSequenciaProcessoEstado estado(FCodigoSequencia, FCompetencia, FEmpresas);
    const int opcao = pl::StrToIntDef(pl::Trim(Param("pOpcao")), 1);
    const bool emExecucao = estado.EmExecucao();
    NovaPagina("", nomeSeq, "Iniciando Processos", {BK::bkNext}, {BK::bkNext}, -2);
    if (emExecucao) {
      FWizard->nJvWizard.Botao(BK::bkStart).Caption = "Reiniciar";
      FWizard->nJvWizard.Botao(BK::bkLast).Caption = "Continuar";
    }
    if (emExecucao && opcao <= 2)
      throw pl::EnParam(Item("pOpcao"), "Processo já está em execução.\r\nEscolha uma das opções.");
    if (!emExecucao && opcao >= 3)
      throw pl::EnParam(Item("pOpcao"), "Processo pronto para iniciar. Escolha uma das opções.");
    const bool automatico = opcao == 1;
    FAutoExec = automatico;
    estado.Preparar();
    std::vector<TnProcessoSequencia> processos = estado.Processos();
    // The processes' kinds: in the automatic mode a screen that is not a
    // parameter screen is a report, and the reports must all come last.
    std::vector<std::string> relatorios;
    std::vector<TnProcessoSequencia> parametros;
    int seqPrimeiroRelatorio = -1;
    for (const auto& p : processos) {
      const bool ehParametros = EhTelaParametros(p.Action);
      if (automatico && !ehParametros) {
        if (seqPrimeiroRelatorio == -1) seqPrimeiroRelatorio = p.Sequencia;
        relatorios.push_back(p.Action);
        continue;
      }
      if (automatico && !relatorios.empty())
        throw pl::Exception("Para executar de forma automática, os relatórios deverão estar todos por último.\r\n"
                            "Altere a sequência de processos.\r\nO processo será fechado!");
      parametros.push_back(p);
    }
    // The wizard's pages: the common parameters, one per process, the
    // messages, the reports and the end.
    if (automatico && !parametros.empty())
      NovaPagina("", "Parâmetro de execução para todos os processos.", "Preencha todos os parâmetros", {BK::bkNext},
                 {BK::bkNext}, -2);
    bool primeira = true;
    for (const auto& p : parametros) {
      if (automatico)
        NovaPagina(p.Action, p.Action, nomeSeq, {}, {}, p.Seq);
      else if (primeira)
        NovaPagina(p.Action, p.Action, nomeSeq, {}, {BK::bkNext}, p.Seq);
      else
        NovaPagina(p.Action, p.Action, nomeSeq, {BK::bkBack}, {BK::bkBack, BK::bkNext}, p.Seq);
      primeira = false;
    }
    if (automatico && !parametros.empty())
      NovaPagina("", "Mensagens.", "Mensagens da execução dos processos.", {BK::bkNext}, {BK::bkNext}, -2);
    if (automatico && !relatorios.empty())
      NovaPagina("TnDMReportSeq", "Relatórios", "Sequência dos relatórios.", {BK::bkBack}, {BK::bkBack, BK::bkNext}, -1);
    const int final = NovaPagina("", "Processo Terminado", "Clique em Finalizar para concluir este processo.",
                                 {BK::bkBack, BK::bkFinish}, {BK::bkBack, BK::bkFinish}, -2);
    std::vector<int> rodar;
    if (automatico) {
      for (const auto& p : parametros) rodar.push_back(p.Seq);
    } else if (opcao == 4) {
      // From the first process pending or to be redone on.
      bool achou = false;
      for (const auto& p : processos) {
        achou = achou || p.Estatus == "L" || p.Estatus == "R";
        if (achou) rodar.push_back(p.Seq);
      }
    } else {
      for (const std::string& s : pl::StrToStrArray(Param("pProcessos"), ";"))
        if (!pl::Trim(s).empty()) rodar.push_back(pl::StrToIntDef(pl::Trim(s), -1));
    }
    for (int seq : rodar) {
      const TnProcessoSequencia* p = nullptr;
      for (const auto& x : processos)
        if (x.Seq == seq) p = &x;
      if (p == nullptr) throw pl::EnParam(Item("pProcessos"), "Processo " + std::to_string(seq) + " não pertence à sequência.");
      FWizard->nJvWizard.SetActivePage(PaginaDoSeq(seq));
      if (const auto refazer = estado.ProcessoARefazer(seq)) {
        // The wizard shows the process to be redone.
        FWizard->nJvWizard.SetActivePage(std::max(PaginaDoSeq(*refazer), 1));
        throw pl::Exception("Processo anterior ao " + p->Action + " foi executado.\r\n" +
                            "Os processos na sequência precisam ser refeitos.");
      }
      RodarProcesso(*p);
      estado.Executado(seq);
      processos = estado.Processos();
      if (auto& evento = pl::OnMoxSequenciaProcesso()) evento(*this, *FWizard, FTags);
    }
    if (automatico && !relatorios.empty()) {
      FWizard->nJvWizard.SetActivePage(PaginaDoSeq(-1));
      TnDMReportSeq(relatorios).Executar();
      estado.RelatoriosExecutados(seqPrimeiroRelatorio);
    }
    if (automatico) {
      FWizard->nJvWizard.SetActivePage(final);
      estado.Finalizar();
      if (auto& evento = pl::OnMoxSequenciaProcesso()) evento(*this, *FWizard, FTags);
    }
  }

 private:
  // The common parameters of the automatic mode: every item of the
  // processes' panels, in run order, joins the screen's own panel; an alias
  // met again is shared by the processes that have it.
  void JuntarMake() {
    auto ds = pl::ExecutarSQL("SELECT ACTION FROM SEQUENCIAPROCESSOSDET WHERE CODIGOSEQUENCIA = :pCodigoSequencia "
                              "ORDER BY SEQUENCIA",
                              pl::Variant(FCodigoSequencia));
    std::vector<std::string> proprios;
    for (int i = 0; i < npqDovodOroza->GetCount(); ++i) proprios.push_back(pl::UpperCase(npqDovodOroza->GetParams(i).Alias));
    for (ds->First(); !ds->Eof(); ds->Next()) {
      pl::TnComponent* dm = nullptr;
      try {
        dm = pl::CriarDMNovo(pl::Trim(ds->Fields(0)->AsString()));
      } catch (const std::exception&) {
        continue;  // a process that cannot be created has no page either
      }
      if (auto* tela = dynamic_cast<pl::TnDMDovodOroza*>(dm)) {
        for (int i = 0; i < tela->npqDovodOroza->GetCount(); ++i) {
          const pl::TnpqParamItem& item = tela->npqDovodOroza->GetParams(i);
          const std::string alias = pl::UpperCase(item.Alias);
          if (std::find(proprios.begin(), proprios.end(), alias) != proprios.end()) continue;
          if (std::find(FComuns.begin(), FComuns.end(), alias) != FComuns.end()) continue;
          pl::TnpqParamItem& novo = npqDovodOroza->AddParam(item);
          // Each process checks its own required items when it runs.
          novo.Requerid = false;
          if (const auto usado = novo.Hint.find(". Usado em: "); usado != std::string::npos) novo.Hint.resize(usado);
          FComuns.push_back(alias);
        }
      }
      pl::DestruirDMDefinitivo(dm);
    }
  }

  // A page of the wizard with its tag; returns its index.
  int NovaPagina(const std::string& classe, const std::string& titulo, const std::string& subTitulo,
                 pl::TJvWizardButtonSet habilitados, pl::TJvWizardButtonSet visiveis, int tag) {
    pl::TJvWizardInteriorPage& pg =
        FWizard->InsertInNewPage(std::make_shared<TnItem>(classe, titulo, subTitulo), habilitados, visiveis);
    FTags.push_back(tag);
    return pg.PageIndex();
  }
  int PaginaDoSeq(int seq) const {
    for (int i = 0; i < static_cast<int>(FTags.size()); ++i)
      if (FTags[i] == seq) return i;
    return -1;
  }
  static bool EhTelaParametros(const std::string& classe) {
    pl::TnComponent* dm = pl::CriarDMNovo(classe);
    const bool r = dynamic_cast<pl::TnDMDovodOroza*>(dm) != nullptr;
    pl::DestruirDMDefinitivo(dm);
    return r;
  }

  // Runs one process's screen with the sequence's fixed values (and its
  // stored parameter text when the sequence says so); its notices go under a
  // node of its own.
  void RodarProcesso(const TnProcessoSequencia& p) {
    pl::TnComponent* dm = pl::CriarDMNovo(p.Action);
    struct TLiberar {
      pl::TnComponent* dm;
      ~TLiberar() { pl::DestruirDMDefinitivo(dm); }
    } liberar{dm};
    auto* tela = dynamic_cast<pl::TnDMDovodOroza*>(dm);
    if (tela == nullptr) throw pl::Exception("A classe " + p.Action + " não é uma tela de parâmetros.");
    if (pl::Trim(curProcesso->FieldByName("USARPARAMS")->AsString()) == "1") {
      std::string classe = p.Action;
      if (pl::StartsText("act", classe)) classe.erase(0, 3);
      for (const auto& [alias, valor] : LoadParamFromText(p.Params, "SP" + std::to_string(FCodigoSequencia) + classe))
        if (tela->npqDovodOroza->ParamExists(alias)) tela->SetControlValues(alias, valor);
    }
    // The automatic mode gives each process the common values filled in.
    if (FAutoExec)
      for (int i = 0; i < tela->npqDovodOroza->GetCount(); ++i) {
        const std::string alias = tela->npqDovodOroza->GetParams(i).Alias;
        if (std::find(FComuns.begin(), FComuns.end(), pl::UpperCase(alias)) == FComuns.end()) continue;
        const std::string valor = npqDovodOroza->Param(alias).AsString();
        if (!valor.empty()) tela->SetControlValues(alias, valor);
      }
    ForcarValores(*tela);
    const pl::TnNoMsg no = MsgTree(pl::ntMsgConfirmacao, p.Action);
    try {
      tela->Executar();
      if (tela->TransacaoFrameworkAberta()) tela->FecharTransacaoFramework(true);
    } catch (...) {
      if (tela->TransacaoFrameworkAberta()) tela->FecharTransacaoFramework(false);
      CopiarMensagens(*tela, no);
      throw;
    }
    CopiarMensagens(*tela, no);
  }

  void CopiarMensagens(pl::TnDMDovodOroza& tela, pl::TnNoMsg no) {
    const pl::TnListaMensagem& arv = tela.MsgTreeProprio();
    for (pl::TnNoMsg f : arv.Filhos(0)) MsgTree(arv.No(f)->Tipo, arv.No(f)->Texto, no);
  }

  // Company, group, period and competence items take the sequence's values
  // and are disabled.
  void ForcarValores(pl::TnDMDovodOroza& tela) {
    bool temGrupo = false;
    for (int i = 0; i < tela.npqDovodOroza->GetCount(); ++i) {
      pl::TnpqParamItem* item = &tela.npqDovodOroza->GetParams(i);
      if (!item->Visible || pl::SameText(item->Alias, "CodigoPerCalcCompl")) continue;
      const std::string dic = pl::UpperCase(item->Dicionario), alias = pl::UpperCase(item->Alias);
      std::string valor;
      if (dic == "CODIGOEMPRESA" || alias == "PCODIGOEMPRESA" || alias == "CODIGOEMPRESA") {
        if (FGrupo == 0)
          valor = FEmpresas;
        else if (!item->ConsultMultSelect)
          valor = pl::PegarValorExternalVar("gCodigoEmpresaAtiva");
        else if (!temGrupo || item->Requerid)
          valor = FEmpresas;
      } else if (dic == "CODIGOGRUPOPROC" || alias == "PCODIGOGRUPOPROC" || alias == "CODIGOGRUPOPROC") {
        valor = std::to_string(FGrupo);
        temGrupo = true;
      } else if (dic == "CODIGOPERCALCULO" || alias == "PCODIGOPERCALCULO" || alias == "CODIGOPERCALCULO") {
        valor = pl::PegarValorExternalVar("gCodigoPerCalculo");
      } else if (dic == "DICDATAMESANO" || alias == "PCOMPET" || alias == "COMPET" || alias == "PCOMPETENCIA" ||
                 alias == "COMPETENCIA") {
        valor = pl::DateToStr(FCompetencia);
      } else {
        continue;
      }
      tela.SetControlValues(item->Alias, valor);
      item->Enabled = false;
    }
  }

  int FCodigoSequencia = -1;
  int FGrupo = 0;
  pl::TDateTime FCompetencia = 0;
  std::string FEmpresas;
  std::unique_ptr<pl::TnClientDataSet> curProcesso;
  std::unique_ptr<TnFrmWizard> FWizard;
  std::vector<int> FTags;
  std::vector<std::string> FComuns;  // aliases of the common items, upper-cased
  bool FAutoExec = false;
  static const pl::ParamItemDef Form[];
};

const pl::ParamItemDef TnMoxDPSequenciaProcesso::Form[] = {
    {.Alias = "pOpcao", .Caption = "Opção", .CtrlType = pl::ntcComboBox,
     .CtrlNameValues = "Automático=1;Manual=2;Reiniciar=3;Continuar=4", .Value = "1"},
    {.Alias = "pProcessos", .Caption = "Processos", .Hint = "Processos a executar (SEQ), separados por ';'",
     .Tipo = pl::TnTipoValor::Texto},
};

std::span<const pl::ParamItemDef> TnMoxDPSequenciaProcesso::FormParams() const { return Form; }

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnMoxDPSequenciaProcesso);
