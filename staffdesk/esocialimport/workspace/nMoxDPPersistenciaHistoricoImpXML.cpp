/*
 * Loads the staged contract changes of the active company from IMPXMLHISTORICOCONTR into a grid
 * and stores the accepted ones as job, salary, schedule or union history. The base class builds
 * the query, marks each loaded row as importable, repeated or unrelated, and fixes the order of
 * the writes for one row. The four members supply their columns, joins, comparison with the
 * current history and insert. AntesGravarTodas has to run before the rows of a run, because it
 * resets the motive and the sequence caches that GravarLinha and InserirHistorico rely on. A row's
 * progress also travels through transacaoLinha_, which tells GravarLinha whether the staging
 * update already stored the transaction code.
 */
#include "staffdesk/esocialimport/workspace/nMoxDPPersistenciaHistoricoImpXML.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Config.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/ExecutarSQLAdiavel.h"
#include "platform/db/PorChaves.h"
#include "platform/db/SQLDataSet.h"
#include "platform/ledger/eSocialEnums.h"
#include "platform/ledger/eSocialMox.h"
#include "platform/ledger/eSocialUtil.h"
#include "platform/screens/Grade.h"
#include "platform/ui/Aviso.h"
#include "platform/ui/Dialogos.h"
#include "staffdesk/esocialimport/engine/nMoxNaoPeriodicosUtil.h"
#include "staffdesk/esocialimport/workspace/nMoxDatasetESocialTransacao.h"

