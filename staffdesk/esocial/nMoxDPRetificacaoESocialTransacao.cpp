// Rectification of processed eSocial events of a company, selected by
// transaction, event, worker and competence; a transaction whose chain
// already has a live rectification is rectified from the newest transmitted
// one of that chain.
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SQLDataSet.h"
#include "platform/db/SqlFiltros.h"
#include "platform/ledger/eSocialEnums.h"
#include "platform/ledger/eSocialEventos.h"
#include "platform/ledger/eSocialExclusao.h"
#include "platform/ledger/eSocialGravacao.h"
#include "platform/ledger/eSocialMox.h"
#include "platform/ledger/eSocialUtil.h"
#include "platform/ledger/eSocialXmlPeriodicos.h"
#include "platform/screens/DM.h"
#include "platform/screens/Painel.h"
#include "platform/ui/Dialogos.h"
#include "staffdesk/esocial/nmoxOGerarEventosIniciaisPeriodicos.h"

namespace staffdesk {

namespace {

// Origin text handed to MontarRetificacao for each rectification; the S-3000, S-1298 and S-1299
// recorded along the way do not receive it.
const char* const kOrigemRetificacao = "Geração manual pelo processo TnMoxDPRetificacaoESocialTransacao";

// Condition on a numeric column for an interval item of the form. Columns that hold numbers as
// text go through DentroTexto instead, so that both sides are compared as the same type.
std::string Dentro(const char* coluna, const std::string& selecao) {
  return pl::FilterInterval(coluna, selecao, pl::tiNumeric, 0, false);
}
// For ESOCIALDADOS.VALOR, which holds contract and third-party codes as text.
std::string DentroTexto(const char* coluna, const std::string& selecao) {
  return pl::FilterInterval(coluna, selecao, pl::tiString, 0, false);
}

// The period (competence, apuração) a rectification declares the pay or
// payments of: a periodic event's but the closing's and the reopening's, or
// a termination's month when it declares the termination's pay
// (verbasResc: a remuneration of that month for the closing). False when
// none.
bool PeriodoDaRetificacao(const pl::TnTransacaoeSocial& r, pl::TDateTime& compet, int& ind) {
  // Both outputs are set before the first return. A termination keeps indicator 1 and the month of
  // its date, since only the periodic branch reads INDAPURACAO.
  ind = 1;
  compet = pl::StartOfTheMonth(r.Data);
  // The answer is read from the generated XML: a termination without severance pay declares
  // nothing in the month's closing, so it must not cause a reopening.
  if (r.Evento == "S-2299" || r.Evento == "S-2399")
    return pl::MontarXMLTransacaoeSocial(r).find("<verbasResc>") != std::string::npos;
  // The reopening and the closing are periodic events too, but they delimit the period rather than
  // declare pay in it; letting them through would make Passo reopen a period on their account.
  if (!pl::EhEventoPeriodico(r.Evento) || r.Evento == "S-1298" || r.Evento == "S-1299") return false;
  // A null or unreadable INDAPURACAO leaves the indicator at 1. With 2 the period is the annual
  // one, which Passo shows as "2025" instead of "08/2025".
  for (const auto& [coluna, valor] : r.Dados)
    if (coluna == "INDAPURACAO" && !valor.IsNull()) ind = pl::VarToIntDef(valor, 1);
  return true;
}

}  // namespace

// Screen and process in one class. The items are kept consistent by npqDovodOrozaParamChange while
// the user fills them in; Executar then makes two calls to Passo, first for transactions that
// already have a live rectification, then for those that have none. Selecao turns the items into
// the SQL of both passes and of the final list of pending events. Each pass commits by itself and
// only then moves its results to the members, so what Executar reports is what was really
// recorded, even after an error.
class TnMoxDPRetificacaoESocialTransacao : public pl::TnDMDovodOroza {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e) {
    pl::TnAction& a = pl::NovaAction(c, l, e);
    a.Category = "110 Arquivos\\115 eSocial";
    a.SetCaption("eSocial - Retificar Evento");
    a.MenuIndex = 52;
  }
  static std::string PegarVerificaSelecao() { return "CodigoEmpresa"; }
  std::span<const pl::ParamItemDef> FormParams() const override;

  void DataModuleCreate() override {
    TnDMDovodOroza::DataModuleCreate();
    // each pass runs in a transaction of its own
    SetNaoCriarTrans(true);
  }

  // The base configuration runs first, as the code after it works on the controls of the
  // configured form.
  void DepoisConfigurar(pl::TnFrmVisual& form) override {
    SetMsgTreeExibir(true);
    TnDMDovodOroza::DepoisConfigurar(form);
    form.Caption = "Retificação de Evento do eSocial";
    // The lookup offers only transactions that Selecao would accept, because both use
    // PegarFiltroTransacoes. A filter the control already has is kept and narrowed with AND.
    EdFindFieldControl("pCodigoeSocialTransacao").OnFiltroLookup = [](pl::TnFraControle&, std::string& filtro) {
      filtro = pl::Trim(filtro).empty() ? PegarFiltroTransacoes() : filtro + " AND " + PegarFiltroTransacoes();
    };
    // The form starts with no selection apart from the company, so values filled in earlier cannot
    // silently widen or narrow a new run.
    for (const char* a : {"pCodigoeSocialTransacao", "pEmpresa", "pCodigoFuncContr", "pCodigoTerc", "pCompet",
                          "pEventoInicialNaoPeriodico", "pEventoInicialPeriodico"})
      SetControlValues(a, "");
    // The SST list stays closed: Selecao does not read it, and each item change closes it again.
    Fechar("pEventoInicialSST");
  }

