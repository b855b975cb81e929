-- Look-ups of the simplified monthly income-tax deduction.

-- Latest termination payment date of a contract, with its termination date,
-- outside the collective agreement of the run (a complementary payroll after
-- a termination sums the termination's payment month).
-- name: IRRFSimplificado01  kind: query  dialect: any
-- params: CODIGOEMPRESA INTEGER, CODIGOFUNCCONTR INTEGER, CODIGOSINDDISSIDIOEMP INTEGER
-- columns: DATAPGTORESC, DATARESC
SELECT MAX(R.DATAPGTORESC) AS DATAPGTORESC, R.DATARESC
  FROM RESCISAO R
 WHERE R.CODIGOEMPRESA = :CODIGOEMPRESA
   AND R.CODIGOFUNCCONTR = :CODIGOFUNCCONTR
   AND (R.CODIGOSINDDISSIDIOEMP <> :CODIGOSINDDISSIDIOEMP OR R.CODIGOSINDDISSIDIOEMP IS NULL)
 GROUP BY R.DATAPGTORESC, R.DATARESC
 ORDER BY 1 DESC

-- The event codes of a structure.
-- name: IRRFSimplificado02  kind: query  dialect: any
-- params: CODIGOESTRUT VARCHAR(20)
-- columns: CODIGOEVENTO
SELECT E.CODIGOEVENTO FROM EVENTO E WHERE E.CODIGOESTRUT = :CODIGOESTRUT ORDER BY 1
