/*
 * Builds the SQL texts that sum calculated charges into federal tax debits, offset those debits
 * with credits, and keep the FGTS debits with their breakdown per employee. Nothing runs here:
 * each text goes back with its format holes and named parameters open, and the methods share only
 * constant fragments and one code table. On the federal side, charges are summed, debits are
 * inserted or updated, their open balance is read in compensation order, and each credit inserted
 * lowers the balance the next read returns. On the FGTS side, the employee rows are found through
 * their debit, so they must be deleted before it.
 */
#include "wagecore/employercontributions/nMoxSQLCalculoPatronaleSocialDebitos.h"

#include <utility>
#include <vector>

#include "wagebase/payroll-records/NaoDisponivel.h"

namespace {

// Agreement values of a tax lotação and the tax code each keeps out of the
// federal debits.
const std::vector<std::pair<int, int>>& Convenios() {
  // The first number is looked up as a written item in the CONVENIOS list, not tested as a bit,
  // although the values are powers of two. A stored 5 therefore does not stand for 1 and 4.
  static const std::vector<std::pair<int, int>> c{{1, 1170},    {2, 1176},    {4, 1181},   {8, 1184},  {16, 1191},
                                                  {32, 1196},   {64, 1200},   {128, 1202}, {256, 1209}, {512, 1213},
                                                  {1024, 1218}, {2048, 1221}, {4096, 1225}};
  return c;
}

// Rank of the tax codes in the compensation order.
const char* const kOrdem = R"(CASE DF.CODIGOIMPOSTO
         WHEN 1082 THEN 1 WHEN 1099 THEN 2 WHEN 1162 THEN 3 WHEN 1138 THEN 4 WHEN 1141 THEN 5
         WHEN 1145 THEN 6 WHEN 1646 THEN 7 WHEN 1647 THEN 8 WHEN 1653 THEN 9 WHEN 1654 THEN 10
         WHEN 1170 THEN 11 WHEN 1176 THEN 12 WHEN 1181 THEN 13 WHEN 1184 THEN 14 WHEN 1191 THEN 15
         WHEN 1196 THEN 16 WHEN 1200 THEN 17 WHEN 1205 THEN 18 WHEN 1209 THEN 19 WHEN 1213 THEN 20
         WHEN 1218 THEN 21 WHEN 1221 THEN 22 ELSE 23 END)";

// Charges of rules of the groups "80" and "83".
const char* const kRegrasINSSPIS = R"(
      JOIN (SELECT DISTINCT RG.CODIGOIMPOSTO, RG.VARIACAOIMPOSTO, RG.REGRA
              FROM REGRAENCARGOESOCIAL RG
             WHERE RG.CODIGOGRUPOIMPOSTO IN ('80', '83')) RG
        ON RG.CODIGOIMPOSTO = CE.CODIGOIMPOSTO
       AND RG.VARIACAOIMPOSTO = CE.VARIACAOIMPOSTO
       AND RG.REGRA = CE.REGRA)";

// The same indexed hole and the same two parameters occur once in each of the four branches of the
// union, so one condition text serves them all. That condition must suit both CALCULOENCARGOS and
// TERCEIROPGTOENCARGOS, which share the alias CE.
const char* const kFiltro = R"(
     WHERE %0:s
       AND CE.COMPETPERAPUR = :pCompet
       AND CE.INDAPURACAO = :pIndApuracao)";

// UNION ALL matches columns by position, so this list and kColunasObra must keep the same order.
// The fixed zeros for other company and lotação let the outer SUM merge rows that differ only
// there. INDAPURACAO 2 comes out as 4 and any other value as 1.
const char* const kColunasSemObra = R"(
    SELECT CE.CODIGOIMPOSTO, CE.VARIACAOIMPOSTO, CE.COMPETPERAPUR, CE.CODIGOEMPRESA, 0 AS CODIGOOUTEMP,
           CASE WHEN CE.INDAPURACAO = 2 THEN 4 ELSE 1 END AS INDAPURACAO, 0 AS CODIGOLOTACAO,
           SUM(CE.BASECALCULO) AS BASECALCULO, SUM(CE.VALOR) AS VALOR, 0 AS EHOBRA)";

