// The initial eSocial load of a set of companies: the table events S-1000 to
// S-1080 from the catalogues, the admissions S-2200/S-2300 with the leave in
// course and, after the phasing date, the later contract events. The run
// checks the data first, takes the companies' locks, records everything in
// one transaction through the eSocial writers, keeps which tables each
// company loaded (FASEAMENTOESOCIAL) and the phasing level it reached
// (ESOCIALCFG.GEROUINICIAIS), and lists its notices.
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/brand/ProcessoCritico.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SQLDataSet.h"
#include "platform/db/SqlFiltros.h"
#include "platform/ledger/TnUtilDataFaseamentoeSocial.h"
#include "platform/ledger/eSocialEnums.h"
#include "platform/ledger/eSocialEventos.h"
#include "platform/ledger/eSocialEventosIniciais.h"
#include "platform/ledger/eSocialGravacao.h"
#include "platform/ledger/eSocialMox.h"
#include "platform/ledger/eSocialUtil.h"
#include "platform/screens/DM.h"
#include "platform/ui/Aviso.h"
#include "platform/ui/Progresso.h"
#include "staffdesk/esocial/nMoxOeSocialGerarEventosIniciaisConfigParams.h"
#include "staffdesk/esocial/nmoxOGerarEventosIniciaisPeriodicos.h"

namespace staffdesk {

namespace {

// Assembles its queries from shared SQL fragments and runs them as a chain of steps over common
// state. ValidarDado joins the chosen event codes into one list, which later steps consult
// together with one configuration join. Executar prepares the load, then runs the steps inside one
// outer transaction, where a failure undoes them together. Their order matters: the employer step
// decides which companies are held back, later steps obey it, the booking skips tables with
// unwritten rows, and a selected contract needs the level stored just before. The closing messages
// follow the commit.
const char kEmExecucao[] =
    "A geração dos Eventos Iniciais/Periódicos já está em execução na(s) empresa(s) selecionada(s). Aguarde "
    "o fim "
    "do processamento para prosseguir com a operação. Dependendo do volume de dados isso pode levar alguns "
    "minutos.";
// Goes with each table event written through Gravar, as the origin of the load.
const char kOrigem[] = "EVENTOS_INICIAIS";
// One shared text for tables and contracts: InformarNaoGravados groups by equal reason, so the
// held-back events of a company end up in front of a single bracket.
const char kSemEmpregador[] =
    "retido(s): sem o empregador (S-1000) no eSocial, ele recusa os demais eventos da empresa";

// The transactions of the companies, per company and event ("S-1000" -> n),
// from code `desde` on, leaving out the codes of `fora`.
std::map<int, std::map<std::string, int>> TransacoesPorEmpresa(const std::string& filtroEmpresa,
                                                               std::int64_t desde,
                                                               const std::set<std::int64_t>& fora = {}) {
  // The filter is glued behind the first condition and must begin with AND. The status is not
  // looked at, so a transaction counts whatever its state. With `desde` 0 the companies' whole
  // history is counted.
  auto ds = pl::ExecutarSQL(
      "SELECT CODIGOESOCIALTRANSACAO, CODIGOEMPRESA, EVENTO FROM ESOCIALTRANSACAO WHERE "
      "CODIGOESOCIALTRANSACAO >= :C" +
          filtroEmpresa,
      pl::VarArrayOf({static_cast<long long>(desde)}));
  // The event is trimmed before it becomes a key: "S-1000" with trailing blanks would otherwise be
  // counted apart from "S-1000".
  std::map<int, std::map<std::string, int>> r;
  for (ds->First(); !ds->Eof(); ds->Next())
    if (!fora.count(ds->Fields(0)->AsLargeInt()))
      ++r[ds->Fields(1)->AsInteger()][pl::Trim(ds->Fields(2)->AsString())];
  return r;
}

// Gives a literal, which lets the fragments that hold it be joined into queries without adding a
// parameter. The time is cut: a moment at 14:30 gives its day alone.
std::string DataSQL(pl::TDateTime d) {
  return "DATE '" + pl::FormatDateTime("yyyy-mm-dd", pl::DateOf(d)) + "'";
}
// Returns the discarded statuses. The callers put NOT IN before the list, and so count the
// transactions in the other ones.
std::string Contados() { return pl::TneSocialStatusTransacaoEnum::ValorParaSQL(pl::StatusDescartados()); }

// A counted transaction of `evento` whose data row (`tabela`) names the
// registration row `valor` of `coluna`: eSocial holds the row already (the
// system's own, or recorded by the XML import as processed), and the initial
// load does not send it again as a new inclusion.
bool LinhaJaEnviada(const char* evento, const char* tabela, const char* coluna, int empresa, int valor) {
  // Table and column are pasted into the text and have to be fixed names, as the calls in
  // EtapasTabela give them; company, event and code are bound as values. One matching row is
  // enough for true.
  return !pl::ExecutarSQL(std::string("SELECT 1 FROM ESOCIALTRANSACAO T JOIN ") + tabela +
                              " D ON D.CODIGOEMPRESA = T.CODIGOEMPRESA AND D.CODIGOESOCIALTRANSACAO = "
                              "T.CODIGOESOCIALTRANSACAO WHERE T.CODIGOEMPRESA = :E AND T.EVENTO = :V AND D." +
                              coluna + " = :C AND T.STATUS NOT IN " + Contados(),
                          pl::VarArrayOf({empresa, evento, valor}))
              ->IsEmpty();
}

// A missing column, a null and a stored 0 all come out as 0. Where the difference matters, as with
// CODIGOTABFERESCALA, the callers test IsNull themselves.
int Inteiro(pl::TnClientDataSet& ds, const char* campo) {
  pl::TField* f = ds.FindField(campo);
  return f == nullptr || f->IsNull() ? 0 : f->AsInteger();
}
// A missing column or a null gives an empty text, so the result can go into a message without a
// test.
std::string Texto(pl::TnClientDataSet& ds, const char* campo) {
  pl::TField* f = ds.FindField(campo);
  return f == nullptr || f->IsNull() ? std::string() : pl::Trim(f->AsString());
}
// 0 means that there is no date; PegarContratosEnvio relies on this for the sending date of the
// calendar.
pl::TDateTime Data(pl::TnClientDataSet& ds, const char* campo) {
  pl::TField* f = ds.FindField(campo);
  return f == nullptr || f->IsNull() ? 0 : pl::DateOf(f->AsDateTime());
}

// A transaction of the connection, undone when left without Commit.
template <class F>
void EmTransacao(F&& trabalho, const std::string& prefixoErro) {
  // Used before the run's transaction by ReiniciarCargaInicial and within it by CompletarEventoEmp
  // and GravarFaseamentos. What the first one commits therefore stays even when the run fails
  // later.
  pl::TnDMConexao* con = pl::nDMConexao();
  con->StartTransaction(1, true, false);
  try {
    trabalho();
  } catch (const std::exception& e) {
    con->RollBack(1);
    // Without a prefix the original exception goes on unchanged. With one, a new pl::Exception
    // carries prefix and message, and the original type is lost.
    if (prefixoErro.empty()) throw;
    throw pl::Exception(prefixoErro + e.what());
  }
  con->Commit(1);
}

}  // namespace

// One object can run several times: the load screen changes panel items and calls Executar again.
// Findings that belong to a run are therefore cleared in Executar, and the code list is rebuilt in
// ValidarDado.
class TnMoxDPeSocialGerarEventosIniciais : public pl::TnDMDovodOroza {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e) {
    pl::TnAction& a = pl::NovaAction(c, l, e);
    a.Category = "110 Arquivos\\115 eSocial";
    a.SetCaption("eSocial - Gerar Eventos Iniciais");
    a.MenuIndex = 50;
  }

  void DataModuleCreate() override {
    TnDMDovodOroza::DataModuleCreate();
    // the run owns its single transaction
    SetNaoCriarTrans(true);
    SetMsgTreeExibir(true);
    // Kept for the life of the screen and emptied between uses, because both ValidarDado and
    // Executar write into it.
    FAvisos = std::make_unique<pl::TnAviso>();
    // Works on this screen's panel for table and non-periodic loads.
    // TnMoxDPeSocialGerarEventosCargaInicial uses the same helper with ntciTodos.
    FConfigParams = std::make_unique<TnMoxOeSocialGerarEventosIniciaisConfigParams>(
        npqDovodOroza, TnTipoCargaInicial::ntciTabelaNaoPeriodicos);
    FConfigParams->CriarParams();
  }
  void DataModuleDestroy() override {
    FAvisos.reset();
    // The helper was given the panel, so it goes before the base class takes the screen down.
    FConfigParams.reset();
    TnDMDovodOroza::DataModuleDestroy();
  }
  void DepoisConfigurar(pl::TnFrmVisual& form) override {
    TnDMDovodOroza::DepoisConfigurar(form);
    // The pointer is empty before creation and after destruction; the test covers calls that
    // arrive at such a moment, here and in npqDovodOrozaParamChange.
    if (FConfigParams) FConfigParams->DoDepoisConfigurar();
  }
  void npqDovodOrozaParamChange(pl::TnpqParamItem& item) override {
    TnDMDovodOroza::npqDovodOrozaParamChange(item);
    if (FConfigParams) FConfigParams->DoParamChange(&item);
  }

  void ValidarDado() override;
  void Executar() override;

 private:
  // --- shared operations -------------------------------------------------------------
  std::string PegarEmpresasSelecionadas() {
    // A blank group counts as 0. The result may be empty, and Executar then takes the companies to
    // lock from the configuration cursor.
    return pl::Trim(pl::EmpresasGrupoCalculo(pl::StrToIntDef(pl::Trim(Param("pCodigoGrupoProc")), 0),
                                             pl::Trim(Param("pCodigoEmpresa")), true));
  }
  std::string FiltroEmpresa(const char* coluna) {
    // The clause starts with AND, which is why queries without a condition of their own say WHERE
    // 1 = 1 before it.
    return pl::FilterInterval(coluna, PegarEmpresasSelecionadas());
  }
  std::string FiltroEstab(const char* coluna) {
    return pl::FilterInterval(coluna, pl::Trim(Param("pEstabs")));
  }
  int Faseamento();
  std::string PegarJoinConfiguracaoESocial();
  std::string PegarFiltroNaoGerado(int codigo);
  std::string PegarFiltroRelacionamentoMatriz(bool relatorio);
  bool ExisteTransacaoEvento(int codigo, int empresa);
  bool Ligado(int codigo) const {
    // Answers from FTipoEventoInicial and not from the panel: a changed choice counts only after
    // ValidarDado has run again.
    return pl::BitLigado(FTipoEventoInicial, static_cast<std::int64_t>(codigo));
  }
  bool Nuvem() const { return pl::EhCloud(); }
  // A finding of a row rule or check: desktop notice, or cloud tree line of kind 2.
  void Inconsistencia(const std::string& texto, int empresa = 0) {
    // In the cloud the line goes to the tree at once, and the flag is set here. On the desktop it
    // waits in FAvisos until ListarAvisos shows it and sets the flag. Findings made here therefore
    // fill FAvisos on the desktop alone, and only there do they end the run in ValidarDado.
    if (Nuvem()) {
      MsgTree(pl::ntMsgIncosistencia, texto);
      FAvisosListados = true;
    } else {
      FAvisos->AddInconsistencia(texto, empresa);
    }
  }
  void InformarGravados(std::int64_t primeiro, const std::set<std::int64_t>& jaExistentes);
  void ListarAvisos() {
    // The flag keeps an earlier true, so a later empty listing does not erase the fact that
    // notices were shown. Emptying the list afterwards keeps the same notices from being listed
    // twice.
    FAvisosListados = FAvisosListados || !FAvisos->IsEmpty();
    FAvisos->Listar(*GetMsgTreeLista());
    FAvisos->LimparTodosOsAvisos();
  }

  // --- run steps -----------------------------------------------------------------------
  std::unique_ptr<pl::TnClientDataSet> AbrirCursorCfg();
  void ValidarEnvio(int tipoEvento);
  void ReiniciarCargaInicial();
  void CompletarEventoEmp();
  void GravarFaseamentos();
  void AtualizarNivel();
  std::string SemEmpregadorSQL() const;

  // --- table events --------------------------------------------------------------------
  void Etapa(int codigo, const std::string& rotulo, const std::string& sql, bool pularBaixadas,
             const std::function<void(pl::TnClientDataSet&)>& regra);
  void EtapasTabela();
  std::string ConsultaEstab(int codigo);
  void Gravar(pl::TnClientDataSet& ds, const std::string& tabela, const char* evento) {
    pl::GravarOperacaoTabelaInicial(ds, tabela, evento, kOrigem);
  }

  // --- contract events -----------------------------------------------------------------
  std::string ColunasContrato();
  std::string PegarContratosEnvio(int vinculo);
  std::string PegarContratoSelecionado(int vinculo, int contrato);
  void EtapaContratos(int vinculo, const std::string& sql, const std::string& rotulo);
  void GerarEventosPosFaseamento(int empresa, int contrato, pl::TDateTime dataFaseamento, int faseamento);
  void AvisoDataFaseamento();
  void EtapaContratoSelecionado();
  void EtapaEventosPosteriores();

  // --- checks and notices --------------------------------------------------------------
  std::string PegarContratosVerificacao(int vinculo);
  void VerificarConsistencias();
  void RelatorioFaltaRelacionamento();
  void AvisoLeiauteSimplificado();
  void AvisoJaCarregados();

  // The cursor of the step in progress. The steps free it on leaving, and Executar frees it before
  // a rollback.
  std::unique_ptr<pl::TnClientDataSet> curDados;
  // Executar puts it back on the first row after walking it, because ReiniciarCargaInicial and
  // PegarContratosEnvio read the row it stands on.
  std::unique_ptr<pl::TnClientDataSet> FCursoreSocialCfg;
  // Exists only while Executar runs. The steps use it without a null test, so they must not be
  // called from elsewhere.
  std::unique_ptr<pl::TnFraProgresso> FProgresso;
  std::unique_ptr<pl::TnAviso> FAvisos;
  std::string FFiltro;
  // Built in ValidarDado and again in Executar. A query that takes it must name its main table X
  // and give it a CODIGOEMPRESA.
  std::string FJOIN_eSocial_CFG;
  // The chosen codes, separated by semicolons. It can be empty when a contract is sent on its own,
  // and Executar then leaves the stored level alone.
  std::string FTipoEventoInicial;
  // The level AtualizarNivel stores; Executar derives it from the chosen type for each run.
  int FNivelFaseamento = 1;
  // The contracts of the selection that have terminations or intermittent
  // convocations at all: the others need no look-up of their own.
  std::set<std::pair<int, int>> FComRescisao, FComConvocacao;
  // What the run left unwritten, per company: the events and why (in the
  // order first met), whether one of them leaves the load incomplete at
  // eSocial (an employer or establishment), and the table codes not booked
  // as loaded, so that a later load writes what is missing.
  struct TNaoGravados {
    std::vector<std::pair<std::string, std::string>> eventos;
    bool erro = false;
    std::set<int> tabelas;
  };
  std::map<int, TNaoGravados> FNaoGravados;
  // The companies whose employer (S-1000) the run asked for and could not
  // write, with none recorded before: their other events would be refused
  // by eSocial (no employer in force) and are held back.
  std::set<int> FSemEmpregador;
  // Tells the closing messages whether they may point to notices above them.
  bool FAvisosListados = false;
  void NaoGravado(int empresa, int codigo, const std::string& evento, const std::string& motivo, bool erro) {
    TNaoGravados& n = FNaoGravados[empresa];
    // The same event and reason are kept once, however many rows meet them: thirty services
    // without a nature give one entry.
    if (std::find(n.eventos.begin(), n.eventos.end(), std::make_pair(evento, motivo)) == n.eventos.end())
      n.eventos.emplace_back(evento, motivo);
    // One serious entry is enough to turn the company's whole message into an error; a later mild
    // one does not take that back.
    n.erro = n.erro || erro;
    // Keeps the code of the step and not the name of the event: 1010 and 10102 both write S-1010,
    // and a gap in one must not hold back the booking of the other.
    n.tabelas.insert(codigo);
  }
  void InformarNaoGravados();
  // " (veja os avisos acima)" when the run listed notices, else nothing.
  std::string VejaAcima() const { return FAvisosListados ? " (veja os avisos acima)" : ""; }
  std::unique_ptr<TnMoxOeSocialGerarEventosIniciaisConfigParams> FConfigParams;
};

