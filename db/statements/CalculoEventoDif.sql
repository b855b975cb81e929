-- Differences of the calculated events.

-- Removes the contract's differences of the events of the period before it is calculated again.
-- name: CalculoEventoDifDel1  kind: model  dialect: any
-- params: CODIGOEMPRESA INTEGER, CODIGOFUNCCONTR INTEGER, CODIGOPERCALCULO INTEGER
DELETE FROM CALCULOEVENTODIF
 WHERE CODIGOEMPRESA = :CODIGOEMPRESA
   AND CODIGOFUNCCONTR = :CODIGOFUNCCONTR
   AND CODIGOPERCALCULO = :CODIGOPERCALCULO

-- PostgreSQL, before it has analysed a freshly filled table, takes
-- IX_CALCULOEVENTODIF_PERCALC (company and period) and reads the whole period of
-- the company for every contract; the period as an expression leaves the
-- key, led by company and contract, as the only path.
-- name: CalculoEventoDifDel1  kind: model  dialect: pg
-- params: CODIGOEMPRESA INTEGER, CODIGOFUNCCONTR INTEGER, CODIGOPERCALCULO INTEGER
DELETE FROM CALCULOEVENTODIF
 WHERE CODIGOEMPRESA = :CODIGOEMPRESA
   AND CODIGOFUNCCONTR = :CODIGOFUNCCONTR
   AND CODIGOPERCALCULO + 0 = :CODIGOPERCALCULO

-- Removes the differences of a vacation receipt
-- (company, contract, acquisition-period start, vacation start, sequence; a
-- row without sequence counts as 1) before the receipt is calculated again.
-- name: CalculoEventoDifDel2  kind: model  dialect: any
-- params: CODIGOEMPRESA INTEGER, CODIGOFUNCCONTR INTEGER, DATAINICIAL DATE, DATAINICIALFERIAS DATE, SEQRECIBOFERIAS SMALLINT
DELETE FROM CALCULOEVENTODIF
 WHERE CODIGOEMPRESA = :CODIGOEMPRESA
   AND CODIGOFUNCCONTR = :CODIGOFUNCCONTR
   AND DATAINICIAL = :DATAINICIAL
   AND DATAINICIALFERIAS = :DATAINICIALFERIAS
   AND COALESCE(SEQRECIBOFERIAS, 1) = :SEQRECIBOFERIAS

-- Removes the contract's differences of the period against one base event
-- before a tax recalculation writes them again.
-- name: CalculoEventoDifDel3  kind: model  dialect: any
-- params: CODIGOEMPRESA INTEGER, CODIGOFUNCCONTR INTEGER, CODIGOPERCALCULO INTEGER, CODIGOEVENTOBASE INTEGER
DELETE FROM CALCULOEVENTODIF
 WHERE CODIGOEMPRESA = :CODIGOEMPRESA
   AND CODIGOFUNCCONTR = :CODIGOFUNCCONTR
   AND CODIGOPERCALCULO = :CODIGOPERCALCULO
   AND CODIGOEVENTOBASE = :CODIGOEVENTOBASE
