/*
 * Builds the CAGED declaration of a period in memory as a TCaged: one record A, a record B per
 * establishment with its movement records C, and a closing record Z. GerarCaged drives it: it
 * collects hires, transfers and terminations into the work table CLCCAGED under a fresh IDCalculo,
 * opens the cursors that read those rows, and fills the records from them. The record steps share
 * those cursors and the running FSequencia, so the table must be filled before the cursors open,
 * and the cursors must be open before a record is written. The work rows are deleted at the end
 * whether the run succeeds or fails, and a failure also rolls back.
 */
#include "wagebase/rais-caged/nmoxOCaged.h"

#include <cmath>
#include <initializer_list>
#include <vector>

#include "platform/brand/DadosEmpresa.h"
#include "platform/brand/RegrasCaged.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Params.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SQLDataSet.h"
#include "platform/db/SqlFiltros.h"
#include "platform/db/repo/DMClientDataSet.h"
#include "platform/ui/Aviso.h"
#include "platform/ui/Progresso.h"
#include "platform/ui/TipoMensagem.h"
#include "wagebase/banklayouts/ArquivoLeiaute.h"
#include "wagebase/rais-caged/Dadoscaged.h"

namespace {

const char* const kTituloMotoristas = "Motoristas profissionais sem o cadastro do exame toxicológico";
const char* const kTituloSemRegistroB =
    "Filiais sem registro B no CAGED por falta de cadastro: as movimentações delas não foram geradas";

// A null field reads as an empty string, so the callers can trim, join or test the text without
// asking for null first.
std::string Texto(const pl::TnClientDataSet& ds, const char* campo) {
  const pl::TField* f = ds.FieldByName(campo);
  return f->IsNull() ? std::string() : f->AsString();
}

// A value that does not convert to an integer reads as 0, so a caller cannot tell such a value
// from a real zero.
int Inteiro(const pl::TnClientDataSet& ds, const char* campo) {
  return pl::VarToIntDef(ds.FieldByName(campo)->AsVariant(), 0);
}

// The digits of a text read as a number; 0 when there are none or too many.
std::int64_t NumeroDosDigitos(std::string_view texto) {
  // The number parsed into n counts only when the conversion succeeds. The 64-bit width matters
  // for federal registrations: the 14 digits of a CNPJ do not fit an int.
  std::int64_t n = 0;
  const std::string d = pl::LimparStrToInteger(texto);
  return !d.empty() && pl::TryStrToInt64(d, n) ? n : 0;
}

// Same reading as NumeroDosDigitos but within the range of int: an eight-digit postal code fits,
// while a text with 11 digits such as 99999999999 gives 0 instead of a cut number.
int InteiroDosDigitos(std::string_view texto) {
  int n = 0;
  const std::string d = pl::LimparStrToInteger(texto);
  return !d.empty() && pl::TryStrToInt(d, n) ? n : 0;
}

// A date as the number of its digits DDMMYYYY; an empty date gives the
// values of 30 December 1899.
int DataComoNumero(const pl::TField* f) {
  // 5 March 2019 gives 5 * 1000000 + 3 * 10000 + 2019 = 5032019, so the leading zero of the day is
  // lost and whoever prints the number must pad it to eight digits. A null date counts as day 0,
  // which gives 30121899.
  const pl::TDateTime d = f->IsNull() ? 0 : f->AsDateTime();
  int a = 0, m = 0, dia = 0;
  pl::DecodeDate(d, a, m, dia);
  return dia * 1000000 + m * 10000 + a;
}

// Both ends belong to the interval. The time of day is dropped on all three dates, so a change
// made in the afternoon of the last day still counts; a null date is outside every interval.
bool EntreDatas(const pl::TField* f, pl::TDateTime inicio, pl::TDateTime fim) {
  if (f->IsNull()) return false;
  const pl::TDateTime d = pl::DateOf(f->AsDateTime());
  return d >= pl::DateOf(inicio) && d <= pl::DateOf(fim);
}

// The parts joined by single blanks, empty parts left out.
std::string Juntar(std::initializer_list<std::string> partes) {
  // The blank goes in before a part and only when something is already there, so an omitted
  // complement leaves no double or trailing blank: "RUA", "", "12" gives "RUA 12".
  std::string r;
  for (const std::string& p : partes) {
    const std::string t = pl::Trim(p);
    if (t.empty()) continue;
    if (!r.empty()) r += ' ';
    r += t;
  }
  return r;
}

// Sex code of the CAGED (1 male, 2 female) from the registered value.
int CodigoSexo(const std::string& sexo) {
  // Letters are matched without regard to case or outer blanks. Any other text goes through its
  // digits, so a value already stored as "1" or "2" passes unchanged and an empty one gives 0.
  const std::string s = pl::UpperCase(pl::Trim(sexo));
  if (s == "M") return 1;
  if (s == "F") return 2;
  return InteiroDosDigitos(s);
}

// nearbyint follows the current rounding mode, which by default takes halves to the even
// neighbour: 2.5 gives 2 and 3.5 gives 4. Changing to std::round would move such amounts by one
// centavo.
std::int64_t ArredondarPar(double v) { return static_cast<std::int64_t>(std::nearbyint(v)); }

// Gives the date as an SQL literal, ready to be concatenated into the statements built below.
std::string Data(pl::TDateTime d) { return pl::ValorParaSQL(pl::Variant::FromDate(d), pl::kTipoCampoData); }

}  // namespace

TmoxOCaged::TmoxOCaged() : FAvisos(std::make_unique<pl::TnAviso>()) { AplicarDefaultProperty(); }

TmoxOCaged::~TmoxOCaged() = default;

// Acerto 2 matches neither branch of the adjustment filter in GerarRegistrosC, so by default no
// movement is left out by it.
void TmoxOCaged::AplicarDefaultProperty() {
  Responsavel = 0;
  Contato = 0;
  Autoriz = 0;
  Relatorio = false;
  Acerto = 2;
}

// The filter uses the alias T, so a statement that includes it must name CLCCAGED as T. It keeps a
// run to its own rows when several runs share the work table.
std::string TmoxOCaged::FiltroIDCalculo() const { return " T.IDCalculo = " + std::to_string(FIDCalculo) + " "; }

// Common cleaning for names and addresses, so that records A, B and C carry them in the same
// upper-case form. E-mails and the contact name take other paths.
std::string TmoxOCaged::PrepararString(const std::string& texto) {
  return pl::UpperCase(pl::LimparString(texto, false, false, false));
}

// The three answers on working arrangements use the same coding: 1 for yes and 2 for no, never 0.
int TmoxOCaged::GerarInformacaoTeleTrabalho(int regimeJor) { return regimeJor == 4 ? 1 : 2; }

// Category 111 reports 1 hour whatever the schedule says; other categories keep the hours computed
// by the caller. GerarInformacaoTrabalhoIntermitente tests the same category, so the two fields of
// a record must change together.
int TmoxOCaged::GerarInformacaoHorasSemanais(int horas, int categEsocial) {
  return static_cast<std::int16_t>(categEsocial) == 111 ? 1 : horas;
}

int TmoxOCaged::GerarInformacaoTrabalhoIntermitente(int categEsocial) {
  return static_cast<std::int16_t>(categEsocial) == 111 ? 1 : 2;
}

// Progress is optional: without a progress object the run goes on silently, and the callers need
// no test of their own.
void TmoxOCaged::Progresso(const std::string& texto) {
  if (FProgresso) FProgresso->Progresso(texto);
}

