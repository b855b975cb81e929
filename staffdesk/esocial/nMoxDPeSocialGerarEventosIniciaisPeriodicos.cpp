// The clerk's screen of the periodic eSocial events of a competence: checks
// the choice, asks the reopening, closing and immediate-DCTFWeb questions,
// runs the periodic events generator and, after a closing, the federal tax
// screen for the companies that calculate the employer contribution as
// eSocial does.
#include <memory>
#include <string>
#include <vector>

#include "platform/brand/CalcAutoUteis.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/ledger/eSocialEnums.h"
#include "platform/ledger/eSocialEventos.h"
#include "platform/ledger/eSocialMox.h"
#include "platform/screens/DM.h"
#include "platform/screens/Excecoes.h"
#include "platform/ui/Aviso.h"
#include "platform/ui/Dialogos.h"
#include "staffdesk/esocial/nMoxOeSocialGerarEventosIniciaisConfigParams.h"
#include "staffdesk/esocial/nmoxOGerarEventosIniciaisPeriodicos.h"
#include "wagebase/payroll-records/ResultadosDesatualizados.h"
#include "wagebase/shared-rules/nSingletonCursorCfgEmpresaMox.h"

namespace staffdesk {

namespace {

// Tests one event code against the ticked list of pEventoInicialPeriodico. ValidarDado and
// Executar both decide by these codes, so a code changed in one has to change in the other.
bool Ligado(const std::string& lista, const char* codigo) { return pl::BitLigado(lista, codigo); }

// The companies' eSocial configuration cache reloaded now and when the run
// leaves, also on failure.
struct TRecarregarCfg {
  TRecarregarCfg() { pl::eSocialCfg().AtualizarEmpresas(4, 0, 9999); }
  // Executar declares this object before its other locals, so it is destroyed last: the second
  // reload comes after the generator, the tax screens and the check of the closings, on the early
  // return as well as on a throw.
  ~TRecarregarCfg() { pl::eSocialCfg().AtualizarEmpresas(4, 0, 9999); }
};

}  // namespace

// The run has two stages joined by member flags. ValidarDado checks the parameters and stores the
// answers to the reopening and closing questions; Executar hands those answers to the generator.
// The flags start false, so an Executar without a prior ValidarDado runs as if both questions had
// been answered no. The parameter events of the form are passed on to FConfigParams.
class TnMoxDPeSocialGerarEventosIniciaisPeriodicos : public pl::TnDMDovodOroza {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e) {
    pl::TnAction& a = pl::NovaAction(c, l, e);
    a.Category = "110 Arquivos\\115 eSocial";
    a.SetCaption("eSocial - Gerar Eventos Iniciais - Periódicos");
    a.MenuIndex = 51;
  }

  void DataModuleCreate() override {
    TnDMDovodOroza::DataModuleCreate();
    // the generator runs each step in a transaction of its own
    SetNaoCriarTrans(true);
    // One of the two displays is on and the other off: the message tree in the cloud, the plain
    // message elsewhere.
    SetMsgExibir(!pl::EhCloud());
    SetMsgTreeExibir(pl::EhCloud());
    // The helper works on this screen's npqDovodOroza. The pointer is null before this line and
    // again after DataModuleDestroy, which is why the form hooks test it before each call.
    FConfigParams = std::make_unique<TnMoxOeSocialGerarEventosIniciaisConfigParams>(
        npqDovodOroza, TnTipoCargaInicial::ntciPeriodicos);
    FConfigParams->CriarParams();
  }

  void DataModuleDestroy() override {
    // Released before the base class is torn down, because the helper was built over
    // npqDovodOroza, which comes from the base.
    FConfigParams.reset();
    TnDMDovodOroza::DataModuleDestroy();
  }

  void DepoisConfigurar(pl::TnFrmVisual& form) override {
    TnDMDovodOroza::DepoisConfigurar(form);
    if (FConfigParams) FConfigParams->DoDepoisConfigurar();
  }
  void npqDovodOrozaParamChange(pl::TnpqParamItem& item) override {
    TnDMDovodOroza::npqDovodOrozaParamChange(item);
    if (FConfigParams) FConfigParams->DoParamChange(&item);
  }
  void npqDovodOrozaParamExit(pl::TnpqParamItem& item) override {
    TnDMDovodOroza::npqDovodOrozaParamExit(item);
    if (FConfigParams) FConfigParams->DoParamExit(&item);
  }