// --- shared operations ----------------------------------------------------------------

int TnMoxDPeSocialGerarEventosIniciais::Faseamento() {
  // A blank choice gives -1, and PegarJoinConfiguracaoESocial then leaves out the condition on the
  // group; 0 and above are used as a filter.
  const std::string t = pl::Trim(Param("pFaseamento"));
  if (t.empty()) return -1;
  // An invalid code is raised against the panel item itself. ValidarDado calls this method for
  // that effect alone and ignores the result.
  if (const std::string porque = pl::TneSocialFaseamentoEnum::MotivoCodigoInvalido(t); !porque.empty())
    throw pl::EnParam(Item("pFaseamento"), porque);
  return pl::StrToIntDef(t, -1);
}

std::string TnMoxDPeSocialGerarEventosIniciais::PegarJoinConfiguracaoESocial() {
  // ESCFGD finds the latest start date of each company up to today, and ESCFG reads that row;
  // companies without one drop out. The group is tested on the row found and not inside the inner
  // select: a company that moved from group 2 to group 3 is left out when 2 is asked, instead of
  // falling back on its old row. The text starts and ends with a blank, so the next clause can
  // follow directly.
  const int fase = Faseamento();
  return " JOIN (SELECT C.CODIGOEMPRESA, MAX(C.DATAINICIAL) AS DATAINICIAL FROM ESOCIALCFG C WHERE "
         "C.DATAINICIAL <= " +
         DataSQL(pl::DataAtual()) + FiltroEmpresa("C.CODIGOEMPRESA") +
         " GROUP BY C.CODIGOEMPRESA) ESCFGD ON ESCFGD.CODIGOEMPRESA = X.CODIGOEMPRESA"
         " JOIN ESOCIALCFG ESCFG ON ESCFG.CODIGOEMPRESA = ESCFGD.CODIGOEMPRESA AND ESCFG.DATAINICIAL = "
         "ESCFGD.DATAINICIAL" +
         (fase >= 0 ? " AND ESCFG.FASEAMENTO = " + std::to_string(fase) : std::string()) + " ";
}

std::string TnMoxDPeSocialGerarEventosIniciais::PegarFiltroNaoGerado(int codigo) {
  // Reads the bookings GravarFaseamentos makes. A booked company gives no rows for the table, so
  // entries registered there after the booking do not come through this load.
  std::string r =
      " AND NOT EXISTS (SELECT 1 FROM FASEAMENTOESOCIAL FE WHERE FE.CODIGOEMPRESA = X.CODIGOEMPRESA AND "
      "COALESCE(FE.GEROUINICIAIS, '0') <> '0' AND FE.TABELA = " +
      std::to_string(codigo);
  // With chosen establishments only their own bookings count for S-1005: one for establishment 2
  // does not stop a load of establishment 3. The condition belongs inside the subselect, so it is
  // added before the closing bracket.
  if (codigo == 1005 && !pl::Trim(Param("pEstabs")).empty()) r += FiltroEstab("FE.CODIGOESTAB");
  return r + ")";
}

std::string TnMoxDPeSocialGerarEventosIniciais::PegarFiltroRelacionamentoMatriz(bool relatorio) {
  // True for a contract with a position, a function or a schedule whose entry in the company has
  // no related code at the head office. Each EXISTS gives true or false and not null, so the
  // expression can be negated below.
  const std::string falta =
      "(EXISTS (SELECT 1 FROM FUNCCARGO FC JOIN CARGOEMPRESA CE ON CE.CODIGOEMPRESA = FC.CODIGOEMPRESA AND "
      "CE.CODIGOCARGO = FC.CODIGOCARGO WHERE FC.CODIGOEMPRESA = X.CODIGOEMPRESA AND FC.CODIGOFUNCCONTR = "
      "X.CODIGOFUNCCONTR AND CE.CODIGOCARGORELAT IS NULL) OR EXISTS (SELECT 1 FROM FUNCCARGO FC JOIN "
      "FUNCAOEMPRESA "
      "FE ON FE.CODIGOEMPRESA = FC.CODIGOEMPRESA AND FE.CODIGOFUNCAO = FC.CODIGOFUNCAO WHERE "
      "FC.CODIGOEMPRESA = "
      "X.CODIGOEMPRESA AND FC.CODIGOFUNCCONTR = X.CODIGOFUNCCONTR AND FE.CODIGOFUNCAORELAT IS NULL) OR "
      "EXISTS "
      "(SELECT 1 FROM FUNCESCALA FS JOIN ESCALADETALHE ED ON ED.CODIGOESCALA = FS.CODIGOESCALA JOIN HORARIO "
      "H ON "
      "H.CODIGOHORARIO = ED.CODIGOHORARIO JOIN HORARIOEMPRESA HE ON HE.CODIGOHORARIO = H.CODIGOHORARIO AND "
      "HE.CODIGOEMPRESA = FS.CODIGOEMPRESA WHERE FS.CODIGOEMPRESA = X.CODIGOEMPRESA AND FS.CODIGOFUNCCONTR = "
      "X.CODIGOFUNCCONTR AND HE.CODIGOHORARIORELAT IS NULL))";
  // The two results split the contracts without overlap: what the report names is what the sending
  // query leaves out. COALESCE is needed here because a null MATRIZ would make the comparison
  // unknown and drop the row. In the other text a null leaves the decision to the second half.
  if (relatorio) return " AND COALESCE(ESCFG.MATRIZ, ' ') <> '1' AND " + falta;
  return " AND (ESCFG.MATRIZ = '1' OR NOT " + falta + ")";
}

bool TnMoxDPeSocialGerarEventosIniciais::ExisteTransacaoEvento(int codigo, int empresa) {
  std::string sql =
      "SELECT 1 FROM ESOCIALTRANSACAO T WHERE T.CODIGOEMPRESA = :E AND T.EVENTO = :EV AND T.STATUS "
      "NOT IN " +
      Contados();
  std::string evento = "S-" + std::to_string(codigo);
  // Both codes are sent as S-1010 and told apart by the data row: a rubric has CODIGOEVENTO above
  // 0, a service CODIGOSERVICO. Without the change, 10102 would search for an event S-10102.
  if (codigo == 1010 || codigo == 10102) {
    evento = "S-1010";
    sql += std::string(
               " AND EXISTS (SELECT 1 FROM ESOCIALDADOSS1010 D WHERE D.CODIGOEMPRESA = T.CODIGOEMPRESA AND "
               "D.CODIGOESOCIALTRANSACAO = T.CODIGOESOCIALTRANSACAO AND ") +
           (codigo == 1010 ? "D.CODIGOEVENTO > 0)" : "D.CODIGOSERVICO > 0)");
  }
  return !pl::ExecutarSQL(sql, pl::VarArrayOf({empresa, evento}))->IsEmpty();
}

// --- A. checks before the run -----------------------------------------------------------

void TnMoxDPeSocialGerarEventosIniciais::ValidarDado() {
  TnDMDovodOroza::ValidarDado();
  Faseamento();  // a code no eSocial group has is refused before any work
  const std::string tabela = pl::Trim(Param("pEventoInicialTabela"));
  const std::string naoPeriodico = pl::Trim(Param("pEventoInicialNaoPeriodico"));
  const std::string sst = pl::Trim(Param("pEventoInicialSST"));
  // Separators are set only between parts that have text: "1000;1005" and "2200" with nothing for
  // SST give "1000;1005;2200".
  FTipoEventoInicial = tabela;
  if (!tabela.empty() && !naoPeriodico.empty()) FTipoEventoInicial += ";";
  FTipoEventoInicial += naoPeriodico;
  if (!FTipoEventoInicial.empty() && !sst.empty()) FTipoEventoInicial += ";";
  FTipoEventoInicial += sst;
  FAvisos->LimparTodosOsAvisos();
  // Needed before VerificarConsistencias, whose queries contain the join.
  FJOIN_eSocial_CFG = PegarJoinConfiguracaoESocial();
  VerificarConsistencias();
  // On the desktop a finding ends the run here, before anything is written. In the cloud the
  // findings have gone straight to the tree, so this list has none of them and the run goes on.
  if (!FAvisos->IsEmpty()) {
    ListarAvisos();
    if (!Nuvem()) throw pl::Exception("Existem dados a serem ajustados. Verifique as mensagens.");
  }
  // Stands after the stop above, since its lines inform and do not prevent the run. On the desktop
  // they stay in FAvisos until Executar lists them.
  if (Ligado(2200) || Ligado(2300)) RelatorioFaltaRelacionamento();
}

// --- B. the run --------------------------------------------------------------------------

std::unique_ptr<pl::TnClientDataSet> TnMoxDPeSocialGerarEventosIniciais::AbrirCursorCfg() {
  // Reads two calendar rows for the company's environment and group, type 1 for tables and type 2
  // for non-periodic events. The joins are outer ones: a company without a calendar still gives a
  // row, with null dates, and so does not count as lacking a configuration.
  return pl::ExecutarSQL(
      "SELECT ESCFG.*, X.NOMEEMPRESA, EFT.DATA AS DATATABELA, EFT.DATAENVIO AS DATAENVIOTABELA, EFN.DATA AS "
      "DATANAOPERIODICOS, EFN.DATAENVIO AS DATAENVIONAOPERIODICOS FROM EMPRESA X" +
      FJOIN_eSocial_CFG +
      "LEFT JOIN ESOCIALFASEAMENTO EFT ON EFT.TIPOAMBIENTE = ESCFG.TIPOAMBIENTE AND EFT.CODIGOFASEAMENTO = "
      "ESCFG.FASEAMENTO AND EFT.TIPOEVENTO = 1 LEFT JOIN ESOCIALFASEAMENTO EFN ON EFN.TIPOAMBIENTE = "
      "ESCFG.TIPOAMBIENTE AND EFN.CODIGOFASEAMENTO = ESCFG.FASEAMENTO AND EFN.TIPOEVENTO = 2 WHERE 1 = 1" +
      FiltroEmpresa("X.CODIGOEMPRESA") + " ORDER BY X.CODIGOEMPRESA");
}

void TnMoxDPeSocialGerarEventosIniciais::ValidarEnvio(int tipoEvento) {
  // Gives the validator one row per company with the sending date of this type. An exception from
  // it ends the run before locks are taken and before anything is written.
  auto ds =
      pl::ExecutarSQL("SELECT X.CODIGOEMPRESA, X.NOMEEMPRESA, ESCFG.FASEAMENTO, EF.DATAENVIO FROM EMPRESA X" +
                      FJOIN_eSocial_CFG +
                      "LEFT JOIN ESOCIALFASEAMENTO EF ON EF.TIPOAMBIENTE = ESCFG.TIPOAMBIENTE AND "
                      "EF.CODIGOFASEAMENTO = ESCFG.FASEAMENTO AND EF.TIPOEVENTO = " +
                      std::to_string(tipoEvento) + " WHERE 1 = 1" + FiltroEmpresa("X.CODIGOEMPRESA") +
                      " ORDER BY X.CODIGOEMPRESA");
  pl::TneSocialUtil::ValidarDataEnvioFaseamento(*ds, tipoEvento);
}

void TnMoxDPeSocialGerarEventosIniciais::Executar() {
  // Built again from the panel as it stands, so that the cursor and the steps agree on companies
  // and group.
  FJOIN_eSocial_CFG = PegarJoinConfiguracaoESocial();
  FCursoreSocialCfg = AbrirCursorCfg();
  // Without a configuration in force the table queries could return no rows, so the run says why
  // at once instead of ending as an empty load.
  if (!FCursoreSocialCfg || FCursoreSocialCfg->IsEmpty())
    throw pl::Exception(
        "Não foi localizada nenhuma empresa com configurações do eSocial para os filtros informados.");
  // Only the calendars of the chosen kinds are checked; a pure table load is not held up by the
  // non-periodic date.
  if (!pl::Trim(Param("pEventoInicialTabela")).empty()) ValidarEnvio(1);
  if (!pl::Trim(Param("pEventoInicialNaoPeriodico")).empty()) ValidarEnvio(2);
  FCursoreSocialCfg->First();

  TnDMDovodOroza::Executar();
  // Refreshes before the run what the guard below refreshes after it; in between, AtualizarNivel
  // changes ESOCIALCFG itself.
  pl::eSocialCfg().AtualizarEmpresas(4, 0, 9999);
  // Commits on its own, ahead of the run's transaction, so a later failure does not bring back
  // what it deleted.
  ReiniciarCargaInicial();

  // From here on the cache is reloaded again however the run ends.
  struct TRecarregar {
    ~TRecarregar() { pl::eSocialCfg().AtualizarEmpresas(4, 0, 9999); }
  } recarregar;

  // B.6 the companies' locks; those taken before a refusal are released
  // before it is raised, so no company stays locked.
  std::vector<int> travadas;
  struct TLiberar {
    std::vector<int>& empresas;
    ~TLiberar() {
      for (int e : empresas) {
        // Each release has its own try, so one that fails does not keep the next companies locked,
        // and no exception leaves the destructor.
        try {
          pl::TnProcessoCritico(pl::tpcGeracaoEventoseSocial, e).FinalizarProcesso();
        } catch (...) {
          // the lock row stays and is taken over once this session ends
        }
      }
    }
  } liberar{travadas};
  // With the transmission monitor in use, the run takes no locks.
  if (!pl::eSocialMox().GetUsarMonitorTransmissaoEventos()) {
    const std::string selecao = PegarEmpresasSelecionadas();
    std::vector<int> empresas;
    if (!selecao.empty()) {
      auto lista = pl::CriarListaEmpresa(selecao);
      for (lista->First(); !lista->Eof(); lista->Next()) empresas.push_back(Inteiro(*lista, "CODIGOEMPRESA"));
    } else {
      for (FCursoreSocialCfg->First(); !FCursoreSocialCfg->Eof(); FCursoreSocialCfg->Next())
        empresas.push_back(Inteiro(*FCursoreSocialCfg, "CODIGOEMPRESA"));
      // PegarContratosEnvio later reads the current row, so the cursor must not be left at its
      // end.
      FCursoreSocialCfg->First();
    }
    for (int e : empresas) {
      pl::TnProcessoCritico trava(pl::tpcGeracaoEventoseSocial, e);
      // A company enters the list only once its lock is granted. With companies 1, 2 and 3 and
      // number 2 busy, the exception finds only 1 in the list, and only 1 is released; the lock
      // the other run holds on 2 is left alone.
      if (!trava.PodeIniciarProcesso()) throw pl::Exception(kEmExecucao);
      travadas.push_back(e);
    }
  }

  FProgresso = pl::CriarProgresso(nullptr);
  // The display is a member and would outlive the run; the guard frees it on an exception too.
  struct TLiberarProgresso {
    std::unique_ptr<pl::TnFraProgresso>& p;
    ~TLiberarProgresso() { p.reset(); }
  } liberarProgresso{FProgresso};
  FProgresso->MostrarMultiplo(nullptr);
  FProgresso->ConfigurarProgressoTotal(11, "Geração dos Eventos Iniciais");

  // What the run records is told per company and event afterwards: the
  // codes from the sequence's next on, but for rows already there.
  const std::int64_t primeiro = pl::PegarProximaSequence("GEN_CODIGOESOCIALTRANSACAO");
  // Codes at or above the sequence that existed before the run. With 100 as the next code and a
  // row 105 already there, a run that writes 100 to 102 reports three transactions and not four.
  std::set<std::int64_t> jaExistentes;
  {
    auto ds = pl::ExecutarSQL("SELECT CODIGOESOCIALTRANSACAO FROM ESOCIALTRANSACAO WHERE CODIGOESOCIALTRANSACAO "
                              ">= :C",
                              pl::VarArrayOf({static_cast<long long>(primeiro)}));
    for (ds->First(); !ds->Eof(); ds->Next()) jaExistentes.insert(ds->Fields(0)->AsLargeInt());
  }

  pl::TnDMConexao* con = pl::nDMConexao();
  // The same object may have run before, as when the load screen sends the tables and then the
  // non-periodic events. Old entries would otherwise hold back companies or be reported again.
  FAvisosListados = false;
  FNaoGravados.clear();
  FSemEmpregador.clear();
  pl::TomarRubricaseSocialDeclaradas();  // what an earlier run left untold
  con->StartTransaction(1, true, false);
  try {
    const std::string tipo = pl::Trim(Param("pTipoEvento"));
    const int nivel = pl::StrToIntDef(tipo, 0);
    // A blank type, 0 or a text that is no number counts as level 1; type 2 gives level 2.
    FNivelFaseamento = nivel == 0 || nivel == 1 ? 1 : nivel;
    // Both notices belong to a load chosen as type 2 and are left out in test mode. They inform
    // and do not stop the run.
    if (tipo == "2" && !pl::ModoTeste()) {
      AvisoLeiauteSimplificado();
      AvisoJaCarregados();
    }
    // Every writer's rows of the load go out together, one prepared
    // statement per table, inside this transaction.
    {
      pl::TnLoteGravacaoeSocial lote;
      // Comes first because the S-1010 step reads EVENTOEMP and would miss a calculated event that
      // has no row for the company yet.
      CompletarEventoEmp();
      // Has to precede the contracts: it fills FSemEmpregador, and EtapaContratos holds back the
      // companies it finds there.
      EtapasTabela();
      // A chosen contract is left to EtapaContratoSelecionado, which has a query and conditions of
      // its own.
      if (pl::Trim(Param("pCodigoFuncContr")).empty()) {
        if (Ligado(2200)) EtapaContratos(1, PegarContratosEnvio(1), "Empregados");
        if (Ligado(2300)) EtapaContratos(0, PegarContratosEnvio(0), "Empregados");
      }
      if (Ligado(2200) || Ligado(2300)) AvisoDataFaseamento();
      // Ends the batch before the booking, because GravarFaseamentos looks up recorded
      // transactions and has to find those of this run.
      lote.Concluir();
    }
    GravarFaseamentos();
    // Must come before the selected contract: PegarContratoSelecionado takes only companies with a
    // stored level of at least 1, and in a first load this line is what stores it.
    if (!FTipoEventoInicial.empty()) AtualizarNivel();
    {
      pl::TnLoteGravacaoeSocial lote;
      EtapaContratoSelecionado();
      lote.Concluir();
    }
    // Outside the batch: each look-up must see what the run wrote before.
    EtapaEventosPosteriores();
  } catch (const std::exception& e) {
    // The cursor goes before the transaction in which it was opened is undone.
    curDados.reset();
    con->RollBack(1);
    pl::TomarRubricaseSocialDeclaradas();  // undone with the rest
    // The caller gets a pl::Exception with a prefix in place of the original type. On the way out
    // the guards above release the locks, free the display and refresh the cache.
    throw pl::Exception(std::string("Houve problemas na geração dos Eventos Iniciais.") + e.what());
  }
  // From here on the load stands; an error in the messages below would not undo it.
  con->Commit(1);
  // Listed before the closing messages, because those point to notices above them. In the cloud
  // the findings of the steps are in the tree already.
  if (!Nuvem()) ListarAvisos();
  // The rubrics the terminations named and the table load had not sent.
  for (const auto& [declarada, texto] : pl::TomarRubricaseSocialDeclaradas())
    MsgTree(declarada ? pl::ntMsgInformacao : pl::ntMsgAviso, texto);
  // Has to come before InformarNaoGravados: one of its texts announces that the reasons stand
  // below.
  InformarGravados(primeiro, jaExistentes);
  InformarNaoGravados();
}

