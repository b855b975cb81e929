-- Bands of the INSS tables.

-- The contribution ceiling (highest band limit) of an INSS table in force at
-- a date; null when the table has no bands then.
-- name: FaixaINSS05  kind: query  dialect: any
-- params: PDATAFIN DATE, PCODIGOTABINSS INTEGER
-- columns: VALOR
SELECT MAX(F.LIMITEATE) AS VALOR
  FROM FAIXAINSS F
 WHERE F.DATAINICIAL = (SELECT MAX(X.DATAINICIAL) FROM FAIXAINSS X
                         WHERE X.CODIGOTABINSS = F.CODIGOTABINSS AND X.DATAINICIAL <= :PDATAFIN)
   AND F.CODIGOTABINSS = :PCODIGOTABINSS
