-- Bands of the IRRF table for the alimony iteration.

-- The bands of the latest table starting on or before a date (the latest
-- start over the whole table, whatever its kind) whose lower limit does not
-- exceed an income, of one table kind, highest rate first.
-- name: FaixaIRRFPensao01  kind: query  dialect: any
-- params: PDATA DATE, PRENDA NUMERIC(18,2), TIPOALIQUOTA INTEGER
-- columns: DATAINICIAL, LIMITEDE, LIMITEATE, ALIQUOTA, DEDUZIR
SELECT FI.DATAINICIAL, FI.LIMITEDE, FI.LIMITEATE, FI.ALIQUOTA, FI.DEDUZIR
  FROM FAIXAIRRF FI
 WHERE DATAINICIAL = (SELECT MAX(DATAINICIAL) FROM FAIXAIRRF FIM WHERE DATAINICIAL <= CAST(:PDATA AS DATE))
   AND CAST(:PRENDA AS NUMERIC(18,2)) >= FI.LIMITEDE
   AND TIPOALIQUOTA = CAST(:TIPOALIQUOTA AS INTEGER)
 ORDER BY FI.ALIQUOTA DESC
