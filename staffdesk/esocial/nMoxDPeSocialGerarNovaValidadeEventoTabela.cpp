// The table events S-1000 to S-1020 issued again from a new start of
// validity: the pending transactions of the ticked events are withdrawn
// (13) and every registration row gets one new inclusion carrying the new
// validity, all in one transaction; a rubric without its eSocial nature is
// left out and named.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/ledger/eSocialEnums.h"
#include "platform/ledger/eSocialMox.h"
#include "platform/ledger/eSocialUtil.h"
#include "platform/screens/DM.h"
#include "platform/screens/Excecoes.h"
#include "platform/ui/Dialogos.h"
#include "staffdesk/esocial/nmoxOGerarEventosIniciaisPeriodicos.h"

namespace staffdesk {

namespace {

// The origin text handed to GravarNovaValidade with each registration.
const char kOrigemNovaValidade[] = "Geração manual pelo processo TnMoxDPeSocialGerarNovaValidadeEventoTabela";

// The ticked events of a check list ("S-1000;S-1010"), only the four known.
std::vector<std::string> EventosMarcados(const std::string& lista) {
  // "S-1000; S-1299" gives only S-1000: entries are trimmed and others dropped. As just these four
  // literals can come out, ListaSQL may quote them without escaping.
  std::vector<std::string> r;
  for (const std::string& e : pl::StrToStrArray(lista, ";")) {
    const std::string v = pl::Trim(e);
    if (v == "S-1000" || v == "S-1005" || v == "S-1010" || v == "S-1020") r.push_back(v);
  }
  return r;
}

// Turns S-1000 and S-1010 into ('S-1000', 'S-1010'). An empty list would give "()", which is not
// valid after IN, so both callers test for an empty list first.
std::string ListaSQL(const std::vector<std::string>& eventos) {
  std::string s;
  for (const std::string& e : eventos) s += (s.empty() ? "'" : ", '") + e + "'";
  return "(" + s + ")";
}

}  // namespace

// Executar reads the parameters into members, asks for confirmation, lets RecusarCargaPendente
// stop the run, and then opens the transaction in which the old transactions are withdrawn and
// Bloco handles each source of registrations. Bloco reports nothing itself: it fills the counters
// and lists below, and Executar turns them into messages after the commit.
class TnMoxDPeSocialGerarNovaValidadeEventoTabela : public pl::TnDMDovodOroza {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e) {
    pl::TnAction& a = pl::NovaAction(c, l, e);
    a.Category = "15 Utilitários\\410 Correção";
    a.SetCaption("Gerar Nova Validade Eventos S-1000, S-1005, S-1010 e S-1020");
    a.MenuIndex = 200;
    a.ClassAreaTrabalho = "TnMoxDPAreaTrabalhoeSocialWidget";
  }
  std::span<const pl::ParamItemDef> FormParams() const override;

  void DataModuleCreate() override {
    TnDMDovodOroza::DataModuleCreate();
    // the run brackets its own transaction; its failure is a notice
    SetNaoCriarTrans(true);
  }
  void DepoisConfigurar(pl::TnFrmVisual& form) override {
    // Set before the base configures the form, so the tree is already on when it does.
    SetMsgTreeExibir(true);
    TnDMDovodOroza::DepoisConfigurar(form);
  }
  // Neither a company nor a group: no company would be processed.
  void ValidarDado() override {
    TnDMDovodOroza::ValidarDado();
    if (pl::Trim(Param("pCodigoEmpresa")).empty() && pl::Trim(Param("pCodigoGrupoProc")).empty())
      throw pl::EnParam(Item("pCodigoEmpresa"), "Informe a empresa ou o grupo de processamento.");
  }
  void Executar() override;

