// The FGTS debit screen: recording of the debits in DEBITOFGTS and of the
// employee lines in DEBITOFGTSFUNC, and removal of earlier records.
#include "platform/core/DateUtils.h"
#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/DBErros.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/ExecutarSQLValor.h"
#include "platform/db/SQLDataSet.h"
#include "platform/db/SqlFiltros.h"
#include "platform/db/repo/DMClientDataSet.h"
#include "wagebase/fgts-sefip/nMoxDPGerarDebitoFGTS.h"
#include "wagebase/fgts-sefip/nMoxUtilFGTSDigital.h"

using namespace pl;

namespace {

constexpr int kMaxNovasChaves = 10;  // further keys tried after a key violation

// InserirDebitoFGTS binds these parameters by name, so a column added here also needs its own
// ParamByName there.
const char* const kInsertDebitoFGTS =
    "INSERT INTO DEBITOFGTS (CODIGOEMPRESA, CHAVEDEBITOFGTS, CODIGOESTAB, CODIGOIMPOSTO, VARIACAOIMPOSTO, "
    "DATALCTOCTR, DATAFINAL, BASECALCULO, VALORDEBITO, DATAVENCIMENTO, OBSERVDEBITO, FORMADEBITO, SITUACAODEBITO, "
    "CODIGOTABCTBCTR, CHAVEORIGEM, CODIGOUSUARIO, DATAHORADEBITO, ORIGEMDADO, CODIGOFPAS, PERIODOCALCULO, "
    "FORMAGERACAOFGTS) VALUES (:CODIGOEMPRESA, :CHAVEDEBITOFGTS, :CODIGOESTAB, :CODIGOIMPOSTO, :VARIACAOIMPOSTO, "
    ":DATALCTOCTR, :DATAFINAL, :BASECALCULO, :VALORDEBITO, :DATAVENCIMENTO, :OBSERVDEBITO, :FORMADEBITO, "
    ":SITUACAODEBITO, :CODIGOTABCTBCTR, :CHAVEORIGEM, :CODIGOUSUARIO, :DATAHORADEBITO, :ORIGEMDADO, :CODIGOFPAS, "
    ":PERIODOCALCULO, :FORMAGERACAOFGTS)";

const char* const kInsertDebitoFGTSFunc =
    "INSERT INTO DEBITOFGTSFUNC (CODIGOEMPRESA, CODIGOFUNCCONTR, DATALCTOCTR, TIPOFGTS, SEQ, CODIGOESTAB, "
    "MODALIDADEARQUIVO, BASECALCULO, VALORDEVIDO, VALORADICDEVIDO, CHAVEDEBITOFGTS, PERIODOCALCULO) VALUES "
    "(:CODIGOEMPRESA, :CODIGOFUNCCONTR, :DATALCTOCTR, :TIPOFGTS, :SEQ, :CODIGOESTAB, :MODALIDADEARQUIVO, "
    ":BASECALCULO, :VALORDEVIDO, :VALORADICDEVIDO, :CHAVEDEBITOFGTS, :PERIODOCALCULO)";

void Nulo(TParam& p, TFieldType tipo) {
  p.SetDataType(tipo);
  p.Clear();
}

// Empty text goes to the database as a null of string type, not as an empty string.
void TextoOuNulo(TParam& p, const std::string& texto) {
  if (texto.empty())
    Nulo(p, ftString);
  else
    p.SetAsString(texto);
}

}  // namespace

