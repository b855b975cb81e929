// The per-worker detail of the DCTFWeb consultation: one line per worker,
// category, group and contribution code with the S-5001 return's figures,
// the payroll's recorded ones and the ones of the current rules.
#include <string>
#include <utility>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/LeiturasMemorizadas.h"
#include "platform/db/SqlFiltros.h"
#include "staffdesk/dctfweb/nmoxFuncaoDCTFWeb.h"
#include "staffdesk/dctfweb/nmoxOConsultaDCTFWeb.h"
#include "staffdesk/dctfweb/nmoxSqlDCTFWeb.h"
#include "wagebase/dctfweb/nMoxDadosCfgEmpresaMox.h"
#include "wagebase/dctfweb/nMoxDadosGPS.h"
#include "wagebase/dctfweb/nMoxDadosOrganograma.h"
#include "wagebase/dctfweb/nMoxDadosOutraEmpresa.h"
#include "wagebase/shared-rules/ReceitaAnexoIV.h"
#include "wagebase/shared-rules/nMoxCalculoINSSReceita.h"
#include "wagecore/run-and-flow/nmoxPercentualDevidoGPS.h"

namespace {

// Short readers for map fields, used throughout the calculations below.
double F(const pl::MapField& f) { return f->AsFloat(); }
// Null, or a value that is not a number, becomes 0, so a missing code can still be compared or
// used in a key.
int I(const pl::MapField& f) { return pl::VarToIntDef(f->AsVariant(), 0); }
bool Em(int v, std::initializer_list<int> l) {
  for (int x : l)
    if (x == v) return true;
  return false;
}

// A processed return that no processed transaction rectifies.
std::string RetornoValido(const char* r) {
  // The alias is a parameter because the same condition serves the main queries and the nested
  // ones that look for contracts without a return. It starts with AND and must follow another
  // condition.
  const std::string a(r);
  return " AND EXISTS (SELECT 1 FROM ESOCIALTRANSACAO TV WHERE TV.CODIGOEMPRESA = " + a +
         ".CODIGOEMPRESA AND TV.CODIGOESOCIALTRANSACAO = " + a +
         ".CODIGOESOCIALTRANSACAO AND TV.STATUS IN (8, 15) AND TV.EVENTO <> 'S-3000')"
         " AND NOT EXISTS (SELECT 1 FROM ESOCIALTRANSACAO TR WHERE TR.CODIGOEMPRESA = " + a +
         ".CODIGOEMPRESA AND TR.CODIGOESOCIALTRANSACAORETIF = " + a + ".CODIGOESOCIALTRANSACAO"
         " AND TR.STATUS IN (8, 15))";
}

// The child tables of a return are tied by company, transaction and event; the sequence numbers
// are added by the caller where needed.
std::string Mesmo(const char* a, const char* b) {
  const std::string x(a), y(b);
  return x + ".CODIGOEMPRESA = " + y + ".CODIGOEMPRESA AND " + x + ".CODIGOESOCIALTRANSACAO = " + y +
         ".CODIGOESOCIALTRANSACAO AND " + x + ".EVENTO = " + y + ".EVENTO";
}

// The S-5001 return of the period and its rows below the worker.
std::string FilhosRetorno(bool terceiro) {
  // After the establishment row the joins are LEFT, so a return without category or base rows
  // still yields a line. The columns missing there arrive as null and are handled while the lines
  // are written.
  std::string s =
      " JOIN ESOCIALRET5001IDEESTABLOT EL ON " + Mesmo("EL", "R") +
      " LEFT JOIN ESOCIALRET5001INFOCATEGINCID IC ON " + Mesmo("IC", "EL") + " AND IC.SEQESTABLOT = EL.SEQEVENTO" +
      " LEFT JOIN ESOCIALRET5001INFOBASECS B ON " + Mesmo("B", "IC") +
      " AND B.SEQESTABLOT = IC.SEQESTABLOT AND B.SEQEVENTO = IC.SEQEVENTO";
  // Appended to the join condition and not to the WHERE, so a provider without such a value keeps
  // a row with a null type.
  if (terceiro) s += " AND B.TPVALOR IN (11, 21)";
  s += " LEFT JOIN ESOCIALRET5001INFOCPCALC CP ON " + Mesmo("CP", "R") + " AND CP.SEQEVENTO = IC.SEQEVENTO";
  // The provider query returns fixed values in the columns of this table, so it does not join it.
  if (!terceiro)
    s += " LEFT JOIN ESOCIALRET5001CALCTERC CT ON " + Mesmo("CT", "IC") +
         " AND CT.SEQESTABLOT = IC.SEQESTABLOT AND CT.SEQEVENTO = IC.SEQEVENTO";
  return s;
}

// The dates are parameters, so the annual calculation can widen the range without another text.
const char* const kPeriodoRetorno =
    " AND R.PERAPUR BETWEEN :pDataInicial AND :pDataFinal AND R.INDAPURACAO = :pIndApuracao";

// A contract's code inside the S-1200's list of contracts.
const char* const kContratoNaLista =
    " AND (',' || REPLACE(REPLACE(S.CONTRATOEMPREGADO, ';', ','), ' ', '') || ',') LIKE"
    " ('%,' || CAST(FC.CODIGOFUNCCONTR AS VARCHAR(20)) || ',%')";

// Contracts admitted by the end and not terminated before the month, unless
// calculated in it; category rows of the contract's registration.
const char* const kContratoNoPeriodo =
    " AND FC.DATAADM <= :pDataFinalHis AND (FC.DATADEM IS NULL OR FC.DATADEM >= :pInicioMesHis"
    " OR EXISTS (SELECT 1 FROM FUNCPERCALCULO FPC JOIN PERIODOCALCULO PCH ON PCH.CODIGOEMPRESA = FPC.CODIGOEMPRESA"
    " AND PCH.CODIGOPERCALCULO = FPC.CODIGOPERCALCULO WHERE FPC.CODIGOEMPRESA = FC.CODIGOEMPRESA"
    " AND FPC.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR AND PCH.COMPET = :pInicioMesHis))";

// Keeps a person's two contracts apart: a category row with a registration goes to the contract
// that has it, and one without goes by category. A null category is the empty side of the LEFT
// JOIN and is let through.
const char* const kCategoriaDoContrato =
    " AND (IC.CODCATEG IS NULL OR IC.MATRICULA = FC.MATRICULAESOCIAL"
    " OR ((IC.MATRICULA IS NULL OR IC.MATRICULA = '') AND IC.CODCATEG = FC.CATEGESOCIAL))";

// The place is the latest transfer up to the reference date. A contract without any transfer
// stays, with a null establishment.
const char* const kLocal =
    " LEFT JOIN FUNCLOCAL FL ON FL.CODIGOEMPRESA = FC.CODIGOEMPRESA AND FL.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR"
    " AND FL.DATATRANSF = (SELECT MAX(FL2.DATATRANSF) FROM FUNCLOCAL FL2 WHERE FL2.CODIGOEMPRESA = FC.CODIGOEMPRESA"
    " AND FL2.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR AND FL2.DATATRANSF <= :pDataFinalHis)";

// The UNION needs the same twenty columns in the same order in each branch, and the final ORDER BY
// names them by number. A column added or moved here must be changed in the other two lists and in
// those numbers.
std::string ColunasEmpregado() {
  return "SELECT FC.CODIGOEMPRESA, R.CODIGOESOCIALTRANSACAO, CAST(:pDataInicial AS DATE) AS COMPET, FL.CODIGOESTAB,"
         " 1 AS TIPOCADASTRO, CAST(EL.CODLOTACAO AS INTEGER) AS CODIGOLOTACAO, FC.CODIGOFUNCCONTR,"
         " IC.CODCATEG, CAST(CP.TPCR AS INTEGER) AS CODIGORECEITACONTRIB, IC.MATRICULA, FP.NOMEFUNC, CP.VRCPSEG,"
         " CP.VRDESCSEG, B.IND13 AS IND13DESC, B.TPVALOR AS TPVALORDESC, B.VALOR AS VALORDESC,"
         " CAST(CT.TPCR AS INTEGER) AS CODIGORECEITATERC, CT.VRCSSEGTERC AS VALORTERC, CT.VRDESCTERC AS VALORDESCTER,"
         " R.PERAPUR";
}

// The S-5001 texts of the four branches ("%0:s": the employees' filter,
// "%2:s" the same on the return's company, "%1:s": the providers').
std::string SqlRetorno5001(bool pg) {
  // The contract list is wrapped in commas before the search: "12; 34" becomes ",12,34,", where
  // contract 12 is found and contract 1 is not. The company filter is put on the return, the table
  // the search starts from.
  const std::string empregadoS1200 =
      ColunasEmpregado() +
      // From the returns of the period to the person of the CPF and to her
      // contracts the sending lists (on Firebird the company is matched
      // without its index, so that the contracts are reached through the
      // person; PostgreSQL plans the plain form well).
      " FROM ESOCIALEVENTORETORNO5001 R JOIN ESOCIALDADOSS1200 S ON S.CODIGOEMPRESA = R.CODIGOEMPRESA"
      " AND S.CODIGOESOCIALTRANSACAO = R.CODIGOESOCIALTRANSACAO"
      " JOIN FUNCPESSOA FP ON FP.CPFFUNC = S.CPFFUNC"
      " JOIN FUNCCONTRATO FC ON FC.CODIGOFUNCPESSOA = FP.CODIGOFUNCPESSOA AND FC.CODIGOEMPRESA" +
      std::string(pg ? "" : " + 0") + " = S.CODIGOEMPRESA" +
      std::string(kContratoNaLista) + FilhosRetorno(false) + kLocal + " WHERE %2:s" + kPeriodoRetorno +
      RetornoValido("R") + kContratoNoPeriodo + kCategoriaDoContrato;
  // A termination names its contract directly, so no list has to be searched and the walk can
  // start at the contract.
  const std::string empregadoS2299 =
      ColunasEmpregado() +
      " FROM FUNCCONTRATO FC JOIN FUNCPESSOA FP ON FP.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA"
      " JOIN ESOCIALDADOSS2299 S ON S.CODIGOEMPRESA = FC.CODIGOEMPRESA AND S.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR"
      " JOIN ESOCIALEVENTORETORNO5001 R ON R.CODIGOEMPRESA = S.CODIGOEMPRESA"
      " AND R.CODIGOESOCIALTRANSACAO = S.CODIGOESOCIALTRANSACAO" +
      FilhosRetorno(false) + kLocal + " WHERE %0:s" + kPeriodoRetorno + RetornoValido("R") + kContratoNoPeriodo +
      kCategoriaDoContrato;
  // Contracts of the period with no valid return by either route. They get one row with zero
  // amounts and a null value type, so the worker still appears and can be compared with the
  // payroll's figures.
  const std::string semRetorno =
      "SELECT FC.CODIGOEMPRESA, CAST(NULL AS BIGINT) AS CODIGOESOCIALTRANSACAO, CAST(:pDataInicial AS DATE) AS COMPET,"
      " CAST(NULL AS INTEGER) AS CODIGOESTAB, 1 AS TIPOCADASTRO, 0 AS CODIGOLOTACAO, FC.CODIGOFUNCCONTR,"
      " FC.CATEGESOCIAL AS CODCATEG, 0 AS CODIGORECEITACONTRIB, FC.MATRICULAESOCIAL AS MATRICULA, FP.NOMEFUNC,"
      " CAST(0 AS NUMERIC(18,2)) AS VRCPSEG, CAST(0 AS NUMERIC(18,2)) AS VRDESCSEG, CAST(NULL AS SMALLINT) AS IND13DESC,"
      " CAST(NULL AS SMALLINT) AS TPVALORDESC, CAST(0 AS NUMERIC(18,2)) AS VALORDESC,"
      " CAST(NULL AS INTEGER) AS CODIGORECEITATERC, CAST(0 AS NUMERIC(18,2)) AS VALORTERC,"
      " CAST(0 AS NUMERIC(18,2)) AS VALORDESCTER, CAST(NULL AS DATE) AS PERAPUR"
      " FROM FUNCCONTRATO FC JOIN FUNCPESSOA FP ON FP.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA"
      " WHERE %0:s" + std::string(kContratoNoPeriodo) +
      // The sendings of the worker first, then their returns by key.
      " AND NOT EXISTS (SELECT 1 FROM ESOCIALDADOSS1200 S"
      " WHERE S.CODIGOEMPRESA = FC.CODIGOEMPRESA AND S.CPFFUNC = FP.CPFFUNC" + kContratoNaLista +
      " AND EXISTS (SELECT 1 FROM ESOCIALEVENTORETORNO5001 R WHERE R.CODIGOEMPRESA = S.CODIGOEMPRESA"
      " AND R.CODIGOESOCIALTRANSACAO = S.CODIGOESOCIALTRANSACAO" + kPeriodoRetorno + RetornoValido("R") + "))"
      " AND NOT EXISTS (SELECT 1 FROM ESOCIALDADOSS2299 S"
      " WHERE S.CODIGOEMPRESA = FC.CODIGOEMPRESA AND S.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR"
      " AND EXISTS (SELECT 1 FROM ESOCIALEVENTORETORNO5001 R WHERE R.CODIGOEMPRESA = S.CODIGOEMPRESA"
      " AND R.CODIGOESOCIALTRANSACAO = S.CODIGOESOCIALTRANSACAO" + kPeriodoRetorno + RetornoValido("R") + "))";
  // Providers are reached through their payments of the period and a sending whose contract list
  // is empty. The CPF is stripped of dots and hyphens to match the sending's. The fixed 2 in
  // TIPOCADASTRO keeps a provider apart from an employee with the same number.
  const std::string terceiro =
      "SELECT TPGTO.CODIGOEMPRESA, R.CODIGOESOCIALTRANSACAO, CAST(:pDataInicial AS DATE) AS COMPET, TPGTO.CODIGOESTAB,"
      " 2 AS TIPOCADASTRO, CAST(EL.CODLOTACAO AS INTEGER) AS CODIGOLOTACAO, T.CODIGOTERC AS CODIGOFUNCCONTR,"
      " IC.CODCATEG, CAST(CP.TPCR AS INTEGER) AS CODIGORECEITACONTRIB,"
      " CAST(T.CODIGOTERC AS VARCHAR(30)) AS MATRICULA, T.NOMETERC AS NOMEFUNC, CP.VRCPSEG, CP.VRDESCSEG,"
      " B.IND13 AS IND13DESC, B.TPVALOR AS TPVALORDESC, B.VALOR AS VALORDESC, CAST(NULL AS INTEGER) AS CODIGORECEITATERC,"
      " CAST(0 AS NUMERIC(18,2)) AS VALORTERC, CAST(0 AS NUMERIC(18,2)) AS VALORDESCTER, R.PERAPUR"
      " FROM TERCEIRO T JOIN TERCEIROPGTO TPGTO ON TPGTO.CODIGOTERC = T.CODIGOTERC"
      " AND TPGTO.COMPET BETWEEN :pDataInicial AND :pDataFinal"
      " JOIN ESOCIALDADOSS1200 S ON S.CODIGOEMPRESA = TPGTO.CODIGOEMPRESA"
      " AND (S.CONTRATOEMPREGADO IS NULL OR S.CONTRATOEMPREGADO = '')"
      " AND S.CPFFUNC = {REPLACE({REPLACE(T.CPFTERC, '.', '')}, '-', '')}"
      " JOIN ESOCIALEVENTORETORNO5001 R ON R.CODIGOEMPRESA = S.CODIGOEMPRESA"
      " AND R.CODIGOESOCIALTRANSACAO = S.CODIGOESOCIALTRANSACAO AND R.CPFTRAB = S.CPFFUNC" +
      FilhosRetorno(true) + " WHERE %1:s" + kPeriodoRetorno + RetornoValido("R") +
      " AND (IC.CODCATEG IS NULL OR IC.CODCATEG = T.CATEGESOCIAL)";
  // UNION also drops rows equal in all twenty columns. The positions stand for company, lotação,
  // period, contribution code, category, registration and transaction, the same order as the index
  // set after loading.
  return empregadoS1200 + " UNION " + empregadoS2299 + " UNION " + semRetorno + " UNION " + terceiro +
         " ORDER BY 1, 6, 20, 9, 8, 10, 2";
}

// Substituto: the tax module's scope of the company's judicial INSS process in the period — read from its
// process rows ("0", every contribution, when it has none).
std::string PegarAbrangeciaProcessoJudicialINSSEmpresa(int empresa, pl::TDateTime dataFinal,
                                                       pl::TDateTime dataInicial) {
  pl::TParams p;
  p.Add("pCodigoEmpresa").SetValue(empresa);
  p.Add("PDATAFINAL").SetValue(pl::Variant::FromDate(pl::DateOf(dataFinal)));
  p.Add("PDATAINICIAL").SetValue(pl::Variant::FromDate(pl::DateOf(dataInicial)));
  auto ds = pl::ExecutarSQL(TnmoxOConsultaDCTFWeb::PegarSQLProcessos(), p);
  // No process row means the scope "0"; rows that exist but hold null are skipped below and are
  // not turned into "0".
  if (ds->IsEmpty()) return "0";
  std::string r;
  for (ds->First(); !ds->Eof(); ds->Next()) {
    if (ds->FieldByName("ABRANGENCIADECISAO")->IsNull()) continue;
    // Scopes are joined with semicolons: rows with 1, null and 3 give "1;3".
    r += (r.empty() ? "" : ";") + ds->FieldByName("ABRANGENCIADECISAO")->AsString();
  }
  return r;
}

// The GPS table of a worker's place: the other company's own table, else the organogram classification's,
// else the establishment's.
int PegarCodigoTabGPS(int empresa, int estab, int outEmp, int /*porte*/, const std::string& classif) {
  // Selects the other company on a shared object, and only when there is one. The caller has to
  // select it again for workers without another company.
  if (outEmp > 0) {
    TnDadosOutraEmpresa& o = *TnDadosOutraEmpresaSingleton::GetInstance();
    o.SetCodigoEmpresa(empresa);
    o.SetCodigoOutEmp(outEmp);
    // Both conditions are needed; otherwise the search goes on to the organogram and the
    // establishment.
    if (o.PossuiGPS && o.CodigoTabGPS > 0) return o.CodigoTabGPS;
  }
  // Read once per place while the workers' lines are written.
  if (!pl::Trim(classif).empty()) {
    // The answer is remembered while PopularCursorTovaris keeps its scope open, so thousands of
    // workers of one place cost one read.
    const auto org = pl::PrimeiroValorMemorizado(
        "SELECT CODIGOTABGPS FROM ORGANOGRAMA WHERE CODIGOEMPRESA = :E AND CODIGOESTAB = :S AND CLASSIFORGAN = :C",
        pl::Variant{empresa, estab, classif});
    // A row with a null or zero table counts as not configured and falls through to the
    // establishment.
    if (org && pl::VarToIntDef(*org, 0) > 0) return pl::VarToIntDef(*org, 0);
  }
  const auto cfg = pl::PrimeiroValorMemorizado(
      "SELECT CODIGOTABGPS FROM CFGESTABMOX WHERE CODIGOEMPRESA = :E AND CODIGOESTAB = :S", pl::Variant{empresa, estab});
  // 0 tells the caller that no table was found at any of the three levels.
  return cfg ? pl::VarToIntDef(*cfg, 0) : 0;
}

// Substituto: the tax module's concomitant activities — the company's size option in force at the date.
int PegarAtividadeComitanteEmpresa(int empresa, pl::TDateTime data) {
  // The inner MAX picks the latest option not after the date, so a later change of size does not
  // affect an earlier competence. Without an option, or with a text that is no number, the answer
  // is 0.
  auto c = pl::ExecutarSQL(
      "SELECT C.ATIVCOMCOMITANTE FROM CFGEMPRESAMOXOPCAO C WHERE C.CODIGOEMPRESA = :E AND C.DATAOPCAO ="
      " (SELECT MAX(C1.DATAOPCAO) FROM CFGEMPRESAMOXOPCAO C1 WHERE C1.CODIGOEMPRESA = C.CODIGOEMPRESA"
      " AND C1.DATAOPCAO <= :D)",
      pl::Variant{empresa, pl::Variant::FromDate(pl::DateOf(data))});
  return c->IsEmpty() ? 0 : pl::StrToIntDef(pl::Trim(c->Fields(0)->AsString()), 0);
}

// The annex IV share of the company's integrated Simples revenue.
double PegarPercentAnexoIV(int empresa, pl::TDateTime de, pl::TDateTime ate) {
  // The result is a percentage; PegarPercentuaisAnexoIV divides it by 100 before use.
  return PercentualReceitaAnexoIV(empresa, de, ate);
}

}  // namespace

