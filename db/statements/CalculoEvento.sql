-- Calculated events of a contract.

-- Removes the contract's calculated events of the period before it is calculated again.
-- name: CalculoEventoDel1  kind: model  dialect: any
-- params: CODIGOEMPRESA INTEGER, CODIGOFUNCCONTR INTEGER, CODIGOPERCALCULO INTEGER
DELETE FROM CALCULOEVENTO
 WHERE CODIGOEMPRESA = :CODIGOEMPRESA
   AND CODIGOFUNCCONTR = :CODIGOFUNCCONTR
   AND CODIGOPERCALCULO = :CODIGOPERCALCULO

-- Removes one calculated event of the contract's period before a tax
-- recalculation records it again.
-- name: CalculoEventoDel  kind: model  dialect: any
-- params: CODIGOEMPRESA INTEGER, CODIGOFUNCCONTR INTEGER, CODIGOEVENTO INTEGER, CODIGOPERCALCULO INTEGER
DELETE FROM CALCULOEVENTO
 WHERE CODIGOEMPRESA = :CODIGOEMPRESA
   AND CODIGOFUNCCONTR = :CODIGOFUNCCONTR
   AND CODIGOEVENTO = :CODIGOEVENTO
   AND CODIGOPERCALCULO = :CODIGOPERCALCULO