  void npqDovodOrozaParamChange(pl::TnpqParamItem& item) override;
  void Executar() override;

  // Only processed, rectifiable transactions: not a batch, bookkeeping 1,
  // no table event and no S-3000.
  static std::string PegarFiltroTransacoes() {
    using St = pl::TneSocialStatusTransacao;
    // The conditions name the alias EST, so a query that uses this filter must give
    // ESOCIALTRANSACAO that alias. The exclusion list of table events is repeated in the pending
    // branch of Selecao; a code added here belongs there too.
    return " EST.STATUS IN (" + pl::TneSocialStatusTransacaoEnum::ValorParaSQL(St::nstProcessado) + "," +
           pl::TneSocialStatusTransacaoEnum::ValorParaSQL(St::nstProcessadoAdvertencia) + ") AND " +
           " EST.OPERACAO <> 6 AND " + " EST.ESCRITURACAO = 1 AND " +
           " NOT (EST.EVENTO IN ('S-1000', 'S-1005', 'S-1010', 'S-1020', 'S-1030', 'S-1040', 'S-1050', 'S-1060', "
           "'S-1070', 'S-1080', 'S-3000')) ";
  }

 private:
  // Trimmed value of an item, so one holding only blanks counts as not filled in.
  std::string V(const char* alias) const { return pl::Trim(Param(alias)); }
  // Clears before disabling, so a closed list cannot leave a forgotten choice in the selection:
  // Selecao reads the values without looking at whether the control is enabled.
  void Fechar(const char* lista) {
    if (!V(lista).empty()) SetControlValues(lista, "");
    EdEnabledField(lista, false);
  }
  void Abrir(const char* lista) { EdEnabledField(lista, true); }
  // Same effect as Fechar for the plain items, but disabling comes first. The value has to go as
  // well, because a disabled item that kept it would still filter.
  void DesabilitarLimpar(const char* alias) {
    EdEnabledField(alias, false);
    if (!V(alias).empty()) SetControlValues(alias, "");
  }
  // The processed transactions the items select (with or without a live
  // rectification); with `pendentes`, those not sent yet instead, of codes
  // below `antesDe` when given.
  std::string Selecao(bool comRetificacao, bool pendentes = false, std::int64_t antesDe = 0);
  // Rectifies one group of transactions in a single database transaction. With `cadeia` it takes
  // those that have a live rectification, without it those that have none.
  void Passo(bool cadeia);

  // True while npqDovodOrozaParamChange adjusts the controls, so that changes it makes itself do
  // not start the rules again.
  bool emRegra_ = false;
  // Totals of the committed passes, reset at the start of each run; exclusions by S-3000 are
  // counted apart from rectifications.
  int retificadas_ = 0, excluidas_ = 0;
  std::set<std::int64_t> vistas_;  // the transactions this run looked at
  // Transactions whose rebuilt content equals what was sent, as "Transação 129 (S-2299)", told at
  // the end and not recorded again.
  std::vector<std::string> semMudanca_;
  // What the committed passes recorded: "4372 (S-2299, retifica 129)",
  // "4371 (S-1298 de 08/2025)".
  std::vector<std::string> gravadas_;
  // The rectified remunerations whose processed payments are told at the
  // end (a payment rectified in the same run is not "kept as declared"):
  // company, CPF, competence, apuração, rectification.
  struct TAvisoPagamento {
    int Empresa;
    std::string Cpf;
    pl::TDateTime Compet;
    int Ind;
    std::int64_t Retificacao;
  };
  std::vector<TAvisoPagamento> avisosPagamento_;
  static const pl::ParamItemDef Form[];
};

