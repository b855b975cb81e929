-- Regional minimum wages.

-- The wages of every state and category valid at some day between the two
-- dates, the latest first.
-- name: SalarioMinReg03  kind: query  dialect: any
-- params: DATAFINAL DATE, DATAINICIAL DATE
-- columns: SIGLAESTADO, CODIGOCATEG, DATAINICIAL, DATAFINAL, VALORSALARIO
SELECT S.SIGLAESTADO, S.CODIGOCATEG, S.DATAINICIAL, S.DATAFINAL, S.VALORSALARIO
  FROM SALARIOMINREG S
 WHERE S.DATAINICIAL <= CAST(:DATAFINAL AS DATE)
   AND (S.DATAFINAL IS NULL OR S.DATAFINAL >= CAST(:DATAINICIAL AS DATE))
 ORDER BY 1, 2, 3 DESC