 private:
  // Appended after an existing condition, as in "WHERE 1 = 1" plus this text. It reads empresas_,
  // so Executar has to resolve the companies before any SQL is built.
  std::string FiltroEmpresas(const char* coluna) const { return pl::FilterInterval(coluna, empresas_); }
  // Every source keeps the companies whose eSocial configuration began
  // before the new validity.
  std::string ConfiguracaoAnterior(const char* alias, const std::string& extra = {}) const {
    // The comparison is strict: for a new validity of 01/01/2024, a configuration that began on
    // 01/12/2023 qualifies and one that began on 01/01/2024 does not. The extra condition goes
    // inside the EXISTS, where it can refer to the ESCFG row.
    return " EXISTS (SELECT 1 FROM ESOCIALCFG ESCFG WHERE ESCFG.CODIGOEMPRESA = " + std::string(alias) +
           ".CODIGOEMPRESA AND ESCFG.DATAINICIAL < :DATAINICIAL" + FiltroEmpresas("ESCFG.CODIGOEMPRESA") + extra +
           ")";
  }
  void Bloco(const char* evento, const std::string& marcacao, const std::string& sql, const char* tabela);
  // The table events never sent (the initial load, say) that are valid
  // from before the new start refuse the run, named: withdrawn and included
  // again from the new start, the employer, its establishments, lotações
  // and rubrics would not be valid in the months before it, and eSocial
  // would refuse every event of those months.
  void RecusarCargaPendente(const std::vector<std::string>& marcados) const;

  // The value bound to :DATAINICIAL in each source query, and the month the pending events are
  // compared with.
  pl::TDateTime dataInicioValidade_ = 0;
  std::string codigoEmpresa_, eventos_, empresas_;
  // What the run did: rows read, transactions recorded per company and
  // event, the registrations already in force as they are ("empresa/
  // transação" per event), the rubrics in force closed and included again.
  int linhas_ = 0;
  std::map<int, std::map<std::string, int>> gravados_;
  std::map<std::string, std::vector<std::string>> emVigor_;
  std::vector<std::string> encerradas_;
  // The rubrics left out for want of their eSocial nature: the ones the
  // payroll calculated, and the others.
  std::vector<std::string> semNaturezaUsadas_, semNatureza_;
  int codigoGrupoProc_ = 0;
  static const pl::ParamItemDef Form[];
};

// Company and group exclude each other: filling one disables and clears the other. Neither is
// marked as required, because either will do; ValidarDado catches the case where both are blank.
const pl::ParamItemDef TnMoxDPeSocialGerarNovaValidadeEventoTabela::Form[] = {
    {.Alias = "pDataInicioValidade", .Caption = "Data Início Validade", .Dicionario = "DICDATA", .Requerid = true},
    {.Alias = "pCodigoEmpresa",
     .Dicionario = "CODIGOEMPRESA",
     .ConsultMultSelect = true,
     .Tipo = pl::TnTipoValor::Intervalo,
     .ExprEnabled = "VAZIO(PCODIGOGRUPOPROC)",
     .ExprClear = "NOT(VAZIO(PCODIGOGRUPOPROC))"},
    {.Alias = "pCodigoGrupoProc",
     .Dicionario = "CODIGOGRUPOPROC",
     .ExprEnabled = "VAZIO(PCODIGOEMPRESA)",
     .ExprClear = "NOT(VAZIO(PCODIGOEMPRESA))"},
    {.Alias = "pEventos",
     .Caption = "Eventos",
     .CtrlType = pl::ntcCheckListBox,
     .CtrlNameValues = "S-1000=S-1000;S-1005=S-1005;S-1010=S-1010;S-1020=S-1020",
     .Requerid = true,
     .Tipo = pl::TnTipoValor::Opcoes},
};
std::span<const pl::ParamItemDef> TnMoxDPeSocialGerarNovaValidadeEventoTabela::FormParams() const { return Form; }