TnmoxOConsultaCategoriaeSocial5001DCTFWeb::~TnmoxOConsultaCategoriaeSocial5001DCTFWeb() = default;

// The text is stored in the line and is the last part of its key. Both walks must take it from
// here, trailing space included, or the payroll's figures would not find the return's line.
std::string TnmoxOConsultaCategoriaeSocial5001DCTFWeb::DescricaoTipoCadastro(int ATipoCadastro) {
  return ATipoCadastro == 1 ? "Empregado" : "Terceiro ";
}

// The numbers are those of the pModoExibicao list: 1 bases, 2 calculated values, 3 values by the
// current rule, 4 suspension.
bool TnmoxOConsultaCategoriaeSocial5001DCTFWeb::Opcao(int n) const {
  return pl::BitLigado(FParamsDCTFweb.ModoExibicao, static_cast<std::int64_t>(n));
}

std::string TnmoxOConsultaCategoriaeSocial5001DCTFWeb::FiltroEmpresas(const char* AAlias, bool AComAnd) const {
  const std::string coluna = std::string(AAlias) + ".CodigoEmpresa";
  const std::string f = pl::FilterInterval(coluna, pl::Trim(FParamsDCTFweb.Empresas), pl::tiNumeric, 0, AComAnd);
  // The text follows WHERE directly and more conditions with AND come after it, so an empty filter
  // has to be replaced by a condition that is true.
  if (!AComAnd && pl::Trim(f).empty()) return "1 = 1";
  return f;
}