// Per company, what was asked for and not written, and why: an error when
// it leaves the load incomplete at eSocial (its employer or an
// establishment), a notice otherwise; a later load writes it once the
// register is set right.
void TnMoxDPeSocialGerarEventosIniciais::InformarNaoGravados() {
  for (const auto& [empresa, n] : FNaoGravados) {
    // Turns the entries round, from event with reason to reason with events. The map sorts its
    // reasons by text, so `ordem` keeps the order in which they were first met.
    std::map<std::string, std::vector<std::string>> porMotivo;
    std::vector<std::string> ordem;
    for (const auto& [evento, motivo] : n.eventos) {
      if (!porMotivo.count(motivo)) ordem.push_back(motivo);
      std::vector<std::string>& l = porMotivo[motivo];
      if (std::find(l.begin(), l.end(), evento) == l.end()) l.push_back(evento);
    }
    std::string texto;
    // Events with the same reason share a bracket, and a semicolon separates the groups: "S-1005,
    // S-2200 (reason one); S-1010 (reason two)".
    for (const std::string& motivo : ordem) {
      std::string eventos;
      for (const std::string& e : porMotivo[motivo]) eventos += (eventos.empty() ? "" : ", ") + e;
      texto += (texto.empty() ? "" : "; ") + eventos + " (" + motivo + ")";
    }
    // every column a rubric's declaration needs, when a rubric was left out
    bool rubricas = false;
    // A prefix test, because the entry may go on with the number of the rubric, as in "S-1010 da
    // rubrica 25".
    for (const auto& [evento, motivo] : n.eventos) rubricas = rubricas || evento.rfind("S-1010", 0) == 0;
    MsgTree(n.erro ? pl::ntMsgErro : pl::ntMsgAviso,
            "Empresa " + std::to_string(empresa) + ": evento(s) da carga inicial não gravado(s): " + texto +
                ". Acerte o cadastro e rode a carga inicial de novo: ela grava o que falta" +
                (rubricas ? " (o S-1010 de uma rubrica pede, no cadastro do evento, a natureza "
                            "CODIGOEVENTOESOCIAL, a descrição DESCREVENTO e as incidências INCIDESOCIALCP, "
                            "INCIDESOCIALIRRF e INCIDESOCIALFGTS)."
                          : "."));
  }
}

// What the run recorded per company and event, or, when nothing, the
// requested events the companies hold already.
void TnMoxDPeSocialGerarEventosIniciais::InformarGravados(std::int64_t primeiro,
                                                          const std::set<std::int64_t>& jaExistentes) {
  const std::string filtro = FiltroEmpresa("CODIGOEMPRESA");
  // The figures come from the table and not from counters in the steps, so they need the commit
  // before them and include whatever the writers recorded for these companies.
  const std::vector<std::string> gravados =
      TextoEventosPorEmpresa(TransacoesPorEmpresa(filtro, primeiro, jaExistentes), "gravado(s)");
  for (const std::string& g : gravados) MsgTree(pl::ntMsgInformacao, g);
  // The rest of the method explains an empty result and does not apply once something was written.
  if (!gravados.empty()) return;
  const std::string contratos = pl::Trim(Param("pCodigoFuncContr"));
  if (!contratos.empty()) {
    // With chosen contracts the question is whether they were admitted before. The S-2200 data
    // rows answer it, shown as company and contract, for instance "1/3, 1/8". An empty answer
    // means that the contracts had nothing to send.
    auto ds = pl::ExecutarSQL("SELECT DISTINCT D.CODIGOEMPRESA, D.CODIGOFUNCCONTR FROM ESOCIALDADOSS2200 D WHERE 1 = 1" +
                              FiltroEmpresa("D.CODIGOEMPRESA") + pl::FilterInterval("D.CODIGOFUNCCONTR", contratos) +
                              " ORDER BY 1, 2");
    std::string lista;
    for (ds->First(); !ds->Eof(); ds->Next())
      lista += (lista.empty() ? "" : ", ") + ds->Fields(0)->AsString() + "/" + ds->Fields(1)->AsString();
    MsgTree(pl::ntMsgAviso,
            lista.empty()
                ? "Nenhum evento gravado: o(s) contrato(s) " + contratos +
                      " não têm dados a enviar na carga inicial" + VejaAcima() + "."
                : "Nenhum evento gravado: a admissão (S-2200) já está gravada para o(s) contrato(s) " +
                      lista + " (empresa/contrato).");
    return;
  }
  // Turns the panel's choices into event names, 1005 into S-1005. Commas are changed to semicolons
  // first, so either separator is read.
  std::set<std::string> pedidos;
  for (const char* item : {"pEventoInicialTabela", "pEventoInicialNaoPeriodico"})
    for (int c : pl::StrToIntArray(pl::StringReplace(pl::Trim(Param(item)), ",", ";")))
      pedidos.insert("S-" + std::to_string(c));
  // Keeps, out of the companies' whole history, only the events that were asked for.
  std::map<int, std::map<std::string, int>> existentes;
  for (auto& [empresa, eventos] : TransacoesPorEmpresa(filtro, 0))
    for (auto& [evento, n] : eventos)
      if (pedidos.count(evento)) existentes[empresa][evento] = n;
  // Reasons were collected during the run, and InformarNaoGravados prints them next, so no other
  // cause is looked for.
  if (existentes.empty() && !FNaoGravados.empty()) {
    MsgTree(pl::ntMsgAviso, "Nenhum evento gravado: abaixo, o que não foi gravado e por quê.");
    return;
  }
  if (existentes.empty()) {
    // Nothing read: the tables booked as loaded already are not read again.
    auto ds = pl::ExecutarSQL(
        "SELECT DISTINCT CODIGOEMPRESA, TABELA FROM FASEAMENTOESOCIAL WHERE "
        "COALESCE(GEROUINICIAIS, '0') <> '0'" +
        FiltroEmpresa("CODIGOEMPRESA") + " ORDER BY 1, 2");
    std::map<int, std::string> carregadas;
    // Since C++17 the right side of += is evaluated before the left, so `count` still sees the map
    // without the company: the first table gives "S-1000" and the next one ", S-1005". With the
    // operands taken the other way round, the list would begin with a comma.
    for (ds->First(); !ds->Eof(); ds->Next())
      if (pedidos.count("S-" + ds->Fields(1)->AsString()))
        carregadas[ds->Fields(0)->AsInteger()] +=
            (carregadas.count(ds->Fields(0)->AsInteger()) ? ", S-" : "S-") + ds->Fields(1)->AsString();
    std::string texto;
    for (const auto& [empresa, tabelas] : carregadas)
      texto +=
          (texto.empty() ? "" : "; ") + std::string("empresa ") + std::to_string(empresa) + ": " + tabelas;
    // With booked tables the message goes on to say that they are not read again, and names them
    // per company; without any it ends after the first statement.
    MsgTree(pl::ntMsgAviso,
            "Nenhum evento gravado: as empresas selecionadas não têm dados dos eventos pedidos" +
                VejaAcima() +
                (texto.empty()
                     ? std::string(".")
                     : ". A carga inicial destas tabelas já consta como feita (FASEAMENTOESOCIAL) e elas "
                       "não são lidas de novo: " +
                           texto + "."));
    return;
  }
  // Reached when nothing was written, no contract was chosen and the companies already hold
  // requested events. The counts follow as lines of their own.
  MsgTree(pl::ntMsgAviso,
          "Nenhum evento gravado: os eventos pedidos já estão gravados nas empresas selecionadas "
          "(a carga inicial é feita uma vez; as admissões posteriores vão contrato a contrato, "
          "com \"Tipo do Evento\" = \"Carga Evento Não Periodico\" e o \"Contrato Empregado\").");
  for (const std::string& t : TextoEventosPorEmpresa(existentes, "já gravado(s)")) MsgTree(pl::ntMsgInformacao, t);
}

void TnMoxDPeSocialGerarEventosIniciais::ReiniciarCargaInicial() {
  // Applies to the company of the row on which the cursor stands, which Executar has set to the
  // first.
  pl::TnClientDataSet& cfg = *FCursoreSocialCfg;
  // Only a configuration with level 0 or none and with environment type 1 starts over. Once a load
  // has stored a level, history and bookings must stay, or the tables would be read as new again.
  if (pl::StrToIntDef(Texto(cfg, "GEROUINICIAIS"), 0) != 0 || Inteiro(cfg, "TIPOAMBIENTE") != 1) return;
  const int empresa = Inteiro(cfg, "CODIGOEMPRESA");
  const pl::Variant inicio = pl::Variant::FromDate(Data(cfg, "DATAINICIAL"));
  EmTransacao(
      [&] {
        // History that begins after the configuration is moved back to its start date. :D occurs
        // twice in the text and is given once.
        pl::ExecutarSQLDireto(
            "UPDATE HISTORICOALTERACAOESOCIAL SET DATAINICIAL = :D WHERE CODIGOEMPRESA = :E AND "
            "DATAINICIAL > :D",
            pl::VarArrayOf({inicio, empresa}));
        // Without its bookings the company passes PegarFiltroNaoGerado again for each table.
        pl::ExecutarSQLDireto("DELETE FROM FASEAMENTOESOCIAL WHERE CODIGOEMPRESA = :E",
                              pl::VarArrayOf({empresa}));
      },
      "Problemas ao excluir históricos e faseamentos anteriores.\r\n");
}

// D. Every event a company calculated gets its company row, so that its
// rubric can be sent.
void TnMoxDPeSocialGerarEventosIniciais::CompletarEventoEmp() {
  const std::string hoje = DataSQL(pl::DataAtual());
  // The start of the event's newest version. It becomes the date of the new row unless it lies
  // ahead: a version that starts in ten days is entered from today, one that started thirty days
  // ago from that day.
  const std::string ultima =
      "(SELECT MAX(E.DATAINICIAL) FROM EVENTO E WHERE E.CODIGOEVENTO = P.CODIGOEVENTO)";
  EmTransacao(
      [&] {
        // The inner DISTINCT gives each company and event once, however often it was calculated.
        // Events without a dated version are left out, so the date entered is not null, and
        // existing company rows are not touched.
        pl::ExecutarSQLDireto(
            "INSERT INTO EVENTOEMP (CODIGOEMPRESA, CODIGOEVENTO, DATAINICIAL, STATUS) SELECT "
            "P.CODIGOEMPRESA, "
            "P.CODIGOEVENTO, CASE WHEN " +
            ultima + " > " + hoje + " THEN " + hoje + " ELSE " + ultima +
            " END, 1 FROM (SELECT DISTINCT X.CODIGOEMPRESA, X.CODIGOEVENTO FROM CALCULOEVENTO X" +
            FJOIN_eSocial_CFG +
            "WHERE X.CODIGOEVENTO < 5000 AND NOT EXISTS (SELECT 1 FROM EVENTOEMP EE WHERE EE.CODIGOEMPRESA = "
            "X.CODIGOEMPRESA AND EE.CODIGOEVENTO = X.CODIGOEVENTO) AND EXISTS (SELECT 1 FROM EVENTO E2 WHERE "
            "E2.CODIGOEVENTO = X.CODIGOEVENTO AND E2.DATAINICIAL IS NOT NULL)) P");
      },
      "Erro Gravando os dados por empresa ");
}

