-- Payroll debits written by the calculation.

-- Removes the debits a calculation of the period left for the contract.
-- name: DebitoFolhaDel2  kind: model  dialect: any
-- params: CODIGOEMPRESA INTEGER, CODIGOFUNCCONTR INTEGER, CODIGOPERCALCULO INTEGER
DELETE FROM DEBITOFOLHA
 WHERE CODIGOEMPRESA = :CODIGOEMPRESA
   AND CODIGOFUNCCONTR = :CODIGOFUNCCONTR
   AND CODIGOPERCALCULO = :CODIGOPERCALCULO