void TnmoxOConsultaCategoriaeSocial5001DCTFWeb::MapearCampos() {
  FMap = &FClientDataSet->Map<TMapCategoriaeSocial5001>();
}

// All cursors are loaded before any line is written, because the walk over the returns already
// looks into the payroll detail for missing contribution codes.
void TnmoxOConsultaCategoriaeSocial5001DCTFWeb::CarregarDados() {
  TnmoxOConsultaDCTFWeb::CarregarDados();
  CarregarRetorno5001();
  CarregarDetalheINSS();
  CarregarAdicionaisEAcrescimoSAT();
}

void TnmoxOConsultaCategoriaeSocial5001DCTFWeb::CarregarRetorno5001() {
  // Reference date for contracts, places and the period's end. With a competence of March 2024 it
  // is 31 March for the monthly calculation and 31 December for the annual one.
  const pl::TDateTime dh = pl::DateOf(Anual() ? pl::EndOfTheYear(FParamsDCTFweb.DataFinal)
                                               : pl::EndOfTheMonth(FParamsDCTFweb.DataFinal));
  const pl::TnDMConexao* con = pl::nDMConexao();
  // Without a connection object the text in the form for Firebird is used.
  std::string sql = SqlRetorno5001(con && con->PegarTipoCon() == pl::TTipoCon::PostgreSQL);
  sql = pl::StringReplace(sql, "%0:s",
                          FiltroEmpresas("FC", false) + Filtro("FC.CodigoFuncContr", FParamsDCTFweb.ContratoFuncionarios));
  // The company condition sits on the return, but the contract condition stays on the contract,
  // since the return row has no contract of its own to filter by.
  sql = pl::StringReplace(sql, "%2:s",
                          FiltroEmpresas("R", false) + Filtro("FC.CodigoFuncContr", FParamsDCTFweb.ContratoFuncionarios));
  sql = pl::StringReplace(sql, "%1:s",
                          FiltroEmpresas("TPGTO", false) + Filtro("T.CODIGOTERC", FParamsDCTFweb.ContratoTerceiros));
  pl::TParams p;
  p.Add("pDataInicial").SetValue(pl::Variant::FromDate(PeriodoInicial()));
  // In the annual calculation the range is stretched to the year's end, so that a return filed
  // under any month after the start is included.
  p.Add("pDataFinal").SetValue(pl::Variant::FromDate(Anual() ? dh : PeriodoFinal()));
  p.Add("pIndApuracao").SetValue(static_cast<int>(FParamsDCTFweb.IndApuracao));
  p.Add("pDataFinalHis").SetValue(pl::Variant::FromDate(dh));
  // First day of the reference date's month, so 1 December for the annual calculation. A contract
  // terminated earlier than this needs a calculation in that month to be listed.
  p.Add("pInicioMesHis").SetValue(pl::Variant::FromDate(pl::StartOfTheMonth(dh)));
  FCurDado = pl::ExecutarSQL(sql, p);
  // Same order as the query's ORDER BY.
  FCurDado->SetIndexFieldNames("CODIGOEMPRESA;CODIGOLOTACAO;PERAPUR;CODIGORECEITACONTRIB;CODCATEG;MATRICULA;CODIGOESOCIALTRANSACAO");
  FMapDado = &FCurDado->Map<TMapDado5001>();
}