namespace staffdesk {

namespace {

using Valores = std::vector<pl::Variant>;

// A staged row reaches its contract by the registration, or without one by
// the first nine digits of the CPF.
std::string ConsultaContratos(const std::string& colunas, const std::string& juncoes, const char* status,
                              int posicaoStatus) {
  // Both halves of the UNION start from this same text, so their columns agree in number and
  // order. The six columns before the member's own are fixed: ORDER BY 4, 6 means contract and
  // then change date, and kColunasAntes counts them, so a column added here moves all three. The
  // CPF match drops the dots before cutting: "123.456.789-01" becomes "123456789-01" and then
  // "123456789", so dotted and plain forms meet.
  const std::string inicio = "SELECT HC.SEQ, HC.CODIGOEMPRESA, E.NOMEESTAB, FC.CODIGOFUNCCONTR, FP.NOMEFUNC, "
                             "HC.DTALTERACAO, " +
                             colunas + ", HC." + status +
                             ", HC.NRRECIBO, HC.ESOCIALVERSAO FROM IMPXMLHISTORICOCONTR HC JOIN ESTAB E ON "
                             "E.CODIGOEMPRESA = HC.CODIGOEMPRESA AND E.CODIGOESTAB = 1 " +
                             juncoes;
  // The company is bound under two names, one for each half, so the caller passes its value twice.
  // The two halves split on MATRICULA being null or not, so a staged row is handled by one of
  // them.
  return inicio +
         " JOIN FUNCCONTRATO FC ON FC.CODIGOEMPRESA = HC.CODIGOEMPRESA AND FC.MATRICULAESOCIAL = HC.MATRICULA AND "
         "FC.CATEGESOCIAL = HC.CODCATEG JOIN FUNCPESSOA FP ON FP.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA WHERE "
         "HC.CODIGOEMPRESA = :PCODIGOEMPRESA AND HC.MATRICULA IS NOT NULL UNION " +
         inicio +
         " JOIN FUNCPESSOA FP ON SUBSTRING(REPLACE(FP.CPFFUNC, '.', '') FROM 1 FOR 9) = "
         "SUBSTRING(REPLACE(HC.CPFTRAB, '.', '') FROM 1 FOR 9) JOIN FUNCCONTRATO FC ON FC.CODIGOFUNCPESSOA = "
         "FP.CODIGOFUNCPESSOA AND FC.CATEGESOCIAL = HC.CODCATEG AND FC.CODIGOEMPRESA = HC.CODIGOEMPRESA WHERE "
         "HC.CODIGOEMPRESA = :PCODIGOEMPRESA2 AND HC.MATRICULA IS NULL ORDER BY 4, 6, " +
         std::to_string(posicaoStatus) + " DESC";
}

// Columns counted before the member's own in the query.
constexpr int kColunasAntes = 6;
// Counts the commas outside parentheses and adds one, which gives the position of the status
// column in ORDER BY. The union list has ten columns, one of them COALESCE(HC.CODIGOSINDAUX,
// SR.CODIGOSIND); its inner comma is at level 1 and is skipped, so the status is column 6 + 10 + 1
// = 17. A comma inside a quoted literal would be counted, so the lists must not hold one.
int Contar(const std::string& colunas) {
  int n = 1;
  int nivel = 0;
  for (char c : colunas) {
    if (c == '(') ++nivel;
    if (c == ')') --nivel;
    if (c == ',' && nivel == 0) ++n;
  }
  return n;
}

// A null date and the values 0 and 1 all count as "no date", so an empty date stored as zero is
// not taken for a real one.
bool DataPositiva(const pl::TField* f) { return !f->IsNull() && f->AsDateTime() > 1; }

}  // namespace

// --- the family ---------------------------------------------------------------------

TnMoxDPPersistenciaHistoricoImpXML::TnMoxDPPersistenciaHistoricoImpXML() = default;
TnMoxDPPersistenciaHistoricoImpXML::~TnMoxDPPersistenciaHistoricoImpXML() = default;

// The schedule member replaces this test with another one.
bool TnMoxDPPersistenciaHistoricoImpXML::ModoWeb() const { return pl::EhCloud(); }

// The member's fields go between the shared identification fields and the status fields. The names
// added here are the ones CarregarLinhas fills by name, so the two must change together.
void TnMoxDPPersistenciaHistoricoImpXML::DefinirCampos() {
  linhas_.AddField("SELECIONADO", pl::ftSmallint);
  linhas_.AddField("SEQ", pl::ftInteger);
  linhas_.AddField("CODIGOEMPRESA", pl::ftSmallint);
  linhas_.AddField("NOMEESTAB", pl::ftString, 100);
  linhas_.AddField("CODIGOFUNCCONTR", pl::ftInteger);
  linhas_.AddField("NOMEFUNC", pl::ftString, 70);
  linhas_.AddField("DATAINICIAL", pl::ftDate);
  CriarCampos();
  linhas_.AddField("STATUS", pl::ftInteger);
  linhas_.AddField("ESOCIALVERSAO", pl::ftSmallint);
  linhas_.AddField("NRRECIBO", pl::ftString, 60);
  linhas_.AddField("SELECAO", pl::ftBoolean);
}

void TnMoxDPPersistenciaHistoricoImpXML::AjustarGrade(pl::TnGradeTela& g, pl::TnFrmVisual&) {
  ColorirStatus(g);
  Rotular({{"SEQ", "Sequência"}, {"NOMEESTAB", "Razão Social"}, {"NOMEFUNC", "Funcionário"},
           {"DATAINICIAL", "Data Inicial"}});
  // The text for unrelated rows comes from the member, while the one for repeated rows is shared.
  // ConfigurarGrade runs last and adds the member's captions and column rules to what is set here.
  NomearStatus(g, TextoNaoRelacionado(), "Não Importar - Histórico Duplicado");
  ConfigurarGrade(g);
}

// Fills the grid and gives each row its starting status by comparing it with the last importable
// row before it. This works only because the query returns the rows by contract and then by change
// date.
void TnMoxDPPersistenciaHistoricoImpXML::CarregarLinhas() {
  const int empresa = InteiroOuZero(pl::PegarValorExternalVar("gCodigoEmpresaAtiva"));
  const std::string proprias = ColunasProprias();
  auto ds = pl::ExecutarSQL(
      ConsultaContratos(proprias, JuncoesProprias(), ColunaStatus(), kColunasAntes + Contar(proprias) + 1),
      pl::Variant(Valores{empresa, empresa}));
  // Zero and empty stand for "nothing remembered yet". An empty value is caught before the
  // comparison, so the first row cannot pass for a repeat.
  int contratoLembrado = 0;
  std::string valorLembrado;
  for (; !ds->Eof(); ds->Next()) {
    linhas_.Append();
    for (const char* c : {"SEQ", "CODIGOEMPRESA", "NOMEESTAB", "CODIGOFUNCCONTR", "NOMEFUNC", "NRRECIBO", "ESOCIALVERSAO"})
      linhas_.FieldByName(c)->SetValue(ds->FieldByName(c)->AsVariant());
    // The date of the staged change becomes the start date of the history row that is written
    // later.
    linhas_.FieldByName("DATAINICIAL")->SetValue(ds->FieldByName("DTALTERACAO")->AsVariant());
    // The member's fields must be copied before ValorStatus is asked, since it reads them from the
    // current grid row.
    CopiarLinha(*ds);
    const int contrato = Inteiro("CODIGOFUNCCONTR");
    const std::string valor = ValorStatus();
    int status;
    // For one contract, the values 3, 3, 5, 3 give import, duplicate, import, import: only a
    // repeat of the value just before is dropped, and a return to an older value is a change. A
    // row without a value does not touch the remembered pair, so 3, none, 3 gives import,
    // unrelated, duplicate.
    if (valor.empty()) {
      status = spNaoRelacionado;
    } else if (contrato == contratoLembrado && valor == valorLembrado) {
      status = spDuplicado;
    } else {
      status = spImportar;
      // Remembered only for importable rows. A duplicate has the same pair already, and a new
      // contract replaces it because the contract is compared too.
      contratoLembrado = contrato;
      valorLembrado = valor;
    }
    PostarLinha(status, ds->FieldByName(ColunaStatus()));
  }
}

std::string TnMoxDPPersistenciaHistoricoImpXML::TextoConfirmacao() const {
  return std::string("O registro selecionado possui o mesmo código de ") + Palavra() +
         " do histórico anterior, deseja prosseguir com a gravação?";
}

// Returns the code of the motive with this description, creating the motive when none is found. Of
// several rows with the same description the lowest code wins. The change type is used only for a
// new row; one already stored keeps its own.
int TnMoxDPPersistenciaHistoricoImpXML::PegarCodigoMotivo(const std::string& descricao, int tipoAlteracao) {
  // The same folding on both sides, so a description with accents finds the
  // row an earlier run stored.
  auto ds = pl::ExecutarSQL("SELECT CODIGOMOTIVO FROM MOTIVO WHERE UPPER(DESCRMOTIVO) = UPPER(:PDESCRICAO) "
                            "ORDER BY CODIGOMOTIVO",
                            pl::Variant(descricao));
  // A stored code of zero or less is treated as not found and leads to a new row.
  if (!ds->Eof() && ds->Fields(0)->AsInteger() > 0) return ds->Fields(0)->AsInteger();
  // Substituto: the motive module in import mode — the row is written with the columns it sets.
  auto max = pl::ExecutarSQL("SELECT MAX(CODIGOMOTIVO) FROM MOTIVO");
  // The next code is the highest plus one: 41 gives 42, and an empty table, where MAX is null,
  // gives 1.
  const int codigo = (max->Eof() || max->Fields(0)->IsNull() ? 0 : max->Fields(0)->AsInteger()) + 1;
  pl::ExecutarSQLDireto("INSERT INTO MOTIVO (CODIGOMOTIVO, DESCRMOTIVO, TIPOALTERACAO) VALUES (:C, :D, :T)",
                        pl::Variant(Valores{codigo, descricao, tipoAlteracao}));
  return codigo;
}

// Writes the history row of the current grid row and its queue row in the member's TabelaHS(). The
// members pass column names, placeholders and values as three parallel lists, which must keep the
// same order and length.
void TnMoxDPPersistenciaHistoricoImpXML::InserirHistorico(const std::string& colunas, const std::string& parametros,
                                                          const pl::Variant& valores) {
  // The registration module's own checks first (job and schedule); the
  // salary and union histories have no module of the payroll's here.
  TnMoxNaoPeriodicosUtil::ConferirNoCadastro(Tabela(), colunas, parametros, valores);
  // Substituto: the payroll history modules' storing in import mode (they
  // store only through their file import) — the row is written here and
  // queued in the table's history, as a clerk's change would be.
  // The row's writes may wait for its end (TAdiamentoGravacao).
  pl::ExecutarSQLAdiavel(std::string("INSERT INTO ") + Tabela() + " (" + colunas + ") VALUES (" + parametros + ")",
                         valores);
  // The queue sequence runs per company and not per contract. If the company's last one is 57,
  // this row takes 58, whichever contract it belongs to.
  const int empresa = Inteiro("CODIGOEMPRESA");
  const std::int64_t proximo = UltimaSeqEmpresa(empresa) + 1;
  // Within a run each queue row takes a sequence of its own, though the
  // rows before were deleted: a key written and deleted again and again in
  // one transaction makes every later write of it check all its versions.
  if (EmExecucao()) seqEmpresa_[empresa] = proximo;
  pl::ExecutarSQLAdiavel(std::string("INSERT INTO ") + TabelaHS() +
                            " (CODIGOEMPRESA, SEQHISTORICO, CODIGOFUNCCONTR, DATAINICIAL, OPERACAO, DATAHORALCTO) "
                            "VALUES (:E, :S, :F, :D, 1, :H)",
                        pl::Variant(Valores{empresa, proximo, Inteiro("CODIGOFUNCCONTR"),
                                            linhas_.FieldByName("DATAINICIAL")->AsVariant(),
                                            pl::Variant::FromDate(pl::Now())}));
}

// Marks the staged row as stored in the member's own status column, so the other kinds of history
// on the same staged row keep their status.
void TnMoxDPPersistenciaHistoricoImpXML::AtualizarStaging() {
  // The row's transaction, when it has one, in the same statement.
  if (transacaoLinha_ > 0) {
    pl::ExecutarSQLAdiavel(std::string("UPDATE IMPXMLHISTORICOCONTR SET ") + ColunaStatus() +
                               " = 4, CODIGOTRANSACAO = :C WHERE CODIGOEMPRESA = :E AND SEQ = :S",
                          pl::Variant(Valores{transacaoLinha_, Inteiro("CODIGOEMPRESA"), Inteiro("SEQ")}));
    // Clearing the code tells GravarLinha that it is already in the staged row; otherwise
    // GravarLinha would send a second update for it.
    transacaoLinha_ = 0;
    return;
  }
  // Without a transaction the column CODIGOTRANSACAO is left out, so a code stored there earlier
  // is not overwritten.
  pl::ExecutarSQLAdiavel(std::string("UPDATE IMPXMLHISTORICOCONTR SET ") + ColunaStatus() +
                             " = 4 WHERE CODIGOEMPRESA = :E AND SEQ = :S",
                        pl::Variant(Valores{Inteiro("CODIGOEMPRESA"), Inteiro("SEQ")}));
}

// Stores the contract data that belong to transaction codigo, using the current grid row. Only a
// result of exactly 1 counts as success.
bool TnMoxDPPersistenciaHistoricoImpXML::GravarDadosTransacao(std::int64_t codigo) {
  TnMoxSqleSocialTransacaoS2206 dados;
  dados.SetAdiavel(true);
  return dados.Salvar(Inteiro("CODIGOEMPRESA"), codigo, Inteiro("CODIGOFUNCCONTR"),
                      linhas_.FieldByName("DATAINICIAL")->AsDateTime()) == 1;
}

void TnMoxDPPersistenciaHistoricoImpXML::AntesGravarTodas() {
  // The job and schedule members look up or create their motive here, once for the run. The salary
  // and union members ignore the motive they are handed in GravarHistorico.
  motivo_ = MotivoDaExecucao();
  // Sequences kept from an earlier run would be out of date if the queue had moved on since, so
  // both maps start empty.
  seqContrato_.clear();
  seqEmpresa_.clear();
  // The grid holds the active company's rows: its contracts' last queue
  // sequences read in one SELECT.
  empresaLida_ = InteiroOuZero(pl::PegarValorExternalVar("gCodigoEmpresaAtiva"));
  auto ds = pl::ExecutarSQL(std::string("SELECT CODIGOFUNCCONTR, MAX(SEQHISTORICO) FROM ") + TabelaHS() +
                                " WHERE CODIGOEMPRESA = :E GROUP BY CODIGOFUNCCONTR",
                            pl::Variant(empresaLida_));
  // Contracts without queue rows get no entry; UltimaSeqContrato turns the missing entry into 0.
  for (; !ds->Eof(); ds->Next())
    if (!ds->Fields(1)->IsNull()) seqContrato_[{empresaLida_, ds->Fields(0)->AsInteger()}] = ds->Fields(1)->AsLargeInt();
  std::vector<pl::Variant> contratos;
  // Collects the contracts of the rows to be stored, so that a member can read their current
  // history in advance. A contract with two chosen rows appears twice in the list. The loop leaves
  // the grid data at its end, so no current row can be assumed after it.
  for (linhas_.First(); !linhas_.Eof(); linhas_.Next())
    if (LinhaTomada() && Inteiro("CODIGOEMPRESA") == empresaLida_) contratos.emplace_back(Inteiro("CODIGOFUNCCONTR"));
  LerParaExecucao(empresaLida_, contratos);
}

// Gives the contract's last queue sequence. In a run it comes from the map read at the start,
// which InserirHistorico does not advance; GravarLinha makes up for that by also taking the
// company's last sequence.
std::int64_t TnMoxDPPersistenciaHistoricoImpXML::UltimaSeqContrato(int empresa, int contrato) {
  // The map covers only the company read in AntesGravarTodas. Outside a run, for another company
  // or for company 0, the table is asked instead, since a missing map entry would wrongly read as
  // 0.
  if (!EmExecucao() || empresa != empresaLida_ || empresa == 0)
    return TnMoxNaoPeriodicosUtil::MaiorSeqHistorico(TabelaHS(), empresa, contrato);
  auto it = seqContrato_.find({empresa, contrato});
  return it == seqContrato_.end() ? 0 : it->second;
}

// Gives the company's last used queue sequence. In a run the table is read once and
// InserirHistorico then moves the kept number on. From a stored 57 the rows take 58, 59 and 60,
// even when 58 is already deleted or its insert is still waiting.
std::int64_t TnMoxDPPersistenciaHistoricoImpXML::UltimaSeqEmpresa(int empresa) {
  if (EmExecucao())
    if (auto it = seqEmpresa_.find(empresa); it != seqEmpresa_.end()) return it->second;
  auto max = pl::ExecutarSQL(std::string("SELECT MAX(SEQHISTORICO) FROM ") + TabelaHS() + " WHERE CODIGOEMPRESA = :E",
                             pl::Variant(empresa));
  const std::int64_t ultima = max->Eof() || max->Fields(0)->IsNull() ? 0 : max->Fields(0)->AsLargeInt();
  // Kept even when it is 0, so a company with an empty queue is not queried again for each row.
  if (EmExecucao()) seqEmpresa_[empresa] = ultima;
  return ultima;
}

// Refuses a row that would repeat the contract's latest history and leaves a notice with its
// sequence, company and contract. CarregarLinhas compares staged rows with each other; this test
// compares the row with what the payroll holds.
bool TnMoxDPPersistenciaHistoricoImpXML::PodeGravarLinha() {
  if (!HistoricoIgual()) return true;
  Avisos().AddAviso("Sequência " + std::to_string(Inteiro("SEQ")) + " do funcionário " +
                        std::to_string(Inteiro("CODIGOFUNCCONTR")) + TextoHistoricoIgual(),
                    Inteiro("CODIGOEMPRESA"), Inteiro("CODIGOFUNCCONTR"));
  return false;
}

// Stores one row in a fixed order: history and queue row, transaction, staging update, removal of
// the queue rows it caused, and last the member's own bookkeeping.
bool TnMoxDPPersistenciaHistoricoImpXML::GravarLinha() {
  const int empresa = Inteiro("CODIGOEMPRESA"), contrato = Inteiro("CODIGOFUNCCONTR");
  // Must be read before GravarHistorico adds its queue row. Read afterwards, the mark would
  // include the new row, and the deletion at the end would not reach it.
  std::int64_t seqAntes = UltimaSeqContrato(empresa, contrato);
  // In a run the contract has no queue row between its last one and the
  // company's last: the deletion below starts at the company's, so it reads
  // only this row's queue rows by the key, not the rows the run deleted.
  if (EmExecucao()) seqAntes = std::max(seqAntes, UltimaSeqEmpresa(empresa));
  GravarHistorico(motivo_);
  // The transaction first, so that the staged row's update can carry it
  // (a member's own update leaves it to the statement after).
  transacaoLinha_ = 0;
  // With the import work area switched off the code is 0, and the staged row is then updated
  // without a transaction.
  const std::int64_t codigo =
      pl::nConfig().GetHabilitaAreaTrabalhoImportacao() ? GravarTransacao(Texto("NRRECIBO")) : 0;
  transacaoLinha_ = codigo;
  AtualizarStaging();
  // Runs after the staged row's own update, an order the schedule member depends on.
  DepoisAtualizarStaging();
  // Reached with a code still set only when AtualizarStaging was replaced by a version that does
  // not store it, as in the schedule and union members. The base version has cleared it by now.
  if (codigo > 0 && transacaoLinha_ > 0)
    pl::ExecutarSQLAdiavel("UPDATE IMPXMLHISTORICOCONTR SET CODIGOTRANSACAO = :C WHERE CODIGOEMPRESA = :E AND SEQ = :S",
                           pl::Variant(Valores{codigo, empresa, Inteiro("SEQ")}));
  transacaoLinha_ = 0;
  TnMoxNaoPeriodicosUtil::ExcluirHistoricoAdiavel(TabelaHS(), empresa, contrato, seqAntes);
  // Comes last so that a member changes its memory of the current history only when the steps
  // above ended without an exception.
  LinhaGravada();
  return true;
}

std::string TnMoxDPPersistenciaHistoricoImpXML::TextoFalha(const std::exception& e) const {
  return "Ocorreram problemas ao persistir os dados da Seq. " + std::to_string(Inteiro("SEQ")) + ": " + e.what();
}

// --- job ------------------------------------------------------------------------------

void TnMoxDPPersistenciaCargoImpXML::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                                      const pl::TnNotifyEvent& e) {
  NovaAcao(c, l, e, "Persistência Cargo");
}