std::unique_ptr<TCaged> TmoxOCaged::GerarCaged() {
  // Each run starts with its own list of warnings, so those of an earlier run on the same object
  // do not show up again.
  FAvisos = std::make_unique<pl::TnAviso>();
  const std::string empresas = pl::EmpresasGrupoCalculo(CodigoGrupoProc, Empresas, true);
  // A selection that is not codes and ranges stops the run before it starts.
  pl::StrToInclusionExV(empresas);
  // The results are discarded on purpose: these calls serve to raise an error for a malformed
  // selection while no transaction is open and no row has been written.
  pl::StrToInclusionExV(Estabs);
  pl::StrToInclusionExV(Funcs);
  FEmpresasRun = empresas;

  pl::TnDMConexao* con = pl::nDMConexao();
  if (!con) throw pl::Exception("TmoxOCaged.GerarCaged: sem conexão com o banco de dados");
  FProgresso = CagedProgresso;
  // Record A takes number 1, and GerarRegistrosB increments before use, so the first establishment
  // gets 2.
  FSequencia = 1;
  // These three texts work as flags: empty means that no filter was given and all codes are taken.
  // They must be set before the queries are built, since BuscarMotoristasSemExameToxicologico and
  // PreencherTabelaTrabalho read them.
  FEmpIncl = pl::Trim(empresas).empty() ? "" : "tem";
  FFilIncl = pl::Trim(Estabs).empty() ? "" : "tem";
  FFunIncl = pl::Trim(Funcs).empty() ? "" : "tem";
  if (FProgresso) {
    FProgresso->Progresso(0, 6);
    FProgresso->Progresso("", "GerarTmp");
  }

  // Pending work is committed first, so that the rollback on failure undoes what this run did and
  // not earlier changes of the session.
  con->CommitAll();
  // A number from a sequence keeps the work rows of simultaneous runs apart; every later read and
  // delete of CLCCAGED filters by it.
  FIDCalculo = static_cast<std::int32_t>(pl::PegarProximaSequence("GEN_IDCLCCAGED"));
  con->StartTransaction(1, true, false);
  // The previous setting is kept because both the normal and the failing path must give it back to
  // the connection, which is shared with the rest of the program.
  const bool controleAnterior = con->ControleConexao(false);

  std::unique_ptr<TCaged> caged;
  try {
    // LiberarRecursos drops this statement at the end of each run, so the next run on the same
    // object creates it again here.
    if (!FSqlCfgEstabUpd) FSqlCfgEstabUpd = pl::GerarDBModelClientDataSet("CfgEstabMoxUpd");
    BuscarMotoristasSemExameToxicologico(empresas);
    PreencherTabelaTrabalho(empresas);
    caged = std::make_unique<TCaged>();

    Progresso("Cursor TipoA");
    if (!FParTipoA) {
      FParTipoA = std::make_unique<pl::TParams>();
      FParTipoA->Add("CodigoCont", pl::ftInteger);
    }
    FParTipoA->ParamByName("CodigoCont").SetAsInteger(Responsavel);
    FCurTipoA = pl::ExecutarSQL("Contador02", *FParTipoA);
    // These three cursors are opened on first use and refreshed afterwards. Dropping them here
    // makes the first use in this run execute the query anew with this run's parameters.
    FCurTotalFuncExist.reset();
    ACurFuncSalario.reset();
    FCurFuncEscala.reset();

    Progresso("Cursor TipoB");
    // Cursors B and C select from CLCCAGED, so they come after PreencherTabelaTrabalho. Cursor B
    // must also be open before record A is written, because A carries its row count.
    AbrirCursorTipoB();
    Progresso("Cursor TipoC");
    AbrirCursorTipoC();
    CarregarCursoresAuxiliares();
    // The contact of record Z is looked up by Contato, independently of Responsavel, which
    // identifies the accountant of record A; the two may be different people.
    FCurTipoZ = pl::ExecutarSQL("Select NOMECONT, EMAIL, INSCRFEDERAL from Contador where CodigoCont = :pCodigoCont",
                                pl::Variant(static_cast<int>(Contato)));

    Progresso("Gerar Tipo A");
    GerarRegistroA(*caged);
    Progresso("Gerar Tipo B");
    GerarRegistrosB(*caged);
    Progresso("Gerar Tipo Z");
    GerarRegistroZ(*caged);

    // The cursors are released before their source rows are deleted. The warning about
    // establishments without record B also reads those rows, which is why it runs inside
    // GerarRegistrosB and not after this point.
    LiberarRecursos();
    pl::ExecutarSQLDireto("DELETE FROM CLCCAGED T WHERE " + FiltroIDCalculo());
    con->ControleConexao(controleAnterior);
    con->Commit(1);
  } catch (...) {
    // Cleanup on failure: a second error in the delete or in the rollback is swallowed, so that
    // the rethrow below passes on the original exception and the caller sees the real cause.
    LiberarRecursos();
    try {
      pl::ExecutarSQLDireto("DELETE FROM CLCCAGED T WHERE " + FiltroIDCalculo());
    } catch (...) {
      // the rollback below removes the rows as well
    }
    con->ControleConexao(controleAnterior);
    try {
      con->RollBack(1);
    } catch (...) {
    }
    throw;
  }
  return caged;
}