// Handles one source of registrations for one event: marks the rows, reads them, and for each one
// skips it, leaves it out by name, or has it recorded. It runs inside the transaction opened by
// Executar, so an exception here keeps the commit from being reached. A null tabela means that
// each row names its own table in the column TABELA.
void TnMoxDPeSocialGerarNovaValidadeEventoTabela::Bloco(const char* evento, const std::string& marcacao,
                                                        const std::string& sql, const char* tabela) {
  // Comes before the query so that the rows read with X.* or E.* already carry
  // TIPOALTERACAOESOCIAL = 1. The services source passes an empty text and has nothing marked.
  if (!marcacao.empty()) pl::ExecutarSQLDireto(marcacao);
  // Only one value is bound, however often the text names :DATAINICIAL, so a source query must not
  // bring in a parameter of another name.
  auto ds = pl::ExecutarSQL(sql, pl::VarArrayOf({pl::Variant::FromDate(dataInicioValidade_)}));
  const bool s1000 = std::string(evento) == "S-1000";
  for (ds->First(); !ds->Eof(); ds->Next()) {
    const int empresa = ds->FieldByName("CODIGOEMPRESA")->AsInteger();
    // Companies that meet this test get only their S-1000. The skip comes before the counter, so
    // their rows do not count as registrations found.
    if (!s1000 && pl::TneSocialUtil::EsocialEmpresaKivBaixaCnpj(empresa)) continue;
    // Counts rows that are later left out as well. Executar relies on this: zero means that no
    // registration was found, not that none was recorded.
    ++linhas_;
    const std::string t = tabela != nullptr ? std::string(tabela) : pl::Trim(ds->FieldByName("TABELA")->AsString());
    // A rubric without its eSocial nature cannot be declared in a published
    // layout: left out and named, as the initial load leaves it; the others
    // are renewed.
    if (pl::TField* natureza = ds->FindField("CODIGOEVENTOESOCIAL");
        std::string(evento) == "S-1010" && natureza != nullptr &&
        (natureza->IsNull() || pl::Trim(natureza->AsString()).empty()) &&
        pl::eSocialMox().VersaoLeiauteEmpresaCache(empresa) != pl::TneSocialVersaoLeiaute::nvlNenhuma) {
      // S-1010 has two sources, and the services use other column names for code and description.
      const bool servico = t == "SERVICOTERCEMPRESA";
      const std::string codigo = ds->FieldByName(servico ? "CODIGOSERVICO" : "CODIGOEVENTO")->AsString();
      pl::TField* descricao = ds->FindField(servico ? "DESCRSERVICO" : "DESCREVENTO");
      // Gives, for example, "rubrica 120 (Hora extra) da empresa 7"; the part in brackets is
      // dropped when the description column is absent or null.
      const std::string nome =
          (servico ? "serviço " : "rubrica ") + codigo +
          (descricao == nullptr || descricao->IsNull() ? std::string()
                                                       : " (" + pl::Trim(descricao->AsString()) + ")") +
          " da empresa " + std::to_string(empresa);
      // one the payroll calculated is what the company's remunerations name
      const bool usado =
          !servico && !pl::ExecutarSQL(
                           "SELECT 1 FROM EMPRESA WHERE CODIGOEMPRESA = :E AND EXISTS (SELECT 1 FROM "
                           "CALCULOEVENTO CE WHERE CE.CODIGOEMPRESA = :E2 AND CE.CODIGOEVENTO = :C)",
                           pl::VarArrayOf({empresa, empresa, pl::StrToIntDef(codigo, 0)}))
                           ->IsEmpty();
      (usado ? semNaturezaUsadas_ : semNatureza_).push_back(nome);
      // The list chosen above decides the outcome: a rubric already used in a calculation is
      // reported as an error and withholds the success message, any other gives only a notice.
      continue;
    }
    // A registration in force at eSocial is not included a second time.
    std::int64_t vigente = 0;
    // The number of codes returned tells what happened. None: the registration stays in force as
    // transaction vigente. One: a plain inclusion. Two: the first closes vigente and the second
    // includes it again. With vigente 850 and the codes 901 and 902, the text reads that 850 was
    // closed by 901 and included again by 902.
    const std::vector<std::int64_t> gravadas = pl::eSocialMox().GravarNovaValidade(
        *ds, t, evento, dataInicioValidade_, kOrigemNovaValidade, vigente);
    // Counts transactions, not registrations: one closed and included again adds 2.
    if (!gravadas.empty()) gravados_[empresa][evento] += static_cast<int>(gravadas.size());
    if (gravadas.empty())
      emVigor_[std::string(evento)].push_back(std::to_string(empresa) + "/" + std::to_string(vigente));
    else if (gravadas.size() == 2)
      encerradas_.push_back("transação " + std::to_string(vigente) + " (empresa " + std::to_string(empresa) +
                            ") encerrada pela " + std::to_string(gravadas[0]) + ", incluída de novo pela " +
                            std::to_string(gravadas[1]));
  }
}

