/*
 * Builds the SQL statement that gathers a worker's movements and holds the rules that turn a
 * fetched movement into record 32. The statement is a UNION of blocks over leaves, contracts,
 * terminations, transfers and convocations, which share one column layout. The TIPO and RESCISAO
 * numbers a block writes steer the rules further down, above all the date chosen by
 * DataMovimentoTipo32, so the two halves must change together. MontarLinhaTipo32 comes last and
 * needs the worker's finished record 30 line, whose middle part it copies.
 */
#include "wagebase/fgts-sefip/nmoxOSefipTipo32.h"

#include <initializer_list>

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/StrUtils.h"
#include "platform/db/SqlFiltros.h"
#include "wagebase/fgts-sefip/nmoxOSefipLinha.h"

using namespace pl;

namespace {

// The match is exact; codes read from the database are trimmed before they come here.
bool Em(std::string_view s, std::initializer_list<std::string_view> lista) {
  for (auto c : lista)
    if (c == s) return true;
  return false;
}

// Medical-licence days D and the last licence day L of the leave AF.
const char* const kDias = "COALESCE(AF.DIASLICMEDICA, 0)";
// The first day counts as a licence day: a leave from 10 March with 15 days has 24 March as its
// last one. With 0 days the result is the eve of the leave, which block 4 relies on.
const std::string kUltimoDiaLicenca =
    "CAST({fn TIMESTAMPADD(SQL_TSI_DAY, COALESCE(AF.DIASLICMEDICA, 0) - 1, AF.DATAAFAST)} AS DATE)";
// The leave lasts longer than its medical-licence days (no end: it does not).
const std::string kMaisLongoQueDias =
    "({fn TIMESTAMPDIFF(SQL_TSI_DAY, AF.DATAAFAST, AF.DATATERMINO)} + 1 > COALESCE(AF.DIASLICMEDICA, 0))";

// Situation types left out of the leave blocks; "03" and "04" only from 11/2020.
std::string TiposExcluidos(bool desde112020, bool comTipo13) {
  // From 11/2020 types '03' and '04' move from blocks 1 and 2 to blocks 3 to 7, which are empty
  // before that month. Both sides ask DesdeNovembro2020, so such a leave is not reported by the
  // two sets at once.
  return std::string("('02', ") + (desde112020 ? "'03', '04', " : "") + "'07', '09', '12', " +
         (comTipo13 ? "'13', " : "") + "'15', '16', '17', '18', '19', '20', '21', '27', '99')";
}

// The columns of a row that is not a leave.
std::string Colunas(const std::string& empresa, const std::string& contrato, const std::string& data1,
                    const std::string& data2, const std::string& codigo, int tipo, int rescisao,
                    const std::string& grfc = "CAST(NULL AS NUMERIC(16,2))") {
  // UNION pairs columns by position and the ORDER BY uses position numbers, so these twelve
  // columns must keep the order and types of the leave blocks; the casts give the NULLs a type.
  // The arguments are pasted in as SQL text, which is why a fixed code is passed with its own
  // quotes, as "'R1'".
  return empresa + " AS CODIGOEMPRESA, " + contrato +
         " AS CODIGOFUNCCONTR, CAST(NULL AS DATE) AS DATAAFAST, CAST(" + data1 + " AS DATE) AS DATA1, CAST(" +
         data2 + " AS DATE) AS DATA2, CAST(" + codigo + " AS VARCHAR(2)) AS CODIGOMOV, CAST(" +
         std::to_string(tipo) + " AS INTEGER) AS TIPO, CAST(" + std::to_string(rescisao) +
         " AS INTEGER) AS RESCISAO, " + grfc +
         " AS GRFC, CAST(NULL AS VARCHAR(2)) AS TIPOSIT, CAST(0 AS INTEGER) AS DIASLICMEDICA,"
         " CAST(0 AS INTEGER) AS TOTALDIASLICMEDICA";
}

// The columns of a leave row grouped with the earlier leaves of the same
// situation (blocks 3 to 7).
std::string ColunasAgrupadas(const std::string& data, const std::string& codigo, int tipo) {
  // `data` and `codigo` are not summed, so the columns they use have to appear in the GROUP BY of
  // the calling block. One date fills both DATA1 and DATA2.
  return "AF.CODIGOEMPRESA, AF.CODIGOFUNCCONTR, AF.DATAAFAST, CAST(" + data + " AS DATE) AS DATA1, CAST(" +
         data + " AS DATE) AS DATA2, CAST(" + codigo + " AS VARCHAR(2)) AS CODIGOMOV, CAST(" +
         std::to_string(tipo) +
         " AS INTEGER) AS TIPO, CAST(0 AS INTEGER) AS RESCISAO, CAST(NULL AS NUMERIC(16,2)) AS GRFC,"
         " CAST(SIT.TIPOSIT AS VARCHAR(2)) AS TIPOSIT, CAST(SUM(COALESCE(AF.DIASLICMEDICA, 0)) AS INTEGER) "
         "AS "
         "DIASLICMEDICA, CAST(SUM(COALESCE(AFCL.DIAS, 0)) + SUM(COALESCE(AF.DIASLICMEDICA, 0)) AS INTEGER) "
         "AS "
         "TOTALDIASLICMEDICA";
}

}  // namespace

