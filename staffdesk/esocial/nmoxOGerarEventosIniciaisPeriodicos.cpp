/*
 * Generates the periodic eSocial events of a selection of companies over a range of competences
 * and tells the user what was recorded and what was not. Executar resolves the companies, notes
 * where the transaction codes stand and hands the establishment rows to ProcessarEmpresas, which
 * sets the current company in the members and calls GerarEventosEmpresa. That method walks the
 * competences and either runs the full sequence of RodarEtapas or, where no calculation period
 * exists, the few events still possible. EmTransacao commits each step by itself, so a failure or
 * a stop keeps the earlier steps. The Gerar steps take their input from members such as
 * FCodigoEmpresa and FCompetAtual, which must therefore be set before them.
 */
#include "staffdesk/esocial/nmoxOGerarEventosIniciaisPeriodicos.h"

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/brand/ProcessoCritico.h"
#include "platform/core/Config.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/Format.h"
#include "platform/core/Interrupcao.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SQLDataSet.h"
#include "platform/db/SqlFiltros.h"
#include "platform/ledger/TnUtilDataFaseamentoeSocial.h"
#include "platform/ledger/eSocialEventos.h"
#include "platform/ledger/eSocialGravacao.h"
#include "platform/ledger/eSocialMox.h"
#include "platform/ledger/eSocialUtil.h"
#include "platform/screens/DM.h"
#include "platform/ui/Aviso.h"
#include "platform/ui/Progresso.h"
#include "wagecore/run-and-flow/nmoxOControleCalculo.h"