// The base runs first; the two inserts and the sum query are assigned after it, so the DEBITOFGTS
// texts are the ones that stand. It must run before InserirDebitoFGTS and GravarOutros, which fill
// the prepared statements.
void TnMoxDPGerarDebitoFGTS::PrepararSQLDebito() {
  TnMoxDPGerarDebito::PrepararSQLDebito();
  sqlInsertDebito = GerarDBModelClientDataSet(kInsertDebitoFGTS);
  // Sums what has left situation 1 in the period, for one company, establishment and origin. When
  // no debit qualifies, SUM still yields one row, with both columns null.
  FSQLPagoDebito = "SELECT CAST(SUM(VALORDEBITO) AS NUMERIC(18,2)) AS VALORDEBITO, "
                   "CAST(SUM(BASECALCULO) AS NUMERIC(18,2)) AS BASECALCULO FROM " +
                   GetTabelaDebito() +
                   " WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND CODIGOESTAB = :CODIGOESTAB "
                   "AND DATALCTOCTR BETWEEN :DATAINICIAL AND :DATAFINAL AND CHAVEORIGEM = :CHAVEORIGEM "
                   "AND SITUACAODEBITO <> 1 AND FORMADEBITO IN (0, 1)";
  sqlInsertDebitoFGTSFunc = GerarDBModelClientDataSet(kInsertDebitoFGTSFunc);
}

// Zero means "not read yet": the first call reads the company's setting and later calls reuse it.
// The stored value belongs to the FCodigoEmpresa of that first call.
int TnMoxDPGerarDebitoFGTS::FormaGeracao() {
  if (FFormaGeracao == 0) FFormaGeracao = TnMoxUtilFGTSDigital::New()->PegarFormaGeracaoFGTS(FCodigoEmpresa);
  return FFormaGeracao;
}

// Reads the current row of cdsDebito, so the cursor must stand on a debit. For a row of
// establishment 3, generation by establishment gives 3 and any other mode gives 1, where the whole
// company's debit is kept.
int TnMoxDPGerarDebitoFGTS::PegarCodigoEstab() {
  return FormaGeracao() == TnMoxUtilFGTSDigital::kFormaGeracaoPorEstab
             ? cdsDebito->FieldByName("CodigoEstab")->AsInteger()
             : 1;
}

// Records each debit with a value, either by adding it to an open one or by inserting it, and then
// copies the resulting key to the debit row and to the employee lines. GravarOutros stores that
// key from cdsFGTSFunc, so the lines need it before they are written. FOldChaveDebito carries the
// key between the steps.
void TnMoxDPGerarDebitoFGTS::GravarDebito() {
  TnMoxDPGerarDebito::GravarDebito();
  TnClientDataSet& d = *cdsDebito;
  d.SetFilter("ValorDebito <> 0");
  d.SetFiltered(true);
  // The destructor lifts the filter on every way out, also when a database error leaves the loop.
  // Otherwise the rows of value zero would stay hidden from later users of cdsDebito.
  struct TRemoverFiltro {
    TnClientDataSet& d;
    ~TRemoverFiltro() { d.SetFiltered(false); }
  } remover{d};
  for (d.First(); !d.Eof(); d.Next()) {
    const int empresa = d.FieldByName("CodigoEmpresa")->AsInteger();
    // This key is a proposal: an update replaces it with the existing debit's key, and
    // InserirDebitoFGTS raises it if it is already taken.
    FOldChaveDebito =
        nDMSQLDataSet().PegarProximoCodigoInt("DEBITOFGTS", "CHAVEDEBITOFGTS", "CODIGOEMPRESA = " + InteiroParaSQL(empresa));
    const int existente = VarToIntDef(
        ExecutarSQLValor("SELECT CHAVEDEBITOFGTS FROM DEBITOFGTS WHERE CODIGOEMPRESA = :E AND CODIGOIMPOSTO = :I "
                         "AND CODIGOESTAB = :S AND DATALCTOCTR = :D AND SITUACAODEBITO = :SIT",
                         VarArrayOf({empresa, d.FieldByName("CodigoImposto")->AsInteger(), PegarCodigoEstab(),
                                     Variant::FromDate(d.FieldByName("DataLctoCtr")->AsDateTime()),
                                     static_cast<int>(TnSituacaoDebito::sdAberto)})),
        0);
    FOk = false;
    // In FGTS Digital an open debit grows instead of being repeated: 1000.00 stored and 250.00 in
    // this row leave one debit of 1250.00. This relies on ExcluirDebito having replaced the debits
    // of earlier generations in the first run. In the other cases a new record is inserted.
    if (FEhFGTSDigital && existente > 0) {
      FOldChaveDebito = existente;
      AtualizarDebito();
    } else {
      InserirDebitoFGTS();
    }
    if (!FOk) continue;
    d.Edit();
    d.FieldByName("ChaveDebitoFGTS")->SetAsInteger(FOldChaveDebito);
    d.Post();
    TnClientDataSet& f = *cdsFGTSFunc;
    // A GRRF debit belongs to one contract and date, so FindKey picks its single line; the index
    // of cdsFGTSFunc must begin with company, contract and date. Otherwise the key goes to the
    // lines of modality 0 or 7, and the others keep what they have.
    if (FGRRF) {
      if (f.FindKey({empresa, d.FieldByName("CodigoFuncContr")->AsInteger(),
                     Variant::FromDate(d.FieldByName("DataLctoCtr")->AsDateTime())})) {
        f.Edit();
        f.FieldByName("ChaveDebitoFGTS")->SetAsInteger(FOldChaveDebito);
        f.Post();
      }
    } else {
      for (f.First(); !f.Eof(); f.Next()) {
        const int modalidade = f.FieldByName("ModalidadeArquivo")->AsInteger();
        if (modalidade != 0 && modalidade != 7) continue;
        f.Edit();
        f.FieldByName("ChaveDebitoFGTS")->SetAsInteger(FOldChaveDebito);
        f.Post();
      }
    }
  }
}

