/*
 * Composes the SQL texts that feed the comparison: payroll taxes, S-5001 values, S-5011 indicators
 * and codes, transactions and persons. Small builders return join and column fragments tied to
 * fixed table aliases, and the public functions chain them, so a fragment works only after the one
 * that introduces its aliases. The filters and the quebra value enter through format placeholders,
 * whose numbering differs between queries, while the month arrives as the bound COMPETINI and
 * COMPETFIM. Branches of a UNION match by column position, and the ORDER BY positions give the key
 * order in which the cursors are read.
 */
#include "staffdesk/dctfweb/nMoxSQLRelatorioComparativoImpostosESocial.h"

#include "platform/core/StrUtils.h"
#include "platform/db/SqlFiltros.h"
#include "wagebase/payroll-records/TiposFolha.h"

// The placeholder takes a condition on alias E, such as the one built by
// FiltroCabecalhoComparativo.
std::string SQLCabecalho() {
  return "SELECT E.CODIGOEMPRESA, E.CODIGOESTAB, E.NOMEESTAB, E.INSCRFEDERAL FROM ESTAB E "
         "WHERE %s ORDER BY 1, 2";
}

std::string FiltroCabecalhoComparativo(std::string_view empresas, int quebra, std::string_view estabs) {
  std::string f = pl::FilterInterval("E.CODIGOEMPRESA", pl::Trim(empresas), pl::tiNumeric, 0, false);
  // The query puts this text right after WHERE, so an empty company selection still needs a
  // condition for the next parts to extend.
  if (f.empty()) f = "1 = 1";
  // With quebra 1 the detail queries report everything under establishment 1, so the header lists
  // that establishment alone.
  if (quebra == 1) f += pl::FilterInterval("E.CODIGOESTAB", "1", pl::tiNumeric, 0, true);
  if (!pl::Trim(estabs).empty()) f += pl::FilterInterval("E.CODIGOESTAB", pl::Trim(estabs), pl::tiNumeric, 0, true);
  return f;
}