// Fills CLCCAGED with one row per movement by joining up to three selects with UNION: hires,
// transfers and terminations. The selects must list the same columns in the same order, because
// the insert and the ORDER BY go by position.
void TmoxOCaged::PreencherTabelaTrabalho(const std::string& empresas) {
  const std::string id = std::to_string(FIDCalculo);
  // Month and year come from DataInicial alone, so the recorded pay is that of the month in which
  // the period starts.
  const std::string M = pl::ValorParaSQL(pl::MonthOf(DataInicial), pl::kTipoCampoInteiro);
  const std::string Y = pl::ValorParaSQL(pl::YearOf(DataInicial), pl::kTipoCampoInteiro);
  const std::string DI = Data(DataInicial);
  const std::string DF = Data(DataFinal);
  // The fragments are placed straight after other conditions; WHERE 1 = 1 gives the company filter
  // something to follow, and an empty fragment leaves the statement valid.
  auto filtroEmpresa = [&](const char* coluna) {
    return FEmpIncl.empty() ? std::string() : pl::FilterInterval(coluna, empresas);
  };
  const std::string filtroEstab = FFilIncl.empty() ? std::string() : pl::FilterInterval("FL.CodigoEstab", Estabs);
  const std::string filtroFunc = FFunIncl.empty() ? std::string() : pl::FilterInterval("F.CodigoFuncContr", Funcs);
  std::string seguro;
  // Only types 0 and 4 split the contracts by unemployment insurance: 4 takes those marked '1' and
  // 0 takes the others, a null counting as '0'. With types 1 to 3, or for the report, both groups
  // enter the table.
  if ((TipoCaged == 0 || TipoCaged == 4) && !Relatorio)
    seguro = std::string(" AND coalesce(f.RecebSeguroDesemprego, '0') = '") + (TipoCaged == 4 ? "1" : "0") + "'";
  // A LEFT JOIN, so a movement without recorded pay stays in the table with a null value;
  // Remuneracao later falls back to the salary for it.
  auto remuneracao = [&](const char* alias) {
    return std::string(" LEFT JOIN CagedRemun cr ON (cr.CodigoEmpresa = ") + alias + ".CodigoEmpresa AND cr.CodigoFuncContr = " +
           alias + ".CodigoFuncContr AND EXTRACT(MONTH FROM cr.Compet) = " + M + " AND EXTRACT(YEAR FROM cr.Compet) = " +
           Y + ")";
  };

  std::vector<std::string> partes;
  // Hires: the location row must start on the admission date itself, which gives the establishment
  // where the contract began and its movement type. A hire has no termination date, and that null
  // is what tells it from a termination later.
  partes.push_back(
      "SELECT " + id + " AS IDCalculo, f.CodigoEmpresa, fl.CodigoEstab, f.CodigoFuncContr, f.DataAdm,"
      " CAST(NULL AS DATE) AS DataDem, CAST(fl.TipoAdmCaged AS INTEGER) AS TipoMov, cr.ValorRemun"
      " FROM FuncContrato f"
      " JOIN TipoContrato tc ON (tc.CodigoTipoContr = f.CodigoTipoContr AND tc.ConstaCAGED = '1')"
      " JOIN FuncLocal fl ON (fl.CodigoEmpresa = f.CodigoEmpresa AND fl.CodigoFuncContr = f.CodigoFuncContr"
      " AND fl.DataTransf = f.DataAdm AND fl.TipoAdmCaged IS NOT NULL)" +
      remuneracao("f") + " WHERE 1 = 1" + filtroEmpresa("f.CodigoEmpresa") + " AND f.DataAdm BETWEEN " + DI + " AND " +
      DF + seguro + filtroEstab + filtroFunc);
  // Transfers: the transfer date goes into the DataAdm column, so the movement record shows it as
  // its admission date. With several transfers in the period only the latest one up to DataFinal
  // is kept. Type 4 takes transfers only for the report.
  if ((TipoCaged >= 0 && TipoCaged <= 3) || Relatorio)
    partes.push_back(
        "SELECT " + id + " AS IDCalculo, f.CodigoEmpresa, fl.CodigoEstab, f.CodigoFuncContr, fl.DataTransf,"
        " CAST(NULL AS DATE) AS DataDem, CAST(fl.TipoAdmCaged AS INTEGER) AS TipoMov, cr.ValorRemun"
        " FROM FuncLocal fl"
        " JOIN FuncContrato f ON (f.CodigoEmpresa = fl.CodigoEmpresa AND f.CodigoFuncContr = fl.CodigoFuncContr)"
        " JOIN TipoContrato tc ON (tc.CodigoTipoContr = f.CodigoTipoContr AND tc.ConstaCAGED = '1')" +
        remuneracao("fl") + " WHERE 1 = 1" + filtroEmpresa("fl.CodigoEmpresa") + " AND fl.DataTransf BETWEEN " + DI +
        " AND " + DF + " AND fl.TipoTransf = 1" + seguro +
        " AND fl.TipoAdmCaged IS NOT NULL"
        " AND fl.DataTransf = (SELECT MAX(x.DataTransf) FROM FuncLocal x WHERE x.CodigoEmpresa = fl.CodigoEmpresa"
        " AND x.CodigoFuncContr = fl.CodigoFuncContr AND x.TipoTransf = 1 AND x.DataTransf <= " + DF + ")" +
        filtroEstab + filtroFunc);
  // Terminations: the period is tested on the date of the Rescisao row, while DataDem comes from
  // the contract. The latest location up to DataFinal decides the establishment. A null dismissal
  // reason fails the comparison with '36' and drops the row as well.
  if (TipoCaged != 4)
    partes.push_back(
        "SELECT " + id + " AS IDCalculo, f.CodigoEmpresa, fl.CodigoEstab, f.CodigoFuncContr, f.DataAdm, f.DataDem,"
        " CAST(r.TipoAfastCaged AS INTEGER) AS TipoMov, cr.ValorRemun"
        " FROM Rescisao r"
        " JOIN FuncContrato f ON (f.CodigoEmpresa = r.CodigoEmpresa AND f.CodigoFuncContr = r.CodigoFuncContr)"
        " JOIN TipoContrato tc ON (tc.CodigoTipoContr = f.CodigoTipoContr AND tc.ConstaCAGED = '1')"
        " JOIN FuncLocal fl ON (fl.CodigoEmpresa = f.CodigoEmpresa AND fl.CodigoFuncContr = f.CodigoFuncContr)" +
        remuneracao("r") +
        " JOIN CausaDemissao CD ON (CD.CodigoCausa = r.CodigoCausa)"
        " WHERE 1 = 1" +
        filtroEmpresa("r.CodigoEmpresa") + " AND r.DataResc BETWEEN " + DI + " AND " + DF +
        " AND r.TipoRescisao = 1 AND r.TipoAfastCaged IS NOT NULL AND CD.CodigoMotivoDeslig <> '36'"
        " AND fl.DataTransf = (SELECT MAX(x.DataTransf) FROM FuncLocal x WHERE x.CodigoEmpresa = f.CodigoEmpresa"
        " AND x.CodigoFuncContr = f.CodigoFuncContr AND x.DataTransf <= " + DF + ")" +
        filtroEstab + filtroFunc);

  std::string sql =
      "INSERT INTO CLCCAGED (IDCALCULO, CODIGOEMPRESA, CODIGOESTAB, CODIGOFUNCCONTR, DATAADM, DATADEM, TIPOMOV,"
      " REMUNERACAO) ";
  // UNION without ALL removes identical rows, so a hire that also qualifies as a transfer with the
  // same date, type and pay is inserted once.
  for (std::size_t i = 0; i < partes.size(); ++i) sql += (i ? " UNION " : "") + partes[i];
  sql += " ORDER BY 1, 2, 4, 3, 6 DESC, 7";
  pl::ExecutarSQLDireto(sql);
}

// One row per establishment with movements, thanks to DISTINCT. The inner joins leave out an
// establishment without a street type or without its CfgEstabMox row; such an establishment gets
// no record B and AvisarEstabelecimentosSemRegistroB reports it. The ORDER BY fixes the order, and
// so the sequence numbers, of the B records.
void TmoxOCaged::AbrirCursorTipoB() {
  FCurTipoB = pl::ExecutarSQL(
      "SELECT DISTINCT es.TipoInscr, es.InscrFederal, t.CodigoEmpresa, t.CodigoEstab, cef.PrimeiraDeclCaged,"
      " es.DataAlterEnder, es.CepEnderEstab, es.CodigoAtivFederal, TL.DESCRTIPOLOGR AS DESCRTIPOLOGRAD,"
      " es.EnderEstab AS EnderecoEstab, es.NumEnderEstab, es.ComplEnderEstab, es.BairroEnderEstab, es.DDDFone,"
      " es.NumeroFone, es.Email, es.SiglaEstado"
      " FROM CLCCAGED t"
      " JOIN Estab es ON (es.CodigoEmpresa = t.CodigoEmpresa AND es.CodigoEstab = t.CodigoEstab)"
      " JOIN TIPOLOGRADOURO TL ON (TL.CODIGOTIPOLOGR = es.CODIGOTIPOLOGR)"
      " JOIN CfgEstabMox cef ON (cef.CodigoEmpresa = t.CodigoEmpresa AND cef.CodigoEstab = t.CodigoEstab)"
      " WHERE " + FiltroIDCalculo() + " AND es.TipoInscr <> 1"
      " ORDER BY 1, 2, 3, 4");
}