// Keeps the real other company and lotação, so each work stays on its own line. EHOBRA 1 also
// stops the outer grouping from merging such a line with a company-wide one.
const char* const kColunasObra = R"(
    SELECT CE.CODIGOIMPOSTO, CE.VARIACAOIMPOSTO, CE.COMPETPERAPUR, CE.CODIGOEMPRESA, CE.CODIGOOUTEMP,
           CASE WHEN CE.INDAPURACAO = 2 THEN 4 ELSE 1 END AS INDAPURACAO, CE.CODIGOLOTACAO,
           SUM(CE.BASECALCULO) AS BASECALCULO, SUM(CE.VALOR) AS VALOR, 1 AS EHOBRA)";

// INDAPURACAO is grouped by its stored value, which is enough for the CASE built on it; the
// constant columns need no grouping.
const char* const kAgruparSemObra = R"(
     GROUP BY CE.CODIGOIMPOSTO, CE.VARIACAOIMPOSTO, CE.COMPETPERAPUR, CE.CODIGOEMPRESA, CE.INDAPURACAO)";
const char* const kAgruparObra = R"(
     GROUP BY CE.CODIGOIMPOSTO, CE.VARIACAOIMPOSTO, CE.COMPETPERAPUR, CE.CODIGOEMPRESA, CE.CODIGOOUTEMP,
              CE.INDAPURACAO, CE.CODIGOLOTACAO)";

// A construction-work charge: lotação of the other company, which is
// registered by CNO and linked as a work.
const char* const kEhObra = R"(COALESCE(CE.ORIGEMLOTACAO, 0) = 1 AND CE.CODIGOOUTEMP IS NOT NULL
            AND COALESCE(OE.TIPOINSCR, 0) = 3 AND COALESCE(OEE.TIPOOBRA, 0) = 1)";

}  // namespace

// Subquery correlated to the alias CE, meant to stand inside NOT EXISTS: a row found means the
// charge is left out. With CONVENIOS "4;16", a charge of code 1181 looks for ";4;", finds it and
// is dropped, while code 1170 looks for ";1;", finds nothing and stays. A null CONVENIOS matches
// nothing, so the charge stays.
std::string TnMoxSQLCalculoPatronaleSocialDebitos::GetSQLCalculoEncargosConvenios() {
  // Whole items of the list: ";4;16;" holds ";16;" and not ";1;".
  std::string s = R"(SELECT DISTINCT LT.CONVENIOS
              FROM LOTACAOTRIBUTARIADET LT
             WHERE LT.CODIGOEMPRESA = CE.CODIGOEMPRESA
               AND LT.CODIGOLOTACAO = CE.CODIGOLOTACAO
               AND LT.TIPOLOTACAO = CE.TIPOLOTACAO
               AND ()";
  // The text so far ends in an open parenthesis, so the first alternative must not be preceded by
  // OR.
  bool primeiro = true;
  for (const auto& [valor, imposto] : Convenios()) {
    const std::string v = std::to_string(valor);
    if (!primeiro) s += "\n                 OR ";
    primeiro = false;
    s += "(CE.CODIGOIMPOSTO = " + std::to_string(imposto) + " AND POSITION(';" + v +
         ";' IN ';' || LT.CONVENIOS || ';') > 0)";
  }
  // Closes the group of alternatives; without it the ORs would escape the company and lotação
  // conditions.
  s += ")";
  return s;
}

