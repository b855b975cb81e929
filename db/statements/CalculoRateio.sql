-- Apportioned shares of the calculated events.

-- Removes the contract's apportioned shares of the events of the period before it is calculated again.
-- name: CalculoRateioDel1  kind: model  dialect: any
-- params: CODIGOEMPRESA INTEGER, CODIGOFUNCCONTR INTEGER, CODIGOPERCALCULO INTEGER
DELETE FROM CALCULORATEIO
 WHERE CODIGOEMPRESA = :CODIGOEMPRESA
   AND CODIGOFUNCCONTR = :CODIGOFUNCCONTR
   AND CODIGOPERCALCULO = :CODIGOPERCALCULO

-- Removes the apportioned shares of one event of the contract's period
-- before a tax recalculation records them again.
-- name: CalculoRateioDel2  kind: model  dialect: any
-- params: CODIGOEMPRESA INTEGER, CODIGOFUNCCONTR INTEGER, CODIGOEVENTO INTEGER, CODIGOPERCALCULO INTEGER
DELETE FROM CALCULORATEIO
 WHERE CODIGOEMPRESA = :CODIGOEMPRESA
   AND CODIGOFUNCCONTR = :CODIGOFUNCCONTR
   AND CODIGOEVENTO = :CODIGOEVENTO
   AND CODIGOPERCALCULO = :CODIGOPERCALCULO