void TnMoxDPGerarDebitoFGTS::InserirDebitoFGTS() {
  TnClientDataSet& d = *cdsDebito;
  TParams& p = sqlInsertDebito->Params();
  p.ParamByName("CODIGOEMPRESA").SetAsInteger(d.FieldByName("CodigoEmpresa")->AsInteger());
  p.ParamByName("CODIGOESTAB").SetAsInteger(PegarCodigoEstab());
  p.ParamByName("CODIGOIMPOSTO").SetAsInteger(d.FieldByName("CodigoImposto")->AsInteger());
  p.ParamByName("VARIACAOIMPOSTO").SetAsInteger(d.FieldByName("VariacaoImposto")->AsInteger());
  const TDateTime data = d.FieldByName("DataLctoCtr")->AsDateTime();
  // A GRRF posting of 17/05/2024 is stored as 01/05/2024, while its employee line keeps the 17th.
  // ExcluirDebitoFGTS depends on that difference and looks for the debit through the line.
  p.ParamByName("DATALCTOCTR").SetAsDate(FGRRF ? StartOfTheMonth(data) : DateOf(data));
  p.ParamByName("DATAFINAL").SetAsDate(d.FieldByName("DataFinal")->AsDateTime());
  p.ParamByName("BASECALCULO").SetAsFloat(RoundValor(d.FieldByName("BaseCalculo")->AsFloat(), 2));
  p.ParamByName("VALORDEBITO").SetAsFloat(RoundValor(d.FieldByName("ValorDebito")->AsFloat(), 2));
  p.ParamByName("DATAVENCIMENTO").SetAsDate(d.FieldByName("DataVencimento")->AsDateTime());
  TextoOuNulo(p.ParamByName("OBSERVDEBITO"), d.FieldByName("ObservDebito")->AsString());
  p.ParamByName("FORMADEBITO").SetAsInteger(d.FieldByName("FormaDebito")->AsInteger());
  p.ParamByName("SITUACAODEBITO").SetAsInteger(d.FieldByName("SituacaoDebito")->AsInteger());
  Nulo(p.ParamByName("CODIGOTABCTBCTR"), ftInteger);
  p.ParamByName("CHAVEORIGEM").SetAsString(d.FieldByName("ChaveOrigem")->AsString());
  p.ParamByName("CODIGOUSUARIO").SetAsInteger(d.FieldByName("CodigoUsuario")->AsInteger());
  p.ParamByName("DATAHORADEBITO").SetAsDateTime(d.FieldByName("DataHoraUsuario")->AsDateTime());
  p.ParamByName("ORIGEMDADO").SetAsInteger(1);
  if (FCodigoFPAS >= 1)
    p.ParamByName("CODIGOFPAS").SetAsInteger(FCodigoFPAS);
  else
    Nulo(p.ParamByName("CODIGOFPAS"), ftSmallint);
  TextoOuNulo(p.ParamByName("PERIODOCALCULO"), d.FieldByName("PeriodoCalculo")->AsString());
  if (FEhFGTSDigital && d.FieldByName("CodigoImposto")->AsInteger() == 1000 &&
      d.FieldByName("VariacaoImposto")->AsInteger() == 71)
    p.ParamByName("FORMAGERACAOFGTS").SetAsInteger(FormaGeracao());
  else
    Nulo(p.ParamByName("FORMAGERACAOFGTS"), ftSmallint);

  int novasChaves = 0;
  // The save point lives inside the try, so it is destroyed before the handler runs, and Liberar
  // is reached after a successful insert only. A taken key can then be followed by another attempt
  // within the same transaction.
  for (;;) {
    p.ParamByName("CHAVEDEBITOFGTS").SetAsInteger(FOldChaveDebito);
    try {
      TSavePoint savePoint;
      ExecutarInsertDebito();
      savePoint.Liberar();
      FOk = true;
      return;
    } catch (const std::exception& e) {
      FOk = false;
      ++FOldChaveDebito;
      ++novasChaves;
      // Another user may have taken the key since it was proposed. Starting from 120, the keys 120
      // to 130 are tried and the eleventh violation is passed on. Any other database error leaves
      // at the first attempt, since a new key would not cure it.
      if (ErroBanco(e) != neKeyViolation || novasChaves > kMaxNovasChaves) throw;
    }
  }
}