// Four branches, employees and third parties, each split into company-wide and per-work lines, are
// joined and summed again. %0:s is a condition on CE and %1:s the list of tax codes kept
// company-wide; that list needs at least one code, since IN () is not valid SQL.
std::string TnMoxSQLCalculoPatronaleSocialDebitos::GetSQLEncargosImpostoFederal() {
  // Goes into the two employee branches only; third-party charges are not tested against the
  // agreements.
  const std::string convenios = "\n       AND NOT EXISTS (" + GetSQLCalculoEncargosConvenios() + ")";
  std::string s = R"(SELECT IMPF.CODIGOIMPOSTO, IMPF.VARIACAOIMPOSTO, IMPF.COMPETPERAPUR, IMPF.CODIGOEMPRESA,
       IMPF.CODIGOOUTEMP, IMPF.INDAPURACAO, IMPF.CODIGOLOTACAO, SUM(IMPF.BASECALCULO) AS BASECALCULO,
       SUM(IMPF.VALOR) AS VALOR, IMPF.EHOBRA
  FROM ()";
  // 1. Employee charges outside construction works, and the codes never split by work.
  s += kColunasSemObra;
  s += "\n      FROM CALCULOENCARGOS CE";
  s += kRegrasINSSPIS;
  // Outer joins, because charges with no other company must survive here; kEhObra still needs
  // columns of both tables.
  s += R"(
      LEFT JOIN OUTRAEMPRESA OE ON OE.CODIGOOUTEMP = CE.CODIGOOUTEMP
      LEFT JOIN OUTRAEMPEMP OEE ON OEE.CODIGOEMPRESA = CE.CODIGOEMPRESA AND OEE.CODIGOOUTEMP = CE.CODIGOOUTEMP)";
  s += kFiltro;
  // Exact complement of the condition in branch 2, so a charge is counted in one of them and never
  // in both. The COALESCE calls in kEhObra matter here: a missing other company gives false, which
  // NOT turns into true, where a null would have lost the row.
  s += std::string("\n       AND (NOT (") + kEhObra + ") OR CE.CODIGOIMPOSTO IN (%1:s))";
  s += convenios;
  s += kAgruparSemObra;
  // 2. Employee charges of construction works: a line per work.
  s += "\n    UNION ALL";
  s += kColunasObra;
  s += "\n      FROM CALCULOENCARGOS CE";
  s += kRegrasINSSPIS;
  // Inner joins lose nothing here, since kEhObra already demands values from both tables.
  s += R"(
      JOIN OUTRAEMPRESA OE ON OE.CODIGOOUTEMP = CE.CODIGOOUTEMP
      JOIN OUTRAEMPEMP OEE ON OEE.CODIGOEMPRESA = CE.CODIGOEMPRESA AND OEE.CODIGOOUTEMP = CE.CODIGOOUTEMP)";
  s += kFiltro;
  s += std::string("\n       AND ") + kEhObra + "\n       AND CE.CODIGOIMPOSTO NOT IN (%1:s)";
  s += convenios;
  s += kAgruparObra;
  // 3. Third-party charges outside another company's lotação.
  s += "\n    UNION ALL";
  s += kColunasSemObra;
  s += "\n      FROM TERCEIROPGTOENCARGOS CE";
  s += kRegrasINSSPIS;
  s += kFiltro;
  // Third parties are split by the origin of the lotação alone, with no test of registration type
  // or work link, so the two extra tables are not joined.
  s += R"(
       AND (NOT (COALESCE(CE.ORIGEMLOTACAO, 0) = 1 AND CE.CODIGOOUTEMP IS NOT NULL)
            OR CE.CODIGOIMPOSTO IN (%1:s)))";
  s += kAgruparSemObra;
  // 4. Third-party charges of another company's lotação.
  s += "\n    UNION ALL";
  s += kColunasObra;
  s += "\n      FROM TERCEIROPGTOENCARGOS CE";
  s += kRegrasINSSPIS;
  s += kFiltro;
  s += R"(
       AND COALESCE(CE.ORIGEMLOTACAO, 0) = 1 AND CE.CODIGOOUTEMP IS NOT NULL
       AND CE.CODIGOIMPOSTO NOT IN (%1:s))";
  s += kAgruparObra;
  // Merges employee and third-party lines with the same keys: 1000.00 and 200.00 of one code, both
  // company-wide, become one line of 1200.00. The branches use UNION ALL because UNION would drop
  // one of two identical lines before this sum.
  s += R"(
  ) IMPF
 GROUP BY IMPF.CODIGOIMPOSTO, IMPF.VARIACAOIMPOSTO, IMPF.COMPETPERAPUR, IMPF.CODIGOEMPRESA, IMPF.CODIGOOUTEMP,
          IMPF.INDAPURACAO, IMPF.CODIGOLOTACAO, IMPF.EHOBRA)";
  return s;
}

// The holes are positional, so the company is passed twice in a row: once as the column and once
// for the key subquery. Keys are numbered per company, starting at 1 when it has no debit yet.
std::string TnMoxSQLCalculoPatronaleSocialDebitos::GetSQLInsertEncargosImpostoFederal() {
  return R"(INSERT INTO DEBITOFEDERAL (CODIGOEMPRESA, CHAVEDEBITOFED, CODIGOESTAB, CODIGOIMPOSTO, VARIACAOIMPOSTO,
  FORMAPAGAMENTO, NUMEROQUOTA, DATALCTOCTR, DATAFINAL, VALORREAL, VALORDEBITO, ALIQUOTASF, BASECALCULOACUM,
  BASECALCULO, PREVVALORJUROS, PREVVALORMULTA, VALORINDEVIDO, DATAVENCIMENTO, INSCRFEDERAL, TIPOINSCR, OBSERVDEBITO,
  FORMADEBITO, SITUACAODEBITO, CHAVEORIGEM, CODIGOUSUARIO, DATAHORADEBITO, ORIGEMDADO)