// Loads the payroll side twice: once with pComProcesso "1" as the main detail, and once with "0"
// as the set the suspension figures are taken from. Both use the same map type, so a field can be
// read from either by one member pointer.
void TnmoxOConsultaCategoriaeSocial5001DCTFWeb::CarregarDetalheINSS() {
  auto params = [&](int comProcesso) {
    pl::TParams p;
    p.Add("pDataFinal").SetValue(pl::Variant::FromDate(pl::DateOf(FParamsDCTFweb.DataFinal)));
    p.Add("pDataInicial").SetValue(pl::Variant::FromDate(pl::DateOf(FParamsDCTFweb.DataInicial)));
    p.Add("pEscrituracao").SetValue(static_cast<int>(FParamsDCTFweb.IndApuracao));
    p.Add("pComProcesso").SetValue(std::to_string(comProcesso));
    return p;
  };
  // Built with a leading AND, as it replaces a marker line inside a WHERE that already has
  // conditions.
  const std::string empresa = FiltroEmpresas("IC", true) + Filtro("IC.CodigoFuncContr", FParamsDCTFweb.ContratoFuncionarios);
  const std::string terceiro =
      FiltroEmpresas("Tpgto", true) + Filtro("T.CODIGOTERC", FParamsDCTFweb.ContratoTerceiros);
  std::string sql = TnmoxSqlDCTFWeb::SqlDetalheINSSFuncionario5001();
  sql = pl::StringReplace(sql, TnmoxSqlDCTFWeb::kLinhaEmpresa, empresa, pl::rfReplaceAll | pl::rfIgnoreCase);
  sql = pl::StringReplace(sql, TnmoxSqlDCTFWeb::kLinhaEmpresaTerceiro, terceiro, pl::rfReplaceAll | pl::rfIgnoreCase);
  FCurDetalheInss = pl::ExecutarSQL(sql, params(1));
  FCurDetalheInss->SetIndexFieldNames("CODIGOEMPRESA;COMPET;TPCR;CODIGOFUNCCONTR;TIPOCADASTRO;CODIGOLOTACAO");
  FMapDet = &FCurDetalheInss->Map<TMapDetalheINSS>();
  std::string proc = TnmoxSqlDCTFWeb::SqlDetalheINSSFuncionarioProcesso5001();
  proc = pl::StringReplace(proc, TnmoxSqlDCTFWeb::kLinhaEmpresa, empresa, pl::rfReplaceAll | pl::rfIgnoreCase);
  FCurDetalheInssProc = pl::ExecutarSQL(proc, params(0));
  // The search in PopularLinhaTovaris passes the first eight of these ten fields, so establishment
  // and lotação only order the rows that match.
  FCurDetalheInssProc->SetIndexFieldNames(
      "CODIGOEMPRESA;COMPET;TPCR;CODIGOFUNCCONTR;TIPOCADASTRO;CATEGORIAESOCIALAGRUPADO;CATEGESOCIAL;GRUPOOBRA;"
      "CODIGOESTAB;CODIGOLOTACAO");
  FMapProc = &FCurDetalheInssProc->Map<TMapDetalheINSS>();
}

// Loads what CalcularAcrescimoSAT needs. For each contract the subquery keeps the latest
// additional record that began by the final date, so the later search by company and contract gets
// the one in force.
void TnmoxOConsultaCategoriaeSocial5001DCTFWeb::CarregarAdicionaisEAcrescimoSAT() {
  const std::string filtro =
      FiltroEmpresas("A", false) + Filtro("A.CodigoFuncContr", FParamsDCTFweb.ContratoFuncionarios);
  FCurFuncAdicional = pl::ExecutarSQL(
      "select A.CodigoEmpresa,A.CodigoFuncContr,A.DataInicial,A.PercInsalub,A.PercPericul,A.AgenteNocivo,"
      "A.PercInNatura,A.PercTransf,A.PercEspec from FuncAdicional A where " + filtro +
          "  and A.DataInicial = (select max(B.DataInicial)from FuncAdicional B where B.CodigoEmpresa = "
          "A.CodigoEmpresa and B.CodigoFuncContr = A.CodigoFuncContr and B.DataInicial <= cast(:pDataFinal as date)) "
          "order by 1, 2, 3 ",
      pl::Variant::FromDate(pl::DateOf(FParamsDCTFweb.DataFinal)));
  FCurFuncAdicional->SetIndexFieldNames("CODIGOEMPRESA;CODIGOFUNCCONTR");
  // The rates in force in the competence: the latest before the next month.
  FcurAcrescimoSAT = pl::ExecutarSQL(
      "AcrescimoSAT01", pl::Variant::FromDate(pl::IncMonth(pl::StartOfTheMonth(FParamsDCTFweb.DataInicial), 1)));
  // CalcularAcrescimoSAT reads the current row without moving the cursor, so it must be placed
  // here.
  FcurAcrescimoSAT->First();
}

// The returns go first and create the lines. The payroll walk then finds them by the same key,
// adds the system's side and sets the final status; in the other order the comparison would be
// made before both sides are known.
void TnmoxOConsultaCategoriaeSocial5001DCTFWeb::PopularDados() {
  TnmoxOConsultaDCTFWeb::PopularDados();
  PopularRetorno5001();
  PopularCursorTovaris();
}