// Reads the XML of the unsent table events, keeps those whose validity starts before the new
// month, and throws with their codes grouped by company and event. Executar calls it before its
// try and before the transaction, so the refusal reaches the caller as an exception on the
// parameter and nothing has been written yet.
void TnMoxDPeSocialGerarNovaValidadeEventoTabela::RecusarCargaPendente(
    const std::vector<std::string>& marcados) const {
  if (marcados.empty()) return;
  using St = pl::TneSocialStatusTransacao;
  // The operation, status, event and company conditions are the same as in the UPDATE of Executar
  // that withdraws transactions. Keep the two in step, or transactions could be withdrawn that
  // were not examined here.
  auto ds = pl::ExecutarSQL(
      "SELECT T.CODIGOEMPRESA, T.EVENTO, T.CODIGOESOCIALTRANSACAO, X.XML FROM ESOCIALTRANSACAO T JOIN "
      "ESOCIALXML X "
      "ON X.CODIGOEMPRESA = T.CODIGOEMPRESA AND X.CODIGOESOCIALTRANSACAO = T.CODIGOESOCIALTRANSACAO WHERE "
      "T.OPERACAO <> 6 AND T.STATUS IN " +
      pl::TneSocialStatusTransacaoEnum::ValorParaSQL({St::nstAgendada, St::nstSobDemanda,
                                                      St::nstPendenteCadastros, St::nstRejeitada,
                                                      St::nstRejeitadaIntervencao}) +
      " AND T.EVENTO IN " + ListaSQL(marcados) + FiltroEmpresas("T.CODIGOEMPRESA") +
      " ORDER BY T.CODIGOEMPRESA, T.EVENTO, T.CODIGOESOCIALTRANSACAO");
  // Year first and two-digit month, so comparing texts gives the order of dates: "2023-12" is less
  // than "2024-01".
  const std::string nova = pl::FormatDateTime("yyyy-mm", dataInicioValidade_);
  std::map<int, std::map<std::string, std::vector<std::string>>> antes;  // company -> event -> codes
  for (ds->First(); !ds->Eof(); ds->Next()) {
    // A transaction with no XML, or whose XML has no iniValid, has no start to compare and does
    // not block the run.
    if (ds->Fields(3)->IsNull()) continue;
    const std::string xml = pl::DescompactarXML(ds->Fields(3)->AsString());
    const std::size_t a = xml.find("<iniValid>");
    if (a == std::string::npos) continue;
    // The tag is 10 characters long and the 7 after it are the month: "<iniValid>2024-01" gives
    // "2024-01".
    const std::string ini = xml.substr(a + 10, 7);
    // A start in the same month or later does not block; such a transaction is left for the new
    // validity to replace.
    if (ini >= nova) continue;
    antes[ds->Fields(0)->AsInteger()][pl::Trim(ds->Fields(1)->AsString())].push_back(
        ds->Fields(2)->AsString());
  }
  if (antes.empty()) return;
  std::string texto;
  for (const auto& [empresa, eventos] : antes) {
    std::string lista;
    for (const auto& [evento, codigos] : eventos) {
      std::string c;
      // At most five codes are written out, but the count shown is the full one: seven S-1010
      // codes 11 to 17 give "S-1010 7 (11, 12, 13, 14, 15 …)".
      for (std::size_t i = 0; i < codigos.size() && i < 5; ++i) c += (c.empty() ? "" : ", ") + codigos[i];
      if (codigos.size() > 5) c += " …";
      lista += (lista.empty() ? "" : "; ") + evento + " " + std::to_string(codigos.size()) + " (" + c + ")";
    }
    texto +=
        (texto.empty() ? "" : " ") + std::string("Empresa ") + std::to_string(empresa) + ": " + lista + ".";
  }
  throw pl::EnParam(
      "pDataInicioValidade",
      "Nova validade não gerada: há eventos de tabela ainda não enviados ao eSocial que valem desde "
      "antes de " +
          pl::FormatDateTime("mm/yyyy", dataInicioValidade_) +
          " (a carga inicial). Substituídos pela nova validade, o empregador, os estabelecimentos, "
          "as lotações e as rubricas deixariam de valer nos meses antes dela, e o eSocial recusaria "
          "os eventos dos trabalhadores desses meses. " +
          texto +
          " Envie-os antes (Exportação do XML do eSocial e o retorno), e gere a nova validade "
          "depois. Nada foi gravado.");
}