namespace {

// The enumerator's number goes straight into the SQL, so the enum values have to stay equal to the
// CODIGOTIPOCALC codes stored in the database.
std::string Tipo(TnTipoCalculoFolha t) { return std::to_string(static_cast<int>(t)); }
// These strings are built during static initialisation. A query builder called from another file's
// static initialiser could run before them and find them empty.
const std::string kMensal = Tipo(tncfNormal);
const std::string kRascunho = Tipo(tncfFolhaApurDifSalRascunhoCalc);
const std::string kComplementar = Tipo(tncfFolhaCompl);
const std::string kAgrupador = Tipo(tncfFolhaComplAgrup);
// Complement kinds: payroll difference, and labour claim with homologation.
constexpr const char* kDctoDiferenca = "1";
constexpr const char* kDctoHomologacao = "3";
// Statuses under which a transaction counts.
constexpr const char* kStatus = "(8, 15)";

// The cast gives the parameter a type even where it stands alone in a select list, as in the
// S-2299 branches. Period columns are compared with COMPETINI for equality, so it has to be bound
// to the date stored as the period's month.
constexpr const char* kIni = "CAST(:COMPETINI AS DATE)";
constexpr const char* kFim = "CAST(:COMPETFIM AS DATE)";

// With quebra 1 the establishments collapse into number 1: establishment 7 is reported as 1, while
// with quebra 0 it stays 7. `quebra` may be a number or a placeholder still to be formatted.
std::string Estab(const std::string& quebra, const char* coluna) {
  return "CAST(CASE WHEN " + quebra + " = 1 THEN 1 ELSE " + coluna + " END AS INTEGER)";
}

// The contract's person, establishment at the end of the month and contract type.
std::string Contrato() {
  // The subquery picks the latest transfer up to the month's end. With transfers on 10 January and
  // 20 March, February uses the January one. A contract with no transfer by then drops out,
  // because the join is an inner one.
  return std::string(" FROM FUNCCONTRATO FC JOIN FUNCPESSOA FP ON FP.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA"
                     " JOIN FUNCLOCAL FL ON FL.CODIGOEMPRESA = FC.CODIGOEMPRESA"
                     " AND FL.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR"
                     " AND FL.DATATRANSF = (SELECT MAX(FL2.DATATRANSF) FROM FUNCLOCAL FL2"
                     " WHERE FL2.CODIGOEMPRESA = FC.CODIGOEMPRESA AND FL2.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR"
                     " AND FL2.DATATRANSF <= ") +
         kFim + ")"
                " JOIN ESTAB E ON E.CODIGOEMPRESA = FL.CODIGOEMPRESA AND E.CODIGOESTAB = FL.CODIGOESTAB";
}

// The latest assignment started by the first day is accepted only if it is open or lasts to the
// month's end. One ending on 15 April therefore does not count for April. The date test sits in
// the ON clause, so a contract without an assignment keeps its row, with nulls.
std::string OutraEmpresa(const char* empresaLotacao) {
  return std::string(" LEFT JOIN FUNCOUTRAEMP FOE ON FOE.CODIGOEMPRESA = FC.CODIGOEMPRESA"
                     " AND FOE.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR"
                     " AND FOE.DATAINICIAL = (SELECT MAX(FOE2.DATAINICIAL) FROM FUNCOUTRAEMP FOE2"
                     " WHERE FOE2.CODIGOEMPRESA = FC.CODIGOEMPRESA AND FOE2.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR"
                     " AND FOE2.DATAINICIAL <= ") +
         kIni + ") AND (FOE.DATAFINAL IS NULL OR FOE.DATAFINAL >= " + kFim +
         ")"
         " LEFT JOIN OUTRAEMPRESA OE ON OE.CODIGOOUTEMP = FOE.CODIGOOUTEMP"
         " LEFT JOIN LOTACAO LOE ON LOE.CODIGOEMPRESA = " +
         empresaLotacao + " AND LOE.CODIGOOUTEMP = FOE.CODIGOOUTEMP";
}

// Reads the alias EST of the outer query. A rectifying transaction displaces the original only
// when its own status counts, so until then the original remains in the comparison.
std::string NaoRetificada() {
  return std::string(" AND NOT EXISTS (SELECT 1 FROM ESOCIALTRANSACAO ESTR WHERE ESTR.CODIGOEMPRESA = EST.CODIGOEMPRESA"
                     " AND ESTR.CODIGOESOCIALTRANSACAORETIF = EST.CODIGOESOCIALTRANSACAO AND ESTR.STATUS IN ") +
         kStatus + ")";
}

// A transaction that counts and that no counted transaction rectifies.
std::string Transacao(const char* dados, const char* eventos) {
  // `dados` is the alias of a table or subquery holding the company and transaction codes.
  std::string s = std::string(" JOIN ESOCIALTRANSACAO EST ON EST.CODIGOEMPRESA = ") + dados +
                  ".CODIGOEMPRESA AND EST.CODIGOESOCIALTRANSACAO = " + dados + ".CODIGOESOCIALTRANSACAO";
  // An empty event list leaves out the event test; the S-5011 queries use it this way.
  if (*eventos) s += std::string(" AND EST.EVENTO IN (") + eventos + ")";
  // The conditions remain part of the join's ON clause, so the caller can go on with another JOIN
  // or with WHERE.
  return s + " AND EST.STATUS IN " + kStatus + NaoRetificada();
}

// From the S-5001 to its values by reference month; `estab` matches the
// return's establishment-lotação.
std::string DetalheS5001(const std::string& estab) {
  // Company, transaction and event identify one return. The tables below repeat these three
  // columns, and the sequence numbers then tie a child row to its parent within that return.
  auto mesmo = [](const char* a, const char* b) {
    return std::string(a) + ".CODIGOEMPRESA = " + b + ".CODIGOEMPRESA AND " + a + ".CODIGOESOCIALTRANSACAO = " + b +
           ".CODIGOESOCIALTRANSACAO AND " + a + ".EVENTO = " + b + ".EVENTO";
  };
  // Goes down from establishment-lotação to category and then to reference month. The last join is
  // a LEFT JOIN, so a value is still listed, with null TPCR, VRCPSEG and VRDESCSEG, when the
  // category has no calculated contribution.
  return " JOIN ESOCIALRET5001IDEESTABLOT IDEESTABLOT ON " + mesmo("IDEESTABLOT", "S5001") + " AND " + estab +
         " JOIN ESOCIALRET5001INFOCATEGINCID INFOCATEGINCID ON " + mesmo("INFOCATEGINCID", "S5001") +
         " AND INFOCATEGINCID.SEQESTABLOT = IDEESTABLOT.SEQEVENTO"
         " JOIN ESOCIALRET5001INFOPERREF INFOPERREF ON " +
         mesmo("INFOPERREF", "S5001") +
         " AND INFOPERREF.SEQEVENTO = INFOCATEGINCID.SEQEVENTO AND INFOPERREF.SEQESTABLOT = INFOCATEGINCID.SEQESTABLOT"
         " LEFT JOIN ESOCIALRET5001INFOCPCALC INFOCPCALC ON " +
         mesmo("INFOCPCALC", "S5001") + " AND INFOCPCALC.SEQEVENTO = INFOCATEGINCID.SEQEVENTO";
}

// Makes a formatted registration number comparable with one stored as bare digits: 12.345/6-7
// becomes 1234567.
std::string SemPontuacao(const char* coluna) {
  return std::string("REPLACE(REPLACE(REPLACE(") + coluna + ", '.', ''), '/', ''), '-', '')";
}

// By the lotação of the other company, or by the establishment's number.
const std::string kEstabTrabalhador = "(CAST(LOE.CODIGOLOTACAO AS VARCHAR(30)) = IDEESTABLOT.CODLOTACAO OR " +
                                      SemPontuacao("E.INSCRFEDERAL") + " = IDEESTABLOT.NRINSC)";

// Both halves of the monthly eSocial query use this list, which keeps their columns aligned. It
// expects the aliases S1200 and EST besides those of DetalheS5001. INDRETIF is 1 when the
// transaction itself rectifies another. The text must begin with SELECT, because
// SQLINSSeSocialDissidio replaces that word.
std::string ColunaseSocial(const char* empresa, const std::string& estab, const char* cpf) {
  return std::string("SELECT CAST(") + empresa + " AS INTEGER) AS CODIGOEMPRESA, " + estab +
         " AS CODIGOESTAB, CAST(" + cpf +
         " AS VARCHAR(14)) AS CPFFUNC, INFOPERREF.PERREF AS COMPETREF, CAST(INFOPERREF.IND13 AS INTEGER) AS IND13,"
         " IDEESTABLOT.CODLOTACAO, CAST(S1200.INDAPURACAO AS INTEGER) AS INDAPURACAO,"
         " CAST(INFOPERREF.TPVALOR AS INTEGER) AS TPVALOR, INFOPERREF.VALOR,"
         " CAST(INFOCATEGINCID.INDSIMPLES AS INTEGER) AS INDSIMPLES,"
         " CAST(CASE WHEN EST.CODIGOESOCIALTRANSACAORETIF IS NULL THEN 0 ELSE 1 END AS INTEGER) AS INDRETIF,"
         " INFOCPCALC.TPCR, INFOCPCALC.VRCPSEG, INFOCPCALC.VRDESCSEG";
}

// Null becomes 0, and a single numeric type keeps the amount columns compatible across the halves
// of a UNION.
std::string Numero(const std::string& expr) { return "CAST(COALESCE(" + expr + ", 0) AS NUMERIC(16,3))"; }

// The payroll value columns of a tax row IC.
std::string ColunasTovaris(const std::string& estab, const std::string& competRef, const std::string& folhaDiferenca) {
  // Needs FC and FP from Contrato and TC, IC and PCIC from Impostos. Contract types 04, 08 and 11
  // take the employer part from INSSDIRAUTON, and category 901 takes its base from SALINSSCONTRIB.
  // SEQ_TERCEIROPGTO is 0 here, which sets employees apart from numbered payments. The third-party
  // branch of SQLINSSTovarisMensal lists its values in this same order, so a column added here
  // must be added there too.
  return "SELECT CAST(FC.CODIGOEMPRESA AS INTEGER) AS CODIGOEMPRESA, " + estab +
         " AS CODIGOESTAB, CAST(FP.CPFFUNC AS VARCHAR(14)) AS CPFFUNC, CAST(" + competRef +
         " AS DATE) AS COMPETREF, CAST(1 AS INTEGER) AS INDAPURACAO, CAST(0 AS INTEGER) AS CODLOTACAO,"
         " CAST(PCIC.CODIGOTIPOCALC AS INTEGER) AS CODIGOTIPOCALC, CAST(IC.CODIGOESTAB AS INTEGER) AS CODIGOESTABIC,"
         " CAST(IC.CLASSIFORGAN AS VARCHAR(30)) AS CLASSIFORGAN,"
         " CAST(IC.CODIGOCENTROCUSTO AS INTEGER) AS CODIGOCENTROCUSTO,"
         " CAST(IC.CODIGOPROFTIPOAULA AS INTEGER) AS CODIGOPROFTIPOAULA,"
         " CAST(IC.CODIGOOUTEMP AS INTEGER) AS CODIGOOUTEMP, CAST(0 AS INTEGER) AS SEQ_TERCEIROPGTO, " +
         Numero("CASE WHEN TC.TIPOCONTR IN ('04', '08', '11') THEN IC.INSSDIRAUTON ELSE IC.INSSPARTEEMP END") +
         " AS INSSPARTEEMP, " + Numero("CASE WHEN FC.CATEGESOCIAL = 901 THEN IC.SALINSSCONTRIB ELSE IC.BASEINSSEMP END") +
         " AS BASEINSSEMP, " + Numero("IC.BASEINSS13EMP") + " AS BASEINSS13EMP, " + Numero("IC.VALORINSS") +
         " AS VALORINSS, " + Numero("IC.VALORINSS13") + " AS VALORINSS13, " + Numero("IC.INSSPARTETERC") +
         " AS INSSPARTETERC, " + Numero("IC.INSSPARTESAT") + " AS INSSPARTESAT, " + Numero("IC.ACRESFAP") +
         " AS ACRESFAP, " + Numero("IC.ACRESSAT") + " AS ACRESSAT, " + Numero("IC.ISENCAOFILANTROPICA") +
         " AS ISENCAOFILANTROPICA, " + Numero("IC.ISENCAOCONVENIOS") + " AS ISENCAOCONVENIOS, CAST(" +
         folhaDiferenca + " AS INTEGER) AS TEMFOLHADIFERENCA";
}

// Also protects calls that pass a literal 0: without this overload it would convert to a null
// character pointer and then to std::string.
std::string ColunasTovaris(const std::string& estab, const std::string& competRef, int folhaDiferenca) {
  return ColunasTovaris(estab, competRef, std::to_string(folhaDiferenca));
}

// The tax rows of the contract kept by the payroll in period `periodo`, and
// that period as PCIC.
std::string Impostos(const std::string& periodo) {
  // `periodo` is a column of a table joined earlier, which restricts the tax rows to that period.
  // PCIC is the same period joined again, giving the column list its month and calculation type
  // under one name whatever the source.
  return " JOIN TIPOCONTRATO TC ON TC.CODIGOTIPOCONTR = FC.CODIGOTIPOCONTR"
         " JOIN IMPOSTOCALCULO IC ON IC.CODIGOEMPRESA = FC.CODIGOEMPRESA AND IC.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR"
         " AND IC.COMPROCESSO = '1' AND IC.CODIGOPERCALCULO = " +
         periodo +
         " JOIN PERIODOCALCULO PCIC ON PCIC.CODIGOEMPRESA = IC.CODIGOEMPRESA"
         " AND PCIC.CODIGOPERCALCULO = IC.CODIGOPERCALCULO";
}

// Ties the period to the contract by company alone; the tax rows joined afterwards by Impostos
// decide whether the contract took part in it.
std::string Complementar(const std::string& condicoes) {
  return " JOIN PERIODOCALCULO COMPLEMENTAR ON COMPLEMENTAR.CODIGOEMPRESA = FC.CODIGOEMPRESA"
         " AND COMPLEMENTAR.CODIGOTIPOCALC = " +
         kComplementar + condicoes;
}

}  // namespace