// ---------------------------------------------------------------- statement

bool TnSqlMovimentoSefip::DesdeNovembro2020() const {
  // The switch follows the competence month, not the start of the search period.
  return DateOf(p_.CompetIni) >= EncodeDate(2020, 11, 1);
}

std::string TnSqlMovimentoSefip::Lit(TDateTime d) const { return DataParaSQL(d); }

std::string TnSqlMovimentoSefip::Inteiro(int n) const { return ValorParaSQL(Variant(n)); }

std::string TnSqlMovimentoSefip::DoContrato(const char* coluna) const {
  // The condition starts with AND, so it can be appended only after a WHERE that already has a
  // first condition. With all contracts asked for, it adds nothing.
  if (p_.TodosContratos) return {};
  return std::string(" AND ") + coluna + " = " + Inteiro(p_.CodigoFuncContr);
}

std::string TnSqlMovimentoSefip::DeAfastamento(bool somaAgrupada) const {
  // The text ends inside the WHERE, so blocks add their conditions with AND. The LEFT JOIN keeps
  // leaves that have no earlier one. Both bounds of the 60 days are exclusive: for a leave of 30
  // June, starts from 2 May to 29 June count and 1 May does not.
  std::string s = " FROM AFASTAMENTO AF JOIN SITUACAO SIT ON SIT.CODIGOSIT = AF.CODIGOSIT";
  if (somaAgrupada)
    s += " LEFT JOIN (SELECT A2.CODIGOEMPRESA, A2.CODIGOFUNCCONTR, A2.CODIGOSIT, A2.DATAAFAST,"
         " SUM(COALESCE(A2.DIASLICMEDICA, 0)) AS DIAS FROM AFASTAMENTO A2"
         " GROUP BY A2.CODIGOEMPRESA, A2.CODIGOFUNCCONTR, A2.CODIGOSIT, A2.DATAAFAST) AFCL"
         " ON AFCL.CODIGOEMPRESA = AF.CODIGOEMPRESA AND AFCL.CODIGOFUNCCONTR = AF.CODIGOFUNCCONTR"
         " AND AFCL.CODIGOSIT = AF.CODIGOSIT"
         " AND AFCL.DATAAFAST > {fn TIMESTAMPADD(SQL_TSI_DAY, -60, AF.DATAAFAST)} AND AFCL.DATAAFAST < "
         "AF.DATAAFAST";
  return s + " WHERE AF.CODIGOEMPRESA = " + Inteiro(p_.CodigoEmpresa) + DoContrato("AF.CODIGOFUNCCONTR");
}

std::string TnSqlMovimentoSefip::GetSQLGeralParaRegistro32() const {
  // Block 1 has to stay first, as it alone has no leading UNION, and the ORDER BY has to stay
  // last. The other blocks bring their own UNION, so one that returns empty text leaves the
  // statement valid. UNION without ALL also merges rows that are equal in every column.
  return GetAfastamentoPrincipal() + GetAfastamento() + GetAfastamentoAuxilioDoencaAcidenteTrab() +
         GetAfastamentoProxAuxilioDoencaAcidenteTrabP1O1() +
         GetAfastamentoRetornoAuxilioDoencaAcidenteTrabP3ouO3() +
         GetAfastamentoRetornoAuxilioDoencaAcidenteTrabP1ouO1() +
         GetAfastamentoAuxilioDoencaAcidenteTrabEntreMesesAfasteTermino() +
         GetAfastamentoLicencaMaternidadeProrrogacao() + GetFuncContrPrazoDetermindado() + GetRescisao() +
         GetFuncLocal() + GetTransfFuncSaida() + GetSqlReg32CTVA() + GetSqlReg32Intermitente() +
         GetSQLOrderBy();
}

// Position 7 is TIPO and 6 is CODIGOMOV: on equal dates a start (1) comes before a return (2),
// whatever their codes. Moving a column in the blocks changes this order.
std::string TnSqlMovimentoSefip::GetSQLOrderBy() {
  // Rows that are not leaves have no leave start; they come first on both
  // databases, as Firebird puts nulls.
  return " ORDER BY 1, 2, 3 NULLS FIRST, 4 NULLS FIRST, 5 NULLS FIRST, 7, 6";
}