VALUES (%s, (SELECT COALESCE(MAX(D.CHAVEDEBITOFED), 0) + 1 FROM DEBITOFEDERAL D WHERE D.CODIGOEMPRESA = %s),
  %s, %s, %s, %s, %s, %s, %s, %s, %s, %s, %s, %s, %s, %s, %s, %s, %s, %s, %s, %s, %s, %s, %s, %s, %s))";
}

// The fixed CHAVEORIGEM limits the removal to debits carrying that mark. The insert and update
// take CHAVEORIGEM as an argument, so a debit written with another value is not removed here.
std::string TnMoxSQLCalculoPatronaleSocialDebitos::GetSQLDeleteEncargosImpostoFederal() {
  return R"(DELETE FROM DEBITOFEDERAL
 WHERE %0:s
   AND DATALCTOCTR = %1:s
   AND DATAFINAL = %2:s
   AND FORMAPAGAMENTO = %3:s
   AND CHAVEORIGEM = 'MOX-DCTFWEB')";
}

// VALORDEBITO is what remains to be paid, not the stored amount: a debit of 1000.00 with credits
// of 300.00 and 200.00 returns 500.00. Without credits the SUM is null and COALESCE keeps the full
// debit. Fully covered debits are still returned, with zero.
std::string TnMoxSQLCalculoPatronaleSocialDebitos::GetSQLDebitoFederal() {
  // ORDER BY 9, 5 counts columns: 9 is ORDEM and 5 is VARIACAOIMPOSTO, so adding or moving a
  // column before them changes the compensation order. Code 1225 has no rank of its own and sorts
  // last through the ELSE.
  return std::string(R"(SELECT DF.CODIGOEMPRESA, DF.CHAVEDEBITOFED, DF.CODIGOIMPOSTO, DF.CODIGOESTAB, DF.VARIACAOIMPOSTO,
       DF.DATAVENCIMENTO, DF.DATALCTOCTR, DF.OBSERVDEBITO,
       )") + kOrdem + R"( AS ORDEM,
       DF.VALORDEBITO - COALESCE((SELECT SUM(CF.VALORCREDITO)
                                    FROM CREDITOFEDERAL CF
                                   WHERE CF.CODIGOEMPRESA = DF.CODIGOEMPRESA
                                     AND CF.CHAVEDEBITOFED = DF.CHAVEDEBITOFED
                                     AND CF.CODIGOESTAB = DF.CODIGOESTAB), 0) AS VALORDEBITO
  FROM DEBITOFEDERAL DF
 WHERE %0:S
   AND DF.DATALCTOCTR = :PCOMPET
   AND DF.FORMAPAGAMENTO = :PFORMAPAGAMENTO
   AND DF.CODIGOIMPOSTO IN (1082, 1099, 1162, 1138, 1141, 1145, 1646, 1647, 1653, 1654, 1170, 1176, 1181, 1184,
                            1191, 1196, 1200, 1205, 1209, 1213, 1218, 1221, 1225)
 ORDER BY 9, 5)";
}

// Gives the credit available per origin; two rows of INCIDESOCIAL 51 with 100.00 and 50.00 become
// 150.00 under origin 21. The TOTALCPPRESTADOS part does not look at :PINDAPURACAO, so it is
// returned for whichever value is bound. %0:S is used on both tables, which have no alias, so it
// must be an unqualified condition valid for each.
std::string TnMoxSQLCalculoPatronaleSocialDebitos::GetSQLValorCreditoOrigem() {
  return R"(SELECT B.CODIGOEMPRESA, B.COMPETPERAPUR, SUM(B.VALOR) AS VALORCREDITO, B.ORIGEMCREDITO
  FROM (SELECT CODIGOEMPRESA, COMPETPERAPUR, COALESCE(VALOR, 0) AS VALOR,
               CASE WHEN INCIDESOCIAL = 51 THEN 21
                    WHEN INCIDESOCIAL IN (21, 22) AND INDAPURACAO = 1 THEN 22
                    WHEN INCIDESOCIAL = 22 AND INDAPURACAO = 2 THEN 23 END AS ORIGEMCREDITO
          FROM CALCULOESOCIAL
         WHERE %0:S
           AND COMPETPERAPUR = :PCOMPET
           AND CODIGOGRUPOIMPOSTO = '80'
           AND INDAPURACAO = :PINDAPURACAO
           AND INCIDESOCIAL IN (51, 21, 22)) B
 GROUP BY B.CODIGOEMPRESA, B.COMPETPERAPUR, B.ORIGEMCREDITO
UNION
SELECT CODIGOEMPRESA, COMPETENCIA, SUM(COALESCE(VALORTOTAL, 0)), 24
  FROM TOTALCPPRESTADOS
 WHERE %0:S
   AND COMPETENCIA = :PCOMPET
   AND ORIGEM = 24
 GROUP BY CODIGOEMPRESA, COMPETENCIA
 ORDER BY 4)";
}