// Unlike the other payroll and eSocial queries, this one writes quebra into the text directly, so
// placeholder 0 is the filter, used once in each half. In the termination half the reference month
// comes from the date arithmetic: for day 17, minus 17 plus 1 day gives the first of the month.
std::string SQLINSSTovarisDissidio(int quebra) {
  const std::string estab = Estab(std::to_string(quebra), "E.CODIGOESTAB");
  const std::string compet = std::string(" AND COMPLEMENTAR.COMPET = ") + kIni;
  // The agreement variant already contains the month test, whereas semAcordo does not: the periods
  // that use it get their month from the grouping period, the homologation date or a separate
  // condition.
  const std::string comAcordo = compet + " AND COMPLEMENTAR.CODIGOSINDDISSIDIOEMP IS NOT NULL";
  const std::string semAcordo = " AND COMPLEMENTAR.CODIGOSINDDISSIDIOEMP IS NULL";
  // Leaves out periods that belong to a grouping, since those are taken up by the third selection.
  const std::string avulso = semAcordo + " AND COMPLEMENTAR.CODIGOPERCALCULOAGRUPADOR IS NULL";
  const std::string where = " WHERE %0:s";
  const std::string complementar = std::string(" COMPLEMENTAR.CODIGOTIPOCALC = ") + kComplementar;
  // The periods whose tax rows count, with the mark of payroll differences;
  // each contract's rows are then read once for all of them.
  auto periodos = [](const std::string& tabela, const char* marca) {
    // The selections return the same three columns so that they can be stacked into PER.
    return "SELECT " + tabela + ".CODIGOEMPRESA, " + tabela + ".CODIGOPERCALCULO, CAST(" + marca +
           " AS INTEGER) AS TEMFOLHADIFERENCA";
  };
  // 1: collective agreement, the provisional periods of its grouping.
  const std::string p1 = periodos("RASCUNHO", "0") +
                         " FROM PERIODOCALCULO COMPLEMENTAR JOIN PERIODOCALCULO RASCUNHO"
                         " ON RASCUNHO.CODIGOEMPRESA = COMPLEMENTAR.CODIGOEMPRESA AND RASCUNHO.CODIGOTIPOCALC = " +
                         kRascunho + " AND RASCUNHO.CODIGOPERCALCULOAGRUPADOR = COMPLEMENTAR.CODIGOPERCALCULOAGRUPADOR"
                         " WHERE" + complementar + comAcordo;
  // 3: complementary periods under a grouping period of the competence.
  const std::string p3 = periodos("COMPLEMENTAR", "0") +
                         " FROM PERIODOCALCULO AGRUPADOR JOIN PERIODOCALCULO COMPLEMENTAR"
                         " ON COMPLEMENTAR.CODIGOEMPRESA = AGRUPADOR.CODIGOEMPRESA AND" + complementar +
                         " AND COMPLEMENTAR.CODIGOPERCALCULOAGRUPADOR = AGRUPADOR.CODIGOPERCALCULO" + semAcordo +
                         " WHERE AGRUPADOR.CODIGOTIPOCALC = " + kAgrupador + " AND AGRUPADOR.COMPET = " + kIni;
  // 4: labour claims homologated in the month.
  const std::string p4 = periodos("COMPLEMENTAR", "0") +
                         " FROM PERIODOCALCULO COMPLEMENTAR JOIN PERIODOCALCULOOUTINF OUTINF"
                         " ON OUTINF.CODIGOEMPRESA = COMPLEMENTAR.CODIGOEMPRESA"
                         " AND OUTINF.CODIGOPERCALCULO = COMPLEMENTAR.CODIGOPERCALCULO AND OUTINF.DATAHOMOLG BETWEEN " +
                         kIni + " AND " + kFim + " WHERE" + complementar + " AND COMPLEMENTAR.TIPODCTOCOMPL = " +
                         kDctoHomologacao + avulso;
  // 5: payroll differences of the competence, marked as such.
  const std::string p5 = periodos("COMPLEMENTAR", "1") + " FROM PERIODOCALCULO COMPLEMENTAR WHERE" + complementar +
                         " AND COMPLEMENTAR.TIPODCTOCOMPL = " + kDctoDiferenca + avulso + compet;
  // 6: the monthly periods of a company with any complementary period.
  const std::string p6 = periodos("MENSAL", "0") +
                         " FROM (SELECT DISTINCT C.CODIGOEMPRESA FROM PERIODOCALCULO C WHERE C.CODIGOTIPOCALC = " +
                         kComplementar + " AND C.COMPET = " + kIni +
                         ") COMPLEMENTAR JOIN PERIODOCALCULO MENSAL ON MENSAL.CODIGOEMPRESA = COMPLEMENTAR.CODIGOEMPRESA"
                         " AND MENSAL.CODIGOTIPOCALC = " +
                         kMensal + " AND MENSAL.COMPET = " + kIni;
  // UNION ALL may list a period more than once: two complementary periods in one grouping both
  // reach the same provisional period. The repeated tax rows are identical, and the outer UNION
  // removes them. COMPETREF is the month of the period itself, so a provisional period of an
  // earlier month is reported under that month.
  const std::string porPeriodo = ColunasTovaris(estab, "PCIC.COMPET", "PER.TEMFOLHADIFERENCA") + Contrato() +
                                 " JOIN (" + p1 + " UNION ALL " + p3 + " UNION ALL " + p4 + " UNION ALL " + p5 +
                                 " UNION ALL " + p6 + ") PER ON PER.CODIGOEMPRESA = FC.CODIGOEMPRESA" +
                                 Impostos("PER.CODIGOPERCALCULO") + where;
  // 2: collective agreement reaching a termination: the termination's month.
  const std::string v2 =
      ColunasTovaris(estab, "{TIMESTAMPADD(DAY, - {EXTRACT(DAY, RE.DATARESC)} + 1, RE.DATARESC)}", 0) + Contrato() +
      Complementar(comAcordo) + Impostos("COMPLEMENTAR.CODIGOPERCALCULO") +
      " JOIN RESCISAORATEIO RER ON RER.CODIGOEMPRESA = IC.CODIGOEMPRESA AND RER.CODIGOFUNCCONTR = IC.CODIGOFUNCCONTR"
      " AND RER.COMPLEMENTAR > 1 AND RER.CODIGOCENTROCUSTO = IC.CODIGOCENTROCUSTO AND RER.CODIGOOUTEMP = IC.CODIGOOUTEMP"
      " JOIN RESCISAO RE ON RE.CODIGOEMPRESA = FC.CODIGOEMPRESA AND RE.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR"
      " AND RE.COMPLEMENTAR = RER.COMPLEMENTAR AND RE.CODIGOSINDDISSIDIOEMP = COMPLEMENTAR.CODIGOSINDDISSIDIOEMP"
      " AND RE.TIPORESCISAO = 5" +
      where;
  // UNION: a row reached through two kinds of period counts once.
  return porPeriodo + " UNION " + v2 + " ORDER BY 1, 2, 3, 4, 5";
}