// E. The tables each company loaded, per establishment.
void TnMoxDPeSocialGerarEventosIniciais::GravarFaseamentos() {
  const std::vector<int> codigos = pl::StrToIntArray(FTipoEventoInicial);
  std::vector<int> estabs;
  if (!pl::Trim(Param("pEstabs")).empty()) {
    auto ds = pl::ExecutarSQL("SELECT DISTINCT CODIGOESTAB FROM ESTAB WHERE 1 = 1" +
                              FiltroEmpresa("CODIGOEMPRESA") + FiltroEstab("CODIGOESTAB") +
                              " ORDER BY CODIGOESTAB");
    for (ds->First(); !ds->Eof(); ds->Next()) estabs.push_back(Inteiro(*ds, "CODIGOESTAB"));
  }
  // Without a choice of establishment, or when the choice matches none, the booking goes under
  // number 1.
  if (estabs.empty()) estabs.push_back(1);
  auto empresas = pl::ExecutarSQL(
      "SELECT E.CODIGOEMPRESA FROM EMPRESA E JOIN ESOCIALCFG C ON C.CODIGOEMPRESA = E.CODIGOEMPRESA WHERE 1 "
      "= 1" +
      FiltroEmpresa("E.CODIGOEMPRESA") + " ORDER BY E.CODIGOEMPRESA");
  EmTransacao(
      [&] {
        for (empresas->First(); !empresas->Eof(); empresas->Next()) {
          const int empresa = Inteiro(*empresas, "CODIGOEMPRESA");
          // The end iterator means that the company left nothing unwritten in this run.
          const auto naoGravados = FNaoGravados.find(empresa);
          for (int codigo : codigos) {
            // a table with rows left unwritten is loaded again next time
            if (naoGravados != FNaoGravados.end() && naoGravados->second.tabelas.count(codigo)) continue;
            // A table event is booked even when it had no rows to send. Another event needs a
            // counted transaction in the company, so a contract load that recorded nothing can be
            // repeated.
            if (!pl::TneSocialUtil::EhEventoTabela("S-" + std::to_string(codigo)) &&
                !ExisteTransacaoEvento(codigo, empresa))
              continue;
            for (int estab : estabs) {
              const pl::Variant chave = pl::VarArrayOf({empresa, codigo, estab});
              // Delete and insert together replace the booking. A company that the query returns
              // twice because it has two configurations therefore still ends with one row per
              // table and establishment.
              pl::ExecutarSQLDireto(
                  "DELETE FROM FASEAMENTOESOCIAL WHERE CODIGOEMPRESA = :E AND TABELA = :T AND "
                  "CODIGOESTAB = :ES",
                  chave);
              // Selecting from EMPRESA supplies the row to insert. The values follow the
              // parameters as they appear in this text, table, establishment and company, which is
              // not the order of `chave`.
              pl::ExecutarSQLDireto(
                  "INSERT INTO FASEAMENTOESOCIAL (CODIGOEMPRESA, TABELA, CODIGOESTAB, "
                  "GEROUINICIAIS) SELECT CODIGOEMPRESA, :T, :ES, '1' FROM EMPRESA WHERE "
                  "CODIGOEMPRESA = :E",
                  pl::VarArrayOf({codigo, estab, empresa}));
            }
          }
        }
      },
      "Erro Gravando os faseamentos ");
}

// The companies held back for lack of an employer, left out (" AND
// CODIGOEMPRESA NOT IN (...)").
std::string TnMoxDPeSocialGerarEventosIniciais::SemEmpregadorSQL() const {
  // Companies 3 and 7 give " AND CODIGOEMPRESA NOT IN (3, 7)". With none held back the text is
  // empty, because an empty IN list is not valid SQL.
  std::string r;
  for (int e : FSemEmpregador) r += (r.empty() ? "" : ", ") + std::to_string(e);
  return r.empty() ? r : " AND CODIGOEMPRESA NOT IN (" + r + ")";
}

// F. The phasing level reached, on each company's configuration in force.
void TnMoxDPeSocialGerarEventosIniciais::AtualizarNivel() {
  const std::string nivel = std::to_string(FNivelFaseamento);
  // Touches only rows where the stored level differs or is null, on the configuration in force
  // today. Companies held back for lack of an employer keep their old level and are not marked as
  // loaded.
  pl::ExecutarSQLDireto(
      "UPDATE ESOCIALCFG SET GEROUINICIAIS = :N WHERE DATAINICIAL = (SELECT MAX(C2.DATAINICIAL) "
      "FROM ESOCIALCFG C2 WHERE C2.CODIGOEMPRESA = ESOCIALCFG.CODIGOEMPRESA AND C2.DATAINICIAL <= " +
          DataSQL(pl::DataAtual()) + ") AND COALESCE(GEROUINICIAIS, ' ') <> :N" +
          FiltroEmpresa("CODIGOEMPRESA") + SemEmpregadorSQL(),
      pl::VarArrayOf({nivel}));
}

// --- table events ----------------------------------------------------------------------

void TnMoxDPeSocialGerarEventosIniciais::Etapa(int codigo, const std::string& rotulo, const std::string& sql,
                                               bool pularBaixadas,
                                               const std::function<void(pl::TnClientDataSet&)>& regra) {
  // Advances the total even when the query returns no rows. With `pularBaixadas`, the rows of a
  // company for which EsocialEmpresaKivBaixaCnpj is true are passed over below without a notice.
  FProgresso->IncProgressoTotal();
  // `regra` may throw; the guard drops the cursor in that case too.
  struct TDestruir {
    std::unique_ptr<pl::TnClientDataSet>& c;
    ~TDestruir() { c.reset(); }
  } destruir{curDados};
  curDados = pl::ExecutarSQL(sql);
  FProgresso->ConfigurarProgressoParcial(curDados->RecordCount(), rotulo);
  for (curDados->First(); !curDados->Eof(); curDados->Next()) {
    const int empresa = Inteiro(*curDados, "CODIGOEMPRESA");
    // FSemEmpregador is filled after the S-1000 rows were walked, so this takes effect from the
    // next step on. The company is entered with an error and its table stays unbooked, so that a
    // later load reads it again. Code 10102 is shown as the event it is sent as.
    if (FSemEmpregador.count(empresa))
      NaoGravado(empresa, codigo, "S-" + std::to_string(codigo == 10102 ? 1010 : codigo), kSemEmpregador,
                 true);
    else if (!pularBaixadas || !pl::TneSocialUtil::EsocialEmpresaKivBaixaCnpj(empresa))
      regra(*curDados);
    // Stands outside the branches, so rows held back or passed over move the bar as well.
    FProgresso->IncProgressoParcial();
  }
}

std::string TnMoxDPeSocialGerarEventosIniciais::ConsultaEstab(int codigo) {
  // S-1000 reads the establishments of head offices only. For S-1005 a head office gives all its
  // establishments, and another company all but number 1.
  const std::string matriz = codigo == 1000
                                 ? " AND ESCFG.MATRIZ = '1'"
                                 : " AND (ESCFG.MATRIZ = '1' OR (COALESCE(ESCFG.MATRIZ, ' ') <> '1' AND "
                                   "X.CODIGOESTAB <> 1))";
  // CFGESTABMOX is joined from the outside, so an establishment without configuration still comes
  // through, with a null CODIGOTABFERESCALA for semConfiguracao to find. Establishments closed
  // before the configuration began are left out. The S-1000 step relies on the order by company,
  // since it compares each row with the company before.
  return "SELECT X.CODIGOEMPRESA, X.CODIGOESTAB, X.NOMEESTAB, X.NOMEFANTASIA, X.APELIDOESTAB, "
         "X.CODIGOTIPOLOGR, "
         "X.ENDERESTAB, X.NUMENDERESTAB, X.COMPLENDERESTAB, X.BAIRROENDERESTAB, X.DATAALTERENDER, "
         "X.SIGLAESTADO, "
         "X.CODIGOMUNIC, X.CEPENDERESTAB, X.DDDFONE, X.NUMEROFONE, X.EMAILDPO, X.EMAIL, X.DATAINICIOATIV, "
         "X.DATAENCERATIV, X.SOCIEDADECONTAPARTICIPACAO, X.TIPOINSCR, X.INSCRFEDERAL, X.CPFRESPCNO, "
         "X.CODIGONATURJURID, X.CODIGOATIVFEDERAL, X.DATAALTERATIVFED, X.CODIGOTABFERIADO, X.STATUSSINCVROZ, "
         "CASE "
         "WHEN X.TIPOINSCR <> 2 THEN X.INSCRCAEPF ELSE CAST('' AS VARCHAR(15)) END AS INSCRCAEPF, "
         "F.CODIGOTABFERESCALA FROM ESTAB X LEFT JOIN CFGESTABMOX F ON F.CODIGOEMPRESA = X.CODIGOEMPRESA AND "
         "F.CODIGOESTAB = X.CODIGOESTAB" +
         FJOIN_eSocial_CFG + "WHERE (X.DATAENCERATIV IS NULL OR X.DATAENCERATIV >= ESCFG.DATAINICIAL)" +
         FiltroEmpresa("X.CODIGOEMPRESA") + FiltroEstab("X.CODIGOESTAB") + matriz +
         PegarFiltroNaoGerado(codigo) + " ORDER BY X.CODIGOEMPRESA, X.CODIGOESTAB";
}