// The aliases are the keys used throughout the class as plain strings; renaming one here without
// its uses would break the rules of the screen or the selection. pCodigoEmpresa is the company
// whose transactions are selected, while pEmpresa names the companies in which contracts and third
// parties are looked up.
const pl::ParamItemDef TnMoxDPRetificacaoESocialTransacao::Form[] = {
    {.Alias = "pCodigoEmpresa", .Dicionario = "CODIGOEMPRESA", .Requerid = true},
    {.Alias = "pCodigoeSocialTransacao", .Dicionario = "CODIGOESOCIALTRANSACAO", .ConsultMultSelect = true,
     .Tipo = pl::TnTipoValor::Intervalo},
    {.Alias = "pEmpresa", .Dicionario = "CODIGOEMPRESA", .ConsultMultSelect = true, .Tipo = pl::TnTipoValor::Intervalo},
    {.Alias = "pCodigoFuncContr", .Caption = "Contrato empregado", .Dicionario = "CodigoFuncContr",
     .ConsultMultSelect = true, .Tipo = pl::TnTipoValor::Intervalo},
    {.Alias = "pCodigoTerc", .Caption = "Terceiro", .Dicionario = "CodigoTerc", .ConsultMultSelect = true,
     .Tipo = pl::TnTipoValor::Intervalo},
    {.Alias = "pCompet", .Caption = "Competência", .Dicionario = "DICDATAMESANO"},
    {.Alias = "pEventoInicialNaoPeriodico",
     .Caption = "Eventos não Periódicos",
     .CtrlType = pl::ntcCheckTreeView,
     .CtrlNameValues = "S-2190 Admissão de Trabalhador - Registro Preliminar=S-2190;"
                       "S-2200 Cadastramento Inicial do Vínculo e Admissão/Ingresso de Trabalhador=S-2200;"
                       "S-2205 Alteração de Dados Cadastrais do Trabalhador=S-2205;"
                       "S-2206 Alteração de Contrato de Trabalho=S-2206;"
                       "S-2230 Afastamento Temporário=S-2230;"
                       "S-2250 Aviso Prévio=S-2250;"
                       "S-2260 Convocação para Trabalho Intermitente=S-2260;"
                       "S-2298 Reintegração=S-2298;"
                       "S-2299 Desligamento=S-2299;"
                       "S-2300 Trabalhador Sem Vínculo de Emprego/Estatutário - Início=S-2300;"
                       "S-2306 Trabalhador Sem Vínculo de Emprego/Estatutário - Alteração Contratual=S-2306;"
                       "S-2399 - Trabalhador Sem Vínculo de Emprego/Estatutário - Término=S-2399;",
     .Tipo = pl::TnTipoValor::Opcoes},
    {.Alias = "pEventoInicialPeriodico",
     .Caption = "Relação de Eventos Periódicos",
     .CtrlType = pl::ntcCheckTreeView,
     .CtrlNameValues = "S-1200 Remuneração de trabalhador vinculado ao Regime Geral de Previd. Social=S-1200;"
                       "S-1210 Pagamentos de Rendimentos do Trabalho=S-1210;"
                       "S-1250 Aquisição de Produção Rural=S-1250;"
                       "S-1260 Comercialização da Produção Rural Pessoa Física=S-1260;"
                       "S-1270 Contratação de Trabalhadores Avulsos Não Portuários=S-1270;"
                       "S-1280 Informações Complementares aos Eventos Periódicos=S-1280;"
                       "S-1295 Solicitação de Totalização para Pagamento em Contingência=S-1295;"
                       "S-1298 Reabertura dos Eventos Periódicos=-1;*Folha Normal=S-1298;*13° Salário Integral=S-1298;"
                       "S-1299 Fechamento dos Eventos Periódicos=-1;*Folha Normal=S-1299;*13° Salário Integral=S-1299;"
                       "S-1300 Contribuição Sindical Patronal=S-1300;",
     .Tipo = pl::TnTipoValor::Opcoes},
    {.Alias = "pEventoInicialSST",
     .Caption = "Carga Inicial Eventos SST",
     .CtrlType = pl::ntcCheckTreeView,
     .CtrlNameValues = "S-1060 Tabela de Ambientes de Trabalho=S-1060;S-2210 Comunicação de Acidente de Trabalho=S-2210;"
                       "S-2220 Monitoramento da saúde do trabalhador=S-2220;"
                       "S-2240 Condições Ambientais do Trabalho - Fatores de Risco=S-2240;"
                       "S-2241 Insalubridade/Periculosidade/Aposentadoria Especial=S-2241;",
     .Tipo = pl::TnTipoValor::Opcoes},
};
std::span<const pl::ParamItemDef> TnMoxDPRetificacaoESocialTransacao::FormParams() const { return Form; }

