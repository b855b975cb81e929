/*
 * Turns rows of ESOCIALPORTABILIDADE into admission transactions: the screen at the end builds a
 * filter, reads the candidate contracts into a cursor and hands it to the run. The run decides for
 * each row whether nothing, an update or an insert is due, asks the two writers for the SQL and
 * queues it in one command block. The writers execute no queued statement themselves, but the
 * transaction writer does reserve the code of a new transaction, which the data row needs next.
 * The category lists steer both the filter and the choice of event, so the two stay in agreement.
 */
#include "staffdesk/esocialimport/workspace/nMoxDPeSocialPortabilidade.h"

#include <algorithm>
#include <array>
#include <exception>
#include <span>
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
#include "platform/db/builders/BlockCommand.h"
#include "platform/ledger/eSocialEnums.h"
#include "platform/ledger/eSocialMox.h"
#include "platform/ledger/eSocialUtil.h"
#include "platform/screens/DM.h"
#include "platform/screens/Painel.h"
#include "platform/ui/Aviso.h"
#include "platform/ui/Progresso.h"

namespace staffdesk {

namespace {

// No category is in both this list and the next, so a category leads to one event at most.
// CategoriasPortabilidade and PegarEventoPorCategoria both read the lists; a category added to
// either changes the candidates and the event together.
constexpr std::array kCategoriasS2200{101, 102, 103, 104, 105, 106, 107, 108, 111,
                                      301, 302, 303, 306, 307, 309, 310, 312};
constexpr std::array kCategoriasS2300{201, 202, 304, 305, 308, 311, 313, 401, 410, 501, 701, 711, 712, 721,
                                      722, 723, 731, 734, 738, 741, 751, 761, 771, 781, 901, 902, 903, 904};

// These texts are compared with the screen's pEventos values, stored in the EVENTO column and
// turned into the name of the data table, so a changed spelling has to suit all three uses.
constexpr const char* kEventoS2200 = "S-2200";
constexpr const char* kEventoS2300 = "S-2300";

using S = pl::TneSocialStatusTransacao;

int Status(S s) { return static_cast<int>(s); }

// Appends the codes with a space before each and a semicolon between them but not after the last:
// 201 and 202 give " 201; 202". The caller adds the separator between two lists.
template <std::size_t N>
void Juntar(std::string& r, const std::array<int, N>& codigos) {
  for (std::size_t i = 0; i < N; ++i) {
    r += " " + std::to_string(codigos[i]);
    if (i + 1 < N) r += ";";
  }
}

// The writers pass their numbers and texts through these two helpers, so that each literal is
// written by ValorParaSQL for its field type and not concatenated raw.
std::string Inteiro(std::int64_t v) { return pl::ValorParaSQL(pl::Variant(static_cast<long long>(v)), pl::kTipoCampoInteiro); }
std::string Texto(const std::string& v) { return pl::ValorParaSQL(pl::Variant(v), pl::kTipoCampoTexto); }

}  // namespace

// --- SQL texts ----------------------------------------------------------------------------------------------------

std::string TnMoxSQLeSocialPortabilidade::SqlPadraoEsocialPortabilidade() {
  // The inner joins drop a portability row that has no contract with the same company, CPF and
  // admission date. The newest transaction is the highest code in the event's data table, and
  // COALESCE prefers S-2200: with S-2200 codes 40 and 57 and an S-2300 code 60, the row carries
  // 57. The last joins are LEFT, so a contract without a transaction still comes, with STATUS
  // null, which DeveGerarEvento relies on. Receipt and layout version come twice, under different
  // aliases, for the comparison there.
  return "SELECT FC.CODIGOEMPRESA, FC.CODIGOFUNCCONTR, FC.CATEGESOCIAL, FC.DATAADM, TR.CODIGOESOCIALTRANSACAO, "
         "TR.ORIGEMPORTABILIDADE, TR.STATUS, TR.ORIGEMDADO, TR.VERSAOLEIAUTEESOCIAL AS VERSAOLEIAUTEESOCIALTRANS, "
         "TR.RECIBO AS RECIBOTRANS, EP.RECIBO AS RECIBOPORT, EP.CPF, EP.VERSAOLEIAUTEESOCIAL "
         "FROM ESOCIALPORTABILIDADE EP "
         "JOIN FUNCPESSOA FP ON FP.CPFFUNC = EP.CPF "
         "JOIN FUNCCONTRATO FC ON FC.CODIGOFUNCPESSOA = FP.CODIGOFUNCPESSOA AND FC.CODIGOEMPRESA = EP.CODIGOEMPRESA "
         "AND FC.DATAADM = EP.DATAADM "
         "LEFT JOIN (SELECT D.CODIGOEMPRESA, D.CODIGOFUNCCONTR, MAX(D.CODIGOESOCIALTRANSACAO) AS CODIGO "
         "FROM ESOCIALDADOSS2200 D GROUP BY D.CODIGOEMPRESA, D.CODIGOFUNCCONTR) D2200 "
         "ON D2200.CODIGOEMPRESA = FC.CODIGOEMPRESA AND D2200.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR "
         "LEFT JOIN (SELECT D.CODIGOEMPRESA, D.CODIGOFUNCCONTR, MAX(D.CODIGOESOCIALTRANSACAO) AS CODIGO "
         "FROM ESOCIALDADOSS2300 D GROUP BY D.CODIGOEMPRESA, D.CODIGOFUNCCONTR) D2300 "
         "ON D2300.CODIGOEMPRESA = FC.CODIGOEMPRESA AND D2300.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR "
         "LEFT JOIN ESOCIALTRANSACAO TR ON TR.CODIGOEMPRESA = FC.CODIGOEMPRESA "
         "AND TR.CODIGOESOCIALTRANSACAO = COALESCE(D2200.CODIGO, D2300.CODIGO) "
         "WHERE %0:s "
         "ORDER BY EP.CODIGOEMPRESA, FC.CODIGOFUNCCONTR";
}

// A correlated subquery: the outer statement must supply both FC and TC. The text ends in a space
// so that a further AND condition can be appended directly.
std::string TnMoxSQLeSocialPortabilidade::SqlEsocialProcessadas2200() {
  return "SELECT TR.CODIGOESOCIALTRANSACAO FROM ESOCIALTRANSACAO TR "
         "JOIN ESOCIALDADOSS2200 D ON D.CODIGOEMPRESA = TR.CODIGOEMPRESA "
         "AND D.CODIGOESOCIALTRANSACAO = TR.CODIGOESOCIALTRANSACAO "
         "WHERE TR.CODIGOEMPRESA = FC.CODIGOEMPRESA AND D.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR AND TC.VINCULO = 1 ";
}

// The counterpart for contracts with VINCULO = 0, with the same needs on the outer statement and
// the same trailing space.
std::string TnMoxSQLeSocialPortabilidade::SqlEsocialProcessadas2300() {
  return "SELECT TR.CODIGOESOCIALTRANSACAO FROM ESOCIALTRANSACAO TR "
         "JOIN ESOCIALDADOSS2300 D ON D.CODIGOEMPRESA = TR.CODIGOEMPRESA "
         "AND D.CODIGOESOCIALTRANSACAO = TR.CODIGOESOCIALTRANSACAO "
         "WHERE TR.CODIGOEMPRESA = FC.CODIGOEMPRESA AND D.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR AND TC.VINCULO = 0 ";
}

std::string TnMoxSQLeSocialPortabilidade::SqlEsocialNaoProcessadoPortabilidade() {
  // Appended to the subqueries, this narrows them to transactions in the two processed statuses.
  // Since the narrower subquery is empty whenever the wider one is, each pair of NOT EXISTS passes
  // a contract that has no processed transaction, even if it has one in another status.
  const std::string processadas = "AND TR.STATUS IN (8, 15)";
  // An admission before :pDATALIMITE gets version 6; one on that very day gets 7. The last NOT
  // EXISTS leaves out a company, CPF and admission date already in the table, so existing rows are
  // kept as they are. The filter must not be empty, because an AND follows it.
  return "INSERT INTO ESOCIALPORTABILIDADE (CODIGOEMPRESA, CPF, DATAADM, NOME, CATEGESOCIAL, MATRICULAESOCIAL, "
         "VERSAOLEIAUTEESOCIAL) "
         "SELECT FC.CODIGOEMPRESA, FP.CPFFUNC, FC.DATAADM, FP.NOMEFUNC, FC.CATEGESOCIAL, FC.MATRICULAESOCIAL, "
         "CASE WHEN FC.DATAADM < :pDATALIMITE THEN 6 ELSE 7 END "
         "FROM FUNCCONTRATO FC "
         "JOIN TIPOCONTRATO TC ON TC.CODIGOTIPOCONTR = FC.CODIGOTIPOCONTR "
         "JOIN FUNCPESSOA FP ON FP.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA "
         "WHERE %0:s "
         "AND (TC.VINCULO <> 1 OR NOT EXISTS (" + SqlEsocialProcessadas2200() + ") OR NOT EXISTS (" +
         SqlEsocialProcessadas2200() + processadas + ")) "
         "AND (TC.VINCULO <> 0 OR NOT EXISTS (" + SqlEsocialProcessadas2300() + ") OR NOT EXISTS (" +
         SqlEsocialProcessadas2300() + processadas + ")) "
         "AND NOT EXISTS (SELECT 1 FROM ESOCIALPORTABILIDADE EP WHERE EP.CODIGOEMPRESA = FC.CODIGOEMPRESA "
         "AND EP.CPF = FP.CPFFUNC AND EP.DATAADM = FC.DATAADM) "
         "AND FC.DATAADM <= :pData";
}

// Names other than the two events are skipped, so a text without a known one gives an empty
// result, which Filtro handles apart. "S-2200;S-2300" gives "101; 102; ...; 312; 201; ...; 904".
std::string CategoriasPortabilidade(const std::string& eventos) {
  std::string r;
  for (const std::string& item : pl::StrToStrArray(eventos, ";")) {
    if (item != kEventoS2200 && item != kEventoS2300) continue;
    if (!r.empty()) r += ";";
    if (item == kEventoS2200) Juntar(r, kCategoriasS2200);
    if (item == kEventoS2300) Juntar(r, kCategoriasS2300);
  }
  // Removes the space that Juntar puts before the first code.
  return pl::Trim(r);
}

// --- transaction writer ---------------------------------------------------------------------------------------

std::unique_ptr<ISetEsocialTransacaoPortabilidade> TnMoxPersistirEsocialTransacaoPortabilidade::New() {
  return std::make_unique<TnMoxPersistirEsocialTransacaoPortabilidade>();
}
// The setters return the interface so that calls can be chained from New(). The unnamed object of
// such a chain dies at the end of the statement; a caller that needs its getters afterwards must
// keep the pointer, as GerarEventos does with nova.
ISetEsocialTransacaoPortabilidade& TnMoxPersistirEsocialTransacaoPortabilidade::SetCodigoEmpresa(int v) {
  FCodigoEmpresa = v;
  return *this;
}
ISetEsocialTransacaoPortabilidade& TnMoxPersistirEsocialTransacaoPortabilidade::SetCodigoESocialTransacao(
    std::int64_t v) {
  FCodigoESocialTransacao = v;
  return *this;
}
ISetEsocialTransacaoPortabilidade& TnMoxPersistirEsocialTransacaoPortabilidade::SetEvento(const std::string& v) {
  FEvento = v;
  return *this;
}
ISetEsocialTransacaoPortabilidade& TnMoxPersistirEsocialTransacaoPortabilidade::SetOrigemTransacao(
    const std::string& v) {
  FOrigemTransacao = v;
  return *this;
}
ISetEsocialTransacaoPortabilidade& TnMoxPersistirEsocialTransacaoPortabilidade::SetRecibo(const std::string& v) {
  FRecibo = v;
  return *this;
}
ISetEsocialTransacaoPortabilidade& TnMoxPersistirEsocialTransacaoPortabilidade::SetVersaoLeiauteEsocial(int v) {
  FVersaoLeiauteEsocial = v;
  return *this;
}

// Not const and not repeatable: the insert branch stores the code it reserves, so a second call on
// the same object would give the update. The update touches only the portability mark, receipt and
// layout version, leaving status and event as they were.
std::string TnMoxPersistirEsocialTransacaoPortabilidade::toSQL() {
  if (FCodigoESocialTransacao != 0)
    return "UPDATE ESOCIALTRANSACAO SET ORIGEMPORTABILIDADE = " + Inteiro(1) + ", RECIBO = " + Texto(FRecibo) +
           ", VERSAOLEIAUTEESOCIAL = " + Inteiro(FVersaoLeiauteEsocial) + " WHERE CODIGOEMPRESA = " +
           Inteiro(FCodigoEmpresa) + " AND CODIGOESOCIALTRANSACAO = " + Inteiro(FCodigoESocialTransacao);
  // Kept in the member so that GetCodigoEsocialTransacao gives the same code to the data row that
  // belongs to this transaction.
  FCodigoESocialTransacao = pl::PegarProximaSequence("GEN_CODIGOESOCIALTRANSACAO");
  // The clock is read once and the day derived from it, so the date and time columns cannot fall
  // on different days when a run passes midnight.
  const pl::TDateTime agora = pl::DataAtual();
  const pl::TDateTime hoje = pl::DateOf(agora);
  const auto cfg = pl::eSocialMox().PegarCFGEmpresa(FCodigoEmpresa, true);
  // The configured environment is turned into the value the column stores by the enum's own
  // mapping, not by a plain cast to int.
  const int ambiente = pl::TneSocialTipoAmbienteEnum::EnumToValue(static_cast<pl::TneSocialTipoAmbiente>(cfg.TipoAmbiente));
  const auto data = [](pl::TDateTime d) { return pl::ValorParaSQL(pl::Variant::FromDate(d), pl::kTipoCampoData); };
  const auto momento = [](pl::TDateTime d) {
    return pl::ValorParaSQL(pl::Variant::FromDate(d), pl::kTipoCampoTimeStamp);
  };
  // Without a connection module the transaction is written with user 0.
  const int usuario = pl::nDMConexao() ? pl::nDMConexao()->CodigoUsuario() : 0;
  // The values pair with the 19 columns by position, so a column added to the list needs its value
  // at the same place. The row is born as processed and with the portability receipt; a later run
  // therefore finds it by its status and leaves it alone while receipt and version still match.
  return "INSERT INTO ESOCIALTRANSACAO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, ESCRITURACAO, DATA, OPERACAO, EVENTO, "
         "STATUS, TIPOENVIO, ORIGEMTRANSACAO, CODIGOUSUARIO, DATAHORALCTO, DATAENVIO, TIPOAMBIENTE, "
         "DATAINICIALENVIO, DATAINICIOVALIDADE, ORIGEMDADO, VERSAOLEIAUTEESOCIAL, RECIBO, ORIGEMPORTABILIDADE) "
         "VALUES (" +
         Inteiro(FCodigoEmpresa) + ", " + Inteiro(FCodigoESocialTransacao) + ", " + Inteiro(1) + ", " + data(hoje) +
         ", " + Inteiro(1) + ", " + Texto(FEvento) + ", " + Inteiro(Status(S::nstProcessado)) + ", " + Inteiro(2) +
         ", " + Texto(FOrigemTransacao) + ", " + Inteiro(usuario) + ", " + momento(hoje) + ", " + momento(agora) +
         ", " + Inteiro(ambiente) + ", " +
         momento(pl::TneSocialUtil::PegarProximaDataInicialEnvio(FCodigoEmpresa, agora, FEvento)) + ", " +
         data(hoje) + ", " + Inteiro(3) + ", " + Inteiro(FVersaoLeiauteEsocial) + ", " + Texto(FRecibo) + ", " +
         Inteiro(1) + ")";
}

// Needs only the company and the transaction code to be set. The caller asks DeveAtualizarStatus
// first, which refuses a missing code.
std::string TnMoxPersistirEsocialTransacaoPortabilidade::toSQLAtualizaStatus() const {
  return "UPDATE ESOCIALTRANSACAO SET STATUS = " +
         pl::TneSocialStatusTransacaoEnum::ValorParaSQL(S::nstSubstituida) + " WHERE CODIGOEMPRESA = " +
         Inteiro(FCodigoEmpresa) + " AND CODIGOESOCIALTRANSACAO = " + Inteiro(FCodigoESocialTransacao);
}

// --- event-data writer ----------------------------------------------------------------------------------------

std::unique_ptr<ISeteSocialEventosPortabilidade> TnMoxPersistireSocialEventosPortabilidade::New() {
  return std::make_unique<TnMoxPersistireSocialEventosPortabilidade>();
}
ISeteSocialEventosPortabilidade& TnMoxPersistireSocialEventosPortabilidade::SetCodigoFuncContr(int v) {
  FCodigoFuncContr = v;
  return *this;
}
ISeteSocialEventosPortabilidade& TnMoxPersistireSocialEventosPortabilidade::SetCodigoEmpresa(int v) {
  FCodigoEmpresa = v;
  return *this;
}
ISeteSocialEventosPortabilidade& TnMoxPersistireSocialEventosPortabilidade::SetCodigoEsocialTransacao(
    std::int64_t v) {
  FCodigoEsocialTransacao = v;
  return *this;
}
ISeteSocialEventosPortabilidade& TnMoxPersistireSocialEventosPortabilidade::SetEvento(const std::string& v) {
  FEvento = v;
  return *this;
}

std::string TnMoxPersistireSocialEventosPortabilidade::toSQL() const {
  // Dropping the hyphen turns "S-2200" into "S2200", hence the double S in ESOCIALDADOSS2200. The
  // exception below is raised while the statements are still being built, so the run ends without
  // its commit.
  const std::string tabela = "ESOCIALDADOS" + pl::LimparStrToAlphaNumeric(FEvento);
  // Only the two admission tables are written: an event name never becomes
  // another table.
  if (tabela != "ESOCIALDADOSS2200" && tabela != "ESOCIALDADOSS2300")
    throw pl::Exception("Evento sem tabela de dados na portabilidade: \"" + FEvento + "\"");
  return "INSERT INTO " + tabela + " (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, CODIGOFUNCCONTR) VALUES (" +
         Inteiro(FCodigoEmpresa) + ", " + Inteiro(FCodigoEsocialTransacao) + ", " + Inteiro(FCodigoFuncContr) + ")";
}

// --- run --------------------------------------------------------------------------------------------------------

class TnMoxPersistireSocialPortabilidade::TnComandos : public pl::TConvBlockCommand {
 public:
  // No failure is tolerated: one failing statement undoes the whole run.
  TnComandos() : pl::TConvBlockCommand(pl::nDMConexao(), pl::nDMConexao()->PegarTipoCon(), 0, {}) {}
};

std::unique_ptr<ISetEsocialPersistirPortabilidade> TnMoxPersistireSocialPortabilidade::New() {
  return std::make_unique<TnMoxPersistireSocialPortabilidade>();
}

// Searches the S-2200 list, then the S-2300 one: 101 gives "S-2200", 305 gives "S-2300" and 999 an
// empty text, on which GerarEventos skips the contract.
std::string TnMoxPersistireSocialPortabilidade::PegarEventoPorCategoria(int categoria) const {
  if (std::find(kCategoriasS2200.begin(), kCategoriasS2200.end(), categoria) != kCategoriasS2200.end())
    return kEventoS2200;
  if (std::find(kCategoriasS2300.begin(), kCategoriasS2300.end(), categoria) != kCategoriasS2300.end())
    return kEventoS2300;
  return {};
}

// The pointer is kept, not owned, and must outlive Executar. Null is accepted: the run then works
// without reporting.
ISetEsocialPersistirPortabilidade& TnMoxPersistireSocialPortabilidade::SetAviso(pl::TnAviso* avisos) {
  FAvisos = avisos;
  return *this;
}

// Also not owned. Executar moves the cursor's position, and does nothing when it is null or has no
// rows.
ISetEsocialPersistirPortabilidade& TnMoxPersistireSocialPortabilidade::SetCursor(pl::TnClientDataSet* cursor) {
  FCursor = cursor;
  return *this;
}

// A std::exception does not reach the caller; it becomes an error message in FAvisos.
void TnMoxPersistireSocialPortabilidade::Executar() {
  if (!FCursor || FCursor->RecordCount() == 0) return;
  TnComandos comandos;
  pl::TTransacao transacao;
  try {
    comandos.LimparCommands();
    GerarEventos(comandos);
    comandos.ExecuteBlock();
    // Reached only when every statement was built and run, so a failure at any earlier step leaves
    // the commit undone.
    transacao.Commit();
  } catch (const std::exception& e) {
    // The destructor rolls the whole run back.
    if (FAvisos) FAvisos->AddErro(pl::Format("Erro ao persistir os dados do Evento na Portabilidade! %s %s", {"\r\n", e.what()}));
  }
}

// Judges the cursor's current row by its newest transaction. Together with DeveAtualizarStatus it
// settles how many statements a contract gets: none, one update, or an insert with its data row,
// preceded where needed by the status change of the old transaction.
bool TnMoxPersistireSocialPortabilidade::DeveGerarEvento() const {
  const pl::TField* status = FCursor->FieldByName("STATUS");
  // The LEFT JOIN found no transaction, so the admission has still to be created.
  if (status->IsNull()) return true;
  const int s = status->AsInteger();
  // An excluded newest transaction ends the matter: the contract gets neither an update nor a new
  // transaction.
  if (s == Status(S::nstExcluida)) return false;
  if (s != Status(S::nstProcessado) && s != Status(S::nstProcessadoAdvertencia)) return true;
  // For a processed transaction one difference is enough: the same receipt with version 6 against
  // 7 still calls for the update. With both equal there is nothing to write, which makes repeating
  // a run harmless for that contract.
  return FCursor->FieldByName("RECIBOTRANS")->AsString() != FCursor->FieldByName("RECIBOPORT")->AsString() ||
         FCursor->FieldByName("VERSAOLEIAUTEESOCIALTRANS")->AsString() !=
             FCursor->FieldByName("VERSAOLEIAUTEESOCIAL")->AsString();
}

// True for an existing transaction that a new one is about to supersede. Processed ones are
// updated in place instead, and one already replaced needs no second change, though
// DeveGerarEvento still lets a new transaction be made after it.
bool TnMoxPersistireSocialPortabilidade::DeveAtualizarStatus() const {
  const pl::TField* codigo = FCursor->FieldByName("CODIGOESOCIALTRANSACAO");
  if (codigo->IsNull() || codigo->AsLargeInt() < 1) return false;
  const int s = FCursor->FieldByName("STATUS")->AsInteger();
  return s != Status(S::nstProcessado) && s != Status(S::nstProcessadoAdvertencia) && s != Status(S::nstExcluida) &&
         s != Status(S::nstSubstituida);
}

// Builds the multi-line text for ORIGEMTRANSACAO from the cursor's current row, so it must be
// called before the cursor moves on. The admission date is written as dd/mm/yyyy.
std::string TnMoxPersistireSocialPortabilidade::PegarOrigemTransacao(const std::string& evento) const {
  return "Portabilidade " + evento + "\r\n" + "\r\nTabela: ESOCIALPORTABILIDADE\r\n" +
         "CODIGOEMPRESA= " + FCursor->FieldByName("CODIGOEMPRESA")->AsString() + "\r\n" +
         "CODIGOFUNCCONTR= " + FCursor->FieldByName("CODIGOFUNCCONTR")->AsString() + "\r\n" +
         "CPF= " + FCursor->FieldByName("CPF")->AsString() + "\r\n" +
         "DATAADM= " + pl::FormatDateTime("dd/mm/yyyy", FCursor->FieldByName("DATAADM")->AsDateTime()) + "\r\n";
}

// Commands added per contract: two (transaction and data row) when it has no transaction, three
// when an unprocessed one must first be marked replaced, one when a processed one differs in
// receipt or version.
void TnMoxPersistireSocialPortabilidade::GerarEventos(TnComandos& comandos) {
  pl::TnFraProgresso progresso;
  progresso.MostrarSimples();
  // Hides the progress panel on each way out of the method, including an exception from a writer.
  struct TEsconder {
    pl::TnFraProgresso& p;
    ~TEsconder() { p.Esconder(); }
  } esconder{progresso};
  progresso.SetTexto("Gerar eventos eSocial a partir da Portabilidade.");
  progresso.ConfigurarProgressoTotal(FCursor->RecordCount(), "Gerando Eventos...");
  for (FCursor->First(); !FCursor->Eof(); FCursor->Next()) {
    // Counted before any skip, so the bar reaches its total, the cursor's record count, even when
    // contracts are passed over.
    progresso.IncProgressoTotal("Gerando Eventos...");
    if (!DeveGerarEvento()) continue;
    const int empresa = FCursor->FieldByName("CODIGOEMPRESA")->AsInteger();
    const int contrato = FCursor->FieldByName("CODIGOFUNCCONTR")->AsInteger();
    // Settled before the first command is added, so a category of neither list also leaves the
    // contract's existing transaction untouched.
    const std::string evento = PegarEventoPorCategoria(FCursor->FieldByName("CATEGESOCIAL")->AsInteger());
    if (evento.empty()) {
      // No admission event has this category: nothing of the contract is
      // written.
      if (FAvisos)
        FAvisos->AddAviso(pl::Format("Empresa %d - Contrato %d (CPF %s): a categoria %s não é de S-2200 nem de "
                                     "S-2300; nenhum evento foi gerado.",
                                     {empresa, contrato, FCursor->FieldByName("CPF")->AsString(),
                                      FCursor->FieldByName("CATEGESOCIAL")->AsString()}),
                          empresa, contrato);
      continue;
    }
    // Has meaning only when the row carries a transaction; the checks below keep it from being
    // used otherwise.
    const std::int64_t transacao = FCursor->FieldByName("CODIGOESOCIALTRANSACAO")->AsLargeInt();
    if (DeveAtualizarStatus())
      comandos.AddCommand(TnMoxPersistirEsocialTransacaoPortabilidade::New()
                              ->SetCodigoEmpresa(empresa)
                              .SetCodigoESocialTransacao(transacao)
                              .toSQLAtualizaStatus());
    const int status = FCursor->FieldByName("STATUS")->AsInteger();
    const int versao = FCursor->FieldByName("VERSAOLEIAUTEESOCIAL")->AsInteger();
    const std::string recibo = FCursor->FieldByName("RECIBOPORT")->AsString();
    // The null test comes first so that a contract without a transaction cannot enter the update
    // path, whatever number a null STATUS reads as.
    if (!FCursor->FieldByName("STATUS")->IsNull() &&
        (status == Status(S::nstProcessado) || status == Status(S::nstProcessadoAdvertencia))) {
      // The code is set, so toSQL gives the update. No data row is added, because the transaction
      // was found through the one it already has.
      comandos.AddCommand(TnMoxPersistirEsocialTransacaoPortabilidade::New()
                              ->SetCodigoEmpresa(empresa)
                              .SetCodigoESocialTransacao(transacao)
                              .SetVersaoLeiauteEsocial(versao)
                              .SetRecibo(recibo)
                              .toSQL());
      continue;
    }
    // No transaction code is set here, which is what makes toSQL choose the insert.
    auto nova = TnMoxPersistirEsocialTransacaoPortabilidade::New();
    nova->SetCodigoEmpresa(empresa)
        .SetVersaoLeiauteEsocial(versao)
        .SetOrigemTransacao(PegarOrigemTransacao(evento))
        .SetRecibo(recibo)
        .SetEvento(evento);
    // Must run before the next command is built: until toSQL has reserved the code, the getter
    // returns 0 and the data row would point to no transaction.
    comandos.AddCommand(nova->toSQL());
    comandos.AddCommand(TnMoxPersistireSocialEventosPortabilidade::New()
                            ->SetCodigoEmpresa(nova->GetCodigoEmpresa())
                            .SetCodigoEsocialTransacao(nova->GetCodigoEsocialTransacao())
                            .SetEvento(nova->GetEvento())
                            .SetCodigoFuncContr(contrato)
                            .toSQL());
  }
}

// --- screen -----------------------------------------------------------------------------------------------------

class TnMoxDPeSocialPortabilidade : public pl::TnDMDovodOroza {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e) {
    pl::TnAction& a = pl::NovaAction(c, l, e);
    a.Category = "08 Utilitários";
    a.SetCaption("Gerar S-2200 e S-2300 - Nova Empresa com Informações no eSocial");
    a.MenuIndex = 13;
    a.SetControlaDireito(false);
    a.ClassAreaTrabalho = "TnMoxDPAreaTrabalhoeSocialWidget";
  }
  std::span<const pl::ParamItemDef> FormParams() const override { return kItens; }

