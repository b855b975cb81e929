-- Differences of the calculated events.

-- Removes the contract's differences of the events of the period before it is calculated again.
-- name: CalculoEventoDifDel1  kind: model  dialect: any
-- params: CODIGOEMPRESA INTEGER, CODIGOFUNCCONTR INTEGER, CODIGOPERCALCULO INTEGER
DELETE FROM CALCULOEVENTODIF
 WHERE CODIGOEMPRESA = :CODIGOEMPRESA
   AND CODIGOFUNCCONTR = :CODIGOFUNCCONTR
   AND CODIGOPERCALCULO = :CODIGOPERCALCULO
