-- Family-allowance bands.

-- The bands of each INSS table in force at a date, the rows of one table
-- together in band order.
-- name: FaixaSalFam03  kind: query  dialect: any
-- params: DATA DATE "Data"
-- columns: CODIGOTABINSS, LIMITEDE, LIMITEATE, VALORQUOTA, DATAINICIAL
-- caption: Faixas do salário-família vigentes na data
SELECT F.CODIGOTABINSS, F.LIMITEDE, F.LIMITEATE, F.VALORQUOTA, F.DATAINICIAL
  FROM FAIXASALFAM F
 WHERE F.DATAINICIAL = (SELECT MAX(X.DATAINICIAL) FROM FAIXASALFAM X
                         WHERE X.CODIGOTABINSS = F.CODIGOTABINSS AND X.DATAINICIAL <= CAST(:DATA AS DATE))
 ORDER BY 1, 2