// The filter must use alias P. A complementary period counts by its own month or, whatever that
// month is, by a homologation date inside the requested one: calculated in January and homologated
// in March, it counts for March. The outer parentheses keep the company filter applied to both
// alternatives.
std::string SQLPeriodosComplementares() {
  return std::string("SELECT COUNT(*) FROM PERIODOCALCULO P WHERE %0:s AND ((P.CODIGOTIPOCALC IN (") +
         kComplementar + ", " + kAgrupador + ") AND P.COMPET = " + kIni + ") OR (P.CODIGOTIPOCALC = " +
         kComplementar +
         " AND EXISTS (SELECT 1 FROM PERIODOCALCULOOUTINF O WHERE O.CODIGOEMPRESA = P.CODIGOEMPRESA"
         " AND O.CODIGOPERCALCULO = P.CODIGOPERCALCULO AND O.DATAHOMOLG BETWEEN " +
         kIni + " AND " + kFim + ")))";
}

// Placeholder 0 is the quebra number and 1 the filter. The return's month is not tested against
// COMPETINI here, so it has to come in that filter, as MontarFiltros does through S5001.PERAPUR.
std::string SQLINSSeSocialDissidio() {
  // DISTINCT is needed because the S-1200 is joined by CPF: a person with two contracts in the
  // same establishment would otherwise bring every value twice. The replacement covers the six
  // letters of SELECT.
  return ColunaseSocial("FC.CODIGOEMPRESA", Estab("%0:d", "E.CODIGOESTAB"), "FP.CPFFUNC")
             .replace(0, 6, "SELECT DISTINCT") +
         Contrato() +
         // The contracts taking part in a complementary period of the
         // competence (few: the planner starts from them).
         " JOIN (SELECT DISTINCT FPC.CODIGOEMPRESA, FPC.CODIGOFUNCCONTR FROM PERIODOCALCULO COMPLEMENTAR"
         " JOIN FUNCPERCALCULO FPC ON FPC.CODIGOEMPRESA = COMPLEMENTAR.CODIGOEMPRESA"
         " AND FPC.CODIGOPERCALCULO = COMPLEMENTAR.CODIGOPERCALCULO WHERE COMPLEMENTAR.CODIGOTIPOCALC = " +
         kComplementar + " AND COMPLEMENTAR.COMPET = " + kIni +
         ") NOCOMPL ON NOCOMPL.CODIGOEMPRESA = FC.CODIGOEMPRESA AND NOCOMPL.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR" +
         OutraEmpresa("FC.CODIGOEMPRESA") +
         " JOIN ESOCIALDADOSS1200 S1200 ON S1200.CODIGOEMPRESA = FC.CODIGOEMPRESA AND S1200.CPFFUNC = FP.CPFFUNC" +
         Transacao("S1200", "'S-1200'") +
         " JOIN ESOCIALEVENTORETORNO5001 S5001 ON S5001.CODIGOEMPRESA = S1200.CODIGOEMPRESA"
         " AND S5001.CODIGOESOCIALTRANSACAO = S1200.CODIGOESOCIALTRANSACAO AND S5001.EVENTO = 'S-1200'"
         " AND S5001.INDAPURACAO = S1200.INDAPURACAO AND S5001.PERAPUR = S1200.COMPET"
         " AND S5001.CPFTRAB = S1200.CPFFUNC" +
         DetalheS5001(kEstabTrabalhador) + " WHERE %1:s ORDER BY 1, 2, 3, 4, 5";
}