// Asks the opposite of AbrirCursorTipoB: the same joins, but as LEFT JOINs and keeping the rows
// where one of them found nothing. A join added to that cursor needs its counterpart here, or
// establishments would vanish without a warning.
void TmoxOCaged::AvisarEstabelecimentosSemRegistroB() {
  // The establishments whose movements have no record B to stand under: the
  // user completes their registration and declares them.
  auto ds = pl::ExecutarSQL(
      "SELECT DISTINCT t.CodigoEmpresa, t.CodigoEstab,"
      " CASE WHEN TL.CODIGOTIPOLOGR IS NULL THEN 1 ELSE 0 END AS SEMLOGRADOURO,"
      " CASE WHEN cef.CodigoEstab IS NULL THEN 1 ELSE 0 END AS SEMCONFIGURACAO"
      " FROM CLCCAGED t"
      " JOIN Estab es ON (es.CodigoEmpresa = t.CodigoEmpresa AND es.CodigoEstab = t.CodigoEstab)"
      " LEFT JOIN TIPOLOGRADOURO TL ON (TL.CODIGOTIPOLOGR = es.CODIGOTIPOLOGR)"
      " LEFT JOIN CfgEstabMox cef ON (cef.CodigoEmpresa = t.CodigoEmpresa AND cef.CodigoEstab = t.CodigoEstab)"
      " WHERE " + FiltroIDCalculo() + " AND es.TipoInscr <> 1"
      " AND (TL.CODIGOTIPOLOGR IS NULL OR cef.CodigoEstab IS NULL)"
      " ORDER BY 1, 2");
  for (ds->First(); !ds->Eof(); ds->Next()) {
    // The WHERE clause ensures that at least one of the two flags is 1, so the text never stays
    // empty; when both are, they are joined by " e ".
    std::string falta;
    if (Inteiro(*ds, "SEMLOGRADOURO") == 1) falta = "tipo de logradouro no endereço da filial";
    if (Inteiro(*ds, "SEMCONFIGURACAO") == 1)
      falta += std::string(falta.empty() ? "" : " e ") + "configuração da filial na folha (CfgEstabMox)";
    FAvisos->AddTituloMensagem(kTituloSemRegistroB, pl::ntMsgAviso);
    FAvisos->AddAviso("Filial " + std::to_string(Inteiro(*ds, "CODIGOESTAB")) + ": falta " + falta,
                      Inteiro(*ds, "CODIGOEMPRESA"));
  }
}

// One row per movement with everything record C needs. Position, schedule and person are inner
// joins, so a contract without a position or schedule started by DataFinal yields no movement
// record, while work card and exam are optional and read as null.
void TmoxOCaged::AbrirCursorTipoC() {
  const std::string id = std::to_string(FIDCalculo);
  const std::string DI = Data(DataInicial);
  const std::string DF = Data(DataFinal);
  // The exam of each contract of the run: the latest toxicological exam
  // (kind 7) when it has one, else its latest exam of kind 6; one row per
  // contract, with the laboratory, the physician and the council's state.
  const std::string tipoMantido =
      "CASE WHEN EXISTS (SELECT 1 FROM FUNCEXAMEMED A JOIN EXAMEMEDICO B ON (B.CODIGOEXAMEMED = A.CODIGOEXAMEMED)"
      " WHERE A.CODIGOEMPRESA = FEM.CODIGOEMPRESA AND A.CODIGOFUNCCONTR = FEM.CODIGOFUNCCONTR"
      " AND B.TIPOEXAMEMED = 7) THEN 7 ELSE 6 END";
  // Two MAX conditions keep a single exam: the latest date first, then the highest exam code among
  // those of that date. They are computed without the joins to laboratory and physician, so if the
  // latest exam lacks one of these, the exam fields come out empty and no older exam takes its
  // place.
  const std::string exame =
      " LEFT JOIN (SELECT FEM.CODIGOEMPRESA, FEM.CODIGOFUNCCONTR, FEM.NUMEROEXAMETOXICOLOGICO,"
      " FEM.DATAEXAME AS DATAEXAMEMEDICO, OE.INSCRFEDERAL AS CNPJLABORATORIO, EST.SIGLAESTADO AS UFCRM,"
      " TER.NUMEROREGIST AS CRM"
      " FROM FUNCEXAMEMED FEM"
      " JOIN EXAMEMEDICO EM ON (EM.CODIGOEXAMEMED = FEM.CODIGOEXAMEMED)"
      " JOIN FUNCCONTRATO FCX ON (FCX.CODIGOEMPRESA = FEM.CODIGOEMPRESA AND FCX.CODIGOFUNCCONTR = FEM.CODIGOFUNCCONTR)"
      " JOIN OUTRAEMPRESA OE ON (OE.CODIGOOUTEMP = FEM.CODIGOOUTEMPEMP)"
      " JOIN TERCEIRO TER ON (TER.CODIGOTERC = FEM.CODIGOTERC)"
      " JOIN CONSELHOPROFIS CP ON (CP.CODIGOCONSELHO = TER.CODIGOCONSELHO)"
      " JOIN ESTADO EST ON (EST.SIGLAESTADO = CP.SIGLAESTADO)"
      " WHERE EXISTS (SELECT 1 FROM CLCCAGED Z WHERE Z.IDCALCULO = " + id +
      " AND Z.CODIGOEMPRESA = FEM.CODIGOEMPRESA AND Z.CODIGOFUNCCONTR = FEM.CODIGOFUNCCONTR)"
      " AND EM.TIPOEXAMEMED = " + tipoMantido +
      " AND FEM.DATAEXAME = (SELECT MAX(A.DATAEXAME) FROM FUNCEXAMEMED A"
      " JOIN EXAMEMEDICO B ON (B.CODIGOEXAMEMED = A.CODIGOEXAMEMED)"
      " WHERE A.CODIGOEMPRESA = FEM.CODIGOEMPRESA AND A.CODIGOFUNCCONTR = FEM.CODIGOFUNCCONTR"
      " AND B.TIPOEXAMEMED = EM.TIPOEXAMEMED)"
      " AND FEM.CODIGOEXAMEMED = (SELECT MAX(A.CODIGOEXAMEMED) FROM FUNCEXAMEMED A"
      " JOIN EXAMEMEDICO B ON (B.CODIGOEXAMEMED = A.CODIGOEXAMEMED)"
      " WHERE A.CODIGOEMPRESA = FEM.CODIGOEMPRESA AND A.CODIGOFUNCCONTR = FEM.CODIGOFUNCCONTR"
      " AND B.TIPOEXAMEMED = EM.TIPOEXAMEMED AND A.DATAEXAME = FEM.DATAEXAME)"
      ") EX ON (EX.CODIGOEMPRESA = t.CodigoEmpresa AND EX.CODIGOFUNCCONTR = t.CodigoFuncContr)";

  std::string condicao;
  // Type 4 narrows the rows to movement type 20 of insured contracts admitted in the period. Types
  // 0 to 3 accept both insurance values, and rows with any other value only when they are
  // terminations or have a transfer in the period. Other types add no condition.
  if (TipoCaged == 4)
    condicao = " AND coalesce(f.RecebSeguroDesemprego, '0') = '1' AND f.DATAADM BETWEEN " + DI + " AND " + DF +
               " AND f.RECEBSEGURODESEMPREGO = '1' AND t.TipoMov = 20";
  else if (TipoCaged >= 0 && TipoCaged <= 3)
    condicao = " AND (coalesce(f.RecebSeguroDesemprego, '0') = '0' OR coalesce(f.RecebSeguroDesemprego, '0') = '1'"
               " OR t.DataDem IS NOT NULL OR EXISTS (SELECT 1 FROM FuncLocal x WHERE x.CodigoEmpresa = t.CodigoEmpresa"
               " AND x.CodigoFuncContr = t.CodigoFuncContr AND x.TipoTransf = 1 AND x.DataTransf BETWEEN " + DI +
               " AND " + DF + " AND x.DataTransf <> f.DataAdm))";

  FCurTipoC = pl::ExecutarSQL(
      "SELECT es.TipoInscr, es.InscrFederal, t.CodigoEmpresa, t.CodigoEstab, t.CodigoFuncContr, fp.NomeFunc,"
      " fp.PisFunc, fp.Sexo, fp.DataNasc, fp.GrauInstr, FTD.NumeroCTPS, FTD.SerieCTPS, FTD.SiglaEstadoCTPS,"
      " fp.RacaCor, fp.DefFisica, fp.DefVisual, fp.DefAuditiva, fp.DefMental, fp.DefIntelectual, fp.DefReabilitado,"
      " c.CBO, e.CargaHorMensal, t.Remuneracao, t.DataAdm, t.DataDem, t.TipoMov, f.Categoria, fp.CPFFUNC,"
      " fp.CEP AS CEPFUNC, EX.NUMEROEXAMETOXICOLOGICO, EX.DATAEXAMEMEDICO, EX.CNPJLABORATORIO, EX.UFCRM, EX.CRM,"
      " f.RecebSeguroDesemprego, f.CodigoTipoContr, fe.RegimeJor, f.CategEsocial"
      " FROM CLCCAGED t"
      " JOIN FuncContrato f ON (f.CodigoEmpresa = t.CodigoEmpresa AND f.CodigoFuncContr = t.CodigoFuncContr)"
      " LEFT JOIN FUNCCTPS FTD ON (FTD.CodigoEmpresa = t.CodigoEmpresa AND FTD.CodigoFuncContr = t.CodigoFuncContr"
      " AND FTD.DATAINICIAL = (SELECT MAX(x.DATAINICIAL) FROM FUNCCTPS x WHERE x.CodigoEmpresa = t.CodigoEmpresa"
      " AND x.CodigoFuncContr = t.CodigoFuncContr))"
      " JOIN FuncCargo fc ON (fc.CodigoEmpresa = t.CodigoEmpresa AND fc.CodigoFuncContr = t.CodigoFuncContr"
      " AND fc.DataInicial = (SELECT MAX(x.DataInicial) FROM FuncCargo x WHERE x.CodigoEmpresa = t.CodigoEmpresa"
      " AND x.CodigoFuncContr = t.CodigoFuncContr AND x.DataInicial <= " + DF + "))"
      " JOIN Cargo c ON (c.CodigoCargo = fc.CodigoCargo)"
      " JOIN FuncEscala fe ON (fe.CodigoEmpresa = t.CodigoEmpresa AND fe.CodigoFuncContr = t.CodigoFuncContr"
      " AND fe.DataInicial = (SELECT MAX(x.DataInicial) FROM FuncEscala x WHERE x.CodigoEmpresa = t.CodigoEmpresa"
      " AND x.CodigoFuncContr = t.CodigoFuncContr AND x.DataInicial <= " + DF + "))"
      " JOIN Escala e ON (e.CodigoEscala = fe.CodigoEscala)"
      " JOIN FuncPessoa fp ON (fp.CodigoFuncPessoa = f.CodigoFuncPessoa)"
      " JOIN Estab es ON (es.CodigoEmpresa = t.CodigoEmpresa AND es.CodigoEstab = t.CodigoEstab AND es.TipoInscr <> 1)" +
      exame + " WHERE " + FiltroIDCalculo() + condicao +
      " ORDER BY es.TipoInscr, es.InscrFederal, t.CodigoEmpresa, t.CodigoFuncContr, t.CodigoEstab, t.DataDem DESC,"
      " t.TipoMov");
  // Each establishment record takes the movements of its own company and
  // establishment: contract, termination before admission, movement type.
  FCurTipoC->AddIndex("IdxEstab", "CODIGOEMPRESA;CODIGOESTAB;CODIGOFUNCCONTR;DATADEM;TIPOMOV", "DATADEM");
  // The index replaces the order of the query. GerarRegistrosC depends on it twice: FindKey
  // searches by its first two fields, and the rows of an establishment must lie together for the
  // loop to stop at the right place.
  FCurTipoC->SetIndexName("IdxEstab");
}