  void ValidarDado() override;
  void Executar() override;

 private:
  // Resolves the group code and the company selection into one company filter; a blank or
  // non-numeric group counts as 0. The filters, the generator and the final check of closings use
  // this result, while EmpresasCalculoPatronal reads the typed selection alone.
  std::string Empresas() {
    return pl::EmpresasGrupoCalculo(pl::StrToIntDef(pl::Trim(Param("pCodigoGrupoProc")), 0),
                                    pl::Trim(Param("pCodigoEmpresa")));
  }
  // Gives the date without its time, or 0 when the parameter is blank, so the item is not read as
  // a date while it is empty.
  pl::TDateTime Compet() {
    const std::string t = pl::Trim(Param("pCompet"));
    return t.empty() ? 0 : pl::DateOf(Item("pCompet").GetAsDate());
  }
  bool HomologacaoInformada();
  std::vector<int> EmpresasCalculoPatronal();
  void GerarImpostoFederal(const std::string& empresas, int indApuracao, const char* modulo);

  // The answers to the two questions, true only for a yes. ValidarDado sets them and Executar
  // passes them on.
  bool FConfirmadaGeracaoS1298 = false;
  bool FConfirmadaGeracaoS1299 = false;
  // Carries the reason from HomologacaoInformada to ValidarDado; it is meaningful only right after
  // the former returned false.
  std::string FMsg;
  std::unique_ptr<TnMoxOeSocialGerarEventosIniciaisConfigParams> FConfigParams;
};

// Looks through the period rows that contain the competence and stops at the first whose
// DATAHOMOLG is null or before 1890, leaving the text in FMsg. The rows come ordered by company,
// so the lowest failing code is the one named. With no row for the competence the answer is true.
bool TnMoxDPeSocialGerarEventosIniciaisPeriodicos::HomologacaoInformada() {
  const pl::TDateTime limite = pl::EncodeDate(1890, 1, 1);
  auto ds = pl::ExecutarSQL("SELECT * FROM PERIODOCALCULOOUTINF WHERE 1 = 1 " +
                                pl::FilterInterval("CODIGOEMPRESA", Empresas()) +
                                " AND :PCOMPET between PERIODOINICIAL and PERIODOFINAL ORDER BY CODIGOEMPRESA",
                            pl::VarArrayOf({pl::Variant::FromDate(Compet())}));
  for (ds->First(); !ds->Eof(); ds->Next()) {
    pl::TField* h = ds->FieldByName("DATAHOMOLG");
    if (h->IsNull() || h->AsDateTime() < limite) {
      FMsg = "A data de homologação das folhas complementares na empresa " +
             ds->FieldByName("CODIGOEMPRESA")->AsString() +
             " não foi informada ou a data informada é anterior a 01/01/1890, ajustar e realizar a geração dos "
             "periódicos novamente.";
      return false;
    }
  }
  return true;
}