// Placeholder 0 is the quebra number, 1 the employee filter and 2 the third-party filter. The
// third-party filter is inserted both in the inner sums and in the outer query, so it can use only
// TP and TERC, the aliases present in both.
std::string SQLINSSTovarisMensal() {
  const std::string empregados = ColunasTovaris(Estab("%0:d", "E.CODIGOESTAB"), "PC.COMPET", 0) + Contrato() +
                                 " JOIN PERIODOCALCULO PC ON PC.CODIGOEMPRESA = FC.CODIGOEMPRESA"
                                 " AND PC.CODIGOTIPOCALC = " +
                                 kMensal + " AND PC.COMPET = " + kIni + Impostos("PC.CODIGOPERCALCULO") + " WHERE %1:s";
  // Turns service rows into columns: a service 9062 of 500 with 20 withheld adds 480 to VALOR_9062
  // and 0 to the other sums.
  auto servico = [](int codigo) {
    const std::string c = std::to_string(codigo);
    return ", SUM(CASE WHEN S.CODIGOSERVICO = " + c +
           " THEN COALESCE(S.VALOR, 0) - COALESCE(S.VALORRETIDO, 0) ELSE 0 END) AS VALOR_" + c;
  };
  // Grouping by the payment's full key leaves one row per payment, so joining the sums does not
  // multiply the payments.
  std::string somas = "SELECT S.CODIGOEMPRESA, S.CODIGOTERC, S.COMPET, S.SEQ";
  // The codes appear again in the IN list below, and the two lists must agree: a code present only
  // in this loop would have a column that stays 0.
  for (int c : {9054, 9055, 9056, 9057, 9062, 9064, 9065, 9066}) somas += servico(c);
  somas += std::string(" FROM TERCEIROPGTOSERVICO S JOIN TERCEIROPGTO TP ON TP.CODIGOEMPRESA = S.CODIGOEMPRESA"
                       " AND TP.CODIGOTERC = S.CODIGOTERC AND TP.COMPET = S.COMPET AND TP.SEQ = S.SEQ"
                       " JOIN TERCEIRO TERC ON TERC.CODIGOTERC = TP.CODIGOTERC"
                       " WHERE TP.COMPET = ") +
           kIni +
           " AND %2:s AND S.CODIGOSERVICO IN (9054, 9055, 9056, 9057, 9062, 9064, 9065, 9066)"
           " GROUP BY S.CODIGOEMPRESA, S.CODIGOTERC, S.COMPET, S.SEQ";
  // For other origins the employer part and the base become 0, while the VALOR_9057 amount is
  // still listed.
  const std::string gpsEmp = "TP.GPSORIGEM IN (1, 3, 5, 9)";
  // The values follow the column order of ColunasTovaris, and the result takes its names from that
  // first half. Fixed zeros fill what a payment does not have. A payment with none of the listed
  // services still appears, because the sums are left-joined and Numero turns the missing ones
  // into 0.
  const std::string terceiros =
      "SELECT CAST(TP.CODIGOEMPRESA AS INTEGER), " + Estab("%0:d", "TP.CODIGOESTAB") +
      ", CAST(TERC.CPFTERC AS VARCHAR(14)), CAST(TP.COMPET AS DATE), CAST(1 AS INTEGER), CAST(0 AS INTEGER),"
      " CAST(1 AS INTEGER), CAST(0 AS INTEGER), CAST(TP.CLASSIFORGAN AS VARCHAR(30)), CAST(0 AS INTEGER),"
      " CAST(0 AS INTEGER), CAST(TP.CODIGOOUTEMP AS INTEGER), CAST(TP.SEQ AS INTEGER), " +
      Numero("CASE WHEN " + gpsEmp + " THEN TPS.VALOR_9062 ELSE 0 END") + ", " +
      Numero("CASE WHEN " + gpsEmp + " THEN TPS.VALOR_9066 ELSE 0 END") + ", " + Numero("0") + ", " +
      Numero("TPS.VALOR_9057") + ", " + Numero("0") + ", " + Numero("0") + ", " + Numero("TP.ACRESSAT") + ", " +
      Numero("0") + ", " + Numero("0") + ", " + Numero("0") + ", " + Numero("0") +
      ", CAST(0 AS INTEGER)"
      " FROM TERCEIROPGTO TP JOIN TERCEIRO TERC ON TERC.CODIGOTERC = TP.CODIGOTERC"
      // Listed only when the company has a GPS setting in force.
      " JOIN GPS ON GPS.CODIGOEMPRESA = TP.CODIGOEMPRESA AND GPS.DATAINICIAL = (SELECT MAX(G2.DATAINICIAL) FROM GPS G2"
      " WHERE G2.CODIGOEMPRESA = TP.CODIGOEMPRESA AND G2.DATAINICIAL <= " +
      kFim + ") LEFT JOIN (" + somas +
      ") TPS ON TPS.CODIGOEMPRESA = TP.CODIGOEMPRESA AND TPS.CODIGOTERC = TP.CODIGOTERC AND TPS.COMPET = TP.COMPET"
      " AND TPS.SEQ = TP.SEQ WHERE TP.COMPET = " +
      kIni + " AND %2:s";
  // UNION drops identical rows, but the payment's SEQ is one of the columns, so two payments of
  // equal amount to the same person in a month both survive.
  return empregados + " UNION " + terceiros + " ORDER BY 1, 2, 3, 4, 5";
}