// Indexed holes let company, debit key and establishment serve both the columns and the SEQ
// subquery. SEQ counts within that triple and starts at 1.
std::string TnMoxSQLCalculoPatronaleSocialDebitos::GetSQLInsertCreditoFederal() {
  return R"(INSERT INTO CREDITOFEDERAL (CODIGOEMPRESA, CHAVEDEBITOFED, CODIGOESTAB, SEQ, TIPOCREDITO, DATALCTOCTR,
  DATAPAGAMENTO, VALORCREDITO, VALORJUROS, VALORMULTA, ORIGEMCREDITO, CODIGOUSUARIO, DATAHORACREDITO, ORIGEMDADO)
VALUES (%0:S, %1:S, %2:S,
  (SELECT COALESCE(MAX(C.SEQ), 0) + 1 FROM CREDITOFEDERAL C
    WHERE C.CODIGOEMPRESA = %0:S AND C.CHAVEDEBITOFED = %1:S AND C.CODIGOESTAB = %2:S),
  %3:S, %4:S, %5:S, %6:S, %7:S, %8:S, %9:S, %10:S, %11:S, %12:S))";
}

// Arguments go in the order status, company, key. Debit keys are numbered per company, so the key
// alone would reach other companies' debits.
std::string TnMoxSQLCalculoPatronaleSocialDebitos::GetSQLUpdateDebitoFederal() {
  return "UPDATE DEBITOFEDERAL SET SITUACAODEBITO = %s WHERE CODIGOEMPRESA = %s AND CHAVEDEBITOFED = %s";
}

// The first two holes take whole conditions, not values; leaving either empty breaks the
// statement.
std::string TnMoxSQLCalculoPatronaleSocialDebitos::GetSQLDeleteCreditoFederal() {
  return "DELETE FROM CREDITOFEDERAL WHERE %0:s AND %1:s AND DATALCTOCTR = %2:s";
}

// Supplies the last column of the two FGTS debit queries: the distinct calculation periods behind
// a sum, so rows of periods 7, 7 and 9 give 7 and 9 joined by a semicolon. The cast is needed
// because STRING_AGG joins text, not numbers.
std::string TnMoxSQLCalculoPatronaleSocialDebitos::GetSQLAgregadoPeriodos(pl::TTipoCon tipoCon) {
  if (tipoCon == pl::TTipoCon::PostgreSQL)
    return "STRING_AGG(DISTINCT CAST(CODIGOPERCALCULO AS VARCHAR(60)), ';') PERIODOCALCULO";
  // Every connection type other than PostgreSQL gets LIST, the Firebird aggregate.
  return "LIST(DISTINCT CAST(CODIGOPERCALCULO AS VARCHAR(60)), ';') PERIODOCALCULO";
}

// %0:s takes the text of GetSQLAgregadoPeriodos. It must be an aggregate, as it is not in the
// GROUP BY, and cannot be empty, as a comma precedes it.
std::string TnMoxSQLCalculoPatronaleSocialDebitos::GetSQLDebitoFGTS() {
  return R"(SELECT CODIGOEMPRESA, CODIGOIMPOSTO, VARIACAOIMPOSTO, COMPETPERAPUR, SUM(BASECALCULO) AS BASECALCULO,
       SUM(VALOR) AS VALOR, %0:s
  FROM CALCULOENCARGOS
 WHERE %1:s
   AND COMPETPERAPUR = :PCOMPET
   AND CODIGOIMPOSTO = :PCODIGOIMPOSTO
 GROUP BY CODIGOEMPRESA, CODIGOIMPOSTO, VARIACAOIMPOSTO, COMPETPERAPUR)";
}