// Adds the row's amounts to the debit whose key GravarDebito has put in FOldChaveDebito. The sum
// is made by the database on the stored values; due date, observation and the other columns stay
// as first inserted.
void TnMoxDPGerarDebitoFGTS::AtualizarDebito() {
  TnClientDataSet& d = *cdsDebito;
  const bool porEstab = FormaGeracao() == TnMoxUtilFGTSDigital::kFormaGeracaoPorEstab;
  std::string sql =
      "UPDATE DEBITOFGTS SET BASECALCULO = BASECALCULO + " +
      ValorParaSQL(RoundValor(d.FieldByName("BaseCalculo")->AsFloat(), 2), kTipoCampoReal) +
      ", VALORDEBITO = VALORDEBITO + " +
      ValorParaSQL(RoundValor(d.FieldByName("ValorDebito")->AsFloat(), 2), kTipoCampoReal) +
      ", DATAHORADEBITO = " +
      ValorParaSQL(Variant::FromDate(d.FieldByName("DataHoraUsuario")->AsDateTime()), kTipoCampoTimeStamp) +
      " WHERE CODIGOEMPRESA = " + InteiroParaSQL(d.FieldByName("CodigoEmpresa")->AsInteger()) +
      " AND CHAVEDEBITOFGTS = " + InteiroParaSQL(FOldChaveDebito);
  if (porEstab) sql += " AND CODIGOESTAB = " + InteiroParaSQL(d.FieldByName("CodigoEstab")->AsInteger());
  ExecutarSQLDireto(sql);
  FOk = true;
}