void TnMoxDPeSocialGerarEventosIniciais::EtapasTabela() {
  // Drops companies with MATRIZ '0'. A null is read as a blank and therefore stays.
  const std::string matrizNao0 = " AND COALESCE(ESCFG.MATRIZ, ' ') <> '0'";
  const std::string emp = FiltroEmpresa("X.CODIGOEMPRESA");
  // True means that the row is to be skipped. Code 0, used by S-1000, gives the notice alone: that
  // event needs just one configured establishment, and whether the company has one is known only
  // after its last row.
  auto semConfiguracao = [this](pl::TnClientDataSet& ds, int codigo) {
    if (!ds.FieldByName("CODIGOTABFERESCALA")->IsNull()) return false;
    Inconsistencia("Filial cadastrada e não configurada no módulo Folha de Pagamento: " +
                       Texto(ds, "CODIGOESTAB") + "-" + Texto(ds, "NOMEESTAB") +
                       " (falta a tabela de feriados da escala na configuração do estabelecimento, "
                       "CFGESTABMOX.CODIGOTABFERESCALA)",
                   Inteiro(ds, "CODIGOEMPRESA"));
    if (codigo != 0)
      NaoGravado(Inteiro(ds, "CODIGOEMPRESA"), codigo, "S-" + std::to_string(codigo),
                 "filial " + Texto(ds, "CODIGOESTAB") +
                     " não configurada no módulo Folha de Pagamento "
                     "(CFGESTABMOX.CODIGOTABFERESCALA)",
                 true);
    return true;
  };

  if (Ligado(1000)) {
    int ultimaEmpresa = -1;
    // `vistas` holds the companies that returned a row, `comEmpregador` those with a configured
    // establishment. A company without rows here, for instance one whose S-1000 is booked already,
    // is not judged and not held back.
    std::set<int> vistas, comEmpregador;
    Etapa(1000, "Filiais", ConsultaEstab(1000), true, [&](pl::TnClientDataSet& ds) {
      const int empresa = Inteiro(ds, "CODIGOEMPRESA");
      vistas.insert(empresa);
      if (semConfiguracao(ds, 0)) return;
      // The first configured establishment speaks for the company. With 1 unconfigured and 2 and 3
      // configured, 1 gives a notice, 2 goes on to the employer event and 3 ends here. The
      // configuration test stands before this line so that each unconfigured establishment is
      // named.
      if (empresa == ultimaEmpresa) return;
      ultimaEmpresa = empresa;
      comEmpregador.insert(empresa);
      // A company with a counted S-1000 gets no second one, yet it is already entered above as
      // having its employer.
      if (!ExisteTransacaoEvento(1000, empresa)) Gravar(ds, "ESTAB", "S-1000");
    });
    // No establishment to send the employer from: nothing of the company
    // would be received.
    for (int e : vistas)
      if (!comEmpregador.count(e) && !ExisteTransacaoEvento(1000, e)) {
        // From here on the company's rows in the later steps are held back, and AtualizarNivel
        // passes it over.
        FSemEmpregador.insert(e);
        NaoGravado(e, 1000, "S-1000",
                   "nenhuma filial da empresa configurada no módulo Folha de Pagamento "
                   "(CFGESTABMOX.CODIGOTABFERESCALA)",
                   true);
      }
  }
  if (Ligado(1005)) {
    Etapa(1005, "Filiais", ConsultaEstab(1005), true, [&](pl::TnClientDataSet& ds) {
      if (semConfiguracao(ds, 1005)) return;
      // Asked per establishment and not per company, so one added later is sent beside those
      // recorded before.
      if (LinhaJaEnviada("S-1005", "ESOCIALDADOSS1005", "CODIGOESTAB", Inteiro(ds, "CODIGOEMPRESA"),
                         Inteiro(ds, "CODIGOESTAB")))
        return;
      // An establishment with SOCIEDADECONTAPARTICIPACAO equal to 1 is passed over without a
      // notice.
      if (Inteiro(ds, "SOCIEDADECONTAPARTICIPACAO") != 1) Gravar(ds, "ESTAB", "S-1005");
    });
    // A second source of S-1005 under the same code, and so under the same booking. The query
    // itself leaves out rows whose CODIGOOUTEMP already has an S-1005 data row.
    Etapa(1005, "Obras",
          "SELECT X.* FROM OUTRAEMPEMP X" + FJOIN_eSocial_CFG +
              "WHERE ((X.TIPOOUTEMP = 1 AND X.TIPOOBRA IN (1, 3)) OR X.TIPOOUTEMP = 8) AND (X.DATAENCERATIV "
              "IS NULL "
              "OR X.DATAENCERATIV >= ESCFG.DATAINICIAL) AND NOT EXISTS (SELECT 1 FROM ESOCIALDADOSS1005 D "
              "WHERE "
              "D.CODIGOEMPRESA = X.CODIGOEMPRESA AND D.CODIGOOUTEMP = X.CODIGOOUTEMP)" +
              emp + PegarFiltroNaoGerado(1005) + " ORDER BY X.CODIGOEMPRESA, X.CODIGOOUTEMP, X.DATAINICIAL",
          true, [&](pl::TnClientDataSet& ds) { Gravar(ds, "OUTRAEMPEMP", "S-1005"); });
  }
  // Reads the company rows that CompletarEventoEmp completed just before. USADO says whether the
  // payroll has calculated the event in that company, which decides below between an error and a
  // plain notice.
  if (Ligado(1010))
    Etapa(
        1010, "Rubricas",
        "SELECT X.CODIGOEVENTO, E.CODIGOEVENTOESOCIAL, E.DESCREVENTO, X.CODIGOEMPRESA, X.DATAINICIAL, CASE "
        "WHEN EXISTS (SELECT 1 FROM CALCULOEVENTO CE WHERE "
        "CE.CODIGOEMPRESA = X.CODIGOEMPRESA AND CE.CODIGOEVENTO = X.CODIGOEVENTO) THEN 1 ELSE 0 END AS USADO "
        "FROM "
        "EVENTOEMP X JOIN EVENTO E ON E.CODIGOEVENTO = X.CODIGOEVENTO" +
            FJOIN_eSocial_CFG +
            "WHERE X.STATUS = 1 AND E.GERARESOCIAL = '1' AND (X.CODIGOEVENTO < 5000 OR (X.CODIGOEVENTO > "
            "5000 AND "
            "E.CODIGOESTRUT = '99.02.01.02.025'))" +
            emp + PegarFiltroNaoGerado(1010) + " ORDER BY X.CODIGOEVENTO, X.CODIGOEMPRESA, X.DATAINICIAL",
        true, [&](pl::TnClientDataSet& ds) {
          const bool enviada = LinhaJaEnviada("S-1010", "ESOCIALDADOSS1010", "CODIGOEVENTO",
                                              Inteiro(ds, "CODIGOEMPRESA"), Inteiro(ds, "CODIGOEVENTO"));
          if (ds.FieldByName("CODIGOEVENTOESOCIAL")->IsNull()) {
            Inconsistencia("Evento não relacionado com a Natureza da Rubrica: " + Texto(ds, "CODIGOEVENTO") +
                               "-" + Texto(ds, "DESCREVENTO"),
                           Inteiro(ds, "CODIGOEMPRESA"));
            // a rubric sent already is declared; one the payroll calculated
            // leaves its remunerations without their rubric at eSocial: the
            // load is incomplete
            if (enviada) return;
            // A rubric in use is entered with its number and thus named by itself; those not in
            // use share one entry per company.
            if (Inteiro(ds, "USADO") == 1)
              NaoGravado(Inteiro(ds, "CODIGOEMPRESA"), 1010, "S-1010 da rubrica " + Texto(ds, "CODIGOEVENTO"),
                         "evento(s) calculado(s) pela folha sem a natureza da rubrica do eSocial, "
                         "EVENTO.CODIGOEVENTOESOCIAL: o eSocial recusa a remuneração que o usa",
                         true);
            else
              NaoGravado(Inteiro(ds, "CODIGOEMPRESA"), 1010, "S-1010",
                         "evento(s) sem a natureza da rubrica do eSocial (EVENTO.CODIGOEVENTOESOCIAL)",
                         false);
          } else if (!enviada) {
            // A nature without what else the declaration needs (the
            // incidences, the description) leaves the rubric out as one
            // without nature does, instead of the company's whole load:
            // the declaration is built before any row is written.
            try {
              Gravar(ds, "EVENTOEMP", "S-1010");
            } catch (const pl::EAbort&) {
              // Handled apart from other exceptions, so that an abort ends the run instead of
              // being entered as a rubric left out.
              throw;
            } catch (const std::exception& e) {
              const bool usado = Inteiro(ds, "USADO") == 1;
              NaoGravado(Inteiro(ds, "CODIGOEMPRESA"), 1010, "S-1010 da rubrica " + Texto(ds, "CODIGOEVENTO"),
                         std::string(usado ? "evento(s) calculado(s) pela folha" : "evento(s)") +
                             " com a natureza da rubrica do eSocial e sem o que mais a declaração pede: " +
                             e.what() + (usado ? " O eSocial recusa a remuneração que o usa" : ""),
                         usado);
            }
          }
        });
  if (Ligado(10102))
    Etapa(10102, "Rubricas",
          "SELECT DISTINCT ST.CODIGOSERVICO, ST.CODIGOEVENTOESOCIAL, ST.DESCRSERVICO, X.CODIGOEMPRESA FROM "
          "SERVICOTERC ST JOIN SERVICOTERCEMPRESA X ON X.CODIGOSERVICO = ST.CODIGOSERVICO" +
              FJOIN_eSocial_CFG + "WHERE X.STATUS = 1 AND X.DATAINICIAL <= " + DataSQL(pl::DataAtual()) +
              " AND COALESCE(ST.ORIGEMGPS, 0) NOT IN (2, 4, 8, 10) AND ST.CODIGOSERVICO NOT IN (9001, 9054, "
              "9055, "
              "9066, 9067, 9068, 9069, 9056, 9071)" +
              emp + PegarFiltroNaoGerado(10102) + " ORDER BY ST.CODIGOSERVICO, X.CODIGOEMPRESA",
          false, [&](pl::TnClientDataSet& ds) {
            if (ds.FieldByName("CODIGOEVENTOESOCIAL")->IsNull()) {
              Inconsistencia("Serviço não relacionado com a Natureza da Rubrica: " +
                                 Texto(ds, "CODIGOSERVICO") + "-" + Texto(ds, "DESCRSERVICO"),
                             Inteiro(ds, "CODIGOEMPRESA"));
              // Only a notice, yet the code is entered all the same: 10102 stays unbooked for the
              // company, and the next load reads its services again.
              NaoGravado(Inteiro(ds, "CODIGOEMPRESA"), 10102, "S-1010",
                         "serviço(s) sem a natureza da rubrica do eSocial (SERVICOTERC.CODIGOEVENTOESOCIAL)",
                         false);
            } else if (!LinhaJaEnviada("S-1010", "ESOCIALDADOSS1010", "CODIGOSERVICO",
                                       Inteiro(ds, "CODIGOEMPRESA"), Inteiro(ds, "CODIGOSERVICO"))) {
              Gravar(ds, "SERVICOTERCEMPRESA", "S-1010");
            }
          });
  if (Ligado(1020)) {
    // Brings in COMPETOPCAOCALCPATRONAL, which decides from which of two registers a company's
    // rows are taken. A company without a CFGEMPRESAMOX row gives none.
    const std::string comum =
        FJOIN_eSocial_CFG + "JOIN CFGEMPRESAMOX CM ON CM.CODIGOEMPRESA = X.CODIGOEMPRESA ";
    const std::string filtro = matrizNao0 + emp + PegarFiltroNaoGerado(1020);
    // Limits the detail to the row with the latest COMPETINICIAL: an entry with three periods
    // comes out once, dated from the last.
    const std::string ultimoDet =
        "Y.COMPETINICIAL = (SELECT MAX(Y2.COMPETINICIAL) FROM LOTACAOTRIBUTARIADET Y2 WHERE Y2.CODIGOEMPRESA "
        "= "
        "X.CODIGOEMPRESA AND Y2.ORIGEMLOTACAO = X.ORIGEMLOTACAO AND Y2.CODIGOFPAS = X.CODIGOFPAS AND "
        "Y2.TIPOLOTACAO "
        "= X.TIPOLOTACAO AND Y2.CODIGOLOTACAO = X.CODIGOLOTACAO)";
    const std::string det =
        "JOIN LOTACAOTRIBUTARIADET Y ON Y.CODIGOEMPRESA = X.CODIGOEMPRESA AND Y.ORIGEMLOTACAO = "
        "X.ORIGEMLOTACAO AND "
        "Y.CODIGOFPAS = X.CODIGOFPAS AND Y.TIPOLOTACAO = X.TIPOLOTACAO AND Y.CODIGOLOTACAO = X.CODIGOLOTACAO "
        "AND " +
        ultimoDet + " ";
    // Three selects of one shape: LOTACAO where COMPETOPCAOCALCPATRONAL is null, otherwise
    // LOTACAOTRIBUTARIA, once for ORIGEMLOTACAO 1 and once through OUTRAEMPEMPLOTACAO. A column
    // changed in one has to be changed in the other two at the same position. LPAD turns type 1
    // into "01", and the order goes by position because it applies to the whole union. TABELA
    // carries the name of the source.
    const std::string sql =
        "SELECT X.CODIGOEMPRESA, X.CODIGOLOTACAO, LPAD(CAST(X.TIPOLOTACAO AS VARCHAR(2)), 2, '0') AS "
        "TIPOLOTACAO, "
        "X.DATAINICIAL, CAST(NULL AS SMALLINT) AS ORIGEMLOTACAO, CAST(NULL AS INTEGER) AS CODIGOFPAS, "
        "CAST(X.DESCRLOTACAO AS VARCHAR(100)) AS DESCRLOTACAO, 1 AS CODIGOESTAB, X.CODIGOOUTEMP, "
        "X.CODIGOTABGPS, "
        "CAST(NULL AS SMALLINT) AS TIPOALTERACAOESOCIAL, CAST('LOTACAO' AS VARCHAR(20)) AS TABELA FROM "
        "LOTACAO X" +
        comum + "WHERE CM.COMPETOPCAOCALCPATRONAL IS NULL" + filtro +
        " UNION SELECT X.CODIGOEMPRESA, X.CODIGOLOTACAO, LPAD(CAST(X.TIPOLOTACAO AS VARCHAR(2)), 2, '0'), "
        "Y.COMPETINICIAL, X.ORIGEMLOTACAO, X.CODIGOFPAS, CAST(X.DESCRLOTACAO AS VARCHAR(100)), 1, 0, 0, "
        "CAST(1 AS SMALLINT), CAST('LOTACAOTRIBUTARIA' AS VARCHAR(20)) FROM LOTACAOTRIBUTARIA X" +
        comum + det + "WHERE X.ORIGEMLOTACAO = 1 AND CM.COMPETOPCAOCALCPATRONAL IS NOT NULL" + filtro +
        " UNION SELECT X.CODIGOEMPRESA, X.CODIGOLOTACAO, LPAD(CAST(X.TIPOLOTACAO AS VARCHAR(2)), 2, '0'), "
        "Y.COMPETINICIAL, X.ORIGEMLOTACAO, X.CODIGOFPAS, CAST(X.DESCRLOTACAO AS VARCHAR(100)), 0, "
        "L.CODIGOOUTEMP, 0, "
        "CAST(1 AS SMALLINT), CAST('LOTACAOTRIBUTARIA' AS VARCHAR(20)) FROM LOTACAOTRIBUTARIA X" +
        comum + det +
        "JOIN OUTRAEMPEMPLOTACAO L ON L.CODIGOEMPRESA = X.CODIGOEMPRESA AND L.ORIGEMLOTACAO = "
        "X.ORIGEMLOTACAO AND "
        "L.CODIGOFPAS = X.CODIGOFPAS AND L.TIPOLOTACAO = X.TIPOLOTACAO AND L.CODIGOLOTACAO = X.CODIGOLOTACAO "
        "WHERE "
        "CM.COMPETOPCAOCALCPATRONAL IS NOT NULL" +
        filtro + " ORDER BY 1, 2, 4";
    // The table name is taken from the row, since one walk covers both registers.
    Etapa(1020, "Lotações", sql, true, [&](pl::TnClientDataSet& ds) {
      if (!LinhaJaEnviada("S-1020", "ESOCIALDADOSS1020", "CODIGOLOTACAO", Inteiro(ds, "CODIGOEMPRESA"),
                          Inteiro(ds, "CODIGOLOTACAO")))
        Gravar(ds, Texto(ds, "TABELA"), "S-1020");
    });
  }
  // The booking alone decides here whether rows are read again; there is no look-up per row as in
  // the S-1020 step.
  if (Ligado(1030))
    Etapa(1030, "Cargos",
          "SELECT X.CODIGOEMPRESA, X.CODIGOCARGO, X.DATAINICIAL, X.CODIGOCARGORELAT, X.STATUS FROM "
          "CARGOEMPRESA X" +
              FJOIN_eSocial_CFG + "WHERE X.STATUS = 1" + matrizNao0 + emp + PegarFiltroNaoGerado(1030) +
              " ORDER BY X.CODIGOEMPRESA, X.CODIGOCARGO, X.DATAINICIAL",
          false, [&](pl::TnClientDataSet& ds) { Gravar(ds, "CARGOEMPRESA", "S-1030"); });
  // Function 0 is left out, as are functions whose status in the company is not 1.
  if (Ligado(1040))
    Etapa(1040, "Funções",
          "SELECT X.CODIGOEMPRESA, X.CODIGOFUNCAO, X.DATAINICIAL, X.CODIGOFUNCAORELAT, X.STATUS FROM "
          "FUNCAOEMPRESA "
          "X" +
              FJOIN_eSocial_CFG + "WHERE X.STATUS = 1 AND X.CODIGOFUNCAO <> 0" + matrizNao0 + emp +
              PegarFiltroNaoGerado(1040) + " ORDER BY X.CODIGOEMPRESA, X.CODIGOFUNCAO, X.DATAINICIAL",
          false, [&](pl::TnClientDataSet& ds) { Gravar(ds, "FUNCAOEMPRESA", "S-1040"); });
  // A schedule without a detail row is left out. DATAINICIALCFG hands the start of the
  // configuration to the writer along with the row.
  if (Ligado(1050))
    Etapa(1050, "Horários",
          "SELECT DISTINCT X.CODIGOEMPRESA, X.CODIGOHORARIO, X.DATAINICIAL, X.CODIGOHORARIORELAT, X.STATUS, "
          "ESCFGD.DATAINICIAL AS DATAINICIALCFG FROM HORARIOEMPRESA X" +
              FJOIN_eSocial_CFG +
              "WHERE EXISTS (SELECT 1 FROM HORARIODETALHE HD WHERE HD.CODIGOHORARIO = X.CODIGOHORARIO) AND "
              "X.STATUS "
              "= 1" +
              matrizNao0 + emp + PegarFiltroNaoGerado(1050) +
              " ORDER BY X.CODIGOEMPRESA, X.CODIGOHORARIO, X.DATAINICIAL",
          false, [&](pl::TnClientDataSet& ds) { Gravar(ds, "HORARIOEMPRESA", "S-1050"); });
  // Has no condition on MATRIZ, unlike the S-1050 step before it and the S-1070 step after it.
  if (Ligado(1060))
    Etapa(1060, "Ambiente de Trabalho",
          "SELECT X.CODIGOEMPRESA, X.CODIGOAMBIENTETRAB, X.DESCRAMBIENTETRAB, X.NOMEAMBIENTETRAB FROM "
          "AMBIENTETRAB "
          "X" +
              FJOIN_eSocial_CFG + "WHERE 1 = 1" + emp + PegarFiltroNaoGerado(1060) +
              " ORDER BY X.CODIGOEMPRESA, X.CODIGOAMBIENTETRAB",
          false, [&](pl::TnClientDataSet& ds) { Gravar(ds, "AMBIENTETRAB", "S-1060"); });
  if (Ligado(1070))
    Etapa(1070, "Processos",
          "SELECT X.* FROM PROCESSOJUDADM X" + FJOIN_eSocial_CFG + "WHERE 1 = 1" + matrizNao0 + emp +
              PegarFiltroNaoGerado(1070) + " ORDER BY X.CODIGOEMPRESA, X.CODIGOPROCESSOJUDADM",
          true, [&](pl::TnClientDataSet& ds) { Gravar(ds, "PROCESSOJUDADM", "S-1070"); });
  // Reads the same register as the second S-1005 query but other values of TIPOOUTEMP, 13 and 15
  // against 1 and 8, so a row goes to one of the two events.
  if (Ligado(1080))
    Etapa(1080, "Operadores Portuários",
          "SELECT X.* FROM OUTRAEMPEMP X" + FJOIN_eSocial_CFG + "WHERE X.TIPOOUTEMP IN (13, 15)" + emp +
              PegarFiltroNaoGerado(1080) + " ORDER BY X.CODIGOEMPRESA, X.CODIGOOUTEMP, X.DATAINICIAL",
          true, [&](pl::TnClientDataSet& ds) { Gravar(ds, "OUTRAEMPEMP", "S-1080"); });
}

// --- contract events ---------------------------------------------------------------------

std::string TnMoxDPeSocialGerarEventosIniciais::ColunasContrato() {
  // Opens the contract query. The aliases TC, SIT, AFA, ESCFG and EFNAOPER come from the joins the
  // callers append, so this text cannot be used without them. AFASTAMENTOESOCIAL comes out as 15
  // or null, and EtapaContratos tests for the 15.
  return "SELECT DISTINCT X.CODIGOEMPRESA, X.CODIGOFUNCCONTR, X.DATAADM, TC.VINCULO, CASE WHEN SIT.CODIGOSIT "
         "IS NOT "
         "NULL THEN 15 END AS AFASTAMENTOESOCIAL, AFA.DATAAFAST, AFA.SEQ, 4 AS STATUSENVIOESOCIAL, "
         "ESCFG.FASEAMENTO, "
         "EFNAOPER.DATA AS DATAFASEAMENTO FROM FUNCCONTRATO X ";
}

namespace {

// The leave in course at the configuration's start, its situation when its
// eSocial code is 15, and the non-periodic calendar row.
std::string JoinsContrato() {
  // Takes a leave that runs across the start of the configuration: begun before it, and open or
  // ended on or after it. One that begins on the start day itself is left to
  // EtapaEventosPosteriores. The code 15 is tested in the join and not in WHERE, so a contract
  // with another leave still comes out, without a situation. A company with no non-periodic
  // calendar row gives no contracts.
  return "JOIN ESOCIALFASEAMENTO EFNAOPER ON EFNAOPER.TIPOAMBIENTE = ESCFG.TIPOAMBIENTE AND "
         "EFNAOPER.CODIGOFASEAMENTO = ESCFG.FASEAMENTO AND EFNAOPER.TIPOEVENTO = 2 LEFT JOIN AFASTAMENTO AFA "
         "ON "
         "AFA.CODIGOEMPRESA = X.CODIGOEMPRESA AND AFA.CODIGOFUNCCONTR = X.CODIGOFUNCCONTR AND AFA.DATAAFAST "
         "< "
         "ESCFGD.DATAINICIAL AND (AFA.DATATERMINO IS NULL OR AFA.DATATERMINO >= ESCFGD.DATAINICIAL) LEFT "
         "JOIN "
         "SITUACAO SIT ON SIT.CODIGOSIT = AFA.CODIGOSIT AND SIT.AFASTAMENTOESOCIAL = '15' ";
}

// No counted S-2200 or S-2300 of the contract in its own company.
std::string SemTransacaoVinculo() {
  std::string r;
  // Both data tables are searched whatever the bond now is, so a contract whose type changed after
  // its admission is not admitted a second time.
  for (const char* t : {"ESOCIALDADOSS2200", "ESOCIALDADOSS2300"})
    r += std::string(" AND NOT EXISTS (SELECT 1 FROM ESOCIALTRANSACAO T JOIN ") + t +
         " D ON D.CODIGOEMPRESA = T.CODIGOEMPRESA AND D.CODIGOESOCIALTRANSACAO = T.CODIGOESOCIALTRANSACAO "
         "WHERE "
         "T.CODIGOEMPRESA = X.CODIGOEMPRESA AND D.CODIGOFUNCCONTR = X.CODIGOFUNCCONTR AND T.STATUS NOT IN " +
         Contados() + ")";
  return r;
}

std::string UltimoLocal() {
  // The place in force today, under the alias FL that FiltroEstab is given. Transfers dated ahead
  // are ignored, and a contract without a place up to today drops out of the query.
  return "JOIN FUNCLOCAL FL ON FL.CODIGOEMPRESA = X.CODIGOEMPRESA AND FL.CODIGOFUNCCONTR = X.CODIGOFUNCCONTR "
         "AND "
         "FL.DATATRANSF = (SELECT MAX(FL2.DATATRANSF) FROM FUNCLOCAL FL2 WHERE FL2.CODIGOEMPRESA = "
         "X.CODIGOEMPRESA "
         "AND FL2.CODIGOFUNCCONTR = X.CODIGOFUNCCONTR AND FL2.DATATRANSF <= " +
         DataSQL(pl::DataAtual()) + ") ";
}

}  // namespace