// Block 1: the start of a leave.
std::string TnSqlMovimentoSefip::GetAfastamentoPrincipal() const {
  // A leave qualifies by starting in the period. The first list of codes also qualifies while the
  // leave overlaps the period or has no end, the second when it ends in the period. So a 'Q1'
  // begun in January without an end shows up again in later months, while a 'P1' returns just in
  // the month it ends.
  const std::string di = Lit(p_.DataInicial), df = Lit(p_.DataFinal);
  // Days of the earlier leaves of the same situation type in the 60 days before.
  const std::string soma60 =
      "(SELECT COALESCE(SUM(COALESCE(A2.DIASLICMEDICA, 0)), 0) FROM AFASTAMENTO A2"
      " JOIN SITUACAO S2 ON S2.CODIGOSIT = A2.CODIGOSIT WHERE A2.CODIGOEMPRESA = AF.CODIGOEMPRESA"
      " AND A2.CODIGOFUNCCONTR = AF.CODIGOFUNCCONTR AND S2.TIPOSIT = SIT.TIPOSIT"
      " AND A2.DATAAFAST > {fn TIMESTAMPADD(SQL_TSI_DAY, -60, AF.DATAAFAST)} AND A2.DATAAFAST < "
      "AF.DATAAFAST)";
  // Both dates are the first day of the leave; TIPO 1 later makes DataMovimentoTipo32 write the
  // day before, so 10 March goes out as 9 March.
  return "SELECT AF.CODIGOEMPRESA, AF.CODIGOFUNCCONTR, AF.DATAAFAST, AF.DATAAFAST AS DATA1, AF.DATAAFAST AS "
         "DATA2,"
         " CAST(SIT.TIPOAFASTSEFIP AS VARCHAR(2)) AS CODIGOMOV, CAST(1 AS INTEGER) AS TIPO,"
         " CAST(0 AS INTEGER) AS RESCISAO, CAST(NULL AS NUMERIC(16,2)) AS GRFC,"
         " CAST(SIT.TIPOSIT AS VARCHAR(2)) AS TIPOSIT, CAST(" +
         std::string(kDias) + " AS INTEGER) AS DIASLICMEDICA, CAST(" + kDias + " + " + soma60 +
         " AS INTEGER) AS TOTALDIASLICMEDICA" + DeAfastamento(false) + " AND SIT.TIPOSIT NOT IN " +
         TiposExcluidos(DesdeNovembro2020(), false) + " AND ((AF.DATAAFAST BETWEEN " + di + " AND " + df +
         ") OR (SIT.TIPOAFASTSEFIP IN ('O1', 'O2', 'O3', 'Q1', 'Q2', 'Q3', 'Q4', 'Q5', 'Q6', 'Q7', 'R', 'U3')"
         " AND AF.DATAAFAST <= " +
         df + " AND (AF.DATATERMINO >= " + di +
         " OR AF.DATATERMINO IS NULL)) OR (SIT.TIPOAFASTSEFIP IN ('P1', 'P2', 'P3', 'W', 'Y', 'X')"
         " AND AF.DATAAFAST <= " +
         df + " AND AF.DATATERMINO BETWEEN " + di + " AND " + df + "))";
}

// Block 2: the return from a leave.
std::string TnSqlMovimentoSefip::GetAfastamento() const {
  const std::string di = Lit(p_.DataInicial), df = Lit(p_.DataFinal);
  // Earlier leaves are matched here by situation type, through SITUACAO, whereas the join in
  // DeAfastamento matches the situation code. The outer COALESCE gives 0 when there is no earlier
  // leave; a NULL would wipe out the whole total.
  const std::string soma60 =
      "(SELECT COALESCE(SUM(COALESCE(A2.DIASLICMEDICA, 0)), 0) FROM AFASTAMENTO A2"
      " JOIN SITUACAO S2 ON S2.CODIGOSIT = A2.CODIGOSIT WHERE A2.CODIGOEMPRESA = AF.CODIGOEMPRESA"
      " AND A2.CODIGOFUNCCONTR = AF.CODIGOFUNCCONTR AND S2.TIPOSIT = SIT.TIPOSIT"
      " AND A2.DATAAFAST > {fn TIMESTAMPADD(SQL_TSI_DAY, -60, AF.DATAAFAST)} AND A2.DATAAFAST < "
      "AF.DATAAFAST)";
  // BETWEEN drops leaves without an end from the first branch. The second takes a type '10' 'P3'
  // leave that starts in the period and runs past it, so its DATA2 can lie after the period;
  // DataMovimentoTipo32 brings a 'Z5' date back to the last day.
  return " UNION SELECT AF.CODIGOEMPRESA, AF.CODIGOFUNCCONTR, AF.DATAAFAST, AF.DATAAFAST AS DATA1,"
         " AF.DATATERMINO AS DATA2, CAST(SIT.TIPORETORNOSEFIP AS VARCHAR(2)) AS CODIGOMOV,"
         " CAST(2 AS INTEGER) AS TIPO, CAST(0 AS INTEGER) AS RESCISAO, CAST(NULL AS NUMERIC(16,2)) AS GRFC,"
         " CAST(SIT.TIPOSIT AS VARCHAR(2)) AS TIPOSIT, CAST(" +
         std::string(kDias) + " AS INTEGER) AS DIASLICMEDICA, CAST(" + kDias + " + " + soma60 +
         " AS INTEGER) AS TOTALDIASLICMEDICA" + DeAfastamento(false) + " AND ((SIT.TIPOSIT NOT IN " +
         TiposExcluidos(DesdeNovembro2020(), true) + " AND AF.DATATERMINO BETWEEN " + di + " AND " + df +
         ") OR (SIT.TIPOSIT = '10' AND SIT.TIPOAFASTSEFIP = 'P3' AND AF.DATAAFAST BETWEEN " + di + " AND " +
         df + " AND (AF.DATATERMINO > " + df + " OR AF.DATATERMINO IS NULL)))";
}