void TnMoxDPGerarDebitoFGTS::GravarOutros() {
  if (FTipoArq != 1 && FTipoArq != 5) return;
  TnClientDataSet& f = *cdsFGTSFunc;
  TField* fBase = f.FieldByName("BaseCalculo");
  TField* fValor = f.FieldByName("ValorDevido");
  TField* fAdic = f.FieldByName("ValorAdicDevido");
  for (f.First(); !f.Eof(); f.Next()) {
    if (fValor->AsFloat() + fAdic->AsFloat() <= 0) continue;
    // Outside FGTS Digital, a line already recorded with the same base is skipped, and a changed
    // one is written as a difference. With 1500.00 and 120.00 calculated against 1000.00 and 80.00
    // recorded, the new line holds 500.00 and 40.00. BuscarFGTSGravado leaves the recorded line in
    // curFGTS.
    if (!FEhFGTSDigital && BuscarFGTSGravado(f.FieldByName("CodigoEmpresa")->AsInteger(),
                                             f.FieldByName("CodigoFuncContr")->AsInteger(),
                                             f.FieldByName("DataLctoCtr")->AsDateTime(),
                                             f.FieldByName("TipoFGTS")->AsInteger())) {
      const double baseGravada = curFGTS->Fields(ixBASECALCULO)->AsFloat();
      if (RoundValor(fBase->AsFloat(), 2) == RoundValor(baseGravada, 2)) continue;
      f.Edit();
      fBase->SetAsFloat(fBase->AsFloat() - baseGravada);
      fValor->SetAsFloat(fValor->AsFloat() - curFGTS->Fields(ixVALORDEVIDO)->AsFloat());
      f.Post();
    }
    TParams& p = sqlInsertDebitoFGTSFunc->Params();
    p.ParamByName("CODIGOEMPRESA").SetAsInteger(f.FieldByName("CodigoEmpresa")->AsInteger());
    p.ParamByName("CODIGOFUNCCONTR").SetAsInteger(f.FieldByName("CodigoFuncContr")->AsInteger());
    p.ParamByName("DATALCTOCTR").SetAsDate(DateOf(f.FieldByName("DataLctoCtr")->AsDateTime()));
    p.ParamByName("TIPOFGTS").SetAsInteger(f.FieldByName("TipoFGTS")->AsInteger());
    p.ParamByName("SEQ").SetAsInteger(PegarSequencia());
    p.ParamByName("CODIGOESTAB").SetAsInteger(f.FieldByName("CodigoEstab")->AsInteger());
    p.ParamByName("MODALIDADEARQUIVO").SetAsInteger(f.FieldByName("ModalidadeArquivo")->AsInteger());
    p.ParamByName("BASECALCULO").SetAsFloat(RoundValor(fBase->AsFloat(), 2));
    p.ParamByName("VALORDEVIDO").SetAsFloat(RoundValor(fValor->AsFloat(), 2));
    p.ParamByName("VALORADICDEVIDO").SetAsFloat(RoundValor(fAdic->AsFloat(), 2));
    // A line that received no debit stores a null key. DeletarDebitoFgtsFunc recognises such lines
    // by that null when the period is generated again.
    const int chave = f.FieldByName("ChaveDebitoFGTS")->AsInteger();
    if (chave >= 1)
      p.ParamByName("CHAVEDEBITOFGTS").SetAsInteger(chave);
    else
      Nulo(p.ParamByName("CHAVEDEBITOFGTS"), ftInteger);
    TextoOuNulo(p.ParamByName("PERIODOCALCULO"), f.FieldByName("PeriodoCalculo")->AsString());
    ExecutarInsertDebitoFGTSFunc();
  }
}

void TnMoxDPGerarDebitoFGTS::ExecutarInsertDebitoFGTSFunc() { sqlInsertDebitoFGTSFunc->Execute(); }