void TmoxOCaged::CarregarCursoresAuxiliares() { CarregarCursorTipoContrato(); }

void TmoxOCaged::CarregarCursorTipoContrato() {
  FCurTipoContrato = pl::ExecutarSQL(
      "SELECT CODIGOTIPOCONTR , DESCRTIPOCONTR , TIPOCONTR , CATEGORIA , CALCULAINSS , CALCULAINSSEMP , CALCULAIRRF ,"
      " CALCULAFGTS , PERCFGTS , PERCADICFGTS , CALCULAPIS , CONSTARAIS , CODIGODIRFERIAS , CODIGOTABINSS ,"
      " CONSTACAGED , CONSTASEFIP , PROPORCCALCULO13DIA , PROPORCCALCULOFERIASDIA , CATEGESOCIAL , VINCULO ,"
      " CALCULAVALETRANSP , BOLSISTA FROM TIPOCONTRATO ");
  // GerarInformacaoTrabalhoParcial searches by this field with FindKey, so the index has to be
  // active before the first movement record is filled.
  FCurTipoContrato->SetIndexFieldNames("CODIGOTIPOCONTR");
}

// Lists the contracts that held a position with one of these CBO prefixes and have no exam of kind
// 6 or 7. Positions are joined without a date, so a past driver's job counts here too;
// GerarRegistrosC therefore checks the CBO of the current row before it searches this list.
void TmoxOCaged::BuscarMotoristasSemExameToxicologico(const std::string& empresas) {
  std::string sql =
      "SELECT FC.CODIGOEMPRESA, FC.CODIGOFUNCCONTR, C.CBO"
      " FROM FUNCCONTRATO FC"
      " JOIN FUNCCARGO FCA ON (FCA.CODIGOEMPRESA = FC.CODIGOEMPRESA AND FCA.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR)"
      " JOIN CARGO C ON (C.CODIGOCARGO = FCA.CODIGOCARGO)"
      " WHERE {SUBSTRING(C.CBO, 1, 4)} IN ('7823', '7824', '7825')"
      " AND NOT EXISTS (SELECT 1 FROM FUNCEXAMEMED X JOIN EXAMEMEDICO Y ON (Y.CODIGOEXAMEMED = X.CODIGOEXAMEMED)"
      " WHERE X.CODIGOEMPRESA = FC.CODIGOEMPRESA AND X.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR"
      " AND Y.TIPOEXAMEMED IN (6, 7))";
  if (!FEmpIncl.empty()) sql += pl::FilterInterval("FC.CODIGOEMPRESA", empresas);
  if (!FFunIncl.empty()) sql += pl::FilterInterval("FC.CODIGOFUNCCONTR", Funcs);
  sql += " ORDER BY 1, 2";
  FCurMotoristaSemExameToxicologico = pl::ExecutarSQL(sql);
  FCurMotoristaSemExameToxicologico->SetIndexFieldNames("CODIGOEMPRESA;CODIGOFUNCCONTR");
}

// Looks up the contract of the row on which FCurTipoC stands, so it must be called before the
// cursor moves on. The order of the two values is that of the index set in
// BuscarMotoristasSemExameToxicologico.
bool TmoxOCaged::VerificarMotoristaSemExameToxicologico() {
  if (!FCurMotoristaSemExameToxicologico || FCurMotoristaSemExameToxicologico->IsEmpty()) return false;
  return FCurMotoristaSemExameToxicologico->FindKey(
      {pl::Variant(Inteiro(*FCurTipoC, "CODIGOEMPRESA")), pl::Variant(Inteiro(*FCurTipoC, "CODIGOFUNCCONTR"))});
}