  void DataModuleCreate() override {
    TnDMDovodOroza::DataModuleCreate();
    // The run holds its one transaction itself.
    SetNaoCriarTrans(true);
  }
  // Executar delivers its messages to the message tree, so the tree is switched on here and again
  // in DepoisConfigurar.
  void AntesConfigurar(pl::TnFrmVisual& form) override {
    TnDMDovodOroza::AntesConfigurar(form);
    SetMsgTreeExibir(true);
  }
  void DepoisConfigurar(pl::TnFrmVisual& form) override {
    SetMsgTreeExibir(true);
    TnDMDovodOroza::DepoisConfigurar(form);
    form.Caption = "Gerar S-2200 e S-2300";
  }
  void Executar() override;

 private:
  std::string Filtro() const;

  // Group and company exclude each other: the company is enabled and required while the group is
  // empty or 0, and cleared once a group such as 5 is given. The aliases are the names Executar
  // passes to Param.
  static constexpr pl::ParamItemDef kItens[] = {
      {.Alias = "pCodigoGrupoProc", .Caption = "Grupo Processamento", .Consult = "nmoxDCGrupoProcessam",
       .Hint = "Código do Grupo de Processamento"},
      {.Alias = "pCodigoEmpresa", .Dicionario = "CodigoEmpresa", .ConsultFields = "CodigoEmpresa",
       .ConsultMultSelect = true, .Tipo = pl::TnTipoValor::Intervalo,
       .ExprRequired = "OR([VAZIO(PCODIGOGRUPOPROC),IGUAL(PCODIGOGRUPOPROC,0)])",
       .ExprEnabled = "OR([VAZIO(PCODIGOGRUPOPROC),IGUAL(PCODIGOGRUPOPROC,0)])",
       .ExprClear = "NOT(OR([VAZIO(PCODIGOGRUPOPROC),IGUAL(PCODIGOGRUPOPROC,0)]))"},
      {.Alias = "PCodigoFuncContr", .Dicionario = "CodigoFuncContr", .ConsultFields = "CodigoFuncContr",
       .ConsultMultSelect = true, .Tipo = pl::TnTipoValor::Intervalo},
      {.Alias = "pEventos", .Caption = "Eventos", .CtrlType = pl::ntcCheckListBox,
       .CtrlNameValues = "S-2200    =S-2200;S-2300  =S-2300;"},
  };