// Keeps the items from contradicting each other. A transaction code replaces all other criteria;
// otherwise contract and third party exclude one another, and the competence decides between the
// two event lists: without it the periodic list is closed, with company, competence and a worker
// the non-periodic one is.
void TnMoxDPRetificacaoESocialTransacao::npqDovodOrozaParamChange(pl::TnpqParamItem& item) {
  TnDMDovodOroza::npqDovodOrozaParamChange(item);
  if (emRegra_) return;
  emRegra_ = true;
  // Resets the flag on every way out, early return and exception included; left true, it would
  // switch the rules off for the rest of the screen's life.
  struct TFim {
    bool& f;
    ~TFim() { f = false; }
  } fim{emRegra_};
  Fechar("pEventoInicialSST");
  // Read after the change: false means the item was just emptied, and then the rules give fields
  // back instead of taking them away.
  const bool mudouComValor = !V(item.Alias.c_str()).empty();
  if (item.Alias == "pCodigoeSocialTransacao" && mudouComValor) {
    for (const char* a : {"pEmpresa", "pCodigoFuncContr", "pCodigoTerc", "pCompet"}) DesabilitarLimpar(a);
    Fechar("pEventoInicialNaoPeriodico");
    Fechar("pEventoInicialPeriodico");
    return;
  }
  // Start from everything enabled, then let the cases below restrict again; a field disabled by an
  // earlier choice would otherwise stay so after that choice is gone.
  for (const char* a : {"pCodigoeSocialTransacao", "pEmpresa", "pCodigoFuncContr", "pCodigoTerc", "pCompet"})
    EdEnabledField(a, true);
  // The state is taken only now, after the SST list was closed and the fields enabled; the cases
  // below rely on these flags and not on the item that changed, except for the last one with a
  // transaction.
  const bool e = !V("pEmpresa").empty(), c = !V("pCodigoFuncContr").empty(), r = !V("pCodigoTerc").empty(),
             k = !V("pCompet").empty(), t = !V("pCodigoeSocialTransacao").empty();
  // Handles the opposite of the worker field in use. Filling in a contract disables and clears the
  // third party; emptying an item only enables the field and leaves its value alone.
  auto outro = [&](const char* alias) {
    if (mudouComValor) DesabilitarLimpar(alias);
    else EdEnabledField(alias, true);
  };
  // Without a competence the periodic events are out of reach, since they are declared by month.
  if (e && c && !k) {
    outro("pCodigoTerc");
    Fechar("pEventoInicialPeriodico");
  } else if (e && r && !k) {
    outro("pCodigoFuncContr");
    Fechar("pEventoInicialPeriodico");
  } else if (e && c && k) {
    // With a competence the lists swap: the periodic one opens and the non-periodic one is
    // emptied, so the selection does not mix both kinds.
    outro("pCodigoTerc");
    Fechar("pEventoInicialNaoPeriodico");
    Abrir("pEventoInicialPeriodico");
  } else if (e && r && k) {
    outro("pCodigoFuncContr");
    Fechar("pEventoInicialNaoPeriodico");
    Abrir("pEventoInicialPeriodico");
  } else if (t && (item.Alias == "pEventoInicialNaoPeriodico" || item.Alias == "pEventoInicialPeriodico")) {
    // The transaction code already fixes the event, so a list changed beside it is emptied; both
    // conditions together could select nothing.
    Fechar("pEventoInicialNaoPeriodico");
    Fechar("pEventoInicialPeriodico");
  } else {
    // Any other combination, such as a company alone or a competence without a worker, does not
    // give access to the periodic list.
    Fechar("pEventoInicialPeriodico");
  }
}