// Everything written to the database happens between the opening of the transaction and its
// commit; the messages come afterwards. Failures inside the try end as a message line, while the
// refusal of a pending load leaves as an exception.
void TnMoxDPeSocialGerarNovaValidadeEventoTabela::Executar() {
  TnDMDovodOroza::Executar();
  pl::TDateTime d = 0;
  // A text that cannot be read as a date gives 0; a time typed with the date is cut off.
  dataInicioValidade_ = pl::TryStrToDateTime(pl::Trim(Param("pDataInicioValidade")), d) ? pl::DateOf(d) : 0;
  codigoEmpresa_ = Param("pCodigoEmpresa");
  codigoGrupoProc_ = pl::StrToIntDef(pl::Trim(Param("pCodigoGrupoProc")), 0);
  eventos_ = Param("pEventos");
  // Has to come before the filter text below and before RecusarCargaPendente, as both read
  // empresas_.
  empresas_ = pl::EmpresasGrupoCalculo(codigoGrupoProc_, codigoEmpresa_, true);
  // Position 0 is "Sim". Any other answer leaves before anything is read from or written to the
  // transactions.
  if (pl::nMessageDlg("Confirma a geração das transações com a nova validade?", pl::mtConfirmation,
                      {"Sim", "Não"}) != 0)
    return;
  const std::vector<std::string> marcados = EventosMarcados(eventos_);
  auto ligado = [&](const char* e) {
    for (const std::string& m : marcados)
      if (m == e) return true;
    return false;
  };
  // Adds the new start to each row as a column of its own, so the dataset handed to
  // GravarNovaValidade carries it. It uses the same parameter name as the validity condition,
  // which lets Bloco bind a single value.
  const std::string data = "CAST(:DATAINICIAL AS DATE) AS DATAESPECIFICAINICIOVALIDADE";
  // The column has no alias here, so this text fits only statements or subqueries over a single
  // table; joined queries filter through ConfiguracaoAnterior instead.
  const std::string empresasCfg = FiltroEmpresas("CODIGOEMPRESA");
  // The results are members, so they are cleared here; otherwise a second run on the same screen
  // would report the first one's rows again.
  linhas_ = 0;
  gravados_.clear();
  emVigor_.clear();
  encerradas_.clear();
  semNaturezaUsadas_.clear();
  semNatureza_.clear();
  std::int64_t retiradas = 0;
  RecusarCargaPendente(marcados);
  try {
    {
      // The inner block confines the transaction to the writing. An exception in any block leaves
      // before Commit.
      pl::TTransacao t;
      if (!marcados.empty()) {
        using St = pl::TneSocialStatusTransacao;
        // Done before the blocks record anything: run after them, the same conditions would also
        // match new inclusions recorded in one of these statuses. The number of rows changed is
        // kept for the report.
        retiradas = pl::ExecutarSQLDireto(
            "UPDATE ESOCIALTRANSACAO SET STATUS = 13 WHERE OPERACAO <> 6 AND STATUS IN " +
            pl::TneSocialStatusTransacaoEnum::ValorParaSQL({St::nstAgendada, St::nstSobDemanda,
                                                            St::nstPendenteCadastros, St::nstRejeitada,
                                                            St::nstRejeitadaIntervencao}) +
            " AND EVENTO IN " + ListaSQL(marcados) + empresasCfg);
      }
      // The employer is taken from the establishment with code 1, so each company gives at most
      // one ESTAB row here.
      if (ligado("S-1000"))
        Bloco("S-1000", "UPDATE ESTAB SET TIPOALTERACAOESOCIAL = 1 WHERE CODIGOESTAB = 1" + empresasCfg,
              "SELECT X.*, " + data + " FROM ESTAB X WHERE X.CODIGOESTAB = 1 AND " + ConfiguracaoAnterior("X") +
                  " ORDER BY X.CODIGOEMPRESA",
              "ESTAB");
      if (ligado("S-1005")) {
        // Only establishments with a row in CFGESTABMOX are read, although the marking touches all
        // of the selected companies. Establishment 1 is not excluded, so it may appear under both
        // S-1000 and S-1005.
        Bloco("S-1005", "UPDATE ESTAB SET TIPOALTERACAOESOCIAL = 1 WHERE 1 = 1" + empresasCfg,
              "SELECT X.*, " + data +
                  " FROM ESTAB X JOIN CFGESTABMOX C ON C.CODIGOEMPRESA = X.CODIGOEMPRESA AND C.CODIGOESTAB = "
                  "X.CODIGOESTAB WHERE " +
                  ConfiguracaoAnterior("X") + " ORDER BY X.CODIGOEMPRESA, X.CODIGOESTAB",
              "ESTAB");
        // The second source of S-1005: type 1 with TIPOOBRA 1 or 3, or type 8. One closed before
        // the company's eSocial configuration began is left out: with a configuration from
        // 01/01/2019, a closing on 31/12/2018 drops the row and one on 05/01/2019 keeps it.
        Bloco("S-1005", "UPDATE OUTRAEMPEMP SET TIPOALTERACAOESOCIAL = 1 WHERE 1 = 1" + empresasCfg,
              "SELECT X.*, " + data +
                  " FROM OUTRAEMPEMP X WHERE ((X.TIPOOUTEMP = 1 AND X.TIPOOBRA IN (1, 3)) OR X.TIPOOUTEMP = 8) AND " +
                  ConfiguracaoAnterior("X", " AND (X.DATAENCERATIV IS NULL OR X.DATAENCERATIV >= ESCFG.DATAINICIAL)") +
                  " ORDER BY X.CODIGOEMPRESA, X.CODIGOOUTEMP",
              "OUTRAEMPEMP");
      }
      // EVENTO is marked through EVENTOEMP, which supplies the link to the companies; the same
      // rubric is then read once for each linked company. Code 4999 qualifies by its number, 5001
      // only with the structure code given, and 5000 itself fits neither condition.
      if (ligado("S-1010")) {
        // One inclusion per company and event, however many dated links it has.
        Bloco("S-1010",
              "UPDATE EVENTO SET TIPOALTERACAOESOCIAL = 1 WHERE CODIGOEVENTO IN (SELECT CODIGOEVENTO FROM EVENTOEMP "
              "WHERE 1 = 1" +
                  empresasCfg + ")",
              "SELECT EE.CODIGOEMPRESA, E.*, " + data +
                  " FROM EVENTO E JOIN (SELECT DISTINCT X.CODIGOEMPRESA, X.CODIGOEVENTO FROM EVENTOEMP X WHERE "
                  "X.STATUS = 1 AND " +
                  ConfiguracaoAnterior("X") +
                  ") EE ON EE.CODIGOEVENTO = E.CODIGOEVENTO WHERE E.GERARESOCIAL = '1' AND (E.CODIGOEVENTO < 5000 OR "
                  "(E.CODIGOEVENTO > 5000 AND E.CODIGOESTRUT = '99.02.01.02.025')) ORDER BY EE.CODIGOEMPRESA, "
                  "E.CODIGOEVENTO",
              "EVENTOEMP");
        // The services come without a marking statement. COALESCE matters: a null ORIGEMGPS
        // compared with NOT IN would be neither true nor false and the row would be lost, while as
        // 0 it stays.
        Bloco("S-1010", "",
              "SELECT X.CODIGOEMPRESA, ST.*, " + data +
                  " FROM SERVICOTERCEMPRESA X JOIN SERVICOTERC ST ON ST.CODIGOSERVICO = X.CODIGOSERVICO WHERE "
                  "X.STATUS = 1 AND COALESCE(ST.ORIGEMGPS, 0) NOT IN (2, 4, 8, 10) AND ST.CODIGOSERVICO NOT IN "
                  "(9001, 9054, 9055, 9056) AND " +
                  ConfiguracaoAnterior("X") + " ORDER BY X.CODIGOEMPRESA, ST.CODIGOSERVICO",
              "SERVICOTERCEMPRESA");
      }
      // The two halves of the union divide the companies by COMPETOPCAOCALCPATRONAL: null or after
      // the new start reads LOTACAO, on or before it reads LOTACAOTRIBUTARIA, so no company falls
      // in both. The typed nulls give both halves the same columns, and LPAD turns type 1 into
      // "01". Columns 1 and 6 of the ordering are the company and CODIGOLOTACAO, so a column
      // inserted before them shifts the order. As the table varies by row, nullptr is passed.
      if (ligado("S-1020"))
        Bloco("S-1020", "UPDATE LOTACAO SET TIPOALTERACAOESOCIAL = 1 WHERE 1 = 1" + empresasCfg,
              "SELECT X.CODIGOEMPRESA, 1 AS CODIGOESTAB, CAST(NULL AS SMALLINT) AS ORIGEMLOTACAO, CAST(NULL AS "
              "INTEGER) AS CODIGOFPAS, CAST(LPAD(CAST(X.TIPOLOTACAO AS VARCHAR(2)), 2, '0') AS VARCHAR(2)) AS "
              "TIPOLOTACAO, X.CODIGOLOTACAO, CAST('LOTACAO' AS VARCHAR(20)) AS TABELA, " +
                  data +
                  " FROM LOTACAO X JOIN CFGEMPRESAMOX CM ON CM.CODIGOEMPRESA = X.CODIGOEMPRESA WHERE "
                  "(CM.COMPETOPCAOCALCPATRONAL IS NULL OR CM.COMPETOPCAOCALCPATRONAL > :DATAINICIAL) AND " +
                  ConfiguracaoAnterior("X") +
                  " UNION ALL SELECT X.CODIGOEMPRESA, 1, X.ORIGEMLOTACAO, X.CODIGOFPAS, CAST(LPAD(CAST(X.TIPOLOTACAO "
                  "AS VARCHAR(2)), 2, '0') AS VARCHAR(2)), X.CODIGOLOTACAO, CAST('LOTACAOTRIBUTARIA' AS "
                  "VARCHAR(20)), CAST(:DATAINICIAL AS DATE) FROM LOTACAOTRIBUTARIA X JOIN CFGEMPRESAMOX CM ON "
                  "CM.CODIGOEMPRESA = X.CODIGOEMPRESA WHERE CM.COMPETOPCAOCALCPATRONAL IS NOT NULL AND "
                  "CM.COMPETOPCAOCALCPATRONAL <= :DATAINICIAL AND " +
                  ConfiguracaoAnterior("X") + " ORDER BY 1, 6",
              nullptr);
      // Reached only when every ticked block has finished. The messages follow it, so they speak
      // of work already committed.
      t.Commit();
    }
    // What was done, as it was done.
    const std::string validade = pl::FormatDateTime("mm/yyyy", dataInicioValidade_);
    if (retiradas > 0)
      MsgTree(pl::ntMsgInformacao,
              std::to_string(retiradas) +
                  " transação(ões) ainda não enviada(s) dos eventos marcados retirada(s) "
                  "(Excluída Não Processada): a nova validade as substitui.");
    // One line for each event, listing the pairs of company and transaction that Bloco collected.
    for (const auto& [evento, lista] : emVigor_) {
      const std::string texto = JuntarTextos(lista, ", ");
      MsgTree(
          pl::ntMsgInformacao,
          evento + ": " + std::to_string(lista.size()) +
              " cadastro(s) já em vigor no eSocial com os mesmos dados a partir de " + validade +
              ", não incluído(s) de novo (o eSocial recusa uma inclusão que se sobrepõe à validade em vigor; "
              "empresa/transação em vigor: " +
              texto + ").");
    }
    // Only pairs of closing and new inclusion land in this list, one entry per registration, so
    // its size is not the number of transactions recorded.
    if (!encerradas_.empty()) {
      const std::string texto = JuntarTextos(encerradas_, "; ");
      MsgTree(pl::ntMsgInformacao,
              "S-1010: " + std::to_string(encerradas_.size()) +
                  " rubrica(s) em vigor com outros dados a partir de " + validade +
                  ": a validade em vigor encerrada no mês anterior (alteração) e a rubrica "
                  "incluída de novo a partir de " +
                  validade + " (" + texto + ").");
    }
    if (!semNaturezaUsadas_.empty())
      MsgTree(pl::ntMsgErro, "S-1010: " + std::to_string(semNaturezaUsadas_.size()) +
                                 " rubrica(s) calculada(s) pela folha sem a natureza da rubrica do eSocial "
                                 "(EVENTO.CODIGOEVENTOESOCIAL), não incluída(s) com a nova validade: " +
                                 JuntarTextos(semNaturezaUsadas_, "; ") +
                                 ". O eSocial recusa a remuneração que a usa; acerte o cadastro e gere a "
                                 "nova validade de novo.");
    if (!semNatureza_.empty())
      MsgTree(
          pl::ntMsgAviso,
          "S-1010: " + std::to_string(semNatureza_.size()) +
              " rubrica(s) sem a natureza da rubrica do eSocial (CODIGOEVENTOESOCIAL), não incluída(s) com a "
              "nova validade: " +
              JuntarTextos(semNatureza_, "; ") +
              ". Acerte o cadastro antes de a folha usá-la(s) e gere a nova validade de novo.");
    // Built from gravados_ alone, so an empty result here means that nothing was recorded.
    const std::vector<std::string> porEmpresa = TextoEventosPorEmpresa(gravados_, "gravado(s)");
    for (const std::string& g : porEmpresa) MsgTree(pl::ntMsgInformacao, g);
    // The closing message depends on what was recorded. With something recorded, success is
    // announced unless a calculated rubric was left out. With nothing recorded, the notice names
    // the cause: registrations left out, no registration found (linhas_ is 0), or, when neither
    // applies, all of them already in force.
    if (!porEmpresa.empty()) {
      // a rubric the remunerations need left out is no success
      if (semNaturezaUsadas_.empty()) MsgTree(5, "Processo executado com sucesso.");
    } else if (!semNaturezaUsadas_.empty() || !semNatureza_.empty())
      MsgTree(pl::ntMsgAviso,
              "Nenhum evento gravado: os cadastros dos eventos marcados já estão em vigor no "
              "eSocial ou ficaram de fora (acima).");
    else if (linhas_ == 0)
      MsgTree(pl::ntMsgAviso,
              "Nenhum evento gravado: nenhum cadastro dos eventos marcados nas empresas selecionadas cuja "
              "configuração do eSocial (ESOCIALCFG) começa antes de " +
                  pl::FormatDateTime("dd/mm/yyyy", dataInicioValidade_) +
                  " (a nova validade vale só para uma empresa que já estava no eSocial antes dela).");
    else
      MsgTree(pl::ntMsgAviso,
              "Nenhum evento gravado: os cadastros dos eventos marcados já estão em vigor no "
              "eSocial com os mesmos dados (acima).");
    // Asks three transaction screens to refresh. The company goes as a number, so an interval, a
    // list or a choice by group is passed as 0.
    for (const char* classe : {"TnMoxDCeSocialTransacao", "TnMoxDMeSocialTransacao", "TnMoxDMeSocialTransacaoSobDem"})
      pl::AtualizarDM(classe, "", pl::StrToIntDef(pl::Trim(Param("pCodigoEmpresa")), 0));
  } catch (const std::exception& e) {
    // The failure ends here as a message line with the exception's text and is not thrown again,
    // so the caller sees Executar return normally.
    MsgTree(0, std::string("Ocorreu um erro na execução do processo: ") + e.what());
  }
}

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnMoxDPeSocialGerarNovaValidadeEventoTabela);
