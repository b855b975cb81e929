-- Class-type shares of a teacher's calculated events.

-- Removes the contract's class-type shares of the events of the period before it is calculated again.
-- name: CalculoProfDel1  kind: model  dialect: any
-- params: CODIGOEMPRESA INTEGER, CODIGOFUNCCONTR INTEGER, CODIGOPERCALCULO INTEGER
DELETE FROM CALCULOPROF
 WHERE CODIGOEMPRESA = :CODIGOEMPRESA
   AND CODIGOFUNCCONTR = :CODIGOFUNCCONTR
   AND CODIGOPERCALCULO = :CODIGOPERCALCULO