std::string TnMoxDPeSocialGerarEventosIniciais::PegarContratosEnvio(int vinculo) {
  // The admissions up to the sending date of the calendar, or up to today
  // while the calendar's generation and sending dates differ.
  pl::TnClientDataSet& cfg = *FCursoreSocialCfg;
  const pl::TDateTime geracao = Data(cfg, "DATANAOPERIODICOS"), envio = Data(cfg, "DATAENVIONAOPERIODICOS");
  // A calendar without a sending date is treated like one with differing dates. When both dates
  // are the same day, contracts admitted after that day are not part of this load.
  const pl::TDateTime limiteAdm = envio == 0 || geracao != envio ? pl::DataAtual() : envio;
  const pl::TDateTime dataLimite =
      pl::Trim(Param("pDataLimite")).empty() ? 0 : pl::DateOf(Item("pDataLimite").GetAsDate());
  // Without a limit the text is a typed null. Where the calendar dates are equal, the comparison
  // with it is not true, so a contract with a dismissal date is left out and only open ones pass.
  // With a limit, contracts dismissed on or after it pass too.
  const std::string limite = dataLimite == 0 ? std::string("CAST(NULL AS DATE)") : DataSQL(dataLimite);
  // The last three parts leave out companies already booked for this event, contracts whose
  // relations to the head office are incomplete, and contracts with a counted admission.
  FFiltro =
      " WHERE (X.DATADEM IS NULL OR X.DATADEM >= CASE WHEN EFNAOPER.DATA <> EFNAOPER.DATAENVIO THEN "
      "EFNAOPER.DATA ELSE " +
      limite + " END)" + FiltroEstab("FL.CODIGOESTAB") + " AND X.DATAADM <= " + DataSQL(limiteAdm) +
      FiltroEmpresa("X.CODIGOEMPRESA") + PegarFiltroRelacionamentoMatriz(false) +
      PegarFiltroNaoGerado(vinculo == 1 ? 2200 : 2300) + SemTransacaoVinculo();
  // The order of the pieces is fixed: FFiltro needs FL and EFNAOPER, and JoinsContrato refers to
  // ESCFG and ESCFGD, so it has to follow the configuration join.
  return ColunasContrato() + UltimoLocal() +
         "JOIN TIPOCONTRATO TC ON TC.CODIGOTIPOCONTR = X.CODIGOTIPOCONTR AND TC.VINCULO = " +
         std::to_string(vinculo) + FJOIN_eSocial_CFG + JoinsContrato() + FFiltro +
         " ORDER BY X.CODIGOEMPRESA, X.CODIGOFUNCCONTR";
}

std::string TnMoxDPeSocialGerarEventosIniciais::PegarContratoSelecionado(int vinculo, int contrato) {
  // A variant of the configuration join that counts only configurations with a stored level of at
  // least 1, so a single contract goes out once its company's load has begun. Neither the booking
  // nor the limits on admission and dismissal apply here, which lets contracts admitted after the
  // load through.
  const std::string join =
      " JOIN (SELECT C.CODIGOEMPRESA, MAX(C.DATAINICIAL) AS DATAINICIAL FROM ESOCIALCFG C WHERE "
      "C.DATAINICIAL <= " +
      DataSQL(pl::DataAtual()) + " AND CAST(COALESCE(C.GEROUINICIAIS, '0') AS INTEGER) >= 1" +
      FiltroEmpresa("C.CODIGOEMPRESA") +
      " GROUP BY C.CODIGOEMPRESA) ESCFGD ON ESCFGD.CODIGOEMPRESA = X.CODIGOEMPRESA JOIN ESOCIALCFG ESCFG ON "
      "ESCFG.CODIGOEMPRESA = ESCFGD.CODIGOEMPRESA AND ESCFG.DATAINICIAL = ESCFGD.DATAINICIAL ";
  // What still keeps a contract out is SemTransacaoVinculo: with a counted admission it gives no
  // row, so choosing it again does not record it twice.
  return ColunasContrato() +
         "JOIN TIPOCONTRATO TC ON TC.CODIGOTIPOCONTR = X.CODIGOTIPOCONTR AND TC.VINCULO = " +
         std::to_string(vinculo) + join + JoinsContrato() +
         "WHERE X.CODIGOFUNCCONTR = " + std::to_string(contrato) + SemTransacaoVinculo() +
         " ORDER BY X.CODIGOEMPRESA, X.CODIGOFUNCCONTR";
}

void TnMoxDPeSocialGerarEventosIniciais::EtapaContratos(int vinculo, const std::string& sql,
                                                        const std::string& rotulo) {
  FProgresso->IncProgressoTotal();
  struct TDestruir {
    std::unique_ptr<pl::TnClientDataSet>& c;
    ~TDestruir() { c.reset(); }
  } destruir{curDados};
  curDados = pl::ExecutarSQL(sql);
  FProgresso->ConfigurarProgressoParcial(curDados->RecordCount(), rotulo);
  // Filled once for the companies of the run, so that GerarEventosPosFaseamento asks the database
  // only about contracts that have something to find. They are cleared first because this method
  // runs once per bond.
  FComRescisao.clear();
  FComConvocacao.clear();
  for (const auto& [tabela, destino] :
       {std::pair{"RESCISAO", &FComRescisao}, std::pair{"FUNCCONTRINTERMITENTE", &FComConvocacao}}) {
    auto ds = pl::ExecutarSQL(std::string("SELECT DISTINCT X.CODIGOEMPRESA, X.CODIGOFUNCCONTR FROM ") +
                              tabela + " X WHERE 1 = 1" + FiltroEmpresa("X.CODIGOEMPRESA"));
    for (ds->First(); !ds->Eof(); ds->Next())
      destino->emplace(ds->Fields(0)->AsInteger(), ds->Fields(1)->AsInteger());
  }
  for (curDados->First(); !curDados->Eof(); curDados->Next()) {
    pl::TnClientDataSet& ds = *curDados;
    const int empresa = Inteiro(ds, "CODIGOEMPRESA");
    // The contract's later events are skipped together with its admission. The entry also keeps
    // S-2200 or S-2300 from being booked for the company.
    if (FSemEmpregador.count(empresa)) {
      NaoGravado(empresa, vinculo == 1 ? 2200 : 2300, vinculo == 1 ? "S-2200" : "S-2300", kSemEmpregador,
                 true);
      FProgresso->IncProgressoParcial();
      continue;
    }
    if (vinculo == 1) {
      pl::TnMoxeSocialGravarEventoS2200::GravarEventoS2200Inicial(empresa, ds);
      // The leave is written after the admission to which it belongs. Contracts without a bond get
      // no leave at this point.
      if (Inteiro(ds, "AFASTAMENTOESOCIAL") == 15)
        pl::TnEventosIniciaisContrato::GravarEventoS2230Inicial(empresa, ds);
    } else {
      pl::TnMoxeSocialGravarEventoS2300::GravarEventoS2300Inicial(empresa, ds);
    }
    // Called after the admission is written, since changes and terminations build on it.
    GerarEventosPosFaseamento(empresa, Inteiro(ds, "CODIGOFUNCCONTR"), Data(ds, "DATAFASEAMENTO"),
                              Inteiro(ds, "FASEAMENTO"));
    FProgresso->IncProgressoParcial();
  }
}

void TnMoxDPeSocialGerarEventosIniciais::GerarEventosPosFaseamento(int empresa, int contrato,
                                                                   pl::TDateTime dataFaseamento,
                                                                   int faseamento) {
  // One set of values serves the dated queries below. In those written here the parameters first
  // appear in this order: company, contract, phasing date.
  const pl::Variant valores =
      pl::VarArrayOf({empresa, contrato, pl::Variant::FromDate(pl::DateOf(dataFaseamento))});
  const std::string chave =
      " WHERE T.CODIGOEMPRESA = :CODIGOEMPRESA AND T.CODIGOFUNCCONTR = :CODIGOFUNCCONTR";
  // Changes and leaves after the phasing date are written here for group 4 alone. The terminations
  // and convocations further down are not tied to a group.
  if (faseamento == static_cast<int>(pl::TneSocialFaseamento::nfGrupo4)) {
    // Retroactive changes: position, salary, schedule and place changes
    // after the phasing date, and the end of an experience contract.
    const std::string adm =
        " AND T.DATAINICIAL >= :DATAFASEAMENTO AND T.DATAINICIAL <> (SELECT A.DATAADM FROM FUNCCONTRATO A "
        "WHERE "
        "A.CODIGOEMPRESA = T.CODIGOEMPRESA AND A.CODIGOFUNCCONTR = T.CODIGOFUNCCONTR)";
    // ORIGEM numbers the source table and serves as index into `tabelas` and `detalhes`. Changes
    // dated on the admission day itself are left out. The last select looks at the end of the
    // trial contract: admitted on day 100 with 45 and 45 more days, it ends on day 190 and passes
    // for a phasing date up to then. Within a contract the rows come by date, so the changes are
    // written in sequence.
    const std::string sql =
        "SELECT 1 AS ORIGEM, T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.DATAINICIAL FROM FUNCCARGO T" + chave +
        adm + " UNION ALL SELECT 2, T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.DATAINICIAL FROM FUNCSALARIO T" +
        chave + adm +
        " UNION ALL SELECT 3, T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.DATAINICIAL FROM FUNCESCALA T" + chave +
        adm + " UNION ALL SELECT 4, T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.DATATRANSF FROM FUNCLOCAL T" +
        chave +
        " AND T.DATATRANSF >= :DATAFASEAMENTO AND T.DATATRANSF <> (SELECT A.DATAADM FROM FUNCCONTRATO A "
        "WHERE "
        "A.CODIGOEMPRESA = T.CODIGOEMPRESA AND A.CODIGOFUNCCONTR = T.CODIGOFUNCCONTR)"
        " UNION ALL SELECT 5, T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.DATAADM FROM FUNCCONTRATO T" +
        chave +
        " AND T.DATAADM + COALESCE(T.DIACONTREXP, 0) + COALESCE(T.DIAPRORROGCONTREXP, 0) >= :DATAFASEAMENTO"
        " ORDER BY 2, 3, 4";
    // Position 0 is blank so that ORIGEM, which starts at 1, can be used as index without a shift.
    // The order must match the numbers in the query above.
    static const char* const tabelas[] = {"",           "FUNCCARGO", "FUNCSALARIO",
                                          "FUNCESCALA", "FUNCLOCAL", "FUNCCONTRATO"};
    std::unique_ptr<pl::TnClientDataSet> detalhes[6];
    // Each table is read once per contract with all its rows; for each change the writer then gets
    // the whole set and the date in question.
    for (int o = 1; o <= 5; ++o) {
      std::string d = "SELECT T.*";
      // Adds the end of the first trial period: admitted on day 100 with DIACONTREXP 45, the
      // contract gets day 145. A null counts as 0 days and gives the admission day.
      if (o == 5) d += ", T.DATAADM + COALESCE(T.DIACONTREXP, 0) AS DATAESPECIFICAEVENTO";
      detalhes[o] =
          pl::ExecutarSQL(d + " FROM " + tabelas[o] + " T" + chave, pl::VarArrayOf({empresa, contrato}));
    }
    auto alteracoes = pl::ExecutarSQL(sql, valores);
    for (alteracoes->First(); !alteracoes->Eof(); alteracoes->Next()) {
      const int origem = Inteiro(*alteracoes, "ORIGEM");
      // Keeps the index within the places 1 to 5 that both arrays have filled.
      if (origem < 1 || origem > 5) continue;
      pl::TnEventosIniciaisContrato::GravarEventoS2206Inicial(empresa, tabelas[origem], *detalhes[origem],
                                                              Data(*alteracoes, "DATAINICIAL"));
    }
    auto afastamentos = pl::ExecutarSQL(pl::TnSQLeSocialS2230::SqlAfastamentoRetroativoFaseamento(), valores);
    for (afastamentos->First(); !afastamentos->Eof(); afastamentos->Next())
      pl::TnEventosIniciaisContrato::GravarEventoS2230Inicial(empresa, *afastamentos);
  }
  if (FComRescisao.count({empresa, contrato})) {
    auto rescisoes = pl::ExecutarSQL(
        "SELECT T.*, TC.VINCULO FROM RESCISAO T JOIN FUNCCONTRATO FC ON FC.CODIGOEMPRESA = T.CODIGOEMPRESA "
        "AND "
        "FC.CODIGOFUNCCONTR = T.CODIGOFUNCCONTR JOIN TIPOCONTRATO TC ON TC.CODIGOTIPOCONTR = "
        "FC.CODIGOTIPOCONTR" +
            chave + " AND T.DATARESC >= :DATAFASEAMENTO ORDER BY T.DATARESC",
        valores);
    for (rescisoes->First(); !rescisoes->Eof(); rescisoes->Next()) {
      if (Inteiro(*rescisoes, "VINCULO") == 1) {
        // Asked before writing, because a termination that already has its transaction must not be
        // recorded again. The other bond asks in the same way for S-2399.
        if (pl::TnEventosIniciaisContrato::PegarTransacao2299(empresa, contrato) == 0)
          pl::TnEventosIniciaisContrato::GravarEventoS2299Inicial(empresa, *rescisoes);
      } else if (pl::TnEventosIniciaisContrato::PegarTransacao2399(empresa, contrato) == 0) {
        pl::TnEventosIniciaisContrato::GravarEventoS2399Inicial(empresa, *rescisoes);
      }
    }
  }
  // The convocations are the last part of the method, so a contract without any can leave here.
  if (!FComConvocacao.count({empresa, contrato})) return;
  // Takes convocations in course on the phasing day and those that start on it or later. With that
  // day as 0, one from -5 to 5 passes and one from 0 to 3 passes, while one from -5 to 0 does not,
  // as its end must lie after the day.
  auto convocacoes = pl::ExecutarSQL(
      "SELECT T.* FROM FUNCCONTRINTERMITENTE T JOIN CONVOCACAOINTERMITENTE CI ON CI.CODIGOEMPRESA = "
      "T.CODIGOEMPRESA "
      "AND CI.CODIGOCONVOCACAO = T.CODIGOCONVOCACAO" +
          chave +
          " AND ((CI.DATAINICIAL < :DATAFASEAMENTO AND CI.DATAFINAL > :DATAFASEAMENTO) OR CI.DATAINICIAL >= "
          ":DATAFASEAMENTO) ORDER BY T.CODIGOCONVOCACAO",
      valores);
  for (convocacoes->First(); !convocacoes->Eof(); convocacoes->Next())
    if (pl::TnEventosIniciaisContrato::PegarTransacao2260(empresa, contrato,
                                                          Inteiro(*convocacoes, "CODIGOCONVOCACAO")) == 0)
      pl::TnEventosIniciaisContrato::GravarEventoS2260Inicial(empresa, *convocacoes);
}