// Block 3: the medical-licence days as a short leave ("P3", "O3").
std::string TnSqlMovimentoSefip::GetAfastamentoAuxilioDoencaAcidenteTrab() const {
  // Empty text removes the block from the UNION; blocks 4 to 7 do the same.
  if (!DesdeNovembro2020()) return {};
  const std::string di = Lit(p_.DataInicial), df = Lit(p_.DataFinal);
  // A leave qualifies by its first or its last licence day. One from 25 January with 15 days ends
  // them on 8 February, so both months list it. TIPO 3 makes the written date the eve of the
  // leave.
  return " UNION SELECT " +
         ColunasAgrupadas("AF.DATAAFAST", "CASE WHEN SIT.TIPOAFASTSEFIP = 'O1' THEN 'O3' ELSE 'P3' END", 3) +
         DeAfastamento(true) + " AND " + kDias +
         " > 0 AND SIT.TIPOSIT IN ('03', '04') AND SIT.TIPOAFASTSEFIP IN ('O1', 'P1', 'O2', 'P2')"
         " AND (AF.DATAAFAST BETWEEN " +
         di + " AND " + df + " OR " + kUltimoDiaLicenca + " BETWEEN " + di + " AND " + df +
         ") GROUP BY AF.CODIGOEMPRESA, AF.CODIGOFUNCCONTR, AF.DATAAFAST, SIT.TIPOAFASTSEFIP, SIT.TIPOSIT";
}

// Block 4: the leave's own code after the medical-licence days.
std::string TnSqlMovimentoSefip::GetAfastamentoProxAuxilioDoencaAcidenteTrabP1O1() const {
  if (!DesdeNovembro2020()) return {};
  const std::string di = Lit(p_.DataInicial), df = Lit(p_.DataFinal);
  // The competence month is used beside the search period, for a leave whose licence days ended in
  // an earlier month and which itself ends in this one.
  const std::string ci = Lit(p_.CompetIni), fimCi = Lit(EndOfTheMonth(p_.CompetIni));
  // The date is the last licence day, already the eve of what follows, and DataMovimentoTipo32
  // does not move TIPO 4 back again. A leave from 10 March with 15 days gives 24 March; with 0
  // days it gives 9 March. Where there are licence days the leave must outlast them, counting both
  // ends: 10 to 24 March is 15 days and does not.
  return " UNION SELECT " + ColunasAgrupadas(kUltimoDiaLicenca, "SIT.TIPOAFASTSEFIP", 4) +
         DeAfastamento(true) +
         " AND SIT.TIPOSIT IN ('03', '04') AND SIT.TIPOAFASTSEFIP IN ('O1', 'P1', 'O2', 'P2') AND ((" +
         kDias + " > 0 AND " + kMaisLongoQueDias + " AND (" + kUltimoDiaLicenca + " BETWEEN " + di + " AND " +
         df + " OR (" + kUltimoDiaLicenca + " < " + ci + " AND AF.DATATERMINO BETWEEN " + ci + " AND " +
         fimCi + "))) OR (" + kDias + " <= 0 AND (AF.DATAAFAST BETWEEN " + di + " AND " + df +
         " OR AF.DATATERMINO BETWEEN " + di + " AND " + df +
         "))) GROUP BY AF.CODIGOEMPRESA, AF.CODIGOFUNCCONTR, AF.DATAAFAST, " + kUltimoDiaLicenca +
         ", SIT.TIPOAFASTSEFIP, SIT.TIPOSIT";
}

// Block 5: the return at the end of the medical-licence days.
std::string TnSqlMovimentoSefip::GetAfastamentoRetornoAuxilioDoencaAcidenteTrabP3ouO3() const {
  if (!DesdeNovembro2020()) return {};
  const std::string di = Lit(p_.DataInicial), df = Lit(p_.DataFinal);
  // The CASE depends on TIPORETORNOSEFIP alone, so grouping by the plain column is enough. TIPO 5
  // keeps the last licence day as the written date.
  return " UNION SELECT " +
         ColunasAgrupadas(kUltimoDiaLicenca,
                          "CASE WHEN SIT.TIPORETORNOSEFIP = 'Z2' THEN 'Z6' ELSE SIT.TIPORETORNOSEFIP END",
                          5) +
         DeAfastamento(true) +
         " AND SIT.TIPOSIT IN ('03', '04') AND SIT.TIPORETORNOSEFIP IN ('Z2', 'Z3', 'Z5') AND " + kDias +
         " > 0 AND " + kUltimoDiaLicenca + " BETWEEN " + di + " AND " + df +
         " GROUP BY AF.CODIGOEMPRESA, AF.CODIGOFUNCCONTR, AF.DATAAFAST, " + kUltimoDiaLicenca +
         ", SIT.TIPORETORNOSEFIP, SIT.TIPOSIT";
}