void TnMoxDPeSocialGerarEventosIniciaisPeriodicos::ValidarDado() {
  TnDMDovodOroza::ValidarDado();
  // Cleared on each validation, so a yes given in an earlier attempt cannot carry over to a
  // different choice of events.
  FConfirmadaGeracaoS1298 = false;
  FConfirmadaGeracaoS1299 = false;
  const std::string lista = pl::Trim(Param("pEventoInicialPeriodico"));
  if (lista.empty()) throw pl::Exception("Selecione ao menos um evento para continuar.");
  // MotivoCodigoInvalido answers with the reason, and an empty text means the code is accepted.
  if (const std::string porque = pl::TneSocialFaseamentoEnum::MotivoCodigoInvalido(Param("pFaseamento"));
      !porque.empty())
    throw pl::EnParam(Item("pFaseamento"), porque);
  // Only code 12001 depends on the approval dates. The competence is tested first because
  // HomologacaoInformada binds it in its query.
  if (Ligado(lista, "12001")) {
    if (Compet() == 0 || Compet() < pl::EncodeDate(1890, 1, 1))
      throw pl::Exception(
          "A data de homologação das folhas complementares não foi informada ou a data informada é anterior a "
          "01/01/1890, ajustar e realizar a geração dos periódicos novamente.");
    if (!HomologacaoInformada()) throw pl::Exception(FMsg);
  }
  // A reopening has to stand alone: 12981 and 12982 may go together, but 12981 with 12991 is
  // refused. Since both closing codes are in the refused list, one validation asks at most one of
  // the two questions below.
  const bool s1298 = Ligado(lista, "12981") || Ligado(lista, "12982");
  if (s1298) {
    for (const char* outro : {"12001", "12002", "1210", "1250", "1260", "1270", "12801", "12802", "12951", "12952",
                              "12991", "12992", "1300"})
      if (Ligado(lista, outro)) throw pl::Exception("Não é possível gerar o evento S-1298 junto de outros eventos.");
    // The result is compared with a button's position. Here "Não" comes first, so yes is 1; in the
    // closing question below "Sim" comes first and yes is 0. Changing the order of the captions
    // means changing the comparison. A no does not stop the validation, it only leaves the flag
    // false.
    FConfirmadaGeracaoS1298 =
        pl::nMessageDlg("ATENÇÃO!!!\r\nA reabertura do período gera a necessidade de uma retificação da DCTFWeb.\r\n"
                        "A partir de 1º de julho de 2022 as retificações realizadas fora do prazo de entrega da "
                        "declaração poderão gerar multas.\r\nDeseja prosseguir com a reabertura?",
                        pl::mtConfirmation, {"Não", "Sim"}) == 1;
  }
  if (Ligado(lista, "12991") || Ligado(lista, "12992"))
    FConfirmadaGeracaoS1299 =
        pl::nMessageDlg("ATENÇÃO!!!\r\nÉ importante que a geração do Arquivo Sefip e os cálculos das Guias de INSS e "
                        "IRRF já tenham sido realizados, para posterior fechamento através do evento S-1299.\r\n"
                        "Deseja prosseguir?",
                        pl::mtConfirmation, {"Sim", "Não"}) == 0;
}

// The companies of the selection, split at ";" (an entry that is not a
// plain number, such as a range, counts as company 0 and never passes), that
// calculate the employer contribution as eSocial does at the competence.
std::vector<int> TnMoxDPeSocialGerarEventosIniciaisPeriodicos::EmpresasCalculoPatronal() {
  std::vector<int> r;
  const std::string selecao = pl::Trim(Param("pCodigoEmpresa"));
  // A choice made by group alone ends here with an empty list; Executar tests the group code
  // separately for that case.
  if (selecao.empty()) return r;
  for (const std::string& parte : pl::StrToStrArray(selecao, ";")) {
    const int empresa = pl::StrToIntDef(pl::Trim(parte), 0);
    if (TnSingletonCursorCfgEmpresaMox::UsarCalculoPatronaleSocial(empresa, Compet())) r.push_back(empresa);
  }
  return r;
}

// Runs the federal tax screen without the clerk: creates it by class name, fills in its parameters
// and calls its Executar. The callers pass indApuracao 1 for the monthly closing and 2 for the
// annual one. With a choice by group, empresas is empty and the group code carries the selection.
void TnMoxDPeSocialGerarEventosIniciaisPeriodicos::GerarImpostoFederal(const std::string& empresas,
                                                                      int indApuracao, const char* modulo) {
  pl::TnComponent* dm = pl::CriarDMNovo("TnDPGerarImpostoFederal");
  try {
    auto* tela = dynamic_cast<pl::TnDMDovodOroza*>(dm);
    // The cast gives null for an object of another type. The throw is inside the try, so the
    // object just created is still destroyed.
    if (tela == nullptr) throw pl::Exception("A classe TnDPGerarImpostoFederal não é uma tela de parâmetros.");
    tela->CriarForm();
    tela->SetMsgTreeExibir(true);
    // Shares this screen's message list, so the lines of the tax run appear together with those of
    // the generator.
    tela->SetMsgTreeLista(GetMsgTreeLista());
    tela->SetControlValues("pCodigoEmpresa", empresas);
    tela->SetControlValues("pCodigoGrupoProc", pl::Trim(Param("pCodigoGrupoProc")));
    tela->Item("pCompet").SetAsDate(Compet());
    tela->SetControlValues("pIndApuracao", std::to_string(indApuracao));
    tela->Executar();
  } catch (...) {
    // This method owns the raw pointer, so it is destroyed here before the error goes on, and once
    // more below for the normal path.
    pl::DestruirDMDefinitivo(dm);
    throw;
  }
  pl::DestruirDMDefinitivo(dm);
  // Reached only when the tax run did not throw.
  pl::DestruirDM(modulo);
}