// The leaves (vacations included, when their situation carries an eSocial
// leave code) and the terminations of contracts whose admission eSocial
// already has, dated from the company's eSocial start on and not recorded
// yet: a contract admitted before them gets them from no other step.
void TnMoxDPeSocialGerarEventosIniciais::EtapaEventosPosteriores() {
  const bool afastamentos = Ligado(2230), desligamentos = Ligado(2299), terminos = Ligado(2399);
  if (!afastamentos && !desligamentos && !terminos) return;
  pl::TomarFechamentoseSocialRenovados();  // what an earlier run left untold
  const std::string contrato = pl::Trim(Param("pCodigoFuncContr"));
  // The queries below join FUNCCONTRATO as X, so this filter and `admitido` fit each of them. A
  // blank contract means that the companies alone limit the result.
  const std::string filtro =
      FiltroEmpresa("X.CODIGOEMPRESA") +
      (contrato.empty() ? std::string() : pl::FilterInterval("X.CODIGOFUNCCONTR", contrato));
  // Up to today: what has not happened yet is not sent.
  const std::string limite = DataSQL(pl::DataAtual());
  // The contract's admission (S-2200 or S-2300) in a counted status.
  const std::string admitido =
      " AND EXISTS (SELECT 1 FROM ESOCIALTRANSACAO TA LEFT JOIN ESOCIALDADOSS2200 A1 ON A1.CODIGOEMPRESA = "
      "TA.CODIGOEMPRESA AND A1.CODIGOESOCIALTRANSACAO = TA.CODIGOESOCIALTRANSACAO LEFT JOIN ESOCIALDADOSS2300 A2 "
      "ON A2.CODIGOEMPRESA = TA.CODIGOEMPRESA AND A2.CODIGOESOCIALTRANSACAO = TA.CODIGOESOCIALTRANSACAO WHERE "
      "TA.CODIGOEMPRESA = X.CODIGOEMPRESA AND TA.EVENTO IN ('S-2200', 'S-2300') AND TA.STATUS NOT IN " +
      Contados() + " AND COALESCE(A1.CODIGOFUNCCONTR, A2.CODIGOFUNCCONTR) = X.CODIGOFUNCCONTR)";
  // Assigning the new cursor also frees that of the query before. Each query opened this way
  // advances the total by one step.
  auto abrir = [&](const std::string& sql) {
    curDados = pl::ExecutarSQL(sql);
    FProgresso->IncProgressoTotal();
    FProgresso->ConfigurarProgressoParcial(curDados->RecordCount(), "Eventos posteriores");
  };
  struct TDestruir {
    std::unique_ptr<pl::TnClientDataSet>& c;
    ~TDestruir() { c.reset(); }
  } destruir{curDados};

  if (afastamentos) {
    // A leave already recorded (by its start, or by the transaction's date
    // for rows that do not keep it) is never recorded again.
    abrir(
        "SELECT A.CODIGOEMPRESA, A.CODIGOFUNCCONTR, A.DATAAFAST, A.SEQ, A.CODIGOSIT, A.DATATERMINO, "
        "A.STATUSENVIOESOCIAL FROM AFASTAMENTO A JOIN FUNCCONTRATO X ON X.CODIGOEMPRESA = A.CODIGOEMPRESA "
        "AND "
        "X.CODIGOFUNCCONTR = A.CODIGOFUNCCONTR JOIN SITUACAO S ON S.CODIGOSIT = A.CODIGOSIT" +
        FJOIN_eSocial_CFG +
        " WHERE COALESCE(S.AFASTAMENTOESOCIAL, '') NOT IN ('', '0', '00') AND A.DATAAFAST >= "
        "ESCFGD.DATAINICIAL "
        "AND A.DATAAFAST <= " +
        limite + " AND COALESCE(A.ENVIOUAFASTAMENTOESOCIAL, '0') <> '1'" + filtro + admitido +
        // a leave that goes on, the next day, with the leave before it and
        // the same eSocial motive (the benefit after the employer's 15 days
        // of a sickness) is that leave's: one S-2230 from the first day
        " AND NOT EXISTS (SELECT 1 FROM AFASTAMENTO AP JOIN SITUACAO SP ON SP.CODIGOSIT = AP.CODIGOSIT WHERE "
        "AP.CODIGOEMPRESA = A.CODIGOEMPRESA AND AP.CODIGOFUNCCONTR = A.CODIGOFUNCCONTR AND AP.DATATERMINO + "
        "1 "
        "= A.DATAAFAST AND SP.AFASTAMENTOESOCIAL = S.AFASTAMENTOESOCIAL)" +
        " AND NOT EXISTS (SELECT 1 FROM ESOCIALTRANSACAO T2 JOIN ESOCIALDADOSS2230 D2 ON D2.CODIGOEMPRESA = "
        "T2.CODIGOEMPRESA AND D2.CODIGOESOCIALTRANSACAO = T2.CODIGOESOCIALTRANSACAO WHERE T2.CODIGOEMPRESA = "
        "A.CODIGOEMPRESA AND T2.EVENTO = 'S-2230' AND T2.OPERACAO <> 4 AND T2.STATUS NOT IN " +
        Contados() +
        " AND D2.CODIGOFUNCCONTR = A.CODIGOFUNCCONTR AND COALESCE(D2.DATAAFAST, CAST(T2.DATA AS DATE)) = "
        "A.DATAAFAST) ORDER BY A.CODIGOEMPRESA, A.CODIGOFUNCCONTR, A.DATAAFAST, A.SEQ");
    int n = 0;
    for (curDados->First(); !curDados->Eof(); curDados->Next()) {
      pl::TnEventosIniciaisContrato::GravarEventoS2230Inicial(Inteiro(*curDados, "CODIGOEMPRESA"), *curDados);
      ++n;
      FProgresso->IncProgressoParcial();
    }
    // Said even when the count is 0, so that a choice without results gets an answer too.
    MsgTree(pl::ntMsgInformacao, "S-2230 Afastamento Temporário: " + std::to_string(n) +
                                     (n == 1 ? " afastamento registrado." : " afastamentos registrados."));
  }
  // One walk serves both events, which differ in the bond: VINCULO 1 goes to S-2299 and another
  // value to S-2399, so a termination falls under one of them.
  for (const int codigo : {2299, 2399}) {
    if (!Ligado(codigo)) continue;
    const std::string evento = "S-" + std::to_string(codigo);
    // Several terminations of a contract are handled in the order of COMPLEMENTAR.
    abrir("SELECT T.*, TC.VINCULO FROM RESCISAO T JOIN FUNCCONTRATO X ON X.CODIGOEMPRESA = T.CODIGOEMPRESA AND "
          "X.CODIGOFUNCCONTR = T.CODIGOFUNCCONTR JOIN TIPOCONTRATO TC ON TC.CODIGOTIPOCONTR = X.CODIGOTIPOCONTR" +
          FJOIN_eSocial_CFG + " WHERE TC.VINCULO " + (codigo == 2299 ? "= 1" : "<> 1") +
          " AND T.DATARESC >= ESCFGD.DATAINICIAL AND T.DATARESC <= " + limite + filtro + admitido +
          " ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.COMPLEMENTAR");
    // One already recorded and not sent yet is replaced when the
    // termination changed since (a recalculation); one sent is left as it is.
    int n = 0;
    // Collected over the whole walk, so that each kind of result becomes one message and not one
    // per contract. They start empty for each of the two events.
    std::vector<std::string> substituidos, retificados, pagamentos, pagamentosProcessados;
    for (curDados->First(); !curDados->Eof(); curDados->Next()) {
      const int empresa = Inteiro(*curDados, "CODIGOEMPRESA"), k = Inteiro(*curDados, "CODIGOFUNCCONTR"),
                complementar = Inteiro(*curDados, "COMPLEMENTAR");
      const pl::TDateTime data = Data(*curDados, "DATARESC");
      FProgresso->IncProgressoParcial();
      // Set by the writer: the code of an unsent event it replaced, or of a processed one it
      // rectified. Both start at 0 for each row, so a code from the contract before cannot carry
      // over.
      std::int64_t substituida = 0, retificada = 0;
      const std::int64_t novo = codigo == 2299 ? pl::TnMoxeSocialGravarEventoS2299::GerarEventoS2299(
                                                     empresa, k, complementar, data, substituida, &pagamentos,
                                                     &retificada, &pagamentosProcessados)
                                               : pl::TnMoxeSocialGravarEventoS2399::GerarEventoS2399(
                                                     empresa, k, complementar, data, substituida, &pagamentos,
                                                     &retificada, &pagamentosProcessados);
      // 0 means that no transaction came out of this termination, so there is nothing to count or
      // name.
      if (novo == 0) continue;
      const std::string quem =
          "contrato " + std::to_string(empresa) + "/" + std::to_string(k) + " (transação ";
      // A rectification has its own list and message and does not enter `n`; it reads "contrato
      // 1/3 (transação 4211, retificada pela 4300)". A replacement does enter `n`, because a new
      // event was recorded, and is named in a list besides.
      if (retificada != 0) {
        retificados.push_back(quem + std::to_string(retificada) + ", retificada pela " +
                              std::to_string(novo) + ")");
        continue;
      }
      ++n;
      if (substituida != 0)
        substituidos.push_back(quem + std::to_string(substituida) + ", substituída pela " +
                               std::to_string(novo) + ")");
    }
    const std::string titulo = evento + (codigo == 2299 ? " Desligamento: " : " Término: ");
    MsgTree(pl::ntMsgInformacao, titulo + std::to_string(n) +
                                     (n == 1 ? " desligamento registrado." : " desligamentos registrados."));
    // A processed one the termination's recalculation changed: rectified
    // (eSocial keeps the old pay until then).
    if (!retificados.empty())
      MsgTree(pl::ntMsgInformacao,
              titulo + std::to_string(retificados.size()) +
                  " desligamento(s) já processado(s) pelo eSocial retificado(s) (indRetif 2): a rescisão "
                  "calculada de novo diz outros valores: " +
                  JuntarTextos(retificados, "; ") + ".");
    // The writer fills the two lists of payments itself; here each is only joined into one
    // message. This one holds the payments eSocial had processed, the last one those not sent yet.
    if (!pagamentosProcessados.empty())
      MsgTree(pl::ntMsgInformacao,
              titulo + std::to_string(pagamentosProcessados.size()) +
                  " pagamento(s) (S-1210) já processado(s) pelo eSocial que paga(m) o desligamento "
                  "retificado acertado(s) depois dele: " +
                  JuntarTextos(pagamentosProcessados, "; ") + ".");
    if (!substituidos.empty()) {
      std::string lista;
      for (const std::string& x : substituidos) lista += (lista.empty() ? "" : "; ") + x;
      const bool um = substituidos.size() == 1;
      MsgTree(pl::ntMsgInformacao,
              titulo + std::to_string(substituidos.size()) +
                  (um ? " desligamento ainda não enviado substituído por um novo, de valores diferentes: "
                      : " desligamentos ainda não enviados substituídos por novos, de valores diferentes: ") +
                  lista + ".");
    }
    if (!pagamentos.empty()) {
      std::string lista;
      for (const std::string& x : pagamentos) lista += (lista.empty() ? "" : "; ") + x;
      MsgTree(pl::ntMsgInformacao, titulo + std::to_string(pagamentos.size()) +
                                       " pagamento(s) (S-1210) ainda não enviado(s) que paga(m) o "
                                       "desligamento gravado(s) de novo depois "
                                       "dele (o eSocial só aceita o pagamento de um demonstrativo que um "
                                       "evento já recebido declara): " +
                                       lista + ".");
    }
  }
  // the pending closings a termination with pay came after, recorded again after it
  for (const std::string& f : pl::TomarFechamentoseSocialRenovados()) MsgTree(pl::ntMsgInformacao, f);
}

void TnMoxDPeSocialGerarEventosIniciais::AvisoDataFaseamento() {
  auto ds = pl::ExecutarSQL(
      "SELECT E.CODIGOEMPRESA FROM EMPRESA E JOIN ESOCIALCFG C ON C.CODIGOEMPRESA = E.CODIGOEMPRESA WHERE 1 "
      "= 1" +
      FiltroEmpresa("E.CODIGOEMPRESA") + " ORDER BY E.CODIGOEMPRESA");
  for (ds->First(); !ds->Eof(); ds->Next()) {
    const pl::TeSocialCFGEmpresa cfg = pl::eSocialMox().PegarCFGEmpresa(Inteiro(*ds, "CODIGOEMPRESA"), true);
    // Only companies of groups 2 and 3 can get this notice.
    if (cfg.Faseamento != 2 && cfg.Faseamento != 3) continue;
    // Asked with the present moment and for type 2. A company whose date has come needs no notice.
    if (pl::ControleDataFaseamentoeSocial().AtendeFaseamentoEnvio(cfg.TipoAmbiente, cfg.Faseamento, pl::Now(),
                                                                  2))
      continue;
    // A notice only: nothing is held back by it, and the contract steps do not read its result.
    Inconsistencia(
        pl::Format("Os eventos Não Periódicos (S-2200/S-2300) não foram gerados, pois a data do "
                   "faseamento é superior a data atual. Consulte o cronograma de implantação do Grupo %d "
                   "disponibilizado pelo eSocial.",
                   {cfg.Faseamento}),
        cfg.CodigoEmpresa);
  }
}

void TnMoxDPeSocialGerarEventosIniciais::EtapaContratoSelecionado() {
  const std::string t = pl::Trim(Param("pCodigoFuncContr"));
  if (t.empty()) return;
  int contrato = 0;
  // Takes a single whole number. Another text raises, and Executar then undoes the whole run.
  if (!pl::TryStrToInt(t, contrato)) throw pl::Exception("'" + t + "' não é um número inteiro válido");
  // The bond of the contract is not known here, so both are tried; the query for the other bond
  // returns no row. Both run after the level was stored, on which their join depends.
  EtapaContratos(1, PegarContratoSelecionado(1, contrato), "Empregado Selecionado");
  EtapaContratos(0, PegarContratoSelecionado(0, contrato), "Empregado Selecionado");
  AvisoDataFaseamento();
}

// --- checks and notices ------------------------------------------------------------------

std::string TnMoxDPeSocialGerarEventosIniciais::PegarContratosVerificacao(int vinculo) {
  const std::string limite = pl::Trim(Param("pDataLimite")).empty()
                                 ? std::string("CAST(NULL AS DATE)")
                                 : DataSQL(pl::DateOf(Item("pDataLimite").GetAsDate()));
  // Looks at contracts admitted before the configuration began, while the sending query goes up to
  // a later limit. The dismissal condition is the same in both, with the null date when no limit
  // is given.
  FFiltro =
      " WHERE (X.DATADEM IS NULL OR X.DATADEM >= CASE WHEN EFNAOPER.DATA <> EFNAOPER.DATAENVIO THEN "
      "EFNAOPER.DATA ELSE " +
      limite + " END)" + FiltroEstab("FL.CODIGOESTAB") + " AND X.DATAADM < ESCFG.DATAINICIAL" +
      FiltroEmpresa("X.CODIGOEMPRESA");
  // -1 leaves the bond open. The text ends inside WHERE and without an order, so the callers can
  // add conditions and must add their own ORDER BY.
  return "SELECT DISTINCT X.CODIGOEMPRESA, X.CODIGOFUNCCONTR, X.CODIGOTIPOCONTR, TC.VINCULO, "
         "TC.DESCRTIPOCONTR FROM "
         "FUNCCONTRATO X " +
         UltimoLocal() + "JOIN TIPOCONTRATO TC ON TC.CODIGOTIPOCONTR = X.CODIGOTIPOCONTR" +
         (vinculo == -1 ? std::string() : " AND TC.VINCULO = " + std::to_string(vinculo)) +
         FJOIN_eSocial_CFG +
         "JOIN ESOCIALFASEAMENTO EFNAOPER ON EFNAOPER.TIPOAMBIENTE = ESCFG.TIPOAMBIENTE AND "
         "EFNAOPER.CODIGOFASEAMENTO = ESCFG.FASEAMENTO AND EFNAOPER.TIPOEVENTO = 2" +
         FFiltro;
}