void TnmoxOConsultaCategoriaeSocial5001DCTFWeb::PopularRetorno5001() {
  pl::TnClientDataSet& c = *FCurDado;
  pl::TnClientDataSet& o = *FClientDataSet;
  TMapCategoriaeSocial5001& m = *FMap;
  const TMapDado5001& d = *FMapDado;
  for (c.First(); !c.Eof(); c.Next()) {
    const pl::TDateTime compet = CompetLinha(d.Compet->AsDateTime());
    const int categoria = I(d.Codcateg);
    // A null contribution code is read as 0, and the category then decides the group.
    FDadosGrupo = FuncaoDCTFWeb->PegarGrupo(I(d.CodigoReceitaContrib), categoria);
    const TnTipoValor tipo =
        d.tpValorDesc->IsNull() ? ntvNenhum : TnTipoValorEnum::ValueToEnum(d.tpValorDesc->AsInteger());
    const std::string tipoCadastro = DescricaoTipoCadastro(I(d.TipoCadastro));
    int codigo = 0;
    // On the worker screen the code stays 0, so codes of the same group share one line; the group
    // was already taken from the real code above.
    if (!FParamsDCTFweb.EhSoTrabalhador) {
      if (!d.CodigoReceitaContrib->IsNull()) {
        codigo = I(d.CodigoReceitaContrib);
      } else if (FCurDetalheInss->Locate("CODIGOEMPRESA;COMPET;CATEGESOCIAL;CODIGOFUNCCONTR",
                                         pl::Variant{I(d.CodigoEmpresa), pl::Variant::FromDate(compet), categoria,
                                                     I(d.CodigoFuncContr)})) {
        // Locate has moved the payroll cursor to the matching row, so its map can be read
        // directly. If none matches, the code remains 0.
        codigo = pl::StrToIntDef(pl::Trim(FMapDet->TPCR->AsString()), 0);
      }
    }
    const int empresa = I(d.CodigoEmpresa), contrato = I(d.CodigoFuncContr);
    // The order is that of the dataset's index, and group and category go in as text because the
    // fields are text.
    if (o.FindKey({pl::Variant(empresa), pl::Variant::FromDate(compet), pl::Variant(std::to_string(FDadosGrupo.Codigo)),
                   pl::Variant(codigo), pl::Variant(std::to_string(categoria)), pl::Variant(contrato),
                   pl::Variant(tipoCadastro)})) {
      o.Edit();
    } else {
      o.Append();
      m.CodigoEmpresa->SetAsInteger(empresa);
      m.CodigoeSocialTransacao->SetAsLargeInt(d.CodigoeSocialTransacao->IsNull() ? 0
                                                                                 : d.CodigoeSocialTransacao->AsLargeInt());
      m.Compet->SetAsDateTime(compet);
      m.CodigoGrupo->SetAsString(std::to_string(FDadosGrupo.Codigo));
      m.CodigoEstab->SetAsInteger(I(d.CodigoEstab));
      m.CodigoLotacao->SetAsInteger(0);
      m.CodigoReceitaEstab->SetAsInteger(0);
      m.TipoCadastro->SetAsString(tipoCadastro);
      m.CategeSocial->SetAsString(std::to_string(categoria));
      m.CodigoReceitaContrib->SetAsInteger(codigo);
      m.CodigoFuncContr->SetAsInteger(contrato);
      m.Nome->SetAsString(d.NomeFunc->AsString());
      // Set at creation and not on later rows, because the sums below build on what earlier rows
      // of the same line left.
      for (const pl::MapField* f : {&m.VlrOriginal, &m.VlrSalFamilia, &m.VlrMaternidade, &m.VlrSuspensao})
        (*f)->SetAsFloat(0);
    }
    // Bases and suspended bases are added, since several value types count for one line: rows of
    // 1000 and 500 give a base of 1500. The other amounts are assigned, so a repeated row does not
    // double them. The contribution comes from vrcpseg and not from the row's value.
    if (EhTipoValorBase(tipo))
      m.Base->SetAsFloat(F(m.Base) + F(d.valorDesc));
    else if (tipo == ntvRecolhimentoPrevidenciaSocial)
      m.VlrOriginal->SetAsFloat(F(d.vrcpseg));
    else if (EhTipoValorBaseSuspensa(tipo))
      m.VlrSuspensao->SetAsFloat(F(m.VlrSuspensao) + F(d.valorDesc));
    else if (tipo == ntvSalarioFamilia)
      m.VlrSalFamilia->SetAsFloat(F(d.valorDesc));
    else if (tipo == ntvSalarioMaternidade)
      m.VlrMaternidade->SetAsFloat(F(d.valorDesc));
    // No row of the return feeds these five here; zeros keep the balance formula complete.
    for (const pl::MapField* f : {&m.VlrExclusao, &m.VlrParcelamento, &m.VlrCompesacao, &m.VlrRetencao, &m.VlrPagamento})
      (*f)->SetAsFloat(0);
    // On a new line the payroll's base is still unset and reads as 0. The payroll walk computes
    // the difference again.
    m.DiferencaBase->SetAsFloat(F(m.Base) - F(m.BaseEmpT));
    // The balance is written only with the calculated values chosen. An original of 500 with 50 of
    // family allowance and 100 suspended leaves 350.
    if (Opcao(2))
      m.VlrSaldoPagar->SetAsFloat(F(m.VlrOriginal) - (F(m.VlrExclusao) + F(m.VlrParcelamento) + F(m.VlrCompesacao) +
                                                      F(m.VlrSalFamilia) + F(m.VlrMaternidade) + F(m.VlrRetencao) +
                                                      F(m.VlrPagamento)) -
                                  F(m.VlrSuspensao));
    TnStatusDCTFWeb st;
    // With both options on, base and balance are added on each side and compared as one figure.
    // Without the bases the balances alone are compared.
    if (Opcao(1) && Opcao(2))
      st = PegarStatus(F(m.VlrSaldoPagar) + F(m.Base), F(m.VlrSaldoPagarT) + F(m.BaseEmpT));
    else if (Opcao(1))
      st = PegarStatus(F(m.Base), F(m.BaseEmpT));
    else
      st = PegarStatus(F(m.VlrSaldoPagar), F(m.VlrSaldoPagarT));
    // Provisional for lines the payroll walk reaches later; it stands for workers who appear in
    // the returns only.
    m.Status->SetAsInteger(st);
    o.Post();
  }
}

// Without a process row for the current line the answer is 0. Reading the map anyway would give
// the row left from an earlier search.
double TnmoxOConsultaCategoriaeSocial5001DCTFWeb::Proc(const pl::MapField TMapDetalheINSS::*campo) const {
  return FTemSuspensao ? F(FMapProc->*campo) : 0;
}

void TnmoxOConsultaCategoriaeSocial5001DCTFWeb::PopularCursorTovaris() {
  // The company's, place's and GPS table's rows are the same for thousands
  // of workers: read once for the walk.
  pl::TLeiturasMemorizadas leituras;
  // The scopes depend on the company and on the dates of the run, so the cache is emptied before
  // and after the walk.
  FAbrangencias.clear();
  // ForEach moves the payroll cursor; the method called for each row reads it through FMapDet.
  FCurDetalheInss->ForEach([this](pl::TnClientDataSet&) { PopularLinhaTovaris(); });
  FAbrangencias.clear();
}