// Reads the current employee line. A complementary run keeps the number the line brings; otherwise
// the next one is asked for within company, contract, date and type. Since GravarOutros inserts
// each line before asking again, two lines alike in these four get different numbers.
int TnMoxDPGerarDebitoFGTS::PegarSequencia() {
  TnClientDataSet& f = *cdsFGTSFunc;
  if (FComplementar) return f.FieldByName("Seq")->AsInteger();
  return nDMSQLDataSet().PegarProximoCodigoInt(
      "DEBITOFGTSFUNC", "SEQ",
      "CODIGOEMPRESA = " + InteiroParaSQL(f.FieldByName("CodigoEmpresa")->AsInteger()) +
          " AND CODIGOFUNCCONTR = " + InteiroParaSQL(f.FieldByName("CodigoFuncContr")->AsInteger()) +
          " AND DATALCTOCTR = " + DataParaSQL(f.FieldByName("DataLctoCtr")->AsDateTime()) +
          " AND TIPOFGTS = " + InteiroParaSQL(f.FieldByName("TipoFGTS")->AsInteger()));
}

// In FGTS Digital only the first execution removes anything here after the base call, because
// GravarDebito adds later amounts to the debits already written and a new removal would lose them.
// GRRF removes whole debits; the other kinds remove the employee lines that have no debit.
void TnMoxDPGerarDebitoFGTS::ExcluirDebito() {
  TnMoxDPGerarDebito::ExcluirDebito();
  if (FEhFGTSDigital && !FEhPrimeiraExec) return;
  if (FEhFGTSDigital && !FGRRF) SubstituirDebitosAnteriores();
  if (FGRRF)
    ExcluirDebitoFGTS();
  else
    DeletarDebitoFgtsFunc();
}

// An open debit that an earlier generation left for the same company, debit
// establishment, tax and posting date is replaced by this one, with its
// employee lines, the first time the screen meets it: adding to it would
// count the competence twice. Settled debits are kept.
void TnMoxDPGerarDebitoFGTS::SubstituirDebitosAnteriores() {
  TnClientDataSet& d = *cdsDebito;
  for (d.First(); !d.Eof(); d.Next()) {
    // GravarDebito filters out the same zero rows. Without this test an old debit would be removed
    // with nothing written in its place.
    if (d.FieldByName("ValorDebito")->AsFloat() == 0) continue;
    const int empresa = d.FieldByName("CodigoEmpresa")->AsInteger();
    const int imposto = d.FieldByName("CodigoImposto")->AsInteger();
    const int estab = PegarCodigoEstab();
    const TDateTime data = DateOf(d.FieldByName("DataLctoCtr")->AsDateTime());
    // The set remembers what was already replaced. When two rows share company, establishment, tax
    // and date, the second finds its entry and is skipped, as it is on later passes, so debits
    // written by this screen are not taken for old ones.
    if (!FDebitosSubstituidos.emplace(empresa, estab, imposto, 0, data).second) continue;
    const std::string debitos =
        "SELECT D.CHAVEDEBITOFGTS FROM DEBITOFGTS D WHERE D.CODIGOEMPRESA = :EMPRESA AND D.CODIGOIMPOSTO = :IMPOSTO "
        "AND D.CODIGOESTAB = :ESTAB AND D.DATALCTOCTR = :DATA AND D.SITUACAODEBITO = :SITUACAO "
        "AND D.CHAVEORIGEM = :ORIGEM";
    // The values follow the order in which the distinct parameter names first appear, which is the
    // same in both statements, so one array serves both.
    const Variant valores = VarArrayOf({empresa, imposto, estab, Variant::FromDate(data),
                                        static_cast<int>(TnSituacaoDebito::sdAberto), kChaveOrigem});
    // The employee lines go first: the subquery finds them through the debits, which must still
    // exist.
    ExecutarSQLDireto("DELETE FROM DEBITOFGTSFUNC WHERE CODIGOEMPRESA = :EMPRESA AND CHAVEDEBITOFGTS IN (" +
                          debitos + ")",
                      valores);
    ExecutarSQLDireto(
        "DELETE FROM DEBITOFGTS WHERE CODIGOEMPRESA = :EMPRESA AND CODIGOIMPOSTO = :IMPOSTO AND CODIGOESTAB = :ESTAB "
        "AND DATALCTOCTR = :DATA AND SITUACAODEBITO = :SITUACAO AND CHAVEORIGEM = :ORIGEM",
        valores);
  }
}