void TmoxOCaged::GerarRegistroA(TCaged& caged) {
  pl::TnClientDataSet& a = *FCurTipoA;
  a.First();
  // An accountant that is not found reads as empty fields.
  if (a.Eof()) a.LimparBuffers();
  caged.TipoRegistroA = "A";
  caged.Leiaute = "L2009";
  caged.FillerA1.clear();
  caged.MeioFisico = MeioFisico;
  caged.Autorizacao = Autoriz;
  // Month before year in one number: March 2019 gives 3 * 10000 + 2019 = 32019, again without the
  // leading zero.
  caged.Competencia = pl::MonthOf(DataInicial) * 10000 + pl::YearOf(DataInicial);
  // 2 tells that the address changed within the period, 1 that it did not or that no change date
  // is known.
  caged.Alteracao = EntreDatas(a.FieldByName("DATAALTERENDER"), DataInicial, DataFinal) ? 2 : 1;
  caged.Sequencia = 1;
  caged.TipoInscricao = Inteiro(a, "TIPOINSCR");
  caged.NumeroInscricao = NumeroDosDigitos(Texto(a, "INSCRFEDERAL"));
  caged.Nome = PrepararString(Texto(a, "NOMECONT"));
  // A zero house number is left out of the accountant's address, unlike the establishment's
  // address, where "SN" takes its place.
  const int numero = Inteiro(a, "NUMENDERCONT");
  caged.Endereco = PrepararString(Juntar({Texto(a, "LOGRADCONT"), Texto(a, "ENDERECOCONT"),
                                          numero == 0 ? std::string() : std::to_string(numero),
                                          Texto(a, "COMPLENDERCONT")}));
  caged.CEP = InteiroDosDigitos(Texto(a, "CEPENDERCONT"));
  caged.UF = Texto(a, "SIGLAESTADO");
  caged.DDD = InteiroDosDigitos(Texto(a, "DDDFONE"));
  caged.Telefone = NumeroDosDigitos(Texto(a, "NUMEROFONE"));
  caged.Ramal = InteiroDosDigitos(Texto(a, "RAMAL"));
  caged.TotalEstabelecimentos = FCurTipoB->RecordCount();
  caged.TotalMovimentacoes = 0;  // counted as the movement records are written
  caged.FillerA2.clear();
}

// Writes one record B for each row of cursor B and lets GerarRegistrosC add its movements at once,
// since both draw from FSequencia: a B must have its number before its first C gets one.
void TmoxOCaged::GerarRegistrosB(TCaged& caged) {
  pl::TnClientDataSet& b = *FCurTipoB;
  if (FProgresso) FProgresso->Progresso(0, b.RecordCount());
  int movimentos = 0;
  for (b.First(); !b.Eof(); b.Next()) {
    const int empresa = Inteiro(b, "CODIGOEMPRESA");
    const int estab = Inteiro(b, "CODIGOESTAB");
    Progresso("Emp: " + std::to_string(empresa) + " Filial: " + std::to_string(estab));

    ++FSequencia;
    // The reference r stays in use until the movements have been added; the next record B is
    // appended only in the next turn of the loop.
    TRegB& r = caged.GetRegB(caged.AddRegB());
    r.CodigoEmpresa = empresa;
    r.CodigoEstab = estab;
    r.TipoRegistro = "B";
    r.TipoIdentificador = Inteiro(b, "TIPOINSCR");
    r.NumeroIdentificador = NumeroDosDigitos(Texto(b, "INSCRFEDERAL"));
    r.Sequencia = FSequencia;
    const pl::TField* primeira = b.FieldByName("PRIMEIRADECLCAGED");
    // The whole OR is the condition of the choice. A first declaration equal to DataInicial also
    // gives 1, so repeating the run for that same period still marks it as the first; any other
    // date gives 2.
    r.PrimeiraDeclaracao =
        primeira->IsNull() || pl::DateOf(primeira->AsDateTime()) == pl::DateOf(DataInicial) ? 1 : 2;
    r.Alteracao = EntreDatas(b.FieldByName("DATAALTERENDER"), DataInicial, DataFinal) ? 2 : 1;
    r.CEP = InteiroDosDigitos(Texto(b, "CEPENDERESTAB"));
    r.Nome = PrepararString(pl::NomeEmpresa(empresa, false));
    std::string numero = pl::Trim(Texto(b, "NUMENDERESTAB"));
    int n = 0;
    // An empty number and one that is numerically zero, such as "000", become "SN". A text such as
    // "12A" does not convert and is kept as it is.
    if (numero.empty() || (pl::TryStrToInt(numero, n) && n == 0)) numero = "SN";
    r.Endereco = PrepararString(
        Juntar({Texto(b, "DESCRTIPOLOGRAD"), Texto(b, "ENDERECOESTAB"), numero, Texto(b, "COMPLENDERESTAB")}));
    r.Bairro = PrepararString(Texto(b, "BAIRROENDERESTAB"));
    r.UF = Texto(b, "SIGLAESTADO");

    if (!FParTotalFuncExist) {
      FParTotalFuncExist = std::make_unique<pl::TParams>();
      FParTotalFuncExist->Add("CodigoEmpresa", pl::ftInteger);
      FParTotalFuncExist->Add("DataInicial", pl::ftDate);
      FParTotalFuncExist->Add("CodigoEstab", pl::ftInteger);
    }
    FParTotalFuncExist->ParamByName("CodigoEmpresa").SetAsInteger(empresa);
    FParTotalFuncExist->ParamByName("DataInicial").SetAsDate(DataInicial);
    FParTotalFuncExist->ParamByName("CodigoEstab").SetAsInteger(estab);
    // The query is executed for the first establishment and afterwards only refreshed with the new
    // parameters, so all three must be set before either call.
    if (!FCurTotalFuncExist)
      FCurTotalFuncExist = pl::ExecutarSQL("Funcionario08", *FParTotalFuncExist);
    else
      pl::RefreshSQL(*FCurTotalFuncExist, *FParTotalFuncExist);
    r.TotalEmpregadosExistentes = FCurTotalFuncExist->IsEmpty() ? 0 : Inteiro(*FCurTotalFuncExist, "TOTALFUNCEXIST");

    const pl::Variant enquad = pl::nDMSQLDataSet().PegarValorCampo(
        "CFGEMPRESAKIV", "TIPOENQUAD", "CODIGOEMPRESA = " + pl::ValorParaSQL(empresa, pl::kTipoCampoInteiro));
    if (enquad.IsClear())
      r.Porte.clear();
    else {
      const std::string v = pl::Trim(enquad.AsString());
      // Codes 1 and 3 trade places between the table and the record, and any other value passes
      // unchanged. An absent value leaves the field empty instead of choosing a size.
      r.Porte = v == "3" ? "1" : v == "1" ? "3" : v;
    }
    int atividade = 0;
    // Only the first seven digits count: "62.01-5/01" gives 6201501. Without any digits the
    // activity is 0.
    const std::string digitosAtiv = pl::LimparStrToInteger(Texto(b, "CODIGOATIVFEDERAL")).substr(0, 7);
    r.AtividadeEconomica = !digitosAtiv.empty() && pl::TryStrToInt(digitosAtiv, atividade) ? atividade : 0;
    r.DDD = InteiroDosDigitos(Texto(b, "DDDFONE"));
    r.Telefone = NumeroDosDigitos(Texto(b, "NUMEROFONE"));
    r.Email = pl::LowerCase(pl::LimparAcentuacao(Texto(b, "EMAIL")));

    if (!FParCfgEstabUpd) {
      FParCfgEstabUpd = std::make_unique<pl::TParams>();
      FParCfgEstabUpd->Add("DataInicial", pl::ftDateTime);
      FParCfgEstabUpd->Add("CodigoEmpresa", pl::ftInteger);
      FParCfgEstabUpd->Add("CodigoEstab", pl::ftInteger);
    }
    // Runs for each establishment that gets a record B, after PRIMEIRADECLCAGED has been read from
    // the cursor, so the value tested above is the one from before this statement.
    FParCfgEstabUpd->ParamByName("DataInicial").SetAsDateTime(DataInicial);
    FParCfgEstabUpd->ParamByName("CodigoEmpresa").SetAsInteger(empresa);
    FParCfgEstabUpd->ParamByName("CodigoEstab").SetAsInteger(estab);
    FSqlCfgEstabUpd->ExecDirect(*FParCfgEstabUpd);

    movimentos += GerarRegistrosC(r);
  }
  // Record A counts the movement records actually written under a record B.
  caged.TotalMovimentacoes = movimentos;
  AvisarEstabelecimentosSemRegistroB();
}