// Block 6: the end of the leave.
std::string TnSqlMovimentoSefip::GetAfastamentoRetornoAuxilioDoencaAcidenteTrabP1ouO1() const {
  if (!DesdeNovembro2020()) return {};
  const std::string di = Lit(p_.DataInicial), df = Lit(p_.DataFinal);
  // The end is reported here when the leave outlasts its licence days or has none. A leave of 10
  // to 24 March with 15 days is left to block 5, which already returns the worker on 24 March.
  return " UNION SELECT " + ColunasAgrupadas("AF.DATATERMINO", "SIT.TIPORETORNOSEFIP", 6) +
         DeAfastamento(true) +
         " AND SIT.TIPOSIT IN ('03', '04') AND SIT.TIPORETORNOSEFIP IN ('Z2', 'Z3', 'Z5') AND AF.DATATERMINO "
         "BETWEEN " +
         di + " AND " + df + " AND ((" + kDias + " > 0 AND " + kMaisLongoQueDias + ") OR " + kDias +
         " <= 0) GROUP BY AF.CODIGOEMPRESA, AF.CODIGOFUNCCONTR, AF.DATAAFAST, AF.DATATERMINO,"
         " SIT.TIPORETORNOSEFIP, SIT.TIPOSIT";
}

// Block 7: a leave still running in a later month.
std::string TnSqlMovimentoSefip::GetAfastamentoAuxilioDoencaAcidenteTrabEntreMesesAfasteTermino() const {
  if (!DesdeNovembro2020()) return {};
  const std::string di = Lit(p_.DataInicial), df = Lit(p_.DataFinal);
  // The tests below work on the whole month of `DataInicial`, even if the period starts later in
  // it.
  const std::string inicioMesDi = Lit(StartOfTheMonth(p_.DataInicial));
  const std::string fimMesDi = Lit(EndOfTheMonth(p_.DataInicial));
  // This is the day after the last licence day, not that day itself: 10 March with 15 days gives
  // 25 March. TIPO 1 then takes one day off, so the written date is 24 March, the same as in block
  // 4.
  const std::string aposDias =
      "CAST({fn TIMESTAMPADD(SQL_TSI_DAY, COALESCE(AF.DIASLICMEDICA, 0), AF.DATAAFAST)} AS DATE)";
  // This fills the months between those of block 4. For a leave from 10 March to 20 May with 15
  // licence days and monthly periods, block 4 lists March and May and this block April. A leave
  // without an end fails the DATATERMINO test and is not listed.
  return " UNION SELECT " + ColunasAgrupadas(aposDias, "SIT.TIPOAFASTSEFIP", 1) + DeAfastamento(true) +
         " AND " + kDias +
         " >= 0 AND SIT.TIPOSIT IN ('03', '04') AND SIT.TIPOAFASTSEFIP IN ('O1', 'P1', 'O2', 'P2')"
         " AND AF.DATAAFAST < " +
         df + " AND AF.DATATERMINO > " + di + " AND " + kUltimoDiaLicenca + " < " + inicioMesDi +
         " AND NOT (AF.DATATERMINO BETWEEN " + inicioMesDi + " AND " + fimMesDi +
         ") GROUP BY AF.CODIGOEMPRESA, AF.CODIGOFUNCCONTR, AF.DATAAFAST, " + aposDias +
         ", SIT.TIPOAFASTSEFIP, SIT.TIPOSIT";
}

// Block 8: the extension of a maternity leave.
std::string TnSqlMovimentoSefip::GetAfastamentoLicencaMaternidadeProrrogacao() const {
  const std::string di = Lit(p_.DataInicial), df = Lit(p_.DataFinal);
  // The last condition catches a leave that covers the whole period, with or without an end, which
  // neither BETWEEN would find: one from January to April is still listed in February. The
  // licence-day columns are fixed at 0.
  return " UNION SELECT AF.CODIGOEMPRESA, AF.CODIGOFUNCCONTR, AF.DATAAFAST, AF.DATAAFAST AS DATA1,"
         " AF.DATAAFAST AS DATA2, CAST(SIT.TIPOAFASTSEFIP AS VARCHAR(2)) AS CODIGOMOV, CAST(1 AS INTEGER) AS "
         "TIPO,"
         " CAST(0 AS INTEGER) AS RESCISAO, CAST(NULL AS NUMERIC(16,2)) AS GRFC,"
         " CAST(SIT.TIPOSIT AS VARCHAR(2)) AS TIPOSIT, CAST(0 AS INTEGER) AS DIASLICMEDICA,"
         " CAST(0 AS INTEGER) AS TOTALDIASLICMEDICA" +
         DeAfastamento(false) + " AND SIT.TIPOSIT = '26' AND (AF.DATAAFAST BETWEEN " + di + " AND " + df +
         " OR AF.DATATERMINO BETWEEN " + di + " AND " + df + " OR (AF.DATAAFAST <= " + di +
         " AND (AF.DATATERMINO >= " + df + " OR AF.DATATERMINO IS NULL)))";
}

// Block 9: a fixed-term contract ("R1"), every month of the contract.
std::string TnSqlMovimentoSefip::GetFuncContrPrazoDetermindado() const {
  // TIPO 0 and RESCISAO 0 let the admission date through DataMovimentoTipo32 unchanged.
  return " UNION SELECT " +
         Colunas("FC.CODIGOEMPRESA", "FC.CODIGOFUNCCONTR", "FC.DATAADM", "FC.DATAADM", "'R1'", 0, 0) +
         " FROM FUNCCONTRATO FC WHERE FC.CODIGOEMPRESA = " + Inteiro(p_.CodigoEmpresa) +
         DoContrato("FC.CODIGOFUNCCONTR") + " AND FC.CATEGORIA = 4 AND FC.CATEGESOCIAL = 105 AND FC.DATAADM <= " + Lit(p_.DataFinal);
}