// Builds one statement from the items, each filled item adding an AND. An empty item adds nothing,
// so no event chosen means all events. With `pendentes` the argument `comRetificacao` has no
// effect, and "1 = 1" merely keeps the chain of ANDs valid.
std::string TnMoxDPRetificacaoESocialTransacao::Selecao(bool comRetificacao, bool pendentes,
                                                        std::int64_t antesDe) {
  // Column order matters: Executar reads the pending list by position. The detail tables are
  // joined with LEFT JOIN so that a transaction without a row in one of them is still found, and
  // the GROUP BY at the end folds the many ESOCIALDADOS rows of one transaction into one.
  std::string s =
      "SELECT EST.CODIGOEMPRESA, EST.CODIGOESOCIALTRANSACAO, EST.EVENTO FROM ESOCIALTRANSACAO EST "
      "LEFT JOIN ESOCIALDADOS ESD ON ESD.CODIGOEMPRESA = EST.CODIGOEMPRESA AND ESD.CODIGOESOCIALTRANSACAO = "
      "EST.CODIGOESOCIALTRANSACAO "
      "LEFT JOIN ESOCIALDADOSS2200 S2200 ON S2200.CODIGOEMPRESA = EST.CODIGOEMPRESA AND "
      "S2200.CODIGOESOCIALTRANSACAO = EST.CODIGOESOCIALTRANSACAO "
      "LEFT JOIN ESOCIALDADOSS2300 S2300 ON S2300.CODIGOEMPRESA = EST.CODIGOEMPRESA AND "
      "S2300.CODIGOESOCIALTRANSACAO = EST.CODIGOESOCIALTRANSACAO "
      "LEFT JOIN ESOCIALDADOSS2299 S2299 ON S2299.CODIGOEMPRESA = EST.CODIGOEMPRESA AND "
      "S2299.CODIGOESOCIALTRANSACAO = EST.CODIGOESOCIALTRANSACAO "
      "LEFT JOIN ESOCIALDADOSS1200 S1200 ON S1200.CODIGOEMPRESA = EST.CODIGOEMPRESA AND "
      "S1200.CODIGOESOCIALTRANSACAO = EST.CODIGOESOCIALTRANSACAO "
      "LEFT JOIN ESOCIALDADOSS1210 S1210 ON S1210.CODIGOEMPRESA = EST.CODIGOEMPRESA AND "
      "S1210.CODIGOESOCIALTRANSACAO = EST.CODIGOESOCIALTRANSACAO "
      "WHERE (EST.CODIGOEMPRESA = " +
      std::to_string(pl::StrToIntDef(V("pCodigoEmpresa"), 0)) + ") AND " +
      (pendentes ? std::string("1 = 1")
                 : std::string(comRetificacao ? "" : "NOT ") +
                       "EXISTS (SELECT 1 FROM ESOCIALTRANSACAO EST1 WHERE EST1.CODIGOEMPRESA = "
                       "EST.CODIGOEMPRESA AND "
                       "EST1.CODIGOESOCIALTRANSACAORETIF = EST.CODIGOESOCIALTRANSACAO AND EST1.STATUS NOT IN "
                       "(2, 5, "
                       "9, 13))");
  if (!V("pCodigoeSocialTransacao").empty())
    s += " AND " + Dentro("EST.CODIGOESOCIALTRANSACAO", V("pCodigoeSocialTransacao"));
  for (const char* lista : {"pEventoInicialNaoPeriodico", "pEventoInicialPeriodico"}) {
    // only codes of the list's own options reach the statement
    std::set<std::string> oferecidos, escolhidos;
    for (const pl::TnOpcaoParam& o : Item(lista).Opcoes()) oferecidos.insert(o.Valor);
    // "-1" is the value of a group heading and not an event. The set also removes repeats: both
    // options under S-1298 carry the same code, so ticking the two gives a single 'S-1298' in the
    // IN list.
    for (const std::string& v : pl::StrToStrArray(V(lista), ";"))
      if (pl::Trim(v) != "-1" && oferecidos.count(pl::Trim(v))) escolhidos.insert(pl::Trim(v));
    std::string valores;
    for (const std::string& v : escolhidos) valores += (valores.empty() ? "'" : ", '") + v + "'";
    if (!valores.empty()) s += " AND EST.EVENTO IN (" + valores + ")";
  }
  if (pendentes) {
    using St = pl::TneSocialStatusTransacao;
    // PegarFiltroTransacoes cannot serve here because it demands a processed status. The other
    // conditions are the same, so the pending list covers the same kinds of event as the
    // rectification.
    s += " AND EST.STATUS IN " +
         pl::TneSocialStatusTransacaoEnum::ValorParaSQL(
             {St::nstAgendada, St::nstSobDemanda, St::nstRejeitada, St::nstPendenteCadastros}) +
         " AND EST.OPERACAO <> 6 AND EST.ESCRITURACAO = 1 AND NOT (EST.EVENTO IN ('S-1000', 'S-1005', "
         "'S-1010', "
         "'S-1020', 'S-1030', 'S-1040', 'S-1050', 'S-1060', 'S-1070', 'S-1080', 'S-3000')) ";
  } else {
    s += " AND " + PegarFiltroTransacoes();
  }
  // The contracts are the company's own unless other companies are named.
  const std::string empresas = V("pEmpresa").empty() ? V("pCodigoEmpresa") : V("pEmpresa"),
                    contratos = V("pCodigoFuncContr"), terceiros = V("pCodigoTerc");
  // A contract code is matched together with its company, both here and in the subquery.
  if (!empresas.empty() && !contratos.empty()) {
    // Remunerations and payments are matched by CPF and not by contract. Choosing one contract
    // therefore also brings the S-1200 and S-1210 of the same person that arise from another
    // contract.
    const std::string cpfs =
        "(SELECT FP.CPFFUNC FROM FUNCPESSOA FP JOIN FUNCCONTRATO FC ON FP.CODIGOFUNCPESSOA = "
        "FC.CODIGOFUNCPESSOA "
        "WHERE " +
        Dentro("FC.CODIGOEMPRESA", empresas) + " AND " + Dentro("FC.CODIGOFUNCCONTR", contratos) + ")";
    // The worker is stored in a different place for each event, so one match is enough: the
    // contract or CPF in ESOCIALDADOS, the contract in the S-2200, S-2300 and S-2299 details, or
    // the CPF in the S-1200 and S-1210 ones. The CPF is cast to text because VALOR is text. The
    // outer parentheses keep these ORs from undoing the conditions before them.
    s += " AND ((ESD.CAMPO = 'CODIGOFUNCCONTR' AND ESD.TABELA = 'FUNCCONTRATO' AND " +
         DentroTexto("ESD.VALOR", contratos) +
         ") OR (ESD.CAMPO = 'CPFFUNC' AND ESD.TABELA LIKE 'AGENDA%' AND ESD.VALOR IN (SELECT CAST(FP.CPFFUNC "
         "AS "
         "VARCHAR(100)) FROM FUNCPESSOA FP JOIN FUNCCONTRATO FC ON FP.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA "
         "WHERE " +
         Dentro("FC.CODIGOEMPRESA", empresas) + " AND " + Dentro("FC.CODIGOFUNCCONTR", contratos) +
         ")) OR (" + Dentro("S2200.CODIGOFUNCCONTR", contratos) + ") OR (" +
         Dentro("S2300.CODIGOFUNCCONTR", contratos) + ") OR (" + Dentro("S2299.CODIGOFUNCCONTR", contratos) +
         ") OR S1200.CPFFUNC IN " + cpfs + " OR S1210.CPFFUNC IN " + cpfs + ")";
  }
  // A third party is found only through its ESOCIALDADOS row, so transactions without such a row
  // drop out here in spite of the LEFT JOIN.
  if (!empresas.empty() && !terceiros.empty())
    s += " AND " + Dentro("ESD.CODIGOEMPRESA", empresas) + " AND ESD.CAMPO = 'CODIGOTER' AND ESD.TABELA = "
         "'TERCEIRO' AND " + DentroTexto("ESD.VALOR", terceiros);
  // Only year and month of the transaction's date count: 08/2025 becomes year 2025 and month 8,
  // whatever the day.
  if (!V("pCompet").empty()) {
    const pl::TDateTime k = Item("pCompet").GetAsDate();
    s += "   AND ({EXTRACT(YEAR, EST.DATA)} = " + std::to_string(pl::YearOf(k)) + " " +
         "   AND {EXTRACT(MONTH, EST.DATA)} = " + std::to_string(pl::MonthOf(k)) + ") ";
  }
  // The bound is exclusive and zero means none. With 4370, transaction 4369 is still listed and
  // 4370 is not.
  if (antesDe != 0) s += " AND EST.CODIGOESOCIALTRANSACAO < " + std::to_string(antesDe);
  return s + " GROUP BY EST.CODIGOEMPRESA, EST.CODIGOESOCIALTRANSACAO, EST.EVENTO";
}

