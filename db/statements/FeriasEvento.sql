-- Events recorded for a vacation receipt.

-- Removes the events of a vacation receipt
-- (company, contract, acquisition-period start, vacation start, sequence; a
-- row without sequence counts as 1) before the receipt is calculated again.
-- name: FeriasEventoDel  kind: model  dialect: any
-- params: CODIGOEMPRESA INTEGER, CODIGOFUNCCONTR INTEGER, DATAINICIAL DATE, DATAINICIALFERIAS DATE, SEQRECIBOFERIAS SMALLINT
DELETE FROM FERIASEVENTO
 WHERE CODIGOEMPRESA = :CODIGOEMPRESA
   AND CODIGOFUNCCONTR = :CODIGOFUNCCONTR
   AND DATAINICIAL = :DATAINICIAL
   AND DATAINICIALFERIAS = :DATAINICIALFERIAS
   AND COALESCE(SEQRECIBOFERIAS, 1) = :SEQRECIBOFERIAS