std::string SQLINSSeSocialMensal() {
  // Gives the terminations of the month the same shape as the monthly S-1200 data: COMPETINI as
  // period, indicator 1 and the CPF taken from the contract's person. Using S1200 as the name of
  // the combined table lets the shared column and transaction fragments work unchanged for both
  // events.
  const std::string s1200 =
      std::string(" JOIN (SELECT D.CODIGOEMPRESA, D.CODIGOESOCIALTRANSACAO, CAST(D.CPFFUNC AS VARCHAR(14)) AS CPFFUNC,"
                  " D.COMPET, D.INDAPURACAO FROM ESOCIALDADOSS1200 D"
                  " WHERE D.COMPET = ") +
      kIni +
      " UNION ALL SELECT D.CODIGOEMPRESA, D.CODIGOESOCIALTRANSACAO, CAST(P.CPFFUNC AS VARCHAR(14)), " + kIni +
      ", CAST(1 AS SMALLINT) FROM ESOCIALDADOSS2299 D JOIN RESCISAO R ON R.CODIGOEMPRESA = D.CODIGOEMPRESA"
      " AND R.CODIGOFUNCCONTR = D.CODIGOFUNCCONTR AND R.COMPLEMENTAR = D.COMPLEMENTAR"
      " JOIN FUNCCONTRATO C ON C.CODIGOEMPRESA = D.CODIGOEMPRESA AND C.CODIGOFUNCCONTR = D.CODIGOFUNCCONTR"
      " JOIN FUNCPESSOA P ON P.CODIGOFUNCPESSOA = C.CODIGOFUNCPESSOA WHERE R.DATARESC BETWEEN " +
      kIni + " AND " + kFim + ") S1200 ON S1200.CODIGOEMPRESA = FC.CODIGOEMPRESA AND S1200.CPFFUNC = FP.CPFFUNC";
  // The return is matched by transaction and indicator, without fixing the event as the
  // complementary query does, because it may answer an S-1200 or an S-2299.
  const std::string retorno =
      " JOIN ESOCIALEVENTORETORNO5001 S5001 ON S5001.CODIGOEMPRESA = S1200.CODIGOEMPRESA"
      " AND S5001.CODIGOESOCIALTRANSACAO = S1200.CODIGOESOCIALTRANSACAO AND S5001.INDAPURACAO = S1200.INDAPURACAO";
  // UNION also removes repeated rows inside this half, such as those of a person whose contracts
  // share an establishment.
  const std::string empregados = ColunaseSocial("FC.CODIGOEMPRESA", Estab("%0:d", "E.CODIGOESTAB"), "FP.CPFFUNC") +
                                 Contrato() + OutraEmpresa("FOE.CODIGOEMPRESA") + s1200 +
                                 Transacao("S1200", "'S-1200', 'S-2299'") + retorno + DetalheS5001(kEstabTrabalhador) +
                                 " WHERE %1:s";
  // Third parties have no contract, so the period data is joined by CPF directly. The
  // establishment is recognised by its registration number alone, since the other company's
  // lotação comes from the contract.
  const std::string terceiros =
      ColunaseSocial("TP.CODIGOEMPRESA", Estab("%0:d", "TP.CODIGOESTAB"), "TERC.CPFTERC") +
      " FROM TERCEIROPGTO TP JOIN TERCEIRO TERC ON TERC.CODIGOTERC = TP.CODIGOTERC"
      " JOIN ESTAB E ON E.CODIGOEMPRESA = TP.CODIGOEMPRESA AND E.CODIGOESTAB = TP.CODIGOESTAB"
      " JOIN ESOCIALDADOSS1200 S1200 ON S1200.CODIGOEMPRESA = TP.CODIGOEMPRESA AND S1200.CPFFUNC = TERC.CPFTERC"
      " AND S1200.COMPET = " +
      kIni + Transacao("S1200", "'S-1200', 'S-2299'") + retorno +
      DetalheS5001(SemPontuacao("E.INSCRFEDERAL") + " = IDEESTABLOT.NRINSC") + " WHERE %2:s";
  // The first five columns are company, establishment, CPF, reference month and 13th indicator,
  // the same leading fields as the key of the result dataset.
  return empregados + " UNION " + terceiros + " ORDER BY 1, 2, 3, 4, 5";
}