// Works in a fixed order: find the targets, then for each one compare, reopen its period if needed
// and record the rectification or exclusion, and finally close the reopened periods. An exception
// leaves before the commit and before the members for the report are updated.
void TnMoxDPRetificacaoESocialTransacao::Passo(bool cadeia) {
  auto ds = pl::ExecutarSQL(Selecao(cadeia));
  // The transactions to rectify: the newest transmitted one of each chain
  // that already has a live rectification, else each one selected.
  std::vector<std::pair<int, std::int64_t>> linhas, alvos;
  for (ds->First(); !ds->Eof(); ds->Next())
    linhas.emplace_back(ds->FieldByName("CODIGOEMPRESA")->AsInteger(),
                        ds->FieldByName("CODIGOESOCIALTRANSACAO")->AsLargeInt());
  if (cadeia) {
    std::set<std::int64_t> tratadas;
    // Several members of a chain may lead to the same newest transaction: if 129 and 140 both give
    // 151, only one target 151 is added. A transaction that is its own newest is skipped here, and
    // the other pass does not select it either, as it has a live rectification.
    for (auto it = linhas.rbegin(); it != linhas.rend(); ++it) {
      const auto [empresa, transacao] = *it;
      const std::int64_t ultima = pl::TneSocialUtil::BuscarUltimaTransacaoRetificada(empresa, transacao);
      if (ultima != transacao && tratadas.insert(ultima).second) {
        MsgTree(pl::Format("Foi localizada a retificação %d já transmitida referente a esta transação: %d, desta "
                           "forma iremos gerar a retificação com base nesta transação.",
                           {static_cast<long long>(ultima), static_cast<long long>(transacao)}));
        alvos.emplace_back(empresa, ultima);
      }
    }
  } else {
    alvos = linhas;
  }
  // Opened after the selection was read into memory; the reopenings, rectifications, exclusions
  // and closings below are committed together, so a period is not left reopened without its new
  // closing.
  pl::TTransacao t;
  // A periodic event of a period whose closing eSocial processed goes
  // after its reopening (S-1298), and the period is closed again (S-1299)
  // after the rectifications; each key (company, competence, apuração) once.
  struct TFechado {
    // Code of the closing that was in force, kept because its options are copied to the new one.
    std::int64_t Fechamento;
    int Empresa, Ind;
    pl::TDateTime Compet;
  };
  // Serves twice: to avoid a second S-1298 for a period already reopened, and as the list of
  // periods to close at the end.
  std::vector<TFechado> reabertos;
  // Results stay local until the commit, so a failed pass cannot show up in the totals or in the
  // list of recorded codes.
  std::vector<std::string> gravadas, semMudanca;
  int retificadas = 0, excluidas = 0;
  // Indicator 2 is shown by year alone: "2025" instead of "12/2025".
  auto periodo = [](int ind, pl::TDateTime compet) {
    return pl::FormatDateTime(ind == 2 ? "yyyy" : "mm/yyyy", compet);
  };
  for (const auto& [empresa, transacao] : alvos) {
    // one transaction once a run: the newest of a chain is also selected alone
    if (!vistas_.insert(transacao).second) continue;
    pl::TnTransacaoeSocial r = pl::eSocialMox().MontarRetificacao(empresa, transacao, kOrigemRetificacao);
    const std::string nome = "Transação " + std::to_string(transacao) + " (" + r.Evento + ")";
    // A remuneration or payment the payroll declares nothing of any more
    // (a payment moved to another month): excluded (S-3000), not rectified.
    bool nada = false;
    // The comparison comes before any reopening, so an unchanged transaction does not reopen a
    // closed period for nothing. The two exceptions caught are answers, not failures: they say the
    // payroll has nothing left to declare. Any other exception ends the pass.
    try {
      if (pl::TransacaoeSocialSemMudanca(r)) {
        semMudanca.push_back(nome);
        continue;
      }
    } catch (const pl::EnS1210SemPagamento&) {
      nada = true;
    } catch (const pl::EnS1200SemRemuneracao&) {
      nada = true;
    }
    pl::TDateTime compet = 0;
    int ind = 1;
    // Also done for a transaction about to be excluded, since its S-3000 changes the closed period
    // just as a rectification would.
    if (PeriodoDaRetificacao(r, compet, ind)) {
      bool visto = false;
      for (const TFechado& f : reabertos)
        visto = visto || (f.Empresa == empresa && f.Ind == ind && f.Compet == compet);
      const pl::TEstadoPeriodoeSocial e = pl::TneSocialUtil::EstadoPeriodoApuracao(empresa, compet, ind);
      // The closing in force must be the same one that eSocial processed; if
      // PegarFechamentoVigente gives another transaction, no reopening is generated. The `visto`
      // test keeps it to one S-1298 per company, period and indicator.
      if (!visto && e.fechado &&
          pl::TnMoxeSocialGravarEventoS1299::PegarFechamentoVigente(empresa, compet, ind) ==
              e.transacaoFechamento) {
        // Recorded before the rectification so that the events follow the order the period needs:
        // reopening, changes, closing.
        const std::int64_t s1298 = pl::TnMoxeSocialGravarEventoS1298::GravarEventoS1298(
            empresa, compet, pl::TneSocialTipoOperacao::ntoInclusao, ind);
        MsgTree(
            pl::Format("Empresa %d, período %s fechado pela transação %d (S-1299 processado): gerada a "
                       "reabertura S-1298 (transação %d) antes das retificações.",
                       {empresa, periodo(ind, compet), static_cast<long long>(e.transacaoFechamento),
                        static_cast<long long>(s1298)}));
        gravadas.push_back(std::to_string(s1298) + " (S-1298 de " + periodo(ind, compet) + ")");
        reabertos.push_back({e.transacaoFechamento, empresa, ind, compet});
      }
    }
    // The S-3000 refers to the original transaction, and `continue` keeps the assembled
    // rectification from being recorded as well.
    if (nada) {
      const std::int64_t exclusao = pl::TnMoxeSocialGravarEventoS3000::GravarEventoS3000(empresa, transacao);
      ++excluidas;
      gravadas.push_back(std::to_string(exclusao) + " (S-3000, exclui " + std::to_string(transacao) + ")");
      MsgTree(pl::ntMsgAviso,
              nome + ": a folha não declara mais nada dele no período (" +
                  (r.Evento == "S-1210" ? std::string("o mês não paga mais nada ao trabalhador")
                                        : std::string("nenhuma remuneração do trabalhador")) +
                  "): excluído pelo S-3000 (transação " + std::to_string(exclusao) + ").");
      continue;
    }
    // From here the rectification has a code of its own, used in the report and in the payment
    // notices.
    const std::int64_t codigo = pl::GravarTransacaoeSocial(r);
    ++retificadas;
    gravadas.push_back(std::to_string(codigo) + " (" + r.Evento + ", retifica " + std::to_string(transacao) +
                       ")");
    if (r.Evento == "S-1200") {
      std::string cpf;
      for (const auto& [coluna, valor] : r.Dados)
        if (coluna == "CPFFUNC" && !valor.IsNull()) cpf = pl::Trim(valor.AsString());
      // Only noted here. Whether a payment stays as declared is known after both passes, since a
      // later target may rectify it.
      avisosPagamento_.push_back({empresa, cpf, r.Data, ind, codigo});
    }
  }
  // The periods reopened closed again as they were.
  for (const TFechado& f : reabertos) {
    // The new closing repeats two options of the old one, so that reopening the period does not
    // change how it was closed.
    auto d = pl::ExecutarSQL(
        "SELECT INDEXCAPURS1250, TRANSDCTFWEB FROM ESOCIALDADOSS1299 WHERE CODIGOEMPRESA = :E AND "
        "CODIGOESOCIALTRANSACAO = :C",
        pl::VarArrayOf({f.Empresa, static_cast<long long>(f.Fechamento)}));
    // Field 0 is INDEXCAPURS1250 and field 1 TRANSDCTFWEB: "S" gives 1, anything else 0, and so
    // does a closing without a detail row.
    auto sim = [&](int i) { return !d->IsEmpty() && pl::Trim(d->Fields(i)->AsString()) == "S" ? 1 : 0; };
    // Outside the loop over the targets, so a period with ten rectifications gets one closing,
    // recorded after all of them.
    const std::int64_t s1299 = pl::TnMoxeSocialGravarEventoS1299::GravarEventoS1299(
        f.Empresa, f.Compet, pl::TneSocialTipoOperacao::ntoInclusao, f.Ind, sim(0), sim(1));
    MsgTree(
        pl::Format("Empresa %d, período %s: gerado o novo fechamento S-1299 (transação %d) depois das "
                   "retificações.",
                   {f.Empresa, periodo(f.Ind, f.Compet), static_cast<long long>(s1299)}));
    gravadas.push_back(std::to_string(s1299) + " (S-1299 de " + periodo(f.Ind, f.Compet) + ")");
  }
  t.Commit();
  // Told only once committed: a pass that fails leaves nothing.
  retificadas_ += retificadas;
  excluidas_ += excluidas;
  gravadas_.insert(gravadas_.end(), gravadas.begin(), gravadas.end());
  semMudanca_.insert(semMudanca_.end(), semMudanca.begin(), semMudanca.end());
}

