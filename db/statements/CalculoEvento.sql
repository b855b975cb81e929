-- Calculated events of a contract.

-- Removes the contract's calculated events of the period before it is calculated again.
-- name: CalculoEventoDel1  kind: model  dialect: any
-- params: CODIGOEMPRESA INTEGER, CODIGOFUNCCONTR INTEGER, CODIGOPERCALCULO INTEGER
DELETE FROM CALCULOEVENTO
 WHERE CODIGOEMPRESA = :CODIGOEMPRESA
   AND CODIGOFUNCCONTR = :CODIGOFUNCCONTR
   AND CODIGOPERCALCULO = :CODIGOPERCALCULO