void TmoxOCaged::GerarRegistroZ(TCaged& caged) {
  // An empty type marks a declaration without record Z. It is cleared first, so when the contact
  // is not found the early return leaves that mark and the contact fields are not filled.
  caged.TipoRegistroZ.clear();
  pl::TnClientDataSet& z = *FCurTipoZ;
  z.First();
  if (z.Eof()) return;
  caged.TipoRegistroZ = "Z";
  caged.NomeContato = pl::UpperCase(pl::LimparAcentuacao(Texto(z, "NOMECONT")));
  caged.EmailContato = pl::UpperCase(pl::LimparAcentuacao(Texto(z, "EMAIL")));
  caged.InscricaoContato = pl::LimparStrToInteger(Texto(z, "INSCRFEDERAL"));
}

// Adds the movements of one establishment and returns how many were written. FindKey jumps to its
// first row, so the order of the B records need not match that of cursor C; an establishment
// without rows returns 0.
int TmoxOCaged::GerarRegistrosC(TRegB& regB) {
  pl::TnClientDataSet& c = *FCurTipoC;
  if (c.IsEmpty() || !c.FindKey({pl::Variant(regB.CodigoEmpresa), pl::Variant(regB.CodigoEstab)})) return 0;
  int gerados = 0;
  while (!c.Eof() && Inteiro(c, "CODIGOEMPRESA") == regB.CodigoEmpresa && Inteiro(c, "CODIGOESTAB") == regB.CodigoEstab) {
    // Every row of the establishment is checked, also those the adjustment
    // filter leaves out.
    if (pl::CboObrigadoAoExameToxicologicoMotorista(Texto(c, "CBO")) && VerificarMotoristaSemExameToxicologico()) {
      FAvisos->AddTituloMensagem(kTituloMotoristas, 1);
      FAvisos->AddAviso("", Inteiro(c, "CODIGOEMPRESA"), Inteiro(c, "CODIGOFUNCCONTR"));
    }
    bool manter = true;
    // The adjustment filter does not apply to types 0 and 4 or to the report, where every row is
    // kept. Otherwise Acerto 0 keeps the rows for which EhPercepcaoTramiteSD is false, 1 those for
    // which it is true, and any other value keeps them all.
    if (!(TipoCaged == 0 || TipoCaged == 4 || Relatorio)) {
      const pl::TField* adm = c.FieldByName("DATAADM");
      const bool e = pl::EhPercepcaoTramiteSD(Inteiro(c, "RECEBSEGURODESEMPREGO"), Inteiro(c, "TIPOMOV"),
                                              adm->IsNull() ? 0 : adm->AsDateTime(), DataInicial);
      if (Acerto == 0)
        manter = !e;
      else if (Acerto == 1)
        manter = e;
    }
    if (manter) {
      // Type 3 advances by two for each movement and the record takes the second number: after a
      // record B numbered 2 its movements get 4 and 6, and the next B gets 7. Rows left out use up
      // no number.
      FSequencia += TipoCaged == 3 ? 2 : 1;
      PreencherRegistroC(regB, regB.AddRegC());
      ++gerados;
    }
    // Must run for kept and skipped rows alike; inside the condition above, the first skipped row
    // would make the loop endless.
    MoverRegistroTipoC();
  }
  return gerados;
}

// Copies the current row of FCurTipoC into the record at indice. It neither moves the cursor nor
// changes FSequencia, so the caller must have advanced the number before and moves on afterwards.
void TmoxOCaged::PreencherRegistroC(TRegB& regB, int indice) {
  const pl::TnClientDataSet& c = *FCurTipoC;
  TRegC& r = regB.GetRegC(indice);
  r.CodigoFuncContr = Inteiro(c, "CODIGOFUNCCONTR");
  r.TipoRegistro = (TipoCaged == 0 || TipoCaged == 4) ? "C" : "X";
  r.TipoIdentificador = Inteiro(c, "TIPOINSCR");
  r.NumeroIdentificador = NumeroDosDigitos(Texto(c, "INSCRFEDERAL"));
  r.Sequencia = FSequencia;
  r.PIS = NumeroDosDigitos(Texto(c, "PISFUNC"));
  r.Sexo = CodigoSexo(Texto(c, "SEXO"));
  r.DataNascimento = DataComoNumero(c.FieldByName("DATANASC"));
  const int grau = Inteiro(c, "GRAUINSTR");
  // The upper codes shift down by one: 10 becomes 9, 11 becomes 10 and anything higher becomes 11.
  // Codes up to 9 stay as they are.
  r.GrauInstrucao = grau > 11 ? 11 : grau == 11 ? 10 : grau == 10 ? 9 : grau;
  r.Filler1.clear();
  r.Remuneracao = Remuneracao();
  // CARGAHORMENSAL is in minutes per month, and dividing by 300 turns it into weekly hours: 13200
  // minutes are 220 hours a month, and 13200 / 300 = 44. The integer division drops fractions of
  // an hour.
  r.HorasSemanais = GerarInformacaoHorasSemanais(Inteiro(c, "CARGAHORMENSAL") / 300, Inteiro(c, "CATEGESOCIAL"));
  r.DataAdmissao = DataComoNumero(c.FieldByName("DATAADM"));
  r.TipoMovimento = Inteiro(c, "TIPOMOV");
  const pl::TField* dem = c.FieldByName("DATADEM");
  // Only the day is kept; 0 means that the movement is not a termination.
  r.DiaDesligamento = dem->IsNull() ? 0 : pl::DayOf(dem->AsDateTime());
  r.Nome = PrepararString(Texto(c, "NOMEFUNC"));
  r.NumeroCTPS = Texto(c, "NUMEROCTPS");
  const std::string serie = Texto(c, "SERIECTPS");
  int serieNumero = 0;
  // A numeric series loses its first character and keeps up to five of the rest: "001234" gives
  // "01234". A series with other characters keeps its first four. The min holds the start within
  // the text, because substr throws when it begins beyond the end.
  r.SerieCTPS = pl::TryStrToInt(serie, serieNumero) ? serie.substr(std::min<std::size_t>(1, serie.size()), 5)
                                                     : serie.substr(0, 4);
  r.UFCTPS = Texto(c, "SIGLAESTADOCTPS");
  r.Atualizacao.clear();
  r.RacaCor = Inteiro(c, "RACACOR");
  r.Deficiencia = PegaDeficiencia();
  r.CBO = Texto(c, "CBO");
  // The category is accepted both as the text "07" and as the number 7, since leading zeros depend
  // on how it was registered.
  r.Aprendiz = pl::Trim(Texto(c, "CATEGORIA")) == "07" || Inteiro(c, "CATEGORIA") == 7 ? "1" : "2";
  r.CPF = NumeroDosDigitos(Texto(c, "CPFFUNC"));
  r.CEP = InteiroDosDigitos(Texto(c, "CEPFUNC"));
  r.NumeroExameToxicologico = Texto(c, "NUMEROEXAMETOXICOLOGICO");
  const pl::TField* exame = c.FieldByName("DATAEXAMEMEDICO");
  // Kept as text, so the leading zero survives: 5 March 2019 gives "05032019", where
  // DataComoNumero would give 5032019. Without an exam the text is empty, not a date of 1899.
  r.DataExameMedico = exame->IsNull() ? std::string() : pl::LimparStrToInteger(pl::FormatDateTime("dd/mm/yyyy", exame->AsDateTime()));
  r.CnpjLaboratorio = pl::LimparStrToInteger(Texto(c, "CNPJLABORATORIO"));
  r.UFCRM = Texto(c, "UFCRM");
  r.CRM = pl::LimparStrToAlphaNumeric(Texto(c, "CRM")).substr(0, 10);
  r.Filler2.clear();
  r.RecebSeguroDesemprego = Inteiro(c, "RECEBSEGURODESEMPREGO");
  const pl::TField* adm = c.FieldByName("DATAADM");
  r.DataAdm = adm->IsNull() ? 0 : adm->AsDateTime();
  r.TrabalhoParcial = GerarInformacaoTrabalhoParcial(Inteiro(c, "CODIGOTIPOCONTR"));
  r.Teletrabalho = GerarInformacaoTeleTrabalho(Inteiro(c, "REGIMEJOR"));
  r.TrabalhoIntermitente = GerarInformacaoTrabalhoIntermitente(Inteiro(c, "CATEGESOCIAL"));
}