// Handles one payroll row: finds or creates its line, points the shared company objects at its
// company, adds the recorded figures by contribution code, computes the current rule's figures and
// sets the status. The order matters, as later steps read fields and objects the earlier ones set.
void TnmoxOConsultaCategoriaeSocial5001DCTFWeb::PopularLinhaTovaris() {
  pl::TnClientDataSet& o = *FClientDataSet;
  TMapCategoriaeSocial5001& m = *FMap;
  const TMapDetalheINSS& d = *FMapDet;
  const int tpcr = pl::StrToIntDef(pl::Trim(d.TPCR->AsString()), 0);
  // The worker screen keys its lines with 0, but the group below is still taken from the real
  // code.
  const int codigoReceita = FParamsDCTFweb.EhSoTrabalhador ? 0 : tpcr;
  const int categoria = I(d.CategeSocial);
  FDadosGrupo = FuncaoDCTFWeb->PegarGrupo(tpcr, categoria);
  const std::string tipoCadastro = DescricaoTipoCadastro(I(d.TipoCadastro));
  const int empresa = I(d.CodigoEmpresa), contrato = I(d.CodigoFunccontr);
  const pl::TDateTime compet = d.Compet->AsDateTime();
  // Must build the key exactly as PopularRetorno5001 does, or the worker would get a second line
  // beside the return's.
  if (o.FindKey({pl::Variant(empresa), pl::Variant::FromDate(compet), pl::Variant(std::to_string(FDadosGrupo.Codigo)),
                 pl::Variant(codigoReceita), pl::Variant(std::to_string(categoria)), pl::Variant(contrato),
                 pl::Variant(tipoCadastro)})) {
    o.Edit();
  } else {
    const TMapDado5001& r = *FMapDado;
    const bool temRetorno = !FCurDado->IsEmpty();
    o.Append();
    m.CodigoEmpresa->SetAsInteger(temRetorno ? I(r.CodigoEmpresa) : empresa);
    m.CodigoeSocialTransacao->SetAsLargeInt(temRetorno && !r.CodigoeSocialTransacao->IsNull()
                                                ? r.CodigoeSocialTransacao->AsLargeInt()
                                                : 0);
    m.Compet->SetAsDateTime(compet);
    m.CodigoGrupo->SetAsString(std::to_string(FDadosGrupo.Codigo));
    m.CodigoEstab->SetAsInteger(1);
    m.CodigoLotacao->SetAsInteger(0);
    m.CodigoReceitaEstab->SetAsInteger(0);
    m.TipoCadastro->SetAsString(tipoCadastro);
    m.CategeSocial->SetAsString(std::to_string(categoria));
    m.CodigoReceitaContrib->SetAsInteger(codigoReceita);
    m.CodigoFuncContr->SetAsInteger(contrato);
    m.Nome->SetAsString(d.NomeFunc->AsString());
    for (const pl::MapField* f : {&m.VlrSuspensaoT, &m.VlrSalFamiliaT, &m.VlrMaternidadeT, &m.INSSParteEmpCal,
                                  &m.INSSParteSATCal, &m.ACresFAPCal})
      (*f)->SetAsFloat(0);
  }
  // Several contribution codes and thousands of workers share a company, so the process query runs
  // once for each company.
  auto abrangencia = FAbrangencias.find(empresa);
  if (abrangencia == FAbrangencias.end())
    abrangencia = FAbrangencias
                      .emplace(empresa, PegarAbrangeciaProcessoJudicialINSSEmpresa(empresa, FParamsDCTFweb.DataFinal,
                                                                                   FParamsDCTFweb.DataInicial))
                      .first;
  FAbrangeciaProcessoJudicialINSSEmpresa = abrangencia->second;
  // One shared object holds the company's settings. The calculation methods further down read it
  // without selecting a company, so it has to be set for each row before they are called.
  TnDadosCfgEmpresaMox& cfg = *TnDadosCfgEmpresaMoxSingleton::GetInstance();
  cfg.SetCodigoEmpresa(empresa);
  cfg.SetData(pl::DateOf(FParamsDCTFweb.DataFinal));

  // Looks for the same worker and code in the process set. The result steers everything below:
  // Proc answers 0 when nothing was found.
  FTemSuspensao = FCurDetalheInssProc->FindKey(
      {pl::Variant(empresa), pl::Variant::FromDate(compet), d.TPCR->AsVariant(), pl::Variant(contrato),
       d.TipoCadastro->AsVariant(), d.CategoriaeSocialAgrupado->AsVariant(), d.CategeSocial->AsVariant(),
       d.GrupoObra->AsVariant()});
  const double baseFunc = F(d.BaseInssfunc) + F(d.Baseinss13func);
  const bool va = categoria == 107 || categoria == 108;
  // Categories 107 and 108 have their own base field; for the others the base is the monthly one,
  // the 13th salary's and the maternity allowance together.
  const double baseEmp = va ? F(d.BaseINSSCVA) : F(d.BaseINSSEmp) + F(d.Baseinss13emp) + F(d.Auxiliomaternidade);
  const double baseEmpProc =
      va ? Proc(&TMapDetalheINSS::BaseINSSCVA)
         : Proc(&TMapDetalheINSS::BaseINSSEmp) + Proc(&TMapDetalheINSS::Baseinss13emp) +
               Proc(&TMapDetalheINSS::Auxiliomaternidade);
  // Adds to a field of the current line, so several payroll rows with one key accumulate.
  auto soma = [](const pl::MapField& f, double v) { f->SetAsFloat(f->AsFloat() + v); };

  // Each group of codes has its own source for base and original. The worker screen always takes
  // this first branch, because its code is 0.
  if (Em(codigoReceita, {108201, 109901, 109902, 108221}) || FParamsDCTFweb.EhSoTrabalhador) {
    soma(m.BaseEmpT, baseEmp);
    soma(m.BaseT, baseFunc);
    const double inss = F(d.ValorInss) + F(d.Valorinss13);
    soma(m.VlrOriginalT, inss);
    if (FTemSuspensao && inss > 0) {
      // Adding the difference replaces the recorded figure by the process one: with 300 recorded
      // and 220 in the process set, 300 and then -80 leave 220.
      soma(m.VlrOriginalT, (Proc(&TMapDetalheINSS::ValorInss) - F(d.ValorInss)) +
                               (Proc(&TMapDetalheINSS::Valorinss13) - F(d.Valorinss13)));
      soma(m.VlrSuspensaoT, F(m.BaseT) - F(m.BaseEmpT));
    }
    soma(m.VlrSalFamiliaT, F(d.SalFamilia));
    soma(m.VlrMaternidadeT, F(d.Auxiliomaternidade));
  } else if (Em(codigoReceita, {113801, 113803, 113804, 113805, 113806, 113807, 113821, 113822, 113823, 113827})) {
    double parte = F(d.InssParteEmp);
    double parteProc = Proc(&TMapDetalheINSS::InssParteEmp);
    // For providers the part is recalculated by the company's option. The process amount goes
    // through the same calculation with its own row's place, so both are on the same footing when
    // subtracted.
    if (I(d.TipoCadastro) == 2) {
      parte = CalcularINSSPorOpcaoEmpresa(empresa, I(d.CodigoEstab), I(d.CodigoOutEmp), compet,
                                          d.ClassifOrgan->AsString(), parte);
      if (FTemSuspensao)
        parteProc = CalcularINSSPorOpcaoEmpresa(I(FMapProc->CodigoEmpresa), I(FMapProc->CodigoEstab),
                                                I(FMapProc->CodigoOutEmp), FMapProc->Compet->AsDateTime(),
                                                FMapProc->ClassifOrgan->AsString(), parteProc);
    }
    // With a process part of 200 and an own part of 150, the original becomes 200 and the
    // suspension 50, and the balance formula comes back to the 150. Without a process row the own
    // part is the original and nothing is suspended.
    if (FTemSuspensao && parte > 0) {
      soma(m.VlrOriginalT, pl::TruncateValor(parteProc, 2));
      soma(m.VlrSuspensaoT, pl::TruncateValor(parteProc - parte, 2));
      soma(m.BaseEmpT, pl::TruncateValor(baseEmpProc, 2));
    } else {
      soma(m.BaseEmpT, pl::TruncateValor(baseEmp, 2));
      soma(m.VlrOriginalT, pl::TruncateValor(parte, 2));
    }
  } else if (Em(codigoReceita, {164601, 164621, 164602, 164622})) {
    // For these codes the base is taken without the maternity allowance, and the original is the
    // recorded RatFap.
    soma(m.BaseEmpT, F(d.BaseINSSEmp) + F(d.Baseinss13emp));
    soma(m.VlrOriginalT, F(d.RatFap));
    if (FTemSuspensao && F(d.RatFap) > 0) soma(m.VlrSuspensaoT, Proc(&TMapDetalheINSS::RatFap) - F(d.RatFap));
  } else if (codigoReceita == 165601 || codigoReceita == 165621) {
    soma(m.BaseEmpT, F(d.BaseINSSEmp) + F(d.Baseinss13emp));
    soma(m.VlrOriginalT, F(d.Percprevsocial));
    // Here the suspended amount is a column of the payroll row itself; the process set is not
    // consulted.
    soma(m.VlrSuspensaoT, F(d.PercPrevSocialRET));
  } else if (std::to_string(codigoReceita).find("1141") != std::string::npos) {
    // The contribution code carries the additional rate (as the category query does).
    soma(m.VlrOriginalT, F(d.AcresSat));
  }

  // Repeated from the return walk because the payroll base has just changed.
  m.DiferencaBase->SetAsFloat(F(m.Base) - F(m.BaseEmpT));
  soma(m.ACresSAT, F(d.AcresSat));
  soma(m.ACresFAP, F(d.Acresfap));
  soma(m.INSSParteSAT, F(d.INSSParteSAT));
  soma(m.INSSParteTerc, F(d.Inssparteterc));
  // Has to be added before CalcularValoresRegraAtual, which computes the employer's part only when
  // this recorded one is above zero.
  soma(m.INSSParteEmp, F(d.InssParteEmp));
  // Accumulates over the rows of the line, whereas the other current-rule figures are assigned by
  // the call below.
  soma(m.ACresSATCal, CalcularAcrescimoSAT());
  CalcularValoresRegraAtual();

  if (Opcao(2))
    m.VlrSaldoPagarT->SetAsFloat(F(m.VlrOriginalT) - (F(m.VlrExclusaoT) + F(m.VlrParcelamentoT) +
                                                      F(m.VlrSalFamiliaT) + F(m.VlrMaternidadeT) + F(m.VlrRetencaoT) +
                                                      F(m.VlrPagamentoT)) -
                                 F(m.VlrSuspensaoT));
  using U = TnmoxOConsultaDCTFWeb;
  // Recorded figure first, current-rule figure second; the loop uses this order for one side of
  // the comparison and the reverse for the other.
  const std::pair<const pl::MapField*, const pl::MapField*> pares[] = {{&m.ACresSAT, &m.ACresSATCal},
                                                                        {&m.ACresFAP, &m.ACresFAPCal},
                                                                        {&m.INSSParteSAT, &m.INSSParteSATCal},
                                                                        {&m.INSSParteTerc, &m.INSSParteTercCal},
                                                                        {&m.INSSParteEmp, &m.INSSParteEmpCal}};
  double e5 = 0, s5 = 0;
  for (const auto& [gravado, calculado] : pares) {
    e5 += U::UtilizarValorINSSCaluladoVirtualmenteOuCalculadoNaTovaris(F(*gravado), F(*calculado));
    s5 += U::UtilizarValorINSSCaluladoVirtualmenteOuCalculadoNaTovaris(F(*calculado), F(*gravado));
  }
  // The status compares the sum of just the column groups the user shows. With options 1 and 3,
  // base plus e5 stands against payroll base plus s5. If none of the three is on, the status
  // already in the line is kept.
  const bool o1 = Opcao(1), o2 = Opcao(2), o3 = Opcao(3);
  if (o1 || o2 || o3) {
    double e = 0, s = 0;
    if (o1) {
      e += F(m.Base);
      s += F(m.BaseEmpT);
    }
    if (o2) {
      e += F(m.VlrSaldoPagar);
      s += F(m.VlrSaldoPagarT);
    }
    if (o3) {
      e += e5;
      s += s5;
    }
    m.Status->SetAsInteger(PegarStatus(e, s));
  }
  // A line created from the return did not get this field set to zero, so it may still be null
  // when no branch above added to it.
  if (m.VlrSuspensaoT->IsNull()) m.VlrSuspensaoT->SetAsFloat(0);
  o.Post();
}