// Block 10: a termination, in the establishment of the contract's latest
// transfer.
std::string TnSqlMovimentoSefip::GetRescisao() const {
  const std::string di = Lit(p_.DataInicial), df = Lit(p_.DataFinal);
  // Terminations of type 1 dated in the calendar month after `DataInicial` are also fetched: with
  // 1 March, those from 1 to 30 April.
  const TDateTime mesSeguinte = IncMonth(DateOf(p_.DataInicial));
  // Type 1 is selected by its termination date and the others by their payment date, while type 5
  // is left out. Next month's terminations need one of the listed codes and FGTSMESANT other than
  // 1. DATA1 is the dismissal and DATA2 the complementary payment, between which
  // DataMovimentoTipo32 chooses because RESCISAO is 1. The summed amounts become GRFC, which
  // IndicadorFGTSTipo32 tests.
  return " UNION SELECT " +
         Colunas(
             "R.CODIGOEMPRESA", "R.CODIGOFUNCCONTR", "F.DATADEM", "F.DATAPGTORESCCOMPL", "R.TIPOAFASTSEFIP",
             1, 1,
             "CAST(SUM(COALESCE(R.VALORMULTA, 0) + COALESCE(R.VALORMES, 0) + COALESCE(R.VALORMESANT, 0)) AS "
             "NUMERIC(16,2))") +
         " FROM RESCISAO R JOIN FUNCCONTRATO F ON F.CODIGOEMPRESA = R.CODIGOEMPRESA"
         " AND F.CODIGOFUNCCONTR = R.CODIGOFUNCCONTR"
         " JOIN FUNCLOCAL FL ON FL.CODIGOEMPRESA = R.CODIGOEMPRESA AND FL.CODIGOFUNCCONTR = R.CODIGOFUNCCONTR"
         " AND FL.DATATRANSF = (SELECT MAX(FL2.DATATRANSF) FROM FUNCLOCAL FL2 WHERE FL2.CODIGOEMPRESA = "
         "FL.CODIGOEMPRESA"
         " AND FL2.CODIGOFUNCCONTR = FL.CODIGOFUNCCONTR)"
         " WHERE R.CODIGOEMPRESA = " +
         Inteiro(p_.CodigoEmpresa) + DoContrato("R.CODIGOFUNCCONTR") + " AND FL.CODIGOESTAB = " + Inteiro(p_.CodigoEstab) +
         " AND ((R.TIPORESCISAO NOT IN (1, 5) AND R.DATAPGTORESC BETWEEN " + di + " AND " + df +
         ") OR (R.TIPORESCISAO = 1 AND R.DATARESC BETWEEN " + di + " AND " + df +
         ") OR (R.TIPORESCISAO = 1 AND R.DATARESC BETWEEN " + Lit(mesSeguinte) + " AND " +
         Lit(EndOfTheMonth(mesSeguinte)) +
         " AND COALESCE(R.FGTSMESANT, 0) <> 1 AND R.TIPOAFASTSEFIP IN ('I1', 'I2', 'I3', 'I5', 'I4', 'L', "
         "'R1')))"
         " GROUP BY R.CODIGOEMPRESA, R.CODIGOFUNCCONTR, F.DATADEM, F.DATAPGTORESCCOMPL, R.TIPOAFASTSEFIP";
}

// Block 11: a transfer between establishments.
std::string TnSqlMovimentoSefip::GetFuncLocal() const {
  // TIPO 1 sets these rows apart from the transfers of block 12, which carry 6;
  // TransferenciaNaoDeclarada depends on that difference. Transfers without a movement code are
  // left out.
  return " UNION SELECT " +
         Colunas("FL.CODIGOEMPRESA", "FL.CODIGOFUNCCONTR", "FL.DATATRANSF", "FL.DATATRANSF",
                 "FL.TIPOAFASTSEFIP", 1, 1) +
         " FROM FUNCLOCAL FL WHERE FL.CODIGOEMPRESA = " + Inteiro(p_.CodigoEmpresa) +
         " AND FL.CODIGOESTAB = " + Inteiro(p_.CodigoEstab) +
         DoContrato("FL.CODIGOFUNCCONTR") +
         " AND FL.TIPOTRANSF = 1 AND FL.TIPOAFASTSEFIP IS NOT NULL AND TRIM(FL.TIPOAFASTSEFIP) <> ''"
         " AND FL.DATATRANSF BETWEEN " +
         Lit(p_.DataInicial) + " AND " + Lit(p_.DataFinal);
}

