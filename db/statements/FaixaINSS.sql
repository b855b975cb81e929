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

-- The INSS band of a provider for an accumulated base: the contribution
-- ceiling of the INSS table in force before the date (table 1, its highest
-- band) and the providers' rate, 11 per cent, the same rate as the
-- provider's contribution of the payments (no row for an unknown provider
-- or a negative base).
-- name: FaixaINSS04  kind: query  dialect: any
-- params: PCODIGOTERC INTEGER, PDATA DATE, PBASE NUMERIC(18,2)
-- columns: LIMITEATE, ALIQUOTA
SELECT MAX(F.LIMITEATE) AS LIMITEATE, CAST(11 AS NUMERIC(16,6)) AS ALIQUOTA
  FROM FAIXAINSS F
  JOIN TERCEIRO T ON T.CODIGOTERC = :PCODIGOTERC
 WHERE F.CODIGOTABINSS = 1
   AND F.DATAINICIAL = (SELECT MAX(X.DATAINICIAL) FROM FAIXAINSS X WHERE X.CODIGOTABINSS = 1 AND X.DATAINICIAL < :PDATA)
   AND CAST(:PBASE AS NUMERIC(18,2)) >= 0
 HAVING MAX(F.LIMITEATE) IS NOT NULL