// Asks for confirmation, requires at least one criterion, runs the two passes and then reports.
// The notices come last because they depend on what both passes did.
void TnMoxDPRetificacaoESocialTransacao::Executar() {
  TnDMDovodOroza::Executar();
  // The dialog answers with the position of the button: 0 is "Sim", and anything else aborts.
  if (pl::nMessageDlg("Confirma a retificação das transações?", pl::mtConfirmation, {"Sim", "Não"}) != 0) {
    MsgTree("Processo Abortado pelo Usuário.");
    return;
  }
  bool algum = false;
  // The company and the event lists do not count as criteria; with those alone the run would reach
  // the transactions of every worker and month.
  for (const char* a : {"pCodigoeSocialTransacao", "pEmpresa", "pCodigoFuncContr", "pCodigoTerc", "pCompet"})
    algum = algum || !V(a).empty();
  if (!algum) {
    MsgTree("Processo Abortado. Para executar o processo de retificação é necessário indicar os parâmetros "
            "pertinentes.");
    return;
  }
  // The object may run more than once; what is left from an earlier run would make Passo skip
  // transactions through vistas_ and inflate the totals.
  retificadas_ = excluidas_ = 0;
  vistas_.clear();
  semMudanca_.clear();
  gravadas_.clear();
  avisosPagamento_.clear();
  // The codes from here on are this run's (its rectifications, reopenings
  // and closings): never listed among the pending ones it left.
  const std::int64_t primeiro = pl::PegarProximaSequence("GEN_CODIGOESOCIALTRANSACAO");
  try {
    // What these two calls return is dropped here; only what they return after the passes is
    // shown.
    pl::TomarFechamentoseSocialRenovados();
    pl::TomarRubricaseSocialDeclaradas();
    // Chains go first, so the newest transaction of a chain is handled with its explanation and is
    // already in vistas_ if the second pass selects it alone.
    Passo(true);
    Passo(false);
    // The processed payments that declared a rectified remuneration and stay
    // as declared (not rectified by this run).
    for (const TAvisoPagamento& a : avisosPagamento_)
      if (const std::string aviso =
              pl::AvisoPagamentosMantidos(a.Empresa, a.Cpf, a.Compet, a.Ind, a.Retificacao);
          !aviso.empty())
        MsgTree(pl::ntMsgAviso, aviso);
    // A pending closing the rectifications came after, replaced by a new one.
    for (const std::string& f : pl::TomarFechamentoseSocialRenovados()) MsgTree(pl::ntMsgAviso, f);
    for (const auto& [declarada, texto] : pl::TomarRubricaseSocialDeclaradas())
      MsgTree(declarada ? pl::ntMsgInformacao : pl::ntMsgAviso, texto);
    // What was rectified, and what was left as it was (the payroll says what was sent).
    for (const std::string& n : semMudanca_)
      MsgTree(pl::ntMsgInformacao, n + " sem alteração nos valores: não retificada.");
    // Example: "3 transação(ões) retificada(s); 1 excluída(s) (S-3000); 2 sem alteração." The
    // middle part is left out when nothing was excluded.
    MsgTree(pl::ntMsgInformacao,
            std::to_string(retificadas_) + " transação(ões) retificada(s); " +
                (excluidas_ > 0 ? std::to_string(excluidas_) + " excluída(s) (S-3000); " : std::string()) +
                std::to_string(semMudanca_.size()) + " sem alteração.");
    if (!gravadas_.empty())
      MsgTree(pl::ntMsgInformacao, "Transações gravadas: " + JuntarTextos(gravadas_, ", ") + ".");
    // What was asked for but not sent yet: replaced by generating it again.
    auto pendentes = pl::ExecutarSQL(Selecao(false, true, primeiro) + " ORDER BY 2");
    std::string lista;
    for (pendentes->First(); !pendentes->Eof(); pendentes->Next())
      lista += (lista.empty() ? "" : ", ") + pendentes->Fields(1)->AsString() + " (" +
               pl::Trim(pendentes->Fields(2)->AsString()) + ")";
    if (!lista.empty())
      MsgTree(pl::ntMsgInformacao,
              "Transação(ões) ainda não enviada(s) ao eSocial, não retificada(s): " + lista +
                  ". Um evento pendente não é retificado: gerado de novo (a geração dos eventos do eSocial), "
                  "substitui o pendente.");
    MsgTree(5, "Processo concluído.");
  } catch (const std::exception& e) {
    // The error ends here as a message and does not reach the caller. If the second pass fails,
    // gravadas_ still holds what the first one committed; if the first fails, it is empty and the
    // notice is not shown.
    MsgTree(0, std::string("Ocorreu um erro: ") + e.what());
    // A pass committed before the failure stays.
    if (!gravadas_.empty())
      MsgTree(pl::ntMsgAviso, "As transações gravadas antes do erro permanecem: " +
                                  JuntarTextos(gravadas_, ", ") + ". As demais não foram retificadas.");
  }
}

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnMoxDPRetificacaoESocialTransacao);