// Same sums split by employee contract: contracts with 80.00 and 120.00 give two rows here and a
// single 200.00 in GetSQLDebitoFGTS. Both need the same conditions for the totals to agree.
std::string TnMoxSQLCalculoPatronaleSocialDebitos::GetSQLDebitoFGTSFuncionario() {
  return R"(SELECT CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOIMPOSTO, VARIACAOIMPOSTO, COMPETPERAPUR,
       SUM(BASECALCULO) AS BASECALCULO, SUM(VALOR) AS VALOR, %0:s
  FROM CALCULOENCARGOS
 WHERE %1:s
   AND COMPETPERAPUR = :PCOMPET
   AND CODIGOIMPOSTO = :PCODIGOIMPOSTO
 GROUP BY CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOIMPOSTO, VARIACAOIMPOSTO, COMPETPERAPUR)";
}

// Unlike the federal debit, the key is an argument, so it must be known before the insert; the
// employee rows repeat it to point to their debit.
std::string TnMoxSQLCalculoPatronaleSocialDebitos::GetSQLInsertDebitoFGTS() {
  return R"(INSERT INTO DEBITOFGTS (CODIGOEMPRESA, CHAVEDEBITOFGTS, CODIGOESTAB, CODIGOIMPOSTO, VARIACAOIMPOSTO,
  DATALCTOCTR, DATAFINAL, BASECALCULO, VALORDEBITO, DATAVENCIMENTO, FORMADEBITO, SITUACAODEBITO, CHAVEORIGEM,
  CODIGOUSUARIO, DATAHORADEBITO, ORIGEMDADO, FORMAGERACAOFGTS, PERIODOCALCULO)
VALUES (%0:s, %1:s, %2:s, %3:s, %4:s, %5:s, %6:s, %7:s, %8:s, %9:s, %10:s, %11:s, %12:s, %13:s, %14:s, %15:s,
  %16:s, %17:s))";
}

// SEQ and CHAVEDEBITOFGTS both come from the caller. The key must equal that of the debit, or
// GetSQLDeleteDebitoFGTSFunc will not find the row.
std::string TnMoxSQLCalculoPatronaleSocialDebitos::GetSQLInsertDebitoFGTSFunc() {
  return R"(INSERT INTO DEBITOFGTSFUNC (CODIGOEMPRESA, CODIGOFUNCCONTR, DATALCTOCTR, TIPOFGTS, SEQ, CODIGOESTAB,
  MODALIDADEARQUIVO, BASECALCULO, VALORDEVIDO, VALORADICDEVIDO, CHAVEDEBITOFGTS, PERIODOCALCULO)
VALUES (%0:s, %1:s, %2:s, %3:s, %4:s, %5:s, %6:s, %7:s, %8:s, %9:s, %10:s, %11:s))";
}

std::string TnMoxSQLCalculoPatronaleSocialDebitos::GetSQLDeleteDebitoFGTS() {
  return "DELETE FROM DEBITOFGTS WHERE %0:s AND CODIGOIMPOSTO = %1:s AND DATALCTOCTR = %2:s";
}

// Must run before GetSQLDeleteDebitoFGTS: the tax code and date are tested on the debit, so once
// it is gone EXISTS finds nothing and the employee rows remain. %0:s filters the employee rows,
// %1:s the debit under the alias D, and %4:s, the FGTS type, appears before %1:s in the text.
std::string TnMoxSQLCalculoPatronaleSocialDebitos::GetSQLDeleteDebitoFGTSFunc() {
  // The inner company condition names the debit's own company.
  return R"(DELETE FROM DEBITOFGTSFUNC
 WHERE %0:s
   AND TIPOFGTS = %4:s
   AND EXISTS (SELECT 1 FROM DEBITOFGTS D
                WHERE D.CODIGOEMPRESA = DEBITOFGTSFUNC.CODIGOEMPRESA
                  AND D.CHAVEDEBITOFGTS = DEBITOFGTSFUNC.CHAVEDEBITOFGTS
                  AND %1:s
                  AND D.CODIGOIMPOSTO = %2:s
                  AND D.DATALCTOCTR = %3:S))";
}