// Returns the pay in centavos for the current row of FCurTipoC. The recorded amount wins when it
// is positive; otherwise the salary is brought to a monthly value according to its type, using the
// schedule for type 5.
std::int64_t TmoxOCaged::Remuneracao() {
  const pl::TnClientDataSet& c = *FCurTipoC;
  const pl::TField* rem = c.FieldByName("REMUNERACAO");
  std::int64_t r = rem->IsNull() ? 0 : CentavosDe(rem->AsFloat());
  if (r > 0) return r;
  // Nothing recorded by the calculation: the salary in force at the end of
  // the period decides.
  if (!FParFuncEscSal) {
    FParFuncEscSal = std::make_unique<pl::TParams>();
    FParFuncEscSal->Add("CodigoEmpresa", pl::ftInteger);
    FParFuncEscSal->Add("CodigoFuncContr", pl::ftInteger);
    FParFuncEscSal->Add("DataInicial", pl::ftDate);
    FParFuncEscSal->Add("DataFinal", pl::ftDate);
  }
  FParFuncEscSal->ParamByName("CodigoEmpresa").SetAsInteger(Inteiro(c, "CODIGOEMPRESA"));
  FParFuncEscSal->ParamByName("CodigoFuncContr").SetAsInteger(Inteiro(c, "CODIGOFUNCCONTR"));
  // Both limits are the last day, so the two queries look at that single date. The same parameter
  // set serves the salary and the schedule query.
  FParFuncEscSal->ParamByName("DataInicial").SetAsDate(DataFinal);
  FParFuncEscSal->ParamByName("DataFinal").SetAsDate(DataFinal);
  if (!ACurFuncSalario)
    ACurFuncSalario = pl::ExecutarSQL("FuncSalario03", *FParFuncEscSal);
  else
    pl::RefreshSQL(*ACurFuncSalario, *FParFuncEscSal);
  pl::TnClientDataSet& s = *ACurFuncSalario;
  if (s.IsEmpty()) return r;
  s.First();
  // Fields are read by position, so FuncSalario03 must keep the salary type as its third column
  // and the amount as its fourth.
  const int tipo = pl::VarToIntDef(s.Fields(2)->AsVariant(), 0);
  const double salario = s.Fields(3)->IsNull() ? 0.0 : s.Fields(3)->AsFloat();
  if (tipo == 5) {
    if (!FCurFuncEscala)
      FCurFuncEscala = pl::ExecutarSQL("FuncEscala05", *FParFuncEscSal);
    else
      pl::RefreshSQL(*FCurFuncEscala, *FParFuncEscSal);
    if (FCurFuncEscala->IsEmpty()) return r;
    FCurFuncEscala->First();
    const double carga = FCurFuncEscala->Fields(0)->IsNull() ? 0.0 : FCurFuncEscala->Fields(0)->AsFloat();
    // Type 5 is paid by the hour and carga is in minutes: 10.00 with 13200 minutes gives 10 *
    // 13200 / 60 * 100 = 220000 centavos, that is 2200.00.
    return ArredondarPar(salario * carga / 60.0 * 100.0);
  }
  // Type 4 is a daily amount over 30 days, times 100 for centavos: 100.00 gives 300000, that is
  // 3000.00. The remaining types count as monthly already.
  if (tipo == 4) return ArredondarPar(salario * 3000.0);
  return ArredondarPar(salario * 100.0);
}

// Collects one digit per marked condition and reduces them to a single code: none gives "0", one
// gives its own digit, and several give "5". Physical and visual together build "13" and so return
// "5".
std::string TmoxOCaged::PegaDeficiencia() {
  const pl::TnClientDataSet& c = *FCurTipoC;
  auto tem = [&](const char* campo) { return pl::Trim(Texto(c, campo)) == "1"; };
  std::string d;
  if (tem("DEFFISICA")) d += "1";
  if (tem("DEFAUDITIVA")) d += "2";
  if (tem("DEFVISUAL")) d += "3";
  if (tem("DEFMENTAL")) d += "4";
  if (tem("DEFINTELECTUAL")) d += "4";
  if (tem("DEFREABILITADO")) d += "6";
  if (d.empty()) return "0";
  return d.size() > 1 ? "5" : d;
}

// Answers 2, for no, also when the contract types could not be read or the code is not among them;
// only a type "03" that was found gives 1.
int TmoxOCaged::GerarInformacaoTrabalhoParcial(int codigoTipoContr) {
  if (!FCurTipoContrato || FCurTipoContrato->IsEmpty()) return 2;
  if (!FCurTipoContrato->FindKey({pl::Variant(codigoTipoContr)})) return 2;
  return pl::Trim(Texto(*FCurTipoContrato, "TIPOCONTR")) == "03" ? 1 : 2;
}

void TmoxOCaged::MoverRegistroTipoC() {
  FCurTipoC->Next();
  // At the end the buffers are emptied, so that a later read of the current row finds empty
  // fields, as GerarRegistroA does for an accountant that is not found.
  if (FCurTipoC->Eof()) FCurTipoC->LimparBuffers();
}

// Runs at the end of both the normal and the failing path, so it may meet cursors that were never
// opened. Parameters and the prepared update go as well, which makes the next run build everything
// from the start; a new cursor member belongs in this list.
void TmoxOCaged::LiberarRecursos() {
  for (auto* ds : {&FCurTipoA, &FCurTipoB, &FCurTipoC, &FCurTipoZ, &FCurFuncEscala, &ACurFuncSalario,
                   &FCurTotalFuncExist, &FCurMotoristaSemExameToxicologico, &FCurTipoContrato})
    pl::DestruirSQL(*ds);
  FParTipoA.reset();
  FParFuncEscSal.reset();
  FParTotalFuncExist.reset();
  FParCfgEstabUpd.reset();
  FSqlCfgEstabUpd.reset();
}