// CODCARGO, NOMECARGO and CODCBO hold the job as the XML gave it; CODCARGOTOVARIS and DESCRCARGO
// hold the payroll job it is related to.
void TnMoxDPPersistenciaCargoImpXML::CriarCampos() {
  linhas_.AddField("CODCARGO", pl::ftString, 30);
  linhas_.AddField("NOMECARGO", pl::ftString, 100);
  linhas_.AddField("CODCBO", pl::ftString, 20);
  linhas_.AddField("CODCARGOTOVARIS", pl::ftInteger);
  linhas_.AddField("DESCRCARGO", pl::ftString, 100);
}

void TnMoxDPPersistenciaCargoImpXML::ConfigurarGrade(pl::TnGradeTela& g) {
  g.Caption = "Persistir Cargo";
  Rotular({{"CODCARGO", "Cód. Cargo XML"},
           {"NOMECARGO", "Cargo XML"},
           {"CODCBO", "CBO Cargo XML"},
           {"CODCARGOTOVARIS", "Cód. Cargo Tovaris"},
           {"DESCRCARGO", "Cargo Tovaris"}});
  g.SetColunasReadOnly(
      "SEQ;CODIGOEMPRESA;NOMEESTAB;CODIGOFUNCCONTR;NOMEFUNC;DATAINICIAL;CODCARGO;NOMECARGO;CODCBO;CODCARGOTOVARIS;"
      "DESCRCARGO;STATUS");
}