std::string SQLS5011() {
  // The first five columns form the key that ProcessarTotalizadores searches; the category is cast
  // to text because it is searched as text. The adjusted RAT rate belongs to the establishment and
  // the incidence to the category base, hence the descent through three levels tied by SEQESTAB
  // and SEQLOTACAO.
  return std::string(
             "SELECT DISTINCT S5011.CODIGOEMPRESA, S5011.PERAPUR, CAST(S5011.INDAPURACAO AS INTEGER) AS INDAPURACAO,"
             " IDELOTACAO.CODLOTACAO, CAST(BASESREMUN.CODCATEG AS VARCHAR(10)) AS CATESOCIAL, S5011.INDCOOP,"
             " S5011.INDCONSTR, S5011.INDSUBSTPATR, S5011.PERCREDCONTRIB, IDELOTACAO.FPAS, IDELOTACAO.CODTERCS,"
             " IDEESTAB.ALIQRATAJUST, BASESREMUN.INDINCID"
             " FROM ESOCIALEVENTORETORNO5011 S5011"
             " JOIN ESOCIALRET5011IDEESTAB IDEESTAB ON IDEESTAB.CODIGOEMPRESA = S5011.CODIGOEMPRESA"
             " AND IDEESTAB.CODIGOESOCIALTRANSACAO = S5011.CODIGOESOCIALTRANSACAO AND IDEESTAB.EVENTO = S5011.EVENTO"
             " JOIN ESOCIALRET5011IDELOTACAO IDELOTACAO ON IDELOTACAO.CODIGOEMPRESA = S5011.CODIGOEMPRESA"
             " AND IDELOTACAO.CODIGOESOCIALTRANSACAO = S5011.CODIGOESOCIALTRANSACAO"
             " AND IDELOTACAO.EVENTO = S5011.EVENTO AND IDELOTACAO.SEQESTAB = IDEESTAB.SEQESTAB"
             " JOIN ESOCIALRET5011BASESREMUN BASESREMUN ON BASESREMUN.CODIGOEMPRESA = S5011.CODIGOEMPRESA"
             " AND BASESREMUN.CODIGOESOCIALTRANSACAO = S5011.CODIGOESOCIALTRANSACAO"
             " AND BASESREMUN.EVENTO = S5011.EVENTO AND BASESREMUN.SEQESTAB = IDEESTAB.SEQESTAB"
             " AND BASESREMUN.SEQLOTACAO = IDELOTACAO.SEQLOTACAO") +
         Transacao("S5011", "") + " WHERE %s ORDER BY 1, 2, 3, 4, 5";
}