void TnMoxDPGerarDebitoFGTS::ExcluirDebitoFGTS() {
  // Drops the cursor on leaving, even after an error, because its text contains FFuncs and the
  // next call may carry another selection.
  struct TLiberar {
    std::unique_ptr<TnClientDataSet>& cur;
    ~TLiberar() { cur.reset(); }
  } liberar{FcurDebito};
  // GRRF debits sit in the debit establishment, dated on the 1st: they are
  // found through the posting date of their employee lines.
  const int estabDebito = FormaGeracao() == TnMoxUtilFGTSDigital::kFormaGeracaoPorEstab ? FCodigoEstab : 1;
  const std::string sql =
      "SELECT DF.CODIGOEMPRESA, DF.CODIGOFUNCCONTR, DF.DATALCTOCTR, DF.TIPOFGTS, D.CHAVEDEBITOFGTS "
      "FROM DEBITOFGTSFUNC DF JOIN DEBITOFGTS D ON D.CODIGOEMPRESA = DF.CODIGOEMPRESA "
      "AND D.CHAVEDEBITOFGTS = DF.CHAVEDEBITOFGTS "
      "WHERE DF.TIPOFGTS = :TIPO AND D.CODIGOEMPRESA = :EMPRESA AND D.CODIGOESTAB = :ESTAB "
      "AND DF.DATALCTOCTR = :DATA AND D.CHAVEORIGEM = :ORIGEM AND D.SITUACAODEBITO = 1" +
      FFuncs + " ORDER BY DF.CODIGOEMPRESA, DF.CODIGOFUNCCONTR, DF.DATALCTOCTR, DF.TIPOFGTS";
  auto excluir = GerarDBModelClientDataSet(
      "DELETE FROM DEBITOFGTS WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND CHAVEDEBITOFGTS = :CHAVEDEBITOFGTS");
  TnClientDataSet& f = *cdsFGTSFunc;
  for (f.First(); !f.Eof(); f.Next()) {
    const Variant valores =
        VarArrayOf({FComplementar ? 4 : 3, FCodigoEmpresa, estabDebito,
                    Variant::FromDate(DateOf(f.FieldByName("DataLctoCtr")->AsDateTime())), kChaveOrigem});
    if (FcurDebito)
      RefreshSQL(*FcurDebito, valores);
    else
      FcurDebito = ExecutarSQL(sql, valores);
    // Several employee lines may lead to the same debit, so a key can come up again; the repeated
    // delete then finds no row.
    for (FcurDebito->First(); !FcurDebito->Eof(); FcurDebito->Next()) {
      excluir->Params().ParamByName("CODIGOEMPRESA").SetAsInteger(FCodigoEmpresa);
      excluir->Params().ParamByName("CHAVEDEBITOFGTS").SetAsInteger(
          FcurDebito->FieldByName("CHAVEDEBITOFGTS")->AsInteger());
      excluir->Execute();
    }
  }
}

// Touches just the lines with a null key, so those tied to a debit stay with it. FFuncs and
// FEstabs are appended as text, and the alias DF matches the one ExcluirDebitoFGTS gives this
// table, since both share FFuncs.
void TnMoxDPGerarDebitoFGTS::DeletarDebitoFgtsFunc() {
  ExecutarSQLDireto("DELETE FROM DEBITOFGTSFUNC DF WHERE DF.CODIGOEMPRESA = :EMPRESA "
                    "AND DF.DATALCTOCTR BETWEEN :INICIO AND :FIM AND DF.CHAVEDEBITOFGTS IS NULL" +
                        FFuncs + FEstabs,
                    VarArrayOf({FCodigoEmpresa, Variant::FromDate(FDataIni), Variant::FromDate(FDataFim)}));
}