// Block 12: a transfer out of the company.
std::string TnSqlMovimentoSefip::GetTransfFuncSaida() const {
  // With TIPO 6 and RESCISAO 0 the one shift left is that of code 'N2': a transfer on 10 March is
  // written as 9 March, while 'N1' stays on the 10th.
  return " UNION SELECT " +
         Colunas("TS.CODIGOEMPRESA", "TS.CODIGOFUNCCONTR", "TS.DATATRANSF", "TS.DATATRANSF",
                 "TS.TIPOAFASTSEFIP", 6, 0) +
         " FROM TRANSFFUNCSAIDA TS WHERE TS.CODIGOEMPRESA = " + Inteiro(p_.CodigoEmpresa) +
         " AND TS.CODIGOESTAB = " + Inteiro(p_.CodigoEstab) +
         DoContrato("TS.CODIGOFUNCCONTR") + " AND TS.DATATRANSF BETWEEN " +
         Lit(p_.DataInicial) + " AND " + Lit(p_.DataFinal);
}

// Block 13: contracts of the eSocial categories 107 and 108 ("X1").
std::string TnSqlMovimentoSefip::GetSqlReg32CTVA() const {
  const std::string di = Lit(p_.DataInicial), df = Lit(p_.DataFinal);
  // The contract must have begun by the end of the period and not have been ended before its
  // start. The date is the admission, which TIPO 6 leaves unmoved.
  return " UNION SELECT " +
         Colunas("FC.CODIGOEMPRESA", "FC.CODIGOFUNCCONTR", "FC.DATAADM", "FC.DATAADM", "'X1'", 6, 0) +
         " FROM FUNCCONTRATO FC JOIN TIPOCONTRATO TC ON TC.CODIGOTIPOCONTR = FC.CODIGOTIPOCONTR"
         " WHERE FC.CODIGOEMPRESA = " +
         Inteiro(p_.CodigoEmpresa) + DoContrato("FC.CODIGOFUNCCONTR") +
         " AND FC.CATEGESOCIAL IN (107, 108) AND FC.DATAADM <= " + df +
         " AND (FC.DATADEM IS NULL OR FC.DATADEM >= " + df + " OR FC.DATADEM BETWEEN " + di + " AND " + df +
         ")";
}

// Block 14: the convocations of an intermittent contract.
std::string TnSqlMovimentoSefip::GetSqlReg32Intermitente() const {
  const int c = p_.CodigoImposto;
  // For these collection codes the statement has no convocation rows. Otherwise a convocation can
  // give two rows, one for its start and one for its end.
  if (c == 150 || c == 155 || c == 650 || c == 660) return {};
  return GetSqlReg32Intermitente("T1") + GetSqlReg32Intermitente("T2");
}

std::string TnSqlMovimentoSefip::GetSqlReg32Intermitente(std::string_view codigo) const {
  const std::string di = Lit(p_.DataInicial), df = Lit(p_.DataFinal);
  // Both rows carry the start in DATA1 and the end in DATA2; the code decides later which one is
  // written. A convocation counts as soon as it overlaps the period.
  std::string s = " UNION SELECT " +
                  Colunas("FC.CODIGOEMPRESA", "FC.CODIGOFUNCCONTR", "CI.DATAINICIAL", "CI.DATAFINAL",
                          "'" + std::string(codigo) + "'", 0, 0) +
                  " FROM FUNCCONTRATO FC JOIN TIPOCONTRATO TC ON TC.CODIGOTIPOCONTR = FC.CODIGOTIPOCONTR"
                  " JOIN FUNCCONTRINTERMITENTE FI ON FI.CODIGOEMPRESA = FC.CODIGOEMPRESA"
                  " AND FI.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR"
                  " JOIN CONVOCACAOINTERMITENTE CI ON CI.CODIGOEMPRESA = FI.CODIGOEMPRESA"
                  " AND CI.CODIGOCONVOCACAO = FI.CODIGOCONVOCACAO"
                  " WHERE FC.CODIGOEMPRESA = " +
                  Inteiro(p_.CodigoEmpresa) + DoContrato("FC.CODIGOFUNCCONTR") +
                  " AND TC.CATEGESOCIAL = 111 AND FI.SITUACAO = 0 AND CI.DATAINICIAL <= " + df +
                  " AND CI.DATAFINAL >= " + di;
  // The end is reported just in the month it falls in. A convocation from 20 March to 10 April
  // gives "T1" in March and April, but "T2" in April alone.
  if (codigo == "T2")
    s += " AND CI.DATAFINAL BETWEEN " + Lit(StartOfTheMonth(p_.DataInicial)) + " AND " +
         Lit(EndOfTheMonth(p_.DataInicial));
  return s;
}

// ---------------------------------------------------------------- rules of the record

bool SituacaoEhAuxilioDoencaAte15Dias(const TnMovimentoSefip& m) {
  // Situation type '10' is required, so the rows of blocks 3 to 7, with types '03' and '04', give
  // false here.
  return Em(Trim(m.CodigoMov), {"P3", "Z5"}) && Trim(m.TipoSit) == "10";
}

// Shares no movement code with the test above, so a movement cannot satisfy both.
bool SituacaoEhAcidenteTrabalhoAte15Dias(const TnMovimentoSefip& m) {
  return Em(Trim(m.CodigoMov), {"O3", "Z2", "Z6"}) && Trim(m.TipoSit) == "10";
}

bool TransferenciaNaoDeclarada(const TnMovimentoSefip& m) {
  // 'N1' or 'N2' from block 11 (TIPO 1) gives true; the same code from block 12 (TIPO 6) gives
  // false.
  return Em(Trim(m.CodigoMov), {"N1", "N2"}) && m.Tipo != 6;
}