std::string SQLS5011InfoCRContrib() {
  // DISTINCT matters for the result: PegarPercTerceiros adds a rate per row, so a code repeated in
  // several returns of the month would be added more than once. With it, 118101 found in two
  // returns counts 1.0 and not 2.0.
  return std::string("SELECT DISTINCT S5011.CODIGOEMPRESA, S5011.PERAPUR,"
                     " CAST(S5011.INDAPURACAO AS INTEGER) AS INDAPURACAO, CR.TPCR"
                     " FROM ESOCIALEVENTORETORNO5011 S5011"
                     " JOIN ESOCIALRET5011INFOCRCONTRIB CR ON CR.CODIGOEMPRESA = S5011.CODIGOEMPRESA"
                     " AND CR.CODIGOESOCIALTRANSACAO = S5011.CODIGOESOCIALTRANSACAO AND CR.EVENTO = S5011.EVENTO") +
         Transacao("S5011", "") + " WHERE %s ORDER BY 1, 2, 3";
}

std::string SQLTransacoes() {
  // Placeholder 0 filters the S-1200 branch through ESD. Placeholder 1 filters the S-2299 branch,
  // where the CPF comes from FP, so a text written for FC and FP suits it. The casts give both
  // branches the same types, and the combined rows take the name ESD again for the outer query.
  return std::string("SELECT DISTINCT ESD.CODIGOEMPRESA, ESD.CPFFUNC, ESD.COMPET, ESD.INDAPURACAO, EST.ORIGEMDADO"
                     " FROM ESOCIALTRANSACAO EST JOIN (SELECT ESD.CODIGOEMPRESA, ESD.CODIGOESOCIALTRANSACAO,"
                     " CAST(ESD.COMPET AS DATE) AS COMPET, CAST(ESD.INDAPURACAO AS INTEGER) AS INDAPURACAO,"
                     " CAST(ESD.CPFFUNC AS VARCHAR(14)) AS CPFFUNC FROM ESOCIALDADOSS1200 ESD WHERE %0:s"
                     " AND ESD.COMPET = ") +
         kIni +
         " UNION ALL SELECT ESD.CODIGOEMPRESA, ESD.CODIGOESOCIALTRANSACAO, " + kIni +
         ", CAST(1 AS INTEGER), CAST(FP.CPFFUNC AS VARCHAR(14)) FROM ESOCIALDADOSS2299 ESD"
         " JOIN FUNCCONTRATO FC ON FC.CODIGOEMPRESA = ESD.CODIGOEMPRESA AND FC.CODIGOFUNCCONTR = ESD.CODIGOFUNCCONTR"
         " JOIN FUNCPESSOA FP ON FP.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA"
         " JOIN RESCISAO RE ON RE.CODIGOEMPRESA = FC.CODIGOEMPRESA AND RE.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR"
         " AND RE.COMPLEMENTAR = ESD.COMPLEMENTAR WHERE %1:s AND RE.DATARESC BETWEEN " +
         kIni + " AND " + kFim +
         ") ESD ON ESD.CODIGOEMPRESA = EST.CODIGOEMPRESA AND ESD.CODIGOESOCIALTRANSACAO = EST.CODIGOESOCIALTRANSACAO"
         " WHERE EST.STATUS IN " +
         kStatus + " AND EST.EVENTO IN ('S-1200', 'S-2299')" + NaoRetificada() + " ORDER BY 1, 2, 3, 4";
}

std::string SQLPessoas() {
  // Picks the contract with the latest dismissal date, counting an open one as ending on the
  // month's last day. For April, an open contract (30 April) wins over one that ended on 10 March.
  // Contracts that tie are both kept, with the higher code first through the descending order. The
  // social name replaces the registered one when filled in. In the third-party half, GROUP BY
  // reduces several payments in the month to one row.
  return std::string(
             "SELECT DISTINCT X.CODIGOEMPRESA, X.CPFFUNC, X.CODIGO, X.NOME, X.CATEGESOCIAL FROM ("
             "SELECT FC.CODIGOEMPRESA, CAST(FP.CPFFUNC AS VARCHAR(14)) AS CPFFUNC, FC.CODIGOFUNCCONTR AS CODIGO,"
             " CAST(CASE WHEN FP.NOMESOCIAL IS NOT NULL AND FP.NOMESOCIAL <> '' THEN FP.NOMESOCIAL ELSE FP.NOMEFUNC END"
             " AS VARCHAR(100)) AS NOME, FC.CATEGESOCIAL"
             " FROM FUNCCONTRATO FC JOIN FUNCPESSOA FP ON FP.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA"
             " WHERE %0:s AND COALESCE(FC.DATADEM, ") +
         kFim + ") = (SELECT MAX(COALESCE(FC2.DATADEM, " + kFim +
         ")) FROM FUNCPESSOA FP2 JOIN FUNCCONTRATO FC2 ON FC2.CODIGOFUNCPESSOA = FP2.CODIGOFUNCPESSOA"
         // From the CPF to its contracts (the company's index would read
         // every contract of the company for each one).
         " WHERE FP2.CPFFUNC = FP.CPFFUNC AND FC2.CODIGOEMPRESA + 0 = FC.CODIGOEMPRESA)"
         " UNION ALL SELECT TP.CODIGOEMPRESA, CAST(TERC.CPFTERC AS VARCHAR(14)), TERC.CODIGOTERC,"
         " CAST(TERC.NOMETERC AS VARCHAR(100)), TERC.CATEGESOCIAL"
         " FROM TERCEIROPGTO TP JOIN TERCEIRO TERC ON TERC.CODIGOTERC = TP.CODIGOTERC WHERE TP.COMPET = " +
         kIni +
         " AND %1:s GROUP BY TP.CODIGOEMPRESA, TERC.CPFTERC, TERC.CODIGOTERC, TERC.NOMETERC, TERC.CATEGESOCIAL) X"
         " ORDER BY 1, 2, 3 DESC";
}
