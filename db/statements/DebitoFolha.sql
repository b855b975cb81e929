-- Payroll debits written by the calculation.

-- Removes the debits a calculation of the period left for the contract.
-- name: DebitoFolhaDel2  kind: model  dialect: any
-- params: CODIGOEMPRESA INTEGER, CODIGOFUNCCONTR INTEGER, CODIGOPERCALCULO INTEGER
DELETE FROM DEBITOFOLHA
 WHERE CODIGOEMPRESA = :CODIGOEMPRESA
   AND CODIGOFUNCCONTR = :CODIGOFUNCCONTR
   AND CODIGOPERCALCULO = :CODIGOPERCALCULO

-- Removes the debits of a vacation receipt, its own and its alimony
-- (company, contract, acquisition-period start, vacation start, sequence; a
-- row without sequence counts as 1) before the receipt is calculated again.
-- name: DebitoFolhaDel3  kind: model  dialect: any
-- params: CODIGOEMPRESA INTEGER, CODIGOFUNCCONTR INTEGER, DATAINICIAL DATE, DATAINICIALFERIAS DATE, SEQRECIBOFERIAS SMALLINT
DELETE FROM DEBITOFOLHA
 WHERE CODIGOEMPRESA = :CODIGOEMPRESA
   AND CODIGOFUNCCONTR = :CODIGOFUNCCONTR
   AND DATAINICIAL = :DATAINICIAL
   AND DATAINICIALFERIAS = :DATAINICIALFERIAS
   AND COALESCE(SEQRECIBOFERIAS, 1) = :SEQRECIBOFERIAS