  // Filled from the parameters at the start of Executar and read by Filtro, which therefore must
  // not be called earlier.
  std::string FEmpresas, FCodigoFuncContr, FEventos;
  int FCodigoGrupoProc = 0;
};

// The conditions use the aliases EP and FC of SqlPadraoEsocialPortabilidade, so renaming one there
// means changing it here too.
std::string TnMoxDPeSocialPortabilidade::Filtro() const {
  // The selection texts are checked by FilterInterval: a typed text never
  // becomes part of the statement.
  std::string filtro =
      pl::FilterInterval("EP.CODIGOEMPRESA", pl::EmpresasGrupoCalculo(FCodigoGrupoProc, FEmpresas, true), pl::tiNumeric,
                         0, false);
  // Joins with AND and ignores an empty condition, so no dangling AND arises whichever parameters
  // were left out.
  const auto juntar = [&](const std::string& condicao) {
    if (condicao.empty()) return;
    filtro += filtro.empty() ? condicao : " AND " + condicao;
  };
  if (!pl::Trim(FCodigoFuncContr).empty())
    juntar(pl::FilterInterval("FC.CODIGOFUNCCONTR", FCodigoFuncContr, pl::tiNumeric, 0, false));
  // With no event chosen there is no condition on the category; contracts of neither list then
  // reach the run too, which reports them by a notice.
  if (!FEventos.empty()) {
    const std::string categorias = CategoriasPortabilidade(FEventos);
    // A choice of no known event takes no contract.
    juntar(categorias.empty() ? std::string("1 = 0")
                              : pl::FilterInterval("FC.CATEGESOCIAL", categorias, pl::tiNumeric, 0, false));
  }
  // The text follows WHERE directly, so an empty filter has to become a condition that is true for
  // each row.
  return filtro.empty() ? "1 = 1" : filtro;
}