// Returns two fractions, the first for the month's base and the second for the 13th salary's; a
// share of 25 percent comes back as 0.25. It also sets AtividadeComitante on the shared organogram
// object, so callers must call it before they read that flag.
std::pair<double, double> TnmoxOConsultaCategoriaeSocial5001DCTFWeb::PegarPercentuaisAnexoIV() {
  TnDadosOrganograma& org = *TnDadosOrganogramaSingleton::GetInstance();
  const int empresa = I(FMapDet->CodigoEmpresa);
  const pl::TDateTime ini = FParamsDCTFweb.DataInicial;
  org.AtividadeComitante =
      pl::Trim(FMapDet->AtividadeSimples->AsString()) == "3" && PegarAtividadeComitanteEmpresa(empresa, ini) == 1;
  // The zeros are not used as shares: the callers test the flag and take the full base when it is
  // off.
  if (!org.AtividadeComitante) return {0, 0};
  // For an annual calculation dated 1 December 2021 the first share is November 2021's and the
  // second covers December 2020 to November 2021. Other cases use the month itself and its
  // calendar year.
  if (Anual() && ini >= pl::EncodeDate(2021, 12, 1))
    return {PegarPercentAnexoIV(empresa, pl::IncMonth(ini, -1), pl::IncMonth(ini, -1)) / 100,
            PegarPercentAnexoIV(empresa, pl::IncMonth(ini, -12), pl::IncMonth(ini, -1)) / 100};
  return {PegarPercentAnexoIV(empresa, ini, ini) / 100,
          PegarPercentAnexoIV(empresa, pl::StartOfTheYear(ini), pl::EndOfTheYear(ini)) / 100};
}

// Recomputes the employer-side contributions of the current row with the tables now in force, so
// they can be shown beside the recorded ones. The first half points the shared GPS, organogram and
// other-company objects at this row; the second half and the methods it calls read them.
void TnmoxOConsultaCategoriaeSocial5001DCTFWeb::CalcularValoresRegraAtual() {
  const TMapDetalheINSS& d = *FMapDet;
  TMapCategoriaeSocial5001& m = *FMap;
  TnDadosCfgEmpresaMox& cfg = *TnDadosCfgEmpresaMoxSingleton::GetInstance();
  const int empresa = I(d.CodigoEmpresa), estab = I(d.CodigoEstab), outEmp = I(d.CodigoOutEmp);
  const int quebra = cfg.QuebraGPS();
  // With any other GPS split the classification stays empty, and the table search then skips the
  // organogram.
  const std::string classif = quebra == 2 || quebra == 3 ? d.ClassifOrgan->AsString() : std::string();
  const int tabela = PegarCodigoTabGPS(empresa, estab, outEmp, cfg.PorteEmp(), classif);
  PosicionarGPS(empresa, tabela);
  TnDadosGPS& gps = *TnDadosGPSSingleton::GetInstance();
  gps.SetCodigoTabGPS(tabela);
  gps.SetCodigoEmpresa(empresa);
  gps.SetDataInicial(pl::DateOf(FParamsDCTFweb.DataFinal));
  TnDadosOrganograma& org = *TnDadosOrganogramaSingleton::GetInstance();
  org.SetCodigoEmpresa(empresa);
  org.SetCodigoEstab(estab);
  org.SetClassifOrgan(d.ClassifOrgan->AsString());
  org.AtividadeSimples = org.AtividadeSimplesCentr();
  // A place of this kind takes the classification of its centralising one, and the activity is
  // read again because it depends on the classification just changed.
  if (org.Central() == 2) {
    org.SetClassifOrgan(org.ClassifOrganCentr());
    org.AtividadeSimples = org.AtividadeSimplesCentr();
  }
  // Set even when outEmp is 0, since the table search selects it only above 0. Otherwise the
  // previous worker's other company would still count in EhEmpresaDesonerada.
  TnDadosOutraEmpresa& outra = *TnDadosOutraEmpresaSingleton::GetInstance();
  outra.SetCodigoEmpresa(empresa);
  outra.SetCodigoOutEmp(outEmp);
  // Without a GPS row there are no rates, and the line keeps the values it has in the current-rule
  // columns.
  if (gps.CurDadosIsEmpty()) return;

  // The scope of the judicial process chooses the base: the payroll row's own or the process
  // set's, which is 0 when no such row was found.
  const bool fap = AbragenciaProcessoEhAcrescimoFAP(FAbrangeciaProcessoJudicialINSSEmpresa);
  const double h = fap ? F(d.BaseINSSEmp) + F(d.Baseinss13emp)
                       : Proc(&TMapDetalheINSS::BaseINSSEmp) + Proc(&TMapDetalheINSS::Baseinss13emp);
  const double rat = pl::Dividir(PegarPercParteSat(), 100);
  const double percFap = PegarPercAcrescFap();
  const auto [p1, p2] = PegarPercentuaisAnexoIV();
  double l, mm;
  if (org.AtividadeComitante) {
    l = F(d.BaseINSSEmp) * p1 * rat + F(d.Baseinss13emp) * p2 * rat;
    mm = F(d.BaseINSSEmp) * p1 * (percFap * rat) + F(d.Baseinss13emp) * p2 * (percFap * rat);
  } else {
    // The product is cut to cents, not rounded. A base of 10000 at 2 percent gives 200.
    l = pl::TruncateValor(h * rat, 2);
    // The FAP figure is what the factor adds beyond the part above: with a factor of 1.5, 10000 at
    // 3 percent is 300, less 200 leaves 100.
    mm = pl::TruncateValor(h * percFap * rat - l, 2);
  }
  const int categoria = I(d.CategeSocial);
  // Categories 701 to 799 get zero for these three; the employer's part below is still computed
  // for them, at another rate.
  if (categoria > 700 && categoria < 800) {
    m.INSSParteTercCal->SetAsFloat(0);
    m.INSSParteSATCal->SetAsFloat(0);
    m.ACresFAPCal->SetAsFloat(0);
  } else {
    m.INSSParteTercCal->SetAsFloat(CalcularINSSParteTerceiros());
    m.INSSParteSATCal->SetAsFloat(l);
    m.ACresFAPCal->SetAsFloat(mm);
  }
  // A worker with no recorded employer part gets 0 and not a computed debt.
  m.INSSParteEmpCal->SetAsFloat(F(m.INSSParteEmp) > 0 ? CalcularINSSParteEmpresa() : 0);
}