// Follows the numbering of the subquery in GetSQLInsertCreditoFederal, with 1 for a debit without
// credits. It only reads the number and does not reserve it.
std::string TnMoxSQLCalculoPatronaleSocialDebitos::GetSQLProximaSeqCreditoFederal() {
  return R"(SELECT COALESCE(MAX(SEQ), 0) + 1 AS SEQ
  FROM CREDITOFEDERAL
 WHERE CODIGOEMPRESA = :PCODIGOEMPRESA
   AND CHAVEDEBITOFED = :PCHAVEDEBITOFED
   AND CODIGOESTAB = :PCODIGOESTAB)";
}

// Each SELECT writes at most one credit per company, with original value and balance both set to
// the sum: 60.00 and 40.00 of INCIDESOCIAL 51 give one row with 100.00 in each. A company without
// matching rows gets no credit, rather than one of zero, because of the GROUP BY. The origins 1, 2
// and 3 differ, so UNION cannot merge rows of different parts.
std::string TnMoxSQLCalculoPatronaleSocialDebitos::GetSQLInsertCreditoVinculado() {
  return R"(INSERT INTO CREDITOVINCULADO (CODIGOEMPRESA, COMPETPERAPUR, CATEGORIACREDITO, ORIGEMCREDITO, VALOROR, SALDO,
  OBSERVACAO, ORIGEMDADO, CODIGOUSUARIO, DATAHORALCTO)
SELECT CODIGOEMPRESA, COMPETPERAPUR, 1, 1, SUM(VALOR), SUM(VALOR), 'Salário Família - eSocial', 1, %0:S, %1:S
  FROM CALCULOESOCIAL
 WHERE %2:S AND COMPETPERAPUR = %3:S AND INCIDESOCIAL = 51 AND INDAPURACAO = 1
 GROUP BY CODIGOEMPRESA, COMPETPERAPUR
UNION
SELECT CODIGOEMPRESA, COMPETPERAPUR, 1, 2, SUM(VALOR), SUM(VALOR), 'Salário Maternidade Mensal - eSocial', 1, %0:S, %1:S
  FROM CALCULOESOCIAL
 WHERE %2:S AND COMPETPERAPUR = %3:S AND INCIDESOCIAL IN (21, 22) AND INDAPURACAO = 1
 GROUP BY CODIGOEMPRESA, COMPETPERAPUR
UNION
SELECT CODIGOEMPRESA, COMPETPERAPUR, 2, 3, SUM(VALOR), SUM(VALOR), 'Salário Maternidade 13o - eSocial', 1, %0:S, %1:S
  FROM CALCULOESOCIAL
 WHERE %2:S AND COMPETPERAPUR = %3:S AND INCIDESOCIAL = 22 AND INDAPURACAO = 3
 GROUP BY CODIGOEMPRESA, COMPETPERAPUR)";
}

// Rewrites amounts, due date, registration and origin data, but leaves tax code, variation,
// establishment and period as inserted. The holes follow the SET order, with company and key last.
std::string TnMoxSQLCalculoPatronaleSocialDebitos::GetSQLUpdateEncargosImpostoFederal() {
  return R"(UPDATE DEBITOFEDERAL
   SET VALORREAL = %s, VALORDEBITO = %s, ALIQUOTASF = %s, BASECALCULOACUM = %s, BASECALCULO = %s,
       DATAVENCIMENTO = %s, INSCRFEDERAL = %s, TIPOINSCR = %s, OBSERVDEBITO = %s, SITUACAODEBITO = %s,
       CHAVEORIGEM = %s, CODIGOUSUARIO = %s, DATAHORADEBITO = %s, ORIGEMDADO = %s
 WHERE CODIGOEMPRESA = %s AND CHAVEDEBITOFED = %s)";
}

// Substituto: the texts over the eSocial returns and the DCTFWeb totals read
// tables that are not in this database yet.
std::string TnMoxSQLCalculoPatronaleSocialDebitos::GetSQLRetornoValorDebitos() {
  // The method has no return statement, so this call must not come back; if it did, the behaviour
  // would be undefined.
  NaoDisponivel("TnMoxSQLCalculoPatronaleSocial.GetSQLRetornoValorDebitos");
}
std::string TnMoxSQLCalculoPatronaleSocialDebitos::GetSQLTotalValorDebitos() {
  NaoDisponivel("TnMoxSQLCalculoPatronaleSocial.GetSQLTotalValorDebitos");
}
