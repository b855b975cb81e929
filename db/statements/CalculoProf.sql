-- Class-type shares of a teacher's calculated events.

-- Removes the contract's class-type shares of the events of the period before it is calculated again.
-- name: CalculoProfDel2  kind: model  dialect: any
-- params: CODIGOEMPRESA INTEGER, CODIGOFUNCCONTR INTEGER, CODIGOPERCALCULO INTEGER
DELETE FROM CALCULOPROF
 WHERE CODIGOEMPRESA = :CODIGOEMPRESA
   AND CODIGOFUNCCONTR = :CODIGOFUNCCONTR
   AND CODIGOPERCALCULO = :CODIGOPERCALCULO

-- Removes the class-type shares of a vacation receipt
-- (company, contract, acquisition-period start, vacation start, sequence; a
-- row without sequence counts as 1) before the receipt is calculated again.
-- name: CalculoProfDel1  kind: model  dialect: any
-- params: CODIGOEMPRESA INTEGER, CODIGOFUNCCONTR INTEGER, DATAINICIAL DATE, DATAINICIALFERIAS DATE, SEQRECIBOFERIAS SMALLINT
DELETE FROM CALCULOPROF
 WHERE CODIGOEMPRESA = :CODIGOEMPRESA
   AND CODIGOFUNCCONTR = :CODIGOFUNCCONTR
   AND DATAINICIAL = :DATAINICIAL
   AND DATAINICIALFERIAS = :DATAINICIALFERIAS
   AND COALESCE(SEQRECIBOFERIAS, 1) = :SEQRECIBOFERIAS