double TnmoxOConsultaCategoriaeSocial5001DCTFWeb::CalcularAcrescimoSAT() {
  const TMapDetalheINSS& d = *FMapDet;
  // No additional record in force means no exposure to charge. The search also places the cursor
  // whose agent is read below.
  if (!FCurFuncAdicional->FindKey({pl::Variant(I(d.CodigoEmpresa)), pl::Variant(I(d.CodigoFunccontr))})) return 0;
  TnDadosCfgEmpresaMox& cfg = *TnDadosCfgEmpresaMoxSingleton::GetInstance();
  if (cfg.PorteEmp() == 4 || cfg.PorteEmp() == 7) return 0;
  const double a = AbragenciaProcessoEhAcrescimoRAT(FAbrangeciaProcessoJudicialINSSEmpresa)
                       ? F(d.BaseINSSEmp) + F(d.Baseinss13emp)
                       : Proc(&TMapDetalheINSS::BaseINSSEmp) + Proc(&TMapDetalheINSS::Baseinss13emp);
  if (FcurAcrescimoSAT->IsEmpty()) return 0;
  const std::string agente = pl::Trim(FCurFuncAdicional->FieldByName("AGENTENOCIVO")->AsString());
  // The agent text names the years of exposure and picks the column of the rate; any other text
  // means no surcharge.
  const char* coluna = agente == "15" ? "PERC15ANOS" : agente == "20" ? "PERC20ANOS" : agente == "25" ? "PERC25ANOS" : nullptr;
  if (!coluna) return 0;
  // The rate is a percentage: a base of 2000 at 6 gives 120. The result is not cut to cents here.
  return a * FcurAcrescimoSAT->FieldByName(coluna)->AsFloat() / 100;
}

double TnmoxOConsultaCategoriaeSocial5001DCTFWeb::CalcularINSSParteEmpresa() {
  const TMapDetalheINSS& d = *FMapDet;
  // Called before AtividadeComitante is read below, because this call sets it for the current row.
  const auto [p1, p2] = PegarPercentuaisAnexoIV();
  TnDadosGPS& gps = *TnDadosGPSSingleton::GetInstance();
  // Providers are charged on the remuneration and leave before any process or relief rule applies:
  // 1000 at 20 percent gives 200.
  if (I(d.TipoCadastro) == 2) return pl::TruncateValor(F(d.Remuneracao) * gps.PercDirAuton / 100, 2);
  const int categoria = I(d.CategeSocial);
  const double c = categoria > 700 && categoria < 800 ? gps.PercDirAuton : gps.PercParteEmp;
  TnDadosCfgEmpresaMox& cfg = *TnDadosCfgEmpresaMoxSingleton::GetInstance();
  // The revenue factor is looked up for sizes 10 and 11 only. For size 9 it stays 0, so the
  // product below is 0 when the relief applies.
  const double dd = cfg.PorteEmp() == 10 || cfg.PorteEmp() == 11 ? PegarPercReceitaBaseINSS() : 0;
  const bool cpp = AbragenciaProcessoEhCPP(FAbrangeciaProcessoJudicialINSSEmpresa);
  const bool concomitante = TnDadosOrganogramaSingleton::GetInstance()->AtividadeComitante;
  double a;
  if (categoria == 107 || categoria == 108)
    a = cpp ? F(d.BaseINSSCVA) : Proc(&TMapDetalheINSS::BaseINSSCVA);
  else if (cpp)
    a = concomitante ? F(d.BaseINSSEmp) * p1 + F(d.Baseinss13emp) * p2 : F(d.BaseINSSEmp) + F(d.Baseinss13emp);
  else
    a = concomitante ? Proc(&TMapDetalheINSS::BaseINSSEmp) * p1 + Proc(&TMapDetalheINSS::Baseinss13emp) * p2
                     : Proc(&TMapDetalheINSS::BaseINSSEmp) + Proc(&TMapDetalheINSS::Baseinss13emp);
  // With a base of 10000, a rate of 20 and a factor of 0.4 the part is 800 under the relief and
  // 2000 without it.
  return pl::TruncateValor(EhEmpresaDesonerada() ? a * c / 100 * dd : a * c / 100, 2);
}

// Follows the same choice of base as the employer's part, but the process scope tested is the one
// for other entities, and the Annex IV shares play no role.
double TnmoxOConsultaCategoriaeSocial5001DCTFWeb::CalcularINSSParteTerceiros() {
  const TMapDetalheINSS& d = *FMapDet;
  const int categoria = I(d.CategeSocial);
  const bool outra = AbragenciaProcessoEhOutraEntidade(FAbrangeciaProcessoJudicialINSSEmpresa);
  double b;
  if (categoria == 107 || categoria == 108)
    b = outra ? F(d.BaseINSSCVA) : Proc(&TMapDetalheINSS::BaseINSSCVA);
  else
    b = outra ? F(d.BaseINSSEmp) + F(d.Baseinss13emp)
              : Proc(&TMapDetalheINSS::BaseINSSEmp) + Proc(&TMapDetalheINSS::Baseinss13emp);
  TnDadosGPS& gps = *TnDadosGPSSingleton::GetInstance();
  double taxa = gps.PercParteTerc - PegarPercentualDevidoGPS(gps.CodigoEmpresa(), gps.CodigoTabGPS(), gps.Data);
  // The percentage subtracted may exceed the table's rate; the contribution then becomes 0 and not
  // negative. A rate of 6 less 2 on a base of 1000 gives 40.
  if (taxa < 0) taxa = 0;
  return pl::TruncateValor(b * taxa / 100, 2);
}

double TnmoxOConsultaCategoriaeSocial5001DCTFWeb::PegarPercReceitaBaseINSS() {
  // Created at the first need and kept for the following rows, where it is merely configured again
  // for the row's company.
  if (!FCalcINSSReceita5001) FCalcINSSReceita5001 = CriarCalculoINSSReceita();
  TnDadosCfgEmpresaMox& cfg = *TnDadosCfgEmpresaMoxSingleton::GetInstance();
  TnConfigINSSReceita c;
  c.CodigoEmpresa = I(FMapDet->CodigoEmpresa);
  c.Compet = FParamsDCTFweb.DataInicial;
  c.PorteEmpresa = cfg.PorteEmp();
  c.CompetOpcao = cfg.DataOpcao();
  FCalcINSSReceita5001->Configurar(c);
  // No revenue base for the competence gives 0, which EhEmpresaDesonerada takes as no factor to
  // apply.
  if (FCalcINSSReceita5001->GetReceitaBaseINSS(FParamsDCTFweb.DataInicial))
    return pl::RoundValor(FCalcINSSReceita5001->PegarFatorAcumulado(), 4);
  return 0;
}

bool TnmoxOConsultaCategoriaeSocial5001DCTFWeb::OutraEmpresaEhDesonerada() {
  TnDadosOutraEmpresa& o = *TnDadosOutraEmpresaSingleton::GetInstance();
  TnDadosCfgEmpresaMox& cfg = *TnDadosCfgEmpresaMoxSingleton::GetInstance();
  // The option date must not be older than the company's own, and a code above 0 shows that
  // another company is really selected for this row.
  return (o.PorteEmp == 10 || o.PorteEmp == 11) && o.DataOpcaoDesoner >= cfg.DataOpcao() && o.CodigoOutEmp() > 0;
}

// Decides whether the revenue factor replaces the full rate for the current row. It reads the
// shared company objects and the payroll cursor, so both must already be on this worker.
bool TnmoxOConsultaCategoriaeSocial5001DCTFWeb::EhEmpresaDesonerada() {
  TnDadosCfgEmpresaMox& cfg = *TnDadosCfgEmpresaMoxSingleton::GetInstance();
  const int porte = cfg.PorteEmp();
  const bool desonerada = porte >= 9 && porte <= 11;
  if (cfg.UtilRateio && OutraEmpresaEhDesonerada() && desonerada) return true;
  // Without another company, size alone is not enough: a recorded part of 300 with a factor of 0
  // means no relief, while a recorded part of 0 or a factor other than 0 confirms it.
  if (desonerada && TnDadosOutraEmpresaSingleton::GetInstance()->CodigoOutEmp() <= 0)
    return pl::RoundValor(F(FMapDet->InssParteEmp), 2) == 0 || PegarPercReceitaBaseINSS() != 0;
  // Reached for other sizes, and for workers placed at another company that did not pass the first
  // test. With apportionment in use the answer is then no.
  return !cfg.UtilRateio && desonerada;
}