// `categoria` is compared as it comes, so it must have two characters, as CategoriaTipo30 returns
// it; "1" would be refused.
bool Registro32Aplica(TnSefipTipoArquivo tipo, int codigoImposto, std::string_view categoria) {
  if (tipo == TnSefipTipoArquivo::sta13Salario) return false;
  for (int c : {145, 307, 317, 327, 337, 345, 650, 660})
    if (c == codigoImposto) return false;
  return Em(categoria, {"01", "02", "03", "04", "05", "06", "07", "11", "12", "19", "20", "21", "26"});
}

std::string CodigoMovimentoTipo32(const TnMovimentoSefip& m, TDateTime competIni) {
  std::string codigo = Trim(m.CodigoMov);
  // `competIni` has to be the first day of its month, because it is compared with the start of the
  // leave's month: a leave of 5 March matches 1 March. A leave start of 0 means none and is ruled
  // out before the month is taken.
  if (DateOf(competIni) >= EncodeDate(2020, 11, 1) && codigo == "Z2" && Trim(m.TipoSit) == "04" &&
      m.DiasLicMedica > 0 && (m.Tipo == 2 || m.Tipo == 5) && m.DataAfast != 0 &&
      StartOfTheMonth(m.DataAfast) == DateOf(competIni))
    codigo = "Z6";
  return codigo;
}

TDateTime DataMovimentoTipo32(const TnMovimentoSefip& m, bool intermitente, TDateTime dataInicial,
                              TDateTime dataFinal) {
  const std::string codigo = Trim(m.CodigoMov);
  // Convocation dates are returned before any of the shifts below can touch them.
  if (intermitente && (codigo == "T1" || codigo == "T2")) return codigo == "T1" ? m.Data1 : m.Data2;
  // DATA2 is the starting choice; a date of 0 stands for none and is kept out of the day
  // arithmetic.
  TDateTime data = m.Data2;
  if (data != 0 && codigo == "N2") data = IncDay(data, -1);
  if (m.Rescisao == 1) {
    // The dismissal date replaces the payment date when it lies between the start of the period
    // and seven days after its end. For March, a dismissal on 5 April is used and one on 8 April
    // is not, unless the code is "V3".
    if ((m.Data1 != 0 && m.Data1 >= DateOf(dataInicial) && m.Data1 <= IncDay(DateOf(dataFinal), 7)) ||
        codigo == "V3")
      data = m.Data1;
  } else if (data != 0) {
    // Starts (1) and the licence days as a short leave (3) are written with the eve of the leave.
    // The other types already carry the day to be written.
    if (m.Tipo == 1 || m.Tipo == 3) data = IncDay(data, -1);
    // A return may come from a leave that runs past the period, so its date is held at the last
    // day.
    if (codigo == "Z5" && m.Tipo == 2 && data > DateOf(dataFinal)) data = DateOf(dataFinal);
  }
  return data;
}

std::string IndicadorFGTSTipo32(const TnMovimentoSefip& m, std::string_view codigo, TnSefipTipoArquivo tipo,
                                TDateTime dataInicial, std::string_view categoria) {
  const bool normal =
      tipo == TnSefipTipoArquivo::staNormal || tipo == TnSefipTipoArquivo::staNormalComplementar;
  // The limit is inclusive: a period starting on 1 January 1998 still gets a blank, one starting a
  // day later gets "S" or "N" for these termination codes.
  if (!normal || DateOf(dataInicial) <= EncodeDate(1998, 1, 1) ||
      !Em(Trim(codigo), {"I1", "I2", "I3", "I4", "I5", "L"}))
    return " ";
  // "S" needs both an amount above zero and a listed category. A category such as "11" gets "N"
  // even with an amount, not a blank.
  return m.GRFC > 0 && Em(categoria, {"01", "02", "03", "04", "05", "06", "07"}) ? "S" : "N";
}

std::string MontarLinhaTipo32(std::string_view linhaTipo30, std::string_view codigo, TDateTime data,
                              std::string_view indicador, const std::string& quem) {
  TnLinhaSefip l("32", quem);
  // The size is tested first so that the 121 characters copied below surely exist. The line of
  // record 30 must therefore be built before any record 32 of the same worker, and the exception
  // names the worker when `quem` is given.
  if (linhaTipo30.size() < 123 || linhaTipo30.substr(0, 2) != "30")
    throw pl::Exception("Registro 32 do SEFIP sem o registro 30 do trabalhador" +
                        (quem.empty() ? std::string() : " (" + quem + ")") + ".");
  // Index 2 of the text is position 3, and 121 characters from there reach position 123, so
  // company, service taker, worker, category and name are the same in both records. What follows
  // belongs to the movement.
  l.Literal(1, 2, "32")
      .Literal(3, 123, linhaTipo30.substr(2, 121))
      .Codigo(124, 125, "código de movimentação", codigo, ' ', false)
      .Data(126, 133, "data de movimentação", data)
      .Codigo(134, 134, "indicativo de recolhimento do FGTS", indicador, ' ')
      .Brancos(135, 359)
      .Literal(360, 360, "*");
  return l.Concluir();
}