void TnMoxDPeSocialGerarEventosIniciais::VerificarConsistencias() {
  // One entry makes a whole check. Its SQL must name the company's register X, return CODIGO,
  // RELAT and DESCR, and stop before WHERE, because the configuration join and the conditions are
  // appended to it.
  struct TCheck {
    int codigo;
    const char* sql;       // columns: empresa, código, relação, descrição
    bool porLeiaute;       // a simplified-layout company is not reported
    const char* mensagem;  // then company, the label and the code
    const char* rotulo;
  };
  static const TCheck checks[] = {
      {1020,
       "SELECT X.CODIGOEMPRESA, X.CODIGOLOTACAO AS CODIGO, X.CODIGOMATRIZRELAT AS RELAT, L.DESCRLOTACAO AS "
       "DESCR "
       "FROM LOTACAOEMPRESA X JOIN LOTACAO L ON L.CODIGOEMPRESA = X.CODIGOEMPRESA AND L.CODIGOLOTACAO = "
       "X.CODIGOLOTACAO",
       false, "Lotação não relacionado com a Matriz: Emp ", " Lotação: "},
      {1030,
       "SELECT X.CODIGOEMPRESA, X.CODIGOCARGO AS CODIGO, X.CODIGOCARGORELAT AS RELAT, C.DESCRCARGO AS DESCR "
       "FROM "
       "CARGOEMPRESA X JOIN CARGO C ON C.CODIGOCARGO = X.CODIGOCARGO",
       true, "Cargo não relacionado com a Matriz: Emp ", " Cargo: "},
      {1040,
       "SELECT X.CODIGOEMPRESA, X.CODIGOFUNCAO AS CODIGO, X.CODIGOFUNCAORELAT AS RELAT, F.DESCRFUNCAO AS "
       "DESCR FROM "
       "FUNCAOEMPRESA X JOIN FUNCAO F ON F.CODIGOFUNCAO = X.CODIGOFUNCAO",
       true, "Função não relacionada com a Matriz: Emp ", " Função: "},
      {1050,
       "SELECT X.CODIGOEMPRESA, X.CODIGOHORARIO AS CODIGO, X.CODIGOHORARIORELAT AS RELAT, H.DESCRHORARIO AS "
       "DESCR "
       "FROM HORARIOEMPRESA X JOIN HORARIO H ON H.CODIGOHORARIO = X.CODIGOHORARIO",
       true, "Horario não relacionado com a Matriz: Emp ", " Horario: "},
  };
  for (const TCheck& c : checks) {
    if (!Ligado(c.codigo)) continue;
    // Only companies with MATRIZ '2' are checked, and only for a table that is not booked yet:
    // what was loaded before does not stop a new run.
    auto ds = pl::ExecutarSQL(std::string(c.sql) + FJOIN_eSocial_CFG + "WHERE ESCFG.MATRIZ = '2'" +
                              FiltroEmpresa("X.CODIGOEMPRESA") + PegarFiltroNaoGerado(c.codigo) +
                              " ORDER BY X.CODIGOEMPRESA, 2");
    for (ds->First(); !ds->Eof(); ds->Next()) {
      const int empresa = Inteiro(*ds, "CODIGOEMPRESA");
      // A null relation is the finding; rows that have one pass. With `porLeiaute`, companies on
      // the simplified layout are passed over as well.
      if (!ds->FieldByName("RELAT")->IsNull()) continue;
      if (c.porLeiaute && pl::TneSocialUtil::EhLeiauteSimplicado01_00_00(empresa)) continue;
      Inconsistencia(std::string(c.mensagem) + std::to_string(empresa) + c.rotulo + Texto(*ds, "CODIGO") +
                         "-" + Texto(*ds, "DESCR"),
                     empresa);
    }
  }
  if (Ligado(2200) || Ligado(2300)) {
    // Bond 2 is the value the message calls undefined. The select is distinct by contract, so a
    // type shared by three contracts is named three times.
    auto ds = pl::ExecutarSQL(PegarContratosVerificacao(2) + " ORDER BY X.CODIGOEMPRESA, X.CODIGOFUNCCONTR");
    for (ds->First(); !ds->Eof(); ds->Next())
      Inconsistencia("Tipo de contrato com Vínculo Indefinidos para: " + Texto(*ds, "CODIGOTIPOCONTR") +
                         " - " + Texto(*ds, "DESCRTIPOCONTR"),
                     Inteiro(*ds, "CODIGOEMPRESA"));
  }
}

void TnMoxDPeSocialGerarEventosIniciais::RelatorioFaltaRelacionamento() {
  // Both helpers choose between tree and list as Inconsistencia does, but write errors and titles.
  // In the cloud the company goes into the text, because the tree line takes no company of its
  // own.
  auto erro = [this](const std::string& texto, int empresa) {
    if (Nuvem())
      MsgTree(pl::ntMsgErro, texto + ". Empresa: " + std::to_string(empresa));
    else
      FAvisos->AddErro(texto, empresa);
  };
  auto titulo = [this](const std::string& texto) {
    if (Nuvem())
      MsgTree(pl::ntMsgErro, texto);
    else
      FAvisos->AddTituloMensagem(texto, pl::ntMsgConfirmacao);
  };
  // Uses the counterpart of the condition in the sending query, for either bond, so the list names
  // contracts that the load will not send.
  auto contratos = pl::ExecutarSQL(PegarContratosVerificacao(-1) + PegarFiltroRelacionamentoMatriz(true) +
                                   " ORDER BY X.CODIGOEMPRESA, X.CODIGOFUNCCONTR");
  if (!contratos->IsEmpty()) {
    titulo(
        "Por falta de relacionamento dos específicos por empresa, não foi possível gerar as transações para "
        "os "
        "funcionário(s): ");
    for (contratos->First(); !contratos->Eof(); contratos->Next())
      erro("Contrato: " + Texto(*contratos, "CODIGOFUNCCONTR"), Inteiro(*contratos, "CODIGOEMPRESA"));
  }
  // Ends inside WHERE, so each select of the union can go on with AND. It takes the company's
  // latest configuration and leaves head offices out.
  const std::string cfg =
      " JOIN ESOCIALCFG ESCFG ON ESCFG.CODIGOEMPRESA = X.CODIGOEMPRESA AND ESCFG.DATAINICIAL = (SELECT "
      "MAX(C2.DATAINICIAL) FROM ESOCIALCFG C2 WHERE C2.CODIGOEMPRESA = X.CODIGOEMPRESA) WHERE "
      "COALESCE(ESCFG.MATRIZ, "
      "' ') <> '1'" +
      FiltroEmpresa("X.CODIGOEMPRESA");
  // Positions, functions and schedules are named only when a contract uses them; the entries of
  // LOTACAOEMPRESA are named without that test. The rows come by company, then by register and
  // code.
  auto cadastros = pl::ExecutarSQL(
      "SELECT DISTINCT CAST('CARGO POR EMPRESA' AS VARCHAR(30)) AS CADASTRO, X.CODIGOEMPRESA, X.CODIGOCARGO "
      "AS CODIGO "
      "FROM CARGOEMPRESA X" +
      cfg +
      " AND X.CODIGOCARGORELAT IS NULL AND EXISTS (SELECT 1 FROM FUNCCARGO FC WHERE FC.CODIGOEMPRESA = "
      "X.CODIGOEMPRESA AND FC.CODIGOCARGO = X.CODIGOCARGO)"
      " UNION SELECT DISTINCT CAST('FUNÇÃO POR EMPRESA' AS VARCHAR(30)), X.CODIGOEMPRESA, X.CODIGOFUNCAO "
      "FROM "
      "FUNCAOEMPRESA X" +
      cfg +
      " AND X.CODIGOFUNCAORELAT IS NULL AND EXISTS (SELECT 1 FROM FUNCCARGO FC WHERE FC.CODIGOEMPRESA = "
      "X.CODIGOEMPRESA AND FC.CODIGOFUNCAO = X.CODIGOFUNCAO)"
      " UNION SELECT DISTINCT CAST('HORARIO POR EMPRESA' AS VARCHAR(30)), X.CODIGOEMPRESA, X.CODIGOHORARIO "
      "FROM "
      "HORARIOEMPRESA X" +
      cfg +
      " AND X.CODIGOHORARIORELAT IS NULL AND EXISTS (SELECT 1 FROM FUNCESCALA FS JOIN ESCALADETALHE ED ON "
      "ED.CODIGOESCALA = FS.CODIGOESCALA WHERE FS.CODIGOEMPRESA = X.CODIGOEMPRESA AND ED.CODIGOHORARIO = "
      "X.CODIGOHORARIO)"
      " UNION SELECT DISTINCT CAST('LOTAÇÃO POR EMPRESA' AS VARCHAR(30)), X.CODIGOEMPRESA, X.CODIGOLOTACAO "
      "FROM "
      "LOTACAOEMPRESA X JOIN LOTACAO L ON L.CODIGOEMPRESA = X.CODIGOEMPRESA AND L.CODIGOLOTACAO = "
      "X.CODIGOLOTACAO" +
      cfg + " AND X.CODIGOMATRIZRELAT IS NULL ORDER BY 2, 1, 3");
  if (!cadastros->IsEmpty()) {
    titulo("É necessário incluir o código relativo na matriz para o cadastro dos específicos por empresa:");
    for (cadastros->First(); !cadastros->Eof(); cadastros->Next())
      erro("Cadastro: " + Texto(*cadastros, "CADASTRO") + " - Código: " + Texto(*cadastros, "CODIGO"),
           Inteiro(*cadastros, "CODIGOEMPRESA"));
  }
}

void TnMoxDPeSocialGerarEventosIniciais::AvisoLeiauteSimplificado() {
  // Compared as a number with >=, so versions with a higher value count as simplified too.
  const int simplificado = pl::TneSocialVersaoLeiauteEnum::EnumToValue(pl::TneSocialVersaoLeiaute::nvlS01_00);
  const std::string s = std::to_string(simplificado);
  // Lists a company in two cases: it has no version of its own and the system's is simplified, or
  // its own is simplified and the system's is older. An unset version counts as 0 in both tests.
  auto ds = pl::ExecutarSQL("SELECT X.CODIGOEMPRESA, X.NOMEEMPRESA FROM EMPRESA X" + FJOIN_eSocial_CFG +
                            "CROSS JOIN OPCAOSISTEMA O WHERE ((COALESCE(ESCFG.VERSAOLEIAUTEESOCIAL, 0) = 0 "
                            "AND O.VERSAOLEIAUTEESOCIAL >= " +
                            s + ") OR (ESCFG.VERSAOLEIAUTEESOCIAL >= " + s +
                            " AND COALESCE(O.VERSAOLEIAUTEESOCIAL, 0) < " + s + "))" +
                            FiltroEmpresa("X.CODIGOEMPRESA") + " ORDER BY X.CODIGOEMPRESA");
  if (ds->IsEmpty()) return;
  const char* titulo =
      "As Empresas selecionadas abaixo utilizam a versão do leiaute do eSocial Simplificado e por isso os "
      "eventos de "
      "tabela S-1030, S-1035, S-1040, S-1050, S-1060 e S-1080 não serão Gerados:";
  if (Nuvem())
    MsgTree(pl::ntMsgInformacao, titulo);
  else
    FAvisos->AddTituloMensagem(titulo, pl::ntMsgConfirmacao);
  const bool escolhido =
      Ligado(1030) || Ligado(1035) || Ligado(1040) || Ligado(1050) || Ligado(1060) || Ligado(1080);
  for (ds->First(); !ds->Eof(); ds->Next()) {
    const int empresa = Inteiro(*ds, "CODIGOEMPRESA");
    // The layout is asked once more per company, and a company is named only when one of the
    // tables in the title was chosen.
    if (!escolhido || !pl::TneSocialUtil::EhLeiauteSimplicado01_00_00(empresa)) continue;
    const std::string texto = pl::Format("Empresa: %0:d - %1:s ", {empresa, Texto(*ds, "NOMEEMPRESA")});
    if (Nuvem())
      MsgTree(pl::ntMsgInformacao, texto);
    else
      FAvisos->AddAviso(texto, empresa);
  }
}

void TnMoxDPeSocialGerarEventosIniciais::AvisoJaCarregados() {
  // No code chosen (a contract sent on its own): nothing of this run was
  // loaded before; an empty filter would name every table ever loaded.
  if (pl::Trim(FTipoEventoInicial).empty()) return;
  // Leaves and terminations come every month, each recorded once: having
  // sent some before is no load repeated.
  std::string codigos;
  // From "1000;2200;2230" the result is "1000;2200"; when only monthly events were chosen it is
  // empty, and the method ends before its query.
  for (const std::string& c : pl::StrToStrArray(FTipoEventoInicial, ";")) {
    const std::string v = pl::Trim(c);
    if (v.empty() || v == "2230" || v == "2299" || v == "2399") continue;
    codigos += (codigos.empty() ? "" : ";") + v;
  }
  if (codigos.empty()) return;
  // A booking without an establishment concerns the whole company, so it counts for any choice,
  // hence the null test. The last argument makes FilterInterval give a bare condition, before
  // which OR can be put; the brackets keep that OR apart from the other conditions.
  std::string estabs;
  if (!pl::Trim(Param("pEstabs")).empty())
    estabs = " AND (FE.CODIGOESTAB IS NULL" +
             pl::FilterInterval("FE.CODIGOESTAB", pl::Trim(Param("pEstabs")), pl::tiNumeric, 0, false)
                 .insert(0, " OR ") +
             ")";
  // The outer join on ESTAB keeps bookings whose establishment is null or not registered in the
  // company.
  auto ds = pl::ExecutarSQL(
      "SELECT DISTINCT FE.TABELA, FE.CODIGOEMPRESA, E.NOMEEMPRESA, FE.CODIGOESTAB, ES.NOMEESTAB FROM "
      "FASEAMENTOESOCIAL FE JOIN EMPRESA E ON E.CODIGOEMPRESA = FE.CODIGOEMPRESA JOIN ESOCIALCFG C ON "
      "C.CODIGOEMPRESA = FE.CODIGOEMPRESA LEFT JOIN ESTAB ES ON ES.CODIGOEMPRESA = FE.CODIGOEMPRESA AND "
      "ES.CODIGOESTAB = FE.CODIGOESTAB WHERE COALESCE(FE.GEROUINICIAIS, '0') <> '0'" +
      FiltroEmpresa("FE.CODIGOEMPRESA") + pl::FilterInterval("FE.TABELA", codigos) + estabs +
      " ORDER BY FE.TABELA, FE.CODIGOEMPRESA");
  if (ds->IsEmpty()) return;
  const char* titulo = "As Empresas selecionadas abaixo já enviaram os eventos iniciais: ";
  if (Nuvem())
    MsgTree(pl::ntMsgErro, titulo);
  else
    FAvisos->AddTituloMensagem(titulo, pl::ntMsgConfirmacao);
  for (ds->First(); !ds->Eof(); ds->Next()) {
    const int tabela = Inteiro(*ds, "TABELA"), empresa = Inteiro(*ds, "CODIGOEMPRESA");
    // These are the tables that are not generated under the simplified layout, so for such a
    // company an old booking of them is no repeated load.
    if ((tabela == 1030 || tabela == 1035 || tabela == 1040 || tabela == 1050 || tabela == 1060 ||
         tabela == 1080) &&
        pl::TneSocialUtil::EhLeiauteSimplicado01_00_00(empresa))
      continue;
    // Table 10102 is shown as S-1010, the event it is sent as, while the booking itself keeps
    // 10102.
    const std::string texto =
        pl::Format("Evento: %0:s | Empresa: %1:d - %2:s | Estabelecimento: %3:d - %4:s.",
                   {"S-" + std::to_string(tabela == 10102 ? 1010 : tabela), empresa,
                    Texto(*ds, "NOMEEMPRESA"), Inteiro(*ds, "CODIGOESTAB"), Texto(*ds, "NOMEESTAB")});
    // Shown as an error in both cases, yet the run goes on: the booked tables give no rows by
    // themselves, through PegarFiltroNaoGerado.
    if (Nuvem())
      MsgTree(pl::ntMsgErro, texto);
    else
      FAvisos->AddErro(texto, empresa);
  }
}

}  // namespace staffdesk

// TnMoxDPeSocialGerarEventosCargaInicial creates this screen from its class name as text, so a
// rename here has to be made there too.
PL_REGISTER_CLASS(staffdesk::TnMoxDPeSocialGerarEventosIniciais);