// The alias keeps the related payroll code apart from the XML code, which has nearly the same
// name. CopiarLinha and ValorStatus depend on it.
std::string TnMoxDPPersistenciaCargoImpXML::ColunasProprias() const {
  return "HC.CODCARGO, HC.NMCARGO, HC.CODCBO, CR.CODIGOCARGO AS CODCARGOTOVARIS, C.DESCRCARGO";
}

// A staged job meets its relation row by code, or else by name and CBO together, with null treated
// as empty text. A staged row with no relation row does not appear at all. One whose relation has
// no payroll job still appears, thanks to the LEFT JOIN, and ends up as unrelated.
std::string TnMoxDPPersistenciaCargoImpXML::JuncoesProprias() const {
  return "JOIN IMPXMLCARGORELAC CR ON CR.CODIGOEMPRESA = HC.CODIGOEMPRESA AND ((HC.CODCARGO IS NOT NULL AND "
         "COALESCE(HC.CODCARGO, '') = COALESCE(CR.CODCARGOXML, '')) OR (COALESCE(HC.NMCARGO, '') = "
         "COALESCE(CR.NOMECARGO, '') AND COALESCE(HC.CODCBO, '') = COALESCE(CR.CODIGOCBO, ''))) LEFT JOIN CARGO C ON "
         "C.CODIGOCARGO = CR.CODIGOCARGO";
}

void TnMoxDPPersistenciaCargoImpXML::CopiarLinha(const pl::TnClientDataSet& o) {
  linhas_.FieldByName("CODCARGO")->SetValue(o.FieldByName("CODCARGO")->AsVariant());
  // The name column is NMCARGO in the staging table and NOMECARGO in the grid, so it cannot be
  // copied under a single name.
  linhas_.FieldByName("NOMECARGO")->SetValue(o.FieldByName("NMCARGO")->AsVariant());
  linhas_.FieldByName("CODCBO")->SetValue(o.FieldByName("CODCBO")->AsVariant());
  linhas_.FieldByName("CODCARGOTOVARIS")->SetValue(o.FieldByName("CODCARGOTOVARIS")->AsVariant());
  linhas_.FieldByName("DESCRCARGO")->SetValue(o.FieldByName("DESCRCARGO")->AsVariant());
}

// Without a positive payroll code the value is empty, and CarregarLinhas marks the row as
// unrelated.
std::string TnMoxDPPersistenciaCargoImpXML::ValorStatus() const {
  const int c = Inteiro("CODCARGOTOVARIS");
  return c > 0 ? std::to_string(c) : std::string();
}

// Reads the current job of the run's contracts in advance, so HistoricoIgual needs no query for
// each row.
void TnMoxDPPersistenciaCargoImpXML::LerParaExecucao(int empresa, const std::vector<pl::Variant>& contratos) {
  cargosAtuais_.clear();
  // The index operator creates an entry without a value for each contract. A contract that has no
  // FUNCCARGO row is thus known to have no job, which differs from a contract that is not in the
  // map and must be queried.
  for (const pl::Variant& c : contratos) cargosAtuais_[c.AsInteger()];
  // The statement ends in an open "IN (" because ExecutarPorChaves adds the contract keys.
  pl::ExecutarPorChaves(
      "SELECT CODIGOFUNCCONTR, DATAINICIAL, CODIGOCARGO FROM FUNCCARGO WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR IN (",
      contratos,
      [&](const pl::TnClientDataSet& ds) {
        auto& atual = cargosAtuais_[ds.Fields(0)->AsInteger()];
        const pl::TDateTime data = ds.Fields(1)->AsDateTime();
        // Keeps the row with the latest start date whatever order the rows arrive in: job 3 from
        // day 100 and job 5 from day 200 leave job 5. A null job counts as 0, as it does in
        // HistoricoIgual's query.
        if (!atual || data > atual->data) atual = TnCargoAtual{data, ds.Fields(2)->IsNull() ? 0 : ds.Fields(2)->AsInteger()};
      },
      {pl::Variant(empresa)});
}

// Carries a stored job into the map, so that the contract's next row in the run is compared with
// it. After job 5 from day 200 is stored, a following row that also brings job 5 is refused.
void TnMoxDPPersistenciaCargoImpXML::LinhaGravada() {
  if (EmpresaDaExecucao() == 0 || Inteiro("CODIGOEMPRESA") != EmpresaDaExecucao()) return;
  auto it = cargosAtuais_.find(Inteiro("CODIGOFUNCCONTR"));
  if (it == cargosAtuais_.end()) return;
  const pl::TDateTime data = linhas_.FieldByName("DATAINICIAL")->AsDateTime();
  // A row that starts before the known job, or on the same day, does not replace it, because the
  // map holds the latest job and not the last one written.
  if (!it->second || data > it->second->data) it->second = TnCargoAtual{data, Inteiro("CODCARGOTOVARIS")};
}

// The entry is removed and not just emptied: an empty one would mean "has no job". With no entry,
// HistoricoIgual falls through to its query, and LinhaGravada does not create the entry again.
void TnMoxDPPersistenciaCargoImpXML::LinhaDesfeita() {
  // The contract's job is read from the database again.
  cargosAtuais_.erase(Inteiro("CODIGOFUNCCONTR"));
}

// Compares the staged job with the contract's latest one by start date, from the map when the
// contract is there and from the table otherwise.
bool TnMoxDPPersistenciaCargoImpXML::HistoricoIgual() {
  // Known for the run's rows.
  if (EmpresaDaExecucao() != 0 && Inteiro("CODIGOEMPRESA") == EmpresaDaExecucao())
    if (auto it = cargosAtuais_.find(Inteiro("CODIGOFUNCCONTR")); it != cargosAtuais_.end())
      return (it->second ? it->second->cargo : 0) == Inteiro("CODCARGOTOVARIS");
  auto ds = pl::ExecutarSQL("SELECT CODIGOCARGO FROM FUNCCARGO FC WHERE FC.CODIGOEMPRESA = :E AND "
                            "FC.CODIGOFUNCCONTR = :F ORDER BY DATAINICIAL DESC",
                            pl::Variant(Valores{Inteiro("CODIGOEMPRESA"), Inteiro("CODIGOFUNCCONTR")}));
  // A contract with no job, or with a null one, compares as 0, so a positive staged code is a
  // change.
  const int atual = ds->Eof() || ds->Fields(0)->IsNull() ? 0 : ds->Fields(0)->AsInteger();
  return atual == Inteiro("CODCARGOTOVARIS");
}

// Finds or creates the motive once per run, in a transaction opened and committed here. The code
// then reaches each row through motivo_.
int TnMoxDPPersistenciaCargoImpXML::MotivoDaExecucao() {
  pl::TTransacao t(pl::nDMConexao(), 1);
  const int m = PegarCodigoMotivo("ALTERAÇÃO DE CARGO", 0);
  t.Commit();
  return m;
}

// The values follow the order of the placeholders. CODIGOFUNCAO is a fixed 0 in the statement and
// has no value in the list.
void TnMoxDPPersistenciaCargoImpXML::GravarHistorico(int motivo) {
  InserirHistorico("CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOCARGO, CODIGOMOTIVO, CODIGOFUNCAO",
                   ":E, :F, :D, :C, :M, 0",
                   pl::Variant(Valores{Inteiro("CODIGOEMPRESA"), Inteiro("CODIGOFUNCCONTR"),
                                       linhas_.FieldByName("DATAINICIAL")->AsVariant(), Inteiro("CODCARGOTOVARIS"),
                                       motivo}));
}

// --- salary -----------------------------------------------------------------------------

void TnMoxDPPersistenciaSalarioImpXML::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                                        const pl::TnNotifyEvent& e) {
  NovaAcao(c, l, e, "Persistência Salario");
}

void TnMoxDPPersistenciaSalarioImpXML::CriarCampos() {
  linhas_.AddField("DSCSALVAR", pl::ftString, 999);
  linhas_.AddField("DTEF", pl::ftDate);
  linhas_.AddField("UNDSALFIXO", pl::ftSmallint);
  linhas_.AddField("VRSALFX", pl::ftFloat);
}

void TnMoxDPPersistenciaSalarioImpXML::ConfigurarGrade(pl::TnGradeTela& g) {
  g.Caption = "Persistir Salário";
  Rotular({{"DTEF", "Data Efeito"}, {"VRSALFX", "Salário XML"}});
  g.SetColunasReadOnly(
      "SEQ;CODIGOEMPRESA;NOMEESTAB;CODIGOFUNCCONTR;NOMEFUNC;DATAINICIAL;DTEF;UNDSALFIXO;VRSALFX;DSCSALVAR;STATUS");
  // Hidden from the user but still loaded, because GravarHistorico needs the pay unit for
  // TIPOSALARIO and the text for DESCRSAL.
  g.SetColunasOcultas("DSCSALVAR;UNDSALFIXO");
}

// All four columns come from the staged row itself, so salary needs no relation to a payroll code.
std::string TnMoxDPPersistenciaSalarioImpXML::ColunasProprias() const {
  return "HC.DTEF, HC.UNDSALFIXO, HC.VRSALFX, HC.DSCSALVAR";
}

void TnMoxDPPersistenciaSalarioImpXML::CopiarLinha(const pl::TnClientDataSet& o) {
  // A zero date is left out, so the grid shows an empty effect date and GravarHistorico takes the
  // row for an ordinary raise.
  if (DataPositiva(o.FieldByName("DTEF"))) linhas_.FieldByName("DTEF")->SetValue(o.FieldByName("DTEF")->AsVariant());
  linhas_.FieldByName("VRSALFX")->SetValue(o.FieldByName("VRSALFX")->AsVariant());
  linhas_.FieldByName("UNDSALFIXO")->SetValue(o.FieldByName("UNDSALFIXO")->AsVariant());
  linhas_.FieldByName("DSCSALVAR")->SetValue(o.FieldByName("DSCSALVAR")->AsVariant());
}

// A salary of zero or less gives an empty value, so the row is marked as unrelated. The text has
// six decimals, 1500.5 becoming "1500.500000", and two rows repeat each other when these texts are
// equal.
std::string TnMoxDPPersistenciaSalarioImpXML::ValorStatus() const {
  const double v = linhas_.FieldByName("VRSALFX")->AsFloat();
  return v > 0 ? std::to_string(v) : std::string();
}

// SEQ decides between salary rows of the same day, since GravarHistorico can store several. A
// contract without salary compares as 0, and the amounts are compared exactly, with no tolerance.
bool TnMoxDPPersistenciaSalarioImpXML::HistoricoIgual() {
  auto ds = pl::ExecutarSQL("SELECT VALORSAL FROM FUNCSALARIO FS WHERE FS.CODIGOEMPRESA = :E AND "
                            "FS.CODIGOFUNCCONTR = :F ORDER BY DATAINICIAL DESC, SEQ DESC",
                            pl::Variant(Valores{Inteiro("CODIGOEMPRESA"), Inteiro("CODIGOFUNCCONTR")}));
  const double atual = ds->Eof() || ds->Fields(0)->IsNull() ? 0.0 : ds->Fields(0)->AsFloat();
  return atual == linhas_.FieldByName("VRSALFX")->AsFloat();
}

// The run's motive is ignored here because the choice depends on the row: with an effect date it
// is the collective agreement motive, without one the ordinary raise.
void TnMoxDPPersistenciaSalarioImpXML::GravarHistorico(int) {
  const bool comEfeito = DataPositiva(linhas_.FieldByName("DTEF"));
  const int motivo =
      comEfeito ? PegarCodigoMotivo("Convenção Coletiva", 1) : PegarCodigoMotivo("Aumento de Salário", 0);
  const int tipo = pl::TnESocialRemuneracaoBaseDePara().UndSalFixoDeParaTovaris(Inteiro("UNDSALFIXO"));
  const int empresa = Inteiro("CODIGOEMPRESA"), contrato = Inteiro("CODIGOFUNCCONTR");
  // A second salary row of the same day takes the next sequence.
  auto seq = pl::ExecutarSQL(
      "SELECT MAX(SEQ) FROM FUNCSALARIO WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :F AND DATAINICIAL = :D",
      pl::Variant(Valores{empresa, contrato, linhas_.FieldByName("DATAINICIAL")->AsVariant()}));
  // The first salary of the day gets 1; if the highest stored sequence is 2, this one gets 3.
  const int proximo = (seq->Eof() || seq->Fields(0)->IsNull() ? 0 : seq->Fields(0)->AsInteger()) + 1;
  // A description of nothing but blanks is stored as null.
  const std::string descr = pl::Trim(Texto("DSCSALVAR"));
  InserirHistorico(
      "CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQ, CODIGOMOTIVO, DATAEFEITO, TIPOSALARIO, VALORSAL, COMPLSAL, "
      "ANTECSAL, SALCARNE, DESCRSAL",
      ":E, :F, :D, :S, :M, :DE, :T, :V, 0, 0, 0, :DS",
      pl::Variant(Valores{empresa, contrato, linhas_.FieldByName("DATAINICIAL")->AsVariant(), proximo, motivo,
                          comEfeito ? linhas_.FieldByName("DTEF")->AsVariant() : pl::Variant::Null(), tipo,
                          linhas_.FieldByName("VRSALFX")->AsFloat(),
                          descr.empty() ? pl::Variant::Null() : pl::Variant(descr)}));
}

// --- schedule ---------------------------------------------------------------------------

void TnMoxDPPersistenciaEscalaImpXML::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                                       const pl::TnNotifyEvent& e) {
  NovaAcao(c, l, e, "Persistência Escala");
}

// Uses a different test from the base's EhCloud, so this member can be in web mode when the others
// are not, and the reverse.
bool TnMoxDPPersistenciaEscalaImpXML::ModoWeb() const { return pl::EhHttpExe(); }

void TnMoxDPPersistenciaEscalaImpXML::DepoisConfigurar(pl::TnFrmVisual& form) {
  TnMoxDPPersistenciaHistoricoImpXML::DepoisConfigurar(form);
  form.CriarLabel("lblInformacao",
                  "Para alterar o tipo de jornada basta editar os dados diretamente na grid abaixo e posteriormente "
                  "finalizar a importação dos históricos. ",
                  "clBlue");
}

void TnMoxDPPersistenciaEscalaImpXML::CriarCampos() {
  linhas_.AddField("CODESCALATOVARIS", pl::ftInteger);
  linhas_.AddField("TPJORNADA", pl::ftSmallint);
  linhas_.AddField("TPREGJOR", pl::ftSmallint);
  linhas_.AddField("DSCJORN", pl::ftString, 999);
  linhas_.AddField("TMPPARC", pl::ftSmallint);
  linhas_.AddField("SEQRELAC", pl::ftInteger);
}

void TnMoxDPPersistenciaEscalaImpXML::ConfigurarGrade(pl::TnGradeTela& g) {
  g.Caption = "Persistir Escala";
  Rotular({{"CODESCALATOVARIS", "Cód. Escala Tovaris"},
           {"TPJORNADA", "Tipo Jornada XML"},
           {"TPREGJOR", "Regime Jornada XML"},
           {"DSCJORN", "Descrição Jornada XML"},
           {"TMPPARC", "Tempo Parcial XML"}});
  // TPJORNADA is missing from this list on purpose of the label above the grid: it is the XML
  // value the user may correct, and the edited value is what gets stored.
  g.SetColunasReadOnly("SEQ;CODIGOEMPRESA;NOMEESTAB;CODIGOFUNCCONTR;NOMEFUNC;DATAINICIAL;TPREGJOR;TMPPARC;DSCJORN;"
                       "CODESCALATOVARIS;STATUS");
  // SEQRELAC is the key of the matched relation row. The user has no use for it, but
  // DepoisAtualizarStaging needs it to find the rows of the same schedule.
  g.SetColunasOcultas("SEQRELAC");
  g.SetDicionarioColuna("TPJORNADA", "TIPOJORNADA");
}

std::string TnMoxDPPersistenciaEscalaImpXML::ColunasProprias() const {
  return "IE.CODIGOESCALA AS CODESCALATOVARIS, HC.TPREGJOR, HC.TPJORNADA, HC.DSCJORN, HC.TMPPARC, IE.SEQ AS SEQRELAC";
}

// A staged row meets its relation row by weekly hours, journey type, part-time code and
// description, with null equal to 0 or to empty text. As the journey type is part of the match,
// changing it on one side alone would break the pair.
std::string TnMoxDPPersistenciaEscalaImpXML::JuncoesProprias() const {
  return "JOIN IMPXMLESCALARELAC IE ON IE.CODIGOEMPRESA = HC.CODIGOEMPRESA AND COALESCE(IE.QTDHRSSEM, 0) = "
         "COALESCE(HC.QTDHRSSEM, 0) AND COALESCE(IE.TPJORNADA, 0) = COALESCE(HC.TPJORNADA, 0) AND "
         "COALESCE(IE.TMPPARC, 0) = COALESCE(HC.TMPPARC, 0) AND COALESCE(IE.DSCJORN, '') = COALESCE(HC.DSCJORN, '')";
}

void TnMoxDPPersistenciaEscalaImpXML::CopiarLinha(const pl::TnClientDataSet& o) {
  for (const char* c : {"CODESCALATOVARIS", "TPJORNADA", "DSCJORN", "TMPPARC", "TPREGJOR", "SEQRELAC"})
    linhas_.FieldByName(c)->SetValue(o.FieldByName(c)->AsVariant());
}

// Repeats are judged by the journey description and not by the schedule code. The prefix keeps the
// value from being empty when the description is, because an empty value means unrelated.
std::string TnMoxDPPersistenciaEscalaImpXML::ValorStatus() const {
  return Inteiro("CODESCALATOVARIS") > 0 ? "D:" + Texto("DSCJORN") : std::string();
}

// Only the schedule code is compared with the contract's latest schedule. A row that differs just
// in journey type, regime or part-time code is refused as equal.
bool TnMoxDPPersistenciaEscalaImpXML::HistoricoIgual() {
  auto ds = pl::ExecutarSQL("SELECT CODIGOESCALA FROM FUNCESCALA FE WHERE FE.CODIGOEMPRESA = :E AND "
                            "FE.CODIGOFUNCCONTR = :F ORDER BY DATAINICIAL DESC",
                            pl::Variant(Valores{Inteiro("CODIGOEMPRESA"), Inteiro("CODIGOFUNCCONTR")}));
  const int atual = ds->Eof() || ds->Fields(0)->IsNull() ? 0 : ds->Fields(0)->AsInteger();
  return atual == Inteiro("CODESCALATOVARIS");
}

// As for the job, the motive is settled once and committed before its code is handed to the rows.
int TnMoxDPPersistenciaEscalaImpXML::MotivoDaExecucao() {
  pl::TTransacao t(pl::nDMConexao(), 1);
  const int m = PegarCodigoMotivo("ALTERAÇÃO DE ESCALA/HORÁRIO", 0);
  t.Commit();
  return m;
}

// Journey type, regime and part-time code go in as variants, so an empty one stays null and is not
// turned into 0.
void TnMoxDPPersistenciaEscalaImpXML::GravarHistorico(int motivo) {
  const std::string descr = Texto("DSCJORN");
  InserirHistorico(
      "CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOESCALA, CODIGOMOTIVO, REGIMEJOR, TIPOJORNADA, "
      "DESCRTIPOJORNADA, TEMPOPARCIAL",
      ":E, :F, :D, :C, :M, :R, :T, :DS, :P",
      pl::Variant(Valores{Inteiro("CODIGOEMPRESA"), Inteiro("CODIGOFUNCCONTR"),
                          linhas_.FieldByName("DATAINICIAL")->AsVariant(), Inteiro("CODESCALATOVARIS"), motivo,
                          linhas_.FieldByName("TPREGJOR")->AsVariant(), linhas_.FieldByName("TPJORNADA")->AsVariant(),
                          descr.substr(0, 100), linhas_.FieldByName("TMPPARC")->AsVariant()}));
}

// Saves the edited journey type along with the status. It does not go through the deferrable call,
// since DepoisAtualizarStaging queries the same table next. The transaction code is left in
// transacaoLinha_, and GravarLinha stores it with a statement of its own.
void TnMoxDPPersistenciaEscalaImpXML::AtualizarStaging() {
  pl::ExecutarSQLDireto("UPDATE IMPXMLHISTORICOCONTR SET STATUSFUNCESCALA = 4, TPJORNADA = :T WHERE CODIGOEMPRESA = :E "
                        "AND SEQ = :S",
                        pl::Variant(Valores{linhas_.FieldByName("TPJORNADA")->AsVariant(), Inteiro("CODIGOEMPRESA"),
                                            Inteiro("SEQ")}));
}

// The edited journey type goes to every staged row of the same schedule and
// to its relation row, so they keep matching each other.
void TnMoxDPPersistenciaEscalaImpXML::DepoisAtualizarStaging() {
  const int empresa = Inteiro("CODIGOEMPRESA"), seqRelac = Inteiro("SEQRELAC");
  const pl::Variant tipo = linhas_.FieldByName("TPJORNADA")->AsVariant();
  // Finds the matching rows through the relation row, which still has the old type. If type 2 was
  // edited to 3, the current row already holds 3, and this query returns the others that still
  // hold 2.
  auto ds = pl::ExecutarSQL(
      "SELECT HC.CODIGOEMPRESA, HC.SEQ FROM IMPXMLHISTORICOCONTR HC JOIN IMPXMLESCALARELAC IE ON IE.CODIGOEMPRESA = "
      "HC.CODIGOEMPRESA AND IE.SEQ = :R AND COALESCE(IE.QTDHRSSEM, 0) = COALESCE(HC.QTDHRSSEM, 0) AND "
      "COALESCE(IE.TPJORNADA, 0) = COALESCE(HC.TPJORNADA, 0) AND COALESCE(IE.TMPPARC, 0) = COALESCE(HC.TMPPARC, 0) AND "
      "COALESCE(IE.DSCJORN, '') = COALESCE(HC.DSCJORN, '') WHERE HC.CODIGOEMPRESA = :E",
      pl::Variant(Valores{seqRelac, empresa}));
  for (; !ds->Eof(); ds->Next())
    pl::ExecutarSQLDireto("UPDATE IMPXMLHISTORICOCONTR SET TPJORNADA = :T WHERE CODIGOEMPRESA = :E AND SEQ = :S",
                          pl::Variant(Valores{tipo, empresa, ds->FieldByName("SEQ")->AsInteger()}));
  // The relation row must change last. Changed earlier, it would hold the new type, and the query
  // above would no longer find the staged rows with the old one.
  pl::ExecutarSQLDireto("UPDATE IMPXMLESCALARELAC SET TPJORNADA = :T WHERE CODIGOEMPRESA = :E AND SEQ = :S",
                        pl::Variant(Valores{tipo, empresa, seqRelac}));
}

// --- union ------------------------------------------------------------------------------

namespace {
// These names serve as grid fields, staging columns and FUNCSINDICATO columns alike, and their
// order numbers the placeholders in both writes. A new name must exist in all three places and in
// the SELECT lists of ColunasProprias and HistoricoIgual.
constexpr const char* kCamposSindicato[] = {"SINDICALIZADO",  "DESCMENSSIND",    "DESCCUSTCONFED", "DESCTAXAASSIST",
                                            "DESCONTAREVSAL", "DESCCONTRIBSIND", "DESCANOADMISSAO"};
}  // namespace

void TnMoxDPPersistenciaSindicatoImpXML::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                                          const pl::TnNotifyEvent& e) {
  NovaAcao(c, l, e, "Persistência Sindicato");
}

void TnMoxDPPersistenciaSindicatoImpXML::DepoisConfigurar(pl::TnFrmVisual& form) {
  TnMoxDPPersistenciaHistoricoImpXML::DepoisConfigurar(form);
  form.CriarLabel("lblInformacao",
                  "Para alterar as informações relativas aos descontos sindicais basta editar os dados diretamente na "
                  "grid abaixo e posteriormente finalizar a importação dos históricos.",
                  "clBlue");
  pl::TnGradeTela* g = form.Grade(NomeDataSet());
  // The handler set before is kept and called at the end, so it still runs and sees the restored
  // union code instead of the empty one.
  auto anterior = g->OnChange;
  g->OnChange = [this, anterior](pl::TField& campo) {
    // Emptying the union code brings back the one the row was loaded with.
    if (campo.FieldName() == "CODIGOSIND" && campo.IsNull())
      campo.SetValue(linhas_.FieldByName("CODIGOSINDORIGINAL")->AsVariant());
    if (anterior) anterior(campo);
  };
}

void TnMoxDPPersistenciaSindicatoImpXML::CriarCampos() {
  linhas_.AddField("CNPJSINDCATEGPROF", pl::ftString, 50);
  linhas_.AddField("CODIGOSIND", pl::ftSmallint);
  linhas_.AddField("NOMESIND", pl::ftString, 100);
  for (const char* c : kCamposSindicato) linhas_.AddField(c, pl::ftString, 1);
  linhas_.AddField("DATAEFEITO", pl::ftDate);
  // Holds the union code as loaded, apart from the editable one, so the change handler can restore
  // it.
  linhas_.AddField("CODIGOSINDORIGINAL", pl::ftSmallint);
}

void TnMoxDPPersistenciaSindicatoImpXML::ConfigurarGrade(pl::TnGradeTela& g) {
  g.Caption = "Persistir Sindicato";
  Rotular({{"CNPJSINDCATEGPROF", "CNPJ Sindicato"},
           {"CODIGOSIND", "Cód. Sindicato Tovaris"},
           {"SINDICALIZADO", "Sindicalizado"},
           {"DESCMENSSIND", "Desconta Mensalidade Sindical"},
           {"DESCCUSTCONFED", "Desconta Custeio Confederativo"},
           {"DESCTAXAASSIST", "Desconta Taxa Assistencial"},
           {"DESCONTAREVSAL", "Desconta taxa de Reversão Salarial"},
           {"DESCCONTRIBSIND", "Desconta Contribuição Sidical"},
           {"DESCANOADMISSAO", "Descontou Contrib. Sindical no Ano Admissão"},
           {"DATAEFEITO", "Data Efeito"}});
  // The union code, the flags and the effect date are not listed, so the user can edit them before
  // the row is stored.
  g.SetColunasReadOnly("SEQ;CODIGOEMPRESA;NOMEESTAB;CODIGOFUNCCONTR;NOMEFUNC;DATAINICIAL;STATUS;CNPJSINDCATEGPROF;"
                       "NOMESIND");
  g.SetColunasOcultas("CODIGOSINDORIGINAL");
  // The flags keep the yes/no values "1" and "0" (shown as check boxes or
  // combo boxes on the desktop).
  for (const char* c : kCamposSindicato) g.SetDicionarioColuna(c, "DICSIMNAO");
  g.SetDicionarioColuna("CODIGOSIND", "CODIGOSIND");
}