namespace staffdesk {

namespace {

const char kEmExecucao[] =
    "A geração dos Eventos Iniciais/Periódicos já está em execução na(s) empresa(s) selecionada(s). Aguarde o fim "
    "do processamento para prosseguir com a operação. Dependendo do volume de dados isso pode levar alguns "
    "minutos.";

// Besides being shown, this text marks a heading already in place: ProcessarEmpresas looks for it
// at the start of FMensagemAdicional before adding it.
const char kCorteS1250[] =
    "O evento S-1250 não será gerado, pois a partir de 21/07/2021 as informações contempladas no S-1250 passam a "
    "ser enviadas pelo evento R-2055 na EFD-Reinf.\r\nExistindo a necessidade de retificar/excluir os dados "
    "anteriores à competência 07/2021 será necessário enviar o S-1299 com o campo \"Exclusão Apuração S-1250\" "
    "preenchido com 'Sim' e posteriormente realizar o envio do R-2055 por meio do EFD-Reinf.\r\n";

const char kTituloSimplificado[] =
    "As Empresas selecionadas abaixo utilizam a versão do leiaute do eSocial Simplificado e por isso os eventos "
    "S-1250, S-1295 e S-1300 não serão gerados:";

// The domestic-employer/MEI site configuration of a company (BuscarConfigSite):
// whether it sends with a digital certificate of its own.
bool UsaCertificadoSite(int empresa) {
  // A company without a row in this table counts as having no certificate, as does a value other
  // than "1".
  auto ds = pl::ExecutarSQL("SELECT USACERTIFICADO FROM ESOCIALCFGSITEDOMESTICOMEI WHERE CODIGOEMPRESA = :E",
                            pl::VarArrayOf({empresa}));
  return !ds->IsEmpty() && pl::Trim(ds->Fields(0)->AsString()) == "1";
}

// The S-1202 options are offered by the installation (setting "HabilitaEventoS1202").
bool S1202Habilitado() { return pl::nConfig().GetBool("HabilitaEventoS1202"); }

// The transactions of the selection from `codigo` on (code -> company and
// event): taken before a run with the sequence's next code, they are the
// rows already there that no sequence handed out (imported with their own
// codes); after it, what the run recorded besides them.
std::map<std::int64_t, std::pair<int, std::string>> TransacoesDesde(const std::string& empresas,
                                                                   std::int64_t codigo) {
  // FilterInterval brings its own connective, since its text is appended directly after the first
  // condition.
  auto ds = pl::ExecutarSQL("SELECT CODIGOESOCIALTRANSACAO, CODIGOEMPRESA, EVENTO FROM ESOCIALTRANSACAO WHERE "
                            "CODIGOESOCIALTRANSACAO >= :C" + pl::FilterInterval("CODIGOEMPRESA", empresas),
                            pl::VarArrayOf({static_cast<long long>(codigo)}));
  std::map<std::int64_t, std::pair<int, std::string>> r;
  for (ds->First(); !ds->Eof(); ds->Next())
    r[ds->Fields(0)->AsLargeInt()] = {ds->Fields(1)->AsInteger(), pl::Trim(ds->Fields(2)->AsString())};
  return r;
}

// What a run recorded, per company and event ("Empresa 1: 8 evento(s)
// gravado(s): S-1200 7, S-1299 1."): the transactions from `codigo` on that
// were not in `antes`.
std::vector<std::string> EventosGravados(const std::string& empresas, std::int64_t codigo,
                                         const std::map<std::int64_t, std::pair<int, std::string>>& antes) {
  // Counts by difference: the rows are read again and those in `antes` are skipped. If the next
  // code was 100 and an imported row already had 105, a run that records 101 and 102 counts two
  // events, not three.
  std::map<int, std::map<std::string, int>> porEmpresa;
  for (const auto& [c, t] : TransacoesDesde(empresas, codigo))
    if (!antes.count(c)) ++porEmpresa[t.first][t.second];
  return TextoEventosPorEmpresa(porEmpresa, "gravado(s)");
}

}  // namespace

// The separator goes only between texts: {"a", "b"} with "; " gives "a; b", and an empty list
// gives an empty text.
std::string JuntarTextos(const std::vector<std::string>& textos, const char* separador) {
  std::string r;
  for (const std::string& t : textos) r += (r.empty() ? "" : separador) + t;
  return r;
}

// The maps are ordered, so the lines come by ascending company number and the events of a line by
// name, whatever order they were recorded in. A company without events has no entry and gets no
// line.
std::vector<std::string> TextoEventosPorEmpresa(const std::map<int, std::map<std::string, int>>& porEmpresa,
                                                const char* verbo) {
  std::vector<std::string> r;
  for (const auto& [empresa, eventos] : porEmpresa) {
    int total = 0;
    std::string lista;
    for (const auto& [evento, n] : eventos) {
      total += n;
      lista += (lista.empty() ? "" : ", ") + evento + " " + std::to_string(n);
    }
    r.push_back("Empresa " + std::to_string(empresa) + ": " + std::to_string(total) + " evento(s) " + verbo +
                ": " + lista + ".");
  }
  return r;
}

// The other constructors delegate to this one, so FAvisos exists however the object was made and
// the notices need no null test on it.
TnmoxOGerarEventosIniciaisPeriodicos::TnmoxOGerarEventosIniciaisPeriodicos()
    : FAvisos(std::make_unique<pl::TnAviso>()) {}

// Giving a tree does not turn it on: Executar lists to it only while FExibirMsgTree is set.
TnmoxOGerarEventosIniciaisPeriodicos::TnmoxOGerarEventosIniciaisPeriodicos(pl::ITreeMessager* _AMsgListaTree)
    : TnmoxOGerarEventosIniciaisPeriodicos() {
  FMsgListaTree = _AMsgListaTree;
}

TnmoxOGerarEventosIniciaisPeriodicos::TnmoxOGerarEventosIniciaisPeriodicos(TListaMensagem _AMsgLista)
    : TnmoxOGerarEventosIniciaisPeriodicos() {
  FMsgLista = _AMsgLista.Lista;
}

// Defined here, where the includes make the types held by unique_ptr complete, as their deletion
// requires.
TnmoxOGerarEventosIniciaisPeriodicos::~TnmoxOGerarEventosIniciaisPeriodicos() = default;

// --- notices ---------------------------------------------------------------------------

void TnmoxOGerarEventosIniciaisPeriodicos::AddMensagem(int tipo, const std::string& texto) {
  // Notices have two ways out. With the tree on and a FClassDovodOroza present they are delivered
  // at once; otherwise they gather in FAvisos by type and are shown when Executar lists them.
  if (FExibirMsgTree && FClassDovodOroza != nullptr) {
    FClassDovodOroza->MsgTree(tipo, texto, 0);
    return;
  }
  switch (tipo) {
    case pl::ntMsgErro: FAvisos->AddErro(texto); break;
    case pl::ntMsgAviso: FAvisos->AddAviso(texto); break;
    case pl::ntMsgIncosistencia: FAvisos->AddInconsistencia(texto); break;
    case pl::ntMsgSQL: FAvisos->AddSQL(texto); break;
    case pl::ntMsgInformacao: FAvisos->AddInformacao(texto); break;
    case pl::ntMsgExclusao: FAvisos->AddExclusao(texto); break;
    // A type without a method of its own is still kept, under its number.
    default: FAvisos->Add(tipo, texto);
  }
}

void TnmoxOGerarEventosIniciaisPeriodicos::AddTitulo(const std::string& texto) {
  // Makes the same choice as AddMensagem, so that a title lands in the same place as the messages
  // that follow it.
  if (FExibirMsgTree && FClassDovodOroza != nullptr)
    FClassDovodOroza->MsgTree(texto, 0);
  else
    FAvisos->AddTituloMensagem(texto, pl::ntMsgConfirmacao);
}

// --- the run ----------------------------------------------------------------------------

void TnmoxOGerarEventosIniciaisPeriodicos::Executar() {
  FProgresso = pl::CriarProgresso(nullptr);
  // Frees the progress display on every way out, since the steps below may throw.
  struct TLiberarProgresso {
    std::unique_ptr<pl::TnFraProgresso>& p;
    ~TLiberarProgresso() { p.reset(); }
  } liberarProgresso{FProgresso};
  FProgresso->MostrarMultiplo(nullptr);
  // The object can be run again, so companies noted by an earlier run are dropped here.
  FEmpresasIgnorar.clear();

  std::string empresas = pl::Trim(pl::EmpresasGrupoCalculo(FCodigoGrupoProc, FEmpresas, true));
  // An empty selection selects no company (the filter of an empty text
  // would take them all).
  if (empresas.empty()) empresas = "-1";
  // The three writers are made once per run and shared by its companies and competences. They
  // gather the lists of withdrawn, refused or replaced events that the closing notices read, which
  // making them anew per company would split.
  FEventoS1200 = std::make_unique<pl::TnMoxeSocialGravarEventoS1200>(empresas, FCompetInicial, 0, true);
  FEventoS1202 = std::make_unique<pl::TnMoxeSocialGravarEventoS1202>(empresas, FCompetInicial, 0, true);
  FEventoS1210 = std::make_unique<pl::TnMoxeSocialGravarEventoS1210>(empresas, FCompetInicial, 0, true);
  recusasS1200_ = recusasS1210_ = recusasSemGravacao_ = rubricasS1200_ = 0;
  FFechamentosProcessados.clear();
  FVigentesMendados.clear();
  // Covers the exits by exception. On the normal way the writers are freed earlier, and resetting
  // an empty unique_ptr again does nothing.
  struct TLiberarEscritores {
    TnmoxOGerarEventosIniciaisPeriodicos& g;
    ~TLiberarEscritores() {
      g.FEventoS1200.reset();
      g.FEventoS1202.reset();
      g.FEventoS1210.reset();
    }
  } liberarEscritores{*this};

  // The last-establishment marks must be in the rows before ProcessarEmpresas reads them, because
  // company-level events run only on a marked row.
  auto linhas = SelecionarEmpresas(empresas);
  MarcarUltimoEstab(*linhas);
  // The payroll read and marked as generated stays as it was read: no
  // calculation of the companies runs meanwhile (one running refuses this
  // run before any event is recorded, naming who holds it), and none
  // starts under it.
  std::vector<int> selecionadas;
  // The rows are per establishment, so a company with three establishments enters this list three
  // times.
  for (linhas->First(); !linhas->Eof(); linhas->Next())
    selecionadas.push_back(linhas->FieldByName("CODIGOEMPRESA")->AsInteger());
  linhas->First();
  // A local object, so the mark lasts until Executar returns or throws, notices included.
  const TnMarcaCalculoTrabalho marca(selecionadas, TnTrabalhoMarca::GeracaoPeriodicoseSocial);
  // Taken before the first step: it is the line between what was there and what this run records.
  // The call uses up one number of the sequence.
  const std::int64_t codigo = pl::PegarProximaSequence("GEN_CODIGOESOCIALTRANSACAO");
  const auto antes = TransacoesDesde(empresas, codigo);
  FPrimeiraTransacao = codigo;
  FJaExistentes.clear();
  // The codes found at or above the line are also kept in a member, where the Gerar steps can
  // reach them.
  for (const auto& [c, t] : antes) FJaExistentes.insert(c);
  FSemCalculo.clear();
  pl::TomarFechamentoseSocialRenovados();  // what an earlier run left untold
  pl::TomarRubricaseSocialDeclaradas();
  try {
    ProcessarEmpresas(*linhas);
  } catch (const pl::EAbort&) {
    // Stopped between two steps: each step committed on its own, and what
    // they recorded stays; the closing message says what.
    std::string texto;
    // Read back from the table rather than counted along the way, so it names just what was
    // committed; the step that was stopped does not appear.
    for (const std::string& g : EventosGravados(empresas, codigo, antes)) texto += (texto.empty() ? "" : " ") + g;
    if (!texto.empty())
      pl::InformarTrabalhoMantido("Os eventos gravados antes da interrupção permanecem: " + texto +
                                  " Os demais não foram gerados.");
    // The stop goes on to the caller; only the message was added.
    throw;
  } catch (const std::exception&) {
    // A step that fails undoes only itself: the steps committed before it
    // stay, and the run says so beside its failure.
    const std::string texto = JuntarTextos(EventosGravados(empresas, codigo, antes), " ");
    if (!texto.empty()) {
      AddMensagem(pl::ntMsgAviso,
                  "Os eventos gravados antes do erro permanecem (cada etapa é gravada por si): " + texto +
                      " Os demais não foram gerados.");
      // The exception passes over the listing at the end of the method, so notices gathered in
      // FAvisos have to be listed here or they would be lost.
      pl::ITreeMessager* destino = FExibirMsgTree ? FMsgListaTree : FMsgLista;
      if (!FExibirMsgTree) {
        if (destino != nullptr)
          FAvisos->Listar(*destino);
        else
          FAvisos->Listar();
      }
    }
    throw;
  }

  // The events eSocial holds processed without a receipt, not recorded again.
  std::vector<std::string> semRecibo = FEventoS1200->ProcessadosSemRecibo();
  for (const std::string& e : FEventoS1210->ProcessadosSemRecibo()) semRecibo.push_back(e);
  // The writers' lists are copied to locals before the writers are freed below. A list first asked
  // for after the reset would go through a null pointer.
  const std::vector<std::string> semPagamento = FEventoS1210->SemPagamento();
  const std::vector<std::string> retirados = FEventoS1210->Retirados();
  const std::vector<std::string> excluidos = FEventoS1210->Excluidos();
  const std::vector<std::string> remuneracoesRetiradas = FEventoS1200->Retirados();
  const std::vector<std::string> remuneracoesExcluidas = FEventoS1200->Excluidos();
  std::vector<std::string> recusadas = FEventoS1200->RecusadasRegravadas();
  for (const std::string& e : FEventoS1210->RecusadasRegravadas()) recusadas.push_back(e);
  const std::vector<std::string> pagamentosMantidos = FEventoS1200->PagamentosMantidos();
  std::vector<std::string> substituidos = FEventoS1200->Substituidos();
  for (const std::string& e : FEventoS1210->Substituidos()) substituidos.push_back(e);
  const std::vector<std::string> pagamentosRegravados = FEventoS1200->PagamentosRegravados();
  const std::vector<std::string> outrosMeses = FEventoS1210->OutrosMeses();
  const std::vector<std::string> outrosMesesProcessados = FEventoS1210->OutrosMesesProcessados();
  // From here on only the copies are used. S-1202 goes without giving a list to the notices.
  FEventoS1200.reset();
  FEventoS1202.reset();
  FEventoS1210.reset();

  // An automated calculation ends without notices. The renewed closings and declared rubrics are
  // then left untaken, which is why the next run empties both before it starts.
  if (FEhCalculoAutomatizado) return;
  // A competence without a calculation the run closed (a month of payments
  // only) is not named as one: it holds no remuneration to declare.
  const bool fechamentoPedido = Ligado(12991) || Ligado(1299);
  // These companies were put aside until the closings had run. One is named unless a closing was
  // asked for and a monthly one (apuração 1) is now in force for the competence.
  for (const auto& [compet, empresasSemCalculo] : FSemCalculo)
    for (int e : empresasSemCalculo)
      if (!fechamentoPedido || pl::TnMoxeSocialGravarEventoS1299::PegarFechamentoVigente(e, compet, 1) == 0)
        FEmpresasIgnorar[compet] += std::to_string(e) + ";";
  for (const auto& [compet, codigos] : FEmpresasIgnorar) {
    std::string lista = pl::StringReplace(codigos, ";", ",");
    // Each code was appended with a separator after it, so the last one is cut off.
    if (!lista.empty()) lista.pop_back();
    // the companies once each, for the command quoted
    std::string empresasDoComando;
    // The same company can stand in the text several times, once per establishment. From "5;5;8;"
    // the command gets "5;8", and since that is more than one company the argument is put in
    // quotes.
    std::set<std::string> vistas;
    for (const std::string& e : pl::StrToStrArray(codigos, ";"))
      if (!pl::Trim(e).empty() && vistas.insert(pl::Trim(e)).second)
        empresasDoComando += (empresasDoComando.empty() ? "" : ";") + pl::Trim(e);
    const std::string pEmpresas =
        vistas.size() > 1 ? "\"pEmpresas=" + empresasDoComando + "\"" : "pEmpresas=" + empresasDoComando;
    // A closing asked for a month without movement: how it is closed (the
    // closing needs the month's calculation period, not a calculation).
    const bool fechamento = Ligado(12991) || Ligado(12992) || Ligado(1299);
    AddMensagem(
        pl::ntMsgIncosistencia,
        pl::Format(
            "As Empresas selecionadas não possuem cálculo na competência %s. Evento não gerado para: %s",
            {pl::FormatDateTime("mm/yyyy", compet), lista}) +
            (fechamento
                 ? ". Uma competência sem movimento (nenhum contrato em vigor, nada a pagar) é fechada "
                   "assim: crie o período de cálculo mensal da competência "
                   "(TnMoxDPCriarPeriodoCalculoAutomatico pCodigoTipoCalc=1 pCompetencia=" +
                       pl::FormatDateTime("mm/yyyy", compet) + " " + pEmpresas +
                       ") e gere o fechamento (S-1299) de novo; sem remuneração nem pagamento, ele declara a "
                       "competência sem movimento. Com contratos em vigor, calcule a folha mensal do período "
                       "antes."
                 : std::string()));
  }
  if (!FFechamentosProcessados.empty()) {
    std::string lista;
    for (const std::string& f : FFechamentosProcessados) lista += (lista.empty() ? "" : ", ") + f;
    AddMensagem(pl::ntMsgInformacao,
                std::to_string(FFechamentosProcessados.size()) +
                    " fechamento(s) (S-1299) não gerado(s) de novo: a competência já está fechada por um fechamento "
                    "processado pelo eSocial, sem reabertura (S-1298) depois dele (empresa e competência: " +
                    lista + ").");
  }
  if (!semRecibo.empty()) {
    std::string lista;
    for (const std::string& e : semRecibo) lista += (lista.empty() ? "" : "; ") + e;
    AddMensagem(
        pl::ntMsgAviso,
        std::to_string(semRecibo.size()) +
            " evento(s) não gerado(s) de novo: o eSocial já processou o evento da mesma chave, registrado "
            "sem recibo (importado de um arquivo que não o trazia); sem o recibo ele não pode ser "
            "retificado, e um novo original seria recusado como duplicado. Importe-o com o recibo para "
            "retificá-lo se o cálculo mudou: " +
            lista + ".");
  }
  // These arrive as complete sentences and are passed on one by one, unlike the lists that are
  // counted and joined into a single notice.
  for (const std::string& a : pagamentosMantidos) AddMensagem(pl::ntMsgAviso, a);
  // The events never sent that a recalculation changed, replaced.
  if (!substituidos.empty()) {
    std::string lista;
    for (const std::string& e : substituidos) lista += (lista.empty() ? "" : "; ") + e;
    AddMensagem(pl::ntMsgInformacao, std::to_string(substituidos.size()) +
                                         " evento(s) ainda não enviado(s) substituído(s) por um novo, de valores "
                                         "diferentes: " +
                                         lista + ".");
  }
  // The pending payments of a remuneration recorded again, after it.
  if (!pagamentosRegravados.empty())
    AddMensagem(
        pl::ntMsgInformacao,
        std::to_string(pagamentosRegravados.size()) +
            " pagamento(s) (S-1210) ainda não enviado(s) que paga(m) uma remuneração (S-1200) gravada "
            "agora, gravado(s) de novo depois dela (o eSocial só aceita o pagamento de um "
            "demonstrativo que um evento já recebido declara): " +
            JuntarTextos(pagamentosRegravados, "; ") + ".");
  // Another month's pending payments of what this month pays now.
  if (!outrosMeses.empty())
    AddMensagem(pl::ntMsgAviso,
                std::to_string(outrosMeses.size()) +
                    " pagamento(s) (S-1210) ainda não enviado(s) de outro mês que pagava(m) um demonstrativo "
                    "que o mês gerado paga agora (a data de pagamento mudou) acertado(s), para que nenhum "
                    "líquido seja declarado pago duas vezes: " +
                    JuntarTextos(outrosMeses, "; ") + ".");
  // Another month's processed payments of what this month pays now.
  if (!outrosMesesProcessados.empty())
    AddMensagem(pl::ntMsgAviso,
                std::to_string(outrosMesesProcessados.size()) +
                    " pagamento(s) (S-1210) já processado(s) pelo eSocial de outro mês que pagava(m) um "
                    "demonstrativo que o mês gerado paga agora (a data de pagamento mudou) acertado(s) no "
                    "eSocial, para que nenhum líquido seja declarado pago duas vezes: " +
                    JuntarTextos(outrosMesesProcessados, "; ") + ".");
  // The pending closings the recorded events came after, replaced by new ones.
  for (const std::string& f : pl::TomarFechamentoseSocialRenovados()) AddMensagem(pl::ntMsgAviso, f);
  // The rubrics the events named and the initial load had not sent.
  for (const auto& [declarada, texto] : pl::TomarRubricaseSocialDeclaradas())
    AddMensagem(declarada ? pl::ntMsgInformacao : pl::ntMsgAviso, texto);
  // Such a worker is left out rather than sent with a payment of zero, and is named so that the
  // gap in the S-1210 events can be explained.
  if (!semPagamento.empty()) {
    std::string lista;
    for (const std::string& e : semPagamento) lista += (lista.empty() ? "" : "; ") + e;
    AddMensagem(pl::ntMsgAviso,
                std::to_string(semPagamento.size()) +
                    " pagamento(s) (S-1210) não gerado(s): o trabalhador não recebeu nenhum valor no "
                    "mês (um líquido de 0,00), e o eSocial exige um pagamento (infoPgto) no evento: " +
                    lista + ".");
  }
  // This notice and the next differ by what eSocial already holds: a payment not yet sent is
  // withdrawn on this side, while a processed one needs an S-3000 exclusion.
  if (!retirados.empty()) {
    const std::string lista = JuntarTextos(retirados, "; ");
    AddMensagem(
        pl::ntMsgAviso,
        std::to_string(retirados.size()) +
            " pagamento(s) (S-1210) ainda não enviado(s) retirado(s) (Excluída Não Processada): o "
            "mês não paga mais nada ao trabalhador (o que o evento pagava é pago em outro mês, ou não é "
            "mais pago), e enviado ele declararia esses pagamentos de novo: " +
            lista + ".");
  }
  if (!excluidos.empty())
    AddMensagem(
        pl::ntMsgAviso,
        std::to_string(excluidos.size()) +
            " pagamento(s) (S-1210) já processado(s) pelo eSocial excluído(s) no eSocial (S-3000): o "
            "mês não paga mais nada ao trabalhador (o que o evento pagava é pago em outro mês, ou não é "
            "mais pago), e o eSocial o teria como pago duas vezes, ou pago sem ser devido: " +
            JuntarTextos(excluidos, "; ") + ".");
  if (!remuneracoesExcluidas.empty())
    AddMensagem(
        pl::ntMsgAviso,
        std::to_string(remuneracoesExcluidas.size()) +
            " remuneração(ões) (S-1200) já processada(s) pelo eSocial excluída(s) no eSocial (S-3000): a "
            "folha não declara mais nada do trabalhador no período (o cálculo dele foi removido), e o "
            "eSocial teria como devidos a remuneração e os tributos dela: " +
            JuntarTextos(remuneracoesExcluidas, "; ") + ".");
  if (!recusadas.empty())
    AddMensagem(
        pl::ntMsgInformacao,
        std::to_string(recusadas.size()) +
            " evento(s) recusado(s) pelo eSocial gravado(s) de novo no lugar do recusado, depois do que "
            "ele precisa (a reabertura do período, a remuneração que declara o demonstrativo "
            "pago): " +
            JuntarTextos(recusadas, "; ") + ".");
  if (!remuneracoesRetiradas.empty())
    AddMensagem(pl::ntMsgAviso,
                std::to_string(remuneracoesRetiradas.size()) +
                    " remuneração(ões) (S-1200) recusada(s) pelo eSocial retirada(s) (Excluída Não "
                    "Processada): a folha não declara mais nada do trabalhador no período, e enviada de "
                    "novo ela seria recusada outra vez: " +
                    JuntarTextos(remuneracoesRetiradas, "; ") + ".");
  if (!FMensagemAdicional.empty()) AddMensagem(pl::ntMsgAviso, FMensagemAdicional);
  // What the run recorded, or that it recorded nothing (the notices above say why).
  const std::vector<std::string> gravados = EventosGravados(empresas, codigo, antes);
  if (gravados.empty()) AddMensagem(pl::ntMsgInformacao, "Nenhum evento gravado.");
  // Set only when the run recorded nothing, and then the sum of the S-1200 and S-1210 refusals;
  // otherwise it keeps the 0 given at the start. With 3 and 2 refusals and no event it is 5.
  if (gravados.empty()) recusasSemGravacao_ = recusasS1200_ + recusasS1210_;
  for (const std::string& g : gravados) AddMensagem(pl::ntMsgInformacao, g);
  // The list chosen may be null, as when no messager was given; the notices are then listed
  // without a destination.
  pl::ITreeMessager* destino = FExibirMsgTree ? FMsgListaTree : FMsgLista;
  if (destino != nullptr)
    FAvisos->Listar(*destino);
  else
    FAvisos->Listar();
}

std::unique_ptr<pl::TnClientDataSet> TnmoxOGerarEventosIniciaisPeriodicos::SelecionarEmpresas(
    const std::string& empresas) {
  // A phase that is not a whole number stops the run here, before the query and before any event.
  // An empty phase sets no condition.
  std::string faseamento;
  if (!pl::Trim(FFaseamento).empty()) {
    int fase = 0;
    if (!pl::TryStrToInt(pl::Trim(FFaseamento), fase))
      throw pl::Exception("'" + pl::Trim(FFaseamento) + "' não é um número inteiro válido");
    faseamento = " AND CFG.FASEAMENTO = " + std::to_string(fase);
  }
  // Gives one row per company and establishment, with the configuration in force today: of those
  // starting 01/01 and 01/09, a run on 15/08 takes the first. The company filter stands inside the
  // MAX subquery. For a company outside the selection the subquery finds nothing, the comparison
  // with NULL fails and the row drops out. The LEFT JOIN keeps companies whose phase has no
  // schedule, and MarcarUltimoEstab depends on the order by company.
  const std::string sql =
      "SELECT E.CODIGOEMPRESA, E.NOMEEMPRESA, CFG.FASEAMENTO, EFPERIODICOS.DATA AS DATAENVIOPERIODICOS, "
      "ES.CODIGOESTAB, 0 AS ULTIMOESTAB, CFG.TIPOAMBIENTE, CFG.CLASSIFTRIB "
      "FROM EMPRESA E JOIN ESTAB ES ON ES.CODIGOEMPRESA = E.CODIGOEMPRESA "
      "JOIN ESOCIALCFG CFG ON CFG.CODIGOEMPRESA = E.CODIGOEMPRESA AND CFG.DATAINICIAL = (SELECT "
      "MAX(C2.DATAINICIAL) FROM ESOCIALCFG C2 WHERE C2.CODIGOEMPRESA = E.CODIGOEMPRESA AND C2.DATAINICIAL <= :HOJE" +
      pl::FilterInterval("C2.CODIGOEMPRESA", empresas) +
      ") LEFT JOIN ESOCIALFASEAMENTO EFPERIODICOS ON EFPERIODICOS.TIPOAMBIENTE = CFG.TIPOAMBIENTE AND "
      "EFPERIODICOS.CODIGOFASEAMENTO = CFG.FASEAMENTO AND EFPERIODICOS.TIPOEVENTO = 3 WHERE 1 = 1" +
      faseamento + pl::FilterInterval("ES.CODIGOESTAB", FEstabs) + " ORDER BY E.CODIGOEMPRESA, ES.CODIGOESTAB";
  auto ds = pl::ExecutarSQL(sql, pl::VarArrayOf({pl::Variant::FromDate(pl::DataAtual())}));
  // Checks the sending dates for event type 3, the same type the schedule was joined on, before a
  // row is processed.
  pl::TneSocialUtil::ValidarDataEnvioFaseamento(*ds, 3);
  return ds;
}

// Expects the rows grouped by company and sets ULTIMOESTAB on the last one of each. For company 1
// with establishments 1 and 2 and company 2 with establishment 1, the second and third rows are
// marked.
void TnmoxOGerarEventosIniciaisPeriodicos::MarcarUltimoEstab(pl::TnClientDataSet& ds) {
  ds.First();
  // With no rows there is nothing to edit, and the marking after the loop would have no record to
  // work on.
  if (ds.Eof()) return;
  int empresa = ds.FieldByName("CODIGOEMPRESA")->AsInteger();
  auto marcar = [&ds] {
    ds.Edit();
    ds.FieldByName("ULTIMOESTAB")->SetAsInteger(1);
    ds.Post();
  };
  for (; !ds.Eof(); ds.Next()) {
    const int atual = ds.FieldByName("CODIGOEMPRESA")->AsInteger();
    if (atual == empresa) continue;
    // A change of company shows only on the first row of the next one, so the cursor steps back to
    // mark and then returns to where it was.
    ds.Prior();
    marcar();
    ds.Next();
    empresa = atual;
  }
  // No change of company follows the last group, so its final row is marked outside the loop.
  ds.Last();
  marcar();
  ds.First();
}

void TnmoxOGerarEventosIniciaisPeriodicos::ProcessarEmpresas(pl::TnClientDataSet& ds) {
  const bool s1250 = Ligado(1250);
  for (ds.First(); !ds.Eof(); ds.Next()) {
    // These members are the input of the steps called below and are set again for each row, so a
    // step must not be run outside this loop without them.
    FCodigoEmpresa = ds.FieldByName("CODIGOEMPRESA")->AsInteger();
    FCodigoEstab = ds.FieldByName("CODIGOESTAB")->AsInteger();
    FUltimoEstab = ds.FieldByName("ULTIMOESTAB")->AsInteger() == 1;
    FNomeEmpresa = pl::Trim(ds.FieldByName("NOMEEMPRESA")->AsString());
    const pl::TeSocialCFGEmpresa cfg = pl::eSocialMox().PegarCFGEmpresa(FCodigoEmpresa, false);
    FTipoAmbiente = cfg.TipoAmbiente;
    FFaseamentoEmpresa = cfg.Faseamento;
    FLeiauteSimplificado = pl::TneSocialUtil::EhLeiauteSimplicado01_00_00(FCodigoEmpresa);
    // The first competence accepted for classification 22 depends on the environment: October 2021
    // for TipoAmbiente 1 and July 2017 for the others.
    const pl::TDateTime limite = cfg.TipoAmbiente == 1 ? pl::EncodeDate(2021, 10, 1) : pl::EncodeDate(2017, 7, 1);

    // Classifications 21 and 22 without a certificate of their own take a path of their own. 21 is
    // generated directly, while 22 also depends on the competence and the layout.
    if ((cfg.ClassifTrib == 21 || cfg.ClassifTrib == 22) && !UsaCertificadoSite(FCodigoEmpresa)) {
      if (cfg.ClassifTrib == 21) {
        GerarEventosEmpresa();
      } else if (FCompetInicial >= limite) {
        const int ativa = pl::StrToIntDef(pl::Trim(pl::PegarValorExternalVar("gCodigoEmpresaAtiva")), 0);
        if (pl::EhLeiauteSimplificado(pl::eSocialMox().VersaoLeiauteEmpresaCache(ativa)))
          GerarEventosEmpresa();
        else
          AddMensagem(pl::ntMsgErro,
                      pl::Format("A Empresa %d - %s tem classificação tributária 22, portanto deve utilizar o layout "
                                 "Simplificado S-1.0 para realizar o envio dos eventos periódicos.",
                                 {FCodigoEmpresa, FNomeEmpresa}));
      } else {
        // Reached when the competence lies before the limit, and nothing is generated. With
        // TipoAmbiente 1, 08/2021 gets the suspension notice, while 05/2021 is passed over without
        // it.
        const pl::TDateTime c = pl::StartOfTheMonth(FCompetInicial);
        if (c == pl::EncodeDate(2021, 7, 1) || c == pl::EncodeDate(2021, 8, 1) || c == pl::EncodeDate(2021, 9, 1))
          AddMensagem(pl::ntMsgErro,
                      "O envio dos eventos periódicos para os contribuintes pessoas físicas ou Segurados Especiais "
                      "está suspenso temporariamente.");
        if (FLeiauteSimplificado) AvisoLeiauteSimplificado();
      }
      // Whatever was decided above, these companies do not go on to the common path, which would
      // generate them a second time.
      continue;
    }
    // From 21/07/2021 the S-1250 asked for is no longer generated for these companies. They are
    // gathered by name here and explained in one notice at the end of the run.
    if (s1250 && pl::DataAtual() >= pl::EncodeDate(2021, 7, 21) && !FLeiauteSimplificado)
      FMensagemAdicional += std::to_string(FCodigoEmpresa) + " - " + FNomeEmpresa + "\r\n";
    GerarEventosEmpresa();
  }
  // A position other than 0 means the text does not yet start with the explanation, which is then
  // put in front of the names once.
  if (!FMensagemAdicional.empty() && FMensagemAdicional.rfind(kCorteS1250, 0) != 0)
    FMensagemAdicional = kCorteS1250 + FMensagemAdicional;
  // Reopenings, S-1295 and closings affect whether a period may be calculated, so the periods are
  // brought up to date after the last company.
  if (Ligado(12981) || Ligado(12982) || Ligado(12951) || Ligado(12952) || Ligado(12991) || Ligado(12992) ||
      Ligado(1299)) {
    // The events are already committed by now. A failure here is told as a notice instead of
    // making the whole run look failed.
    try {
      pl::TnMoxeSocialGravarEventoS1298::AtualizaPodeCalcularPeriodoCalculo();
    } catch (const std::exception&) {
      AddMensagem(pl::ntMsgAviso, "Erro ao atualizar período.");
    }
  }
}

void TnmoxOGerarEventosIniciaisPeriodicos::AvisoLeiauteSimplificado() {
  // The notice is given only if one of these events was asked for; a company on the simplified
  // layout is otherwise not mentioned.
  if (!Ligado(1250) && !Ligado(12951) && !Ligado(12952)) return;
  AddTitulo(kTituloSimplificado);
  AddMensagem(pl::ntMsgAviso, pl::Format("Empresa: %0:d - %1:s ", {FCodigoEmpresa, FNomeEmpresa}));
}

// Tells whether the phase schedule lets periodic events (type 3) go for FCompetAtual. A refusal
// also posts a title and an error, so callers put this test last in their conditions: earlier, it
// would complain about an event that was not going to be generated anyway.
bool TnmoxOGerarEventosIniciaisPeriodicos::AtendeFaseamentoEmpresa() {
  switch (FFaseamentoEmpresa) {
    case 2: case 3: case 5: case 6: case 7: case 8: break;
    // Phases outside the list above are not checked against the schedule and pass.
    default: return true;
  }
  if (pl::ControleDataFaseamentoeSocial().AtendeFaseamento(FTipoAmbiente, FFaseamentoEmpresa, FCompetAtual, 3))
    return true;
  AddTitulo(
      "Os eventos Periódicos não foram gerados, pois a data do faseamento é superior a data atual. Consulte o "
      "cronograma de implantação do Grupo ");
  AddMensagem(pl::ntMsgErro,
              pl::TneSocialFaseamentoEnum::GetName(FFaseamentoEmpresa) + " disponibilizado pelo eSocial.");
  return false;
}

void TnmoxOGerarEventosIniciaisPeriodicos::GerarEventosEmpresa() {
  // Without a final competence the run covers the initial one alone.
  if (FCompetFinal == 0) FCompetFinal = FCompetInicial;
  // With a closing selected the months go forward, so that an earlier one is closed before a later
  // one; otherwise they go backward. For 01/2024 to 03/2024 that is 01, 02, 03 with S-1299, and
  // 03, 02, 01 without it.
  const bool avancar = Ligado(12991) || Ligado(12992) || Ligado(1299);
  FCompetAtual = avancar ? FCompetInicial : FCompetFinal;

  // The critical-process lock is taken only where the transmission monitor is not in use.
  const bool comTrava = !pl::eSocialMox().GetUsarMonitorTransmissaoEventos();
  // Refused before the first step of this company. The exception ends the whole run, and companies
  // done before keep their events.
  if (comTrava && !pl::TnProcessoCritico(pl::tpcGeracaoEventoseSocial, FCodigoEmpresa).PodeIniciarProcesso())
    throw pl::Exception(kEmExecucao);
  // Made only after the lock was obtained, so the exception above cannot release a lock held by
  // another session. `ativa` covers the case in which no lock was taken.
  struct TLiberar {
    bool ativa;
    int empresa;
    ~TLiberar() {
      if (!ativa) return;
      // An exception leaving a destructor while another one is in flight would end the program, so
      // it is stopped here.
      try {
        pl::TnProcessoCritico(pl::tpcGeracaoEventoseSocial, empresa).FinalizarProcesso();
      } catch (...) {
        // the lock row stays and is taken over once this session ends
      }
    }
  } liberar{comTrava, FCodigoEmpresa};

  if (FLeiauteSimplificado) AvisoLeiauteSimplificado();
  while (true) {
    // No calculation period in this competence: the full sequence does not run, and the branch
    // below does only what is possible without one.
    if (pl::TnMoxeSocialControleEventosGeral::PegarPeriodoCalculoCompet(FCodigoEmpresa, FCompetAtual, 0) == 0) {
      // The remunerations eSocial holds of a competence whose periods were
      // deleted after processing are mended (excluded, or rectified) first.
      bool mendadas[3] = {false, false, false};
      // Apuração 1 is the monthly payroll and 2 the 13th salary. The number is also the index into
      // mendadas, whose slot 0 stays unused.
      for (int a : {1, 2})
        if ((Ligado(a == 1 ? 12001 : 12002) || PorPerfil(1200, a == 2)) && PermiteApuracao(a) &&
            AtendeFaseamentoEmpresa()) {
          FProgresso->ConfigurarProgressoTotal(
              10, pl::Format("Geração dos Eventos Iniciais - Periódicos - %d", {FCodigoEmpresa}));
          FOperacao = pl::TneSocialTipoOperacao::ntoInclusao;
          EmTransacao([&] { mendadas[a] = GerarS1200Vigentes(a) > 0; });
        }
      // S-1210 goes by payment date: the payments of the month (last
      // month's payroll paid in this one, vacation receipts, terminations)
      // are declared though no calculation period is of this competence.
      if (Ligado(1210) && AtendeFaseamentoEmpresa()) {
        FProgresso->ConfigurarProgressoTotal(10, pl::Format("Geração dos Eventos Iniciais - Periódicos - %d",
                                                            {FCodigoEmpresa}));
        FOperacao = pl::TneSocialTipoOperacao::ntoInclusao;
        EmTransacao([&] { GerarS1210(); });
      }
      // Those payments make it a competence of periodic events: it closes
      // (monthly) once the company's last establishment has sent them.
      // (the company's other establishments come first: the month is not
      // named as one without a calculation for them either)
      const bool podeFechar = (Ligado(12991) || PorPerfil(1299, false)) &&
                              pl::TnMoxeSocialGravarEventoS1299::TemEventoPeriodicoCompetencia(
                                  FCodigoEmpresa, pl::StartOfTheMonth(FCompetAtual));
      // Kept apart from podeFechar because the closing runs only on the last establishment, while
      // the earlier ones must already know that the company is going to be closed.
      const bool fechar = podeFechar && FUltimoEstab && AtendeFaseamentoEmpresa();
      if (fechar) {
        // With S-1210 selected its step has already set up the progress.
        if (!Ligado(1210))
          FProgresso->ConfigurarProgressoTotal(10, pl::Format("Geração dos Eventos Iniciais - Periódicos - %d",
                                                              {FCodigoEmpresa}));
        FOperacao = pl::TneSocialTipoOperacao::ntoInclusao;
        EmTransacao([&] { GerarS1299(1); });
      }
      // A month closed with payments only is reopened as it was closed.
      const bool podeReabrir =
          Ligado(12981) && !pl::TnMoxeSocialGravarEventoS1299::PegarEventoFechamentoCompetencia(
                                FCodigoEmpresa, FCompetAtual, FCompetAtual, 1)
                                .empty();
      const bool reabrir = podeReabrir && FUltimoEstab && AtendeFaseamentoEmpresa();
      // Comes after the monthly closing above, and podeReabrir is read after it too, so a closing
      // recorded just now also counts as one to reopen.
      if (reabrir) {
        FOperacao = pl::TneSocialTipoOperacao::ntoInclusao;
        EmTransacao([&] { GerarS1298(1); });
      }
      // The annual apuração whose 13th's period was deleted after its events
      // were sent (or that stands reopened) closes all the same.
      const bool fecharAnual =
          (Ligado(12992) || PorPerfil(1299, true)) && PermiteApuracao(2) && ApuracaoAnualPendente();
      // The annual closing also waits for the last establishment, while fecharAnual already keeps
      // the earlier ones from naming the company below.
      if (fecharAnual && FUltimoEstab && AtendeFaseamentoEmpresa()) {
        FOperacao = pl::TneSocialTipoOperacao::ntoInclusao;
        EmTransacao([&] { GerarS1299(2); });
      }
      // The company is named for what it could not send: any event but the
      // payments, the closing and the reopening it sent, and the
      // remunerations it mended.
      bool outros = (Ligado(12981) && !podeReabrir) || (Ligado(12002) && !mendadas[2]) ||
                    (Ligado(12992) && !fecharAnual);
      // None of these can be generated without a calculation period, so one of them selected is
      // enough to name the company.
      for (std::int64_t c : {12021, 12022, 1202, 1250, 1260, 1270, 12801, 12802, 12951, 12952, 12982, 1300})
        outros = outros || Ligado(c);
      // Two ways of naming a company. With 1260 selected it goes straight to FEmpresasIgnorar.
      // With only 12001 selected and nothing mended it goes to FSemCalculo, which Executar judges
      // after the closings have run. Both are kept under the first day of the month.
      if (outros)
        FEmpresasIgnorar[pl::StartOfTheMonth(FCompetAtual)] += std::to_string(FCodigoEmpresa) + ";";
      else if (((Ligado(12001) || Ligado(1200)) && !mendadas[1]) ||
               (AlemDoS1210() && !podeFechar && !podeReabrir && !mendadas[1] && !mendadas[2] && !fecharAnual))
        FSemCalculo[pl::StartOfTheMonth(FCompetAtual)].push_back(FCodigoEmpresa);
    } else if (AtendeFaseamentoEmpresa()) {
      FProgresso->ConfigurarProgressoTotal(10, pl::Format("Geração dos Eventos Iniciais - Periódicos - %d",
                                                          {FCodigoEmpresa}));
      FOperacao = pl::TneSocialTipoOperacao::ntoInclusao;
      RodarEtapas();
    }
    // Steps one month in the direction chosen above. The limit is tested after the step, so the
    // first competence is worked on in every case.
    FCompetAtual = pl::IncMonth(FCompetAtual, avancar ? 1 : -1);
    if (avancar ? !(FCompetFinal >= FCompetAtual) : !(FCompetAtual >= FCompetInicial)) break;
  }
}

// Runs one step in a transaction of its own. The stop is checked before the transaction opens, so
// an interruption leaves nothing to undo. A step that throws is rolled back and the exception goes
// on to Executar, which tells what the earlier steps left recorded.
template <class F>
void TnmoxOGerarEventosIniciaisPeriodicos::EmTransacao(F&& etapa) {
  // A stop asked for is honoured between steps.
  pl::VerificarInterrupcao();
  pl::TnDMConexao* con = pl::nDMConexao();
  con->StartTransaction(1, true, false);
  try {
    etapa();
  } catch (...) {
    con->RollBack(1);
    throw;
  }
  con->Commit(1);
  // Called after the commit, so whoever listens is not told of a step that was rolled back.
  if (AoGravarEtapa) AoGravarEtapa(FCodigoEmpresa);
}

bool TnmoxOGerarEventosIniciaisPeriodicos::Ligado(std::int64_t codigo) const {
  return pl::BitLigado(FEventosSelecionados, codigo);
}

// True when something besides the payments was asked for. A run of S-1210 alone is complete
// without a calculation, so its company is not named as one that needs it.
bool TnmoxOGerarEventosIniciaisPeriodicos::AlemDoS1210() const {
  for (std::int64_t c : {12001, 12002, 1200, 12021, 12022, 1202, 1250, 1260, 1270, 12801, 12802, 12951, 12952, 12981,
                         12982, 12991, 12992, 1299, 1300})
    if (Ligado(c)) return true;
  return false;
}

// The general codes 1200, 1202 and 1299 do not say which apuração is meant, so the calculation
// profile does: 4 is the annual one, 1 and 2 the monthly one, and another profile gives neither.
// With 1299 on and profile 4, the closing run is GerarS1299(2).
bool TnmoxOGerarEventosIniciaisPeriodicos::PorPerfil(std::int64_t codigo, bool anual) const {
  if (!Ligado(codigo)) return false;
  return anual ? FPerfilCalculoAut == 4 : (FPerfilCalculoAut == 1 || FPerfilCalculoAut == 2);
}

// The order matters. Remunerations come before the payments, because eSocial accepts a payment
// only of a statement already declared, and both come before the closing of the competence. Each
// line is a transaction of its own, so a failure in one keeps those above it.
void TnmoxOGerarEventosIniciaisPeriodicos::RodarEtapas() {
  // S-1200, S-1202 and S-1210 run for each establishment. The events from S-1250 on belong to the
  // company and run once, on its last establishment, when the others have recorded theirs.
  const bool ultimo = FUltimoEstab;
  const bool s1202 = S1202Habilitado();
  // The explicit code and the general code with its profile lead to the same step; with both on it
  // still runs once.
  if (Ligado(12001) || PorPerfil(1200, false)) EmTransacao([&] { GerarS1200(1); });
  if (Ligado(12002) || PorPerfil(1200, true)) EmTransacao([&] { GerarS1200(2); });
  if (s1202 && (Ligado(12021) || PorPerfil(1202, false))) EmTransacao([&] { GerarS1202(1); });
  if (s1202 && (Ligado(12022) || PorPerfil(1202, true))) EmTransacao([&] { GerarS1202(2); });
  if (Ligado(1210)) EmTransacao([&] { GerarS1210(); });
  // The counterpart of the notice gathered in ProcessarEmpresas: past this date the step is left
  // out and the company is named there instead.
  if (Ligado(1250) && !FLeiauteSimplificado && pl::Now() <= pl::EncodeDate(2021, 7, 20) && ultimo)
    EmTransacao([&] { GerarS1250(); });
  if (Ligado(1260) && ultimo) EmTransacao([&] { GerarS1260(); });
  if (Ligado(1270) && ultimo) EmTransacao([&] { GerarS1270(); });
  if (Ligado(12801) && ultimo) EmTransacao([&] { GerarS1280(1); });
  if (Ligado(12802) && ultimo) EmTransacao([&] { GerarS1280(2); });
  if (Ligado(12951) && !FLeiauteSimplificado && ultimo) EmTransacao([&] { GerarS1295(1); });
  if (Ligado(12952) && !FLeiauteSimplificado && ultimo) EmTransacao([&] { GerarS1295(2); });
  // Reopenings stand before closings, so with both selected the competence is reopened first and
  // then closed again.
  if (Ligado(12981) && ultimo) EmTransacao([&] { GerarS1298(1); });
  if (Ligado(12982) && ultimo) EmTransacao([&] { GerarS1298(2); });
  if ((Ligado(12991) || PorPerfil(1299, false)) && ultimo) EmTransacao([&] { GerarS1299(1); });
  if ((Ligado(12992) || PorPerfil(1299, true)) && ultimo) EmTransacao([&] { GerarS1299(2); });
  if (Ligado(1300) && !FLeiauteSimplificado && ultimo) EmTransacao([&] { GerarS1300(); });
}

// Entry point that brings the eSocial configuration up to date around the run, so the generator
// starts from current data.
void ExecutarGeradorEventosPeriodicos(TnmoxOGerarEventosIniciaisPeriodicos& gerador) {
  pl::eSocialCfg().AtualizarEmpresas(4, 0, 9999);
  // The second update sits in a destructor so that it also happens when Executar throws, since
  // steps committed before the failure remain.
  struct TDepois {
    ~TDepois() { pl::eSocialCfg().AtualizarEmpresas(4, 0, 9999); }
  } depois;
  gerador.Executar();
}

}  // namespace staffdesk