void TnMoxDPeSocialPortabilidade::Executar() {
  TnDMDovodOroza::Executar();
  FEmpresas = Param("pCodigoEmpresa");
  // An empty or non-numeric group becomes 0, which the parameter expressions treat as no group.
  FCodigoGrupoProc = pl::StrToIntDef(pl::Trim(Param("pCodigoGrupoProc")), 0);
  FCodigoFuncContr = Param("PCodigoFuncContr");
  FEventos = pl::Trim(Param("pEventos"));

  pl::TnAviso avisos;
  std::unique_ptr<pl::TnClientDataSet> cursor;
  // Lists the messages when the method is left, by the early return, the normal end or an
  // exception. It is declared after avisos and so destroyed before it, which keeps the messages
  // alive while they are listed.
  struct TListar {
    pl::TnAviso& a;
    pl::ITreeMessager* arvore;
    ~TListar() {
      if (arvore) a.Listar(*arvore);
    }
  } listar{avisos, GetMsgTreeLista()};
  avisos.AddTituloMensagem("Gerando Eventos", pl::ntMsgConfirmacao);
  {
    // This read-only transaction ends with the block, before the run opens its own for writing;
    // the cursor is used after that point.
    pl::TTransacaoRO ro;
    std::string sql = TnMoxSQLeSocialPortabilidade::SqlPadraoEsocialPortabilidade();
    // Replaces the 4 characters of the placeholder. The SQL text must keep it: without it find
    // gives npos and replace throws std::out_of_range.
    sql.replace(sql.find("%0:s"), 4, Filtro());
    cursor = pl::ExecutarSQL(sql);
    ro.Commit();
  }
  if (cursor->RecordCount() == 0) {
    avisos.AddInformacao("Não existe registro para geração do evento selecionado.");
    return;
  }
  // The run object lives until the end of this statement, while the cursor and messages it points
  // to belong to this method and outlast it.
  TnMoxPersistireSocialPortabilidade::New()->SetCursor(cursor.get()).SetAviso(&avisos).Executar();
  avisos.AddConfirmacao("Processo Concluído.");
}

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnMoxDPeSocialPortabilidade);
