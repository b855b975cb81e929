/*
 * Builds and writes the instalments of a voucher, either a whole plan split from its net amount or
 * the single instalment of an imported loan. PrepararPersistencia opens transaction 1 and an empty
 * command block, AdicionarBlock queues the statements, and ExecutarBlocoComandos runs and commits
 * them, in that order. The parameters object carries input and also working state, since the
 * look-ups write the sequence found back into it. Because queued rows are not yet in the tables,
 * the class remembers what the run has queued, and import mode works from one cached read per
 * company.
 */
#include "wagebase/shared-rules/nMoxUtilValeBase.h"

#include <algorithm>

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/builders/BlockCommand.h"
#include "platform/db/builders/SQLGenerator.h"
#include "platform/ui/Aviso.h"

namespace {

// Undoes transaction 1 of the run (quiet when a failed statement already
// undid it).
void Desfazer(pl::TnDMConexao* con) {
  // The destructor passes the connection unchecked, so null has to be accepted here. Nothing may
  // escape from the rollback either: in the destructor it would end the program, and in a catch
  // block it would replace the error about to be rethrown.
  if (!con) return;
  try {
    con->RollBack(1);
  } catch (const std::exception&) {
  }
}

// A date of 0 means no date and is sent as NULL. In the queries of this class a comparison with
// NULL is never true, so a zero date finds no row.
pl::Variant Data(pl::TDateTime d) { return d == 0 ? pl::Variant::Null() : pl::Variant::FromDate(d); }

// Searching backwards from position 0 can match only at the start of the text, so this is a prefix
// test that does not scan the whole statement.
bool Comeca(const std::string& s, const char* prefixo) { return s.rfind(prefixo, 0) == 0; }

// The block's statements in order, each one on its own (as deferrable rows).
void ExecutarEmOrdem(const std::vector<pl::TComandoSQL>& comandos, pl::TnDMConexao* con) {
  for (const pl::TComandoSQL& c : comandos) pl::ExecutarSQLLote(c.sql, {&c.params}, con, true);
}

// The same statements grouped: the voucher statements (VALE) first, then
// the instalment ones (VALEPARCELA), each table's in the order queued, each
// run of one text as one batch. The two tables share no key, reference or
// trigger, so the rows written are the same. False, running nothing, when
// the block holds another statement.
bool ExecutarAgrupado(const std::vector<pl::TComandoSQL>& comandos, pl::TnDMConexao* con) {
  // Both lists hold pointers into the caller's vector, which must not change until the batches
  // have run. Sorting is finished before anything is executed, which is why an unknown statement
  // can still return false with nothing run.
  std::vector<const pl::TComandoSQL*> vales, parcelas;
  for (const pl::TComandoSQL& c : comandos) {
    // The space after the table name is part of the test: without it the prefix for VALE would
    // also match every VALEPARCELA statement.
    if (Comeca(c.sql, "INSERT INTO VALEPARCELA ") || Comeca(c.sql, "DELETE FROM VALEPARCELA "))
      parcelas.push_back(&c);
    else if (Comeca(c.sql, "INSERT INTO VALE ") || Comeca(c.sql, "UPDATE VALE "))
      vales.push_back(&c);
    else
      return false;
  }
  // Keeping each table's own order matters for VALEPARCELA, where the deletion of open instalments
  // is queued before the inserts that replace them.
  for (const auto* lista : {&vales, &parcelas})
    for (std::size_t i = 0; i < lista->size();) {
      const std::string& sql = (*lista)[i]->sql;
      std::vector<const pl::TParams*> linhas;
      // Only neighbouring statements with the same text share a batch. Texts A, A, B, A give three
      // batches of 2, 1 and 1 rows, so no statement overtakes another of its table.
      for (; i < lista->size() && (*lista)[i]->sql == sql; ++i) linhas.push_back(&(*lista)[i]->params);
      pl::ExecutarSQLLote(sql, linhas, con, true);
    }
  return true;
}

}  // namespace

// --- statements -----------------------------------------------------------------

std::string TnMoxUtilValeSQL::SQLCarregarHistCalculo() {
  // Two periods overlap when each starts no later than the other ends, both limits included. MAX
  // without GROUP BY gives one row even when nothing matches, with COMPET null, so callers must
  // test for null and not only for an empty result. The end date comes before the start date in
  // the parameters.
  return "SELECT MAX(PC.COMPET) AS COMPET FROM PERIODOCALCULO PC JOIN FUNCPERCALCULO FPC ON FPC.CODIGOEMPRESA = "
         "PC.CODIGOEMPRESA AND FPC.CODIGOPERCALCULO = PC.CODIGOPERCALCULO WHERE PC.CODIGOEMPRESA = :pCodigoEmpresa "
         "AND FPC.CODIGOFUNCCONTR = :pCodigoFuncContr AND PC.CODIGOTIPOCALC = 1 AND PC.DATAINICIALFOLHA <= :pDataFim "
         "AND PC.DATAFINALFOLHA >= :pDataIni";
}

std::string TnMoxUtilValeSQL::SQLConfirmarDescontarValeEmFolha() {
  return "SELECT FPC.CODIGOEMPRESA, FPC.CODIGOPERCALCULO, FPC.CODIGOFUNCCONTR, PC.COMPET, PC.DATAINICIALFOLHA, "
         "PC.DATAFINALFOLHA FROM FUNCPERCALCULO FPC JOIN PERIODOCALCULO PC ON PC.CODIGOEMPRESA = FPC.CODIGOEMPRESA "
         "AND PC.CODIGOPERCALCULO = FPC.CODIGOPERCALCULO WHERE FPC.CODIGOEMPRESA = :pCodigoEmpresa AND PC.COMPET >= "
         ":pCompetVale ORDER BY PC.COMPET DESC";
}

// All joins are inner, so a row comes out only when the whole chain exists: the instalment, its
// voucher, the event that TIPOVALE links to the voucher's kind, a period of the same competence,
// and that event calculated for the same contract in that period.
std::string TnMoxUtilValeSQL::SQLExisteEventoValeNaCompet() {
  return "SELECT 1 AS EXISTE FROM VALEPARCELA P JOIN VALE V ON V.CODIGOEMPRESA = P.CODIGOEMPRESA AND "
         "V.CODIGOFUNCCONTR = P.CODIGOFUNCCONTR AND V.DATAVALE = P.DATAVALE AND V.SEQ = P.SEQ JOIN TIPOVALE T ON "
         "T.CODIGOEMPRESA = V.CODIGOEMPRESA AND T.CODIGOTIPOVALE = V.CODIGOTIPOVALE JOIN PERIODOCALCULO PC ON "
         "PC.CODIGOEMPRESA = P.CODIGOEMPRESA AND PC.COMPET = P.COMPET AND PC.CODIGOTIPOCALC = 1 JOIN FUNCPERCALCULO "
         "FPC ON FPC.CODIGOEMPRESA = PC.CODIGOEMPRESA AND FPC.CODIGOPERCALCULO = PC.CODIGOPERCALCULO AND "
         "FPC.CODIGOFUNCCONTR = P.CODIGOFUNCCONTR JOIN CALCULOEVENTO CE ON CE.CODIGOEMPRESA = P.CODIGOEMPRESA AND "
         "CE.CODIGOFUNCCONTR = P.CODIGOFUNCCONTR AND CE.CODIGOPERCALCULO = PC.CODIGOPERCALCULO AND CE.CODIGOEVENTO = "
         "T.CODIGOEVENTO WHERE P.CODIGOEMPRESA = :pCodigoEmpresa AND P.CODIGOFUNCCONTR = :pCodigoFuncContr AND "
         "P.COMPET = :pCompet";
}

// AdicionarBlock reads these columns by position, COMPET as 0 and TIPODESCONTO as 1, so their
// order must not change.
std::string TnMoxUtilValeSQL::SQLParcela() {
  return "SELECT COMPET, TIPODESCONTO FROM VALEPARCELA WHERE CODIGOEMPRESA = :pCodigoEmpresa AND CODIGOFUNCCONTR = "
         ":pCodigoFuncContr AND DATAVALE = :pDataVale AND SEQ = :pSeq ORDER BY COMPET";
}

std::string TnMoxUtilValeSQL::SQLValidarCalculoSemDescontoFolha() {
  return "SELECT DISTINCT P.DATAVALE, P.COMPET, P.VALORPARCELA FROM VALEPARCELA P WHERE P.CODIGOEMPRESA = "
         ":pCodigoEmpresa AND P.CODIGOFUNCCONTR = :pCodigoFuncContr AND P.TIPODESCONTO IN (2, 3) AND P.DATAVALE = "
         ":pDataVale AND P.COMPET = :pCompet AND EXISTS (SELECT 1 FROM FUNCPERCALCULO FPC JOIN PERIODOCALCULO PC ON "
         "PC.CODIGOEMPRESA = FPC.CODIGOEMPRESA AND PC.CODIGOPERCALCULO = FPC.CODIGOPERCALCULO WHERE "
         "FPC.CODIGOEMPRESA = P.CODIGOEMPRESA AND FPC.CODIGOFUNCCONTR = P.CODIGOFUNCCONTR AND PC.CODIGOTIPOCALC = 1)";
}

// The inner join gives no row for a voucher without instalments, which is a different result from
// a total of zero. The columns are read by position.
std::string TnMoxUtilValeSQL::SQLValorDetalhamentoIgualMaster() {
  return "SELECT V.VALORLIQUIDO, SUM(P.VALORPARCELA) AS TOTAL FROM VALE V JOIN VALEPARCELA P ON P.CODIGOEMPRESA = "
         "V.CODIGOEMPRESA AND P.CODIGOFUNCCONTR = V.CODIGOFUNCCONTR AND P.DATAVALE = V.DATAVALE AND P.SEQ = V.SEQ "
         "WHERE V.CODIGOEMPRESA = :pCodigoEmpresa AND V.CODIGOFUNCCONTR = :pCodigoFuncContr AND V.DATAVALE = "
         ":pDataVale AND V.SEQ = :pSeq GROUP BY V.VALORLIQUIDO";
}

// What marks an instalment as calculated here is a filled CODIGOPERCALCULO, whatever its
// TIPODESCONTO.
std::string TnMoxUtilValeSQL::SQLVerificarExistenciaValeParcelasCalculadas() {
  return "SELECT P.CODIGOEMPRESA, P.CODIGOFUNCCONTR, P.DATAVALE, P.SEQ, P.TIPODESCONTO, P.COMPET, P.VALORPARCELA, "
         "P.CODIGOPERCALCULO, P.ORIGEMDADO FROM VALEPARCELA P WHERE P.CODIGOEMPRESA = :pCodigoEmpresa AND "
         "P.CODIGOFUNCCONTR = :pCodigoFuncContr AND P.DATAVALE = :pDataVale AND P.SEQ = :pSeq AND "
         "P.CODIGOPERCALCULO IS NOT NULL";
}

// --- the service -------------------------------------------------------------------

std::shared_ptr<inMoxUtilValeBase> TnMoxUtilValeBase::New() { return std::make_shared<TnMoxUtilValeBase>(); }

// The parameters exist from construction on and SetarParametros ignores null, so the methods can
// dereference FParametros without a test.
TnMoxUtilValeBase::TnMoxUtilValeBase() : FParametros(TnMoxUtilValeParams::New()) {}

TnMoxUtilValeBase::~TnMoxUtilValeBase() {
  // A run prepared and never executed leaves nothing behind.
  if (FBlock) {
    FBlock.reset();
    Desfazer(pl::nDMConexao());
  }
}

inMoxUtilValeBase& TnMoxUtilValeBase::SetarParametros(std::unique_ptr<TnMoxUtilValeParams> parametros) {
  if (parametros) FParametros = std::move(parametros);
  return *this;
}

// The reference belongs to the object held at this moment. Do not keep it across SetarParametros,
// which can replace that object.
TnMoxUtilValeParams& TnMoxUtilValeBase::GetParametros() { return *FParametros; }

// Chooses the whole plan instead of a single instalment in MontarParcelas and AdicionarBlock.
// PrepararPersistencia does not clear this flag, so it still holds for a later run on the same
// object.
inMoxUtilValeBase& TnMoxUtilValeBase::EhValeNormal() {
  FEhValeNormal = true;
  return *this;
}

// Gives 0 both before PrepararPersistencia and after ExecutarBlocoComandos, because the block
// exists only between the two.
int TnMoxUtilValeBase::ComandosNaFila() const { return FBlock ? FBlock->Count() : 0; }

// The complete run outside import mode: the voucher row is left alone and only its instalments are
// replaced. If AdicionarBlock throws, the destructor undoes the transaction opened here.
void TnMoxUtilValeBase::RegerarParcelas() {
  PrepararPersistencia(false);
  AdicionarBlock();
  ExecutarBlocoComandos();
}

void TnMoxUtilValeBase::VerificarValeParcelasCalculadas() {
  const TnMoxUtilValeParams& p = *FParametros;
  pl::ExecutarSQL(TnMoxUtilValeSQL::SQLVerificarExistenciaValeParcelasCalculadas(),
                  pl::Variant({p.CodigoEmpresa(), p.CodigoFuncContr(), Data(p.DataVale()), p.Sequencia()}));
}

void TnMoxUtilValeBase::ValidarDeleteParcela() {
  const TnMoxUtilValeParams& p = *FParametros;
  if (p.TipoDesconto() == kValeDescontoFolha) return;
  pl::ExecutarSQL(TnMoxUtilValeSQL::SQLValidarCalculoSemDescontoFolha(),
                  pl::Variant({p.CodigoEmpresa(), p.CodigoFuncContr(), Data(p.DataVale()), Data(p.Competencia())}));
}

inMoxUtilValeBase& TnMoxUtilValeBase::PrepararPersistencia(bool ehImportacao) {
  FEhImportacao = ehImportacao;
  pl::TnDMConexao* con = pl::nDMConexao();
  if (!con) throw pl::Exception("TnMoxUtilValeBase.PrepararPersistencia: sem conexão com o banco de dados.");
  FBlock = std::make_unique<pl::TBlockCommand>(con, con->PegarTipoCon());
  FBlock->LimparCommands();
  // The memories describe one run only. Sequences or cached rows kept from an earlier run could be
  // out of date after its commit or rollback.
  FSeqDadas.clear();
  FSeqPorEmprestimo.clear();
  FEmpresas.clear();
  FParcelasDaExecucao.clear();
  con->StartTransaction(1);
  return *this;
}

inMoxUtilValeBase& TnMoxUtilValeBase::ExecutarBlocoComandos() {
  if (!FBlock) throw pl::Exception("TnMoxUtilValeBase.ExecutarBlocoComandos: persistência não preparada.");
  pl::TnDMConexao* con = pl::nDMConexao();
  // All of the run or, on any failure, nothing: the block and transaction 1
  // go together.
  try {
    // In order, each statement as a deferrable row: on PostgreSQL the whole
    // block reaches the server in one round trip.
    // Grouped under a save point; when a statement fails there, the block
    // is undone to it and run again in its order, so that the failure
    // reported is the one the first failing statement raises.
    bool feito = false;
    {
      // The save point keeps transaction 1 usable after a failed batch, since PostgreSQL refuses
      // further statements in a failed transaction until it is rolled back, at least to a save
      // point.
      pl::TSavePoint ponto(con);
      try {
        pl::TAdiamentoGravacao adiamento(con);
        feito = ExecutarAgrupado(FBlock->Commands(), con);
        // The deferred statements are concluded while the save point still stands, so a failure
        // that shows up only here can still be undone to it.
        adiamento.Concluir();
        ponto.Liberar();
      } catch (const std::exception&) {
        ponto.Desfazer();
        feito = false;
      }
    }
    // Reached after a failed grouped run, already undone, or when the block held a statement that
    // grouping does not know, in which case nothing has run yet. Either way the block starts from
    // the state before the save point.
    if (!feito) {
      pl::TAdiamentoGravacao adiamento(con);
      ExecutarEmOrdem(FBlock->Commands(), con);
      adiamento.Concluir();
    }
    FBlock->LimparCommands();
  } catch (...) {
    // Dropping the block tells the destructor that no run is pending, so it will not roll back a
    // second time. Another run needs PrepararPersistencia again.
    FBlock.reset();
    Desfazer(con);
    throw;
  }
  FBlock.reset();
  try {
    con->Commit(1);
  } catch (...) {
    Desfazer(con);
    throw;
  }
  return *this;
}

// Reads a company's vouchers and instalments once and answers later calls from memory, so an
// import does not query for each record. The cache shows the tables as first read: rows queued
// afterwards are not in it and have to be looked up in the run's own memories.
TnMoxUtilValeBase::TEmpresaLida& TnMoxUtilValeBase::Empresa(int codigo) {
  auto it = FEmpresas.find(codigo);
  if (it != FEmpresas.end()) return it->second;
  TEmpresaLida& e = FEmpresas[codigo];
  auto v = pl::ExecutarSQL("SELECT CODIGOFUNCCONTR, DATAVALE, SEQ, INSTFINANC, NRDOC FROM VALE WHERE CODIGOEMPRESA = "
                           ":pCodigoEmpresa ORDER BY CODIGOFUNCCONTR, DATAVALE, SEQ",
                           pl::Variant(codigo));
  for (v->First(); !v->Eof(); v->Next()) {
    const int contr = v->Fields(0)->AsInteger(), seq = v->Fields(2)->AsInteger();
    const double data = v->Fields(1)->AsDateTime();
    // A new entry starts at 0, so the first voucher of a contract and date gets sequence 1.
    int& max = e.MaxSeq[{contr, data}];
    max = std::max(max, seq);
    // A voucher without institution or document number cannot be found by loan, but it has already
    // counted towards the highest sequence above.
    if (!v->Fields(3)->IsNull() && !v->Fields(4)->IsNull()) {
      const auto chave = std::make_tuple(contr, data, v->Fields(3)->AsInteger(), v->Fields(4)->AsString());
      // The first voucher of the loan, as the look-up by loan reads it.
      e.Seq.emplace(chave, seq);
    }
  }
  auto p = pl::ExecutarSQL("SELECT CODIGOFUNCCONTR, DATAVALE, SEQ, COMPET, TIPODESCONTO FROM VALEPARCELA WHERE "
                           "CODIGOEMPRESA = :pCodigoEmpresa ORDER BY CODIGOFUNCCONTR, DATAVALE, SEQ, COMPET",
                           pl::Variant(codigo));
  // A null kind is kept as 0, which differs from kValeDescontoPago, so such an instalment is
  // treated as open.
  for (p->First(); !p->Eof(); p->Next())
    e.Parcelas[{p->Fields(0)->AsInteger(), p->Fields(1)->AsDateTime(), p->Fields(2)->AsInteger()}].emplace_back(
        p->Fields(3)->AsDateTime(), p->Fields(4)->IsNull() ? 0 : p->Fields(4)->AsInteger());
  return e;
}

void TnMoxUtilValeBase::BuscarSequenciaImportacao() {
  TnMoxUtilValeParams& p = *FParametros;
  const auto chave = std::make_tuple(p.CodigoEmpresa(), p.CodigoFuncContr(), static_cast<double>(p.DataVale()),
                                     p.InstFinanc(), p.NrDoc());
  // Vouchers created earlier in this run come first, because they are only queued and the company
  // cache does not know them. Without this, a second record of a new loan would create a second
  // voucher.
  if (auto it = FSeqPorEmprestimo.find(chave); it != FSeqPorEmprestimo.end()) {
    p.Sequencia(it->second);
    return;
  }
  const TEmpresaLida& e = Empresa(p.CodigoEmpresa());
  auto it = e.Seq.find(std::make_tuple(p.CodigoFuncContr(), static_cast<double>(p.DataVale()), p.InstFinanc(),
                                       p.NrDoc()));
  // Sequence 0 means the loan has no voucher yet and makes GravarMaster insert one.
  p.Sequencia(it == e.Seq.end() ? 0 : it->second);
}

void TnMoxUtilValeBase::GravarMaster() {
  TnMoxUtilValeParams& p = *FParametros;
  std::unique_ptr<pl::TnSQLGenerator> g;
  if (p.Sequencia() <= 0) {
    // A new voucher takes the next free sequence of its contract and date,
    // counting those given earlier in this run (not yet in the table).
    const auto dia = std::make_tuple(p.CodigoEmpresa(), p.CodigoFuncContr(), static_cast<double>(p.DataVale()));
    int seq = 0;
    if (FEhImportacao) {
      const TEmpresaLida& e = Empresa(p.CodigoEmpresa());
      auto m = e.MaxSeq.find({p.CodigoFuncContr(), static_cast<double>(p.DataVale())});
      if (m != e.MaxSeq.end()) seq = m->second;
    } else {
      auto ds = pl::ExecutarSQL("SELECT MAX(SEQ) FROM VALE WHERE CODIGOEMPRESA = :pCodigoEmpresa AND "
                                "CODIGOFUNCCONTR = :pCodigoFuncContr AND DATAVALE = :pDataVale",
                                pl::Variant({p.CodigoEmpresa(), p.CodigoFuncContr(), Data(p.DataVale())}));
      seq = ds->Fields(0)->IsNull() ? 0 : ds->Fields(0)->AsInteger();
    }
    // If the table's highest sequence is 2 and this run has already given out 3 for the same
    // contract and date, the new voucher gets 4. Looking at the table alone would give 3 again.
    if (auto it = FSeqDadas.find(dia); it != FSeqDadas.end()) seq = std::max(seq, it->second);
    p.Sequencia(std::max(seq, p.Sequencia()) + 1);
    FSeqDadas[dia] = p.Sequencia();
    FSeqPorEmprestimo[std::make_tuple(p.CodigoEmpresa(), p.CodigoFuncContr(), static_cast<double>(p.DataVale()),
                                      p.InstFinanc(), p.NrDoc())] = p.Sequencia();
    g = pl::TnSQLGenerator::New("VALE", pl::nsqlInsert);
    // These columns are set only on insert. Apart from ORIGEMDADO, an update leaves them as they
    // stand in the table.
    g->AddField("CODIGOEMPRESA", p.CodigoEmpresa(), pl::ftInteger)
        .AddField("CODIGOFUNCCONTR", p.CodigoFuncContr(), pl::ftInteger)
        .AddField("CODIGOTIPOVALE", p.CodigoTipoVale(), pl::ftInteger)
        .AddField("ORIGEMDADO", p.OrigemDado(), pl::ftInteger)
        .AddField("DATAVALE", Data(p.DataVale()), pl::ftDate)
        .AddField("SEQ", p.Sequencia(), pl::ftInteger)
        .AddField("VALORBRUTO", 0.0, pl::ftFloat)
        .AddField("DESCONTOIR", 0.0, pl::ftFloat)
        .AddField("VALORLIQUIDO", 0.0, pl::ftFloat)
        .AddField("NUMEROPARCELA", 0, pl::ftInteger)
        .AddField("COMPETINICIAL", Data(p.DataVale()), pl::ftDate)
        .AddField("EMPRESTIMOGARANTIAFGTS", std::string("0"), pl::ftString);
  } else {
    g = pl::TnSQLGenerator::New("VALE", pl::nsqlUpdate);
    g->AddField("ORIGEMDADO", p.OrigemDado(), pl::ftInteger);
  }
  g->AddField("DATAINICIOCONTRAT", Data(p.DataInicioContrat()), pl::ftDate)
      .AddField("DATAFIMCONTRATO", Data(p.DataFimContrato()), pl::ftDate)
      .AddField("COMPETENCIAINICIODESCONTO", Data(p.CompetInicial()), pl::ftDate)
      .AddField("COMPETENCIAFIMDESCONTO", Data(p.CompetFinal()), pl::ftDate)
      .AddField("TOTALPARCELAS", p.TotalParcelas(), pl::ftInteger)
      .AddField("VALORPARCELA", p.ValorParcela(), pl::ftFloat)
      .AddField("VALOREMPRESTIMO", p.ValorEmprestimo(), pl::ftFloat)
      .AddField("VALORLIBERADO", p.ValorLiberado(), pl::ftFloat);
  // Institution and document number identify the loan. An insert stores them, while an update uses
  // them as conditions, so a voucher with the same sequence but another loan is not changed.
  if (g->Operacao() == pl::nsqlInsert) {
    g->AddField("INSTFINANC", p.InstFinanc(), pl::ftInteger)
        .AddField("NRDOC", p.NrDoc(), pl::ftString)
        .AddField("EHECONSIGNADO", 1, pl::ftInteger);
  } else {
    g->AddWhere("CODIGOEMPRESA", p.CodigoEmpresa(), pl::ftInteger)
        .AddWhere("CODIGOFUNCCONTR", p.CodigoFuncContr(), pl::ftInteger)
        .AddWhere("DATAVALE", Data(p.DataVale()), pl::ftDate)
        .AddWhere("SEQ", p.Sequencia(), pl::ftInteger)
        .AddWhere("INSTFINANC", p.InstFinanc(), pl::ftInteger)
        .AddWhere("NRDOC", p.NrDoc(), pl::ftString);
  }
  FBlock->AddCommand(g->GetComando());
}

pl::TDateTime TnMoxUtilValeBase::UltimaCompetenciaCalculada() {
  const TnMoxUtilValeParams& p = *FParametros;
  // For a plan starting on 1 January with 3 instalments this is 1 April, the first day after the
  // last instalment's month.
  const pl::TDateTime fim = pl::IncMonth(p.CompetInicial(), p.NumeroParcela());
  auto ds = pl::ExecutarSQL(TnMoxUtilValeSQL::SQLCarregarHistCalculo(),
                            pl::Variant({p.CodigoEmpresa(), p.CodigoFuncContr(), Data(fim), Data(p.CompetInicial())}));
  return ds->IsEmpty() || ds->Fields(0)->IsNull() ? 0 : ds->Fields(0)->AsDateTime();
}

std::vector<TRecParcela> TnMoxUtilValeBase::MontarParcelas() {
  const TnMoxUtilValeParams& p = *FParametros;
  std::vector<TRecParcela> r;
  if (!FEhValeNormal) {
    // An imported loan gives exactly one instalment, for the competence and amount informed,
    // without any split. DescontarValeEmFolha alone decides whether it is already marked paid.
    r.push_back({p.DescontarValeEmFolha() ? kValeDescontoPago : kValeDescontoFolha, p.CompetenciaInformada(),
                 p.ValorParcela()});
    return r;
  }
  const std::vector<double> valores = TnMoxUtilVale::DividirParcelas(p.ValorLiquido(), p.NumeroParcela());
  const pl::TDateTime ultima = valores.empty() ? 0 : UltimaCompetenciaCalculada();
  for (std::size_t i = 0; i < valores.size(); ++i) {
    const pl::TDateTime compet = pl::IncMonth(p.CompetInicial(), static_cast<int>(i));
    // With a latest calculated competence of February, a plan from January to March gets January
    // and February as paid and March as open, provided DescontarValeEmFolha is set. Without that
    // setting all three are open.
    const bool paga = p.DescontarValeEmFolha() && ultima != 0 && ultima >= compet;
    r.push_back({paga ? kValeDescontoPago : kValeDescontoFolha, compet, valores[i]});
  }
  return r;
}

void TnMoxUtilValeBase::AdicionarBlock() {
  if (!FBlock) throw pl::Exception("TnMoxUtilValeBase.AdicionarBlock: persistência não preparada.");
  TnMoxUtilValeParams& p = *FParametros;
  if (FEhImportacao) {
    // The sequence must be settled before anything else, since the cached look-up, the deletion
    // and the inserts below all use it.
    BuscarSequenciaImportacao();
    GravarMaster();
  }
  std::vector<std::pair<double, int>> lidas;
  if (FEhImportacao) {
    const TEmpresaLida& e = Empresa(p.CodigoEmpresa());
    auto it = e.Parcelas.find({p.CodigoFuncContr(), static_cast<double>(p.DataVale()), p.Sequencia()});
    if (it != e.Parcelas.end()) lidas = it->second;
  } else {
    auto existentes = pl::ExecutarSQL(TnMoxUtilValeSQL::SQLParcela(),
                                      pl::Variant({p.CodigoEmpresa(), p.CodigoFuncContr(), Data(p.DataVale()),
                                                   p.Sequencia()}));
    for (existentes->First(); !existentes->Eof(); existentes->Next())
      lidas.emplace_back(existentes->Fields(0)->AsDateTime(),
                         existentes->Fields(1)->IsNull() ? 0 : existentes->Fields(1)->AsInteger());
  }
  std::vector<double> competPagas;
  for (const auto& [compet, tipo] : lidas) {
    // ValidarDeleteParcela takes the instalment from the shared parameters, so each row is loaded
    // into them first. After the loop they hold the last row read.
    p.Competencia(compet);
    p.TipoDesconto(tipo);
    ValidarDeleteParcela();
    if (p.TipoDesconto() == kValeDescontoPago) competPagas.push_back(p.Competencia());
  }
  // Open instalments are replaced; a paid one is never deleted. An ordinary
  // voucher's plan replaces every open instalment, an imported loan only the
  // one of the imported competence.
  // In import mode the deletion is queued only when it has something to
  // remove: an open instalment of the competence read at the start, or one
  // this run queued.
  bool apagar = true;
  if (FEhImportacao && !FEhValeNormal) {
    const auto chave = std::make_tuple(p.CodigoFuncContr(), static_cast<double>(p.DataVale()), p.Sequencia(),
                                       static_cast<double>(p.CompetenciaInformada()));
    apagar = FParcelasDaExecucao.count(std::make_tuple(p.CodigoEmpresa(), chave)) > 0;
    for (const auto& [compet, tipo] : lidas)
      apagar = apagar || (compet == p.CompetenciaInformada() && tipo != kValeDescontoPago);
  }
  auto del = pl::TnSQLGenerator::New("VALEPARCELA", pl::nsqlDelete);
  del->AddWhere("CODIGOEMPRESA", p.CodigoEmpresa(), pl::ftInteger)
      .AddWhere("CODIGOFUNCCONTR", p.CodigoFuncContr(), pl::ftInteger)
      .AddWhere("DATAVALE", Data(p.DataVale()), pl::ftDate)
      .AddWhere("SEQ", p.Sequencia(), pl::ftInteger);
  if (!FEhValeNormal) del->AddWhere("COMPET", Data(p.CompetenciaInformada()), pl::ftDate);
  // The null test is needed because in SQL a null compared with <> 4 is not true, and such open
  // instalments would otherwise survive the deletion. The 4 must stay equal to kValeDescontoPago.
  del->AddWhere("(TIPODESCONTO IS NULL OR TIPODESCONTO <> 4)");
  if (apagar) FBlock->AddCommand(del->GetComando());
  for (const TRecParcela& parc : MontarParcelas()) {
    // The paid row is still in the table, so its competence must not be inserted again. In a plan
    // from January to March with January paid, only February and March are queued, with their
    // amounts from the split over all three.
    if (std::find(competPagas.begin(), competPagas.end(), parc.Compet) != competPagas.end()) continue;
    auto ins = pl::TnSQLGenerator::New("VALEPARCELA", pl::nsqlInsert);
    ins->AddField("CODIGOEMPRESA", p.CodigoEmpresa(), pl::ftInteger)
        .AddField("CODIGOFUNCCONTR", p.CodigoFuncContr(), pl::ftInteger)
        .AddField("DATAVALE", Data(p.DataVale()), pl::ftDate)
        .AddField("SEQ", p.Sequencia(), pl::ftInteger)
        .AddField("TIPODESCONTO", parc.TipoDesconto, pl::ftInteger)
        .AddField("COMPET", Data(parc.Compet), pl::ftDate)
        .AddField("VALORPARCELA", parc.ValorParcela, pl::ftFloat)
        .AddField("ORIGEMDADO", p.OrigemDado(), pl::ftInteger);
    FBlock->AddCommand(ins->GetComando());
    // Lets a later record of the same loan and competence in this run queue a deletion before its
    // own insert, although the company cache does not show this row.
    FParcelasDaExecucao.insert(std::make_tuple(
        p.CodigoEmpresa(), std::make_tuple(p.CodigoFuncContr(), static_cast<double>(p.DataVale()), p.Sequencia(),
                                           static_cast<double>(parc.Compet))));
  }
}

bool TnMoxUtilValeBase::ValorDetalhamentoIgualMaster() {
  const TnMoxUtilValeParams& p = *FParametros;
  auto ds = pl::ExecutarSQL(TnMoxUtilValeSQL::SQLValorDetalhamentoIgualMaster(),
                            pl::Variant({p.CodigoEmpresa(), p.CodigoFuncContr(), Data(p.DataVale()), p.Sequencia()}));
  // No row means the voucher is missing or has no instalments, and both count as not equal.
  if (ds->IsEmpty()) return false;
  return ds->Fields(0)->AsFloat() == ds->Fields(1)->AsFloat();
}

// Tells whether the informed competence already has a paid instalment and, if so, adds a warning
// when a warnings list is set. In import mode it also writes the loan's sequence into the
// parameters, even when the answer is false.
bool TnMoxUtilValeBase::ConferirPeriodoComParcelaCalculada() {
  TnMoxUtilValeParams& p = *FParametros;
  if (FEhImportacao) BuscarSequenciaImportacao();
  if (p.CompetenciaInformada() == 0) return false;
  bool paga = false;
  if (FEhImportacao) {
    const TEmpresaLida& e = Empresa(p.CodigoEmpresa());
    auto it = e.Parcelas.find({p.CodigoFuncContr(), static_cast<double>(p.DataVale()), p.Sequencia()});
    if (it != e.Parcelas.end())
      for (const auto& [compet, tipo] : it->second)
        paga = paga || (compet == p.CompetenciaInformada() && tipo == kValeDescontoPago);
  } else {
    paga = !pl::ExecutarSQL("SELECT CODIGOEMPRESA FROM VALEPARCELA WHERE CODIGOEMPRESA = :pCodigoEmpresa AND "
                            "CODIGOFUNCCONTR = :pCodigoFuncContr AND DATAVALE = :pDataVale AND SEQ = :pSeq AND "
                            "COMPET = :pCompet AND TIPODESCONTO = 4",
                            pl::Variant({p.CodigoEmpresa(), p.CodigoFuncContr(), Data(p.DataVale()), p.Sequencia(),
                                         Data(p.CompetenciaInformada())}))
                ->IsEmpty();
  }
  if (!paga) return false;
  if (p.Avisos())
    p.Avisos()->AddInconsistencia(
        "Na competência em que a importação está sendo realizada, o funcionário já possuiu uma parcela com status "
        "paga. (Número Contrato: " + p.NrDoc() + " / Funcionário: " + std::to_string(p.CodigoFuncContr()) + " - " +
            p.NomeFuncContr() + ")",
        p.CodigoEmpresa(), p.CodigoFuncContr());
  // In a prepared run the voucher's contract data is still queued, but no instalment is. In import
  // mode AdicionarBlock queues the voucher as well, so calling it for the same record would queue
  // that row twice.
  if (FBlock) GravarMaster();
  return true;
}