// A union code saved on the staged row wins over the relation's: with 12 in the relation and 15 in
// CODIGOSINDAUX, the grid shows 15.
std::string TnMoxDPPersistenciaSindicatoImpXML::ColunasProprias() const {
  return "SR.CNPJSINDCATEGPROF, COALESCE(HC.CODIGOSINDAUX, SR.CODIGOSIND) AS CODIGOSIND, S.NOMESIND, HC.DESCANOADMISSAO, "
         "HC.DESCCONTRIBSIND, HC.DESCCUSTCONFED, HC.DESCMENSSIND, HC.DESCONTAREVSAL, HC.DESCTAXAASSIST, "
         "HC.SINDICALIZADO";
}

// The union's name is joined by the same COALESCE that picks the code, so the two belong together.
// The LEFT JOIN keeps rows whose code has no SINDICATO row.
std::string TnMoxDPPersistenciaSindicatoImpXML::JuncoesProprias() const {
  return "JOIN IMPXMLSINDICATORELAC SR ON SR.CODIGOEMPRESA = HC.CODIGOEMPRESA AND SR.CNPJSINDCATEGPROF = "
         "HC.CNPJSINDCATEGPROF LEFT JOIN SINDICATO S ON S.CODIGOSIND = COALESCE(HC.CODIGOSINDAUX, SR.CODIGOSIND)";
}

void TnMoxDPPersistenciaSindicatoImpXML::CopiarLinha(const pl::TnClientDataSet& o) {
  linhas_.FieldByName("CNPJSINDCATEGPROF")->SetValue(o.FieldByName("CNPJSINDCATEGPROF")->AsVariant());
  linhas_.FieldByName("CODIGOSIND")->SetValue(o.FieldByName("CODIGOSIND")->AsVariant());
  linhas_.FieldByName("CODIGOSINDORIGINAL")->SetValue(o.FieldByName("CODIGOSIND")->AsVariant());
  linhas_.FieldByName("NOMESIND")->SetValue(o.FieldByName("NOMESIND")->AsVariant());
  // The staged flags are integers; the grid and the payroll keep their text.
  for (const char* c : kCamposSindicato) {
    const pl::TField* f = o.FieldByName(c);
    // A null flag leaves the grid field empty, which is different from "0"; both writes later turn
    // the empty text back into null.
    if (!f->IsNull()) linhas_.FieldByName(c)->SetAsString(f->AsString());
  }
  // The effect date starts out equal to the change date, and the user may then alter it.
  linhas_.FieldByName("DATAEFEITO")->SetValue(o.FieldByName("DTALTERACAO")->AsVariant());
}

// Repeats are judged by the union's CNPJ, while the payroll code only decides whether the row is
// related at all.
std::string TnMoxDPPersistenciaSindicatoImpXML::ValorStatus() const {
  return Inteiro("CODIGOSIND") > 0 ? "C:" + Texto("CNPJSINDCATEGPROF") : std::string();
}

// The row is equal only when all the flags and the union code match the contract's latest union
// row, so a single changed deduction is enough to store a new one.
bool TnMoxDPPersistenciaSindicatoImpXML::HistoricoIgual() {
  auto ds = pl::ExecutarSQL(
      "SELECT SINDICALIZADO, DESCMENSSIND, DESCCUSTCONFED, DESCTAXAASSIST, DESCONTAREVSAL, DESCCONTRIBSIND, "
      "DESCANOADMISSAO, CODIGOSIND FROM FUNCSINDICATO WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :F ORDER BY "
      "DATAINICIAL DESC",
      pl::Variant(Valores{Inteiro("CODIGOEMPRESA"), Inteiro("CODIGOFUNCCONTR")}));
  // With no union history each field reads as empty text, so a staged row with a union code or a
  // flag filled in counts as a change.
  auto texto = [&](const char* c) { return ds->Eof() ? std::string() : pl::Trim(ds->FieldByName(c)->AsString()); };
  for (const char* c : kCamposSindicato)
    if (texto(c) != pl::Trim(Texto(c))) return false;
  return texto("CODIGOSIND") == pl::Trim(Texto("CODIGOSIND"));
}

// Builds the three lists side by side: the columns grow with the flags, the placeholders run from
// :P0 to :P6, and each value is added in the same pass. The run's motive is not used, as no motive
// column is written.
void TnMoxDPPersistenciaSindicatoImpXML::GravarHistorico(int) {
  std::string colunas = "CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOSIND", parametros = ":E, :F, :D, :C";
  Valores v{Inteiro("CODIGOEMPRESA"), Inteiro("CODIGOFUNCCONTR"), linhas_.FieldByName("DATAINICIAL")->AsVariant(),
            Inteiro("CODIGOSIND")};
  int i = 0;
  for (const char* c : kCamposSindicato) {
    colunas += std::string(", ") + c;
    parametros += ", :P" + std::to_string(i++);
    const std::string t = Texto(c);
    // Flags go to the history as text, with null for an empty one.
    v.push_back(t.empty() ? pl::Variant::Null() : pl::Variant(t));
  }
  InserirHistorico(colunas, parametros, pl::Variant(v));
}

// Saves the user's edits with the status: the union code goes to CODIGOSINDAUX, from where a later
// load takes it first. The transaction code is not written, so GravarLinha adds it afterwards.
void TnMoxDPPersistenciaSindicatoImpXML::AtualizarStaging() {
  std::string sets = "STATUSFUNCSINDICATO = 4, CODIGOSINDAUX = :C";
  Valores v{Inteiro("CODIGOSIND")};
  int i = 0;
  for (const char* c : kCamposSindicato) {
    sets += std::string(", ") + c + " = :P" + std::to_string(i++);
    const std::string t = pl::Trim(Texto(c));
    // The staging columns hold integers, so the text "1" goes back as the number 1, while an empty
    // flag becomes null and not 0.
    v.push_back(t.empty() ? pl::Variant::Null() : pl::Variant(InteiroOuZero(t)));
  }
  // Company and sequence are added last because their placeholders stand in the WHERE clause,
  // after those of the SET list.
  v.push_back(Inteiro("CODIGOEMPRESA"));
  v.push_back(Inteiro("SEQ"));
  pl::ExecutarSQLDireto("UPDATE IMPXMLHISTORICOCONTR SET " + sets + " WHERE CODIGOEMPRESA = :E AND SEQ = :S",
                        pl::Variant(v));
}

// Replaces the base version to store the union data of the transaction: affiliation, union code
// and effect date. An emptied effect date is passed as 0.0, and only a result of 1 counts as
// success.
bool TnMoxDPPersistenciaSindicatoImpXML::GravarDadosTransacao(std::int64_t codigo) {
  const pl::TField* efeito = linhas_.FieldByName("DATAEFEITO");
  return TnMoxSqleSocialTransacaoS2206Sind().Salvar(Inteiro("CODIGOEMPRESA"), codigo, Inteiro("CODIGOFUNCCONTR"),
                                                     linhas_.FieldByName("DATAINICIAL")->AsDateTime(),
                                                     Texto("SINDICALIZADO"), Inteiro("CODIGOSIND"),
                                                     efeito->IsNull() ? 0.0 : efeito->AsDateTime()) == 1;
}

}  // namespace staffdesk

// Only the four concrete members are registered; the base class is not.
PL_REGISTER_CLASS(staffdesk::TnMoxDPPersistenciaCargoImpXML);
PL_REGISTER_CLASS(staffdesk::TnMoxDPPersistenciaSalarioImpXML);
PL_REGISTER_CLASS(staffdesk::TnMoxDPPersistenciaEscalaImpXML);
PL_REGISTER_CLASS(staffdesk::TnMoxDPPersistenciaSindicatoImpXML);