// Runs in three stages: the generator, then the federal tax screen for a closing, then a check
// that each closing asked for is really there. An exception in one stage skips those after it.
void TnMoxDPeSocialGerarEventosIniciaisPeriodicos::Executar() {
  TnDMDovodOroza::Executar();
  TRecarregarCfg cfg;
  const std::string lista = pl::Trim(Param("pEventoInicialPeriodico"));
  const pl::TDateTime compet = Compet();
  {
    // The block ends the generator's life before the tax stage begins. The pointer is there
    // because the two branches below use different constructors.
    std::unique_ptr<TnmoxOGerarEventosIniciaisPeriodicos> g;
    if (pl::EhCloud()) {
      g = std::make_unique<TnmoxOGerarEventosIniciaisPeriodicos>(GetMsgTreeLista());
      g->SetExibirMsgTree(GetMsgTreeExibir());
      g->SetClassDovodOroza(this);
    } else {
      g = std::make_unique<TnmoxOGerarEventosIniciaisPeriodicos>(
          TnmoxOGerarEventosIniciaisPeriodicos::TListaMensagem{GetMsgTreeLista()});
    }
    // Asked only when the parameter is "1". On a no the setter is not called and the generation
    // goes on without the immediate transmission.
    if (pl::Trim(Param("pTransDCTFWeb")) == "1" &&
        pl::nMessageDlg("Deseja realmente solicitar a transmissão imediata da DCTFWeb?", pl::mtConfirmation,
                        {"Sim", "Não"}) == 0)
      g->SetTransDCTFWeb(pl::StrToIntDef(pl::Trim(Param("pTransDCTFWeb")), 0));
    g->SetEventosSelecionados(lista);
    g->SetCodigoGrupoProc(pl::StrToIntDef(pl::Trim(Param("pCodigoGrupoProc")), 0));
    // The period is the whole month of the competence. For 15/02/2024 it runs from 01/02/2024 to
    // 29/02/2024; DateOf cuts off the time that EndOfTheMonth carries.
    g->SetDataInicial(pl::StartOfTheMonth(compet));
    g->SetDataFinal(pl::DateOf(pl::EndOfTheMonth(compet)));
    g->SetEmpresas(pl::Trim(Empresas()));
    g->SetEstabs(pl::Trim(Param("pEstabs")));
    g->SetCompetInicial(compet);
    g->SetCodigoFuncContr(pl::Trim(Param("pCodigoFuncContr")));
    g->SetCodigoTerc(pl::Trim(Param("pCodigoTerc")));
    g->SetFaseamento(pl::Trim(Param("pFaseamento")));
    g->SetExclusaoApuracaoS1250(pl::StrToIntDef(pl::Trim(Param("pINDEXCAPURS1250")), 0));
    g->SetConfirmadaGeracaoS1298(FConfirmadaGeracaoS1298);
    g->SetConfirmadaGeracaoS1299(FConfirmadaGeracaoS1299);
    g->SetEhCalculoAutomatizado(false);
    // The remunerations, payments and closing of results that read what
    // changed since are named (their events are named again, to be made
    // anew, once they are calculated).
    pl::TnAviso desatualizados(GetMsgTreeLista());
    // The search for outdated results is made only if one of these five codes is ticked. What it
    // finds is listed as a notice and does not stop the generation.
    if ((Ligado(lista, "12001") || Ligado(lista, "12002") || Ligado(lista, "1210") ||
         Ligado(lista, "12991") || Ligado(lista, "12992")) &&
        NomearResultadosDesatualizados(
            Empresas(), compet,
            "A geração dos eventos periódicos do eSocial de " + pl::FormatDateTime("mm/yyyy", compet),
            desatualizados) > 0)
      desatualizados.Listar();
    // If this call throws, or the refusal test after it does, no federal tax is calculated; the
    // configuration cache is still reloaded on the way out.
    g->Executar();
    // Nothing of what was asked recorded, every event refused: a refusal.
    if (const std::size_t n = g->RecusasSemGravacao(); n > 0)
      throw pl::EnParam("pEventoInicialPeriodico",
                        "Nenhum evento gravado: " + std::to_string(n) +
                            " evento(s) recusado(s), cada um nomeado acima com o que fazer antes (o evento "
                            "anterior do trabalhador aguarda o retorno do eSocial, ou um pagamento em vigor "
                            "nomeia a remuneração a excluir).");
  }
  // Federal tax follow-up of a closing; a closing asked that left a
  // company's competence without one ends with an error after it (the
  // apuração stands on its own). A competence closed already, pending or
  // processed, is nothing to do.
  std::string empresas;
  // Companies 3 and 12 become "3;12".
  for (int e : EmpresasCalculoPatronal()) empresas += (empresas.empty() ? "" : ";") + std::to_string(e);
  // The group code is tested too because a choice by group alone leaves empresas empty.
  if (!empresas.empty() || !pl::Trim(Param("pCodigoGrupoProc")).empty()) {
    if (Ligado(lista, "12991")) GerarImpostoFederal(empresas, 1, "ADMImpostoFederalMensal");
    // The annual calculation follows 12992 only when the competence is in December.
    if (Ligado(lista, "12992") && pl::MonthOf(compet) == 12)
      GerarImpostoFederal(empresas, 2, "ADMImpostoFederalAnual");
  }
  // Repeats the conditions of the tax calls, so that a closing is checked for exactly the
  // calculations they cover. With 12992 alone outside December the list stays empty and the run
  // ends here.
  std::vector<int> apuracoes;
  if (Ligado(lista, "12991")) apuracoes.push_back(1);
  if (Ligado(lista, "12992") && pl::MonthOf(compet) == 12) apuracoes.push_back(2);
  if (apuracoes.empty()) return;
  std::string abertas;
  // Walks the companies of Empresas(), group included, and not just those that went to the tax
  // screen.
  const auto selecao = pl::CriarListaEmpresa(Empresas());
  for (selecao->First(); !selecao->Eof(); selecao->Next()) {
    const int empresa = selecao->Fields(0)->AsInteger();
    // A company this test turns down is not expected to have a closing and is not reported.
    if (!pl::TnMoxeSocialGravarEventoS1299::ValidarGeracaoEventoS1299Matriz(empresa)) continue;
    // A result of 0 means no closing in force. Company 3 lacking both is listed as "3, 3 (13º)".
    for (int ind : apuracoes)
      if (pl::TnMoxeSocialGravarEventoS1299::PegarFechamentoVigente(empresa, pl::StartOfTheMonth(compet),
                                                                    ind) == 0)
        abertas += (abertas.empty() ? "" : ", ") + std::to_string(empresa) + (ind == 2 ? " (13º)" : "");
  }
  // Written as an error line and not thrown, since the events and taxes were already handled in
  // the stages above.
  if (!abertas.empty())
    MsgTree(pl::ntMsgErro,
            "Competência " + pl::FormatDateTime("mm/yyyy", compet) +
                " não fechada: nenhum fechamento dos eventos periódicos (S-1299) da(s) empresa(s) " +
                abertas + "; as linhas acima dizem por quê.");
}

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnMoxDPeSocialGerarEventosIniciaisPeriodicos);
